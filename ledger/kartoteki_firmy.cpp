/*
 * Holds the rules behind the company card files: number checks, defaults of new rows, monthly
 * shares, and copying between owner, payer and tax-office records. The routines work on the
 * current row of the datasets passed in and report a failed check as message text, an empty string
 * meaning there is no objection. Copying between records is driven by lists of field pairs that
 * przepiszPuste applies. The two search routines move the owner table first, so that such a copy
 * can then read the row they found.
 */
#include "ledger/kartoteki_firmy.h"

#include <optional>

#include "app/numery.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "kits/przeglad_tabeli.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/value.h"

namespace {

std::string tekst(db::DataSet& t, const char* pole) {
  return t.fieldByName(pole).asString();
}

void ustaw(db::DataSet& t, const char* pole, const std::string& wartosc) {
  t.fieldByName(pole).setAsString(wartosc);
}

}  // namespace

// Separators do not matter: "123-456-32-18" is reduced to ten digits before anything is counted.
// The switch then picks the required length, the check routine and the message for the kind of
// number.
std::string bladNumeru(RodzajNumeru rodzaj, const std::string& tekstPola) {
  const std::string cyfry = tylkoCyfry(tekstPola);
  struct Sprawdzenie {
    std::size_t cyfr;
    bool (*test)(const std::string&);
    const std::string* komunikat;
  };
  Sprawdzenie s{};
  switch (rodzaj) {
    case RodzajNumeru::Nip:
      s = {10, CheckNIP, &kBladNumeruNip};
      break;
    case RodzajNumeru::Regon:
      s = {9, CheckREGON, &kBladNumeruRegon};
      break;
    case RodzajNumeru::Pesel:
      s = {11, CheckPesel, &kBladNumeruPesel};
      break;
    case RodzajNumeru::Bank:
      s = {8, CheckKONTO, &kBladNumeruBanku};
      break;
  }
  // The length is compared first, so the check routine is called just with the exact number of
  // digits it is paired with.
  if (cyfry.size() != s.cyfr || !s.test(cyfry)) return *s.komunikat;
  return {};
}

// For optional boxes. Text such as "---" is not blank, so it still goes to bladNumeru and fails
// there for having no digits.
std::string bladNumeruNiepustego(RodzajNumeru rodzaj, const std::string& tekstPola) {
  if (core::trim(tekstPola).empty()) return {};
  return bladNumeru(rodzaj, tekstPola);
}

// --- Company bank accounts ---

const std::vector<std::string>& typyIdentyfikatoraPodatki() {
  static const std::vector<std::string> typy = {"N - NIP", "R - REGON", "P - PESEL",
                                                "1 - dowód osobisty", "2 - paszport"};
  return typy;
}

const std::vector<std::string>& typyIdentyfikatoraZus() {
  static const std::vector<std::string> typy = {"P - PESEL", "R - REGON", "1 - dowód osobisty",
                                                "2 - paszport"};
  return typy;
}

const std::vector<std::string>& formatyPlikuPrzelewow() {
  static const std::vector<std::string> formaty = {"1 - MultiCash (nazwa  *.pli)",
                                                   "2 - VideoTEL (nazwa  *.imp)",
                                                   "3 - CitiDirect (Citibank Handlowy)",
                                                   "4 - defCom2000 (B.Spółdzielczy)",
                                                   "5 - Sez@m (Bank BPH)",
                                                   "6 - ING BankOnLine",
                                                   "7 - Kredyt Bank (nazwa *.txt)",
                                                   "8 - BZWBK (nazwa *.txt)"};
  return formaty;
}

// The leading digit is not the position in the list: "4 - ISO 8859-2" stands at index 2, because 1
// and 3 are not offered. Code that needs the coding must read the text, not the index.
const std::vector<std::string>& kodowaniaPlikuPrzelewow() {
  static const std::vector<std::string> kodowania = {"0 - Windows 1250", "2 - Mazowia",
                                                     "4 - ISO 8859-2", "5 - bez polsk.znaków",
                                                     "6 - ISO 852  Latin 2"};
  return kodowania;
}

std::string bladIdentyfikatora(const std::string& typ, const std::string& tekstPola) {
  // Accepts a whole list item as well as the stored letter: "N - NIP" and "N" both give "N". Types
  // "1" and "2" match no branch below and pass unchecked.
  const std::string t = core::left(core::trim(typ), 1);
  if (t == "N") return bladNumeru(RodzajNumeru::Nip, tekstPola);
  if (t == "R") return bladNumeru(RodzajNumeru::Regon, tekstPola);
  if (t == "P") return bladNumeru(RodzajNumeru::Pesel, tekstPola);
  return {};
}

void nowyRachunekBankowy(db::Table& bBazaBank) {
  ustaw(bBazaBank, "CZYPRZELEW", "W");
  // A drive letter names no folder here: the file is suggested beside the company's tables,
  // and a path the field would cut is not suggested at all.
  const std::string sciezka = dodajUkosnik(bBazaBank.folder()) + "przelew.txt";
  const db::Field& pole = bBazaBank.fieldByName("SCIEZKAPEL");
  // A path exactly as long as the field still fits. "przelew.txt" takes 11 characters, so a field
  // of 40 leaves 29 for the folder with its closing slash.
  if (core::length(sciezka) <= static_cast<std::size_t>(pole.width()))
    ustaw(bBazaBank, "SCIEZKAPEL", sciezka);
}

std::string bladRachunkuBankowego(db::DataSet& bBazaBank) {
  if (core::trim(tekst(bBazaBank, "DLUZNIK1")).empty() ||
      core::trim(tekst(bBazaBank, "NAZWABANKU")).empty())
    return "Nazwa firmy lub nazwa banku nie zostały wprowadzone! Sprawdź ...";
  return {};
}

// --- Tax offices ---

long long zapiszNowyUrzad(db::Table& bUrzad) {
  // The largest number is found and the row appended under the table's header lock, so two
  // workstations adding offices at once never get one number.
  return bUrzad.postWithNextNumber("NRURZEDU");
}

std::string bladUrzedu(db::DataSet& bUrzad) {
  if (core::trim(tekst(bUrzad, "US_NAZWA0")).empty())
    return "Nazwa urzędu skarbowego nie została wprowadzona! Sprawdź ...";
  if (core::trim(tekst(bUrzad, "US_MIEJSCO")).empty())
    return "Miejscowość nie została wprowadzona! Sprawdź ...";
  return {};
}

bool urzadZawiera(db::DataSet& bUrzad, const std::string& szukany) {
  return zawieraTekst(szukany, tekst(bUrzad, "US_MIEJSCO")) ||
         zawieraTekst(szukany, tekst(bUrzad, "US_ULICA"));
}

std::array<std::string, 3> kontoUrzedu(db::DataSet& bUrzad, int wynikWyboru) {
  // Any result other than kUrzadDlaVat selects the income-tax account, so a caller must rule out a
  // cancelled choice before asking.
  const std::string p = wynikWyboru == kUrzadDlaVat ? "USV_KONTO" : "USD_KONTO";
  return {bUrzad.fieldByName(p + "0").asString(), bUrzad.fieldByName(p + "1").asString(),
          bUrzad.fieldByName(p + "2").asString()};
}

// --- Owners ---

const std::array<ZrodloUdzialow, 6>& zrodlaUdzialow() {
  // The order matters: sumyUdzialow and udzialWspolnika take element 0 as business 1. A prefix
  // here must match the names of its twelve month fields up to the two-digit month.
  static const std::array<ZrodloUdzialow, 6> zrodla = {{{"CZYUDZIALY", "UDZIALY_"},
                                                        {"DK2_UDZIAL", "DK2_UDZ_"},
                                                        {"DK3_UDZIAL", "DK3_UDZ_"},
                                                        {"DK4_UDZIAL", "DK4_UDZ_"},
                                                        {"DM1_UDZIAL", "DM1_UDZ_"},
                                                        {"DM2_UDZIAL", "DM2_UDZ_"}}};
  return zrodla;
}

// Pads the month to two digits: for "UDZIALY_", month 3 gives "UDZIALY_03" and month 11 gives
// "UDZIALY_11". The month is not range-checked.
std::string poleUdzialu(const ZrodloUdzialow& zrodlo, int miesiac) {
  return std::string(zrodlo.przedrostek) + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
}

void nowyPodatnik(db::DataSet& bPodatnik) {
  for (auto [pole, wartosc] : {std::pair{"CZYWLASCIC", "X"},
                               {"SAMWLASCIC", "_"},
                               {"CZYJESTRCX", "_"},
                               {"CZYJESTRZA", "_"},
                               {"TERMINSKLA", "2"},
                               {"INNESKLZUS", "_"},
                               {"CZYLINIOWY", "O"},
                               {"CZYREMANEN", "_"}})
    ustaw(bPodatnik, pole, wartosc);
  // Mode "K" is the one for which rozlozUdzialy writes zero shares; the month fields themselves
  // are not touched here.
  for (const ZrodloUdzialow& z : zrodlaUdzialow()) ustaw(bPodatnik, z.trybPole, "K");
}

void rozlozUdzialy(db::DataSet& bPodatnik, const ZrodloUdzialow& zrodlo) {
  const std::string tryb = core::trim(tekst(bPodatnik, zrodlo.trybPole));
  // Besides "U", a blank or unknown mode also leaves the twelve months as they are.
  if (tryb != "K" && tryb != "P") return;
  // Shares are kept to four decimals, as the money type holds them.
  const core::Currency styczen =
      tryb == "K" ? core::Currency{} : bPodatnik.fieldByName(poleUdzialu(zrodlo, 1)).asCurrency();
  // January was read before this loop, which writes it back along with the other months. With "P"
  // and 25 in January all twelve become 25; with "K" all become 0.
  for (int m = 1; m <= 12; ++m)
    bPodatnik.fieldByName(poleUdzialu(zrodlo, m)).setAsCurrency(styczen);
}

std::array<core::Currency, 12> sumyUdzialow(db::DataSet& bPodatnik) {
  // Months run from 1 in the field names and from 0 in the array, so January lands in sumy[0]. Two
  // rows with 50 each in January give 100 there.
  std::array<core::Currency, 12> sumy{};
  const ZrodloUdzialow& dzialalnosc1 = zrodlaUdzialow()[0];
  dlaKazdegoWiersza(bPodatnik, [&] {
    for (int m = 1; m <= 12; ++m)
      sumy[m - 1] += bPodatnik.fieldByName(poleUdzialu(dzialalnosc1, m)).asCurrency();
  });
  return sumy;
}

// The shares are already percentages, so the sum is formatted as it stands, without multiplying by
// 100.
std::string tekstSumyUdzialu(core::Currency suma) {
  return core::formatFloat("##0.00", suma) + "%";
}

bool domyslneSkladkiPodatnika(db::DataSet& bPodatnik, db::Table& bUbSkladki) {
  // One non-zero rate among these three is enough to leave the row alone, and the rates table is
  // then not even opened.
  for (const char* stopa : {"EMERYTALNE", "RENTOWE", "CHOROBOWE"})
    if (bPodatnik.fieldByName(stopa).asCurrency() != core::Currency{}) return false;
  // Remembers whether the caller had the table open. A table opened here is closed on both the
  // normal and the exception path; one already open stays open, but is left on its last row.
  const bool otwarta = bUbSkladki.active();
  if (!otwarta) bUbSkladki.open();
  try {
    bUbSkladki.last();
    bPodatnik.fieldByName("UBPODSTAWA").setAsCurrency({});
    bPodatnik.fieldByName("ZDPODSTAWA").setAsCurrency({});
    for (const char* stopa : {"EMERYTALNE", "RENTOWE", "CHOROBOWE", "WYPADKOWE", "ZDROWOTNE",
                              "ZDRDLAZUS", "FUNPRACY", "FUNGWSWPRA"}) {
      // An empty rates table yields zeros for all eight rates, and the function still returns
      // true.
      const core::Currency wartosc =
          bUbSkladki.isEmpty() ? core::Currency{} : bUbSkladki.fieldByName(stopa).asCurrency();
      bPodatnik.fieldByName(stopa).setAsCurrency(wartosc);
    }
  } catch (...) {
    if (!otwarta) bUbSkladki.close();
    throw;
  }
  if (!otwarta) bUbSkladki.close();
  return true;
}

// Stores a copy of the office's data beside its number, so later edits of the office do not reach
// this owner until the copy is made again.
void przepiszUrzadPodatnikowi(db::DataSet& bUrzad, db::DataSet& bPodatnik) {
  bPodatnik.fieldByName("KODURZEDU").setAsInteger(bUrzad.fieldByName("NRURZEDU").asInteger());
  ustaw(bPodatnik, "US_NAZWANR", tekst(bUrzad, "KOD_URZEDU"));
  ustaw(bPodatnik, "US_NAZWA0", tekst(bUrzad, "US_NAZWA0"));
  ustaw(bPodatnik, "US_NAZWA1", tekst(bUrzad, "US_KODPOCZ"));
  ustaw(bPodatnik, "US_NAZWA2", tekst(bUrzad, "US_MIEJSCO"));
  ustaw(bPodatnik, "US_NAZWA3", tekst(bUrzad, "US_ULICA"));
  std::string dom = tekst(bUrzad, "US_NRDOMU");
  const std::string lokal = core::trim(tekst(bUrzad, "US_NRMIESZ"));
  // The flat number is added when it is not blank: house "12" and flat "3" give "12  / 3", while a
  // blank flat leaves "12".
  if (!lokal.empty()) dom += "  / " + tekst(bUrzad, "US_NRMIESZ");
  ustaw(bPodatnik, "US_NAZWA4", dom);
  const auto konto = kontoUrzedu(bUrzad, kUrzadDlaDochodowego);
  // The parts change places: the check digits go to US_KONTO3, the sort number to US_KONTO1 and
  // the account number to US_KONTO2.
  ustaw(bPodatnik, "US_KONTO3", konto[0]);
  ustaw(bPodatnik, "US_KONTO1", konto[1]);
  ustaw(bPodatnik, "US_KONTO2", konto[2]);
}

void ustawKrajPodatnika(db::DataSet& bPodatnik, const std::string& kod, const std::string& nazwa) {
  ustaw(bPodatnik, "P_KRAJ_NR", kod);
  // Starts at the third character, past the leading "- ", and keeps at most 28 characters: "-
  // Polska" is stored as "Polska".
  ustaw(bPodatnik, "P_KRAJ", core::copy(nazwa, 3, 28));
}

std::string filtrKoduTytulu(const std::string& kodTytulu1) {
  return "KODTYTULU1=" + db::quote(kodTytulu1);
}

std::string tytulEdycjiPodatnika(db::DataSet& bPodatnik) {
  return tekst(bPodatnik, "P_NAZWIS") + " " + tekst(bPodatnik, "P_IMIE1") +
         "   Wprowadź podstawowe informacje :";
}

std::string bladPodatnika(db::DataSet& bPodatnik) {
  if (core::trim(tekst(bPodatnik, "P_NAZWIS")).empty()) return "Brak nazwiska!  Wprowadź ...";
  return {};
}

namespace {

// Decides blankness by field type, since a date or number is not judged by its text: a numeric
// field holding 0 counts as blank, while a text field holding "0" does not.
bool pustePole(const db::Field& f) {
  if (f.isNull()) return true;
  switch (f.type()) {
    case db::FieldType::Date:
      return f.asDate() == core::Date{};
    case db::FieldType::Numeric:
    case db::FieldType::Float:
      return f.asCurrency() == core::Currency{};
    default:
      return core::trim(f.asString()).empty();
  }
}

}  // namespace

// Works on the current rows of both datasets. When several lists are applied in turn, the first to
// fill a target wins, because the later ones no longer find it blank.
int przepiszPuste(db::DataSet& cel, db::DataSet& zrodlo, const std::vector<PolePrzepisania>& pola) {
  int ile = 0;
  for (const PolePrzepisania& p : pola) {
    db::Field* c = cel.findField(p.cel);
    const db::Field* z = zrodlo.findField(p.zrodlo);
    // A pair whose field is absent from either table is passed over without an error and is not
    // counted.
    if (!c || !z || !pustePole(*c) || pustePole(*z)) continue;
    // Dates are carried over as dates, not through their text form; other types go across as
    // trimmed text.
    if (z->type() == db::FieldType::Date)
      c->setAsDate(z->asDate());
    else
      c->setAsString(core::trim(z->asString()));
    ++ile;
  }
  return ile;
}

const std::vector<PolePrzepisania>& polaPlatnikaZWlasciciela() {
  static const std::vector<PolePrzepisania> pola = {
      {"DAWCANIP", "P_NIP"},        {"DAWCAREGON", "P_REGON"},    {"DAWCAPESEL", "P_PESEL"},
      {"NAZWISKO", "P_NAZWIS"},     {"PIERWSZEIM", "P_IMIE1"},    {"DRUGIEIMIE", "P_IMIE2"},
      {"DATAURODZE", "P_URODZINY"}, {"MIEJSCEURO", "P_MIEJSCE"},  {"RODZAJDOKU", "RODZAJDOKU"},
      {"SERIANUMER", "SERIANUMER"}, {"NAZWASKROT", "NAZWASKROT"}, {"NAZWAPELNA", "DK1_NAZWA"},
      {"DAWCAKODPO", "P_KODPOCZ"},  {"DAWCMIEJSC", "P_MIEJSCOW"}, {"DAWCPOCZTA", "P_POCZTA"},
      {"DAWCAULICA", "P_ULICA"},    {"DAWCNRDOMU", "P_NRDOMU"},   {"DAWCALOKAL", "P_NRMIESZ"},
      {"DAWCAWOJEW", "P_WOJEWODZ"}, {"DAWCAKRAJ", "P_KRAJ"},      {"P_KRAJ_NR", "P_KRAJ_NR"},
      {"KODURZEDU", "KODURZEDU"},   {"NAZURZEDU", "US_NAZWA0"},   {"US_NAZWANR", "US_NAZWANR"}};
  return pola;
}

const std::vector<PolePrzepisania>& polaDzialalnosciZPlatnika() {
  static const std::vector<PolePrzepisania> pola = {{"DK1_NIP", "DAWCANIP"},
                                                    {"DK1_REGON", "DAWCAREGON"},
                                                    {"DK1_NAZWA", "NAZWAPELNA"},
                                                    {"DK1MIEJSCE", "DAWCMIEJSC"}};
  return pola;
}

const std::vector<PolePrzepisania>& polaDzialalnosciZWlasciciela() {
  static const std::vector<PolePrzepisania> pola = {{"DK1_NIP", "P_NIP"}, {"DK1_REGON", "P_REGON"}};
  return pola;
}

// Has to walk the whole table, since a second owner may stand in the last row. The bookmark of the
// latest owner found is used just when the count ends at 1, so it is set whenever it is
// dereferenced. With owners in rows 2 and 5 the count is 2 and the cursor returns to its starting
// row.
bool naJedynymWlascicielu(db::DataSet& bPodatnik) {
  if (!bPodatnik.active() || bPodatnik.isEmpty()) return false;
  const db::Bookmark bylo = bPodatnik.bookmark();
  std::optional<db::Bookmark> jedyny;
  int ile = 0;
  for (bPodatnik.first(); !bPodatnik.eof(); bPodatnik.next())
    if (core::trim(bPodatnik.fieldByName("CZYWLASCIC").asString()) == "X") {
      ++ile;
      jedyny = bPodatnik.bookmark();
    }
  bPodatnik.gotoBookmark(ile == 1 ? *jedyny : bylo);
  return ile == 1;
}

const std::vector<PolePrzepisania>& polaDzialalnosciZeSpolki() {
  static const std::vector<PolePrzepisania> pola = {{"DK1_NIP", "DK1_NIP"},
                                                    {"DK1_REGON", "DK1_REGON"},
                                                    {"DK1_NAZWA", "DK1_NAZWA"},
                                                    {"DK1MIEJSCE", "DK1MIEJSCE"}};
  return pola;
}

const std::vector<PolePrzepisania>& polaPlatnikaZeSpolki() {
  static const std::vector<PolePrzepisania> pola = {{"DAWCANIP", "DK1_NIP"},
                                                    {"DAWCAREGON", "DK1_REGON"},
                                                    {"NAZWAPELNA", "DK1_NAZWA"},
                                                    {"DAWCMIEJSC", "DK1MIEJSCE"}};
  return pola;
}

bool naWspolnikuZDanymiSpolki(db::DataSet& bPodatnik, int pominRekord) {
  if (!bPodatnik.active() || bPodatnik.isEmpty()) return false;
  const db::Bookmark bylo = bPodatnik.bookmark();
  for (bPodatnik.first(); !bPodatnik.eof(); bPodatnik.next()) {
    // The default 0 switches this exclusion off; a caller looking for another partner's data
    // passes the record number of the row being edited.
    if (pominRekord > 0 && bPodatnik.recNo() == pominRekord) continue;
    if (core::trim(tekst(bPodatnik, "CZYWLASCIC")) != "X") continue;
    const std::string nip = tylkoCyfry(tekst(bPodatnik, "DK1_NIP"));
    // A sole owner's business carries his own NIP: that is no partnership's.
    if (!nip.empty() && nip != tylkoCyfry(tekst(bPodatnik, "P_NIP"))) return true;
  }
  bPodatnik.gotoBookmark(bylo);
  return false;
}

bool udzialWspolnika(db::DataSet& bPodatnik) {
  const std::string tryb = core::trim(tekst(bPodatnik, zrodlaUdzialow()[0].trybPole));
  // Mode "K" and a blank mode both give false.
  return tryb == "P" || tryb == "U";
}
