// Transform of a game object: local position, rotation (quaternion) and scale under a
// parent; the world matrix is cached and invalidated down the hierarchy on change.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : mOwner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return mOwner; }

    const glm::vec3& localPosition() const { return mLocalPosition; }
    const glm::quat& localRotation() const { return mLocalRotation; }
    const glm::vec3& localScale() const { return mLocalScale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const; // degrees

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }

    glm::vec3 forward() const; // +z
    glm::vec3 right() const;   // +x
    glm::vec3 up() const;      // +y
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }

    Transform* parent() const { return mParent; }
    const std::vector<Transform*>& children() const { return mChildren; }
    int childCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // Child by name, or a path of names separated by '/'; none when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    // Bumped on every change of this transform or an ancestor (renderers and colliders
    // compare it to know when to refresh their copies).
    unsigned version() const;

private:
    void MarkDirty();

    GameObject& mOwner;
    glm::vec3 mLocalPosition{0.0f};
    glm::quat mLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 mLocalScale{1.0f};
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    mutable glm::mat4 mWorld{1.0f};
    mutable bool mDirty = true;
    mutable unsigned mVersion = 1;
};

} // namespace eng
