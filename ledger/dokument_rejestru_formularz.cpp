/*
 * Builds the shared rows of a register document's edit form over one data source and answers their
 * buttons, and also supplies a read-only panel and a configuration test. A form adds the rows it
 * needs, and a counterparty found by typing or in the picker is copied into the current record,
 * after which the focus moves on. The number row has to be added before validate() can run, since
 * that reads EditNrFaktury without testing it. The same box receives the focus after a
 * counterparty is taken, unless poKontrahencie names another.
 */
#include "ledger/dokument_rejestru_formularz.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/GBazy.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/dokument_rejestru.h"
#include "ledger/kK_sKont.h"
#include "ledger/kZ_sZdar.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

EdycjaDokumentuRejestru::EdycjaDokumentuRejestru(db::DataSource* zrodlo, bool numerZKontrahenta,
                                                 QWidget* rodzic)
    : ui::EditForm("Wprowadź informacje o rejestrowanym dokumencie :", rodzic),
      zrodlo_(zrodlo),
      numerZKontrahenta_(numerZKontrahenta) {
  KlawNowy = new QPushButton(qs("Zatwierdź / &Nowy"), this);
  KlawNowy->setIcon(ui::themeIcon(ui::icons::kNew));
  // The row holding KlawZatwierdz is built by the base form, so its layout is searched for among
  // the parent's layouts and the new button goes directly after the confirm button. The search
  // ends at the first layout that holds it.
  if (QWidget* wiersz = KlawZatwierdz->parentWidget())
    for (QBoxLayout* l : wiersz->findChildren<QBoxLayout*>())
      if (l->indexOf(KlawZatwierdz) >= 0) {
        l->insertWidget(l->indexOf(KlawZatwierdz) + 1, KlawNowy);
        break;
      }
  // Closes with mrRetry instead of the ordinary confirmation, and only after the same check, so
  // the form's caller can tell that another document is to follow.
  connect(KlawNowy, &QPushButton::clicked, this, [this] {
    if (validate()) setModalResult(ui::mrRetry);
  });
}

// The data source must have a data set attached by the time this is called; there is no test for
// null.
db::DataSet& EdycjaDokumentuRejestru::dokument() const {
  return *zrodlo_->dataSet;
}

void EdycjaDokumentuRejestru::dodajKontrahenta(const std::string& napis) {
  EditNip = new ui::DBEdit(this);
  EditNip->bind(zrodlo_, "NRNIP");
  // Thirteen characters hold a NIP of ten digits with its three separators, as in 123-456-78-90.
  EditNip->setMaxLength(13);
  EditNip->setFixedWidth(120);
  EditNip->setToolTip(
      qs(" W celu szybkiego wyszukania można wprowadzić pełny NIP (może być bez znaków "
         "rozdzielających) lub nazwę skróconą (dowolne znaki) "));
  KlawSzukaj = new QPushButton(qs("&Szukaj"), this);
  EditKontrahent = new ui::DBEdit(this);
  EditKontrahent->bind(zrodlo_, "KONTRAHENT");
  EditAdres = new ui::DBEdit(this);
  EditAdres->bind(zrodlo_, "ADRES");
  addRow(napis, {EditNip, KlawSzukaj});
  addRow("", EditKontrahent);
  addRow("", EditAdres);
  EditKontrahent->tellWhenTooLong("Kontrahent");
  EditAdres->tellWhenTooLong("Adres");
  connect(KlawSzukaj, &QPushButton::clicked, this, [this] { KlawSzukajClick(); });
  connect(EditNip, &QLineEdit::returnPressed, this, [this] { EditNipEnter(); });
  setFirstFocus(EditNip);
}

void EdycjaDokumentuRejestru::dodajNumer(const std::string& napis) {
  EditNrFaktury = addEdit(napis, zrodlo_, "NR_FAKTURY", 20);
  EditNrFaktury->tellWhenTooLong("Nr dokumentu");
}

void EdycjaDokumentuRejestru::dodajZdarzenie(const std::string& napis) {
  EditZdarzenie = new ui::DBEdit(this);
  EditZdarzenie->bind(zrodlo_, "ZDARZENIE");
  EditZdarzenie->setMinimumWidth(320);
  KlawOpis = new QPushButton(qs("&Opis"), this);
  addRow(napis, {EditZdarzenie, KlawOpis});
  EditZdarzenie->tellWhenTooLong("Zdarzenie");
  connect(KlawOpis, &QPushButton::clicked, this, [this] { KlawOpisClick(); });
}

QPushButton* EdycjaDokumentuRejestru::dodajPrzyciskDnia(ui::DBDateEdit* data) {
  auto* przycisk = new QPushButton(qs("&D"), this);
  przycisk->setFixedWidth(30);
  // The button keeps the bare pointer to the date box, which therefore has to live as long as the
  // button. Placing the button in a row is left to the caller.
  connect(przycisk, &QPushButton::clicked, this, [data] { zostawDzienDoWpisania(data->edit()); });
  return przycisk;
}

void EdycjaDokumentuRejestru::przepiszDatePoWyjsciu(ui::DBDateEdit* data, const char* zPola,
                                                    const char* doPola) {
  // The handler stores the two field names as pointers, so they must outlive the form, as string
  // literals do. The Browse test leaves the record alone when it is not being edited or inserted.
  // Otherwise each exit overwrites the target date.
  przyWyjsciu(data->edit(), [this, zPola, doPola] {
    db::DataSet& d = dokument();
    if (d.state() != db::DataSetState::Browse)
      d.fieldByName(doPola).setAsDate(d.fieldByName(zPola).asDate());
  });
}

void EdycjaDokumentuRejestru::KlawSzukajClick() {
  if (Kontrahent_Szukaj && BazyKsiega->bKontrahent.active() &&
      Kontrahent_Szukaj->showModal() == ui::mrOk) {
    // The picker leaves bKontrahent on the chosen row, and this copies from that row.
    wezKontrahentaDoDokumentu(dokument(), numerZKontrahenta_);
    (poKontrahencie ? poKontrahencie : EditNrFaktury)->setFocus();
  } else {
    EditNip->setFocus();
  }
  // Reset after a choice and after a cancel alike, so that text left by an unsuccessful NIP search
  // does not start the next picker's search.
  MKsiega().parametrOkna = "REJESTRACJA";
}

void EdycjaDokumentuRejestru::EditNipEnter() {
  const std::string wpisany = ui::ss(EditNip->text());
  // An empty box starts no search and sends the user to the picker's button.
  if (core::trim(wpisany).empty()) {
    KlawSzukaj->setFocus();
    return;
  }
  // After a miss the typed text stays in parametrOkna, so pressing the button that now has the
  // focus opens the picker with it.
  if (szukajKontrahentaDokumentu(dokument(), wpisany, numerZKontrahenta_))
    (poKontrahencie ? poKontrahencie : EditNrFaktury)->setFocus();
  else
    KlawSzukaj->setFocus();
}

void EdycjaDokumentuRejestru::KlawOpisClick() {
  // The focus is set before the early returns, so it ends on the event box whether or not an event
  // is chosen.
  EditZdarzenie->setFocus();
  if (!BazyKsiega->bZdarzenia.active()) return;
  TSzukaj_ZdarzenGospodarczych wybor;
  if (wybor.showModal() != ui::mrOk) return;
  dokument()
      .fieldByName("ZDARZENIE")
      .setAsString(BazyKsiega->bZdarzenia.fieldByName("ZDARZENIE").asString());
}

bool EdycjaDokumentuRejestru::validate() {
  // Tests the text in the box, not the field, and a number of blanks alone is refused.
  if (core::trim(ui::ss(EditNrFaktury->text())).empty())
    return refuse("Wprowadzany dokument nie posiada numeru! Wprowadź ...", EditNrFaktury);
  return true;
}

void zostawDzienDoWpisania(QLineEdit* edit) {
  // For "15-03-2024" this leaves "-03-2024", and with the cursor at 0 typing 16 gives
  // "16-03-2024".
  edit->setText(edit->text().mid(2, 8));
  edit->setCursorPosition(0);
  edit->setFocus();
}

QWidget* panelDokumentuRejestru(QWidget* rodzic, db::DataSource* zrodlo,
                                std::initializer_list<WierszPaneluDokumentu> kwoty) {
  auto* panel = new QWidget(rodzic);
  auto* siatka = new QGridLayout(panel);
  int w = 0;
  // Appends one row at w and moves w on, so the fixed rows and the caller's amounts share a single
  // numbering.
  auto dodaj = [&](const WierszPaneluDokumentu& wiersz) {
    auto* wartosc = new ui::DBLabel(panel);
    wartosc->bind(zrodlo, wiersz.pole);
    siatka->addWidget(new QLabel(qs(wiersz.napis), panel), w, 0);
    siatka->addWidget(wartosc, w, 1);
    // The unit's first character is read, so the pointer must not be null; an empty text means no
    // unit label.
    if (*wiersz.jednostka) siatka->addWidget(new QLabel(qs(wiersz.jednostka), panel), w, 2);
    ++w;
  };
  for (const WierszPaneluDokumentu& wiersz : {WierszPaneluDokumentu{"", "KONTRAHENT"},
                                              {"", "ADRES"},
                                              {"", "NRNIP"},
                                              {"", "ZDARZENIE"},
                                              {"Numer dokumentu ", "NR_FAKTURY"},
                                              {"Data księgowania ", "KSIEGOWANO"}})
    dodaj(wiersz);
  for (const WierszPaneluDokumentu& wiersz : kwoty) dodaj(wiersz);
  // After the loops w is the first unused row; giving it the stretch keeps the filled rows
  // together at the top.
  siatka->setRowStretch(w, 1);
  panel->setMinimumWidth(320);
  return panel;
}

bool konfiguracjaPamietaDate() {
  db::Table& k = BazyKsiega->bKonfig;
  ui::TableGuard konfig;
  // An active table is read as it is, and a closed one is opened through the guard. If opening
  // fails the answer is false. The field is read before the guard goes out of scope.
  return (k.active() || konfig.open(k)) && k.fieldByName("USTAW_DATE").asString() == "P";
}
