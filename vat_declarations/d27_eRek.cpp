/*
 * Edits one buyer row of the statement without touching the row tables: the caller fills the
 * widgets, shows the form and reads them back. The amount is held as text in a box layout, and the
 * event filter switches to a typing layout while its field has the focus. The two conversion
 * functions at the top serve this field and also the totals of the statement editor.
 */
#include "vat_declarations/d27_eRek.h"

#include <QEvent>
#include <memory>

#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "kits/wielkie_litery.h"
#include "ledger/kK_sKont.h"
#include "platform/core/numfmt.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

std::string kwotaWKratkachVat27(core::Currency k) {
  return formatujKwoteDeklaracji('W', '2', core::formatFloat("0.00", k));
}

// Reverses `kwotaWKratkachVat27`: mode 'Z' undoes the box layout before the text is parsed.
// Callers keep amounts only as box text, so the two functions must stay in step.
core::Currency kwotaZKratekVat27(const std::string& tekst) {
  return tekstNaKwote(formatujKwoteDeklaracji('Z', '2', tekst));
}

TInformacjaVat27_EdycjaRekordu::TInformacjaVat27_EdycjaRekordu(QWidget* parent)
    : ui::EditForm("Wprowadź informacje : ", parent) {
  setObjectName("TInformacjaVat27_EdycjaRekordu");
  EditNazwa = new QLineEdit(this);
  EditNazwa->setMaxLength(60);
  wielkieLitery(*EditNazwa);
  KlawKontrahent = new QPushButton(ui::themeIcon(ui::icons::kFind), {}, this);
  KlawKontrahent->setObjectName("KlawKontrahent");
  KlawKontrahent->setToolTip(ui::qs(" Lista kontrahentów  "));
  KlawKontrahent->setAutoDefault(false);
  connect(KlawKontrahent, &QPushButton::clicked, this, [this] { KlawKontrahentClick(); });
  addRow("Nazwa lub nazwisko i imię nabywcy", {EditNazwa, KlawKontrahent});
  EditNip = new QLineEdit(this);
  EditNip->setMaxLength(14);
  EditNip->setFixedWidth(150);
  addRow("Numer identyfikacji podatkowej (NIP) nabywcy", EditNip);
  EditKwota = new QLineEdit(this);
  EditKwota->setMaxLength(15);
  EditKwota->setFixedWidth(150);
  EditKwota->setAlignment(Qt::AlignRight);
  EditKwota->installEventFilter(this);
  addRow("Kwota transakcji w zł, gr ", EditKwota);
  CheckZmiana = new QCheckBox(ui::qs("  Tak "), this);
  addRow("Nastąpiła zmiana danych", CheckZmiana);
  KlawZatwierdz->setText(ui::qs("&Zatwierdź"));
  KlawRezygnuj->setText(ui::qs("&Rezygnuj"));
  // Starts a new row with a zero in the box layout; for an existing row the caller replaces it
  // through `ustawKwote`.
  ustawKwote({});
  setFirstFocus(EditKwota);
  resize(640, 220);
}

core::Currency TInformacjaVat27_EdycjaRekordu::kwota() const {
  return kwotaZKratekVat27(EditKwota->text().toStdString());
}

void TInformacjaVat27_EdycjaRekordu::ustawKwote(core::Currency k) {
  EditKwota->setText(ui::qs(kwotaWKratkachVat27(k)));
}

void TInformacjaVat27_EdycjaRekordu::formActivate() {
  ui::EditForm::formActivate();
  EditKwota->setFocus();
}

bool TInformacjaVat27_EdycjaRekordu::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == EditKwota) {
    if (zdarzenie->type() == QEvent::FocusIn) {
      EditKwota->setMaxLength(10);
      EditKwota->setText(
          ui::qs(formatujKwoteDeklaracji('E', '2', EditKwota->text().toStdString())));
      EditKwota->end(false);
    } else if (zdarzenie->type() == QEvent::FocusOut) {
      // The limit has to go up first: box text such as "       1 234,50" is 15 characters long and
      // would be cut at the typing limit of 10. The typed text is then parsed and laid out again.
      EditKwota->setMaxLength(15);
      ustawKwote(kwota());
    }
  }
  // The event is passed on after the text change, so the field still does its own focus handling.
  return ui::EditForm::eventFilter(obiekt, zdarzenie);
}

void TInformacjaVat27_EdycjaRekordu::KlawKontrahentClick() {
  db::Table& karty = BazyKsiega->bKontrahent;
  // The guard stays in scope to the end of the method, as the chosen card is read from the table
  // after the picker closes.
  ui::TableGuard tabele({{&karty, "Błąd otwarcia tabeli kontrahentów!"}});
  if (!tabele) return;
  std::unique_ptr<TKontrahent_Szukaj> wlasny;
  // The shared picker is used when there is one; otherwise a private one is created, and `wlasny`
  // destroys it on leaving.
  TKontrahent_Szukaj* wybor = Kontrahent_Szukaj;
  if (!wybor) wybor = (wlasny = std::make_unique<TKontrahent_Szukaj>(this)).get();
  // The picker hands over its choice as the current row of the table, so an empty table counts as
  // no choice.
  if (wybor->showModal() != ui::mrOk || karty.isEmpty()) return;
  // The two name parts are joined with a blank, and the field limit of 60 characters cuts a longer
  // result.
  EditNazwa->setText(ui::qs(karty.fieldByName("NAZWA1").asString() + " " +
                            karty.fieldByName("NAZWA2").asString()));
  EditNip->setText(ui::qs(karty.fieldByName("NRNIP").asString()));
}
