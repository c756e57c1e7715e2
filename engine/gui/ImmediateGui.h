#pragma once
// ImmediateGui: the calls of one immediate-mode GUI pass, in a layout style: an area laid out top to
// bottom, rows laid out left to right, labels, toggles, buttons, spaces and a scroll view. Positions
// and sizes are screen pixels from the top-left corner. What a pass draws lasts for that pass only.
// ImGuiLayout draws through Dear ImGui; tests record the calls.

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

#include <string_view>

namespace bb {

class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;

    // A filled box over `area`.
    virtual void Box(const Rect& area, Color color) = 0;
    // Lays the calls up to EndArea out inside `area`, top to bottom.
    virtual void BeginArea(const Rect& area) = 0;
    virtual void EndArea() = 0;
    // Lays the calls up to EndHorizontal out left to right.
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
    // Text in the content colour; `width` 0 fits the text, more reserves that many pixels.
    virtual void Label(std::string_view text, float width = 0) = 0;
    // A check box with `caption`; returns its value after this pass's clicks.
    virtual bool Toggle(bool value, std::string_view caption) = 0;
    // A button with `caption` (`width` 0 fits it); true in the pass it is clicked.
    virtual bool Button(std::string_view caption, float width = 0) = 0;
    // Empty room of `pixels` along the layout's direction.
    virtual void Space(float pixels) = 0;
    // A view that scrolls the calls up to EndScrollView. `position` is the offset asked for: one past
    // the content (as the largest float) means the end. Returns the offset the view has now, which
    // follows the user's scrolling.
    virtual Vec2 BeginScrollView(Vec2 position) = 0;
    virtual void EndScrollView() = 0;
    // The colour of the text of the calls that follow in this pass (white to begin with).
    virtual void SetContentColor(Color color) = 0;
};

} // namespace bb
