#pragma once
// InputSystem: the frame's input stage. Each frame it clears the edges of the input state, takes
// the events of every device source (and of a script, if one plays), applies them in that order,
// records them if asked, and turns a quit event into a quit request. A script with checkpoints
// (wait_log) watches the log for their lines from the moment it is set.

#include "engine/core/EngineSystem.h"
#include "engine/input/GameControls.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

#include <functional>
#include <memory>
#include <vector>

namespace bb {

// A device that reports events once per frame (the SDL window, a test's fake device).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

class InputSystem : public EngineSystem {
public:
    InputSystem() = default;
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    // Adds a device; its events come before the script's within a frame.
    void AddSource(std::unique_ptr<InputSource> source) { m_sources.push_back(std::move(source)); }
    // Plays `script` from the next frame on (frame numbers are engine frames, or frames after a
    // checkpoint's line). Main thread: a script with checkpoints subscribes to the log.
    void SetScript(ScriptedInput script);
    // The script playing (its checkpoints reached so far included).
    const ScriptedInput& script() const { return m_script; }
    // Records every event each frame receives (devices, injected and scripted alike).
    void SetRecorder(std::unique_ptr<InputRecorder> recorder) { m_recorder = std::move(recorder); }
    // With `leg`, the recorder writes one leg of a route: nothing until the script's last checkpoint
    // is reached, then that checkpoint's wait_log line and the devices' events alone (no injected
    // or scripted ones, no quit: closing the window ends the recording, not the leg), with frames
    // counted from the checkpoint's frame.
    void SetRecordLeg(bool leg) { m_recordLeg = leg; }
    // The recorder set, or null; its error() says why a recording stopped.
    const InputRecorder* recorder() const { return m_recorder.get(); }
    // Events given here join the next frame's input (tests, the host bridge).
    void Inject(InputEvent event) { m_injected.push_back(std::move(event)); }

    InputState& state() { return m_state; }
    const InputState& state() const { return m_state; }
    // The named axes and buttons ("Horizontal", "Jump"), updated after each frame's events.
    const GameControls& controls() const { return m_controls; }
    // Named axes and buttons read as at rest while suppressed (GameControls::SetSuppressed).
    void SuppressControls(bool suppressed) { m_controls.SetSuppressed(suppressed); }
    // Binds the controls; without it the project's "controls" are read on the first frame.
    void SetBindings(ControlBindings bindings);

    void PollInput(Engine& engine) override;
    void AfterTimeAdvance(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    void StopWatchingLog();
    void RecordLeg(std::uint64_t frame, std::size_t deviceEvents);

    InputState m_state;
    GameControls m_controls;
    bool m_controlsBound = false;
    std::vector<std::unique_ptr<InputSource>> m_sources;
    ScriptedInput m_script;
    std::unique_ptr<InputRecorder> m_recorder;
    bool m_recordLeg = false;
    std::vector<InputEvent> m_injected;
    std::vector<InputEvent> m_frameEvents;
    int m_logSubscription = 0; // while a script's checkpoint may still come
};

} // namespace bb
