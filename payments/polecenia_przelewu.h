#pragma once
// Routines of the transfer orders (a row of PRZ<rok>): the order's total, the open items of
// its slots, the tax and ZUS defaults, the owners' contribution in force, the repeat of an
// order and the orders appended from przelewy.dbf.
#include <functional>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// `Zaplata0` := `Zaplata1` + ... + `Zaplata6`.
void obliczPoleceniePrzelewu(db::DataSet& bPrzelewy);
// Empties slot n (1..6): title and document number empty, open item and amount 0.
void wyczyscPozycjePrzelewu(db::DataSet& bPrzelewy, int n);

// Mode of the counterparty order form.
inline const std::string kNaObceKonto = "NA_OBCE_KONTO";
inline const std::string kNaWlasneKonto = "NA_WLASNE_KONTO";

// The new order's payer (mode "P") or recipient (mode "K") from the company account.
void kontoFirmyDoPolecenia(db::DataSet& bPrzelewy, db::DataSet& bBazaBank, bool naObceKonto);
// The chosen counterparty: recipient of a "P" order (its slots emptied), payer of a "K" one.
void kontrahentDoPolecenia(db::DataSet& bPrzelewy, db::DataSet& bKontrahent, bool naObceKonto);
// The filter of the open items a slot offers.
std::string filtrRozrachunkowPolecenia(bool naObceKonto, long long nrKontrah);
// Slot n takes the open item that is the current row of bRozrachunki.
void rozrachunekDoPozycji(db::DataSet& bPrzelewy, db::DataSet& bRozrachunki, int n,
                          bool naObceKonto);

// Tax order: the payer and identifiers of the company account (step 2 of a new order).
void kontoFirmyDoPodatku(db::DataSet& bPrzelewy, db::DataSet& bBazaBank);
// Tax order: the chosen tax office (`dlaVat`: its VAT account and "VAT7", else PIT).
void urzadDoPodatku(db::DataSet& bPrzelewy, db::DataSet& bUrzad, bool dlaVat);
// Tax order: a counterparty as recipient; the period, symbol, identification and amount
// are cleared.
void kontrahentDoPodatku(db::DataSet& bPrzelewy, db::DataSet& bKontrahent);
// ZUS order: the payer and the ZUS identifiers of the company account.
void kontoFirmyDoZus(db::DataSet& bPrzelewy, db::DataSet& bBazaBank);

// The ZUS funds: 1 social, 2 health, 3 labour fund; their check digits and account.
struct FunduszZus {
  const char* nazwa;
  const char* kontrolne;
  const char* konto;
};
const FunduszZus& funduszZus(int fundusz);
inline const std::string kRozliczeniowyZus = "10101023";
// The fund an order pays: the 11th character of its trimmed `Konto`, 0 when none.
int funduszPolecenia(const std::string& konto);

// The owners' contribution of fund 1..3 (`Spoleczne`, `ZdrDlaZus`, `Fundusze`) of the row of
// UBDZIAL in force on the 5th day of the declaration month (the order's texts `rok`, `miesiac`;
// texts that do not make a date fall back to the working month `okresRoboczy`). The search goes
// back from the last row and stops at the first; when no row starts before that day nothing is
// in force: 0.
core::Currency skladkaWlasciciela(db::DataSet& bUbDzialalnosc, const std::string& rok,
                                  const std::string& miesiac, int fundusz,
                                  core::Period okresRoboczy);

// Appends a copy of the current order (every field but `Typ_Dowodu`) and posts it; a failure
// cancels the new row and is thrown.
void powtorzPolecenie(db::Table& bPrzelewy);

// Splits an account text into check digits, sort code and number; the parts keep what they
// hold when the text does not pass the sort-code check.
void rozbijKonto(const std::string& tekst, std::string& kontrolne, std::string& rozliczeniowy,
                 std::string& numer);

// Moves every row of przelewy.dbf (`zrodlo`, open) into PRZ<rok> (`bPrzelewy`, open), each
// row deleted from the source once posted. `postep(n, ile)` is told the row being moved.
// An account in IBAN form loses its prefix "PL" first. A row whose amount is not above zero or
// whose recipient account fails the NRB check (another country's prefix included) stays in
// the source and is named in the returned message. Returns the message of a failure or of
// the rows left ("" when every row was moved); the rows before a failure stay moved.
std::string dolaczPoleceniaPrzelewu(db::Table& bPrzelewy, db::Table& zrodlo,
                                    const std::function<void(int, int)>& postep = {});
