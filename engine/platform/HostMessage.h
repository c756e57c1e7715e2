#pragma once
// A message from the host application to a scene object: the object's name, the operation to run
// on it and one string argument (the engine's "send a message to a named object" of the bridge).

#include <string>

namespace bb {

struct HostMessage {
    std::string object; // a scene object's name
    std::string method; // a registered component operation on it, such as "LoginStatus"
    std::string argument;
};

} // namespace bb
