/*
 * Moves the game from room to room by switching one room camera off and the next on. Update waits
 * for the main camera's brain and the chapter's container, then runs the set-up, which picks the
 * start room from the save. After that, rooms change by walking into a trigger, by appointment or
 * by a respawn. These paths disable the old camera before MakeCurrent, which does not do so
 * itself. Only the appointed change writes the saved room, so a respawn returns there and not to
 * the room last walked into.
 */
#include "game/level/LevelManager.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/Const.h"
#include "game/options/SpeedrunTimer.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {
// Gives an empty string both without a save manager and without a saved room, so callers test for
// one case only.
std::string SavedLevelName(SaveLoadManager* saves) {
    if (saves == nullptr) return {};
    const auto& saved = saves->gameData().SaveLevel;
    return saved ? *saved : std::string();
}
} // namespace

void LevelManager::Update() {
    // Tried before the early return below, so a missing brain is still looked for once the chapter
    // is set up.
    if (!cameraBrain) {
        if (bb::Camera* main = bb::Camera::main()) cameraBrain = main->GetComponent<bb::CameraBrain>();
    }
    if (m_levels) return;
    if (bb::SceneObject* container = engine().Find(kLevelsName)) SetUpChapter(*container);
}

void LevelManager::SetUpChapter(bb::SceneObject& container) {
    // Set first, as this reference is what stops Update from setting up the same chapter again on
    // the next frame.
    m_levels = &container;
    for (bb::SceneObject* child : container.children()) {
        // Only direct children of the container are visited. Camera() does its own lookup, so this
        // works even if the room's Start has not run yet.
        if (auto* level = child->GetComponent<Level>(); level && level->Camera())
            level->SetCameraEnabled(false);
    }
    SaveLoadManager* saves = SaveLoadManager::Instance();
    std::string name = SavedLevelName(saves);
    // An empty name is a normal new game, so it is replaced here, before FindLevel would log a
    // warning about it.
    if (name.empty()) name = kFirstLevelName;
    if (Level* level = FindLevel(name)) {
        MakeCurrent(*level);
        // Records the name of the room actually found, which differs from `name` when FindLevel
        // fell back to the first room.
        if (saves != nullptr) saves->playerData().AddEnterLevel(level->object().name());
        SpeedrunTimer::EnterRoom(level->object().name()); // a new run's first split, at its start
    }
    // The delayed call may come after this manager is gone, so it holds a reference it can test
    // instead of a bare `this`.
    bb::Ref<LevelManager> self(this);
    bb::TweenManager::Of(engine()).DelayedCall(
        Const::VIRTUAL_CAMERA_TRANSITION_TIME,
        [self] {
            if (self) self->SetBlendToEaseInOut(Const::VIRTUAL_CAMERA_TRANSITION_TIME);
        },
        true);
}

Level* LevelManager::FindLevel(const std::string& name) const {
    // An object with the right name but no Level component is treated like a missing one. With
    // "Level9" absent, the warning is logged and the function calls itself with "Level1"; that
    // second call cannot recurse again, so it ends in a room or in the error and nullptr.
    if (bb::SceneObject* o = engine().Find(name)) {
        if (auto* level = o->GetComponent<Level>()) return level;
    }
    if (name != kFirstLevelName) {
        bb::Log::Warning("No room named \"{}\" in the chapter; using {}", name, kFirstLevelName);
        return FindLevel(kFirstLevelName);
    }
    bb::Log::Error("The chapter has no room named {}", kFirstLevelName);
    return nullptr;
}

void LevelManager::MakeCurrent(Level& level) {
    level.SetCameraEnabled(true);
    m_currLevel = &level;
}

void LevelManager::ResetLevel() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    std::string name = SavedLevelName(saves);
    bb::Log::Info("Reset level: {}", name);
    // A respawn due after the player left for the menu (Back to menu while the screen was dark): the
    // chapter and its rooms are gone, and the next game sets its room up itself.
    if (engine().Find(kLevelsName) == nullptr) {
        bb::Log::Info("No chapter loaded: no room to reset");
        return;
    }
    // Off before on: the saved room is often the current one, and in the reverse order its camera
    // would end up disabled.
    if (m_currLevel) m_currLevel->SetCameraEnabled(false);
    if (name.empty()) {
        PlayerManager* players = PlayerManager::Instance();
        if (players != nullptr && players->player) players->player->transform().SetLocalPosition({0, 0, 0});
        name = kFirstLevelName;
    }
    if (Level* level = FindLevel(name)) MakeCurrent(*level);
}

void LevelManager::ToCurrLevel(CurrLevel& currLevel) {
    Level* room = currLevel.Room();
    if (room == nullptr) return;
    if (m_currLevel) {
        // A second trigger of the current room ends here, so it causes no save, no split and no
        // freeze.
        if (&m_currLevel->object() == &room->object()) return;
        m_currLevel->SetCameraEnabled(false);
    }
    MakeCurrent(*room);
    bb::Log::Info("Current level: {}", room->object().name());
    SpeedrunTimer::EnterRoom(room->object().name());
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
        saves->playerData().AddEnterLevel(room->object().name());
        saves->SavePlayer();
    }
    if (!virtualCameraManager) virtualCameraManager = engine().FindObjectOfType<VirtualCameraManager>();
    // Called only after the new camera is enabled. Without a camera manager in the scene the room
    // still changes, just without the pause.
    if (virtualCameraManager) virtualCameraManager->ActivatedCamera();
}

bool LevelManager::Admits(CurrLevel& currLevel, bb::Vec2 centre) const {
    Level* room = currLevel.Room();
    if (room == nullptr || room == m_currLevel.get() || !currLevel.Holds(centre)) return false;
    // Where triggers of two rooms overlap, the current room wins until the centre has left all of
    // its triggers, so a character standing in the overlap does not flip between rooms. With no
    // current room, the trigger alone decides.
    return !m_currLevel || !m_currLevel->Holds(centre);
}

void LevelManager::ToAppointLevel(Level& level) {
    // Unlike ToCurrLevel, this runs in full even when `level` is already current, so its camera
    // must go off before MakeCurrent turns it on.
    if (m_currLevel) m_currLevel->SetCameraEnabled(false);
    MakeCurrent(level);
    bb::Log::Info("Appoint level: {}", level.object().name());
    SpeedrunTimer::EnterRoom(level.object().name());
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
        saves->playerData().AddEnterLevel(level.object().name());
        saves->gameData().SaveLevel = level.object().name();
    }
}

void LevelManager::SetBlendToEaseInOut(float transitionTime) {
    // Without a brain the request is dropped, not kept for later.
    if (cameraBrain) cameraBrain->defaultBlend = {bb::CameraBlendStyle::EaseInOut, transitionTime};
}

void LevelManager::SetBlendToHardCut() {
    if (cameraBrain) cameraBrain->defaultBlend = {bb::CameraBlendStyle::Cut, 0};
}

void LevelManager::Describe(bb::TypeInfo<LevelManager>& t) {
    t.Field("cameraBrain", &LevelManager::cameraBrain)
        .Field("virtualCameraManager", &LevelManager::virtualCameraManager)
        .Op("ResetLevel", &LevelManager::ResetLevel)
        .Op("SetBlendToEaseInOut", &LevelManager::SetBlendToEaseInOut)
        .Op("SetBlendToHardCut", &LevelManager::SetBlendToHardCut);
}

} // namespace game

BB_REGISTER_COMPONENT(game::LevelManager);
