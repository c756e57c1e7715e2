#pragma once
// MenuUI: the main menu. It announces the game to the host bridge, gates the menu behind the host's
// login on phones, and runs the Continue, New game, Settings and Exit buttons. The host answers a login by
// sending `LoginStatus` to the object named "MenuUI" with "true" (any case) for a success; a failed
// login keeps the gate closed and says so under the Login button until the next attempt.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class MenuUI : public bb::Component {
    BB_COMPONENT(MenuUI)
public:
    static constexpr const char* kBridgeClass = "com.orrowmead.hostkit.HostAndroidBridge";
    static constexpr const char* kFirstGameKey = "BugFirst";
    static constexpr const char* kLoginFailedTip = "登录失败，请重试";

    bb::Ref<bb::SceneObject> continueButton;
    bb::Ref<bb::SceneObject> loginButton;
    bb::Ref<bb::SceneObject> menuButtons;
    // The line that tells a phone's player a login failed and may be tried again (may be absent).
    bb::Ref<bb::Text> loginTip;

    // True once the host has reported a login. This belongs to the process, not to a run: menu
    // reloads and later engines of the same process keep it (docs/per-run-state.md).
    static bool IsLogin() { return isLogin; }
    // Tests only: back to how a fresh process has it (not logged in). GameTest calls it before
    // every test.
    static void ResetLoginForTests() { isLogin = false; }

    void Login();
    void LoginStatus(std::string succeed);
    void ContinueClick();
    void StartClick();
    void ResetGame();
    void ExitClick();
    // The settings panel in its menu form.
    void SettingClick();
    // The Options page over the menu.
    void OptionsClick();

    static void Describe(bb::TypeInfo<MenuUI>& t);

protected:
    void Start() override;

private:
    // The game's one state kept per process rather than per engine.
    static inline bool isLogin = false;

    void CallBridge(const char* method);
    void OpenMenu();
    void ShowLoginTip(bool shown);
    void BeginChapter();
};

} // namespace game
