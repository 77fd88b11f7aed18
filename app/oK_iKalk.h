#pragma once
// TKalkulatorOdsetek: the interest calculator over the rate table of the grid it is opened
// from; `parametrOkna` "USTAWA" gives statutory interest, anything else tax arrears.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/form.h"

class TKalkulatorOdsetek : public ui::Form {
  Q_OBJECT
 public:
  explicit TKalkulatorOdsetek(db::DataSet& stopy, QWidget* parent = nullptr);

  QLineEdit* MaskEdit2;  // due date
  QLineEdit* MaskEdit3;  // payment date
  QLineEdit* MaskEdit1;  // amount paid
  QToolButton* PodpowiedzKalendarz1;
  QToolButton* PodpowiedzKalendarz2;
  QLabel* Label7;  // the interest
  QPushButton* KlawOblicz;
  QPushButton* KlawRezygnuj;

  // Leaving the edits: false (with the message shown and the focus back) for a wrong text.
  bool MaskEdit2Change();
  bool MaskEdit3Change();
  bool MaskEdit1Exit();
  void KlawObliczClick();

  core::Date terminPlatnosci() const { return termin_; }
  core::Date dzienZaplaty() const { return zaplata_; }
  core::Currency kwota() const { return kwota_; }

 protected:
  void formActivate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  bool zmianaDaty(QLineEdit* edycja, core::Date& data);
  void kalendarz(QLineEdit* edycja, core::Date& data);
  void pokazWynik(core::Currency odsetki);

  db::DataSet& stopy_;
  core::Date termin_, zaplata_;
  core::Currency kwota_;
  bool pokazany_ = false;
};
