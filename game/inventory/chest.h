// The component on every chest structure: owns the chest's slots, joins the bag store's
// chest list while it exists, and restores the slots for the structure loader.
#pragma once

#include "engine/core/component.h"
#include "game/inventory/chest_slots.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

class Chest : public eng::Component {
public:
    using Fields = std::vector<std::string>;

    // Joins the chest list at once (creation order). Its number is the structure's
    // (StctIdentity) unless SetNo gives one.
    Chest();
    ~Chest() override;

    void SetNo(int no) { mSlots.SetNo(no); }
    int No() const { return mSlots.No(); }

    // Called by the structure loader when No + "chest" exists; nothing is written.
    void Load(const Fields& res) { mSlots.Load(res); }
    void LoadTool(const std::optional<Fields>& res) { mSlots.LoadTool(res); }

    ChestSlots& Slots() { return mSlots; }
    const ChestSlots& Slots() const { return mSlots; }

    // Destroying the object writes nothing: a chest removed from the raft has its records
    // deleted with its structure record; one unloaded with its scene keeps them.
    void OnDestroy() override;

    // The structure loader's chest hooks (the game's start plugs them in): find the Chest
    // on the rebuilt object (a warning when it has none) and load it.
    static void LoadInto(eng::GameObject& obj, const Fields& res);
    static void LoadToolInto(eng::GameObject& obj, const Fields* res);

private:
    ChestSlots mSlots;
    bool mListed = false;
};
