#pragma once
// TBazaMiesiac_Edycja: the modal form in which one document of the month table is entered or
// changed. Its controls are bound to the current row of the month table; the document grid has
// put the row into insert or edit state and posts or cancels it from the form's result
// (1 save, 4 save and start the next document, 2 abandon).
#include <array>
#include <string>
#include <vector>

#include "ledger/kwoty_dokumentu.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/form.h"

// The refusal to save an intra-EU supply ("D") without the buyer's VAT number.
inline const std::string kDostawaUEBezNumeru =
    "Dostawa wewnątrzwspólnotowa (rejestr \"D\") nie ma numeru identyfikacyjnego VAT "
    "nabywcy !\nStawka 0 % wymaga numeru VAT nabywcy z innego kraju Unii (art. 42 ust. 1 pkt 1 "
    "ustawy o VAT).  Wpisz numer VAT nabywcy albo zarejestruj sprzedaż jako krajową  ...";

class QFrame;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

class TBazaMiesiac_Edycja : public ui::Form {
  Q_OBJECT
 public:
  explicit TBazaMiesiac_Edycja(QWidget* parent = nullptr);

  bool wybranoZdarzenie = false;
  std::array<double, 4> stawkiVatOkresu{};

  void coMaBycWidoczneRejestr(int tryb);
  void coMaBycWidoczneKsiega(int tryb);
  void coMaBycWidocznePlatnosci(int) {}
  // Sets the form up for the document the row holds (each time the grid shows the form).
  void pokazDokument();
  // Whether the form may change the row (the grid's view disables it).
  bool edytowalny() const;
  // The view command: panels and the save button disabled.
  void tylkoDoPodgladu();

  // Handlers, as the controls call them.
  void DBEdit9Enter();  // Enter in the NIP box: counterparty by NIP or short name
  void KlawSzukajClick();
  void KlawOpisClick();
  void DBRadioGroup1Click();
  void DBRadioGroup2Click();
  void opuszczonoPoleVat(int pozycja);
  void opuszczonoPoleKsiegi(ui::DBEdit* pole);
  void opuszczonoDateKsiegowania();
  void KolumnaKsiegiClick(const std::string& kod);
  void SaldoKsiegiClick(const std::string& kod);
  void KalendarzClick(char ktory);  // 'K', 'W', 'Q', 'P' term, 'D' income tax, 'V' VAT
  void KlawDClick();
  void DBCheckBox3Przelacz();  // the unpaid flag changed by mouse or space
  // Payment term := posting date, amount to pay := its default (any key on the unpaid flag).
  void domyslnaPlatnosc();
  void DB_AnalizaPlatnosciClick();
  void opuszczonoTerminPlatnosci();
  void KlawZatwierdzClick(int wynik);

  QTabWidget* Zakladki = nullptr;
  QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr,
         *Panel7 = nullptr, *Panel8 = nullptr;
  ui::DBEdit *DBEdit9 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit5 = nullptr,
             *DBEdit6 = nullptr, *DBEdit36 = nullptr, *DBEdit23 = nullptr, *DBEdit35 = nullptr;
  QPushButton *KlawSzukaj = nullptr, *KlawOpis = nullptr;
  QToolButton *KlawK = nullptr, *KlawD = nullptr, *KlawU = nullptr;
  ui::DBRadioGroup* DBRadioGroup1 = nullptr;
  ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
  QToolButton *KlawW = nullptr, *KlawQ = nullptr, *KlawT = nullptr, *KlawE = nullptr,
              *KlawV = nullptr;
  ui::DBLookupComboBox *DBLookupComboBox2 = nullptr, *DBLookupComboBox3 = nullptr,
                       *DBLookupComboBox4 = nullptr;
  // DBEdit11 .. DBEdit22: the twelve slot boxes in the order of kPolaVat.
  std::array<ui::DBEdit*, 12> PolaVat{};
  std::array<QLabel*, 8> EtykietyStawek{};
  ui::DBEdit *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit10 = nullptr;
  ui::DBCheckBox* DBCheckBox1 = nullptr;
  // The deductible share of a purchase's VAT: 100 %, 50 % (a car also in private use) or none;
  // taken from a typical entry, or chosen here.
  QComboBox* ListaUdzialuVat = nullptr;
  // '2', '1' or '0' as the list stands; '2' for a document that is not a purchase.
  char udzialVatDokumentu();
  // Another share chosen: net amounts typed in full before it are worked out again with it.
  void ListaUdzialuVatChange();
  QLabel* Label21 = nullptr;
  ui::DBRadioGroup* DBRadioGroup2 = nullptr;
  ui::DBEdit *DBEdit24 = nullptr, *DBEdit25 = nullptr, *DBEdit26 = nullptr, *DBEdit27 = nullptr,
             *DBEdit29 = nullptr, *DBEdit30 = nullptr, *DBEdit34 = nullptr;
  // P1_Button .. W3_Button and P1_Speed .. W3_Speed, by code.
  std::vector<std::pair<std::string, QToolButton*>> KlawiszeKolumn, KlawiszeSalda;
  ui::DBCheckBox* DBCheckBox3 = nullptr;
  ui::DBEdit *DBEdit32 = nullptr, *DBEdit31 = nullptr, *DBEdit33 = nullptr, *DBEdit28 = nullptr;
  QToolButton *KlawTermin = nullptr, *KlawKorektaPD = nullptr, *KlawKorektaVAT = nullptr;
  ui::DBRadioGroup* DB_AnalizaPlatnosci = nullptr;
  QPushButton *KlawDobrze = nullptr, *KlawDalej = nullptr, *KlawRezygnuj = nullptr;

 protected:
  void formShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void zbuduj();
  void zwarty();
  QWidget* panelDokumentu();
  QWidget* panelRejestru();
  QWidget* panelKsiegi();
  QWidget* panelPlatnosci();
  void ustawStawki();
  void ustawPole(QWidget* pole, bool wlaczone);
  KwotyDokumentu kwoty();
  void zapisz(const KwotyDokumentu& k);
  // Amounts worked out from the slot boxes stored: the ledger column of a typical entry, the
  // amount to pay of a new document, the boxes' amounts as they now stand.
  void zapiszKwotyVat(KwotyDokumentu& k);
  std::string tekst(const char* pole);
  void ustawTekst(const char* pole, const std::string& wartosc);
  core::Date data(const char* pole);
  void ustawDate(const char* pole, core::Date wartosc);
  bool nowy();
  char rejestr();
  char ksiega();
  // The code of the ledger column the chosen typical entry names ("__" when none).
  std::string pozycjaKsiegiZdarzenia();
  std::string vatKosztyZdarzenia();
  ui::DBEdit* poleKsiegi(const std::string& kod);
  // Takes the counterparty the table stands on; `fokus`: then to the document number.
  void wezKontrahenta(bool zPickera, bool fokus = true);
  // The counterparty of the NIP or short name typed: with `fokus` as Enter does it (the focus
  // moves on), otherwise as leaving the box does (only the fields are filled).
  void szukajKontrahentaWgNip(bool fokus);
  void przejdzDo(QWidget* pole);
  void poKolumnie();
  void przejscieEnter(QWidget* pole);
  // What leaving a box does (the VAT and ledger amounts, the posting date, the payment term).
  void opuscPole(QObject* pole);
  QObject* opuszczonyKlawiszem_ = nullptr;
  // The NIP box's text when the focus came into it: a box left unchanged looks nothing up.
  QString nipPrzyWejsciu_;
  // The twelve slot amounts as they stood when the user entered a box (or as the editor last
  // worked them out): leaving a box changes nothing unless its amount differs.
  std::array<core::Currency, 12> kwotyPrzyWejsciu_{};
  // The ledger column last filled from the amounts by its column or balance button.
  std::string kolumnaKsiegiZKwot_;
  // Focus on the posting date with its text selected, whenever the program moves there.
  void doDatyKsiegowania();
  void otworzListe(QWidget* lista);
  std::array<bool, 8> wlaczoneStawki_{};
  bool metodaKasowa_ = false;
  bool wyswietlanie_ = false;
  int trybKsiegi_ = -1;
};
