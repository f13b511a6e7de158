// Debris pool: parked pieces, reuse by item id, copies from the templates.
#include "game/ocean/debris/res_pool.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/weak_ref.h"
#include "game/ocean/debris/res_ctrl.h"

#include <algorithm>

namespace {
// A function-local static is built at the first call. The entries are weak references, so the list
// keeps no piece alive and each reader has to test an entry before using it.
std::vector<eng::WeakRef<eng::GameObject>>& Parked() {
    static std::vector<eng::WeakRef<eng::GameObject>> list;
    return list;
}
eng::WeakRef<eng::GameObject>& Parking() {
    static eng::WeakRef<eng::GameObject> parent;
    return parent;
}

bool Usable(eng::GameObject* g) { return g && !g->destroyed() && g->GetComponent<ResCtrl>(); }

// The label is left alone when relabel is false: for ids above 9, Serves has already demanded an
// exact match.
eng::GameObject* Wake(eng::GameObject* g, ResCtrl* rc, int iid, bool relabel) {
    if (relabel) rc->Iid = iid;
    rc->SetEnabled(true);
    g->SetActive(true);
    return g;
}
} // namespace

// Only the references are dropped here; nothing is destroyed, and the made count starts again from
// zero.
void ResPool::Init(std::vector<Pfb> templates, eng::GameObject* parkingParent) {
    mPfbRes = std::move(templates);
    Parked().clear();
    Parking() = parkingParent;
    mMade = 0;
}

// A request for 3 may take a parked piece labelled 7, since both are at most 9, and Wake then
// relabels it 3. A request for 12 takes only a piece labelled 12. Recycle appends to the list and
// this search runs from the front, so the piece parked longest goes first.
eng::GameObject* ResPool::Reuse(int iid) {
    auto& parked = Parked();
    // Objects of an ended scene read as none; drop them on the way.
    std::erase_if(parked, [](const eng::WeakRef<eng::GameObject>& r) { return !Usable(r.get()); });
    for (auto it = parked.begin(); it != parked.end(); ++it) {
        eng::GameObject* g = it->get();
        ResCtrl* rc = g->GetComponent<ResCtrl>();
        if (!Serves(rc->Iid, iid)) continue;
        // The iterator is invalid after this; g and rc were fetched before it and stay usable.
        parked.erase(it);
        return Wake(g, rc, iid, iid <= 9);
    }
    eng::GameObject* parent = Parking().get();
    if (mPfbRes.empty() || !parent) {
        eng::Log::Warning("ResPool : no debris templates or parking place; no piece for " + std::to_string(iid));
        return nullptr;
    }
    const auto found = std::find_if(mPfbRes.begin(), mPfbRes.end(), [iid](const Pfb& p) { return Serves(p.iid, iid); });
    const bool matched = found != mPfbRes.end();
    if (!matched) eng::Log::Warning("ResPool : no debris model for item " + std::to_string(iid) + ", the first one is used");
    const Pfb& pfb = matched ? *found : mPfbRes.front();
    eng::GameObject* g = eng::Templates::Build(parent->world(), pfb.name); // an unknown name is logged
    if (!g) return nullptr;
    // Counted before the ResCtrl check, so a copy returned without that component is included.
    ++mMade;
    g->transform().SetPosition(parent->transform().position());
    ResCtrl* rc = g->GetComponent<ResCtrl>();
    if (!rc) {
        eng::Log::Warning("ResPool : debris template " + pfb.name + " has no ResCtrl");
        return g;
    }
    if (!matched) return g; // the first template's own label and state
    return Wake(g, rc, iid, iid <= 9);
}

void ResPool::Recycle(eng::GameObject* obj) {
    if (!obj || obj->destroyed()) return;
    auto& parked = Parked();
    // A second entry for the same piece would let Reuse hand it out twice.
    if (std::any_of(parked.begin(), parked.end(), [obj](const eng::WeakRef<eng::GameObject>& r) { return r.get() == obj; }))
        return;
    // A debris model is one object: whatever hangs on it (the guide's marker) does not
    // go into the pool with it.
    for (eng::Transform* child : std::vector<eng::Transform*>(obj->transform().children()))
        eng::GOTools::Destroy(&child->gameObject());
    // Without a living parking parent the piece keeps its present one, and the zero below is
    // relative to that.
    if (eng::GameObject* parent = Parking().get()) obj->transform().SetParent(&parent->transform(), false);
    obj->transform().SetLocalPosition(glm::vec3(0.0f));
    if (ResCtrl* rc = obj->GetComponent<ResCtrl>()) {
        rc->RevertColor();
        rc->SetEnabled(false);
    }
    obj->SetActive(false);
    parked.emplace_back(obj);
}

std::size_t ResPool::ParkedCount() {
    auto& parked = Parked();
    // Dead entries are skipped here but stay listed until the next Reuse erases them.
    return static_cast<std::size_t>(
        std::count_if(parked.begin(), parked.end(), [](const eng::WeakRef<eng::GameObject>& r) { return Usable(r.get()); }));
}
