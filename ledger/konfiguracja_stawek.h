#pragma once
// What the VAT-rate and company-settings forms do besides showing KONFIG.DBF: the defaults of
// the second rate set, the check of the slot labels, and the printing settings the main
// window takes over after the settings were confirmed.
#include "data/stan_programu.h"
#include "platform/dbase/dataset.h"

// On the record in edit state: an empty second-set label of slots 1..3 gets "23%" / 23,
// "8%" / 8, "5%" / 5, an empty DATANOWE_1 1 January 2011. Slot 4 gets no default.
void uzupelnijDrugiZestawStawek(db::DataSet& bKonfig);
// False when a slot offered during registration has a label shorter than 2 characters
// (trimmed): for slots 1..4 both the first-set and the second-set label count.
bool symboleStawekPoprawne(db::DataSet& bKonfig);
inline constexpr const char* kBladSymboluStawki =
    "Przynajmniej jeden z symboli stawek podatkowych jest wprowadzony błędnie! Sprawdź ...";

// The main window's printing settings from the configuration and print-settings records.
void wczytajUstawieniaWydruku(StanProgramu& stan, db::DataSet& bKonfig, db::DataSet& bKonfigDruki);
