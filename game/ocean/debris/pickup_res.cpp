// Reach volume: candidates, highlighting, the view test and the hand pick-up.
#include "game/ocean/debris/pickup_res.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/const.h"
#include "game/core/ids/tag.h"
#include "game/core/ids/xp_event.h"
#include "game/core/tables/xp_store.h"
#include "game/ocean/debris/debris_yield.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/ocean/debris/res_pool.h"
#include "game/ui/hub/ui_hub.h"

#include <algorithm>
#include <cmath>

// Keeps a list of the pieces inside the reach volume, filled and emptied by trigger contacts. A
// repeating check tints those in view and switches the hand button, and a press takes from the
// same list. The entries are weak references, so both passes drop those whose object has gone.
// Without a main camera nothing counts as in view.
void PickupRes::Start() {
    if (GameManager* gm = GameManager::Instance()) {
        if (!mMainCamTrans) mMainCamTrans = gm->MainCamTrans.get();
        if (!mSpawnerTrans) mSpawnerTrans = gm->SpawnerTrans.get();
    }
    InvokeRepeating("ChangeResColor", CHECK_PERIOD, CHECK_PERIOD, [this] { ChangeResColor(); });
}

bool PickupRes::Tracked(const eng::GameObject& obj) const {
    const eng::GameObject* parent = obj.parent();
    if (!parent) return false;
    // Pieces held in a net hang under a parent tagged STCT; a piece under another parent is not
    // followed.
    return parent == mSpawnerTrans.get() || parent->CompareTag(Tag::STCT);
}

void PickupRes::OnTriggerEnter(eng::GameObject& other) {
    if (!other.CompareTag(Tag::RES) && !other.CompareTag(Tag::SPECIAL_BOX)) return;
    if (!Tracked(other)) return;
    // A second contact with the same object must not list it twice.
    if (std::any_of(mResList.begin(), mResList.end(), [&](const auto& r) { return r.get() == &other; })) return;
    mResList.emplace_back(&other);
}

void PickupRes::OnTriggerExit(eng::GameObject& other) {
    if (!other.CompareTag(Tag::RES) && !other.CompareTag(Tag::SPECIAL_BOX)) return;
    if (!Tracked(other)) return;
    // The colour is put back here because the periodic check no longer visits a piece once it
    // leaves the list.
    if (other.CompareTag(Tag::RES))
        if (ResCtrl* rc = other.GetComponent<ResCtrl>()) rc->RevertColor();
    std::erase_if(mResList, [&](const auto& r) { return r.get() == &other; });
}

// For a field of view of 60, an aspect of 800 / 480 and a point 2 ahead and 0.5 to the right, x is
// 0.5 + 0.25 / (2 × 0.577 × 1.667), about 0.63.
glm::vec3 PickupRes::ViewportPoint(const eng::GameObject& camera, const glm::vec3& world) {
    const eng::Camera* cam = camera.GetComponent<eng::Camera>();
    const float fov = cam ? cam->fieldOfView : 60.0f;
    const glm::ivec2 px = eng::Input::WindowSize();
    const float aspect = (px.x > 0 && px.y > 0) ? static_cast<float>(px.x) / static_cast<float>(px.y) : 800.0f / 480.0f;
    // Camera space: x right, y up, z along the view.
    const glm::vec3 local = glm::inverse(camera.transform().rotation()) * (world - camera.transform().position());
    // A point level with the camera would divide by zero, so the middle is returned.
    if (std::abs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
    const float t = std::tan(glm::radians(fov) * 0.5f);
    return {0.5f + 0.5f * local.x / (local.z * t * aspect), 0.5f + 0.5f * local.y / (local.z * t), local.z};
}

bool PickupRes::IsInView(const eng::GameObject& obj) const {
    const eng::GameObject* cam = mMainCamTrans.get();
    if (!cam) return false;
    const glm::vec3 d = obj.transform().position() - cam->transform().position();
    // Needed before the projection: dividing by a negative z mirrors points behind the camera, and
    // they could land inside the view.
    if (glm::dot(cam->transform().forward(), d) <= 0.0f) return false;
    const glm::vec3 v = ViewportPoint(*cam, obj.transform().position());
    return v.x >= Const::VIEW_POS_MIN && v.x <= Const::VIEW_POS_MAX && v.y >= 0.0f && v.y <= 1.0f &&
           glm::dot(d, d) < REACH_SQR;
}

void PickupRes::ChangeResColor() {
    mHaveRes = false;
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (int i = static_cast<int>(mResList.size()) - 1; i >= 0; --i) {
        eng::GameObject* g = mResList[static_cast<std::size_t>(i)].get();
        if (!g || g->destroyed()) {
            mResList.erase(mResList.begin() + i);
            continue;
        }
        // The parent is tested again because it may have changed since the piece entered.
        const bool inView = Tracked(*g) && IsInView(*g);
        if (g->CompareTag(Tag::RES)) {
            if (ResCtrl* rc = g->GetComponent<ResCtrl>()) {
                if (inView) rc->ChangeColor();
                else rc->RevertColor();
            }
            if (inView) mHaveRes = true;
        } else if (inView) {
            mHaveRes = true;
        }
    }
    if (mHaveRes) UIHub::Current().ToPickup();
    else UIHub::Current().UnPickup();
}

// Goes from the newest entry to the oldest. An ordinary piece ends the press, while a special box
// does not, so boxes met before that piece are opened as well.
void PickupRes::PickUp() {
    for (int i = static_cast<int>(mResList.size()) - 1; i >= 0; --i) {
        eng::GameObject* g = mResList[static_cast<std::size_t>(i)].get();
        if (!g || g->destroyed()) {
            mResList.erase(mResList.begin() + i);
            continue;
        }
        if (!IsInView(*g)) continue;
        if (g->CompareTag(Tag::RES)) {
            // The yield is given before the piece returns to the pool, while its Iid is still its
            // own.
            if (ResCtrl* rc = g->GetComponent<ResCtrl>()) DebrisYield::Give(rc->Iid);
            ResPool::Recycle(g);
            mResList.erase(mResList.begin() + i);
            if (GameManager* gm = GameManager::Instance()) gm->AddXP(static_cast<float>(XPStore::GetXP(XPEvent::PICKUP)));
            return;
        }
        if (g->CompareTag(Tag::SPECIAL_BOX)) {
            // The entry goes first, so the list no longer refers to the box when it is destroyed.
            mResList.erase(mResList.begin() + i);
            eng::GOTools::Destroy(g);
            if (GameManager* gm = GameManager::Instance()) gm->OpenSpecialOffer();
        }
    }
}
