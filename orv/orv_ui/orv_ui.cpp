#include "orv_ui.h"

#include "tree/TreeView.cpp"
#include "tree/TreeViewItemListener.cpp"
#include "tree/TreeViewSelectorKeyListener.cpp"
