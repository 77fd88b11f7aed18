#pragma once
// What the PIT-11 and PIT-40 edit forms share over the current row of DEKPIT11: the payer and
// person pages, amount boxes that hold "&Zatwierdź" back until the next computation, the
// tax-office picker, the country lookups, the non-resident fields, the new record filled from
// the payer, owners, tax office and person, and the acceptance check of the payer's NIP.
#include <string>
#include <vector>

#include "income_tax/edycja_wiersza_pit.h"

class EdycjaDeklaracjiPit : public EdycjaWierszaPit {
  Q_OBJECT
 public:
  EdycjaDeklaracjiPit(const std::string& caption, bool pit40, QWidget* parent);

  QWidget* StronaAB = nullptr;
  QWidget* StronaCD = nullptr;
  QWidget* StronaKwot = nullptr;
  QWidget* StronaWyniku = nullptr;
  std::vector<QWidget*> poleNierezydenta;
  ui::DBRadioGroup* DBRadioGroup1 = nullptr;

  void KlawPobierzClick() override;
  void KlawObliczClick() override;
  void KlawSzukajClick();
  void DBLookupComboBox1CloseUp();
  void DBLookupComboBox2CloseUp();
  void DBRadioGroup1Click();
  // Enables or disables the non-resident fields; the stored values stay.
  void coMaBycWidoczne(bool wlacz);

 protected:
  db::Table& tabela() const override;
  db::DataSource* zrodlo() const override;
  // A row of amounts under a caption of one or more lines; a null name leaves its column empty.
  // Column `odczyt` is computed (read-only); with `zmiany` the others hold back "&Zatwierdź",
  // except column `wolna` (typed after a computation without undoing it).
  void wierszKwot(const std::string& opis, std::initializer_list<const char*> pola,
                  bool zmiany = true, int odczyt = -1, int wolna = -1);
  // The page of income by source under its column captions, opening with row 1 and its sub-row,
  // which both forms share; then wierszZrodla adds the form's other rows.
  QWidget* stronaZrodel(const std::string& tytul);
  // A source row of revenue, costs, income (computed) and advance; the PIT-11's advances are
  // typed without holding back the acceptance, the PIT-40's hold it back.
  void wierszZrodla(const std::string& opis, const char* p, const char* k, const char* d,
                    const char* z);
  // The captions over the amount columns of wierszKwot.
  void naglowekKwot(std::initializer_list<const char*> kolumny);
  // Payer fields, tax office and purpose; the person page with the address and cost marks.
  void stronaPlatnika(bool zPodpisem);
  void stronaOsoby();

  void formActivate() override;
  bool validate() override;

  // The computation and the fetch of the form's kind.
  virtual std::vector<std::string> pobierz(WierszDeklaracji& d) = 0;
  virtual void oblicz(WierszDeklaracji& d) = 0;
  // The identity of a new record.
  virtual void nowyRekord(WierszDeklaracji& d) = 0;

 private:
  bool pit40_;
  bool aktywowany_ = false;
};
