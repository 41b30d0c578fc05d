#pragma once

#include <cstdint>

namespace nrl::test
{
/** What the current thread asked of the heap and of mutexes while counting. */
struct AudioThreadCounts
{
    std::int64_t allocations = 0;
    std::int64_t deallocations = 0;
    std::int64_t mutexLocks = 0;
};

/** Counts, on the constructing thread only and for as long as it lives,
    every heap allocation and release (global operator new and delete, and
    malloc and its relatives where the build interposes them) and every
    pthread_mutex_lock. Other threads are never counted. */
class AudioThreadGuard
{
public:
    AudioThreadGuard() noexcept;
    ~AudioThreadGuard();

    AudioThreadCounts getCounts() const noexcept;

    /** Whether malloc and free are interposed in this build; they are not
        under the address sanitizer, which supplies its own. */
    static bool interposesMalloc() noexcept;
};

} // namespace nrl::test
