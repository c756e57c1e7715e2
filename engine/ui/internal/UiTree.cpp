#include "engine/ui/internal/UiTree.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace bb::internal {
namespace {

// What the last walk was made from; any difference means walking again.
struct UiKey {
    std::uint64_t structure = 0, canvases = 0, graphics = 0, selectables = 0;
    std::vector<int> rootOrders;
};

struct UiCache {
    UiKey key;
    bool built = false;
    UiFrame frame;
};

UiKey KeyOf(Engine& engine, const std::vector<Canvas*>& roots) {
    UiKey key{engine.structureVersion(),
              LiveList<Canvas>::Of(engine).version(),
              LiveList<Graphic>::Of(engine).version(),
              LiveList<Selectable>::Of(engine).version(),
              {}};
    for (const Canvas* c : roots)
        key.rootOrders.push_back(c->sortingOrder);
    return key;
}

std::vector<Canvas*> FindRoots(Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* c : LiveList<Canvas>::Of(engine).items()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Ties as the objects are listed, then as the components sit on one object.
        if (a->object().listOrder() != b->object().listOrder())
            return a->object().listOrder() < b->object().listOrder();
        return a->creationOrder() < b->creationOrder();
    });
    return roots;
}

void Visit(SceneObject& object, const Canvas* root, const Canvas* nearest, UiFrame& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& owned : object.components()) {
        Component& c = *owned;
        if (!c.isActiveAndEnabled()) continue;
        if (LiveList<Canvas>::Holds(c)) nearest = static_cast<const Canvas*>(&c);
    }
    for (const auto& owned : object.components()) {
        Component& c = *owned;
        if (!c.isActiveAndEnabled()) continue;
        if (LiveList<Graphic>::Holds(c)) out.graphics.push_back({static_cast<Graphic*>(&c), root});
        if (LiveList<Modal>::Holds(c)) out.topmostModal = static_cast<Modal*>(&c);
        if (LiveList<Selectable>::Holds(c))
            out.selectables.push_back({static_cast<Selectable*>(&c), nearest});
    }
    for (SceneObject* child : object.children())
        Visit(*child, root, nearest, out);
}

// Compared in place (asked several times a frame, so no key is built for the asking). The lists'
// versions first: while they are unchanged the cached roots still live, and only then may their
// sorting orders be read (a destroyed canvas has left its list, so its version moved on).
bool StillCurrent(Engine& engine, const UiCache& cache) {
    const UiKey& key = cache.key;
    if (!cache.built || key.structure != engine.structureVersion() ||
        key.canvases != LiveList<Canvas>::Of(engine).version() ||
        key.graphics != LiveList<Graphic>::Of(engine).version() ||
        key.selectables != LiveList<Selectable>::Of(engine).version())
        return false;
    const std::vector<Canvas*>& roots = cache.frame.roots;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i]->sortingOrder != key.rootOrders[i]) return false;
    }
    return true;
}

} // namespace

const UiFrame& CurrentUi(Engine& engine) {
    UiCache& cache = engine.Slot<UiCache>();
    if (StillCurrent(engine, cache)) return cache.frame;
    UiFrame& frame = cache.frame;
    frame = UiFrame{};
    frame.roots = FindRoots(engine);
    for (Canvas* canvas : frame.roots)
        Visit(canvas->object(), canvas, canvas, frame);
    cache.key = KeyOf(engine, frame.roots);
    cache.built = true;
    return frame;
}

bool IsWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (o == &root) return true;
    }
    return false;
}

} // namespace bb::internal
