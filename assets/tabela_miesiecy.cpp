/*
 * Builds the common pieces of the monthly information windows out of plain Qt widgets. Each
 * builder gives its widgets a parent, which then owns them, and hands back bare pointers through
 * the return value or a reference argument. The calling window places the pieces and later fills
 * the grid's cells through the array it received. Nothing here reads data or keeps state between
 * calls.
 */
#include "assets/tabela_miesiecy.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/informacja_srodkow.h"
#include "platform/forms/form.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

using ui::qs;

// The month must be 1 to 12. It is turned into an index by subtracting one, without a range check,
// so 0 or 13 would read outside the array.
std::string nazwaMiesiacaWiersza(int miesiac) {
  static const char* const kMiesiace[] = {"Styczeń ",  "Luty ",        "Marzec ",   "Kwiecień ",
                                          "Maj ",      "Czerwiec ",    "Lipiec ",   "Sierpień ",
                                          "Wrzesień ", "Październik ", "Listopad ", "Grudzień "};
  return kMiesiace[miesiac - 1];
}

// Row 0 holds the heads and column 0 the month names, so the amount with indexes m and k sits at m
// + 1, k + 1. The cells start empty.
QFrame* siatkaMiesiecy(QWidget* rodzic, const std::array<const char*, 6>& kolumny,
                       int odstepWierszy, KomorkiMiesiecy& komorki) {
  auto* ramka = new QFrame(rodzic);
  ramka->setFrameShape(QFrame::StyledPanel);
  auto* siatka = new QGridLayout(ramka);
  siatka->setHorizontalSpacing(14);
  siatka->setVerticalSpacing(odstepWierszy);
  auto pogrubiona = [](QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  };
  for (int k = 0; k < 6; ++k) {
    auto* l = new QLabel(qs(kolumny[k]), ramka);
    l->setAlignment(Qt::AlignCenter);
    pogrubiona(l);
    siatka->addWidget(l, 0, k + 1);
  }
  for (int m = 0; m < 12; ++m) {
    siatka->addWidget(new QLabel(qs(nazwaMiesiacaWiersza(m + 1)), ramka), m + 1, 0);
    for (int k = 0; k < 6; ++k) {
      auto* l = new QLabel(ramka);
      // The numbers in the name count from one: m = 0 and k = 5 give "Komorka1_6", January's last
      // amount.
      l->setObjectName(QString("Komorka%1_%2").arg(m + 1).arg(k + 1));
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setMinimumWidth(110);
      if (k >= 4) pogrubiona(l);
      // The array only borrows the labels; the frame owns them, so the pointers are valid no
      // longer than the frame.
      komorki[m][k] = l;
      siatka->addWidget(l, m + 1, k + 1);
    }
  }
  return ramka;
}

QVBoxLayout* wyborMiesiaca(QWidget* rodzic, const std::string& opis, QComboBox*& wybor) {
  // The layout is created without a parent, so the caller has to insert it into its own; the label
  // and the combo box already belong to `rodzic`.
  auto* uklad = new QVBoxLayout;
  auto* napis = new QLabel(qs(opis), rodzic);
  napis->setWordWrap(true);
  napis->setFixedWidth(170);
  uklad->addWidget(napis);
  wybor = new QComboBox(rodzic);
  wybor->setObjectName("ComboBox1");
  // Must come before the lineEdit() call below: a combo box that is not editable has no line edit
  // and returns null.
  wybor->setEditable(true);
  for (int m = 1; m <= 12; ++m) wybor->addItem(qs(dwieCyfry(m)));
  wybor->lineEdit()->setMaxLength(2);
  wybor->setFixedWidth(70);
  uklad->addWidget(wybor);
  uklad->addStretch(1);
  return uklad;
}

QLabel* tytulInformacji(QWidget* rodzic, QVBoxLayout* uklad) {
  auto* l = new QLabel(rodzic);
  l->setObjectName("Label1");
  QFont duza = l->font();
  duza.setBold(true);
  duza.setPointSizeF(duza.pointSizeF() + 1);
  l->setFont(duza);
  uklad->addWidget(l);
  return l;
}

QPushButton* przyciskInformacji(QWidget* rodzic, const char* nazwa, const std::string& napis) {
  auto* b = new QPushButton(qs(napis), rodzic);
  b->setObjectName(nazwa);
  b->setAutoDefault(false);
  return b;
}

QPushButton* przyciskWyjsciaInformacji(QWidget* rodzic, const std::string& napis) {
  QPushButton* b = przyciskInformacji(rodzic, "KlawExit", napis);
  b->setIcon(ui::themeIcon(ui::icons::kExit));
  b->setToolTip(qs("  Wyjście do planszy głównej programu  -  klawisz [ Esc ]  "));
  return b;
}

// The handler is stored in the form it refers to, so the captured reference lasts as long as it is
// needed. Esc with Shift or Ctrl returns true just as plain Esc does, but leaves the modal result
// alone; other keys return false.
void zamykanieEscInformacji(ui::Form& f) {
  f.keyPreview = [&f](QKeyEvent& e) {
    if (e.key() != Qt::Key_Escape) return false;
    if (e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return true;
    f.setModalResult(ui::mrCancel);
    return true;
  };
}
