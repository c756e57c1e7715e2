#pragma once
// "RGBSplitGlitch": red pulled left and blue pulled right by a jittering offset, a few horizontal
// bands torn sideways with a colour fringe, and faint scanlines. The layout changes "_JitterRate"
// times a second (real time) and is the same for the same time, so screenshots repeat.

#include "engine/render/Shader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bb::internal {

class RGBSplitGlitchShader : public Shader {
public:
    RGBSplitGlitchShader();
    ~RGBSplitGlitchShader() override;
    void DrawFullScreen(RenderContext& context, RenderTexture& destination, const Material& material,
                        const Texture* source) const override;
    // On the software renderer the picture is computed from the pixels read first: the frame can
    // be its own source.
    bool ReadsDestinationInPlace(const RenderContext& context) const override;

    // One frame's glitch: the channel offset and the torn bands, in pixels (y from the top).
    struct Band {
        int y = 0, rows = 0, shift = 0;
        bool magenta = false;
    };
    struct Layout {
        int split = 0; // red is pulled `split` pixels to the left, blue as far to the right
        std::vector<Band> bands;
        float scanlines = 0; // 0..1 darkening of odd rows
    };
    static Layout MakeLayout(const Material& material, double time, int width, int height);
    // Applies `layout` to ARGB8888 pixels (`width` x `height`, top row first) into `out`, which may
    // be `in` itself (each row is read whole before it is written).
    static void Apply(const Layout& layout, const std::uint32_t* in, std::uint32_t* out, int width,
                      int height);

private:
    // Draws with blended copies and fills (devices whose pixels are costly to read back).
    void DrawWithCopies(RenderContext& context, const Layout& layout, const Texture& source, float width,
                        float height) const;
    // Computes the picture on the CPU (the software renderer): in place when the source is the
    // destination and the device gives its pixels, else from a readback, drawn over the destination.
    bool DrawOnCpu(RenderContext& context, const Layout& layout, const Texture& source,
                   RenderTexture& destination) const;

    mutable std::shared_ptr<Texture> m_input;  // the source's pixels (CPU path)
    mutable std::shared_ptr<Texture> m_output; // the glitched picture (CPU path)
};

} // namespace bb::internal
