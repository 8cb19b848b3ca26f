/*
 * Spreads one callable over several threads and joins them on destruction, so whatever it captures
 * by reference must live until then.
 */
#include "core/helperthreads.h"

#include <algorithm>
#include <system_error>

HelperThreads::HelperThreads(int count, const std::function<void(int)> &work)
{
    for (int i = 0; i < count; ++i) {
        try {
            m_threads.emplace_back(work, i);
        } catch (const std::system_error &) {
            break; // no thread to be had: the caller does more itself
        }
    }
}

HelperThreads::~HelperThreads()
{
    for (std::thread &thread : m_threads)
        thread.join();
}

int HelperThreads::worthStarting(int most)
{
    // An unknown core count is reported as 0, and 0 - 1 = -1 is raised to 0.
    return std::max(0, std::min(most, int(std::thread::hardware_concurrency()) - 1));
}
