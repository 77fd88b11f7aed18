#pragma once
// TInformacjaVat27_EdycjaRekordu: one buyer row of a VAT-27 statement (name, NIP, amount, the
// change-of-data mark), with the counterparty picker.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/currency.h"
#include "platform/forms/edit_form.h"

class TInformacjaVat27_EdycjaRekordu : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TInformacjaVat27_EdycjaRekordu(QWidget* parent = nullptr);
  QLineEdit* EditNazwa = nullptr;
  QLineEdit* EditNip = nullptr;
  QLineEdit* EditKwota = nullptr;
  QCheckBox* CheckZmiana = nullptr;
  QPushButton* KlawKontrahent = nullptr;
  void KlawKontrahentClick();
  // The amount box read back (digits and a decimal comma; 0 when empty).
  core::Currency kwota() const;
  void ustawKwote(core::Currency k);

 protected:
  void formActivate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

// An amount in the box layout of the VAT-27 forms ("       1 234,50").
std::string kwotaWKratkachVat27(core::Currency k);
// A box text read back as an amount.
core::Currency kwotaZKratekVat27(const std::string& tekst);
