#pragma once
// EventDoor<Args...>: how game code reaches one event of the hub of a run. It holds no handlers:
// each call goes to the EventHub of an engine (a component's own engine when the target is a
// component, else the current engine). Outside an engine there is nothing to raise, and a handler
// added there is dropped with a warning.
//
//   EventHandler::StartGameEvent.Add(this, &SaveLoadManager::OnStartGame);

#include "engine/core/Component.h"
#include "engine/io/Log.h"
#include "game/framework/Event.h"
#include "game/framework/EventHub.h"

#include <cstddef>
#include <type_traits>

namespace game {

template <class... Args> class EventDoor {
public:
    using Which = Event<Args...> EventHub::*;
    constexpr EventDoor(const char* name, Which which) : m_name(name), m_which(which) {}

    // Adds `operation` on `target` after the existing handlers.
    template <class C> void Add(C* target, void (C::*operation)(Args...)) const {
        if (Event<Args...>* e = For(target)) {
            e->Add(target, operation);
        } else {
            Dropped();
        }
    }
    // Adds a plain function after the existing handlers.
    void Add(void (*function)(Args...)) const {
        if (Event<Args...>* e = Current()) {
            e->Add(function);
        } else {
            Dropped();
        }
    }
    // Removes the last-added handler of `operation` on `target`; nothing if there is none.
    template <class C> void Remove(C* target, void (C::*operation)(Args...)) const {
        if (Event<Args...>* e = For(target)) e->Remove(target, operation);
    }
    // Removes the last-added handler of `function`; nothing if there is none.
    void Remove(void (*function)(Args...)) const {
        if (Event<Args...>* e = Current()) e->Remove(function);
    }
    // Calls every handler of the current engine's event once, in the order added.
    void Raise(Args... args) const {
        if (const Event<Args...>* e = Current()) e->Raise(args...);
    }
    // How many handlers the current engine's event holds.
    std::size_t Count() const {
        const Event<Args...>* e = Current();
        return e ? e->Count() : 0;
    }

private:
    Event<Args...>* Current() const {
        EventHub* hub = EventHub::Current();
        return hub ? &(hub->*m_which) : nullptr;
    }
    template <class C> Event<Args...>* For(C* target) const {
        if constexpr (std::is_base_of_v<bb::Component, C>) {
            if (target != nullptr) return &(EventHub::Of(target->engine()).*m_which);
        }
        return Current();
    }
    void Dropped() const { bb::Log::Warning("{}: no engine is running; the handler is dropped", m_name); }

    const char* m_name; // for the warning
    Which m_which;
};

} // namespace game
