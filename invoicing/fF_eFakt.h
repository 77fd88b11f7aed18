#pragma once
// TFaktura_Edycja: the form on which the working invoice (FAKNAG.DBF with its lines
// FAKPOZ.DBF) is prepared, printed, kept for later or registered.
#include <functional>
#include <map>

#include "invoicing/faktura_ksiegowanie.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/grid_form.h"
#include "platform/reports/printout.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;

// The tables the issuing form registers its invoice into: those of the data modules, the
// working invoice among them.
TabeleRejestracji tabeleRejestracjiFaktury();
// The working invoice of the data module recomputed (obliczFaktura over its tables).
SumyFaktury obliczFaktura();
// The working invoice of the data module (its header posted first) registered into them.
WynikRejestracji zarejestrujFaktureRobocza(const UstawieniaRejestracji& ustawienia);

// Shows the shared counterparty picker over the open KONTRAH: 1 when a counterparty was
// chosen (the table's current row). Tests may replace it.
extern std::function<int()> pokazWyborKontrahenta;

class TFaktura_Edycja : public ui::Form {
  Q_OBJECT
 public:
  explicit TFaktura_Edycja(QWidget* parent = nullptr);

  ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;  // kind
  ui::DBEdit* NrFaktury = nullptr;
  ui::DBEdit* OpisNumeru = nullptr;
  ui::DBDateEdit* Wystawiono = nullptr;
  ui::DBDateEdit* Sprzedano = nullptr;
  ui::DBDateEdit* Platnosc = nullptr;
  ui::DBDateEdit* Zaliczka = nullptr;
  ui::DBLookupComboBox* FormaPlatn = nullptr;
  ui::DBLookupComboBox* NazwaBanku = nullptr;
  ui::DBLookupComboBox* TypRejestr = nullptr;
  ui::DBEdit* Uprawniona = nullptr;
  QGroupBox* GrupaWaluty = nullptr;
  QPushButton* KlawNabywca = nullptr;
  QPushButton* KlawOdbiorca = nullptr;
  QLabel* NabywcaNazwa = nullptr;
  QLabel* NabywcaAdres = nullptr;
  QLabel* OdbiorcaNazwa = nullptr;
  QLabel* OdbiorcaAdres = nullptr;
  QLabel* NaglowekFaktury = nullptr;
  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzor = nullptr;
  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawUwagi = nullptr;
  QPushButton* KlawKorekta = nullptr;
  ui::DBLookupComboBox* FDoZaplaty = nullptr;
  QLabel* NettoKontrola = nullptr;
  QLabel* VatKontrola = nullptr;
  QLabel* BruttoKontrola = nullptr;
  QPushButton* BitBtn1 = nullptr;  // co-financed "ORYGINAŁ"
  QPushButton* BitBtn2 = nullptr;  // co-financed "KOPIA"
  QPushButton* BitBtn3 = nullptr;  // co-financed "PUSTA"
  QPushButton* KlawDrukOryginal = nullptr;
  QPushButton* KlawDrukKopia = nullptr;
  QPushButton* KlawDrukOryginalKopia = nullptr;
  QRadioButton* Drukarka = nullptr;
  QRadioButton* PlikGraficzny = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  // Where the printouts go (the preview window and the printers; tests put their own).
  rep::PrintDevices urzadzeniaWydruku = rep::systemPrintDevices();

  // Recomputes the totals into the header and the control labels; tells of every line with a
  // fifth rate unless told not to.
  void obliczFaktura(bool zKomunikatem = true);
  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawUsunClick();
  void KlawRabatClick();
  void KlawUwagiClick();
  void KlawKorektaClick();
  void SzukajNabywcaClick(bool nabywca);
  void KlawDrukOryginalClick(bool kopia);
  void KlawDrukOryginalKopiaClick();
  void BitBtn1Click(int ktory);  // 1 ORYGINAŁ, 2 KOPIA, 3 PUSTA
  void KlawDobrzeClick();
  // Whether the invoice's number may be registered: not yet among the sales of year `rok`, or
  // the user says so when it is.
  bool numerNieUzyty(int rok);
  void KlawRezygnujClick();

 protected:
  void formActivate() override;
  // Enter in the header's boxes follows their fixed order (see poEnter_).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void pokazNabywce();
  void pokazOdbiorce();
  bool saPozycje();
  // Lines present and at most four rates: otherwise nothing is printed.
  // The lines, at most four rates, the co-financing amounts of the co-financed layout and, on a
  // correction, the corrected invoice and the reason (asked for when missing).
  bool moznaDrukowac(bool dofinansowanie = false);
  // The mark the printout shows, posted into the header.
  void ustawZnak(const std::string& znak);
  void doEdycji();
  // Where Enter in a control moves the focus.
  std::map<QWidget*, QWidget*> poEnter_;
  bool komunikatPokazany_ = false;
  bool aktywowany_ = false;
};
