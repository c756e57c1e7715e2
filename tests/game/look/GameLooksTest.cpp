// The game's content reaches the engine through its registration points: the sprite looks its
// scene files name, with the palette's colours, and the dialogue portraits.
#include "engine/render/SpriteLooks.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "game/look/Palette.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

namespace p = game::palette;

// Every "look" value in the JSON `j`.
void CollectLooks(const nlohmann::json& j, std::set<std::string>& out) {
    // Walks objects and arrays to any depth, and a set keeps a look used by many sprites once. For
    // {"a": [{"look": "Solid"}]} the object leads to the array, the array to the inner object, and
    // "Solid" is added. Other values end the recursion.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "look" && it->is_string()) out.insert(it->get<std::string>());
            CollectLooks(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j)
            CollectLooks(e, out);
    }
}

TEST(GameLooks, EveryLookTheScenesNameIsRegisteredWithThePalettesColours) {
    std::set<std::string> named;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BUGBOUND_SOURCE_DIR) /
                                                                 "assets" / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // Malformed JSON makes parse throw, which fails the test instead of passing over the
        // scene.
        CollectLooks(nlohmann::json::parse(in), named);
    }
    // Without this floor, a folder with no looks in it would let the loop below pass without
    // checking anything.
    ASSERT_GE(named.size(), 7u) << "the scenes name the game's looks";
    for (const std::string& name : named)
        EXPECT_NE(bb::SpriteLooks::Find(name), nullptr) << name;

    // Expected values for one look. An outline colour of {} is a filler: it is compared only where
    // an outline is expected.
    struct Case {
        const char* name;
        bb::Color fill;
        bool outline;
        bb::Color outlineColor;
        float pulse;
    };
    const Case cases[] = {
        {"Solid", p::SolidFill, true, p::SolidOutline, 0},
        {"Lethal", p::LethalFill, true, p::Lethal, 0.4f},
        {"Collectable", p::Collectable, true, p::CollectableGlow, 0.12f},
        {"Usable", p::UsableFill, true, p::Usable, 0},
        {"Player", p::Player, false, {}, 0},
        {"Clone", p::Clone, false, {}, 0},
        {"Decor", p::Grid, false, {}, 0},
    };
    for (const Case& c : cases) {
        // The table pins the colours to the palette's constants, so a palette change carries
        // through here while a look wired to the wrong constant fails.
        const auto look = bb::SpriteLooks::Find(c.name);
        ASSERT_NE(look, nullptr) << c.name;
        EXPECT_EQ(look->color, c.fill) << c.name;
        EXPECT_EQ(look->outline, c.outline) << c.name;
        if (c.outline) {
            EXPECT_EQ(look->outlineColor, c.outlineColor) << c.name;
        }
        EXPECT_FLOAT_EQ(look->pulse, c.pulse) << c.name;
    }
}

TEST(GameLooks, TheDialoguePortraitsAreGeneratedTextures) {
    for (const char* name : {"PortraitBug", "PortraitSystem"}) {
        const auto portrait = bb::TextureLibrary::Get(name);
        ASSERT_NE(portrait, nullptr) << name;
        EXPECT_EQ(portrait->width(), 128);
        EXPECT_EQ(portrait->height(), 128);
        // Size alone would accept a blank texture, so the middle pixel of the 128 by 128 picture
        // must also be practically opaque.
        EXPECT_GT(portrait->GetPixel(64, 64).a, 0.99f) << name << " is drawn";
    }
}

} // namespace
