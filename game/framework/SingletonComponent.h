#pragma once
// SingletonComponent<T>: the one instance of a manager component T, reached through T::Instance().
//
//   class GameManager : public SingletonComponent<GameManager> { BB_COMPONENT(GameManager) ... };
//
// The first T created registers itself (in Awake) and its object survives scene loads; a later T
// logs "Duplicate T detected. Destroying extra instance." and destroys its own object. A registered
// instance whose object has been destroyed counts as none (it is held as a Ref), so the state stays
// sound when a process runs several engines one after another. Once the application quits (T's
// OnApplicationQuit, or the engine quitting or being torn down) Instance() answers empty with a
// warning, for good: tests that make a new engine call ResetSingletonsForTests() first.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

#include <mutex>
#include <string>

namespace game {

namespace internal {
// Records a type's reset, once per type, for ResetSingletonsForTests.
void TrackSingletonType(void (*reset)());
} // namespace internal

// Tests only: forgets every manager type's registered instance and clears its quitting flag, as
// if the process had just started. Call it before making an engine that follows another.
void ResetSingletonsForTests();

template <class T> class SingletonComponent : public bb::Component {
public:
    // The registered T; if there is none, a new object "<T> (Singleton)" with a T on it (kept
    // across scene loads). Empty, with a warning, once the application is quitting; empty outside
    // an engine. Takes T's re-entrant lock on every call. Main thread.
    static T* Instance();

    // Tests only: forgets this type's instance and clears its quitting flag.
    static void ResetForTests();

protected:
    // Creation-time registration; an override calls this first and skips its own set-up when
    // object().destroyPending() (a duplicate on its way out).
    void Awake() override;
    // Marks T as no longer available; an override calls this too.
    void OnApplicationQuit() override;
    // A manager's exceptions never disable it: whatever it holds would go with it.
    bool keepsRunningAfterFaults() const override { return true; }

private:
    static void Track() {
        [[maybe_unused]] static const bool tracked = (internal::TrackSingletonType(&ResetForTests), true);
    }

    static inline bb::Ref<T> instance;
    static inline std::recursive_mutex lockObj;
    static inline bool isApplicationQuitting = false;
};

template <class T> T* SingletonComponent<T>::Instance() {
    Track();
    bb::Engine* engine = bb::Engine::Current();
    if (engine != nullptr && engine->quitting()) isApplicationQuitting = true;
    if (isApplicationQuitting) {
        bb::Log::Warning("{} instance is no longer available: the application is quitting", T::kTypeName);
        return nullptr;
    }
    std::lock_guard lock(lockObj);
    if (!instance) {
        if (engine == nullptr) {
            bb::Log::Warning("{} instance is not available: no engine is running", T::kTypeName);
            return nullptr;
        }
        bb::SceneObject* object = engine->CreateObject(std::string(T::kTypeName) + " (Singleton)");
        instance = object->template AddComponent<T>();
        engine->DontDestroyOnLoad(object);
    }
    return instance.get();
}

template <class T> void SingletonComponent<T>::ResetForTests() {
    std::lock_guard lock(lockObj);
    instance.reset();
    isApplicationQuitting = false;
}

template <class T> void SingletonComponent<T>::Awake() {
    Track();
    std::lock_guard lock(lockObj);
    if (!instance) {
        instance = static_cast<T*>(this);
        engine().DontDestroyOnLoad(&object());
    } else if (instance.get() != this) {
        bb::Log::Warning("Duplicate {} detected. Destroying extra instance.", T::kTypeName);
        engine().Destroy(&object());
    }
}

template <class T> void SingletonComponent<T>::OnApplicationQuit() {
    isApplicationQuitting = true;
}

} // namespace game
