#pragma once
// The working-day calendar (LPDNIROB.DBF): TTabelaDniRobocze behind "Kalendarz dni roboczych",
// a grid of the days with the hours of the base plan and of the nine further plans typed
// directly into its cells, and a month calendar kept on the same day as the grid.
#include "platform/forms/grid_form_kit.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

class TTabelaDniRobocze : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabelaDniRobocze(QWidget* rodzic = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  QCalendarWidget* Kalendarz = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* PoprzedniMiesiac = nullptr;
  QPushButton* NastepnyMiesiac = nullptr;
  QPushButton* PoprzedniRok = nullptr;
  QPushButton* NastepnyRok = nullptr;

  // The calendar moved by months or years (the day kept, or the last day of a shorter month).
  void przesunKalendarz(int miesiace);
  // The calendar set to the current row's day.
  void kalendarzZTabeli();

 protected:
  void formActivate() override;

 private:
  void KalendarzChange();
  bool ustawiany_ = false;
};
