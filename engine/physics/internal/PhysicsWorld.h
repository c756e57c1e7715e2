#pragma once
// PhysicsWorld: the Box2D world behind a PhysicsSystem, and the bookkeeping that ties bodies and
// fixtures to components: which body each collider rides on, when transforms moved, and the
// write-back after a step. Structural changes are made only while Box2D is not stepping.

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/BoxGeometry.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PhysicsSettings.h"
#include "engine/physics/internal/TransformWatch.h"

#include <box2d/box2d.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace bb {
class BoxCollider2D;
class Engine;
class RigidBody2D;
class SceneObject;
} // namespace bb

namespace bb::internal {

b2BodyType BodyTypeOf(RigidbodyType2D type);
// Logs, once per engine, that a physics component came up without a PhysicsSystem.
void ReportMissingSystem(const Engine& engine);

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // Reads gravity and the collision matrix from `engine`'s project settings, the first time only.
    void Bind(Engine& engine);
    // Sync, step by `dt`, write back, deliver contacts.
    void Step(float dt);
    // Pushes transform moves, scale and layer changes into the world (but see CatchUp).
    void Sync(float dt);
    // Brings the colliders whose moves were put off (far from every moving body) up to date, those
    // on a layer of `mask`. Queries do it first, so they see every collider where it is.
    void CatchUp(LayerMask mask = LayerMask::All());
    void SetShutdown() { m_shutdown = true; }
    bool delivering() const { return m_tracker.delivering(); }

    SimulationMode2D mode = SimulationMode2D::FixedUpdate;
    Vec2 gravity() const { return FromB2(m_world.GetGravity()); }
    // Set before Bind, it outranks the project's gravity.
    void SetGravity(Vec2 g);
    const PhysicsSettings& settings() const { return m_settings; }

    // ---- membership (called from the components' OnEnable / OnDisable and setters) -------------
    void AddBody(RigidBody2D& rb);
    void RemoveBody(RigidBody2D& rb);
    void AddCollider(BoxCollider2D& c);
    void RemoveCollider(BoxCollider2D& c);
    // Rebuilds a collider's fixture after its size, offset or friction changed.
    void RefreshCollider(BoxCollider2D& c);
    // The collider's fixture, or nullptr.
    const b2Fixture* FixtureOf(const BoxCollider2D& c) const;
    // The same, brought up to date first.
    const b2Fixture* CurrentFixtureOf(const BoxCollider2D& c);
    // Sets the body's type. What it touches goes on (see ContactTracker); contacts with moving
    // bodies come back within the next step.
    void SwitchBodyType(b2Body& body, b2BodyType type);
    // Whether a change may be made now; logs once when the world is locked.
    bool Unlocked() const;

    // ---- queries --------------------------------------------------------------------------------
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    BoxCollider2D* OverlapPoint(Vec2 point, LayerMask mask);
    BoxCollider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask);

    std::size_t bodyCount() const { return m_bodies.size(); }
    std::size_t colliderCount() const { return m_colliders.size(); }
    std::size_t contactPairCount() const { return m_tracker.pairCount(); }
    std::size_t worldBodyCount() const { return static_cast<std::size_t>(m_world.GetBodyCount()); }

private:
    struct BodySlot {
        RigidBody2D* rb = nullptr;
        TransformWatch watch;
        bool following = false; // a kinematic body moving to where its transform went
        b2Vec2 before{0, 0};    // pose before the step, to skip write-backs of bodies at rest
        float angleBefore = 0;
    };
    // A collider without a rigid body is a fixture of a shared static body, its shape placed in
    // world space; a move or a change of shape reshapes it in place. One that keeps changing
    // (kMovingChanges times in a row) takes a static body of its own that follows its transform.
    // Box2D's step walks every body, so colliders that stay put (most of a level, placed as it
    // loads) cost it one body per kPerSharedBody of them.
    struct ColliderSlot {
        BoxCollider2D* c = nullptr;
        b2Fixture* fixture = nullptr;
        b2Body* ownBody = nullptr;   // the static body of a moving collider
        int shared = -1;             // its shared body, an index into m_shared
        bool moving = false;         // it has its own body
        std::uint32_t changedAt = 0; // the sync that last changed its shared fixture
        int streak = 0;              // changes in a row (see TakeOwnBody)
        bool fresh = true;           // not synced since its fixture was made
        bool deferred = false;       // its moves are put off (in m_deferred)
        TransformWatch watch;
        int layer = 0;
        BoxGeometry geometry;
    };
    struct SharedBody {
        b2Body* body = nullptr;
        int count = 0;
    };
    // Small enough that reshaping one fixture (Box2D refreshes the boxes of all its body's) and
    // destroying one (Box2D searches its body's fixture list) stay cheap.
    static constexpr int kPerSharedBody = 16;
    static constexpr int kMovingChanges = 3;
    // A static collider that moves while its box is farther than kFarDistance from every moving
    // body's is left where it was, and brought up to date by the next query on its layer, a body
    // coming into or jumping in the world, and at the latest after kCatchUpSyncs syncs. Between
    // two catch-ups a body travels less than the margin (Box2D caps a step's travel), so what the
    // game sees is the same; only a far collider jumping next to a body touches it late (at most
    // kCatchUpSyncs steps).
    static constexpr float kFarDistance = 32.0f;
    static constexpr std::uint32_t kCatchUpSyncs = 8;
    static_assert(kCatchUpSyncs * b2_maxTranslation <= kFarDistance / 2);

    // The nearest body in the world on `object` or a parent, or nullptr.
    static RigidBody2D* NearestBody(const SceneObject& object, const RigidBody2D* skip = nullptr);
    b2Filter FilterFor(int layer) const;
    // Whether the two colliders' shapes touch where their bodies are now, as Box2D's contacts judge.
    bool Touching(const BoxCollider2D& a, const BoxCollider2D& b, bool trigger) const;
    void Attach(ColliderSlot& slot, RigidBody2D* skip = nullptr);
    void Detach(ColliderSlot& slot);
    // A shared static body with room for one more fixture; records it in `slot`.
    b2Body* JoinShared(ColliderSlot& slot);
    // Gives a shared collider that keeps changing a static body of its own; false if it does not.
    bool TakeOwnBody(ColliderSlot& slot);
    // The pose of the body the slot's shape is placed on (of its transform, for its own body).
    b2Transform BodyPoseOf(const ColliderSlot& slot, const Affine& localToWorld) const;
    void Reshape(ColliderSlot& slot, const BoxGeometry& g);
    void SyncBodies(float dt);
    // Brings a body to where its transform went: kinematic bodies by velocity over `dt`.
    void Follow(BodySlot& s, const b2Transform& pose, float dt);
    void SyncColliders();
    // `mayDefer`: a move far from every moving body may be put off.
    void SyncCollider(ColliderSlot& s, bool mayDefer = false);
    bool FarFromBodies(const ColliderSlot& s) const;
    void Undefer(ColliderSlot& s);
    // The colliders on `object` and below it.
    void SyncSubtree(SceneObject& object);
    void WriteBack();

    b2World m_world;
    ContactTracker m_tracker;
    PhysicsSettings m_settings;
    std::vector<BodySlot> m_bodies;
    std::vector<ColliderSlot> m_colliders;
    std::vector<SharedBody> m_shared; // kept while the world lives, emptied or not
    std::size_t m_sharedHint = 0;     // the shared body new fixtures go to first
    std::uint32_t m_syncs = 0;        // syncs so far
    std::vector<BoxCollider2D*> m_deferred;
    bool m_bodiesJumped = false; // a body came, jumped or changed type since the last sync
    Engine* m_engine = nullptr;  // the one bound; its moved objects drive the collider sync
    bool m_followingMoves = false;
    std::vector<SceneObject*> m_moved;
    bool m_bound = false;
    bool m_gravitySet = false;
    bool m_shutdown = false;
};

} // namespace bb::internal
