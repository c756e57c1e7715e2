// A change of language shows on screen at once: the menu's buttons, a modal dialog's question and
// the settings panel, drawn from the same Chinese texts the scenes hold.

#include "LanguageFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogUI.h"
#include "game/ui/UIManager.h"

namespace {

using game::GameLanguage;

class LanguageSwitchTest : public languagetest::LanguageFixture {
protected:
    // The game as it starts, up to its menu.
    void StartGame() {
        bb::Engine& e = MakeEngine();
        e.AddSystem(std::make_unique<bb::InputSystem>());
        e.AddSystem(std::make_unique<bb::EventSystem>()).SetScreenSize({1280, 720});
        e.AddSystem(
            std::make_unique<bb::JavaBridge>(std::make_unique<bb::DesktopHost>(bb::HostLogin::Succeed)));
        ASSERT_TRUE(e.LoadPersistentScene("Persistent"));
        Step(3);
    }
    // The text widget of object `id`, shown or not (Continue waits for a saved game).
    bb::Text* Label(const std::string& id) const {
        for (bb::Text* text : engine->FindObjectsOfType<bb::Text>(true)) {
            if (text->object().name() == id) return text;
        }
        ADD_FAILURE() << "no text " << id;
        return nullptr;
    }
};

TEST_F(LanguageSwitchTest, TheMenuAndAModalDialogShowTheNewLanguageAtTheNextDraw) {
    StartGame();
    bb::Text* label = Label("newgame-label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->shownText(), "新游戏");
    const std::shared_ptr<SDL_Surface> chinese = label->RenderedSurface();

    Switch(GameLanguage::English);
    const struct {
        const char* id;
        const char* shown;
    } menu[] = {{"continue-label", "Continue"}, {"newgame-label", "New game"},
                {"settings-label", "Settings"}, {"exit-label", "Quit"},
                {"subtitle", "Error Boundary"}, {"title", "<b>Bugbound</b>"}};
    for (const auto& m : menu) {
        bb::Text* text = Label(m.id);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->shownText(), m.shown) << m.id;
    }
    EXPECT_EQ(label->text, "新游戏") << "the scene's text stays the Chinese one";
    const std::shared_ptr<SDL_Surface> english = label->RenderedSurface();
    ASSERT_TRUE(chinese && english) << "the font is installed (scripts/deps)";
    EXPECT_NE(english.get(), chinese.get()) << "drawn again in English";
    EXPECT_NE(english->w, chinese->w);

    // A question the game asks in code, asked while English is on.
    game::UIManager::Instance()->ShowDialogUI("退出游戏？", nullptr, nullptr);
    Step();
    game::DialogUI* dialog = game::UIManager::Instance()->dialogUI.get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contentText->shownText(), "Quit the game?");
    EXPECT_EQ(Label("dialog-ok-label")->shownText(), "OK");

    // And back, with the dialog still up.
    Switch(GameLanguage::Chinese);
    EXPECT_EQ(dialog->contentText->shownText(), "退出游戏？");
    EXPECT_EQ(label->shownText(), "新游戏");
    EXPECT_EQ(Count(bb::LogLevel::Warning, "Translation"), 0);
}

} // namespace
