#pragma once

#include "parameters/ModulatorsImpl.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace nrl
{
class IModelAccess;

/** Which modulators are emphasized: highlighted because the mouse is over
    something that belongs to them. One bool property per modulator name
    ("Macro1" .. "Lfo6" from the start, "VectorSpace1X" .. once first set).
    Message thread only. */
class ModulationsModel : public juce::ValueTree::Listener
{
public:
    inline static const juce::Identifier Type { "ModulationsModel" };

    /** Writes emphasis flags; listeners hear only real changes. */
    class Controller
    {
    public:
        explicit Controller (juce::ValueTree modulations);

        void setEmphasized (MonoModulatorId id, bool emphasized);
        void setEmphasized (PolyModulatorId id, bool emphasized);

    private:
        juce::ValueTree tree;
    };

    /** Follows the flags. Nothing is followed until onChange is set: the
        flags start false whatever the tree holds. */
    class State : public juce::ValueTree::Listener
    {
    public:
        explicit State (juce::ValueTree modulations);
        ~State() override;

        void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

        std::function<void()> onChange;
        std::array<bool, NumMonoModulators> mono {};
        std::array<bool, NumPolyModulators> poly {};

    private:
        juce::ValueTree tree;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (State)
    };

    /** Emphasizes its modulators while the mouse is over the component it
        is registered on (addMouseListener). */
    class MouseListener : public juce::MouseListener
    {
    public:
        /** No modulator; the owner sets them with setShouldEmphasize. */
        explicit MouseListener (IModelAccess& data);
        MouseListener (IModelAccess& data, MonoModulatorId id);
        MouseListener (IModelAccess& data, PolyModulatorId id);
        /** The modulators named by the identifier's class (byClass) or its
            assignment. */
        MouseListener (IModelAccess& data, const juce::Identifier& parameterId, bool byClass);
        ~MouseListener() override;

        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;

        void setShouldEmphasize (MonoModulatorId id, bool shouldEmphasize);
        void setShouldEmphasize (PolyModulatorId id, bool shouldEmphasize);

    private:
        void emphasize (bool emphasized);

        std::array<bool, NumMonoModulators> mono {};
        std::array<bool, NumPolyModulators> poly {};
        Controller controller;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MouseListener)
    };

    ModulationsModel();
    ~ModulationsModel() override;

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override {}

    juce::ValueTree getTree() const { return tree; }

private:
    juce::ValueTree tree { Type };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModulationsModel)
};

} // namespace nrl
