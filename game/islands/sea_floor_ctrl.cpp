// Shows the deep sea floor while the view is near or under the water.
#include "game/islands/sea_floor_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/ids/const.h"

void SeaFloorCtrl::Start() { Apply(); }

void SeaFloorCtrl::LateUpdate() { Apply(); }

void SeaFloorCtrl::Apply() {
    eng::GameObject* floor = Floor.get();
    eng::GameObject* view = View.get();
    if (!floor) return;
    auto* r = floor->GetComponent<eng::MeshRenderer>();
    if (!r) return;
    // Without a view nothing decides: the floor stays drawn, as the whole ground would be.
    const bool near = !view || view->transform().position().y < Const::SEA_LEVEL + ShowBelow;
    r->SetEnabled(near);
}
