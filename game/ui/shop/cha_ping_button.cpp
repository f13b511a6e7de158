// Interstitial buttons.
#include "game/ui/shop/cha_ping_button.h"

#include "engine/core/timer.h"
#include "game/platform/bridge/game_call_sdk.h"

namespace {
// Turns each tap into a delayed call of one bridge method. The timer holds only the method
// pointer, not the button, and looks the bridge up when it fires, so either may be gone by then.
void Later(void (GameCallSDK::*ask)()) {
    eng::Timer::FadeDoSomething(ChaPingButton::DELAY, [ask] {
        if (GameCallSDK* sdk = GameCallSDK::Instance()) (sdk->*ask)();
    });
}
} // namespace

void ChaPingButton::ClickCoins() { Later(&GameCallSDK::GoToCoins); }
void ChaPingButton::ClickSupply() { Later(&GameCallSDK::GoToSupply); }
void ChaPingButton::ClickResources() { Later(&GameCallSDK::GoToResources); }
