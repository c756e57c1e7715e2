#pragma once
// Engine: owns the scene objects, scenes, clock, routines, systems (tweens among them) and the
// per-run state slots, and advances one frame per Step() in the documented order (docs/frame-order.md). One
// engine is one run, and one engine is current at a time: static facades (Time, Screen, Camera::main,
// Log frame numbers, the game's singletons and event hub) are doors to Engine::Current() and own no
// state of their own (docs/per-run-state.md).

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SlotStore.h"
#include "engine/core/Time.h"
#include "engine/io/FileWriterConfig.h"
#include "engine/io/ReadStatus.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace bb {

class FileWriter;
class ProjectSettings;
struct StagedObjects;
class TemplateStore;
namespace internal {
class RoutineScheduler;
class ComponentLists;
class ScenePrefetch;
} // namespace internal

struct EngineConfig {
    std::filesystem::path assetRoot; // empty: the source tree's assets/ (or $BUGBOUND_ASSETS)
    bool headless = true;
    // Where assets read once are kept between runs in a quicker form (skeletons); empty: nowhere.
    std::filesystem::path cacheFolder;
    // The durable writes' background writer. Keep it deterministic wherever the frame time is
    // fixed, so that write errors reach the log at the same frames every run.
    FileWriterConfig files;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine stepping now, else the engine made last and not yet destroyed; nullptr outside one.
    static Engine* Current();

    // ---- the frame ---------------------------------------------------------------------------
    // Advances one frame whose real duration was `realSeconds`.
    void Step(double realSeconds);
    TimeState& time() { return m_time; }
    const TimeState& time() const { return m_time; }
    bool headless() const { return m_config.headless; }
    // Asks the loop to stop after this frame (a quit event, Exit in the menu).
    void RequestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }
    // Runs OnApplicationQuit on every component, once, then waits for the queued file writes. The
    // destructor calls it if nobody has.
    void Quit();
    bool quitting() const { return m_quitting; }

    // ---- objects -----------------------------------------------------------------------------
    // A new active root object in `scene` (the persistent scene when nullptr).
    SceneObject* CreateObject(std::string name, Scene* scene = nullptr);
    // A deep copy of `original` with every component and child; references inside the copied
    // subtree point at the copies. The copy is active if the original is active in itself.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const SceneObject& original, Vec3 position, SceneObject* parent = nullptr);
    // Destroys `object` and its children at the end of this frame, or after `delay` game seconds.
    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Component* component);
    // The first object active in the hierarchy named `name`; "A/B" walks children from root A.
    SceneObject* Find(std::string_view name) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every live object, in creation order.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return m_objects; }
    // Grows whenever the hierarchy changes (a parent set or cleared), a component is attached, or
    // an object or component is marked for destruction: caches of the tree compare it.
    std::uint64_t structureVersion() const { return m_structureVersion; }

    // ---- moves --------------------------------------------------------------------------------
    // Systems that follow where things are (render culling, physics) read the objects whose
    // transform changed instead of checking every object. A move of an object moves its subtree:
    // the reader walks the children.
    enum MoveReader : std::uint8_t { kMovesForRender = 0, kMovesForPhysics = 1 };
    // Hands over the objects (adopted, alive) whose own transform changed since this reader's last
    // call, each once, and starts a new list. The first call only starts listing: a reader takes
    // stock of everything before it.
    void TakeMoved(MoveReader reader, std::vector<SceneObject*>& out);

    // ---- scenes ------------------------------------------------------------------------------
    Scene* persistentScene() { return m_scenes.front().get(); }
    Scene* GetSceneByName(std::string_view name) const;
    // Loads assets/scenes/<name>.json now, into the persistent scene. Returns false (logged) on
    // bad data, with nothing of the file left behind.
    bool LoadPersistentScene(const std::string& name);
    // Requests a scene load; its objects come up at the start of the next frame. In Single mode
    // every other non-persistent scene is unloaded first.
    AsyncOperation LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Unloads a scene at the end of this frame; the operation completes then.
    AsyncOperation UnloadSceneAsync(const std::string& name);
    // The scene that copies without a parent join when their original is a template.
    Scene* activeScene() const;
    void SetActiveScene(Scene* scene);
    // Moves a root object into the persistent scene, so unloading its scene keeps it.
    void DontDestroyOnLoad(SceneObject* object);
    // Loads a scene file's objects into `scene` right away (tests, tools); nothing on a failure.
    ReadStatus InstantiateSceneFile(const std::filesystem::path& file, Scene* scene);
    // The root object of template assets/templates/<name>.json (loaded once, kept inactive).
    SceneObject* GetTemplate(const std::string& name, std::string& error);
    const std::filesystem::path& assetRoot() const { return m_assetRoot; }
    const std::filesystem::path& cacheFolder() const { return m_config.cacheFolder; }
    const ProjectSettings& projectSettings() const { return *m_settings; }

    // ---- per-run state ------------------------------------------------------------------------
    // This engine's one T, made on first use (T's argument-less constructor) and destroyed with the
    // engine after every object and system, so OnDisable and OnDestroy can still reach it.
    template <class T> T& Slot() { return m_slots.Get<T>(); }
    // This engine's T if it has been made, else nullptr.
    template <class T> T* FindSlot() const { return m_slots.Find<T>(); }

    // ---- routines, systems -------------------------------------------------------------------
    internal::RoutineScheduler& routines() { return *m_routines; }
    // Durable file writes off the main thread (save files, prefs). Preferences use the writer of
    // the current engine (as it stands when an engine is made or destroyed).
    FileWriter& files() { return *m_files; }
    // Adds a frame system; systems run in the order added.
    template <class T> T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        m_systems.push_back(std::move(system));
        return ref;
    }
    template <class T> T* GetSystem() const {
        for (const auto& s : m_systems) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class Component;
    struct PendingLoad {
        std::string name;
        Scene* scene;
        AsyncOperation op;
        std::shared_ptr<internal::ScenePrefetch> prefetch; // its file, being read and parsed
    };
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double at;
    };

    // OnEnable has run and OnDisable has not: enabled, awake, active and not being destroyed.
    static bool Runnable(const Component& c) { return c.m_enabledCalled; }
    static bool Updatable(const Component& c) { return c.m_updatable; }

    // Stage helpers.
    void InstantiatePendingScenes();
    ReadStatus InstantiatePrefetched(const std::filesystem::path& file, internal::ScenePrefetch& prefetch,
                                     Scene* scene);
    ReadStatus InstantiateDocument(const nlohmann::json& document, const std::filesystem::path& file,
                                   Scene* scene);
    void AddStaged(StagedObjects& staged, Scene* scene);
    void AdvanceTime(double realSeconds);
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyPending();
    void CompleteUnloads();

    // Lifecycle plumbing used by SceneObject and Component.
    void Adopt(SceneObject* object);
    void OnComponentAttached(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void MarkDestroy(SceneObject* object);
    friend class Transform;
    void NoteMoved(SceneObject& object);
    void AddObject(std::unique_ptr<SceneObject> object);
    void DestroyNow(SceneObject* object);
    void DestroyComponentNow(Component* c);
    Scene* AddScene(const std::string& name);

    SlotStore m_slots; // first: every other member may reach it while it is destroyed
    EngineConfig m_config;
    std::filesystem::path m_assetRoot;
    std::unique_ptr<ProjectSettings> m_settings;
    TimeState m_time;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    int m_nextSceneId = 1;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::unique_ptr<internal::ComponentLists> m_lists;
    std::unique_ptr<internal::RoutineScheduler> m_routines;
    std::unique_ptr<FileWriter> m_files;
    std::unique_ptr<TemplateStore> m_templates;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::vector<PendingLoad> m_pendingLoads;
    std::vector<std::pair<Scene*, AsyncOperation>> m_pendingUnloads;
    std::vector<SceneObject*> m_destroyQueue;
    std::vector<Component*> m_componentDestroyQueue;
    std::vector<Ref<Component>> m_startQueue;
    std::vector<Ref<Component>> m_parked; // due to start but not runnable (inactive, disabled)
    bool m_parkedWoken = false;           // a component not yet started was enabled since
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::uint64_t m_componentSequence = 0;
    std::uint64_t m_structureVersion = 1;
    std::uint64_t m_objectCount = 0;      // objects ever added, for listOrder
    std::vector<SceneObject*> m_moved[2]; // by MoveReader
    std::uint8_t m_moveReaders = 0;       // readers that have called TakeMoved
    bool m_quitRequested = false;
    bool m_quitting = false;
    bool m_quitDone = false;
    Scene* m_activeScene = nullptr;
};

template <class T> T* Engine::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : m_objects) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& o : m_objects) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        o->GetComponents<T>(out);
    }
    return out;
}

} // namespace bb
