/*
 * Builds a condition dialog whose five selection controls all exist from the start but stay
 * hidden. The caller reveals what it needs with pokaz, runs the dialog and reads the choice
 * through kod or tekst. Lookup lists answer with a key, while the editable column boxes answer
 * with their text, so the code at the start of each text matters to whoever reads it.
 */
#include "kits/xW_sWaru.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "platform/core/text.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

const char* const kKolumnyKosztow[] = {"10   zakupy handlowe", "11   koszt uboczny zakupu",
                                       "12   wynagrodzenia", "13   pozostałe wydatki",
                                       "14   = (12+13) wydatki razem"};

// A list over a card file showing the code beside its description.
ui::DBLookupComboBox* lista(QWidget* rodzic, db::DataSource* zrodlo, const char* klucz,
                            const char* opis, const char* podpowiedz) {
  auto* l = new ui::DBLookupComboBox(rodzic);
  l->setListSource(zrodlo, klucz, opis);
  // Each item is made current in turn because kod reads the key of the current item only. The
  // prefix goes on once, to the items present now.
  for (int i = 0; i < l->count(); ++i) {
    l->setCurrentIndex(i);
    l->setItemText(i, qs(TSzukaj_RodzajRejestru::kod(l) + "   ") + l->itemText(i));
  }
  // Undoes the selection left by the loop, so the list starts with nothing chosen.
  l->setCurrentIndex(-1);
  l->setMaxVisibleItems(10);
  l->setToolTip(qs(podpowiedz));
  l->setMinimumContentsLength(40);
  l->hide();
  return l;
}

QComboBox* kolumnySWaru(QWidget* rodzic, std::vector<std::string> pozycje, const char* poczatkowy) {
  auto* c = new QComboBox(rodzic);
  c->setEditable(true);
  for (const std::string& p : pozycje) c->addItem(qs(p));
  // The limit also cuts a picked item: "14   = (12+13) wydatki razem" is read back as "14   =
  // (12+13) wydatki r". The column number in front survives.
  c->lineEdit()->setMaxLength(24);
  c->setEditText(qs(poczatkowy));
  c->setToolTip(qs(" Przeglądanie wg kolumny Księgi Przychodów "));
  c->setMinimumContentsLength(30);
  c->hide();
  return c;
}

}  // namespace

TSzukaj_RodzajRejestru::TSzukaj_RodzajRejestru(QWidget* parent) : ui::Form(parent) {
  setCaption(" Wybierz z listy warunek przeglądania : ");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setEscapeCloses(true);
  auto* uklad = new QVBoxLayout(this);
  // Without the ledger object the lists get a null source instead of a member of a null pointer.
  TBazyKsiega* k = BazyKsiega;
  DBLookupComboBox1 = lista(this, k ? &k->dsRejestr : nullptr, "TYPREJESTR", "OPREJESTRU",
                            " Przeglądanie wg typów rejestrów sprzedaży (zakupów) ");
  DBLookupComboBox2 = lista(this, k ? &k->dsDokument : nullptr, "TYPFAKTURY", "OPIS_TYPU",
                            " Przeglądanie wg rodzaju dokumentu ");
  DBLookupComboBox3 = lista(this, k ? &k->dsPomocVat : nullptr, "TYPFAKTURY", "OPIS_TYPU",
                            " Przeglądanie wg kryterium do rozliczenia podatku Vat od zakupów ");
  ComboBox1 = kolumnySWaru(this, {std::begin(kKolumnyKosztow), std::end(kKolumnyKosztow)},
                           "10   zakupy handlowe");
  std::vector<std::string> wszystkie = {"07   sprzedaż towarów i usług", "08   pozostałe przychody",
                                        "09   = (7+8) sprzedaż razem"};
  wszystkie.insert(wszystkie.end(), std::begin(kKolumnyKosztow), std::end(kKolumnyKosztow));
  ComboBox2 = kolumnySWaru(this, wszystkie, "07  sprzedaż towarów i usług");
  // Hidden widgets take no room in the layout, so only the controls revealed later show up in it.
  for (QWidget* w :
       {static_cast<QWidget*>(DBLookupComboBox1), static_cast<QWidget*>(DBLookupComboBox2),
        static_cast<QWidget*>(DBLookupComboBox3), static_cast<QWidget*>(ComboBox1),
        static_cast<QWidget*>(ComboBox2)})
    uklad->addWidget(w);
  uklad->addLayout(
      ui::confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj, [this] { KlawZatwierdzClick(); }));
  resize(sizeHint());
}

// The dialog was sized while the controls were hidden, so it has to be fitted again after each one
// appears.
void TSzukaj_RodzajRejestru::pokaz(QWidget* kontrolka) {
  kontrolka->show();
  adjustSize();
}

std::string TSzukaj_RodzajRejestru::kod(const ui::DBLookupComboBox* l) {
  return l->keyValue();
}

std::string TSzukaj_RodzajRejestru::tekst(const QComboBox* l) {
  return ss(l->currentText());
}

// A refusal gives no message: the dialog just stays open. isHidden tells whether the control
// itself was left hidden, and a key made only of blanks counts as no choice.
void TSzukaj_RodzajRejestru::KlawZatwierdzClick() {
  // A register or a document kind must be chosen; the other lists always hold a value.
  for (const ui::DBLookupComboBox* l : {DBLookupComboBox1, DBLookupComboBox2})
    if (!l->isHidden() && core::trim(kod(l)).empty()) return;
  setModalResult(ui::mrOk);
}
