// A tween on one object: local position, local scale, widget (or panel) alpha or widget
// colour, from one value to another over `duration` seconds after `delay`, eased, on game
// time or real time (`ignoreTimeScale`, for screens that animate while the game is
// paused). Plays once, loops or ping-pongs; `onFinished` fires when a one-shot play ends
// (either direction). The dialog zoom and fade and the guide arrows' bobbing use it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/easing.h"

#include <glm/glm.hpp>

namespace eng {

class GameObject;

class Tween : public Component {
public:
    enum class kind { position, scale, alpha, color };
    enum class style { once, loop, pingPong };

    Event<> onFinished;

    kind property = kind::position;
    style playStyle = style::once;
    Easing::curve ease = Easing::curve::linear;
    float duration = 1.0f;
    float delay = 0.0f;
    bool ignoreTimeScale = false;
    glm::vec4 from{0}, to{0};

    // Adds and starts a tween on `g` (an existing tween of the same kind is replaced).
    static Tween* Position(GameObject& g, glm::vec3 from, glm::vec3 to, float duration);
    static Tween* Scale(GameObject& g, glm::vec3 from, glm::vec3 to, float duration);
    static Tween* Alpha(GameObject& g, float from, float to, float duration);
    static Tween* Color(GameObject& g, glm::vec4 from, glm::vec4 to, float duration);

    void PlayForward();
    void PlayReverse();
    void ResetToBeginning();
    // Jumps to a factor (0..1 of the way) and applies it.
    void Sample(float factor);
    bool playing() const { return mPlaying; }
    float factor() const { return mFactor; }

    void Update() override;

private:
    static Tween* Make(GameObject& g, kind k, glm::vec4 from, glm::vec4 to, float duration);
    void Apply(float eased);

    bool mPlaying = false;
    bool mForward = true;
    float mFactor = 0.0f;   // 0..1 of the way from `from` to `to`
    float mDelayLeft = 0.0f;
};

} // namespace eng
