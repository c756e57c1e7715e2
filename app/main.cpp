/*
 * Parses the command line, then runs the application unless parsing already settled the exit code.
 */
#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    app::Application application(*options);
    return application.Run();
}
