#pragma once
// TDeklaracja_Pit5_Edycja: one PIT-5 / PIT-5L declaration with its PIT-5/A attachment, the
// current row of PIT5<rok> (through BazyRejestr->dsDekPit5), on ten pages, with the fetch from
// the ledger and the computation. " &Zatwierdź" opens only after "&Oblicz" has run since the
// last amount box was entered. The caller appends or edits the row and posts it on mrOk.
#include <QPushButton>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/edit_form.h"

class TDeklaracja_Pit5_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TDeklaracja_Pit5_Edycja(QWidget* parent = nullptr);

  std::vector<QWidget*> strony;  // the ten pages in order
  QWidget* stronaL = nullptr;
  QWidget* stronaJ = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* KlawPobierz = nullptr;
  QPushButton* KlawOblicz = nullptr;
  QPushButton* KlawDobrze = nullptr;  // the form's " &Zatwierdź"
  ui::DBEdit* pole(const std::string& nazwa) const;
  bool stronaWidoczna(QWidget* strona) const;

  void KlawPobierzClick();
  void KlawObliczClick();
  void DBEdit103Exit();
  void DBEdit248Exit();

 protected:
  void formActivate() override;
  bool validate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  enum class Rodzaj { Tekst, Kwota, Wynik, Data };
  ui::DBEdit* utworz(const std::string& nazwa, Rodzaj rodzaj, int szerokosc = 0);
  QWidget* kalendarz(const std::string& nazwa, const std::string& pole);
  QWidget* zKalendarzem(const std::string& przycisk, const std::string& pole, bool tylkoOdczyt);
  void linieDzialalnosci(const std::vector<std::string>& linie, bool zNip);
  void rzadSkladek(const std::string& rzad, const std::string& opis, bool zmienia);
  void kwotaWiersza(const std::string& opis, const std::string& pole, Rodzaj rodzaj);
  std::map<std::string, ui::DBEdit*> pola_;
  std::vector<ui::DBEdit*> zmieniajace_, spoleczne_, zdrowotne_;
  std::map<ui::DBEdit*, QLabel*> podpisy_;
  // The last fetch could not read a month table: its figures may not be accepted.
  bool pobranieNieudane_ = false;
};

inline constexpr const char* kPobranieNiepelne =
    "Nie wszystkie tabele miesięcy zostały odczytane: kwoty deklaracji są niepełne i nie mogą "
    "być zatwierdzone.  Usuń przyczynę i wykonaj  \"Pobierz\"  ponownie ...";

inline constexpr const char* kDeklaracjaBezNipu =
    "Deklaracja PIT-5 nie zawiera numeru NIP podatnika lub oznaczenia miesiąca, roku którego "
    "dotyczy! Powtórz ...";
