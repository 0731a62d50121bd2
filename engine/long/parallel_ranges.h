#pragma once

#include <algorithm>
#include <thread>
#include <vector>

// Runs work(begin, end) over 0..count split into contiguous ranges, one per
// thread, threads >= 1 of them at most (fewer when count is small). Each index
// belongs to exactly one range and work must write only what its indices own,
// so the results are the same whatever the number of threads.
template <typename Work>
void ForEachRange(size_t count, int threads, const Work& work) {
    const size_t used =
        std::clamp<size_t>(count / 64, 1, static_cast<size_t>(std::max(threads, 1)));
    if (used == 1) {
        work(size_t{0}, count);
        return;
    }
    std::vector<std::thread> pool;
    pool.reserve(used - 1);
    const auto bound = [&](size_t t) { return count * t / used; };
    for (size_t t = 1; t < used; ++t) {
        pool.emplace_back([&, t] { work(bound(t), bound(t + 1)); });
    }
    work(0, bound(1));
    for (std::thread& thread : pool) {
        thread.join();
    }
}
