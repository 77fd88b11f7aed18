#pragma once
// TRozrachunkiKontrahenci_Edycja: one open item typed by hand or corrected, on the current row
// of the settlements table (appended by the browser with SYSTEM_NR 0, or a stored item).
#include "platform/forms/edit_form.h"

class TRozrachunkiKontrahenci_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TRozrachunkiKontrahenci_Edycja(QWidget* rodzic = nullptr);

  ui::DBEdit* DBEdit9 = nullptr;   // NIP, with the quick search
  ui::DBEdit* DBEdit1 = nullptr;   // document number
  ui::DBEdit* DBEdit31 = nullptr;  // amount of the document
  ui::DBEdit* DBEdit2 = nullptr;   // open receivable
  ui::DBEdit* DBEdit3 = nullptr;   // open payable
  ui::DBEdit* DataWystawienia = nullptr;
  ui::DBEdit* DataPlatnosci = nullptr;
  ui::DBRadioGroup* DBRadioGroup1 = nullptr;
  QPushButton* KlawSzukaj = nullptr;

  // 0 receivable, 1 payable: which open amount can be typed.
  void coMaBycWidocznePlatnosci(int strona);
  void DBRadioGroup1Click();
  void DBEdit31Exit();
  void DBEdit9KeyPress();
  void KlawSzukajClick();
  void PodpowiedzKalendarz1Click();
  void PodpowiedzKalendarz2Click();

 protected:
  void formActivate() override;
  bool validate() override;

 private:
  void kalendarz(const char* pole);
  bool aktywowany_ = false;
};
