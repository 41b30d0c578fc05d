#pragma once

#include "parameters/ModulatorIds.h"

#include <juce_core/juce_core.h>

#include <array>
#include <span>
#include <vector>

namespace nrl
{
/** The voice buffers: n copies of one channel's samples.

    Buffers taken away by a lower count are kept aside with their capacity
    and handed back when the count grows, so that once setBufferSize has
    run, neither changing the count nor duplicating a channel of up to that
    size allocates: both run on the audio thread.
*/
class BufferDuplicator
{
public:
    using Buffers = std::vector<std::vector<float>>;

    /** Reserves room for 16 voice buffers and creates none. */
    BufferDuplicator();

    /** n voice buffers (0 to 16); a buffer that comes back is empty. */
    void setTimesToDuplicate (int n) noexcept;

    /** Gives all 16 buffers a capacity of at least size samples, and every
        current one a length of exactly size, new samples zero. Allocates. */
    void setBufferSize (int size);

    /** Every voice buffer becomes a copy of the channel. Allocates only for
        a channel longer than the size last given to setBufferSize. */
    Buffers& duplicate (std::span<const float> channel);

    Buffers& getBuffers() noexcept { return buffers; }

private:
    Buffers buffers;
    std::array<std::vector<float>, MaxVoices> spares; // the buffers beyond the count

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BufferDuplicator)
};

} // namespace nrl
