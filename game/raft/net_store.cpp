// Every placed item net, and the engine layer they are shown on in and out of build view.
#include "game/raft/net_store.h"

#include "game/core/ids/const.h"

#include <algorithm>

std::vector<eng::WeakRef<eng::GameObject>> NetStore::mNetList;

void NetStore::Init() { mNetList.clear(); }

void NetStore::Add(eng::GameObject& net) { mNetList.emplace_back(&net); }

void NetStore::Remove(const eng::GameObject& net) {
    std::erase_if(mNetList, [&](const auto& ref) { return ref.get() == &net; });
}

void NetStore::ChangeLayer() { PutOn(Const::BASE_LAYER); }

void NetStore::RevertLayer() { PutOn(0); }

std::size_t NetStore::Count() { return mNetList.size(); }

void NetStore::PutOn(int engineLayer) {
    // From the last entry to the first, dropping nets that no longer exist.
    for (std::size_t i = mNetList.size(); i-- > 0;) {
        eng::GameObject* net = mNetList[i].get();
        if (!net || net->destroyed()) {
            mNetList.erase(mNetList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        net->SetLayer(engineLayer);
    }
}
