/*
 * Builds the grid of yearly tax scales and, beside it, an HTML table of the scale for the row the
 * shared cursor stands on. The constructor wires the panel to the ROK field and adds the commands;
 * new and edit open TPodatekDochodowy_Edycja, while the repeat command skips the form and writes
 * through powtorzOstatniRok. The grid, the panel and the repeat command all work on the one
 * income-tax table held in BazyKsiega, so BazyKsiega must exist before this form is built.
 */
#include "ledger/kT_gDoch.h"

#include <QLabel>

#include "data/GBazy.h"
#include "ledger/kT_eDoch.h"
#include "ledger/skala_podatku.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/error.h"
#include "platform/forms/field_link.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

ui::GridFormDescription opisGDoch() {
  ui::GridFormDescription d;
  d.caption =
      " ::..  Skala podatkowa oraz pozostałe parametry niezbędne do prawidłowego ustalenia "
      "wysokości podatku dochodowego  ..::";
  d.source = &BazyKsiega->dsDochodowy;
  d.columns = {{"ROK", "Rok", 60},
               {"PODSTAWA0", "Ulga podatkowa", 120},
               {"STOPA1", "Stopa (1) %", 90},
               {"PODSTAWA1", "Podstawa (1)", 120},
               {"STOPA2", "Stopa (2) %", 90},
               {"PODSTAWA2", "Podstawa (2)", 120},
               {"STOPA3", "Stopa (3) %", 90},
               {"PODLINIOWY", "Podatek liniowy", 120}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

ui::EditFlow edycjaGDoch(const char* bladFormularza) {
  ui::EditFlow f;
  f.makeForm = [] { return std::make_unique<TPodatekDochodowy_Edycja>(); };
  f.formFailureText = bladFormularza;
  return f;
}

// An amount as text with two decimals and thousands grouping; the panel uses it for bases and the
// relief, while rates are shown as the field's own text.
std::string kwotaGDoch(db::DataSet& t, const char* pole) {
  return core::formatFloat(",0.00", t.fieldByName(pole).asCurrency());
}

}  // namespace

TPodatekDochodowy_Tabela::TPodatekDochodowy_Tabela(QWidget* parent)
    : ui::GridForm(opisGDoch(), parent) {
  lSkala = new QLabel(this);
  lSkala->setObjectName("lSkala");
  lSkala->setMinimumWidth(340);
  lSkala->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  lSkala->setTextFormat(Qt::RichText);
  setDetailPanel(lSkala);
  // pokazSkale is the link's callback for ROK, which lets the panel follow the row; the label must
  // therefore exist before this point.
  link_ = std::make_unique<ui::FieldLink>([this] { pokazSkale(); });
  link_->bind(&BazyKsiega->dsDochodowy, "ROK");

  addNewCommand(edycjaGDoch("Błąd: - wprowadzanie \"PODATEK\""));
  addEditCommand(edycjaGDoch("Błąd: - poprawianie \"PODATEK\""));
  addDeleteCommand([](db::DataSet&) { return std::string("Czy usunąć wskazany rok podatkowy ?"); },
                   "Usuń", ui::mrNo);
  addCommand("KlawPowtorz", "Powtórz", ui::icons::kNew, [this] { KlawPowtorzClick(); });
  addExitCommand();
  pokazSkale();
}

// The destructor is defined here because the header only forward-declares ui::FieldLink, and a
// unique_ptr needs the complete type to delete it.
TPodatekDochodowy_Tabela::~TPodatekDochodowy_Tabela() = default;

void TPodatekDochodowy_Tabela::formActivate() {
  ui::GridForm::formActivate();
  db::DataSet& t = dataSet();
  // Opening lands on the table's last row, wherever the shared cursor stood before.
  if (t.active()) t.last();
}

void TPodatekDochodowy_Tabela::KlawPowtorzClick() {
  db::Table& t = BazyKsiega->bDochodowy;
  if (!t.active() || t.isEmpty()) return;
  const std::string rok = ostatniRokSkali(t);
  // The year is read before the question so that the text can name it. An answer other than yes
  // writes nothing and gives the focus back to the grid.
  if (ui::ask(pytaniePowtorzeniaRoku(rok), ui::mrYes) != ui::mrYes) {
    grid()->setFocus();
    return;
  }
  try {
    const PowtorzenieRoku p = powtorzOstatniRok(t);
    // A row that was added is not announced; another outcome is explained in a message.
    if (p.wynik != WynikPowtorzenia::Dopisany) ui::info(komunikatPowtorzenia(p));
  } catch (const db::Error& e) {
    ui::showRowError(e, t);
  }
  grid()->setFocus();
}

void TPodatekDochodowy_Tabela::pokazSkale() {
  db::DataSet& t = BazyKsiega->bDochodowy;
  // The constructor also calls this, so the table may still be closed. Clearing the label keeps an
  // old scale from staying beside an empty grid.
  if (!t.active() || t.isEmpty()) {
    lSkala->clear();
    return;
  }
  const std::string rok = t.fieldByName("ROK").asString();
  auto stopa = [&](const char* pole) { return t.fieldByName(pole).asString() + " %"; };
  std::string html =
      "<table cellspacing=0 cellpadding=4 border=1>"
      "<tr><td colspan=3><b>Podstawa  obliczenia  podatku  w  roku " +
      rok +
      "</b></td></tr>"
      "<tr><td colspan=2></td><td>Podatek wynosi : </td></tr>"
      "<tr><td>ponad </td><td>do " +
      kwotaGDoch(t, "PODSTAWA1") + "</td><td>" + stopa("STOPA1") + "</td></tr>";
  // The year decides how many brackets are drawn. With PODSTAWA1 = 100 and PODSTAWA2 = 500, a
  // two-bracket year shows "up to 100" and "over 100"; otherwise the rows are up to 100, 100 to
  // 500 and over 500, and only then are PODSTAWA2 and STOPA3 used.
  if (skalaDwuprogowa(rok)) {
    html += "<tr><td>ponad " + kwotaGDoch(t, "PODSTAWA1") + "</td><td>do </td><td>" +
            stopa("STOPA2") + "</td></tr>";
  } else {
    html += "<tr><td>ponad " + kwotaGDoch(t, "PODSTAWA1") + "</td><td>do " +
            kwotaGDoch(t, "PODSTAWA2") + "</td><td>" + stopa("STOPA2") +
            "</td></tr><tr><td>ponad " + kwotaGDoch(t, "PODSTAWA2") + "</td><td>do </td><td>" +
            stopa("STOPA3") + "</td></tr>";
  }
  html += "<tr><td colspan=3>Kwota ulgi podatkowej wynosi " + kwotaGDoch(t, "PODSTAWA0") +
          " zł</td></tr></table>";
  lSkala->setText(ui::qs(html));
}
