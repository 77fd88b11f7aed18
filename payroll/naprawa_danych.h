#pragma once
// One-off repairs of the working year's payroll, contract and time-card data, run by the
// administrator from "Narzędzia". Each walks its open table from the first row; a row whose
// change cannot be posted is cancelled and the walk goes on. Each returns the number of rows
// it changed.
#include <string>

#include "platform/core/currency.h"

namespace db {
class Table;
}

// The pay-item amount fields of a payroll row an amount may be moved between ("LISTA007M4").
bool jestPolemKwotyListy(const std::string& pole);
// "" when `z` and `na` name two different amount fields of the payroll row, else the message
// naming the field that cannot be used.
std::string sprawdzPolaPrzeniesienia(const std::string& z, const std::string& na);
// Rows of list kind `typ` ("LP", "LD"): `na` := `na` + `z`, then `z` := 0. The fields must
// have passed sprawdzPolaPrzeniesienia.
int przeniesKwote(db::Table& lista, const std::string& typ, const std::string& z,
                  const std::string& na);
// Every contract, in the table's order, gets LpNrReczny "1", "2", ... (the counter grows
// with each row posted).
int ponumerujUmowy(db::Table& umowy);
// Rows whose person is in the person file take the person's `pole` (KomorkaOrg, Kod_Stanow);
// the others stay as they are.
int uzupelnijZKartotekiOsob(db::Table& tabela, db::Table& biorcy, const std::string& pole);
// Basic-list rows with LISTA001M0 of 0 get it: LISTA001M4 when the row has no sick pay nor
// sickness benefit, else the person's largest LISTA001M4 of the year on any list (0 when
// none is above 0).
int uzupelnijPodstaweWynagrodzenia(db::Table& lista);
// Time-card rows of month `miesiac` (as stored, two characters) get the night-hour rate.
int ustawStawkeGodzinNocnych(db::Table& karty, const std::string& miesiac, core::Currency stawka);
// The rate box's text as an amount; 1.88 when it is not a number.
core::Currency stawkaGodzinNocnych(const std::string& tekst);
