#pragma once

#include "VectorSpaceVisualizer.h"
#include "gui/controls/EmphasisArea.h"
#include "models/modulation/ModulationsModel.h"

namespace nrl
{
/** One vector space's square display: the initial view under the
    transformed view, with a bar along the left margin for the space's Y
    coordinate and one along the bottom for its X, both lit while the
    coordinate is emphasized. Hovering the square emphasizes both. Not a
    component: the owner adds and places the parts. Message thread only. */
class VectorSpaceVisualizerPair
{
public:
    /** space: 1 to 3. */
    VectorSpaceVisualizerPair (IComponentData& data, int space);
    ~VectorSpaceVisualizerPair();

    /** The X bar, the Y bar, the initial view, then the transformed view. */
    void addTo (juce::Component* parent);
    /** The largest square centred in the cell; each bar runs 40 pixels in
        from both ends of its margin. */
    void setBounds (kra::Layout layout);

    /** Chooses which views' still pictures (VectorSpaceVisualizer) the
        owner's copy of what lies beneath the pair holds from this paint on,
        tells the views, and appends what those pictures read to state.
        keeps: the owner keeps such a copy at all. Call before every paint
        of the owner. */
    void chooseStillPictures (bool keeps, std::vector<juce::int64>& state);
    /** Paints the chosen still pictures, in the owner's coordinates, over
        what lies beneath the pair. */
    void paintStillPictures (juce::Graphics& g);

    /** The view on top, which takes the mouse. */
    VectorSpaceVisualizer& getTransformedView() noexcept { return transformedView; }

private:
    VectorSpaceVisualizer initialView;
    VectorSpaceVisualizer transformedView;
    EmphasisArea xBar;
    EmphasisArea yBar;
    ModulationsModel::State state;
    ModulationsModel::MouseListener xMouseListener;
    ModulationsModel::MouseListener yMouseListener;
    bool initialBeneath = false;
    bool transformedBeneath = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VectorSpaceVisualizerPair)
};

} // namespace nrl
