/*
 * Lets the logged-in operator type two new passwords, each twice, and stores their salted hashes
 * through the MagazynHasel reference given at construction. The constructor lays out four masked
 * fields and two buttons. The confirm button runs comparison, hashing and storing in one handler,
 * and the form gets mrOk only after both writes succeeded. The operator number is read from the
 * shared program state at that moment.
 */
#include "app/hO_Haslo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/hasla.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

TOknoEdycjiHaslo::TOknoEdycjiHaslo(MagazynHasel& magazyn, QWidget* parent)
    : ui::Form(parent), magazyn_(magazyn) {
  setCaption(" Wprowadź treść hasła (6 znaków) i powtórz je poprawnie : ");
  auto* siatka = new QGridLayout(this);
  siatka->addWidget(
      new QLabel(qs("Funkcja umożliwia zmianę hasła aktualnie pracującego operatora ."), this), 0,
      0, 1, 3);
  siatka->addWidget(new QLabel(qs("Treść hasła "), this), 1, 1);
  siatka->addWidget(new QLabel(qs("Powtórz hasło"), this), 1, 2);
  // One lambda gives the four fields the same limit and masking; `this` as parent leaves their
  // deletion to Qt.
  auto edycja = [this] {
    auto* e = new QLineEdit(this);
    e->setMaxLength(6);
    e->setEchoMode(QLineEdit::Password);
    return e;
  };
  Edit1 = edycja();
  Edit2 = edycja();
  Edit3 = edycja();
  Edit4 = edycja();
  siatka->addWidget(new QLabel(qs("Hasło przy uruchamianiu programu : "), this), 2, 0);
  siatka->addWidget(Edit1, 2, 1);
  siatka->addWidget(Edit2, 2, 2);
  siatka->addWidget(new QLabel(qs("Hasło do przeglądania zamkniętych miesięcy : "), this), 3, 0);
  siatka->addWidget(Edit3, 3, 1);
  siatka->addWidget(Edit4, 3, 2);
  KlawZatwierdz = new QPushButton(qs(" &Zatwierdź"), this);
  KlawZatwierdz->setIcon(ui::themeIcon(ui::icons::kOk));
  KlawRezygnuj = new QPushButton(qs(" &Rezygnuj"), this);
  KlawRezygnuj->setIcon(ui::themeIcon(ui::icons::kCancel));
  siatka->addWidget(KlawZatwierdz, 4, 1);
  siatka->addWidget(KlawRezygnuj, 4, 2);
  connect(KlawZatwierdz, &QPushButton::clicked, this, [this] { KlawZatwierdzClick(); });
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  setEnterMovesFocus(true);
}

void TOknoEdycjiHaslo::formActivate() {
  Edit1->clear();
  Edit3->clear();
  Edit1->setFocus();
}

void TOknoEdycjiHaslo::KlawZatwierdzClick() {
  // Trimmed as zabezpieczHaslo does, so a space at either end is not a mismatch.
  auto tekst = [](QLineEdit* e) { return core::trim(ss(e->text())); };
  if (tekst(Edit1) != tekst(Edit2) || tekst(Edit3) != tekst(Edit4)) {
    ui::info(
        "Treść wprowadzonego hasła nie jest zgodna z jego powtórzeniem! Wprowadź poprawnie ...");
    return;
  }
  const int n = MKsiega().operatorZalogowany;
  // zabezpieczHaslo belongs inside the try as well: it throws when no random salt or hash can be
  // made, and the form then stays open.
  try {
    magazyn_.zapisz(n, RodzajHasla::Startowe, zabezpieczHaslo(tekst(Edit1)));
    magazyn_.zapisz(n, RodzajHasla::ZamknietychOkresow, zabezpieczHaslo(tekst(Edit3)));
  } catch (const std::exception&) {
    ui::showWriteFailed(MagazynHasel::kPlik);
    return;
  }
  setModalResult(ui::mrOk);
}
