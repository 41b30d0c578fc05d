#pragma once

#include "dsp/IEffectProcessor.h"
#include "gui/IComponentData.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/buttons/IconButton.h"
#include "gui/controls/menus/EffectSlotDropDownButton.h"
#include "gui/theme/StaticLayer.h"

#include <kra_gui/kra_gui.h>

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>

namespace nrl
{
/** The effect strip: the chain's three slots side by side, each a type tab,
    the editor of the slot's current type below it and arrows that move the
    slot's effect to a neighbour. A slot's editor is rebuilt whenever its
    type parameter changes, from whatever source. Message thread only. */
class ProcessorEditor : public juce::Component
{
public:
    /** One slot's controls; the strip adds and places them. */
    struct EffectSection
    {
        EffectSection (IComponentData& data, const juce::Identifier& typeId);

        /** The tab over the full width, the editor below it, the arrows over
            the editor's top corners. */
        void setBounds (kra::Layout layout);

        EffectSlotDropDownButton typeButton;
        std::unique_ptr<juce::Component> editor;
        IconButton moveLeftButton;
        IconButton moveRightButton;
        Tooltips tooltips;
    };

    /** What an empty slot shows: its caption, "Effect Slot 1" to "3". */
    class NoneEditor : public juce::Component
    {
    public:
        NoneEditor();
        ~NoneEditor() override;

        void paint (juce::Graphics& g) override;

        static std::unique_ptr<juce::Component> Create (IComponentData& data, int slot);

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoneEditor)
    };

    using Creator = std::function<std::unique_ptr<juce::Component> (IComponentData&, int)>;

    /** The editor of every slot type; none of its creators returns null. */
    static const std::unordered_map<IEffectProcessor::Type, Creator> ProcessorEditorFactory;

    /** The slot type a normalised type value selects; anything that names no
        type (out of range, not finite) selects None. */
    static IEffectProcessor::Type typeFromNormalised (float value) noexcept;

    explicit ProcessorEditor (IComponentData& data);
    ~ProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    const EffectSection& getSection (int slot) const { return sections[(std::size_t) slot]; }

private:
    void onSlotTypeChange (IComponentData& data, int slot, float value);

    kra::ValueTreeCallbacks callbacks;
    std::array<EffectSection, 3> sections;
    Tooltips tooltips;
    /** The gradient and the tabs' shadows, drawn once per size and colour. */
    StaticLayer backdrop { true };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProcessorEditor)
};

/** Exchanges the effect of the slot with its left or right neighbour: the
    two type values, then every parameter of the two slots whose identifier
    contains either type's name, with its vector-space amounts. All values
    are read before any is written; each write is its own host gesture. The
    neighbour must exist. */
void swapProcessors (IComponentData& data, int slot, bool left);

/** The identifier's text before its first decimal digit; empty when it has
    none or begins with one. */
juce::String getParamName (const juce::String& id);

} // namespace nrl
