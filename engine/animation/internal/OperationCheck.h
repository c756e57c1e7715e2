#pragma once
// Load-time check of the operation a binding names, so a misspelt operation in scene data is
// reported with its file and field instead of warning only when the event fires.

#include <string>
#include <string_view>

namespace bb::internal {

// Empty if `operation` ("Type.Operation", or a bare "Operation") names a registered component
// operation, else a message saying what is wrong.
std::string CheckOperation(std::string_view operation);

} // namespace bb::internal
