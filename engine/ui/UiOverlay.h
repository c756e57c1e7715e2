#pragma once
// UiOverlay: puts the UI on screen. It is the one place where the UI meets the render module: each
// frame it hands the event system the Screen's size (before the UI lays out and takes input), and it
// registers a canvas-stage overlay with the render system that draws EventSystem's draw commands,
// after the world and the screen effects, in bottom-left screen pixels:
//   Rect     a fill, or the TextureLibrary texture named `sprite` stretched and tinted;
//   Text     the command's surface uploaded once (textures are kept per surface pointer while the
//            surface lives and is drawn; painted and copied when the device first reads them) and
//            stretched over the rect, multiplied by the colour;
//   Outline  four bars just inside the rect.
// Add it after the EventSystem and the RenderSystem; both must outlive it (the engine owns all three).

#include "engine/core/EngineSystem.h"
#include "engine/ui/UiDrawCommand.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bb {

class DrawList;
class EventSystem;
class RenderSystem;
class Texture;

class UiOverlay : public EngineSystem {
public:
    UiOverlay(EventSystem& events, RenderSystem& render);

    // Draws this frame's UI into `screen` (a bottom-left screen-pixel list); the overlay calls it.
    void Draw(Engine& engine, DrawList& screen);
    // Text textures kept now (tests watch the cache).
    std::size_t cachedTextCount() const { return m_text.size(); }

    void PollInput(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    struct TextEntry {
        std::weak_ptr<SDL_Surface> surface; // tells a freed surface from a new one at the same address
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    void DrawRect(DrawList& screen, const UiDrawCommand& command);
    void DrawText(DrawList& screen, const UiDrawCommand& command, std::uint64_t frame);
    const Texture* TextTexture(const std::shared_ptr<SDL_Surface>& surface, std::uint64_t frame);
    void TrimText(std::uint64_t frame);

    EventSystem& m_events;
    RenderSystem& m_render;
    int m_overlayId = 0;
    std::vector<UiDrawCommand> m_commands; // reused every frame
    std::map<const SDL_Surface*, TextEntry> m_text;
    std::set<std::string> m_missingSprites; // warned about once each
};

} // namespace bb
