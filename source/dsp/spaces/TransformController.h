#pragma once

#include "Transform.h"
#include "TransformParameterIds.h"
#include "parameters/ModulatedParameter.h"

namespace nrl
{
/** Owns one transform's parameters: the modulated amounts X and Y, the type
    and the enable switch. The type and switch follow their parameters in the
    block's dispatch; X and Y are written once per section by
    applyModulators. Must not move after construction. */
class TransformController
{
public:
    using ParameterIds = TransformParameterIds;

    /** Defines X, Y, the type choice and the enable switch, in that order. */
    TransformController (ParameterDirector& director, const ParameterIds& ids, Transform& transform);

    /** Audio thread: the transform's X and Y from their bases and the macro and
        LFO values. */
    void applyModulators (const MonoModulators::ValueTable& table) const noexcept;

private:
    Transform* transform;
    ModulatedParameter x;
    ModulatedParameter y;

    JUCE_DECLARE_NON_COPYABLE (TransformController)
};

} // namespace nrl
