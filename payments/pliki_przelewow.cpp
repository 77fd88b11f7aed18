/*
 * Turns payroll transfers and single payment orders into the text records of several bank file
 * layouts and writes them to the path kept with the company's account. Rows are first copied from
 * the tables into plain structs; a record builder then cleans, recodes, cuts and joins the values,
 * and the finished record is converted to Windows-1250 bytes. The two saving functions check the
 * settings, ask about an existing file and build the whole content in memory before writing. One
 * flag is passed by reference through the records and tells the user at the end whether characters
 * were dropped.
 */
#include "payments/pliki_przelewow.h"

#include <cstdio>

#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

using core::left;
using core::trim;

const std::string kCrLf = "\r\n";

std::string pole(db::DataSet& t, const std::string& nazwa) {
  return t.fieldByName(nazwa).asString();
}

// The characters a layout cannot carry inside a value: its separators and quotes; control
// characters never.
std::string niedozwolone(char format) {
  // The set follows from how each layout marks its fields: quotes, commas and "|" for '1' and '6',
  // quotes for '2', "|" for '4', '5' and '8'. Layouts '3' and '7' need no entry, as their
  // separators are line ends and tabs, which v() drops as control characters.
  switch (format) {
    case '1':
    case '6':
      return "\",|";
    case '2':
      return "\"";
    case '4':
    case '5':
    case '8':
      return "|";
    default:
      return "";
  }
}

// Builds the values of one record: each value from a table passes through `v`, which drops
// what the layout cannot carry, and through `r`, which also recodes the Polish letters.
class Wartosci {
 public:
  // Format '8' takes letter mode 0 whatever the account says. The flag is only ever set to true
  // here, so one variable can collect the result of many records.
  Wartosci(char format, int tryb, bool& oczyszczono)
      : zakazane_(niedozwolone(format)),
        tryb_(format == '8' ? 0 : tryb),
        oczyszczono_(oczyszczono) {}
  std::string v(const std::string& tekst) const {
    std::string wynik;
    // The loop goes by code points, not bytes. The test c < 0x80 has to come before the cast: "ż"
    // is U+017C, and cut to one byte it would look like 0x7C, the "|" sign, and be dropped.
    for (char32_t c : core::toU32(tekst)) {
      const bool sterujacy = c < 0x20 || c == 0x7F;
      if (sterujacy || (c < 0x80 && zakazane_.find(static_cast<char>(c)) != std::string::npos)) {
        oczyszczono_ = true;
        continue;
      }
      core::appendUtf8(wynik, c);
    }
    return wynik;
  }
  // Cleaning works on the text as stored, before recoding, because a recoded character may stand
  // for a byte of another code page.
  std::string r(const std::string& tekst) const { return konwertujPolskieZnaki(v(tekst), tryb_); }
  // Fixed wording recoded as a value is.
  std::string stala(const std::string& tekst) const { return konwertujPolskieZnaki(tekst, tryb_); }

 private:
  std::string zakazane_;
  int tryb_;
  bool& oczyszczono_;
};

// Rounds to whole grosze with halves away from zero: 12.345 becomes 1235 and -12.345 becomes
// -1235. Both amount formats below start from this integer, so they agree to the last digit.
std::int64_t grosze(core::Currency k) {
  return core::wholeSteps(k, core::kGrosz, core::Rounding::HalfAwayFromZero);
}
std::string kwotaWGroszach(core::Currency k) {
  return std::to_string(grosze(k));
}
// The sign is put on separately because integer division would lose it: -0.05 gives g = -5 and a =
// 5, then "-" + "0" + "." + "05". The buffer holds exactly two digits and the closing zero.
std::string kwotaZSeparatorem(core::Currency k, char separator) {
  const std::int64_t g = grosze(k);
  const std::int64_t a = g < 0 ? -g : g;
  char ulamek[3];
  std::snprintf(ulamek, sizeof ulamek, "%02d", static_cast<int>(a % 100));
  return (g < 0 ? "-" : "") + std::to_string(a / 100) + separator + ulamek;
}
std::string dataRrrrMmDd(core::Date d) {
  return czescDaty('R', d) + czescDaty('M', d) + czescDaty('D', d);
}
std::string dataKrotka(core::Date d) {
  return d.toString();
}
// Only the last two digits of the year are kept, so 2024 ends as "24".
std::string dataDdMmRr(core::Date d) {
  return czescDaty('D', d) + "/" + czescDaty('M', d) + "/" + core::right(czescDaty('R', d), 2);
}
// Nothing is escaped here, so a value must have lost its own quotes in v() before it gets this
// far.
std::string q(const std::string& s) {
  return "\"" + s + "\"";
}
// The separator stands only between parts, and empty parts keep their place: "A", "" and "C"
// joined by "|" give "A||C". Fields found by position depend on that.
std::string zPolaczeniem(const std::vector<std::string>& czesci, const std::string& laczenie) {
  std::string w;
  for (std::size_t i = 0; i < czesci.size(); ++i) w += (i ? laczenie : "") + czesci[i];
  return w;
}
// Lines of a VideoTEL name field: a blank line is left out with its "???".
std::string liniaVideoTel(std::vector<std::string> linie) {
  std::string w = linie.front();
  for (std::size_t i = 1; i < linie.size(); ++i)
    if (!linie[i].empty()) w += "???" + linie[i];
  return w;
}
// Blanks count as empty. This matters for joined values: a postal code and a town that are both
// missing still leave the single blank put between them.
bool puste(const std::string& s) {
  return trim(s).empty();
}

// `rekoduj` concerns only the fixed wording. The number itself is trimmed and cleaned but not
// recoded.
std::string tytulWynagrodzenia(const Wartosci& w, const PrzelewWynagrodzenia& p, bool rekoduj) {
  return (rekoduj ? w.stala("Wynagrodzenie za ") : std::string("Wynagrodzenie za ")) +
         w.v(trim(p.nrReczny));
}

// The payer's four name lines of an Elixir record, joined by "|".
std::string dluznikElixir(const Wartosci& w, const std::array<std::string, 4>& d) {
  return zPolaczeniem({w.r(d[0]), w.r(d[1]), w.r(d[2]), w.r(d[3])}, "|");
}

// The payer of a VideoTel record: the first two name lines in one (34 characters), the
// others where filled.
std::string zleceniodawcaVideoTel(const Wartosci& w, const KontoFirmy& k) {
  // The two name lines are joined and recoded before the cut, so the 34 characters are counted on
  // the text that goes into the file. The later lines are not cut.
  return liniaVideoTel({left(w.r(k.dluznik[0] + " " + k.dluznik[1]), 34),
                        puste(k.dluznik[2]) ? "" : w.r(k.dluznik[2]),
                        puste(k.dluznik[3]) ? "" : w.r(k.dluznik[3])});
}

std::string wynagrodzenie110(const Wartosci& w, const KontoFirmy& k, const PrzelewWynagrodzenia& p,
                             core::Date data) {
  // Amounts go out in grosze without a separator, so 1234.50 is written as 123450. The title fills
  // the first of four parts and "|||" leaves the other three empty; polecenie110 fills all four.
  std::vector<std::string> f = {
      "110",
      dataRrrrMmDd(data),
      kwotaWGroszach(p.kwota),
      w.v(k.konto1),
      "0",
      q(tylkoCyfry(k.konto0) + w.v(k.konto1) + w.v(k.konto2)),
      q(tylkoCyfry(p.konto0) + w.v(p.konto1) + tylkoCyfry(p.konto2)),
      q(dluznikElixir(w, k.dluznik)),
      q(zPolaczeniem(
          {w.r(p.nazwisko), w.r(p.pierwszeIm), w.v(p.kodPoczty) + " " + w.r(p.miejscowosc),
           w.r(p.ulica) + " " + w.v(p.nrDomu) + "/" + w.v(p.lokal)},
          "|")),
      "0",
      w.v(p.konto1),
      q(tytulWynagrodzenia(w, p, false) + "|||"),
      q(""),
      q(""),
      q("51")};
  return zPolaczeniem(f, ",") + kCrLf;
}

std::string wynagrodzenieVideoTel(const Wartosci& w, const KontoFirmy& k,
                                  const PrzelewWynagrodzenia& p) {
  const std::string nazwa = left(w.r(p.nazwisko + " " + p.pierwszeIm), 34);
  const std::string miasto = p.kodPoczty + " " + p.miejscowosc;
  const std::string ulica = p.ulica + " " + p.nrDomu + "/" + p.lokal;
  std::vector<std::string> linie = {nazwa};
  linie.push_back(puste(miasto) ? "" : left(w.r(miasto), 34));
  // The three parts are tested one by one because the joined street always contains the "/" and so
  // would never count as blank. The town above has no such sign, and testing the joined text is
  // enough.
  linie.push_back(puste(p.ulica) && puste(p.nrDomu) && puste(p.lokal) ? "" : left(w.r(ulica), 34));
  const std::string odbiorca = liniaVideoTel(linie);
  // The fields are separated by blanks, so text that may contain blanks has to stay in quotes. The
  // recipient's lines are used twice, as the second and the twelfth field.
  std::vector<std::string> f = {
      q(""),
      q(odbiorca),
      q(tylkoCyfry(p.konto0) + tylkoCyfry(p.konto1) + tylkoCyfry(p.konto2)),
      "1",
      kwotaZSeparatorem(p.kwota, '.'),
      q(w.r(k.nazwaBanku)),
      q(zleceniodawcaVideoTel(w, k)),
      q(tylkoCyfry(k.konto0) + w.v(k.konto1) + tylkoCyfry(k.konto2)),
      q(tytulWynagrodzenia(w, p, false)),
      q("PLN"),
      q(left(w.r(p.nazwisko + " " + p.pierwszeIm), 35)),
      q(odbiorca),
      q("N"),
      q("")};
  return zPolaczeniem(f, " ") + kCrLf;
}

std::string wynagrodzenieCiti(const Wartosci& w, const KontoFirmy& k, const PrzelewWynagrodzenia& p,
                              core::Date data) {
  // Takes the last ten digits of the account, or all of them if there are no more:
  // 1234567890123456 gives 7890123456.
  const std::string cyfryKonta = tylkoCyfry(k.konto2);
  const std::string ostatnie10 =
      cyfryKonta.size() > 10 ? cyfryKonta.substr(cyfryKonta.size() - 10) : cyfryKonta;
  // A numbered line is followed by the line or lines of its value: three after "6" (name, town,
  // street) and four after "9", where the title uses one and three stay blank. The empty strings
  // hold places and must not be removed. The value after "1" joins up to six characters of the
  // manual number with the employee number filled up to four places.
  std::vector<std::string> l = {
      "0",
      "11",
      "1",
      left(w.v(trim(p.nrReczny)), 6) + dopelnijLiczbe(static_cast<int>(p.nrPracownika), 4, "0"),
      "2",
      ostatnie10,
      "3",
      w.v(p.konto1),
      "4",
      tylkoCyfry(p.konto0) + w.v(p.konto1) + tylkoCyfry(p.konto2),
      "5",
      "",
      "6",
      left(w.r(p.nazwisko + " " + p.pierwszeIm), 35),
      left(w.r(p.kodPoczty + " " + p.miejscowosc), 35),
      left(w.r(p.ulica + " " + p.nrDomu + "/" + p.lokal), 35),
      "7",
      kwotaZSeparatorem(p.kwota, '.'),
      "8",
      dataDdMmRr(data),
      "9",
      tytulWynagrodzenia(w, p, true),
      "",
      "",
      "",
      "-1"};
  std::string wynik;
  for (const std::string& linia : l) wynik += linia + kCrLf;
  return wynik;
}

// Unlike zPolaczeniem, this closes the last value too: "A" and "B" give "A|B|".
std::string zPionowymi(const std::vector<std::string>& f) {
  std::string w;
  for (const std::string& s : f) w += s + "|";
  return w;
}

std::string wynagrodzenieDefCom(const Wartosci& w, const KontoFirmy& k,
                                const PrzelewWynagrodzenia& p) {
  // Account parts are trimmed, not reduced to digits as in the 110 record, so blanks inside them
  // would remain.
  return zPionowymi({kwotaZSeparatorem(p.kwota, '.'),
                     w.v(trim(k.konto0)) + w.v(trim(k.konto1)) + w.v(trim(k.konto2)),
                     w.v(trim(p.konto0)) + w.v(p.konto1) + w.v(trim(p.konto2)),
                     tytulWynagrodzenia(w, p, false), w.r(p.nazwisko + " " + p.pierwszeIm)}) +
         kCrLf;
}

std::string wynagrodzenieSezam(const Wartosci& w, const KontoFirmy& k,
                               const PrzelewWynagrodzenia& p, core::Date data) {
  // zPionowymi already ends with "|", so the "|" that opens the closing part makes one more empty
  // field before "0". The execution date is written twice, on either side of the amount and
  // currency.
  return "R|" +
         zPionowymi({tytulWynagrodzenia(w, p, true), w.v(k.nazwaBanku),
                     w.v(k.konto0) + w.v(k.konto1) + w.v(k.konto2), dataKrotka(data),
                     kwotaZSeparatorem(p.kwota, '.'), "PLN", dataKrotka(data),
                     w.r(k.dluznik[0] + k.dluznik[1]), w.r(k.dluznik[2]), w.r(k.dluznik[3]),
                     w.v(p.konto0) + w.v(p.konto1) + w.v(p.konto2),
                     left(w.r(p.nazwisko + " " + p.pierwszeIm), 50),
                     w.r(p.ulica) + " " + w.v(p.nrDomu) + "/" + w.v(p.lokal),
                     w.v(p.kodPoczty) + " " + w.r(p.miejscowosc)}) +
         "|0|L||" + kCrLf;
}

std::string wynagrodzenieKredytBank(const Wartosci& w, const KontoFirmy& k,
                                    const PrzelewWynagrodzenia& p) {
  // The fields are joined by tabs, which cannot come from a value, as v() drops control
  // characters. The address is built whole and then cut to 72 characters, so a long town leaves
  // less room for the street and house number.
  std::vector<std::string> f = {tylkoCyfry(k.konto0) + w.v(k.konto1) + w.v(k.konto2),
                                "Umowa zlecenie/dzielo za " + w.v(trim(p.nrReczny)),
                                kwotaZSeparatorem(p.kwota, '.'),
                                "PLN",
                                left(w.r(p.nazwisko) + " " + w.r(p.pierwszeIm), 35),
                                left(w.v(p.kodPoczty) + " " + w.r(p.miejscowosc) + " " +
                                         w.r(p.ulica) + " " + w.v(p.nrDomu) + " " + w.v(p.lokal),
                                     72),
                                tylkoCyfry(p.konto0) + w.v(p.konto1) + w.v(p.konto2)};
  return zPolaczeniem(f, "\t") + kCrLf;
}

std::string wynagrodzenieBzWbk(const Wartosci& w, const KontoFirmy& k,
                               const PrzelewWynagrodzenia& p, core::Date data) {
  // This layout differs from the others in two ways: the amount has a decimal comma, and names and
  // address go through v() alone, so their Polish letters stay as they are until bajty converts
  // them.
  return "5|" +
         zPionowymi({w.v(k.konto0) + w.v(k.konto1) + w.v(k.konto2),
                     w.v(p.konto0) + w.v(p.konto1) + w.v(p.konto2),
                     w.v(p.nazwisko) + " " + w.v(p.pierwszeIm),
                     left(w.v(p.miejscowosc) + " " + w.v(p.ulica) + " " + w.v(p.nrDomu) + " " +
                              w.v(p.lokal),
                          60),
                     kwotaZSeparatorem(p.kwota, ','), "1", tytulWynagrodzenia(w, p, false),
                     dataKrotka(data)}) +
         kCrLf;
}

std::string polecenie110(const Wartosci& w, const PolecenieDoPliku& p) {
  // Each of the four description lines is cut to 35 characters by itself. Empty ones stay in the
  // list, so the title keeps its three separators.
  std::vector<std::string> tytul;
  for (const std::string& z : p.zdarzenie) tytul.push_back(left(w.r(z), 35));
  // The account names are easy to mix up: konto0, konto1 and konto2 are the payer's, while
  // konto_2, konto_8 and konto are the recipient's. The payer comes from the order itself, not
  // from the account row. ADRES2 is written next to the postal code and before ADRES1.
  std::vector<std::string> f = {
      "110",
      dataRrrrMmDd(p.wystawiono),
      kwotaWGroszach(p.zaplata0),
      w.v(p.konto1),
      "0",
      q(tylkoCyfry(p.konto0) + w.v(p.konto1) + w.v(p.konto2)),
      q(tylkoCyfry(p.konto_2) + w.v(p.konto_8) + tylkoCyfry(p.konto)),
      q(dluznikElixir(w, p.dluznik)),
      q(zPolaczeniem({left(w.r(p.nazwa1), 35), left(w.r(p.nazwa2), 35),
                      left(w.v(p.kodPocz) + " " + w.r(p.adres2), 35), left(w.r(p.adres1), 35)},
                     "|")),
      "0",
      w.v(p.konto_8),
      q(zPolaczeniem(tytul, "|")),
      q(""),
      q(""),
      q("51")};
  return zPolaczeniem(f, ",") + kCrLf;
}

std::string polecenieVideoTel(const Wartosci& w, const KontoFirmy& k, const PolecenieDoPliku& p) {
  const std::string miasto = p.kodPocz + " " + p.adres2;
  const std::string odbiorca = liniaVideoTel({left(w.r(p.nazwa1 + " " + p.nazwa2), 34),
                                              puste(miasto) ? "" : left(w.r(miasto), 34),
                                              puste(p.adres1) ? "" : left(w.r(p.adres1), 34)});
  // Here the payer, the bank name and the payer's account come from the account row `k`, unlike in
  // polecenie110. Of the four description lines only the first is used.
  std::vector<std::string> f = {
      q(""),
      q(odbiorca),
      q(tylkoCyfry(p.konto_2) + tylkoCyfry(p.konto_8) + tylkoCyfry(p.konto)),
      "1",
      kwotaZSeparatorem(p.zaplata0, '.'),
      q(w.r(k.nazwaBanku)),
      q(zleceniodawcaVideoTel(w, k)),
      q(tylkoCyfry(k.konto0) + w.v(k.konto1) + tylkoCyfry(k.konto2)),
      q(left(w.r(p.zdarzenie[0]), 35)),
      q("PLN"),
      q(left(w.r(p.nazwa1 + " " + p.nazwa2), 35)),
      q(odbiorca),
      q("N"),
      q("")};
  return zPolaczeniem(f, " ") + kCrLf;
}

// Bytes of the file: the program's UTF-8 text in Windows-1250 (the recoded values already
// stand for the bytes of their code page there).
std::string bajty(const std::string& tekst) {
  // Applied to each record once: "ł" becomes the single byte B3. Text that has already been
  // converted must not pass through again.
  return core::fromUtf8(tekst, core::CodePage::Windows1250);
}

// Writes `tresc` to `sciezka` through a new file beside it (never one already there, nor
// through a link), renamed over it when complete.
bool zapiszPlik(const std::string& sciezka, const std::string& tresc) {
  // An exception from the write becomes false, which both saving functions report as BladZapisu.
  try {
    core::writeFile(sciezka, tresc);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

WynikZapisu wynik(WynikZapisu::Stan stan, std::string komunikat, bool oczyszczono = false) {
  WynikZapisu w;
  w.stan = stan;
  w.oczyszczono = oczyszczono;
  w.komunikat = std::move(komunikat);
  return w;
}

// Adds a second sentence when at least one character was dropped from a value, so the user knows
// that the file differs from the tables.
std::string zakonczenie(bool oczyszczono) {
  return oczyszczono ? kKoniecPrzygotowaniaPliku + "\n" + kOczyszczonoWartosci
                     : kKoniecPrzygotowaniaPliku;
}

}  // namespace

// Copies the account row into a plain struct, so the record builders do not depend on the table's
// cursor. DLUZNIK1 to DLUZNIK4 land at indexes 0 to 3. The path is trimmed here, and the saving
// functions use it as it stands.
KontoFirmy kontoFirmy(db::DataSet& t) {
  KontoFirmy k;
  for (int i = 0; i < 4; ++i) k.dluznik[i] = pole(t, "DLUZNIK" + std::to_string(i + 1));
  k.nazwaBanku = pole(t, "NAZWABANKU");
  k.konto0 = pole(t, "KONTO0");
  k.konto1 = pole(t, "KONTO1");
  k.konto2 = pole(t, "KONTO2");
  k.czyPrzelew = pole(t, "CZYPRZELEW");
  k.sciezka = trim(pole(t, "SCIEZKAPEL"));
  k.format = pole(t, "FORMAT_PEL");
  k.polskie = pole(t, "POLSKIEPEL");
  return k;
}

// Reads only the current row and does not move the cursor; stepping through the rows and
// collecting the structs is up to the caller.
PrzelewWynagrodzenia przelewWynagrodzenia(db::DataSet& t) {
  PrzelewWynagrodzenia p;
  p.nazwisko = pole(t, "NAZWISKO");
  p.pierwszeIm = pole(t, "PIERWSZEIM");
  p.kodPoczty = pole(t, "BIORKODPOC");
  p.miejscowosc = pole(t, "BIORMIEJSC");
  p.ulica = pole(t, "BIORCULICA");
  p.nrDomu = pole(t, "BIORNRDOMU");
  p.lokal = pole(t, "BIORCLOKAL");
  p.konto0 = pole(t, "BIORKONTO0");
  p.konto1 = pole(t, "BIORKONTO1");
  p.konto2 = pole(t, "BIORKONTO2");
  p.kwota = t.fieldByName("WYPLA002M4").asCurrency();
  p.nrReczny = pole(t, "LPNRRECZNY");
  p.nrPracownika = t.fieldByName("NRPRACOWNI").asInteger();
  return p;
}

PolecenieDoPliku polecenieDoPliku(db::DataSet& t) {
  PolecenieDoPliku p;
  p.rejestrSZ = pole(t, "REJESTR_SZ");
  p.nazwa1 = pole(t, "NAZWA1");
  p.nazwa2 = pole(t, "NAZWA2");
  p.kodPocz = pole(t, "KODPOCZ");
  p.adres1 = pole(t, "ADRES1");
  p.adres2 = pole(t, "ADRES2");
  p.konto_2 = pole(t, "KONTO_2");
  p.konto_8 = pole(t, "KONTO_8");
  p.konto = pole(t, "KONTO");
  // The fields are numbered from 1 and the arrays from 0, hence i + 1 for both the payer's lines
  // and the description lines.
  for (int i = 0; i < 4; ++i) {
    p.dluznik[i] = pole(t, "DLUZNIK" + std::to_string(i + 1));
    p.zdarzenie[i] = pole(t, "ZDARZENIE" + std::to_string(i + 1));
  }
  p.nazwaBanku = pole(t, "NAZWABANKU");
  p.konto0 = pole(t, "KONTO0");
  p.konto1 = pole(t, "KONTO1");
  p.konto2 = pole(t, "KONTO2");
  p.zaplata0 = t.fieldByName("ZAPLATA0").asCurrency();
  p.wystawiono = t.fieldByName("WYSTAWIONO").asDate();
  return p;
}

// Only the first character counts. An empty setting means mode 5; a character outside the listed
// digits, a blank or '1' for example, gives -1, and both saving functions refuse to go on with
// that.
int trybPolskichZnakow(const std::string& polskiePEl) {
  if (polskiePEl.empty()) return 5;
  switch (polskiePEl[0]) {
    case '0':
    case '2':
    case '4':
    case '5':
    case '6':
      return polskiePEl[0] - '0';
    default:
      return -1;
  }
}

// Returns the first character if it lies between '1' and '8', otherwise 0. Neither of the format
// tests below accepts 0, so an unset format stops before anything is written.
char kodFormatu(const std::string& formatPEl) {
  if (formatPEl.empty() || formatPEl[0] < '1' || formatPEl[0] > '8') return 0;
  return formatPEl[0];
}

bool ustawieniaPlikuPoprawne(const KontoFirmy& k) {
  return k.czyPrzelew == "P" && !k.format.empty() && k.format[0] != ' ' &&
         core::length(trim(k.sciezka)) >= 4;
}

// Payroll can use each format from '1' to '8' except '6', which serves only single orders. This
// test and the switch in rekordWynagrodzenia have to change together.
bool formatDlaWynagrodzen(char format) {
  return format >= '1' && format <= '8' && format != '6';
}
bool formatDlaPolecenia(char format) {
  return format == '1' || format == '2' || format == '6';
}

// Only format '8' has an opening line. Single orders do not accept that format, which is why the
// function that appends them does not ask for a header.
std::string naglowekPliku(char format) {
  return format == '8' ? "4120414|2" + kCrLf : "";
}

std::string rekordWynagrodzenia(char format, const KontoFirmy& k, const PrzelewWynagrodzenia& p,
                                core::Date data, int tryb, bool& oczyszczono) {
  // Returns bytes ready for the file, not UTF-8 text. A format without a builder gives an empty
  // record, so callers have to test the format beforehand.
  const Wartosci w(format, tryb, oczyszczono);
  switch (format) {
    case '1':
      return bajty(wynagrodzenie110(w, k, p, data));
    case '2':
      return bajty(wynagrodzenieVideoTel(w, k, p));
    case '3':
      return bajty(wynagrodzenieCiti(w, k, p, data));
    case '4':
      return bajty(wynagrodzenieDefCom(w, k, p));
    case '5':
      return bajty(wynagrodzenieSezam(w, k, p, data));
    case '7':
      return bajty(wynagrodzenieKredytBank(w, k, p));
    case '8':
      return bajty(wynagrodzenieBzWbk(w, k, p, data));
    default:
      return "";
  }
}

std::string rekordPolecenia(char format, const KontoFirmy& k, const PolecenieDoPliku& p, int tryb,
                            bool& oczyszczono) {
  const Wartosci w(format, tryb, oczyszczono);
  // Formats '1' and '6' produce the same record for a single order.
  if (format == '1' || format == '6') return bajty(polecenie110(w, p));
  if (format == '2') return bajty(polecenieVideoTel(w, k, p));
  return "";
}

// Settings are checked first, then the user is asked about an existing file, then the list is
// tested for being empty. The file is touched only at the end, so each earlier return leaves it
// unchanged.
WynikZapisu zapiszPlikWynagrodzen(const KontoFirmy& konto,
                                  const std::vector<PrzelewWynagrodzenia>& przelewy,
                                  core::Date dataRealizacji, const PytanieOPlik& pytanie) {
  using S = WynikZapisu::Stan;
  const char format = kodFormatu(konto.format);
  const int tryb = trybPolskichZnakow(konto.polskie);
  if (!formatDlaWynagrodzen(format) || tryb < 0)
    return wynik(S::BladUstawien,
                 "Wybrany w \"Tabeli kont bankowych\" format pliku lub kodowanie polskich znaków "
                 "nie pozwala przygotować przelewów z listy płac i umów.  Sprawdź ustawienia "
                 "konta ...");
  const std::string& sciezka = konto.sciezka;
  // The question is asked only if the file exists, and only the answer 6 goes on; closing the
  // window some other way keeps the old file.
  if (core::fileExists(sciezka) &&
      pytanie(kPlikIstnieje + "\n" + "Czy zniszczyć istniejący plik i utworzyć nowy ?") != 6)
    return wynik(S::Pozostawiono, "Istniejący plik z przelewami pozostał bez zmian.");
  if (przelewy.empty())
    return wynik(S::BrakDanych, "Brak przelewów w tabeli.  Plik nie został przygotowany.");
  // Shared by all the records, so one dropped character anywhere in the list is enough for the
  // closing message to mention it.
  bool oczyszczono = false;
  std::string tresc = naglowekPliku(format);
  for (const PrzelewWynagrodzenia& p : przelewy)
    tresc += rekordWynagrodzenia(format, konto, p, dataRealizacji, tryb, oczyszczono);
  if (!zapiszPlik(sciezka, tresc)) return wynik(S::BladZapisu, kBlednaSciezkaPliku);
  return wynik(S::Zapisano, zakonczenie(oczyszczono), oczyszczono);
}

// Writes one order to a new file or adds it to the existing one. The order is checked before the
// settings, and the user is asked about the file only when a record can be made.
WynikZapisu zapiszPolecenieDoPliku(const KontoFirmy& konto, const PolecenieDoPliku& polecenie,
                                   const PytanieOPlik& pytanie) {
  using S = WynikZapisu::Stan;
  // Orders of another kind end quietly, with BrakDanych and an empty message.
  if (polecenie.rejestrSZ != "P") return wynik(S::BrakDanych, "");
  // The bank cannot carry out an order without the recipient's account.
  if (tylkoCyfry(polecenie.konto_8 + polecenie.konto).empty())
    return wynik(S::BrakDanych, kBrakRachunkuOdbiorcy);
  const char format = kodFormatu(konto.format);
  const int tryb = trybPolskichZnakow(konto.polskie);
  if (!formatDlaPolecenia(format) || tryb < 0)
    return wynik(S::BladUstawien,
                 "Wybrany w \"Tabeli kont bankowych\" format pliku lub kodowanie polskich znaków "
                 "nie pozwala zapisać pojedynczego polecenia przelewu.  Sprawdź ustawienia konta "
                 "...");
  const std::string& sciezka = konto.sciezka;
  std::string tresc;
  if (core::fileExists(sciezka)) {
    const int odp = pytanie(kPlikIstnieje + "\n\n" +
                            "\"TAK\" - dodanie nowego przelewu do istniejącego pliku\n" +
                            "\"NIE\" - utworzenie nowego pliku z przelewami");
    // 6 adds to the file, 7 starts a new one, and another answer gives up without writing.
    if (odp != 6 && odp != 7) return wynik(S::Zrezygnowano, "");
    if (odp == 6) {
      // If the old content cannot be read, the function stops. Going on with an empty `tresc`
      // would replace the earlier orders with this one alone.
      try {
        tresc = core::readFile(sciezka);
      } catch (const std::exception&) {
        return wynik(S::BladZapisu, kBlednaSciezkaPliku);
      }
    }
  }
  bool oczyszczono = false;
  // The old content is already in file bytes and the record is converted before it is added, so
  // the joined text must not be converted again. With the answer 7, or with no file, `tresc` is
  // still empty at this point.
  tresc += rekordPolecenia(format, konto, polecenie, tryb, oczyszczono);
  if (!zapiszPlik(sciezka, tresc)) return wynik(S::BladZapisu, kBlednaSciezkaPliku);
  return wynik(S::Zapisano, zakonczenie(oczyszczono), oczyszczono);
}

// Compares digits only, so "12 3456" finds an account stored as "123456". Without the early
// return, an order with no digits would match the first account that has none either. If several
// accounts match, the first one wins; -1 means none was found.
int kontoPolecenia(const std::vector<KontoFirmy>& konta, const std::string& konto2Polecenia) {
  const std::string cyfry = tylkoCyfry(konto2Polecenia);
  if (cyfry.empty()) return -1;
  for (std::size_t i = 0; i < konta.size(); ++i)
    if (tylkoCyfry(konta[i].konto2) == cyfry) return static_cast<int>(i);
  return -1;
}
