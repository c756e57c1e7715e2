// One static call through the Java bridge: the C++ stand-in host against a real Java VM (JNI), in
// one run. The menu's own call (the host's "init" with the current activity) on both, and a call
// with a string argument and a string result on the VM.

#include "engine/platform/DesktopHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/jni/JniHost.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

std::unique_ptr<bb::JavaBridge> Bridge(bool jvm) {
    if (!jvm) return std::make_unique<bb::JavaBridge>(std::make_unique<bb::DesktopHost>());
    bb::JniHost::VmSettings settings;
    settings.classPath = BUGBOUND_BENCH_CLASSPATH;
    settings.options = {"-Xrs"};
    std::string error;
    auto host = bb::JniHost::StartVm(settings, error);
    if (!host) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    return std::make_unique<bb::JavaBridge>(std::move(host));
}

void BM_HostInit(benchmark::State& state) {
    auto bridge = Bridge(state.range(0) != 0);
    const bb::JavaObject activity =
        bridge->FindClass(std::string(bb::JavaBridge::kPlayerClass)).GetStaticObject("currentActivity");
    const bb::JavaClass host = bridge->FindClass(std::string(bb::DesktopHost::kBridgeClass));
    const std::vector<bb::JavaValue> arguments{activity};
    for (auto _ : state)
        benchmark::DoNotOptimize(host.CallStatic("init", arguments));
    state.SetLabel(state.range(0) ? "jvm" : "c++ stand-in");
}
BENCHMARK(BM_HostInit)->Arg(0)->Arg(1)->ArgName("jvm")->Unit(benchmark::kMicrosecond);

void BM_JvmStringCall(benchmark::State& state) {
    auto bridge = Bridge(true);
    const bb::JavaClass probe = bridge->FindClass("org.bugbound.probe.JniProbe");
    const std::vector<bb::JavaValue> arguments{std::string("Current level: Level3")};
    for (auto _ : state)
        benchmark::DoNotOptimize(probe.CallStatic("echo", arguments));
}
BENCHMARK(BM_JvmStringCall)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
