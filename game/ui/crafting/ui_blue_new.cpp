// The blueprint screen's layout and crafting.
#include "game/ui/crafting/ui_blue_new.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/msg_center.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/msg_key.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/sound.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/blueprint_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/mtrl_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/inventory/stock_revision.h"
#include "game/ui/hub/item_intake.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <set>

namespace {
constexpr int kCols = 6;
// Leaves 4 units between the 54-unit blueprint buttons; the 58-unit choice frame fills the pitch
// and shows as a 2-unit border.
constexpr float kPitch = 58.0f;
constexpr glm::vec2 kListTopLeft{-320, -98};
constexpr eng::UIColor kShort{1.0f, 0.3f, 0.25f, 1.0f};
constexpr eng::UIColor kEnough{0.55f, 1.0f, 0.55f, 1.0f};
// Indexed by category number, so the order must match what CategoryOf returns, with 0 standing for
// the whole list.
const char* const kCategoryText[UIBlueNew::CATEGORIES] = {"craft.cat_all", "craft.cat_material", "craft.cat_supply",
                                                           "craft.cat_tool", "craft.cat_build"};

// Accepts null, so a widget that has not been built yet is simply skipped.
void Show(eng::GameObject* g, bool on) {
    if (g) hud::SetVisible(g, on);
}

// A damaged table row is told once per run, not at every recount.
void WarnOnce(const std::string& text) {
    static std::set<std::string> told;
    // The whole text is the key, so the same fault on two different ids is told once for each id.
    if (told.insert(text).second) eng::Log::Warning(text);
}
} // namespace

// Integer division drops the last three digits: 2015 gives 2, while 999 and 5000 fall outside 1 to
// 4 and give 0. An item with result 0 appears only when all categories are listed.
int UIBlueNew::CategoryOf(int iid) {
    const int range = iid / 1000;
    return range >= 1 && range <= 4 ? range : 0;
}

// Builds every widget once, hides those that need a choice, then fills the list and makes the
// mode's choice. The widgets have to come first, because ChildClick and LoadMtrl use most of them
// without a null check.
UIBlueNew* UIBlueNew::Open(eng::World& w, eng::GameObject* parent, int mode) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIBlueNew");
    auto* b = g->AddComponent<UIBlueNew>();
    b->Setup("crafting", 20, true, true);
    eng::GameObject* box = b->MakeBox({720, 420});
    b->AddText("Title", box, "craft.title", {0, -186}, {300, 30}, 22);
    for (int c = 0; c < CATEGORIES; ++c)
        b->AddButton("BtnCat" + std::to_string(c), box, kCategoryText[c], {-284.0f + 82.0f * static_cast<float>(c), -148},
                     {78, 30}, [b, c] { b->SetCategory(c); });
    b->mList = hud::Make(w, "Table", box);
    // An empty category says so rather than showing a blank list.
    b->mEmpty = &b->AddText("LabelEmpty", box, "craft.empty", {-160, -40}, {320, 24}, 15)->gameObject();
    // The right side: the chosen blueprint.
    b->mTopIcon = hud::Make(w, "SpriteTop", box, {110, -110});
    hud::Sprite(b->mTopIcon, "", {96, 96}, 3);
    b->mName = hud::Label(hud::Make(w, "LabelName", box, {250, -130}), {200, 28}, 18, 3, eng::TextAlign::left);
    b->mDesc = hud::Text(hud::Make(w, "LabelDesc", box, {250, -92}), "", {200, 44}, 14, 3, eng::TextAlign::left);
    b->mDesc->gameObject().GetComponent<eng::UILabel>()->SetWrap(true);
    for (int k = 0; k < MTRL_SLOTS; ++k) {
        Slot& s = b->mSlots[k];
        s.go = hud::Make(w, "Mtrl" + std::to_string(k), box, {100.0f + 70.0f * static_cast<float>(k), 0});
        hud::Sprite(s.go, "slot", {56, 56}, 2);
        s.icon = hud::Sprite(hud::Make(w, "MtrlIcon", s.go), "", {44, 44}, 3);
        s.count = hud::Label(hud::Make(w, "MtrlCount", s.go, {0, 40}), {68, 20}, 14, 3);
    }
    b->mCraft = b->AddButton("BtnCraft", box, "craft.craft", {200, 110}, {160, 44}, [b] { b->OnBtnCraftClick(); });
    b->mCraftOff = hud::Make(w, "Craft", box, {200, 110});
    hud::Sprite(b->mCraftOff, "panel", {160, 44}, 4)->SetColor({0.35f, 0.35f, 0.38f, 1});
    hud::Text(hud::Make(w, "CraftText", b->mCraftOff), "craft.craft", {150, 40}, 20, 5)
        ->gameObject()
        .GetComponent<eng::UILabel>()
        ->SetColor({0.7f, 0.7f, 0.7f, 1});
    b->mLocked = hud::Make(w, "UILocked", box, {200, 110});
    hud::Sprite(b->mLocked, "panel", {200, 44}, 4)->SetColor({0.45f, 0.25f, 0.2f, 1});
    b->mLockLabel = hud::Label(hud::Make(w, "LockText", b->mLocked), {190, 40}, 18, 5);
    b->mPB = hud::Make(w, "PBCraft", box, {200, 160});
    hud::Sprite(b->mPB, "solid", {160, 10}, 4)->SetColor({0.1f, 0.1f, 0.1f, 0.8f});
    // 4 units smaller than its back plate each way, which leaves a 2-unit rim around the fill.
    b->mPBFill = hud::Sprite(hud::Make(w, "PBFill", b->mPB), "solid", {156, 6}, 5);
    b->mPBFill->SetType(eng::UISprite::type::filled);
    b->mPBFill->SetFillDirection(eng::UISprite::fill::horizontal);
    b->mPBFill->SetColor({0.4f, 0.85f, 0.4f, 1});
    b->AddButton("BtnBack", box, "screen.close", {300, -186}, {90, 34}, [b] { b->OnBtnBackClick(); });
    // Parented to the box while the blueprint buttons hang under mList. Copying a button's local
    // position onto the frame relies on both parents sharing one origin, so moving mList would
    // need the same shift here.
    b->mChoosed = hud::Make(w, "UIChoosed", box);
    hud::Sprite(b->mChoosed, "slot", {58, 58}, 2)->SetColor({1.0f, 0.85f, 0.3f, 1});
    // Nothing chosen yet: no craft controls.
    for (eng::GameObject* o : {b->mTopIcon, b->mCraft, b->mCraftOff, b->mLocked, b->mPB, b->mChoosed}) Show(o, false);
    for (Slot& s : b->mSlots) Show(s.go, false);
    // Has to run before ChildClick, which ignores an id that is not among the entries. The
    // category is still 0 here, so the mode's item is found whichever range it is in.
    b->LoadBlue();
    const int chosen = mode == HP ? 2015 : mode == VP ? Sid::ToIid(Sid::COOKING_STATION) : mode == TP ? Sid::ToIid(Sid::WATER_PURIFIER) : 0;
    if (chosen) b->ChildClick(chosen);
    return b;
}

// Destroys the old buttons and makes new ones for the current category. The chosen item stays
// chosen even when the filter leaves it out: its details remain on the right and only the frame is
// hidden.
void UIBlueNew::LoadBlue() {
    for (Entry& e : mEntries) world().Destroy(e.go);
    mEntries.clear();
    int k = 0;
    for (const Blueprint& bp : BlueprintStore::GetBpList()) {
        if (mCategory != 0 && CategoryOf(bp.iid) != mCategory) continue;
        if (!ItemStore::HasItem(bp.iid))
            WarnOnce("UIBlueNew : blueprint of unknown item " + std::to_string(bp.iid) + " shown with the fallback icon");
        // k counts only the blueprints that pass the filter, so the grid has no holes. For k = 7
        // the column is 1 and the row 1, which gives (-262, -40).
        const glm::vec2 at = kListTopLeft + glm::vec2(static_cast<float>(k % kCols), static_cast<float>(k / kCols)) * kPitch;
        // Copied because the click handler runs long after the loop's reference is gone.
        const int iid = bp.iid;
        eng::GameObject* g = hud::Button(world(), "Blue_" + std::to_string(iid), mList, "slot", {54, 54}, 2,
                                         [this, iid] { ChildClick(iid); });
        g->transform().SetLocalPosition({at.x, at.y, 0});
        auto* icon = hud::Sprite(hud::Make(world(), "SpriteIcon", g), HudAtlas::ItemIcon(iid), {44, 44}, 3);
        // Blueprints above the castaway's level are drawn faded.
        if (bp.openlvl > GameStore::Level()) icon->SetColor({1, 1, 1, 0.5f});
        mEntries.push_back({iid, g});
        ++k;
    }
    if (mEntries.empty()) eng::Log::Info("UIBlueNew : no blueprint in category " + std::to_string(mCategory));
    Show(mEmpty, mEntries.empty());
    const bool chosenShown = std::any_of(mEntries.begin(), mEntries.end(), [this](const Entry& e) { return e.iid == mItemID; });
    if (!chosenShown) Show(mChoosed, false);
}

// An out-of-range category is clamped to 0 to 4. The list is rebuilt first, since the chosen item
// can land in another cell: seventh among all, it may be first in its own category, and the frame
// must follow it.
void UIBlueNew::SetCategory(int category) {
    mCategory = std::clamp(category, 0, CATEGORIES - 1);
    LoadBlue();
    for (const Entry& e : mEntries)
        if (e.iid == mItemID && mChoosed) {
            mChoosed->transform().SetLocalPosition(e.go->transform().localPosition());
            Show(mChoosed, true);
        }
}

// Makes an item the chosen one and refreshes the right side. An id that the current category does
// not list changes nothing.
void UIBlueNew::ChildClick(int iid) {
    const auto it = std::find_if(mEntries.begin(), mEntries.end(), [iid](const Entry& e) { return e.iid == iid; });
    if (it == mEntries.end()) return;
    if (mChoosed) {
        mChoosed->transform().SetLocalPosition(it->go->transform().localPosition());
        Show(mChoosed, true);
    }
    mItemID = iid;
    if (auto* s = mTopIcon->GetComponent<eng::UISprite>()) {
        s->SetSprite(&HudAtlas::Get(), HudAtlas::Sprite(HudAtlas::ItemIcon(iid)));
        s->SetSize({96, 96});
    }
    Show(mTopIcon, true);
    mName->SetText(Texts::Format("craft.name", {Texts::ItemName(iid)}));
    mDesc->SetItemDesc(iid);
    LoadMtrl(iid);
}

// Recounts the chosen blueprint's materials and from that decides which of the three craft
// controls is visible. It runs on a choice, after a craft and from Tick when the stock changes.
void UIBlueNew::LoadMtrl(int iid) {
    ++mRecounts;
    // Notes which stock state these counts belong to; without it Tick would see a difference and
    // recount on each idle call.
    mStockSeen = StockRevision::Get();
    const std::vector<Mtrl> rows = MtrlStore::GetMtrlList(iid);
    // Stays true when there are no rows at all, which is why the button tests below also ask for a
    // non-empty recipe.
    bool all = true;
    for (int k = 0; k < MTRL_SLOTS; ++k) {
        Slot& s = mSlots[k];
        if (k >= static_cast<int>(rows.size())) {
            Show(s.go, false);
            continue;
        }
        const Mtrl& m = rows[static_cast<std::size_t>(k)];
        const int owned = mHasChest ? NewInvStore::GetItemNum(m.material) : NewInvStore::GetBagItemNum(m.material);
        if (!ItemStore::HasItem(m.material))
            WarnOnce("UIBlueNew : material " + std::to_string(m.material) + " of " + std::to_string(iid) + " is not an item");
        s.icon->SetSprite(&HudAtlas::Get(), HudAtlas::Sprite(HudAtlas::ItemIcon(m.material)));
        s.icon->SetSize({44, 44});
        s.count->SetText(std::to_string(owned) + "/" + std::to_string(m.num));
        // Owning exactly the needed number is enough: 3/5 is red, 5/5 is green.
        s.count->SetColor(owned < m.num ? kShort : kEnough);
        if (owned < m.num) all = false;
        Show(s.go, true);
    }
    if (rows.size() > MTRL_SLOTS)
        WarnOnce("UIBlueNew : " + std::to_string(iid) + " needs more materials than the screen has slots");
    if (rows.empty()) WarnOnce("UIBlueNew : blueprint " + std::to_string(iid) + " has no recipe : it cannot be crafted");
    Show(mPB, false);
    const int level = BlueprintStore::GetBlueprint(iid).openlvl;
    // Reaching the level unlocks the item: with an opening level of 5, level 4 sees the lock and
    // level 5 does not. LoadBlue fades its icons by the same comparison.
    if (GameStore::Level() < level) {
        Show(mCraft, false);
        Show(mCraftOff, false);
        Show(mLocked, true);
        mLockLabel->SetText(Texts::Format("craft.locked", {std::to_string(level)}));
    } else {
        Show(mLocked, false);
        Show(mCraft, all && !rows.empty());
        Show(mCraftOff, !(all && !rows.empty()));
    }
}

void UIBlueNew::OnBtnCraftClick() {
    // A visible craft button stands for the level and material checks that LoadMtrl made, so they
    // are not repeated here. A running bar blocks a second craft.
    if (mItemID == 0 || crafting() || !hud::Visible(mCraft)) return;
    // Room is checked before anything is paid, so a full bag costs no materials.
    if (!NewInvStore::CanAddBagItem(mItemID, 1)) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowHint(ItemIntake::BAG_FULL);
        return;
    }
    // The guide's water purifier earns the extra supplies when the screen closes (the
    // lesson is read before paying: it asks whether the purifier can be paid for).
    const bool guidePurifier = mItemID == Sid::ToIid(Sid::WATER_PURIFIER) && NoviceGuide::GetStep() == NoviceGuide::COOK;
    // Paid and added at once; the bar only shows the work.
    if (!NewInvStore::CraftItem(mItemID)) {
        // A refused craft refreshes the slots and the buttons from the current stock and counts
        // nothing as made.
        LoadMtrl(mItemID);
        return;
    }
    ++mCount;
    // Set only after the craft went through, so a refused one does not earn the supplies.
    if (guidePurifier) mShowAdd = true;
    Show(mCraft, false);
    Show(mPB, true);
    // Any value from 0 up makes crafting() true, which holds off further clicks and Tick's stock
    // recount until the bar is full.
    mProgress = 0.0f;
    mPBFill->SetFillAmount(0.0f);
    SoundManager::PlaySound(Sound::CRAFT);
}

void UIBlueNew::Tick(float realDt) {
    // Counts follow the bag and the chests (a net's catch, the store bag's drain) but are
    // recounted only when one of them changed.
    if (mProgress < 0.0f && mItemID != 0 && mStockSeen != StockRevision::Get()) LoadMtrl(mItemID);
    if (mProgress < 0.0f) return;
    // The bar counts in fractions of the craft time: a step of 0.05 seconds adds 0.1.
    mProgress += realDt / CRAFT_SECONDS;
    // The last step can overshoot, for example 0.95 to 1.05, so the drawn amount is capped at 1.
    mPBFill->SetFillAmount(std::min(mProgress, 1.0f));
    if (mProgress >= 1.0f) {
        mProgress = -1.0f;
        // Hides the bar and brings back the control that fits what is left after paying.
        LoadMtrl(mItemID);
    }
}

void UIBlueNew::OnBtnBackClick() {
    // A second close request while the screen is closing would report the same count again.
    if (closing()) return;
    const int count = mCount;
    Close();
    if (UIManager* ui = UIManager::Instance()) ui->OnExitBlue(count);
    if (mShowAdd) eng::MsgCenter::SendMsg(MsgKey::SHOW_ADD);
}

// Takes the button's path, so the count and the supplies message go out this way too.
bool UIBlueNew::OnBack() {
    OnBtnBackClick();
    return true;
}
