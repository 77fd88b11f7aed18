#include "invoicing/faktura_ksiegowanie.h"

#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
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

// A table of the registration, with its message when it cannot be opened or its rows are
// held by another workstation past the bounded wait.
struct TabelaRejestracji {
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

Currency czynnikFaktury(db::DataSet& nag) {
  const CzynnikWaluty c = czynnikWalutyFaktury(nag);
  return c.poprawny ? c.czynnik : Currency::fromUnits(1);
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

// An invoice to a buyer of another EU state (KodKraju of the header) wholly at 0 %.
bool zeroDlaNabywcyZUE(db::DataSet& nag) {
  const std::string kraj = core::upper(core::trim(nag.fieldByName("KodKraju").asString()));
  if (kraj.empty() || kraj == "PL") return false;
  for (const char* pole : kNettoSlotu)
    if (!nag.fieldByName(pole).asCurrency().isZero()) return false;
  const Currency zero0 =
      nag.fieldByName("KWOTA_N0K").asCurrency() + nag.fieldByName("KWOTA_N0E").asCurrency();
  return !zero0.isZero();
}

// The header names the buyer's VAT number (a letter or digit beyond the country's prefix).
bool maNumerVatNabywcy(db::DataSet& nag) {
  std::string n;
  for (char c : nag.fieldByName("NrNip").asString())
    if (std::isalnum(static_cast<unsigned char>(c)))
      n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string kraj = core::upper(core::trim(nag.fieldByName("KodKraju").asString()));
  return !n.empty() && n != kraj;
}

}  // namespace

std::string rodzajSprzedazyFaktury(db::DataSet& nag) {
  return zeroDlaNabywcyZUE(nag) && maNumerVatNabywcy(nag) ? "D" : "S";
}

OkresDokumentu okresFaktury(db::DataSet& nag) {
  return okresDokumentu({nag.fieldByName("Wystawiono").asDate(),
                         nag.fieldByName("Sprzedano").asDate(), false,
                         rodzajKorygujacy(nag.fieldByName("TypFaktury").asString()),
                         rodzajSprzedazyFaktury(nag) == "D"});
}

std::string numerFaktury(long long numer, const std::string& opisNumeru) {
  return std::to_string(numer) + opisNumeru;
}

long long pobierzNumer(const std::string& pole) {
  db::Table& k = BazyKsiega->bKonfig;
  if (core::equalsIgnoreCase(pole, "System_Nr")) return nastepnyNumerSystemowy(k);
  k.first();
  k.refresh();
  // The counters are 16-bit fields of KONFIG.
  if (k.fieldByName(pole).asInteger() >= 65535)
    throw LicznikWyczerpany("Licznik " + pole + " w konfiguracji firmy jest wyczerpany !");
  return k.nextNumber(pole) - 1;
}

std::string przeszkodaRejestracji() {
  db::Table& nag = BazyFaktura->bFakNaglowek;
  if (!czynnikWalutyFaktury(nag).poprawny)
    return "Faktura w walucie " + core::trim(nag.fieldByName("SymbWaluty").asString()) +
           " nie ma kursu lub dzielnika waluty.\nWprowadź kurs i dzielnik waluty, a potem "
           "zarejestruj fakturę.";
  if (sumyFakturyRoboczej().pozycjePozaSlotami > 0) return kKomunikatPiecStawek;
  if (!maSprzedawce(BazyKsiega->bKonfig)) return kKomunikatBrakSprzedawcy;
  if (zeroDlaNabywcyZUE(nag) && !maNumerVatNabywcy(nag))
    return "Faktura ze stawką 0 % dla nabywcy z innego kraju Unii Europejskiej (" +
           core::upper(core::trim(nag.fieldByName("KodKraju").asString())) +
           ") nie ma numeru identyfikacyjnego VAT nabywcy.\nStawka 0 % wewnątrzwspólnotowej "
           "dostawy wymaga numeru VAT nabywcy (art. 42 ust. 1 pkt 1 ustawy o VAT).  Wpisz numer "
           "VAT nabywcy albo zastosuj stawkę krajową, a potem zarejestruj fakturę.";
  return {};
}

bool maSprzedawce(db::Table& konfig) {
  if (!konfig.active() || konfig.isEmpty()) return false;
  konfig.first();
  for (int i = 1; i <= 6; ++i)
    if (!core::trim(konfig.fieldByName("NAFAKTURA" + std::to_string(i)).asString()).empty())
      return true;
  return false;
}

void zapiszKwotyStawekWMiesiacu(db::DataSet& mies, db::DataSet& nag, Currency czynnik) {
  const auto zl = [&](const char* pole) {
    return przeliczNaZlote(nag.fieldByName(pole).asCurrency(), czynnik);
  };
  std::array<Currency, 4> netto{}, vat{};
  for (int k = 0; k < 4; ++k) {
    const int kol = kolumnaStawki(nag.fieldByName(kStawkaSlotuFakturaKsiegowanie[k]).asCurrency());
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

WynikRejestracji zarejestrujFakture(const UstawieniaRejestracji& u) {
  WynikRejestracji wynik;
  db::Table& nag = BazyFaktura->bFakNaglowek;
  db::Table& poz = BazyFaktura->bFakPozycje;
  db::Table& konfig = BazyKsiega->bKonfig;
  if (nag.state() != db::DataSetState::Browse) nag.post();
  if (const std::string p = przeszkodaRejestracji(); !p.empty()) {
    wynik.komunikat = p;
    return wynik;
  }
  const Currency f = czynnikFaktury(nag);
  const auto zl = [&](const char* pole) {
    return przeliczNaZlote(nag.fieldByName(pole).asCurrency(), f);
  };

  const std::array<TabelaRejestracji, 5> tabele = {{
      {&BazyKsiega->bMiesiac, "Miesięczna baza danych jest niedostępna.  Spróbuj za chwilę ..."},
      {&BazyKsiega->bRok, "Roczna baza danych jest niedostępna.  Spróbuj za chwilę ..."},
      {&BazyFaktura->bFakNagArch,
       "Baza danych z archiwum faktur (nagłówek) jest niedostępna.  Spróbuj za chwilę ..."},
      {&BazyFaktura->bFakPozArch,
       "Baza danych z archiwum faktur (pozycje) jest niedostępna.  Spróbuj za chwilę ..."},
      {&BazyFaktura->bRozrachunki,
       "Baza danych z niuregulowanymi fakturami jest niedostępna.  Spróbuj za chwilę ..."},
  }};
  const char* kBladZapisu =
      "Błąd w dostępie do bazy danych z konfiguracją programu.  Spróbuj za chwilę ...";
  // Opened shared: the registration writes a few rows of each under the record locks of its
  // unit, so other workstations go on working in the same month, year and archive.
  ui::TableGuard otwarte({}, false);
  for (const TabelaRejestracji& t : tabele)
    if (!otwarte.open(*t.tabela, t.komunikat, false)) {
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
  // intra-EU supply stays outside the method.
  konfig.first();
  const std::string rodzaj = rodzajSprzedazyFaktury(nag);
  const bool kasowa = metodaKasowaFirmy(konfig) && !rodzajPozaMetodaKasowa(rodzaj);
  db::Table& kas = BazyKsiega->bMetodaKasowa;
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
  // otherwise. A card file that cannot be read leaves the NIP to tell.
  bool nabywcaPlatnikiemVat = !core::trim(nag.fieldByName("NrNip").asString()).empty();
  if (kasowa && nabywcaPlatnikiemVat) {
    db::Table& k = BazyKsiega->bKontrahent;
    const bool otwarta = k.active();
    try {
      if (!otwarta) k.open();
      if (k.locate("NRKONTRAH", {db::Value(nag.fieldByName("NrKontrah").asInteger())}))
        nabywcaPlatnikiemVat = k.fieldByName("PLATNIKVAT").asBoolean();
      if (!otwarta) k.close();
    } catch (const std::exception&) {
      if (!otwarta && k.active()) k.close();
    }
  }

  // An invoice whose system number already stands in the archive was registered before.
  const long long zapisanyNr = nag.fieldByName("System_Nr").asInteger();
  if (zapisanyNr != 0 && arch.locate("SYSTEM_NR", {db::Value(zapisanyNr)})) {
    wynik.komunikat = "Faktura o numerze systemowym " + std::to_string(zapisanyNr) +
                      " jest już zarejestrowana w archiwum faktur.\nNie zarejestrowano jej "
                      "ponownie.";
    return wynik;
  }
  const long long nr = nag.fieldByName("NrFaktury").asInteger();
  const std::string opis = nag.fieldByName("OpisNumeru").asString();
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
    nag.first();
    std::vector<std::pair<db::Table*, std::uint32_t>> wiersze = {
        {&rok, static_cast<std::uint32_t>(rok.recNo())},
        {&konfig, static_cast<std::uint32_t>(konfig.recNo())},
        {&nag, static_cast<std::uint32_t>(nag.recNo())}};
    for (poz.first(); !poz.eof(); poz.next())
      wiersze.push_back({&poz, static_cast<std::uint32_t>(poz.recNo())});
    for (db::Table* t : {&mies, &roz, &arch, &archPoz, &poz}) rejestracja.enlist(*t);
    if (kasowa) rejestracja.enlist(kas);
    rejestracja.lockRows(std::move(wiersze));

    // The counters first: a counter that cannot be raised stops the registration before
    // any row is written.
    const long long systemNr = zapisanyNr != 0 ? zapisanyNr : pobierzNumer("System_Nr");
    // The invoice counter goes on from KONFIG's own value.
    pobierzNumer("NrFaktury");
    wynik.systemNr = systemNr;
    // The waiting document is a document of its own in the cash-method table, numbered as the
    // register numbers its documents: the rows its payments move carry that number, so that
    // none of them is taken for the invoice's open item.
    const long long systemNrKasowy = kasowa ? pobierzNumer("System_Nr") : 0;
    const std::string kontrahent =
        nag.fieldByName("Nazwa1").asString() + " " + nag.fieldByName("Nazwa2").asString();
    const std::string adres = nag.fieldByName("KodPocz").asString() + " " +
                              nag.fieldByName("Adres1").asString() + " " +
                              nag.fieldByName("Adres2").asString();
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
    mies.fieldByName("NrKontrah").setAsInteger(nag.fieldByName("NrKontrah").asInteger());
    ustawTekst(mies, "Kontrahent", kontrahent);
    ustawTekst(mies, "Adres", adres);
    ustawTekst(mies, "NrNip", nag.fieldByName("NrNip").asString());
    ustawTekst(mies, "Zdarzenie", zdarzenie);
    ustawTekst(mies, "TypRejestr", nag.fieldByName("TypRejestr").asString());
    ustawTekst(mies, "TypFaktury",
               literaRodzajuDokumentu(nag.fieldByName("TypFaktury").asString()));
    ustawTekst(mies, "Nr_Faktury", numer);
    ustawTekst(mies, "Nr_Wlasny", numer);
    for (const char* pole : {"Wystawiono", "Sprzedano", "Platnosc"})
      mies.fieldByName(pole).setAsDate(nag.fieldByName(pole).asDate());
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
      ustawNowyDokumentKasowy(kas, nag.fieldByName("Wystawiono").asDate());
      kas.fieldByName("System_Nr").setAsInteger(systemNrKasowy);
      ustawTekst(kas, "Rejestr_SZ", "X");
      for (const char* pole : {"NrKontrah", "Kontrahent", "Adres", "NrNip", "Zdarzenie",
                               "TypFaktury", "TypRejestr", "Nr_Faktury", "Nr_Wlasny"})
        kas.fieldByName(pole).setValue(mies.fieldByName(pole).asValue());
      for (const char* pole : {"Wystawiono", "Sprzedano", "Platnosc"})
        kas.fieldByName(pole).setAsDate(nag.fieldByName(pole).asDate());
      zapiszKwotyStawekWMiesiacu(kas, nag, f);
      policzSumyKasowe(kas);
      const core::Date wydanie = nag.fieldByName("Sprzedano").asDate();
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
      roz.fieldByName("NrKontrah").setAsInteger(nag.fieldByName("NrKontrah").asInteger());
      ustawTekst(roz, "Kontrahent", kontrahent);
      ustawTekst(roz, "Adres", adres);
      ustawTekst(roz, "NrNip", nag.fieldByName("NrNip").asString());
      ustawTekst(roz, "Zdarzenie", zdarzenie);
      ustawTekst(roz, "Nr_Faktury", numer);
      ustawTekst(roz, "Nr_Wlasny", numer);
      roz.fieldByName("Wystawiono").setAsDate(nag.fieldByName("Wystawiono").asDate());
      roz.fieldByName("Platnosc").setAsDate(nag.fieldByName("Platnosc").asDate());
      ustawTekst(roz, "Platnosc_T", "P");
      roz.fieldByName("Platnosc_K").setAsCurrency(zl("KWOTA_BBR"));
      roz.fieldByName("Kwota_WN").setAsCurrency(zl("KWOTA_BBR"));
      roz.fieldByName("Kwota_MA").setAsCurrency({});
      roz.fieldByName("ZnakWyboru").setAsString(" ");
      ustawTekst(roz, "Nazwa0", nazwaSkroconaKontrahenta(nag.fieldByName("NrKontrah").asInteger()));
      roz.post();
    }

    // The archive copy, amounts unconverted.
    arch.append();
    for (int i = 0; i < nag.fieldCount(); ++i) {
      const std::string& pole = nag.field(i).name();
      if (core::equalsIgnoreCase(pole, "TypRejestr") || core::equalsIgnoreCase(pole, "KwotaZakup"))
        continue;
      arch.fieldByName(pole).setValue(nag.field(i).asValue());
    }
    arch.fieldByName("System_Nr").setAsInteger(systemNr);
    arch.post();
    for (poz.first(); !poz.eof(); poz.next()) {
      archPoz.append();
      for (int i = 0; i < poz.fieldCount(); ++i) {
        const std::string& pole = poz.field(i).name();
        if (core::equalsIgnoreCase(pole, "KwotaZakup")) continue;
        archPoz.fieldByName(pole).setValue(poz.field(i).asValue());
      }
      archPoz.fieldByName("System_Nr").setAsInteger(systemNr);
      archPoz.post();
    }

    // A new, empty working invoice, in the same unit: a registered invoice never stays
    // behind as the working one.
    oproznijFaktureRobocza(nag, poz);
    rejestracja.commit();
  } catch (const std::exception& e) {
    for (const TabelaRejestracji& t : tabele)
      if (t.tabela->active() && t.tabela->state() != db::DataSetState::Browse) t.tabela->cancel();
    for (db::Table* t : {&nag, &poz, &konfig, &kas})
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
    bool wycofana = true;
    try {
      rejestracja.rollback();
    } catch (const std::exception&) {
      wycofana = false;
    }
    wynik.komunikat = ui::failureText(e, kBladZapisu);
    // Rows another workstation held past the bounded wait: the table they belong to is named.
    if (const auto* blad = dynamic_cast<const db::Error*>(&e);
        blad && blad->kind() == db::ErrorKind::RecordInUse)
      for (const TabelaRejestracji& t : tabele)
        if (t.tabela->active() && blad->file() == t.tabela->path()) wynik.komunikat = t.komunikat;
    // What could not be put back now is put back at the next opening of the company.
    if (!wycofana)
      wynik.komunikat +=
          "\nZapisu nie udało się teraz wycofać: zostanie wycofany przy ponownym otwarciu firmy.  "
          "Otwórz firmę ponownie, zanim zarejestrujesz fakturę jeszcze raz ...";
    wynik.systemNr = 0;
    // The cursors stand where the rollback left the rows.
    for (db::Table* t : {&nag, &poz})
      if (t->active()) t->first();
    return wynik;
  }
  wynik.zarejestrowano = true;
  nag.first();
  return wynik;
}
