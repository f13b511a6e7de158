// Base of the raft scene's small screens: a named screen under the hub's UI root with its
// own panel above the HUD, an optional covering background that takes every touch, builders
// for its buttons and labels, the exit-dialog switch, and what it shows for the state dump
// (title, the labels a player reads, its widgets by name). Closing destroys it and tells the
// hub it is gone.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace eng {
class GameObject;
class UILabel;
class World;
} // namespace eng
class UIText;

class UIScreen : public eng::Component {
public:
    // `name` is the hub's name for it ("start", "pause"...); depth orders screens.
    static eng::GameObject* Create(eng::World& w, eng::GameObject* parent, const std::string& objectName);

    void Setup(const std::string& name, int depth, bool cover, bool exitOff);
    const std::string& screenName() const { return mName; }

    void Update() override;
    void OnDestroy() override;

    // Destroys the screen (the hub forgets it in OnDestroy).
    void Close();
    bool closing() const { return mClosing; }
    // Whether it covers the game with its background (a menu the player must answer).
    bool covers() const { return mCover != nullptr; }

    // Back key (Escape): true when the screen used it.
    virtual bool OnBack() { return false; }

    nlohmann::json Describe() const;

    // Builders: a labelled button, a label bound to a text id, a plain label.
    eng::GameObject* AddButton(const std::string& name, eng::GameObject* parent, const std::string& textId,
                               glm::vec2 pos, glm::vec2 size, std::function<void()> onTap);
    UIText* AddText(const std::string& name, eng::GameObject* parent, const std::string& id, glm::vec2 pos,
                    glm::vec2 size, int fontSize);
    eng::UILabel* AddLabel(const std::string& name, eng::GameObject* parent, glm::vec2 pos, glm::vec2 size,
                           int fontSize);
    // The panel box at the centre that the builders usually fill.
    eng::GameObject* box() const { return mBox; }
    eng::GameObject* MakeBox(glm::vec2 size);

    // Seconds of real time since the screen was created.
    float age() const { return mAge; }

protected:
    virtual void Tick(float /*realDt*/) {}

private:
    std::string mName;
    eng::GameObject* mCover = nullptr;
    eng::GameObject* mBox = nullptr;
    bool mExitOff = false;
    bool mClosing = false;
    float mAge = 0.0f;
    int mDepth = 0;
};
