#pragma once
// The contract edit form TOknoEdycji_Umowa: a contract to which separate bills are issued
// later (kinds U1, D1, A1, M1, N1, B1, C1). Its wording fragments are bound to the one
// wording template of the kind, so a wording change applies to every later printout of the
// kind. The caller positions the contractor and the payer, opens the contract-alone template
// of the kind, and posts or cancels both the contract row and the template row.
#include <QPushButton>
#include <string>

#include "contracts/dokumenty_umow.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/edit_form.h"

namespace db {
class Table;
}

namespace umowy {

// Of the templates of one form of the seven families (`wzor`: the template number), the last
// open one in the families' order, else the first family's; with the kind it belongs to.
db::Table& ostatniOtwartyWzor(int RodzinaUmow::*wzor, const char* RodzinaUmow::*rodzajWzoru,
                              std::string* rodzaj = nullptr);
// The contract-alone template that is open (the last open one of D1, A1, M1, N1, B1, C1,
// else that of U1) and the kind it belongs to.
db::Table& otwartyWzorUmowy(std::string* rodzaj = nullptr);
// A new contract of `rodzaj` from the contractor's person row: identity, name and address as
// printed, insurance title and flags, the proposed date.
void wypelnijNowaUmowe(db::DataSet& wiersz, const std::string& rodzaj, db::DataSet& biorca,
                       core::Date dataUmowy);
// The flags on acceptance: social contributions imply health and tax, health implies tax.
void uzgodnijZnacznikiUmowy(db::DataSet& wiersz);
// A contract number fits its field: 1 .. 65535.
bool numerUmowyDozwolony(long long numer);
// The contract's number from KONFIG's counter, taken under the counter's record lock so that
// two workstations never share one, and the counter raised by one. Numbers stop at 65535: past
// it nothing is taken. Returns the number, 0 when none was taken (hand numbering, counter used
// up, KONFIG unavailable).
long long pobierzNumerUmowy(db::DataSet& wiersz);
// The number a new contract is shown with: KONFIG's counter under automatic numbering (none by
// hand or past 65535); the message when KONFIG cannot be opened.
void zaproponujNumerUmowy(db::DataSet& wiersz);
// Raises the counter of the open KONFIG by one under its record lock: under automatic numbering
// the number it held becomes the contract's number (past 65535 nothing is taken, with the
// message); by hand it is raised only when `zawsze`, and the contract keeps its typed number.
// Returns the number given, 0 for none; the table layer's failure passes to the caller.
long long podniesLicznikUmow(db::Table& konfig, db::DataSet& wiersz, bool zawsze);
// "&Firma": the payer's full name and address into the open template row (put into edit).
void wpiszFirmeDoWzoru(db::Table& wzor, db::DataSet& dawca);
// "&Opis": a commission description picked from KODTRESC copied into the document row.
void wybierzOpisUmowy(db::DataSet& wiersz);

// The boxes of the contract editors: a template fragment (navy; width -1 a free line across
// the form, 0 a fair share), a document field (bold), a document date with its calendar.
ui::DBEdit* fragmentWzoru(QWidget* strona, db::DataSource* wzor, const std::string& pole,
                          int szerokosc = 0);
ui::DBEdit* poleUmowy(QWidget* strona, db::DataSource* umowa, const char* nazwa, int szerokosc = 0);
ui::DBDateEdit* dataUmowy(QWidget* strona, db::DataSource* umowa, const char* nazwa);
// The contract's lines on the current page of `okno`, as they print: the title with "&Firma",
// lines 1 to 7, the description with "&Opis", the period, the amount and the free lines from
// the 11th to `ostatnia` (`linieOpisu` description lines). The buttons are returned for the form to
// connect.
struct PrzyciskiUmowy {
  QPushButton* firma = nullptr;
  QPushButton* opis = nullptr;
};
PrzyciskiUmowy dodajLinieUmowy(ui::EditForm& okno, QWidget* strona, db::DataSource* umowa,
                               db::DataSource* wzor, int ostatnia, int linieOpisu = 8);
// The insurance title code boxes with the note on where the code is reported.
void dodajKodTytulu(ui::EditForm& okno, QWidget* strona, db::DataSource* umowa);
// What a change of a contract field brings: a contract date fills an empty period start with
// itself and an empty end with the last day of its month; the amount is rounded to the grosz.
void uzupelnijPoZmianiePola(db::DataSet& wiersz, const db::Field& pole);

}  // namespace umowy

class TOknoEdycji_Umowa : public ui::EditForm, private db::DataSetListener {
  Q_OBJECT
 public:
  explicit TOknoEdycji_Umowa(QWidget* rodzic = nullptr);
  ~TOknoEdycji_Umowa() override;

  QPushButton* KlawFirma = nullptr;
  QPushButton* KlawOpis = nullptr;

  void KlawFirmaClick();
  void KlawOpisClick();

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  bool validate() override;

 private:
  void recordChanged(db::DataSet&, const db::Field* pole) override;

  db::Table* wzor_ = nullptr;
  db::DataSource dsWzor_;
  std::string rodzaj_;
  int tryb_ = 0;
  bool pokazany_ = false;
  bool wlasnyZapis_ = false;
};
