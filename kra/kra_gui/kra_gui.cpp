#include "kra_gui.h"

#include "callbacks/ValueTreeCallbacks.cpp"
#include "mouse/MouseClickListener.cpp"
#include "mouse/MouseHoverListener.cpp"
#include "mouse/MouseEventRepaint.cpp"

#include "gestures/ParameterHandler.cpp"
#include "gestures/ChoiceParameterGesture.cpp"
#include "gestures/ParameterDragHandler.cpp"
#include "gestures/DragArea.cpp"
#include "gestures/ParameterToggleButtonListener.cpp"
#include "gestures/ChoiceSetListener.cpp"

#include "visualizers/ValueVisualizerBase.cpp"
#include "visualizers/SliderVisualizerBase.cpp"
#include "visualizers/ToggleButtonVisualizer.cpp"
#include "visualizers/ParameterValuesModel.cpp"

#include "choices/SelectionModelListener.cpp"
#include "choices/SelectionModel.cpp"
#include "choices/ChoiceParameterModel.cpp"
#include "choices/ChoiceSelector.cpp"

#include "popups/PopupHost.cpp"
#include "popups/PopupClient.cpp"
