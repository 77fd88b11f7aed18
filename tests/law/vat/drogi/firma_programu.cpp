/*
 * Plays a user of the accounting program on generated cases. FolderFirmy keeps one company folder:
 * oproznij starts a fresh one, rok and miesiac create a year's and a month's tables at first use,
 * and the posting methods write through the program's own ledger code. The free functions turn a
 * Dokument into table fields; programu then runs the fetch, the computation and the file on that
 * folder and collects the figures in a Wynik, which porownaj sets against the oracle. sprawdzDroge
 * ties it together for one road: empty the folder, switch on the cash method if the firm uses it,
 * enter the documents, compute, compare.
 */
#include "firma_programu.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include <tuple>
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "ledger/metoda_kasowa.h"
#include "ledger/sumy_roku.h"
#include "ledger/zapis_dokumentu.h"
#include "platform/core/currency.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "vat_declarations/informacja_vat27.h"
#include "vat_declarations/plik_vat7.h"
#include "vat_declarations/pobranie_vat7.h"
#include "vat_declarations/zestawienie_vatue.h"
#include "znane_bledy.h"

namespace vat_drogi {

using law::vat::Linia;
using law::vat::Rodzaj;
using law::vat::Symbol;

namespace {

// Writes grosze as złoty with a decimal comma: 5 gives "0,05", -1234 gives "-12,34". The sign is
// taken off first, because -5 / 100 is 0 and the minus would be lost, and -5 % 100 would print as
// a negative remainder.
std::string kwota(law::vat::Grosze g) {
  std::ostringstream o;
  const bool minus = g < 0;
  const long long a = minus ? -g : g;
  o << (minus ? "-" : "") << a / 100 << "," << (a % 100 < 10 ? "0" : "") << a % 100;
  return o.str();
}

// Sets a field through its text form, so one map of strings can fill a row of mixed types. A name
// the table lacks throws with that name, so a misspelt column stops the case instead of dropping a
// value unnoticed.
void ustaw(db::DataSet& t, const std::string& pole, const std::string& wartosc) {
  db::Field* f = t.findField(pole);
  if (!f) throw std::runtime_error("brak pola " + pole);
  f->setAsString(wartosc);
}

}  // namespace

// The folder and its base tables exist from construction on, so a caller may post without emptying
// first.
FolderFirmy::FolderFirmy() {
  oproznij();
}

FolderFirmy::~FolderFirmy() = default;

void FolderFirmy::oproznij() {
  // Each case in a folder of its own: no table of a case before stands under the same name, so
  // that nothing read of it can stay behind for the next.
  for (const auto& e : std::filesystem::directory_iterator(katalog_.path()))
    std::filesystem::remove_all(e.path());
  // The number grows for the object's whole life, so a name is not used again even after its
  // folder is deleted.
  folder_ = katalog_.path() + "/k" + std::to_string(++numer_) + "/";
  std::filesystem::create_directories(folder_);
  // These maps say which tables already exist in the current folder. They must be cleared with the
  // change of folder, or rok and miesiac would return early and the posting would open files that
  // are not there.
  lata_.clear();
  miesiace_.clear();
  db::Table k("bKontrahent"), konfig("bKonfig");
  k.setFolder(folder_);
  k.setTableName("KONTRAH.dBF");
  utworzKontrahentow(k);
  konfig.setFolder(folder_);
  konfig.setTableName("KONFIG.dBF");
  utworzKonfig(konfig, true);
  db::Table kor("bKorektaVAT");
  kor.setFolder(folder_);
  utworzKorekteVAT(kor, "KVAT2016.dBF");
}

// Creates the year's tables once per folder; later calls for the same year return at the flag.
void FolderFirmy::rok(int r) {
  if (lata_[r]) return;
  lata_[r] = true;
  const std::string rr = std::to_string(r);
  db::Table rok("bRok"), roz("bRozrachunki"), kas("bKasa");
  for (db::Table* t : {&rok, &roz, &kas}) t->setFolder(folder_);
  utworzBazeMiesiaca(rok, "ROK" + rr + ".dBF");
  rok.open();
  // Thirteen rows numbered from 1, appended in order: zaksieguj finds a month's row by its record
  // number, so the month's row has to stand at that position.
  for (int i = 1; i <= 13; ++i) {
    rok.append();
    rok.fieldByName("SYSTEM_NR").setAsInteger(i);
    rok.post();
  }
  rok.close();
  utworzRozrachunki(roz, "Roz" + rr + ".dbf");
  utworzDokumentyPlatnosci(kas, "KAS" + rr + ".dBF");
}

void FolderFirmy::miesiac(core::Date data) {
  // The file name is the key, so every day of one month leads to the same entry and the table is
  // created once.
  const std::string plik = nazwaMiesiaca(1, data.month(), std::to_string(data.year()));
  if (miesiace_[plik]) return;
  miesiace_[plik] = true;
  db::Table mies("bMiesiac");
  mies.setFolder(folder_);
  utworzBazeMiesiaca(mies, plik);
}

// A ten-digit number derived from the contractor's: 5 gives "5260001215". The remainder plus 10
// keeps the ending at two digits (10 to 99), and contractors 90 apart share a number, as 5 and 95
// do.
std::string nipKarty(int kontrahent) {
  return "52600012" + std::to_string(10 + kontrahent % 90);
}

// A country outside the Union leaves the code empty; Poland is tested separately from panstwoUE.
std::string kodKrajuKarty(const Dokument& d) {
  return d.kraj == "PL" || law::vat::panstwoUE(d.kraj) ? d.kraj : std::string();
}

// Adds the contractor's card at his first document. A contractor already in the table is left as
// he is, so the first document decides his country, number and VAT status for the rest of the
// case.
void FolderFirmy::karta(const Dokument& d) {
  db::Table k("bKontrahent");
  k.setFolder(folder_);
  k.setTableName("KONTRAH.dBF");
  k.open();
  for (k.first(); !k.eof(); k.next())
    if (k.fieldByName("NrKontrah").asInteger() == d.kontrahent) {
      k.close();
      return;
    }
  k.append();
  k.fieldByName("NrKontrah").setAsInteger(d.kontrahent);
  ustaw(k, "Nazwa0", "K" + std::to_string(d.kontrahent));
  ustaw(k, "Nazwa1", "KONTRAHENT " + std::to_string(d.kontrahent));
  ustaw(k, "KodKraju", kodKrajuKarty(d));
  // The card holds the plain digits for a Polish contractor, whatever spelling his documents use,
  // and a foreign number without its country prefix.
  ustaw(k, "NrNip", d.kraj == "PL" ? nipKarty(d.kontrahent) : d.nrUE);
  k.fieldByName("PLATNIKVAT").setAsBoolean(d.podatnikVat);
  k.post();
  k.close();
}

// Posts one document into the month of `ksiega`. The row is built in the order defaults, `wiersz`,
// `uzupelnij`, so a later step can override an earlier one.
void FolderFirmy::zaksieguj(core::Date ksiega, const std::map<std::string, std::string>& wiersz,
                            const std::function<void(db::Table&)>& uzupelnij) {
  rok(ksiega.year());
  miesiac(ksiega);
  const std::string rr = std::to_string(ksiega.year());
  db::Table bMiesiac("bMiesiac"), bRok("bRok"), bKonfig("bKonfig"), bRoz("bRozrachunki"),
      bKasa("bKasa"), bKontrahent("bKontrahent");
  const std::pair<db::Table*, std::string> nazwy[] = {
      {&bMiesiac, nazwaMiesiaca(1, ksiega.month(), rr)},
      {&bRok, "ROK" + rr + ".dBF"},
      {&bKonfig, "KONFIG.dBF"},
      {&bRoz, "Roz" + rr + ".dbf"},
      {&bKasa, "KAS" + rr + ".dBF"},
      {&bKontrahent, "KONTRAH.dBF"}};
  for (const auto& [t, n] : nazwy) {
    t->setFolder(folder_);
    t->setTableName(n);
  }
  // The settlements and cash tables are given their folder and name but are not opened here;
  // zapiszDokument receives them closed.
  for (db::Table* t : {&bMiesiac, &bRok, &bKonfig, &bKontrahent}) t->open();
  // Puts the year table on the month's own row before zapiszDokument gets it: a February posting
  // stands on record 2.
  bRok.setRecNo(ksiega.month());
  const TabeleDokumentu tabele{bMiesiac, bRok, bKonfig, bRoz, bKasa, bKontrahent};
  RoznicaSumMiesiaca roznica;
  bMiesiac.append();
  ustaw(bMiesiac, "KSIEGOWANO", ksiega.toString());
  ustaw(bMiesiac, "REJESTR_KP", "K");
  ustaw(bMiesiac, "PLATNOSC_T", "_");
  for (const auto& [pole, wartosc] : wiersz) ustaw(bMiesiac, pole, wartosc);
  if (uzupelnij) uzupelnij(bMiesiac);
  // The row is still in its appended, unposted state here; no post is made in this method, the
  // saving is left to zapiszDokument.
  zapiszDokument(tabele, ZapisDokumentu::Nowy, roznica);
  for (db::Table* t : {&bMiesiac, &bRok, &bKonfig, &bKontrahent}) t->close();
}

// Switches the configuration to the cash method. It edits the current folder's KONFIG.dBF, so it
// has to run after oproznij, which creates that table anew, and before the documents are entered.
void FolderFirmy::metodaKasowa() {
  db::Table k("bKonfig");
  k.setFolder(folder_);
  k.setTableName("KONFIG.dBF");
  k.open();
  k.first();
  k.edit();
  ustaw(k, "MAPODATNIK", "M");
  // The slots carry older rates in their names: slot 22 holds 23 %, slot 7 holds 8 % and slot 12
  // holds 5 %, the same pairing as in kolumnyStawek.
  for (const auto& [pole, stawka] : {std::pair<const char*, int>{"STAWKA22_1", 23},
                                     {"STAWKA7_1", 8},
                                     {"STAWKA12_1", 5},
                                     {"STAWKA2_1", 0}})
    k.fieldByName(pole).setAsFloat(stawka);
  ustaw(k, "DATANOWE_1", "01-01-2011");
  k.post();
  k.close();
}

namespace {

std::string plikKasowy(int rok) {
  return "MKAS" + std::to_string(rok) + ".dBF";
}

}  // namespace

// Enters a document in the waiting register of year `r`.
void FolderFirmy::dokumentKasowy(int r, const std::map<std::string, std::string>& wiersz) {
  db::Table t("bMetodaKasowa");
  t.setFolder(folder_);
  // Existence is checked on the disk and not by a flag, so a new folder needs no reset here. The
  // payment methods rely on the same check to pass over years without a register.
  if (!core::fileExistsIgnoreCase(folder_, plikKasowy(r))) utworzMetodeKasowa(t, plikKasowy(r));
  t.setTableName(plikKasowy(r));
  t.open();
  t.append();
  ustawNowyDokumentKasowy(t, core::Date::fromYmd(r, 1, 1));
  for (const auto& [pole, wartosc] : wiersz) ustaw(t, pole, wartosc);
  // The sums are counted after the defaults and the caller's values are in the row, and before the
  // post, so that they are saved with it.
  policzSumyKasowe(t);
  t.post();
  t.close();
}

// Accepts a payment for an invoice waiting in a cash-method register and returns false when no
// register searched holds that number. The payment goes to the ledger month of its own date.
bool FolderFirmy::zaplataKasowa(const std::string& nrFaktury, core::Date data,
                                law::vat::Grosze kwota) {
  // The payment's month may hold no document yet, so its tables are created before they are
  // opened.
  rok(data.year());
  miesiac(data);
  const std::string rr = std::to_string(data.year());
  // The waiting register of the year the document was entered in: this one or one before.
  for (int r = data.year(); r >= data.year() - 2; --r) {
    // For a payment in 2016 the registers of 2016, 2015 and 2014 are tried in that order, and the
    // first one with the invoice ends the search.
    if (!core::fileExistsIgnoreCase(folder_, plikKasowy(r))) continue;
    db::Table mk("bMetodaKasowa"), bMiesiac("bMiesiac"), bRok("bRok"), bKonfig("bKonfig");
    for (db::Table* t : {&mk, &bMiesiac, &bRok, &bKonfig}) t->setFolder(folder_);
    mk.setTableName(plikKasowy(r));
    bMiesiac.setTableName(nazwaMiesiaca(1, data.month(), rr));
    bRok.setTableName("ROK" + rr + ".dBF");
    bKonfig.setTableName("KONFIG.dBF");
    for (db::Table* t : {&mk, &bMiesiac, &bRok}) t->open();
    bool jest = false;
    for (mk.first(); !mk.eof() && !jest; mk.next())
      if (core::trim(mk.fieldByName("NR_FAKTURY").asString()) == nrFaktury) {
        jest = true;
        std::string komunikaty;
        // The cursor of `mk` must still stand on the matching row, as no key is passed; hence the
        // break below, which leaves the loop before next() moves it. The confirmation question is
        // answered yes.
        zatwierdzZaplate(mk, bMiesiac, bRok, bKonfig, core::Period::monthOf(data),
                         core::Currency::fromRaw(kwota * (core::Currency::kScale / 100)), data,
                         {[](const std::string&) { return true; },
                          [&](const std::string& t) { komunikaty += t + "\n"; }});
        break;
      }
    for (db::Table* t : {&mk, &bMiesiac, &bRok}) t->close();
    if (jest) return true;
  }
  return false;
}

// Runs the program's marking for the month of `data` and tells whether this invoice got the mark
// "?". The marking goes over a whole register before the search, and the first register that has
// the invoice decides; false also when none has it.
bool FolderFirmy::oznaczonyKasowy(const std::string& nrFaktury, core::Date data) {
  for (int r = data.year(); r >= data.year() - 2; --r) {
    if (!core::fileExistsIgnoreCase(folder_, plikKasowy(r))) continue;
    db::Table mk("bMetodaKasowa");
    mk.setFolder(folder_);
    mk.setTableName(plikKasowy(r));
    mk.open();
    zaznaczDokumentyMiesiaca(mk, core::Period::monthOf(data));
    for (mk.first(); !mk.eof(); mk.next())
      if (core::trim(mk.fieldByName("NR_FAKTURY").asString()) == nrFaktury) {
        const bool oznaczony = core::trim(mk.fieldByName("ZNAKWYBORU").asString()) == "?";
        mk.close();
        return oznaczony;
      }
    mk.close();
  }
  return false;
}

// Appends straight to the correction register that oproznij created; no month or year table is
// touched.
void FolderFirmy::korekta(const std::map<std::string, std::string>& wiersz) {
  db::Table t("bKorektaVAT");
  t.setFolder(folder_);
  t.setTableName("KVAT2016.dBF");
  t.open();
  t.append();
  for (const auto& [pole, wartosc] : wiersz) ustaw(t, pole, wartosc);
  t.post();
  t.close();
}

// Sums the lines into the table's rate columns, in grosze. Several lines of one rate add up: 10000
// + 2300 and 5000 + 1150 at 23 % give KWOTA_N22 = 15000 and KWOTA_V22 = 3450. A rate without lines
// has no entry, so its column is not written at all.
std::map<std::string, law::vat::Grosze> kolumnyStawek(const Dokument& d,
                                                      const std::string& kolumnaNp) {
  std::map<std::string, law::vat::Grosze> s;
  for (const Linia& l : d.linie) switch (l.symbol) {
      case Symbol::s23:
        s["KWOTA_N22"] += l.netto, s["KWOTA_V22"] += l.vat;
        break;
      case Symbol::s8:
        s["KWOTA_N7"] += l.netto, s["KWOTA_V7"] += l.vat;
        break;
      case Symbol::s5:
        s["KWOTA_N12"] += l.netto, s["KWOTA_V12"] += l.vat;
        break;
      case Symbol::s0:
        // The same 0 % rate has two columns: an export goes to one, any other kind of document to
        // the other.
        s[d.rodzaj == Rodzaj::Eksport ? "KWOTA_N0E" : "KWOTA_N0K"] += l.netto;
        break;
      case Symbol::zw:
        s["KWOTA_NZW"] += l.netto;
        break;
      case Symbol::np:
      case Symbol::oo:
        // The invoice and the register keep these amounts in different columns, so the caller
        // names it; an empty name leaves them out.
        if (!kolumnaNp.empty()) s[kolumnaNp] += l.netto;
        break;
    }
  return s;
}

// The spelling of the number on a document: for contractor 5, 1 gives "526-000-12-15", 2 gives
// "PL5260001215", and any other value the bare digits.
std::string nipTekstem(int kontrahent, int zapis) {
  const std::string n = nipKarty(kontrahent);
  if (zapis == 1)
    return n.substr(0, 3) + "-" + n.substr(3, 3) + "-" + n.substr(6, 2) + "-" + n.substr(8);
  if (zapis == 2) return "PL" + n;
  return n;
}

// Builds the register row of a document as text fields, without the posting month or REJESTR_TN,
// which wprowadzDoRejestru adds.
std::map<std::string, std::string> wierszRejestru(const Dokument& d, const law::vat::Wpis& wpis) {
  std::map<std::string, std::string> w;
  const std::map<std::string, law::vat::Grosze> s = kolumnyStawek(d, "KWOTA_NBR");
  bool oo = false, inne = false;
  for (const Linia& l : d.linie) (l.symbol == Symbol::oo ? oo : inne) = true;
  // One row carries one REJESTR_SZ, so a document mixing lines taxed at the buyer with other lines
  // has no row: the result is empty.
  if (oo && inne) return {};
  const char* sz = "S";
  switch (d.rodzaj) {
    case Rodzaj::Sprzedaz:
      sz = oo ? "A" : "S";
      break;
    case Rodzaj::Eksport:
      sz = "S";
      break;
    case Rodzaj::Wdt:
      // The user's choice: the kind of an intra-EU supply, or a sale in the country for one
      // whose buyer gave no number.
      sz = law::vat::art42_ust1_pkt1(d) || wpis.rodzajD ? "D" : "S";
      break;
    case Rodzaj::UslugaUE:
      sz = "D";
      break;
    case Rodzaj::Zakup:
      sz = "Z";
      break;
    case Rodzaj::Wnt:
      sz = "N";
      break;
    case Rodzaj::ImportUslug:
      sz = "U";
      break;
    case Rodzaj::ZakupOdwrotny:
      sz = "T";
      break;
  }
  w["REJESTR_SZ"] = sz;
  for (const auto& [pole, g] : s) w[pole] = kwota(g);
  // The document's totals, as the register's editor keeps them.
  w["KWOTA_NETT"] = kwota(d.netto());
  w["KWOTA_VATT"] = kwota(d.vat());
  w["KWOTA_BRUT"] = kwota(d.brutto());
  // Purchases alone are sorted by use: "A" for a fixed asset, "B" for one of mixed use, "T" for
  // other purchases, "O" for those of mixed use.
  if (!law::vat::sprzedaz(d.rodzaj))
    w["TYPOPISVAT"] = d.srodekTrwaly ? (d.mieszany ? "B" : "A") : (d.mieszany ? "O" : "T");
  w["NRKONTRAH"] = std::to_string(d.kontrahent);
  w["NRNIP"] = d.kraj == "PL" ? nipTekstem(d.kontrahent, wpis.zapisNip) : d.nrUE;
  w["NR_FAKTURY"] = "FV/" + std::to_string(d.id);
  w["WYSTAWIONO"] = d.wystawiono.toString();
  // A document without a supply date leaves the field unwritten.
  if (!d.dostawa.isEmpty()) w["SPRZEDANO"] = d.dostawa.toString();
  if (d.koryguje) w["TYPFAKTURY"] = "K";
  return w;
}

std::string kwotaTekst(law::vat::Grosze g) {
  return kwota(g);
}

// Replays the payments of a cash-method sale up to the end of the period. The invoice must already
// be registered, since each payment is looked up by its number.
void zaplatyKasowe(FolderFirmy& f, const Przypadek& c, const Dokument& d,
                   const std::string& nrFaktury) {
  // The last day of the period, whether a month or a quarter: 31 March 2016 for the first quarter.
  const core::Date koniec =
      core::Date::fromYmd(c.okres.year(), c.okres.lastMonth(), 1).lastDayOfMonth();
  // The 180-day limit concerns a sale to a buyer who is no VAT payer; with any other document the
  // payments alone count.
  const bool granica = law::vat::sprzedaz(d.rodzaj) && !d.podatnikVat;
  const core::Date dzien180 = law::vat::art21_ust1_pkt2(d);
  law::vat::Grosze zaplacono = 0;
  for (const law::vat::Zaplata& z : d.zaplaty) {
    // Leaving the loop at the first late payment relies on the payments being in date order. A
    // payment on the 180th day itself is still entered, one on the 181st is not.
    if (z.data > koniec || (granica && z.data > dzien180)) break;
    f.zaplataKasowa(nrFaktury, z.data, z.kwota);
    zaplacono += z.kwota;
  }
  // A sale of 2 October 2015 reaches its 180th day on 30 March 2016. If less than the gross amount
  // was paid by then, the rest falls due in that month; a day after the period's end is left
  // alone.
  if (granica && zaplacono < d.brutto() && dzien180 <= koniec) {
    // The user moves the documents the register marks as due in his month: the one of the
    // act's 180th day must be among them.
    if (!f.oznaczonyKasowy(nrFaktury, dzien180))
      RC_FAIL("metoda kasowa: dokument " + nrFaktury +
              " nie jest oznaczony jako należny w miesiącu swojego 180. dnia " +
              dzien180.toString() + "\n" + law::vat::opis(c));
    // The amount is 0 because no money came in: the call carries the 180th day as the date of the
    // tax point.
    f.zaplataKasowa(nrFaktury, dzien180, 0);
  }
}

// The month table the user posts a document in: its issue month, with its VAT in that month
// ("A") or the next ("N"); a supply further from the invoice goes into the month of its VAT.
void wprowadzDoRejestru(FolderFirmy& f, const Przypadek& c, const Dokument& d,
                        const std::string& status) {
  // The card comes first, so that the contractor is in the table when his document is posted.
  f.karta(d);
  auto w = wierszRejestru(d, c.wpis(d));
  if (!status.empty()) w["STATUSDOKU"] = status;
  if (d.zlyDlug) {
    // The unpaid sale entered in the correction register in the period of its correction.
    const core::Date z = *d.zlyDlug;
    // The correction row starts from the same map as a ledger row; the fields that belong to the
    // ledger row are taken out and the correction's own are added below.
    w.erase("TYPFAKTURY");
    w.erase("SPRZEDANO");
    w.erase("REJESTR_KP");
    w["SYSTEM_NR"] = std::to_string(1000 + d.id);
    w["DOKZAPLATA"] = "DOKUMENT";
    // The month takes two digits and the quarter is rounded up: January gives "01" and quarter (1
    // + 2) / 3 = 1, October gives "10" and (10 + 2) / 3 = 4.
    w["DEKLARA_MC"] = (z.month() < 10 ? "0" : "") + std::to_string(z.month());
    w["DEKLARA_KW"] = std::to_string((z.month() + 2) / 3);
    w["DEKLARA_RK"] = std::to_string(z.year());
    w.erase("NRKONTRAH");
    w["KONTRAHENT"] = "KONTRAHENT " + std::to_string(d.kontrahent);
    w["NRNIP"] = "5260001210";
    w["KWOTA_NETT"] = kwota(d.netto());
    w["KWOTA_VATT"] = kwota(d.vat());
    f.korekta(w);
    // A bad debt goes to the correction register alone: its original sale is not posted to a month
    // table.
    return;
  }
  // Where the oracle gives no tax point, the supply date stands in for it, or the issue date if
  // there is no supply date.
  const core::Date vat =
      law::vat::obowiazek(c.firma, d).value_or(d.dostawa.isEmpty() ? d.wystawiono : d.dostawa);
  const core::Date wyst = d.wystawiono;
  const core::Period mw = core::Period::monthOf(wyst), mv = core::Period::monthOf(vat);
  if (mv == mw) {
    w["REJESTR_TN"] = "A";
    // The step goes from the first day of the month, so an invoice of the 31st cannot skip a short
    // month, and December leads to January of the next year. An invoice of 20 January with VAT in
    // February is posted in January with "N".
    f.zaksieguj(wyst, w);
  } else if (mv == core::Period::monthOf(wyst.firstDayOfMonth().addMonths(1))) {
    w["REJESTR_TN"] = "N";
    f.zaksieguj(wyst, w);
  } else {
    // Here the posting date is the tax point: an invoice of 5 January 2016 for a supply taxed on
    // 30 December 2015 goes to the December 2015 table with "A".
    w["REJESTR_TN"] = "A";
    f.zaksieguj(vat, w);
  }
}

// Takes the declaration through the program's steps in the user's order: header and proportion,
// fetch, typed refund, computation, VAT-ZD, file. The file is then read back, so that Wynik holds
// both the declaration's figures and those written to the XML.
Wynik programu(const FolderFirmy& f, const Przypadek& c, const TDeklaracjaVat7* poprzednia) {
  Wynik w;
  TDeklaracjaVat7& d = w.d;
  d = nowaDeklaracjaVat7(c.okres, poprzednia, core::Date{}, "L");
  d.ustawKwote("DD4_Netto", core::Currency::fromUnits(c.firma.proporcja));
  d.ustawTekst("P_NIP", "5260001246");
  d.ustawTekst("US_NazwaNr", "1471");
  d.ustawTekst("D_Nazwa1", "FIRMA PRÓBNA SP. Z O.O.");
  d.ustawTekst(c.firma.osobaFizyczna ? "D_Rodzaj2" : "D_Rodzaj1", "X");
  TabeleFolderuVat7 tabele(f.folder(), f.plikKorekt());
  w.bledy = pobierzKwotyVat7(d, tabele.tabele(), c.firma.kasowa);
  // The refund is entered between the fetch and the computation, so the fetched amounts are
  // already there and the computed positions take it into account.
  if (c.zwrot) {
    // The refund typed, all of it in 60 days.
    d.ustawKwote(polePozycjiVat7(55), core::Currency::fromUnits(c.zwrot));
    d.ustawKwote(polePozycjiVat7(57), core::Currency::fromUnits(c.zwrot));
  }
  obliczDeklaracjeVat7(d, "L");
  std::vector<WierszKorektyVat> korekty;
  wczytajKorektyVat(tabele.tabele().bKorektaVAT, korekty);
  // Made from the declaration after its computation, and passed on to the file below.
  const ZestawienieVatZD zd = zestawienieVatZD(korekty, d, c.firma.kasowa);
  w.pozycjiZD = static_cast<int>(zd.pozycje.size());
  std::optional<PodatnikXml> podatnik;
  // The personal data go into the file for a natural person; for a company the optional stays
  // empty.
  if (c.firma.osobaFizyczna)
    podatnik = PodatnikXml{"JAN", "KOWALSKI", core::Date::fromYmd(1970, 1, 2)};
  const PlikXml plik = plikDeklaracjiVat7(d, podatnik, {"FIRMA PRÓBNA SP. Z O.O.", ""}, zd);
  QXmlStreamReader x(QString::fromStdString(plik.tresc()));
  while (!x.atEnd()) {
    // readNextStartElement returns false at a closing tag too, so false means go on, not stop; the
    // loop ends with the document or at a parse error.
    if (!x.readNextStartElement()) continue;
    const QString n = x.name().toString();
    if (n == "Zalaczniki") w.zalacznikZD = true;
    // The VAT-ZD attachment sits in the same document with a namespace of its own. Without this
    // test its P_ elements could overwrite the declaration's positions of the same number.
    if (n.startsWith("P_") && !x.namespaceUri().toString().contains(QStringLiteral("VATZD"))) {
      bool ok = false;
      const int numer = n.mid(2).toInt(&ok);
      const QString t = x.readElementText();
      // A name whose part after "P_" is not a number is no position and is passed over.
      if (!ok) continue;
      if (numer == 67)
        w.p67 = t.toStdString();
      else if (numer >= 10 && numer <= 59)
        w.xml[numer] = t.toLongLong();
    }
  }
  if (x.hasError()) w.bledy.push_back("XML: " + x.errorString().toStdString());
  // The VAT-UE: each row of the period's summary is a position, its value rounded.
  db::Table karty("bKontrahent");
  karty.setFolder(f.folder());
  karty.setTableName("KONTRAH.dBF");
  const ZebraneZestawienieVatUE ue =
      zbierzZestawienieVatUE(tabele.tabele().bMiesiac, c.okres, wczytajKartyKontrahentowUE(karty));
  auto zl = [](core::Currency k) { return law::vat::art63_par1(k.raw() / 100); };
  for (const TZestawienieVatUE& r : ue.wiersze) {
    const std::string sz = core::trim(r.rejestrSZ);
    // One summary row can give two positions: its net amount goes to part C and its KWOTA_NBR
    // amount to part E, and a zero amount gives none. Acquisitions below are taken over even at
    // zero.
    if (sz == "D" && !(r.kwotaNett.isZero()))
      w.ueC.push_back({core::trim(r.kodKraju), core::trim(r.nrNip), zl(r.kwotaNett)});
    if (sz == "D" && !(r.kwotaNbr.isZero()))
      w.ueE.push_back({core::trim(r.kodKraju), core::trim(r.nrNip), zl(r.kwotaNbr)});
    if (sz == "N") w.ueD.push_back({core::trim(r.kodKraju), core::trim(r.nrNip), zl(r.kwotaNett)});
  }
  // The VAT-27's part C.
  db::Table kopia("bDekVat27C");
  // A working copy, filled from the month tables, read, and deleted at the end, so the next call
  // on this folder does not meet its rows.
  utworzDekVat27Pozycje(kopia, f.folder(), "DEK_27CW.dBF");
  kopia.setFolder(f.folder());
  kopia.setTableName("DEK_27CW.dBF");
  kopia.setIndexName("IndexKOD");
  kopia.setExclusive(true);
  kopia.open();
  pobierzCzescCVat27(kopia, nowyNaglowekVat27(c.okres, nullptr, {}), tabele.tabele().bMiesiac);
  for (const TPozycjaVat27& p : wczytajPozycjeVat27(kopia))
    if (!p.kwotaTra0.isZero()) w.vat27C.push_back({core::trim(p.vatNrNip0), zl(p.kwotaTra0)});
  // Closed before the file is removed, as the table was opened for exclusive use.
  kopia.close();
  core::removeFile(f.folder() + "DEK_27CW.dBF");
  return w;
}

namespace {

// The positions the oracle computes and the program fetches or computes, with the refund the
// user types (P_55 and its term P_57); P_14, P_25, P_26, P_32, P_33, P_36 .. P_38, P_46, P_47,
// P_50, P_51, P_53, P_56, P_58 are typed by the user and are 0 in both.
const int kPozycje[] = {10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29, 30,
                        31, 34, 35, 39, 40, 41, 42, 43, 44, 45, 48, 49, 52, 54, 55, 57, 59};

}  // namespace

const std::vector<std::string>& wierszeVat7() {
  static const std::vector<std::string> w = {
      "VAT-7 P_10",
      "VAT-7 P_11",
      "VAT-7 P_12",
      "VAT-7 P_13",
      "VAT-7 P_15, P_16",
      "VAT-7 P_17, P_18",
      "VAT-7 P_19, P_20",
      "VAT-7 P_21",
      "VAT-7 P_22",
      "VAT-7 P_23, P_24",
      "VAT-7 P_27, P_28 / P_29, P_30",
      "VAT-7 P_31",
      "VAT-7 P_34, P_35",
      "VAT-7 P_39, P_40",
      "VAT-7 P_42, P_43 / P_44, P_45",
      "VAT-7 P_42 .. P_45 with the proportion",
      "VAT-7 P_49",
      "VAT-7 P_67 and the VAT-ZD",
      "VAT-7 P_19, P_20 (a sale of the cash method paid later)"};
  return w;
}

// Rows are taken out by their exact text; a name that matches none removes nothing and raises no
// error.
std::vector<std::string> wierszeVat7Bez(std::initializer_list<const char*> bez) {
  std::vector<std::string> w = wierszeVat7();
  for (const char* b : bez) std::erase(w, b);
  return w;
}

// The firm kinds for a road without the cash method, with the firm with fixed assets added, which
// the common list is extended by here.
std::vector<std::string> rodzajeFirmyMemorialowej() {
  std::vector<std::string> r;
  for (const std::string& k : law::vat::wszystkieRodzajeFirmy())
    if (k != "quarterly cash-method trader (small taxpayer)") r.push_back(k);
  r.push_back(law::vat::kFirmaZeSrodkami);
  return r;
}

// Returns an empty string when program and oracle agree, otherwise a report with the case, the
// differences and the rows of the act it touched. Differences covered by `znane` are printed but
// stay out of the report, so they do not fail the road.
std::string porownaj(const std::string& droga, const Przypadek& c, const Wynik& w,
                     const std::vector<ZnanyBlad>& znane, law::Pokrycie& pokrycie) {
  law::vat::Trafienia t;
  // The oracle gets the same documents, period, surplus and refund as the program, and fills `t`
  // with the rows it used; these count as reached on this road even when the figures differ.
  const law::vat::Deklaracja o =
      law::vat::deklaracja(c.firma, c.dokumenty, c.okres, c.nadwyzka, &t, c.zwrot);
  // A row on the road, and a kind of firm on the road: "*" stands for any.
  for (const std::string& wiersz : std::set<std::string>(t.begin(), t.end()))
    pokrycie.trafiony(wiersz, droga, "*");
  for (const std::string& rodzaj : law::vat::rodzajeFirmy(c)) pokrycie.trafiony("*", droga, rodzaj);
  const std::vector<std::string> wartosci = law::vat::wartosci(c);
  for (const std::string& wartosc : std::set<std::string>(wartosci.begin(), wartosci.end()))
    pokrycie.trafiony(wartosc, droga, "*");
  std::ostringstream bledy;
  // The first entry that fits wins: its road is this one or empty, it lists the position, and its
  // condition, if it has one, accepts the case.
  auto znany = [&](int poz) -> const ZnanyBlad* {
    for (const ZnanyBlad& z : znane)
      if ((z.droga.empty() || z.droga == droga) &&
          std::count(z.pozycje.begin(), z.pozycje.end(), poz) && (!z.dotyczy || z.dotyczy(c)))
        return &z;
    return nullptr;
  };
  auto roznica = [&](int poz, const std::string& co, long long wyrocznia, long long program) {
    if (const ZnanyBlad* z = znany(poz)) {
      // Each known fault is reported once per road and position, with its first case.
      static std::set<std::string> zgloszone;
      // The set is static and outlives the call, so over hundreds of generated cases a known fault
      // is printed once.
      const std::string klucz = droga + "|" + std::to_string(poz) + "|" + z->punkt;
      if (zgloszone.insert(klucz).second)
        std::printf("known fault: %s, %s (%s): wyrocznia %lld, program %lld — %s, %s\n%s",
                    droga.c_str(), poz ? ("P_" + std::to_string(poz)).c_str() : "VAT-ZD",
                    co.c_str(), wyrocznia, program, z->wiersz.c_str(), z->punkt.c_str(),
                    law::vat::opis(c).c_str());
      return;
    }
    bledy << (poz ? "P_" + std::to_string(poz) : std::string("VAT-ZD")) << " (" << co
          << "): wyrocznia " << wyrocznia << ", program " << program << "\n";
  };
  for (int poz : kPozycje) {
    // Whole złoty, the unit in which the oracle and the file give their positions.
    const long long prog = w.d.kwota(polePozycjiVat7(poz)).raw() / core::Currency::kScale;
    if (prog != o.p(poz)) roznica(poz, "deklaracja", o.p(poz), prog);
    auto it = w.xml.find(poz);
    const long long plik = it == w.xml.end() ? 0 : it->second;
    // The file is held against the program's own declaration, not the oracle, so a wrong
    // computation correctly written out is reported once and not twice.
    if (plik != prog) roznica(poz, "plik XML wobec deklaracji", prog, plik);
  }
  const bool zd = !o.zd.empty();
  // Position 0, like 68 and the numbers from 100 up, is a code under which a known fault can name
  // a result that is no numbered position of the form.
  if (w.zalacznikZD != zd) roznica(0, "załącznik VAT-ZD w pliku", zd, w.zalacznikZD);
  // P_67 is a choice: 1 with a VAT-ZD, 2 without. Any text other than "1", even a missing element,
  // counts as 2.
  if ((w.p67 == "1") != zd)
    roznica(67, "P_67 zawiadomienie VAT-ZD", zd ? 1 : 2, w.p67 == "1" ? 1 : 2);
  if (w.pozycjiZD != static_cast<int>(o.zd.size()))
    roznica(68, "dokumenty VAT-ZD", static_cast<long long>(o.zd.size()), w.pozycjiZD);
  // The VAT-UE's parts and the VAT-27's part C, position by position in a fixed order.
  auto porownajListy = [&](int poz, const char* co, auto oczekiwane, auto program) {
    // The order of rows carries no meaning, so both lists, taken by value, are sorted on country,
    // number and value before the comparison; a missing, extra or split row still makes them
    // differ.
    std::sort(oczekiwane.begin(), oczekiwane.end(), [](const auto& a, const auto& b) {
      return std::tie(a.kraj, a.nr, a.wartosc) < std::tie(b.kraj, b.nr, b.wartosc);
    });
    std::sort(program.begin(), program.end(), [](const auto& a, const auto& b) {
      return std::tie(a.kraj, a.nr, a.wartosc) < std::tie(b.kraj, b.nr, b.wartosc);
    });
    if (oczekiwane == program) return;
    auto tekst = [](const auto& v) {
      std::string t;
      for (const auto& p : v) t += " " + p.kraj + p.nr + ":" + std::to_string(p.wartosc);
      return t.empty() ? std::string(" brak") : t;
    };
    if (const ZnanyBlad* z = znany(poz)) {
      static std::set<std::string> zgloszone;
      if (zgloszone.insert(droga + "|" + co + "|" + z->punkt).second)
        std::printf("known fault: %s, %s: wyrocznia%s, program%s — %s, %s\n%s", droga.c_str(), co,
                    tekst(oczekiwane).c_str(), tekst(program).c_str(), z->wiersz.c_str(),
                    z->punkt.c_str(), law::vat::opis(c).c_str());
      return;
    }
    bledy << co << ": wyrocznia" << tekst(oczekiwane) << ", program" << tekst(program) << "\n";
  };
  porownajListy(100, "VAT-UE część C", o.ueC, w.ueC);
  porownajListy(101, "VAT-UE część D", o.ueD, w.ueD);
  porownajListy(102, "VAT-UE część E", o.ueE, w.ueE);
  // Gives the VAT-27 rows the fields that porownajListy sorts and prints; the country stays empty
  // on both sides.
  struct Poz27 {
    std::string kraj, nr;
    long long wartosc;
    bool operator==(const Poz27&) const = default;
  };
  std::vector<Poz27> o27, p27;
  // The oracle names a buyer by his contractor number, which has to be numeric text; it is turned
  // into the number on his card.
  for (const auto& p : o.vat27C) o27.push_back({"", nipKarty(std::stoi(p.nip)), p.wartosc});
  // A buyer's NIP however the user wrote it: its digits.
  for (const auto& p : w.vat27C) {
    // "526-000-12-15" and "PL5260001215" both become "5260001215". Rows are not merged here, so a
    // buyer the program splits by spelling still shows as a difference.
    std::string cyfry;
    for (char z : p.nip)
      if (std::isdigit(static_cast<unsigned char>(z))) cyfry += z;
    p27.push_back({"", cyfry, p.wartosc});
  }
  porownajListy(127, "VAT-27 część C", o27, p27);
  const std::string b = bledy.str();
  if (b.empty()) return b;
  return "droga " + droga + "\n" + law::vat::opis(c) + b + "(wiersze docs/law/VAT-7.md: " + [&] {
    std::string s;
    for (const std::string& r : std::set<std::string>(t.begin(), t.end()))
      s += (s.empty() ? "" : "; ") + r;
    return s;
  }() + ")\n";
}

}  // namespace vat_drogi

namespace vat_drogi {

// Expects every value the profile can draw to occur on this road, except those in `bez`, which are
// matched by exact text.
void oczekujWartosci(law::Pokrycie& pokrycie, const std::string& droga,
                     const law::vat::Profil& profil, const std::vector<std::string>& bez) {
  std::vector<std::string> w = law::vat::wszystkieWartosci(profil);
  for (const std::string& b : bez) std::erase(w, b);
  pokrycie.oczekujWszystkich(w, {droga}, {"*"});
}

// Runs one road over generated cases. `wprowadz` enters a case and may change it: documents the
// program refused are removed there, so that the oracle judges what was really entered. It returns
// false to give up the whole case.
void sprawdzDroge(const std::string& droga, law::Pokrycie& pokrycie, const law::vat::Profil& profil,
                  const std::function<bool(FolderFirmy&, Przypadek&)>& wprowadz,
                  const std::vector<std::string>& bezWartosci) {
  oczekujWartosci(pokrycie, droga, profil, bezWartosci);
  FolderFirmy f;
  int odmowy = 0;
  const auto generator = law::vat::przypadek(profil);
  std::string pierwszy = "-";
  const bool ok = rc::check(droga, [&] {
    Przypadek c = *generator;
    // One object serves all cases, so each must begin with an emptied folder, and the cash method
    // is set after that, in the new configuration table.
    f.oproznij();
    if (c.firma.kasowa) f.metodaKasowa();
    if (!wprowadz(f, c)) {
      // A case given up counts neither as a failure nor as coverage; the number is printed, so a
      // road that refuses much can be noticed.
      ++odmowy;
      return;
    }
    const Wynik w = programu(f, c);
    const std::string b = porownaj(droga, c, w, znaneBledy(), pokrycie);
    // The first failing case as it was drawn, before shrinking replays it.
    if (!b.empty() && !pierwszy.empty()) pierwszy = b;
    if (!b.empty()) RC_FAIL(b);
  });
  std::printf("%s\nprzypadki odrzucone przez drogę: %d\n", pokrycie.tabela().c_str(), odmowy);
  if (pierwszy != "-") std::printf("pierwszy przypadek, który zawiódł:\n%s", pierwszy.c_str());
  EXPECT_TRUE(ok);
  // Agreement alone is not enough: the test also fails if an expected row, value or kind of firm
  // never came up.
  EXPECT_TRUE(pokrycie.nieosiagniete().empty());
}

}  // namespace vat_drogi
