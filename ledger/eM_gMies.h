#pragma once
// TBazaMiesiac_Tabela: the documents of the working month. Lists the month table, shows the
// current document beside the list, and adds, changes, shows, repeats and deletes documents,
// keeping the month's row of the year table and each document's open item in step. The
// caller has opened the year table on the working month's row and the month table.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ledger/sumy_roku.h"
#include "ledger/zapis_dokumentu.h"
#include "platform/forms/grid_form_kit.h"

class QFrame;
class QLabel;
class QPushButton;
class TBazaMiesiac_Edycja;

namespace ui {
class DBGrid;
class DBLabel;
class GridFormPattern;
class TableGuard;
}  // namespace ui

class TBazaMiesiac_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TBazaMiesiac_Tabela(QWidget* parent = nullptr);
  ~TBazaMiesiac_Tabela() override;

  std::string podpowiadanaDataKsiegowania;
  bool pamietajDateKsiegowania = false;
  RoznicaSumMiesiaca roznicaSumMiesiaca;

  // The year row by differences: 0 clear, 1 minus the current month row, 2 plus it, 3 write
  // the year row (its failure is reported here).
  void obliczRekordMiesiac(int tryb);
  // Posts the current month row with its number, year row and open item as one unit of work;
  // false (reported here, `poNiepowodzeniu` added to the message) when nothing was written.
  bool zapiszDokument(ZapisDokumentu rodzaj, const std::string& poNiepowodzeniu = {});

  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawPokazClick();
  void KlawUsunClick();
  void KlawPowtorzClick();
  void KlawDrukClick();

  ui::DBGrid* TabelaDokument = nullptr;
  ui::GridFormPattern* wzor = nullptr;
  QFrame* PanelInformacji = nullptr;
  std::array<QLabel*, 8> EtykietyStawek{};

 protected:
  void formActivate() override;

 private:
  // What the configuration gives the form at creation.
  struct Ustawienia {
    bool pamietajDate = false;
    std::array<std::string, 8> symbole;
  };
  static Ustawienia czytajUstawienia();
  static ui::GridFormDescription opis(const Ustawienia& u);
  TBazaMiesiac_Tabela(const Ustawienia& u, QWidget* parent);
  QWidget* panelInformacji();
  // Opens the six tables the editor needs, in order; false (with the table's message) when one
  // cannot be opened.
  bool otworzTabeleEdytora(ui::TableGuard& tabele);
  std::unique_ptr<ui::Form> utworzWyborZdarzen();
  void poPoleceniu();
  // Opens, shared, the open-item and cash tables a save needs when they are closed, and keeps
  // them open until the form closes: a save then finds its document's item through the tag of
  // the documents' numbers the open table keeps current, at a cost that does not grow with the
  // year's items. One that cannot be opened is left to the save, which reports it.
  void otworzTabeleZapisow();
  std::vector<db::Table*> otwarteDoZapisow_;
};
