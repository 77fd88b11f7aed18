#include "invoicing/faktura_ksiegowanie.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/tworzenie_ksiegowosc.h"
#include "invoicing/faktura_sumy.h"
#include "invoicing/faktura_tabele.h"
#include "ledger/numer_systemowy.h"
#include "ledger/sumy_roku.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/table_guard.h"

namespace {

using core::Currency;

// Ten-thousandths of a * b / 10^4, a tie to even.
Currency iloczynDoParzystej(Currency a, Currency b) {
  const __int128 p = static_cast<__int128>(a.raw()) * b.raw();
  __int128 q = p / Currency::kScale;
  const __int128 r = p % Currency::kScale;
  const __int128 dwa = (r < 0 ? -r : r) * 2;
  if (dwa > Currency::kScale || (dwa == Currency::kScale && (q % 2 != 0))) q += p < 0 ? -1 : 1;
  return Currency::fromRaw(static_cast<std::int64_t>(q));
}

// Copies of the tables a registration writes, put back when it fails. The tables are held
// exclusively meanwhile, so the copy is exactly what the books held before.
class KopieTabel {
 public:
  ~KopieTabel() {
    for (const auto& [plik, kopia] : kopie_) core::removeFile(kopia);
  }
  void zachowaj(db::Table& t) {
    const std::string plik = t.path();
    const std::string kopia = plik + ".rejestracja";
    core::copyFile(plik, kopia);
    kopie_.push_back({plik, kopia});
  }
  // The tables must be closed.
  void przywroc() {
    for (const auto& [plik, kopia] : kopie_) core::renameFile(kopia, plik);
    kopie_.clear();
  }

 private:
  std::vector<std::pair<std::string, std::string>> kopie_;
};

constexpr std::array<const char*, 4> kNettoSlotu = {"KWOTA_N22", "KWOTA_N7", "KWOTA_N12",
                                                    "KWOTA_N2"};
constexpr std::array<const char*, 4> kVatSlotu = {"KWOTA_V22", "KWOTA_V7", "KWOTA_V12", "KWOTA_V2"};
constexpr std::array<const char*, 4> kStawkaSlotu = {"STAWKA_22", "STAWKA_7", "STAWKA_12",
                                                     "STAWKA_2"};

void ustawTekst(db::DataSet& t, const char* pole, const std::string& tekst) {
  db::Field& f = t.fieldByName(pole);
  f.setAsString(core::left(tekst, static_cast<std::size_t>(f.width())));
}

// A table of the registration opened exclusively, with its message when that fails.
struct TabelaRejestracji {
  db::Table* tabela;
  const char* komunikat;
};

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

std::string rejestrTN(core::Date wystawiono, core::Date sprzedano) {
  const int mw = wystawiono.isEmpty() ? 0 : wystawiono.month();
  const int ms = sprzedano.isEmpty() ? 0 : sprzedano.month();
  return mw != ms ? "N" : "A";
}

std::string numerFaktury(long long numer, const std::string& opisNumeru) {
  return std::to_string(numer) + opisNumeru;
}

long long pobierzNumer(const std::string& pole) {
  db::Table& k = BazyKsiega->bKonfig;
  if (core::equalsIgnoreCase(pole, "System_Nr")) return nastepnyNumerSystemowy(k);
  k.first();
  // The counters are 16-bit fields of KONFIG.
  if (k.fieldByName(pole).asInteger() >= 65535)
    throw std::overflow_error("Licznik " + pole + " w konfiguracji firmy jest wyczerpany !");
  return k.nextNumber(pole) - 1;
}

std::string przeszkodaRejestracji() {
  db::Table& nag = BazyFaktura->bFakNaglowek;
  if (!czynnikWalutyFaktury(nag).poprawny)
    return "Faktura w walucie " + core::trim(nag.fieldByName("SymbWaluty").asString()) +
           " nie ma kursu lub dzielnika waluty.\nWprowadź kurs i dzielnik waluty, a potem "
           "zarejestruj fakturę.";
  if (sumyFakturyRoboczej().pozycjePozaSlotami > 0) return kKomunikatPiecStawek;
  return {};
}

void zapiszKwotyStawekWMiesiacu(db::DataSet& mies, db::DataSet& nag, Currency czynnik) {
  const auto zl = [&](const char* pole) {
    return przeliczNaZlote(nag.fieldByName(pole).asCurrency(), czynnik);
  };
  std::array<Currency, 4> netto{}, vat{};
  for (int k = 0; k < 4; ++k) {
    const int kol = kolumnaStawki(nag.fieldByName(kStawkaSlotu[k]).asCurrency());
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

WynikRejestracji zarejestrujFakture(const UstawieniaRejestracji& u) {
  WynikRejestracji wynik;
  db::Table& nag = BazyFaktura->bFakNaglowek;
  db::Table& poz = BazyFaktura->bFakPozycje;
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
  KopieTabel kopie;
  {
    ui::TableGuard otwarte({}, false);
    for (const TabelaRejestracji& t : tabele)
      if (!otwarte.open(*t.tabela, t.komunikat, true)) {
        wynik.komunikat = t.komunikat;
        return wynik;
      }
    db::Table& mies = *tabele[0].tabela;
    db::Table& rok = *tabele[1].tabela;
    db::Table& arch = *tabele[2].tabela;
    db::Table& archPoz = *tabele[3].tabela;
    db::Table& roz = *tabele[4].tabela;

    // An invoice whose system number already stands in the archive was registered before.
    const long long zapisanyNr = nag.fieldByName("System_Nr").asInteger();
    if (zapisanyNr != 0 && arch.locate("SYSTEM_NR", {db::Value(zapisanyNr)})) {
      wynik.komunikat = "Faktura o numerze systemowym " + std::to_string(zapisanyNr) +
                        " jest już zarejestrowana w archiwum faktur.\nNie zarejestrowano jej "
                        "ponownie.";
      return wynik;
    }
    try {
      for (const TabelaRejestracji& t : tabele) kopie.zachowaj(*t.tabela);
    } catch (const std::exception&) {
      wynik.komunikat =
          "Brak miejsca na kopię baz danych przed rejestracją faktury.  Spróbuj "
          "za chwilę ...";
      return wynik;
    }
    const char* kBladZapisu =
        "Błąd w dostępie do bazy danych z konfiguracją programu.  Spróbuj za chwilę ...";
    try {
      long long systemNr = zapisanyNr;
      if (systemNr == 0) {
        systemNr = pobierzNumer("System_Nr");
        nag.edit();
        nag.fieldByName("System_Nr").setAsInteger(systemNr);
        nag.post();
      }
      wynik.systemNr = systemNr;
      const long long nr = nag.fieldByName("NrFaktury").asInteger();
      const std::string opis = nag.fieldByName("OpisNumeru").asString();
      const std::string numer = numerFaktury(nr, opis);
      const std::string kontrahent =
          nag.fieldByName("Nazwa1").asString() + " " + nag.fieldByName("Nazwa2").asString();
      const std::string adres = nag.fieldByName("KodPocz").asString() + " " +
                                nag.fieldByName("Adres1").asString() + " " +
                                nag.fieldByName("Adres2").asString();
      const std::string zdarzenie = "Sprzedaż  " + numer;

      // 7. The month row.
      RoznicaSumMiesiaca roznica;
      roznica.wyczysc();
      mies.append();
      mies.fieldByName("System_Nr").setAsInteger(systemNr);
      ustawTekst(mies, "Rejestr_SZ", "S");
      ustawTekst(
          mies, "Rejestr_TN",
          rejestrTN(nag.fieldByName("Wystawiono").asDate(), nag.fieldByName("Sprzedano").asDate()));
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
      mies.fieldByName("Ksiegowano").setAsDate(nag.fieldByName("Wystawiono").asDate());
      zapiszKwotyStawekWMiesiacu(mies, nag, f);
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

      // 8. The month's row of the year table: plus what the month row holds.
      rok.first();
      rok.moveBy(std::stoi(u.miesiacRoboczy) - 1);
      roznica.dodaj(mies);
      roznica.zapisz(rok);

      // 9. The open item: the whole gross amount receivable.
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
        ustawTekst(roz, "Nazwa0",
                   nazwaSkroconaKontrahenta(nag.fieldByName("NrKontrah").asInteger()));
        roz.post();
      }

      // 10, 11. The archive copy, amounts unconverted.
      arch.append();
      for (int i = 0; i < nag.fieldCount(); ++i) {
        const std::string& pole = nag.field(i).name();
        if (core::equalsIgnoreCase(pole, "TypRejestr") ||
            core::equalsIgnoreCase(pole, "KwotaZakup"))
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

      // 12. The invoice counter goes on from KONFIG's own value.
      pobierzNumer("NrFaktury");
    } catch (const std::exception&) {
      for (const TabelaRejestracji& t : tabele)
        if (t.tabela->active() && t.tabela->state() != db::DataSetState::Browse) t.tabela->cancel();
      otwarte.closeAll();
      for (const TabelaRejestracji& t : tabele) t.tabela->setExclusive(false);
      kopie.przywroc();
      wynik.komunikat = kBladZapisu;
      return wynik;
    }
  }
  wynik.zarejestrowano = true;

  // 13. A new, empty working invoice.
  try {
    nag.close();
    poz.close();
    utworzFakNaglowek(nag, "FAKNAG.DBF");
    utworzFakPozycje(poz, "FAKPOZ.DBF");
  } catch (const std::exception&) {
    wynik.komunikat =
        "Faktura została zarejestrowana, ale nie udało się przygotować nowej, pustej faktury.  "
        "Spróbuj za chwilę ...";
  }
  return wynik;
}
