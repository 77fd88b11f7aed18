#pragma once
// TEdycja_Pracownikow: the person editor of LPBIORCA, five pages (basic information, addresses,
// pay parameters, ZUS parameters, fixed pay components with the bank account) over the
// person table's current row. It writes the row itself: a new person appended with the next
// number, a correction into the current row; nothing is posted unless every box could be
// stored. The grid opens the dictionaries it reads beforehand.
#include <QButtonGroup>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/edit_form.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

class TEdycja_Pracownikow : public ui::EditForm {
  Q_OBJECT
 public:
  enum Tryb { Nowy = 0, Poprawa = 1 };
  explicit TEdycja_Pracownikow(QWidget* rodzic = nullptr);

  // Set by the grid before the form is shown.
  int trybEdycji = Nowy;
  // What showing the form does first (the lists filled, a correction's row loaded), once.
  void przygotuj();
  // A new person: the payer's NFZ branch in the blank branch box.
  void proponujOddzialNfz();
  // Viewing: every page and " &Zatwierdź" disabled.
  void tylkoPodglad();

  QPushButton* KlawDobrze = nullptr;  // " &Zatwierdź"
  // Page 1.
  QLineEdit *EditNazwisko = nullptr, *EditImie = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
  QCheckBox* CB_PESEL_NIP = nullptr;
  QLineEdit *DataUrodzenia = nullptr, *DataPrzyjecia = nullptr, *DataSpoleczne = nullptr,
            *DataZdrowotne = nullptr, *DataNfz = nullptr;
  QComboBox *ComboRodzajDoku = nullptr, *ComboPlec = nullptr, *ComboPrzekrocze = nullptr,
            *ComboNfz = nullptr;
  QLineEdit* EditNazwaNfz = nullptr;
  std::array<QLineEdit*, 4> EditKodTytulu{};
  QToolButton* KlawKodyZus = nullptr;
  QLabel* Label57 = nullptr;
  // Page 2.
  QComboBox *ComboKraj = nullptr, *ComboGmina = nullptr;
  QLineEdit *EditKraj = nullptr, *EditKodGminy = nullptr, *EditPowiat = nullptr;
  QLineEdit *EditKodUrzedu = nullptr, *EditNazwaUrzedu = nullptr, *EditUsNazwaNr = nullptr;
  QPushButton* KlawSzukaj = nullptr;
  // Page 3.
  QComboBox *ComboStanowisko = nullptr, *ComboKomorka = nullptr, *ComboWyrejestrowanie = nullptr,
            *ComboKalendarz = nullptr;
  QLineEdit* EditStanowisko = nullptr;
  QLineEdit* EditStopaPodatku = nullptr;
  QButtonGroup* GrupaPodatku = nullptr;
  // Page 4.
  QCheckBox* CheckInneSklZus = nullptr;
  std::vector<QLineEdit*> EditStawkiZus;
  // Page 5: the boxes of each pay component, by field name.
  QLineEdit* pole(const std::string& nazwaPola) const;
  QWidget* kontrolka(const std::string& nazwaPola) const;

  // Leaving the boxes.
  void Edit5Exit();
  void Edit6Exit();
  void DataExit(QLineEdit* data);
  void KlawKodyZusClick();
  void KlawSzukajClick();
  // Enables (1) or disables (0) the ten individual contribution-rate boxes.
  void coMaBycWidoczne(int flaga);
  // Copies every box into the row `biorcy` is editing or inserting. False (nothing written,
  // the message shown, the focus on the box) when a box holds what its field cannot take.
  bool zapiszPolaPracownika(db::DataSet& biorcy);
  // What confirmation says of a required code list left empty, naming its box.
  static std::string kodWymagany(const std::string& pole);

 protected:
  void formShow() override;
  bool validate() override;
  // Closing without " &Zatwierdź" after something was typed asks before the typing is lost.
  void formCloseQuery(bool& canClose) override;

 private:
  enum class Rodzaj { Tekst, Data, Znacznik, Radio, StawkaZus, Stawka, Kwota, Liczba };
  struct Pole {
    Pole(Rodzaj r, std::string n, std::string np, QWidget* kontrolka)
        : rodzaj(r), nazwa(std::move(n)), napis(std::move(np)), w(kontrolka) {}
    Rodzaj rodzaj;
    std::string nazwa;  // field
    std::string napis;  // caption, for messages
    QWidget* w = nullptr;
    std::string tak = "X", nie = "_";
    QButtonGroup* grupa = nullptr;
    std::vector<std::string> wartosci;
    int inna = 0;  // the item of any other stored value
  };
  struct Uklad;

  QLineEdit* tekst(Uklad& u, const std::string& napis, const std::string& pole, int szerokosc);
  QLineEdit* data(Uklad& u, const std::string& napis, const std::string& pole,
                  const std::string& przycisk);
  QCheckBox* znacznik(Uklad& u, const std::string& napis, const std::string& pole,
                      const std::string& tak, const std::string& nie, bool domyslnie);
  QComboBox* lista(Uklad& u, const std::string& napis, const std::string& pole, int szerokosc,
                   const std::vector<std::string>& pozycje);
  QButtonGroup* radio(Uklad& u, const std::string& napis, const std::string& pole,
                      const std::vector<std::string>& pozycje,
                      const std::vector<std::string>& wartosci, int inna, int domyslna);
  QLineEdit* liczba(QWidget* rodzic, const std::string& pole, Rodzaj rodzaj);
  // A page with the widget its rows go into.
  QWidget* nowaStrona(const std::string& napis);
  void strona1();
  void strona2();
  void strona3();
  void strona4();
  void strona5();
  void wypelnijListy();
  void wczytaj();
  void ustawTytul();
  void sprawdzWyjscie(QWidget* box, std::function<bool()> dobrze);
  // Brings the page holding the control to the front.
  void pokazStrone(QWidget* w);

  std::vector<Pole> pola_;
  std::vector<QWidget*> strony_;
  bool wczytany_ = false;
  // What every box held when the form was shown, to tell whether anything was changed.
  std::vector<std::string> stanPol() const;
  std::vector<std::string> stanPoczatkowy_;
};
