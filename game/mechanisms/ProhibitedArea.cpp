/*
 * Lets a character who carries a token open a barrier. A touch goes through OnRoleEnter to
 * CheckAuthority, which queues a flight, a shrink and a closing callback as one sequence; the
 * callback spends the token, closes the area and, for a Delay area, books its reopening. Closing,
 * and opening without `init`, change _open, the object's active state and the live save record
 * together. The steps run later than the touch, so they hold Refs and test them again.
 */
#include "game/mechanisms/ProhibitedArea.h"

#include "engine/core/ComponentCheck.h"
#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/mechanisms/ProhibitedAuthority.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/Role.h"

#include <memory>

namespace game {

namespace {
// Flight and shrink run one after the other, so the area closes about 0.5 + 0.2 = 0.7 s after the
// touch.
constexpr float kFlightTime = 0.5f;
constexpr float kShrinkTime = 0.2f;
constexpr float kShrunkScale = 0.01f;
} // namespace

void ProhibitedArea::OnRoleEnter(Role& role) {
    CheckAuthority(role);
}

void ProhibitedArea::CheckAuthority(Role& player) {
    ProhibitedAuthority* token = player.prohibitedAuthority();
    if (token == nullptr) return;
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    bb::Ref<ProhibitedArea> self(this);
    bb::Ref<Role> carrier(&player);
    bb::Ref<ProhibitedAuthority> flying(token);
    // The flight moves the token only while this carrier still holds it: a token sent home on the
    // way (its carrier died) or taken over stays where that put it.
    auto carried = [carrier, flying] {
        // Comparing with the flying token, not just with null, also stops the motion when the
        // carrier has meanwhile got a different one.
        return flying && carrier && carrier->prohibitedAuthority() == flying.get();
    };
    auto position = [flying] { return flying ? flying->transform().position() : bb::Vec3{}; };
    auto moveTo = [carried, flying](bb::Vec3 p) {
        if (carried()) flying->transform().SetPosition(p);
    };
    auto scale = [flying] { return flying ? flying->transform().localScale().x : 1.0f; };
    auto scaleTo = [carried, flying](float s) {
        if (carried()) flying->transform().SetLocalScale({s, s, s});
    };
    tweens.CreateSequence()
        .Append(tweens.To(position, moveTo, transform().position(), kFlightTime))
        .Append(tweens.To(scale, scaleTo, kShrunkScale, kShrinkTime))
        .AppendCallback([self, carrier] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_GIVE);
            // Died on the way, or another character took the token over: the area stays.
            if (!carrier || carrier->prohibitedAuthority() == nullptr) return;
            carrier->prohibitedAuthority()->Used(carrier.get());
            // The token is spent even if the area was destroyed during the flight; only the
            // closing and the return need the area.
            if (!self) return;
            self->CloseProhibitedArea();
            if (self->prohibitedAreaType != ProhibitedAreaType::Delay) return;
            bb::TweenManager::Of(self->engine())
                .DelayedCall(
                    self->delaySettings._delay,
                    [self] {
                        // The area may be gone by then. Passing false records the return, so a
                        // save made afterwards holds the area as present.
                        if (self) self->OpenProhibitedArea(false);
                    },
                    true);
        })
        .SetTarget(token->object().handle());
}

void ProhibitedArea::OpenProhibitedArea(bool init) {
    _open = true;
    object().SetActive(true);
    if (init) return;
    Record();
}

void ProhibitedArea::CloseProhibitedArea() {
    _open = false;
    object().SetActive(false);
    Record();
}

// Hands the state to the live game data; this class does not call Save itself. Without a save
// manager the area still opens and closes, but unrecorded.
void ProhibitedArea::Record() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance())
        saves->gameData().SetTrap(SaveKey(), std::make_shared<TrapData>(_open));
}

void ProhibitedArea::Init(GameData& gameData, PlayerData& /*playerData*/) {
    // Without a record _open keeps its value, which is true unless the area was closed earlier.
    if (auto record = gameData.GetTrap(SaveKey())) _open = record->status;
    // Either way the record is written: after Init every area has one. No return is scheduled.
    if (_open) {
        OpenProhibitedArea(false);
    } else {
        CloseProhibitedArea();
    }
}

void ProhibitedArea::Describe(bb::TypeInfo<ProhibitedArea>& t) {
    t.Field("prohibitedAreaType", &ProhibitedArea::prohibitedAreaType)
        .Field("closeSettings", &ProhibitedArea::closeSettings)
        .Field("delaySettings", &ProhibitedArea::delaySettings)
        .Op("CloseProhibitedArea", &ProhibitedArea::CloseProhibitedArea)
        .Check([](const ProhibitedArea& a, const bb::ComponentCheck& check) {
            check.Require(a.delaySettings._delay >= 0, "delaySettings", "_delay must not be negative");
        });
}

} // namespace game

BB_REGISTER_COMPONENT(game::ProhibitedArea);
