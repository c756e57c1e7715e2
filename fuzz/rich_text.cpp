// Fuzz target: rich-text markup as the text widget splits it into styled runs. The runs hold only
// text of the markup, and markup with no '<' is one run of itself.
#include "FuzzSupport.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view markup = fuzz::Text(data, size);
    const std::vector<bb::TextRun> runs = bb::ParseRichText(markup, bb::TextStyle{});
    std::size_t length = 0;
    for (const bb::TextRun& run : runs)
        length += run.text.size();
    fuzz::Require(length <= markup.size(), "the runs hold more text than the markup");
    if (markup.find('<') == std::string_view::npos && !markup.empty()) {
        fuzz::Require(runs.size() == 1 && runs[0].text == markup, "plain text is not one run of itself");
    }
    return 0;
}
