// Exact overlap tests between box, sphere and capsule colliders, for trigger contacts.
// Shapes that only touch (no depth) do not overlap.
#include "engine/physics/physics_world_local.h"

#include <algorithm>

namespace eng {
namespace {

using Kind = ColliderShape::Kind;

struct Segment {
    glm::vec3 a, b;
};

Segment CapsuleSegment(const PhysicsBody& c) {
    glm::vec3 axis(0.0f);
    axis[c.desc.axis] = c.desc.halfHeight;
    glm::vec3 w = c.rotation * axis;
    return {c.position - w, c.position + w};
}

glm::vec3 ClosestOnSegment(const Segment& s, const glm::vec3& p) {
    glm::vec3 ab = s.b - s.a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0.0f ? std::clamp(glm::dot(p - s.a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return s.a + ab * t;
}

// Squared distance between two segments (Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegment2(const Segment& s1, const Segment& s2) {
    glm::vec3 d1 = s1.b - s1.a, d2 = s2.b - s2.a, r = s1.a - s2.a;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    const float eps = 1e-12f;
    if (a <= eps && e <= eps) return glm::dot(r, r);
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    glm::vec3 q = (s1.a + d1 * s) - (s2.a + d2 * t);
    return glm::dot(q, q);
}

// Squared distance from a point to an oriented box.
float PointBox2(const PhysicsBody& box, const glm::vec3& p) {
    glm::vec3 local = glm::conjugate(box.rotation) * (p - box.position);
    glm::vec3 clamped = glm::clamp(local, -box.desc.halfExtents, box.desc.halfExtents);
    glm::vec3 d = local - clamped;
    return glm::dot(d, d);
}

// Separating axis test of two oriented boxes (Gottschalk); true when they overlap.
bool BoxBox(const PhysicsBody& a, const PhysicsBody& b) {
    glm::mat3 ra = glm::mat3_cast(a.rotation), rb = glm::mat3_cast(b.rotation);
    const glm::vec3& ea = a.desc.halfExtents;
    const glm::vec3& eb = b.desc.halfExtents;
    // absE carries a small epsilon for the edge-cross axes, which vanish for parallel edges.
    glm::mat3 r, absR, absE;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(ra[i], rb[j]);
            absR[i][j] = std::abs(r[i][j]);
            absE[i][j] = absR[i][j] + 1e-6f;
        }
    glm::vec3 tw = b.position - a.position;
    glm::vec3 t(glm::dot(tw, ra[0]), glm::dot(tw, ra[1]), glm::dot(tw, ra[2]));
    for (int i = 0; i < 3; ++i) {
        float rb_ = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) >= ea[i] + rb_) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra_ = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) >= ra_ + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra_ = ea[i1] * absE[i2][j] + ea[i2] * absE[i1][j];
            float rb_ = eb[j1] * absE[i][j2] + eb[j2] * absE[i][j1];
            float d = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (d >= ra_ + rb_) return false;
        }
    }
    return true;
}

} // namespace

// Decides the pair when both shapes are simple enough; `decided` false leaves it to Bullet.
bool OverlapPrimitives(const PhysicsBody& a, const PhysicsBody& b, bool& decided) {
    decided = true;
    Kind ka = a.desc.kind, kb = b.desc.kind;
    if (ka > kb) return OverlapPrimitives(b, a, decided);
    // Now ka <= kb in the order box, sphere, capsule, mesh.
    if (ka == Kind::sphere && kb == Kind::sphere) {
        glm::vec3 d = a.position - b.position;
        float r = a.desc.radius + b.desc.radius;
        return glm::dot(d, d) < r * r;
    }
    if (ka == Kind::box && kb == Kind::sphere) return PointBox2(a, b.position) < b.desc.radius * b.desc.radius;
    if (ka == Kind::box && kb == Kind::box) return BoxBox(a, b);
    if (ka == Kind::sphere && kb == Kind::capsule) {
        glm::vec3 q = ClosestOnSegment(CapsuleSegment(b), a.position) - a.position;
        float r = a.desc.radius + b.desc.radius;
        return glm::dot(q, q) < r * r;
    }
    if (ka == Kind::capsule && kb == Kind::capsule) {
        float r = a.desc.radius + b.desc.radius;
        return SegmentSegment2(CapsuleSegment(a), CapsuleSegment(b)) < r * r;
    }
    decided = false; // box-capsule and meshes
    return false;
}

} // namespace eng
