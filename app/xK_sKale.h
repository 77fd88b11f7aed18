#pragma once
// TSzukaj_Kalendarz: the one calendar dialog of the program, created at start-up and reused
// by every caller: ustawDate, the modal call, and on OK podajDate.
#include <array>
#include <vector>

#include "platform/core/date.h"
#include "platform/forms/form.h"

class QCalendarWidget;
class QPushButton;
class QToolButton;

class TSzukaj_Kalendarz : public ui::Form {
  Q_OBJECT
 public:
  explicit TSzukaj_Kalendarz(QWidget* parent = nullptr);
  // The empty date (and any date in 1899) sets today.
  void ustawDate(core::Date data);
  core::Date podajDate() const { return data_; }

  QCalendarWidget* Kalendarz = nullptr;
  std::array<QToolButton*, 12> SpeedButtonMiesiaca{};  // SpeedButton1 .. SpeedButton12
  std::vector<QToolButton*> SpeedButtonRoku;           // "2000" .. "2030"
  QToolButton* NastepnyRok = nullptr;
  QToolButton* PoprzedniRok = nullptr;
  QToolButton* NastepnyMiesiac = nullptr;
  QToolButton* PoprzedniMiesiac = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  void SpeedButton1Click(int miesiac);
  void SpeedButton13Click(int rok);
  // True when the button's font is red (the month or year of the date).
  static bool czerwony(const QToolButton* przycisk);

 protected:
  void formActivate() override;

 private:
  void ustaw(core::Date data);
  void KalendarzChange();
  core::Date data_;
};

// The shared instance (created by the program entry; nullptr before).
extern TSzukaj_Kalendarz* Szukaj_Kalendarz;

// Shows the shared calendar dialog set to `data` (a dialog of its own, owned by `rodzic`, when
// the shared one is not there: commands run without the program entry) and returns its modal
// result; on OK `wybrana` holds the date chosen.
int pokazKalendarz(core::Date data, core::Date& wybrana, QWidget* rodzic = nullptr);
