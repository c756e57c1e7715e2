/*
 * Walks parsed documents through readers and checks the exact text that a failed read gives back.
 * A reader pairs a document with a file label; indexing by key or position yields a reader one
 * step deeper, and a typed call on it either returns a value or fails. Failures are raised inside
 * a callback passed to ReadJson, which turns the first one into a ReadStatus with label, path and
 * reason. The last test starts from files on disk instead and checks that the output document
 * stays null until a read succeeds.
 */
#include "engine/io/JsonReader.h"

#include "TempFolder.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bb {
namespace {

using Json = nlohmann::json;

// The two bones differ on purpose: x is a number in the first and a string in the second, so the
// same read passes on one and fails on the other. The count 3000000000 lies above 2147483647, the
// largest 32-bit signed integer.
const Json kDocument = Json::parse(R"({
    "bones": [{"name": "root", "x": 1}, {"name": "arm", "x": "far", "count": 3000000000}],
    "skins": {"default": {"": 1}},
    "flag": 2
})");

// Absent members and positions past the end of a list read as null, so those rows fail only at the
// typed call that follows. Using a position on an object fails at the indexing itself, with no
// typed call needed.
TEST(JsonReader, AProblemIsReportedWithTheFileAndThePathOfTheMemberAtFault) {
    const JsonReader root(kDocument, "player.json");
    const struct {
        const char* name;
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {"a wrong type deep down", [&] { root["bones"][1]["x"].Number(); },
         "player.json: bones[1].x: expected a number, found a string"},
        {"an absent member", [&] { root["bones"][0]["y"].Bool(); },
         "player.json: bones[0].y: expected true or false, found null"},
        {"a missing member named", [&] { root["bones"][0].Required("parent"); },
         "player.json: bones[0]: missing \"parent\""},
        {"past the end of a list", [&] { root["bones"][5].String(); },
         "player.json: bones[5]: expected a string, found null"},
        {"an index into an object", [&] { root["skins"][0]; },
         "player.json: skins: expected a list, found an object"},
        {"an empty key", [&] { root["skins"]["default"][""].Fail("a skin needs a name"); },
         "player.json: skins.default: a skin needs a name"},
        {"an unknown key",
         [&] {
             // The list names the permitted keys and the message repeats it in this order; "flag"
             // is the one key of the document outside it.
             root.OnlyKeys({"bones", "skins"});
         },
         "player.json: unknown key \"flag\" (expected bones, skins)"},
        {"an integer too large", [&] { root["bones"][1]["count"].Integer<std::int32_t>(); },
         "player.json: bones[1].count: 3000000000 is beyond the 32-bit range"},
        {"a negative count", [&] { JsonReader(Json(-1), "n.json").Integer<unsigned>(); },
         "n.json: -1 is beyond the 32-bit unsigned range"},
        {"a part of a file", [&] { root["bones"][1].Within("object \"arm\"")["x"].Number(); },
         "player.json: object \"arm\", field \"x\": expected a number, found a string"},
        {"the part itself", [&] { root["flag"].Within("object \"flag\"").Object(); },
         "player.json: object \"flag\": expected an object, found an integer"},
        {"no file named", [&] { JsonReader(kDocument, "")["flag"].String(); },
         "flag: expected a string, found an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadStatus status = ReadJson(c.read);
        EXPECT_FALSE(status);
        EXPECT_EQ(status.message(), c.message);
    }
}

TEST(JsonReader, TheFirstFailureEndsTheReadAndAReadWithoutOneIsFine) {
    const JsonReader root(kDocument, "player.json");
    std::vector<std::string> names;
    int after = 0;
    const ReadStatus status = ReadJson([&] {
        // The name is read before x, so "arm" is already recorded when its x fails. That is why
        // both names are expected although the second bone is at fault.
        root["bones"].ForEachElement([&](std::size_t, const JsonReader& bone) {
            names.push_back(bone["name"].String());
            bone["x"].Number<float>();
        });
        // Stays at zero because the failure leaves the whole callback, not just the loop over the
        // bones.
        ++after;
    });
    EXPECT_EQ(status.message(), "player.json: bones[1].x: expected a number, found a string");
    EXPECT_EQ(names, (std::vector<std::string>{"root", "arm"}));
    EXPECT_EQ(after, 0);

    float x = 0;
    const ReadStatus fine = ReadJson([&] {
        x = root["bones"][0]["x"].Number<float>();
        // An absent key gives the fallback and is no failure, unlike Required above.
        EXPECT_EQ(root.Optional("missing", 7, [](const JsonReader& v) { return v.Integer(); }), 7);
    });
    EXPECT_TRUE(fine);
    EXPECT_EQ(fine.message(), "");
    EXPECT_EQ(x, 1.0f);
}

TEST(JsonReader, AnOrderedDocumentIsWalkedInFileOrder) {
    // Plain nlohmann::json sorts its keys and would give alpha, mid, zeta; the ordered type keeps
    // the order of the text.
    const auto document = nlohmann::ordered_json::parse(R"({"zeta": 1, "alpha": 2, "mid": 3})");
    std::string keys;
    const ReadStatus status = ReadJson([&] {
        OrderedJsonReader(document, "o.json")
            .ForEachMember([&](const std::string& key, const OrderedJsonReader& v) {
                keys += key + "=" + std::to_string(v.Integer()) + " ";
            });
    });
    ASSERT_TRUE(status) << status.message();
    EXPECT_EQ(keys, "zeta=1 alpha=2 mid=3 ");
}

TEST(JsonReader, FilesThatCannotBeReadOrParsedAreNamedWithTheReason) {
    test::TempFolder folder;
    test::WriteText(folder / "cut.json", "{\"a\": [1, 2");
    test::WriteText(folder / "good.json", "\xEF\xBB\xBF{\"a\": 1}");
    Json out;
    const ReadStatus cut = ReadJsonFile(folder / "cut.json", "cut.json", out);
    // rfind from position 0 can match only at the very start, so this is a prefix test that leaves
    // the library's own wording after it open.
    EXPECT_EQ(cut.message().rfind("cut.json: not valid JSON (parse error at line 1", 0), 0u) << cut.message();
    EXPECT_EQ(cut.message().find("[json.exception"), std::string::npos) << cut.message();
    const ReadStatus missing = ReadJsonFile(folder / "none.json", "none.json", out);
    EXPECT_EQ(missing.message().rfind("none.json: cannot open ", 0), 0u) << missing.message();
    EXPECT_NE(missing.message().find("No such file or directory"), std::string::npos) << missing.message();
    // Must come before the good read below, which fills the same variable.
    EXPECT_TRUE(out.is_null()) << "nothing read on a failure";
    const ReadStatus good = ReadJsonFile(folder / "good.json", "good.json", out);
    ASSERT_TRUE(good) << good.message();
    EXPECT_EQ(out, Json::parse(R"({"a": 1})")) << "a byte-order mark is skipped";
}

} // namespace
} // namespace bb
