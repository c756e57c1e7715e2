#pragma once
// LevelManager: knows the current room, keeps exactly one room camera enabled, records the rooms
// the character enters and returns the view to the saved room on respawn. It finds the chapter's
// room container "Levels" by name each frame until the chapter is loaded, then sets up once per
// load: every room camera off, the saved room (or "Level1") current, and the brain's blend eased.
//
// A saved room name that names no room falls back to "Level1" with a warning. The start room counts
// as entered from the set-up on (in memory; it reaches the player file with its next save), so the
// map shows the room the game starts in.

#include "engine/cameras/CameraBrain.h"
#include "game/framework/SingletonComponent.h"
#include "game/level/CurrLevel.h"
#include "game/level/Level.h"
#include "game/level/VirtualCameraManager.h"

#include <string>

namespace game {

class LevelManager : public SingletonComponent<LevelManager> {
    BB_COMPONENT(LevelManager)
public:
    static constexpr const char* kLevelsName = "Levels";
    static constexpr const char* kFirstLevelName = "Level1";

    // Taken from the main camera when missing.
    bb::Ref<bb::CameraBrain> cameraBrain;
    // Told when a room change makes another camera live; found in the scene when unset.
    bb::Ref<VirtualCameraManager> virtualCameraManager;

    // Back to the saved room after a death; to "Level1" and the manager's origin when none is saved.
    void ResetLevel();
    // Makes the trigger's room current and writes the player file (nothing if it already is).
    void ToCurrLevel(CurrLevel& currLevel);
    // True if a character centred at `centre` (world) enters the trigger's room: the room is not
    // current, the centre lies in the trigger and in no trigger of the current room.
    bool Admits(CurrLevel& currLevel, bb::Vec2 centre) const;
    // Makes `level` current and the saved room; the caller saves.
    void ToAppointLevel(Level& level);
    void SetBlendToEaseInOut(float transitionTime);
    void SetBlendToHardCut();

    // The room container of the loaded chapter, or nullptr.
    bb::SceneObject* levels() const { return m_levels.get(); }
    Level* GetCurrLevel() const { return m_currLevel.get(); }

    static void Describe(bb::TypeInfo<LevelManager>& t);

protected:
    void Update() override;

private:
    void SetUpChapter(bb::SceneObject& container);
    // The room named `name`, else "Level1" (with a warning), else nullptr (with an error).
    Level* FindLevel(const std::string& name) const;
    void MakeCurrent(Level& level);

    bb::Ref<bb::SceneObject> m_levels;
    bb::Ref<Level> m_currLevel;
};

} // namespace game
