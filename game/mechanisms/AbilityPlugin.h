#pragma once
// AbilityPlugin: a plugin pickup, Active or Restraining. The player (never a clone) collects it:
// it is recorded as Spare in PlayerData.Plugins, the player file is written, the first plugin of
// each kind starts its dialogue (and, while that dialogue is unseen, the drag tutorial), and the
// icon appears in the HUD's pool while the pickup disappears. Its glow breathes behind it.

#include "engine/render/SpriteRenderer.h"
#include "game/mechanisms/Trap.h"
#include "game/player/ContactReceiver.h"

namespace game {

class AbilityPlugin : public Trap, public ContactReceiver {
    BB_COMPONENT(AbilityPlugin)
public:
    PluginType type = PluginType::Active;
    PluginStatus status = PluginStatus::None;
    // The glow behind the pickup; optional.
    bb::Ref<bb::SpriteRenderer> background;

    void Collection();
    // The pickup and the HUD's icon as `status` says.
    void SetStatus();
    // The contact table: the player touched it.
    void OnRoleEnter(Role& role) override;
    void Init(GameData& gameData, PlayerData& playerData) override;

    static void Describe(bb::TypeInfo<AbilityPlugin>& t);

protected:
    // Starts the glow.
    void Start() override;
};

} // namespace game
