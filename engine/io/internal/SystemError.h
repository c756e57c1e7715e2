#pragma once
// errno as text, safe to call from any thread.

#include <string>

namespace bb::internal {

// The system's description of `errorNumber` ("No such file or directory").
std::string ErrnoText(int errorNumber);

} // namespace bb::internal
