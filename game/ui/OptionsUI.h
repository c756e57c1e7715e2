#pragma once
// OptionsUI: the Options page, opened from the settings panel and from the main menu. One row per
// option of GameOptions (the assists labelled as assists) and one per game action with its keyboard
// and gamepad inputs. A row's button changes its field and calls OptionsChanged() (the options file
// and the controls follow). An input's button waits for the next key or mouse button (keyboard) or
// pad button (gamepad); Escape cancels the wait. Taking another action's input swaps
// them and says so on the status line. While shown the page owns the input: the game's controls read
// as at rest, and Back or Settings close it. Its rows are made in code under `rows`.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/options/GameActions.h"
#include "game/options/OptionsStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class OptionsUI : public bb::Component {
    BB_COMPONENT(OptionsUI)
public:
    // The panel's area the rows are laid out in (1920x1080 canvas units at the reference size).
    bb::Ref<bb::SceneObject> rows;

    // The page in the current engine (shown or not), or nullptr.
    static OptionsUI* Find();

    void Show();
    void Hide();
    void BackClick();
    void ResetClick();
    bool isShown() const { return m_shown; }
    // Shown, or closed this frame: the key that closed it is no one else's.
    bool ownsKeys() const;
    // The action whose input is awaited, or nullptr.
    const GameAction* waitingFor() const { return m_waiting; }
    const std::string& status() const { return m_statusText; }

    // Starts waiting for a new input of `action` (keyboard: keys and mouse buttons; or the pad).
    void BeginRebind(const GameAction& action, bool keyboard);

    static void Describe(bb::TypeInfo<OptionsUI>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Row {
        bb::Ref<bb::Text> value;
        std::function<std::string()> text;
    };

    void Build();
    bb::SceneObject* Make(const char* name, bb::SceneObject* parent, bb::Vec2 centre, bb::Vec2 size);
    bb::Text* Label(bb::SceneObject* parent, const char* text, bb::Vec2 centre, bb::Vec2 size, bool heading);
    bb::Button* ValueButton(bb::SceneObject* parent, bb::Vec2 centre, bb::Vec2 size,
                            std::function<void()> click, std::function<std::string()> text);
    void OptionRow(bb::SceneObject* parent, float y, const char* label, std::function<void()> change,
                   std::function<std::string()> text);
    void ActionRow(bb::SceneObject* parent, float y, const GameAction& action);

    // The project's controls before rebinding (none without an options store).
    const bb::ControlBindings& Defaults() const;
    void Refresh();
    void SetStatus(std::string text);
    void Changed();
    void Capture();
    void EndWait();
    void Rebind(const bb::ControlInput& input);
    void OwnInput(bool owned);

    bb::Ref<OptionsStore> m_store; // taken when shown: never looked up while the game quits
    std::vector<Row> m_rows;
    bb::Ref<bb::Text> m_status;
    std::string m_statusText;
    const GameAction* m_waiting = nullptr;
    bool m_waitKeyboard = true;
    std::uint64_t m_waitFrame = 0;
    std::uint64_t m_hiddenFrame = 0;
    bool m_shown = false;
    bool m_built = false;
};

} // namespace game
