/*
 * Runs the leave-file commands and binds them to their menu paths. Each command first checks that
 * a company is open, then works on the shared tables of BazyLista, so filters, the index and the
 * progress bar are put back by local guard objects whose destructors also run on early returns and
 * exceptions. The two yearly reports share one person filter and differ in their output: a
 * printout or a spreadsheet file. Failures end in a message to the user.
 */
#include "absences/polecenia_urlopow.h"

#include "absences/lU_dWyko.h"
#include "absences/lU_gUrlo.h"
#include "app/aMKsiega.h"
#include "app/zrzuty_arkusza.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/main_window_parts.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

namespace {

const char* kTabeleUrlopowNiedostepne =
    "Baza  danych  (z pracownikami, urlopami lub konfiguracją systemu)  jest  niedostępna!    "
    "Powtórz za chwilę  ...";

std::string formaB(db::Table& t) {
  return "Błąd otwarcia:  " + dodajUkosnik(t.folder()) + t.tableName();
}

// Clears a filter the command set, in every case.
struct ZdejmijFiltr {
  db::Table& t;
  ~ZdejmijFiltr() {
    t.setFiltered(false);
    t.setFilter("");
  }
};

}  // namespace

void mKartotekaUrlopowClick() {
  const StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyLista) return;
  TBazyLista& b = *BazyLista;
  db::Table& biorca = b.bBiorca;
  db::Table& urlopy = b.bUrlopy;
  try {
    OtwartaTabela kody(b.bUrlopKod);
    OtwartaTabela osoby(biorca);
    // No filter is set on the person table here; the guard removes whichever one is on it when the
    // command ends.
    ZdejmijFiltr filtrOsob{biorca};
    std::unique_ptr<TSzukaj_Pracownikow> wybor;
    // Building the picker has its own try, so a failure here gets its own message and ends the
    // command before the leave table is opened.
    try {
      wybor = std::make_unique<TSzukaj_Pracownikow>();
      wybor->RadioGroup1Tag = 3;
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu: \"Szukaj pracownika\"");
      return;
    }
    try {
      TTabela_UrlopowaKartoteka tabela;
      OtwartaTabela wpisy(urlopy);
      ZdejmijFiltr filtrWpisow{urlopy};
      // Each round shows the picker, then the leave file of the person chosen, and closing that
      // file returns to the picker. Any result other than mrOk ends the loop.
      for (;;) {
        wybor->TekstDoSzukania->clear();
        if (wybor->showModal() != ui::mrOk) break;
        // The number comes from the current row of the person table, so the picker must leave that
        // table on the chosen person. For number 17 the filter reads "NrPracowni=17".
        urlopy.setFilter("NrPracowni=" +
                         std::to_string(biorca.fieldByName("NrPracowni").asInteger()));
        urlopy.setFiltered(true);
        tabela.showModal();
      }
    } catch (const std::exception&) {
      ui::info(formaB(urlopy));
    }
  } catch (const db::Error&) {
    ui::info(formaB(biorca));
  }
}

void mWydrukUrlopowWszystkieClick(int rodzaj) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta) return;
  // The kind travels through the shared program state because the print routine takes no argument,
  // so it has to be stored before the call.
  s.wartoscPrzekazana = core::Currency::fromUnits(rodzaj);
  TTabela_UrlopowaKartoteka::KlawDrukujWgRodzaju();
}

void mInformacjaWykorzystanieUrlopowClick() {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyLista || !BazyKsiega) return;
  if (!ui::askYes("Czy wydrukować \"Informację o wykorzystaniu urlopu wypoczynkowego\" przez "
                  "pracowników w bieżącym roku ?",
                  ui::mrYes))
    return;
  TBazyLista& b = *BazyLista;
  db::Table& biorca = b.bBiorca;
  // The index name is read before the report changes it. Locals are destroyed in reverse order, so
  // the table guards go first, then the filter is cleared, and the old index is set back last.
  const std::string indeks = biorca.indexName();
  struct Indeks {
    db::Table& t;
    std::string nazwa;
    ~Indeks() { t.setIndexName(nazwa); }
  } przywroc{biorca, indeks};
  ZdejmijFiltr filtr{biorca};
  try {
    biorca.setFilter("WIDOCZNYLP='X'");
    biorca.setFiltered(true);
    biorca.setIndexName("INazwisko");
    OtwartaTabela osoby(biorca);
    OtwartaTabela urlopy(b.bUrlopy);
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    // The inner try gives failures in building or printing the report their own text; the outer
    // handler is left with errors from setting up and opening the tables.
    try {
      const core::Date d = s.dataPodpowiadana;
      // An empty suggested date is passed as empty text instead of being formatted.
      TWydruk_UrlopoweWykorzystanie wydruk(biorca, *urlopy, *konfig, s.okresRoboczy.year(),
                                           d == core::Date{} ? "" : d.toString());
      rep::UserPrintSettings ustawienia = ustawieniaWydruku(s);
      // The printer choice is stored in the program state only when printing reports success, so a
      // failed or abandoned printout leaves the remembered one as it was.
      if (rep::printAsSettings(wydruk.QuickRep1, ustawienia,
                               "Błąd w przygotowaniu wydruku \"Wykorzystanie urlopów\"", nullptr,
                               urzadzeniaWydruku()))
        zapamietajDrukarke(ustawienia, s);
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu wydruku \"Wykorzystanie urlopów\"");
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, kTabeleUrlopowNiedostepne);
  }
}

void mInformacjaWykorzystanieUrlopowExcelClick(TMKsiega* okno) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyLista || !BazyKsiega) return;
  if (!ui::askYes("Czy wykonać zrzut do arkusza Excel \"Informacji o wykorzystaniu urlopu "
                  "wypoczynkowego\" przez pracowników w bieżącym roku ?",
                  ui::mrYes))
    return;
  // The bar is shown only after the user has agreed, and the window is repainted at once because
  // the dump then runs to its end within this call. Without a window the dump works the same, with
  // no progress shown.
  if (okno) {
    okno->czyWidocznyProgressBar(true);
    okno->repaint();
  }
  // Hides the bar on each way out, including the returns in the handlers below. On success that
  // happens after the closing message has been dismissed.
  struct Ukryj {
    TMKsiega* o;
    ~Ukryj() {
      if (o) o->czyWidocznyProgressBar(false);
    }
  } ukryj{okno};
  TBazyLista& b = *BazyLista;
  db::Table& biorca = b.bBiorca;
  ZdejmijFiltr filtr{biorca};
  // Declared outside the try because the closing message needs the file name; both handlers
  // return, so that message appears only after a completed dump.
  std::string plik;
  try {
    biorca.setFilter("WIDOCZNYLP='X'");
    biorca.setFiltered(true);
    OtwartaTabela osoby(biorca);
    OtwartaTabela urlopy(b.bUrlopy);
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    ZrzutArkusza z;
    z.folder = folderEksportu(konfig->fieldByName("Path4").asString());
    z.okresRoboczy = s.okresRoboczy;
    z.chwila = core::DateTime::now();
    // The dump reports progress through two callbacks, which are set only when there is a bar to
    // drive. They hold a plain pointer to it, so the bar must exist for as long as the dump runs.
    if (okno && okno->ProgressBar0) {
      ui::ProgressGroup* p = okno->ProgressBar0;
      z.ustawMaksimum = [p](int n) {
        p->setMaximum(n);
        p->setPosition(0);
      };
      z.krok = [p] { p->stepIt(); };
    }
    plik = zrzutWykorzystaniaUrlopow(biorca, *urlopy, z);
  } catch (const db::Error& e) {
    ui::showFailure(e, kTabeleUrlopowNiedostepne);
    return;
  } catch (const core::FileError& e) {
    ui::info("Błąd otwarcia:  " + e.path());
    return;
  }
  ui::info(komunikatZrzutu("Wykorzystanie urlopów", plik, true));
}

void podlaczPoleceniaUrlopow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"mKartoteki", "Kartoteka urlopów oraz innych przerw w pracy"},
                      [](int) { mKartotekaUrlopowClick(); });
  const char* wydruki = "Wydruki z kartoteki urlopów, przerw w pracy";
  // The number alone tells the print routine both the kind and the output: -1 and 1 to 4 print, 5
  // to 9 go to a spreadsheet. A single kind's spreadsheet number is its print number plus 5, so
  // leave on demand is 3 printed and 8 dumped.
  const std::pair<const char*, int> pozycje[] = {
      {"wydruk kartoteki  ( wszystkie urlopy )", -1},
      {"wydruk  ( urlop wypoczynkowy )", 1},
      {"wydruk  ( urlop bezpłatny )", 2},
      {"wydruk  ( urlop na żądanie )", 3},
      {"wydruk  ( urlop okolicznościowy )", 4},
      {"zrzut do arkusza Excel  ( wszystkie urlopy )", 5},
      {"zrzut do arkusza Excel  ( urlop wypoczynkowy )", 6},
      {"zrzut do arkusza Excel  ( urlop bezpłatny )", 7},
      {"zrzut do arkusza Excel  ( urlop na żądanie )", 8},
      {"zrzut do arkusza Excel  ( urlop okolicznościowy )", 9}};
  // The kind is copied into each command, since the table of items is local and is gone by the
  // time a menu item is chosen.
  for (const auto& [podpis, rodzaj] : pozycje)
    okno.ustawPolecenie(S{"mKartoteki", wydruki, podpis},
                        [r = rodzaj](int) { mWydrukUrlopowWszystkieClick(r); });
  const char* zbiorcza = "Zbiorcza informacja o wykorzystaniu urlopów";
  okno.ustawPolecenie(S{"mKartoteki", zbiorcza, "wydruk urlopów"},
                      [](int) { mInformacjaWykorzystanieUrlopowClick(); });
  okno.ustawPolecenie(S{"mKartoteki", zbiorcza, "zrzut do arkusza Excel"},
                      [&okno](int) { mInformacjaWykorzystanieUrlopowExcelClick(&okno); });
}
