/*
 * Edits one document of the cash-method table. The constructor binds the boxes straight to the
 * table's fields, so buttons and exit handlers change the current record and not copies of it. On
 * activation the row is put into edit state and its totals are recalculated, and leaving an amount
 * box rounds it, derives the VAT and refreshes the totals. Switching between sale and purchase
 * decides which controls are enabled, and validate() has the last word before the form closes.
 */
#include "ledger/eK_eMKas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/kK_sKont.h"
#include "ledger/kZ_sZdar.h"
#include "ledger/metoda_kasowa.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

// The order carries meaning. Indexes 0 to 7 are pairs, an even index being a net amount and the
// next odd one its VAT; indexes 8 to 11 are net amounts without VAT. The captions, the grid
// positions and wyjscieKwoty() all compute with these indexes.
const char* const kPolaKwot[12] = {"KWOTA_N22", "KWOTA_V22", "KWOTA_N7",  "KWOTA_V7",
                                   "KWOTA_N12", "KWOTA_V12", "KWOTA_N2",  "KWOTA_V2",
                                   "KWOTA_N0K", "KWOTA_N0E", "KWOTA_NZW", "KWOTA_NBR"};

// The first line is the title, the next six form the left column and the rest the right one.
// Adding or removing a line in the left group means changing the split in the constructor too.
const char* const kZasady[] = {
    " Zasady przenoszenia dokumentów  do miesięcznego Rejestru VAT ! ",
    " FIRMA nie będąca Małym Podatnikiem  (MP) : ",
    "1. Zakupy od MP,  w polu  \"Typ dokumentu\"  wpisano symbol: M",
    "- w dniu uregulowania części lub całości zobowiązania; ",
    "- w dniu upływu terminu  ( niezależnie od daty zapłaty ) ;",
    "2. Zakupy,  w polu  \"Typ dokumentu\"  wpisano symbol: F",
    "- według innych zasad, na polecenie operatora.",
    " FIRMA będąca Małym Podatnikiem  (MP) : ",
    "1. Zakupy  ( dotyczy wszystkich faktur ) :",
    "- w dniu uregulowania części lub całości zobowiązania; ",
    "2. Sprzedaż  ( dotyczy wszystkich faktur ) :",
    "- w dniu otrzymania zaliczki ( obowiązek wystawienia faktury VAT );",
    "- w dniu otrzymania części lub całości zapłaty ( kontrahentem jest czynny podatnik VAT );",
    "- w przypadku pozostałych kontrahentów,  w 180 dniu od daty wydania towaru.",
    " ( metoda kasowa - zmiany do dn.1.1.2013r. ) "};

// The form works on this one shared table, so at any time there is a single current record behind
// it.
db::Table& tabela() {
  return BazyKsiega->bMetodaKasowa;
}

}  // namespace

TMetodaKasowa_Edycja::TMetodaKasowa_Edycja(QWidget* rodzic)
    : ui::EditForm("Wprowadź informacje o rejestrowanym dokumencie :", rodzic) {
  db::DataSource* ds = &BazyKsiega->dsMetodaKasowa;
  // Captions for the case when KONFIG is closed. With KONFIG open they are replaced by the symbols
  // for the working period, and the rates used for the VAT are loaded together with them.
  std::array<std::string, 8> symbole = {"22%", "7%", "D1%", "D2%", "0%K", "0%E", "ZW", "brutto"};
  if (BazyKsiega->bKonfig.active()) {
    const StawkiVat s = stawkiOkresu(BazyKsiega->bKonfig, MKsiega().okresRoboczy);
    symbole = s.symbole;
    stawki = s.stawki;
  }
  addPage("  Podstawowe informacje o dokumencie  ");
  // The short boxes of the document stand side by side, so that the form with its amounts
  // and its panel of rules fits a screen of 1024 x 768.
  RadioRejestrSZ = addRadio("", ds, "REJESTR_SZ", {"Sprzedaż  (m.kasowa)", "Zakup    (m.kasowa)"},
                            {"X", "P"}, 2);
  // Makes a date box bound to a field and leaves its place in the form to the caller.
  auto data = [&](const char* pole) {
    auto* d = new ui::DBDateEdit(this);
    d->bind(ds, pole);
    return d;
  };
  // A caption inside a row, set off from the box before it.
  auto podpis = [this](const char* tekst) {
    auto* l = new QLabel(qs(tekst), this);
    l->setContentsMargins(12, 0, 0, 0);
    return l;
  };
  DataWystawienia = data("WYSTAWIONO");
  DataSprzedazy = data("SPRZEDANO");
  DataKsiegowania = data("KSIEGOWANO");
  KlawD = new QPushButton(qs("&D"), this);
  KlawD->setFixedWidth(30);
  addRow(" Data wystawienia : ",
         {DataWystawienia, podpis(" Data sprzedaży / wpływu : "), DataSprzedazy,
          podpis(" Data księgowania : "), DataKsiegowania, KlawD})
      ->setBuddy(DataWystawienia->edit());
  EditNip = new ui::DBEdit(this);
  EditNip->bind(ds, "NRNIP");
  EditNip->setFixedWidth(110);
  EditKontrahent = new ui::DBEdit(this);
  EditKontrahent->bind(ds, "KONTRAHENT");
  EditKontrahent->setMinimumWidth(280);
  EditAdres = new ui::DBEdit(this);
  EditAdres->bind(ds, "ADRES");
  EditAdres->setMinimumWidth(220);
  KlawSzukaj = new QPushButton(qs(" &Szukaj"), this);
  addRow(" Kontrahent (Nr  NIP) : ", {EditNip, EditKontrahent, EditAdres, KlawSzukaj});
  EditNrFaktury = new ui::DBEdit(this);
  EditNrFaktury->bind(ds, "NR_FAKTURY");
  EditNrFaktury->setMinimumWidth(220);
  EditNrWlasny = new ui::DBEdit(this);
  EditNrWlasny->bind(ds, "NR_WLASNY");
  EditNrWlasny->setMinimumWidth(220);
  addRow(" Nr dokumentu : ", {EditNrFaktury, podpis(" Numer własny : "), EditNrWlasny});
  EditZdarzenie = new ui::DBEdit(this);
  EditZdarzenie->bind(ds, "ZDARZENIE");
  EditZdarzenie->setMinimumWidth(400);
  KlawOpis = new QPushButton(qs(" &Opis"), this);
  addRow(" Zdarzenie : ", {EditZdarzenie, KlawOpis});
  const std::pair<ui::DBEdit*, const char*> teksty[] = {{EditZdarzenie, "Zdarzenie"},
                                                        {EditKontrahent, "Kontrahent"},
                                                        {EditAdres, "Adres"},
                                                        {EditNrFaktury, "Nr dokumentu"},
                                                        {EditNrWlasny, "Numer własny"}};
  for (auto [e, nazwa] : teksty) e->tellWhenTooLong(nazwa);
  // The list shows the description column, while the bound field holds the key. The key's name may
  // differ from the field's, as with the VAT description below, where TYPOPISVAT takes its values
  // from a column called TYPFAKTURY.
  auto lista = [&](const char* pole, db::DataSource* zrodlo, const char* klucz, const char* opis) {
    auto* l = new ui::DBLookupComboBox(this);
    l->setListSource(zrodlo, klucz, opis);
    l->bind(ds, pole);
    l->setMinimumWidth(320);
    return l;
  };
  LookupTypFaktury = lista("TYPFAKTURY", &BazyKsiega->dsDokument, "TYPFAKTURY", "OPIS_TYPU");
  LookupTypRejestr = lista("TYPREJESTR", &BazyKsiega->dsRejestr, "TYPREJESTR", "OPREJESTRU");
  addRow(" Typ dokumentu : ", {LookupTypFaktury, podpis(" Rodzaj rejestru : "), LookupTypRejestr});
  LookupTypOpisVat = addLookup(" Opis do VAT : ", ds, "TYPOPISVAT", &BazyKsiega->dsPomocVat,
                               "TYPFAKTURY", "OPIS_TYPU");

  auto* kwoty = new QWidget(this);
  auto* siatka = new QGridLayout(kwoty);
  siatka->setContentsMargins(0, 0, 0, 0);
  // The pairs fill rows 0 to 3 in two blocks, and the four amounts without VAT stand in a third.
  // With the default symbols, index 3 is "Vat 7%" in row 1, column 2, and index 9 is "Netto 0%E"
  // in row 1, column 4. Each box sits one column to the right of its caption.
  for (int i = 0; i < 12; ++i) {
    Kwoty[i] = new ui::DBEdit(kwoty);
    Kwoty[i]->bind(ds, kPolaKwot[i]);
    Kwoty[i]->setMaxLength(18);
    // The index is captured by value, so each box keeps its own after the loop has moved on.
    connect(Kwoty[i], &QLineEdit::editingFinished, this, [this, i] { wyjscieKwoty(i); });
    const std::string napis =
        i < 8 ? (i % 2 ? "Vat " : "Netto ") + symbole[i / 2] : "Netto " + symbole[i - 4];
    const int wiersz = i < 8 ? i / 2 : i - 8;
    const int kolumna = i < 8 ? (i % 2) * 2 : 4;
    siatka->addWidget(new QLabel(qs(napis), kwoty), wiersz, kolumna);
    siatka->addWidget(Kwoty[i], wiersz, kolumna + 1);
  }
  // The totals go into row 4, just below the four rows of amounts, and advance by two columns for
  // caption and box.
  int kolumna = 0;
  for (auto [napis, pole] :
       {std::pair{"Netto", "KWOTA_NETT"}, {"Vat", "KWOTA_VATT"}, {"Brutto", "KWOTA_BRUT"}}) {
    auto* suma = new ui::DBEdit(kwoty);
    suma->bind(ds, pole);
    // Read-only because the totals are calculated by policzSumyKasowe() from the amounts above.
    suma->setFieldReadOnly(true);
    siatka->addWidget(new QLabel(qs(napis), kwoty), 4, kolumna);
    siatka->addWidget(suma, 4, kolumna + 1);
    kolumna += 2;
  }
  addWide(kwoty);

  // The long captions of the cash-method dates take a caption column of their own.
  addSection();
  EditUwagi = new ui::DBEdit(this);
  EditUwagi->bind(ds, "UWAGI");
  KlawU = new QPushButton(qs("&U"), this);
  KlawU->setFixedWidth(30);
  addRow(" Uwagi : ", {EditUwagi, KlawU});
  DataPodatku = data("MK_PODATKU");
  addRow("Data wydania towaru lub wykonania usługi : ", {DataPodatku})
      ->setBuddy(DataPodatku->edit());
  DataZaplaty = data("MK_ZAPLATY");
  Klaw180 = new QPushButton(qs("+180"), this);
  QLabel* obowiazek = addRow(
      "Data powstania obowiązku podatkowego ( data zapłaty części lub całości faktury, w "
      "przypadku braku zapłaty po 180 dniach  ) : ",
      {DataZaplaty, Klaw180});
  obowiazek->setBuddy(DataZaplaty->edit());
  obowiazek->setWordWrap(true);
  EditKwBruto =
      addEdit("Kwota brutto, określająca wysokość otrzymanej zapłaty : ", ds, "MK_KWBRUTO", 15);
  // The payment is rounded to the grosz in the field itself once editing ends. It is not one of
  // the twelve amounts, so the totals are not recalculated.
  connect(EditKwBruto, &QLineEdit::editingFinished, this, [this] {
    auto& pole = tabela().fieldByName("MK_KWBRUTO");
    pole.setAsCurrency(zaokraglijDoGroszy(pole.asCurrency()));
  });
  // Under the title of the rules, those for a firm that is not a small taxpayer beside those
  // for one that is.
  addNote(kZasady[0])->setStyleSheet("color: maroon;");
  // Copies the rules without the title; the split at 6 has to match the grouping in kZasady.
  const std::vector<std::string> zasady(std::begin(kZasady) + 1, std::end(kZasady));
  for (QLabel* linia :
       addNoteColumns({{zasady.begin(), zasady.begin() + 6}, {zasady.begin() + 6, zasady.end()}}))
    linia->setStyleSheet("color: maroon;");

  connect(KlawSzukaj, &QPushButton::clicked, this, [this] { wybierzKontrahenta(); });
  connect(KlawOpis, &QPushButton::clicked, this, [this] { wybierzZdarzenie(); });
  // "&D" leaves "-MM-yyyy" of the posting date, so that only the day is typed.
  connect(KlawD, &QPushButton::clicked, this, [this] {
    QLineEdit* e = DataKsiegowania->edit();
    e->setFocus();
    e->setText(e->text().mid(2));
    e->setCursorPosition(0);
  });
  connect(KlawU, &QPushButton::clicked, this, [this] { EditUwagi->setFocus(); });
  // The due date is worked out from MK_PODATKU, so the date of issue has to be filled in before
  // the button is pressed. The result replaces whatever MK_ZAPLATY held.
  connect(Klaw180, &QPushButton::clicked, this, [] {
    db::Table& t = tabela();
    t.fieldByName("MK_ZAPLATY")
        .setAsDate(obowiazekBezZaplaty(t.fieldByName("MK_PODATKU").asDate()));
  });
  // The posting date is copied over the issue, sale and tax dates each time its editing finishes,
  // so a date that should differ has to be entered after it.
  connect(DataKsiegowania->edit(), &QLineEdit::editingFinished, this, [] {
    db::Table& t = tabela();
    const core::Date data = t.fieldByName("KSIEGOWANO").asDate();
    for (const char* pole : {"WYSTAWIONO", "SPRZEDANO", "MK_PODATKU"})
      t.fieldByName(pole).setAsDate(data);
  });
  // clicked reports the user's clicks and not changes made through the field, so code that sets
  // REJESTR_SZ itself must call ustawRejestr() afterwards.
  for (int i = 0; i < 2; ++i)
    connect(RadioRejestrSZ->item(i), &QAbstractButton::clicked, this, [this] { ustawRejestr(); });
  setFirstFocus(KlawSzukaj);
  resize(1000, 740);
}

void TMetodaKasowa_Edycja::ustawRejestr() {
  // A closed table counts as a purchase here. For a sale the VAT description is disabled and the
  // +180 button enabled; for a purchase it is the other way round.
  const bool sprzedaz = tabela().active() && znakPola(tabela(), "REJESTR_SZ") == 'X';
  LookupTypOpisVat->setEnabled(!sprzedaz);
  Klaw180->setEnabled(sprzedaz);
}

void TMetodaKasowa_Edycja::formActivate() {
  db::Table& t = tabela();
  // The form comes back to the row as the user left it (after a message or a picker): a new
  // row had its defaults when it was made.
  try {
    // Only a row in Browse is switched to edit; a row being inserted or edited keeps its state and
    // what was typed.
    if (t.active() && t.state() == db::DataSetState::Browse) t.edit();
    // Recalculated at each activation, so the totals agree with the amounts even if the row was
    // changed elsewhere.
    if (t.active()) policzSumyKasowe(t);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  // Runs after a table error as well, so the controls still match the row and the form opens.
  ustawRejestr();
  ui::EditForm::formActivate();
}

void TMetodaKasowa_Edycja::wyjscieKwoty(int i) {
  db::Table& t = tabela();
  // Leaving a box outside an edit must not write to the record, for example once it has been saved
  // or cancelled.
  if (!t.active() || t.state() == db::DataSetState::Browse) return;
  auto& pole = t.fieldByName(kPolaKwot[i]);
  const core::Currency kwota = zaokraglijDoGroszy(pole.asCurrency());
  pole.setAsCurrency(kwota);
  // Only a net amount of a pair sets its VAT. Leaving KWOTA_N7, index 2, with 100.00 and a rate of
  // 8 in stawki[1] writes 8.00 to KWOTA_V7, index 3. A VAT corrected by hand therefore lasts until
  // the net box is finished again, while leaving the VAT box itself just rounds it.
  if (i < 8 && i % 2 == 0)
    t.fieldByName(kPolaKwot[i + 1])
        .setAsCurrency(zaokraglijDoGroszy(procentKwoty(kwota, core::Rate(stawki[i / 2]))));
  // Comes last so that the totals include both the rounded amount and the new VAT.
  policzSumyKasowe(t);
}

void TMetodaKasowa_Edycja::wybierzKontrahenta() {
  // The pointer and the table are tested before the picker is shown. Without them, or after a
  // cancel, the document keeps its counterparty.
  if (Kontrahent_Szukaj && BazyKsiega->bKontrahent.active() &&
      Kontrahent_Szukaj->showModal() == ui::mrOk) {
    db::Table& k = BazyKsiega->bKontrahent;
    db::Table& t = tabela();
    // The picker has left bKontrahent on the chosen row. The values are copied into the document,
    // so its texts can be edited here without touching the counterparty's record.
    t.fieldByName("NRKONTRAH").setAsInteger(k.fieldByName("NRKONTRAH").asInteger());
    t.fieldByName("NRNIP").setAsString(k.fieldByName("NRNIP").asString());
    t.fieldByName("KONTRAHENT")
        .setAsString(k.fieldByName("NAZWA1").asString() + " " + k.fieldByName("NAZWA2").asString());
    t.fieldByName("ADRES").setAsString(k.fieldByName("KODPOCZ").asString() + " " +
                                       k.fieldByName("ADRES2").asString() + " " +
                                       k.fieldByName("ADRES1").asString());
  }
  // The focus moves to the document number whether or not a counterparty was taken.
  EditNrFaktury->setFocus();
}

void TMetodaKasowa_Edycja::wybierzZdarzenie() {
  // Done before the early returns, so the focus is on the event box even when the event table is
  // closed or the choice is cancelled.
  EditZdarzenie->setFocus();
  if (!BazyKsiega->bZdarzenia.active()) return;
  TSzukaj_ZdarzenGospodarczych wybor;
  if (wybor.showModal() != ui::mrOk) return;
  db::Table& z = BazyKsiega->bZdarzenia;
  db::Table& t = tabela();
  // The event brings its register and document types along, replacing what the user had set in
  // those boxes.
  for (const char* pole : {"ZDARZENIE", "REJESTR_SZ", "TYPFAKTURY", "TYPREJESTR", "TYPOPISVAT"})
    t.fieldByName(pole).setAsString(z.fieldByName(pole).asString());
  const char rejestr = znakPola(t, "REJESTR_SZ");
  // Events may carry register letters this form's two options do not use. "S" becomes "X" and "Z"
  // becomes "P", while "X" and "P" stay as they are. With any other letter the copied value is
  // left unchanged and the focus remains on the event box.
  if (rejestr == 'S' || rejestr == 'X' || rejestr == 'Z' || rejestr == 'P') {
    t.fieldByName("REJESTR_SZ").setAsString(rejestr == 'S' || rejestr == 'X' ? "X" : "P");
    DataKsiegowania->edit()->setFocus();
  }
  // Called by hand because the register was changed through the field and not by a click.
  ustawRejestr();
}

// The checks run from the cheapest to the question: a number that is not blank, then the test for
// a service to an EU taxpayer, and the confirmation last, so it is asked only for a document that
// passed both. Answering no counts as a failed check.
bool TMetodaKasowa_Edycja::validate() {
  if (core::trim(EditNrFaktury->text().toStdString()).empty())
    return refuse("Wprowadzany dokument nie posiada numeru! Wprowadź ...", EditNrFaktury);
  // This refusal names no box, as the condition depends on the document and the counterparty table
  // together and not on a single field.
  if (uslugaDlaPodatnikaUE(tabela(), BazyKsiega->bKontrahent))
    return refuse(kKomunikatUslugaDlaPodatnikaUE);
  return ui::askYes("Czy zapamiętać księgowany dokument?", ui::mrYes);
}
