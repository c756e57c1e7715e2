#include "engine/gui/GuiSystem.h"

#include "GuiFrames.h"
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

#include <gtest/gtest.h>
#include <imgui.h>

using namespace bb;

namespace {

// A small window with one button, at a known place (ImGui's top-left origin).
void ButtonWindow(int& presses) {
    ImGui::SetNextWindowPos({10, 10});
    ImGui::SetNextWindowSize({200, 100});
    ImGui::Begin("日志");
    if (ImGui::Button("清除", {80, 30})) ++presses;
    ImGui::End();
}

using Frames = bb::test::GuiFrames;

TEST(GuiSystem, HeadlessFramesRunWindowsOnTheEngineInput) {
    Frames f;
    int presses = 0, runs = 0;
    const int id = f.gui->AddWindow([&] {
        ++runs;
        ButtonWindow(presses);
    });
    f.Frame();
    EXPECT_EQ(f.gui->framesRun(), 1u);
    ASSERT_NE(f.gui->drawData(), nullptr);
    EXPECT_GT(f.gui->drawData()->TotalVtxCount, 0); // built, though nothing is drawn
    // The button's centre, in bottom-left screen pixels: ImGui puts it below the title bar.
    const ImVec2 centre{10 + 8 + 40, 10 + ImGui::GetFrameHeight() + 4 + 15};
    const InputEvent move{InputEventType::MouseMove, "", centre.x, 600 - centre.y};
    f.Frame({move});
    EXPECT_TRUE(f.gui->wantsPointer());
    // A press and release within one frame still counts, one frame later.
    f.Frame({{InputEventType::MouseDown, "left"}, {InputEventType::MouseUp, "left"}});
    f.Frame();
    EXPECT_EQ(presses, 1);
    f.gui->RemoveWindow(id);
    f.Frame();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(f.gui->framesRun(), 5u);
}

TEST(GuiSystem, NoFontAtlasIsBuiltUntilAWindowFirstShowsAndFramesRunFromThen) {
    Frames f;
    for (int i = 0; i < 3; ++i)
        f.Frame();
    EXPECT_EQ(f.gui->framesRun(), 0u);
    EXPECT_EQ(f.gui->drawData(), nullptr);
    EXPECT_FALSE(ImGui::GetIO().Fonts->IsBuilt()) << "the Chinese atlas costs tens of ms: not at start-up";
    EXPECT_FALSE(f.gui->wantsPointer());

    int presses = 0;
    const int id = f.gui->AddWindow([&] { ButtonWindow(presses); });
    f.Frame();
    EXPECT_TRUE(ImGui::GetIO().Fonts->IsBuilt());
    EXPECT_EQ(f.gui->framesRun(), 1u);
    f.gui->RemoveWindow(id);
    f.Frame(); // once shown, frames go on (a closed window's last frame must not keep the pointer)
    EXPECT_EQ(f.gui->framesRun(), 2u);
}

TEST(GuiSystem, DrawsThroughAnSdlRendererWhenAttached) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("gui", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        Frames f;
        ASSERT_TRUE(f.gui->AttachRenderer(window, renderer));
        int presses = 0;
        f.gui->AddWindow([&] { ButtonWindow(presses); });
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        f.Frame();
        SDL_RenderFlush(renderer);
        const auto* pixels = static_cast<const std::uint32_t*>(target->pixels);
        const std::uint32_t inside = pixels[50 * (target->pitch / 4) + 100]; // within the window
        const std::uint32_t outside = pixels[230 * (target->pitch / 4) + 310];
        EXPECT_NE(inside & 0xffffff, 0u);
        EXPECT_EQ(outside & 0xffffff, 0u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
