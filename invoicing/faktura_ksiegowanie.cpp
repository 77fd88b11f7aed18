#include "invoicing/faktura_ksiegowanie.h"

#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "invoicing/faktura_sumy.h"
#include "invoicing/faktura_tabele.h"
#include "ledger/metoda_kasowa.h"
#include "ledger/numer_systemowy.h"
#include "ledger/sumy_roku.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace {

using core::Currency;

// Ten-thousandths of a * b / 10^4, a tie to even.
Currency iloczynDoParzystej(Currency a, Currency b) {
  return core::ExactAmount::product(a, b).round(core::kTenThousandth, core::Rounding::HalfEven);
}

constexpr std::array<const char*, 4> kNettoSlotu = {"KWOTA_N22", "KWOTA_N7", "KWOTA_N12",
                                                    "KWOTA_N2"};
constexpr std::array<const char*, 4> kVatSlotu = {"KWOTA_V22", "KWOTA_V7", "KWOTA_V12", "KWOTA_V2"};
constexpr std::array<const char*, 4> kStawkaSlotuFakturaKsiegowanie = {"STAWKA_22", "STAWKA_7",
                                                                       "STAWKA_12", "STAWKA_2"};

void ustawTekst(db::DataSet& t, const char* pole, const std::string& tekst) {
  db::Field& f = t.fieldByName(pole);
  f.setAsString(core::left(tekst, static_cast<std::size_t>(f.width())));
}

// Writes the fields of `wiersz` into the same fields of the row being appended, but for those
// named in `pominiete`.
void przepiszWiersz(db::DataSet& t, const WierszFaktury& wiersz,
                    std::initializer_list<const char*> pominiete) {
  for (const auto& [pole, wartosc] : wiersz.pola) {
    bool pomin = false;
    for (const char* p : pominiete) pomin = pomin || core::equalsIgnoreCase(pole, p);
    if (!pomin) t.fieldByName(pole).setValue(wartosc);
  }
}

// A table of the registration, with its message when it cannot be opened or its rows are
// held by another workstation past the bounded wait.
struct OtwieranaTabela {
  db::Table* tabela;
  const char* komunikat;
};

// Empties the working invoice in place: its lines deleted, its one header row blanked. The
// files stay the ones every workstation has open, so the next invoice starts from a blank
// row whatever happens to other opens of them.
void oproznijFaktureRobocza(db::Table& nag, db::Table& poz) {
  poz.first();
  while (!poz.eof()) {
    poz.remove();
    poz.first();
  }
  nag.first();
  nag.edit();
  for (int i = 0; i < nag.fieldCount(); ++i) nag.field(i).clear();
  nag.post();
}

}  // namespace

CzynnikWaluty czynnikWaluty(const std::string& symbol, std::optional<Currency> kurs,
                            long long dzielnik) {
  CzynnikWaluty c;
  if (core::length(core::trim(symbol)) != 3) return c;
  c.waluta = true;
  if (!kurs || dzielnik == 0) {
    c.poprawny = false;
    return c;
  }
  // Rate / divisor to four decimals, a tie to even.
  const std::int64_t licznik = kurs->raw();
  std::int64_t q = licznik / dzielnik;
  const std::int64_t r = licznik % dzielnik;
  const std::int64_t dwa = std::llabs(r) * 2, dz = std::llabs(dzielnik);
  if (dwa > dz || (dwa == dz && q % 2 != 0)) q += (licznik < 0) != (dzielnik < 0) ? -1 : 1;
  c.czynnik = Currency::fromRaw(q);
  c.poprawny = !c.czynnik.isZero();
  return c;
}

Currency przeliczNaZlote(Currency kwota, Currency czynnik) {
  return iloczynDoParzystej(kwota, czynnik);
}

CzynnikWaluty czynnikWalutyFaktury(db::DataSet& nag) {
  const db::Field& kurs = nag.fieldByName("KursWaluty");
  return czynnikWaluty(nag.fieldByName("SymbWaluty").asString(),
                       kurs.isNull() ? std::nullopt : std::optional(kurs.asCurrency()),
                       nag.fieldByName("DzieWaluty").asInteger());
}

CzynnikWaluty czynnikWalutyFaktury(const WierszFaktury& nag) {
  return czynnikWaluty(
      nag.tekst("SymbWaluty"),
      nag.pusty("KursWaluty") ? std::nullopt : std::optional(nag.kwota("KursWaluty")),
      nag.liczba("DzieWaluty"));
}

namespace {

Currency czynnikLubJeden(const CzynnikWaluty& c) {
  return c.poprawny ? c.czynnik : Currency::fromUnits(1);
}

}  // namespace

Currency czynnikFaktury(db::DataSet& nag) {
  return czynnikLubJeden(czynnikWalutyFaktury(nag));
}

Currency czynnikFaktury(const WierszFaktury& nag) {
  return czynnikLubJeden(czynnikWalutyFaktury(nag));
}

Currency kwotaWZlotych(db::DataSet& nag, const char* pole) {
  return przeliczNaZlote(nag.fieldByName(pole).asCurrency(), czynnikFaktury(nag));
}

std::string walutaFaktury(db::DataSet& nag) {
  return czynnikWalutyFaktury(nag).waluta ? core::trim(nag.fieldByName("SymbWaluty").asString())
                                          : "zł";
}

int kolumnaStawki(Currency stawka) {
  if (stawka >= Currency::fromUnits(22)) return 0;
  if (stawka >= Currency::fromUnits(7)) return 1;
  if (stawka >= Currency::fromUnits(3)) return 2;
  if (stawka > Currency{}) return 3;
  return -1;
}

namespace {

// An invoice to a buyer of another EU state (KodKraju of the header) with no amount at a rate.
bool bezStawkiDlaNabywcyZUE(const WierszFaktury& nag) {
  const std::string kraj = core::upper(core::trim(nag.tekst("KodKraju")));
  if (kraj.empty() || kraj == "PL") return false;
  for (const char* pole : kNettoSlotu)
    if (!nag.kwota(pole).isZero()) return false;
  return true;
}

// Goods at 0 % to a buyer of another EU state: an intra-EU supply (art. 13 ust. 1, art. 42).
bool zeroDlaNabywcyZUE(const WierszFaktury& nag) {
  return bezStawkiDlaNabywcyZUE(nag) && !(nag.kwota("KWOTA_N0K") + nag.kwota("KWOTA_N0E")).isZero();
}

// A service not taxed in the country ("NIE") to a buyer of another EU state: with his VAT
// number a service of art. 28b ust. 1, whose place is his seat.
bool uslugaDlaNabywcyZUE(const WierszFaktury& nag) {
  return bezStawkiDlaNabywcyZUE(nag) && !nag.kwota("Kwota_NIE").isZero();
}

// The header names the buyer's VAT number (a letter or digit beyond the country's prefix).
bool maNumerVatNabywcy(const WierszFaktury& nag) {
  std::string n;
  for (char c : nag.tekst("NrNip"))
    if (std::isalnum(static_cast<unsigned char>(c)))
      n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string kraj = core::upper(core::trim(nag.tekst("KodKraju")));
  return !n.empty() && n != kraj;
}

}  // namespace

std::string rodzajSprzedazyFaktury(const WierszFaktury& nag) {
  return (zeroDlaNabywcyZUE(nag) || uslugaDlaNabywcyZUE(nag)) && maNumerVatNabywcy(nag) ? "D" : "S";
}

OkresDokumentu okresFaktury(const WierszFaktury& nag) {
  // Goods of an intra-EU supply are taxed with the invoice (art. 20 ust. 1); a service of art.
  // 28b when performed (art. 19a ust. 1), as a domestic sale.
  return okresDokumentu({nag.data("Wystawiono"), nag.data("Sprzedano"), false,
                         rodzajKorygujacy(nag.tekst("TypFaktury")),
                         rodzajSprzedazyFaktury(nag) == "D" && zeroDlaNabywcyZUE(nag),
                         nag.data("Zaliczka")});
}

std::string numerFaktury(long long numer, const std::string& opisNumeru) {
  return std::to_string(numer) + opisNumeru;
}

long long pobierzNumer(db::Table& k, const std::string& pole) {
  if (core::equalsIgnoreCase(pole, "System_Nr")) return nastepnyNumerSystemowy(k);
  k.first();
  k.refresh();
  // The counters are 16-bit fields of KONFIG.
  if (k.fieldByName(pole).asInteger() >= 65535)
    throw LicznikWyczerpany("Licznik " + pole + " w konfiguracji firmy jest wyczerpany !");
  return k.nextNumber(pole) - 1;
}

std::string przeszkodaRejestracji(const Faktura& faktura, db::Table& konfig) {
  const WierszFaktury& nag = faktura.naglowek;
  if (!czynnikWalutyFaktury(nag).poprawny)
    return "Faktura w walucie " + core::trim(nag.tekst("SymbWaluty")) +
           " nie ma kursu lub dzielnika waluty.\nWprowadź kurs i dzielnik waluty, a potem "
           "zarejestruj fakturę.";
  // A fifth rate finds no slot whatever the symbols of the lines without a rate.
  if (obliczSumyFaktury(pozycjeDoSumy(faktura), nag.tekst("NettoBruto") == "B", {})
          .pozycjePozaSlotami > 0)
    return kKomunikatPiecStawek;
  if (!maSprzedawce(konfig)) return kKomunikatBrakSprzedawcy;
  if (zeroDlaNabywcyZUE(nag) && !maNumerVatNabywcy(nag))
    return "Faktura ze stawką 0 % dla nabywcy z innego kraju Unii Europejskiej (" +
           core::upper(core::trim(nag.tekst("KodKraju"))) +
           ") nie ma numeru identyfikacyjnego VAT nabywcy.\nStawka 0 % wewnątrzwspólnotowej "
           "dostawy wymaga numeru VAT nabywcy (art. 42 ust. 1 pkt 1 ustawy o VAT).  Wpisz numer "
           "VAT nabywcy albo zastosuj stawkę krajową, a potem zarejestruj fakturę.";
  if (fakturaMarzyZeStawka(nag, nullptr)) return kKomunikatFakturaMarzy;
  return {};
}

bool fakturaMarzy(const WierszFaktury& nag, db::Table* bDokument) {
  const std::string typ = nag.tekst("TypFaktury");
  return literaRodzajuZOpisu(typ) == 'V' ||
         (bDokument && literaRodzajuDokumentu(*bDokument, typ) == "V");
}

bool fakturaMarzyZeStawka(const WierszFaktury& nag, db::Table* bDokument) {
  bool zeStawka = false;
  for (std::size_t k = 0; k < kNettoSlotu.size(); ++k)
    zeStawka = zeStawka || !nag.kwota(kNettoSlotu[k]).isZero() || !nag.kwota(kVatSlotu[k]).isZero();
  return zeStawka && fakturaMarzy(nag, bDokument);
}

bool maSprzedawce(db::Table& konfig) {
  if (!konfig.active() || konfig.isEmpty()) return false;
  konfig.first();
  for (int i = 1; i <= 6; ++i)
    if (!core::trim(konfig.fieldByName("NAFAKTURA" + std::to_string(i)).asString()).empty())
      return true;
  return false;
}

void zapiszKwotyStawekWMiesiacu(db::DataSet& mies, const WierszFaktury& nag, Currency czynnik) {
  const auto zl = [&](const char* pole) { return przeliczNaZlote(nag.kwota(pole), czynnik); };
  std::array<Currency, 4> netto{}, vat{};
  for (int k = 0; k < 4; ++k) {
    const int kol = kolumnaStawki(nag.kwota(kStawkaSlotuFakturaKsiegowanie[k]));
    if (kol < 0) continue;
    netto[kol] += zl(kNettoSlotu[k]);
    vat[kol] += zl(kVatSlotu[k]);
  }
  for (int kol = 0; kol < 4; ++kol) {
    mies.fieldByName(kNettoSlotu[kol]).setAsCurrency(netto[kol]);
    mies.fieldByName(kVatSlotu[kol]).setAsCurrency(vat[kol]);
  }
  mies.fieldByName("Kwota_N0K").setAsCurrency(zl("KWOTA_N0K"));
  mies.fieldByName("Kwota_N0E").setAsCurrency(zl("KWOTA_N0E"));
  mies.fieldByName("Kwota_NZW").setAsCurrency(zl("KWOTA_NZW"));
  mies.fieldByName("Kwota_NBR").setAsCurrency(zl("Kwota_NIE"));
}

std::string opisRejestracjiFaktury(const std::string& numer) {
  return "rejestracja faktury numer \"" + numer + "\"";
}

WynikRejestracji zarejestrujFakture(const Faktura& faktura, const UstawieniaRejestracji& u,
                                    const TabeleRejestracji& t) {
  WynikRejestracji wynik;
  const WierszFaktury& nag = faktura.naglowek;
  db::Table* const roboczyNag = t.bFakNaglowek;
  db::Table* const roboczePoz = t.bFakPozycje;
  db::Table& konfig = t.bKonfig;
  if (const std::string p = przeszkodaRejestracji(faktura, konfig); !p.empty()) {
    wynik.komunikat = p;
    return wynik;
  }
  if (fakturaMarzyZeStawka(nag, &t.bDokument)) {
    wynik.komunikat = kKomunikatFakturaMarzy;
    return wynik;
  }
  const Currency f = czynnikFaktury(nag);
  const auto zl = [&](const char* pole) { return przeliczNaZlote(nag.kwota(pole), f); };

  const std::array<OtwieranaTabela, 5> tabele = {{
      {&t.bMiesiac, "Miesięczna baza danych jest niedostępna.  Spróbuj za chwilę ..."},
      {&t.bRok, "Roczna baza danych jest niedostępna.  Spróbuj za chwilę ..."},
      {&t.bFakNagArch,
       "Baza danych z archiwum faktur (nagłówek) jest niedostępna.  Spróbuj za chwilę ..."},
      {&t.bFakPozArch,
       "Baza danych z archiwum faktur (pozycje) jest niedostępna.  Spróbuj za chwilę ..."},
      {&t.bRozrachunki,
       "Baza danych z niuregulowanymi fakturami jest niedostępna.  Spróbuj za chwilę ..."},
  }};
  const char* kBladZapisu =
      "Błąd w dostępie do bazy danych z konfiguracją programu.  Spróbuj za chwilę ...";
  // Opened shared: the registration writes a few rows of each under the record locks of its
  // unit, so other workstations go on working in the same month, year and archive.
  ui::TableGuard otwarte({}, false);
  for (const OtwieranaTabela& o : tabele)
    if (!otwarte.open(*o.tabela, o.komunikat, false)) {
      wynik.komunikat = otwarte.failureText();
      return wynik;
    }
  db::Table& mies = *tabele[0].tabela;
  db::Table& rok = *tabele[1].tabela;
  db::Table& arch = *tabele[2].tabela;
  db::Table& archPoz = *tabele[3].tabela;
  db::Table& roz = *tabele[4].tabela;
  // A company on the cash method keeps the invoice's VAT in the cash-method table until the
  // invoice is paid (or, for a buyer without NIP, until the 180th day after the delivery); an
  // invoice of the intra-EU register stays outside the method: a supply by art. 21 ust. 6, a
  // service of art. 28b owes no tax of the country to defer.
  konfig.first();
  const std::string rodzaj = rodzajSprzedazyFaktury(nag);
  const bool kasowa = metodaKasowaFirmy(konfig) && !rodzajPozaMetodaKasowa(rodzaj);
  db::Table& kas = t.bMetodaKasowa;
  if (kasowa) {
    const char* kBrakKasowej =
        "Baza danych dokumentów rozliczanych metodą kasową jest niedostępna.  Spróbuj za chwilę "
        "...";
    try {
      if (!kas.active() && !core::fileExistsIgnoreCase(kas.folder(), kas.tableName()))
        utworzMetodeKasowa(kas, kas.tableName());
    } catch (const std::exception& e) {
      wynik.komunikat = ui::failureText(e, kBrakKasowej);
      return wynik;
    }
    if (!otwarte.open(kas, kBrakKasowej, false)) {
      wynik.komunikat = otwarte.failureText();
      return wynik;
    }
  }

  // Whether the buyer is a VAT payer: he has a NIP and his card, when there is one, does not say
  // otherwise. It decides when the deferred tax falls due, so a card file that cannot be read
  // refuses the registration.
  bool nabywcaPlatnikiemVat = !core::trim(nag.tekst("NrNip")).empty();
  if (kasowa && nabywcaPlatnikiemVat) {
    db::Table& k = t.bKontrahent;
    const bool otwarta = k.active();
    try {
      if (!otwarta) k.open();
      if (k.locate("NRKONTRAH", {db::Value(nag.liczba("NrKontrah"))}))
        nabywcaPlatnikiemVat = k.fieldByName("PLATNIKVAT").asBoolean();
      if (!otwarta) k.close();
    } catch (const std::exception& e) {
      if (!otwarta && k.active()) k.close();
      wynik.komunikat =
          ui::failureText(e, "Baza danych kontrahentów jest niedostępna.  Spróbuj za chwilę ...");
      return wynik;
    }
  }

  // An invoice whose system number already stands in the archive was registered before.
  const long long zapisanyNr = nag.liczba("System_Nr");
  if (zapisanyNr != 0 && arch.locate("SYSTEM_NR", {db::Value(zapisanyNr)})) {
    wynik.komunikat = "Faktura o numerze systemowym " + std::to_string(zapisanyNr) +
                      " jest już zarejestrowana w archiwum faktur.\nNie zarejestrowano jej "
                      "ponownie.";
    return wynik;
  }
  const long long nr = nag.liczba("NrFaktury");
  const std::string opis = nag.tekst("OpisNumeru");
  const std::string numer = numerFaktury(nr, opis);
  // The month table tells the VAT of its own month and of the next one only.
  const OkresDokumentu okres = okresFaktury(nag);
  const std::string okresVat = rejestrTNWMiesiacu(okres.vat, u.okresRoboczy);
  if (okresVat.empty()) {
    wynik.komunikat = "Podatek VAT faktury " + numer + " należy do miesiąca " +
                      czescDaty('M', okres.vat) + "/" + czescDaty('R', okres.vat) +
                      " (data dostawy towaru / wykonania usługi " + okres.vat.toString() +
                      "), a nie do miesiąca księgowego " + u.okresRoboczy.monthText() + "/" +
                      u.okresRoboczy.yearText() +
                      ".\nZarejestruj fakturę w miesiącu, w którym powstał obowiązek podatkowy.";
    return wynik;
  }
  db::UnitOfWork rejestracja(konfig.folder(), opisRejestracjiFaktury(numer));
  try {
    // Every row the registration changes, locked in one call: the month's row of the year
    // table, the counters of KONFIG and the working invoice. Rows it appends need no lock.
    rok.first();
    rok.moveBy(u.okresRoboczy.month() - 1);
    if (rok.eof())
      throw db::Error(rok.path(), "The year table has no row of the month", db::ErrorKind::Write);
    konfig.first();
    std::vector<std::pair<db::Table*, std::uint32_t>> wiersze = {
        {&rok, static_cast<std::uint32_t>(rok.recNo())},
        {&konfig, static_cast<std::uint32_t>(konfig.recNo())}};
    if (roboczyNag) {
      roboczyNag->first();
      wiersze.push_back({roboczyNag, static_cast<std::uint32_t>(roboczyNag->recNo())});
    }
    if (roboczePoz)
      for (roboczePoz->first(); !roboczePoz->eof(); roboczePoz->next())
        wiersze.push_back({roboczePoz, static_cast<std::uint32_t>(roboczePoz->recNo())});
    for (db::Table* z : {&mies, &roz, &arch, &archPoz}) rejestracja.enlist(*z);
    if (roboczePoz) rejestracja.enlist(*roboczePoz);
    if (kasowa) rejestracja.enlist(kas);
    rejestracja.lockRows(std::move(wiersze));

    // The counters first: a counter that cannot be raised stops the registration before
    // any row is written.
    const long long systemNr = zapisanyNr != 0 ? zapisanyNr : pobierzNumer(konfig, "System_Nr");
    // The invoice counter goes on from KONFIG's own value.
    pobierzNumer(konfig, "NrFaktury");
    wynik.systemNr = systemNr;
    // The waiting document is a document of its own in the cash-method table, numbered as the
    // register numbers its documents: the rows its payments move carry that number, so that
    // none of them is taken for the invoice's open item.
    const long long systemNrKasowy = kasowa ? pobierzNumer(konfig, "System_Nr") : 0;
    const std::string kontrahent = nag.tekst("Nazwa1") + " " + nag.tekst("Nazwa2");
    const std::string adres =
        nag.tekst("KodPocz") + " " + nag.tekst("Adres1") + " " + nag.tekst("Adres2");
    const std::string zdarzenie = "Sprzedaż  " + numer;

    // The month row.
    RoznicaSumMiesiaca roznica;
    roznica.wyczysc();
    mies.append();
    mies.fieldByName("System_Nr").setAsInteger(systemNr);
    // On the cash method the month row keeps the ledger side and the open item only: no VAT
    // register until a payment moves its part.
    ustawTekst(mies, "Rejestr_SZ", kasowa ? "_" : rodzaj);
    ustawTekst(mies, "Rejestr_TN", okresVat);
    mies.fieldByName("NrKontrah").setAsInteger(nag.liczba("NrKontrah"));
    ustawTekst(mies, "Kontrahent", kontrahent);
    ustawTekst(mies, "Adres", adres);
    ustawTekst(mies, "NrNip", nag.tekst("NrNip"));
    ustawTekst(mies, "Zdarzenie", zdarzenie);
    ustawTekst(mies, "TypRejestr", nag.tekst("TypRejestr"));
    ustawTekst(mies, "TypFaktury", literaRodzajuDokumentu(t.bDokument, nag.tekst("TypFaktury")));
    ustawTekst(mies, "Nr_Faktury", numer);
    ustawTekst(mies, "Nr_Wlasny", numer);
    for (const char* pole : {"Wystawiono", "Sprzedano", "Platnosc"})
      mies.fieldByName(pole).setAsDate(nag.data(pole));
    mies.fieldByName("Ksiegowano").setAsDate(okres.ksiega);
    if (!kasowa) zapiszKwotyStawekWMiesiacu(mies, nag, f);
    ustawTekst(mies, "Rejestr_KP", u.ksiega ? "K" : "_");
    if (u.ksiega) {
      mies.fieldByName("Przychod1").setAsCurrency(zl("KWOTA_NBR"));
      mies.fieldByName("Przychod2").setAsCurrency({});
    }
    ustawTekst(mies, "Platnosc_T", u.rozrachunek ? "P" : "_");
    mies.fieldByName("Platnosc_K").setAsCurrency(u.rozrachunek ? zl("KWOTA_BBR") : Currency{});
    mies.fieldByName("Kwota_NETT").setAsCurrency(zl("KWOTA_NBR"));
    mies.fieldByName("Kwota_VATT").setAsCurrency(zl("KWOTA_VBR"));
    mies.fieldByName("Kwota_BRUT").setAsCurrency(zl("KWOTA_BBR"));
    mies.post();

    // The month's row of the year table: plus what the month row holds.
    roznica.dodaj(mies);
    roznica.zapisz(rok);

    if (kasowa) {
      kas.append();
      ustawNowyDokumentKasowy(kas, nag.data("Wystawiono"));
      kas.fieldByName("System_Nr").setAsInteger(systemNrKasowy);
      ustawTekst(kas, "Rejestr_SZ", "X");
      for (const char* pole : {"NrKontrah", "Kontrahent", "Adres", "NrNip", "Zdarzenie",
                               "TypFaktury", "TypRejestr", "Nr_Faktury", "Nr_Wlasny"})
        kas.fieldByName(pole).setValue(mies.fieldByName(pole).asValue());
      for (const char* pole : {"Wystawiono", "Sprzedano", "Platnosc"})
        kas.fieldByName(pole).setAsDate(nag.data(pole));
      zapiszKwotyStawekWMiesiacu(kas, nag, f);
      policzSumyKasowe(kas);
      const core::Date wydanie = nag.data("Sprzedano");
      kas.fieldByName("MK_Podatku").setAsDate(wydanie);
      // A buyer who is a VAT payer owes the tax when he pays; for anyone else, one with a NIP
      // whose card says he is no VAT payer too, the obligation comes on the 180th day at the
      // latest (art. 21 ust. 1 pkt 2).
      if (!nabywcaPlatnikiemVat)
        kas.fieldByName("MK_Zaplaty").setAsDate(obowiazekBezZaplaty(wydanie));
      kas.fieldByName("MK_KwBruto").setAsCurrency({});
      kas.post();
    }

    // The open item: the whole gross amount receivable.
    if (u.rozrachunek) {
      roz.append();
      roz.fieldByName("System_Nr").setAsInteger(systemNr);
      ustawTekst(roz, "Rejestr_SZ", "S");
      roz.fieldByName("NrKontrah").setAsInteger(nag.liczba("NrKontrah"));
      ustawTekst(roz, "Kontrahent", kontrahent);
      ustawTekst(roz, "Adres", adres);
      ustawTekst(roz, "NrNip", nag.tekst("NrNip"));
      ustawTekst(roz, "Zdarzenie", zdarzenie);
      ustawTekst(roz, "Nr_Faktury", numer);
      ustawTekst(roz, "Nr_Wlasny", numer);
      roz.fieldByName("Wystawiono").setAsDate(nag.data("Wystawiono"));
      roz.fieldByName("Platnosc").setAsDate(nag.data("Platnosc"));
      ustawTekst(roz, "Platnosc_T", "P");
      roz.fieldByName("Platnosc_K").setAsCurrency(zl("KWOTA_BBR"));
      roz.fieldByName("Kwota_WN").setAsCurrency(zl("KWOTA_BBR"));
      roz.fieldByName("Kwota_MA").setAsCurrency({});
      roz.fieldByName("ZnakWyboru").setAsString(" ");
      ustawTekst(roz, "Nazwa0", nazwaSkroconaKontrahenta(t.bKontrahent, nag.liczba("NrKontrah")));
      roz.post();
    }

    // The archive copy, amounts unconverted.
    arch.append();
    przepiszWiersz(arch, nag, {"TypRejestr", "KwotaZakup"});
    arch.fieldByName("System_Nr").setAsInteger(systemNr);
    arch.post();
    for (const WierszFaktury& pozycja : faktura.pozycje) {
      archPoz.append();
      przepiszWiersz(archPoz, pozycja, {"KwotaZakup"});
      archPoz.fieldByName("System_Nr").setAsInteger(systemNr);
      archPoz.post();
    }

    // A new, empty working invoice, in the same unit: a registered invoice never stays
    // behind as the working one.
    if (roboczyNag && roboczePoz) oproznijFaktureRobocza(*roboczyNag, *roboczePoz);
    rejestracja.commit();
  } catch (const std::exception& e) {
    for (const OtwieranaTabela& o : tabele)
      if (o.tabela->active() && o.tabela->state() != db::DataSetState::Browse) o.tabela->cancel();
    for (db::Table* z : {roboczyNag, roboczePoz, &konfig, &kas})
      if (z && z->active() && z->state() != db::DataSetState::Browse) z->cancel();
    bool wycofana = true;
    try {
      rejestracja.rollback();
    } catch (const std::exception&) {
      // Reported: the message says the writes are put back at the next opening of the company.
      wycofana = false;
    }
    wynik.komunikat = ui::failureText(e, kBladZapisu);
    // Rows another workstation held past the bounded wait: the table they belong to is named.
    if (const auto* blad = dynamic_cast<const db::Error*>(&e);
        blad && blad->kind() == db::ErrorKind::RecordInUse)
      for (const OtwieranaTabela& o : tabele)
        if (o.tabela->active() && blad->file() == o.tabela->path()) wynik.komunikat = o.komunikat;
    // What could not be put back now is put back at the next opening of the company.
    if (!wycofana)
      wynik.komunikat +=
          "\nZapisu nie udało się teraz wycofać: zostanie wycofany przy ponownym otwarciu firmy.  "
          "Otwórz firmę ponownie, zanim zarejestrujesz fakturę jeszcze raz ...";
    wynik.systemNr = 0;
    // The cursors stand where the rollback left the rows.
    for (db::Table* z : {roboczyNag, roboczePoz})
      if (z && z->active()) z->first();
    return wynik;
  }
  wynik.zarejestrowano = true;
  if (roboczyNag) roboczyNag->first();
  return wynik;
}
