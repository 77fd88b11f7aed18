/*
 * Connects the maintenance and document-transfer menu items to the code that does the work. A
 * handler first checks that its command is allowed in the current state, asks for confirmation
 * where one is built in, and then starts the long run or opens the form. Restoring, reindexing and
 * updating structures also need the company held exclusively before they start. Progress goes from
 * the worker functions through the Postep interface to the main window, and failures come back as
 * exceptions or result values that are shown as messages. The handlers share the state in
 * MKsiega() and BazyKsiega, so the checks must come before either is used.
 */
#include "maintenance/polecenia_konserwacji.h"

#include <QApplication>
#include <QToolButton>

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "app/xO_sOpen.h"
#include "data/GBazy.h"
#include "data/blokada_firmy.h"
#include "data/moduly.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "maintenance/eB_eBiur.h"
#include "maintenance/eB_gBiur.h"
#include "maintenance/konserwacja.h"
#include "maintenance/xC_sCopy.h"
#include "maintenance/yT_kTran.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace {

const char* const kCzekaj = "Proszę czekać . . .";

// The main window's progress group for a long run; shown text by text as the work goes on.
class PostepOkna : public Postep {
 public:
  // Without a main window the call does nothing, so a long run can still go on. The window is
  // looked up anew on each call instead of being kept in a field.
  void pokaz(int maksimum, int pozycja) override {
    if (auto* o = oknoGlowne()) {
      o->ProgressBar0->setShown(true);
      o->ProgressBar0->setText(kCzekaj);
      o->ProgressBar0->setMaximum(maksimum);
      o->ProgressBar0->setPosition(pozycja);
      odswiez();
    }
  }
  void ustaw(int pozycja) override {
    if (auto* o = oknoGlowne()) o->ProgressBar0->setPosition(pozycja);
    odswiez();
  }
  void krok() override {
    if (auto* o = oknoGlowne()) o->ProgressBar0->stepIt();
    odswiez();
  }
  void napis(const std::string& tekst) override {
    if (auto* o = oknoGlowne()) o->ProgressBar0->setText(tekst);
    odswiez();
  }
  // Puts the waiting text back, so the name of the last table processed does not reappear when the
  // group is next shown.
  void ukryj() override {
    if (auto* o = oknoGlowne()) {
      o->ProgressBar0->setShown(false);
      o->ProgressBar0->setText(kCzekaj);
    }
  }

 private:
  // The work runs inside the menu handler, which keeps the event loop waiting; repaint() draws at
  // once, where an ordinary update request would show only after the work had ended.
  static void odswiez() {
    if (auto* o = oknoGlowne()) o->ProgressBar0->repaint();
  }
};

// Tests the pointer as well as the flag, because callers go on to dereference BazyKsiega.
bool firmaOtwarta() {
  return MKsiega().czyFirmaOtwarta && BazyKsiega;
}

// Call only after firmaOtwarta() has returned true: BazyKsiega is dereferenced unchecked. The
// structure update joins file names straight onto this folder, so the closing slash matters.
std::string folderFirmyPoleceniaKonserwacji() {
  return dodajUkosnik(BazyKsiega->bKonfig.folder());
}

// The tenth right of the logged-in operator: restoring data from an archive.
bool prawoOdtworzenia() {
  // Rights are a string with one character per right, so the tenth is at index 9. A string of nine
  // characters or fewer gives no right, and the size test keeps the index in range.
  const std::string& u = MKsiega().uprawnieniaOperatora;
  return u.size() >= 10 && u[9] == 'T';
}

// The menu passes 3 for copying out and 4 for restoring; only 4 needs the restore right. The
// form's constructor takes no argument, so the direction is put in wartoscPrzekazana before the
// form is built.
void kopiaZewnetrzna(int kierunek) {
  if (!firmaOtwarta() || trybBiura()) return;
  if (kierunek == 4 && !prawoOdtworzenia()) return;
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(kierunek);
  try {
    TKopiujFirme_DyskNaped f;
    f.showModal();
  } catch (const std::exception&) {
    ui::info("Błąd w wyborze napędu !");
  }
}

}  // namespace

void MArchiwizacjaBazClick() {
  if (!firmaOtwarta()) return;
  if (ui::messageBox("Czy wykonać kopię aktualnych baz danych na dysku ?", ui::kTitleConfirm,
                     ui::Buttons::YesNo, ui::mrYes, ui::Icon::Question) != ui::mrYes)
    return;
  PostepOkna postep;
  try {
    const std::string folder = folderFirmyPoleceniaKonserwacji();
    const std::string rok = MKsiega().okresRoboczy.yearText();
    const int skopiowane = archiwizujBazy(folder, rok, postep);
    // A set left not whole has been named by the copies' message already.
    if (bladArchiwum(folder, rok).empty())
      ui::info("Archiwizacja baz danych została wykonana.  Skopiowane pliki:  " +
               std::to_string(skopiowane) + ".");
  } catch (const OdmowaKopii& e) {
    ui::info(e.what());
  }
}

void mOdtworzenieBazClick() {
  if (!firmaOtwarta() || !prawoOdtworzenia()) return;
  const std::string folder = folderFirmyPoleceniaKonserwacji();
  const StanArchiwum archiwum = stanArchiwum(folder, MKsiega().okresRoboczy.yearText());
  // With no archive date there is nothing to offer, and the command ends without a message.
  if (archiwum.data.empty()) return;
  if (!archiwum.blad.empty()) {
    ui::info(archiwum.blad);
    return;
  }
  std::string pytanie = "Archiwum z dnia:  " + archiwum.data + " !\n";
  // Warns when the years differ: with an archive of 2005 and a working year of 2006 the question
  // names both. The restore below then uses the archive's year, not the working one.
  if (archiwum.rok != MKsiega().okresRoboczy.yearText())
    pytanie += "( archiwum zawiera dokumenty roku " + archiwum.rok +
               ", rok roboczy: " + MKsiega().okresRoboczy.yearText() + " )\n";
  pytanie +=
      "Odtworzenie danych z archiwum przywraca stan księgowań na dzień sporządzenia archiwum.\n"
      "( bieżące dane zostaną zniszczone )\n\nC z y   w y k o n a ć  ?";
  // No is the default answer here, unlike in the archiving question, because restoring destroys
  // the current data.
  if (ui::messageBox(pytanie, ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrNo, ui::Icon::Error) !=
      ui::mrYes)
    return;
  // Taken only after the answer, so the company is not held while the question waits. The object
  // lives to the end of the function and so spans the whole restore.
  FirmaNaWylacznosc wylacznie(folder, "odtworzenie danych z archiwum");
  if (!wylacznie.wzieta()) {
    ui::info(wylacznie.komunikat());
    return;
  }
  PostepOkna postep;
  try {
    odtworzBazy(folder, archiwum.rok, postep);
  } catch (const core::UserError& e) {
    ui::info(e.what());
  }
}

void MIndeksowanieClick() {
  if (!firmaOtwarta()) return;
  if (!ui::askYes("Czy wykonać indeksowanie (ponowne uporządkowanie) baz danych ?")) return;
  FirmaNaWylacznosc wylacznie(folderFirmyPoleceniaKonserwacji(), "indeksowanie baz danych");
  if (!wylacznie.wzieta()) {
    ui::info(wylacznie.komunikat());
    return;
  }
  PostepOkna postep;
  try {
    // The last argument lets the indexing show its own messages while it runs, apart from the
    // exception handled below.
    indeksujBazy(folderFirmyPoleceniaKonserwacji(), MKsiega().okresRoboczy.yearText(), postep,
                 [](const std::string& t) { ui::info(t); });
  } catch (const std::exception& e) {
    ui::showFailure(e);
  }
}

namespace {

// The structure update of every year with the company held alone; `wymus` rebuilds every
// table, not only the short ones.
void aktualizujStruktury(bool wymus) {
  FirmaNaWylacznosc wylacznie(folderFirmyPoleceniaKonserwacji(),
                              "aktualizacja struktur baz danych");
  if (!wylacznie.wzieta()) {
    ui::info(wylacznie.komunikat());
    return;
  }
  PostepOkna postep;
  // With `wymus` the required record length is raised by one: a table due at 833 is compared with
  // 834, so one already at 833 is rebuilt too.
  const std::vector<std::string> nieudane = aktualizujStrukturyBaz(
      folderFirmyPoleceniaKonserwacji(), MKsiega().okresRoboczy.yearText(), wymus, postep);
  // The list is also empty when an earlier interrupted update could not be finished;
  // aktualizujStrukturyBaz has then shown its own message.
  if (nieudane.empty()) return;
  std::string lista;
  for (const std::string& t : nieudane) lista += "\n   " + t;
  ui::info("Nie udało się zaktualizować struktury tabel (pozostały w dotychczasowej postaci):" +
           lista);
}

}  // namespace

void MAktualizacjaStrukturClick() {
  if (!firmaOtwarta()) return;
  if (!ui::askYes(
          "Czy wykonać aktualizację struktur baz danych ?\n\n( aktualizacja obejmuje wszystkie "
          "lata )"))
    return;
  aktualizujStruktury(false);
}

// Asks nothing before starting, unlike the menu command; a caller that wants a confirmation must
// get it first.
void wymuszonaAktualizacjaStrukturFirmy() {
  if (firmaOtwarta()) aktualizujStruktury(true);
}

void MInstalacjaSystemuClick() {
  // Tests only the pointer, not firmaOtwarta(), since this command is meant for when brakFirmy
  // reports no company yet.
  if (trybBiura() || !BazyKsiega) return;
  if (!brakFirmy(katalogProgramu())) return;
  // Declared outside the try block, so the guard outlives the form that works on the table.
  ui::TableGuard biuro;
  if (!biuro.open(BazyKsiega->bBiuro)) return;
  try {
    TTabelaKlientowBiura_Edycja f(true);
    f.setModalResult(ui::mrYes);
    f.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Biuro\"!");
  }
}

void MWyborFirmyClick() {
  if (!trybBiura() || !BazyKsiega || MKsiega().operatorZalogowany == 0) return;
  try {
    TTabelaKlientowBiura_Tabela f;
    f.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Biuro\"!");
  }
  // Reached after a failure as well, so the focus returns to the main window's button either way.
  if (auto* o = oknoGlowne()) o->BitBtn1->setFocus();
}

namespace {

// The drive picker, then the transfer of the working month's documents.
void przeniesDokumenty(bool wyslij) {
  if (!firmaOtwarta()) return;
  TSzukaj_DyskNaped d;
  if (d.showModal() != ui::mrOk) return;
  // Only fetching is given a progress display; sending runs without one.
  if (wyslij) {
    kopiujPlikNaDyskietke();
  } else {
    PostepOkna postep;
    kopiujPlikZDyskietki(postep);
  }
}

}  // namespace

void MImportDokumentowClick() {
  if (!firmaOtwarta()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig)) return;
  PostepOkna postep;
  try {
    TTransmisjaDokumentow_ZInnychSystemow f(&postep);
    const int wynik = f.showModal();
    // The form may leave the configuration record in edit. OK writes it and any other result drops
    // the changes; in Browse state there is nothing to settle.
    if (konfig.state() != db::DataSetState::Browse) {
      if (wynik == ui::mrOk)
        konfig.post();
      else
        konfig.cancel();
    }
  } catch (const db::Error& e) {
    // The pending edit is dropped before the message is shown, so the table is not left in edit
    // while the user reads it.
    if (konfig.state() != db::DataSetState::Browse) konfig.cancel();
    ui::showError(e);
  } catch (const std::exception& e) {
    if (konfig.state() != db::DataSetState::Browse) konfig.cancel();
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Konfiguracja programu\"!");
  }
}

// The item texts are passed literally, including the ampersand and the double spaces, so a change
// to a menu caption has to be matched here. The handlers ignore the int they receive.
void podlaczPoleceniaKonserwacji(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MOperacje", "&Archiwizacja baz danych"},
                      [](int) { MArchiwizacjaBazClick(); });
  okno.ustawPolecenie(S{"MOperacje", "Archiwizacja baz danych na zewnętrznym nośniku"},
                      [](int) { kopiaZewnetrzna(3); });
  okno.ustawPolecenie(S{"MOperacje", "Indeksowanie  baz  danych"},
                      [](int) { MIndeksowanieClick(); });
  okno.ustawPolecenie(S{"MOperacje", "Odtworzenie baz danych z archiwum"},
                      [](int) { mOdtworzenieBazClick(); });
  okno.ustawPolecenie(S{"MOperacje", "Odtworzenie baz danych z zewnętrznego archiwum"},
                      [](int) { kopiaZewnetrzna(4); });
  okno.ustawPolecenie(S{"MOperacje", "Instalacja systemu  ( po raz pierwszy )"},
                      [](int) { MInstalacjaSystemuClick(); });
  okno.ustawPolecenie(S{"MOperacje", "Aktualizacja struktur baz danych  ( wszystkie lata )"},
                      [](int) { MAktualizacjaStrukturClick(); });
  okno.ustawPolecenie(S{"MOperacje", "Wybór firmy do rejestracji dokumentów"},
                      [](int) { MWyborFirmyClick(); });
  okno.ustawPolecenie(S{"MRejestracja", "Import dokumentów z innych systemów komputerowych"},
                      [](int) { MImportDokumentowClick(); });
  okno.ustawPolecenie(S{"MRejestracja", "Wyślij zarejestrowane dokumenty do napędu  A:, E:, ..."},
                      [](int) { przeniesDokumenty(true); });
  okno.ustawPolecenie(S{"MRejestracja", "Pobierz dokumenty z zewnętrznego napędu  A:, E:, ..."},
                      [](int) { przeniesDokumenty(false); });
}
