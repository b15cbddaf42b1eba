// A model header that includes only the standard library and the model.
#pragma once

#include <string>

#include "model/WindModel.h"
