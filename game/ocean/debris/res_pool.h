// The pool of debris objects: pieces leave the stream into it and come back from it, so
// no piece is ever destroyed and the object count stays flat however long the raft
// drifts. Item ids 0..9 (the crates) share one model and are relabelled on reuse; every
// id above 9 has a template of its own.
//
// Static, main thread only, one raft scene at a time: Init drops what a previous scene
// parked (its objects went with that scene).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

class ResPool {
public:
    // A debris template and the item its ResCtrl is labelled with.
    struct Pfb {
        std::string name;
        int iid = 0;
    };

    // The raft scene's templates, in search order, and the parking parent; the parked
    // list starts empty.
    static void Init(std::vector<Pfb> templates, eng::GameObject* parkingParent);

    // A piece for iid, active with its ResCtrl enabled: a parked one, else a new copy of
    // the first matching template made at the parking parent. With no matching template
    // the first template is copied as it is (logged): its own label and enabled state.
    // None when there are no templates or no parking parent.
    static eng::GameObject* Reuse(int iid);
    // Parks a piece: child of the parking parent at local zero, drift material back,
    // ResCtrl off, inactive, last in the parked list. A piece already parked stays as it is.
    static void Recycle(eng::GameObject* obj);

    static std::size_t ParkedCount();
    // Every piece the pool has made since Init, parked or out.
    static std::size_t MadeCount() { return mMade; }

private:
    static bool Serves(int label, int iid) { return iid > 9 ? label == iid : label <= 9; }

    static inline std::vector<Pfb> mPfbRes;
    static inline std::size_t mMade = 0;
};
