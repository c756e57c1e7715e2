#pragma once
// A small world for the physics tests: an engine with a PhysicsSystem, helpers that make boxes
// and bodies, and a component that writes every contact it hears into a shared journal.

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace physicstest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Journals "<object>.<event>:<other object>"; `react` runs after each entry is written.
class ContactLog : public bb::Component {
    BB_COMPONENT(ContactLog)
public:
    std::function<void(const std::string& event, bb::SceneObject& other)> react;
    bb::Collision2D lastCollision;

protected:
    void OnTriggerEnter2D(bb::BoxCollider2D& other) override { Note("TriggerEnter", other.object()); }
    void OnTriggerStay2D(bb::BoxCollider2D& other) override { Note("TriggerStay", other.object()); }
    void OnTriggerExit2D(bb::BoxCollider2D& other) override { Note("TriggerExit", other.object()); }
    void OnCollisionEnter2D(const bb::Collision2D& c) override {
        lastCollision = c;
        Note("CollisionEnter", *c.object);
    }
    void OnCollisionExit2D(const bb::Collision2D& c) override {
        lastCollision = c;
        Note("CollisionExit", *c.object);
    }

private:
    void Note(const std::string& event, bb::SceneObject& other) {
        Journal().push_back(object().name() + "." + event + ":" + other.name());
        if (react) react(event, other);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Gravity is off unless `projectGravity` keeps the project's.
    explicit PhysicsTest(bb::EngineConfig config = {}, bool projectGravity = false)
        : engine(std::move(config)) {
        Journal().clear();
        physics = &engine.AddSystem(std::make_unique<bb::PhysicsSystem>());
        if (!projectGravity) physics->SetGravity({0, 0});
    }

    // An active object at `position` with a box collider of `size` (and a ContactLog).
    bb::SceneObject* Box(const std::string& name, bb::Vec2 position, bb::Vec2 size = {1, 1},
                         bool trigger = false) {
        bb::SceneObject* o = engine.CreateObject(name);
        o->transform().SetPosition({position.x, position.y, 0});
        auto* c = o->AddComponent<bb::BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        o->AddComponent<ContactLog>();
        return o;
    }
    // Adds a rigid body without gravity of `type` to `o`.
    bb::RigidBody2D* Body(bb::SceneObject* o, bb::RigidbodyType2D type = bb::RigidbodyType2D::Dynamic) {
        auto* rb = o->AddComponent<bb::RigidBody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(0);
        return rb;
    }
    // One frame holding exactly one fixed step.
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(0.02);
    }
    std::vector<std::string> Take() { return std::exchange(Journal(), {}); }
    static bb::Vec2 Pos(const bb::SceneObject* o) { return o->transform().position().xy(); }

    bb::Engine engine;
    bb::PhysicsSystem* physics = nullptr;
};

// Journal entries sorted, so that either side of a contact may come first.
inline std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Counts how often `entry` appears in `journal`.
inline int Count(const std::vector<std::string>& journal, const std::string& entry) {
    int n = 0;
    for (const auto& e : journal)
        n += e == entry;
    return n;
}

} // namespace physicstest
