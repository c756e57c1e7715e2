#pragma once
// Application: sets the engine up from the command line and runs the frame loop.

#include "app/CommandLine.h"

namespace app {

class Application {
public:
    explicit Application(Options options) : m_options(std::move(options)) {}
    // Runs until quit (or --frames); returns the process exit status.
    int Run();

private:
    Options m_options;
};

} // namespace app
