#pragma once
// What the cash voucher form and the bank entry form share: the counterparty, number, date and
// total, six payment lines each with its chooser of open items, the modes read from the preset
// modal result (6 new, 7 correction) and the saving of the document with its payments as one
// unit when the user confirms (a failure is shown and the form stays open).
#include <QComboBox>
#include <array>
#include <memory>
#include <string>

#include "payments/dokument_zaplaty.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/field_link.h"
#include "platform/forms/form.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class FormularzDokumentuZaplaty;

// The chooser of one payment line: the counterparty's unsettled items of the document's side
// by their document number, with due date, payable and receivable. Esc empties the line,
// Enter goes on to its text.
class WyborPozycjiZaplaty : public QComboBox {
  Q_OBJECT
 public:
  WyborPozycjiZaplaty(FormularzDokumentuZaplaty& formularz, int pozycja, QWidget* rodzic);
  int Tag;
  // Shows the slot's document number.
  void odswiez();
  // The items offered (SYSTEM_NR of each row of the list).
  int liczbaPozycji() const;
  long long numerPozycji(int wiersz) const;
  // The list filled again from the settlements table as it is filtered now.
  void wypelnij();
  // Chooses row `wiersz` of the list as closing the list on it does.
  void wybierz(int wiersz);

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  FormularzDokumentuZaplaty& formularz_;
  QStandardItemModel* lista_;
  // Follows NRFAKTURYk of the document, whoever changes it.
  ui::FieldLink pole_;
};

class FormularzDokumentuZaplaty : public ui::Form {
  Q_OBJECT
 public:
  // `kasowy`: the cash voucher (issuer panel, print button); otherwise a bank entry.
  FormularzDokumentuZaplaty(bool kasowy, QWidget* rodzic);
  ~FormularzDokumentuZaplaty() override;

  QGroupBox* PanelWystawcy = nullptr;
  QGroupBox* PanelOdbiorcy = nullptr;
  QPushButton* KlawSzukaj = nullptr;
  QLabel* LabelNumeru = nullptr;
  ui::DBEdit* DBEditNumer = nullptr;
  ui::DBEdit* DBEditOpis = nullptr;
  ui::DBEdit* DBEditData = nullptr;
  QPushButton* PodpowiedzKalendarz2 = nullptr;
  ui::DBLabel* KwotaRazem = nullptr;
  std::array<WyborPozycjiZaplaty*, 6> DBLookupComboBox{};
  std::array<ui::DBEdit*, 6> Tytulem{};
  std::array<ui::DBEdit*, 6> Kwota{};
  QPushButton* KlawWydruk = nullptr;
  QPushButton* KlawZapamietaj = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  // "KP" or "KW" (parametrOkna when the form was activated first).
  const std::string& rodzaj() const { return rodzaj_; }
  bool poprawa() const { return poprawa_; }
  // Stored at least once (printed): a cancel keeps the stored document.
  bool zapisany() const { return zapis_ && zapis_->zapisany(); }

  void KlawSzukajClick();
  void PodpowiedzKalendarz2Click();
  void DBLookupComboBoxEnter(int k);
  void DBLookupComboBoxExit(int k);
  void DBLookupComboBoxCloseUp(int k, long long systemNr);
  void wyczyscPozycje(int k);
  void obliczPoleceniePrzelewu();
  // "&Zapamiętaj dowód / Wyjście": saves the document with its payments.
  void KlawZapamietajClick();

 protected:
  void formActivate() override;
  // The new document's first values (the row and its defaults).
  virtual void nowyDokument() = 0;
  // The unit a save runs.
  virtual std::unique_ptr<ZapisDokumentuZaplaty> nowyZapis() = 0;
  // Saves now; false after showing the failure.
  bool zapisz();
  void odswiezWybory();

 private:
  bool aktywowany_ = false;
  bool poprawa_ = false;
  std::string rodzaj_;
  std::unique_ptr<ZapisDokumentuZaplaty> zapis_;
};
