#pragma once
// TWydruk_PaskowPracowniczychAdres: the payslip of TWydruk_PaskowPracowniczych one slip a page,
// with the person's name and residence address in the envelope window at the foot of the page
// (126,9 mm from the left and 250,8 mm from the top of the sheet). The person is found in
// LPBIORCA by number, the first match from the table's first record; a number that is not
// there leaves the address empty. There is no receipt line and no annual settlement cell; the
// leave and sickness days stand in the fourth column instead.
#include "payroll_reports/lL_dPask.h"

class TWydruk_PaskowPracowniczychAdres : public TWydruk_PaskowPracowniczych {
 public:
  TWydruk_PaskowPracowniczychAdres(db::DataSet& wiersze, db::DataSet& bDawca, db::DataSet& bBiorca);

 private:
  void QRBand3BeforePrint();
  db::DataSet& biorca_;
};
