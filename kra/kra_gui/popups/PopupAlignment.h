#pragma once

namespace kra
{
/** How a popup is placed against the component it relates to. Horizontally
    centred on it except RightOf; any other value places it as Centred. */
enum class PopupAlignment
{
    Below = 0,          ///< top edge at the component's bottom edge
    Above = 1,          ///< bottom edge at the component's top edge
    TopAligned = 2,     ///< top edges level
    BottomAligned = 3,  ///< bottom edges level
    Centred = 4,        ///< centred both ways
    RightOf = 5         ///< left edge at the component's right edge, centred vertically
};

} // namespace kra
