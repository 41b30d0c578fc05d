# Our own JUCE-style modules. Their sources compile once, inside the plug-in's
# shared-code library.
set(NIMBREL_OWN_MODULES kra_parameters kra_processor kra_dsp kra_gui orv_directory orv_ui)

juce_add_module(${CMAKE_SOURCE_DIR}/kra/kra_parameters)
juce_add_module(${CMAKE_SOURCE_DIR}/kra/kra_processor)
juce_add_module(${CMAKE_SOURCE_DIR}/kra/kra_dsp)
juce_add_module(${CMAKE_SOURCE_DIR}/kra/kra_gui)
juce_add_module(${CMAKE_SOURCE_DIR}/orv/orv_directory)
juce_add_module(${CMAKE_SOURCE_DIR}/orv/orv_ui)
