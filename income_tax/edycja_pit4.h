#pragma once
// What the edit forms of DEKPIT4 share (the monthly PIT-4, the annual PIT-4R and the PIT-8AR):
// boxes bound to the current row, the amount boxes that hold "&Zatwierdź" back until the next
// computation, the month grid of twelve boxes a row, the tax-office picker, the new row made
// on the first activation and the view mode.
#include <string>
#include <vector>

#include "income_tax/edycja_wiersza_pit.h"

class EdycjaDekPit4 : public EdycjaWierszaPit {
  Q_OBJECT
 public:
  EdycjaDekPit4(const std::string& caption, bool zPobraniem, QWidget* parent);

  void KlawPobierzClick() override;
  void KlawObliczClick() override;
  void KlawSzukajClick();

 protected:
  db::Table& tabela() const override;
  db::DataSource* zrodlo() const override;
  // A mark "X" / " " with its caption.
  QWidget* znak(const char* pole, const char* napis);
  // The office name, its code (read-only) and the picker button.
  QWidget* urzad();

  // One row of the month grid: its caption and the twelve boxes of `grupa`; `odczyt` rows are
  // computed, months from `odczytOd` on read-only (0: none).
  struct WierszSiatki {
    std::string opis;
    int grupa;
    bool zmiany;
    bool odczyt = false;
    int odczytOd = 0;
  };
  // The month grid on the current page, under the month names.
  void siatka(const std::vector<WierszSiatki>& wiersze, int szerokoscOpisu = 230);

  void formActivate() override;
  bool validate() override;

  // The form's own kind: the new row, the fetch, the computation (each returning what the user
  // is told), the acceptance check and its warning, and the page the computation shows.
  virtual std::vector<std::string> nowyRekord(WierszDeklaracji& d) = 0;
  virtual std::vector<std::string> pobierz(WierszDeklaracji& d);
  virtual std::vector<std::string> oblicz(WierszDeklaracji& d) = 0;
  virtual bool akceptuj(const WierszDeklaracji& d) const = 0;
  virtual const char* ostrzezenieAkceptacji() const = 0;
  QWidget* stronaPoObliczeniu = nullptr;
  QWidget* stronaPierwsza = nullptr;

 private:
  bool aktywowany_ = false;
};
