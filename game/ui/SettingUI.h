#pragma once
// SettingUI: the settings panel with the music and sound sliders. A slider change applies at once
// (the audio manager clamps to 0..1; the setting record keeps the value as given) and is written to
// the settings file when the panel is left: Continue and Back to menu in play, the close button in
// the menu (bound to ContinueClick, so a volume changed from the menu is kept as well). Nothing
// pauses while it is open. It pops in and out like the dialog.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/ui/GameUIParent.h"

namespace game {

class SettingUI : public GameUIParent {
    BB_COMPONENT(SettingUI)
public:
    bb::Ref<bb::Slider> _sliderMusic;
    bb::Ref<bb::Slider> _sliderSound;
    bb::Ref<bb::SceneObject> _continueBtn;
    bb::Ref<bb::SceneObject> _backMenuBtn;
    bb::Ref<bb::SceneObject> _closeBtn;

    // The in-game form (Continue, Back to menu) or the menu form (close), then the pop-in.
    void Show(bool inGame);
    // Sliders set from the setting record, then the pop-in.
    void Show() override;
    // Root canvas order back to 0, then the pop-out.
    void Hide() override;
    void MusicVolume(float value);
    void SoundVolume(float value);
    void ContinueClick();
    void BackMenuClick();

    // Shown, or popping in (not yet popping out).
    bool isShown() const { return m_shown; }
    // The form last shown.
    bool inGame() const { return m_inGame; }

    static void Describe(bb::TypeInfo<SettingUI>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    bool m_shown = false;
    bool m_inGame = false;
};

} // namespace game
