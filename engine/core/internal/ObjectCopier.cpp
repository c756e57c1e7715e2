/*
 * Copies an object with its descendants in two passes. The first builds the objects and components
 * and records each original's handle with its copy; the second copies the component fields, using
 * that record. Ownership of every new object goes to the caller's list, parents ahead of their
 * children.
 */
#include "engine/core/internal/ObjectCopier.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace bb {

namespace {
struct Pair {
    const Component* from;
    Component* to;
};

SceneObject* CopyNode(const SceneObject& original, SceneObject* parent, CopyContext& ctx,
                      std::vector<Pair>& pairs, std::vector<std::unique_ptr<SceneObject>>& out) {
    auto copy = std::make_unique<SceneObject>(original.engine(), original.name());
    // Taken before the move: the pointer stays good because only ownership passes to the list.
    SceneObject* o = copy.get();
    out.push_back(std::move(copy));
    o->SetTag(original.tag());
    o->SetLayer(original.layer());
    o->SetActive(original.activeSelf());
    const Transform& t = original.transform();
    o->transform().SetLocalPosition(t.localPosition());
    o->transform().SetLocalEulerAngles(t.localEulerAngles());
    o->transform().SetLocalScale(t.localScale());
    // False keeps the local values set just above; keeping the world position instead would shift
    // the copy relative to its parent.
    if (parent) o->SetParent(parent, false);
    ctx.copies[CopyContext::Key(original.handle())] = o;
    for (const auto& c : original.components()) {
        Component* cc = o->AddComponent(c->type());
        cc->SetEnabled(c->enabled());
        ctx.copies[CopyContext::Key(c->handle())] = cc;
        pairs.push_back({c.get(), cc});
    }
    for (const SceneObject* child : original.children())
        CopyNode(*child, o, ctx, pairs, out);
    return o;
}
} // namespace

SceneObject* ObjectCopier::Copy(const SceneObject& original, std::vector<std::unique_ptr<SceneObject>>& out) {
    CopyContext ctx;
    std::vector<Pair> pairs;
    // The copied root starts without a parent, even if the original has one.
    SceneObject* root = CopyNode(original, nullptr, ctx, pairs, out);
    // Fields last: by now every object a reference could point at has its copy.
    for (const Pair& p : pairs) {
        // Both ends of a pair share one type record, so the original's field list fits the copy
        // too.
        for (const FieldInfo& f : p.from->type().fields())
            f.copy(*p.from, *p.to, ctx);
    }
    return root;
}

} // namespace bb
