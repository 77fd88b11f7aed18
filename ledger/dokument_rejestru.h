#pragma once
// What the edit forms of the margin and PCC registers share: the counterparty taken into the
// document and the look-up by NIP or short name.
#include <string>

#include "platform/dbase/dataset.h"

// Copies the counterparty KONTRAH stands on into the document: NRKONTRAH, NRNIP, KONTRAHENT
// (NAZWA1 + " " + NAZWA2), ADRES (KODPOCZ + " " + ADRES2 + " " + ADRES1); with `zNumerem` its
// NR_FAKTURY too while the document has no number.
void wezKontrahentaDoDokumentu(db::DataSet& dokument, bool zNumerem);

// Enter in the NIP box: finds the counterparty by the digits of a NIP or by its short name
// and takes it into the document. parametrOkna becomes "REJESTRACJA", followed by the typed
// text in capitals when nothing matched (the picker starts its search with it).
bool szukajKontrahentaDokumentu(db::DataSet& dokument, const std::string& wpisany, bool zNumerem);
