// Every placed item net, and the engine layer they are shown on in and out of build view.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/weak_ref.h"

#include <vector>

// Static store, main thread only. The list refers to net objects owned by the scene;
// nets destroyed behind the store's back (a shark) are dropped when the list is walked.
class NetStore {
public:
    static void Init(); // empty list
    static void Add(eng::GameObject& net);
    static void Remove(const eng::GameObject& net);
    // Build view: every net on engine layer 11, the lowest layer's, to be seen and hit there.
    static void ChangeLayer();
    // Out of build view: every net back on the default engine layer 0.
    static void RevertLayer();

    static std::size_t Count(); // entries still listed (dead ones included until a walk)

private:
    static void PutOn(int engineLayer);

    static std::vector<eng::WeakRef<eng::GameObject>> mNetList;
};
