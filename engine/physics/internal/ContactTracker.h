#pragma once
// ContactTracker: turns Box2D's begin/end reports into the components' trigger and collision
// events. Box2D callbacks only record; delivery happens after the step, on the main thread, when
// the world is unlocked, so handlers may change anything.
//
// A pair (two colliders) is entered once, stays (triggers only) on each later step while it
// touches, and exits once. An end and a begin of the same pair reported in one step (a body type
// switch, a collider moved to another body) cancel out. A collider leaving the world ends its
// pairs at once; during a delivery its exits come right after the handler that made it leave.
//
// Box2D drops every contact of a body whose type changes, and never makes one again between a
// static or kinematic body and a static collider. A type switch is no parting, so the pairs it
// dropped are held: they go on (stays included) while their shapes still touch, end once they no
// longer do, and become ordinary pairs again when Box2D reports them anew.

#include "engine/core/Ref.h"

#include <array>
#include <box2d/box2d.h>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace bb {
class BoxCollider2D;
class RigidBody2D;
} // namespace bb

namespace bb::internal {

struct ContactData {
    b2Vec2 normal{0, 0}; // world, from collider A towards collider B
    std::array<b2Vec2, 2> points{};
    int pointCount = 0;
    b2Vec2 relativeVelocity{0, 0}; // B's velocity minus A's
};

class ContactTracker : public b2ContactListener {
public:
    // Whether two colliders of a held pair still touch, as Box2D would judge it.
    using TouchTest = std::function<bool(const BoxCollider2D& a, const BoxCollider2D& b, bool trigger)>;
    void SetTouchTest(TouchTest test) { m_touching = std::move(test); }
    // While set, the contacts Box2D drops are held rather than ended (around a body type switch).
    void SetHolding(bool holding) { m_holding = holding; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After a step: enters and exits from what Box2D reported, then stays; delivers them all.
    void DeliverStep();
    // `collider` leaves the world: its pairs end, and their exits are queued unless `deliver` is
    // false. Call Flush() once the world no longer holds the collider.
    void Forget(const BoxCollider2D& collider, bool deliver);
    // Delivers what is queued, unless a delivery is already running (it will get there).
    void Flush();
    bool delivering() const { return m_delivering; }
    // Pairs touching now (tests, debugging).
    std::size_t pairCount() const { return m_pairs.size(); }

private:
    enum class Kind : std::uint8_t { Enter, Stay, Exit };
    struct Report {
        bool begin = false;
        bool hold = false; // an end caused by a body type switch
        bool trigger = false;
        std::uint64_t key = 0;
        BoxCollider2D* a = nullptr; // set on begin reports only (made during a step)
        BoxCollider2D* b = nullptr;
        ContactData data;
    };
    struct Pair {
        std::uint64_t key = 0;
        BoxCollider2D* a = nullptr; // both in the world while the pair exists
        BoxCollider2D* b = nullptr;
        bool trigger = false;
        bool entered = false;      // its enter has been delivered
        bool enterPending = false; // begun in the batch being sorted
        bool exitPending = false;
        bool held = false;       // Box2D has no contact behind it (see above)
        std::uint64_t batch = 0; // the step it began in
        ContactData data;
    };
    struct Delivery {
        Kind kind = Kind::Enter;
        bool trigger = false;
        bool leaving = false; // from a collider leaving: objects being destroyed are spared
        std::uint64_t key = 0;
        Ref<BoxCollider2D> a, b;
        Ref<RigidBody2D> bodyA, bodyB;
        ContactData data;
    };

    static std::uint64_t Key(const BoxCollider2D& a, const BoxCollider2D& b);
    Pair* Find(std::uint64_t key);
    // Held pairs whose shapes parted get their exit pending.
    void PartHeldPairs(std::vector<std::uint64_t>& parted);
    void Erase(std::uint64_t key);
    Delivery MakeDelivery(Kind kind, const Pair& pair) const;
    void Dispatch(const Delivery& d);
    void DispatchSide(const Delivery& d, BoxCollider2D& self, BoxCollider2D& other, RigidBody2D* selfBody,
                      RigidBody2D* otherBody, bool selfIsA);

    std::vector<Report> m_reports;
    std::vector<Pair> m_pairs; // in the order they began
    std::deque<Delivery> m_queue;
    TouchTest m_touching;
    std::uint64_t m_batch = 0;
    bool m_delivering = false;
    bool m_holding = false;
};

} // namespace bb::internal
