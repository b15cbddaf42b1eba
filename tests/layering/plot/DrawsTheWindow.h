// A plot header that reaches up into the window: the layering check must
// reject it.
#pragma once

#include "model/WindModel.h"
#include "ui/window/Form1.h"
