#include "kra_gui.h"

