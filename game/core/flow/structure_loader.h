// Rebuilds the raft from its numbered structure records when the raft scene starts.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}
struct StctKind;
struct StctRecord;

// Static, main thread only. The loader owns nothing it creates: structures belong to the
// scene under the structure root. Side records (chest, tool, queue, plantation) are read
// and handed to their owners, never rewritten; a record that cannot be used is skipped
// with a warning and left in the store as it is.
class StructureLoader {
public:
    using Fields = std::vector<std::string>;

    // The highest structure number a save may hold: far more than a raft can carry, and
    // far enough below the int limit that numbering on from it never leaves the range.
    static constexpr int kMaxNo = 1 << 24;

    // What the raft scene and the later stores plug in. An empty hook means that part
    // is not there yet: nothing is done for it.
    struct Hooks {
        // A copy of the structure template of item id `iid` under the structure root, at
        // no rotation and scale 1; none when no template has that id (GameManager).
        std::function<eng::GameObject*(int iid)> spawn;
        // Gives the structure its number (StctCtrl.No).
        std::function<void(eng::GameObject&, int no)> setNo;
        // Crop plots 94 and 104 (Plantation.Load); fields of No + "plantation", none when
        // missing, with the game seconds spent away from the raft.
        std::function<void(eng::GameObject&, const Fields*, int elapsed)> loadPlantation;
        // Shipway 114 while RaftLevel is not 0 (DockCtrl.OnCraftRaft).
        std::function<void(eng::GameObject&)> showBoat;
        // Water purifier 24 while guide step 7 is not done (NoviceGuide, GameManager.SetWaterPurifier).
        std::function<bool(int step)> guideStepDone;
        std::function<void(eng::GameObject&)> setWaterPurifier;
        // Producing stations 24, 34, 54, 74, 84 with a No + "queue" record (ComposeQueue.Load),
        // with the game seconds spent away from the raft.
        std::function<void(eng::GameObject&, const Fields&, int elapsed)> loadQueue;
        // Chest 14 with a No + "chest" record (Chest.Load), then Chest.LoadTool with the
        // fields of No + "tool", none when missing.
        std::function<void(eng::GameObject&, const Fields&)> loadChest;
        std::function<void(eng::GameObject&, const Fields*)> loadChestTool;
    };

    static void SetHooks(Hooks hooks) { mHooks = std::move(hooks); }
    // Makes SaveAndLoad::Load rebuild the raft through LoadStcts (the program start).
    static void Install();
    static Hooks& GetHooks() { return mHooks; }

    // Reads "maxNo" into SaveAndLoad's numbering, then rebuilds records 1..maxNo in number
    // order, skipping missing or empty numbers. Needs GridStore::Init first.
    static void LoadStcts();

    // Number of structures the last LoadStcts rebuilt.
    static int LastLoaded() { return mLastLoaded; }

private:
    static bool LoadOne(const StctRecord& rec, int elapsed);
    static void LoadByKind(eng::GameObject& obj, const StctKind& kind, const StctRecord& rec, int layer, int elapsed);

    static inline Hooks mHooks;
    static inline int mLastLoaded = 0;
};
