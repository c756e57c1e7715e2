#pragma once
// MinimapMarker: a picture seen on the minimap only (its object sits on the "Minimap" layer, which
// the main camera leaves out): a teleport point's badge, the character's dot. While the map is
// shown it keeps the same size in the map's texture at any zoom.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace game {

class MinimapMarker : public bb::Component {
    BB_COMPONENT(MinimapMarker)
public:
    float pixelSize = 24; // the marker's unit size in pixels of the map's texture

    static void Describe(bb::TypeInfo<MinimapMarker>& t);

protected:
    void LateUpdate() override;
};

} // namespace game
