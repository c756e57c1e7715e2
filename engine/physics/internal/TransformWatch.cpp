/*
 * Remembers the chain from an object to its root with each transform's version, so that a later
 * check can tell a move anywhere above from a changed parent.
 */
#include "engine/physics/internal/TransformWatch.h"

#include "engine/core/SceneObject.h"

namespace bb::internal {

void TransformWatch::Reset(const SceneObject& object) {
    m_count = 0;
    m_tooDeep = false;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (m_count == kDepth) {
            m_tooDeep = true;
            return;
        }
        m_links[m_count++] = {o, o->transform().version()};
    }
}

TransformWatch::Change TransformWatch::Check() const {
    // Changes above a cut-off chain would go unseen, so the strongest answer is given.
    if (m_tooDeep) return Change::Reparented;
    Change change = Change::None;
    for (std::size_t i = 0; i < m_count; ++i) {
        const SceneObject* o = m_links[i].object;
        // The walk goes on, since a changed parent outranks a move.
        if (o->transform().version() != m_links[i].version) change = Change::Moved;
        const SceneObject* expectedParent = i + 1 < m_count ? m_links[i + 1].object : nullptr;
        if (o->parent() != expectedParent) return Change::Reparented;
    }
    return change;
}

} // namespace bb::internal
