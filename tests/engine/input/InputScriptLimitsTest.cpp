// Input scripts from anywhere: a size cap, a byte-order mark, and messages a terminal can show.

#include "engine/input/InputScript.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(InputScriptLimits, AByteOrderMarkAtTheStartIsSkipped) {
    // The literal is split after the mark because a hex escape takes in each hex digit that
    // follows it, so the frame number 1 would otherwise become part of \xBF.
    const bb::InputScriptResult r = bb::ParseInputScript("\xEF\xBB\xBF"
                                                         "1 key_down right\n2 key_up right\n");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.events.size(), 2u);
}

TEST(InputScriptLimits, ErrorsEscapeControlBytesAndStayShort) {
    // The second script is given its length, 15, because building the string from a bare pointer
    // would stop at the zero byte and leave the valid key name 'a'.
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {"1 key_down \x1b[2J\n", "line 1: key_down: unknown key name '\\x1b[2J'"},
        {std::string("1 key_down a\0b\n", 15), "line 1: key_down: unknown key name 'a\\x00b'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(bb::ParseInputScript(c.script).error, c.error);
    }
    const bb::InputScriptResult longLine = bb::ParseInputScript("1 key_down " + std::string(1 << 20, 'z'));
    EXPECT_LT(longLine.error.size(), 300u) << "a megabyte-long name is not echoed whole";
    EXPECT_TRUE(longLine.error.ends_with("...")) << longLine.error;
}

TEST(InputScriptLimits, AnEndlessOrHugeFileIsRefusedWithoutReadingItAll) {
    // This device never ends, so the cap of 16777216 bytes (16 MiB) has to stop the read itself or
    // the test would not finish.
    const bb::InputScriptResult r = bb::LoadInputScript("/dev/zero");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("/dev/zero is larger than 16777216 bytes"), std::string::npos) << r.error;
}

} // namespace
