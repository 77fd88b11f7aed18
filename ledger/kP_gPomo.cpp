/*
 * Shows the VAT-7 helper table in a grid with a navigation bar and an exit button. The grid is
 * created first, since the navigation helper works on it and supplies the bar's buttons. Nothing
 * here opens the table, so the caller has to do that for rows to appear.
 */
#include "ledger/kP_gPomo.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"

namespace {
// The page buttons of this table move by a fixed 19 rows.
constexpr int kStrona = 19;
}  // namespace

TTabelaPomocyDoVat7::TTabelaPomocyDoVat7(QWidget* parent) : ui::Form(parent) {
  setCaption(" ::..  Pomocnicza tabelka do deklaracji VAT-7  ..::");
  DBGrid1 = new ui::DBGrid(this);
  DBGrid1->setDataSource(&BazyKsiega->dsPomocVat);
  DBGrid1->setColumns({{"TYPFAKTURY", "Typ", 50}, {"OPIS_TYPU", "Rodzaj dokumentu", 560}});
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  wzor = new ui::GridFormPattern(*this, *DBGrid1);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(DBGrid1, 1);
  auto* pasek = new QHBoxLayout;
  pasek->addWidget(wzor->navigationBar());
  // Pairs each button with a signed step: -19 rows for back, 19 for forward.
  for (auto [ktory, krok] :
       {std::pair{ui::Navigation::PageBack, -kStrona}, {ui::Navigation::PageForward, kStrona}}) {
    QToolButton* b = wzor->navigationButton(ktory);
    // Removes the button's existing click handling; otherwise one click would move the table
    // twice.
    b->disconnect();
    connect(b, &QToolButton::clicked, this, [this, krok] {
      // The dataset is looked up at the click, so with none attached, or a closed one, the click
      // just returns the focus.
      if (db::DataSet* t = DBGrid1->dataSet(); t && t->active()) t->moveBy(krok);
      DBGrid1->setFocus();
    });
  }
  pasek->addStretch(1);
  KlawExit = new QPushButton(QString::fromUtf8(" &Wyjście"), this);
  KlawExit->setIcon(ui::themeIcon(ui::icons::kExit));
  KlawExit->setAutoDefault(false);
  connect(KlawExit, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  pasek->addWidget(KlawExit);
  uklad->addLayout(pasek);
  resize(700, 420);
}

void TTabelaPomocyDoVat7::formShow() {
  DBGrid1->setFocus();
}
