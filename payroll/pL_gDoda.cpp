#include "payroll/pL_gDoda.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "payroll/listy_dodatkowe.h"
#include "payroll/pL_eDoda.h"
#include "payroll/pL_gList.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_failure.h"
#include "platform/forms/table_guard.h"

using ui::qs;
using ui::ss;

namespace {

const std::string kBladPlatnika =
    "Baza  danych  (z informacjami o Płatniku składek)  jest  niedostępna!    Powtórz  operację  "
    "za  chwilę  ...";

db::Table& lista() {
  return BazyLista->bListaPlac;
}

ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.source = &BazyLista->dsListaPlac;
  d.columns = kolumnyListyPlac();
  d.searchCaption = " Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"NAZWISKO", "NRPRACOWNI"};
  d.contains = [](const std::string& tekst, const std::string& wartosc) {
    return zawieraTekst(tekst, wartosc) || core::trim(wartosc) == core::trim(tekst);
  };
  return d;
}

// Shows the editor over the row in edit or insert state; mrOk posts, anything else cancels.
void edytuj(QWidget* rodzic, bool zatwierdzWlaczony) {
  db::Table& t = lista();
  try {
    TEdycja_Dodatkowej_ListyPlac e(rodzic);
    e.KlawDobrze->setEnabled(zatwierdzWlaczony);
    if (e.showModal() == ui::mrOk)
      t.post();
    else
      t.cancel();
  } catch (const db::Error& e) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::showRowError(e, t);
  } catch (const std::exception& e) {
    // A new row never stays half filled in the table.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::error(ui::tableFailureText(e, kBladPlatnika));
  }
  t.refresh();
}

}  // namespace

TTabela_Dodatkowej_ListyPlac::TTabela_Dodatkowej_ListyPlac(int tag, QWidget* rodzic)
    : ui::GridForm(opis(), rodzic), tag_(tag) {
  Tag = tag;
  setDetailPanel(panelWierszaListy(&BazyLista->dsListaPlac, this));
  addCommand("KlawPokaz", "- Pokaż", "document-preview", [this] { KlawPokazClick(); });
  addCommand(
      "KlawNowy", "- Nowy", "document-new", [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  addCommand(
      "KlawPopraw", "- Popraw", "document-edit", [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addDeleteCommand([](db::DataSet&) { return std::string("Czy usunąć bieżący rekord?"); });
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addCommand("KlawZmienLista", "zmień daty i nazwę", "view-calendar",
             [this] { KlawZmienListaClick(); });
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });

  PanelDat = new QWidget(this);
  auto* rzad = new QHBoxLayout(PanelDat);
  MaskEdit1 = poleBelkiListy(PanelDat, rzad, this, "Wprowadź datę wypłaty listy płac :", 10, true);
  MaskEdit2 = poleBelkiListy(PanelDat, rzad, this, "Wprowadź datę wpłaty podat. dochod.:", 10, true);
  Edit1 = poleBelkiListy(PanelDat, rzad, this, "Wprowadź nazwę listy płac : ", 20, false);
  rzad->addStretch();
  addBar(PanelDat);
  PanelDat->hide();
}

void TTabela_Dodatkowej_ListyPlac::formActivate() {
  StanProgramu& s = MKsiega();
  db::Table& t = lista();
  if (t.active() && !t.isEmpty())
    s.parametrOkna =
        s.parametrOkna.substr(0, 3) + core::trim(t.fieldByName("LpNrReczny").asString());
  const std::string N = s.parametrOkna.substr(0, 3);
  const std::string S = s.parametrOkna.size() > 3 ? core::left(s.parametrOkna.substr(3), 20) : "";
  const std::string C = nazwaMiesiaca(2, std::atoi(s.miesiacRoboczy.c_str()), s.rokRoboczy);
  const std::string rodzaj = tag_ == 1   ? "\" (dla osób zarządzających)  za miesiąc  "
                             : tag_ == 2 ? "\" (zryczałtowany podatek dochodowy) za miesiąc  "
                                         : "\"   za miesiąc  ";
  setWindowTitle(qs(" ::..  Dodatkowa lista płac  nr " + N + " \"" + S + rodzaj + C + "  ..::"));
  ui::GridForm::formActivate();
}

bool TTabela_Dodatkowej_ListyPlac::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::KeyPress &&
      (obiekt == MaskEdit1 || obiekt == MaskEdit2 || obiekt == Edit1)) {
    const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (enter && obiekt == MaskEdit1) {
      MaskEdit2->setFocus();
      return true;
    }
    if (enter && obiekt == MaskEdit2) {
      Edit1->setFocus();
      return true;
    }
    if (obiekt == Edit1 && enter) {
      zatwierdzDaneListy();
      return true;
    }
    if (obiekt == Edit1 && k == Qt::Key_Escape) {
      zamknijDaneListy();
      return true;
    }
  }
  return ui::GridForm::eventFilter(obiekt, zdarzenie);
}

void TTabela_Dodatkowej_ListyPlac::KlawNowyClick() {
  StanProgramu& s = MKsiega();
  db::Table& biorcy = BazyLista->bBiorca;
  ui::TableGuard osoby({{&biorcy,
                         "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    "
                         "Powtórz  operację  za  chwilę  ..."}});
  if (!osoby) return;
  Rekord osoba;
  {
    TSzukaj_Pracownikow wybor(this);
    wybor.RadioGroup1Tag = tag_ == 0 ? 3 : 5;
    const int wynik = wybor.showModal();
    if (wynik != ui::mrOk && wynik != ui::mrYes) {
      biorcy.setFiltered(false);
      return;
    }
    osoba = Rekord::zBiezacego(biorcy);
  }
  biorcy.setFiltered(false);
  db::Table& t = lista();
  ui::TableGuard dawca({{&BazyLista->bDawca, kBladPlatnika}});
  if (!dawca) return;
  try {
    BazyLista->bDawca.first();
    const Rekord d = Rekord::zBiezacego(BazyLista->bDawca);
    const int rok = std::atoi(s.rokRoboczy.c_str()), mc = std::atoi(s.miesiacRoboczy.c_str());
    const Rekord w = nowyWierszDodatkowy(rodzajListyDodatkowej(tag_), s.parametrOkna, rok, mc,
                                         dataWyplatyDodatkowej(s.dataPodpowiadana, rok, mc), osoba,
                                         d, dodajUkosnik(t.folder()));
    t.append();
    w.zapisz(t);
  } catch (const std::exception& e) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::error(ui::tableFailureText(e, kBladPlatnika));
    return;
  }
  edytuj(this, false);
  grid()->setFocus();
}

void TTabela_Dodatkowej_ListyPlac::KlawPoprawClick() {
  db::Table& t = lista();
  if (t.isEmpty()) return;
  ui::TableGuard dawca({{&BazyLista->bDawca, kBladPlatnika}});
  if (!dawca) return;
  try {
    t.edit();
  } catch (const db::Error& e) {
    ui::showRowError(e, t);
    return;
  }
  edytuj(this, true);
  grid()->setFocus();
}

void TTabela_Dodatkowej_ListyPlac::KlawPokazClick() {
  if (lista().isEmpty()) return;
  ui::TableGuard dawca({{&BazyLista->bDawca, kBladPlatnika}});
  if (!dawca) return;
  try {
    TEdycja_Dodatkowej_ListyPlac e(this);
    e.tylkoPokaz();
    e.showModal();
  } catch (const std::exception& e) {
    ui::error(ui::tableFailureText(e, kBladPlatnika));
  }
  grid()->setFocus();
}

void TTabela_Dodatkowej_ListyPlac::KlawZmienListaClick() {
  db::Table& t = lista();
  if (t.isEmpty()) return;
  MaskEdit1->setText(qs(t.fieldByName("DataWypla").asDate().toString()));
  MaskEdit2->setText(qs(t.fieldByName("DatPodatek").asDate().toString()));
  Edit1->setText(qs(core::trim(t.fieldByName("LpNrReczny").asString())));
  grid()->setEnabled(false);
  if (QPushButton* b = command("KlawExit")) b->hide();
  PanelDat->show();
  MaskEdit1->setFocus();
}

void TTabela_Dodatkowej_ListyPlac::zatwierdzDaneListy() {
  const std::string w = core::trim(ss(MaskEdit1->text())), p = core::trim(ss(MaskEdit2->text()));
  if (w.empty() || p.empty()) {
    // A list is never given a date that is none.
    ui::error("Wprowadź obie daty: wypłaty listy płac i wpłaty podatku dochodowego.");
    MaskEdit1->setFocus();
    return;
  }
  try {
    const core::Date W = core::Date::parse(w), T = core::Date::parse(p);
    zmienDatyINazweListy(lista(), W, T, ss(Edit1->text()));
  } catch (const core::DateError&) {
    ui::error("Wprowadzony tekst  \"" + w + "\"  nie jest prawidłową datą!  Powtórz ...");
  } catch (const db::Error& e) {
    ui::showRowError(e, lista());
  }
  zamknijDaneListy();
}

void TTabela_Dodatkowej_ListyPlac::zamknijDaneListy() {
  PanelDat->hide();
  grid()->setEnabled(true);
  if (QPushButton* b = command("KlawExit")) b->show();
  grid()->setFocus();
}
