#pragma once

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

// Below this many indices per thread, starting a thread costs more than it saves.
inline constexpr size_t kMinimumIndicesPerThread = 64;

// Runs work(begin, end) over 0..count split into contiguous ranges, one per
// thread, threads >= 1 of them at most (fewer when count is small). Each index
// belongs to exactly one range and work must write only what its indices own,
// so the results are the same whatever the number of threads. A range whose
// thread cannot be started runs on the calling thread.
template <typename Work>
void ForEachRange(size_t count, int threads, const Work& work) {
    const size_t used = std::clamp<size_t>(count / kMinimumIndicesPerThread, 1,
                                           static_cast<size_t>(std::max(threads, 1)));
    const auto bound = [&](size_t t) { return count * t / used; };
    std::vector<std::thread> pool;
    pool.reserve(used - 1);
    size_t started = 1;
    try {
        for (; started < used; ++started) {
            pool.emplace_back([&, started] { work(bound(started), bound(started + 1)); });
        }
    } catch (const std::system_error&) {
        // Out of threads: the ranges not started run here.
    }
    work(0, bound(1));
    for (size_t t = started; t < used; ++t) {
        work(bound(t), bound(t + 1));
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
}
