#pragma once

namespace kra
{
/** What closes a popup besides its owner. */
enum class PopupCloseCondition
{
    /** A press outside its content. */
    OnOutsideClick = 0,
    /** Also the pointer moving over neither its content nor the component
        it relates to. */
    OnMouseLeave = 1
};

} // namespace kra
