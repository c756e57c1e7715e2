#pragma once
// "Transition": staggered horizontal shutters. The first half (_Progress 0..0.5) slides bars in
// from the left, top band first, over the live frame ("_NextFrame") until the screen is covered;
// the second half (0.5..0.75, and 1) slides them out to the right, revealing the live frame again.
// The bars are black with "_Blackout" 1 (the middle holds a black screen), or the frame captured
// when the transition began ("_CurrentFrame", dimmed) with "_Blackout" 0. A thin line in
// "_EdgeColor" (white when the material has none) leads every moving bar. With "_Fade" >= 0.5 there
// are no bars and no edges: the live frame fades to black and back over the same progress, for
// players sensitive to flashing.

#include "engine/render/Shader.h"

#include <cstdint>
#include <memory>

namespace bb::internal {

class TransitionShader : public Shader {
public:
    static constexpr int kBands = 9;

    TransitionShader() : Shader("Transition") {}
    void DrawFullScreen(RenderContext& context, RenderTexture& destination, const Material& material,
                        const Texture* source) const override;

    // The covered span of band `band` (0 = top) as fractions of the width [from, to), for a progress.
    struct Span {
        float from = 0, to = 0;
    };
    static Span Cover(int band, float progress);
    // The black's opacity over the whole frame in the plain fade, 0..1, for a progress: 0 to 1 over
    // the first half, back to 0 by 0.75, as the bars move.
    static float FadeCover(float progress);

private:
    // The captured frame darkened, made once per capture (a blended fill over the bars each frame
    // would cost the software renderer several milliseconds).
    const Texture* Dimmed(RenderContext& context, const Texture& current) const;

    mutable std::shared_ptr<Texture> m_dimmed;
    mutable std::uint64_t m_dimmedSource = 0; // id and version of the frame it was made from
    mutable std::uint64_t m_dimmedVersion = 0;
};

} // namespace bb::internal
