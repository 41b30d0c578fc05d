#pragma once

namespace nrl
{
/** How the editor draws. Both ways give the same pictures; they differ only
    in what a frame costs.

    Plain       every paint draws everything again: backgrounds, grids and
                every visualizer on every frame.
    Economical  what does not move is drawn once per size, scale and colour
                into an image and blitted, components that cover their
                bounds are opaque, and a visualizer repaints only when what
                it would draw has changed, and only the area that changed.

    Process-wide, message thread only; tests and benchmarks switch it before
    they build an editor (opacity is decided at construction) and compare
    the two ways in one run. */
enum class DrawingEconomy
{
    Plain,
    Economical
};

/** Economical until setDrawingEconomy() says otherwise. */
DrawingEconomy getDrawingEconomy() noexcept;

void setDrawingEconomy (DrawingEconomy economy) noexcept;

/** Shorthand for getDrawingEconomy() == DrawingEconomy::Economical. */
bool drawsEconomically() noexcept;

} // namespace nrl
