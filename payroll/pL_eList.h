#pragma once
// TListaPlac_Edycja: the edit form of one row of the month's basic list: the pay components
// on the first page, days, dates, contributions, tax and pay on the second; "&Oblicz"
// computes the row, "&Zatwierdź" (only after a computation that ran, once anything was
// changed) closes with mrOk, and the grid posts or cancels the row.
#include <QPushButton>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/db_controls.h"
#include "platform/forms/edit_form.h"

// The confirm row of a payroll-row editor: " &Zatwierdź" and " &Rezygnuj" captioned as the
// list editors have them and "&Oblicz" put just before the confirmation, running `oblicz`.
// Returns the new button.
QPushButton* przyciskiEdytoraListy(ui::EditForm& f, std::function<void()> oblicz);

class TListaPlac_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  // The payroll row is in edit state (or browsing, to be looked at) and LPDAWCA is open.
  explicit TListaPlac_Edycja(QWidget* rodzic = nullptr);

  QPushButton* KlawOblicz = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;

  // The box of a field ("LISTA001M4"), null when the form has none.
  ui::DBEdit* pole(const std::string& nazwa) const;
  void KlawObliczClick();
  // Looking only: both pages and both commands disabled.
  void tylkoPokaz();

 protected:
  void formActivate() override;
  bool validate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  ui::DBEdit* kwota(const std::string& pole, int dlugosc = 18);
  void poOpuszczeniu(const std::string& pole);
  std::map<std::string, ui::DBEdit*> pola_;
  // Boxes whose entering asks for a new computation.
  std::vector<QWidget*> zmieniajace_;
  std::vector<ui::DBEdit*> administratora_;
  bool pierwszeWejscie_ = true;
};
