/*
 * Keeps the drawing mode in one file-local variable without synchronisation, which is why its use
 * belongs to the message thread.
 */
#include "DrawingEconomy.h"

namespace nrl
{
namespace
{
DrawingEconomy current = DrawingEconomy::Economical;
} // namespace

DrawingEconomy getDrawingEconomy() noexcept
{
    return current;
}

void setDrawingEconomy (DrawingEconomy economy) noexcept
{
    current = economy;
}

bool drawsEconomically() noexcept
{
    return current == DrawingEconomy::Economical;
}

} // namespace nrl
