/*
 * Edits the folder of the accounting system's posting table and starts exports of contracts and
 * payroll lists into it. The folder box is bound to the open configuration row, which formActivate
 * puts into edit mode. The three export buttons differ in the export function and the caption
 * ending; wykonaj carries out the rest for them, from the choice of dates to the report of rows
 * not written. The form does not post the configuration row itself.
 */
#include "payroll/pT_DoFK.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

namespace {

const std::string kTytul = "System zarządzania \"TOLMAR\"";

db::Table& konfig() {
  return BazyKsiega->bKonfig;
}

}  // namespace

TTransmisjaDokumentow_DoFK::TTransmisjaDokumentow_DoFK(QWidget* rodzic)
    : ui::EditForm(" Tabela eksportu dokumentów do Systemu finansowo-księgowego \"TOLMAR\"  ",
                   rodzic) {
  addNote(
      "Pomocnicza baza danych   FKPLACE.DBF   na kwoty z LP i UZ znajduje się w katalogu z "
      "dokumentami księgowanego roku podatkowego. ");
  addNote("Wprowadź pełną nazwę ścieżki dostępu do pomocniczej bazy danych  np:   /srv/fk/2015/");
  DBEdit1 = addEdit("Ścieżka dostępu :", &BazyKsiega->dsKonfig, "PATH5", 30);
  // Enter in the folder box goes to " &Zatwierdź", past the export buttons.
  keyPreview = [this](QKeyEvent& k) {
    if (!ui::isPlainEnter(k) || focusWidget() != DBEdit1) return false;
    if (DBEdit1->checkValue()) KlawZatwierdz->setFocus();
    return true;
  };
  // Builds one framed export section and returns its button. The handler comes as a pointer to a
  // member function and is copied into the connection, because the parameter is gone by the time
  // the button is clicked.
  auto grupa = [this](std::initializer_list<const char*> tytuly, const char* nazwa,
                      const char* podpis, void (TTransmisjaDokumentow_DoFK::*obsluga)()) {
    auto* ramka = new QGroupBox(this);
    auto* u = new QVBoxLayout(ramka);
    for (const char* t : tytuly) u->addWidget(new QLabel(ui::qs(t), ramka));
    auto* b = new QPushButton(ui::qs(podpis), ramka);
    b->setObjectName(nazwa);
    u->addWidget(b);
    u->addWidget(new QLabel(ui::qs("za okres, którego dotyczą ( wg DATY WYPŁATY ) "), ramka));
    connect(b, &QPushButton::clicked, this, [this, obsluga] { (this->*obsluga)(); });
    addWide(ramka);
    return b;
  };
  const char* umowy = "UMOWY ZLECENIA, UMOWY O DZIEŁO, UMOWY AUTORSKIE, UMOWY MENEDŻERSKIE";
  KlawUmowy = grupa({umowy, "( eksport do FK wszystkich pojedynczych rachunków do umów zlecenia )"},
                    "KlawUmowy", "Wykonaj transmisję UMÓW ZLECENIA",
                    &TTransmisjaDokumentow_DoFK::KlawUmowyClick);
  KlawLista = grupa({"LISTA PŁAC PODSTAWOWA, DODATKOWE, SPECJALNE ",
                     "( eksport do FK następuje wg komórek organizacyjnych ) "},
                    "KlawLista", "Wykonaj transmisję LIST PŁAC",
                    &TTransmisjaDokumentow_DoFK::KlawListaClick);
  KlawKomorki =
      grupa({umowy, "( eksport do FK następuje wg komórek organizacyjnych ) "}, "KlawKomorki",
            "Wykonaj transmisję UMÓW ZLECENIA", &TTransmisjaDokumentow_DoFK::KlawKomorkiClick);
  KlawRezygnuj->setText(ui::qs("&Rezygnuj"));
}

void TTransmisjaDokumentow_DoFK::formActivate() {
  // Once: a row another workstation is editing is reported a single time, not again on each
  // activation after the message closes.
  if (!edycjaRozpoczeta_ && konfig().active() && konfig().state() == db::DataSetState::Browse &&
      !konfig().isEmpty()) {
    edycjaRozpoczeta_ = true;
    try {
      konfig().edit();
    } catch (const std::exception& e) {
      ui::showFailure(e, ui::writeFailedText(ui::tableFileName(konfig())));
    }
  }
  KlawRezygnuj->setFocus();
}

// Nothing is exported until the user has accepted both the dates and the question. The three
// exports share one signature, which is why a plain function pointer is enough to tell them apart.
void TTransmisjaDokumentow_DoFK::wykonaj(QPushButton* przycisk,
                                         WynikEksportuFK (*eksport)(const TabeleEksportuFK&,
                                                                    const ParametryEksportuFK&),
                                         const std::string& rodzaj) {
  const StanProgramu& s = MKsiega();
  const core::Date pierwszy = s.okresRoboczy.firstDay();
  ParametryEksportuFK p;
  {
    TSzukaj_ZakresDaty okres;
    // Both ends start on the first day of the working month, so for April 2015 the proposal is the
    // single day 1 April; the user widens it to cover the month.
    okres.ustawDateOd(pierwszy);
    okres.ustawDateDo(pierwszy);
    if (okres.showModal() != ui::mrOk) return;
    p.od = okres.podajDateOd();
    p.doDnia = okres.podajDateDo();
  }
  if (ui::ask("Czy wykonać przesłanie umów (zlecenia, o dzieło, ...) do \"FK\" według  DATY "
              "WYPŁATY  za okres od  " +
                  p.od.toString() + "  do  " + p.doDnia.toString() + " ?",
              ui::mrNo, kTytul) != ui::mrYes)
    return;
  // The folder is taken from the field of the configuration row, so an export can use a value that
  // has not been posted yet.
  p.path5 = konfig().fieldByName("PATH5").asString();
  p.folderFirmy = BazyLista->bListaPlac.folder();
  p.okresRoboczy = s.okresRoboczy;
  // Lets the export ask its own questions without knowing about windows; only a yes gives true.
  p.zapytaj = [](const std::string& pytanie) {
    return ui::ask(pytanie, ui::mrNo, kTytul) == ui::mrYes;
  };
  // bBazaPomoc is the same shared table object that TListyPlac_Przegladanie rebuilds and keeps
  // open while it is shown.
  const WynikEksportuFK w = eksport({BazyLista->bBazaPomoc, BazyLista->bDawca}, p);
  // The caption reports the number of added rows even when an error follows, so a partly completed
  // export still shows how far it got. The error text and the count of unwritten rows are separate
  // messages, and both can appear after one run.
  przycisk->setText(ui::qs(podpisPrzeslania(w.dodane, rodzaj)));
  if (!w.blad.empty()) ui::error(w.blad);
  if (w.niezapisane > 0)
    ui::info("Nie zapisano w tabeli  FKPLACE.DBF  " + std::to_string(w.niezapisane) +
             "  wierszy  ( tabela zajęta lub kwota nie mieści się w polu ) !  Sprawdź ...");
  KlawRezygnuj->setFocus();
}

void TTransmisjaDokumentow_DoFK::KlawUmowyClick() {
  wykonaj(KlawUmowy, eksportujUmowyDoFK, " umowy !");
}

void TTransmisjaDokumentow_DoFK::KlawListaClick() {
  wykonaj(KlawLista, eksportujListyDoFK, " listy !");
}

void TTransmisjaDokumentow_DoFK::KlawKomorkiClick() {
  wykonaj(KlawKomorki, eksportujKomorkiDoFK, " umowy !");
}
