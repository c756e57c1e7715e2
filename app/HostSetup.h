#pragma once
// The host application behind the Java bridge, as the command line picks it: the C++ stand-in
// (--host desktop, the default) or a Java VM started in this process (--host jvm).

#include "app/CommandLine.h"
#include "engine/platform/JavaHost.h"

#include <memory>
#include <string>

namespace app {

// The host for `options`: null for the C++ stand-in (the standard systems make it), the VM's host
// for jvm. On failure null with `error` set to one line.
std::unique_ptr<bb::JavaHost> MakeHost(const Options& options, std::string& error);

} // namespace app
