#pragma once
// TKonfiguracja_PlatnikaSkladek: the payer half of the single LPDAWCA row — who pays the
// contributions and taxes, its registration data, seat address, the folders of the payer
// program and of the reduced health-contribution file, NFZ branch, declaration deadline,
// PFRON code and tax office. The caller opens the tables, puts nothing in edit state and
// posts or cancels the row after the modal result.
#include <QPushButton>
#include <vector>

#include "platform/forms/edit_form.h"

class TKonfiguracja_PlatnikaSkladek : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TKonfiguracja_PlatnikaSkladek(QWidget* parent = nullptr);

  // 1 opens the personal set and closes the organisation set, 0 the reverse; any other
  // value changes nothing. Closed boxes keep their values.
  void coMaBycWidoczne(int flaga);

  void DBRadioGroup3Click(int pozycja);
  // The deadline of a natural person with nobody in the person file: the 10th.
  void terminDlaSiebie();
  void DBEdit2Exit();   // NIP
  void DBEdit3Exit();   // REGON
  void DBEdit10Exit();  // PESEL
  void DBLookupComboBox8CloseUp();
  void DBLookupComboBox1Exit();
  void DBLookupComboBox2CloseUp();
  void KlawSzukajClick();
  void BitBtn1Click();
  void BitBtn2Click();

  ui::DBEdit* DBEdit2 = nullptr;   // NIP
  ui::DBEdit* DBEdit3 = nullptr;   // REGON
  ui::DBEdit* DBEdit10 = nullptr;  // PESEL
  ui::DBRadioGroup* DBRadioGroup3 = nullptr;
  ui::DBLookupComboBox* DBLookupComboBox8 = nullptr;  // municipality
  ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;  // NFZ branch
  ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;  // country
  QPushButton* KlawSzukaj = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  // The boxes of the two sets and the two check boxes of the organisation set.
  std::vector<QWidget*> zestawOsobowy, zestawOrganizacji;
  std::vector<QWidget*> przyciskiOsobowe, przyciskiOrganizacji;
  QWidget* CzyBudzet = nullptr;
  QWidget* CzyRejestr = nullptr;
  // A record nobody filled in: of a company with one owner a natural person, with what the
  // owner card knows; of several owners their partnership, with the business data of a
  // partner's PIT-5 page; in the boxes still blank. The message saying so, nullptr when
  // nothing was filled.
  const char* uzupelnijZWlasciciela();

 protected:
  void formActivate() override;

 private:
  void otworz(const std::vector<QWidget*>& boxes, bool otwarte);
  void sprawdzNumer(ui::DBEdit* box, std::size_t cyfr, bool (*test)(const std::string&),
                    const std::string& komunikat);
  void ustawFolder(const std::string& pole);
};

// Said when the blank record took the only owner's data from the owner card.
inline constexpr const char* kPlatnikZWlasciciela =
    "Dane płatnika składek (osoby fizycznej) uzupełniono z informacji o właścicielu firmy  "
    "( Tabela → \"Informacje  o właścicielach firmy\" ).\nSprawdź je i uzupełnij przed "
    "zatwierdzeniem  ...";
// Said when a blank payer record took a partnership's data from a partner's PIT-5 page.
inline constexpr const char* kPlatnikZeSpolki =
    "Dane płatnika składek (spółki) uzupełniono z danych działalności wspólników  ( Tabela → "
    "\"Informacje  o właścicielach firmy\", strona \"Deklaracja PIT-5\" ).\nSprawdź je i "
    "uzupełnij przed zatwierdzeniem  ...";
