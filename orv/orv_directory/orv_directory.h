/*
BEGIN_JUCE_MODULE_DECLARATION
 ID:                 orv_directory
 vendor:             Pelk Audio
 version:            1.0.0
 name:               Directory model, folder watching and tree selection
 description:        Directory model, folder watching and tree selection
 license:            Proprietary
 minimumCppStandard: 20
 dependencies:       juce_data_structures juce_events
END_JUCE_MODULE_DECLARATION
*/

#pragma once
#define ORV_DIRECTORY_H_INCLUDED

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "watcher/FileWatchListener.h"
#include "watcher/FolderWalk.h"
#include "watcher/FileWatcher.h"

#include "directory/DirectoryTree.h"
#include "directory/DirectoryModel.h"
#include "directory/NameUpdateHandler.h"
#include "directory/PathUpdateHandler.h"
#include "directory/DirectoryModelSync.h"

#include "selection/SelectionModel.h"
#include "selection/SingleSelectionHandler.h"
#include "selection/SelectionModelListener.h"
#include "selection/Cursor.h"
#include "selection/TreeViewSelector.h"
