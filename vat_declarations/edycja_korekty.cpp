/*
 * Builds the rows of the correction dialog on one data source and adjusts the current record as
 * its boxes are left. Handlers look the data set up when they fire and change nothing while it is
 * in Browse state. Leaving an amount rounds it and then runs the caller's follow-up, so the
 * follow-up works on the rounded figure.
 */
#include "vat_declarations/edycja_korekty.h"

#include <QKeyEvent>

#include "platform/forms/messages.h"

EdycjaKorekty::EdycjaKorekty(RodzajKorekty rodzaj, db::DataSource* zrodlo, QWidget* rodzic)
    : ui::EditForm("Wprowadź poprawnie informacje o dokumencie :", rodzic),
      rodzaj_(rodzaj),
      zrodlo_(zrodlo) {}

ui::DBEdit* EdycjaKorekty::dodajKwote(const std::string& napis, const std::string& pole,
                                      std::function<void()> poWyjsciu) {
  ui::DBEdit* e = nowaKwota(napis, pole, std::move(poWyjsciu));
  addRow(napis, e);
  return e;
}

ui::DBEdit* EdycjaKorekty::nowaKwota(const std::string& napis, const std::string& pole,
                                     std::function<void()> poWyjsciu) {
  auto* e = new ui::DBEdit(this);
  e->bind(zrodlo_, pole);
  e->setCaptionForMessages(napis);
  // The follow-up runs even when rounding changed nothing; the field is written only when the
  // rounded amount differs.
  connect(e, &QLineEdit::editingFinished, this, [this, pole, poWyjsciu] {
    db::DataSet* t = zrodlo_->dataSet;
    if (!t || t->state() == db::DataSetState::Browse) return;
    db::Field& f = t->fieldByName(pole);
    const core::Currency c = f.asCurrency();
    const core::Currency zaokraglona = kwotaWProcencie(c, kCalyProcent);
    if (zaokraglona != c) f.setAsCurrency(zaokraglona);
    if (poWyjsciu) poWyjsciu();
  });
  return e;
}

void EdycjaKorekty::dodajDatyZaplaty(const std::string& poleKorekty,
                                     const std::string& napisKorekty) {
  ui::DBDateEdit* platnosc = addDate("Termin lub data zapłaty ", zrodlo_, "PLATNOSC");
  connect(platnosc->edit(), &QLineEdit::textChanged, this, [this, poleKorekty](const QString& s) {
    db::DataSet* t = zrodlo_->dataSet;
    if (!t || t->state() == db::DataSetState::Browse) return;
    // Only an empty correction date is filled; once it holds a value, later changes of the payment
    // date leave it alone.
    if (!t->fieldByName(poleKorekty).asDate().isEmpty()) return;
    try {
      const core::Date d = core::Date::parse(s.trimmed().toStdString());
      if (!d.isEmpty()) t->fieldByName(poleKorekty).setAsDate(d);
    } catch (const std::exception&) {
      // Sound fallback: a date still being typed is taken once it reads whole.
    }
  });
  ui::DBDateEdit* korekta = addDate(napisKorekty, zrodlo_, poleKorekty);
  DBEdit31 = addEdit("Kwota brutto ", zrodlo_, "PLATNOSC_K");
  DBEdit31->setCaptionForMessages("Kwota brutto ");
  connect(DBEdit31, &QLineEdit::editingFinished, this, [this] { DBEdit31Exit(); });
  // Enter in either date goes on to the amount, Enter in the amount to " &Zatwierdź".
  keyPreview = [this, platnosc, korekta](QKeyEvent& e) {
    // Enter with Shift, Ctrl or Alt is not taken over here; the keypad's Enter is, since its
    // modifier is not in the mask.
    if ((e.key() != Qt::Key_Return && e.key() != Qt::Key_Enter) ||
        (e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
      return false;
    QWidget* f = focusWidget();
    if (f == platnosc->edit() || f == korekta->edit()) {
      DBEdit31->setFocus();
      return true;
    }
    // An amount that fails its check does not move the focus to the button.
    if (f == DBEdit31 && DBEdit31->checkValue()) {
      KlawZatwierdz->setFocus();
      return true;
    }
    return false;
  };
}

void EdycjaKorekty::DBEdit31Exit() {
  // Correcting a document keeps the typed amounts; only a payment is rescaled, so `trybEdycji` and
  // `dokument` must be set beforehand.
  if (trybEdycji != kZaplata) return;
  db::DataSet* t = zrodlo_->dataSet;
  if (!t || t->state() == db::DataSetState::Browse) return;
  przeskalujZaplate(*t, rodzaj_, t->fieldByName("PLATNOSC_K").asCurrency(), dokument);
}

bool EdycjaKorekty::validate() {
  db::DataSet* t = zrodlo_->dataSet;
  if (t && t->state() != db::DataSetState::Browse && rodzaj_ == RodzajKorekty::PodatekDochodowy) {
    // The net amount is summed before the question, so it stands in the record whatever the
    // answer: costs of 100,00 and 23,50 give 123,50.
    core::Currency netto;
    for (const std::string& k : kolumnyKosztowPD()) netto += t->fieldByName(k).asCurrency();
    t->fieldByName("KWOTANETTO").setAsCurrency(netto);
  }
  return ui::askYes("Czy zapamiętać księgowany dokument ?", ui::mrYes);
}
