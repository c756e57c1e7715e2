/*
 * Keeps the list of characters standing on a breakable plate and turns each arrival or departure
 * into one step of its status. Pressure, Unpressure and Update work out the next status and hand
 * it to ChangeStatus, which sets the collider, the three looks and the return timer to match.
 * Reaching NoMore empties the list and books the delayed call that brings the starting status
 * back.
 */
#include "game/mechanisms/PressurePlate.h"

#include "engine/core/ComponentCheck.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/player/Role.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
// Works on the enumerator's number, so All, Half and NoMore must keep consecutive rising values.
// The result is not clamped.
PressurePlateStatus Stepped(PressurePlateStatus status, int by) {
    return static_cast<PressurePlateStatus>(static_cast<int>(status) + by);
}

void Show(const bb::Ref<bb::SceneObject>& look, bool shown) {
    if (look) look->SetActive(shown);
}
} // namespace

void PressurePlate::Start() {
    originalStatus = status;
    plateCollider = GetComponent<bb::BoxCollider2D>();
    ChangeStatus(status);
}

void PressurePlate::Pressure(Role& player) {
    if (status == PressurePlateStatus::NoMore) return;
    const bb::Ref<Role> role(&player);
    // The foot rays report a standing character every physics step; without this test one
    // character alone would run the plate down to NoMore.
    if (std::find(players.begin(), players.end(), role) != players.end()) return;
    players.push_back(role);
    ResetTween();
    bb::Log::Info("Pressure");
    ChangeStatus(Stepped(status, 1));
}

void PressurePlate::Unpressure(Role& player) {
    // Falling through a broken plate also ends the contact; a step back here would return the
    // plate to Half before the delay is over.
    if (status == PressurePlateStatus::NoMore) return;
    const bb::Ref<Role> role(&player);
    players.erase(std::remove(players.begin(), players.end(), role), players.end());
    bb::Log::Info("Unpressure");
    ChangeStatus(Stepped(status, -1));
}

void PressurePlate::Update() {
    for (auto it = players.rbegin(); it != players.rend(); ++it) {
        if (*it) continue;
        // base() of the next reverse iterator points at the element `it` stands on: in [A, gone,
        // C] index 1 is erased. The erase invalidates the loop's iterators, hence the return right
        // after.
        players.erase(std::next(it).base());
        ChangeStatus(Stepped(status, -1));
        return;
    }
}

void PressurePlate::ChangeStatus(PressurePlateStatus pressurePlateStatus) {
    const std::string_view name = bb::EnumToName(pressurePlateStatus);
    bb::Log::Info(name.empty() ? std::to_string(static_cast<int>(pressurePlateStatus)) : std::string(name));
    status = pressurePlateStatus;
    switch (status) {
    case PressurePlateStatus::NoMore: {
        if (plateCollider) plateCollider->SetEnabled(false);
        Show(all, false);
        Show(half, false);
        Show(noMore, true);
        // With the list empty, Update has nobody to step back for while the plate is broken, and
        // whoever lands after the return counts as new.
        players.clear();
        bb::Ref<PressurePlate> self(this);
        tween = bb::TweenManager::Of(engine()).DelayedCall(
            delay,
            [self] {
                // The plate may be destroyed during the delay, so the call holds a Ref and tests
                // it first.
                if (!self) return;
                self->ChangeStatus(self->originalStatus);
                self->ResetTween();
            },
            true);
        break;
    }
    case PressurePlateStatus::Half:
        if (plateCollider) plateCollider->SetEnabled(true);
        Show(all, false);
        Show(half, true);
        Show(noMore, false);
        break;
    case PressurePlateStatus::All:
        if (plateCollider) plateCollider->SetEnabled(true);
        Show(all, true);
        Show(half, false);
        Show(noMore, false);
        break;
    default:
        break; // outside the enumeration: the looks stay as they were
    }
}

void PressurePlate::ResetTween() {
    if (tween.IsActive()) tween.Kill(false);
    tween = {};
}

void PressurePlate::Describe(bb::TypeInfo<PressurePlate>& t) {
    t.Field("status", &PressurePlate::status)
        .Field("delay", &PressurePlate::delay)
        .Field("all", &PressurePlate::all)
        .Field("half", &PressurePlate::half)
        .Field("noMore", &PressurePlate::noMore)
        .Check([](const PressurePlate& p, const bb::ComponentCheck& check) {
            check.Require(p.delay >= 0, "delay", "must not be negative");
            check.Require(static_cast<bool>(p.all), "all", "needs the intact look");
            check.Require(static_cast<bool>(p.half), "half", "needs the cracked look");
            check.Require(static_cast<bool>(p.noMore), "noMore", "needs the broken look");
        });
}

} // namespace game

BB_REGISTER_COMPONENT(game::PressurePlate);
