// Transform hierarchy and cached world matrices.
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace eng {

// Drops the cached matrices of this subtree; they are rebuilt on the next localToWorld() call.
void Transform::MarkDirty() {
    // A dirty transform's descendants are always dirty too, so the walk can stop there.
    if (mDirty) return;
    mDirty = true;
    for (Transform* c : mChildren) c->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    mLocalPosition = p;
    mDirty = false; // force the walk even when already dirty
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalised because mat4_cast and the products in rotation() need a unit quaternion.
    mLocalRotation = glm::normalize(q);
    mDirty = false;
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    mLocalScale = s;
    mDirty = false;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    // Applied z, then x, then y (roll, pitch, yaw), the usual order for a first-person camera.
    glm::quat q = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0)) *
                  glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0)) *
                  glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    SetLocalRotation(q);
}

glm::vec3 Transform::localEulerAngles() const {
    // Inverse of the YXZ order used above.
    glm::mat3 m = glm::mat3_cast(mLocalRotation);
    // glm indexes [column][row], and for this order m[2][1] is -sin(x). Rounding can push it just
    // past 1, where asin would return NaN, hence the clamp.
    float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float y, z;
    // Near a pitch of +-90 degrees cos(x) is almost 0 and both atan2 calls below would work on
    // noise. Yaw and roll then turn about the same axis, so the other branch sets roll to 0 and
    // puts the whole turn in y: (90, 30, 10) reads back as about (90, 20, 0).
    if (std::abs(m[2][1]) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // Brings negative angles into 0 to 360: -30 reads as 330.
    auto wrap = [](float deg) { return deg < 0.0f ? deg + 360.0f : deg; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

const glm::mat4& Transform::localToWorld() const {
    if (mDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), mLocalPosition) * glm::mat4_cast(mLocalRotation) *
                          glm::scale(glm::mat4(1.0f), mLocalScale);
        // The recursion cleans the ancestors first, so a clean transform has clean ancestors.
        // MarkDirty() relies on that when it stops at a dirty one.
        mWorld = mParent ? mParent->localToWorld() * local : local;
        mDirty = false;
        ++mVersion;
    }
    return mWorld;
}

unsigned Transform::version() const {
    // mVersion moves only when the matrix is rebuilt, so a pending change has to be evaluated
    // first. Several changes between two reads count as one.
    localToWorld();
    return mVersion;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat Transform::rotation() const {
    // Built from the quaternions, since the world matrix has scale mixed in.
    return mParent ? mParent->rotation() * mLocalRotation : mLocalRotation;
}

glm::vec3 Transform::lossyScale() const {
    // A per-axis product that ignores rotation, so it is approximate when a rotated child sits
    // under a non-uniformly scaled parent.
    return mParent ? mParent->lossyScale() * mLocalScale : mLocalScale;
}

void Transform::SetPosition(const glm::vec3& world) {
    if (mParent)
        SetLocalPosition(glm::vec3(mParent->worldToLocal() * glm::vec4(world, 1.0f)));
    else
        SetLocalPosition(world);
}

void Transform::SetRotation(const glm::quat& world) {
    // Solves parent * local = world for local.
    SetLocalRotation(mParent ? glm::inverse(mParent->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const { return glm::normalize(rotation() * glm::vec3(0, 0, 1)); }
glm::vec3 Transform::right() const { return glm::normalize(rotation() * glm::vec3(1, 0, 0)); }
glm::vec3 Transform::up() const { return glm::normalize(rotation() * glm::vec3(0, 1, 0)); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // A target closer than 1e-6 units gives no usable direction, so the rotation is kept.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // An up vector parallel to dir leaves the sideways axis undefined; with the default up this
    // happens when looking straight up or down.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    // quatLookAtLH makes +z point along dir, matching forward() above.
    SetRotation(glm::quatLookAtLH(dir, up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return mChildren[static_cast<std::size_t>(index)];
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == mParent) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return; // no cycles
    // Read the world pose before relinking, because these getters go through the current parent.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    if (mParent) std::erase(mParent->mChildren, this);
    mParent = newParent;
    if (mParent) mParent->mChildren.push_back(this);
    if (worldPositionStays) {
        glm::vec3 ps = mParent ? mParent->lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent scale is 0 the world scale is used as it is, avoiding a division by zero. The
        // matrix is invalidated by the two setters that follow.
        mLocalScale = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z);
        SetRotation(wr);
        SetPosition(wp);
    } else {
        // The local values stay, but they now apply under another parent, so the cached matrices
        // of the subtree are stale.
        mDirty = false;
        MarkDirty();
    }
    mOwner.HierarchyChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        // With no slash left, substr(0, npos) takes the whole rest. "A/B" looks for a child A and
        // then for B under it; an empty path returns this transform.
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->mChildren) {
            if (c->gameObject().name() == part) {
                // The first child with the name wins; if the rest of the path fails below it, a
                // later sibling of the same name is not tried.
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* p = this; p; p = p->mParent)
        if (p == &other) return true;
    return false;
}

} // namespace eng
