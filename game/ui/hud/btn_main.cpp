// The main action button's mode machine.
#include "game/ui/hud/btn_main.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/ids/sound.h"
#include "game/ui/hud/hud_actions.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/ui_manager.h"

double BtnMain::Now() const { return eng::Time::time(); }

const char* BtnMain::ModeName(mode m) {
    switch (m) {
    case mode::idle: return "idle";
    case mode::collect: return "collect";
    case mode::pull: return "pull";
    case mode::fish: return "fish";
    case mode::close: return "close";
    case mode::usetool: return "usetool";
    case mode::open: return "open";
    }
    return "idle";
}

void BtnMain::Update() {
    if (mMode == mode::idle || !IsPress) return;
    if (mMode == mode::pull) {
        if (HudActions::pull) HudActions::pull();
    } else if ((mMode == mode::collect || mMode == mode::fish) && !mIsPull) {
        mDuration = static_cast<float>(Now() - mStartTime);
        if (UIManager* ui = UIManager::Instance()) ui->SetPgsFillAmount(mDuration);
    }
}

void BtnMain::OnPress(bool isPress) {
    IsPress = isPress;
    if (isPress) {
        if (mMode == mode::fish) {
            if (HudActions::playAnim) HudActions::playAnim("fforce");
            mIsPull = false;
        } else if (mMode == mode::collect) {
            if (HudActions::playAnim) HudActions::playAnim("tforce");
            SoundManager::PlaySound(Sound::ACC);
            mIsPull = false;
        }
        mStartTime = Now();
        mDuration = 0;
        return;
    }
    if (mIsPull) {
        // The finger that reeled the hook in does not throw it again.
        if (mMode == mode::collect) mIsPull = false;
    } else if (mMode == mode::collect) {
        SoundManager::MuteSound(Sound::ACC);
        if (HudActions::throwHook) HudActions::throwHook(mDuration);
    } else if (mMode == mode::fish) {
        if (HudActions::fishing) HudActions::fishing(mDuration);
    }
    if (mMode == mode::collect || mMode == mode::fish)
        if (UIManager* ui = UIManager::Instance()) ui->SetPgsFillAmount(0.0f);
}

void BtnMain::OnClick() {
    switch (mMode) {
    case mode::close:
        ToIdle();
        mMode = mode::idle;
        if (HudActions::collectFish) HudActions::collectFish();
        break;
    case mode::usetool:
        if (HudActions::onToolClick) HudActions::onToolClick(mToolID);
        break;
    case mode::open:
        if (HudActions::useStct) HudActions::useStct();
        break;
    default: break;
    }
}

void BtnMain::SetIcon(const std::string& sprite) {
    // An idle button shrinks; showing an icon brings it back to full size.
    if (mMode == mode::idle) transform().SetLocalScale(glm::vec3(1.0f));
    mIcon = sprite;
    if (Icon) Icon->SetSprite(&HudAtlas::Get(), HudAtlas::Sprite(sprite));
}

void BtnMain::ToIdle() {
    ShowHolo(false);
    UpdateCircleWhite(0.0f);
    mMode = mode::idle;
}

void BtnMain::ToPull() {
    SetIcon("JM_laGou");
    mIsPull = true;
    mMode = mode::pull;
}

void BtnMain::ToCollect() {
    mStartTime = Now();
    UpdateCircleWhite(0.0f);
    SetIcon(HudAtlas::ItemIcon(3000));
    mMode = mode::collect;
}

void BtnMain::ToFish() {
    SetIcon(HudAtlas::ItemIcon(3004));
    mMode = mode::fish;
}

void BtnMain::ToClose() {
    SetIcon("JM_diaoYu");
    mMode = mode::close;
}

void BtnMain::ToUseTool(int iid) {
    mToolID = iid;
    mPreIcon = HudAtlas::ItemIcon(iid);
    SetIcon(mPreIcon);
    mMode = mode::usetool;
}

void BtnMain::FetchWater() { SetIcon(HudAtlas::ItemIcon(2000)); }

void BtnMain::ToOpen() {
    if (mMode == mode::open) return;
    mFill = CircleWhite ? CircleWhite->fillAmount() : 0.0f;
    mPreMode = mMode;
    mPreIcon = mIcon;
    UpdateCircleWhite(0.0f);
    ShowHolo(true);
    SetIcon("TY_shou");
    mMode = mode::open;
}

void BtnMain::UnOpen() {
    if (mMode != mode::open) return;
    UpdateCircleWhite(mFill);
    mMode = mPreMode;
    SetIcon(mPreIcon);
    ShowHolo(false);
}

void BtnMain::ShowHolo(bool active) {
    if (CircleBlue) CircleBlue->gameObject().transform().SetLocalScale(glm::vec3(active ? 1.0f : 0.0f));
}

void BtnMain::UpdateCircleWhite(float fill) {
    if (CircleWhite) CircleWhite->SetFillAmount(fill);
}
