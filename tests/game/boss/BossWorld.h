/*
 * Builds a complete, wired boss fight in code and gives tests the means to run and read it. A test
 * calls MakeBossWorld first, since it fills the pointers that the other helpers and the tests use;
 * then it starts attacks or touches, moves time on with Run for game time or RunReal for real
 * time, and reads the outcome through BeamsShown, Talking or the components themselves. MakeBeam,
 * Group and Marker are the building blocks, and tests also use them for extra beams.
 */
#pragma once
// BossWorld: a PlayerWorld with the boss fight built in code: four beam groups with default
// beams (two lying and two upright standing beams, the sweeping ones with their targets), the
// boss with its animation and attack, a set of diamonds two levels below their Diamonds, the boss
// door and the entry trigger with their platforms, the boss manager, and a dialogue manager that
// knows the boss's conversations (one line each).

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/boss/Beam.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnimation.h"
#include "game/boss/BossAttack.h"
#include "game/boss/BossDoor.h"
#include "game/boss/BossManager.h"
#include "game/boss/Diamond.h"
#include "game/boss/Diamonds.h"
#include "game/boss/EnterBossRoom.h"
#include "game/boss/HorizontalBeams.h"
#include "game/boss/HorizontalMoveBeams.h"
#include "game/boss/VerticalBeams.h"
#include "game/boss/VerticalMoveBeams.h"
#include "game/dialogue/DialogueManager.h"
#include "game/support/PlayerWorld.h"

#include <string>
#include <vector>

namespace bosstest {

class BossWorld : public gametest::PlayerWorld {
protected:
    // A frame length that adds up exactly, so a wait overshoots by less than a frame, never more.
    static constexpr float kDt = 1.0f / 64;

    // `diamondCount` is the size of the set and so the number of diamonds one hit takes. All
    // references between the parts are set before the Step near the end, so the fight's first
    // frame already finds them wired.
    void MakeBossWorld(int diamondCount = 5) {
        MakeWorld();
        bb::AudioClip tone;
        tone.name = "tone";
        tone.samples.assign(44100 * 2, 1000);
        engine->GetSystem<bb::AudioSystem>()->AddClip(tone);
        bb::SceneObject* audioObject = engine->CreateObject("AudioManager");
        bossMusic = audioObject->AddComponent<bb::AudioSource>();
        finalMusic = audioObject->AddComponent<bb::AudioSource>();
        // Looping keeps isPlaying true however long a test runs, so it turns false only when
        // something stops the music.
        for (bb::AudioSource* music : {bossMusic, finalMusic}) {
            music->SetClip("tone");
            music->SetLoop(true);
        }
        auto* audio = audioObject->AddComponent<game::AudioManager>();
        audio->_bgmBoss = bossMusic;
        audio->_bgmFinished = finalMusic;
        audio->allMusic = {bossMusic, finalMusic};
        dialogue = engine->CreateObject("DialogueManager")->AddComponent<game::DialogueManager>();
        // Has to hold a list before the loop below reaches into it with -> to append the
        // conversations.
        dialogue->dialogues.items.emplace();
        for (game::SpeakerGroupKey key :
             {game::SpeakerGroupKey::GiveBossAuthority, game::SpeakerGroupKey::EnterBossRoom,
              game::SpeakerGroupKey::BossDie, game::SpeakerGroupKey::Finished,
              game::SpeakerGroupKey::FirstDie}) {
            game::DialogueGroup group;
            group.dialogueLines.push_back(
                {"小错", "PortraitBug", game::SpeakerDirection::Left, "主控", "PortraitSystem", "..."});
            dialogue->dialogues.items->emplace_back(key, std::move(group));
        }
        // The beams stand far from the character (which waits at the origin).
        bb::SceneObject* groups = engine->CreateObject("Beams");
        // Children are placed relative to this point: left's local (-5, 0) stands at (95, 50) and
        // the sweeper's (0, 5) at (100, 55).
        groups->transform().SetLocalPosition({100, 50, 0});
        horizontal = Group<game::HorizontalBeams>("horizontal", groups, 2);
        vertical = Group<game::VerticalBeams>("vertical", groups, 2);
        verticalMove = engine->CreateObject("verticalMove")->AddComponent<game::VerticalMoveBeams>();
        verticalMove->object().SetParent(groups, false);
        verticalMove->left = MakeBeam("left", &verticalMove->object(), {-5, 0});
        verticalMove->right = MakeBeam("right", &verticalMove->object(), {5, 0});
        // Targets are given in world coordinates, unlike the beams. By default leftTarget and
        // rightTarget lie exactly where left and right start, so a test that wants a visible
        // sideways sweep moves a target first; the sweeper goes from y = 55 to 45.
        verticalMove->leftTarget = Marker("leftTarget", {95, 50});
        verticalMove->rightTarget = Marker("rightTarget", {105, 50});
        horizontalMove = engine->CreateObject("horizontalMove")->AddComponent<game::HorizontalMoveBeams>();
        horizontalMove->object().SetParent(groups, false);
        horizontalMove->beam = MakeBeam("sweeper", &horizontalMove->object(), {0, 5});
        horizontalMove->target = Marker("sweepTarget", {100, 45});

        bossObject = engine->CreateObject("Boss");
        bossObject->transform().SetLocalPosition({100, 55, 0});
        bossObject->AddComponent<bb::SkeletonAnimation>()->skeletonData = "boss";
        bossObject->AddComponent<game::Boss>();
        animation = bossObject->AddComponent<game::BossAnimation>();
        // Each animation's name serves as its state too. Tests compare currentState with "hit",
        // "attack2" and "hit4-die", so renaming one here breaks them.
        for (auto [field, name] : {std::pair{&animation->attack, "attack"},
                                   {&animation->attack2, "attack2"},
                                   {&animation->attack3, "attack3"},
                                   {&animation->hit1, "hit"},
                                   {&animation->die, "hit4-die"}}) {
            *field = {name, name};
        }
        boss = bossObject->AddComponent<game::BossAttack>();
        boss->horizontalBeam = horizontal;
        boss->verticalBeam = vertical;
        boss->verticalMoveBeams = verticalMove;
        boss->horizontalMoveBeams = horizontalMove;

        bb::SceneObject* set = engine->CreateObject("Diamonds");
        diamonds = set->AddComponent<game::Diamonds>();
        bb::SceneObject* row = engine->CreateObject("row");
        row->SetParent(set, false);
        // Diamonds stand 1.5 apart to the left of the character: five of them run from x = -4 to x
        // = -10. The gaps let a test touch one at a time.
        for (int i = 0; i < diamondCount; ++i) {
            bb::SceneObject* d =
                MakeBox("Diamond" + std::to_string(i), {-4.0f - 1.5f * static_cast<float>(i), 0.5f},
                        {0.5f, 0.5f}, "Trigger", true, "Diamond");
            d->SetParent(row, true);
            diamonds->diamonds.push_back(d->AddComponent<game::Diamond>());
        }

        doorObject = MakeBox("BossDoor", {30, 1}, {1, 2}, "Ground", false, "BossDoor");
        door = doorObject->AddComponent<game::BossDoor>();
        doorPlatforms = engine->CreateObject("doorPlatforms");
        door->platforms = doorPlatforms;
        bb::SceneObject* entry = MakeBox("EnterBossRoom", {33, 1}, {1, 2}, "Trigger", true, "EnterBossRoom");
        // Starts disabled, as the entry may only be touched once the door has opened; the door
        // gets this collider to switch it on.
        entry->GetComponent<bb::BoxCollider2D>()->SetEnabled(false);
        door->enterBossRoom = entry->GetComponent<bb::BoxCollider2D>();
        room = entry->AddComponent<game::EnterBossRoom>();
        arenaPlatforms = engine->CreateObject("arenaPlatforms");
        // Starts open: the entry is what raises these platforms, and the end of the BossDie
        // conversation lowers them.
        arenaPlatforms->SetActive(false);
        room->platforms = arenaPlatforms;
        // The door's own collider, which the entry turns on again to close the way behind the
        // player.
        room->bossDoor = doorObject->GetComponent<bb::BoxCollider2D>();
        room->bossAttack = boss;

        bossManager = engine->CreateObject("BossManager")->AddComponent<game::BossManager>();
        bossManager->bossAttack = boss;
        bossManager->diamonds = diamonds;
        bossManager->enterBossRoom = room;

        Step();
        StartGame();
        Step();
    }

    // A beam with the default timing: a sprite and a box collider on an object tagged "Beam".
    game::Beam* MakeBeam(const std::string& name, bb::SceneObject* parent, bb::Vec2 at) {
        // The new object starts without a place of its own: `at` is local to `parent`, and with a
        // null parent it is the world position.
        bb::SceneObject* o = engine->CreateObject(name);
        o->SetTag("Beam");
        o->SetLayer(bb::LayerMask::NameToLayer("Beam"));
        o->SetParent(parent, false);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        o->AddComponent<bb::SpriteRenderer>();
        auto* collider = o->AddComponent<bb::BoxCollider2D>();
        collider->SetSize({0.4f, 4});
        collider->SetIsTrigger(true);
        // Added last, so the sprite and the collider are already on the object when the Beam
        // arrives.
        return o->AddComponent<game::Beam>();
    }

    // Makes a group of type G with `beams` children named after it, such as "horizontal0" and
    // "horizontal1"; tests check the children's order by these names. The children stand 1 apart
    // and their colliders are 0.4 wide, so neighbours leave a gap of 0.6. A count of 0 gives a
    // valid, empty group.
    template <class G> G* Group(const std::string& name, bb::SceneObject* parent, int beams) {
        bb::SceneObject* o = engine->CreateObject(name);
        o->SetParent(parent, false);
        for (int i = 0; i < beams; ++i)
            MakeBeam(name + std::to_string(i), o, {static_cast<float>(i), 0});
        // The group component comes after its children, so they are all in place when it is added.
        return o->AddComponent<G>();
    }

    bb::SceneObject* Marker(const std::string& name, bb::Vec2 at) {
        bb::SceneObject* o = engine->CreateObject(name);
        o->transform().SetPosition({at.x, at.y, 0});
        return o;
    }

    // Steps frames of kDt until `seconds` of real time have passed.
    void RunReal(float seconds) {
        // Rounds to the nearest whole frame: 0.76 s is 48.64 frames and runs 49, or 0.766 s. The
        // time scale plays no part here.
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine->Step(kDt);
    }
    // Steps frames of kDt until `seconds` of game time have passed.
    void Run(float seconds) {
        // A frame covers kDt times this pace in game time. At scale 0.5 and multiplier 1 that is
        // 1/128 s, so Run(1) steps 128 frames. The pace is read once, so it must be above zero and
        // stay the same during the run.
        const float pace = bb::Time::timeScale() * bb::Time::speedMultiplier();
        const int frames = static_cast<int>(seconds / (kDt * pace) + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine->Step(kDt);
    }

    // Every beam of the fight, standing and sweeping.
    std::vector<game::Beam*> AllBeams() const {
        std::vector<game::Beam*> all;
        // The two groups have different types, so both are cast to their common base to share one
        // list.
        for (game::StandingBeams* g :
             {static_cast<game::StandingBeams*>(horizontal), static_cast<game::StandingBeams*>(vertical)}) {
            for (int i = 0; i < g->GetChildBeamCount(); ++i)
                all.push_back(g->GetChildBeam(i));
        }
        all.push_back(verticalMove->left.get());
        all.push_back(verticalMove->right.get());
        all.push_back(horizontalMove->beam.get());
        return all;
    }
    int BeamsShown() const {
        int n = 0;
        // Counts active objects, not lethal ones: a beam in its warning counts as well. With the
        // default world the highest result is 7, four standing and three sweeping beams.
        for (game::Beam* b : AllBeams())
            n += b->object().activeSelf() ? 1 : 0;
        return n;
    }
    game::SpeakerGroupKey Talking() const {
        // The key means something only while isSpeak is set; without this check a key left from an
        // ended conversation could pass for a running one.
        return dialogue->isSpeak ? dialogue->currentSpeakerGroupKey : game::SpeakerGroupKey::None;
    }

    // All of these are null until MakeBossWorld has run. They point at objects and components made
    // through the engine, and the fixture never deletes them itself.
    game::DialogueManager* dialogue = nullptr;
    bb::AudioSource* bossMusic = nullptr;
    bb::AudioSource* finalMusic = nullptr;
    game::HorizontalBeams* horizontal = nullptr;
    game::VerticalBeams* vertical = nullptr;
    game::VerticalMoveBeams* verticalMove = nullptr;
    game::HorizontalMoveBeams* horizontalMove = nullptr;
    bb::SceneObject* bossObject = nullptr;
    game::BossAnimation* animation = nullptr;
    game::BossAttack* boss = nullptr;
    game::Diamonds* diamonds = nullptr;
    bb::SceneObject* doorObject = nullptr;
    game::BossDoor* door = nullptr;
    bb::SceneObject* doorPlatforms = nullptr;
    game::EnterBossRoom* room = nullptr;
    bb::SceneObject* arenaPlatforms = nullptr;
    game::BossManager* bossManager = nullptr;
};

} // namespace bosstest
