#pragma once
// EngineSystem: a module that takes part in the frame (input devices, physics, UI events, tweens,
// rendering). Systems are called in the order they were added, at the frame stages below.

namespace bb {

class Engine;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Stage 2: gather device input for this frame.
    virtual void PollInput(Engine&) {}
    // Stage 3, right after time advanced (smoothing that needs this frame's delta).
    virtual void AfterTimeAdvance(Engine&) {}
    // Stage 5, once per fixed step, after every FixedUpdate: step the world, deliver contacts.
    virtual void FixedStep(Engine&) {}
    // Stage 6: dispatch pointer events to the widgets under the pointer.
    virtual void DispatchUI(Engine&) {}
    // Stage 8, after the routines whose wait is over resumed (tweens and delayed calls advance).
    virtual void AfterRoutines(Engine&) {}
    // Stage 9, after every LateUpdate (animation, camera blends).
    virtual void AfterLateUpdate(Engine&) {}
    // Stage 11: draw the frame. Headless runs render too: with the null device (nothing drawn) or,
    // when a screenshot is asked for, with the software renderer on an offscreen surface.
    virtual void Render(Engine&) {}
    // The engine is shutting down; runs before any object is destroyed.
    virtual void Shutdown(Engine&) {}
};

} // namespace bb
