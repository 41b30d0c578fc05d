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

