/*
 * Lets a test measure how often a stretch of code allocates, frees or locks on its own thread. The
 * replaced functions add to thread-local counters while that thread's flag is set, then forward to
 * the real implementation. A guard's constructor clears the counters and sets the flag, and its
 * destructor clears the flag. Operator new and delete count for themselves and go past the
 * interposed malloc and free, so one allocation is counted once.
 */
#include "AudioThreadGuard.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

// Replaces global operator new and delete, interposes malloc and its
// relatives (through glibc's own entry points) and pthread_mutex_lock, and
// counts their calls on a thread while an AudioThreadGuard lives on it.

namespace
{
// Both are per thread, so work on other threads never shows up in a guard's counts.
thread_local bool counting = false;
thread_local nrl::test::AudioThreadCounts counts;

void countAllocation() noexcept
{
    if (counting)
        ++counts.allocations;
}

void countDeallocation() noexcept
{
    if (counting)
        ++counts.deallocations;
}
} // namespace

#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer brings its own malloc, which must stay in place; new, delete and mutex
    // locks are still counted.
    #define NIMBREL_INTERPOSE_MALLOC 0
#else
    #define NIMBREL_INTERPOSE_MALLOC 1
#endif

#if NIMBREL_INTERPOSE_MALLOC
extern "C"
{
    // These names reach glibc's allocator directly. Calling malloc from its own replacement would
    // recurse without end.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void __libc_free (void*);

    void* malloc (std::size_t size)
    {
        countAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size)
    {
        countAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* pointer, std::size_t size)
    {
        // Counts as one allocation whether the block grows in place, moves or is freed, and never
        // as a deallocation.
        countAllocation();
        return __libc_realloc (pointer, size);
    }

    void* memalign (std::size_t alignment, std::size_t size)
    {
        countAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size)
    {
        countAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size)
    {
        countAllocation();

        // An alignment of 24 is a multiple of 8 but not a power of two (24 & 23 is 16), so it is
        // refused. The call has been counted by then, and *result stays untouched on failure.
        if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
            return EINVAL;

        auto* pointer = __libc_memalign (alignment, size);

        if (pointer == nullptr)
            return ENOMEM;

        *result = pointer;
        return 0;
    }

    void free (void* pointer)
    {
        // Freeing null does nothing, so it is not counted.
        if (pointer != nullptr)
            countDeallocation();

        __libc_free (pointer);
    }
}
#endif

namespace
{
// With malloc interposed, it counts the allocation; otherwise operator new does.
void* allocate (std::size_t size, std::size_t alignment = 0) noexcept
{
    // operator new must return a non-null pointer even for size 0, while malloc (0) may return
    // null and would look like a failure.
    if (size == 0)
        size = 1;

#if NIMBREL_INTERPOSE_MALLOC
    // Plain malloc already aligns to max_align_t, so only stricter alignments, and not the default
    // of 0, take the other path.
    return alignment > alignof (std::max_align_t) ? __libc_memalign (alignment, size) : __libc_malloc (size);
#else
    if (alignment > alignof (std::max_align_t))
    {
        void* pointer = nullptr;
        return posix_memalign (&pointer, alignment, size) == 0 ? pointer : nullptr;
    }

    return std::malloc (size);
#endif
}

void release (void* pointer) noexcept
{
#if NIMBREL_INTERPOSE_MALLOC
    // Blocks from both paths in allocate are released this way. Going through the interposed free
    // would count the deallocation twice.
    __libc_free (pointer);
#else
    std::free (pointer);
#endif
}

void* allocateOrThrow (std::size_t size, std::size_t alignment = 0)
{
    // Counted before the attempt, so a failed allocation counts too.
    countAllocation();

    if (auto* pointer = allocate (size, alignment))
        return pointer;

    throw std::bad_alloc();
}

void* allocateOrNull (std::size_t size, std::size_t alignment = 0) noexcept
{
    countAllocation();
    return allocate (size, alignment);
}

void deallocate (void* pointer) noexcept
{
    if (pointer != nullptr)
        countDeallocation();

    release (pointer);
}
} // namespace

// Every replaceable form is defined here, so no new or delete expression falls back on the
// library's uncounted version.
void* operator new (std::size_t size) { return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { return allocateOrThrow (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull (size); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateOrThrow (size, (std::size_t) alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateOrThrow (size, (std::size_t) alignment); }
void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return allocateOrNull (size, (std::size_t) alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return allocateOrNull (size, (std::size_t) alignment); }

void operator delete (void* pointer) noexcept { deallocate (pointer); }
void operator delete[] (void* pointer) noexcept { deallocate (pointer); }
// The size and alignment overloads drop their extra arguments, because free needs only the
// pointer.
void operator delete (void* pointer, std::size_t) noexcept { deallocate (pointer); }
void operator delete[] (void* pointer, std::size_t) noexcept { deallocate (pointer); }
void operator delete (void* pointer, const std::nothrow_t&) noexcept { deallocate (pointer); }
void operator delete[] (void* pointer, const std::nothrow_t&) noexcept { deallocate (pointer); }
void operator delete (void* pointer, std::align_val_t) noexcept { deallocate (pointer); }
void operator delete[] (void* pointer, std::align_val_t) noexcept { deallocate (pointer); }
void operator delete (void* pointer, std::size_t, std::align_val_t) noexcept { deallocate (pointer); }
void operator delete[] (void* pointer, std::size_t, std::align_val_t) noexcept { deallocate (pointer); }
void operator delete (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { deallocate (pointer); }
void operator delete[] (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { deallocate (pointer); }

namespace
{
using LockFunction = int (*) (pthread_mutex_t*);

// Looked up on first use; no function-local static, whose guard could lock.
std::atomic<LockFunction> nextMutexLock { nullptr };
} // namespace

extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    auto next = nextMutexLock.load (std::memory_order_acquire);

    if (next == nullptr)
    {
        // RTLD_NEXT finds the next definition after this one, which is the real function. Two
        // threads may both look it up at first, but they store the same address.
        next = reinterpret_cast<LockFunction> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));
        nextMutexLock.store (next, std::memory_order_release);
    }

    // Counted before the call, so a lock that has to wait or fails counts as well.
    // pthread_mutex_trylock is a separate function and is not counted.
    if (counting)
        ++counts.mutexLocks;

    return next (mutex);
}

namespace nrl::test
{
// Use one guard at a time per thread: a nested one would zero the outer guard's counts and stop
// the counting when it ends.
AudioThreadGuard::AudioThreadGuard() noexcept
{
    counts = {};
    counting = true;
}

AudioThreadGuard::~AudioThreadGuard()
{
    counting = false;
}

// Reads the calling thread's counters, so it must be called on the thread that created the guard.
AudioThreadCounts AudioThreadGuard::getCounts() const noexcept
{
    return counts;
}

// When false, direct calls to malloc and free go uncounted, so expectations about them hold only
// when this is true.
bool AudioThreadGuard::interposesMalloc() noexcept
{
    return NIMBREL_INTERPOSE_MALLOC != 0;
}

} // namespace nrl::test
