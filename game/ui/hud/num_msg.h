// The floating numbers both HUDs show beside a vital's number: "+N" in green or "-N" in
// red, rising and gone after a second of real time; and an item's survival values at the
// HP, TP and VP numbers after it is eaten, drunk or used.
#pragma once

namespace eng {
class UILabel;
} // namespace eng

class NumMsg {
public:
    // Nothing for 0 or without a label.
    static void Show(int num, eng::UILabel* label);
    // The item's health, drink and satiation values (none for an item without a row).
    static void ShowSurvival(int iid, eng::UILabel* hp, eng::UILabel* tp, eng::UILabel* vp);
};
