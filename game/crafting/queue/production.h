// What the production screen does with a queue: order a product (pay, queue, experience)
// and take a finished one out into the bag. The screen and the console both go through it.
#pragma once

#include <string>

class ComposeQueue;

class Production {
public:
    // The player's order: refused (nothing paid) when the materials are missing or every
    // slot is taken; otherwise queued, experience granted, materials taken. The text
    // answers what the screen would show ("" when it went through).
    static std::string Order(ComposeQueue& queue, int iid);
    // The player takes the finished product of `slot`: refused when it is not finished or
    // the bag cannot take the recipe's units. Drinkable water taken out ends the guide's
    // purifier lesson.
    static std::string TakeOut(ComposeQueue& queue, int slot);

    // English: "The queue is full!"
    static constexpr const char* QUEUE_FULL = "队伍排满了！";
    // English: "Not enough materials!"
    static constexpr const char* NO_MATERIALS = "材料不足！";
    // English: "The bag is full!"
    static constexpr const char* BAG_FULL = "库存满了！";
};
