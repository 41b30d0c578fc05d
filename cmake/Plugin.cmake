# The plug-in. juce_add_plugin makes the shared-code static library `Nimbrel`
# that the VST3 module, the Standalone app, the tests and the benchmarks link.
juce_add_plugin(Nimbrel
    PRODUCT_NAME "Nimbrel"
    COMPANY_NAME "Pelk Audio"
    PLUGIN_MANUFACTURER_CODE Pelk
    PLUGIN_CODE PkNm
    VERSION 1.0.0
    FORMATS VST3 Standalone
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT TRUE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    VST3_CATEGORIES Fx
    COPY_PLUGIN_AFTER_BUILD FALSE)

file(GLOB_RECURSE NIMBREL_PRODUCT_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/plugin/*.cpp
    ${CMAKE_SOURCE_DIR}/source/*.cpp)
target_sources(Nimbrel PRIVATE ${NIMBREL_PRODUCT_SOURCES})

# Warnings on our own code only; JUCE's sources compile in the same target.
# GCC's note on passing vectors (-Wpsabi) marks a function that takes or
# returns AVX vectors while compiled without AVX: called from an AVX2 copy,
# it receives its arguments in the wrong registers. Every helper of those
# copies is inlined by force, so the note is an error.
file(GLOB_RECURSE NIMBREL_MODULE_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/kra/*.cpp
    ${CMAKE_SOURCE_DIR}/orv/*.cpp)
set_source_files_properties(${NIMBREL_PRODUCT_SOURCES} ${NIMBREL_MODULE_SOURCES}
    PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra;-Wnon-virtual-dtor;-Wno-missing-field-initializers;-Werror=psabi")

target_include_directories(Nimbrel PUBLIC
    ${CMAKE_SOURCE_DIR}
    ${CMAKE_SOURCE_DIR}/source)

target_compile_definitions(Nimbrel PUBLIC
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_USE_MP3AUDIOFORMAT=0
    JUCE_USE_LAME_AUDIO_FORMAT=0
    JUCE_USE_WINDOWS_MEDIA_FORMAT=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_VST3_EMULATE_MIDI_CC_WITH_PARAMETERS=0
    JUCE_DISPLAY_SPLASH_SCREEN=1
    JUCE_REPORT_APP_USAGE=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1
    # Parameter identifiers are checked against a format that is not built.
    JUCE_DISABLE_CAUTIOUS_PARAMETER_ID_CHECKING=1
    # Where assertions are compiled in, they go through juce::Logger, where
    # the tests count them; in other builds this would compile them in.
    $<$<NOT:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>:JUCE_LOG_ASSERTIONS=1>)

# The audio path's results are exact, whichever copy of a loop runs: no
# contraction into fused multiply-adds, in the AVX2 copies above all, and
# for everything that links the engine, as the tests and benchmarks do.
target_compile_options(Nimbrel PUBLIC -ffp-contract=off)

target_link_libraries(Nimbrel
    PRIVATE
        ${NIMBREL_OWN_MODULES}
        juce::juce_audio_utils
        juce::juce_audio_processors
        juce::juce_dsp
        juce::juce_gui_extra
    PUBLIC
        juce::juce_recommended_config_flags)
