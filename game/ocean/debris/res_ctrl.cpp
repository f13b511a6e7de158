// Drifting piece: highlight and leaving the stream.
#include "game/ocean/debris/res_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/ocean/debris/res_pool.h"
#include "game/raft/grid_store.h"

void ResCtrl::Update() {
    if (transform().position().x > GridStore::GetRightBorder()) ResPool::Recycle(&gameObject());
}

void ResCtrl::ChangeColor() {
    if (!mCanChange) return;
    mCanChange = false;
    auto* r = gameObject().GetComponent<eng::MeshRenderer>();
    if (!r) return;
    // Pure green whatever the model's colours; one material serves every piece in reach.
    static const eng::MaterialPtr green = [] {
        auto m = std::make_shared<eng::Material>();
        m->name = "DriftInReach";
        m->color = {0.0f, 1.0f, 0.0f, 1.0f};
        m->vertexColor = false;
        return m;
    }();
    r->material = green;
}

void ResCtrl::RevertColor() {
    if (mCanChange) return;
    mCanChange = true;
    if (auto* r = gameObject().GetComponent<eng::MeshRenderer>())
        if (sDriftMtrl) r->material = sDriftMtrl;
}
