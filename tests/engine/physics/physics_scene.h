// Small scene builders for the physics tests: a world and boxes, spheres and capsules.
#pragma once

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

#include <glm/glm.hpp>

#include <string>

// Builds test scenes in a world of its own: each builder call creates one named object, sets its
// layer and position, then adds and sizes its collider. The collider comes back so that a test can
// change it or reach its object later, and physics() gives the physics world belonging to this
// same world, where casts find it.
class PhysicsScene {
public:
    eng::World world;

    eng::BoxCollider* Box(const std::string& name, const glm::vec3& pos, const glm::vec3& size, int layer = 0,
                          bool trigger = false) {
        eng::GameObject* g = world.CreateObject(name);
        g->SetLayer(layer);
        g->transform().SetPosition(pos);
        auto* c = g->AddComponent<eng::BoxCollider>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        return c;
    }

    // A radius of 0 is passed on as it is; the collider then has no shape until SetRadius gives it
    // one.
    eng::SphereCollider* Sphere(const std::string& name, const glm::vec3& pos, float radius, int layer = 0,
                                bool trigger = false) {
        eng::GameObject* g = world.CreateObject(name);
        g->SetLayer(layer);
        g->transform().SetPosition(pos);
        auto* c = g->AddComponent<eng::SphereCollider>();
        c->SetRadius(radius);
        c->SetTrigger(trigger);
        return c;
    }

    eng::PhysicsWorld& physics() { return eng::PhysicsWorld::For(world); }
};
