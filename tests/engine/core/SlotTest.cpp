// The engine's per-run slots and which engine is current: the ground the static facades stand on.

#include "engine/core/Engine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace bb;

namespace {

std::vector<std::string> gGone;

struct Tally {
    int count = 0;
};
// Records its own end, and whether the engine's Tally was still there at that moment.
struct First {
    Engine* engine = nullptr;
    ~First() {
        gGone.push_back(std::string("First") + (engine && engine->FindSlot<Tally>() ? "+tally" : ""));
    }
};
struct Second {
    ~Second() { gGone.push_back("Second"); }
};

// On destruction, counts into its engine's Tally: a hook that runs while the engine goes.
class Counter : public Component {
    BB_COMPONENT(Counter)
protected:
    void OnDestroy() override {
        gGone.push_back("Counter " + std::to_string(++engine().Slot<Tally>().count));
    }
};

TEST(Slots, EachEngineHasItsOwnValueMadeOnceAndGoneAfterItsObjectsLastMadeFirst) {
    gGone.clear();
    {
        Engine a;
        EXPECT_EQ(a.FindSlot<Tally>(), nullptr) << "nothing is made until asked for";
        Tally& tally = a.Slot<Tally>();
        EXPECT_EQ(&a.Slot<Tally>(), &tally);
        EXPECT_EQ(a.FindSlot<Tally>(), &tally);
        tally.count = 5;
        {
            Engine b;
            EXPECT_EQ(b.Slot<Tally>().count, 0) << "another engine starts clean";
        }
        a.Slot<First>().engine = &a;
        a.Slot<Second>();
        a.CreateObject("counter")->AddComponent<Counter>();
        EXPECT_EQ(tally.count, 5);
        gGone.clear();
    }
    EXPECT_EQ(gGone, (std::vector<std::string>{"Counter 6", "Second", "First+tally"}));
}

TEST(Slots, TheCurrentEngineIsTheLatestAliveWhicheverOrderTheyGo) {
    EXPECT_EQ(Engine::Current(), nullptr);
    auto a = std::make_unique<Engine>();
    auto b = std::make_unique<Engine>();
    EXPECT_EQ(Engine::Current(), b.get());
    a->Step(0.02);
    EXPECT_EQ(Engine::Current(), b.get()) << "a step makes its engine current only while it runs";
    a.reset();
    EXPECT_EQ(Engine::Current(), b.get()) << "destroying another engine leaves the current one";
    auto c = std::make_unique<Engine>();
    c.reset();
    EXPECT_EQ(Engine::Current(), b.get());
    b.reset();
    EXPECT_EQ(Engine::Current(), nullptr);
}

} // namespace

BB_REGISTER_COMPONENT(Counter)
