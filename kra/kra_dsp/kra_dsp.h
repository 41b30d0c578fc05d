/*
BEGIN_JUCE_MODULE_DECLARATION
 ID:                 kra_dsp
 vendor:             Pelk Audio
 version:            1.0.0
 name:               DSP building blocks
 description:        DSP building blocks
 license:            Proprietary
 minimumCppStandard: 20
 dependencies:       juce_audio_basics juce_dsp
END_JUCE_MODULE_DECLARATION
*/

#pragma once
#define KRA_DSP_H_INCLUDED

