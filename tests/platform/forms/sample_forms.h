#pragma once
// Small forms of the tests, built on the form layer the way the system's forms are: an edit
// form with every data-aware control, a grid form with the shared grid pattern, and a main
// window with menu, tool buttons, status bar and progress group. They also feed the
// screenshot tool.
#include <QMainWindow>
#include <QPushButton>
#include <memory>
#include <string>

#include "fixtures/temp_folder.h"
#include "platform/dbase/table.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"
#include "platform/forms/main_window_parts.h"

namespace sample {

// A counterparty table and a country dictionary in a temporary folder.
struct Tables {
  fixtures::TempFolder folder{"tolmar-forms"};
  db::Table kontrah{"bKontrah"};
  db::Table kraje{"bKraje"};
  db::DataSource dsKontrah{&kontrah};
  db::DataSource dsKraje{&kraje};
  // `rows` counterparties "Firma 001" .. ; the table is left open on the first row.
  explicit Tables(int rows = 5);
  // Rows as the file holds them now, read through a second table component.
  std::string fileValue(int recordNumber, const std::string& field);
};

// Edit form of one counterparty on the edit form kit: every data-aware control; the name
// must not be empty.
class TKontrahent_Edycja : public ui::EditForm {
 public:
  explicit TKontrahent_Edycja(Tables& tables);
  ui::DBEdit* eNazwa;
  ui::DBEdit* eKwota;
  ui::DBLabel* lNumer;
  ui::DBCheckBox* cbAktywny;
  ui::DBCheckBox* cbZnacznik;
  ui::DBCheckBox* cbPlatnik;
  ui::DBRadioGroup* rgRodzaj;
  ui::DBComboBox* cbMiasto;
  ui::DBLookupComboBox* lcKraj;
  ui::DBMemo* mUwagi;
  ui::DBDateEdit* deData;
  QPushButton* KlawDobrze;
};

// Grid of counterparties on the grid form kit: New and Edit open TKontrahent_Edycja (New
// marks the row and the engine numbers it max + 1 as it posts), Delete asks first.
class TKontrahent_Tabela : public ui::GridForm {
 public:
  explicit TKontrahent_Tabela(Tables& tables);
  ui::EditFlow nowy;
  ui::EditFlow popraw;
  ui::DBGrid* TabelaKontrahent;
  ui::GridFormPattern* pattern;
  Tables& tables;
  int nowyCount = 0;
  int poprawCount = 0;
  int drukCount = 0;

 protected:
  void formActivate() override;
};

// The main window's pieces together.
class TGlowne : public QMainWindow {
 public:
  TGlowne();
  ui::MenuItem* MRejestracjaDokumentow;
  ui::MenuItem* MWariantA;
  ui::MenuItem* MWariantB;
  ui::MenuItem* MKoniec;
  ui::ToolButton* SpeedButton1;
  ui::ToolButton* SpeedButton3;
  ui::StatusPanels* PasekStanu;
  ui::ProgressGroup* postep;
  int lastTag = -1;
  int runs = 0;
};

}  // namespace sample
