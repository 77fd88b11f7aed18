/*
 * Lets the user browse and print the payroll rows that match a criterion code. przygotuj copies
 * the matching rows into a work table and opens a query over it, the grid shows that query, and
 * both print commands read the same query. The code, the window title and the working month travel
 * through MKsiega(), while the tables and the query belong to the shared BazyLista. The destructor
 * therefore has to return those shared objects to their ordinary settings.
 */
#include "payroll/pL_pKryt.h"

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "data/znaki.h"
#include "kits/postep_glowny.h"
#include "kits/strony_wydruku.h"
#include "payroll/lD_dList.h"
#include "payroll/lL_dList.h"
#include "payroll/lL_wDoda.h"
#include "payroll/pL_dKryt.h"
#include "payroll/pL_gList.h"
#include "payroll/przegladanie_list.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/forms/print_target.h"
#include "platform/forms/qt_text.h"

#include <QBoxLayout>

namespace {

ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.source = &BazyLista->dsBazaPomoc;
  // A column counts as an amount when its name has ten characters and ends in M4, as LISTA007M4
  // does: substr(8) leaves "M4". Three columns with other names are added by hand. The length test
  // comes first, because substr(8) throws on a name shorter than eight characters.
  d.columns = kolumnyListyPlac();
  // The query's amounts as the payroll table shows them.
  for (ui::GridColumn& k : d.columns)
    if ((k.field.size() == 10 && k.field.substr(8) == "M4") || k.field == "LPKOSZTY" ||
        k.field == "LPULGA" || k.field == "PRACODAWCA")
      k.text = [pole = k.field](db::DataSet& t) {
        return core::formatFloat(",0.00;", t.fieldByName(pole).asCurrency());
      };
  d.searchCaption = " Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"NAZWISKO", "NRPRACOWNI"};
  // Equality after trimming is a hit as well, so a value padded with spaces still matches the
  // typed text.
  d.contains = [](const std::string& tekst, const std::string& wartosc) {
    return zawieraTekst(tekst, wartosc) || core::trim(wartosc) == core::trim(tekst);
  };
  return d;
}

// Builds the selection before the grid binds to it: NAZWISKO.DBF made afresh and filled, the
// query over it opened, the file then held exclusively.
int przygotuj() {
  StanProgramu& s = MKsiega();
  TBazyLista& bl = *BazyLista;
  // The code arrives as a currency amount; integer division by the scale drops any fraction, so
  // 21.00 gives 21.
  const int kod = static_cast<int>(s.wartoscPrzekazana.raw() / core::Currency::kScale);
  const std::string C = nazwaMiesiaca(2, s.okresRoboczy);
  std::string numer, skladnik;
  // These three codes need one particular additional list. The dialog's answer comes back in
  // parametrOkna and its first three characters are the number, so it has to be read before the
  // title overwrites parametrOkna further down.
  if (kod == 2 || kod == 5 || kod == 7) {
    TWybor_Dodatkowej_ListyPlac wybor;
    wybor.pokazNazwe(false);
    wybor.showModal();
    numer = s.parametrOkna.substr(0, 3);
  }
  const KryteriumListy k = kryteriumListy(kod);
  // From code 21 on, the title also names the pay component. The first eight characters of the
  // column lead to its two name fields: LISTA007M4 gives LISTA007, then LISTA007M1 and LISTA007M2,
  // joined by a space. If the table cannot be read, the user sees the message and the browse goes
  // on with the name left empty.
  if (kod >= 21 && !k.pole.empty()) {
    try {
      OtwartaTabela d(bl.bDawca);
      d->first();
      const std::string g = k.pole.substr(0, 8);
      if (!d->isEmpty())
        skladnik = core::trim(d->fieldByName(g + "M1").asString()) + " " +
                   core::trim(d->fieldByName(g + "M2").asString());
    } catch (const std::exception& e) {
      ui::error(ui::failureText(e, "Błąd otwarcia:  " + bl.bDawca.tableName()));
    }
  }
  s.parametrOkna = tytulPrzegladania(kod, C, numer, skladnik);
  PostepGlowny postep(4);
  postep.krok();
  const std::string folder = dodajUkosnik(bl.bListaPlac.folder());
  db::Table& pomoc = bl.bBazaPomoc;
  // The table object is shared and may still be open from earlier use, so it is closed before its
  // folder and file name change.
  if (pomoc.active()) pomoc.close();
  pomoc.setFolder(folder);
  pomoc.setTableName("NAZWISKO.DBF");
  utworzListePlac(pomoc, "NAZWISKO.DBF");
  pomoc.setIndexName("");
  postep.krok();
  {
    OtwartaTabela nazwiska(pomoc, Dostep::Wylaczny);
    const std::string plik = "LpMc" + s.okresRoboczy.yearText() + ".dbf";
    // A year without a payroll file is no error: the fresh work table stays empty and the grid
    // opens with no rows. A failure while reading the file is reported, and the form still opens.
    if (core::fileExistsIgnoreCase(folder, plik)) {
      try {
        db::Table lista;
        lista.setFolder(folder);
        lista.setTableName(plik);
        lista.open();
        wybierzWierszeWgKryterium(lista, pomoc, kod, s.okresRoboczy, numer);
      } catch (const std::exception& e) {
        ui::error(ui::failureText(e, "Błąd otwarcia:  " + plik));
      }
    }
  }
  postep.krok();
  db::Query& q = bl.bQueryPomoc;
  if (q.active()) q.close();
  // The result is read-only while this form uses the query; the destructor sets requestLive back
  // to true.
  q.requestLive = false;
  q.clearSql();
  q.addSql(db::selectAllFrom(folder + "NAZWISKO.DBF") + " ORDER BY NAZWISKO");
  q.open();
  bl.dsBazaPomoc.dataSet = &q;
  // Nobody else rebuilds the work table while it is shown.
  pomoc.setExclusive(true);
  pomoc.open();
  postep.krok();
  return kod;
}

}  // namespace

// The comma expression runs przygotuj before the base class is built, because the grid needs its
// data source ready. The returned code is dropped there, as kod_ cannot be set before the base
// exists, and is worked out again in the body. wartoscPrzekazana must hold the criterion code when
// the form is created.
TListyPlac_Przegladanie::TListyPlac_Przegladanie(QWidget* rodzic)
    : ui::GridForm((przygotuj(), opis()), rodzic) {
  kod_ = static_cast<int>(MKsiega().wartoscPrzekazana.raw() / core::Currency::kScale);
  setWindowTitle(ui::qs(MKsiega().parametrOkna));
  setDetailPanel(panelWierszaListy(&BazyLista->dsBazaPomoc, this));
  KlawDrukuj = addCommand(
      "KlawDrukuj", "Wydruk", "print", [this] { KlawDrukujClick(); }, 0, false);
  KlawSkrocony = addCommand(
      "KlawSkrocony", "Skrócony wydruk", "print", [this] { KlawSkroconyClick(); }, 0, false);
  KlawSkrocony->setEnabled(kod_ < 2 || kod_ > 12);
  const ui::PrintTargetChoice cel = ui::makePrintTargetChoice(this, Qt::Horizontal);
  drukCzyGrafika = cel.group;
  commandRow()->addWidget(cel.box);
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

std::string TListyPlac_Przegladanie::KlawDrukujClick() {
  TBazyLista& bl = *BazyLista;
  db::DataSet& q = bl.bQueryPomoc;
  std::string plik;
  if (!q.active() || q.isEmpty()) return plik;
  StanProgramu& s = MKsiega();
  const std::string tytul = ui::ss(windowTitle());
  s.parametrOkna = tytul;
  // Codes 2 to 7 print in the layout of the additional list, the others in that of the basic
  // payroll.
  const bool dodatkowe = kod_ >= 2 && kod_ <= 7;
  try {
    OtwartaTabela dawca(bl.bDawca);
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    const std::string blad =
        dodatkowe ? "Błąd w przygotowaniu wydruku \"LD\"" : "Błąd w przygotowaniu wydruku \"LP\"";
    try {
      // The browse's rows are persons on both printouts.
      const core::Currency kod = s.wartoscPrzekazana;
      // The report is built with 3 or 0 in wartoscPrzekazana instead of the criterion code.
      // Przywroc puts the code back when the block ends, also when building or printing throws.
      s.wartoscPrzekazana = core::Currency::fromUnits(dodatkowe ? 3 : 0);
      struct Przywroc {
        StanProgramu& s;
        core::Currency kod;
        ~Przywroc() { s.wartoscPrzekazana = kod; }
      } przywroc{s, kod};
      // One of the two pointers is filled, and both live until the inner block ends, so the
      // reference raport stays valid through the printing.
      std::unique_ptr<TWydruk_ListyPlac> lista;
      std::unique_ptr<TWydruk_Dodatkowej_ListyPlac> dodatkowa;
      if (dodatkowe)
        dodatkowa = std::make_unique<TWydruk_Dodatkowej_ListyPlac>(q, *konfig, *dawca);
      else
        lista = std::make_unique<TWydruk_ListyPlac>(q, *konfig, *dawca);
      rep::Report& raport = dodatkowe ? dodatkowa->QuickRep1 : lista->QuickRep1;
      plik = drukujLubZapiszStrony(
          raport, drukCzyGrafika->checkedId() == 1, konfig->fieldByName("PATH4").asString(),
          dodatkowe ? "ListyDodatkowePrzeglądanie_" : "ListyPrzeglądanie_",
          dodatkowe ? "Przeglądane listy dodatkowe,specjalne zostały zapisane w pliku:"
                    : "Przeglądane listy płac zostały zapisane w pliku:",
          blad, this);
    } catch (const std::exception& e) {
      ui::showFailure(e, blad);
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + bl.bDawca.tableName());
  }
  // The report works on the very query the grid shows, so the browse is put back on its first row
  // afterwards.
  q.first();
  grid()->setFocus();
  return plik;
}

std::string TListyPlac_Przegladanie::KlawSkroconyClick() {
  TBazyLista& bl = *BazyLista;
  db::DataSet& q = bl.bQueryPomoc;
  std::string plik;
  const KryteriumListy k = kryteriumListy(kod_);
  // The short printout needs a component column, so it runs for codes from 21 up that have one;
  // otherwise it returns an empty name and shows nothing.
  if (kod_ < 21 || k.pole.empty() || !q.active() || q.isEmpty()) return plik;
  const std::string blad = "Błąd w przygotowaniu wydruku \"Skrót LP\"";
  try {
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    try {
      TWydruk_ListyPlac_Kryterium w(q, *konfig, ui::ss(windowTitle()), k.pole,
                                    MKsiega().dataPodpowiadana.toString());
      plik = drukujLubZapiszStrony(w.QuickRep1, drukCzyGrafika->checkedId() == 1,
                                   konfig->fieldByName("PATH4").asString(), "ListyKryterium_",
                                   "Przeglądane listy płac zostały zapisane w pliku:", blad, this);
    } catch (const std::exception& e) {
      ui::showFailure(e, blad);
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + BazyKsiega->bKonfig.tableName());
  }
  q.first();
  grid()->setFocus();
  return plik;
}

TListyPlac_Przegladanie::~TListyPlac_Przegladanie() {
  TBazyLista& bl = *BazyLista;
  // The data source is detached first: this body runs before the base class destroys the grid,
  // which would otherwise still be bound to a query that is being closed.
  bl.dsBazaPomoc.dataSet = nullptr;
  // An exception leaving a destructor would end the program, so failures stop here. The exclusive
  // flag is cleared after the table is closed, ready for the next user of the shared table object.
  try {
    bl.bQueryPomoc.close();
    bl.bQueryPomoc.unprepare();
    bl.bQueryPomoc.requestLive = true;
    bl.bBazaPomoc.close();
    bl.bBazaPomoc.setExclusive(false);
  } catch (...) {
    // Sound fallback: closing the form after a failure: the first failure is the one the user read.
  }
}
