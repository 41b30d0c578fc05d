#include "orv_directory.h"

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "watcher/WatchEvent.h"
#include "watcher/PollingWatch.h"
#include "watcher/InotifyWatches.h"

#include "watcher/FolderWalk.cpp"
#include "watcher/PollingWatch.cpp"
#include "watcher/InotifyWatches.cpp"
#include "watcher/FileWatcher.cpp"

#include "directory/DirectoryTree.cpp"
#include "directory/DirectoryModel.cpp"
#include "directory/NameUpdateHandler.cpp"
#include "directory/PathUpdateHandler.cpp"
#include "directory/DirectoryModelSync.cpp"

#include "selection/SelectionModel.cpp"
#include "selection/SingleSelectionHandler.cpp"
#include "selection/SelectionModelListener.cpp"
#include "selection/Cursor.cpp"
#include "selection/TreeViewSelector.cpp"
