#pragma once
// The preview and printers every printout of the program goes to (tests replace them).
#include "platform/reports/printout.h"

rep::PrintDevices& urzadzeniaWydruku();
