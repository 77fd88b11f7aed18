#pragma once
// Creators of the car, fixed-asset, ZUS-code, payroll, personnel, PIT and contract tables.
// Each takes the table component it creates through; the caller has pointed it at the folder
// (and, for creators without a file-name argument, at the file). The layouts live in the
// table catalogue; every creator goes through utworzTabele, so a creation or seeding that
// fails half-way leaves no file behind and the error reaches the caller.
#include <string>

#include "platform/dbase/table.h"


// Name of a pay component's field: group, three-digit number and a two-character suffix
// ("Lista", 12, "M4" gives "Lista012M4"). The payer settings, the person's fixed values,
// the payroll row and the contract row all use these names.
std::string nazwaSkladnika(const std::string& grupa, int numer, const std::string& przyrostek);

// Field of the PIT-4 month grid: "Pole_" + row in two digits + "_" + month in two digits.
std::string nazwaPolaDekPit4(int wiersz, int miesiac);

// Cars and fixed assets.
void utworzRyczalt(db::Table& bRyczalt);
void utworzPojazdy(db::Table& bPojazd);
void utworzTrasy(db::Table& bTrasa);
void utworzCele(db::Table& bCele);
void utworzPrzejazdy(db::Table& bAutoPrzejazdy, const std::string& nazwa);
void utworzKosztyAuta(db::Table& bAutoKoszty, const std::string& nazwa);
void utworzKartotekeKst(db::Table& bSrTrKartoteka);
void utworzEwidencjeSrodkow(db::Table& bSrTrEwidencja);
void utworzAmortyzacje(db::Table& bSrTrAmortyzacja);
void utworzLokalizacje(db::Table& bSrTrLokalizacja);
void utworzUzytkownikow(db::Table& bSrTrUzytkownik);

// ZUS code dictionaries, each with its rows.
void utworzZusKod01(db::Table& bZusKod01);
void utworzZusKod02(db::Table& bZusKod02);
void utworzZusKod03(db::Table& bZusKod03);
void utworzZusKod04(db::Table& bZusKod04);
void utworzZusKod05(db::Table& bZusKod05);
void utworzZusKod06(db::Table& bZusKod06);

// Payer and persons. The payer's record of defaults takes the component's folder as the
// folder of the health-fund statement file.
void utworzDawce(db::Table& bDawca, bool zDomyslnymi);
void utworzBiorcow(db::Table& bBiorca);

// Payroll rows. `nazwa` "LP_POMOC.DBF", "NAZWISKO.DBF" and "LP_NFZ.DBF" (exactly so, in upper
// case) build the work tables; any other name the plain year layout. The component stays
// pointed at `nazwa`.
void utworzListePlac(db::Table& bListaPlac, const std::string& nazwa);
void utworzKomorki(db::Table& bKomorka);
void utworzStanowiska(db::Table& bStanowisko);
void utworzZlecenia(db::Table& bZlecenie);
void utworzInneFirmy(db::Table& bInneFirmy, const std::string& nazwa);

// Leave, benefits, time cards and HR.
void utworzKodyUrlopow(db::Table& bUrlopKod);
void utworzPlaceMinimalne(db::Table& bMinimalna, bool zDomyslnymi);
void utworzKodyGmin(db::Table& bGminaKod);
void utworzKodyZasilkow(db::Table& bZasilkiKod);
void utworzUrlopy(db::Table& bUrlopy);
void utworzZasilki(db::Table& bZasilki);
void utworzSwiadectwa(db::Table& bSwiadectwo);
void utworzInformacje(db::Table& bInformacja, bool zPustymRekordem);
void utworzKartyCzasuPracy(db::Table& bCzasPracy, const std::string& nazwa);
void utworzSzkolenia(db::Table& bSzkolenia);
void utworzKodySzkolen(db::Table& bSzkoleniaKody);

// PIT-4 and PIT-11.
void utworzDekPit4(db::Table& bDekPit4);
void utworzDekPit11(db::Table& bDekPit11);

// Contracts. `nazwa` is the file name without folder; the component stays pointed at it.
void utworzUmowy(db::Table& bUmowy, const std::string& nazwa);
void utworzKodyTresci(db::Table& bKodTresc);
void utworzUmowyKilkaLat(db::Table& bKilkaLat);

// Number 1..21 of the wording template of a contract kind ("UZ" 1, "U1" 5, "R1" 6, ...),
// 0 for a text that is no kind. The template's file is "UmZlec" + number + ".dbf".
int numerWzoruUmowy(const std::string& rodzaj);
// The wording templates: the auxiliary component is pointed at the kind's file, which is
// created with its one record of default wording. A kind the creator does not handle throws
// std::invalid_argument.
void utworzWzorUmowyZRachunkiem(db::Table& bUPomoc, const std::string& rodzaj);
void utworzWzorUmowy(db::Table& bUPomoc, const std::string& rodzaj);
void utworzWzorRachunku(db::Table& bUPomoc, const std::string& rodzaj);
