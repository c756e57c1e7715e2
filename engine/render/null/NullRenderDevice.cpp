/*
 * Stands in for a real device by counting draw calls and, while recording is on, appending a Call
 * for each to m_calls. The counter goes up before the recording check, so it is right in either
 * mode. SetTarget only stores a pointer, and each record takes the target's id from it at the
 * moment of the call.
 */
#include "engine/render/null/NullRenderDevice.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace bb {

std::uint64_t NullRenderDevice::TargetId() const {
    return m_target ? m_target->id() : 0;
}

void NullRenderDevice::BeginFrame() {
    // With recording off the list is left alone, so calls kept earlier stay readable until
    // ClearCalls.
    if (m_recording) m_calls.clear();
}

void NullRenderDevice::Clear(Color color) {
    ++m_drawCalls;
    if (!m_recording) return;
    Call c;
    c.kind = Call::Kind::Clear;
    c.target = TargetId();
    c.color = ToColor32(color);
    m_calls.push_back(std::move(c));
}

void NullRenderDevice::FillRect(const Rect& pixels, Color32 color, BlendMode blend) {
    ++m_drawCalls;
    if (!m_recording) return;
    Call c;
    c.kind = Call::Kind::FillRect;
    c.target = TargetId();
    c.destination = pixels;
    c.color = color;
    c.blend = blend;
    m_calls.push_back(std::move(c));
}

void NullRenderDevice::DrawTexture(const Texture& texture, const Rect*, const Rect& destination, bool flipX,
                                   bool flipY, Color32 tint, BlendMode blend) {
    ++m_drawCalls;
    if (!m_recording) return;
    Call c;
    c.kind = Call::Kind::Texture;
    c.target = TargetId();
    c.texture = texture.id();
    c.textureName = texture.name();
    c.destination = destination;
    c.color = tint;
    c.blend = blend;
    c.flipX = flipX;
    c.flipY = flipY;
    m_calls.push_back(std::move(c));
}

void NullRenderDevice::DrawGeometry(const Texture* texture, std::span<const DeviceVertex> vertices,
                                    std::span<const int>, BlendMode blend) {
    ++m_drawCalls;
    // The bounds and colour below read vertices[0], so an empty span is counted but not recorded.
    if (!m_recording || vertices.empty()) return;
    Call c;
    c.kind = Call::Kind::Geometry;
    c.target = TargetId();
    c.texture = texture ? texture->id() : 0;
    c.textureName = texture ? texture->name() : std::string{};
    // The bounds take in every vertex, whether or not an index uses it. Corners (10, 20), (30, 20)
    // and (30, 50) give {10, 20, 20, 30}.
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (const DeviceVertex& v : vertices) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    c.destination = {x0, y0, x1 - x0, y1 - y0};
    c.color = vertices[0].color;
    c.blend = blend;
    c.vertexCount = static_cast<int>(vertices.size());
    m_calls.push_back(std::move(c));
}

} // namespace bb
