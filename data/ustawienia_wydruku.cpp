/*
 * Gathers a printout's settings from two sources: ustawieniaWydruku starts a fresh object from the
 * program's state, czytajKonfiguracjeDrukow then overlays the print-settings record, and
 * zapamietajDrukarke carries the printer back into the state.
 */
#include "data/ustawienia_wydruku.h"

#include "platform/core/text.h"

rep::PictureFormat formatGrafiki(const std::string& kod) {
  const std::string k = core::trim(kod);
  if (k == "0") return rep::PictureFormat::Bmp;
  if (k == "2") return rep::PictureFormat::Jpeg;
  return rep::PictureFormat::Wmf;
}

rep::UserPrintSettings ustawieniaWydruku(const StanProgramu& stan) {
  rep::UserPrintSettings u;
  u.preview = stan.podgladWydruku;
  u.printerIndex = stan.indeksDrukarki;
  u.duplex = stan.wydrukDwustronny;
  u.pictureFormat = formatGrafiki(stan.formatPlikuGraficznego);
  return u;
}

void czytajKonfiguracjeDrukow(db::DataSet& bKonfigDruki, rep::UserPrintSettings& ustawienia,
                              const std::string& marginesy) {
  ustawienia.economy = core::trim(bKonfigDruki.fieldByName("WOszczedny").asString()) == "O";
  // This replaces the format taken from the program's state even when the field is blank, because
  // formatGrafiki turns any code but "0" and "2" into WMF.
  ustawienia.pictureFormat = formatGrafiki(bKonfigDruki.fieldByName("TypGrafika").asString());
  // Without a prefix the margins already in the object stay as they are.
  if (marginesy.empty()) return;
  ustawienia.marginLeft = bKonfigDruki.fieldByName(marginesy + "MarLeft").asInteger();
  ustawienia.marginTop = bKonfigDruki.fieldByName(marginesy + "MarTop").asInteger();
}

void zapamietajDrukarke(const rep::UserPrintSettings& ustawienia, StanProgramu& stan) {
  stan.indeksDrukarki = ustawienia.printerIndex;
}
