/*
BEGIN_JUCE_MODULE_DECLARATION
 ID:                 orv_directory
 vendor:             Pelk Audio
 version:            1.0.0
 name:               Directory model and folder watching
 description:        Directory model and folder watching
 license:            Proprietary
 minimumCppStandard: 20
 dependencies:       juce_data_structures juce_events
END_JUCE_MODULE_DECLARATION
*/

#pragma once
#define ORV_DIRECTORY_H_INCLUDED

