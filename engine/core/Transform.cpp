/*
 * Turns local transforms into world ones and back by walking the object's ancestors. World
 * matrices are kept against a clock shared by the engine's transforms: each change stamps its
 * transform with a new tick, and a kept matrix holds while no stamp up to the root is newer. The
 * world-space setters convert through the parent and end in the local setters, which do the
 * stamping.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace bb {

namespace {
// One per engine: the clock of its transforms' changes (starts at 0; every change ticks it first).
struct TransformClock {
    std::uint64_t now = 0;
};
} // namespace

Transform::Transform(SceneObject& owner)
    : m_object(&owner), m_clock(&owner.engine().Slot<TransformClock>().now) {
    // Ticked before it is stored, so a stamp is at least 1 and 0 stays free to mean "never made".
    m_stamp = ++*m_clock;
}

Transform* Transform::parent() const {
    SceneObject* p = m_object->parent();
    return p ? &p->transform() : nullptr;
}

std::size_t Transform::childCount() const {
    return m_object->children().size();
}

Transform& Transform::GetChild(std::size_t index) const {
    return m_object->children().at(index)->transform();
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* found = m_object->FindChild(path);
    return found ? &found->transform() : nullptr;
}

bool Transform::ChainUnchangedSince(std::uint64_t madeAt) const {
    if (madeAt == 0) return false;
    for (const SceneObject* o = m_object; o; o = o->m_parent) {
        // An equal stamp still counts as unchanged: a matrix made at tick 7 holds until a
        // transform in the chain is stamped 8 or later.
        if (o->m_transform.m_stamp > madeAt) return false;
    }
    return true;
}

const Affine& Transform::worldMatrix() const {
    if (ChainUnchangedSince(m_worldMade)) return m_world;
    // Multiplied from the object up to the root, as it always was, so the matrix is the same to
    // the last bit whether it was kept or made now.
    Affine m = localMatrix();
    for (const SceneObject* p = m_object->m_parent; p; p = p->m_parent)
        m = p->m_transform.localMatrix() * m;
    m_world = m;
    m_worldMade = *m_clock;
    return m_world;
}

Affine Transform::worldToLocal() const {
    if (!ChainUnchangedSince(m_inverseMade)) {
        m_inverse = worldMatrix().Inverse();
        m_inverseMade = *m_clock;
    }
    return m_inverse;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = m_euler;
    for (const Transform* p = parent(); p; p = p->parent())
        e += p->m_euler;
    return e;
}

void Transform::SetEulerAngles(Vec3 world) {
    const Transform* p = parent();
    // Angles add up along the chain, so the parent's sum is taken off: a world yaw of 180 under
    // parents summing to 30 is stored as 150.
    SetLocalEulerAngles(p ? world - p->eulerAngles() : world);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_scale;
    for (const Transform* p = parent(); p; p = p->parent())
        s = Vec3::Scale(s, p->m_scale);
    return s;
}

void Transform::NoteMoved() {
    m_object->engine().NoteMoved(*m_object);
}

std::uint64_t Transform::worldVersion() const {
    std::uint64_t v = m_version;
    for (const Transform* p = parent(); p; p = p->parent())
        v += p->m_version;
    return v;
}

} // namespace bb
