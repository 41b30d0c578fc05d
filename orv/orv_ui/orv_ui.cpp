#include "orv_ui.h"

