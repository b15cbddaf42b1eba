// A handler header that includes Qt: the layering check must reject it.
#pragma once

#include <QString>

#include "plot/PlotCanvas.h"
