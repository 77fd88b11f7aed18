// Catalogue entries of the working-day calendar and of the leave, benefit, time-card and HR
// tables: the four program-folder dictionaries and the company's files.
#include <string>
#include <vector>

#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"

// Builds catalogue entries for dBF tables by appending one descriptor each: name, file name,
// folder, field list, indexes, seed rows and record length. Short field lists are written inline,
// while long or repetitive ones come from helpers that return the fields in record order. dBF
// records have fixed offsets, so the order and width of the fields are the file format itself, and
// moving one shifts everything after it. The closing number equals the sum of the field widths
// plus the one-byte deletion flag, and has to change together with the fields.
void dodajTabeleKadrowe(std::vector<OpisTabeli>& katalog);

namespace {

using F = db::FieldDef;

// Base months of the averages, in their stored order.
const char* const kMiesiaceBazy[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "A", "B"};

// Field list of LPURLOPY: a fixed head, then two differently shaped halves of the twelve base
// months. The total of 994 works out with 8 bytes for a date, 6 for a word and 20 for a floating
// field: 173 + 6*40 + 20 + 6*20 + 3*20 + 20 + 6*60 = 993, plus the flag.
std::vector<F> polaUrlopow() {
  std::vector<F> p = {
      F::character("LpRok", 4),     F::character("LpMiesiac", 2),  F::character("CoWpisano", 1),
      F::word("NrPracowni"),        F::character("Nazwisko", 31),  F::character("PierwszeIm", 22),
      F::character("KodUrlopu", 1), F::date("DataOdDnia"),         F::date("DataDoDnia"),
      F::character("CzyPlatny", 1), F::character("KodPrzerwy", 3), F::floating("Lista006M8"),
      F::word("LpDni3Mce"),         F::floating("LpSuma3Mce"),     F::floating("JedenDzien"),
      F::floating("Lista006M4"),
  };
  // Base months 1 .. 6 keep their hours in a run of their own after the leave hours; month 8
  // keeps its hours before its days.
  for (int i = 0; i < 6; ++i) {
    // The base month is a single character, with 0, A and B following 9, so that a name such as
    // UrlA_RkUtw comes to exactly 10 characters, the longest a dBF field name can be.
    const std::string u = std::string("Url") + kMiesiaceBazy[i];
    p.push_back(F::character(u + "_RkUtw", 4));
    p.push_back(F::character(u + "_McUtw", 2));
    p.push_back(F::date(u + "_Wypla"));
    p.push_back(F::word(u + "_DnRob"));
    p.push_back(F::floating(u + "_Kwota"));
  }
  p.push_back(F::floating("Lista006MG"));
  // Supplies the _GdRob fields that the loop above leaves out, so months 1 to 6 end up with the
  // same six fields as the later ones, only split over two places.
  for (int i = 0; i < 6; ++i)
    p.push_back(F::floating(std::string("Url") + kMiesiaceBazy[i] + "_GdRob"));
  p.push_back(F::floating("LpGodz3Mce"));
  p.push_back(F::floating("JednaGodzi"));
  p.push_back(F::floating("LpNadg3Mce"));
  // The INazwUrlop index is keyed on this 20-character field and not on the 31-character Nazwisko
  // in the head, so renaming or dropping it breaks the index.
  p.push_back(F::character("Nazwisko_0", 20));
  // Indexes 6 to 11 are months 7, 8, 9, 0, A and B. Here the hours sit inside the month's own
  // group, which makes it 60 bytes instead of 40.
  for (int i = 6; i < 12; ++i) {
    const std::string u = std::string("Url") + kMiesiaceBazy[i];
    p.push_back(F::character(u + "_RkUtw", 4));
    p.push_back(F::character(u + "_McUtw", 2));
    p.push_back(F::date(u + "_Wypla"));
    // The std::string makes this compare text; two plain const char pointers would be compared by
    // address.
    if (kMiesiaceBazy[i] == std::string("8")) {
      p.push_back(F::floating(u + "_GdRob"));
      p.push_back(F::word(u + "_DnRob"));
    } else {
      p.push_back(F::word(u + "_DnRob"));
      p.push_back(F::floating(u + "_GdRob"));
    }
    p.push_back(F::floating(u + "_Kwota"));
  }
  return p;
}

// Field list of LPZASILK. Unlike the leave table, all twelve months share one layout: 317 bytes of
// head, 12*38 for the month groups, 4*20 for the sums, 20 for the name, 12*20 for the _Umowy run
// and a last 20 give 1133, so the record length is 1134.
std::vector<F> polaZasilkow() {
  std::vector<F> p = {
      F::character("LpRok", 4),      F::character("LpMiesiac", 2),   F::character("LpRkWypla", 4),
      F::character("LpMcWypla", 2),  F::date("DataWypla"),           F::word("NrPracowni"),
      F::character("Nazwisko", 31),  F::character("PierwszeIm", 22), F::character("KodZasilku", 1),
      F::date("DataOdDnia"),         F::date("DataDoDnia"),          F::character("CzyPlatny", 1),
      F::character("KodChoroby", 2), F::character("KodPrzerwy", 3),  F::character("Kod1Przerw", 3),
      F::character("Kod1Tytul1", 2), F::character("Kod1Tytul2", 2),  F::character("Kod1Tytul3", 1),
      F::character("Kod1Tytul4", 1), F::character("Kod2Tytul1", 2),  F::character("Kod2Tytul2", 2),
      F::character("Kod2Tytul3", 1), F::character("Kod2Tytul4", 1),  F::word("DniZasilek"),
      F::word("DniZasRobo"),         F::word("DniZasWypl"),          F::word("LpMcy6Mcy"),
      F::floating("LpSuma6Mcy"),     F::floating("LpSred6Mcy"),      F::date("DataOd6Mcy"),
      F::date("DataDo6Mcy"),         F::floating("ProcentZas"),      F::floating("JedenDzien"),
      F::floating("KL4Wyplaty"),     F::floating("KL4Przypis"),      F::floating("KL4Podatek"),
      F::floating("KL4Zasilek"),
  };
  for (const char* c : kMiesiaceBazy) {
    const std::string z = std::string("Zas") + c;
    p.push_back(F::character(z + "_RkUtw", 4));
    p.push_back(F::character(z + "_McUtw", 2));
    p.push_back(F::word(z + "_DnRob"));
    p.push_back(F::word(z + "_Robcz"));
    p.push_back(F::floating(z + "_Kwota"));
  }
  for (const char* n : {"ZasKwartal", "ZasPolrocz", "ZasCalyRok", "GodZasRobo"})
    p.push_back(F::floating(n));
  p.push_back(F::character("Nazwisko_0", 20));
  // The _Umowy amounts form a run of their own near the end of the record. Folding them into the
  // month loop above would keep the record length but shift the fields after the first month's
  // group.
  for (const char* c : kMiesiaceBazy) p.push_back(F::floating(std::string("Zas") + c + "_Umowy"));
  p.push_back(F::floating("UZSuma6Mcy"));
  return p;
}

// Makes ile text fields of 80 characters, numbered from LiniaNr001; the three-digit padding brings
// each name to exactly 10 characters. Zero or a negative count gives an empty list. LPINFORM uses
// it as its whole record, 24*80 + 1 = 1921, and polaSwiadectw as its tail.
std::vector<F> linie(int ile) {
  std::vector<F> p;
  for (int n = 1; n <= ile; ++n) p.push_back(F::character("LiniaNr" + liczbaZZerami(n, 3), 80));
  return p;
}

std::vector<F> polaSwiadectw() {
  std::vector<F> p = {
      F::character("SymbolDruk", 6),  F::word("NrPracowni"),
      F::character("BiorcaNIP", 13),  F::character("Nazwisko", 31),
      F::character("PierwszeIm", 22), F::date("DataUrodze"),
      F::character("BiorcWojew", 26), F::character("BiorPowiat", 26),
      F::character("BiorcGmina", 26), F::character("BiorcUlica", 30),
      F::character("BiorNrDomu", 7),  F::character("BiorcLokal", 7),
      F::character("BiorMiejsc", 26), F::character("BiorKodPoc", 6),
      F::character("BiorPoczta", 26), F::character("NazwaPelna", 62),
      F::character("NazUrzedu", 60),  F::character("LpRok", 4),
      F::floating("Pit12Kwot1"),      F::floating("Pit12Kwot2"),
      F::date("DataDruku"),           F::character("MiastoData", 26),
      F::character("DawcaREGON", 14), F::date("DataUmowa"),
      F::date("DataPraca"),           F::character("ImieOjca", 22),
      F::character("ImieMatki", 22),  F::character("NazwaPeln1", 62),
      F::character("NazwaPeln2", 62), F::character("OkresWymia", 80),
  };
  // The 39 lines take 3120 bytes after a head of 744, which with the flag gives the 3865 of
  // LPSWIADE.
  const std::vector<F> l = linie(39);
  p.insert(p.end(), l.begin(), l.end());
  return p;
}

// Field list of CZAS, one wide record with a group of fields per day. The head takes 66 bytes, 32
// day groups of 125 take 4000, and the order code, the _00 to _31 Deleg_ run, nine further amounts
// and the final mark take 828, so the record length is 4895.
std::vector<F> polaKartyCzasu() {
  std::vector<F> p = {F::character("LpRok", 4),     F::character("LpMiesiac", 2),
                      F::word("NrPracowni"),        F::character("ZnakPomoc", 1),
                      F::character("Nazwisko", 31), F::character("PierwszeIm", 22)};
  // Starts at 0, so there are 32 groups, _00 to _31, and the field suffix equals the loop number.
  // Starting at 1 would shorten the record by 125 bytes.
  for (int d = 0; d <= 31; ++d) {
    const std::string dd = liczbaZZerami(d, 2);
    p.push_back(F::character("Dzien_" + dd, 2));
    for (const char* n : {"Plann_", "Praca_", "Godz1_", "Godz2_", "Nocne_"})
      p.push_back(F::floating(n + dd));
    p.push_back(F::character("NieSb_" + dd, 3));
    p.push_back(F::floating("NieGd_" + dd));
  }
  p.push_back(F::character("KodZlecena", 5));
  for (int d = 0; d <= 31; ++d) p.push_back(F::floating("Deleg_" + liczbaZZerami(d, 2)));
  // The _32 fields continue the numbering past the last day group but cover only five of the
  // prefixes: there is no Plann_32, Dzien_32, NieSb_32 or NieGd_32.
  for (const char* n : {"Praca_32", "Godz1_32", "Godz2_32", "Nocne_32", "Deleg_32", "Dodatek_01",
                        "Dodatek_02", "Dodatek_03", "Dodatek_04"})
    p.push_back(F::floating(n));
  p.push_back(F::character("SPRAWDZONY", 3));
  return p;
}

std::vector<F> polaKalendarza() {
  std::vector<F> p = {F::date("DzienWRoku"), F::floating("LiczbaGodz"),
                      F::character("CzyRoboczy", 1), F::character("NazwaDnia", 25)};
  // The numbered names drop the final z of LiczbaGodz to make room for the digit within 10
  // characters. The same limit holds the loop to single digits, since LiczbaGod10 would have 11.
  for (int n = 1; n <= 9; ++n) p.push_back(F::floating("LiczbaGod" + std::to_string(n)));
  return p;
}

}  // namespace

// Only appends. dodajTabelePlacIMajatku notes the catalogue size before calling the topic units
// and afterwards cuts the seed texts of everything from that position on, so an entry inserted
// earlier would upset that range.
void dodajTabeleKadrowe(std::vector<OpisTabeli>& katalog) {
  const auto programu = FolderTabeli::Programu;
  const auto firmy = FolderTabeli::Firmy;
  katalog.push_back({"LPDNIROB", "LPDNIROB.dBF", firmy, polaKalendarza(), {}, {}, 235});

  // The one-character KodUrlopu has the same width here as in LPURLOPY. Seed values are text for
  // every field type, and the longest name, at 27 characters, fits the 28 of Nazwa.
  katalog.push_back(
      {"URLOPKOD",
       "URLOPKOD.dBF",
       programu,
       {F::character("KodUrlopu", 1), F::character("Nazwa", 28), F::character("CzyPlatny", 1)},
       {},
       {{{"KodUrlopu", "1"}, {"Nazwa", "urlop wypoczynkowy"}, {"CzyPlatny", "T"}},
        {{"KodUrlopu", "2"}, {"Nazwa", "urlop bezpłatny"}, {"CzyPlatny", "N"}},
        {{"KodUrlopu", "3"}, {"Nazwa", "urlop na żądanie pracownika"}, {"CzyPlatny", "T"}},
        {{"KodUrlopu", "4"}, {"Nazwa", "urlop okolicznościowy"}, {"CzyPlatny", "T"}},
        {{"KodUrlopu", "5"}, {"Nazwa", "urlop, opieka nad dzieckiem"}, {"CzyPlatny", "T"}}},
       31});
  // Each seed row pairs a starting date, written with the year last, with the amount; both are
  // given as text although the fields are a date and a floating number.
  katalog.push_back({"LPMINIMA",
                     "LPMINIMA.dBF",
                     programu,
                     {F::date("DataOdDnia"), F::floating("KMinimalna")},
                     {{"IodDnia", "DATAODDNIA"}},
                     {{{"DataOdDnia", "01-01-2012"}, {"KMinimalna", "1500.00"}},
                      {{"DataOdDnia", "01-01-2013"}, {"KMinimalna", "1600.00"}},
                      {{"DataOdDnia", "01-01-2014"}, {"KMinimalna", "1680.00"}},
                      {{"DataOdDnia", "01-01-2015"}, {"KMinimalna", "1750.00"}},
                      {{"DataOdDnia", "01-01-2016"}, {"KMinimalna", "1850.00"}}},
                     29});
  katalog.push_back({"GMINAKOD",
                     "GMINAKOD.dBF",
                     programu,
                     {F::character("KodGminy", 7), F::character("NazwaGminy", 26),
                      F::character("NazwaPowia", 26), F::character("ZnakPomoc", 1)},
                     {{"IGmina", "NAZWAGMINY"}},
                     {},
                     61});
  // KtoGoPlaci takes three values in the seeds: P for code 0, Z for codes 1 to 3 and M for code 4.
  katalog.push_back(
      {"ZASILKOD",
       "ZASILKOD.dBF",
       programu,
       {F::character("KodZasilku", 1), F::character("Nazwa", 28), F::character("KtoGoPlaci", 1)},
       {},
       {{{"KodZasilku", "0"}, {"Nazwa", "wynagrodzenie chorobowe"}, {"KtoGoPlaci", "P"}},
        {{"KodZasilku", "1"}, {"Nazwa", "zasiłek chorobowy"}, {"KtoGoPlaci", "Z"}},
        {{"KodZasilku", "2"}, {"Nazwa", "zasiłek macierzyński"}, {"KtoGoPlaci", "Z"}},
        {{"KodZasilku", "3"}, {"Nazwa", "zasiłek opiekuńczy"}, {"KtoGoPlaci", "Z"}},
        {{"KodZasilku", "4"}, {"Nazwa", "urlop wychowawczy"}, {"KtoGoPlaci", "M"}}},
       31});

  katalog.push_back({"LPURLOPY",
                     "LPURLOPY.dBF",
                     firmy,
                     polaUrlopow(),
                     {{"IodDnUrlop", "DATAODDNIA"}, {"INazwUrlop", "NAZWISKO_0"}},
                     {},
                     994});
  katalog.push_back({"LPZASILK",
                     "LPZASILK.dBF",
                     firmy,
                     polaZasilkow(),
                     {{"IodZasilek", "DATAODDNIA"}, {"INaZasilek", "NAZWISKO_0"}},
                     {},
                     1134});
  katalog.push_back({"LPSWIADE",
                     "LPSWIADE.dBF",
                     firmy,
                     polaSwiadectw(),
                     {{"IdataDruku", "DATADRUKU"}},
                     {},
                     3865});
  // Used as a single record: the seed is one blank record.
  katalog.push_back({"LPINFORM", "LPINFORM.dBF", firmy, linie(24), {}, {WierszStartowy{}}, 1921});
  // The file name holds a {rok} placeholder, the only one among these entries, so it is a pattern
  // and not a finished file name.
  katalog.push_back({"CZAS", "CZAS{rok}.dBF", firmy, polaKartyCzasu(), {}, {}, 4895});
  katalog.push_back(
      {"LPSZKOLE",
       "LPSZKOLE.dBF",
       firmy,
       {F::word("NrPracowni"), F::character("Nazwisko", 31), F::character("PierwszeIm", 22),
        F::character("KodSzkolen", 2), F::character("Nazwa", 80), F::character("TypSzkolen", 1),
        F::date("Data_plan"), F::date("Data_start"), F::date("Data_konie"),
        F::character("Informacja", 80), F::character("OSwiadectw", 20),
        F::character("OUczestnik", 20), F::character("OPrzelozon", 20),
        F::character("SciezkaSka", 80)},
       {{"IndexPlan", "Data_plan"}},
       {},
       387});
  // Unlike the leave and benefit dictionaries, this one lives in the company's folder and starts
  // with no rows. KodSzkolen and TypSzkolen have the same widths as in LPSZKOLE, while Nazwa is 28
  // characters here and 80 there.
  katalog.push_back(
      {"KODSZKOL",
       "KODSZKOL.dBF",
       firmy,
       {F::character("KodSzkolen", 2), F::character("Nazwa", 28), F::character("TypSzkolen", 1)},
       {},
       {},
       32});
}
