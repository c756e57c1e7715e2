// ImGuiLayout: the layout calls over Dear ImGui, headless: rows of reserved widths, and a scroll
// view that goes to the end when asked, keeps the user's offset otherwise.

#include "engine/gui/ImGuiLayout.h"

#include "GuiFrames.h"
#include "engine/core/Engine.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputState.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <limits>

using namespace bb;

namespace {

using Frames = bb::test::GuiFrames;

constexpr Rect kArea{10, 20, 300, 200};

TEST(ImGuiLayout, ARowPlacesTheNextWidgetAfterTheReservedWidth) {
    Frames f;
    float buttonX = 0, buttonWidth = 0, labelY = 0, buttonY = 0;
    f.gui->AddWindow([&] {
        ImGuiLayout gui("##row");
        gui.BeginArea(kArea);
        gui.BeginHorizontal();
        gui.Label("title", 100);
        labelY = ImGui::GetItemRectMin().y;
        gui.Button("clear", 80);
        buttonX = ImGui::GetItemRectMin().x;
        buttonY = ImGui::GetItemRectMin().y;
        buttonWidth = ImGui::GetItemRectSize().x;
        gui.EndHorizontal();
        gui.EndArea();
    });
    f.Frame();
    const float padding = ImGui::GetStyle().WindowPadding.x, spacing = ImGui::GetStyle().ItemSpacing.x;
    EXPECT_FLOAT_EQ(buttonX, kArea.x + padding + 100 + spacing);
    EXPECT_FLOAT_EQ(buttonWidth, 80);
    EXPECT_NEAR(buttonY, labelY, ImGui::GetStyle().FramePadding.y + 1); // on one line
}

TEST(ImGuiLayout, AScrollViewGoesToTheEndWhenAskedAndOtherwiseKeepsItsOffset) {
    Frames f;
    Vec2 position{}, asked{};
    int lines = 40;
    float maxY = 0;
    f.gui->AddWindow([&] {
        ImGuiLayout gui("##scroll");
        gui.BeginArea(kArea);
        position = gui.BeginScrollView(asked);
        for (int i = 0; i < lines; ++i)
            gui.Label("line");
        maxY = ImGui::GetScrollMaxY();
        gui.EndScrollView();
        gui.EndArea();
        asked = position; // as a caller that stores what the view returns
    });
    f.Frame();
    f.Frame();
    EXPECT_EQ(position.y, 0);
    ASSERT_GT(maxY, 0);

    asked = {0, std::numeric_limits<float>::max()};
    lines = 60; // a line arrives with the request: the end includes it
    f.Frame();
    f.Frame();
    EXPECT_EQ(position.y, maxY);
    const float end = position.y;

    lines = 80; // more lines, nobody asks: the view stays where it is
    f.Frame();
    f.Frame();
    EXPECT_EQ(position.y, end);
    EXPECT_GT(maxY, end);

    // The user's wheel moves it, and that is not undone.
    f.Frame({{InputEventType::MouseMove, "", 100, 600 - 100}});
    f.Frame({{InputEventType::Scroll, "", 0, 3}});
    f.Frame();
    f.Frame();
    EXPECT_LT(position.y, end);
    EXPECT_GT(position.y, 0);
}

} // namespace
