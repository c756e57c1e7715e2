/*
 * Mirrors scene bodies and colliders into a Box2D world and carries the simulated poses back. In
 * each step, moved transforms are pushed into bodies first and colliders second, Box2D advances,
 * the results are written to transforms, and contacts are delivered last. Components hold an index
 * into slot arrays kept dense by moving the last slot into a freed one, so an index or slot
 * reference must not be kept across a removal. Colliders without a rigid body share static bodies
 * at the origin until they change often enough to earn their own. Structural changes are refused
 * while Box2D is stepping.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"

#include <cmath>

namespace bb::internal {

namespace {
// Shared by all worlds and raised before use, so the first collider added gets 1; a collider added
// again gets a new number.
std::uint32_t g_nextSerial = 0;

// An exact comparison. The angle of a b2Rot lies within -pi..pi while a body's own angle can wind
// past that, so a body that has turned a full circle counts as different; Follow wraps the
// difference.
bool SamePose(const b2Body& body, const b2Transform& pose) {
    return body.GetPosition() == pose.p && body.GetAngle() == pose.q.GetAngle();
}
} // namespace

b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        break;
    }
    return b2_staticBody;
}

void ReportMissingSystem(const Engine& engine) {
    static const Engine* reported = nullptr;
    if (reported == &engine) return;
    reported = &engine;
    Log::Error("Physics: this engine has no PhysicsSystem (add one with engine.AddSystem before physics "
               "components come up); bodies and colliders stay out of any world");
}

// Starts with the default gravity until Bind or SetGravity replaces it. The touch test captures
// this, so the world has to stay at its address.
PhysicsWorld::PhysicsWorld() : m_world(ToB2(PhysicsSettings().gravity)) {
    m_world.SetContactListener(&m_tracker);
    m_tracker.SetTouchTest([this](const BoxCollider2D& a, const BoxCollider2D& b, bool trigger) {
        return Touching(a, b, trigger);
    });
    // A sleeping body would miss a trigger moved onto it; a room has only a handful of bodies.
    m_world.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    // m_tracker is declared after m_world and so is destroyed before it; the world must not be
    // left pointing at it.
    m_world.SetContactListener(nullptr);
    // Components can outlive the world, so their pointers into it are cleared and their slots go
    // back to -1, which the other methods read as not in a world.
    for (BodySlot& s : m_bodies) {
        s.rb->m_body = nullptr;
        s.rb->m_slot = -1;
    }
    for (ColliderSlot& s : m_colliders) {
        s.c->m_slot = -1;
        s.c->m_attached = nullptr;
    }
}

void PhysicsWorld::Bind(Engine& engine) {
    if (m_bound) return;
    m_bound = true;
    m_engine = &engine;
    std::vector<std::string> errors;
    m_settings = PhysicsSettings::FromProject(engine.projectSettings(), errors);
    for (const std::string& e : errors)
        Log::Error("Project settings: {}", e);
    // A gravity set by the game before binding wins over the project's.
    if (!m_gravitySet) m_world.SetGravity(ToB2(m_settings.gravity));
}

void PhysicsWorld::SetGravity(Vec2 g) {
    m_gravitySet = true;
    m_world.SetGravity(ToB2(g));
}

bool PhysicsWorld::Unlocked() const {
    if (!m_world.IsLocked()) return true;
    static bool logged = false;
    if (!logged) Log::Assert("Physics: a change was asked for while the world steps; it is ignored");
    logged = true;
    return false;
}

// Layer 3, for example, gives category bit 8 and the mask masks[3]. A layer outside 0..15 gets no
// bits at all, so its collider touches nothing.
b2Filter PhysicsWorld::FilterFor(int layer) const {
    b2Filter f;
    if (layer < 0 || layer >= PhysicsSettings::kLayers) {
        f.categoryBits = 0;
        f.maskBits = 0;
        return f;
    }
    f.categoryBits = static_cast<std::uint16_t>(1u << layer);
    f.maskBits = m_settings.masks[layer];
    return f;
}

// Walks from the object up to the root. Only a body that is in a world counts, so a disabled one
// is passed over and its colliders ride the next one up.
RigidBody2D* PhysicsWorld::NearestBody(const SceneObject& object, const RigidBody2D* skip) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* rb = dynamic_cast<RigidBody2D*>(c.get());
            if (rb && rb != skip && rb->m_body) return rb;
        }
    }
    return nullptr;
}

// ---- bodies ------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(RigidBody2D& rb) {
    if (rb.m_body || !Unlocked()) return;
    const b2Transform pose = PoseOf(rb.transform());
    b2BodyDef def;
    def.type = BodyTypeOf(rb.m_bodyType);
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.fixedRotation = rb.m_fixedRotation;
    def.gravityScale = rb.m_gravityScale;
    if (rb.m_bodyType != RigidbodyType2D::Static) def.linearVelocity = ToB2(rb.m_velocity);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.m_body = m_world.CreateBody(&def);
    rb.m_slot = static_cast<int>(m_bodies.size());
    BodySlot added;
    added.rb = &rb;
    m_bodies.push_back(added);
    // The body was just made from this transform, so the watch starts here and the next sync sees
    // no move.
    m_bodies.back().watch.Reset(rb.object());

    // Colliders below that came up first (or rode a body further up) move onto this body.
    std::vector<BoxCollider2D*> below;
    rb.object().GetComponentsInChildren(below);
    for (BoxCollider2D* c : below) {
        // Left alone are colliders not in the world, those already on this body, and those with a
        // nearer body between them and this one. Detach and Attach keep the slot itself, so the
        // index stays good.
        if (c->m_slot < 0 || c->m_attached == &rb || NearestBody(c->object()) != &rb) continue;
        Detach(m_colliders[c->m_slot]);
        Attach(m_colliders[c->m_slot]);
    }
    rb.ApplyMass();
    // Makes the next sync run CatchUp, so colliders with postponed moves are in place around the
    // new body.
    m_bodiesJumped = true;
}

void PhysicsWorld::RemoveBody(RigidBody2D& rb) {
    if (!rb.m_body || !Unlocked()) return;
    std::vector<int> riders;
    // Destroying the body frees its fixtures too, so the riders' slots are noted and their
    // pointers cleared beforehand.
    for (b2Fixture* f = rb.m_body->GetFixtureList(); f; f = f->GetNext()) {
        BoxCollider2D* c = ColliderOf(f);
        riders.push_back(c->m_slot);
        m_colliders[c->m_slot].fixture = nullptr;
        c->m_attached = nullptr;
    }
    // AddBody starts from this value, so a body that is disabled and enabled again keeps its
    // speed. A static body has no velocity in Box2D, so the stored one is left as it is.
    if (rb.m_bodyType != RigidbodyType2D::Static) rb.m_velocity = FromB2(rb.m_body->GetLinearVelocity());
    m_world.DestroyBody(rb.m_body);
    rb.m_body = nullptr;

    const int index = rb.m_slot;
    // With five bodies, removing slot 1 moves the body in slot 4 there and corrects its index.
    if (index != static_cast<int>(m_bodies.size()) - 1) {
        m_bodies[index] = m_bodies.back();
        m_bodies[index].rb->m_slot = index;
    }
    m_bodies.pop_back();
    rb.m_slot = -1;

    // Colliders that stay (the body alone was disabled or removed) become static or ride a body
    // further up. The others are on their way out: their own OnDisable follows.
    const SceneObject& owner = rb.object();
    // On this path the riders keep their slots with a null fixture until they are removed, which
    // is why other methods test the fixture as well as the slot.
    if (!owner.activeInHierarchy() || owner.destroyPending()) return;
    for (int slot : riders) {
        BoxCollider2D* c = m_colliders[slot].c;
        if (!c->isActiveAndEnabled() || c->object().destroyPending()) continue;
        Attach(m_colliders[slot], &rb);
    }
}

void PhysicsWorld::SwitchBodyType(b2Body& body, b2BodyType type) {
    // Box2D destroys the body's contacts inside SetType; holding covers just that call, so those
    // ends are not taken for real ones.
    m_tracker.SetHolding(true);
    body.SetType(type);
    m_tracker.SetHolding(false);
    m_bodiesJumped = true;
    // Makes the next step look for this body's contacts before it updates them, so that the
    // contacts Box2D dropped with moving bodies come back in that same step.
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

bool PhysicsWorld::Touching(const BoxCollider2D& a, const BoxCollider2D& b, bool trigger) const {
    const b2Fixture* fa = FixtureOf(a);
    const b2Fixture* fb = FixtureOf(b);
    if (!fa || !fb) return false;
    const b2Filter& x = fa->GetFilterData();
    const b2Filter& y = fb->GetFilterData();
    // Both sides must accept each other, the same rule as Box2D's default contact filter.
    if ((x.maskBits & y.categoryBits) == 0 || (y.maskBits & x.categoryBits) == 0) return false;
    const b2Transform& ta = fa->GetBody()->GetTransform();
    const b2Transform& tb = fb->GetBody()->GetTransform();
    // Box2D judges sensors by overlap and solid shapes by manifold points, so the test differs
    // too. The polygon casts hold because Attach makes only polygon fixtures.
    if (trigger) return b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, ta, tb);
    b2Manifold manifold;
    b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(fa->GetShape()), ta,
                      static_cast<const b2PolygonShape*>(fb->GetShape()), tb);
    return manifold.pointCount > 0;
}

// ---- colliders ---------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(BoxCollider2D& c) {
    if (c.m_slot >= 0 || !Unlocked()) return;
    c.m_serial = ++g_nextSerial;
    c.m_slot = static_cast<int>(m_colliders.size());
    ColliderSlot slot;
    slot.c = &c;
    // Growing the vector can move every slot, so a ColliderSlot reference must not be held across
    // this call.
    m_colliders.push_back(slot);
    Attach(m_colliders.back());
}

void PhysicsWorld::RemoveCollider(BoxCollider2D& c) {
    if (c.m_slot < 0 || !Unlocked()) return;
    m_tracker.Forget(c, !m_shutdown);
    // Has to happen while the slot is still valid: CatchUp finds slots through m_deferred, and an
    // entry left behind would index with -1.
    Undefer(m_colliders[c.m_slot]);
    Detach(m_colliders[c.m_slot]);
    const int index = c.m_slot;
    if (index != static_cast<int>(m_colliders.size()) - 1) {
        m_colliders[index] = m_colliders.back();
        m_colliders[index].c->m_slot = index;
    }
    m_colliders.pop_back();
    c.m_slot = -1;
    // Handlers run once the world no longer holds the collider, so they may bring it back.
    m_tracker.Flush();
}

// Picks the body that carries the fixture: the nearest rigid body, else a static body of its own
// for a frequent mover, else a shared one. The shape is stored relative to that body's pose, so
// BodyPoseOf must choose by the same cases.
void PhysicsWorld::Attach(ColliderSlot& slot, RigidBody2D* skip) {
    BoxCollider2D& c = *slot.c;
    RigidBody2D* rb = NearestBody(c.object(), skip);
    const Affine m = c.transform().localToWorld();
    b2Body* body = nullptr;
    b2Transform pose;
    if (rb) {
        body = rb->m_body;
        pose = PoseOf(rb->transform());
    } else if (slot.moving) {
        pose = PoseOf(c.transform(), m);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        body = slot.ownBody = m_world.CreateBody(&def);
    } else {
        // Shared bodies sit unrotated at the origin, so the shape's local coordinates are world
        // coordinates.
        pose.SetIdentity();
        body = JoinShared(slot);
    }
    slot.layer = c.object().layer();
    slot.geometry = ComputeBoxGeometry(m, c.m_size, c.m_offset, pose);
    b2PolygonShape shape;
    slot.geometry.ApplyTo(shape);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    fd.friction = c.m_friction;
    fd.isSensor = c.m_isTrigger;
    fd.filter = FilterFor(slot.layer);
    fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    slot.fixture = body->CreateFixture(&fd);
    // Keeps SyncCollider from postponing the first move after the fixture is made.
    slot.fresh = true;
    slot.watch.Reset(c.object());
    c.m_attached = rb;
    if (rb) rb->ApplyMass();
}

// Ends with no fixture but keeps the slot, ready for Attach. The moving flag survives, so a
// collider that once earned its own body gets one again whenever no rigid body carries it.
void PhysicsWorld::Detach(ColliderSlot& slot) {
    BoxCollider2D& c = *slot.c;
    if (slot.ownBody) {
        // Takes the fixture with it.
        m_world.DestroyBody(slot.ownBody);
    } else if (slot.fixture) {
        slot.fixture->GetBody()->DestroyFixture(slot.fixture);
        if (slot.shared >= 0) --m_shared[static_cast<std::size_t>(slot.shared)].count;
        // Must come before m_attached is cleared below, and after the fixture is gone, so that the
        // mass no longer includes it.
        if (c.m_attached) c.m_attached->ApplyMass();
    }
    slot.ownBody = nullptr;
    slot.fixture = nullptr;
    slot.shared = -1;
    c.m_attached = nullptr;
}

// Fills the hinted body first and searches from the start only when that one is full, which reuses
// room left by removed fixtures. With 16 per body, 40 colliders fill two bodies and put 8 on a
// third.
b2Body* PhysicsWorld::JoinShared(ColliderSlot& slot) {
    if (m_sharedHint >= m_shared.size() || m_shared[m_sharedHint].count >= kPerSharedBody) {
        m_sharedHint = 0;
        while (m_sharedHint < m_shared.size() && m_shared[m_sharedHint].count >= kPerSharedBody)
            ++m_sharedHint;
        if (m_sharedHint == m_shared.size()) {
            b2BodyDef def;
            def.type = b2_staticBody;
            m_shared.push_back({m_world.CreateBody(&def), 0});
        }
    }
    SharedBody& shared = m_shared[m_sharedHint];
    ++shared.count;
    slot.shared = static_cast<int>(m_sharedHint);
    return shared.body;
}

// Shared fixtures only. Changes at syncs 10, 14 and 22 are at most 8 apart, so the streak reaches
// 3 and the collider moves to its own body; had the last come at sync 23, the streak would have
// restarted at 1. Several changes within one sync each count. On true, Attach has already built
// the shape from the current transform, so the caller has nothing left to apply.
bool PhysicsWorld::TakeOwnBody(ColliderSlot& slot) {
    // Changes a catch-up apart count as in a row: a far mover is synced only that often.
    const bool inARow = slot.changedAt != 0 && m_syncs - slot.changedAt <= kCatchUpSyncs;
    slot.streak = inARow ? slot.streak + 1 : 1;
    slot.changedAt = m_syncs;
    if (slot.streak < kMovingChanges) return false;
    // Its contacts end here and begin again in the next step, which cancels out (ContactTracker).
    Detach(slot);
    slot.moving = true;
    Attach(slot);
    return true;
}

b2Transform PhysicsWorld::BodyPoseOf(const ColliderSlot& slot, const Affine& localToWorld) const {
    const BoxCollider2D& c = *slot.c;
    // Uses the transform, not the b2Body: a kinematic body moved by velocity is still at its old
    // place during the sync, and measuring against that would shift the shape.
    if (c.m_attached) return PoseOf(c.m_attached->transform());
    if (slot.ownBody) return PoseOf(c.transform(), localToWorld);
    b2Transform identity;
    identity.SetIdentity();
    return identity;
}

void PhysicsWorld::RefreshCollider(BoxCollider2D& c) {
    if (c.m_slot < 0 || !Unlocked()) return;
    ColliderSlot& slot = m_colliders[c.m_slot];
    if (!slot.fixture) return;
    // A postponed move is applied first. This may replace the fixture, so it is read again through
    // the slot below.
    if (slot.deferred) {
        Undefer(slot);
        SyncCollider(slot);
    }
    slot.fixture->SetFriction(c.m_friction);
    const Affine m = c.transform().localToWorld();
    const BoxGeometry g = ComputeBoxGeometry(m, c.m_size, c.m_offset, BodyPoseOf(slot, m));
    // A change of friction alone stops here, so it neither reshapes the fixture nor adds to the
    // streak.
    if (!g.NearlyEquals(slot.geometry)) Reshape(slot, g);
}

void PhysicsWorld::Reshape(ColliderSlot& slot, const BoxGeometry& g) {
    if (slot.shared >= 0 && TakeOwnBody(slot)) return;
    // In place, so the contacts it has stay (no exit and enter when a character grows). On a shared
    // body this refreshes the broad-phase boxes of its few fixtures.
    slot.geometry = g;
    g.ApplyTo(*static_cast<b2PolygonShape*>(slot.fixture->GetShape()));
    if (slot.c->m_attached) slot.c->m_attached->ApplyMass();
    b2Body* body = slot.fixture->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle()); // refreshes its broad-phase box
}

const b2Fixture* PhysicsWorld::FixtureOf(const BoxCollider2D& c) const {
    return c.m_slot >= 0 ? m_colliders[c.m_slot].fixture : nullptr;
}

const b2Fixture* PhysicsWorld::CurrentFixtureOf(const BoxCollider2D& c) {
    if (c.m_slot < 0) return nullptr;
    ColliderSlot& slot = m_colliders[c.m_slot];
    // While the world is locked a postponed move stays postponed, and the fixture is returned
    // where it last was.
    if (slot.deferred && Unlocked()) {
        Undefer(slot);
        SyncCollider(slot);
    }
    return slot.fixture;
}

// ---- the step ----------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    Sync(dt);
    // 8 velocity and 3 position iterations.
    m_world.Step(dt, 8, 3);
    WriteBack();
    // Runs after the write-back and outside Box2D's step, so handlers see the new transforms and
    // may add or remove components.
    m_tracker.DeliverStep();
}

void PhysicsWorld::Sync(float dt) {
    ++m_syncs;
    // Bodies go first because SyncColliders measures distances to them and reads and clears the
    // jump flag set here.
    SyncBodies(dt);
    SyncColliders();
}

void PhysicsWorld::SyncBodies(float dt) {
    for (BodySlot& s : m_bodies) {
        b2Body* body = s.rb->m_body;
        s.following = false;
        if (s.watch.Check() != TransformWatch::Change::None) {
            // A touch that did not move it (or a chain too deep to watch) changes nothing.
            const b2Transform pose = PoseOf(s.rb->transform());
            if (!SamePose(*body, pose)) Follow(s, pose, dt);
            s.watch.Reset(s.rb->object());
        }
        // Taken after Follow, so WriteBack sees only the motion Box2D itself produced.
        s.before = body->GetPosition();
        s.angleBefore = body->GetAngle();
    }
}

void PhysicsWorld::Follow(BodySlot& s, const b2Transform& pose, float dt) {
    b2Body* body = s.rb->m_body;
    // Takes the short way round: from 3.1 to -3.1 radians the plain difference is -6.2, the
    // wrapped one about 0.08.
    const float turn = std::remainder(pose.q.GetAngle() - body->GetAngle(), 2 * b2_pi);
    // Box2D caps a step's travel: a jump further than that (a respawn, a teleport) is a teleport.
    const bool glide =
        (pose.p - body->GetPosition()).Length() < b2_maxTranslation && std::abs(turn) < b2_maxRotation;
    // Placed directly when the body is not kinematic, when there is no time to divide by, or when
    // the distance is too great for one step.
    if (body->GetType() != b2_kinematicBody || dt <= 0 || !glide) {
        // A nudge (the game placing its character) is no jump towards far colliders.
        if ((pose.p - body->GetPosition()).Length() > kFarDistance / 4) m_bodiesJumped = true;
        body->SetTransform(pose.p, pose.q.GetAngle());
        return;
    }
    // Moved by velocity, so what stands on it is carried along.
    body->SetLinearVelocity((1.0f / dt) * (pose.p - body->GetPosition()));
    // The speeds are chosen so that one step of dt ends on the pose: 0.1 units in 0.02 seconds is
    // 5 units per second. WriteBack replaces them afterwards.
    body->SetAngularVelocity(turn / dt);
    s.following = true;
}

void PhysicsWorld::SyncColliders() {
    // Only what moved (or changed layer) since the last sync is looked at, so colliders nothing
    // touches (the rooms far away) cost nothing; the first sync, before the moves are followed,
    // looks at every collider.
    if (m_engine && m_followingMoves) {
        m_engine->TakeMoved(Engine::kMovesForPhysics, m_moved);
        for (SceneObject* o : m_moved)
            SyncSubtree(*o);
    } else {
        if (m_engine) {
            // The list is taken but not walked, since every collider is checked below. Without a
            // bound engine each sync takes this full pass.
            m_engine->TakeMoved(Engine::kMovesForPhysics, m_moved);
            m_followingMoves = true;
        }
        for (ColliderSlot& s : m_colliders)
            SyncCollider(s);
    }
    // Comes after the moves, so those postponed in this same sync are included when it is due, at
    // syncs 8, 16, 24 and so on.
    if (m_bodiesJumped || m_syncs % kCatchUpSyncs == 0) CatchUp();
    m_bodiesJumped = false;
}

void PhysicsWorld::CatchUp(LayerMask mask) {
    if (m_deferred.empty() || !Unlocked()) return;
    const bool all = mask.value == LayerMask::All().value; // layers out of range too
    std::vector<BoxCollider2D*> due;
    // Due colliders leave the list before any is synced. SyncCollider calls Undefer, which would
    // otherwise erase from m_deferred during the walk; with the flag cleared it does nothing.
    std::erase_if(m_deferred, [&](BoxCollider2D* c) {
        ColliderSlot& s = m_colliders[static_cast<std::size_t>(c->m_slot)];
        if (!all && (s.fixture->GetFilterData().categoryBits & mask.value) == 0) return false;
        s.deferred = false;
        due.push_back(c);
        return true;
    });
    for (BoxCollider2D* c : due)
        SyncCollider(m_colliders[static_cast<std::size_t>(c->m_slot)]);
}

// The flag and membership in m_deferred change together; the flag saves searching the list for
// colliders that are not in it.
void PhysicsWorld::Undefer(ColliderSlot& s) {
    if (!s.deferred) return;
    s.deferred = false;
    std::erase(m_deferred, s.c);
}

bool PhysicsWorld::FarFromBodies(const ColliderSlot& s) const {
    // This is the box at the fixture's last synced place, not where the transform is now. A wall
    // spanning x 0 to 1 is tested as -32 to 33, so a moving body's box starting at 30 counts as
    // near.
    b2AABB near = s.fixture->GetAABB(0);
    const b2Vec2 margin(kFarDistance, kFarDistance);
    near.lowerBound -= margin;
    near.upperBound += margin;
    for (const BodySlot& b : m_bodies) {
        const b2Body* body = b.rb->m_body;
        if (body->GetType() == b2_staticBody) continue; // static meets static nowhere
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (b2TestOverlap(near, f->GetAABB(0))) return false;
        }
    }
    return true;
}

void PhysicsWorld::SyncSubtree(SceneObject& object) {
    for (const auto& owned : object.components()) {
        if (!LiveList<BoxCollider2D>::Holds(*owned)) continue;
        const auto& c = static_cast<const BoxCollider2D&>(*owned);
        // An object listed together with its parent is reached twice; the second visit finds no
        // change, or a move already postponed.
        if (c.m_slot >= 0) SyncCollider(m_colliders[static_cast<std::size_t>(c.m_slot)], true);
    }
    for (SceneObject* child : object.children())
        SyncSubtree(*child);
}

void PhysicsWorld::SyncCollider(ColliderSlot& s, bool mayDefer) {
    if (!s.fixture) return;
    BoxCollider2D& c = *s.c;
    const TransformWatch::Change change = s.watch.Check();
    const int layer = c.object().layer();
    if (change == TransformWatch::Change::None && layer == s.layer) return;
    // A collider just made (or copied, then placed) is always placed at once.
    if (mayDefer && !s.fresh && !c.m_attached && change == TransformWatch::Change::Moved &&
        layer == s.layer && FarFromBodies(s)) {
        // The watch is not reset here, so the later catch-up still sees the move. The flag keeps a
        // collider that moves on every sync from being listed twice.
        if (!s.deferred) m_deferred.push_back(&c);
        s.deferred = true;
        return;
    }
    Undefer(s);
    s.fresh = false;
    // A new parent under the same body needs no new fixture and is handled below like a move.
    // Otherwise Attach reads layer and geometry afresh and resets the watch, leaving nothing more
    // to do.
    if (change == TransformWatch::Change::Reparented && NearestBody(c.object()) != c.m_attached) {
        Detach(s);
        Attach(s);
        return;
    }
    if (change != TransformWatch::Change::None) {
        const Affine m = c.transform().localToWorld();
        const b2Transform pose = BodyPoseOf(s, m);
        // With its own body, a plain move ends here: the shape relative to the body is unchanged,
        // so no reshape follows.
        if (s.ownBody && !SamePose(*s.ownBody, pose)) s.ownBody->SetTransform(pose.p, pose.q.GetAngle());
        const BoxGeometry g = ComputeBoxGeometry(m, c.m_size, c.m_offset, pose);
        if (!g.NearlyEquals(s.geometry)) Reshape(s, g);
        s.watch.Reset(c.object());
    }
    if (layer != s.layer) {
        s.layer = layer;
        // Box2D filters the fixture's existing contacts again under the new bits.
        s.fixture->SetFilterData(FilterFor(layer));
    }
}

void PhysicsWorld::WriteBack() {
    for (BodySlot& s : m_bodies) {
        RigidBody2D& rb = *s.rb;
        b2Body* body = rb.m_body;
        // The game already put this transform where it belongs, so nothing is written to it. The
        // velocity used to get there gives way to the one the component asks for.
        if (s.following) {
            body->SetLinearVelocity(ToB2(rb.m_velocity));
            body->SetAngularVelocity(0);
            s.following = false;
            continue;
        }
        if (body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = body->GetPosition();
        const float angle = body->GetAngle();
        // Skipping a body at rest leaves its transform untouched, so nothing downstream sees a
        // move.
        if (p == s.before && angle == s.angleBefore) continue;
        Transform& t = rb.transform();
        // Box2D has no depth, so z is kept.
        t.SetPosition({p.x, p.y, t.position().z});
        if (!rb.m_fixedRotation) {
            Vec3 e = t.eulerAngles();
            e.z = angle * kRadToDeg;
            t.SetEulerAngles(e);
        }
        // The move came from here: neither the body nor its colliders need a sync for it.
        s.watch.Reset(rb.object());
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            BoxCollider2D* c = ColliderOf(f);
            m_colliders[c->m_slot].watch.Reset(c->object());
        }
    }
}

} // namespace bb::internal
