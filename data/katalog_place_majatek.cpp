// Catalogue entries of the cars and the fixed assets: mileage rates, vehicles, routes, trip
// purposes, the yearly trips and costs, the asset classification and register, depreciation
// operations, locations and users.
#include <string>
#include <vector>

#include "data/katalog.h"

// Fills the catalogue in memory with one table description after another; no file is opened here.
// A description lists in turn the catalogue name, file name, folder, fields, indexes as pairs of
// index name and key field, starting rows and a closing number. Two local helpers supply the bulky
// parts: one builds the field list of the asset register, the other turns the mileage rates into
// starting rows. The order of fields is the order of columns, and tables that refer to each other
// do so through fields of equal width, such as the eight characters of a vehicle number.
void dodajTabeleAutISrodkow(std::vector<OpisTabeli>& katalog);

namespace {

using F = db::FieldDef;

// The list is built in three parts whose order is the column order: 26 fixed fields, 7 + 12
// numeric columns named in loops, and 6 closing fields, 51 in all.
std::vector<F> polaEwidencji() {
  std::vector<F> p = {
      F::word("System_Sro"),          F::character("Numer_KST", 20),
      F::character("Nazwa_Sro", 100), F::floating("Stawka_KST"),
      F::character("NrEwidency", 20), F::character("NrSeryjny", 20),
      F::character("Rodzaj_Sro", 1),  F::character("TypRejestr", 5),
      F::character("Uzytkownik", 25), F::date("DatNabycia"),
      F::character("DokNabycia", 20), F::date("DatPrzyjec"),
      F::character("DokPrzyjec", 20), F::character("Metoda_Amo", 1),
      F::floating("WartoscAmo"),      F::floating("Stawka_Amo"),
      F::date("DatKorekty"),          F::character("DokKorekty", 20),
      F::floating("WarKorekty"),      F::floating("UmoKorekty"),
      F::date("DatLikwida"),          F::character("DokLikwida", 20),
      F::character("MiesiacSro", 2),  F::character("RokSro", 4),
      F::character("Status", 1),      F::character("RokPlan", 4),
  };
  // A dBASE field name has room for ten characters and the names in both loops fill it: M9_Umorzen
  // and M10Umorzen count ten, M10_Umorzen would count eleven. Code that looks up a month's column
  // has to switch at 10 in the same way.
  for (const char* n : {"BO_Wartosc", "KorWartosc", "BZ_Wartosc", "BO_Umorzen", "KorUmorzen",
                        "RokUmorzen", "BZ_Umorzen"})
    p.push_back(F::floating(n));
  // Month write-offs: the underscore goes from month 10 on, the name keeps ten characters.
  for (int m = 1; m <= 12; ++m)
    p.push_back(F::floating(m < 10 ? "M" + std::to_string(m) + "_Umorzen"
                                   : "M" + std::to_string(m) + "Umorzen"));
  // Kod_Lokali, Lokalizaca and Kod_Uzytko have the widths they have in SRTRLOKA and SRTRUZYT (5,
  // 30 and 5), so a value copied from there fits uncut.
  p.push_back(F::character("Kod_Lokali", 5));
  p.push_back(F::character("Lokalizaca", 30));
  p.push_back(F::character("Kod_Uzytko", 5));
  p.push_back(F::character("Kontrahent", 60));
  p.push_back(F::character("Adres", 60));
  p.push_back(F::character("NrNip", 13));
  return p;
}

// The column names written into each row must match the fields of RYCZALT. Dates are text with the
// day first, so comparing them as text would put 01-01-2016 before 14-11-2007; they need
// converting before any comparison.
std::vector<WierszStartowy> stawkiRyczaltu() {
  struct Stawka {
    const char* od;
    const char* do900;
    const char* powyzej900;
  };
  // The last row restates the rates of 14-11-2007, still in force, for 2016: a later year
  // warns until its row is entered.
  static const Stawka stawki[] = {
      {"01-05-1998", "0.3527", "0.5654"}, {"01-08-1998", "0.3601", "0.5773"},
      {"01-11-1998", "0.3594", "0.5761"}, {"01-02-1999", "0.3648", "0.5847"},
      {"01-05-1999", "0.3743", "0.5999"}, {"01-08-1999", "0.3825", "0.6131"},
      {"01-11-1999", "0.3859", "0.6186"}, {"01-02-2000", "0.3982", "0.6384"},
      {"01-05-2000", "0.4129", "0.6620"}, {"01-08-2000", "0.4212", "0.6752"},
      {"01-11-2000", "0.4279", "0.6860"}, {"01-02-2001", "0.4352", "0.6977"},
      {"01-05-2001", "0.4413", "0.7075"}, {"01-08-2001", "0.4492", "0.7202"},
      {"01-11-2001", "0.4488", "0.7195"}, {"01-04-2002", "0.4690", "0.7519"},
      {"01-01-2003", "0.4798", "0.7692"}, {"01-03-2004", "0.4894", "0.7846"},
      {"14-11-2007", "0.5214", "0.8358"}, {"01-01-2016", "0.5214", "0.8358"},
  };
  std::vector<WierszStartowy> w;
  // Rows stay in date order and a rate holds until the next row: 10-12-2001 falls under 01-11-2001
  // and gets 0.4488 and 0.7195. That step lowered 0.4492, so the highest rate is not always the
  // latest.
  for (const Stawka& s : stawki)
    w.push_back({{"DataOdDnia", s.od}, {"Do900", s.do900}, {"Powyzej900", s.powyzej900}});
  return w;
}

}  // namespace

// The closing number of an entry equals the dBASE record length: one byte for the deletion mark
// plus the field widths, which works out with 8 for a date, 6 for a word and 20 for a floating
// field. It is typed by hand, so whoever adds or widens a field has to change it too. Nothing
// checks for an entry already present, so a second call on the same catalogue would add all of
// them again.
void dodajTabeleAutISrodkow(std::vector<OpisTabeli>& katalog) {
  const auto programu = FolderTabeli::Programu;
  const auto firmy = FolderTabeli::Firmy;
  // Length: 1 + 8 + 20 + 20 = 49. This is the one entry here that brings starting rows.
  katalog.push_back({"RYCZALT",
                     "Ryczalt.dbf",
                     programu,
                     {F::date("DataOdDnia"), F::floating("Do900"), F::floating("Powyzej900")},
                     {},
                     stawkiRyczaltu(),
                     49});
  // Length: 1 + 8 + 25 + 6 + 50 + 50 + 1 + 1 = 142, the 6 being the word field POJEMNOSC.
  katalog.push_back({"POJAZD",
                     "Pojazd.dbf",
                     firmy,
                     {F::character("P_NUMER", 8), F::character("P_MARKA", 25), F::word("POJEMNOSC"),
                      F::character("WLASCICIEL", 50), F::character("ADRESWLASC", 50),
                      F::character("CZYJPOJAZD", 1), F::character("CZYAKTYWNY", 1)},
                     {},
                     {},
                     142});
  // The kind of a vehicle beside POJAZD, whose layout stays: "M" a motorcycle, "R" a moped; a
  // vehicle without a row (and every vehicle while the file is missing) is a passenger car.
  katalog.push_back({"RODZAJPOJ",
                     "RodzPoj.dbf",
                     firmy,
                     {F::character("P_NUMER", 8), F::character("RODZAJ", 1)},
                     {},
                     {},
                     10});
  // TRASA and KILOMETRY recur in PRZEJAZDY with the same name and kind, so a route's values can go
  // into a trip unchanged.
  katalog.push_back(
      {"TRASA",
       "Trasa.dbf",
       firmy,
       {F::character("TRASA", 50), F::floating("KILOMETRY"), F::character("ZnakPomoc", 1)},
       {},
       {},
       72});
  katalog.push_back({"CELE",
                     "Cele.dbf",
                     firmy,
                     {F::character("CeleWyjazd", 30), F::character("ZnakPomoc", 1)},
                     {},
                     {},
                     32});
  // The {rok} in the file name stands for the year, so one description serves a separate file for
  // each year. The trip keeps its own rate and value beside the kilometres.
  katalog.push_back(
      {"PRZEJAZDY",
       "Prze{rok}.dbf",
       firmy,
       {F::character("AutoNumer", 8), F::character("McWyjazd", 2), F::date("DataWyjazd"),
        F::character("CeleWyjazd", 30), F::character("TRASA", 50), F::floating("KILOMETRY"),
        F::floating("StawkaRycz"), F::floating("Wartosc"), F::character("Uwagi", 30)},
       {{"IData", "DataWyjazd"}},
       {},
       189});
  // This is the trip layout without route, kilometres and rate but with a bill number: 189 - 50 -
  // 20 - 20 + 20 = 119.
  katalog.push_back(
      {"KOSZTYAUTA",
       "Kosz{rok}.dbf",
       firmy,
       {F::character("AutoNumer", 8), F::character("McWyjazd", 2), F::date("DataWyjazd"),
        F::character("CeleWyjazd", 30), F::character("NrRachunek", 20), F::floating("Wartosc"),
        F::character("Uwagi", 30)},
       {{"IData", "DataWyjazd"}},
       {},
       119});
  katalog.push_back({"SRTRKART",
                     "SrTrKart.dbf",
                     programu,
                     {F::character("Numer_KST", 20), F::character("Nazwa_KST", 100),
                      F::floating("Stawka_KST"), F::character("ZnakPomoc", 1)},
                     {{"INumerKST", "Numer_KST"}},
                     {},
                     142});
  // Each index key has to be a field that polaEwidencji returns, spelled the same way.
  katalog.push_back({"SRTREWID",
                     "SrTrEwid.dbf",
                     firmy,
                     polaEwidencji(),
                     {{"INumerEwi", "NrEwidency"},
                      {"INazwaSro", "Nazwa_Sro"},
                      {"IDataPrzy", "DatPrzyjec"},
                      {"ISystemSro", "System_Sro"}},
                     {},
                     975});
  // System_Sro is a word field with an index of the same name in SRTREWID as well, which lets
  // operations be matched to their asset; change its kind in both places.
  katalog.push_back(
      {"SRTRAMOR",
       "SrTrAmor.dbf",
       firmy,
       {F::word("System_Sro"), F::character("NrEwidency", 20), F::character("Rodzaj_Sro", 1),
        F::character("MiesiacSro", 2), F::character("RokSro", 4), F::date("DataOperac"),
        F::character("TypOperac", 12), F::floating("Stawka_Amo"), F::floating("ZmWartosc"),
        F::floating("ZmUmorzen"), F::floating("AktWartosc"), F::floating("AktUmorzen"),
        F::character("OpisOperac", 30), F::character("Status", 1), F::floating("ZmUmorzen0")},
       {{"ISystemSro", "System_Sro"}},
       {},
       205});
  katalog.push_back({"SRTRLOKA",
                     "SrTrLoka.dbf",
                     firmy,
                     {F::character("Kod_Lokali", 5), F::character("Lokalizaca", 30),
                      F::character("ZnakPomoc", 1)},
                     {},
                     {},
                     37});
  katalog.push_back({"SRTRUZYT",
                     "SrTrUzyt.dbf",
                     firmy,
                     {F::character("Kod_Uzytko", 5), F::character("Uzytkownik", 25),
                      F::character("ZnakPomoc", 1)},
                     {},
                     {},
                     32});
}
