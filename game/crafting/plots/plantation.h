// A crop plot: one seed grows on the plot's own one-second clock while the raft scene
// runs, shows a stage model, and is reaped when ripe (the ripe palm is felled instead).
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}
class StctCtrl;

// On each crop-plot structure (simple plot 94: carrot seed 2010, raw potato 2011; tree
// plot 104: palm seed 2012). Saved as No + "plantation" = "seed,CurrentTime" every second
// while it grows; the key goes at harvest.
class Plantation : public eng::Component {
public:
    enum class state { idle = 0, running = 1, done = 2 };

    // One seed's stages: growing model, ripe model, the recipe giving its time, harvest.
    struct Crop {
        int seed;
        int plot;      // structure code of the plot that takes it
        int growing;   // Cid while it grows
        float growingHt;
        int ripe;      // Cid when ripe
        int timeOf;    // product whose "buildcompose" time is the growing time
        int harvest;   // item reaped by tapping, 0 = felled
        int harvestNum;
    };
    static const Crop* CropOf(int seed);
    // Whether `seed` fits a plot of structure code `sid`.
    static bool Fits(int sid, int seed);

    // Checked save record: two whole numbers, a known seed. None with the reason.
    struct Record {
        int seed = 0;
        int time = 0;
    };
    static std::optional<Record> ParseRecord(const std::vector<std::string>& fields, std::string* why);
    // The structure loader's hook; a damaged record is skipped with a warning and kept in
    // the store, and the plot stands empty.
    static void LoadInto(eng::GameObject& obj, const std::vector<std::string>* fields);

    void Start() override;

    void Plant(int seed);
    bool IsIdle() const { return mState == state::idle; }
    void Clock();
    void Ripe();
    void Reap();
    void Save();
    void Load(const Record& rec);

    // A seed dragged from the bag onto the plot: planted, and one unit taken from the
    // bag, only when the plot is idle, the seed fits it and the bag holds one.
    bool DropSeed(int seed);
    // The crop screen's tap on a ripe plant: reaps carrots and potatoes; the palm is felled
    // instead, so tapping it (or anything not ripe) does nothing.
    bool TapRipe();

    int CurrentTime = 0;
    int TotalTime = 0;
    int Cid = 0;
    int Seed() const { return mIid; }
    state State() const { return mState; }
    int StctSid() const;
    int No() const;
    eng::GameObject* Model() const { return mObj.get(); }

    static const std::vector<Plantation*>& All() { return mAll; }
    Plantation();
    ~Plantation() override;

private:
    void Reset();
    void AddModel(int cid, float height);

    StctCtrl* ScriptCtrl = nullptr;
    eng::WeakRef<eng::GameObject> mObj;
    state mState = state::idle;
    int mIid = 0;
    bool mLoaded = false;
    bool mClocked = false;

    static inline std::vector<Plantation*> mAll;
};
