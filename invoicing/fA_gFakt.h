#pragma once
// TArchiwumFaktur_Przegladanie: the window over the working year's invoice archive (FAKN +
// year, FAKP + year): the invoices, the header and the lines of the selected one, the search,
// the deletion with un-posting, line corrections re-posted in place, header corrections
// carried into the books and reprints. The caller opens the archive tables, the payment forms,
// the amount-to-pay wordings and the bank accounts, and closes them afterwards.
#include <array>
#include <string>
#include <vector>

#include "invoicing/archiwum_faktur.h"
#include "platform/forms/grid_form_kit.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
struct WynikArchiwum;

// The tables the archive window changes the archived invoices and the books in: those of the
// data modules.
TabeleArchiwumFaktur tabeleArchiwumFaktur();

namespace ui {
class DBEdit;
class DBLabel;
class DBLookupComboBox;
}  // namespace ui

class TArchiwumFaktur_Przegladanie : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TArchiwumFaktur_Przegladanie(QWidget* parent = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  ui::DBGrid* DBGrid2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* KlawUsun = nullptr;
  QPushButton* klawPopraw = nullptr;
  QPushButton* KlawExit = nullptr;
  QMenu* MenuFakturaArchiwum = nullptr;

  // The header panel: edits and combo boxes enabled only while the header is corrected.
  QPushButton* KlawNabywca = nullptr;
  QPushButton* KlawOdbiorca = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  // WYSTAWIONO, SPRZEDANO, PLATNOSC, ZALICZKA.
  std::array<QToolButton*, 4> Kalendarz{};
  std::vector<ui::DBEdit*> edycjeNaglowka;
  std::vector<ui::DBLookupComboBox*> listyNaglowka;

  // The reprint group "  Wydruk FAKTURY VAT  " and the co-financing panel.
  QGroupBox* GrupaWydruku = nullptr;
  QPushButton* KlawBezOpisu = nullptr;
  QPushButton* KlawOryginal = nullptr;
  QPushButton* KlawKopia = nullptr;
  QPushButton* KlawDuplikat = nullptr;
  QButtonGroup* drukCzyGrafika = nullptr;  // 0 drukarka, 1 plik graficzny
  QFrame* Panel2 = nullptr;
  std::array<QPushButton*, 4> KlawDofinansowanie{};  // ORYGINAŁ, KOPIA, DUPLIKAT, BEZ OPISU
  std::vector<ui::DBEdit*> edycjeDofinansowania;

  void KlawUsunClick();
  // The line grid's context menu.
  void NowyClick();
  void PoprawClick();
  void UsunClick();
  // Header correction.
  void klawPoprawClick();
  void coMaBycWidoczne(int tryb);
  void KlawNabywcaClick(bool nabywca);
  void KalendarzClick(int ktory);
  void DBEdit8Exit();
  void KlawDobrzeClick();
  void KlawRezygnujClick();
  // Reprints: a button of the group by its caption, a button of the co-financing panel.
  void BitBtn3Click(const std::string& przycisk);
  void BitBtn6Click(const std::string& przycisk);

 protected:
  // Closing while the header is corrected gives the correction up.
  void formClose() override;

 private:
  QWidget* panelNaglowka();
  QWidget* panelDolny();
  void pokaz(const WynikArchiwum& wynik);
  bool archiwumPuste() const;
  int trybEdycji_ = 0;
};
