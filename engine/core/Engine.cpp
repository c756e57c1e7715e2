/*
 * Drives one run frame by frame: Step calls the scene loads, systems, clock, starts, fixed steps,
 * updates, routines, destruction and rendering in a fixed order. Requests made by hooks mostly
 * wait in queues: LoadScene fills one that the next Step empties, while Destroy and
 * UnloadSceneAsync fill others that are drained near the end of the frame. Objects that are
 * created, copied or read from a file go through AddObject first and Adopt after, so they are
 * listed before their hooks run. Activate, Deactivate and DestroyComponentNow then guard the
 * lifecycle hooks with flags on the component. A global pointer names the current engine, and the
 * constructor, Step, Quit and the destructor keep it right.
 */
#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/internal/ComponentLists.h"
#include "engine/core/internal/ObjectCopier.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/core/internal/ScenePrefetch.h"
#include "engine/core/internal/TemplateStore.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"

#include <algorithm>
#include <cstdlib>

namespace bb {

namespace {
// Not owning. Step and Quit put the earlier value back when they end, so one engine can step
// inside another.
Engine* g_current = nullptr;

// Every engine not yet destroyed, in the order made: the current one falls back on the latest.
std::vector<Engine*>& LiveEngines() {
    // Local to the function, so it is built on the first call and is ready even for an engine made
    // during static initialisation.
    static std::vector<Engine*> live;
    return live;
}

// The configured path wins, then the environment variable if it is set and not blank, then the
// source folder fixed at build time. Whether the folder exists is not checked here.
std::filesystem::path ResolveAssetRoot(const std::filesystem::path& configured) {
    if (!configured.empty()) return configured;
    if (const char* env = std::getenv("BUGBOUND_ASSETS"); env && *env) return env;
    return std::filesystem::path(BUGBOUND_SOURCE_DIR) / "assets";
}
} // namespace

Engine* Engine::Current() {
    return g_current;
}

// Members are built in the order the class declares them. The config is moved into m_config, so
// later initialisers must read the member and not the parameter.
Engine::Engine(EngineConfig config)
    : m_config(std::move(config)), m_assetRoot(ResolveAssetRoot(m_config.assetRoot)),
      m_settings(std::make_unique<ProjectSettings>()), m_lists(std::make_unique<internal::ComponentLists>()),
      m_routines(std::make_unique<internal::RoutineScheduler>(m_time)),
      m_files(std::make_unique<FileWriter>(m_config.files)),
      m_templates(std::make_unique<TemplateStore>(*this)) {
    LiveEngines().push_back(this);
    g_current = this;
    Preferences::UseWriter(m_files.get());
    const auto settingsFile = m_assetRoot / "project.json";
    // A project without this file keeps the settings as constructed. A file that fails to load is
    // logged and the engine still comes up.
    if (std::filesystem::exists(settingsFile)) {
        if (ReadStatus status = m_settings->Load(settingsFile); !status) {
            Log::Error("Project settings: {}", status.message());
        }
    }
    // Must be the first scene made: persistentScene() and activeScene() take the front of
    // m_scenes, and the clean-up passes spare persistent scenes, so it stays there.
    Scene* persistent = AddScene("Persistent");
    persistent->persistent = true;
    persistent->loaded = true;
}

Engine::~Engine() {
    // Current while it goes, so the hooks that run now reach this engine's state.
    Engine* outer = g_current;
    g_current = this;
    // Does nothing if the loop has already quit. Otherwise OnApplicationQuit runs here, while
    // systems and objects are still whole.
    Quit();
    for (auto& s : m_systems)
        s->Shutdown(*this);
    m_routines->StopAll();
    // Every object goes, with its OnDisable and OnDestroy, roots first.
    for (auto& o : m_objects) {
        // Roots are enough, since marking and destroying both walk down to the children.
        if (!o->m_parent && !o->m_dead) MarkDestroy(o.get());
    }
    DestroyPending();
    m_objects.clear();
    m_templates.reset();
    m_systems.clear();
    // Cleared while this engine is still current and its file writer exists, so a slot's
    // destructor can use both.
    m_slots.Clear();
    m_files->Flush(); // what OnDisable and OnDestroy saved
    auto& live = LiveEngines();
    std::erase(live, this);
    // The engine that was current before may be this one or one already gone, so its address is
    // only compared with the live list and not followed. With A and B alive and A current,
    // destroying B gives A back; if B itself was current, the newest survivor takes over.
    const bool outerLives = outer != this && std::find(live.begin(), live.end(), outer) != live.end();
    g_current = outerLives ? outer : (live.empty() ? nullptr : live.back());
    // Has to happen before the members go, or Preferences would keep a pointer to this engine's
    // freed writer.
    Preferences::UseWriter(g_current ? g_current->m_files.get() : nullptr);
}

// Scenes are held by unique_ptr, so the pointer returned stays valid while the vector grows. The
// name is not checked for duplicates, but the id comes from a counter and is not reused.
Scene* Engine::AddScene(const std::string& name) {
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->id = m_nextSceneId++;
    m_scenes.push_back(std::move(scene));
    return m_scenes.back().get();
}

// ---- the frame ---------------------------------------------------------------------------------

void Engine::Step(double realSeconds) {
    Engine* previous = g_current;
    g_current = this;
    // Raised before anything else runs, so the log, the file writer and the hooks of this step
    // agree on the frame number.
    ++m_time.frameCount;
    Log::SetFrame(m_time.frameCount);
    Log::DeliverQueued();
    m_files->BeginFrame(m_time.frameCount);
    // Comes before the starts, so the active components of a scene requested last frame get Awake,
    // OnEnable and Start within this one step.
    InstantiatePendingScenes(); // 1
    for (auto& s : m_systems)
        s->PollInput(*this);  // 2
    AdvanceTime(realSeconds); // 3
    for (auto& s : m_systems)
        s->AfterTimeAdvance(*this);
    // The only start pass of the frame: a component attached after this point gets its Start in
    // the next one.
    RunStarts();     // 4
    RunFixedSteps(); // 5
    for (auto& s : m_systems)
        s->DispatchUI(*this); // 6
    RunUpdates();             // 7
    m_routines->ResumeDue();  // 8
    for (auto& s : m_systems)
        s->AfterRoutines(*this); // tweens
    RunLateUpdates();            // 9
    for (auto& s : m_systems)
        s->AfterLateUpdate(*this);
    // Objects destroyed by the hooks above stay in memory until here, so pointers to them hold
    // through the update passes, and they are gone before rendering.
    DestroyPending(); // 10
    CompleteUnloads();
    for (auto& s : m_systems)
        s->Render(*this); // 11 (null backends draw nothing)
    g_current = previous ? previous : this;
}

// A negative duration counts as 0 and a long one is cut to the maximum. With a maximum of 0.1,
// time scale 0.5 and multiplier 1, a frame of 0.5 s adds 0.1 to the unscaled time and 0.05 to the
// game time and the fixed-step accumulator.
void Engine::AdvanceTime(double realSeconds) {
    const double capped = std::clamp(realSeconds, 0.0, static_cast<double>(m_time.maximumDeltaTime));
    m_time.unscaledDeltaTime = static_cast<float>(capped);
    m_time.deltaTime = static_cast<float>(capped * m_time.timeScale * m_time.speedMultiplier);
    m_time.unscaledTime += capped;
    m_time.time += m_time.deltaTime;
    m_time.fixedAccumulator += m_time.deltaTime;
}

void Engine::RunStarts() {
    // Components that become runnable during a Start wait for the next frame's pass.
    std::vector<Ref<Component>> due;
    // Components waiting on an inactive object are left aside until one of them is enabled, so
    // a room loaded inactive costs no frame anything; they come back at the front, as if they
    // had been carried from pass to pass.
    if (m_parkedWoken) {
        // Lowered before any Start runs, so a Start that enables another waiting component raises
        // it again for the next pass.
        m_parkedWoken = false;
        due.swap(m_parked);
        due.insert(due.end(), m_startQueue.begin(), m_startQueue.end());
        m_startQueue.clear();
    } else {
        due.swap(m_startQueue);
    }
    // By the type's execution order, then in the order they became due (as every other hook).
    std::stable_sort(due.begin(), due.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        // A reference to a component destroyed while it waited is null; it sorts as order 0 and is
        // skipped below. Orders 5, 0, -10, 0 come out as -10, 0, 0, 5, with the two zeros in their
        // old order.
        const int oa = a ? a->type().executionOrder() : 0, ob = b ? b->type().executionOrder() : 0;
        return oa < ob;
    });
    for (Ref<Component>& ref : due) {
        Component* c = ref.get();
        if (!c) continue;
        if (c->m_started) continue;
        // Parked until Activate enables some component that has not started, which brings the
        // whole parked list back for another look.
        if (!Runnable(*c)) {
            m_parked.push_back(ref);
            continue;
        }
        // The flags are settled before the hook, so if Start disables its own component, the
        // refresh made by Deactivate comes last and stands.
        c->m_started = true;
        c->RefreshUpdatable();
        HookGuard::Run(*c, "Start", [c] { c->Start(); });
    }
}

void Engine::RunFixedSteps() {
    const double step = m_time.fixedDeltaTime;
    const float frameDelta = m_time.deltaTime;
    // The time scale is read again on each turn, so a hook that pauses the game stops the
    // remaining steps. The small margin keeps rounding in the sum from putting off a step that is
    // just due.
    while (m_time.timeScale > 0 && m_time.fixedAccumulator + 1e-9 >= step) {
        m_time.fixedAccumulator -= step;
        m_time.fixedTime += step;
        m_time.inFixedStep = true;
        // Code that reads deltaTime gets the step length inside fixed hooks; the frame's own value
        // is put back after each step.
        m_time.deltaTime = m_time.fixedDeltaTime;
        {
            // The braces end the hook pass before the systems take their step.
            HookPass pass;
            m_lists->ForEach(
                internal::ComponentLists::FixedUpdate, [](Component& c) { return Updatable(c); },
                [](Component& c) { HookGuard::RunInPass(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
        }
        for (auto& s : m_systems)
            s->FixedStep(*this);
        m_time.inFixedStep = false;
        m_time.deltaTime = frameDelta;
    }
}

// Updatable reads a flag that RefreshUpdatable settles when a component changes state, so the test
// costs one read for each component.
void Engine::RunUpdates() {
    HookPass pass;
    m_lists->ForEach(
        internal::ComponentLists::Update, [](Component& c) { return Updatable(c); },
        [](Component& c) { HookGuard::RunInPass(c, "Update", [&c] { c.Update(); }); });
}

void Engine::RunLateUpdates() {
    HookPass pass;
    m_lists->ForEach(
        internal::ComponentLists::LateUpdate, [](Component& c) { return Updatable(c); },
        [](Component& c) { HookGuard::RunInPass(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
}

void Engine::Quit() {
    if (m_quitDone) return;
    // Set before the hooks run, so a hook that calls Quit returns at once.
    m_quitDone = true;
    m_quitting = true;
    Engine* previous = g_current;
    g_current = this;
    // Walked by index because a hook may add objects or components, and growing the vector would
    // break iterators. Destroyed ones are only marked, so nothing shifts during the walk.
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        SceneObject* o = m_objects[i].get();
        if (o->m_dead || !o->activeInHierarchy()) continue;
        for (std::size_t k = 0; k < o->m_components.size(); ++k) {
            Component* c = o->m_components[k].get();
            if (c->isActiveAndEnabled())
                HookGuard::Run(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
        }
    }
    m_files->Flush(); // nothing asked for is lost at a clean quit
    g_current = previous ? previous : this;
}

// ---- lifecycle plumbing ------------------------------------------------------------------------

void Engine::OnComponentAttached(Component* c) {
    c->m_sequence = ++m_componentSequence;
    ++m_structureVersion;
    m_lists->Add(c);
    // Queued whether or not the component is active; RunStarts sets it aside if it cannot run yet.
    m_startQueue.push_back(Ref<Component>(c));
}

// Awake runs once and does not need the component to be enabled; OnEnable also needs it enabled,
// not being destroyed and on an active object. The second test comes after Awake on purpose, as
// that hook may have disabled or destroyed its own component.
void Engine::Activate(Component* c) {
    if (!c->m_awoken) {
        c->m_awoken = true;
        HookGuard::Run(*c, "Awake", [c] { c->Awake(); });
    }
    if (c->m_enabled && !c->m_enabledCalled && !c->m_destroyPending && c->m_object->activeInHierarchy()) {
        // Set before the hook, so a nested call from OnEnable cannot run it twice.
        c->m_enabledCalled = true;
        c->RefreshUpdatable();
        if (!c->m_started) m_parkedWoken = true;
        m_lists->Rejoin(*c);
        c->JoinLists();
        HookGuard::Run(*c, "OnEnable", [c] { c->OnEnable(); });
    }
}

// Pairs with Activate: without an OnEnable there is no OnDisable. The flag drops before the hook
// so a nested call returns at once, and the lists are left only afterwards, so the component is
// still in them during OnDisable.
void Engine::Deactivate(Component* c) {
    if (!c->m_enabledCalled) return;
    c->m_enabledCalled = false;
    c->RefreshUpdatable();
    HookGuard::Run(*c, "OnDisable", [c] { c->OnDisable(); });
    c->LeaveLists();
}

// Callers must have passed every object of the subtree to AddObject already, so that hooks can
// find them in m_objects.
void Engine::Adopt(SceneObject* root) {
    // Registers the subtree first, so that hooks see every object of it, then activates it.
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->m_adopted = true;
        for (auto& c : o->m_components)
            OnComponentAttached(c.get());
        // Pushed in reverse so that they pop in order. A root with children A and B is registered
        // as root, A, all below A, then B, and components are numbered in that order.
        for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it)
            stack.push_back(*it);
    }
    root->PropagateActive(root->m_parent ? root->m_parent->activeInHierarchy() : true);
}

// The order number starts at 1 and only grows, and removal keeps the sequence, so m_objects stays
// sorted by it.
void Engine::AddObject(std::unique_ptr<SceneObject> object) {
    object->m_listOrder = ++m_objectCount;
    m_objects.push_back(std::move(object));
}

SceneObject* Engine::CreateObject(std::string name, Scene* scene) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* o = object.get();
    o->m_scene = scene ? scene : persistentScene();
    AddObject(std::move(object));
    Adopt(o);
    return o;
}

// ---- moves -------------------------------------------------------------------------------------

void Engine::NoteMoved(SceneObject& object) {
    if (!object.m_adopted || object.m_dead) return;
    // One bit for each reader says the object is already in that reader's list. With both readers
    // started, the first move sets bits 1 and 2 and lists it twice; once render has taken its
    // list, the next move adds it to the render list alone.
    std::uint8_t& listed = object.m_transform.m_movesListed;
    for (std::uint8_t reader = 0; reader < 2; ++reader) {
        const std::uint8_t bit = 1u << reader;
        if (listed & bit) continue;
        listed |= bit;
        // A reader that has not started gets no list; its first call clears the bits again.
        if (m_moveReaders & bit) m_moved[reader].push_back(&object);
    }
}

void Engine::TakeMoved(MoveReader reader, std::vector<SceneObject*>& out) {
    const std::uint8_t bit = 1u << reader;
    out.clear();
    if (!(m_moveReaders & bit)) {
        m_moveReaders |= bit;
        // Moves made before this call set the bit without listing the object. Left set, the bit
        // would hide all its later moves from this reader.
        for (auto& o : m_objects)
            o->m_transform.m_movesListed &= ~bit;
        return;
    }
    // The swap also leaves the caller's emptied buffer to the reader, so its memory is used again.
    // The pointers can be followed because DestroyPending strikes dead objects from these lists
    // before freeing them.
    out.swap(m_moved[reader]);
    for (SceneObject* o : out)
        o->m_transform.m_movesListed &= ~bit;
}

// ---- destruction -------------------------------------------------------------------------------

void Engine::Destroy(SceneObject* object, float delay) {
    if (!object || object->m_destroyPending) return;
    if (delay > 0) {
        // Held as a Ref because something else may destroy the object first. Asked for at game
        // time 10 with a delay of 2.5, it is marked by the first DestroyPending at 12.5 or later;
        // time does not pass while the game is paused.
        m_delayedDestroys.push_back({Ref<SceneObject>(object), m_time.time + delay});
        return;
    }
    MarkDestroy(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->m_destroyPending) return;
    // From now on Activate refuses to enable it, while OnDisable and OnDestroy wait for
    // DestroyPending.
    component->m_destroyPending = true;
    ++m_structureVersion;
    m_componentDestroyQueue.push_back(component);
}

// The whole subtree is flagged but only its top is queued, as DestroyNow walks down by itself. A
// later Destroy of a child then returns early; a child queued before its parent keeps its own
// entry and is destroyed first.
void Engine::MarkDestroy(SceneObject* object) {
    if (object->m_destroyPending) return;
    ++m_structureVersion;
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->m_destroyPending = true;
        for (SceneObject* child : o->m_children)
            stack.push_back(child);
    }
    m_destroyQueue.push_back(object);
}

void Engine::DestroyPending() {
    for (auto& d : m_delayedDestroys) {
        if (d.object && m_time.time >= d.at) MarkDestroy(d.object.get());
    }
    // Drops the entries just marked along with those whose object went some other way.
    std::erase_if(m_delayedDestroys,
                  [](const DelayedDestroy& d) { return !d.object || d.object->m_destroyPending; });

    // Dead components are collected here and their memory is kept in the graveyard, so that
    // m_lists can let go of all of them in one call before anything is freed.
    std::vector<Component*> gone;
    std::vector<std::unique_ptr<Component>> graveyard;
    bool objectsDied = false;
    // Hooks of the dying may destroy more; keep going until nothing is queued.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        // Moved aside because the hooks below push onto the same queue; what they add is taken by
        // the next turn of the outer loop.
        auto objects = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (SceneObject* o : objects) {
            if (o->m_dead) continue;
            DestroyNow(o);
            objectsDied = true;
        }
        auto components = std::move(m_componentDestroyQueue);
        m_componentDestroyQueue.clear();
        for (Component* c : components) {
            // The owner can still be read even if it died above, since dead objects are freed only
            // at the end of this method.
            SceneObject& owner = c->object();
            if (owner.m_dead) continue; // went with its object
            DestroyComponentNow(c);
            // Looked up after the hooks, which may have changed the owner's component vector.
            auto it = std::find_if(owner.m_components.begin(), owner.m_components.end(),
                                   [c](const auto& p) { return p.get() == c; });
            if (it != owner.m_components.end()) {
                graveyard.push_back(std::move(*it));
                owner.m_components.erase(it);
            }
            gone.push_back(c);
        }
    }
    if (objectsDied) {
        for (auto& o : m_objects) {
            if (!o->m_dead) continue;
            for (auto& c : o->m_components)
                gone.push_back(c.get());
        }
    }
    // Must come before the graveyard is cleared and the objects are erased, or the lists would
    // hold freed pointers.
    m_lists->Remove(gone);
    if (!gone.empty()) ++m_structureVersion; // cached lookups may point at what is freed now
    graveyard.clear();
    if (objectsDied) {
        // The test reads the objects themselves, so it has to run before they are erased.
        for (auto& moved : m_moved)
            std::erase_if(moved, [](const SceneObject* o) { return o->m_dead; });
        std::erase_if(m_objects, [](const auto& o) { return o->m_dead; });
    }
}

void Engine::DestroyNow(SceneObject* object) {
    // Hooks run parent first, then the children; afterwards the subtree is unlinked and freed.
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it)
            stack.push_back(*it);
    }
    for (SceneObject* o : order) {
        for (std::size_t i = 0; i < o->m_components.size(); ++i)
            DestroyComponentNow(o->m_components[i].get());
        // After the object's hooks, so routines they started are stopped too.
        m_routines->StopOwnedByObject(o->handle());
    }
    // Marked dead only when all hooks of the subtree have run, so each hook still finds its
    // relatives alive.
    for (SceneObject* o : order) {
        o->m_activeInHierarchy = false;
        o->m_dead = true;
    }
    // Only the top is cut from its parent. Links inside the subtree can stay, as its objects are
    // freed together.
    object->UnlinkParent();
}

// OnDisable comes before OnDestroy, and OnDestroy runs only if Awake did. The flags make a second
// call harmless, and the pending mark set first keeps these hooks from enabling the component
// again.
void Engine::DestroyComponentNow(Component* c) {
    c->m_destroyPending = true;
    Deactivate(c);
    if (c->m_awoken) {
        c->m_awoken = false;
        HookGuard::Run(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    m_routines->StopOwnedByComponent(c->handle());
}

// ---- finding -----------------------------------------------------------------------------------

SceneObject* Engine::Find(std::string_view name) const {
    // For "A/B/C" the objects are matched against "A" and FindChild gets "B/C". A plain name
    // matches at any depth, but a path must begin at a root; if one root A has no active match,
    // the search goes on to the next A.
    const std::size_t slash = name.find('/');
    // A name nothing was ever called is found by no object; others compare as pointers.
    const Name rootName = Name::Lookup(name.substr(0, slash));
    if (rootName.isNull()) return nullptr;
    for (const auto& o : m_objects) {
        if (!o->activeInHierarchy() || !(o->internedName() == rootName)) continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->m_parent) continue;
        SceneObject* child = o->FindChild(name.substr(slash + 1));
        if (child && child->activeInHierarchy()) return child;
    }
    return nullptr;
}

// ---- copies and scenes -------------------------------------------------------------------------

SceneObject* Engine::Instantiate(const SceneObject& original, SceneObject* parent) {
    std::vector<std::unique_ptr<SceneObject>> staged;
    SceneObject* root = ObjectCopier::Copy(original, staged);
    root->SetName(original.name() + "(Clone)");
    if (parent) {
        root->SetParent(parent, false);
    } else {
        // A copy without a parent joins its original's scene. A template is not adopted, so its
        // copies go to the active scene.
        Scene* scene = original.m_adopted ? original.scene() : nullptr;
        root->m_scene = scene ? scene : activeScene();
    }
    // All copies are listed before Adopt runs the first hook, so Awake can already find the whole
    // subtree.
    for (auto& o : staged)
        AddObject(std::move(o));
    Adopt(root);
    return root;
}

SceneObject* Engine::Instantiate(const SceneObject& original, Vec3 position, SceneObject* parent) {
    SceneObject* copy = Instantiate(original, parent);
    // Set after the copy was adopted, so its Awake and OnEnable have run without seeing this
    // position.
    copy->transform().SetPosition(position);
    return copy;
}

SceneObject* Engine::GetTemplate(const std::string& name, std::string& error) {
    return m_templates->GetTemplate(name, error);
}

Scene* Engine::GetSceneByName(std::string_view name) const {
    for (const auto& s : m_scenes) {
        // A scene that is still loading is not found; one being unloaded is found until the unload
        // completes.
        if (s->name == name && (s->loaded || s->persistent)) return s.get();
    }
    return nullptr;
}

Scene* Engine::activeScene() const {
    return m_activeScene ? m_activeScene : m_scenes.front().get();
}

void Engine::SetActiveScene(Scene* scene) {
    m_activeScene = scene;
}

ReadStatus Engine::InstantiateSceneFile(const std::filesystem::path& file, Scene* scene) {
    Json document;
    if (ReadStatus read = SceneLoader::ReadFile(file, document); !read) return read;
    return InstantiateDocument(document, file, scene);
}

ReadStatus Engine::InstantiatePrefetched(const std::filesystem::path& file, internal::ScenePrefetch& prefetch,
                                         Scene* scene) {
    Json document;
    if (ReadStatus read = prefetch.Take(document); !read) return read;
    return InstantiateDocument(document, file, scene);
}

ReadStatus Engine::InstantiateDocument(const Json& document, const std::filesystem::path& file,
                                       Scene* scene) {
    StagedObjects staged;
    SceneLoader loader(*this, m_templates.get());
    // The loader builds into the local staging area, so a failure returns before the engine has
    // been given a single object.
    if (ReadStatus status = loader.Load(document, file.string(), staged); !status) return status;
    AddStaged(staged, scene);
    return {};
}

// Works in three passes, so hooks of the first root already find every object of the file, with
// its scene set.
void Engine::AddStaged(StagedObjects& staged, Scene* scene) {
    for (SceneObject* root : staged.roots)
        root->m_scene = scene;
    for (auto& o : staged.objects)
        AddObject(std::move(o));
    for (SceneObject* root : staged.roots) {
        // Tested root by root, since hooks of earlier roots have run by then. Adopting a root
        // twice would queue its components twice.
        if (!root->m_dead && !root->m_adopted) Adopt(root);
    }
    // Set last, so a newly loaded scene cannot be found by name until its objects are up.
    scene->loaded = true;
}

namespace {
std::filesystem::path SceneFile(const std::filesystem::path& root, const std::string& name) {
    return root / "scenes" / (name + ".json");
}
} // namespace

bool Engine::LoadPersistentScene(const std::string& name) {
    if (!TemplateStore::ValidName(name)) {
        Log::Error("\"{}\" is not a scene name", name);
        return false;
    }
    const ReadStatus status = InstantiateSceneFile(SceneFile(m_assetRoot, name), persistentScene());
    if (status) {
        // The persistent scene takes the name of the file just loaded, so GetSceneByName finds it
        // under that name.
        persistentScene()->name = name;
        return true;
    }
    Log::Error("Scene load failed: {}", status.message());
    return false;
}

AsyncOperation Engine::LoadScene(const std::string& name, LoadSceneMode mode) {
    AsyncOperation op;
    if (mode == LoadSceneMode::Single) {
        for (const auto& s : m_scenes) {
            if (!s->persistent && s->loaded && !s->unloading) UnloadSceneAsync(s->name);
        }
    }
    Scene* scene = AddScene(name);
    // Keeps the still empty scene from being erased by an unload that completes before its load is
    // carried out.
    scene->pending = true;
    std::shared_ptr<internal::ScenePrefetch> prefetch;
    // Reading begins at the request, not at the next frame. A bad name leaves this null, which
    // InstantiatePendingScenes turns into a logged failure.
    if (TemplateStore::ValidName(name))
        prefetch = std::make_shared<internal::ScenePrefetch>(SceneFile(m_assetRoot, name));
    m_pendingLoads.push_back({name, scene, op, std::move(prefetch)});
    return op;
}

void Engine::InstantiatePendingScenes() {
    // Moved aside so that a LoadScene called from a hook of these scenes waits for the next frame.
    auto loads = std::move(m_pendingLoads);
    m_pendingLoads.clear();
    for (PendingLoad& load : loads) {
        const ReadStatus status =
            load.prefetch
                ? InstantiatePrefetched(SceneFile(m_assetRoot, load.name), *load.prefetch, load.scene)
                : ReadStatus::Failure("\"" + load.name + "\" is not a scene name");
        if (!status) Log::Error("Scene load failed: {}", status.message());
        load.scene->pending = false;
        // Completes after a failure as well, so nobody waits forever; completion alone does not
        // mean the scene is there.
        load.op.Complete();
    }
    // Removes the scenes whose load failed: they are no longer pending and were not marked loaded.
    std::erase_if(m_scenes, [](const auto& s) { return !s->loaded && !s->persistent && !s->pending; });
}

AsyncOperation Engine::UnloadSceneAsync(const std::string& name) {
    AsyncOperation op;
    Scene* scene = nullptr;
    for (const auto& s : m_scenes) {
        if (s->name == name && s->loaded && !s->persistent && !s->unloading) scene = s.get();
    }
    if (!scene) {
        Log::Warning("Cannot unload scene \"{}\": it is not loaded", name);
        // Completed at once, so a caller waiting on the operation is not held up.
        op.Complete();
        return op;
    }
    scene->unloading = true;
    m_pendingUnloads.emplace_back(scene, op);
    return op;
}

void Engine::CompleteUnloads() {
    if (m_pendingUnloads.empty()) return;
    auto unloads = std::move(m_pendingUnloads);
    m_pendingUnloads.clear();
    for (auto& [scene, op] : unloads) {
        for (auto& o : m_objects) {
            // Only the scene of a root counts; children go with it. Roots moved by
            // DontDestroyOnLoad name the persistent scene and are passed over.
            if (!o->m_dead && !o->m_parent && o->m_scene == scene) MarkDestroy(o.get());
        }
    }
    // The flags change after this, so OnDisable and OnDestroy can still find their scene by name.
    DestroyPending();
    for (auto& [scene, op] : unloads) {
        scene->loaded = false;
        scene->unloading = false;
        // Cleared before the scene is freed below; activeScene() then falls back on the persistent
        // scene.
        if (m_activeScene == scene) m_activeScene = nullptr;
        op.Complete();
    }
    std::erase_if(m_scenes, [](const auto& s) { return !s->loaded && !s->persistent && !s->pending; });
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject* root = object;
    // Climbs to the top because unloading looks at roots only, so calling this on a child keeps
    // its whole tree.
    while (root->m_parent)
        root = root->m_parent;
    root->m_scene = persistentScene();
}

} // namespace bb
