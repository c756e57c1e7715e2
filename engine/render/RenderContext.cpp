/*
 * Keeps render targets moving between two places, a map of those in use by id and a pool of
 * spares, so that a target released by one pass can serve another without being made again. The
 * drawing calls share one pattern: remember the device's target, switch to the destination, lift
 * the clip, draw, switch back and mark the destination dirty. Blit also leaves a record of ids and
 * versions, which IsCopyOf compares later.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace bb {

RenderContext::RenderContext(RenderDevice& device) : m_device(device) {}

RenderContext::~RenderContext() = default;

// Outside a camera frame there is no colour target, so the device's output size stands in.
RenderTargetDescriptor RenderContext::cameraTargetDescriptor() const {
    if (m_cameraTarget) return {m_cameraTarget->width(), m_cameraTarget->height()};
    const IntSize s = m_device.outputSize();
    return {s.width, s.height};
}

RenderTexture& RenderContext::GetTemporaryRT(int id, const RenderTargetDescriptor& desc) {
    auto it = m_temporaries.find(id);
    if (it == m_temporaries.end()) {
        std::shared_ptr<RenderTexture> rt;
        // A pooled target of the right size is reused as is; device targets are costly to make.
        for (auto p = m_pool.begin(); p != m_pool.end(); ++p) {
            // Only an exact size match is taken, so the pool can hold spares and a new target
            // still be made. A pooled target keeps the name it was made with, whatever id it now
            // serves.
            if ((*p)->width() == desc.width && (*p)->height() == desc.height) {
                rt = *p;
                m_pool.erase(p);
                break;
            }
        }
        if (!rt) {
            rt = RenderTexture::Create(desc.width, desc.height, Material::IDToProperty(id));
            ++m_counters.targetsMade;
        }
        it = m_temporaries.emplace(id, std::move(rt)).first;
        ++m_counters.allocations;
    } else if (it->second->width() != desc.width || it->second->height() != desc.height) {
        // Resized in place: the id keeps the same object, and this counts neither as an allocation
        // nor as a target made.
        it->second->Resize(desc.width, desc.height);
    }
    return *it->second;
}

void RenderContext::ReserveTemporaryRTs(const RenderTargetDescriptor& desc, int count) {
    if (!m_device.drawsPixels()) return;
    const auto spare = std::count_if(m_pool.begin(), m_pool.end(), [&](const auto& rt) {
        return rt->width() == desc.width && rt->height() == desc.height;
    });
    RenderTexture* previous = m_device.target();
    // Spares already in the pool count towards `count`: with one of this size there and `count` 2,
    // one is made. With enough there, the loop doesn't run.
    for (auto n = spare; n < count; ++n) {
        std::shared_ptr<RenderTexture> rt = RenderTexture::Create(desc.width, desc.height, "_Reserved");
        m_device.SetTarget(rt.get()); // the device makes (and clears) its texture now
        m_pool.push_back(std::move(rt));
        ++m_counters.targetsMade;
    }
    m_device.SetTarget(previous);
}

RenderTexture* RenderContext::FindTemporaryRT(int id) const {
    auto it = m_temporaries.find(id);
    return it == m_temporaries.end() ? nullptr : it->second.get();
}

void RenderContext::ReleaseTemporaryRT(int id) {
    auto it = m_temporaries.find(id);
    if (it == m_temporaries.end()) return;
    auto g = m_globals.find(id);
    // Unbinds only if the global is this very target; another texture bound under the same id
    // stays. This has to come before the move below, which empties the pointer compared here.
    if (g != m_globals.end() && g->second == it->second.get()) m_globals.erase(g);
    m_pool.push_back(std::move(it->second));
    m_temporaries.erase(it);
    ++m_counters.releases;
    // A few spare targets are plenty: passes take one or two each.
    if (m_pool.size() > 4) m_pool.erase(m_pool.begin());
}

void RenderContext::SetGlobalTexture(int id, const Texture* texture) {
    if (texture) {
        m_globals[id] = texture;
    } else {
        m_globals.erase(id);
    }
}

const Texture* RenderContext::GetGlobalTexture(int id) const {
    auto it = m_globals.find(id);
    return it == m_globals.end() ? nullptr : it->second;
}

void RenderContext::Blit(const Texture& source, RenderTexture& destination) {
    RenderTexture* previous = m_device.target();
    m_device.SetTarget(&destination);
    m_device.SetClip(nullptr);
    m_device.DrawTexture(
        source, nullptr,
        {0, 0, static_cast<float>(destination.width()), static_cast<float>(destination.height())}, false,
        false, {255, 255, 255, 255}, BlendMode::Opaque);
    m_device.SetTarget(previous);
    destination.MarkDirty();
    ++m_counters.blits;
    // Only a copy between equal sizes counts as the same picture. A scaled one, say 640x360 into
    // 1280x720, clears the record. The versions are read after MarkDirty, so that the record
    // matches the destination as this copy leaves it.
    const bool whole = source.width() == destination.width() && source.height() == destination.height();
    m_lastBlit = whole ? BlitRecord{source.id(), source.version(), destination.id(), destination.version()}
                       : BlitRecord{};
}

// A cleared record has destination 0, which the first test turns away before any ids are compared.
// A later change of version on either side makes the answer false, so nothing has to reset the
// record when a texture is drawn to.
bool RenderContext::IsCopyOf(const Texture& copy, const Texture& original) const {
    return m_lastBlit.destination != 0 && m_lastBlit.destination == copy.id() &&
           m_lastBlit.destinationVersion == copy.version() && m_lastBlit.source == original.id() &&
           m_lastBlit.sourceVersion == original.version();
}

void RenderContext::DrawFullScreen(RenderTexture& destination, const Material& material,
                                   const Texture* source) {
    const Shader* shader = Shader::Find(material.shader());
    // A material whose shader name isn't found is drawn with "Sprite", so that shader must be
    // registered.
    if (!shader) shader = Shader::Find("Sprite");
    RenderTexture* previous = m_device.target();
    m_device.SetTarget(&destination);
    m_device.SetClip(nullptr);
    shader->DrawFullScreen(*this, destination, material, source);
    m_device.SetTarget(previous);
    destination.MarkDirty();
    ++m_counters.fullScreenDraws;
}

} // namespace bb
