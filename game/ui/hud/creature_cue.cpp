// The creature cue: panel, sign, text and direction arrow, and its flash.
#include "game/ui/hud/creature_cue.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/ui_text.h"

#include <algorithm>

namespace {
// Builds the cue hidden, then drives it by calls and by frame. Show touches the label or the arrow
// only when its value differs from the one kept, Pulse starts a flash and Update fades the frame
// back to kFrame. mFlash, the seconds of flash left, is what Pulse, Hide and Update share. Create
// fills the widget pointers that the other methods use unchecked, so a cue has to come from there.
const eng::UIColor kFrame{0.45f, 0.05f, 0.04f, 0.8f};
const eng::UIColor kFlashed{1.0f, 0.35f, 0.2f, 0.95f};
} // namespace

CreatureCue* CreatureCue::Create(eng::World& w, eng::GameObject* hud) {
    eng::GameObject* root = hud::Anchored(w, "CreatureCue", hud, eng::UIAnchor::side::top, {0, 44});
    auto* cue = root->AddComponent<CreatureCue>();
    cue->mFrame = hud::Sprite(root, "cue-frame", kSize, 30);
    cue->mFrame->SetType(eng::UISprite::type::sliced);
    cue->mFrame->SetColor(kFrame);
    hud::Sprite(hud::Make(w, "CueSign", root, {-kSize.x / 2 + 28, 0}), "cue-warn", {38, 34}, 31);
    cue->mLabel = hud::Make(w, "CueText", root, {-6, 0});
    hud::Text(cue->mLabel, "", {110, 32}, 22, 32);
    cue->mArrow = hud::Sprite(hud::Make(w, "CueArrow", root, {kSize.x / 2 - 30, 0}), ArrowSprite(0), {40, 40}, 31);
    hud::SetVisible(root, false);
    return cue;
}

const char* CreatureCue::DirectionName(int eighth) {
    static constexpr const char* kNames[] = {"ahead",  "ahead-right", "right", "behind-right",
                                             "behind", "behind-left", "left",  "ahead-left"};
    // Any negative gives "", while 9 wraps to 1, "ahead-right".
    return eighth < 0 ? "" : kNames[eighth % 8];
}

std::string CreatureCue::ArrowSprite(int eighth) { return "cue-dir-" + std::to_string(((eighth % 8) + 8) % 8); }

void CreatureCue::Show(const std::string& id, int eighth) {
    // In C++ -1 % 8 is -1, so 8 is added before the second modulo: -1 becomes 7 ("ahead-left") and
    // 8 becomes 0.
    const int e = ((eighth % 8) + 8) % 8;
    if (id != mId) {
        mId = id;
        mLabel->GetComponent<UIText>()->Set(id);
    }
    if (e != mEighth) {
        mEighth = e;
        mArrow->SetSprite(&HudAtlas::Get(), HudAtlas::Sprite(ArrowSprite(e)));
    }
    hud::SetVisible(&gameObject(), true);
}

void CreatureCue::Pulse() {
    ++mPulses;
    // A pulse during a flash restarts it at full length; the times do not add up.
    mFlash = kFlash;
}

void CreatureCue::Hide() {
    // No direction from 0 to 7 equals -1, so the next Show sets the arrow again; mId stays.
    mEighth = -1;
    mFlash = 0.0f;
    mFrame->SetColor(kFrame);
    hud::SetVisible(&gameObject(), false);
}

bool CreatureCue::shown() const { return hud::Visible(&gameObject()); }

std::string CreatureCue::text() const { return mLabel->GetComponent<eng::UILabel>()->textValue(); }

void CreatureCue::Update() {
    if (mFlash <= 0.0f) return;
    // Real time: the flash fades even while the game is paused under a screen.
    mFlash = std::max(0.0f, mFlash - eng::Time::unscaledDeltaTime());
    // With 0.3 s left t is 0.5, halfway between the colours; the clamp above makes the last step
    // land exactly on kFrame.
    const float t = mFlash / kFlash;
    mFrame->SetColor(glm::mix(kFrame, kFlashed, t));
}
