#pragma once

namespace kra
{
/** The rectangle that panels hand to each other's setBounds, in pixels. */
struct Layout
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace kra
