#pragma once
// SingletonBase<T>: the one instance of a plain class T, made with T's argument-less constructor on
// first use and kept until the program ends.
//
//   class AndroidInteraction : public SingletonBase<AndroidInteraction> { ... };

#include <atomic>
#include <mutex>

namespace game {

template <class T> class SingletonBase {
public:
    // The instance, made on first use. Reads without locking once it exists; the first use
    // takes the lock and checks again, so concurrent first uses make one T.
    static T& Instance() {
        if (T* existing = instance.load(std::memory_order_acquire)) return *existing;
        std::lock_guard lock(locker);
        T* existing = instance.load(std::memory_order_relaxed);
        if (existing == nullptr) {
            existing = new T(); // lives until the program ends
            instance.store(existing, std::memory_order_release);
        }
        return *existing;
    }

protected:
    SingletonBase() = default;

private:
    static inline std::atomic<T*> instance{nullptr};
    static inline std::recursive_mutex locker;
};

} // namespace game
