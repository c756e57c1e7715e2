#pragma once
// OptionsStore: keeps Options() and options.json in step. On creation it reads the file of the data
// folder into Options() (a missing file leaves them as they are: the defaults in a new process; a
// damaged file is kept aside as options.json.corrupt-<n> with an error, and the defaults used) and
// binds the controls: the
// project's defaults with the player's rebindings, then calls OptionsChanged() for the listeners
// already there (components made later read Options() as they start). After every later
// OptionsChanged() it binds them again if the rebindings changed
// and writes the file through the engine's file writer. A file that exists but cannot be read is
// never written over in that run.

#include "engine/input/ControlBindings.h"
#include "game/framework/SingletonComponent.h"
#include "game/options/GameActions.h"

#include <filesystem>

namespace game {

class OptionsStore : public SingletonComponent<OptionsStore> {
    BB_COMPONENT(OptionsStore)
public:
    // The project's controls, before any rebinding.
    const bb::ControlBindings& defaults() const { return m_defaults; }
    // The options file in use; empty without a data folder.
    const std::filesystem::path& file() const { return m_file; }

    // Reads the file into Options() and binds the controls (Awake does this).
    void Load();
    // Binds the input system's controls and the UI's submit keys from Options().
    void ApplyBindings();

    static void Describe(bb::TypeInfo<OptionsStore>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Reads m_file (which exists or not) into Options(), keeping a damaged one aside.
    void ReadFile();
    void Save();

    bb::ControlBindings m_defaults;
    ActionInputs m_applied; // the rebindings the controls were last bound with
    std::filesystem::path m_file;
    bool m_writable = true;
    int m_listener = 0;
};

} // namespace game
