// Fuzz target: an input script. A script that parses is formatted line by line and parses back to
// the same events (what the recorder relies on).
#include "FuzzSupport.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const bb::InputScriptResult script = bb::ParseInputScript(fuzz::Text(data, size));
    if (!script.ok() || !script.checkpoints.empty()) return 0;
    std::string again;
    for (const bb::ScriptedEvent& e : script.events)
        again += bb::FormatScriptLine(e.frame, e.event) + "\n";
    const bb::InputScriptResult reparsed = bb::ParseInputScript(again);
    fuzz::Require(reparsed.ok(), "a formatted script does not parse");
    fuzz::Require(reparsed.events == script.events, "a formatted script parses to other events");
    return 0;
}
