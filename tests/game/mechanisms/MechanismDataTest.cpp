/*
 * Feeds the scene loader small JSON rooms whose mechanism entries each break one rule, and checks
 * that the load fails with a message leading to the fault. Every bad room has the same shape, with
 * only the component text swapped in. A valid room at the end shows that the surrounding JSON is
 * not what makes the others fail.
 */
#include "engine/core/SceneLoader.h"
#include "game/support/GameTest.h"

#include <nlohmann/json.hpp>

namespace {

// Bad data in the mechanisms' scene entries stops the load, naming the file, object and field.
class MechanismDataTest : public gametest::GameTest {};

TEST_F(MechanismDataTest, BadMechanismDataStopsTheLoadNamingTheObjectAndField) {
    struct Case {
        const char* name;
        std::string component;
        const char* expected;
    };
    const char* looks = R"("all": "look", "half": "look", "noMore": "look")";
    // Left without its closing brace, so that each case can append one more field and close the
    // object itself.
    const std::string plate = std::string(R"({"type": "PressurePlate", )") + looks;
    const Case cases[] = {
        {"a missing look", R"({"type": "PressurePlate", "all": "look", "half": "look"})",
         "component PressurePlate, field \"noMore\": needs the broken look"},
        {"a negative delay", plate + R"(, "delay": -1})",
         "component PressurePlate, field \"delay\": must not be negative"},
        {"an unknown status", plate + R"(, "status": "Broken"})",
         "field \"status\": expected one of: All, Half, NoMore"},
        {"a negative area delay", R"({"type": "ProhibitedArea", "delaySettings": {"_delay": -2}})",
         "component ProhibitedArea, field \"delaySettings\": _delay must not be negative"},
        {"an unknown area type", R"({"type": "ProhibitedArea", "prohibitedAreaType": "Open"})",
         "field \"prohibitedAreaType\": expected one of: Close, Delay"},
        {"an unknown plugin kind", R"({"type": "AbilityPlugin", "pluginType": "Passive"})",
         "field \"pluginType\": expected one of: Active, Restraining"},
        {"a mouse hint without its picture", R"({"type": "TeachMouse"})",
         "component TeachMouse, field \"front\": needs the picture that blinks"},
        {"a trail that never lives", R"({"type": "ParticleSystem", "lifetime": 0})",
         "component ParticleSystem, field \"lifetime\": must be more than 0"},
    };
    bb::Engine& e = MakeEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "look" object is listed so that the plate's three references have a target. The line
        // break inside the raw string falls between JSON tokens and is plain whitespace.
        const auto document = nlohmann::json::parse(std::string(R"({"objects": [{"id": "look"},
            {"id": "thing", "components": [)") + c.component +
                                                    "]}]}");
        bb::StagedObjects staged;
        const bb::ReadStatus status = bb::SceneLoader(e, nullptr).Load(document, "Room.json", staged);
        ASSERT_FALSE(status);
        // Two separate searches: the first pins the file and object, the second the field and
        // reason.
        EXPECT_NE(status.message().find("Room.json: object \"thing\", "), std::string::npos)
            << status.message();
        EXPECT_NE(status.message().find(c.expected), std::string::npos) << status.message();
    }
    // The same plate text with a legal status and delay must load.
    const auto good = nlohmann::json::parse(std::string(R"({"objects": [{"id": "look"},
        {"id": "thing", "components": [)") + plate +
                                            R"(, "status": "Half", "delay": 2}]}]})");
    bb::StagedObjects staged;
    EXPECT_TRUE(bb::SceneLoader(e, nullptr).Load(good, "Room.json", staged));
}

} // namespace
