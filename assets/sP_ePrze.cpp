/*
 * Edits one trip of the current car and keeps its rate and value in step with what is entered.
 * Leaving the date looks up the rate for the vehicle's kind, and leaving the kilometres or the
 * rate computes the value. The two pickers copy a route or a purpose from their own tables into
 * the trip row. `formActivate` must run before the date is left, since it loads `rodzaj_` and puts
 * the row into editing; `validate` sets the month and the car and computes the value a last time.
 */
#include "assets/sP_ePrze.h"

#include <QToolButton>

#include "assets/sC_sCele.h"
#include "assets/sT_sTras.h"
#include "assets/samochody.h"
#include "assets/wzor_tabeli_aut.h"
#include "data/GBazyAut.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

QToolButton* przyciskPodpowiedzi(QWidget* rodzic, const char* podpowiedz) {
  auto* b = new QToolButton(rodzic);
  b->setText("...");
  b->setToolTip(qs(podpowiedz));
  return b;
}

db::Table& przejazdy() {
  return BazyAuto->bAutoPrzejazdy;
}

}  // namespace

TOknoEdycjiAutoPrzejazdy::TOknoEdycjiAutoPrzejazdy(QWidget* rodzic) : ui::EditForm({}, rodzic) {
  db::DataSource* ds = &BazyAuto->dsAutoPrzejazdy;
  addPage("  Informacja  : koszt przejazdu trasy  ");
  DBEdit1 = addDate(" Data przejazdu : ", ds, "DATAWYJAZD");
  DBEdit1->edit()->setMaxLength(10);
  DBEdit1->button()->setText(qs("&D"));
  DBEdit1->button()->setToolTip(qs("Kalendarz"));
  KlawTrasa = przyciskPodpowiedzi(this, "Podpowiedź tras przejazdów");
  DBEdit2 = new ui::DBEdit(this);
  DBEdit2->setMinimumWidth(420);
  DBEdit2->bind(ds, "TRASA");
  addRow(" Trasa : ", {KlawTrasa, DBEdit2});
  KlawCel = przyciskPodpowiedzi(this, "Podpowiedź listy opisów wyjazdów");
  DBEdit3 = new ui::DBEdit(this);
  DBEdit3->setMinimumWidth(420);
  DBEdit3->bind(ds, "CELEWYJAZD");
  addRow(" Cel wyjazdu : ", {KlawCel, DBEdit3});
  DBEdit4 = dodajPoleZJednostka(*this, " Długość trasy : ", ds, "KILOMETRY", 8, "km ");
  DBEdit5 = dodajPoleZJednostka(*this, " Stawka : ", ds, "STAWKARYCZ", 8, "zł / km ");
  DBEdit6 = addEdit(" Wartość : ", ds, "WARTOSC");
  // The value is computed from the kilometres and the rate, so the box is shown disabled and is
  // left out of the focus order.
  DBEdit6->setEnabled(false);
  DBEdit6->setFocusPolicy(Qt::NoFocus);
  DBEdit6->setMaximumWidth(DBEdit5->maximumWidth() + 40);
  DBEdit7 = addEdit(" Uwagi : ", ds, "UWAGI", 30);
  KlawZatwierdz->setToolTip(qs("Zatwierdzenie nowego rekordu"));
  connect(DBEdit1->edit(), &QLineEdit::editingFinished, this,
          [this] { ui::runHandler([this] { DataWyjazdExit(); }); });
  connect(DBEdit1->edit(), &QLineEdit::textChanged, this,
          [this](const QString& t) { KlawZatwierdz->setEnabled(core::length(ui::ss(t)) == 10); });
  // The rate can be overtyped by hand, so leaving either factor computes the value again.
  for (ui::DBEdit* e : {DBEdit4, DBEdit5})
    connect(e, &QLineEdit::editingFinished, this,
            [this] { ui::runHandler([this] { ObliczWartoscPrzejazdu(); }); });
  connect(KlawTrasa, &QToolButton::clicked, this,
          [this] { ui::runHandler([this] { KlawTrasaClick(); }); });
  connect(KlawCel, &QToolButton::clicked, this,
          [this] { ui::runHandler([this] { KlawCelClick(); }); });
  setEnterMovesFocus(true);
  setFirstFocus(DBEdit1->edit());
  resize(760, 380);
}

void TOknoEdycjiAutoPrzejazdy::formActivate() {
  setWindowTitle(qs("  " + MKsiega().parametrOkna));
  try {
    rodzaj_ = rodzajPojazdu(BazyAuto->bRodzajPojazdu, MKsiega().parametrOkna);
  } catch (const db::Error& e) {
    // A failed reading is reported but does not stop the editor; `rodzaj_` keeps the value it had,
    // and the trip can still be entered.
    ui::showFailure(e, "Błąd otwarcia:  " + ui::tableFileName(BazyAuto->bRodzajPojazdu));
  }
  edytujBiezacyWiersz(przejazdy());
  KlawZatwierdz->setEnabled(core::length(ui::ss(DBEdit1->edit()->text())) == 10);
  ui::EditForm::formActivate();
}

// Proposes the rate that belongs to the date. It replaces whatever the rate field held, so a rate
// typed by hand is lost when the date is left again and a rate is found.
void TOknoEdycjiAutoPrzejazdy::DataWyjazdExit() {
  db::Table& p = przejazdy();
  // `editingFinished` can also arrive when the row is not being edited, and in the browse state
  // its fields must not be written.
  if (p.state() == db::DataSetState::Browse) return;
  core::Currency stawka;
  std::string ostrzezenie;
  const core::Date data = p.fieldByName("DataWyjazd").asDate();
  // When no rate is obtained, the one in the row stays and no warning follows.
  if (!stawkaZTabeli(BazyAuto->bRyczalt, rodzaj_, data, MKsiega().wartoscPrzekazana, stawka,
                     ostrzezenie))
    return;
  // The value is not computed here. It catches up when the kilometres or the rate is left, and at
  // the latest in `validate`.
  p.fieldByName("StawkaRycz").setAsCurrency(stawka);
  // A rate of a year past the newest one is said once for the trip, not at every leaving.
  if (!ostrzezenie.empty() && data.year() != ostrzezonyRok_) {
    ostrzezonyRok_ = data.year();
    ui::info(ostrzezenie);
  }
}

// Reads the fields and not the text boxes, so it also serves after a picker has written to the
// row. For example, 100 km at 0.50 zł gives 50.00 zł.
void TOknoEdycjiAutoPrzejazdy::ObliczWartoscPrzejazdu() {
  db::Table& p = przejazdy();
  if (p.state() == db::DataSetState::Browse) return;
  p.fieldByName("Wartosc").setAsCurrency(wartoscPrzejazdu(
      p.fieldByName("KILOMETRY").asCurrency(), p.fieldByName("StawkaRycz").asCurrency()));
}

// A route brings its length with it, so both fields are taken from the picked row, while the guard
// still holds the route table. Cancelling changes neither.
void TOknoEdycjiAutoPrzejazdy::KlawTrasaClick() {
  db::Table& t = BazyAuto->bTrasa;
  {
    ui::TableGuard tabele;
    if (tabele.open(t)) {
      try {
        TTrasyPrzejazdow_Szukaj wybor;
        if (wybor.showModal() == ui::mrOk) {
          przejazdy().fieldByName("TRASA").setAsString(t.fieldByName("Trasa").asString());
          przejazdy()
              .fieldByName("KILOMETRY")
              .setAsCurrency(t.fieldByName("Kilometry").asCurrency());
        }
      } catch (const std::exception& e) {
        ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Trasy przejazdów\"!");
      }
    }
  }
  // Writing a field from code does not raise the box's `editingFinished`, so without this call the
  // value would still belong to the former length. After a cancelled choice it merely computes
  // from the same figures.
  ObliczWartoscPrzejazdu();
  DBEdit2->setFocus();
}

// Follows the route picker, but the purpose has no bearing on the value, so nothing is computed
// afterwards.
void TOknoEdycjiAutoPrzejazdy::KlawCelClick() {
  db::Table& t = BazyAuto->bCele;
  {
    ui::TableGuard tabele;
    if (tabele.open(t)) {
      try {
        TCelePrzejazu_Szukaj wybor;
        if (wybor.showModal() == ui::mrOk)
          przejazdy().fieldByName("CeleWyjazd").setAsString(t.fieldByName("CeleWyjazd").asString());
      } catch (const std::exception& e) {
        ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Cele przejazdów\"!");
      }
    }
  }
  DBEdit3->setFocus();
}

bool TOknoEdycjiAutoPrzejazdy::validate() {
  db::Table& p = przejazdy();
  // The null test stands first, so a missing date is turned back before `asDate` is used below.
  if (p.fieldByName("DataWyjazd").isNull() ||
      core::length(p.fieldByName("DataWyjazd").displayText()) != 10) {
    DBEdit1->edit()->setFocus();
    return false;
  }
  // The trip table is the working year's: a trip of another year counts only when the user
  // says so.
  const core::Date data = p.fieldByName("DataWyjazd").asDate();
  const std::string& rok = MKsiega().okresRoboczy.yearText();
  // The question appears only for a date outside the working year, as `&&` skips it otherwise.
  // Answering no returns the user to the date with nothing set.
  if (!przejazdWRoku(data, rok) &&
      !ui::askYes("Data przejazdu  " + data.toString() + "  nie należy do roku roboczego " +
                  core::trim(rok) + ".\nCzy zapisać przejazd w ewidencji przebiegu pojazdu roku " +
                  core::trim(rok) + " ?")) {
    DBEdit1->edit()->setFocus();
    return false;
  }
  // The month comes from the trip's own date, even when the user has accepted a trip of another
  // year.
  p.fieldByName("McWyjazd").setAsString(miesiacWyjazdu(p.fieldByName("DataWyjazd").asDate()));
  p.fieldByName("AutoNumer").setAsString(MKsiega().parametrOkna);
  // Covers a rate changed by leaving the date, after which neither factor's box need have been
  // left.
  ObliczWartoscPrzejazdu();
  return true;
}
