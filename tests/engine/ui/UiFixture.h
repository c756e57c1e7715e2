/*
 * Lets a test place widgets by screen pixel and play input one frame at a time. The constructor
 * builds the world, the test adds widgets with Widget() or ImageWidget(), and then either runs
 * Frame() or asks `events` for its results directly.
 */
#pragma once
// A small UI world for tests: an engine with an event system fed by a hand-driven input state, a
// 1000x500 screen and a root canvas.

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace bb::test {

class UiFixture : public ::testing::Test {
protected:
    // Runs before a derived class's SetUp(), so systems added there join the engine after the
    // event system.
    UiFixture() {
        events = &engine.AddSystem(std::make_unique<EventSystem>());
        events->SetInput(&input);
        events->SetScreenSize({1000, 500});
        canvasObject = engine.CreateObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        // The same size as the event system was given, so that a widget's rectangle reads directly
        // as screen pixels.
        canvas->FitToScreen({1000, 500});
    }

    // A widget under `parent` (the canvas by default) at a bottom-left anchored rectangle.
    SceneObject* Widget(const char* name, UiRect r, SceneObject* parent = nullptr) {
        SceneObject* o = engine.CreateObject(name);
        o->SetParent(parent ? parent : canvasObject, false);
        auto* rect = o->AddComponent<RectTransform>();
        // With anchors and pivot all at the parent's bottom-left corner, size delta and anchored
        // position are simply the rectangle's size and corner.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({r.width, r.height});
        rect->SetAnchoredPosition({r.x, r.y});
        return o;
    }
    SceneObject* ImageWidget(const char* name, UiRect r, SceneObject* parent = nullptr) {
        SceneObject* o = Widget(name, r, parent);
        o->AddComponent<Image>();
        return o;
    }

    // One frame with these input events.
    void Frame(std::initializer_list<InputEvent> events_ = {}) {
        // The order matters: the input state starts its new frame first, then takes the events,
        // and the engine steps last so that its systems see them.
        input.BeginFrame();
        for (const InputEvent& e : events_)
            input.Apply(e);
        engine.Step(1.0 / 60);
    }
    static InputEvent MouseMove(float x, float y) { return {InputEventType::MouseMove, "", x, y}; }
    // Gives no position, so a click on a widget needs a MouseMove before it.
    static InputEvent MouseDown() { return {InputEventType::MouseDown, "left"}; }
    static InputEvent MouseUp() { return {InputEventType::MouseUp, "left"}; }
    static InputEvent Key(const char* name) { return {InputEventType::KeyDown, name}; }
    static InputEvent KeyUp(const char* name) { return {InputEventType::KeyUp, name}; }
    static InputEvent Pad(const char* name) { return {InputEventType::PadButtonDown, name}; }
    static InputEvent PadUp(const char* name) { return {InputEventType::PadButtonUp, name}; }

    Engine engine;
    InputState input;
    // Not owned here: these point into `engine` and are valid as long as it lives.
    EventSystem* events = nullptr;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace bb::test
