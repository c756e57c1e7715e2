// The game's sprite looks, the words its scene files draw with, registered before any scene loads:
//   Solid        calm pale outline on a dark fill (ground, walls)
//   Lethal       dark red with a bright red outline, pulsing slowly
//   Collectable  warm amber with a pale gold edge and a faint pulse
//   Usable       dark teal with a bright cyan outline
//   Beam         a white-hot core in a red edge; BeamGlow  the red halo behind it (the beam sets
//                its alpha: lit only while the beam is lethal)
//   Player       near-white;  Clone  violet;  Decor  the faint grid colour
#include "engine/render/SpriteLooks.h"
#include "game/look/Palette.h"

namespace game {

namespace {

bool RegisterLooks() {
    using bb::SpriteLooks;
    namespace p = palette;
    SpriteLooks::Register(
        "Solid",
        {.color = p::SolidFill, .outline = true, .outlineColor = p::SolidOutline, .outlineWidth = 0.05f});
    SpriteLooks::Register("Lethal", {.color = p::LethalFill,
                                     .outline = true,
                                     .outlineColor = p::Lethal,
                                     .outlineWidth = 0.08f,
                                     .pulse = 0.4f,
                                     .pulseRate = 1.5f});
    SpriteLooks::Register("Collectable", {.color = p::Collectable,
                                          .outline = true,
                                          .outlineColor = p::CollectableGlow,
                                          .outlineWidth = 0.05f,
                                          .pulse = 0.12f,
                                          .pulseRate = 0.8f});
    SpriteLooks::Register(
        "Usable",
        {.color = p::UsableFill, .outline = true, .outlineColor = p::Usable, .outlineWidth = 0.07f});
    SpriteLooks::Register(
        "Beam", {.color = p::BeamCore, .outline = true, .outlineColor = p::Lethal, .outlineWidth = 0.06f});
    SpriteLooks::Register("BeamGlow", {.color = p::Lethal});
    SpriteLooks::Register("Player", {.color = p::Player});
    SpriteLooks::Register("Clone", {.color = p::Clone});
    SpriteLooks::Register("Decor", {.color = p::Grid});
    return true;
}

[[maybe_unused]] const bool kLooksRegistered = RegisterLooks();

} // namespace

} // namespace game
