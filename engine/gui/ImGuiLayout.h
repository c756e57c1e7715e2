#pragma once
// ImGuiLayout: ImmediateGui over Dear ImGui, for use inside a GuiSystem window's draw function.
// An area is a borderless ImGui window that never takes focus on appearing, is never brought to
// the front and is left out of keyboard navigation, so the game keeps the keyboard unless the
// user presses one of its widgets. `id` names the area's window: one id per drawing owner.

#include "engine/gui/ImmediateGui.h"

#include <string>

namespace bb {

class ImGuiLayout : public ImmediateGui {
public:
    explicit ImGuiLayout(std::string id) : m_id(std::move(id)) {}

    void Box(const Rect& area, Color color) override;
    void BeginArea(const Rect& area) override;
    void EndArea() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    void Label(std::string_view text, float width = 0) override;
    bool Toggle(bool value, std::string_view caption) override;
    bool Button(std::string_view caption, float width = 0) override;
    void Space(float pixels) override;
    Vec2 BeginScrollView(Vec2 position) override;
    void EndScrollView() override;
    void SetContentColor(Color color) override { m_content = color; }

private:
    // Places the next widget: beside the last one in a row, below it otherwise.
    void NextItem();
    // In a row, where the next widget starts when the last one reserved a width (0: beside it).
    void Reserve(float startX, float width);

    std::string m_id;
    Color m_content{1, 1, 1, 1};
    bool m_inRow = false;
    bool m_rowStarted = false;
    float m_rowX = 0; // where the row starts; ImGui measures a row's offsets from there
    float m_nextX = 0;
    Vec2 m_scrollAsked{};
    bool m_scrollPending = false;
};

} // namespace bb
