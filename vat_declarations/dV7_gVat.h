#pragma once
// TDeklaracja_Vat7_Tabela: the company's VAT-7 and VAT-7K declarations (DEKVAT7, open in
// BazyRejestr->bDekVat7) in the table's own order, with the current one beside the grid, and
// the commands that create, show, correct in place, delete, file as a correction, re-sort,
// print and write each declaration as its XML e-declaration.
#include <QPushButton>
#include <string>

#include "platform/forms/grid_form_kit.h"

class TDeklaracja_Vat7_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TDeklaracja_Vat7_Tabela(QWidget* parent = nullptr);

  // "M" monthly or "K" quarterly, from KONFIG when the form is created.
  std::string rodzajDeklaracji;

  QPushButton* KwSortuj = nullptr;
  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawPokaz = nullptr;
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawUsun = nullptr;
  QPushButton* KlawPowtorz = nullptr;
  QPushButton* KlawDrukuj = nullptr;
  QPushButton* DrukVat7 = nullptr;
  QPushButton* klawVat7_s12 = nullptr;
  QPushButton* klawVat7_ZD = nullptr;
  QPushButton* klawEVat = nullptr;
  QPushButton* KlawExit = nullptr;

  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawPokazClick();
  void KlawPowtorzClick();
  void KwSortujClick();
  void klawEVatClick();
  void DrukVat7Click();
  void klawVat7_s12Click();
  void klawVat7_ZDClick();
  void KlawDrukujClick();
};

constexpr const char* kDeklaracjaIstnieje =
    "Deklaracja VAT-7 za wprowadzony miesiąc (kwartał) istnieje!  Sprawdź ...";
constexpr const char* kBrakPoprzedniejDeklaracji =
    "Brak deklaracji VAT-7 z poprzedniego miesiąca (kwartału)! Sprawdź kwoty na deklaracji!";
constexpr const char* kOkresNowejBezPliku =
    "Deklaracji za ten okres nie można przygotować w postaci pliku XML: plik deklaracji VAT-7 "
    "(16) / VAT-7K (10) służy okresom od stycznia do czerwca 2016 roku (VAT-7K: I i II kwartał "
    "2016 roku).\nDeklarację można wydrukować i złożyć w urzędzie.";
