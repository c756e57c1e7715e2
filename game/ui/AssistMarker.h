#pragma once
// AssistMarker: a small badge on the HUD while any assist is on (a slower game speed,
// invincibility, infinite jump), so a screenshot of an assisted run says so. It sits on an object
// that stays active with the HUD and shows or hides its `badge`.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class AssistMarker : public bb::Component {
    BB_COMPONENT(AssistMarker)
public:
    bb::Ref<bb::SceneObject> badge;

    static void Describe(bb::TypeInfo<AssistMarker>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
};

} // namespace game
