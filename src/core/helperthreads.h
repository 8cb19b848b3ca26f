#pragma once

#include <functional>
#include <thread>
#include <vector>

// Threads that help the calling thread with one piece of work: up to
// `count` of them, each running `work(i)` with its number i (0, 1 ...),
// joined when this goes. Fewer start when the system gives no more;
// started() says how many, and the caller's own share covers the rest.
class HelperThreads
{
public:
    HelperThreads(int count, const std::function<void(int)> &work);
    ~HelperThreads();
    HelperThreads(const HelperThreads &) = delete;
    HelperThreads &operator=(const HelperThreads &) = delete;

    int started() const { return int(m_threads.size()); }

    // How many helpers are worth starting beside the calling thread: one
    // fewer than the cores, at most `most`, none below zero.
    static int worthStarting(int most);

private:
    std::vector<std::thread> m_threads;
};
