#pragma once
// UiEvent: a list of C++ listeners of a widget event (a click, a value change), run in the order
// added. Listeners may add or remove listeners while it runs; the change applies from the next Invoke.
// A listener belongs to the component whose hook added it: its exceptions are reported under that
// component's name (HookGuard), and the other listeners still run.

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"

#include <functional>
#include <utility>
#include <vector>

namespace bb {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; the id removes it.
    int AddListener(Listener listener) {
        m_listeners.push_back({++m_lastId, Guarded(std::move(listener))});
        return m_lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    std::size_t listenerCount() const { return m_listeners.size(); }
    void Invoke(Args... args) const {
        const auto snapshot = m_listeners;
        for (const auto& entry : snapshot)
            entry.second(args...);
    }

private:
    static Listener Guarded(Listener listener) {
        return [owner = Ref<Component>(HookGuard::Running()), listener = std::move(listener)](Args... args) {
            HookGuard::RunCallback(owner.get(), "UI listener", [&] { listener(args...); });
        };
    }

    std::vector<std::pair<int, Listener>> m_listeners;
    int m_lastId = 0;
};

} // namespace bb
