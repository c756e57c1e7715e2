#pragma once
// ParallelFor: runs fn(0) .. fn(count - 1) on the hardware's threads (the caller's among them),
// each index once, and returns when all are done. For start-up work split into independent pieces
// (clips made or read back); fn must not touch what another index touches.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace bb {

template <class Fn> void ParallelFor(std::size_t count, Fn&& fn) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            fn(i);
    };
    const std::size_t workers =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < workers; ++t)
        threads.emplace_back(work);
    work();
    for (auto& t : threads)
        t.join();
}

} // namespace bb
