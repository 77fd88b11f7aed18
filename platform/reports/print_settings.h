#pragma once
// The user's print settings as one printout takes them: where it goes (preview or printer),
// which printer, both sides, the picture format of saved pages, economy mode and the margins
// of a pre-printed form. Plain values: the program's settings fill them in.
#include <optional>

#include "platform/reports/picture_files.h"

namespace rep {

struct UserPrintSettings {
  // Shown as a preview first (printed from there); otherwise printed at once.
  bool preview = true;
  // Index into printerNames(); -1 the system's default printer. A preview stores the printer
  // chosen in it back here.
  int printerIndex = -1;
  bool duplex = false;
  // Format of pages saved as pictures.
  PictureFormat pictureFormat = PictureFormat::Bmp;
  // Shaded boxes of official forms print white.
  bool economy = false;
  // The stored left and top margins of a pre-printed form (pixels of the page; used modulo
  // 256 as the printouts use them); none for a printout on blank paper.
  std::optional<long long> marginLeft, marginTop;
};

}  // namespace rep
