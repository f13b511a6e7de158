// The watch-for-coins button.
#include "game/ui/shop/btn_add_coin.h"

#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/flow/start_game.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/quill_pref.h"
#include "game/ui/hub/ui_hub.h"

// Runs a button whose colour follows whether a video is ready, and pays coins when the video
// closes. Update polls once a second and repaints; OnClick asks again itself, since the colour may
// be up to a second old. The reward is paid from the closing callback, not from the tap.
void BtnAddCoin::Start() { Paint(false); }

void BtnAddCoin::Paint(bool white) {
    mWhite = white;
    if (eng::UISprite* s = Face.get()) s->SetColor(white ? WHITE : GREY);
}

void BtnAddCoin::Update() {
    mTime += eng::Time::unscaledDeltaTime();
    if (mTime < 1.0f) return;
    mTime -= 1.0f;
    Paint(Platform::IsVideoReady());
}

void BtnAddCoin::OnClick() {
    if (!Platform::IsVideoReady()) {
        Paint(false);
        return;
    }
    StartGame::UpdateADTime();
    Paint(true);
    // The callback is set before the video is asked for, so it is in place however soon the video
    // ends. The weak reference covers a button destroyed meanwhile: the coins are then added
    // without touching labels.
    eng::WeakRef<BtnAddCoin> self(this);
    Platform::OnVideoClosed = [self] {
        if (BtnAddCoin* b = self.get()) b->Reward();
        else QuillPref::AddCoins(REWARD); // the button went with its screen: the video still pays
    };
    Platform::ShowVideoAd();
}

void BtnAddCoin::Reward() {
    Paint(false);
    QuillPref::AddCoins(REWARD);
    const int coins = QuillPref::GetUserCoins();
    if (eng::UILabel* l = Coins.get()) l->SetText(std::to_string(coins));
    UIHub::Current().ShowGold(coins);
}
