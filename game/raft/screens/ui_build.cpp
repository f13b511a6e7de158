// The build screen's behaviour.
#include "game/raft/screens/ui_build.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "game/core/controls/binding_store.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/flow/start_game.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/item_type.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/sound.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/mtrl_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/raft/build/build_mode.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"

#include <algorithm>

namespace {
// Runs the build screen: a tap in the list shows the materials panel and starts a structure
// through UIHub, and the other buttons pass settling, turning, cancelling and layer changes to
// BuildMode. A first-build guide is kept in mStep, which goes from STEP_PICK through STEP_SETTLE
// and STEP_BAG to STEP_DONE, and the handlers test it to refuse what the guide does not allow yet.
// Init connects the list's buttons and chooses the starting step, so it has to run before the list
// can react. Update turns keys and pad buttons into calls of the same handlers, which keeps the
// guide's limits in force for them too.
constexpr glm::vec4 kShort{1.0f, 0.25f, 0.2f, 1.0f}; // a count that falls short
constexpr glm::vec4 kEnough{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec2 kSettleHand{0.0f, 58.0f}; // the guide's hand under the settle and bag buttons

// Judges by the x scale alone, so an object that was deactivated but kept its scale still counts
// as visible. Null counts as hidden.
bool Visible(const eng::GameObject* g) { return g && g->transform().localScale().x != 0.0f; }

void Show(eng::GameObject* g, bool on) {
    if (g) eng::GOTools::SetGOVisible(g, on);
}

// May be null when no build mode exists, so callers test the result.
BuildMode* Builder() { return BuildMode::Instance(); }

// The first-build guide's progress, for the vendor's analytics.
void Progress(const char* step) { GameCallSDK::CallSDKGameProgress("build", step); }
} // namespace

// The flag is shared and outlives the screen, so OnDestroy has to set it back.
void UIBuild::Awake() { StartGame::CanShowExit = false; }

void UIBuild::OnDestroy() {
    StartGame::CanShowExit = true;
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->CoverHidden();
}

void UIBuild::Init() {
    // The screen covers the game: no banner or timed advertisement over it, and the build
    // screen's own placement a second later.
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->CoverShown(true);
    // The callback captures nothing of this screen, which may be closed within the second, and
    // looks the SDK up again when it fires.
    eng::Timer::FadeDoSomething(1.0f, [] {
        if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->GoToBuild();
    });
    InitUI();
    ShowDialog(false);
    for (const auto& ref : Btns)
        if (eng::GameObject* b = ref.get())
            if (auto* button = b->GetComponent<eng::UIButton>())
                button->onTap.Add([this, b](int) { OnClick(b); });
    // The first-build guide: the castaway carries a water purifier and the planks and rope
    // for a floor tile, and has not placed a purifier yet.
    if (!NoviceGuide::HasStep(NoviceGuide::BUILD) && NewInvStore::GetBagItemNum(4002) >= 1 &&
        NewInvStore::GetBagItemNum(1001) >= 2 && NewInvStore::GetBagItemNum(1010) >= 1) {
        mShowGuide = true;
        // In STEP_PICK, OnClick accepts only the first button, the one the hand is attached to.
        mStep = STEP_PICK;
        if (eng::UIScrollView* view = ScrollView.get()) view->SetEnabled(false);
        Show(camCtrl.get(), false);
        if (!Btns.empty()) mRightHand = AddHand(pfbRightHand, Btns.front().get(), {0.0f, HAND_BELOW});
    } else {
        mStep = STEP_DONE;
    }
    // Takes the starting offset as the baseline, so the first Update does not mistake it for
    // scrolling.
    mLastListOffset = ListOffset();
}

void UIBuild::InitUI() {
    Show(UIResset.get(), false);
    Show(SpriteSelected.get(), false);
    Show(UIBtnsetBuild.get(), false);
}

// Layers count from 0 but are shown from 1. InitUI also closes the materials panel and the
// selection left from the previous layer.
void UIBuild::SetLayer(int layer) {
    InitUI();
    if (eng::UILabel* l = LabelLayer.get()) {
        if (auto* t = l->gameObject().GetComponent<UIText>()) t->Set("build.layer", {std::to_string(layer + 1)});
        else l->SetText(Texts::Format("build.layer", {std::to_string(layer + 1)}));
    }
}

void UIBuild::LoadRes(int sid) {
    Show(UIResset.get(), true);
    const int iid = Sid::ToIid(sid);
    std::vector<Mtrl> rows = MtrlStore::GetMtrlList(iid);
    // A kind placed from the bag costs one of its own item, taken from the bag alone.
    const bool fromBag = ItemStore::HasItem(iid) && ItemStore::GetItem(iid).type == ItemType::PUT;
    // Replaces the recipe with one row, the item itself, so the loop below needs no special case
    // for it.
    if (fromBag) rows = {Mtrl{iid, iid, 1}};
    for (std::size_t i = 0; i < ResSprites.size(); ++i) {
        eng::GameObject* slot = ResSprites[i].get();
        if (!slot) continue;
        // Slots beyond the last row are hidden, as they may still show an earlier structure's
        // materials.
        if (i >= rows.size()) {
            Show(slot, false);
            continue;
        }
        Show(slot, true);
        const Mtrl& row = rows[i];
        if (auto* icon = slot->GetComponent<eng::UISprite>()) {
            icon->SetSprite(Icons, ItemStore::HasItem(row.material) ? ItemStore::GetItem(row.material).icon : "");
            icon->SetSize({44.0f, 44.0f});
        }
        // The count comes from the same place as the cost: a kind placed from the bag ignores
        // stock held elsewhere. Owning 1 of 2 shows 1/2 in the short colour, owning 2 shows 2/2 in
        // the normal one.
        const int owned = fromBag ? NewInvStore::GetBagItemNum(row.material) : NewInvStore::GetItemNum(row.material);
        if (eng::Transform* t = slot->transform().Find("Count"))
            if (auto* label = t->gameObject().GetComponent<eng::UILabel>()) {
                label->SetText(std::to_string(owned) + "/" + std::to_string(row.num));
                label->SetColor(owned < row.num ? kShort : kEnough);
            }
    }
}

void UIBuild::SetBtnsetBuildActive(bool active) {
    Show(UIBtnsetBuild.get(), active);
    // While the guide waits for a structure to be settled, the hand appears with the buttons. The
    // test of mHand prevents a second one when the set is shown again.
    if (active && (mStep == STEP_SETTLE || mStep == STEP_BAG) && !mHand)
        mHand = AddHand(PfbHand, BtnSettle.get(), kSettleHand);
}

void UIBuild::SetSettleEnabled(bool on) {
    if (eng::GameObject* b = BtnSettle.get())
        if (auto* button = b->GetComponent<eng::UIButton>()) button->SetEnabled(on);
}

// Returns the panel's y and the arrow's y within it. Between the limits the panel follows the
// button and the arrow stays at 0. Past a limit the panel stops and the arrow takes up the rest:
// 30 units too high gives PANEL_LIMIT and the smaller of 30 and ARROW_LIMIT.
glm::vec2 UIBuild::ResPanelPlace(float y) {
    float arrow = 0.0f;
    if (y > PANEL_LIMIT) {
        arrow = std::min(y - PANEL_LIMIT, ARROW_LIMIT);
        y = PANEL_LIMIT;
    } else if (y < -PANEL_LIMIT) {
        arrow = std::max(y + PANEL_LIMIT, -ARROW_LIMIT);
        y = -PANEL_LIMIT;
    }
    return {y, arrow};
}

void UIBuild::OnClick(eng::GameObject* go) {
    const auto it = std::find_if(Btns.begin(), Btns.end(), [go](const auto& ref) { return ref.get() == go; });
    if (it == Btns.end() || !go) return;
    // The position in Btns is also the index into Sids, so both lists must keep the same order; a
    // button without an entry does nothing.
    const std::size_t index = static_cast<std::size_t>(it - Btns.begin());
    if (index >= Sids.size()) return;
    if (GuideRuns()) {
        if (mStep != STEP_PICK || index != 0) return;
        mStep = STEP_SETTLE;
        if (eng::GameObject* h = mRightHand.get()) eng::GOTools::Destroy(h);
        mRightHand.reset();
        Progress("02");
    }
    // The materials panel beside the button, as far as the screen allows.
    if (eng::GameObject* panel = UIResset.get()) {
        const eng::UIWidget* w = go->GetComponent<eng::UIWidget>();
        const eng::UIRect r = w ? w->ScreenRect() : eng::UIRect{};
        // Measures from the middle of the screen, as ResPanelPlace expects: a button centred at
        // 500 on a screen 720 high gives 140.
        const float buttonY = r.center().y - eng::UIRoot::screenSize().y * 0.5f;
        const glm::vec2 place = ResPanelPlace(buttonY);
        if (auto* anchor = panel->GetComponent<eng::UIAnchor>())
            anchor->Set(anchor->anchorSide(), {anchor->offset().x, place.x});
        if (eng::GameObject* arrow = Arrow.get()) {
            const glm::vec3 p = arrow->transform().localPosition();
            arrow->transform().SetLocalPosition({p.x, place.y, p.z});
        }
    }
    if (eng::GameObject* frame = SpriteSelected.get()) {
        // One frame serves the whole list: as a child of the tapped button it moves along with it.
        frame->transform().SetParent(&go->transform(), false);
        frame->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        Show(frame, true);
    }
    UIHub::Current().Build(Sids[index]);
}

void UIBuild::OnBtnUpClick() {
    if (GuideRuns()) return;
    if (BuildMode* bm = Builder()) bm->MoveLayer(1);
}

void UIBuild::OnBtnDownClick() {
    if (GuideRuns()) return;
    if (BuildMode* bm = Builder()) bm->MoveLayer(-1);
}

void UIBuild::OnBtnBackClick() {
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->AllowBanner();
    // The guide must be finished before the screen can be left, though the banner is allowed again
    // either way.
    if (mStep != STEP_DONE) return;
    Progress("10");
    UIHub::Current().ExitBuild();
    eng::GOTools::Destroy(&gameObject());
}

void UIBuild::OnBtnSettleClick() {
    BuildMode* bm = Builder();
    SoundManager::PlaySound(Sound::CRAFT);
    // Only a structure that left the hand for the raft counts for the guide.
    const bool settled = bm && bm->SettleStct();
    // The button set is refreshed even when settling failed; only the guide's progress below
    // depends on success.
    UIHub::Current().ShowBtnBuild();
    if (!settled) return;
    // Settling during STEP_BAG completes the guide. Because this is one if-else chain, the settle
    // that moves on to STEP_BAG cannot also finish it in the same call.
    if (mStep == STEP_BAG) {
        mStep = STEP_DONE;
        RemoveHand();
        mIsShowRate = true;
        Progress("09");
    } else if (mStep == STEP_SETTLE) {
        ++mCount;
        // The first three tiles report 03, 04 and 05; later ones are counted without a report.
        if (mCount <= 3) Progress(mCount == 1 ? "03" : mCount == 2 ? "04" : "05");
        // The guide stays on settling as long as another floor tile can be paid for, and then
        // sends the player to the bag.
        if (!NewInvStore::IsAfford(Sid::BASE)) {
            mStep = STEP_BAG;
            if (!mHand) mHand = AddHand(PfbHand, BtnBag.get(), kSettleHand);
            else if (eng::GameObject* h = mHand.get()) {
                // Moves the existing hand to the bag button instead of creating another.
                h->transform().SetParent(BtnBag ? &BtnBag->transform() : nullptr, false);
                h->transform().SetLocalPosition({kSettleHand.x, kSettleHand.y, 0.0f});
            }
        }
    }
}

void UIBuild::OnBtnCancelClick() {
    if (mStep < STEP_DONE) return;
    BuildMode* bm = Builder();
    // With IsMove() true, the structure is removed only after the dialog's yes, handled in
    // OnBtnYesClick; otherwise it goes at once.
    if (bm && bm->IsMove()) {
        ShowDialog(true);
        return;
    }
    InitUI();
    if (bm) bm->Destory();
}

void UIBuild::OnBtnYesClick() {
    InitUI();
    ShowDialog(false);
    if (BuildMode* bm = Builder()) bm->Destory();
}

void UIBuild::OnBtnNoClick() { ShowDialog(false); }

void UIBuild::OnBtnRotateClick() {
    if (mStep != STEP_DONE) return;
    if (BuildMode* bm = Builder()) bm->RotateStct();
}

void UIBuild::OnBtnBagClick() {
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->AllowBanner();
    // Open from STEP_BAG on, so the guide can send the player to the bag before it is finished.
    if (mStep < STEP_BAG) return;
    // Hiding the menu also stops Update from reading keys while the bag is open.
    Show(Menu.get(), false);
    InitUI();
    if (BuildMode* bm = Builder()) bm->Cancel();
    UIHub::Current().OnBtnBagClick();
    // The step stays at STEP_BAG, since the guide ends with the next settle. Removing the hand
    // clears mHand, which lets SetBtnsetBuildActive put a new one on the settle button.
    if (mStep == STEP_BAG) {
        Progress("06");
        RemoveHand();
        UIHub::Current().ShowBuildHand();
    }
}

void UIBuild::OnHideBag() {
    Show(Menu.get(), true);
    // Update skips this frame, so a press that closed the bag is not read again as leaving the
    // build screen.
    mMenuBackFrame = eng::Time::frameCount();
}

bool UIBuild::DialogShown() const { return Visible(UIDialog.get()); }

void UIBuild::ShowDialog(bool on) { Show(UIDialog.get(), on); }

eng::GameObject* UIBuild::AddHand(const std::string& templ, eng::GameObject* target, glm::vec2 offset) {
    if (!target) return nullptr;
    return eng::GOTools::AddChild(target, templ, {offset.x, offset.y, 0.0f});
}

void UIBuild::RemoveHand() {
    if (eng::GameObject* h = mHand.get()) eng::GOTools::Destroy(h);
    // The reference is cleared at once, because the tests of mHand decide whether a new hand may
    // be added.
    mHand.reset();
}

// Without a view or content the offset is 0, which Update sees as no scrolling.
float UIBuild::ListOffset() const {
    eng::UIScrollView* view = ScrollView.get();
    eng::GameObject* content = view ? view->content() : nullptr;
    return content ? content->transform().localPosition().y : 0.0f;
}

void UIBuild::Update() {
    // Scrolling the list drops the structure in hand and closes the materials panel.
    const float offset = ListOffset();
    if (offset != mLastListOffset) {
        // Recorded even when the panel is hidden, so earlier scrolling does not cancel a structure
        // picked afterwards.
        mLastListOffset = offset;
        if (Visible(UIResset.get())) {
            InitUI();
            if (BuildMode* bm = Builder()) bm->Cancel();
        }
    }
    if (!Visible(Menu.get()) || eng::Time::frameCount() == mMenuBackFrame) return;
    using eng::Input;
    using eng::Key;
    using A = ControlAction::id;
    using eng::PadButton;
    const bool padA = Input::GetPadButtonDown(PadButton::A), padB = Input::GetPadButtonDown(PadButton::B);
    if (DialogShown()) {
        if (BindingStore::Pressed(A::buildSettle) || padA) OnBtnYesClick();
        else if (BindingStore::Pressed(A::pause) || padB) OnBtnNoClick();
        // The open dialog takes the input: nothing reaches the build actions until it is answered.
        return;
    }
    const bool buttonsShown = Visible(UIBtnsetBuild.get());
    const bool turn = BindingStore::Pressed(A::buildTurn) || Input::GetPadButtonDown(PadButton::LeftShoulder) ||
                      Input::GetPadButtonDown(PadButton::RightShoulder);
    // At most one action runs per frame, in the order settle, cancel, turn, leave. With the build
    // buttons hidden, only leaving remains.
    if (buttonsShown && (BindingStore::Pressed(A::buildSettle) || padA)) {
        // A disabled settle button blocks the key as well, and the press is used up without trying
        // the later actions.
        if (auto* b = BtnSettle ? BtnSettle->GetComponent<eng::UIButton>() : nullptr; !b || b->isEnabled())
            OnBtnSettleClick();
    } else if (buttonsShown && (BindingStore::Pressed(A::buildRemove) || Input::GetPadButtonDown(PadButton::Y))) {
        OnBtnCancelClick();
    } else if (buttonsShown && turn) {
        OnBtnRotateClick();
    } else if (BindingStore::Pressed(A::pause) || BindingStore::Pressed(A::buildLeave) || padB) {
        OnBtnBackClick();
    }
}
