#pragma once

#include "gui/IComponentData.h"

#include <vector>

namespace nrl
{
/** Writes to several parameters that the host sees one by one, each in a
    change gesture of its own. Moves and resets queue every write, reading
    each value they need as they queue, before the first write is made, so
    that no write can feed a later read. Message thread only. */
class ParameterWrites
{
public:
    /** The order in which apply() makes the writes. */
    enum class Order
    {
        Queued,      ///< as queued
        ByIdentifier ///< by the identifiers' texts in character-code order, each identifier once with the value queued last
    };

    explicit ParameterWrites (Order order = Order::Queued);
    ~ParameterWrites();

    /** Queues b's value for a, then a's for b; nothing when either
        identifier names no parameter. */
    void exchange (IComponentData& data, const juce::Identifier& a, const juce::Identifier& b);

    /** Queues the parameter's default; nothing when the identifier names no
        parameter. */
    void reset (IComponentData& data, const juce::Identifier& id);

    /** Makes the queued writes and empties the queue. */
    void apply();

    /** Writes the normalised value inside a gesture: begin, set, end. */
    static void write (juce::RangedAudioParameter& parameter, float value);

private:
    struct Write
    {
        juce::Identifier id;
        juce::RangedAudioParameter* parameter;
        float value;
    };

    Order order;
    std::vector<Write> writes;

    JUCE_DECLARE_NON_COPYABLE (ParameterWrites)
};

} // namespace nrl
