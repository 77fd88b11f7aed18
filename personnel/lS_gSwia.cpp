/*
 * Runs the dialogs for a person's HR documents and the printed summary of documents in a date
 * range. All of it works on the one shared table BazyLista->bSwiadectwo, which the menu functions
 * filter and index before opening and whose filter they clear afterwards. A document's kind
 * travels as a short code: a button hands it to nowyDokument, correction reads it back from
 * SYMBOLDRUK, and both end in pokazEdytor, where edytorDokumentu turns it into a dialog. The grid
 * form also reads bBiorca, so the chosen person has to stay the current row there while the form
 * is open.
 */
#include "personnel/lS_gSwia.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/polecenie.h"
#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "kits/wzor_slownika.h"
#include "personnel/dokumenty_kadr.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lS_dDoku.h"
#include "personnel/lS_dSwia.h"
#include "personnel/lS_eAnek.h"
#include "personnel/lS_eInfo.h"
#include "personnel/lS_ePit2.h"
#include "personnel/lS_ePt12.h"
#include "personnel/lS_eSwia.h"
#include "personnel/lS_eUmow.h"
#include "personnel/lS_eZasw.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/print_target.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/picture_files.h"
#include "platform/reports/printout.h"

using ui::qs;

namespace {

// The table is reached through the global pointer at each call, so BazyLista has to be set up
// before any handler runs.
db::Table& dokumenty() {
  return BazyLista->bSwiadectwo;
}

ui::GridFormDescription opisGSwia() {
  ui::GridFormDescription d;
  d.source = &BazyLista->dsSwiadectwo;
  d.columns = {{"SYMBOLDRUK", "Symbol", 60},
               {"DATADRUKU", "Data dokumentu", 95},
               {"DATAUMOWA", "Data umowy", 85},
               {"LINIANR001", "Pierwsza linia treści dokumentu", 260},
               {"LINIANR002", "c.d. treści dokumentu", 200}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// A closed or empty person table gives an empty text, so the window title then carries only its
// fixed part.
std::string osobaGSwia() {
  db::Table& b = BazyLista->bBiorca;
  if (!b.active() || b.isEmpty()) return {};
  return core::trim(b.fieldByName("Nazwisko").asString()) + " " +
         core::trim(b.fieldByName("PierwszeIm").asString());
}

}  // namespace

// The code is trimmed but then compared exactly, so a padded "PIT-2 " finds its editor while
// "pit-2" gives nullptr. The codes here have to agree with those in the button table of the
// constructor below. The caller still has to set trybEdycji before showing the result.
std::unique_ptr<TOknoEdycjiDokumentu> edytorDokumentu(const std::string& rodzaj) {
  const std::string r = core::trim(rodzaj);
  if (r == "UMOWA") return std::make_unique<TOknoEdycjiUmowyOPrace>();
  if (r == "PIT-2") return std::make_unique<TOknoEdycjiOswiadczeniePit2>();
  if (r == "PIT-12") return std::make_unique<TOknoEdycjiOswiadczeniePit12>();
  if (r == "ANEKS") return std::make_unique<TOknoEdycjiAnksuDoUmowyOPrace>();
  if (r == "SPRACY") return std::make_unique<TOknoEdycjiSwiadectwaPracy>();
  if (r == "ZAŚWIA") return std::make_unique<TOknoEdycjiZaswiadczenie>();
  if (r == "INFORM") return std::make_unique<TOknoEdycjiInformacja>();
  return nullptr;
}

TSwiadectwoUmowyAneksy::TSwiadectwoUmowyAneksy(QWidget* rodzic)
    : ui::GridForm(opisGSwia(), rodzic) {
  TabelaDokument = grid();
  stronaWierszy(*this, 19);
  addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  addCommand("KlawDruk", "Wydruk", ui::icons::kPrint, [this] { KlawDrukClick(); });
  addExitCommand(" Wyjście");
  TabelaDokument->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });

  auto* prawy = new QWidget(this);
  prawy->setFixedWidth(354);
  auto* kolumna = new QVBoxLayout(prawy);
  // These labels are bound to the documents, not to bBiorca, so they show the personal data held
  // in the current document row.
  for (const char* p : {"NAZWISKO", "PIERWSZEIM", "BIORKODPOC", "BIORMIEJSC", "BIORCULICA",
                        "BIORNRDOMU", "BIORCLOKAL"}) {
    auto* l = new ui::DBLabel(prawy);
    l->bind(&BazyLista->dsSwiadectwo, p);
    l->setObjectName(qs(p));
    kolumna->addWidget(l);
  }
  // Each entry holds the address of a member pointer, so the loop can both build the button and
  // store it in its public field. A new kind needs an entry here and a branch in edytorDokumentu.
  struct Przycisk {
    QPushButton** przycisk;
    const char* nazwa;
    const char* podpis;
    const char* rodzaj;
  } przyciski[] = {{&BitBtn7, "BitBtn7", "Wystawienie Umowy o pracę", "UMOWA"},
                   {&BitBtn8, "BitBtn8", "Oświadczenie pracownika PIT-2 ", "PIT-2"},
                   {&BitBtn9, "BitBtn9", "Oświadczenie pracownika PIT-12", "PIT-12"},
                   {&BitBtn10, "BitBtn10", "Wystawienie Aneksu do Umowy o pracę", "ANEKS"},
                   {&BitBtn11, "BitBtn11", "Wystawienie Świadectwa pracy", "SPRACY"},
                   {&BitBtn1, "BitBtn1", "Zaświadczenie o zatrudnieniu (zarobkach)", "ZAŚWIA"},
                   {&BitBtn2, "BitBtn2", "Informacja dla pracownika", "INFORM"}};
  for (const Przycisk& p : przyciski) {
    auto* b = new QPushButton(qs(p.podpis), prawy);
    b->setObjectName(qs(p.nazwa));
    // The click handler runs long after this local table is gone, so it captures its own copy of
    // the code.
    const std::string rodzaj = p.rodzaj;
    connect(b, &QPushButton::clicked, this, [this, rodzaj] { nowyDokument(rodzaj); });
    kolumna->addWidget(b);
    *p.przycisk = b;
  }
  const ui::PrintTargetChoice cel = ui::makePrintTargetChoice(this, Qt::Vertical);
  drukCzyGrafika = cel.group;
  kolumna->addWidget(cel.box);
  kolumna->addStretch();
  setDetailPanel(prawy);
}

void TSwiadectwoUmowyAneksy::formActivate() {
  setWindowTitle(qs(osobaGSwia() + "  Tabela wystawionych dokumentów."));
  ui::GridForm::formActivate();
}

// Runs one editing session: opens the tables the kind needs, prepares the start value, shows the
// editor, then posts or cancels the row. The result is true once the document row itself has been
// posted; it says nothing about bInformacja.
bool TSwiadectwoUmowyAneksy::pokazEdytor(const std::string& rodzaj, bool nowy) {
  TBazyLista& b = *BazyLista;
  const bool informacja = rodzaj == "INFORM";
  ui::TableGuard tabele;
  if (!tabele.open(b.bDawca, (rodzaj == "ANEKS" || rodzaj == "SPRACY")
                                 ? "Błąd otwarcia:  " + ui::tableFileName(b.bDawca)
                                 : std::string()))
    return false;
  if (informacja && !tabele.open(b.bInformacja)) return false;
  db::Table& d = dokumenty();
  // The start date is passed as text through the shared program state, so it has to be in place
  // before the editor is made below. An annex gets the date found by dataUmowyDlaAneksu, a work
  // certificate the PRZYJECIE date, or an empty text when that date is empty. Correcting an
  // existing document leaves parametrOkna alone.
  if (nowy && rodzaj == "ANEKS") MKsiega().parametrOkna = dataUmowyDlaAneksu(d, b.bBiorca);
  if (nowy && rodzaj == "SPRACY") {
    const core::Date p = b.bBiorca.fieldByName("PRZYJECIE").asDate();
    MKsiega().parametrOkna = p.isEmpty() ? std::string() : p.toString();
  }
  bool zapisany = false;
  // An exception from the editor leaves this at mrNone, so the post is skipped and the unfinished
  // row goes to the cancel at the end.
  int wynik = ui::mrNone;
  try {
    std::unique_ptr<TOknoEdycjiDokumentu> edytor = edytorDokumentu(rodzaj);
    if (!edytor) return false;
    edytor->trybEdycji = nowy ? TrybEdycji::Nowy : TrybEdycji::Poprawa;
    wynik = edytor->showModal();
  } catch (const db::Error& e) {
    ui::showRowError(e, d);
  } catch (const std::exception& e) {
    ui::showFailure(e, rodzaj == "SPRACY" ? "Błąd:  \"Świadectwo pracy\""
                       : rodzaj == "ANEKS"
                           ? "Błąd:  \"Aneks\""
                           : "Błąd w przygotowaniu tabeli \"Dokumenty pracownika\"");
  }
  try {
    // A row already in Browse has nothing pending, so OK alone is not enough reason to post.
    if (wynik == ui::mrOk && d.state() != db::DataSetState::Browse) {
      d.post();
      zapisany = true;
      // The information row comes second: if the document's post throws, this line is not reached
      // and no information is stored without its document.
      if (informacja && b.bInformacja.state() != db::DataSetState::Browse) b.bInformacja.post();
    }
  } catch (const db::Error& e) {
    ui::showRowError(e, d);
  }
  // Clears up after each path that did not post: a refused dialog, an exception or a failed post.
  // After a successful post the state is Browse and nothing happens.
  if (d.state() != db::DataSetState::Browse) d.cancel();
  if (informacja && b.bInformacja.active() && b.bInformacja.state() != db::DataSetState::Browse)
    b.bInformacja.cancel();
  TabelaDokument->setFocus();
  return zapisany;
}

void TSwiadectwoUmowyAneksy::nowyDokument(const std::string& rodzaj) {
  pokazEdytor(rodzaj, true);
}

void TSwiadectwoUmowyAneksy::KlawPoprawClick() {
  db::Table& d = dokumenty();
  if (!d.active() || d.isEmpty()) return;
  // The trim matters because pokazEdytor compares the code with "INFORM", "ANEKS" and "SPRACY"
  // without trimming it again.
  const std::string rodzaj = core::trim(d.fieldByName("SYMBOLDRUK").asString());
  // A symbol missing from the list of known kinds is ignored silently, before any table is opened.
  if (!rodzajDokumentuKadr(rodzaj)) return;
  pokazEdytor(rodzaj, false);
}

void TSwiadectwoUmowyAneksy::KlawUsunClick() {
  db::Table& d = dokumenty();
  if (!d.active() || d.isEmpty()) return;
  const std::string pytanie = "Czy usunąć z tabeli pozycję:  \"" +
                              core::trim(d.fieldByName("SYMBOLDRUK").asString()) + "\" ?";
  runDelete(pytanie, ui::mrYes);
}

// Builds one printout and sends it either to the printer or to picture files, depending on
// drukCzyGrafika. The configuration table is required, as PATH4 for the picture names comes from
// it.
void TSwiadectwoUmowyAneksy::KlawDrukClick() {
  db::Table& d = dokumenty();
  if (!d.active() || d.isEmpty()) return;
  const RodzajDokumentu* rodzaj = rodzajDokumentuKadr(d.fieldByName("SYMBOLDRUK").asString());
  if (!rodzaj) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig))) return;
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(MKsiega());
  bool oszczedny = false;
  {
    // This table is needed for a single flag, so it gets its own short scope. If it cannot be
    // opened, oszczedny stays false and the printing goes on.
    db::Table& druki = BazyKsiega->bKonfigDruki;
    ui::TableGuard t;
    if (t.open(druki, "Błąd otwarcia:  " + ui::tableFileName(druki)))
      oszczedny = core::trim(druki.fieldByName("WOszczedny").asString()) == "O";
  }
  const bool swiadectwo = rodzaj->kod == "SPRACY";
  try {
    std::unique_ptr<TWydrukDokumentu> w = wydrukDokumentu(d, oszczedny);
    if (drukCzyGrafika->checkedId() == 0) {
      // Only the work certificate, which may have two pages, keeps the user's two-sided setting.
      if (!swiadectwo) ustawienia.duplex = false;
      ustawienia.economy = oszczedny;
      rep::printAsSettings(w->QuickRep1, ustawienia, rodzaj->bladWydruku, this,
                           urzadzeniaWydruku());
      zapamietajDrukarke(ustawienia, MKsiega());
    } else {
      const rep::Document dok = w->QuickRep1.prepare();
      const std::string path4 = konfig.fieldByName("PATH4").asString();
      const std::string nazwisko = d.fieldByName("Nazwisko").asString();
      const long long nr = d.fieldByName("NrPracowni").asInteger();
      // At most two pages are saved for a work certificate and one for other kinds, never more
      // than the printout has. With a single prepared page the certificate's loop stops after s =
      // 1; with none, baza stays empty.
      const int stron = swiadectwo ? 2 : 1;
      std::string baza;
      for (int s = 1; s <= stron && s <= dok.pageCount(); ++s) {
        // A certificate passes its page number 1 or 2 for the file name, while the other kinds
        // pass 0. The page list counts from zero, hence s - 1 below.
        baza = nazwaObrazuDokumentu(path4, *rodzaj, nazwisko, nr, swiadectwo ? s : 0);
        rep::savePage(dok.pages[static_cast<std::size_t>(s - 1)], baza,
                      formatGrafiki(MKsiega().formatPlikuGraficznego));
      }
      // An empty baza means that no page was saved, so there is no file to announce.
      if (!swiadectwo && !baza.empty())
        ui::info(rodzaj->poczatekKomunikatu + core::trim(nazwisko) + rodzaj->koniecKomunikatu +
                 "\r\"" + baza + "\"");
    }
  } catch (const std::exception&) {
    ui::info(rodzaj->bladWydruku);
  }
  TabelaDokument->setFocus();
}

// The nested scopes set the order: the document table's guard ends before that table's filter is
// removed, and the guard of bBiorca ends before its filter is cleared. The person table stays open
// around the form because the title and the new documents read the person from it.
void mUmowaAneksyClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  TBazyLista& b = *BazyLista;
  db::Table& d = b.bSwiadectwo;
  {
    ui::TableGuard biorcy;
    if (!biorcy.open(b.bBiorca,
                     "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    "
                     "Powtórz za chwilę  ..."))
      return;
    TSzukaj_Pracownikow wybor;
    wybor.RadioGroup1Tag = 3;
    // OK on an empty list is treated like a refusal, since there would be no NrPracowni to filter
    // by.
    if (wybor.showModal() == ui::mrOk && !b.bBiorca.isEmpty()) {
      d.setFilter(filtrDokumentowOsoby(b.bBiorca.fieldByName("NrPracowni").asInteger()));
      d.setFiltered(true);
      d.setIndexName("IdataDruku");
      {
        ui::TableGuard t;
        if (t.open(d,
                   "Baza  danych  z dokumentami pracowników  jest  niedostępna!    Powtórz za "
                   "chwilę  ...")) {
          try {
            TSwiadectwoUmowyAneksy f;
            f.showModal();
          } catch (const std::exception& e) {
            ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Dokumenty pracownika\"");
          }
        }
      }
      // Reached also when the table failed to open or the form threw, so one person's filter does
      // not stay on the shared table.
      d.setFiltered(false);
      d.setFilter({});
    }
  }
  b.bBiorca.setFiltered(false);
  b.bBiorca.setFilter({});
}

void mWszystkieDokumentyClick(int tag) {
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  // The proposed range runs from the first day of the working period to the end of that month: 1
  // April gives 1 to 30 April.
  const core::Date od = stan.okresRoboczy.firstDay();
  TSzukaj_ZakresDaty zakres;
  zakres.ustawDateOd(od);
  zakres.ustawDateDo(ostatniDzienMiesiaca(od));
  if (zakres.showModal() != ui::mrOk) return;
  core::Date dataOd, dataDo;
  try {
    dataOd = zakres.podajDateOd();
    dataDo = zakres.podajDateDo();
  } catch (const std::exception&) {
    // Sound fallback: nothing is printed over a range that is not one.
    return;
  }
  db::Table& konfig = BazyKsiega->bKonfig;
  db::Table& d = BazyLista->bSwiadectwo;
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Błąd otwarcia:  konfiguracja programu.    Powtórz za chwilę  ..."))
    return;
  // The filter is set only after the configuration has opened, so the early return above has
  // nothing to undo.
  d.setFilter(filtrZestawieniaDokumentow(tag, dataOd, dataDo));
  d.setFiltered(true);
  d.setIndexName("IdataDruku");
  if (tabele.open(d, "Błąd otwarcia:  " + d.folder() + ui::tableFileName(d) +
                         "    Powtórz za chwilę  ...") &&
      !d.isEmpty()) {
    // Without a document in the range the summary has no page: nothing is printed.
    try {
      rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
      TSwiadectwoUmowyAneksy_Wydruk w(d, konfig.fieldByName("FIRMADRUK").asString(),
                                      konfig.fieldByName("MIASTODRUK").asString(),
                                      stan.dataPodpowiadana.toString());
      // The printer choice is remembered only when printAsSettings reports success. There is no
      // form behind this command, hence the null parent.
      if (rep::printAsSettings(w.QuickRep1, ustawienia,
                               "Błąd w przygotowaniu tabeli \"Dokumenty pracownika\"", nullptr,
                               urzadzeniaWydruku()))
        zapamietajDrukarke(ustawienia, stan);
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Dokumenty pracownika\"");
    }
  }
  // The guard would otherwise last to the end of the function; closing here lets the filter be
  // removed from a table that is no longer in use, as in mUmowaAneksyClick.
  tabele.closeAll();
  d.setFiltered(false);
  d.setFilter({});
}
