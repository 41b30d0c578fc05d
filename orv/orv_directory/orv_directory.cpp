#include "orv_directory.h"

