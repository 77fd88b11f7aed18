/*
 * Shows the asset register above and the depreciation operations below, with buttons that start
 * calculations on the selected asset. Handlers check the asset's status, ask for consent, call the
 * calculation and then refresh the operations. Correction, rate change, split and sale share one
 * panel: BitBtn12Click sets tryb_, puts the register row into edit and disables the rest of the
 * form. KlawDobrzeClick posts the row and carries out the change named by tryb_, while
 * KlawRezygnujClick cancels it. Both finish by closing the panel, which enables the grids and
 * buttons again.
 */
#include "assets/tA_gAmor.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "assets/harmonogram.h"
#include "assets/operacje_srodka.h"
#include "assets/tA_dAmor.h"
#include "assets/tA_eAmor.h"
#include "assets/tE_gEwid.h"
#include "data/GBazySro.h"
#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "kits/kartoteki_formularze.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

db::Table& ewidencja() {
  return BazySrodki->bSrTrEwidencja;
}
db::Table& amortyzacja() {
  return BazySrodki->bSrTrAmortyzacja;
}

// Trimmed because callers compare the whole string: a padded "A " would otherwise not equal "A".
std::string statusSrodka() {
  return core::trim(ewidencja().fieldByName("Status").asString());
}
std::string nazwaSrodka() {
  return core::trimRight(ewidencja().fieldByName("Nazwa_Sro").asString());
}

// The Qt parent owns the button and deletes it, so callers keep plain pointers.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const char* napis, QRect miejsce) {
  auto* b = new QPushButton(qs(napis), rodzic);
  b->setObjectName(nazwa);
  b->setGeometry(miejsce);
  return b;
}

// Rounds the amount a panel edit holds when the user leaves it.
void zaokraglaPoWyjsciu(ui::DBEdit* pole, const char* nazwa) {
  // The lambda keeps the bare pointer, so the field name must outlive the edit; both callers pass
  // string literals.
  przyWyjsciu(pole, [nazwa] {
    db::Table& e = ewidencja();
    // Focus can also leave the edit after the row was posted or cancelled. In Browse there is no
    // pending entry to round, and the field must not be written.
    if (e.state() == db::DataSetState::Browse) return;
    db::Field& f = e.fieldByName(nazwa);
    zaokraglijPoleDoGroszy(f);
  });
}

}  // namespace

// Builds the whole form by hand at fixed coordinates. Widgets are created before the handlers are
// connected, because the connections use the member pointers.
TAmortyzacjaSrodkowTrwalych_Tabela::TAmortyzacjaSrodkowTrwalych_Tabela(QWidget* rodzic)
    : ui::Form(rodzic) {
  setCaption(" ::..  Tabela środków trwałych wraz z naliczoną amortyzacją miesięczną  ..::");
  auto* przewijanie = new QScrollArea(this);
  przewijanie->setFrameShape(QFrame::NoFrame);
  // Everything is placed on this fixed-size widget rather than on the form, so a smaller window
  // scrolls the layout instead of squeezing it.
  zawartosc_ = new QWidget;
  zawartosc_->setFixedSize(1016, 701);
  przewijanie->setWidget(zawartosc_);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(przewijanie);
  QWidget* z = zawartosc_;

  TabelaDokument = new ui::DBGrid(z);
  TabelaDokument->setObjectName("TabelaDokument");
  TabelaDokument->setDataSource(&BazySrodki->dsSrTrEwidencja);
  TabelaDokument->setColumns({{"Rodzaj_Sro", " ", 24},
                              {"NrEwidency", "Numer ewidencyjny", 130},
                              {"Nazwa_Sro", "Nazwa środka trwałego", 270},
                              {"DatPrzyjec", "Data przyjęcia", 95},
                              {"Metoda_Amo", " ", 24},
                              {"Stawka_Amo", "Stawka [%]", 75},
                              {"WartoscAmo", "Wartość początkowa", 115}});
  TabelaDokument->setGridReadOnly(true);
  TabelaDokument->setSelectionBehavior(QAbstractItemView::SelectRows);
  TabelaDokument->setGeometry(8, 8, 760, 236);
  wzorSrodkow = new ui::GridFormPattern(*this, *TabelaDokument);
  QWidget* nawigacja = wzorSrodkow->navigationBar();
  // Reparented before it is placed, because the geometry is relative to the parent. The bar then
  // scrolls together with the grid it serves.
  nawigacja->setParent(z);
  nawigacja->setGeometry(8, 250, 200, 30);
  KlawIndeks = przycisk(z, "KlawIndeks", "Indeks", {212, 250, 70, 28});
  QWidget* szukanie =
      wzorSrodkow->searchBar(" Wprowadź fragment numeru ewidencyjnego lub nazwy : ", 20);
  szukanie->setParent(z);
  szukanie->setGeometry(288, 248, 480, 32);
  Edit1 = wzorSrodkow->searchBox();
  Edit1->setToolTip(qs("  [ Enter ] - rozpoczyna i kontynuuje wyszukiwanie  "));
  // A row is a hit when the fragment is in the inventory number or in the name; the name is tested
  // just when the number does not match.
  wzorSrodkow->setMatcher([](db::DataSet& t, const std::string& tekst) {
    return zawieraTekst(tekst, t.fieldByName("NrEwidency").asString()) ||
           zawieraTekst(tekst, t.fieldByName("Nazwa_Sro").asString());
  });

  // The right-hand column starts at 776 and is 232 wide, so it ends at 1008 and leaves a margin of
  // 8 in the width of 1016.
  const int x = 776, w = 232;
  BitBtn7 = przycisk(z, "BitBtn7", "Naliczenie amortyzacji ", {x, 8, w, 27});
  BitBtn8 = przycisk(z, "BitBtn8", "Usunięcie naliczenia amortyzacji", {x, 37, w, 27});
  BitBtn9 = przycisk(z, "BitBtn9", "Korekta wartości / umorzenia ", {x, 66, w, 27});
  BitBtn12 = przycisk(z, "BitBtn12", "Zmiana stawki amortyzacyjnej", {x, 95, w, 27});
  BitBtn13 = przycisk(z, "BitBtn13", "Umorzenie, które nie jest kosztem\nuzyskania przychodu",
                      {x, 124, w, 40});
  BitBtn10 = przycisk(z, "BitBtn10", "Sprzedaż / Likwidacja", {x, 166, w, 27});
  BitBtn11 = przycisk(z, "BitBtn11", "Wydruk kartoteki środka trwałego", {x, 195, w, 27});

  Panel2 = new QFrame(z);
  Panel2->setObjectName("Panel2");
  static_cast<QFrame*>(Panel2)->setFrameShape(QFrame::StyledPanel);
  // The panel covers 228 to 464 and so starts just below the last button, which ends at 222.
  Panel2->setGeometry(x, 228, w, 236);
  auto* panel = new QVBoxLayout(Panel2);
  panel->setContentsMargins(6, 4, 6, 4);
  panel->setSpacing(2);
  db::DataSource* ds = &BazySrodki->dsSrTrEwidencja;
  Label1 = new QLabel(Panel2);
  DBEdit1 = new ui::DBDateEdit(Panel2);
  DBEdit1->bind(ds, "DatKorekty");
  DBEdit1->button()->setToolTip(qs("Kalendarz"));
  Label2 = new QLabel(Panel2);
  DBEdit2 = new ui::DBEdit(Panel2);
  DBEdit2->bind(ds, "DokKorekty");
  Label3 = new QLabel(Panel2);
  DBEdit3 = new ui::DBEdit(Panel2);
  DBEdit3->bind(ds, "WarKorekty");
  DBEdit3->setMaxLength(20);
  Label4 = new QLabel(Panel2);
  DBEdit4 = new ui::DBEdit(Panel2);
  DBEdit4->bind(ds, "UmoKorekty");
  DBEdit4->setMaxLength(20);
  // Amounts are rounded on leaving the edit, so the user sees the rounded value before confirming.
  // The rate typed in the rate-change mode uses the same WarKorekty edit and is rounded too.
  zaokraglaPoWyjsciu(DBEdit3, "WarKorekty");
  zaokraglaPoWyjsciu(DBEdit4, "UmoKorekty");
  for (QWidget* c : std::initializer_list<QWidget*>{Label1, DBEdit1, Label2, DBEdit2, Label3,
                                                    DBEdit3, Label4, DBEdit4})
    panel->addWidget(c);
  auto* przyciskiPanelu = new QHBoxLayout;
  KlawDobrze = new QPushButton(qs("Zatwierdź"), Panel2);
  KlawDobrze->setObjectName("KlawDobrze");
  KlawDobrze->setToolTip(qs("  Zatwierdzenie wprowadzonej informacji  "));
  KlawRezygnuj = new QPushButton(qs("Rezygnuj"), Panel2);
  KlawRezygnuj->setObjectName("KlawRezygnuj");
  przyciskiPanelu->addWidget(KlawDobrze);
  przyciskiPanelu->addWidget(KlawRezygnuj);
  panel->addLayout(przyciskiPanelu);
  ustawNapisy("Data korekty :", "Numer dokumentu :", "Korekta wartości :", "Korekta umorzenia :");
  // Stays hidden until BitBtn12Click opens it for one of its four modes.
  Panel2->hide();

  DBGrid1 = new ui::DBGrid(z);
  DBGrid1->setObjectName("DBGrid1");
  DBGrid1->setDataSource(&BazySrodki->dsSrTrAmortyzacja);
  DBGrid1->setColumns({{"DataOperac", "Data operacji", 90},
                       {"TypOperac", "Typ operacji", 95},
                       {"Stawka_Amo", "Stawka [%]", 70},
                       {"ZmWartosc", "Zmiana wartości", 105},
                       {"ZmUmorzen", "Umorzenie  k.u.p.", 105},
                       {"ZmUmorzen0", "Umorzenie  n.k.u.p.", 110},
                       {"AktWartosc", "Aktualna wartość", 105},
                       {"AktUmorzen", "Aktualne umorzenie", 115},
                       {"OpisOperac", "Opis operacji", 230}});
  DBGrid1->setGridReadOnly(true);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->setToolTip(qs("Tabela pokazująca poszczególne operacje amortyzacji środka trwałego."));
  DBGrid1->setGeometry(8, 286, 760, 374);
  wzorOperacji = new ui::GridFormPattern(*this, *DBGrid1);
  QWidget* nawigacjaOperacji = wzorOperacji->navigationBar();
  nawigacjaOperacji->setParent(z);
  nawigacjaOperacji->setGeometry(8, 666, 200, 30);
  // The order of the hints has to follow the values of ui::Navigation, as the loop below uses one
  // index for both.
  const char* podpowiedzi[] = {"  Pierwsza pozycja w tabeli  -  klawisz [ Home ]  ",
                               "  Poprzednia strona w tabeli  -  klawisz [ PgDn ]  ",
                               "  Poprzednia pozycja w tabeli  ",
                               "  Następna pozycja w tabeli  ",
                               "  Następna strona w tabeli  -  klawisz [ PgUp ]  ",
                               "  Ostatnia pozycja w tabeli  -  klawisz [ End ]  "};
  for (int i = 0; i < 6; ++i) {
    QToolButton* b = wzorOperacji->navigationButton(static_cast<ui::Navigation>(i));
    // The index is shifted by one, giving the names BitBtn1 to BitBtn6; the form's own action
    // buttons continue from BitBtn7.
    b->setObjectName(qs("BitBtn" + std::to_string(i + 1)));
    b->setToolTip(qs(podpowiedzi[i]));
  }
  klawPopraw = przycisk(z, "klawPopraw", "Popraw", {560, 668, 100, 28});
  klawUsun = przycisk(z, "klawUsun", "Usuń", {664, 668, 100, 28});
  KlawExit = przycisk(z, "KlawExit", " Wyjście", {x + 80, 668, w - 80, 28});
  KlawExit->setToolTip(qs("  Wyjście do planszy głównej programu  -  klawisz [ Esc ]  "));

  // Every handler passed here goes through ui::runHandler. The function is copied into the
  // connection, so the temporary lambdas below may go away, and the connection ends with the form.
  auto podlacz = [this](QPushButton* b, std::function<void()> f) {
    connect(b, &QPushButton::clicked, this, [f] { ui::runHandler(f); });
  };
  podlacz(BitBtn7, [this] { BitBtn7Click(); });
  podlacz(BitBtn8, [this] { BitBtn8Click(); });
  // Four buttons lead to one handler. The button is captured by value, because the handler picks
  // the mode by comparing this pointer.
  for (QPushButton* b : {BitBtn9, BitBtn12, BitBtn13, BitBtn10})
    podlacz(b, [this, b] { BitBtn12Click(b); });
  podlacz(BitBtn11, [this] { BitBtn11Click(); });
  podlacz(KlawDobrze, [this] { KlawDobrzeClick(); });
  podlacz(KlawRezygnuj, [this] { KlawRezygnujClick(); });
  podlacz(klawUsun, [this] { klawUsunClick(); });
  podlacz(klawPopraw, [this] { klawPoprawClick(); });
  podlacz(KlawIndeks, [this] { KlawIndeksClick(); });
  podlacz(KlawExit, [this] { setModalResult(ui::mrCancel); });
  // Registered on both grids, so Escape closes the form whichever of them has the focus. While the
  // panel is open both grids are disabled and do not receive the key.
  TabelaDokument->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  DBGrid1->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });

  // The fixed layout, scrolled when the screen's work area is smaller.
  QSize rozmiar(1016 + 4, 701 + 4);
  // Each side is limited separately. With a work area of 1024 x 768 the limit is 1016 x 728, so
  // the wanted 1020 x 705 becomes 1016 x 705 and the width scrolls.
  if (QScreen* ekran = QGuiApplication::primaryScreen())
    rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size() - QSize(8, 40));
  resize(rozmiar);
}

void TAmortyzacjaSrodkowTrwalych_Tabela::formActivate() {
  // With the panel open the grid is disabled and the user is typing in the panel, so the focus is
  // left where it is.
  if (!panelOtwarty()) TabelaDokument->setFocus();
}

bool TAmortyzacjaSrodkowTrwalych_Tabela::panelOtwarty() const {
  // Asks about visibility relative to the content widget, so the answer does not depend on whether
  // the form itself is on screen at that moment.
  return Panel2->isVisibleTo(zawartosc_);
}

// An empty text leaves a blank label; the modes that pass one also hide the label and its edit.
void TAmortyzacjaSrodkowTrwalych_Tabela::ustawNapisy(const char* data, const char* dokument,
                                                     const char* kwota1, const char* kwota2) {
  Label1->setText(qs(data));
  Label2->setText(qs(dokument));
  Label3->setText(qs(kwota1));
  Label4->setText(qs(kwota2));
}

// Opens the panel for 1 and closes it for 0; other values change nothing.
void TAmortyzacjaSrodkowTrwalych_Tabela::coMaBycWidoczne(int flaga) {
  if (flaga != 0 && flaga != 1) return;
  const bool otwarty = flaga == 1;
  // The previous mode may have hidden some of these, so all are shown again. A mode therefore has
  // to hide its unused edits after this call, not before.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, DBEdit1, Label2, DBEdit2, Label3,
                                                    DBEdit3, Label4, DBEdit4})
    w->setVisible(true);
  Panel2->setVisible(otwarty);
  // Locking the grids and their navigation keeps the register cursor on the row that is in edit;
  // moving away could post or lose the entry.
  for (QWidget* w : std::initializer_list<QWidget*>{
           TabelaDokument, DBGrid1, KlawIndeks, klawPopraw, klawUsun, KlawExit, BitBtn7, BitBtn8,
           BitBtn9, BitBtn12, BitBtn13, BitBtn10, BitBtn11, wzorSrodkow->navigationBar(),
           wzorOperacji->navigationBar(), Edit1})
    w->setEnabled(!otwarty);
}

// Calculates the instalments of the selected asset after up to three questions: the general
// consent, then two warnings that appear just when their text is not empty. Answering No to any of
// them ends the handler before naliczAmortyzacje is called.
void TAmortyzacjaSrodkowTrwalych_Tabela::BitBtn7Click() {
  db::Table& e = ewidencja();
  if (!e.isEmpty() &&
      ui::messageBox("Czy wykonać funkcję naliczenia rat amortyzacyjnych (umorzenia) dla:  \"" +
                         nazwaSrodka() + "\"  ?",
                     ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrNo,
                     ui::Icon::Question) == ui::mrYes) {
    try {
      const std::string metoda30 = ostrzezenieMetody30(czytajSrodek(e));
      if (!metoda30.empty() && ui::messageBox(metoda30, ui::kTitleWarning, ui::Buttons::YesNo,
                                              ui::mrNo, ui::Icon::Warning) != ui::mrYes) {
        TabelaDokument->setFocus();
        return;
      }
      const std::string ponadLimit = ostrzezenieJednorazowej(e, amortyzacja());
      if (!ponadLimit.empty() && ui::messageBox(ponadLimit, ui::kTitleWarning, ui::Buttons::YesNo,
                                                ui::mrNo, ui::Icon::Warning) != ui::mrYes) {
        TabelaDokument->setFocus();
        return;
      }
      // Controls are off while the instalments are written, and both ways out turn them on again:
      // the catch block before rethrowing, the line after it on success.
      amortyzacja().disableControls();
      WynikNaliczenia w = WynikNaliczenia::BezRat;
      try {
        w = naliczAmortyzacje(e, amortyzacja());
      } catch (...) {
        amortyzacja().enableControls();
        throw;
      }
      amortyzacja().enableControls();
      // This is the one result that gets a message; the others just show in the refreshed grid.
      if (w == WynikNaliczenia::NieDozwolone)
        ui::info(
            "Operacja naliczenia amortyzacji jest możliwa dla dokumentów, które nie "
            "posiadają dekretów amortyzacyjnych i nie są zlikwidowane lub sprzedane.  "
            "Powtórne naliczenie jest możliwe po wcześniejszym usunięciu dekretów "
            "amortyzacyjnych.");
    } catch (const OdmowaAmortyzacji& o) {
      ui::info(o.what());
    } catch (const db::Error& b) {
      ui::showError(b);
    }
    // Reached after a refusal or a table error as well, so the grid shows what the table really
    // holds.
    amortyzacja().refresh();
  }
  TabelaDokument->setFocus();
}

void TAmortyzacjaSrodkowTrwalych_Tabela::BitBtn8Click() {
  db::Table& e = ewidencja();
  if (e.isEmpty()) return;
  // Deletion needs status "A"; any other value, "S" included, gets the explanation instead.
  if (statusSrodka() != "A") {
    ui::info(
        "Środek trwały nie ma naliczonych rat amortyzacyjnych lub ma ustwiony parametr "
        "likwidacja/sprzedaż!\nSprawdź w poniższej tabeli!");
  } else if (ui::messageBox("Czy wykonać funkcję usunięcia naliczonych wpisów amortyzacyjnych "
                            "dla:  \"" +
                                nazwaSrodka() + "\" ?",
                            ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrNo,
                            ui::Icon::Question) == ui::mrYes) {
    try {
      const std::string zamkniete =
          ostrzezenieLatZamknietych(e, amortyzacja(), MKsiega().okresRoboczy.year());
      // An empty warning means there is nothing to ask, and the short circuit goes straight to the
      // deletion.
      if (zamkniete.empty() || ui::messageBox(zamkniete, ui::kTitleWarning, ui::Buttons::YesNo,
                                              ui::mrNo, ui::Icon::Warning) == ui::mrYes)
        usunNaliczenieSrodka(e, amortyzacja());
    } catch (const db::Error&) {
      ui::info("Błąd w trakcie usuwania wpisów amortyzacyjnych!   Sprawdź ...");
    }
    amortyzacja().refresh();
  }
  TabelaDokument->setFocus();
}

// Opens the shared panel in the mode of the button that was pressed. The row stays in edit when
// this returns; KlawDobrzeClick or KlawRezygnujClick has to end that edit.
void TAmortyzacjaSrodkowTrwalych_Tabela::BitBtn12Click(QPushButton* nadawca) {
  db::Table& e = ewidencja();
  if (e.isEmpty()) return;
  // Status "S" blocks all four changes, before the panel or the row is touched.
  if (statusSrodka() == "S") {
    ui::info(
        "Wybrany środek trwały ma ustwiony parametr likwidacja/sprzedaż! Sprawdź w poniższej "
        "tabeli!");
    TabelaDokument->setFocus();
    return;
  }
  ustawNapisy(
      "Data korekty umorzenia :", "Numer dokumentu :", "Korekta wartości :", "Korekta umorzenia :");
  // The rate can be changed just for method "L". The test stands before the panel opens, so for
  // other methods the form stays usable.
  if (nadawca == BitBtn12 && core::trim(e.fieldByName("Metoda_Amo").asString()) != "L") return;
  // Must come before the branches below, because it shows all the edits again and would undo their
  // hide calls.
  coMaBycWidoczne(1);
  if (nadawca == BitBtn9) {
    tryb_ = RodzajZmiany::Korekta;
  } else if (nadawca == BitBtn12) {
    tryb_ = RodzajZmiany::ZmianaStawki;
    ustawNapisy("Data zmiany stawki :", "Numer dokumentu :", "Nowa stawka w [ % ] :", "");
    Label4->hide();
    DBEdit4->hide();
  } else if (nadawca == BitBtn13) {
    tryb_ = RodzajZmiany::Podzial;
    ustawNapisy("Data podziału kwoty umorzenia :", "",
                "Kwota umorzenia, która jest k. u. p. :", "Kwota, która nie jest k. u. p. :");
    Label2->hide();
    // A split has no document number, so that pair is hidden; the two amounts take the deductible
    // and the non-deductible part.
    DBEdit2->hide();
  } else {
    // The remaining sender is BitBtn10, as the form connects just four buttons to this handler.
    tryb_ = RodzajZmiany::Sprzedaz;
    ustawNapisy("Data sprzedaży/ likwidacji :", "Numer dokumentu :", "Korekta wartości :",
                "Korekta umorzenia :");
  }
  e.edit();
  // The three fields are emptied so that values from an earlier change are not taken for new ones.
  // WarKorekty means a value correction, a new rate or the deductible part, depending on tryb_.
  // The date is not cleared and keeps what the row holds.
  e.fieldByName("DokKorekty").setAsString("");
  e.fieldByName("WarKorekty").setAsFloat(0);
  e.fieldByName("UmoKorekty").setAsFloat(0);
  DBEdit1->edit()->setFocus();
}

void TAmortyzacjaSrodkowTrwalych_Tabela::KlawDobrzeClick() {
  db::Table& e = ewidencja();
  db::Table& a = amortyzacja();
  try {
    // Posted first, because the checks and the change below are given the table and not the
    // panel's edits.
    if (e.state() != db::DataSetState::Browse) e.post();
    const std::string powod = powodBezZapisu(e, a, tryb_);
    // The extra question belongs to a correction that has no reason against it; a No closes the
    // panel before any operation is carried out.
    if (powod.empty() && tryb_ == RodzajZmiany::Korekta) {
      const std::string pytanie = ostrzezenieUlepszenia(e, a);
      if (!pytanie.empty() && ui::ask(pytanie, ui::mrNo, ui::kTitleWarning) != ui::mrYes) {
        coMaBycWidoczne(0);
        TabelaDokument->setFocus();
        return;
      }
    }
    a.disableControls();
    // Starts as Brak, so when a reason against the change skips the call, the message below still
    // appears.
    SkutekZmiany skutek = SkutekZmiany::Brak;
    try {
      // The question about unequal sums is passed as a callback, so zatwierdzZmiane decides
      // whether it is asked and gets the answer as true or false.
      if (powod.empty())
        skutek = zatwierdzZmiane(e, a, tryb_, [&] {
          return ui::messageBox(
                     "Suma wprowadzonych kwot  nie jest równa  wartości miesięcznego "
                     "umorzenia!\nCzy wykonać funkcję podziału kwoty umorzenia dla:  \"" +
                         nazwaSrodka() + "\"  ?",
                     ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrNo,
                     ui::Icon::Question) == ui::mrYes;
        });
    } catch (...) {
      a.enableControls();
      throw;
    }
    a.enableControls();
    a.refresh();
    // The specific reason is shown if there is one, otherwise the general text that nothing was
    // saved.
    if (skutek == SkutekZmiany::Brak)
      ui::info(powod.empty() ? "Nic nie zostało zapisane ..." : powod);
  } catch (const OdmowaAmortyzacji& o) {
    ui::info(o.what());
  } catch (const db::Error& b) {
    // If the post itself failed the row is still in edit; it has to return to Browse before the
    // grids are enabled.
    if (e.state() != db::DataSetState::Browse) e.cancel();
    ui::showError(b);
  }
  coMaBycWidoczne(0);
  TabelaDokument->setFocus();
}

void TAmortyzacjaSrodkowTrwalych_Tabela::KlawRezygnujClick() {
  db::Table& e = ewidencja();
  // Cancelled before the panel closes, so the grid is not enabled over a row that is still in
  // edit.
  if (e.state() != db::DataSetState::Browse) e.cancel();
  coMaBycWidoczne(0);
  TabelaDokument->setFocus();
}

void TAmortyzacjaSrodkowTrwalych_Tabela::klawUsunClick() {
  db::Table& a = amortyzacja();
  // Operations with status "Z" cannot be deleted here, and an empty table has no current row to
  // delete.
  if (a.isEmpty() || core::trim(a.fieldByName("Status").asString()) == "Z") return;
  if (ui::messageBox("Czy usunąć bieżący rekord ?", ui::kTitleConfirm, ui::Buttons::YesNo,
                     ui::mrYes, ui::Icon::Question) != ui::mrYes)
    return;
  if (!zgodaNaLataZamkniete(true)) {
    DBGrid1->setFocus();
    return;
  }
  // The position is kept as a number, since the bookmark of the deleted row can no longer lead
  // anywhere.
  const int pozycja = a.recNo();
  try {
    usunOperacje(ewidencja(), a, a.bookmark());
  } catch (const OdmowaAmortyzacji& o) {
    ui::info(o.what());
  } catch (const db::Error& b) {
    ui::showError(b);
  }
  a.refresh();
  a.first();
  // Goes back to the same place: for position 5 it moves 4 rows from the first, onto the row that
  // followed the deleted one. If the fifth was the last, the move runs past the end and last()
  // selects the fourth.
  a.moveBy(pozycja - 1);
  if (a.eof()) a.last();
  DBGrid1->setFocus();
}

void TAmortyzacjaSrodkowTrwalych_Tabela::klawPoprawClick() {
  db::Table& a = amortyzacja();
  // The question about closed years comes last, so it is not asked for an empty table or an asset
  // with status "S".
  if (!a.isEmpty() && statusSrodka() != "S" && zgodaNaLataZamkniete(false)) {
    try {
      TAmortyzacjaSrodkowTrwalych_Edycja edycja;
      edycja.showModal();
    } catch (const std::exception&) {
      ui::info("Błąd: poprawianie naliczenia.");
    }
    // The editor puts the row into edit when it is activated. If it was closed without saving,
    // that edit is still open and is dropped here.
    if (a.state() != db::DataSetState::Browse) a.cancel();
  }
  DBGrid1->setFocus();
}

// Returns true when there is nothing to warn about or the user agrees. A refusal or a table error
// is shown and counts as no consent, so the caller does not go on to delete or edit.
bool TAmortyzacjaSrodkowTrwalych_Tabela::zgodaNaLataZamkniete(bool usuniecie) {
  db::Table& a = amortyzacja();
  try {
    const std::string pytanie = ostrzezenieWierszaLatZamknietych(
        ewidencja(), a, a.bookmark(), MKsiega().okresRoboczy.year(), usuniecie);
    return pytanie.empty() || ui::messageBox(pytanie, ui::kTitleWarning, ui::Buttons::YesNo,
                                             ui::mrNo, ui::Icon::Warning) == ui::mrYes;
  } catch (const OdmowaAmortyzacji& o) {
    ui::info(o.what());
  } catch (const db::Error& b) {
    ui::showError(b);
  }
  return false;
}

void TAmortyzacjaSrodkowTrwalych_Tabela::BitBtn11Click() {
  drukujKartotekeSrodka();
  // The grid takes the focus back, so keyboard work can go on after the preview or printing.
  TabelaDokument->setFocus();
}

void TAmortyzacjaSrodkowTrwalych_Tabela::KlawIndeksClick() {
  db::Table& e = ewidencja();
  // The next index is worked out from the name of the current one, so the form keeps no counter of
  // its own that could drift from the table.
  e.setIndexName(nastepnyIndeksEwidencji(e.indexName()));
  TabelaDokument->setFocus();
}
