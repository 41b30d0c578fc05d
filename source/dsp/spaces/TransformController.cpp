/*
 * Connects one transform to its parameters by two routes: on-change functions write the type and
 * the switch, while X and Y are recomputed from the modulator table whenever applyModulators runs.
 */
#include "TransformController.h"

#include "parameters/ParameterHelpers.h"
#include "parameters/ParameterTextFunctions.h"

namespace nrl
{
TransformController::TransformController (ParameterDirector& director, const ParameterIds& ids, Transform& transformToControl)
    : transform (&transformToControl),
      x (director, ids.x, 0.0f, &ParameterTextFunctions::BigPercent, &ParameterTextFunctions::BigPercentFromText),
      y (director, ids.y, 0.0f, &ParameterTextFunctions::BigPercent, &ParameterTextFunctions::BigPercentFromText)
{
    // Index 0 is None. The transform itself starts as Translate with amounts of 0, which leaves
    // points unchanged too.
    auto& type = director.publicDirector.addChoice (ids.type.toIdentifier(),
                                                    ParameterHelpers::enumToStringArray<Transform::Type>(),
                                                    0);
    // Captures the transform's address by value, so this function needs the transform to stay
    // alive, not the controller.
    type.onChange = [t = transform] (float value)
    {
        // A NaN from the host names no type; the transform keeps its own.
        if (! std::isnan (value))
            t->type = static_cast<Transform::Type> ((int) std::round (value));
    };

    auto& enable = director.publicDirector.addBool (ids.enable.toIdentifier(), true);
    // NaN compares unequal to 0 and so switches the transform on.
    enable.onChange = [t = transform] (float value) { t->enabled = (value != 0.0f); };
}

void TransformController::applyModulators (const MonoModulators::ValueTable& table) const noexcept
{
    transform->x = x.getValue (table);
    transform->y = y.getValue (table);
}

} // namespace nrl
