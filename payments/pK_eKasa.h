#pragma once
// TEdycja_DokumentowKasowych: a cash voucher KP (receipt) or KW (payment), with the issuer from
// the company's stamp lines, the counterparty, the number proposed from the counter and up to
// six open items it pays; its print button stores the voucher and prints it.
#include "payments/formularz_zaplaty.h"

class TEdycja_DokumentowKasowych : public FormularzDokumentuZaplaty {
  Q_OBJECT
 public:
  explicit TEdycja_DokumentowKasowych(QWidget* rodzic = nullptr);
  void KlawWydrukClick();

 protected:
  void nowyDokument() override;
  std::unique_ptr<ZapisDokumentuZaplaty> nowyZapis() override;

 private:
  long long zaproponowany_ = 0;
};
