/*
 * Carries out a group of main-window commands: spreadsheet dumps, a result page for the browser,
 * reminders, the closing of the year, the two rate tables and a game. podlaczPoleceniaNarzedzi
 * ties them to menu items. The handlers written out as functions leave at once when no company is
 * open, and turn failures into messages. They work on the shared table components of the data
 * modules, so filters and indexes set here stay on those components, and they take the working
 * month from the state behind MKsiega(), through which values also reach the forms.
 */
#include "app/polecenia_narzedzi.h"

#include "app/aMKsiega.h"
#include "app/lC_gPrzy.h"
#include "app/oB_gBudz.h"
#include "app/oU_gUsta.h"
#include "app/polecenie.h"
#include "app/strona_html.h"
#include "app/xD_sData.h"
#include "app/xG_cGkik.h"
#include "app/zamkniecie_roku.h"
#include "app/zrzuty_arkusza.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyRej.h"
#include "data/blokada_firmy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/main_window_parts.h"
#include "platform/forms/messages.h"

namespace {

const char* kKonfigNiedostepny =
    "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna!    Powtórz za chwilę  ...";

// Each text gets its own line end, the last one too, so callers can go on with the next sentence
// directly.
std::string wiersze(const std::vector<std::string>& w) {
  std::string t;
  for (const std::string& s : w) t += s + "\n";
  return t;
}

// The company folder is taken from where the configuration table lies; the ending separator lets
// callers append a file name.
std::string folderFirmy() {
  return dodajUkosnik(BazyKsiega->bKonfig.folder());
}

// The progress group of the main window for the time of a dump.
class PostepZrzutu {
 public:
  // The bar is shown here and hidden by the destructor, so an early return or an exception hides
  // it too. repaint() draws it at once, before the long work begins.
  explicit PostepZrzutu(TMKsiega& okno) : okno_(okno) {
    okno_.czyWidocznyProgressBar(true);
    okno_.repaint();
  }
  ~PostepZrzutu() { okno_.czyWidocznyProgressBar(false); }
  // Gives the dump its two progress callbacks. They hold the window's bar itself, not this object;
  // when the window has no bar, the callbacks are left as they were.
  void ustaw(ZrzutArkusza& z) {
    ui::ProgressGroup* p = okno_.ProgressBar0;
    if (!p) return;
    z.ustawMaksimum = [p](int n) {
      p->setMaximum(n);
      p->setPosition(0);
    };
    z.krok = [p] { p->stepIt(); };
  }

 private:
  TMKsiega& okno_;
};

// The configuration must already be open, since the export folder is read from its current row.
ZrzutArkusza nowyZrzut(db::DataSet& konfig) {
  const StanProgramu& s = MKsiega();
  ZrzutArkusza z;
  z.folder = folderEksportu(konfig.fieldByName("Path4").asString());
  z.okresRoboczy = s.okresRoboczy;
  z.chwila = core::DateTime::now();
  return z;
}

// The ledger dump of the working month.
void mZrzutExcelPodatkowaKsiegaClick(TMKsiega& okno) {
  const StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyKsiega) return;
  if (!ui::askYes("Czy wykonać zrzut do arkusza Excel wszystkich dokumentów wprowadzonych w "
                  "bieżącym miesiącu ?",
                  ui::mrYes))
    return;
  PostepZrzutu postep(okno);
  db::Table& miesiac = BazyKsiega->bMiesiac;
  std::string plik;
  try {
    // A filter left on by another command would drop documents from the dump, which is meant to
    // hold the whole month.
    miesiac.setFiltered(false);
    // Both tables are opened inside the try, so a db::Error from the opening gets the same message
    // as one from the dump itself. The guards also end with the block, before the closing message
    // is shown.
    OtwartaTabela dokumenty(miesiac);
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    ZrzutArkusza z = nowyZrzut(*konfig);
    postep.ustaw(z);
    plik = ZrzutExcelPodatkowaKsiega(miesiac, miesiac.tableName(), *konfig, z);
  } catch (const db::Error& e) {
    ui::showFailure(e, ui::openFailedText(miesiac.tableName()));
    return;
  } catch (const core::FileError& e) {
    ui::info("Błąd otwarcia:  " + e.path());
    return;
  }
  ui::info(komunikatZrzutu("Wprowadzone dokumenty", plik));
}

// The time cards of the working month, or the time-card totals of the working year per person.
void mZrzutDoExcelaKartPracyClick(TMKsiega& okno, bool rok) {
  const StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyKsiega || !BazyLista) return;
  const std::string pytanie =
      rok ? "Czy wykonać zrzut do arkusza Excel \"Indywidualna karta czasu pracy\"  ?"
          : "Czy wykonać zrzut do arkusza Excel \"Indywidualną kartę czasu pracy\"  ?";
  if (!ui::askYes(pytanie, ui::mrYes)) return;
  PostepZrzutu postep(okno);
  db::Table& karty = BazyLista->bCzasPracy;
  db::Table& osoby = BazyLista->bBiorca;
  std::string plik;
  // Takes the filter off the shared time-card table on every way out. It is declared before the
  // try, so it acts after the table guards inside have ended.
  struct ZdejmijFiltr {
    db::Table& t;
    ~ZdejmijFiltr() {
      t.setFiltered(false);
      t.setFilter("");
    }
  } filtr{karty};
  try {
    if (rok) {
      karty.setFiltered(false);
      karty.setFilter("");
    } else {
      // The monthly dump sees the working month's cards alone, through a filter on both year and
      // month; the yearly one above takes the filter off and leaves the choice of rows to its dump
      // function.
      karty.setFilter("LPROK=" + db::quote(s.okresRoboczy.yearText()) +
                      " and LPMIESIAC=" + db::quote(s.okresRoboczy.monthText()));
      karty.setFiltered(true);
    }
    OtwartaTabela tabela(karty);
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    ZrzutArkusza z = nowyZrzut(*konfig);
    postep.ustaw(z);
    if (rok) {
      // The inner try lets the message name the table of persons; the outer handler would name the
      // time cards.
      try {
        OtwartaTabela pracownicy(osoby);
        plik = zrzutKartCzasuPracyRoku(karty, osoby, z);
      } catch (const db::Error& e) {
        ui::showFailure(e, "Błąd otwarcia:  " + osoby.tableName());
        return;
      }
    } else {
      plik = zrzutKartCzasuPracyMiesiaca(karty, z);
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, ui::openFailedText(karty.tableName()));
    return;
  } catch (const core::FileError& e) {
    ui::info("Błąd otwarcia:  " + e.path());
    return;
  }
  ui::info(komunikatZrzutu("Karty czasu pracy", plik));
}

void MInfoHtmlClick() {
  const StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyKsiega || !BazyRejestr) return;
  if (!ui::askYes("Czy przygotować informację o wyniku finansowym w postaci dokumentu dla "
                  "przeglądarki internetowej (infoHtml.htm) ?",
                  ui::mrNo))
    return;
  try {
    // All the data is gathered before the page is written, so a failure in the reading leaves an
    // existing infoHtml.htm untouched.
    const DaneStronyHtml dane =
        daneStronyHtml(BazyKsiega->bKonfig, BazyRejestr->bDekVat7, BazyRejestr->bDekPit5,
                       s.okresRoboczy, core::Date::today());
    zapiszStroneHtml(dane, folderFirmy() + "infoHtml.htm");
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, {}));
  }
}

void mPrzypomnienieZapamietanychInformacjiClick(int tag) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyKsiega) return;
  db::Table& pomoc = BazyKsiega->bBazaPomoc;
  try {
    // The component is closed before its folder, index and table are changed. The index name is
    // emptied while MIEPOMOC.DBF is being prepared and chosen again only afterwards, so the old
    // choice does not get in the way.
    pomoc.close();
    pomoc.setFolder(folderFirmy());
    pomoc.setIndexName("");
    utworzBazeMiesiaca(pomoc, "MIEPOMOC.DBF");
    pomoc.setTableName("MIEPOMOC.DBF");
    pomoc.setIndexName("IWystawion");
    OtwartaTabela praca(pomoc);
    TSzukaj_ZakresDaty zakres;
    // Without a working month there is no first and last day to offer, so the command ends here
    // without a message.
    if (!s.okresRoboczy.isMonth()) return;
    zakres.ustawDateOd(s.okresRoboczy.firstDay());
    zakres.ustawDateDo(s.okresRoboczy.lastDay());
    if (zakres.showModal() != ui::mrOk) return;
    // The form gets its input through the shared state, so both values must be set before it is
    // constructed: the two dates as one text with no separator, and the menu item's tag as an
    // amount in whole units.
    s.parametrOkna = zakres.podajDateOd().toString() + zakres.podajDateDo().toString();
    s.wartoscPrzekazana = core::Currency::fromUnits(tag);
    TPrzypomnieniaInformacji_Tabela tabela;
    tabela.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e,
                    "Pomocnicza baza  danych  (na zapamiętane informacje o pracownikach)  jest  "
                    "niedostępna!    Powtórz za chwilę  ...");
  }
}

}  // namespace

// Closes the year and reports one of several outcomes. The refusals are tested in turn and each
// returns early, so the program's own period and open flag change only after a successful closing.
void MKoniecRokuClick(TMKsiega& okno) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyKsiega) return;
  if (!ui::askYes("Czy wykonać funkcję zamknięcia aktualnego roku podatkowego ?", ui::mrNo)) return;
  if (!moznaZamknacRok(s.okresRoboczy, s.okresKonfiguracji)) {
    ui::info("Funkcję zamknięcia roku można wykonać, jeżeli miesiącem bieżącym jest Grudzień!");
    return;
  }
  const std::string folder = dodajUkosnik(BazyKsiega->bKonfig.folder());
  // The exclusive hold on the company lasts until this function returns, and is taken before any
  // table is touched. When it cannot be had, its own message says why.
  FirmaNaWylacznosc wylacznie(folder, "zamknięcie roku");
  if (!wylacznie.wzieta()) {
    ui::info(wylacznie.komunikat());
    return;
  }
  const WynikZamknieciaRoku w =
      zamknijRok(BazyKsiega->bKonfig, folder, s.okresKonfiguracji.yearText());
  // Rows entered later in the new year's tables come first among the refusals, because repeating
  // the closing would remove or undo them; the message lists them.
  if (!w.wierszeNowegoRoku.empty()) {
    ui::info("Zamknięcie roku nie zostało wykonane: rok " + s.okresKonfiguracji.yearText() +
             " został już raz zamknięty, a w tabelach nowego roku są zapisy i zapłaty "
             "wprowadzone później do przeniesionych dokumentów, które ponowne zamknięcie by "
             "usunęło lub cofnęło:\n" +
             wiersze(w.wierszeNowegoRoku) +
             "\nOtwarty okres firmy pozostaje bez zmian; żadna tabela nie została zmieniona.");
    return;
  }
  // Here some tables were not carried over completely. The open period stays, so the user can
  // remove the cause and run the command again.
  if (!w.bledy.empty()) {
    ui::info(wiersze(w.bledy) +
             "\nZamknięcie roku nie zostało wykonane: dane powyższych tabel nie zostały w całości "
             "przeniesione do nowego roku. Otwarty okres firmy pozostaje bez zmian. Usuń "
             "przyczynę błędu i wykonaj zamknięcie roku ponownie (dane już przeniesione nie "
             "zostaną powtórzone).");
    return;
  }
  if (!w.zamkniety) {
    // A lock is worth a retry; damage or a full disk is named, and a period moved meanwhile
    // by another workstation says so.
    if (w.przyczynaKonfiguracji)
      ui::info(ui::failureText(w.przyczynaKonfiguracji, kKonfigNiedostepny));
    else
      ui::info(
          "Zamknięcie roku nie zostało wykonane: otwarty okres firmy nie jest już grudniem "
          "roku " +
          s.okresKonfiguracji.yearText() + " (rok mógł zostać zamknięty na innym stanowisku).");
    return;
  }
  // Both periods move together to January: closing December 2024 gives January 2025.
  s.okresRoboczy = s.okresKonfiguracji = core::Period::month(s.okresKonfiguracji.year() + 1, 1);
  okno.pokazOkres();
  // The flag is cleared before the window closes, so the handlers that test it do nothing from
  // here on.
  s.czyFirmaOtwarta = false;
  okno.close();
  std::string komunikat = "System zarządzania \"TOLMAR\" jest przygotowany do pracy w nowym roku!";
  // The last two lists are not failures; they add to the message what was merged into existing
  // tables and what concerns days off for holidays.
  if (!w.dopisane.empty())
    komunikat +=
        "\n\nDane przeniesiono do istniejących tabel nowego roku (ich własne wiersze "
        "pozostały, kopie bezpieczeństwa obok):\n" +
        wiersze(w.dopisane);
  if (!w.dniWolneZaSwieta.empty())
    komunikat += "\n\n" + komunikatDniWolnychZaSwieta(w.dniWolneZaSwieta);
  ui::info(komunikat);
}

// Attaches each command to a path made of a top menu's component name and the item's caption, with
// its double spaces kept as in the menu. The lambdas that hold the window do so by reference, so
// it must outlive them.
void podlaczPoleceniaNarzedzi(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MOperacje", "Zakończenie  bieżącego  roku"},
                      [&okno](int) { MKoniecRokuClick(okno); });
  okno.ustawPolecenie(S{"Pomoc1", "Kalkulator odsetek ustawowych"}, [](int) {
    Polecenie p =
        Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Odsetki ustawowe\"!", false);
    // BazyKsiega is read at the click and not while attaching, because main attaches the commands
    // before it creates the data modules.
    p.tabele = {{&BazyKsiega->bStopyUstawowe}};
    wykonajPolecenie(p, formularz<TTabela_UstawowychStopProcentowych>());
  });
  okno.ustawPolecenie(S{"Pomoc1", "Kalkulator odsetek podatkowych"}, [](int) {
    Polecenie p =
        Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Odsetki budżetowe\"!", false);
    p.tabele = {{&BazyKsiega->bStopyBudzetowe}};
    wykonajPolecenie(p, formularz<TTabela_BudzetowychStopProcentowych>());
  });
  okno.ustawPolecenie(S{"Pomoc1", "Kółko i krzyżyk"}, [](int) {
    // The game uses no table, so the command lists none and its message is empty.
    wykonajPolecenie(Polecenie::zKomunikatem({}, false), formularz<TKolkoKrzyzyk>());
  });
  okno.ustawPolecenie(S{"MRejestracja", "Informacja w postaci dokumentu Html"},
                      [](int) { MInfoHtmlClick(); });
  // Both items share one handler, and the tag passed on to the form is what tells them apart.
  for (const char* p :
       {"Przypomnienie zapamiętanych informacji", "Przypomnienie informacji o dacie urodzin, ..."})
    okno.ustawPolecenie(S{"MTabela", p},
                        [](int tag) { mPrzypomnienieZapamietanychInformacjiClick(tag); });
  okno.ustawPolecenie(S{"MWydruk", "Zrzut do arkusza Excel  wszystkich wprowadzonych dokumentów"},
                      [&okno](int) { mZrzutExcelPodatkowaKsiegaClick(okno); });
  // The same handler serves month and year; the flag picks the question, the filter and the dump
  // function.
  okno.ustawPolecenie(
      S{"mKartoteki", "Zrzut do arkusza Excel  \"kart czasu pracy\" za bieżący miesiąc"},
      [&okno](int) { mZrzutDoExcelaKartPracyClick(okno, false); });
  okno.ustawPolecenie(
      S{"mKartoteki", "Zrzut do arkusza Excel  \"kart czasu pracy\" za bieżący rok"},
      [&okno](int) { mZrzutDoExcelaKartPracyClick(okno, true); });
}
