// First-play guide progress.
#include "game/core/guide/novice_guide.h"

#include "engine/core/log.h"
#include "engine/core/log_digest.h"
#include "engine/prefs/pref_store.h"
#include "game/core/state/game_store.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/key.h"
#include "game/core/ids/sid.h"
#include "game/inventory/new_inv_store.h"
#include "game/inventory/slot_codec.h"

#include <algorithm>
#include <string>

namespace {
// Holds the guide's progress in memory and writes each change through to the preference store.
// Init loads the flags and the list of steps done; HasStep and AddStep work on that list, while
// GetStep and CanShowComGuide weigh it against the bag, the level and what can be afforded. Once
// the guide is over there is no list: HasStep then answers true for every step and AddStep does
// nothing.
bool Holds(const std::vector<int>& list, int step) { return std::find(list.begin(), list.end(), step) != list.end(); }

constexpr int kCupSid = Sid::ToSid(Iid::CUP); // 81
}

void NoviceGuide::Init() {
    // The default of 1 makes a store without these keys count as a first play.
    mIsNovice = eng::Prefs::GetInt(Key::IS_NOVICE, 1) == 1;
    mIsFirst = eng::Prefs::GetInt(Key::IS_FIRST, 1) == 1;
    mShowSpear = false;
    if (!mIsNovice) {
        mStepList.reset();
        return;
    }
    std::vector<int> steps;
    eng::LogDigest log(Key::NOVICE_STEP);
    const std::string stored = eng::Prefs::GetString(Key::NOVICE_STEP);
    for (std::string_view field : SlotCodec::Split(stored)) {
        const auto step = SlotCodec::ParseInt(field);
        // The parse result is tested first because the later tests dereference it. Fields 0, 4, 4,
        // 12 leave 0 and 4: the second 4 repeats and 12 is out of range.
        if (!step || *step < 0 || *step >= STEP_COUNT || Holds(steps, *step)) {
            log.Warning(std::string(Key::NOVICE_STEP) + " : step \"" + eng::Log::Excerpt(field) + "\" dropped");
            continue;
        }
        steps.push_back(*step);
    }
    mStepList = std::move(steps);
}

bool NoviceGuide::HasStep(int step) {
    if (!mIsNovice || !mStepList) return true;
    return Holds(*mStepList, step);
}

void NoviceGuide::AddStep(int step) {
    if (!mStepList || Holds(*mStepList, step)) return;
    if (step < 0 || step >= STEP_COUNT) {
        eng::Log::Warning("NoviceGuide : step " + std::to_string(step) + " does not exist, ignored");
        return;
    }
    if (step == SPEAR) mShowSpear = false;
    mStepList->push_back(step);
    std::string text;
    // The whole list is written again each time, in recording order, so steps 0 then 4 are stored
    // as "0,4".
    for (int s : *mStepList) {
        if (!text.empty()) text += ',';
        text += std::to_string(s);
    }
    eng::Prefs::SetString(Key::NOVICE_STEP, text);
    bool all = true;
    for (int s = 0; s < STEP_COUNT; ++s) all = all && Holds(*mStepList, s);
    // Only the stored flag changes here. The list stays in memory until Init, and with all steps
    // in it every HasStep is already true.
    eng::Prefs::SetInt(Key::IS_NOVICE, all ? 0 : 1);
}

int NoviceGuide::GetStep() {
    if (!mIsNovice) return -1;
    // The order of these tests is the priority, and a lesson that cannot be crafted yet does not
    // block later ones: with ROPE done and CUP not affordable, COOK can still be returned at level
    // 2. Rope needs at least 4 thatch.
    if (!HasStep(ROPE) && NewInvStore::GetBagItemNum(Iid::THATCH) > 3) return ROPE;
    if (HasStep(ROPE) && !HasStep(CUP) && NewInvStore::IsAfford(kCupSid)) return CUP;
    if (GameStore::Level() >= 2 && !HasStep(COOK) && NewInvStore::IsAfford(Sid::WATER_PURIFIER)) return COOK;
    if (HasStep(BUILD) && !HasStep(CUP02) && NewInvStore::IsAfford(kCupSid)) return CUP02;
    return -1;
}

bool NoviceGuide::CanShowComGuide() {
    // HasStep is true once the guide is over, so this turns false without a test of its own.
    return !HasStep(COM) && NewInvStore::GetBagItemNum(Iid::SWATER) > 0 && NewInvStore::GetBagItemNum(Iid::PLANK) > 0;
}

void NoviceGuide::NotFirst() {
    mIsFirst = false;
    eng::Prefs::SetInt(Key::IS_FIRST, 0);
}
