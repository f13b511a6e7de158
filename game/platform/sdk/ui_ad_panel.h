// The stand-in advertiser's full-screen panel: covers every screen, counts down on real
// time (so it also runs while the game is paused), then enables its close button. Closing
// runs the result the advertiser reports (a reward earned, an interstitial closed).
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <functional>
#include <string>

namespace eng {
class Atlas;
class GameObject;
class UIButton;
class UILabel;
class World;
} // namespace eng

class UIAdPanel : public eng::Component {
public:
    // Object names (scripts tap "AdClose").
    static constexpr const char* ROOT = "AdPanel";
    static constexpr const char* COUNTDOWN = "AdCountdown";
    static constexpr const char* CLOSE = "AdClose";

    // "N 秒后可关闭" (closable in N s), or "可以关闭了" (you may close it) at 0, from the
    // text table in the present language (PlatformTexts).
    static std::string CountdownText(int seconds);

    static constexpr int kPanelDepth = 30000; // above every screen and the interstitial blocker
    static constexpr int kMaskDepth = 29000;

    // A new panel root ("AdPanel", kept across scene loads: its close result must come
    // back even across a scene load) showing the words `title` over the text table's
    // sample body and close button.
    static UIAdPanel* Build(eng::World& world, const std::string& title);
    // A full-screen blocker under `parent` that takes every touch, switched off.
    static eng::GameObject* BuildMask(eng::World& world, eng::GameObject* parent);
    static eng::Atlas& Sprites();

    // Set by the panel's template.
    eng::WeakRef<eng::UILabel> Countdown;
    eng::WeakRef<eng::UIButton> CloseButton;

    // Starts the countdown; `onClosed` runs once when the player closes the panel.
    void Open(std::string code, float seconds, std::function<void()> onClosed);
    // Takes the panel away; `notify` runs the close result.
    void Close(bool notify);

    const std::string& code() const { return mCode; }
    float secondsLeft() const { return mLeft; }
    bool closed() const { return mClosed; }

    void Update() override;

private:
    void ShowCountdown();
    std::string mCode;
    float mLeft = 0.0f;
    int mShown = -1;
    bool mClosed = false;
    std::function<void()> mOnClosed;
};
