/*
 * Turns the contacts Box2D reports into enter, stay and exit calls on the components of both
 * sides. BeginContact and EndContact append to m_reports, DeliverStep folds these into m_pairs and
 * queues the changes, and Flush drains m_queue through Dispatch. Forget is a second way in: it
 * ends a departing collider's pairs directly and puts their exits on the same queue. Handlers can
 * change the pairs while this runs, so they are found again by key, and deliveries carry Ref
 * handles instead of raw pointers.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/HookAccess.h"
#include "engine/core/HookGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/BoxGeometry.h"

#include <algorithm>

namespace bb::internal {

namespace {
b2Vec2 VelocityOf(const RigidBody2D* body) {
    return body ? ToB2(body->velocity()) : b2Vec2(0, 0);
}
} // namespace

// The smaller serial goes into the upper half, so argument order does not matter: serials 7 and 3
// give (3 << 32) | 7 either way. Keys stay distinct only while serials fit in 32 bits.
std::uint64_t ContactTracker::Key(const BoxCollider2D& a, const BoxCollider2D& b) {
    const std::uint64_t x = a.m_serial, y = b.m_serial;
    return x < y ? (x << 32) | y : (y << 32) | x;
}

// ---- Box2D reports (inside the step, or inside a structural change) ----------------------------

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    BoxCollider2D* a = ColliderOf(fa);
    BoxCollider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    Report r;
    r.begin = true;
    r.trigger = fa->IsSensor() || fb->IsSensor();
    r.key = Key(*a, *b);
    r.a = a;
    r.b = b;
    if (!r.trigger) {
        // The b2Contact may be gone by the time of delivery, so its geometry is copied now.
        // Sensors have no manifold, and their data stays at the defaults.
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        r.data.normal = wm.normal;
        r.data.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        for (int i = 0; i < r.data.pointCount; ++i)
            r.data.points[i] = wm.points[i];
        // Read before the solver responds to the contact, so this is the speed at which the two
        // bodies met.
        r.data.relativeVelocity = fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity();
    }
    m_reports.push_back(r);
}

void ContactTracker::EndContact(b2Contact* contact) {
    BoxCollider2D* a = ColliderOf(contact->GetFixtureA());
    BoxCollider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Report r;
    r.key = Key(*a, *b);
    r.hold = m_holding;
    m_reports.push_back(r);
}

// ---- sorting a step's reports ------------------------------------------------------------------

ContactTracker::Pair* ContactTracker::Find(std::uint64_t key) {
    // The returned pointer is good only until m_pairs next grows or shrinks.
    for (Pair& p : m_pairs) {
        if (p.key == key) return &p;
    }
    return nullptr;
}

void ContactTracker::Erase(std::uint64_t key) {
    auto it = std::find_if(m_pairs.begin(), m_pairs.end(), [key](const Pair& p) { return p.key == key; });
    if (it != m_pairs.end()) m_pairs.erase(it);
}

ContactTracker::Delivery ContactTracker::MakeDelivery(Kind kind, const Pair& pair) const {
    Delivery d;
    d.kind = kind;
    d.trigger = pair.trigger;
    d.key = pair.key;
    d.a = Ref<BoxCollider2D>(pair.a);
    d.b = Ref<BoxCollider2D>(pair.b);
    d.bodyA = Ref<RigidBody2D>(pair.a->attachedRigidbody());
    d.bodyB = Ref<RigidBody2D>(pair.b->attachedRigidbody());
    d.data = pair.data;
    return d;
}

void ContactTracker::DeliverStep() {
    ++m_batch;
    std::vector<Report> reports;
    // Reports that handlers cause during the flushes below land in the emptied m_reports and wait
    // for the next call.
    reports.swap(m_reports);
    struct Action {
        bool enter;
        std::uint64_t key;
    };
    std::vector<Action> actions;
    for (const Report& r : reports) {
        Pair* p = Find(r.key);
        if (r.begin) {
            if (p) {
                p->exitPending = false; // ended (or held) and began again: still touching
                p->held = false;
                continue;
            }
            Pair pair;
            pair.key = r.key;
            pair.a = r.a;
            pair.b = r.b;
            pair.trigger = r.trigger;
            pair.enterPending = true;
            pair.batch = m_batch;
            pair.data = r.data;
            m_pairs.push_back(pair);
            actions.push_back({true, r.key});
        } else if (p) {
            if (r.hold) {
                // No action yet: a later begin in this batch may clear the flag, otherwise
                // PartHeldPairs decides.
                p->held = true;
                continue;
            }
            if (p->enterPending) {
                Erase(r.key); // began and ended unseen
                continue;
            }
            p->exitPending = true;
            actions.push_back({false, r.key});
        }
    }
    std::vector<std::uint64_t> parted;
    // Runs after all reports are read, so a pair that Box2D has reported anew no longer counts as
    // held.
    PartHeldPairs(parted);
    for (std::uint64_t key : parted)
        actions.push_back({false, key});
    // Actions are only candidates; the pair's flags decide. End then begin leaves an exit action
    // with exitPending false, so nothing is queued. End, begin, end leaves two exit actions: the
    // first erases the pair and the second finds none.
    for (const Action& act : actions) {
        Pair* p = Find(act.key);
        if (!p) continue;
        if (act.enter && p->enterPending) {
            p->enterPending = false;
            m_queue.push_back(MakeDelivery(Kind::Enter, *p));
        } else if (!act.enter && p->exitPending) {
            // An exit is queued only if the pair's enter was dispatched. MakeDelivery copies from
            // the pair, so it must come before Erase.
            if (p->entered) m_queue.push_back(MakeDelivery(Kind::Exit, *p));
            Erase(act.key);
        }
    }
    // Enters and exits go out before stays are gathered, so a pair ended by a handler here gets no
    // stay.
    Flush();

    std::vector<std::uint64_t> staying;
    for (const Pair& p : m_pairs) {
        // The batch test skips pairs begun in this step: one that began in batch 5 gets its first
        // stay in batch 6.
        if (p.trigger && p.entered && p.batch != m_batch) staying.push_back(p.key);
    }
    for (std::uint64_t key : staying) {
        if (const Pair* p = Find(key)) m_queue.push_back(MakeDelivery(Kind::Stay, *p));
    }
    Flush();
}

void ContactTracker::PartHeldPairs(std::vector<std::uint64_t>& parted) {
    for (Pair& p : m_pairs) {
        // A pair with an exit already pending has its action; adding its key would only repeat it.
        if (!p.held || p.exitPending) continue;
        // With no touch test set, each held pair that gets this far is ended.
        if (m_touching && m_touching(*p.a, *p.b, p.trigger)) continue;
        p.exitPending = true;
        parted.push_back(p.key);
    }
}

// ---- colliders leaving -------------------------------------------------------------------------

void ContactTracker::Forget(const BoxCollider2D& collider, bool deliver) {
    std::vector<Delivery> exits;
    for (const Pair& p : m_pairs) {
        if (p.a != &collider && p.b != &collider) continue;
        if (deliver && p.entered) {
            exits.push_back(MakeDelivery(Kind::Exit, p));
            exits.back().leaving = true;
        }
    }
    // Enters and stays already queued for these pairs will find no pair in Dispatch and be
    // dropped.
    std::erase_if(m_pairs, [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; });
    // During a delivery they come next, before the rest of the step's events.
    m_queue.insert(m_delivering ? m_queue.begin() : m_queue.end(), exits.begin(), exits.end());
}

void ContactTracker::Flush() {
    if (m_delivering) return;
    m_delivering = true;
    // The destructor clears the flag even if an exception leaves the loop; stuck at true, it would
    // make each later Flush return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_delivering};
    while (!m_queue.empty()) {
        // Taken off the queue before dispatch: Forget can insert at the front while handlers run,
        // and a later pop would remove the wrong entry.
        const Delivery d = std::move(m_queue.front());
        m_queue.pop_front();
        Dispatch(d);
    }
}

// ---- delivery ----------------------------------------------------------------------------------

void ContactTracker::Dispatch(const Delivery& d) {
    BoxCollider2D* a = d.a.get();
    BoxCollider2D* b = d.b.get();
    if (!a || !b) return;
    // An exit's pair is already erased by now, so only enters and stays are checked against
    // m_pairs.
    if (d.kind != Kind::Exit) {
        Pair* p = Find(d.key);
        if (!p) return; // ended by a handler before its turn
        // Set before the handlers run, so that a collider leaving during its own enter still gets
        // an exit from Forget.
        if (d.kind == Kind::Enter) p->entered = true;
        if (!p->entered) return;
    }
    RigidBody2D* bodyA = d.bodyA.get();
    RigidBody2D* bodyB = d.bodyB.get();
    // Both sides hear it even if side A's handler ends the pair; its exit follows.
    DispatchSide(d, *a, *b, bodyA, bodyB, true);
    DispatchSide(d, *b, *a, bodyB, bodyA, false);
}

void ContactTracker::DispatchSide(const Delivery& d, BoxCollider2D& self, BoxCollider2D& other,
                                  RigidBody2D* selfBody, RigidBody2D* otherBody, bool selfIsA) {
    Collision2D collision;
    if (!d.trigger) {
        collision.collider = &other;
        collision.object = &other.object();
        collision.rigidbody = otherBody;
        collision.thisCollider = &self;
        collision.thisRigidbody = selfBody;
        if (d.kind == Kind::Enter) {
            // Each side gets the normal pointing from the other collider towards itself. If A
            // stands on B, the stored normal is (0, -1); A receives (0, 1) and B (0, -1).
            collision.normal = FromB2(selfIsA ? -d.data.normal : d.data.normal);
            collision.pointCount = d.data.pointCount;
            for (int i = 0; i < d.data.pointCount; ++i)
                collision.points[i] = FromB2(d.data.points[i]);
            collision.relativeVelocity = FromB2(selfIsA ? d.data.relativeVelocity : -d.data.relativeVelocity);
        } else {
            // An exit carries no normal or points. Its velocity is the other's minus this one's,
            // as at delivery; a side without a body counts as still.
            collision.relativeVelocity = FromB2(VelocityOf(otherBody) - VelocityOf(selfBody));
        }
    }
    SceneObject* receivers[2] = {&self.object(), nullptr};
    // A collider on a child object also reports to its body's object. The comparison keeps a
    // shared object from hearing the event twice.
    if (selfBody && &selfBody->object() != &self.object()) receivers[1] = &selfBody->object();
    for (SceneObject* o : receivers) {
        if (!o || (d.leaving && o->destroyPending())) continue;
        // Indices: a handler may add components.
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            // Tested right before each call, so a component disabled by an earlier handler is
            // passed over.
            if (!c->isActiveAndEnabled()) continue;
            if (d.trigger) {
                switch (d.kind) {
                case Kind::Enter:
                    HookGuard::Run(*c, "OnTriggerEnter2D", [&] { HookAccess::TriggerEnter(*c, other); });
                    break;
                case Kind::Stay:
                    HookGuard::Run(*c, "OnTriggerStay2D", HookRepeat::EveryFrame,
                                   [&] { HookAccess::TriggerStay(*c, other); });
                    break;
                case Kind::Exit:
                    HookGuard::Run(*c, "OnTriggerExit2D", [&] { HookAccess::TriggerExit(*c, other); });
                    break;
                }
            } else if (d.kind == Kind::Enter) {
                HookGuard::Run(*c, "OnCollisionEnter2D", [&] { HookAccess::CollisionEnter(*c, collision); });
            } else {
                // Only exits reach this branch, as DeliverStep queues stays for triggers alone.
                HookGuard::Run(*c, "OnCollisionExit2D", [&] { HookAccess::CollisionExit(*c, collision); });
            }
        }
    }
}

} // namespace bb::internal
