// The four-slot production queue of a water purifier, cooking station, furnace, cooking
// pot or distiller: one product at a time on game time, finished ones kept for the player.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}
class StctCtrl;

// A component on each production structure, main thread only. Filled slots are contiguous
// from slot 0; slots before CurrentIndex are finished, the one at CurrentIndex is being
// made (CurrentTime > 0, running) or finished (CurrentTime 0, done), later ones wait.
// Saved as No + "queue" = "id0,id1,id2,id3,CurrentIndex,CurrentTime" on every change and
// every running tick.
class ComposeQueue : public eng::Component {
public:
    enum class state { idle = 0, running = 1, done = 2 };
    static constexpr int SLOTS = 4;

    // Template names of the models the queue shows (the content registers them).
    static constexpr const char* PFB_FIRE = "Fx/Fire";
    static constexpr const char* PFB_HALO = "Fx/Halo";
    static std::string FoodPfb(int fid);  // "Food/" + fid
    static std::string ToolPfb(int iid);  // "Tool/" + iid

    // One stored record, checked: six whole numbers, known products, slots contiguous,
    // index 0..3 on a filled slot or 0, time 0 or more. None with the reason otherwise.
    struct Record {
        std::array<int, SLOTS> slots{};
        int index = 0;
        int time = 0;
    };
    static std::optional<Record> ParseRecord(const std::vector<std::string>& fields, std::string* why);
    // Seconds one run of product iid takes; a recipe below 1 s (a damaged table) counts
    // as 1 s, with a warning, so that a queue always moves on.
    static int RecipeTime(int iid);

    // The structure loader's hook: restores the record on the structure's queue, crediting
    // `elapsed` game seconds. A record that does not parse is skipped with a warning and
    // left in the store; the queue stays empty.
    static void LoadInto(eng::GameObject& obj, const std::vector<std::string>& fields, int elapsed);

    void Start() override;

    void Init();
    void Tick();
    bool PollID(int iid);
    void RemoveID(int index);
    void SkipAll();
    int GetID(int index) const;
    void Load(const Record& rec, int elapsed);
    void SaveQueue();
    void Idle();
    void Running();
    void Done();

    int CurrentIndex = 0;
    int CurrentTime = 0;
    state State() const { return mState; }
    int StctSid() const { return mSid; }
    int OwnClock() const { return mTime; }
    // The record text as it is stored.
    std::string RecordText() const;
    // The structure's save number (0 without a StctCtrl).
    int No() const;
    // Visuals now shown (for tests and the state dump).
    eng::GameObject* Fire() const { return mFire.get(); }
    eng::GameObject* Halo() const { return mHalo.get(); }
    eng::GameObject* Goods() const { return mObj.get(); }
    eng::GameObject* Extra() const { return mExtra.get(); }

    // Every queue alive in the scene (the console and the state dump list them).
    static const std::vector<ComposeQueue*>& All() { return mAll; }

    ComposeQueue();
    ~ComposeQueue() override;

private:
    void Glow();
    void ClearVisuals();
    void MakeFire(const glm::vec3& at);
    eng::GameObject* Model(const std::string& pfb, const glm::vec3& at, bool ownRotation);

    StctCtrl* ScriptStct = nullptr;
    std::array<int, SLOTS> mQueue{};
    state mState = state::idle;
    int mTime = 0;
    int mSid = 0;
    bool mIsInit = false;
    eng::WeakRef<eng::GameObject> mFire, mHalo, mObj, mExtra;

    static inline std::vector<ComposeQueue*> mAll;
};
