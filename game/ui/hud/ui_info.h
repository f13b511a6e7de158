// The item info panel: an item's name and description (or the delete question) with up to
// three buttons, each showing a text-table id; an empty id hides that button.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace eng {
class GameObject;
class World;
} // namespace eng

class UIText;

class UIInfo : public eng::Component {
public:
    static UIInfo* Build(eng::World& w, eng::GameObject* parent);

    std::function<void()> onLeft, onMid, onRight;

    // An item's panel (iid > 0: its name and description) or a question (iid 0: title and
    // message ids).
    void ShowInfo(int iid, const std::string& titleId, const std::string& messageId, const std::string& left,
                  const std::string& mid, const std::string& right, glm::vec2 at);
    void Hide();
    bool shown() const;
    // The delayed hide after the bag's unselect: the panel goes `delay` seconds of real time
    // later unless it was shown again for an item since (KeepShown) or DontHide spared this
    // one unselect. HideLater hides it after `delay` whatever happens.
    void OnUnselect(float delay);
    void HideLater(float delay);
    void KeepShown() { mCanHide = false; }
    void DontHide() { mDontHide = true; }
    const std::string& left() const { return mLeft; }
    const std::string& mid() const { return mMid; }
    const std::string& right() const { return mRight; }
    eng::GameObject* button(int which) const; // 0 left, 1 middle, 2 right
    // What the panel shows, for the hubs' "hud" dumps: its title and the words on its shown
    // buttons ("left", "mid", "right"); null while it is hidden.
    nlohmann::json Describe() const;

private:
    UIText *mTitle = nullptr, *mMessage = nullptr;
    UIText* mLabels[3] = {nullptr, nullptr, nullptr};
    eng::GameObject* mButtons[3] = {nullptr, nullptr, nullptr};
    std::string mLeft, mMid, mRight;
    bool mCanHide = false, mDontHide = false;
};
