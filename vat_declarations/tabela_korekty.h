#pragma once
// The grid shared by both correction registers: the fetch of documents due for correction
// (the date range open only to the administrator), a payment against the document under the
// cursor, correction and deletion of rows, the declaration-period choice with its filter, the
// search and the side panel of the current row. Each register's form adds its own commands.
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/grid_form_kit.h"
#include "vat_declarations/edycja_korekty.h"
#include "vat_declarations/korekty.h"

class TSzukaj_ZakresDaty;

struct OpisTabeliKorekty {
  RodzajKorekty rodzaj;
  std::string tytul;  // the caption's subject
  std::vector<ui::GridColumn> kolumny;
  std::string napisOkresu;
  std::vector<std::string> okresy;  // the items of the period choice
  bool pierwszyWszystkie = true;    // the first item ("1-12") shows every row
  std::string bladFormularza;
  std::function<std::unique_ptr<EdycjaKorekty>()> edytor;
  std::vector<std::pair<std::string, std::string>> panel;  // caption, field
};

// The columns both registers open with: the document, its payment, the register's own
// correction date (`poleKorekty` under `tytulKorekty`), the declaration period and the event.
std::vector<ui::GridColumn> kolumnyDokumentuKorekty(const char* poleKorekty,
                                                    const char* tytulKorekty);
// The side panel rows both registers open with, down to the correction date `poleKorekty`
// under the caption `napisKorekty`.
std::vector<std::pair<std::string, std::string>> panelDokumentuKorekty(const char* poleKorekty,
                                                                       const char* napisKorekty);

// The administrator (operator 16) alone may change the range of a fetch: for everyone else the
// dialog's dates stay as proposed.
void ograniczZakresDlaOperatora(TSzukaj_ZakresDaty& dialog, int operatorZalogowany);

class TabelaKorekty : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TabelaKorekty(OpisTabeliKorekty opis, QWidget* rodzic = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  QPushButton* KlawPobierzDokumenty = nullptr;
  QGroupBox* RG_Filtrowanie = nullptr;
  QButtonGroup* okresy = nullptr;

  void KlawPobierzDokumentyClick();
  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawUsunClick();
  // Item -1: no choice (every row).
  void ustawOkres(int pozycja);
  int wybranyOkres() const;
  std::string tekstOkresu() const;

  db::Table& rejestr() const;
  // Whether the company files its VAT quarterly (KONFIG DeklaVat7K other than "M").
  static bool kwartalnyPodatnik();

 protected:
  void formActivate() override;
  // A button on the side panel (commands without a key).
  QPushButton* dodajPrzycisk(const std::string& nazwa, const std::string& napis,
                             std::function<void()> akcja);
  QVBoxLayout* panelBoczny = nullptr;

 private:
  void filtruj();
  OpisTabeliKorekty opis_;
};
