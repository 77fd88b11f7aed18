/*
 * Builds the devices on the first call; later calls share them.
 */
#include "kits/urzadzenia_wydruku.h"

rep::PrintDevices& urzadzeniaWydruku() {
  static rep::PrintDevices urzadzenia = rep::systemPrintDevices();
  return urzadzenia;
}
