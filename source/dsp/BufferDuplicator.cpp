#include "BufferDuplicator.h"

#include <algorithm>

namespace nrl
{
BufferDuplicator::BufferDuplicator()
{
    buffers.reserve (MaxVoices);
}

void BufferDuplicator::setTimesToDuplicate (int n) noexcept
{
    const auto count = static_cast<std::size_t> (std::clamp (n, 0, static_cast<int> (MaxVoices)));

    // The outer capacity of 16 is reserved, and moving a buffer into an empty
    // spare neither allocates nor frees. The spares below the count are
    // always empty (moved out).
    while (buffers.size() > count)
    {
        spares[buffers.size() - 1] = std::move (buffers.back());
        buffers.pop_back();
    }

    while (buffers.size() < count)
    {
        auto& returning = spares[buffers.size()];
        returning.clear();
        buffers.push_back (std::move (returning));
    }
}

void BufferDuplicator::setBufferSize (int size)
{
    const auto samples = static_cast<std::size_t> (std::max (size, 0));
    buffers.reserve (MaxVoices);

    for (auto& buffer : buffers)
        buffer.resize (samples, 0.0f);

    for (auto i = buffers.size(); i < spares.size(); ++i)
        spares[i].reserve (samples);
}

BufferDuplicator::Buffers& BufferDuplicator::duplicate (std::span<const float> channel)
{
    for (auto& buffer : buffers)
        buffer.assign (channel.begin(), channel.end());

    return buffers;
}

} // namespace nrl
