#pragma once

namespace kra
{
/** Which pointer movements raise a dragged value. */
enum class DragDirection
{
    /** Right and up raise it, left and down lower it; both axes add up. */
    RightOrUp = 3
};

} // namespace kra
