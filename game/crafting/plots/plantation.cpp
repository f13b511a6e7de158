// Crop plot: planting, growth, ripening, reaping and the save record.
#include "game/crafting/plots/plantation.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "game/core/ids/key.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/tag.h"
#include "game/core/save/pref_text.h"
#include "game/core/save/save_and_load.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/hub/ui_hub.h"

#include <algorithm>

namespace {
// A plot moves from idle to running to done and back to idle, driven by its own Clock once a
// second. DropSeed or Load leads to Plant, Clock counts CurrentTime down and saves it, Ripe swaps
// the model at zero, and Reap gives the harvest, empties the plot and deletes its key. This table
// decides which seed fits which plot and what each stage shows. Load has to come before Start,
// which otherwise clears the plot. Each plot also registers itself in mAll, where the console
// finds it.
constexpr Plantation::Crop kCrops[] = {
    {2010, Sid::SIMPLE_CROPPLOT, 7005, 0.23f, 7011, 2009, 2009, 3},
    {2011, Sid::SIMPLE_CROPPLOT, 7003, 0.23f, 7004, 2011, 2011, 3},
    {2012, Sid::TREE_CROPPLOT, 7000, 0.5f, 7002, 7002, 0, 0},
};
// The palm has one stage more than the other crops: 7000 at first, 7001 in the second half of its
// time, and then the table's ripe 7002.
constexpr int kPalmSeed = 2012, kPalmYoung = 7000, kPalmMiddle = 7001;
// Ripe models share this height, whatever growingHt was: the palm goes from 0.5 down to 0.23.
constexpr float kRipeHt = 0.23f;
} // namespace

Plantation::Plantation() { mAll.push_back(this); }
Plantation::~Plantation() {
    // mAll holds plain pointers, so a plot must leave the list before it is gone.
    mAll.erase(std::remove(mAll.begin(), mAll.end(), this), mAll.end());
    // The crop screen's plot is never left pointing at a plot that is gone.
    if (NewInvStore::CurrentPlantation == this) NewInvStore::SetCurrentPlantation(nullptr);
}

const Plantation::Crop* Plantation::CropOf(int seed) {
    for (const Crop& c : kCrops)
        if (c.seed == seed) return &c;
    return nullptr;
}

// An unknown seed fits no plot. Seed 2012 fits the tree plot and is refused on the simple one.
bool Plantation::Fits(int sid, int seed) {
    const Crop* c = CropOf(seed);
    return c && c->plot == sid;
}

std::optional<Plantation::Record> Plantation::ParseRecord(const std::vector<std::string>& fields, std::string* why) {
    auto fail = [&](const std::string& w) -> std::optional<Record> {
        if (why) *why = w;
        return std::nullopt;
    };
    // The count is checked first because the two values are read by position below. "2010,45"
    // gives seed 2010 with 45 s left, and "2010,0" is valid too: it is a ripe plant.
    if (fields.size() != 2) return fail("2 fields expected, " + std::to_string(fields.size()) + " found");
    const auto ints = PrefText::ToInts(fields);
    if (!ints) return fail("a field is not a whole number");
    if (!CropOf((*ints)[0])) return fail("unknown seed " + std::to_string((*ints)[0]));
    // A negative time is not a ripe plant: it is a damaged record.
    if ((*ints)[1] < 0) return fail("negative time " + std::to_string((*ints)[1]));
    return Record{(*ints)[0], (*ints)[1]};
}

void Plantation::LoadInto(eng::GameObject& obj, const std::vector<std::string>* fields) {
    // No record at all: the plot is left for Start to clear.
    if (!fields) return;
    Plantation* p = obj.GetComponent<Plantation>();
    if (!p) {
        eng::Log::Warning("Plantation : " + obj.name() + " has no plot ; its record is kept");
        return;
    }
    std::string why;
    const auto rec = ParseRecord(*fields, &why);
    if (!rec) {
        eng::Log::Warning("Plantation : " + SaveAndLoad::StctKey(p->No(), Key::PLANTATION) + " skipped : " + why +
                          " (record kept)");
        return;
    }
    const int sid = p->StctSid();
    // A plot without a StctCtrl has code 0 and cannot be checked, so its record is accepted.
    if (sid != 0 && !Fits(sid, rec->seed)) {
        eng::Log::Warning("Plantation : " + SaveAndLoad::StctKey(p->No(), Key::PLANTATION) + " skipped : seed " +
                          std::to_string(rec->seed) + " does not grow on this plot (record kept)");
        return;
    }
    p->Load(*rec);
}

int Plantation::StctSid() const {
    // ScriptCtrl is set in Start or Load, and LoadInto asks for the code and the number before
    // either may have run, hence the lookup.
    const StctCtrl* s = ScriptCtrl ? ScriptCtrl : gameObject().GetComponent<StctCtrl>();
    return s ? Sid::ToSid(s->Iid) : 0;
}

int Plantation::No() const {
    const StctCtrl* s = ScriptCtrl ? ScriptCtrl : gameObject().GetComponent<StctCtrl>();
    // Number 0 means the plot has no saved place: Save and Reap then leave the store alone.
    return s ? s->No() : 0;
}

void Plantation::Reset() {
    if (mObj) eng::GOTools::Destroy(mObj.get());
    mObj = nullptr;
    mState = state::idle;
    mIid = CurrentTime = TotalTime = Cid = 0;
}

void Plantation::Start() {
    ScriptCtrl = gameObject().GetComponent<StctCtrl>();
    // A plot filled by Load keeps its plant; clearing it here would lose the loaded crop.
    if (!mLoaded) Reset();
    // A second timer would make the plant grow two seconds for every second.
    if (!mClocked) {
        mClocked = true;
        InvokeRepeating("Clock", 1.0f, 1.0f, [this] { Clock(); });
    }
}

void Plantation::AddModel(int cid, float height) {
    if (mObj) eng::GOTools::Destroy(mObj.get());
    mObj = eng::GOTools::AddChild(&gameObject(), ComposeQueue::FoodPfb(cid), {0, height, 0});
}

// Checks nothing itself: DropSeed and ParseRecord make sure the seed is known before it gets here.
void Plantation::Plant(int seed) {
    mIid = seed;
    mState = state::running;
    float height = 0.0f;
    if (const Crop* c = CropOf(seed)) {
        Cid = c->growing;
        // RecipeTime returns at least 1, so a planted crop has a total that can be divided by.
        TotalTime = ComposeQueue::RecipeTime(c->timeOf);
        height = c->growingHt;
    }
    AddModel(Cid, height);
    CurrentTime = TotalTime;
    UIHub::Current().RefreshPlantation();
}

void Plantation::Clock() {
    switch (mState) {
    case state::running:
        --CurrentTime;
        if (CurrentTime <= 0) {
            CurrentTime = 0;
            mState = state::done;
            Ripe();
        } else if (mIid == kPalmSeed && Cid == kPalmYoung && CurrentTime < TotalTime / 2) {
            // With a total of 60 this happens at 29, as 30 is not below 30. Changing Cid keeps it
            // from running again on the next tick. A loaded palm starts over as kPalmYoung, and
            // its next tick repeats the step if it is past half.
            Cid = kPalmMiddle;
            if (mObj) mObj->transform().SetLocalScale(glm::vec3(2.0f));
        }
        // The tick that ripens the plant is saved too, with time 0, which Load reads as ripe. A
        // done plot writes nothing more.
        Save();
        break;
    case state::done:
        // The ripe palm is felled like a tree: once its model is gone, the plot empties.
        if (mIid == kPalmSeed && !mObj) Reap();
        break;
    case state::idle: break;
    }
}

// Leaves mState alone; both callers set it to done first.
void Plantation::Ripe() {
    if (mObj) eng::GOTools::Destroy(mObj.get());
    mObj = nullptr;
    float height = 0.0f;
    if (const Crop* c = CropOf(mIid)) {
        Cid = c->ripe;
        height = kRipeHt;
    }
    mObj = eng::GOTools::AddChild(&gameObject(), ComposeQueue::FoodPfb(Cid), {0, height, 0});
    // The axe fells what is tagged as a tree.
    if (mObj && mIid == kPalmSeed) mObj->SetTag(Tag::TREE);
}

void Plantation::Reap() {
    // Must come before Reset, which clears mIid. Seed 2010 gives 3 of item 2009; the palm has
    // harvest 0 and gives nothing here.
    if (const Crop* c = CropOf(mIid); c && c->harvest != 0) UIHub::Current().Reap(c->harvest, c->harvestNum);
    const int no = No();
    Reset();
    // Reset has made the plot idle, so Clock will not write the deleted key again.
    if (no > 0) SaveAndLoad::DeleteKey(SaveAndLoad::StctKey(no, Key::PLANTATION));
}

void Plantation::Save() {
    const int no = No();
    if (no <= 0) return;
    SaveAndLoad::SetString(SaveAndLoad::StctKey(no, Key::PLANTATION), PrefText::Join({mIid, CurrentTime}));
}

void Plantation::Load(const Record& rec) {
    // Tells a later Start to leave the plant alone.
    mLoaded = true;
    ScriptCtrl = gameObject().GetComponent<StctCtrl>();
    if (rec.time <= 0) {
        mIid = rec.seed;
        mState = state::done;
        // The crop screen shows 1 - CurrentTime / TotalTime: a ripe plant keeps its
        // growing time so that the ratio stays defined.
        if (const Crop* c = CropOf(rec.seed)) TotalTime = ComposeQueue::RecipeTime(c->timeOf);
        CurrentTime = 0;
        Ripe();
        return;
    }
    Plant(rec.seed);
    // Set after Plant, which fills in the full time. A record of 45 s on a 60 s crop gives 45 of
    // 60. Time spent away is not subtracted, unlike in ComposeQueue::Load.
    CurrentTime = rec.time;
}

bool Plantation::DropSeed(int seed) {
    // The checks come before any change, so a refused seed stays in the bag and the plot stays as
    // it was.
    if (!IsIdle() || !Fits(StctSid(), seed) || NewInvStore::GetBagItemNum(seed) < 1) return false;
    Plant(seed);
    NewInvStore::ConsumeBagItem(seed, 1);
    return true;
}

bool Plantation::TapRipe() {
    if (mState != state::done || CurrentTime != 0 || mIid == kPalmSeed) return false;
    Reap();
    return true;
}
