#pragma once
// Event<Args...>: a list of handlers, each a (target, operation) pair, called in the order added.
//
//   hub.StartGameEvent.Add(this, &SaveLoadManager::OnStartGame);
//
// Adding a handler twice calls it twice; removing takes out the last-added occurrence with the same
// target and operation. Add and Remove replace the list, so a raise under way goes on over the list
// as it was when it began. A target that is an engine object (a component) is held by handle: once
// it is destroyed its handlers are skipped instead of called. Main thread only.

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace game {

template <class... Args> class Event {
public:
    constexpr Event() = default;

    // Adds `operation` on `target` after the existing handlers.
    template <class C> void Add(C* target, void (C::*operation)(Args...)) {
        Replace([&](List& list) { list.push_back(std::make_shared<Member<C>>(target, operation)); });
    }
    // Adds a plain function after the existing handlers.
    void Add(void (*function)(Args...)) {
        Replace([&](List& list) { list.push_back(std::make_shared<Function>(function)); });
    }
    // Removes the last-added handler of `operation` on `target`; nothing if there is none.
    template <class C> void Remove(C* target, void (C::*operation)(Args...)) {
        RemoveLast(Member<C>(target, operation));
    }
    // Removes the last-added handler of `function`; nothing if there is none.
    void Remove(void (*function)(Args...)) { RemoveLast(Function(function)); }

    // Calls every handler once, in the order added.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> handlers = m_handlers;
        if (!handlers) return;
        for (const auto& h : *handlers)
            h->Call(args...);
    }
    // How many handlers the list holds (destroyed targets included).
    std::size_t Count() const { return m_handlers ? m_handlers->size() : 0; }

private:
    struct Handler {
        virtual ~Handler() = default;
        virtual void Call(Args... args) const = 0;
        virtual bool Same(const Handler& other) const = 0;
    };
    using List = std::vector<std::shared_ptr<const Handler>>;

    template <class C> struct Member final : Handler {
        static constexpr bool kEngineObject = std::is_base_of_v<bb::Object, C>;
        C* target;
        bb::Handle handle; // engine objects: the target counts only while this resolves
        void (C::*operation)(Args...);
        Member(C* t, void (C::*op)(Args...)) : target(t), operation(op) {
            if constexpr (kEngineObject)
                handle = t ? static_cast<const bb::Object*>(t)->handle() : bb::Handle{};
        }
        void Call(Args... args) const override {
            if constexpr (kEngineObject) {
                if (bb::ResolveHandle(handle) == nullptr) return;
            }
            if (target) (target->*operation)(args...);
        }
        bool Same(const Handler& other) const override {
            const auto* o = dynamic_cast<const Member*>(&other);
            if (!o || o->operation != operation) return false;
            if constexpr (kEngineObject) return o->handle == handle;
            return o->target == target;
        }
    };
    struct Function final : Handler {
        void (*function)(Args...);
        explicit Function(void (*f)(Args...)) : function(f) {}
        void Call(Args... args) const override {
            if (function) function(args...);
        }
        bool Same(const Handler& other) const override {
            const auto* o = dynamic_cast<const Function*>(&other);
            return o && o->function == function;
        }
    };

    template <class Edit> void Replace(Edit&& edit) {
        auto list = m_handlers ? std::make_shared<List>(*m_handlers) : std::make_shared<List>();
        edit(*list);
        m_handlers = std::move(list);
    }
    void RemoveLast(const Handler& probe) {
        if (!m_handlers) return;
        for (auto it = m_handlers->rbegin(); it != m_handlers->rend(); ++it) {
            if (!(*it)->Same(probe)) continue;
            auto list = std::make_shared<List>(*m_handlers);
            list->erase(list->begin() + (std::distance(it, m_handlers->rend()) - 1));
            m_handlers = std::move(list);
            return;
        }
    }

    std::shared_ptr<const List> m_handlers;
};

} // namespace game
