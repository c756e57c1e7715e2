/*
 * Maps files and compares their bytes with what was written, then checks that a missing file, an
 * empty file and a folder each give an empty mapping and a reason.
 */
#include "engine/io/MappedFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <string>

using namespace bb;
using bb::test::TempFolder;
using bb::test::WriteText;

TEST(MappedFileTest, HoldsTheFilesBytesOrSaysWhyNot) {
    TempFolder folder;
    // The explicit length of 11 keeps the NUL and what follows it; without it the string would
    // stop after "font".
    const std::string bytes = std::string("font\0tables", 11) + std::string(70000, 'x'); // past a page
    WriteText(folder / "font.ttc", bytes);
    MappedFile mapped(folder / "font.ttc");
    ASSERT_FALSE(mapped.empty());
    EXPECT_EQ(std::string(static_cast<const char*>(mapped.data()), mapped.size()), bytes);

    WriteText(folder / "empty.ttc", "");
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c :
         {Case{"missing.ttc", "missing.ttc"}, Case{"empty.ttc", "is empty"}, Case{"", "cannot read"}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        MappedFile none(folder / c.name, &error); // "" names the folder itself
        EXPECT_TRUE(none.empty());
        EXPECT_EQ(none.size(), 0u);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
