#pragma once
// MainDragBtnUI: one slot of the HUD that plugin icons are dropped on: an ability's button, or the
// pool that holds the collected plugins. It owns one icon object of each kind (its direct
// children); the icon it shows decides its ability's voluntary status (Active icon -> Active,
// Restraining icon -> Restraining, none -> Passive). An ability slot holds at most one icon; the
// pool takes both and stays visible without Show.
//
// isShowIcon is one flag for both icons: any ShowIcon sets it, any HideIcon clears it, and while it
// is clear, Show and Hide hide both icons.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/data/Enums.h"

namespace game {

class MainDragBtnUI : public bb::Component {
    BB_COMPONENT(MainDragBtnUI)
public:
    bool IsPool = false;
    AbilityType abilityType = AbilityType::None;
    bb::Ref<bb::SceneObject> restrainingIcon;
    bb::Ref<bb::SceneObject> activeIcon;
    bool isShow = false;
    bool isShowIcon = false;

    void Show();
    void Hide();
    // Shows this slot's icon of `type` and gives its ability the matching status. An ability slot
    // showing the other icon refuses (false). isShowIcon is set either way.
    bool ShowIcon(PluginType type);
    // Hides this slot's icon of `type`; its ability becomes Passive.
    void HideIcon(PluginType type);

    // The icon object of `type` (none for other values).
    bb::Ref<bb::SceneObject> IconOf(PluginType type) const;

    static void Describe(bb::TypeInfo<MainDragBtnUI>& t);

protected:
    void Start() override;

private:
    void HideIconsUnlessShown();
};

} // namespace game
