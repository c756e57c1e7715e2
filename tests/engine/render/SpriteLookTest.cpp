// The named look table: a look registered by name reaches sprites through scene files and code,
// "Custom" keeps a sprite's own colours, and a name nobody registered is refused.
#include "RenderFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/SpriteLooks.h"

using namespace bb;
using rendertest::RenderWorld;

namespace {

// The look's colours and the sprite's own all differ, so a comparison shows which of the two a
// field was taken from.
constexpr Color kFill = Color::Hex(0x102030), kEdge = Color::Hex(0xA0B0C0), kGiven = Color::Hex(0x405060);

class SpriteLookTest : public RenderWorld {
protected:
    void SetUp() override {
        RenderWorld::SetUp();
        // TestHazard sets a fill colour, an outline and a pulse, while TestPlain below names only
        // its colour. The pair shows both what a look writes and what it leaves alone.
        SpriteLooks::Register("TestHazard", {.color = kFill,
                                             .outline = true,
                                             .outlineColor = kEdge,
                                             .outlineWidth = 0.09f,
                                             .pulse = 0.3f,
                                             .pulseRate = 2.0f});
        SpriteLooks::Register("TestPlain", {.color = kFill});
    }
    // A sprite of its own colours, as a scene gives them.
    SpriteRenderer* Given() {
        // Each value set here differs from the looks': fill off, width 0.01 against 0.09, rate 7
        // against 2. Outline and pulse are not touched, so the table below expects their defaults,
        // false and 0, in the Custom case.
        SpriteRenderer* s = Sprite("sprite", {0, 0}, SpriteShape::Circle, kGiven);
        s->fill = false;
        s->outlineColor = kGiven;
        s->outlineWidth = 0.01f;
        s->pulseRate = 7;
        return s;
    }
};

TEST_F(SpriteLookTest, ALookSetsItsPartsWhenTheSpriteWakesAndCustomKeepsTheSpritesOwn) {
    struct Case {
        const char* look;
        Color color, outlineColor;
        bool outline;
        float outlineWidth, pulse, pulseRate;
    };
    // A look without an outline leaves the outline's colour and width, one without a pulse its rate.
    const Case cases[] = {
        {"TestHazard", kFill, kEdge, true, 0.09f, 0.3f, 2.0f},
        {"TestPlain", kFill, kGiven, false, 0.01f, 0.0f, 7.0f},
        {"Custom", kGiven, kGiven, false, 0.01f, 0.0f, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        SpriteRenderer* original = Given();
        // The look is set as a plain field, without ApplyLook, so the checks below rest on what
        // waking the copy does with it.
        original->look = SpriteLooks::Find(c.look);
        // A copy wakes with the original's fields, the look among them.
        auto* s = engine->Instantiate(original->object())->GetComponent<SpriteRenderer>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->color, c.color);
        // One side is a std::string, so the text is compared and not two pointers. Both registered
        // looks turn on the fill that Given() turned off; Custom leaves it off.
        EXPECT_EQ(s->fill, c.look != std::string("Custom"));
        EXPECT_EQ(s->outline, c.outline);
        EXPECT_EQ(s->outlineColor, c.outlineColor);
        EXPECT_FLOAT_EQ(s->outlineWidth, c.outlineWidth);
        EXPECT_FLOAT_EQ(s->pulse, c.pulse);
        EXPECT_FLOAT_EQ(s->pulseRate, c.pulseRate);
    }
}

TEST_F(SpriteLookTest, ALookIsNamedInSceneFilesAndInCodeAndAnUnknownNameIsRefused) {
    // The look a scene file's sprite loads with.
    auto load = [&](const std::string& look, std::vector<std::string>& errors) {
        StagedObjects staged;
        SceneLoader loader(*engine, nullptr);
        // The look is pasted into the JSON as it stands, so callers pass it with its quotes:
        // R"("Custom")" becomes "look": "Custom".
        const Json scene = Json::parse(R"({"objects": [{"id": "s", "components": [{"type": "SpriteRenderer",
                                          "look": )" +
                                       look + "}]}]}");
        // A refused scene returns null, the same as a sprite with the Custom look, so callers must
        // check the errors to tell the two apart.
        if (const ReadStatus status = loader.Load(scene, "Looks.json", staged); !status) {
            errors.push_back(status.message());
            return std::shared_ptr<const SpriteLook>();
        }
        // The shared pointer keeps the look alive after the staged objects go out of scope here.
        return staged.objects.at(0)->GetComponent<SpriteRenderer>()->look;
    };
    // The three loads share this list: it must stay empty through the first two and hold one
    // message after the third.
    std::vector<std::string> errors;
    EXPECT_EQ(load(R"("TestHazard")", errors), SpriteLooks::Find("TestHazard"));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Two nulls would also have compared equal above; this rules that out.
    ASSERT_NE(SpriteLooks::Find("TestHazard"), nullptr);
    EXPECT_EQ(load(R"("Custom")", errors), nullptr);
    ASSERT_TRUE(errors.empty()) << errors.front();

    load(R"("TestHazzard")", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no look named \"TestHazzard\""), std::string::npos) << errors[0];
    // The message leads to the exact field: the name given to Load, the object's id, the component
    // and the field.
    EXPECT_NE(errors[0].find("Looks.json: object \"s\", component SpriteRenderer, field \"look\""),
              std::string::npos)
        << errors[0];

    SpriteRenderer* s = Given();
    // In code the look takes effect at once: the outline colour changes without the sprite waking
    // again.
    EXPECT_TRUE(s->ApplyLook("TestHazard"));
    EXPECT_EQ(s->outlineColor, kEdge);
    EXPECT_FALSE(s->ApplyLook("TestHazzard")) << "warned, and the look stays";
    EXPECT_EQ(s->look, SpriteLooks::Find("TestHazard"));
    EXPECT_TRUE(s->ApplyLook("Custom"));
    EXPECT_EQ(s->look, nullptr);
    // Custom only drops the look. The colour stays the one TestHazard wrote and does not go back
    // to kGiven.
    EXPECT_EQ(s->color, kFill) << "Custom changes nothing else";
}

TEST_F(RenderWorld, AGeneratorMakesItsTextureOnFirstRequestAndAgainAfterAClear) {
    int made = 0;
    TextureLibrary::RegisterGenerator("TestPortrait", [&made] {
        ++made;
        return Texture::Create(12, 8, "TestPortrait");
    });
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(TextureLibrary::Has("TestPortrait"));
    EXPECT_TRUE(TextureLibrary::Has("Checker"));
    EXPECT_FALSE(TextureLibrary::Has("NoSuchTexture"));
    EXPECT_EQ(made, 0) << "asking whether it exists does not paint it (a dialogue file's check)";
    // Has() only answered from the names; this first Get() is what runs the generator.
    const auto first = TextureLibrary::Get("TestPortrait");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 12);
    EXPECT_EQ(TextureLibrary::Get("TestPortrait"), first) << "made once";
    TextureLibrary::Clear();
    // The variable still holds the old texture, so the new one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(TextureLibrary::Get("TestPortrait"), first) << "the generator outlives a clear";
    EXPECT_EQ(made, 2);
    const auto registered = Texture::Create(2, 2, "mine");
    // By now the library also holds a texture generated under this name, and the registered one
    // still wins.
    TextureLibrary::Register("TestPortrait", registered);
    EXPECT_EQ(TextureLibrary::Get("TestPortrait"), registered) << "a registered texture comes first";
    const auto names = TextureLibrary::GeneratedNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "TestPortrait"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Checker"), names.end());
}

TEST(PaintedTexture, PaintsOnceAtTheFirstTouchOfItsPixelsAndNotWhenReplacedFirst) {
    int painted = 0;
    const Color red{1, 0, 0, 1};
    auto make = [&] {
        // Each call gives a new texture with the same painter and counter, so the counts below add
        // up over all of them.
        return Texture::CreatePainted(3, 2, "painted", [&painted, red](Texture& t) {
            ++painted;
            t.SetPixel(2, 1, red);
        });
    };
    const auto t = make();
    EXPECT_EQ(painted, 0) << "made, not painted";
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->GetPixel32(2, 1), Texture::Pack(red)) << "a read paints first";
    // Pixels lie row by row: (2, 1) in a picture 3 wide is index 1 * 3 + 2 = 5.
    EXPECT_EQ(t->pixels()[5], Texture::Pack(red));
    EXPECT_EQ(painted, 1) << "once";

    const auto written = make();
    // Painting has to come before the write. If it came later, the painter could draw over pixels
    // the caller had already set.
    written->SetPixel(0, 0, red);
    EXPECT_EQ(written->GetPixel32(2, 1), Texture::Pack(red)) << "a write lands on the painted picture";
    EXPECT_EQ(written->GetPixel32(0, 0), Texture::Pack(red));
    EXPECT_EQ(painted, 2);

    const std::shared_ptr<const Texture> uploaded = make();
    EXPECT_EQ(uploaded->pixels()[5], Texture::Pack(red)) << "the device's read paints too";
    EXPECT_EQ(painted, 3);

    // Fill and Resize replace the whole picture, so the painter has nothing left to add. Even the
    // reads that follow must not run it: (2, 1) is the fill's blue in one and 0 in the other, not
    // red.
    const auto filled = make(), resized = make();
    filled->Fill({0, 0, 1, 1});
    resized->Resize(4, 4);
    EXPECT_EQ(filled->GetPixel32(2, 1), Texture::Pack({0, 0, 1, 1}));
    EXPECT_EQ(resized->GetPixel32(2, 1), 0u);
    EXPECT_EQ(painted, 3) << "a picture replaced before it was seen is never painted";

    // Clearing first makes the library build Checker afresh instead of handing back one already in
    // use.
    TextureLibrary::Clear();
    const auto builtin = TextureLibrary::Get("Checker");
    EXPECT_EQ(builtin->GetPixel32(0, 0), Texture::Pack(Color::Hex(0x1A1F2A))) << "built-ins paint as before";
    EXPECT_EQ(builtin->GetPixel32(8, 0), Texture::Pack(Color::Hex(0x262C3A)));
}

} // namespace
