// Production queue: ticks on game time, catch-up on load, the save record, the visuals.
#include "game/crafting/queue/compose_queue.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "game/core/ids/key.h"
#include "game/core/ids/sid.h"
#include "game/core/save/pref_text.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/core/tables/compose_store.h"
#include "game/raft/stct_ctrl.h"

#include <algorithm>

namespace {
// A queue makes the products in its slots one after another, counting CurrentTime down in Tick as
// the game clock moves. Finished products stay in the slots up to CurrentIndex until RemoveID
// takes them out, and PollID adds new ones behind. Filled slots form one unbroken run from slot 0,
// a rule that ParseRecord, RemoveID and PollID all keep. Running, Done and Idle set the state and
// the models, and they read mQueue[CurrentIndex], so slots and index must be right before they are
// called. Init has to come first, and PollID and Load see to that themselves.
bool KnownProduct(int iid) {
    for (const Compose& c : ComposeStore::GetAll())
        if (c.iid == iid) return true;
    return false;
}

// Raw and cooked models of the cooking station's products, and their height.
struct Dish {
    int product, raw, cooked;
    float h;
};
// Product 2004, for example, shows model 2003 while it cooks and 2004 when done, both at height
// 0.67. A product without a row is still made, but shows no dish.
constexpr Dish kDishes[] = {{2004, 2003, 2004, 0.67f}, {2002, 2011, 2002, 0.7f}, {2014, 2013, 2014, 0.74f},
                            {2006, 2005, 2006, 0.68f}};
const Dish* DishOf(int product) {
    for (const Dish& d : kDishes)
        if (d.product == product) return &d;
    return nullptr;
}
} // namespace

std::string ComposeQueue::FoodPfb(int fid) { return "Food/" + std::to_string(fid); }
std::string ComposeQueue::ToolPfb(int iid) { return "Tool/" + std::to_string(iid); }

ComposeQueue::ComposeQueue() { mAll.push_back(this); }
// The list holds plain pointers, so a queue must take itself out before it is gone.
ComposeQueue::~ComposeQueue() { mAll.erase(std::remove(mAll.begin(), mAll.end(), this), mAll.end()); }

// Plantation uses this for growing times as well and shows progress as a ratio to it, so a zero
// from the table must not get through.
int ComposeQueue::RecipeTime(int iid) {
    const int t = ComposeStore::GetCompose(iid).time;
    if (t >= 1) return t;
    eng::Log::Warning("ComposeQueue : recipe " + std::to_string(iid) + " takes " + std::to_string(t) +
                      " s ; counted as 1 s");
    return 1;
}

std::optional<ComposeQueue::Record> ComposeQueue::ParseRecord(const std::vector<std::string>& fields, std::string* why) {
    auto fail = [&](const std::string& w) -> std::optional<Record> {
        if (why) *why = w;
        return std::nullopt;
    };
    // The order is four slots, then index, then time, the same as RecordText writes. The fixed
    // positions 4 and 5 below depend on this count.
    if (fields.size() != 6) return fail("6 fields expected, " + std::to_string(fields.size()) + " found");
    const auto ints = PrefText::ToInts(fields);
    if (!ints) return fail("a field is not a whole number");
    Record rec;
    bool gap = false;
    for (int i = 0; i < SLOTS; ++i) {
        const int id = (*ints)[i];
        if (id == 0) {
            gap = true;
            continue;
        }
        // Slots 2004,0,2002,0 are refused at slot 2: production stops at the first empty slot and
        // would not reach what lies behind it.
        if (gap) return fail("slot " + std::to_string(i) + " is filled after an empty one");
        if (!KnownProduct(id)) return fail("unknown product " + std::to_string(id));
        rec.slots[i] = id;
    }
    rec.index = (*ints)[4];
    rec.time = (*ints)[5];
    if (rec.index < 0 || rec.index >= SLOTS) return fail("index " + std::to_string(rec.index) + " outside 0..3");
    if (rec.time < 0) return fail("negative time " + std::to_string(rec.time));
    // An index may stand on an empty slot only in the blank record of six zeros, which is how an
    // idle queue is saved.
    if (rec.slots[rec.index] == 0 && (rec.index != 0 || rec.time != 0))
        return fail("index " + std::to_string(rec.index) + " on an empty slot");
    return rec;
}

void ComposeQueue::LoadInto(eng::GameObject& obj, const std::vector<std::string>& fields, int elapsed) {
    ComposeQueue* q = obj.GetComponent<ComposeQueue>();
    if (!q) {
        eng::Log::Warning("ComposeQueue : " + obj.name() + " has no queue ; its record is kept");
        return;
    }
    std::string why;
    const auto rec = ParseRecord(fields, &why);
    if (!rec) {
        eng::Log::Warning("ComposeQueue : " + SaveAndLoad::StctKey(q->No(), Key::QUEUE) + " skipped : " + why +
                          " (record kept)");
        // The queue still has to work without its record, so it starts empty with its timer
        // running.
        q->Init();
        return;
    }
    // A negative time away counts as none.
    q->Load(*rec, std::max(0, elapsed));
}

int ComposeQueue::No() const {
    const StctCtrl* s = ScriptStct ? ScriptStct : gameObject().GetComponent<StctCtrl>();
    return s ? s->No() : 0;
}

void ComposeQueue::Start() { Init(); }

void ComposeQueue::Init() {
    // Start, PollID and Load all come through here, in whatever order. Without this guard a Start
    // after Load would wipe the loaded slots and add a second timer.
    if (mIsInit) return;
    mIsInit = true;
    ScriptStct = gameObject().GetComponent<StctCtrl>();
    mQueue.fill(0);
    CurrentIndex = 0;
    CurrentTime = 0;
    mState = state::idle;
    mSid = ScriptStct ? Sid::ToSid(ScriptStct->Iid) : 0;
    // Work is counted from now on; time that passed before is given to Load as elapsed.
    mTime = GameStore::PresentTime();
    InvokeRepeating("Tick", 1.0f, 1.0f, [this] { Tick(); });
}

void ComposeQueue::Tick() {
    // Never ahead of the game clock, and at most one second of work per tick.
    if (mTime >= GameStore::PresentTime()) return;
    // mTime follows the game clock one step at a time. If the clock jumps 5 s ahead, the next five
    // ticks each do one second of work; if it stands still, nothing is made.
    ++mTime;
    if (mState == state::running) {
        --CurrentTime;
        if (CurrentTime <= 0) {
            CurrentTime = 0;
            // The next product starts on the same tick that ends this one, at its full time. The
            // bounds test comes first because the last slot has no successor.
            if (CurrentIndex + 1 < SLOTS && mQueue[CurrentIndex + 1] != 0) {
                ++CurrentIndex;
                CurrentTime = RecipeTime(mQueue[CurrentIndex]);
                Running();
            } else {
                Done();
            }
        }
        SaveQueue();
    }
    Glow();
}

void ComposeQueue::Glow() {
    if (!GlobalDefine::IsNewPhone()) return;
    // The fire exists only while something is being made, so Done and Idle end the glow as well.
    // Without a fire, as on older phones, there is no halo.
    const bool want = mFire && GameStore::IsNight();
    if (want && !mHalo) {
        const glm::vec3 at = mSid == Sid::FURNACE ? glm::vec3(0, 0.03f, 0.6f) : glm::vec3(0, 0.03f, 0);
        mHalo = eng::GOTools::AddChild(&gameObject(), PFB_HALO, at);
    } else if (!want && mHalo) {
        eng::GOTools::Destroy(mHalo.get());
        mHalo = nullptr;
    }
}

bool ComposeQueue::PollID(int iid) {
    Init();
    // Slots before CurrentIndex are filled, so the search can start here. Finished products still
    // take up room: four of them make the queue full until one is taken out.
    for (int slot = CurrentIndex; slot < SLOTS; ++slot) {
        if (mQueue[slot] != 0) continue;
        mQueue[slot] = iid;
        // A queue that is making something only stores the order, and Tick gets to it later. With
        // slots 0 and 1 finished, a new order goes into slot 2 and starts at once.
        if (mState != state::running) {
            CurrentIndex = slot;
            CurrentTime = RecipeTime(iid);
            Running();
        }
        SaveQueue();
        return true;
    }
    return false;
}

void ComposeQueue::RemoveID(int index) {
    if (index < 0 || index >= SLOTS || mQueue[index] == 0) return;
    // Only finished products come out: the one being made keeps its place.
    if (index > CurrentIndex || (index == CurrentIndex && mState == state::running)) return;
    // The index moves down with the slots so that it stays on the same product. With A, B, C and C
    // being made at index 2, taking out A leaves B, C and index 1, still on C.
    if (CurrentIndex > 0) --CurrentIndex;
    for (int i = index; i + 1 < SLOTS; ++i) mQueue[i] = mQueue[i + 1];
    mQueue[SLOTS - 1] = 0;
    SaveQueue();
    // Only a single finished product can leave the queue empty, so index and time are both 0 here
    // and the saved record is the valid blank one.
    if (mQueue[0] == 0) Idle();
}

// Everything ordered counts as made: the index goes to the last filled slot with no time left. An
// empty queue ends up idle at index 0.
void ComposeQueue::SkipAll() {
    int last = 0;
    for (int i = 0; i < SLOTS; ++i)
        if (mQueue[i] != 0) last = i;
    CurrentIndex = last;
    CurrentTime = 0;
    SaveQueue();
    if (mQueue[0] != 0) Done();
    else Idle();
}

// An index out of range answers 0, the same as an empty slot.
int ComposeQueue::GetID(int index) const { return index >= 0 && index < SLOTS ? mQueue[index] : 0; }

void ComposeQueue::Load(const Record& rec, int elapsed) {
    Init();
    mQueue = rec.slots;
    CurrentIndex = rec.index;
    CurrentTime = rec.time;
    // A product whose time runs out exactly as the time away ends is finished, and the
    // next one starts: the next slot begins only after the current one is made.
    int t = elapsed;
    // Suppose slot 0 has 10 s left, slot 1 takes 20 s and 25 s have passed. The first pass leaves
    // t at 15 and moves to slot 1 with 20 s; 15 is less than 20, so the loop ends and 5 s remain.
    while (t >= CurrentTime && CurrentIndex + 1 < SLOTS && mQueue[CurrentIndex + 1] != 0) {
        t -= CurrentTime;
        ++CurrentIndex;
        CurrentTime = RecipeTime(mQueue[CurrentIndex]);
    }
    // On the last product t can be larger than the time left; the surplus is dropped and the
    // product is finished.
    CurrentTime = std::max(0, CurrentTime - t);
    if (mQueue[CurrentIndex] != 0) {
        if (CurrentTime == 0) Done();
        else Running();
    } else {
        mState = state::idle;
        ClearVisuals();
    }
    // What the time away did is stored at once: "lastHomeTime" moves on with the next
    // tick, so a queue left unsaved would lose that time if the game closed before its
    // next change.
    if (elapsed > 0) SaveQueue();
}

// The state is not stored: Load works it out from the slot at the index and the time left. The
// field order must match ParseRecord.
std::string ComposeQueue::RecordText() const {
    return PrefText::Join({mQueue[0], mQueue[1], mQueue[2], mQueue[3], CurrentIndex, CurrentTime});
}

void ComposeQueue::SaveQueue() {
    const int no = No();
    if (no <= 0) return; // not placed yet: nothing to key it by
    SaveAndLoad::SetString(SaveAndLoad::StctKey(no, Key::QUEUE), RecordText());
}

void ComposeQueue::ClearVisuals() {
    for (eng::WeakRef<eng::GameObject>* v : {&mFire, &mHalo, &mObj, &mExtra}) {
        if (*v) eng::GOTools::Destroy(v->get());
        *v = nullptr;
    }
}

// Touches only state and models; the caller has already emptied the slots.
void ComposeQueue::Idle() {
    mState = state::idle;
    ClearVisuals();
}

eng::GameObject* ComposeQueue::Model(const std::string& pfb, const glm::vec3& at, bool ownRotation) {
    eng::GameObject* go = eng::GOTools::AddChild(&gameObject(), pfb, at);
    // Turned a quarter circle about z, replacing the template's rotation.
    if (go && ownRotation) go->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, 90))));
    return go;
}

void ComposeQueue::MakeFire(const glm::vec3& at) {
    // An existing fire is kept, so it burns on without a break from one product to the next.
    if (!GlobalDefine::IsNewPhone() || mFire) return;
    mFire = eng::GOTools::AddChild(&gameObject(), PFB_FIRE, at);
}

void ComposeQueue::Running() {
    mState = state::running;
    switch (mSid) {
    case Sid::WATER_PURIFIER:
        MakeFire({0, 0.2f, 0});
        // When a new order starts beside finished water, the models placed by Done stay, and the
        // one for water in the making is not put over them.
        if (!mExtra && !mObj) mObj = Model(FoodPfb(2000), {0, 0.64f, 0}, false);
        break;
    case Sid::COOKING_STATION: {
        MakeFire({0, 0.3f, 0});
        // Each dish has its own raw model, so the previous one goes first, whether it was raw or
        // cooked.
        if (mObj) eng::GOTools::Destroy(mObj.get());
        mObj = nullptr;
        if (const Dish* d = DishOf(mQueue[CurrentIndex])) mObj = Model(FoodPfb(d->raw), {0, d->h, 0}, false);
        break;
    }
    case Sid::FURNACE: MakeFire({0, 0.35f, 0.45f}); break;
    case Sid::POT: MakeFire({0, 0, 0}); break;
    default: break;
    }
}

void ComposeQueue::Done() {
    mState = state::done;
    // Puts out the fire and halo and removes the working models before the finished ones appear.
    ClearVisuals();
    switch (mSid) {
    case Sid::WATER_PURIFIER:
        mObj = Model(FoodPfb(2001), {0.46f, 0.49f, 0.13f}, false);
        mExtra = Model(ToolPfb(1008), {0, 0.64f, 0}, false);
        break;
    case Sid::COOKING_STATION:
        // Dish 2004 is the only one laid on its side when cooked.
        if (const Dish* d = DishOf(mQueue[CurrentIndex])) mObj = Model(FoodPfb(d->cooked), {0, d->h, 0}, d->cooked == 2004);
        break;
    default: break;
    }
}
