#pragma once
// TEdycja_DokumentowBankowych: a bank statement entry (money into or out of the company account
// the bank archive was opened for) paying up to six open items; also the correction form of
// every cash and bank document, where the items named can no longer change.
#include "payments/formularz_zaplaty.h"

class TEdycja_DokumentowBankowych : public FormularzDokumentuZaplaty {
  Q_OBJECT
 public:
  explicit TEdycja_DokumentowBankowych(QWidget* rodzic = nullptr);

 protected:
  void nowyDokument() override;
  std::unique_ptr<ZapisDokumentuZaplaty> nowyZapis() override;
};
