#pragma once
// TKonfiguracja_WystawianiaFaktur_KpKw: the settings of KONFIG that govern invoices (pages 1
// and 2) and the numbering of cash vouchers KP and KW (page 3).
#include <map>
#include <string>

#include "platform/forms/edit_form.h"

class TKonfiguracja_WystawianiaFaktur_KpKw : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TKonfiguracja_WystawianiaFaktur_KpKw(QWidget* parent = nullptr);
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  // The invoice pages (1 and 2, the first active) or the cash-voucher page alone.
  void pokazStrony(bool faktury);
  // Controls by the KONFIG field they edit.
  std::map<std::string, QWidget*> kontrolki;

 protected:
  void formShow() override;
  // The checks of "&Zatwierdź", in their order; the first failure keeps the form open.
  bool validate() override;
};
