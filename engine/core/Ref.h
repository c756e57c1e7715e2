#pragma once
// Ref<T>: a checked reference to a scene object or component. It reads as none once its target
// is destroyed (at the end of the frame of the Destroy call), so game state never dangles.

#include "engine/core/Object.h"

#include <type_traits>

namespace bb {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_handle(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : m_handle(other.handle()) {}

    // The target, or nullptr once it has been destroyed.
    T* get() const { return static_cast<T*>(ResolveHandle(m_handle)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Handle handle() const { return m_handle; }
    void reset() { m_handle = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_handle == b.m_handle; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

    // A Ref<T> to `object` if it is a T, else none.
    template <class U> static Ref Cast(U* object) { return Ref(dynamic_cast<T*>(object)); }

private:
    Handle m_handle;
};

} // namespace bb
