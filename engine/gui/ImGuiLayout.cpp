#include "engine/gui/ImGuiLayout.h"

#include <algorithm>
#include <imgui.h>

namespace bb {
namespace {

ImU32 Packed(Color c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

// Pushes the content colour for one widget's text.
struct TextColor {
    explicit TextColor(Color c) { ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{c.r, c.g, c.b, c.a}); }
    ~TextColor() { ImGui::PopStyleColor(); }
};

// ImGui takes the largest float as "no scroll asked" and rounds offsets to int: this is past any
// content, and clamps to the end.
constexpr float kEnd = 1e9f;

} // namespace

void ImGuiLayout::Box(const Rect& area, Color color) {
    ImGui::GetBackgroundDrawList()->AddRectFilled({area.x, area.y}, {area.xMax(), area.yMax()},
                                                  Packed(color));
}

void ImGuiLayout::BeginArea(const Rect& area) {
    ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSize({area.width, area.height});
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoFocusOnAppearing |
                                        ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav;
    ImGui::Begin(m_id.c_str(), nullptr, kFlags);
}

void ImGuiLayout::EndArea() {
    ImGui::End();
}

void ImGuiLayout::BeginHorizontal() {
    ImGui::BeginGroup();
    m_rowX = ImGui::GetCursorPosX();
    m_inRow = true;
    m_rowStarted = false;
    m_nextX = 0;
}

void ImGuiLayout::EndHorizontal() {
    ImGui::EndGroup();
    m_inRow = false;
}

void ImGuiLayout::NextItem() {
    if (!m_inRow) return;
    if (m_rowStarted) ImGui::SameLine(m_nextX);
    m_rowStarted = true;
    m_nextX = 0;
}

void ImGuiLayout::Reserve(float startX, float width) {
    if (m_inRow && width > 0) m_nextX = startX - m_rowX + width + ImGui::GetStyle().ItemSpacing.x;
}

void ImGuiLayout::Label(std::string_view text, float width) {
    NextItem();
    const float x = ImGui::GetCursorPosX();
    TextColor color(m_content);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    Reserve(x, width);
}

bool ImGuiLayout::Toggle(bool value, std::string_view caption) {
    NextItem();
    TextColor color(m_content);
    ImGui::Checkbox(std::string(caption).c_str(), &value);
    return value;
}

bool ImGuiLayout::Button(std::string_view caption, float width) {
    NextItem();
    TextColor color(m_content);
    return ImGui::Button(std::string(caption).c_str(), {width, 0});
}

void ImGuiLayout::Space(float pixels) {
    NextItem();
    ImGui::Dummy(m_inRow ? ImVec2{pixels, 0} : ImVec2{0, pixels});
}

// ImGui applies a scroll asked for at the next frame's Begin, clamped to the content measured in
// this one; the offset this view last returned is kept in the view's own storage, so that an asked
// offset is told apart from the user's scrolling.
Vec2 ImGuiLayout::BeginScrollView(Vec2 position) {
    NextItem();
    ImGui::BeginChild("scroll", {0, 0}, false, ImGuiWindowFlags_HorizontalScrollbar);
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID keyX = ImGui::GetID("returned.x"), keyY = ImGui::GetID("returned.y");
    const Vec2 returned{storage->GetFloat(keyX, 0), storage->GetFloat(keyY, 0)};
    m_scrollPending = !(position == returned);
    m_scrollAsked = position;
    const Vec2 now{ImGui::GetScrollX(), ImGui::GetScrollY()};
    storage->SetFloat(keyX, now.x);
    storage->SetFloat(keyY, now.y);
    return now;
}

void ImGuiLayout::EndScrollView() {
    if (m_scrollPending) {
        ImGui::SetScrollX(std::clamp(m_scrollAsked.x, 0.0f, kEnd));
        ImGui::SetScrollY(std::clamp(m_scrollAsked.y, 0.0f, kEnd));
        m_scrollPending = false;
    }
    ImGui::EndChild();
}

} // namespace bb
