#pragma once
// TBazaMiesiac_Przegladanie: the read-only browse of registered documents. The variant in
// wartoscPrzekazana (the menu item's Tag) chooses the view: a register or ledger view of the
// working month, fixed or by a condition asked first, or the work table MIEPOMOC.DBF filled
// by the search, the duplicate check or the list for the VAT correction. Creating the window
// prepares everything; its modal result is then 1 when the view is open, 0 when not.
// "Wydruk" prints what it shows, "Wstaw do Excela" writes it to a spreadsheet file.
#include <array>
#include <functional>
#include <string>

#include "ledger/przeglad_dokumentow.h"
#include "platform/forms/grid_form_kit.h"

class QLabel;
class QPushButton;

// Prints the rows of a browse in a layout family: 11 the sales register, 201 the purchase
// register, 31 the ledger. The ledger printouts set it at start-up; while it is unset the
// browse prints nothing.
using DrukPrzegladu = std::function<void(int rodzina, db::DataSet& wiersze)>;
void ustawDrukPrzegladu(DrukPrzegladu druk);

// The layout family of a variant (11, 201, 31), 0 for none.
int rodzinaWydrukuPrzegladu(int wariant);

class TBazaMiesiac_Przegladanie : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TBazaMiesiac_Przegladanie(QWidget* parent = nullptr);
  ~TBazaMiesiac_Przegladanie() override;

  ui::DBGrid* TabelaDokument = nullptr;
  QPushButton* KlawDrukuj = nullptr;
  QPushButton* KlawExcel = nullptr;
  std::array<QLabel*, 8> EtykietyStawek{};  // Label2 .. Label9
  // Whether the view was prepared and opened.
  bool widokGotowy() const { return gotowy_; }

  void KlawDrukujClick();
  void KlawExcelClick();

 protected:
  void formClose() override;

 private:
  struct Przygotowanie {
    bool gotowy = false;
    std::array<std::string, 8> symbole;
  };
  static Przygotowanie przygotuj();
  static ui::GridFormDescription opis(const Przygotowanie& p);
  TBazaMiesiac_Przegladanie(const Przygotowanie& p, QWidget* parent);
  void zamknij();
  bool gotowy_ = false;
};
