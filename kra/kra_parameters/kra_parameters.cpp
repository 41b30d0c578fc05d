#include "kra_parameters.h"

#include "parameters/Parameter.cpp"
#include "parameters/BoolParameter.cpp"
#include "parameters/ChoiceParameter.cpp"
#include "parameters/ParameterDirector.cpp"
#include "parameters/IParameterCreationHandler.cpp"
