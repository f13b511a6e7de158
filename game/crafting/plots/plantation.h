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
// plot 104: palm seed 2012). Saved as No + "plantation" = "seed,CurrentTime" with
// No + "plantationAt" = the game second it speaks of, in one commit, when a seed is
// planted, a palm grows into its middle stage, the plant ripens, and at every raft-scene
// load; the keys go at harvest. The countdown is not written every second: the loader
// subtracts the seconds the raft scene ran since the mark, so a killed game loses no more
// than the frame it died in.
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
    // The structure loader's hook, `elapsed` game seconds after the raft scene last ran
    // (spent away: they do not count for growth; the seconds from the record's mark up to
    // then do). A damaged record is skipped with a warning and kept in the store, and the
    // plot stands empty.
    static void LoadInto(eng::GameObject& obj, const std::vector<std::string>* fields, int elapsed);

    void Start() override;

    void Plant(int seed);
    bool IsIdle() const { return mState == state::idle; }
    void Clock();
    void Ripe();
    void Reap();
    void Save();
    // Restores a record that has grown `grown` seconds since it was written.
    void Load(const Record& rec, int grown = 0);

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
    void Grow(int seed); // Plant without the save
    void AddModel(int cid, float height);

    StctCtrl* ScriptCtrl = nullptr;
    eng::WeakRef<eng::GameObject> mObj;
    state mState = state::idle;
    int mIid = 0;
    int mMark = 0;    // the game second the stored record speaks of
    int mCounted = 0; // seconds grown since then
    bool mLoaded = false;
    bool mClocked = false;

    static inline std::vector<Plantation*> mAll;
};
