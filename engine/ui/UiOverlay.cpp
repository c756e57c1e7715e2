#include "engine/ui/UiOverlay.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/internal/FontLibrary.h"

#include <algorithm>
#include <cstring>

namespace bb {

namespace {
// Text textures not drawn for this many frames are dropped (a closed panel's labels).
constexpr std::uint64_t kTextKeepFrames = 120;

Rect ToRect(const UiRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// A copy of an ARGB8888 surface's pixels (straight alpha, as Texture keeps them), made when the
// device first reads the texture: a headless frame neither paints the text nor copies it.
std::shared_ptr<Texture> Upload(const std::shared_ptr<SDL_Surface>& block) {
    auto texture = Texture::CreatePainted(block->w, block->h, "ui text", [block](Texture& t) {
        TextRenderer::EnsurePainted(block);
        SDL_Surface& surface = *block;
        if (SDL_MUSTLOCK(&surface)) SDL_LockSurface(&surface);
        const auto* rows = static_cast<const std::uint8_t*>(surface.pixels);
        for (int y = 0; y < surface.h; ++y) {
            std::memcpy(t.pixels() + static_cast<std::size_t>(y) * surface.w,
                        rows + static_cast<std::size_t>(y) * surface.pitch,
                        static_cast<std::size_t>(surface.w) * sizeof(std::uint32_t));
        }
        if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    });
    texture->filter = TextureFilter::Linear; // a pop-in tween may stretch the block
    return texture;
}
} // namespace

UiOverlay::UiOverlay(EventSystem& events, RenderSystem& render) : m_events(events), m_render(render) {
    m_overlayId = m_render.AddOverlay(OverlayStage::Canvas, 0, [this](DrawList& screen) {
        if (Engine* engine = Engine::Current()) Draw(*engine, screen);
    });
    m_events.SetScreenSize({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    // A device that shows pixels paints the first texts in the frame that shows them.
    if (m_render.device().drawsPixels()) internal::FontLibrary::Instance().OpenInBackground();
}

void UiOverlay::PollInput(Engine&) {
    m_events.SetScreenSize({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void UiOverlay::Shutdown(Engine&) {
    if (m_overlayId) m_render.RemoveOverlay(m_overlayId);
    m_overlayId = 0;
    m_text.clear();
    internal::FontLibrary::Instance().FinishBackgroundOpen();
}

void UiOverlay::Draw(Engine& engine, DrawList& screen) {
    const std::uint64_t frame = engine.time().frameCount;
    m_commands.clear();
    m_events.CollectDrawCommands(engine, m_commands);
    for (const UiDrawCommand& command : m_commands) {
        switch (command.kind) {
        case UiDrawKind::Rect:
            DrawRect(screen, command);
            break;
        case UiDrawKind::Text:
            DrawText(screen, command, frame);
            break;
        case UiDrawKind::Outline: {
            const UiRect& r = command.rect;
            const float t = std::min({command.thickness, r.width * 0.5f, r.height * 0.5f});
            if (t <= 0) break;
            screen.FillRect({r.x, r.y, r.width, t}, command.color);
            screen.FillRect({r.x, r.yMax() - t, r.width, t}, command.color);
            screen.FillRect({r.x, r.y + t, t, r.height - 2 * t}, command.color);
            screen.FillRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, command.color);
            break;
        }
        }
    }
    TrimText(frame);
}

void UiOverlay::DrawRect(DrawList& screen, const UiDrawCommand& command) {
    if (command.sprite.empty()) {
        screen.FillRect(ToRect(command.rect), command.color);
        return;
    }
    const std::shared_ptr<Texture> sprite = TextureLibrary::Get(command.sprite);
    if (!sprite) {
        // Shown as a plain fill so the widget stays visible; said once per name.
        if (m_missingSprites.insert(command.sprite).second) {
            Log::Warning("UI: no texture named \"{}\"; drawing its colour instead", command.sprite);
        }
        screen.FillRect(ToRect(command.rect), command.color);
        return;
    }
    screen.Quad(sprite.get(), Affine2{}, ToRect(command.rect), command.color,
                command.opaque ? BlendMode::Opaque : BlendMode::Alpha);
}

void UiOverlay::DrawText(DrawList& screen, const UiDrawCommand& command, std::uint64_t frame) {
    if (!command.surface || command.surface->w <= 0 || command.surface->h <= 0) return;
    if (command.surface->format->format != SDL_PIXELFORMAT_ARGB8888) return; // the text cache's contract
    const Texture* texture = TextTexture(command.surface, frame);
    screen.Quad(texture, Affine2{}, ToRect(command.rect), command.color);
}

const Texture* UiOverlay::TextTexture(const std::shared_ptr<SDL_Surface>& surface, std::uint64_t frame) {
    TextEntry& entry = m_text[surface.get()];
    // The same address may belong to a new surface once the old one was freed.
    if (!entry.texture || entry.surface.owner_before(surface) || surface.owner_before(entry.surface)) {
        entry.surface = surface;
        entry.texture = Upload(surface);
    }
    entry.lastUsed = frame;
    return entry.texture.get();
}

void UiOverlay::TrimText(std::uint64_t frame) {
    std::erase_if(m_text, [frame](const auto& kv) {
        return kv.second.surface.expired() || kv.second.lastUsed + kTextKeepFrames < frame;
    });
}

} // namespace bb
