/*
 * Passes hover emphasis between widgets through one value tree with a bool per modulator name. A
 * MouseListener writes its marked modulators through a Controller; the tree then notifies a State,
 * which copies the flag and calls onChange. Writer and reader share only the tree. Their arrays
 * are indexed by position in IdNames, which has to agree with indexOf.
 */
#include "ModulationsModel.h"

#include "models/IModelAccess.h"
#include "parameters/ParameterId.h"

namespace nrl
{
namespace
{
// Controller and State both take property names from here, so that a flag is read under the name
// it was written to.
template <typename IdType>
juce::Identifier nameOf (IdType id)
{
    using Table = ModulatorsImpl<IdType, float, float>;
    return juce::Identifier (Table::IdNames[Table::indexOf (id)].name);
}
} // namespace

//==============================================================================
ModulationsModel::ModulationsModel()
{
    // A poly name is added at its first write, which notifies even when it writes false, since
    // adding a property counts as a change.
    for (const auto& entry : MonoModulators::IdNames)
        tree.setProperty (juce::Identifier (entry.name), false, nullptr);

    tree.addListener (this);
}

ModulationsModel::~ModulationsModel()
{
    tree.removeListener (this);
}

//==============================================================================
ModulationsModel::Controller::Controller (juce::ValueTree modulations)
    : tree (std::move (modulations))
{
}

void ModulationsModel::Controller::setEmphasized (MonoModulatorId id, bool emphasized)
{
    tree.setProperty (nameOf (id), emphasized, nullptr);
}

void ModulationsModel::Controller::setEmphasized (PolyModulatorId id, bool emphasized)
{
    tree.setProperty (nameOf (id), emphasized, nullptr);
}

//==============================================================================
ModulationsModel::State::State (juce::ValueTree modulations)
    : tree (std::move (modulations))
{
    tree.addListener (this);
}

ModulationsModel::State::~State()
{
    tree.removeListener (this);
}

void ModulationsModel::State::valueTreePropertyChanged (juce::ValueTree& changed, const juce::Identifier& property)
{
    // Changes in child trees arrive here too and are no flags. A change missed while onChange is
    // empty is not caught up later: the copy waits for the next change.
    if (changed != tree || ! onChange)
        return;

    for (std::size_t k = 0; k < mono.size(); ++k)
    {
        if (property == nameOf (MonoModulators::IdNames[k].id))
        {
            mono[k] = (bool) changed.getProperty (property);
            onChange();
            return;
        }
    }

    for (std::size_t k = 0; k < poly.size(); ++k)
    {
        if (property == nameOf (PolyModulators::IdNames[k].id))
        {
            poly[k] = (bool) changed.getProperty (property);
            onChange();
            return;
        }
    }
}

//==============================================================================
ModulationsModel::MouseListener::MouseListener (IModelAccess& data)
    : controller (data.getModulationsModel())
{
}

ModulationsModel::MouseListener::MouseListener (IModelAccess& data, MonoModulatorId id)
    : MouseListener (data)
{
    setShouldEmphasize (id, true);
}

ModulationsModel::MouseListener::MouseListener (IModelAccess& data, PolyModulatorId id)
    : MouseListener (data)
{
    setShouldEmphasize (id, true);
}

ModulationsModel::MouseListener::MouseListener (IModelAccess& data, const juce::Identifier& parameterId, bool byClass)
    : MouseListener (data)
{
    const auto id = ParameterId::fromString (parameterId.toString());
    const auto& text = byClass ? id.modClass : id.modAssignment;

    // With byClass and the class "Lfo6", only the last mono flag, index 9, turns true. Text that
    // names no modulator marks none, and hovering then writes nothing.
    for (std::size_t k = 0; k < mono.size(); ++k)
        mono[k] = mono[k] || text == MonoModulators::IdNames[k].name;

    for (std::size_t k = 0; k < poly.size(); ++k)
        poly[k] = poly[k] || text == PolyModulators::IdNames[k].name;
}

ModulationsModel::MouseListener::~MouseListener() = default;

void ModulationsModel::MouseListener::mouseEnter (const juce::MouseEvent&)
{
    emphasize (true);
}

void ModulationsModel::MouseListener::mouseExit (const juce::MouseEvent&)
{
    emphasize (false);
}

// Only marks the modulator; the tree is written at the next mouse enter or exit.
void ModulationsModel::MouseListener::setShouldEmphasize (MonoModulatorId id, bool shouldEmphasize)
{
    mono[MonoModulators::indexOf (id)] = shouldEmphasize;
}

void ModulationsModel::MouseListener::setShouldEmphasize (PolyModulatorId id, bool shouldEmphasize)
{
    poly[PolyModulators::indexOf (id)] = shouldEmphasize;
}

// Unmarked modulators are skipped rather than written as false, so a flag set by another listener
// stays.
void ModulationsModel::MouseListener::emphasize (bool emphasized)
{
    for (std::size_t k = 0; k < mono.size(); ++k)
        if (mono[k])
            controller.setEmphasized (MonoModulators::IdNames[k].id, emphasized);

    for (std::size_t k = 0; k < poly.size(); ++k)
        if (poly[k])
            controller.setEmphasized (PolyModulators::IdNames[k].id, emphasized);
}

} // namespace nrl
