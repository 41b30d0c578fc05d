#pragma once

namespace kra::dsp
{
/** A value that moves linearly to its target over a fixed number of steps,
    with the arithmetic of the framework's linear smoothed value. The fields
    are plain so that banks of stages can run many ramps side by side.

    Invariant: while no ramp is running, current == target.
*/
struct LinearRamp
{
    /** Sets the ramp length in steps; the current value jumps to the target. */
    void reset (int numSteps) noexcept
    {
        stepsToTarget = numSteps;
        setCurrentAndTargetValue (target);
    }

    void setCurrentAndTargetValue (double newValue) noexcept
    {
        target = current = newValue;
        countdown = 0;
    }

    /** Restarts the ramp from the current value over its full length; a
        target within one epsilon of the present one changes nothing, and
        with length 0 the value jumps. */
    void setTargetValue (double newValue) noexcept
    {
        if (isApproximatelyEqual (newValue, target))
            return;

        if (stepsToTarget <= 0)
        {
            setCurrentAndTargetValue (newValue);
            return;
        }

        target = newValue;
        countdown = stepsToTarget;
        step = (target - current) / static_cast<double> (countdown);
    }

    /** Moves on by one step and returns the new value. */
    double getNextValue() noexcept
    {
        if (countdown <= 0)
            return target;

        --countdown;
        current = countdown > 0 ? current + step : target;
        return current;
    }

    bool isSmoothing() const noexcept { return countdown > 0; }
    double getCurrentValue() const noexcept { return current; }
    double getTargetValue() const noexcept { return target; }

    static bool isApproximatelyEqual (double a, double b) noexcept
    {
        if (a == b)
            return true;

        const auto difference = std::abs (a - b);
        return difference <= std::numeric_limits<double>::min()
               || difference <= std::numeric_limits<double>::epsilon() * std::max (std::abs (a), std::abs (b));
    }

    double current = 0.0;
    double target = 0.0;
    int countdown = 0;
    double step = 0.0;
    int stepsToTarget = 0;
};

} // namespace kra::dsp
