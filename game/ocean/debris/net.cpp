// Item net: catching drifting debris and special boxes.
#include "game/ocean/debris/net.h"

#include "engine/core/game_object.h"
#include "game/core/ids/tag.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/ocean/debris/res_pool.h"

// Holds caught pieces by making them children of the net, so the child count is the only record of
// its load. Special boxes count as children too, though they are taken in even when it is full.
int Net::held() const { return transform().childCount(); }

void Net::OnTriggerEnter(eng::GameObject& other) {
    if (other.CompareTag(Tag::RES)) {
        ResCtrl* rc = other.GetComponent<ResCtrl>();
        if (!rc || !rc->enabled()) return; // already held somewhere, or parked
        // With five children, 5 > 4 holds and the sixth piece is recycled.
        if (transform().childCount() > MAX_HELD - 1) {
            ResPool::Recycle(&other); // the net is full: the piece is lost
            return;
        }
        other.transform().SetParent(&transform(), true);
        glm::vec3 p = other.transform().localPosition();
        p.x += std::uniform_real_distribution<float>(-0.2f, 0.2f)(mRandom);
        p.y += std::uniform_real_distribution<float>(0.0f, 0.1f)(mRandom);
        p.z = std::uniform_real_distribution<float>(0.1f, 0.3f)(mRandom);
        other.transform().SetLocalPosition(p);
        // Stops the piece's own script and marks it as held for the check above.
        rc->SetEnabled(false);
    } else if (other.CompareTag(Tag::SPECIAL_BOX)) {
        other.transform().SetParent(&transform(), true);
        other.transform().SetLocalPosition({0.0f, 0.0f, 0.2f});
    }
}
