#pragma once
// TSzkoleniaPrzegladanie_Tabela: the trainings planned in a period across persons (all, one
// person, one training code) or the medical examinations due, over the work table
// SKOLENIE.DBF that its creation builds and holds; filter, three orders, the printout
// TSzkoleniaPrzegladanie_Wydruk and the spreadsheet. nSzkoleniaPrzegladanieClick(tag) is the
// menu command of the four items.
#include <memory>
#include <string>

#include "personnel/szkolenia.h"
#include "platform/forms/grid_form_kit.h"
#include "platform/reports/report.h"

class QButtonGroup;
class BlokadaSkolenia;

class TSzkoleniaPrzegladanie_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TSzkoleniaPrzegladanie_Tabela(QWidget* rodzic = nullptr);
  ~TSzkoleniaPrzegladanie_Tabela() override;
  // False when the preparation was aborted: the form is not shown.
  bool przygotowany() const { return przygotowany_; }
  QButtonGroup* RG_Filtrowanie = nullptr;
  QButtonGroup* RG_Sortowanie = nullptr;
  void filtruj(int i);
  void sortuj(int i);
  void KlawDrukujClick();
  void KlawExcelClick();
  const WyborSzkolen& wybor() const { return wybor_; }

 private:
  bool przygotuj();
  WyborSzkolen wybor_;
  std::unique_ptr<BlokadaSkolenia> blokada_;
  bool przygotowany_ = false;
};

class TSzkoleniaPrzegladanie_Wydruk {
 public:
  TSzkoleniaPrzegladanie_Wydruk(db::DataSet& skolenie, const std::string& tytul, bool badania,
                                const std::string& firmaDruk, const std::string& miastoDruk,
                                const std::string& dataWydruku);
  rep::Report QuickRep1;
};

void nSzkoleniaPrzegladanieClick(int tag);
