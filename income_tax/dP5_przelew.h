#pragma once
// The tax transfer order made from a PIT-5 declaration: a row of PRZ<rok> addressed to the
// income-tax account of the taxpayer's office, with the taxpayer as the obligor, paid from a
// company account.
#include <string>

#include "income_tax/dP5_deklaracja.h"
#include "platform/core/date.h"
#include "platform/dbase/table.h"

inline constexpr const char* kBrakPodatnika =
    "W bazie właścicieli nie znaleziono podatnika, dla którego jest wystawiona deklaracja.  "
    "Sprawdź ...";
inline constexpr const char* kBrakUrzedu =
    "W bazie urzędów nie znaleziono urzędu skarbowego wprowadzonego w punkcie \"Informacje o "
    "właścicielu\".  Sprawdź ...";

std::string pytaniePrzelewuPit5(const TDeklaracjaPit5& d);

enum class WynikPrzelewuPit5 { Zapisany, BrakPodatnika, BrakUrzedu };

// Finds the taxpayer on `bPodatnik` (the first `P_NIP` beginning with the declaration's,
// letter case ignored) and its office on `bUrzad` (`NrUrzedu` = the card's `KodUrzedu`), then
// appends and posts the order to `bPrzelewy` (all three open; the company account is the
// current row of `bBazaBank`). A quarterly declaration gives the period kind "K". A failure
// while filling or posting cancels the new row and is thrown.
WynikPrzelewuPit5 zapiszPrzelewPit5(const TDeklaracjaPit5& d, db::DataSet& bPodatnik,
                                    db::DataSet& bUrzad, db::DataSet& bBazaBank,
                                    db::DataSet& bPrzelewy, core::Date dataPodpowiadana);
