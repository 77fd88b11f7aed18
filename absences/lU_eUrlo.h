#pragma once
// TEdycja_UrlopowaKartoteka: one entry of a person's leave file, a leave or break taken ("-")
// or an entitlement ("+"): code, dates, days and hours counted from the person's plan, the
// break code of an unpaid leave, the leave pay with its twelve base months. The leave grid
// sets the mode, shows the form and posts or cancels the row afterwards; while a leave taken
// is being edited its days are out of the person's time card, and they go back in (as
// confirmed, or as stored when the form is cancelled).
#include <string>

#include "platform/core/date.h"
#include "platform/forms/edit_form.h"

namespace db {
class DataSet;
}

class TEdycja_UrlopowaKartoteka : public ui::EditForm {
  Q_OBJECT
 public:
  enum class Tryb { NowyUrlop, Edycja, NowyWymiar };
  explicit TEdycja_UrlopowaKartoteka(QWidget* rodzic = nullptr);

  Tryb trybWpisu = Tryb::NowyUrlop;
  core::Date koniecOstatniegoWpisu;

  ui::DBLookupComboBox* KodUrlopu = nullptr;
  ui::DBDateEdit* DataOdDnia = nullptr;
  ui::DBDateEdit* DataDoDnia = nullptr;
  ui::DBEdit* Lista006M8 = nullptr;
  ui::DBEdit* Lista006MG = nullptr;
  ui::DBLookupComboBox* KodPrzerwy = nullptr;
  ui::DBEdit* JedenDzien = nullptr;
  ui::DBEdit* JednaGodzi = nullptr;
  ui::DBEdit* Lista006M4 = nullptr;
  QLabel* etykietaDoDnia = nullptr;
  QLabel* etykietaDni = nullptr;
  QLabel* etykietaPrzerwy = nullptr;
  QLabel* etykietaJedenDzien = nullptr;
  QLabel* etykietaJednaGodzi = nullptr;
  QLabel* etykietaLista006M4 = nullptr;
  QWidget* panelPodstawy = nullptr;
  QPushButton* KlawOblicz = nullptr;

  // The first activation, by mode: the new row appended and filled, or the edited row's days
  // taken out of the card; the controls of a "+" or "-" row shown.
  void otworzWpis();
  // Choosing a code (when its list closes).
  void KodUrlopuCloseUp();
  // Leaving the start date: on to the end date (or the days), or the calendar when empty.
  void DataOdDniaExit();
  // An opened calendar without a date stands on the day suggested: for the start the first day
  // of the working month or the day after the person's latest entry, for the end the start.
  void podpowiedzKalendarza(bool poczatek);
  // Leaving the end date: the date checks, then the days and hours of the leave.
  void DataDoDniaExit();
  // Leaving the one-hour pay: the whole pay from it.
  void JednaGodziExit();
  // " &Oblicz": the leave pay.
  void KlawObliczClick();

 protected:
  void formActivate() override;
  void formClose() override;
  bool validate() override;

 private:
  // The person keeps an individual time card and the payer full cards.
  bool kartaZUrlopami() const;
  void pokazPrzerwe(bool pokaz);
  bool otwarty_ = false;
};

// Writes (`wpisz`) or removes the leave of the current row of `urlop` in the person's time card
// of its month (the card table of that year); shows the message of a missing card or of a card
// that could not be changed.
void zmienKarteCzasuUrlopu(db::DataSet& urlop, bool wpisz, core::Date od, core::Date doDnia);
