#pragma once
// SingletonComponent<T>: the one instance of a manager component T, reached through T::Instance().
//
//   class GameManager : public SingletonComponent<GameManager> { BB_COMPONENT(GameManager) ... };
//
// The first T created registers itself (in Awake) and its object survives scene loads; a later T
// logs "Duplicate T detected. Destroying extra instance." and destroys its own object. A registered
// instance whose object has been destroyed counts as none (it is held as a Ref). Once the
// application quits (T's OnApplicationQuit, or the engine quitting or being torn down) Instance()
// answers empty with a warning, for the rest of the run.
//
// A manager whose fields name objects of one scene declares `static constexpr bool kLivesWithScene
// = true`: it stays in its scene (no survival across loads, it goes with the scene) and Instance()
// makes none on demand (empty, without a warning, while its scene is not loaded).
//
// What T keeps for a run (its instance, its lock, its quitting flag) lives in the engine
// (Engine::Slot): Instance() reads the current engine's, Awake its own engine's, so every engine
// starts with no manager registered and none quitting, whatever an earlier one did.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

#include <mutex>
#include <string>

namespace game {

template <class T> class SingletonComponent : public bb::Component {
public:
    // The registered T; if there is none, a new object "<T> (Singleton)" with a T on it (kept
    // across scene loads). Empty, with a warning, once the application is quitting; empty outside
    // an engine. Takes T's re-entrant lock on every call. Main thread.
    static T* Instance();

protected:
    // Creation-time registration; an override calls this first and skips its own set-up when
    // object().destroyPending() (a duplicate on its way out).
    void Awake() override;
    // Marks T as no longer available; an override calls this too.
    void OnApplicationQuit() override;
    // A manager's exceptions never disable it: whatever it holds would go with it.
    bool keepsRunningAfterFaults() const override { return true; }

private:
    static constexpr bool LivesWithScene() {
        if constexpr (requires { T::kLivesWithScene; }) {
            return T::kLivesWithScene;
        } else {
            return false;
        }
    }

    // T's state for one run, one per engine.
    struct State {
        bb::Ref<T> instance;
        std::recursive_mutex lockObj;
        bool isApplicationQuitting = false;
    };
};

template <class T> T* SingletonComponent<T>::Instance() {
    bb::Engine* engine = bb::Engine::Current();
    if (engine == nullptr) {
        bb::Log::Warning("{} instance is not available: no engine is running", T::kTypeName);
        return nullptr;
    }
    State& state = engine->Slot<State>();
    if (engine->quitting()) state.isApplicationQuitting = true;
    if (state.isApplicationQuitting) {
        bb::Log::Warning("{} instance is no longer available: the application is quitting", T::kTypeName);
        return nullptr;
    }
    std::lock_guard lock(state.lockObj);
    if constexpr (LivesWithScene()) {
        return state.instance.get();
    }
    if (!state.instance) {
        bb::SceneObject* object = engine->CreateObject(std::string(T::kTypeName) + " (Singleton)");
        state.instance = object->template AddComponent<T>();
        engine->DontDestroyOnLoad(object);
    }
    return state.instance.get();
}

template <class T> void SingletonComponent<T>::Awake() {
    State& state = engine().template Slot<State>();
    std::lock_guard lock(state.lockObj);
    if (!state.instance) {
        state.instance = static_cast<T*>(this);
        if constexpr (!LivesWithScene()) engine().DontDestroyOnLoad(&object());
    } else if (state.instance.get() != this) {
        bb::Log::Warning("Duplicate {} detected. Destroying extra instance.", T::kTypeName);
        engine().Destroy(&object());
    }
}

template <class T> void SingletonComponent<T>::OnApplicationQuit() {
    engine().template Slot<State>().isApplicationQuitting = true;
}

} // namespace game
