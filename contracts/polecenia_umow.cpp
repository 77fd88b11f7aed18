#include "contracts/polecenia_umow.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "app/xD_sData.h"
#include "contracts/zU_gOpisy.h"
#include "contracts/zU_gUmow.h"
#include "contracts/zU_kUmow.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "personnel/lP_sPrac.h"
#include "personnel/pracownicy.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"

namespace {

const char* const kBladTabeli = "Błąd w przygotowaniu tabeli \"Umowy Zlecenia\"";
const char* const kTekstP =
    "Baza  danych  (z informacjami o pracodawcy)  jest  niedostępna!    Powtórz za chwilę  ...";
const char* const kTekstB =
    "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    Powtórz za chwilę  ...";
const char* const kFiltrZleceniobiorcow = "WIDOCZNYUZ='X'";

// Lifts the filters of the person and contracts tables when the command ends, in every case.
struct ZdejmijFiltry {
  ~ZdejmijFiltry() {
    ustawFiltrGrupy(BazyLista->bBiorca, {});
    BazyUmowy->bUmowy.setFiltered(false);
    BazyUmowy->bUmowy.setFilter({});
  }
};

// The grid over the contracts table, with its tables opened (and the contracts table in its
// natural order) and closed again afterwards.
void pokazTabeleUmow(int tag, bool zBiorcami) {
  Polecenie p = Polecenie::zKomunikatem(kBladTabeli);
  p.tabele.push_back({&BazyLista->bDawca, kTekstP});
  if (zBiorcami) p.tabele.push_back({&BazyLista->bBiorca, kTekstB});
  BazyUmowy->bUmowy.setIndexName("");
  p.tabele.push_back({&BazyUmowy->bUmowy});
  wykonajPolecenie(p, [tag] {
    TUmowyZleceniaDzielo_Tabela f;
    f.Tag = tag;
    return f.showModal();
  });
}

}  // namespace

void mUmowyZlecenieClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, kFiltrZleceniobiorcow);
  pokazTabeleUmow(1, true);
}

void mWystawianieUmowWgNazwiskaClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, {});
  // The person table stays open on the picked contractor while the grid shows their rows.
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Szukaj pracownika\"");
  p.tabele = {{&BazyLista->bDawca, kTekstP}, {&BazyLista->bBiorca, kTekstB}};
  wykonajPolecenie(p, [] {
    int wynik = ui::mrCancel;
    {
      TSzukaj_Pracownikow wybor;
      wybor.RadioGroup1Tag = 4;
      wynik = wybor.showModal();
    }
    if (wynik != ui::mrOk) return wynik;
    db::Table& u = BazyUmowy->bUmowy;
    u.setFilter("NrPracowni=" +
                std::to_string(BazyLista->bBiorca.fieldByName("NrPracowni").asInteger()));
    u.setFiltered(true);
    u.setIndexName("");
    Polecenie umowy = Polecenie::zKomunikatem(kBladTabeli);
    umowy.tabele = {{&u}};
    return wykonajPolecenie(umowy, [] {
      TUmowyZleceniaDzielo_Tabela f;
      f.Tag = 0;
      return f.showModal();
    });
  });
}

void mWystawianieRachunkowWgDatyClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  core::Date od, do_;
  {
    TSzukaj_ZakresDaty zakres;
    const core::Date poczatek = core::Date::fromYmd(std::stoi(MKsiega().rokRoboczy),
                                                    std::stoi(MKsiega().miesiacRoboczy), 1);
    zakres.ustawDateOd(poczatek);
    zakres.ustawDateDo(ostatniDzienMiesiaca(poczatek));
    if (zakres.showModal() != ui::mrOk) return;
    try {
      od = zakres.podajDateOd();
      do_ = zakres.podajDateDo();
    } catch (const std::exception&) {
      ui::info("Błędna data okresu.");
      return;
    }
  }
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, kFiltrZleceniobiorcow);
  db::Table& u = BazyUmowy->bUmowy;
  u.setFilter("(DATAUMOWY>=" + db::quoteDate(od) + ") and (DATAUMOWY<=" + db::quoteDate(do_) + ")");
  u.setFiltered(true);
  pokazTabeleUmow(1, true);
}

void mTrescUmowyClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Opisy zleceń\"");
  p.tabele = {{&BazyUmowy->bKodTresc,
               "Baza  danych  (z opisami zleceń do Umów Zlecenia, o Dzieło, ...)  jest  "
               "niedostępna!    Powtórz za chwilę  ..."}};
  wykonajPolecenie(p, formularz<TOpisyDoUmowyZleceniaDzielo_Tabela>());
}

void mKonfiguracjaUmowClick() {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Konfiguracja programu\"");
  p.tabele = {{&BazyKsiega->bKonfig,
               "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna!    Powtórz za chwilę  "
               "..."}};
  p.edytowaneRekordy = {&BazyKsiega->bKonfig};
  wykonajPolecenie(p, formularz<TUmowyZleceniaDzielo_Konfiguracja>());
}

void podlaczPoleceniaUmow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"mUmowy", "Wystawianie umów zlecenia, o dzieło, rachunków do umów, ..."},
                      [](int) { mUmowyZlecenieClick(); });
  okno.ustawPoleceniePrzycisku("SpeedButton54", [](int) { mUmowyZlecenieClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Wystawianie umów, rachunków dla pojedynczego zleceniobiorcy"},
                      [](int) { mWystawianieUmowWgNazwiskaClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Wystawianie rachunków do umów wystawionych w zadanym okresie"},
                      [](int) { mWystawianieRachunkowWgDatyClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Tabela z opisami zleceń do wystawianych umów"},
                      [](int) { mTrescUmowyClick(); });
  okno.ustawPolecenie(S{"mUmowy", "Konfiguracja wystawiania umów  oraz list płac"},
                      [](int) { mKonfiguracjaUmowClick(); });
}
