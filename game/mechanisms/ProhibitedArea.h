#pragma once
// ProhibitedArea: a barrier that a character opens by bringing an authority token. The token flies
// into the area (0.5 s) and shrinks (0.2 s); then the area goes, the token goes home, and a Delay
// area comes back `delaySettings._delay` seconds of real time later. Whether the area is present is
// kept in GameData.Traps under its save key, written at Init either way, so every area has a record.

#include "engine/core/Codec.h"
#include "game/mechanisms/Trap.h"
#include "game/player/ContactReceiver.h"

namespace game {

class Role;

class ProhibitedArea : public Trap, public ContactReceiver {
    BB_COMPONENT(ProhibitedArea)
public:
    // The settings of a Close area: it stays away once opened.
    struct CloseSettings {
        static void Describe(bb::StructInfo<CloseSettings>& /*s*/) {}
    };
    // The settings of a Delay area.
    struct DelaySettings {
        float _delay = 0; // seconds until the area comes back
        static void Describe(bb::StructInfo<DelaySettings>& s) { s.Field("_delay", &DelaySettings::_delay); }
    };

    ProhibitedAreaType prohibitedAreaType = ProhibitedAreaType::Close;
    CloseSettings closeSettings;
    DelaySettings delaySettings;

    // A character touched the area; without a token nothing happens.
    void CheckAuthority(Role& player);
    // Present again (and recorded, unless `init`).
    void OpenProhibitedArea(bool init);
    // Gone, and recorded.
    void CloseProhibitedArea();
    bool isOpen() const { return _open; }
    // The contact table: a character touched the area.
    void OnRoleEnter(Role& role) override;
    void Init(GameData& gameData, PlayerData& playerData) override;

    static void Describe(bb::TypeInfo<ProhibitedArea>& t);

private:
    void Record();

    bool _open = true;
};

} // namespace game
