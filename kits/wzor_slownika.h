#pragma once
// What the small dictionaries of the ledger share (document kinds, analysis registers,
// internal voucher templates): a grid with the six navigation buttons (a page is 19 rows),
// "&Nowy", "&Popraw", "Usuń" and " Wyjście"; and an edit form with a symbol box and text boxes
// that writes and posts the row itself (mode 6 a new row, mode 7 a change of the current one).
#include <functional>
#include <string>
#include <vector>

#include "platform/dbase/table.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The page buttons of a grid form moved by a fixed number of rows (not the grid's height).
void stronaWierszy(ui::GridForm& formularz, int wiersze);

class TabelaSlownika : public ui::GridForm {
  Q_OBJECT
 public:
  struct Opis {
    std::string tytul;
    db::Table* tabela = nullptr;
    db::DataSource* zrodlo = nullptr;
    std::vector<ui::GridColumn> kolumny;
    // Builds the edit form (it reads its mode, 6 or 7, from the preset result).
    std::function<std::unique_ptr<ui::Form>()> edycja;
    // The field whose trimmed value the deletion question names.
    std::string poleSymbolu;
    // Shown when the edit form fails ("" : the failure's own text); the change of a row shows
    // bladPoprawiania instead where it is set.
    std::string bladFormularza;
    std::string bladPoprawiania = {};
    // The deletion's failure names the table ("Błąd w bazie:  " + file name) when set.
    bool bladUsuwaniaZNazwaPliku = false;
    // The edit form appends or edits its row itself (it reads mode 6 or 7 from the preset
    // result); otherwise the grid appends or edits and posts on OK.
    bool formularzZaczynaWiersz = true;
    // A fixed deletion question (otherwise the one naming the row's symbol), and its default.
    std::string pytanieUsuniecia = {};
    int domyslnaOdpowiedz = ui::mrNo;
    // A new row's fields before the edit form is shown, and what follows its post.
    std::function<void(db::DataSet&)> wypelnijNowy = {};
    std::function<void(db::DataSet&)> poZapisieNowego = {};
    // The edit form reads its mode (6 or 7) from the preset result.
    bool trybWWyniku = true;
  };

  explicit TabelaSlownika(Opis opis, QWidget* rodzic = nullptr);

  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzor = nullptr;

  virtual void KlawUsunClick();

 private:
  Opis opis_;
};

class EdycjaSlownika : public ui::EditForm {
  Q_OBJECT
 public:
  struct Pole {
    std::string napis;
    std::string nazwaPola;
    int szerokosc;
  };
  struct Opis {
    std::string tytul;
    std::string zakladka;
    db::Table* tabela = nullptr;
    std::string napisSymbolu;
    std::string poleSymbolu;
    int szerokoscSymbolu = 1;
    std::string podpowiedzSymbolu;
    std::vector<Pole> pola;
    // Whether a new symbol may be taken (the table is walked, its cursor moves).
    std::function<bool(db::DataSet&, const std::string& symbol)> symbolPoprawny;
    std::function<std::string(const std::string& symbol)> bladSymbolu;
    // Fields a new row gets besides the symbol and the boxes.
    std::vector<std::pair<std::string, std::string>> stale;
    // The symbol is stored trimmed (otherwise as typed).
    bool symbolBezOdstepow = false;
    // A check box below the text boxes: its field gets `zaznaczony` or `odznaczony`; a new
    // row starts checked when `domyslnie` is set. No check box while the caption is empty.
    struct Wybor {
      std::string napis;
      std::string nazwaPola;
      std::string zaznaczony = "T";
      std::string odznaczony = "N";
      bool domyslnie = true;
    };
    Wybor wybor = {};
  };

  explicit EdycjaSlownika(Opis opis, QWidget* rodzic = nullptr);

  int trybEdycji = 0;
  QLabel* LabelSymbol = nullptr;
  QLineEdit* EditSymbol = nullptr;
  std::vector<QLineEdit*> EditPola;
  QCheckBox* CheckBox1 = nullptr;

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  // " &Zatwierdź": checks a new symbol, writes the row and posts it.
  bool validate() override;

 private:
  Opis opis_;
  bool pokazany_ = false;
};
