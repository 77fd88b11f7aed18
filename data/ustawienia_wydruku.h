#pragma once
// The user's print settings for one printout, gathered into the plain values the printout
// entry point (rep::printAsSettings) takes: preview, printer and duplex from the program's
// state; economy mode, picture format and the margins of a pre-printed form from the
// print-settings record (KONFDRUK.DBF).
#include <string>

#include "data/stan_programu.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/print_settings.h"

// "0" BMP, "2" JPG, any other value WMF (as `formatPlikuGraficznego` and `TypGrafika` hold it).
rep::PictureFormat formatGrafiki(const std::string& kod);

// Preview, printer, duplex and the picture format of the program's state.
rep::UserPrintSettings ustawieniaWydruku(const StanProgramu& stan);

// Adds what the open print-settings record holds: economy mode ("O" in `WOszczedny`), the
// picture format (`TypGrafika`) and, for a pre-printed form, the margins of the fields whose
// names begin with `marginesy` ("V71" the first VAT-7 page, "PP_" transfer orders): the
// fields `marginesy` + "MarLeft" and + "MarTop".
void czytajKonfiguracjeDrukow(db::DataSet& bKonfigDruki, rep::UserPrintSettings& ustawienia,
                              const std::string& marginesy = {});

// After a printout: the printer chosen in its preview becomes the printer last chosen.
void zapamietajDrukarke(const rep::UserPrintSettings& ustawienia, StanProgramu& stan);
