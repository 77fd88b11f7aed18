/*
 * Lets the user type or correct one settlement item directly on the current row of bRozrachunki,
 * since the boxes are bound to that table's data source. On the first activation the row is either
 * put into edit or filled as a new item; after that the side chosen in the radio group decides
 * which of the two open amounts can be typed. The counterparty comes from a quick lookup by the
 * typed text or from the search window, and both ways copy it into the row with the same function.
 * The rules on amounts and sides are in the functions of lista_rozrachunkow, called here with the
 * table.
 */
#include "payments/pR_eRozr.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/stan.h"
#include "ledger/kK_sKont.h"
#include "ledger/kontrahenci.h"
#include "payments/lista_rozrachunkow.h"
#include "platform/core/text.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {
db::Table& tabela() {
  return BazyFaktura->bRozrachunki;
}
}  // namespace

TRozrachunkiKontrahenci_Edycja::TRozrachunkiKontrahenci_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź prawidłowe informacje o niezapłaconym dokumencie :", rodzic) {
  db::DataSource* ds = &BazyFaktura->dsRozrachunki;
  addPage("  Podstawowe informacje o dokumencie  ");
  DBEdit9 = new ui::DBEdit(this);
  DBEdit9->bind(ds, "NRNIP");
  KlawSzukaj = new QPushButton(qs("&Szukaj"), this);
  addRow("Kontrahent (Nr NIP) : ", {DBEdit9, KlawSzukaj});
  DBEdit9->setMinimumWidth(180);
  for (const auto& [napis, pole] : {std::pair{"Nazwa : ", "KONTRAHENT"}, {"Adres : ", "ADRES"}})
    addEdit(napis, ds, pole)->setMinimumWidth(420);
  DBEdit1 = addEdit("Nr  dokumentu : ", ds, "NR_FAKTURY");
  DBEdit1->setMinimumWidth(200);
  addEdit("Numer własny : ", ds, "NR_WLASNY")->setMinimumWidth(200);
  addEdit("Opis zdarzenia : ", ds, "ZDARZENIE")->setMinimumWidth(300);
  // Builds a date row with a calendar button. The box pointer comes in by reference so that the
  // member itself is set, and the handler is a member pointer, so one lambda serves both dates.
  auto dataZPrzyciskiem = [&](const char* napis, const char* pole, ui::DBEdit*& edycja,
                              void (TRozrachunkiKontrahenci_Edycja::*obsluga)(),
                              const char* klawisz) {
    edycja = new ui::DBEdit(this);
    edycja->bind(ds, pole);
    edycja->setMinimumWidth(110);
    auto* przycisk = new QPushButton(qs(klawisz), this);
    przycisk->setFixedWidth(32);
    // Without focus of its own the button stays out of the Tab order, so the keyboard goes from
    // one date straight to the next field.
    przycisk->setFocusPolicy(Qt::NoFocus);
    connect(przycisk, &QPushButton::clicked, this, [this, obsluga] { (this->*obsluga)(); });
    addRow(napis, {edycja, przycisk});
  };
  dataZPrzyciskiem("Data wystawienia : ", "WYSTAWIONO", DataWystawienia,
                   &TRozrachunkiKontrahenci_Edycja::PodpowiedzKalendarz2Click, "&W");
  dataZPrzyciskiem("Termin płatności : ", "PLATNOSC", DataPlatnosci,
                   &TRozrachunkiKontrahenci_Edycja::PodpowiedzKalendarz1Click, "&T");
  DBEdit31 = addEdit("Kwota do zapłaty (brutto z dokumentu) : ", ds, "PLATNOSC_K", 15);
  DBEdit31->setMinimumWidth(140);
  DBRadioGroup1 = addRadio("", ds, "REJESTR_SZ",
                           {"NALEŻNOŚĆ    (sprzedaż)", "ZOBOWIĄZANIE  (zakup)"}, {"S", "Z"}, 2);
  addNote("Kwota, która pozostała do zapłaty dokumentu.");
  DBEdit2 = new ui::DBEdit(this);
  DBEdit2->bind(ds, "KWOTA_WN");
  DBEdit2->setMaxLength(15);
  DBEdit2->setMinimumWidth(140);
  DBEdit3 = new ui::DBEdit(this);
  DBEdit3->bind(ds, "KWOTA_MA");
  DBEdit3->setMaxLength(15);
  DBEdit3->setMinimumWidth(140);
  auto* zobowiazanie = new QLabel(qs("Zobowiązanie"), this);
  addRow("Należność", {DBEdit2, zobowiazanie, DBEdit3});
  setFirstFocus(DBEdit9);

  // The bound is the number of choices given to addRadio above, "S" and "Z"; another choice would
  // need its own connection.
  for (int i = 0; i < 2; ++i)
    connect(DBRadioGroup1->item(i), &QAbstractButton::clicked, this,
            [this] { DBRadioGroup1Click(); });
  connect(DBEdit31, &QLineEdit::editingFinished, this, [this] { DBEdit31Exit(); });
  connect(KlawSzukaj, &QPushButton::clicked, this, [this] { KlawSzukajClick(); });
  // Returning true reports the key as used here; false leaves it to the form's usual handling.
  keyPreview = [this](QKeyEvent& e) {
    if (!ui::isPlainEnter(e)) return false;
    QWidget* f = focusWidget();
    // Enter in the NIP box looks the counterparty up; in an open amount it goes to the
    // confirmation; the amount of the document is left as by the mouse.
    if (f == DBEdit9) {
      DBEdit9KeyPress();
      return true;
    }
    if (f == DBEdit2 || f == DBEdit3) {
      KlawZatwierdz->setFocus();
      return true;
    }
    return false;
  };
}

void TRozrachunkiKontrahenci_Edycja::formActivate() {
  ui::EditForm::formActivate();
  // The row is prepared once per form. SYSTEM_NR of a new item is still 0 while it is being typed,
  // so a second pass would call nowyRozrachunek again over the user's entries.
  if (aktywowany_) return;
  aktywowany_ = true;
  db::Table& t = tabela();
  if (t.active()) {
    // A number other than 0 means a stored item, which only has to be switched from browsing to
    // edit. With 0 the row is a fresh one and gets its starting values, based on the suggested
    // date.
    if (t.fieldByName("SYSTEM_NR").asInteger() != 0) {
      if (t.state() == db::DataSetState::Browse) t.edit();
    } else {
      nowyRozrachunek(t, MKsiega().dataPodpowiadana);
    }
    // Only "S" opens the receivable box; another value, an empty one included, opens the payable
    // box.
    coMaBycWidocznePlatnosci(t.fieldByName("REJESTR_SZ").asString() == "S" ? 0 : 1);
  }
  DBEdit9->setFocus();
}

// Enabling and focus policy change together, so the closed box can be reached neither by mouse nor
// by Tab. The amounts themselves are not touched here.
void TRozrachunkiKontrahenci_Edycja::coMaBycWidocznePlatnosci(int strona) {
  const bool naleznosc = strona == 0;
  DBEdit2->setEnabled(naleznosc);
  DBEdit2->setFocusPolicy(naleznosc ? Qt::StrongFocus : Qt::NoFocus);
  DBEdit3->setEnabled(!naleznosc);
  DBEdit3->setFocusPolicy(naleznosc ? Qt::NoFocus : Qt::StrongFocus);
}

// The side is taken from the record's field, not from the button, and the same value drives both
// the change in the row and the choice of the open box, so the two cannot disagree.
void TRozrachunkiKontrahenci_Edycja::DBRadioGroup1Click() {
  db::Table& t = tabela();
  const std::string strona = t.fieldByName("REJESTR_SZ").asString();
  zmienStroneRozrachunku(t, strona);
  coMaBycWidocznePlatnosci(strona == "S" ? 0 : 1);
}

void TRozrachunkiKontrahenci_Edycja::DBEdit31Exit() {
  kwotaDokumentuRozrachunku(tabela());
}

// There are three ways out. An empty box or a closed counterparty table sends the user to the
// search button; a match is copied into the row and the focus goes on to the document number; a
// miss stores the search text in parametrOkna after "REJESTRACJA" and also stops at the search
// button.
void TRozrachunkiKontrahenci_Edycja::DBEdit9KeyPress() {
  db::Table& kontrahenci = BazyKsiega->bKontrahent;
  const std::string tekst = core::trim(DBEdit9->text().toStdString());
  MKsiega().parametrOkna = "REJESTRACJA";
  if (tekst.empty() || !kontrahenci.active()) {
    KlawSzukaj->setFocus();
    return;
  }
  if (znajdzKontrahentaWgNipLubNazwy(kontrahenci, tekst)) {
    kopiujKontrahentaRozrachunku(tabela(), kontrahenci);
    DBEdit1->setFocus();
    return;
  }
  MKsiega().parametrOkna = "REJESTRACJA" + tekstSzukaniaKontrahenta(tekst);
  KlawSzukaj->setFocus();
}

void TRozrachunkiKontrahenci_Edycja::KlawSzukajClick() {
  // A search window that does not exist or a closed table counts the same as a cancelled search.
  // After mrOk the choice is read from the current row of bKontrahent.
  const bool wybrany = Kontrahent_Szukaj && BazyKsiega->bKontrahent.active() &&
                       Kontrahent_Szukaj->showModal() == ui::mrOk;
  if (wybrany) {
    kopiujKontrahentaRozrachunku(tabela(), BazyKsiega->bKontrahent);
    DBEdit1->setFocus();
  } else {
    DBEdit9->setFocus();
  }
  // Reset only after the window has closed, so that text left by a failed lookup serves one search
  // and does not carry over to the next.
  MKsiega().parametrOkna = "REJESTRACJA";
}

// Shared by both calendar buttons; `pole` names the date field that is read before the window
// opens and written after it.
void TRozrachunkiKontrahenci_Edycja::kalendarz(const char* pole) {
  if (!Szukaj_Kalendarz) return;
  db::Table& t = tabela();
  Szukaj_Kalendarz->ustawDate(t.fieldByName(pole).asDate());
  if (Szukaj_Kalendarz->showModal() != ui::mrOk) return;
  // Edit mode is entered only after mrOk, so a cancelled calendar leaves the row as it was. A row
  // already being inserted or edited keeps its state.
  if (t.state() == db::DataSetState::Browse) t.edit();
  t.fieldByName(pole).setAsDate(Szukaj_Kalendarz->podajDate());
}

void TRozrachunkiKontrahenci_Edycja::PodpowiedzKalendarz1Click() {
  kalendarz("PLATNOSC");
}
void TRozrachunkiKontrahenci_Edycja::PodpowiedzKalendarz2Click() {
  kalendarz("WYSTAWIONO");
}

bool TRozrachunkiKontrahenci_Edycja::validate() {
  if (zatwierdzRozrachunek(tabela())) return true;
  return refuse(kBrakNumeruDokumentu, DBEdit1);
}
