/*
 * Builds a dictionary picker with a filter box beside the grid kit's buttons, and a form that
 * edits a code with its name. Typed text goes through KlawFiltrClick to filtrujSlownik, which
 * works on the table itself, so emptying the box does not lift the filter; formActivate does that.
 * formShow raises pokazany_ and the next formActivate consumes it, which tells a first showing
 * from a later activation.
 */
#include "assets/wzor_slownika_srodkow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "assets/slowniki_srodkow.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

// The base is initialised before opis_, so it reads opis while that is still whole; the body must
// use opis_, because opis has been moved from by then.
WyborSlownikaSrodkow::WyborSlownikaSrodkow(Opis opis, QWidget* rodzic)
    : WyborZKartoteki(opis.tytul, opis.zrodlo, opis.kolumny, "", "", rodzic),
      opis_(std::move(opis)) {
  QBoxLayout* rzad = commandRow();
  auto* zacheta = new QLabel(qs(opis_.zacheta), this);
  EditFiltr = new QLineEdit(this);
  EditFiltr->setMaxLength(10);
  EditFiltr->setFixedWidth(EditFiltr->fontMetrics().horizontalAdvance(QString(13, 'W')));
  zacheta->setBuddy(EditFiltr);
  KlawFiltr = new QPushButton(qs("  nowy &Filtr"), this);
  KlawFiltr->setObjectName("KlawFiltr");
  rzad->insertWidget(0, zacheta);
  rzad->insertWidget(1, EditFiltr);
  rzad->insertWidget(2, KlawFiltr);
  rzad->insertSpacing(3, 16);
  connect(KlawFiltr, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { KlawFiltrClick(); }); });
  connect(EditFiltr, &QLineEdit::returnPressed, this,
          [this] { ui::runHandler([this] { KlawFiltrClick(); }); });
  dodajWybor("KlawZatwierdz", " Zatwierdź", ui::mrOk);
  addCommand(
      "KlawNowy", " Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, 0, false);
  dodajRezygnacje(" Rezygnuj");
  resize(720, 480);
}

void WyborSlownikaSrodkow::KlawFiltrClick() {
  db::Table& t = *opis_.tabela;
  // A false result keeps the typed text and returns to the box for another try; only success
  // empties it and moves on to the grid.
  if (!filtrujSlownik(t, ui::ss(EditFiltr->text()), opis_.poleKodu, opis_.poleNazwy,
                      opis_.pominBledneWiersze)) {
    EditFiltr->setFocus();
    return;
  }
  EditFiltr->clear();
  grid()->setFocus();
}

void WyborSlownikaSrodkow::KlawNowyClick() {
  if (opis_.nowy) opis_.nowy();
  grid()->setFocus();
}

void WyborSlownikaSrodkow::formActivate() {
  WyborZKartoteki::formActivate();
  // With czyscPrzyKazdejAktywacji false, the first activation after formShow clears the filter and
  // the second returns here, leaving filter and focus alone.
  if (!pokazany_ && !opis_.czyscPrzyKazdejAktywacji) return;
  pokazany_ = false;
  if (opis_.tabela->active()) bezFiltraSlownika(*opis_.tabela);
  EditFiltr->setFocus();
}

EdycjaKoduSrodkow::EdycjaKoduSrodkow(const Opis& o, QWidget* rodzic)
    : EdycjaSlownika({.tytul = o.tytul,
                      .zakladka = o.zakladka,
                      .tabela = o.tabela,
                      .napisSymbolu = " Symbol : ",
                      .poleSymbolu = o.poleKodu,
                      .szerokoscSymbolu = 5,
                      .podpowiedzSymbolu = "Unikalny symbol (do 5 znaków) ",
                      .pola = {{o.napisNazwy, o.poleNazwy, o.szerokoscNazwy}},
                      .symbolPoprawny =
                          [pole = o.poleKodu](db::DataSet& t, const std::string& kod) {
                            // The lambda holds its own copy of the field name, since the check
                            // runs later, when o may no longer exist.
                            return kodSlownikaPoprawny(t, pole, kod);
                          },
                      .bladSymbolu =
                          [](const std::string&) {
                            return std::string(
                                "Unikalny symbol jest nieprawidłowy lub powtórzony!  Sprawdź ...");
                          },
                      .stale = {},
                      .symbolBezOdstepow = false},
                     rodzic) {
  PoleTypu = EditSymbol;
  PoleTypu->setObjectName("PoleTypu");
  // Relies on the one entry given in pola above: front() of an empty list is undefined.
  PoleOpisu = EditPola.front();
  PoleOpisu->setObjectName("PoleOpisu");
  setEnterMovesFocus(true);
  resize(620, 220);
}
