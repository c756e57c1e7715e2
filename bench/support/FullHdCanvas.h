#pragma once
// The UI benchmarks' stage: a 1920x1080 screen with one canvas of that reference resolution, and a
// widget of `size` on it, ready for the components a benchmark measures.

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace bench {

inline bb::SceneObject* FullHdWidget(bb::Engine& engine, bb::EventSystem& events, const std::string& name,
                                     bb::Vec2 size) {
    events.SetScreenSize({1920, 1080});
    bb::SceneObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<bb::RectTransform>();
    canvas->AddComponent<bb::Canvas>()->referenceResolution = {1920, 1080};
    bb::SceneObject* widget = engine.CreateObject(name);
    widget->SetParent(canvas, false);
    widget->AddComponent<bb::RectTransform>()->SetSizeDelta(size);
    return widget;
}

} // namespace bench
