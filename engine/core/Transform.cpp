#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace bb {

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

Affine Transform::localToWorld() const {
    Affine m = localMatrix();
    for (const SceneObject* p = m_object->parent(); p; p = p->parent())
        m = p->transform().localMatrix() * m;
    return m;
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
