#pragma once
// What the two pay calculator forms share: the notes, the working month's label, the amount
// box with its "brutto" / "netto" items, the grid of the eight contribution rows (rate boxes,
// amounts, row totals and the "Razem" row), the results, " Oblicz" and " Wyjście". Each box
// holds one of the calculator's values; leaving it reads the number typed, rounded to the
// grosz, or keeps the value before with a message. The forms add their parameter groups and
// say how " Oblicz" computes.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "payroll/kalkulatory.h"
#include "platform/forms/form.h"

class TKalkulatorWynagrodzenia : public ui::Form {
  Q_OBJECT
 public:
  // What differs between the two forms.
  struct Ustawienia {
    std::string tytul;
    std::vector<std::string> uwagi;  // the lines of the notes, after "Uwaga!"
    std::string miesiac;             // the month label's text before the month's name
    int dlugoscKwoty = 15;           // characters of the amount box
    int dlugoscStawki = 14;          // characters of a rate box
    std::string podpisPodatku;       // the tax result's caption
  };

  // Box n as the form numbers them: 1 amount, 2 costs, 3 tax rate, 4 the relief of the
  // employment form, 5-12 the employee's and 13-20 the employer's rates in row order.
  QLineEdit* MaskEdit(int numer) const;
  // Leaving box n: false when its text is not a number (the message shown, the value before
  // kept and the focus back in the box).
  bool MaskEditExit(int numer);

  QLabel* Label1 = nullptr;  // "Wynagrodzenie w roku:", the working month once open
  QLineEdit* MaskEdit1 = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;  // "brutto", "netto"
  std::array<QLineEdit*, kLiczbaWierszySkladek> stawkaPracownika{}, stawkaPracodawcy{};
  std::array<QLabel*, kLiczbaWierszySkladek> kwotaPracownika{}, kwotaPracodawcy{}, kwotaRazem{};
  QLabel *sumaPracownika = nullptr, *sumaPracodawcy = nullptr, *suma = nullptr;
  // The results by caption, in the order shown: (51), (52), (53), gross, health base, tax,
  // health not deducted, tax to pay, contributions to pay, net pay, employer's cost.
  std::vector<std::pair<std::string, QLabel*>> wyniki;
  QPushButton* KlawOblicz = nullptr;
  QPushButton* KlawExit = nullptr;

  void KlawObliczClick();
  const DaneKalkulatora& dane() const { return dane_; }
  // The result label of a caption (trailing blanks of the caption ignored).
  QLabel* wynik(const std::string& podpis) const;

 protected:
  explicit TKalkulatorWynagrodzenia(const Ustawienia& ustawienia, QWidget* parent = nullptr);

  virtual WynikKalkulatora oblicz(const DaneKalkulatora& dane) = 0;

  // A parameter group: its caption, a box bound to `wartosc` (box number `numer`) and the
  // radio items beside it; the first item is chosen. The group goes into the left column.
  QButtonGroup* dodajGrupe(const std::string& podpis, int numer, core::Currency* wartosc,
                           const std::vector<std::string>& pozycje);
  // A group of radio items only.
  QButtonGroup* dodajGrupe(const std::string& podpis, const std::vector<std::string>& pozycje);
  // Ends the left column and sets the order Tab and Enter go in: the amount, the groups as
  // added, the rates row by row, " Oblicz", " Wyjście". The forms call it after their groups.
  void zakonczUklad();

  // The working year's income-tax row; none (with "Brak tabeli ..." or "Błąd tabeli ..."
  // shown) when the year has no row or the table cannot be read.
  std::optional<Rekord> rokPodatkowy() const;
  // The rates in force on the first day of the working month; none (with the opening
  // failure shown) when the table cannot be read.
  std::optional<StawkiKalkulatora> stawkiMiesiaca() const;
  // Reads the rates at opening, with the main window's progress shown meanwhile.
  void wczytajStawki();

  // Writes a value into its box with two decimals (the rates, the parameters).
  void pokazWartosc(int numer);
  void pokazStawki();
  void pokazWynik(const WynikKalkulatora& w);

  void formActivate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

  DaneKalkulatora dane_;

 private:
  struct Pole {
    QLineEdit* edycja = nullptr;
    core::Currency* wartosc = nullptr;
  };
  std::array<Pole, 21> pola_{};
  QVBoxLayout* lewa_ = nullptr;
  // The parameters' boxes and items in the order Tab and Enter reach them.
  std::vector<QWidget*> kolejnosc_;
  bool aktywowany_ = false;
};
