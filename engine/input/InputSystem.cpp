/*
 * Gathers each frame's events from devices, injected input and the script, records them if asked,
 * then applies them to the input state and later updates the named controls from it. The order of
 * the sources in the frame's list matters, because leg recording picks out the device events by
 * their count at the front.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"

namespace bb {

InputSystem::~InputSystem() {
    StopWatchingLog();
}

void InputSystem::SetScript(ScriptedInput script) {
    StopWatchingLog();
    m_script = std::move(script);
    if (m_script.hasCheckpoints()) {
        // The callback captures `this`, so the subscription must end before the object does; the
        // destructor and Shutdown both see to that.
        m_logSubscription =
            Log::Subscribe([this](const LogMessage& m) { m_script.Observe(m.text, m.frame); });
    }
}

void InputSystem::StopWatchingLog() {
    // 0 stands for no subscription, which lets this be called repeatedly.
    if (m_logSubscription != 0) Log::Unsubscribe(m_logSubscription);
    m_logSubscription = 0;
}

void InputSystem::Shutdown(Engine&) {
    StopWatchingLog();
}

void InputSystem::PollInput(Engine& engine) {
    const std::uint64_t frame = engine.time().frameCount;
    m_state.BeginFrame();
    m_frameEvents.clear();
    for (auto& source : m_sources)
        source->Poll(m_frameEvents);
    // Taken before anything else is appended: RecordLeg treats the first `deviceEvents` entries as
    // the devices' own.
    const std::size_t deviceEvents = m_frameEvents.size();
    m_frameEvents.insert(m_frameEvents.end(), m_injected.begin(), m_injected.end());
    m_injected.clear();
    m_script.EventsForFrame(frame, m_frameEvents);
    if (m_recorder && m_recordLeg) {
        RecordLeg(frame, deviceEvents);
    } else if (m_recorder) {
        for (const InputEvent& e : m_frameEvents)
            m_recorder->Record(frame, e);
    }
    for (const InputEvent& e : m_frameEvents) {
        m_state.Apply(e);
        if (e.type == InputEventType::Quit) engine.RequestQuit();
    }
}

void InputSystem::RecordLeg(std::uint64_t frame, std::size_t deviceEvents) {
    if (!m_recorder->legStarted()) {
        // The leg starts with the frame after its checkpoint's line, the script's last.
        if (!m_script.hasCheckpoints() || m_script.awaited() != nullptr) return;
        // The test above has made sure there is a checkpoint, and that the last one has been
        // reached.
        const std::size_t last = m_script.checkpointCount() - 1;
        m_recorder->StartLeg(m_script.reachedFrame(last), m_script.checkpoints()[last]);
    }
    for (std::size_t i = 0; i < deviceEvents; ++i) {
        if (m_frameEvents[i].type != InputEventType::Quit) m_recorder->Record(frame, m_frameEvents[i]);
    }
}

void InputSystem::SetBindings(ControlBindings bindings) {
    m_controls.SetBindings(std::move(bindings));
    m_controlsBound = true;
}

void InputSystem::AfterTimeAdvance(Engine& engine) {
    // SetBindings sets the flag, so the project is read once at most, and not at all if bindings
    // were given earlier.
    if (!m_controlsBound) {
        std::vector<std::string> errors;
        SetBindings(ControlBindings::FromProject(engine.projectSettings(), errors));
        for (const std::string& e : errors)
            Log::Error("Project settings: {}", e);
    }
    m_controls.Update(m_state, engine.time().unscaledDeltaTime);
}

} // namespace bb
