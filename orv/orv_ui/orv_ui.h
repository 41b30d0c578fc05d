/*
BEGIN_JUCE_MODULE_DECLARATION
 ID:                 orv_ui
 vendor:             Pelk Audio
 version:            1.0.0
 name:               Tree view
 description:        Tree view
 license:            Proprietary
 minimumCppStandard: 20
 dependencies:       juce_gui_basics orv_directory
END_JUCE_MODULE_DECLARATION
*/

#pragma once
#define ORV_UI_H_INCLUDED

#include <juce_gui_basics/juce_gui_basics.h>
#include <orv_directory/orv_directory.h>

#include <functional>
#include <memory>
#include <vector>

#include "tree/TreeView.h"
#include "tree/TreeViewItemListener.h"
#include "tree/TreeViewSelectorKeyListener.h"
