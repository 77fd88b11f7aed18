#pragma once
// TTabela_InneFirmyWynagrodzenia: the working year's register of wages the company's
// employees received from other employers (LPIN<year>), with its editor
// TEdycja_InneFirmyWynagrodzenia and printout TWydruk_InneFirmyWynagrodzenia;
// mInneFirmyWynagrodzeniaClick is the menu command.
#include <memory>
#include <string>

#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

class TEdycja_InneFirmyWynagrodzenia : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TEdycja_InneFirmyWynagrodzenia(QWidget* rodzic = nullptr);
  ui::DBEdit* DataFirma = nullptr;
  ui::DBEdit* DataWypla = nullptr;
  ui::DBEdit* Kwota = nullptr;
  ui::DBEdit* Numer = nullptr;
  // Leaving the amount rounds it to 0.01.
  void KwotaExit();

 protected:
  bool validate() override;
};

class TTabela_InneFirmyWynagrodzenia : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_InneFirmyWynagrodzenia(QWidget* rodzic = nullptr);
  void KlawNowyClick();
  void KlawDrukClick();

 private:
  ui::EditFlow przeplyw() const;
};

class TWydruk_InneFirmyWynagrodzenia {
 public:
  TWydruk_InneFirmyWynagrodzenia(db::DataSet& wiersze, const std::string& firmaDruk,
                                 const std::string& miastoDruk, const std::string& dataWydruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// The derived year and month fields of the row from its two dates.
void ustawOkresyInnejFirmy(db::DataSet& wiersz);

void mInneFirmyWynagrodzeniaClick();
