#pragma once
// TDeklaracja_Vat7_Edycja: one VAT-7 or VAT-7K declaration, the current row of DEKVAT7 (through
// BazyRejestr->dsDekVat7), on five tabs as the official form lays it out, with the fetch of
// the period's sums, the box computation and the NIP check. The caller presets the mode in the
// modal result (6 new, 10 new continuing the previous period's row on which the table stands,
// 7 correction, 9 view) and posts the row on mrOk, cancels it otherwise.
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/core/period.h"
#include "platform/forms/edit_form.h"

class TDeklaracjaVat7;

class TDeklaracja_Vat7_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TDeklaracja_Vat7_Edycja(QWidget* parent = nullptr);

  int trybEdycji = 0;
  // The period of a new declaration (modes 6 and 10), as its period dialog returned it.
  core::Period okresNowej;
  QWidget* TabSheet1 = nullptr;  // "  A, B,  "
  QWidget* TabSheet2 = nullptr;  // "  C,  "
  QWidget* TabSheet3 = nullptr;  // "  D.1,  "
  QWidget* TabSheet4 = nullptr;  // "  D.2, D.3, E,  "
  QWidget* TabSheet5 = nullptr;  // "  F, G, H,  "
  QPushButton* KlawPobierz = nullptr;
  QPushButton* KlawOblicz = nullptr;
  ui::DBEdit* DBEdit3 = nullptr;   // NIP
  ui::DBEdit* DBEdit60 = nullptr;  // the coefficient
  ui::DBEdit* DBEdit59 = nullptr;  // the refund
  QLabel* LabelOkres = nullptr;
  // The amount boxes the user types into (entering one asks for another "&Oblicz").
  std::vector<ui::DBEdit*> kwotyEdytowane;
  // The carried purchases DD21 .. DD24 (only with "Z").
  std::vector<ui::DBEdit*> zakupyPrzeniesione;
  ui::DBEdit* kwota(const std::string& pole) const;

  void KlawPobierzClick();
  void KlawObliczClick();
  void KlawSzukajClick();
  void PodpowiedzKalendarzWypelnionoClick();
  // Leaving the NIP and the coefficient boxes; false when the focus went back to the box.
  bool DBEdit3Exit();
  bool DBEdit60Exit();
  void DBEdit59KeyPress();
  // Leaving an amount box: a box of whole złoty keeps its typed amount rounded to złoty.
  void kwotaOpuszczona(ui::DBEdit& e);
  // The view mode: the tab panels and the fetch and computation are disabled.
  void tylkoPodglad();

 protected:
  void formActivate() override;
  bool validate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  ui::DBEdit* pole(const std::string& nazwa, int dlugosc, bool kwota, bool tylkoOdczyt = false);
  ui::DBEdit* znak(const std::string& nazwa);
  void wiersz(const std::string& opis, const std::string& podstawa, const std::string& podatek,
              bool tylkoOdczyt = false);
  void naglowekKolumn(QLabel* a, QLabel* b);
  TDeklaracjaVat7 deklaracja() const;
  void zapisz(const TDeklaracjaVat7& d);
  std::string jakLiczyc7() const;
  bool aktywowany_ = false;
  std::vector<std::pair<std::string, ui::DBEdit*>> kwoty_;
};

constexpr const char* kBrakNipDeklaracji =
    "Deklaracja VAT-7 nie zawiera numeru NIP podatnika! Powtórz ...";
constexpr const char* kBlednyNip = "Numer  NIP  jest nieprawidłowy! Sprawdź ...";
