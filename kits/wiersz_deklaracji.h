#pragma once
// A declaration row (DEKVAT7, DEKVATUE, the PIT tables) is a table row held by field name.
#include "data/rekord.h"
#include "platform/dbase/dataset.h"

using WierszDeklaracji = Rekord;
