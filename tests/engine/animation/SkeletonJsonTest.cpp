/*
 * Checks how skeleton JSON becomes data and how problems in it are reported, from the parser up to
 * a component in a running engine. Valid input is checked for links, sorting and derived
 * durations, while invalid input goes straight to ParseSkeletonJson as in-memory documents whose
 * messages are compared in full. Animation references are read through their codec in both
 * accepted forms. The last test puts bad files in the scratch folder and follows the failure
 * through SkeletonAnimation into the log collected by the fixture.
 */
#include "engine/animation/SkeletonJson.h"

#include "SkeletonFixture.h"
#include "engine/animation/AnimationReference.h"
#include "engine/animation/SkeletonAnimation.h"

#include <gtest/gtest.h>

using namespace bb;

namespace {

using animtest::SkeletonTest;

TEST_F(SkeletonTest, TheTestSkeletonReadsWithItsPoseSkinsEventsAndDurations) {
    auto data = TestData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "test");
    ASSERT_EQ(data->bones.size(), 2u);
    // A parent is stored as an index into bones, so 0 means the root.
    EXPECT_EQ(data->bones[1].parent, 0);
    EXPECT_FLOAT_EQ(data->bones[1].rotation, 90);
    EXPECT_EQ(data->slots[1].attachment, "ball");
    EXPECT_EQ(data->skins.front().name, "default");
    ASSERT_NE(data->FindSkin("red"), nullptr);
    const AnimationData* swing = data->FindAnimation("swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_FLOAT_EQ(swing->duration, 1);
    ASSERT_EQ(swing->events.size(), 3u); // sorted by time
    // An animation's event holds an index into the skeleton's event table, so the name is looked
    // up there. The file lists the 0.75 event first, and "start" lands at index 0 only because of
    // the sort.
    EXPECT_EQ(data->events[static_cast<std::size_t>(swing->events[0].event)].name, "start");
    EXPECT_FLOAT_EQ(swing->events[2].time, 0.75f);
}

// In "a" the bone keys end at 0.6 but an event fires at 0.9, so the event decides the length. "b"
// has no events, so its last key at 0.4 does. Neither animation gives a duration of its own.
TEST(SkeletonJson, ADurationDefaultsToTheLastKeyOrEvent) {
    const auto doc = nlohmann::json::parse(R"({"bones": [{"name": "r"}], "events": {"e": {}},
        "animations": {"a": {"bones": {"r": {"translate": [{"time": 0.2}, {"time": 0.6, "x": 1}]}},
                             "events": [{"time": 0.9, "name": "e"}]},
                       "b": {"bones": {"r": {"scale": [{"time": 0}, {"time": 0.4, "x": 2}]}}}}})");
    SkeletonLoadResult r = ParseSkeletonJson(doc, "d.json", "d");
    ASSERT_TRUE(r.ok()) << r.status.message();
    EXPECT_FLOAT_EQ(r.data->FindAnimation("a")->duration, 0.9f);
    EXPECT_FLOAT_EQ(r.data->FindAnimation("b")->duration, 0.4f);
}

struct BadSkeleton {
    const char* json;
    const char* message; // the whole message after "bad.json: "
};

TEST(SkeletonJson, BadDataNamesTheFileAndTheJsonPathOfTheFirstProblem) {
    // A valid prefix that the cases below build on.
    const std::string bones = R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])";
    const std::string slots = R"("slots": [{"name": "body", "bone": "root", "attachment": "box"}])";
    const std::string skins = R"("skins": {"default": {"body": {"box": {"type": "rectangle"}}}})";
    const std::string base = bones + ", " + slots + ", " + skins;
    // Wraps one animation body, under the name "walk", in a document that is otherwise complete
    // and declares the event "e". The problem reported then has to come from the body itself.
    auto anim = [&](const std::string& body) {
        return "{" + base + R"(, "events": {"e": {}}, "animations": {"walk": )" + body + "}}";
    };
    // Each row pairs a document with the message expected after the "bad.json: " prefix. List
    // positions in the paths count from 0, so bones[1] is the second bone. Some messages spell out
    // the accepted keys or types, so adding a bone property or a shape type means updating those
    // rows too.
    const std::string cases[][2] = {
        {"[1]", "expected an object, found a list"},
        {R"({"slots": []})", "missing \"bones\""},
        {R"({"bones": []})", "bones: a skeleton needs at least one bone"},
        {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "leg"}]})",
         "bones[1].parent: no earlier bone named \"leg\""},
        {R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})",
         "bones[1].name: the name \"root\" is used twice"},
        {R"({"bones": [{"name": "root"}, {"name": "arm"}]})",
         "bones[1]: only the first bone may have no parent"},
        {R"({"bones": [{"name": "root", "x": "1"}]})", "bones[0].x: expected a number, found a string"},
        {R"({"bones": [{"name": "root", "rotaton": 1}]})",
         "bones[0]: unknown key \"rotaton\" (expected name, parent, x, y, rotation, scaleX, scaleY)"},
        {"{" + bones + R"(, "slots": [{"name": "body", "bone": "leg"}]})",
         "slots[0].bone: no bone named \"leg\""},
        {"{" + bones + R"(, "slots": [{"name": "body", "bone": "root", "color": "red"}]})",
         "slots[0].color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"{" + bones + ", " + slots + "}",
         "slots[0].attachment: no skin has an attachment \"box\" for slot \"body\""},
        {"{" + bones + ", " + slots + R"(, "skins": {"default": {"tail": {}}}})",
         "skins.default.tail: no slot named \"tail\""},
        {"{" + bones + ", " + slots + R"(, "skins": {"FZT": {"body": {"box": {"type": "star"}}}}})",
         "skins.FZT.body.box.type: expected one of: rectangle, roundedRectangle, circle, polygon"},
        {"{" + bones + ", " + slots +
             R"(, "skins": {"default": {"body": {"box": {"type": "polygon", "points": [[0, 0], [1, 0]]}}}}})",
         "skins.default.body.box.points: a polygon needs 3 points or more"},
        {"{" + bones + ", " + slots +
             R"(, "skins": {"default": {"body": {"box": {"type": "circle", "width": 1}}}}})",
         "skins.default.body.box: \"width\" and \"height\" belong to rectangles"},
        {anim(R"({"bones": {"leg": {}}})"), "animations.walk.bones.leg: no bone named \"leg\""},
        {anim(R"({"bones": {"arm": {"rotation": []}}})"),
         "animations.walk.bones.arm: unknown key \"rotation\" (expected rotate, translate, scale)"},
        {anim(R"({"bones": {"arm": {"rotate": [{"time": 0}, {"time": "1"}]}}})"),
         "animations.walk.bones.arm.rotate[1].time: expected a number, found a string"},
        {anim(R"({"bones": {"arm": {"rotate": [{"time": 0.5}, {"time": 0.2}]}}})"),
         "animations.walk.bones.arm.rotate[1].time: keys must be in time order"},
        {anim(R"({"bones": {"arm": {"translate": [{"time": 0, "curve": "wobbly"}]}}})"),
         "animations.walk.bones.arm.translate[0].curve: expected \"linear\", \"stepped\" or an ease name "
         "such as \"InOutSine\""},
        {anim(R"({"duration": 0.5, "bones": {"arm": {"scale": [{"time": 0.7}]}}})"),
         "animations.walk.bones.arm.scale[0].time: after the animation's duration"},
        {anim(R"({"slots": {"body": {"attachment": [{"time": 0, "name": "lid"}]}}})"),
         "animations.walk.slots.body.attachment[0].name: no skin has an attachment \"lid\" for slot "
         "\"body\""},
        {anim(R"({"slots": {"body": {"color": [{"time": 0}]}}})"),
         "animations.walk.slots.body.color[0]: missing \"color\""},
        {anim(R"({"events": [{"time": 0.1, "name": "boom"}]})"),
         "animations.walk.events[0].name: no event named \"boom\" in \"events\""},
        {anim(R"({"bones": {"arm": {"rotate": []}}})"),
         "animations.walk.bones.arm.rotate: a timeline needs at least one key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // Parsing throws on malformed text, so each row must be valid JSON and wrong only as a
        // skeleton.
        const auto doc = nlohmann::json::parse(c[0]);
        SkeletonLoadResult r = ParseSkeletonJson(doc, "bad.json", "bad");
        EXPECT_FALSE(r.ok());
        // The whole message is compared, so a second problem tacked on at the end, or a path that
        // is slightly off, fails the row.
        EXPECT_EQ(r.status.message(), "bad.json: " + c[1]);
    }
}

// A plain string serves as both the name and the animation, while the object form needs both
// members and lets them differ, as with "PlayerWalk" playing "walk". An object without an
// animation, one with a number for it, and a list are all refused with the same wording.
TEST(AnimationReferences, ReadAsANameOrANamedReferenceToAnAnimation) {
    struct Case {
        const char* json;
        const char* name; // empty: the read fails
        const char* animation;
    };
    const Case cases[] = {
        {R"("walk")", "walk", "walk"},
        {R"({"name": "PlayerWalk", "animation": "walk"})", "PlayerWalk", "walk"},
        {R"({"name": "PlayerWalk"})", "", ""},
        {R"({"name": "PlayerWalk", "animation": 3})", "", ""},
        {R"(["walk"])", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LoadContext ctx;
        AnimationReference ref;
        const auto doc = nlohmann::json::parse(c.json);
        // Read hands back no result that is used here; whether it worked is known only from the
        // status ReadJson returns.
        const ReadStatus status =
            ReadJson([&] { Codec<AnimationReference>::Read(JsonReader(doc, "s.json"), ref, ctx); });
        // An empty name in the table marks a row that must fail: its first character is then the
        // terminator, which makes the right-hand side false.
        EXPECT_EQ(status.ok(), *c.name != 0);
        if (status) {
            EXPECT_EQ(ref.name, c.name);
            EXPECT_EQ(ref.animation, c.animation);
        } else {
            EXPECT_NE(status.message().find("expected an animation name"), std::string::npos)
                << status.message();
        }
    }
}

// Covers a wrong value type, malformed JSON, an absent file and a name containing a path. The last
// one would lead back to the fixture's existing test.json, so it has to be refused for its form
// and not because nothing is there.
TEST_F(SkeletonTest, AComponentWithBadSkeletonDataLogsOnceAndPlaysNothing) {
    Write("skeletons/broken.json", R"({"bones": [{"name": "root", "y": true}]})");
    Write("skeletons/notjson.json", "{");
    const std::pair<std::string, std::string> cases[] = {
        {"broken", "broken.json: bones[0].y: expected a number"},
        {"notjson", "notjson.json: not valid JSON"},
        {"missing", "missing.json: no such skeleton file"},
        {"../skeletons/test", "\"../skeletons/test\" is not a skeleton name"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        // The fixture's log listener stays subscribed for the whole test, so lines from the
        // previous case would otherwise be counted in this one.
        logged.clear();
        auto engine = MakeEngine();
        auto* anim = engine->CreateObject("hero")->AddComponent<SkeletonAnimation>();
        anim->skeletonData = name;
        anim->animationName = "swing";
        // Asking for validity, setting an animation and stepping the engine each give the
        // component an occasion to report the same failure. The count at the end allows just one
        // report for all three.
        EXPECT_FALSE(anim->valid());
        EXPECT_EQ(anim->state().SetAnimation(0, "swing", true), nullptr);
        engine->Step(0.1);
        ASSERT_GE(logged.size(), 1u);
        EXPECT_NE(logged[0].find("SkeletonAnimation on \"hero\""), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(message), std::string::npos) << logged[0];
        // Counts only lines that begin with the component's prefix, so warnings from elsewhere in
        // the engine don't upset the total.
        const std::size_t errors = std::count_if(logged.begin(), logged.end(), [](const std::string& l) {
            return l.find("SkeletonAnimation on") == 0;
        });
        EXPECT_EQ(errors, 1u);
    }
}

} // namespace
