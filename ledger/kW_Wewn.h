#pragma once
// Internal vouchers: the template card file WEWDOWOD.DBF (grid TDowodWewnetrzny_Tabela, edit
// form TDowodWewnetrzny_Edycja), the template picker TDowodWewnetrzny_Szukaj, the voucher form
// TDowodWewnetrzny_Dowod for the current month row and its report TDowodWewnetrzny_Wydruk.
#include <array>
#include <string>

#include "kits/wzor_slownika.h"
#include "platform/reports/report.h"

class QLabel;

class TDowodWewnetrzny_Edycja : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TDowodWewnetrzny_Edycja(QWidget* rodzic = nullptr);
};

class TDowodWewnetrzny_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TDowodWewnetrzny_Tabela(QWidget* rodzic = nullptr);
};

class TDowodWewnetrzny_Szukaj : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TDowodWewnetrzny_Szukaj(QWidget* rodzic = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
};

// What a voucher prints.
struct WydrukDowoduWewnetrznego {
  std::string numer;  // the document's NR_FAKTURY
  std::string data;   // its KSIEGOWANO, "dd-MM-yyyy"
  std::array<std::string, 6> linie;
  std::string kwota;    // "1 200,00 zł"
  std::string slownie;  // the amount in words
};
// The voucher of the month row and template the tables stand on.
WydrukDowoduWewnetrznego dowodWewnetrzny(db::DataSet& miesiac, db::DataSet& wzory);

class TDowodWewnetrzny_Dowod : public ui::Form {
  Q_OBJECT
 public:
  // Reads the current template row and the current month row.
  explicit TDowodWewnetrzny_Dowod(QWidget* rodzic = nullptr);
  QLabel* LabelNumer = nullptr;
  QLabel* LabelData = nullptr;
  std::array<QLineEdit*, 6> EditLinia{};
  QLabel* LabelKwota = nullptr;
  QLabel* LabelSlownie = nullptr;
  QPushButton* KlawWydruk = nullptr;
  QPushButton* KlawWyjscie = nullptr;

  // The voucher as the form shows it now (lines as edited).
  WydrukDowoduWewnetrznego dowod() const;
  void KlawWydrukClick();

 protected:
  void formActivate() override;

 private:
  WydrukDowoduWewnetrznego dowod_;
};

class TDowodWewnetrzny_Wydruk {
 public:
  // `naglowek`: the company's four header lines of cash documents (KONFIG NADOKKPKW1..4).
  TDowodWewnetrzny_Wydruk(const WydrukDowoduWewnetrznego& dowod,
                          const std::array<std::string, 4>& naglowek);
  rep::Report QuickRep1;
};

// The document grid's "wydruk dow.wewnętrznego": for the current row of the month table,
// opens WEWDOWOD, lets the user pick a template and shows the voucher form.
void drukujDowodWewnetrzny();
