#pragma once
// The month's documents carried between installations through a drive (a folder the user
// picks); every document brought in goes through the year-row update of roczne_zestawienia.
#include <string>

#include "maintenance/konserwacja.h"
#include "platform/core/period.h"
#include "platform/forms/edit_form.h"

namespace db {
class DataSet;
}

// The table file of the working month `okres` copied to the drive; false when the company has
// no such file. A file that cannot be read or written throws std::runtime_error (the partial
// target stays); a drive that is the company folder itself is refused the same way.
bool wyslijMiesiac(const std::string& folderFirmy, const std::string& naped, core::Period okres);

struct WynikPobrania {
  bool jestPlik = false;
  int wPliku = 0;
  int dolaczone = 0;
};
// Appends the documents of the month file on the drive to the working month `okres`: a document
// whose invoice number and NIP are both those of a row already there is skipped; each new row
// takes the next System_Nr of KONFIG, no open item and the receiver's own counterparty card of
// its NIP (a Polish NIP by its digits, an EU VAT number with or without its country code; none
// when no card holds it, never the sender's card number), and goes into the month's year row.
// The whole fetch is one unit of work: a failure part-way is thrown and nothing stays, and a
// fetch cut by a kill or a power failure is rolled back whole at the next opening of the
// company (or by the next fetch), never leaving documents without their year-row share.
WynikPobrania pobierzMiesiac(const std::string& folderFirmy, const std::string& naped,
                             core::Period okres, Postep& postep);
std::string komunikatPobrania(const WynikPobrania& wynik);

// The menu commands: the question, the copy, the messages (state from the main window).
void kopiujPlikNaDyskietke();
void kopiujPlikZDyskietki(Postep& postep);

// TTransmisjaDokumentow_ZInnychSystemow: the choice of the other vendor's system (KONFIG
// JakiSystem) and of its source (Path1), and the import itself (importujDokumenty). The
// opener has KONFIG.DBF open; the form keeps its record in edit and the opener posts it on OK.
class TTransmisjaDokumentow_ZInnychSystemow : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TTransmisjaDokumentow_ZInnychSystemow(Postep* postep = nullptr,
                                                 QWidget* parent = nullptr);
  ui::DBRadioGroup* DBRadioGroup1 = nullptr;
  ui::DBEdit* DBEdit1 = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* KlawImport = nullptr;

  void SpeedButton1Click();
  void KlawImportClick();

 protected:
  void formActivate() override;

 private:
  Postep* postep_;
};
