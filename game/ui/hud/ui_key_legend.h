// The key legend on the raft HUD: a small panel in the lower right listing what each key
// does (the player's bindings, the words from the text table), opened and closed with the
// legend key (H); while closed, a one-line tag names that key. Shown only while the player
// uses mouse and keyboard. It follows rebinding and a language switch at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "game/core/controls/control_action.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
class UILabel;
class World;
} // namespace eng

class UIKeyLegend : public eng::Component {
public:
    static constexpr const char* NAME = "KeyLegend";
    static constexpr float kWidth = 168.0f; // clear of the bag button at 800 units
    static constexpr float kRow = 15.0f;   // 14 rows: the top stays under the build button

    // Under `parent` (the HUD), pinned to the lower right corner.
    static UIKeyLegend* Build(eng::World& w, eng::GameObject* parent);

    void Toggle() { mOpen = !mOpen; }
    bool open() const { return mOpen; }
    bool shown() const;
    // What each row says now: its words and its keys.
    std::vector<std::pair<std::string, std::string>> Rows() const;
    // The keys shown for one row (joined labels of the bound inputs).
    static std::string Keys(const std::string& row);

    void Update() override;
    nlohmann::json Describe() const;

private:
    void Refresh();

    bool mOpen = false;
    bool mShown = false;   // what the screen has
    bool mTagShown = false;
    unsigned mVersion = ~0u;
    eng::WeakRef<eng::GameObject> mPanel, mTag;
    std::vector<std::pair<std::string, eng::UILabel*>> mKeys; // row id -> its keys' label
};
