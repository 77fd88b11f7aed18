#pragma once
// TInformacjaVat27_Edycja: the header of one VAT-27 statement (the current row of DEK_V27) on
// four tabs, with its part C and part D rows worked in the edit copies DEK_27Cr / DEK_27Dr and
// written to DEK_V27C / DEK_V27D only when the editor is confirmed; and the fetch of part C.
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "platform/core/period.h"
#include "platform/dbase/table.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/edit_form.h"

// The next free numbers of the statement table's opening.
struct LicznikiVat27 {
  long long naglowek = 1, c = 1, d = 1;
};

enum class TrybVat27 { Edycja, Nowy, NowyZPoprzedniego };

class TInformacjaVat27_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  TInformacjaVat27_Edycja(TrybVat27 tryb, LicznikiVat27& liczniki, QWidget* parent = nullptr);
  ~TInformacjaVat27_Edycja() override;

  TrybVat27 trybEdycji;
  // The period of a new statement, as its period dialog returned it.
  core::Period okresNowej;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  ui::DBEdit* DBEdit3 = nullptr;  // NIP
  QLineEdit* Edit13 = nullptr;    // part C total
  QLineEdit* Edit11 = nullptr;    // part D total
  ui::DBGrid* TabelaC = nullptr;
  ui::DBGrid* TabelaD = nullptr;
  QPushButton *KlawNowyC = nullptr, *KlawPoprawC = nullptr, *KlawUsunC = nullptr;
  QPushButton *KlawNowyD = nullptr, *KlawPoprawD = nullptr, *KlawUsunD = nullptr;
  QPushButton* KlawPobierz = nullptr;
  db::Table kopiaC{"bDekVat27Cr"}, kopiaD{"bDekVat27Dr"};

  void KlawNowyPoprawClick(char czesc, bool nowy);
  void KlawUsunClick(char czesc);
  void KlawPobierzClick();
  void KlawSzukajClick();
  void PodpowiedzKalendarzWypelnionoClick();
  bool DBEdit3Exit();

 protected:
  void formActivate() override;
  bool validate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  void przygotujKopie();
  void przelicz(char czesc);
  void zapiszPozycje(db::Table& kopia, db::Table& tabela, long long& licznik, long long nr);
  LicznikiVat27& liczniki_;
  db::DataSource dsKopiaC_{&kopiaC}, dsKopiaD_{&kopiaD};
  bool aktywowany_ = false;
};

constexpr const char* kBrakNipInformacjiVat27 =
    "Informacja VAT-27 nie zawiera numeru NIP podatnika! Powtórz ...";
