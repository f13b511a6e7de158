// Trees: the strokes, the fall and the planks.
#include "game/islands/tree_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/core/tools/tree_chop.h"
#include "game/islands/island_random.h"
#include "game/ui/hub/ui_hub.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

// Counts strokes, then plays the fall as a function of time. The stroke after the third fixes the
// direction and start time in Logging and schedules the planks; from then on Update works out the
// tilt from the clock and removes the tree at the end. The rotation saved here is the base of each
// tilt.
void TreeCtrl::Awake() { mStartRot = transform().rotation(); }

void TreeCtrl::Logging(const glm::vec3& dir) {
    if (mCount < mMaxCount) {
        ++mCount;
        return;
    }
    if (mIsFall) return;
    glm::vec3 d(dir.x, 0.0f, dir.z);
    // The height is dropped so the trunk falls level; a stroke straight up or down leaves no
    // direction, and normalizing it would divide by zero, so +z is used.
    mDir = glm::length(d) > 1e-4f ? glm::normalize(d) : glm::vec3(0, 0, 1);
    // The trunk stands for half a second after the stroke, so the planks at 0.2 s come before it
    // moves.
    mStartTime = eng::Time::time() + 0.5;
    mIsFall = true;
    for (eng::Collider* c : gameObject().GetComponentsInChildren<eng::Collider>(true)) c->SetEnabled(false);
    Invoke("AddItem", 0.2f, [this] { AddItem(); });
}

void TreeCtrl::AddItem() { OnAddItem(PLANK, IslandRandom::Range(2, 3)); }

void TreeCtrl::Update() {
    if (!mIsFall) return;
    const float r = static_cast<float>((eng::Time::time() - mStartTime) / mFallTime);
    // `r` is negative during the wait, reaches 1 when the trunk lies flat and 2 when the tree is
    // removed: 0.5 s + 2 * 2 s = 4.5 s after the stroke.
    if (r > 2.0f) {
        world().Destroy(&gameObject());
        return;
    }
    // Squaring makes the fall start slowly: 1.5 s after the stroke r is 0.5 and the ratio 0.25.
    mCurrentRatio = r <= 0.0f ? 0.0f : std::min(1.0f, r * r);
    // The trunk's up turns from world up to the fall direction.
    const glm::vec3 up = glm::normalize(glm::mix(glm::vec3(0, 1, 0), mDir, mCurrentRatio) + glm::vec3(0, 1e-4f, 0));
    const glm::quat tilt = glm::rotation(glm::vec3(0, 1, 0), up);
    // Built from the saved rotation, not the present one, so tilts do not add up from frame to
    // frame.
    transform().SetRotation(tilt * mStartRot);
}

void TreeCtrl::InstallRaftChop() {
    TreeChop::Chop = [](eng::GameObject& tree, const glm::vec3& forward) {
        TreeCtrl* t = tree.GetComponent<TreeCtrl>();
        if (!t) {
            t = tree.AddComponent<TreeCtrl>();
            // Subscribed only when the component is new; doing it on each stroke would give the
            // planks several times.
            t->OnAddItem.Add([](int iid, int num) { UIHub::Current().AddItem(iid, num); });
        }
        t->Logging(forward);
    };
}
