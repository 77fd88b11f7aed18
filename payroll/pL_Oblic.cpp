/*
 * Asks for whom and with which payout date a payroll list is made, then has it created. The
 * constructor takes the scope from the program state, offers the units or employees to choose from
 * and derives the month's bounds D1 and D2 and the payout date W. validate() turns the choice into
 * the key S and settles W and T. UtworzNowaListePlac() passes these members on, so it has to run
 * after a successful validate().
 */
#include "payroll/pL_Oblic.h"

#include <QHBoxLayout>
#include <algorithm>
#include <utility>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/postep_glowny.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

TListaPlac__Obliczenia::TListaPlac__Obliczenia(QWidget* rodzic)
    : ui::EditForm(" Wprowadź warunek :", rodzic) {
  const StanProgramu& s = MKsiega();
  zakres_ = s.parametrOkna;
  ComboBox1 = new QComboBox(this);
  ComboBox1->setEditable(true);
  ComboBox1->setMinimumWidth(360);
  Label1 = addRow("Kod komórki organizacyjnej : ", ComboBox1);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(10);
  Edit1->setFixedWidth(110);
  Kalendarz = new QToolButton(this);
  Kalendarz->setText("...");
  Kalendarz->setToolTip(qs("Kalendarz"));
  Label2 = addRow("Wprowadź datę wypłaty Listy Płac :", {Edit1, Kalendarz});
  Label3 = addNote("Opis Listy Płac :");
  Label3->hide();
  KlawZatwierdz->setText(qs(" &Zatwierdź"));
  KlawRezygnuj->setText(qs(" &Rezygnuj"));
  connect(Kalendarz, &QToolButton::clicked, this, [this] { KalendarzClick(); });
  // The flag remembers that a wrong text was already reported, so validate() does not repeat the
  // message; the next line clears it as soon as the text changes.
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { bladZgloszony_ = !Edit1Exit(); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { bladZgloszony_ = false; });

  // Dialog start.
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(ComboBox1),
                     static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit1),
                     static_cast<QWidget*>(Kalendarz)})
    w->hide();
  if (zakres_ == "KOMORKA") {
    try {
      OtwartaTabela k(BazyLista->bKomorka);
      for (k->first(); !k->eof(); k->next())
        pozycje_.push_back(core::trim(k->fieldByName("KodKomorka").asString()) + "  " +
                           core::trim(k->fieldByName("Nazwa").asString()));
    } catch (const std::exception& e) {
      ui::error(ui::failureText(e, "Błąd otwarcia:  " + BazyLista->bKomorka.tableName()));
    }
  } else if (zakres_ == "PRACOWNIK") {
    Label1->setText(qs("Nazwisko pracownika :"));
    try {
      OtwartaTabela b(BazyLista->bBiorca);
      // Only employees marked X are offered. The number goes last because validate() takes the
      // last six characters as the key.
      for (b->first(); !b->eof(); b->next())
        if (core::trim(b->fieldByName("WidocznyLP").asString()) == "X")
          pozycje_.push_back(
              core::trim(b->fieldByName("Nazwisko").asString()) + "  " +
              core::trim(b->fieldByName("PierwszeIm").asString()) + "  " +
              dopelnijLiczbe(static_cast<int>(b->fieldByName("NrPracowni").asInteger()), 6, "0"));
    } catch (const std::exception& e) {
      ui::error(ui::failureText(e, "Błąd otwarcia:  " + BazyLista->bBiorca.tableName()));
    }
  }
  if (zakres_ == "KOMORKA" || zakres_ == "PRACOWNIK") {
    // If reading the table failed, the list may be empty; the dialog still opens, but validate()
    // then refuses every entry.
    std::sort(pozycje_.begin(), pozycje_.end());
    for (const std::string& p : pozycje_) ComboBox1->addItem(qs(p));
    if (!pozycje_.empty()) ComboBox1->setEditText(qs(pozycje_.front()));
    Label1->show();
    ComboBox1->show();
    setFirstFocus(ComboBox1);
  }
  const int rok = s.okresRoboczy.year(), mc = s.okresRoboczy.month();
  D1 = core::Date::fromYmd(rok, mc, 1);
  D2 = ostatniDzienMiesiaca(D1);
  db::Table& dawca = BazyLista->bDawca;
  std::string kiedy = "A";
  if (dawca.active() && !dawca.isEmpty()) {
    dawca.first();
    kiedy = core::trim(dawca.fieldByName("KIEDYLISTA").asString());
    ktoryDzien_ = static_cast<int>(dawca.fieldByName("KtoryDzien").asInteger());
  }
  if (kiedy == "N") {
    // With a period of March and ktoryDzien_ = 5, W is 31 March plus 5 days, 5 April.
    W = D2.addDays(ktoryDzien_);
    Label2->show();
    Edit1->show();
    Kalendarz->show();
    Edit1->setText(qs(W.toString()));
    if (zakres_ == "WSZYSCY") setFirstFocus(Edit1);
  } else {
    W = D2;
  }
  T = terminDo20Dnia(W);
  resize(620, 170);
}

bool TListaPlac__Obliczenia::Edit1Exit() {
  return wczytajDate(true);
}

// An empty box counts as valid and brings back the default date. A wrong text leaves W unchanged,
// because parse() throws before the assignment; zglos only decides whether a message appears.
bool TListaPlac__Obliczenia::wczytajDate(bool zglos) {
  const std::string t = core::trim(ss(Edit1->text()));
  if (t.empty()) {
    W = D2.addDays(ktoryDzien_);
    return true;
  }
  try {
    W = core::Date::parse(t);
    return true;
  } catch (const std::exception&) {
    if (zglos)
      ui::error("Wprowadzony tekst  \"" + t + "\"  nie jest prawidłową datą!  Powtórz ...");
    Edit1->setFocus();
    return false;
  }
}

void TListaPlac__Obliczenia::KalendarzClick() {
  core::Date od = W;
  try {
    od = core::Date::parse(core::trim(ss(Edit1->text())));
  } catch (const std::exception&) {
    // Sound fallback: a date not yet whole opens the calendar on the list's date.
  }
  core::Date wybrana;
  if (pokazKalendarz(od, wybrana, this) == ui::mrOk) {
    Edit1->setText(qs(wybrana.toString()));
    W = wybrana;
  }
}

bool TListaPlac__Obliczenia::validate() {
  const std::string tekst = core::trim(ss(ComboBox1->currentText()));
  auto pasuje = [this](const std::string& s, bool odKonca) {
    return std::any_of(pozycje_.begin(), pozycje_.end(), [&](const std::string& p) {
      // Without this test the subtraction below would wrap around for an entry shorter than s.
      if (p.size() < s.size()) return false;
      return odKonca ? p.compare(p.size() - s.size(), s.size(), s) == 0
                     : p.compare(0, s.size(), s) == 0;
    });
  };
  if (zakres_ == "KOMORKA") {
    // Only the code counts: "012  Magazyn" and a typed "012" both give S = "012", and some entry
    // must begin with it.
    S = core::left(tekst, 3);
    if (core::length(S) != 3 || !pasuje(S, false)) {
      ComboBox1->setFocus();
      return false;
    }
  } else if (zakres_ == "PRACOWNIK") {
    S = tekst.size() >= 6 ? tekst.substr(tekst.size() - 6) : tekst;
    if (S.size() != 6 || !pasuje(S, true)) {
      ComboBox1->setFocus();
      return false;
    }
  }
  // No list is made with a payout date other than the one in the box. Leaving the box for
  // " &Zatwierdź" has just named a wrong text; the confirmation does not name it again.
  const bool zgloszony = std::exchange(bladZgloszony_, false);
  // A hidden date box is not read, so W then stays the last day of the month.
  if (Edit1->isVisible() && !wczytajDate(!zgloszony)) return false;
  T = terminDo20Dnia(W);
  return true;
}

bool TListaPlac__Obliczenia::UtworzNowaListePlac() {
  ParametryListy p{D1, D2, W, T, S};
  WynikTworzenia w;
  {
    // The progress display lives only in this block, so it is destroyed before the messages below
    // appear.
    PostepGlowny postep;
    bool pierwszy = true;
    // Without the leading :: the member of the same name would hide the free function. The total
    // arrives with the callback, so the maximum is set on its first call.
    w = ::UtworzNowaListePlac(tabeleListyPlac(), p, [&](int, int ile) {
      if (pierwszy) postep.ustawMaksimum(ile);
      pierwszy = false;
      postep.krok();
    });
  }
  for (const std::string& k : w.komunikaty) ui::error(k);
  if (!w.nieudane.empty()) {
    std::string tekst = "Nie utworzono listy płac dla pracowników:";
    for (const std::string& n : w.nieudane) tekst += "\r" + n;
    ui::error(tekst);
  }
  // Employees listed in nieudane do not by themselves make the result false; only przerwane does.
  return !w.przerwane;
}
