#include "ledger/kZ_sZdar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "ledger/kZ_eZdar.h"
#include "ledger/wzor_wyboru.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

using ui::qs;

TSzukaj_ZdarzenGospodarczych* Szukaj_ZdarzenGospodarczych = nullptr;

namespace {

QPushButton* przycisk(QWidget* rodzic, const char* napis, const char* ikona) {
  auto* b = new QPushButton(qs(napis), rodzic);
  b->setIcon(ui::themeIcon(ikona));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// The five narrow columns every list of typical entries shows after the description.
std::vector<ui::GridColumn> kolumnyZdarzen(const std::string& tytul) {
  return {{"ZDARZENIE", tytul, 300}, {"REJESTR_SZ", "", 24}, {"REJESTR_KP", "", 24},
          {"TYPREJESTR", "", 56},    {"REJESTR_TN", "", 24}, {"VAT_KOSZTY", "", 24}};
}

TSzukaj_ZdarzenGospodarczych::TSzukaj_ZdarzenGospodarczych(QWidget* rodzic) : ui::Form(rodzic) {
  Szukaj_ZdarzenGospodarczych = this;
  setCaption(" Wprowadź początkowy fragment opisu zdarzenia :");
  auto* uklad = new QVBoxLayout(this);
  DBGrid1 = new ui::DBGrid(this);
  DBGrid1->setDataSource(&BazyKsiega->dsZdarzenia);
  DBGrid1->setColumns(kolumnyZdarzen("Tabela zdarzeń gospodarczych"));
  uklad->addWidget(DBGrid1, 1);

  auto* szukanie = new QHBoxLayout;
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(20);
  auto* l = new QLabel(qs(" Wprowadź początkowy fragment :"), this);
  l->setBuddy(Edit1);
  szukanie->addWidget(l);
  szukanie->addWidget(Edit1, 1);
  uklad->addLayout(szukanie);

  auto* klawisze = new QHBoxLayout;
  KlawNowy = przycisk(this, " &Nowy", ui::icons::kNew);
  KlawPopraw = przycisk(this, " &Popraw", ui::icons::kEdit);
  KlawZatwierdz = przycisk(this, " &Zatwierdź", ui::icons::kOk);
  KlawRezygnuj = przycisk(this, " Rezygnuj", ui::icons::kCancel);
  KlawNowy->setToolTip(qs("F4"));
  KlawPopraw->setToolTip(qs("F5"));
  klawisze->addWidget(KlawNowy);
  klawisze->addWidget(KlawPopraw);
  klawisze->addStretch(1);
  klawisze->addWidget(KlawZatwierdz);
  klawisze->addWidget(KlawRezygnuj);
  uklad->addLayout(klawisze);

  wybor_ = new WzorWyboru(*this, *DBGrid1, *Edit1, [] { return std::string("ZDARZENIE"); });
  DBGrid1->addKey(Qt::Key_F4, [this] { KlawNowyClick(); });
  DBGrid1->addKey(Qt::Key_F5, [this] { KlawPoprawClick(); });
  connect(KlawZatwierdz, &QPushButton::clicked, this, [this] { wybor_->zatwierdz(); });
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { wybor_->rezygnuj(); });
  connect(KlawNowy, &QPushButton::clicked, this, [this] { KlawNowyClick(); });
  connect(KlawPopraw, &QPushButton::clicked, this, [this] { KlawPoprawClick(); });
  setEscapeCloses(true);
  resize(700, 520);
}

TSzukaj_ZdarzenGospodarczych::~TSzukaj_ZdarzenGospodarczych() {
  if (Szukaj_ZdarzenGospodarczych == this) Szukaj_ZdarzenGospodarczych = nullptr;
}

void TSzukaj_ZdarzenGospodarczych::formActivate() {
  if (!pokazany_) return;
  pokazany_ = false;
  wybor_->wyczysc();
}

void TSzukaj_ZdarzenGospodarczych::KlawNowyClick() {
  edytujZdarzenie(6, "Błąd: - wprowadzanie \"ZDARZENIA\"");
  BazyKsiega->bZdarzenia.refresh();
  DBGrid1->setFocus();
}

void TSzukaj_ZdarzenGospodarczych::KlawPoprawClick() {
  db::Table& z = BazyKsiega->bZdarzenia;
  if (!z.active() || z.isEmpty()) return;
  edytujZdarzenie(7, "Błąd: - poprawianie \"ZDARZENIA\"");
  z.refresh();
  DBGrid1->setFocus();
}
