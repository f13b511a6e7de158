// The on-screen cue of an attacking creature, so that it is seen and not only heard: a
// framed panel at the top of the HUD with a warning sign, what comes and an arrow to where
// it is from the castaway's view; it flashes whenever the creature's sound plays.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <string>

namespace eng {
class GameObject;
class UISprite;
class World;
} // namespace eng

class CreatureCue : public eng::Component {
public:
    static constexpr float kFlash = 0.6f; // seconds a flash takes to fade (real time)
    static constexpr glm::vec2 kSize{210, 52};

    // A hidden cue under `hud`, pinned to the top of the screen.
    static CreatureCue* Create(eng::World& w, eng::GameObject* hud);

    // Shows `id` (a text-table id) with the arrow for `eighth` (eighths of a turn clockwise
    // from straight ahead; any whole number, taken modulo 8).
    void Show(const std::string& id, int eighth);
    void Pulse();
    void Hide();

    bool shown() const;
    int eighth() const { return mEighth; } // -1 while hidden
    int pulses() const { return mPulses; }
    const std::string& textId() const { return mId; }
    std::string text() const; // as the label shows it
    float flash() const { return mFlash; }
    // "ahead", "ahead-right", "right", "behind-right", "behind", "behind-left", "left",
    // "ahead-left"; "" for -1.
    static const char* DirectionName(int eighth);
    // The arrow's sprite in the HUD atlas for a direction.
    static std::string ArrowSprite(int eighth);

    void Update() override;

private:
    eng::UISprite* mFrame = nullptr;
    eng::UISprite* mArrow = nullptr;
    eng::GameObject* mLabel = nullptr;
    std::string mId;
    int mEighth = -1;
    int mPulses = 0;
    float mFlash = 0.0f;
};
