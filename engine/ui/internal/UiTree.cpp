#include "engine/ui/internal/UiTree.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace bb::internal {
namespace {

template <class T, class Fn> void Visit(SceneObject& object, const Fn& fn) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled()) fn(t);
    }
    for (SceneObject* child : object.children())
        Visit<T>(*child, fn);
}

} // namespace

std::vector<Canvas*> RootCanvases(Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* c : engine.FindObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void CollectGraphics(Engine& engine, std::vector<UiGraphic>& out) {
    for (Canvas* canvas : RootCanvases(engine)) {
        Visit<Graphic>(canvas->object(), [&](Graphic* g) { out.push_back({g, canvas}); });
    }
}

void CollectSelectables(Engine& engine, std::vector<Selectable*>& out) {
    for (Canvas* canvas : RootCanvases(engine)) {
        Visit<Selectable>(canvas->object(), [&](Selectable* s) { out.push_back(s); });
    }
}

Modal* TopmostModal(Engine& engine) {
    Modal* topmost = nullptr;
    for (Canvas* canvas : RootCanvases(engine)) {
        Visit<Modal>(canvas->object(), [&](Modal* m) { topmost = m; });
    }
    return topmost;
}

bool IsWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (o == &root) return true;
    }
    return false;
}

} // namespace bb::internal
