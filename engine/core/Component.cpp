/*
 * Passes a component's requests on to its object and engine; a per-frame hook that was not
 * overridden clears its own bit when first called, so later passes can leave it out.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/io/Log.h"

namespace bb {

Transform& Component::transform() const {
    return m_object->transform();
}

Engine& Component::engine() const {
    return m_object->engine();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Until the object is adopted, only the flag is stored and no hook runs from here.
    if (!m_object->m_adopted) return;
    if (enabled) {
        if (m_object->activeInHierarchy()) engine().Activate(this);
    } else {
        engine().Deactivate(this);
    }
}

void Component::Update() {
    DropHook(kHookUpdate);
}

void Component::LateUpdate() {
    DropHook(kHookLateUpdate);
}

void Component::FixedUpdate() {
    DropHook(kHookFixedUpdate);
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_awoken && m_object->activeInHierarchy() && !m_destroyPending;
}

RoutineId Component::StartRoutine(Routine routine) {
    // The 0 returned here is the id StopRoutine ignores, so callers may store and stop it
    // unconditionally.
    if (!m_object->activeInHierarchy()) {
        Log::Warning("Routine not started: object \"{}\" is inactive", m_object->name());
        return 0;
    }
    return engine().routines().Start(std::move(routine), m_object->handle(), handle());
}

void Component::StopRoutine(RoutineId id) {
    if (id != 0) engine().routines().Stop(id);
}

void Component::StopAllRoutines() {
    // Goes by this component's handle, so routines of its siblings on the object continue.
    engine().routines().StopOwnedByComponent(handle());
}

} // namespace bb
