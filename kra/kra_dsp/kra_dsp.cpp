#include "kra_dsp.h"

