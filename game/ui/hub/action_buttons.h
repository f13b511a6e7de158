// The HUD's two action buttons as the game sees them: the main button (hold to charge
// and throw the hook or cast the rod, hold to reel in, tap to land a fish or swing a
// tool, tap to use a structure) and the second button (cancel a throw, pick up by hand).
// Their modes are set by the hub's To... operations; presses, releases, holds and taps
// come from the on-screen buttons, the mouse and the keyboard, and each answers with what
// the raft controller is to do. Times are seconds of game time.
#pragma once

#include <cstdint>
#include <string>

class ActionButtons {
public:
    enum class main_mode : std::uint8_t { idle, collect, pull, fish, close, usetool, open };
    enum class vice_mode : std::uint8_t { idle, cancel, pickup };

    // What the raft controller is asked to do.
    struct Action {
        enum class kind {
            none,
            charge_hook,  // "tforce" on the castaway and the gun, the sound "Acc"
            charge_rod,   // "fforce"
            throw_hook,   // the sound "Acc" stops, Throw(duration)
            cast,         // Fishing(duration)
            pull,         // Pull(), every frame while held
            collect_fish, // CollectFish()
            use_tool,     // OnToolClick(iid)
            use_stct,     // UseStct()
            pick_up,      // PickUp()
            cancel,       // experience for a cancel, then InitHook()
        };
        kind what = kind::none;
        float duration = 0.0f;
        int iid = 0;
    };

    // Mode changes.
    void ToIdle();
    void ToPull();                // main reels (icon "JM_laGou"), second cancels
    void ToCollect(double now);   // main throws the hook, second hidden
    void ToFish();
    void ToClose();
    void ToUseTool(int iid);
    void FetchWater();            // the icon of sea water, the mode unchanged
    void ToOpen();                // over any mode, which UnOpen restores
    void UnOpen();
    void ToFree();                // second button hidden
    void ToCancel();
    void ToPickup();              // only from a hidden second button
    void UnPickup();

    bool CanChange() const;       // collect, fish or usetool: a tool may be taken in hand
    bool CanOpen() const;         // those or open
    bool IsOpen() const { return mMode == main_mode::open; }
    bool IsUseTool() const { return mMode == main_mode::usetool; }

    // Main button input. Press and release come in pairs (a release without a press is
    // ignored); Hold runs every frame while the button is down and sets `fill` to the
    // throw-power bar's value (-1: leave the bar alone).
    Action Press(double now);
    Action Release(double now);
    Action Hold(double now, float& fill);
    Action Tap();
    // A press that became a look drag (the mouse): a charge in progress throws nothing,
    // and the release that follows does nothing.
    Action CancelPress();
    // Second button.
    Action ViceTap();

    main_mode mainMode() const { return mMode; }
    vice_mode viceMode() const { return mViceMode; }
    bool isPress() const { return mIsPress; }
    int toolId() const { return mToolID; }
    const std::string& icon() const { return mIcon; }
    const std::string& viceIcon() const { return mViceIcon; }
    bool highlighted() const { return mCircleBlue; }
    // What the HUD shows beside the buttons: the throw-power bar (0 or less: hidden) and
    // whether the crosshair is lit.
    float power = 0.0f;
    bool holo = false;

    static const char* MainModeName(main_mode m);
    static const char* ViceModeName(vice_mode m);
    // Icon name of an item on the buttons.
    static std::string ItemIcon(int iid);

private:
    main_mode mMode = main_mode::collect;
    main_mode mPreMode = main_mode::collect;
    vice_mode mViceMode = vice_mode::idle;
    double mStartTime = 0.0;
    float mDuration = 0.0f;
    bool mIsPull = false;
    bool mIsPress = false;
    bool mCircleBlue = false;
    float mFill = 0.0f;
    float mPreFill = 0.0f;
    int mToolID = 0;
    std::string mIcon = ItemIcon(3000);
    std::string mPreIcon;
    std::string mViceIcon;
};
