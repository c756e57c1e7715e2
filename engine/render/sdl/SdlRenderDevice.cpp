/*
 * Draws through an SDL_Renderer, either in a window or into a memory surface. Draw calls pass
 * through Prepare and DeviceTexture, which keep one SDL texture per Texture id in m_textures and
 * upload pixels only when the version differs. On the surface device one render texture can be
 * made an alias of the output: drawing into it then lands on the surface itself, and drawing from
 * it goes through DrawOutputAlias or OutputShadow. Code that reads the surface's memory must flush
 * SDL's queued draws first. CollectGarbage drops the SDL textures of Textures that no longer
 * exist.
 */
#include "engine/render/sdl/SdlRenderDevice.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace bb {

// DrawGeometry hands DeviceVertex arrays to SDL by a cast without converting them, so size and
// field offsets must agree.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
    case BlendMode::Alpha:
        return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Modulate:
        return SDL_BLENDMODE_MOD;
    case BlendMode::Opaque:
        return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_FRect ToSdl(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// Rounds the edges, not the size, so rectangles that share an edge still share it in whole pixels.
// x 0.4 with width 10.2 runs from 0 to lround(10.6) = 11, so the width becomes 11.
SDL_Rect ToSdlInt(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The software renderer: the pixels copied through a lock, several times faster than
// SDL_UpdateTexture, which converts row by row there.
void UploadThroughLock(SDL_Texture* target, const Texture& texture) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(target, nullptr, &pixels, &pitch) != 0) {
        SDL_UpdateTexture(target, nullptr, texture.pixels(), texture.width() * 4);
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(texture.width()) * 4;
    for (int y = 0; y < texture.height(); ++y) {
        // The locked memory may have padding after each row, so rows are placed by SDL's pitch
        // while the source is tightly packed.
        std::memcpy(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                    texture.pixels() + static_cast<std::size_t>(y) * texture.width(), rowBytes);
    }
    SDL_UnlockTexture(target);
}

} // namespace

// Returns null with `error` filled when the window or the renderer cannot be made; the destructor
// then releases whatever the half-built device already holds.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateWindowed(const RenderDeviceConfig& config,
                                                                 std::string& error) {
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
    d->m_window =
        std::make_unique<SdlWindow>(config.title, config.width, config.height, !config.softwareRenderer);
    if (!d->m_window->ok()) {
        error = d->m_window->error();
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
    if (config.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    if (!config.softwareRenderer) {
        d->m_renderer = SDL_CreateRenderer(d->m_window->sdlWindow(), -1, flags | SDL_RENDERER_ACCELERATED);
    }
    if (!d->m_renderer) {
        // No GPU renderer (a virtual display): SDL's software renderer draws the same picture.
        d->m_renderer = SDL_CreateRenderer(d->m_window->sdlWindow(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->m_renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    // The renderer is asked what it is, since the fallback above may have replaced the GPU one.
    // m_software later decides how textures are created and uploaded.
    if (SDL_GetRendererInfo(d->m_renderer, &info) == 0)
        d->m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return d;
}

// A device without a window: the software renderer draws straight into m_surface, whose memory
// this class can read. That is what makes the output alias possible.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateSurface(int width, int height, std::string& error) {
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
    d->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!d->m_surface) {
        error = std::string("cannot create a surface: ") + SDL_GetError();
        return nullptr;
    }
    d->m_renderer = SDL_CreateSoftwareRenderer(d->m_surface);
    if (!d->m_renderer) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    d->m_software = true;
    return d;
}

// Order matters: SDL_DestroyRenderer also frees the renderer's remaining textures, so they must be
// destroyed before it, and the surface must outlive the renderer that draws into it.
SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, c] : m_textures) {
        if (c.texture) SDL_DestroyTexture(c.texture);
    }
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

std::string SdlRenderDevice::backendName() const {
    if (m_surface) return "surface";
    SDL_RendererInfo info;
    if (m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0) return info.name;
    return "sdl";
}

// Asks the renderer that was actually created, not the configuration, because the fallback
// renderer is made without the vsync flag. A surface device has no window and answers false.
bool SdlRenderDevice::presentWaitsForVsync() const {
    SDL_RendererInfo info;
    return m_window && m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

int SdlRenderDevice::displayRefreshRate() const {
    return m_window ? m_window->refreshRate() : 0;
}

IntSize SdlRenderDevice::outputSize() const {
    if (m_surface) return {m_surface->w, m_surface->h};
    IntSize s;
    SDL_Texture* current = SDL_GetRenderTarget(m_renderer);
    if (current) {
        // The output size, not the bound target's.
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_GetRendererOutputSize(m_renderer, &s.width, &s.height);
        SDL_SetRenderTarget(m_renderer, current);
    } else {
        SDL_GetRendererOutputSize(m_renderer, &s.width, &s.height);
    }
    return s;
}

// Makes drawing into `target` draw on the surface directly, sparing a copy at the end. Null
// removes the alias. The old alias is cleared first, so a refused target leaves none set, and the
// target must match the surface's size exactly.
bool SdlRenderDevice::SetOutputAlias(const RenderTexture* target) {
    m_outputAlias = 0;
    if (!target) return true;
    // Only the surface device owns its output's pixels.
    if (!m_surface || target->width() != m_surface->w || target->height() != m_surface->h) return false;
    m_outputAlias = target->id();
    auto cached = m_textures.find(target->id());
    if (cached != m_textures.end()) {
        // From now on the surface holds this target's picture. The separate SDL texture and its
        // contents are dropped rather than copied over.
        SDL_DestroyTexture(cached->second.texture);
        m_textures.erase(cached);
    }
    return true;
}

// The size is compared on each call, so an aliased target that has since been resized counts as an
// ordinary render texture again.
bool SdlRenderDevice::IsOutputAlias(const RenderTexture& target) const {
    return m_outputAlias != 0 && target.id() == m_outputAlias && m_surface &&
           target.width() == m_surface->w && target.height() == m_surface->h;
}

// Direct access to the output's memory, or null when the target is not the alias or the surface
// needs locking; `pitch` is then left unset. The pitch is in bytes although the pointer is to
// 32-bit pixels, so a row step is pitch / 4 elements.
std::uint32_t* SdlRenderDevice::TargetPixels(const RenderTexture& target, int& pitch) {
    if (!IsOutputAlias(target) || SDL_MUSTLOCK(m_surface)) return nullptr;
    // Queued draws land on the surface first.
    SDL_RenderFlush(m_renderer);
    pitch = m_surface->pitch;
    return static_cast<std::uint32_t*>(m_surface->pixels);
}

// Draws the output's current picture into the bound target. A full-size, unmodified copy into
// another render texture is done as one texture update; everything else goes through the shadow
// copy.
void SdlRenderDevice::DrawOutputAlias(const Rect* source, const Rect& destination, bool flipX, bool flipY,
                                      Color32 tint, BlendMode blend) {
    SDL_RenderFlush(m_renderer);
    const int w = m_surface->w, h = m_surface->h;
    // SDL_UpdateTexture overwrites the pixels and knows nothing of source rectangles, flips,
    // tints, blending or clipping, so each of these rules the short path out.
    const bool plainCopy = !source && !flipX && !flipY && tint == Color32{255, 255, 255, 255} &&
                           blend == BlendMode::Opaque && !SDL_RenderIsClipEnabled(m_renderer);
    const bool whole = std::fabs(destination.x) < 0.5f && std::fabs(destination.y) < 0.5f &&
                       std::fabs(destination.width - static_cast<float>(w)) < 0.5f &&
                       std::fabs(destination.height - static_cast<float>(h)) < 0.5f;
    if (plainCopy && whole && m_target && !IsOutputAlias(*m_target) && m_target->width() == w &&
        m_target->height() == h) {
        // One copy from the surface into the target (a target texture cannot be locked).
        if (SDL_Texture* t = DeviceTexture(*m_target)) {
            if (SDL_UpdateTexture(t, nullptr, m_surface->pixels, m_surface->pitch) == 0) {
                ++m_drawCalls;
                return;
            }
        }
    }
    // The shadow is a Texture of its own and not the alias, so this call takes the normal path and
    // does not come back here. It is also reached when the direct update fails.
    DrawTexture(OutputShadow(), source, destination, flipX, flipY, tint, blend);
}

// A copy of the surface as it looks now, taken anew on each call. Reading from a copy lets the
// output be drawn onto itself without its source changing underneath. The Texture object is kept
// between calls and resized only when the surface's size differs.
const Texture& SdlRenderDevice::OutputShadow() {
    SDL_RenderFlush(m_renderer);
    const int w = m_surface->w, h = m_surface->h;
    if (!m_aliasShadow) m_aliasShadow = Texture::Create(w, h, "_OutputShadow");
    if (m_aliasShadow->width() != w || m_aliasShadow->height() != h) m_aliasShadow->Resize(w, h);
    const auto rowBytes = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::memcpy(m_aliasShadow->pixels() + static_cast<std::size_t>(y) * w,
                    static_cast<const std::uint8_t*>(m_surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * m_surface->pitch,
                    rowBytes);
    }
    m_aliasShadow->MarkDirty();
    return *m_aliasShadow;
}

// Finds or creates the SDL texture for `texture` and brings its pixels up to date. A change of
// size destroys the old one, since SDL textures cannot be resized. Returns null if SDL cannot
// create it.
SDL_Texture* SdlRenderDevice::DeviceTexture(const Texture& texture) {
    Cached& c = m_textures[texture.id()];
    const bool target = texture.isRenderTexture();
    if (c.texture && (c.width != texture.width() || c.height != texture.height())) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }
    if (!c.texture) {
        // A GPU renderer takes the pixels straight from ours: a streaming texture would keep a
        // copy of them in memory besides, allocated and cleared at creation, for every texture.
        const SDL_TextureAccess access = target       ? SDL_TEXTUREACCESS_TARGET
                                         : m_software ? SDL_TEXTUREACCESS_STREAMING
                                                      : SDL_TEXTUREACCESS_STATIC;
        c.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, access, texture.width(),
                                      texture.height());
        if (!c.texture) {
            // Without this the map would keep an entry with no texture, which Prepare and
            // CollectGarbage do not expect.
            m_textures.erase(texture.id());
            return nullptr;
        }
        c.width = texture.width();
        c.height = texture.height();
        // A weak reference: the cache does not keep the Texture alive, and CollectGarbage sees
        // from it when the Texture is gone.
        c.owner = texture.weak_from_this();
        c.version = 0;
        c.mod = {0, 0, 0, 0};
        // -1 means no mode has been set yet, so the first Prepare passes one to SDL.
        c.blend = -1;
        SDL_SetTextureScaleMode(c.texture, texture.filter == TextureFilter::Linear ? SDL_ScaleModeLinear
                                                                                   : SDL_ScaleModeNearest);
        if (target) {
            // A new target starts transparent black.
            SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
            // SDL clears only the bound target, so the new texture is bound for a moment and the
            // previous target put back. The draw colour need not be restored, as Clear and
            // FillRect set their own.
            SDL_SetRenderTarget(m_renderer, c.texture);
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
            SDL_RenderClear(m_renderer);
            SDL_SetRenderTarget(m_renderer, previous);
            c.version = texture.version();
        }
    }
    // Render targets are left out: their picture is drawn on the device, and an upload from the
    // Texture's memory would overwrite it.
    if (!target && c.version != texture.version()) {
        if (m_software)
            UploadThroughLock(c.texture, texture);
        else
            SDL_UpdateTexture(c.texture, nullptr, texture.pixels(), texture.width() * 4);
        c.version = texture.version();
    }
    return c.texture;
}

// SDL keeps tint and blend mode per texture between draws, so they are remembered in the cache
// entry and sent only when they change. Null means there is no SDL texture and the draw has to be
// skipped.
SdlRenderDevice::Cached* SdlRenderDevice::Prepare(const Texture& texture, Color32 tint, BlendMode blend) {
    if (!DeviceTexture(texture)) return nullptr;
    Cached& c = m_textures[texture.id()];
    if (!(c.mod == tint)) {
        SDL_SetTextureColorMod(c.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(c.texture, tint.a);
        c.mod = tint;
    }
    if (c.blend != static_cast<int>(blend)) {
        SDL_SetTextureBlendMode(c.texture, ToSdl(blend));
        c.blend = static_cast<int>(blend);
    }
    return &c;
}

// A target or clip rectangle left from the last frame would otherwise carry over into this one.
void SdlRenderDevice::BeginFrame() {
    m_target = nullptr;
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// For the alias SDL is given null, its name for the output, while m_target still points to the
// render texture. DrawTexture relies on that to recognise the output being drawn onto itself.
void SdlRenderDevice::SetTarget(RenderTexture* target) {
    m_target = target;
    const bool output = !target || IsOutputAlias(*target);
    SDL_SetRenderTarget(m_renderer, output ? nullptr : DeviceTexture(*target));
}

void SdlRenderDevice::SetClip(const Rect* pixels) {
    if (!pixels) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const SDL_Rect r = ToSdlInt(*pixels);
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderDevice::Clear(Color color) {
    const Color32 c = ToColor32(color);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    // SDL_RenderClear fills the whole target, ignoring the clip rectangle, and writes the colour
    // without blending.
    SDL_RenderClear(m_renderer);
    ++m_drawCalls;
}

void SdlRenderDevice::FillRect(const Rect& pixels, Color32 color, BlendMode blend) {
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    // Fills use the renderer's own blend mode, which is separate from the one each texture
    // carries, so it is set before each fill.
    SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(blend));
    const SDL_FRect r = ToSdl(pixels);
    SDL_RenderFillRectF(m_renderer, &r);
    ++m_drawCalls;
}

// Handles the output alias first, then draws `source`, or the whole texture when it is null,
// scaled into `destination`. The call counter goes up only when something is handed to SDL, so a
// skipped self-copy or a missing texture is not counted.
void SdlRenderDevice::DrawTexture(const Texture& texture, const Rect* source, const Rect& destination,
                                  bool flipX, bool flipY, Color32 tint, BlendMode blend) {
    if (texture.isRenderTexture() && IsOutputAlias(static_cast<const RenderTexture&>(texture))) {
        // The output drawn onto itself 1:1 is already there.
        if (m_target && m_target->id() == texture.id() && !source && !flipX && !flipY &&
            blend == BlendMode::Opaque && tint == Color32{255, 255, 255, 255})
            return;
        DrawOutputAlias(source, destination, flipX, flipY, tint, blend);
        return;
    }
    Cached* c = Prepare(texture, tint, blend);
    if (!c) return;
    SDL_Rect src;
    if (source) src = ToSdlInt(*source);
    // The size comes from the rounded source rectangle, because that is what SDL will really copy,
    // and the 1:1 test below must compare against it.
    const float sw = source ? static_cast<float>(src.w) : static_cast<float>(c->width);
    const float sh = source ? static_cast<float>(src.h) : static_cast<float>(c->height);
    SDL_FRect dst = ToSdl(destination);
    // Nearly 1:1 copies are snapped to whole pixels: crisp, and the software renderer's unscaled
    // blit is several times faster than its scaled one.
    if (std::fabs(dst.w - sw) < 1.0f && std::fabs(dst.h - sh) < 1.0f) {
        // The size becomes the source's and the centre stays put to within rounding. With a
        // 100-pixel source, x 10.3 and width 100.6 become round(10.3 + 0.3) = 11 and width 100.
        dst = {std::round(dst.x + (dst.w - sw) * 0.5f), std::round(dst.y + (dst.h - sh) * 0.5f), sw, sh};
    }
    if (flipX || flipY) {
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(m_renderer, c->texture, source ? &src : nullptr, &dst, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopyF(m_renderer, c->texture, source ? &src : nullptr, &dst);
    }
    ++m_drawCalls;
}

// Draws indexed triangles, with or without a texture. The alias has no SDL texture of its own to
// sample, so `texture` is redirected to the shadow before Prepare sees it.
void SdlRenderDevice::DrawGeometry(const Texture* texture, std::span<const DeviceVertex> vertices,
                                   std::span<const int> indices, BlendMode blend) {
    SDL_Texture* t = nullptr;
    if (texture && texture->isRenderTexture() && IsOutputAlias(static_cast<const RenderTexture&>(*texture))) {
        // Rare: geometry textured with the output itself goes through the shadow copy.
        texture = &OutputShadow();
    }
    if (texture) {
        // Vertex colours carry the tint; the texture's own modulation stays neutral.
        Cached* c = Prepare(*texture, {255, 255, 255, 255}, blend);
        if (!c) return;
        t = c->texture;
    } else {
        // Without a texture SDL blends geometry by the renderer's draw blend mode; with one it
        // uses the mode Prepare set on the texture.
        SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(blend));
    }
    SDL_RenderGeometry(m_renderer, t, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    ++m_drawCalls;
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(m_renderer);
}

// Copies a render texture, or the output when `source` is null, into `out`, resizing it to fit.
// SDL reads from whichever target is bound, so the source is bound for the read and the caller's
// target restored afterwards. When the read itself fails, `out` has already been resized and
// marked dirty, so its contents count only if this returns true.
bool SdlRenderDevice::ReadPixels(const RenderTexture* source, Texture& out) {
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    IntSize size;
    // The alias's picture is on the surface, so it is read as the output.
    if (source && IsOutputAlias(*source)) source = nullptr;
    if (source) {
        SDL_Texture* t = DeviceTexture(*source);
        if (!t) return false;
        SDL_SetRenderTarget(m_renderer, t);
        size = {source->width(), source->height()};
    } else {
        SDL_SetRenderTarget(m_renderer, nullptr);
        size = outputSize();
    }
    if (out.width() != size.width || out.height() != size.height) out.Resize(size.width, size.height);
    const int rc =
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels(), size.width * 4);
    SDL_SetRenderTarget(m_renderer, previous);
    out.MarkDirty();
    return rc == 0;
}

void SdlRenderDevice::CollectGarbage() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A Texture that no shared_ptr owns gives an empty weak reference and counts as expired
        // too; its SDL texture is simply made again at the next draw.
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace bb
