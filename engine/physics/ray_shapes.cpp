// Exact ray tests against box, sphere and capsule colliders (rays from inside miss).
#include "engine/physics/physics_world_local.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {

// First entry of a ray into a sphere the origin is outside of; false when it misses.
bool RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t) {
    // With d of unit length the hits solve t*t + 2bt + k = 0, and the smaller root is the entry.
    // Origin (0,0,-5), d (0,0,1) and r 1 at the origin give b -5, k 24, disc 1, so t is 4. A
    // negative root means the sphere lies behind or around the origin.
    glm::vec3 oc = o - c;
    float b = glm::dot(oc, d);
    float k = glm::dot(oc, oc) - r * r;
    float disc = b * b - k;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

// Slab test in the box's own frame: tmin is the latest entry over the three axes, tmax the
// earliest exit, and the axis that set tmin gives the face normal, signed against the ray.
bool RayBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& he, float& t, glm::vec3& n) {
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces cannot be divided through; it either runs between
        // them or misses.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -he[i] || o[i] > he[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float t1 = (-he[i] - o[i]) * inv;
        float t2 = (he[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = d[i] > 0.0f ? -1.0f : 1.0f;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0.0f) return false; // behind, or the origin is inside
    t = tmin;
    n = glm::vec3(0.0f);
    n[axis] = sign;
    return true;
}

// The projection onto the segment is clamped to its ends; a segment of no length counts as the
// point a.
float SegmentDistance2(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float s = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    glm::vec3 q = a + ab * s - p;
    return glm::dot(q, q);
}

bool RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& pa, const glm::vec3& pb, float r, float& t,
                glm::vec3& n) {
    if (SegmentDistance2(o, pa, pb) < r * r) return false; // from inside
    float best = std::numeric_limits<float>::infinity();
    glm::vec3 bestN(0.0f);
    glm::vec3 ba = pb - pa;
    float baba = glm::dot(ba, ba);
    if (baba > 0.0f) {
        glm::vec3 oa = o - pa;
        float bard = glm::dot(ba, d);
        float baoa = glm::dot(ba, oa);
        float qa = baba - bard * bard;
        // Near zero the ray runs along the capsule's axis, so there is no side entry to solve for
        // and the end spheres decide.
        if (qa > 1e-12f * baba) {
            float qb = baba * glm::dot(d, oa) - baoa * bard;
            float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
            float h = qb * qb - qa * qc;
            if (h >= 0.0f) {
                float tc = (-qb - std::sqrt(h)) / qa;
                // Position along the axis scaled by baba: 0 is pa, baba is pb. Outside that range
                // the infinite cylinder was hit beyond the capsule's side.
                float y = baoa + tc * bard;
                if (tc >= 0.0f && y > 0.0f && y < baba) {
                    best = tc;
                    glm::vec3 p = o + d * tc;
                    bestN = p - (pa + ba * (y / baba));
                }
            }
        }
    }
    // The capsule is the union of its side and two spheres, so from outside the smallest entry is
    // the true one.
    for (const glm::vec3& c : {pa, pb}) {
        float ts;
        if (RaySphere(o, d, c, r, ts) && ts < best) {
            best = ts;
            bestN = o + d * ts - c;
        }
    }
    if (!std::isfinite(best)) return false;
    t = best;
    float len = glm::length(bestN);
    n = len > 0.0f ? bestN / len : -d;
    return true;
}

} // namespace

// The ray is turned into the body's frame, where rotation keeps lengths, so t is still a world
// distance if dir is unit. The outputs are written on a hit within maxDist and left alone
// otherwise.
bool RayPrimitive(const PhysicsBody& b, const glm::vec3& origin, const glm::vec3& dir, float maxDist, float& dist,
                  glm::vec3& normal) {
    const ColliderShape& s = b.desc;
    glm::quat inv = glm::conjugate(b.rotation);
    glm::vec3 o = inv * (origin - b.position);
    glm::vec3 d = inv * dir;
    float t = 0.0f;
    glm::vec3 n(0.0f);
    bool hit = false;
    switch (s.kind) {
    case ColliderShape::Kind::box:
        hit = RayBox(o, d, s.halfExtents, t, n);
        break;
    case ColliderShape::Kind::sphere: {
        glm::vec3 oc = o;
        if (glm::dot(oc, oc) < s.radius * s.radius) return false;
        hit = RaySphere(o, d, glm::vec3(0.0f), s.radius, t);
        if (hit) n = (o + d * t) / s.radius;
        break;
    }
    case ColliderShape::Kind::capsule: {
        glm::vec3 axis(0.0f);
        axis[s.axis] = s.halfHeight;
        hit = RayCapsule(o, d, -axis, axis, s.radius, t, n);
        break;
    }
    case ColliderShape::Kind::mesh:
    case ColliderShape::Kind::none:
        return false;
    }
    if (!hit || t > maxDist) return false;
    dist = t;
    normal = glm::normalize(b.rotation * n);
    return true;
}

} // namespace eng
