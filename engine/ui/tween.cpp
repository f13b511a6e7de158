// Tween timing and the four properties.
#include "engine/ui/tween.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Animates one property of an object by moving a factor between 0 and 1. The static starters reach
// Make, which reuses a tween of the same kind or adds one, so settings they do not pass, such as
// ease, delay and play style, stay as they were on a reused tween. Update spends the delay,
// advances the factor by frame time and calls Sample, which eases it and writes the value through
// Apply.
Tween* Tween::Make(GameObject& g, kind k, glm::vec4 from, glm::vec4 to, float duration) {
    Tween* t = nullptr;
    for (Tween* existing : g.GetComponents<Tween>())
        if (existing->property == k) t = existing;
    if (!t) t = g.AddComponent<Tween>();
    t->property = k;
    t->from = from;
    t->to = to;
    t->duration = duration;
    t->ResetToBeginning();
    t->PlayForward();
    return t;
}

Tween* Tween::Position(GameObject& g, glm::vec3 f, glm::vec3 t, float d) {
    return Make(g, kind::position, glm::vec4(f, 0), glm::vec4(t, 0), d);
}
Tween* Tween::Scale(GameObject& g, glm::vec3 f, glm::vec3 t, float d) {
    return Make(g, kind::scale, glm::vec4(f, 0), glm::vec4(t, 0), d);
}
Tween* Tween::Alpha(GameObject& g, float f, float t, float d) { return Make(g, kind::alpha, {f, 0, 0, 0}, {t, 0, 0, 0}, d); }
Tween* Tween::Color(GameObject& g, glm::vec4 f, glm::vec4 t, float d) { return Make(g, kind::color, f, t, d); }

void Tween::PlayForward() {
    mForward = true;
    mPlaying = true;
    // The delay is copied when play starts; changing `delay` afterwards takes effect at the next
    // play call.
    mDelayLeft = delay;
}

void Tween::PlayReverse() {
    mForward = false;
    mPlaying = true;
    mDelayLeft = delay;
}

void Tween::ResetToBeginning() {
    // The beginning depends on direction: a reversed tween starts from `to`.
    mFactor = mForward ? 0.0f : 1.0f;
    Sample(mFactor);
}

void Tween::Sample(float f) {
    mFactor = std::clamp(f, 0.0f, 1.0f);
    Apply(Easing::Apply(ease, mFactor));
}

void Tween::Apply(float e) {
    // Not clamped, so a curve that overshoots carries the value beyond `from` or `to`.
    const glm::vec4 v = from + (to - from) * e;
    Transform& t = transform();
    switch (property) {
    case kind::position: t.SetLocalPosition(glm::vec3(v)); break;
    case kind::scale: t.SetLocalScale(glm::vec3(v)); break;
    case kind::alpha:
        // A panel takes precedence over a widget on the same object; with neither, nothing
        // changes.
        if (UIPanel* p = gameObject().GetComponent<UIPanel>()) p->SetAlpha(v.x);
        else if (UIWidget* w = gameObject().GetComponent<UIWidget>()) w->SetAlpha(v.x);
        break;
    case kind::color:
        if (UIWidget* w = gameObject().GetComponent<UIWidget>()) w->SetColor(v);
        break;
    }
}

void Tween::Update() {
    if (!mPlaying) return;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (mDelayLeft > 0.0f) {
        // Time left over from the delay goes into the movement: 0.1 s of delay and a 0.25 s frame
        // leave 0.15 s.
        const float used = std::min(mDelayLeft, dt);
        mDelayLeft -= used;
        dt -= used;
        if (mDelayLeft > 0.0f) return;
    }
    // A duration of zero or less covers the whole way in one step.
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    float f = mFactor + (mForward ? step : -step);
    bool finished = false;
    // Landing exactly on 0 or 1 is not yet past the end; a one-shot finishes on the next update
    // that moves further.
    if (f > 1.0f || f < 0.0f) {
        switch (playStyle) {
        case style::once:
            f = std::clamp(f, 0.0f, 1.0f);
            finished = true;
            break;
        // Keeps the fraction in both directions: 1.25 becomes 0.25, and -0.25 becomes 0.75.
        case style::loop: f = mForward ? f - std::floor(f) : f - std::floor(f); break;
        case style::pingPong:
            // Reflects the overshoot: 1.2 becomes 0.8 and -0.2 becomes 0.2. The clamp below covers
            // steps longer than a whole pass.
            f = f > 1.0f ? 2.0f - f : -f;
            mForward = !mForward;
            f = std::clamp(f, 0.0f, 1.0f);
            break;
        }
    }
    Sample(f);
    if (finished) {
        // Cleared before the event so that a handler can start the tween again.
        mPlaying = false;
        onFinished.Invoke();
    }
}

} // namespace eng
