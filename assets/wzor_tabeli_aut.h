#pragma once
// What the car grids share (the four dictionaries, the trips and the running costs): a
// read-only grid of whole rows with the six navigation buttons (a page is 19 rows), "&Nowy",
// "&Popraw", "Usuń" (the plain question "Czy usunąć bieżący rekord?") and " Wyjście" (also
// Esc in the grid). New and Popraw put the row into insert or edit state, show the editor,
// post on OK and cancel otherwise. On activation the cursor goes to the first or last row or
// stays, as the grid says.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/wzor_slownika_srodkow.h"
#include "kits/wzor_slownika.h"
#include "platform/dbase/table.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form_kit.h"

class TabelaAut : public TabelaSlownika {
  Q_OBJECT
 public:
  enum class Start { Pierwszy, Ostatni, BezRuchu };
  struct Opis {
    std::string tytul;
    db::Table* tabela = nullptr;
    db::DataSource* zrodlo = nullptr;
    std::vector<ui::GridColumn> kolumny;
    Start start = Start::Pierwszy;
    std::function<std::unique_ptr<ui::Form>()> edycja;
    std::string bladFormularza = {};
    // A new row's fields before the editor is shown, and what follows its post.
    std::function<void(db::DataSet&)> wypelnijNowy = {};
    std::function<void(db::DataSet&)> poZapisieNowego = {};
    // The caption set at each activation (the fixed caption when empty).
    std::function<std::string()> tytulAktywny = {};
  };

  explicit TabelaAut(Opis opis, QWidget* rodzic = nullptr);

  // "Usuń" as the grid kit runs it: the row stays current through the question.
  void KlawUsunClick() override;

 protected:
  void formActivate() override;

 private:
  db::Table* tabela_;
  Start start_;
  std::function<std::string()> tytulAktywny_;
};

// The car dictionaries' editor pattern: the current row is put into edit state on
// activation unless it is being inserted or edited already; the first field has the focus.
void edytujBiezacyWiersz(db::DataSet& tabela);

namespace ui {
class DBEdit;
class EditForm;
}  // namespace ui
// A data-aware box with its unit after it ("zł ", "km ", "cm" with a raised "3").
ui::DBEdit* dodajPoleZJednostka(ui::EditForm& formularz, const std::string& napis,
                                db::DataSource* zrodlo, const std::string& pole, int dlugosc,
                                const std::string& jednostka, bool podniesionaTrojka = false);

// A picker's " Nowy": appends a row, shows the dictionary's editor, posts on OK and cancels
// otherwise; the table is refreshed and the posted row stays current.
void dopiszWierszZEdycja(db::Table& tabela, ui::Form& edycja, const std::string& blad);
template <class E>
void dopiszZEdycja(db::Table& tabela, const std::string& blad) {
  E edycja;
  dopiszWierszZEdycja(tabela, edycja, blad);
}

// The route and hint pickers: the asset dictionaries' filter by mark and " Nowy", except that
// the activation which follows " Nowy" leaves the filter and the cursor alone, so the posted
// row stays current and " Zatwierdź" chooses it.
class WyborTekstuAut : public WyborSlownikaSrodkow {
  Q_OBJECT
 public:
  WyborTekstuAut(Opis opis, std::function<void()> nowy, QWidget* rodzic);

 protected:
  void formActivate() override;

 private:
  bool poNowym_ = false;
};
