/*
BEGIN_JUCE_MODULE_DECLARATION
 ID:                 kra_gui
 vendor:             Pelk Audio
 version:            1.0.0
 name:               GUI helpers
 description:        GUI helpers
 license:            Proprietary
 minimumCppStandard: 20
 dependencies:       juce_gui_basics juce_audio_processors kra_parameters
END_JUCE_MODULE_DECLARATION
*/

#pragma once
#define KRA_GUI_H_INCLUDED

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_audio_processors/juce_audio_processors.h>
#include <kra_parameters/kra_parameters.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "callbacks/ValueTreeCallbacks.h"
#include "mouse/MouseClickListener.h"
#include "mouse/MouseHoverListener.h"
#include "mouse/MouseEventRepaint.h"

#include "gestures/IParameterGesture.h"
#include "gestures/ParameterHandler.h"
#include "gestures/ChoiceParameterGesture.h"
#include "gestures/IDragHandler.h"
#include "gestures/ParameterDragHandler.h"
#include "gestures/DragDirection.h"
#include "gestures/RotaryParameterDragHandler.h"
#include "gestures/DragArea.h"
#include "gestures/ParameterSliderListener.h"
#include "gestures/ParameterToggleButtonListener.h"
#include "gestures/ChoiceSetListener.h"

#include "visualizers/ValueVisualizerBase.h"
#include "visualizers/SliderVisualizerBase.h"
#include "visualizers/ToggleButtonVisualizer.h"
#include "visualizers/ParameterValuesModel.h"

#include "choices/SelectionModelListener.h"
#include "choices/SelectionModel.h"
#include "choices/ChoiceParameterModel.h"
#include "choices/IChoiceSelectorPaint.h"
#include "choices/ChoiceSelector.h"

#include "popups/Layout.h"
#include "popups/PopupAlignment.h"
#include "popups/PopupCloseCondition.h"
#include "popups/IPopupHost.h"
#include "popups/IPopupHandle.h"
#include "popups/PopupHost.h"
#include "popups/PopupClient.h"
