#include "app/HostSetup.h"

#ifdef BUGBOUND_HAVE_JNI
#include "engine/platform/jni/JniHost.h"
#endif

namespace app {

std::unique_ptr<bb::JavaHost> MakeHost(const Options& options, std::string& error) {
    if (options.host != "jvm") return nullptr;
#ifdef BUGBOUND_HAVE_JNI
    bb::JniHost::VmSettings settings;
#ifdef BUGBOUND_HOST_JAR
    settings.classPath = options.hostClasspath.empty() ? BUGBOUND_HOST_JAR : options.hostClasspath;
#else
    settings.classPath = options.hostClasspath;
#endif
    // -Xrs: the VM leaves SIGTERM and SIGINT to the game, which quits cleanly on them.
    settings.options = {"-Xrs", "-Dbugbound.hostLogin=" + options.hostLogin};
    // Loaded as a library by a phone's Java: its VM; on desktop one started here.
    auto host = bb::JniHost::LoadedVm() ? bb::JniHost::ForVm(bb::JniHost::LoadedVm(), error)
                                        : bb::JniHost::StartVm(settings, error);
    if (!host) error = "--host jvm: " + error;
    return host;
#else
    error = "--host jvm: this build has no Java VM support (no JDK was found when it was built)";
    return nullptr;
#endif
}

} // namespace app
