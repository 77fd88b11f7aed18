#pragma once
// TSzukaj_ZakresDaty: a start and an end date, typed or picked on two calendars; created by
// the caller for one use: ustawDateOd, ustawDateDo, the modal call, podajDateOd/podajDateDo.
#include <array>
#include <functional>

#include "platform/core/date.h"
#include "platform/forms/form.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TSzukaj_ZakresDaty : public ui::Form {
  Q_OBJECT
 public:
  explicit TSzukaj_ZakresDaty(QWidget* parent = nullptr);
  void ustawDateOd(core::Date data);
  void ustawDateDo(core::Date data);
  // The edit's text as a date; the empty date for an empty edit; a text that is no date
  // throws core::DateError.
  core::Date podajDateOd() const;
  core::Date podajDateDo() const;

  QLineEdit* OdDataZakres = nullptr;
  QLineEdit* DoDataZakres = nullptr;
  QCalendarWidget* Od_Kalendarz = nullptr;
  QCalendarWidget* Do_Kalendarz = nullptr;
  std::array<QToolButton*, 12> OdMiesiac{};
  std::array<QToolButton*, 12> DoMiesiac{};
  QToolButton* SpeedButton13 = nullptr;  // start: next year
  QToolButton* SpeedButton14 = nullptr;  // start: previous year
  QToolButton* SpeedButton15 = nullptr;  // end: next year
  QToolButton* SpeedButton16 = nullptr;  // end: previous year
  QLabel* Ostrzezenie = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  void Od_Miesiac(int miesiac);
  void Do_Miesiac(int miesiac);
  void KlawZatwierdzClick();

 private:
  // A side's move from its edit's date; a text that is no date is reported and nothing changes.
  void przesun(bool poczatek, const std::function<core::Date(core::Date)>& zmiana);
};
