// README.md's controls table is the one the project's default bindings make. To refresh it after a
// change to assets/project.json's "controls" or to the actions:
//   BUGBOUND_WRITE_README=1 build/release/tests/test_game_options --gtest_filter='ControlsTable*'
#include "game/options/ControlsTable.h"

#include "game/support/GameTest.h"

#include <cstdlib>

namespace {

// Starts from this source file's own path: three steps up from tests/game/options is the root that
// holds README.md.
const std::filesystem::path kReadme = std::filesystem::path(__FILE__).parent_path() / "../../../README.md";

class ControlsTableTest : public gametest::GameTest {};

TEST_F(ControlsTableTest, TheReadmesTableIsTheDefaultBindings) {
    std::vector<std::string> errors;
    const bb::ControlBindings defaults =
        bb::ControlBindings::FromProject(MakeEngine().projectSettings(), errors);
    // A binding that failed to parse would make a wrong table, so the test stops before it could
    // be written.
    ASSERT_TRUE(errors.empty());
    const std::string table = game::ControlsTable::Markdown(defaults);
    EXPECT_NE(table.find("| jump | Space | A |"), std::string::npos) << table;
    EXPECT_NE(table.find("| walk left | A / Left | D-pad left / left stick |"), std::string::npos) << table;

    const std::string readme = gametest::ReadText(kReadme);
    const std::string wanted = game::ControlsTable::Replace(readme, table);
    // Replace gives an empty text when the markers are not found. Stopping here also keeps the
    // write below from emptying README.md.
    ASSERT_FALSE(wanted.empty()) << "README.md lacks the markers " << game::ControlsTable::kBegin << " and "
                                 << game::ControlsTable::kEnd;
    const char* write = std::getenv("BUGBOUND_WRITE_README");
    if (write != nullptr && std::string(write) == "1" && wanted != readme)
        gametest::WriteText(kReadme, wanted);
    // Compares the text read before any write, so the run that refreshes README.md still fails and
    // the next one passes.
    EXPECT_EQ(readme, wanted) << "README.md's controls table differs from the defaults; refresh it with\n"
                              << "  BUGBOUND_WRITE_README=1 build/release/tests/test_game_options "
                                 "--gtest_filter='ControlsTable*'";
}

} // namespace
