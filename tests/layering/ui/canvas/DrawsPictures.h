// A canvas header that reaches sideways into the pictures, which the canvas
// may not use: the layering check must reject it.
#pragma once

#include "ui/controls/Twips.h"
#include "ui/pictures/TerrainPicture.h"
