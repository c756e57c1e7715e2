#include "game/options/OptionsStore.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/options/GameActions.h"
#include "game/options/OptionsFile.h"

#include <optional>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

void OptionsStore::Describe(bb::TypeInfo<OptionsStore>& t) {
    // Before every other component, so they all see the player's options from their first frame.
    t.Order(-1000);
}

void OptionsStore::Awake() {
    SingletonComponent<OptionsStore>::Awake();
    if (object().destroyPending()) return;
    std::vector<std::string> errors;
    m_defaults = bb::ControlBindings::FromProject(engine().projectSettings(), errors);
    for (const std::string& e : errors)
        bb::Log::Error("Project settings: {}", e);
    Load();
    // Whoever listens already follows the file's options; this store's own listener comes after,
    // so reading the file does not write it.
    OptionsChanged();
    bb::Ref<OptionsStore> self(this);
    m_listener = AddOptionsListener([self] {
        if (!self) return;
        // Binding again sets every control back to rest (a walk would start again from 0): only
        // when the player rebound something, not for the timer's splits.
        if (Options().bindings != self->m_applied) self->ApplyBindings();
        self->Save();
    });
}

void OptionsStore::OnDestroy() {
    if (m_listener != 0) RemoveOptionsListener(m_listener);
    m_listener = 0;
}

void OptionsStore::Load() {
    m_writable = true;
    const fs::path folder = bb::DataFolder::Path();
    m_file = folder.empty() ? fs::path{} : folder / OptionsFile::kFileName;
    if (!m_file.empty()) ReadFile();
    ApplyBindings();
}

void OptionsStore::ReadFile() {
    engine().files().Flush(m_file); // a read sees the newest content asked for
    std::error_code ec;
    const fs::file_status status = fs::status(m_file, ec);
    if (status.type() == fs::file_type::not_found) return; // (ec may say so too)
    std::string readError = ec ? "cannot check it: " + ec.message() : "it is not a regular file";
    std::optional<std::string> text;
    if (!ec && status.type() == fs::file_type::regular) text = bb::ReadWholeFile(m_file, &readError);
    if (!text) {
        m_writable = false;
        Options() = GameOptions{};
        bb::Log::Error("Cannot read options file {} ({}); using the defaults and leaving the file alone",
                       m_file.string(), readError);
        return;
    }
    std::vector<std::string> warnings;
    const bb::ReadStatus damage = OptionsFile::Read(*text, m_file.filename().string(), Options(), warnings);
    for (const std::string& w : warnings)
        bb::Log::Warning("Options file {}", w);
    if (damage) {
        // The quit writes the options back: an unchanged file costs no durable write then.
        engine().files().Remember(m_file, std::move(*text));
        return;
    }
    Options() = GameOptions{};
    std::string moveError;
    const fs::path aside = bb::MoveAside(m_file, &moveError);
    if (aside.empty()) {
        m_writable = false;
        bb::Log::Error("Options file {} is damaged ({}) and could not be kept aside ({}); using the defaults "
                       "and leaving the file alone",
                       m_file.string(), damage.message(), moveError);
        return;
    }
    bb::Log::Error("Options file {} is damaged ({}); kept it as {} and using the defaults", m_file.string(),
                   damage.message(), aside.filename().string());
}

void OptionsStore::ApplyBindings() {
    m_applied = Options().bindings;
    const bb::ControlBindings bindings = GameActions::Apply(m_defaults, Options().bindings);
    if (auto* input = engine().GetSystem<bb::InputSystem>()) input->SetBindings(bindings);
    if (auto* events = engine().GetSystem<bb::EventSystem>()) {
        const GameAction* confirm = GameActions::Find(GameActions::kConfirm);
        events->SetSubmitInputs(GameActions::Current(*confirm, m_defaults, Options().bindings));
    }
}

void OptionsStore::Save() {
    if (m_file.empty()) {
        bb::Log::Error("Cannot write {}: there is no data folder; the change lasts for this run only",
                       OptionsFile::kFileName);
        return;
    }
    if (!m_writable) {
        bb::Log::Error("Not writing {}: it could not be read earlier and is left as it was", m_file.string());
        return;
    }
    engine().files().Write(m_file, OptionsFile::Write(Options()));
}

} // namespace game

BB_REGISTER_COMPONENT(game::OptionsStore)
