/*
 * Writes registration documents for the persons marked "#" in ZnakPomoc into one file in the
 * payer's folder. The constructor loads the payer and a provisional description, which
 * formActivate replaces with one made from the marked persons. Confirming goes over the person
 * table twice, first to check dates and count the marks, then to add the documents, and saves only
 * after the second pass. A stop on the way leaves the confirm button in place for another try;
 * success hides it.
 */
#include "zus/lT_tZZus.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "zus/dokumenty_zgloszeniowe.h"
#include "zus/plik_platnika.h"

using ui::qs;

namespace {

constexpr const char* kBladPlikuZgloszeniowego =
    "Błąd w trakcie tworzenia pliku ( *.XML ) z dokumentami zgłoszeniowymi !  Sprawdź ...";

}  // namespace

TTransmisjaDoPlatnikaZgloszeniowe::TTransmisjaDoPlatnikaZgloszeniowe(QWidget* rodzic)
    : ui::Form(rodzic) {
  setWindowTitle(qs(" Transmisja dokumentów zgłoszeniowych  ( wersja Płatnik 10.01.001 )"));
  parametr_ = core::trim(MKsiega().parametrOkna);
  {
    db::Table& dawca = BazyLista->bDawca;
    ui::TableGuard tabela({ui::TableGuard::Entry{&dawca, "Błąd otwarcia:  " + dawca.tableName()}});
    // When the table does not open, the form is still built, with the payer fields as they were
    // constructed.
    if (tabela) {
      dawca.first();
      platnik_ = zus::danePlatnika(dawca);
      identyfikacja_ = zus::identyfikacjaPlatnika(dawca);
    }
  }
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(new QLabel(
      qs("Przygotowanie zestawu dokumentów dla pracowników zaznaczonych w poprzedniej tabeli.  "),
      this));
  auto* wiersz = new QHBoxLayout;
  wiersz->addWidget(new QLabel(qs("Opis zestawu na dysku :"), this));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setMaxLength(240);
  // This text, such as "ABC-X" for symbol "ABC" and parameter "X", stays only if making the
  // description in formActivate fails.
  Edit1->setText(qs(platnik_.symbol + "-" + parametr_));
  wiersz->addWidget(Edit1, 1);
  uklad->addLayout(wiersz);
  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label4->setWordWrap(true);
  uklad->addWidget(Label4);
  Panel2 = new QFrame(this);
  Panel2->setFrameShape(QFrame::StyledPanel);
  auto* panel = new QVBoxLayout(Panel2);
  Label1 = new QLabel(Panel2);
  Label1->setWordWrap(true);
  panel->addWidget(Label1);
  Panel2->hide();
  uklad->addWidget(Panel2);
  uklad->addStretch(1);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  KlawZatwierdz = new QPushButton(ui::themeIcon(ui::icons::kOk), qs(" &Zatwierdź"), this);
  KlawRezygnuj = new QPushButton(ui::themeIcon(ui::icons::kCancel), qs(" &Rezygnuj"), this);
  przyciski->addWidget(KlawZatwierdz);
  przyciski->addWidget(KlawRezygnuj);
  uklad->addLayout(przyciski);
  connect(KlawZatwierdz, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { KlawZatwierdzClick(); }); });
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  connect(Edit1, &QLineEdit::editingFinished, this,
          [this] { Label4->setText(qs("Ścieżka : " + plikZgloszeniowy())); });
  Label4->setText(qs("Ścieżka : " + plikZgloszeniowy()));
  // Esc closes the form before a run and after it, as "Wyjście" does.
  setEscapeCloses(true);
  resize(760, 260);
}

// The description is trimmed, so spaces around it do not reach the file name: " ABC-X " gives
// "ABC-X.XML" in the payer folder.
std::string TTransmisjaDoPlatnikaZgloszeniowe::plikZgloszeniowy() const {
  return zus::folderPlatnika(platnik_.sciezka) + core::trim(ui::ss(Edit1->text())) + ".XML";
}

void TTransmisjaDoPlatnikaZgloszeniowe::formActivate() {
  // The description is made once, from the persons marked when the form first shows.
  if (!opisGotowy_) {
    // Set before the work, so a failed attempt is not repeated and later activations keep what the
    // user has typed.
    opisGotowy_ = true;
    db::Table& osoby = BazyLista->bBiorca;
    osoby.disableControls();
    try {
      Edit1->setText(qs(zus::opisZestawuZgloszen(platnik_.symbol, parametr_, osoby, zaznaczonych_)));
    } catch (const db::Error& e) {
      ui::showError(e);
    }
    // Placed after the catch, so the controls detached for the scan come back after a db::Error
    // too.
    osoby.enableControls();
  }
  Label4->setText(qs("Ścieżka : " + plikZgloszeniowy()));
  Edit1->setFocus();
}

// Checks run from the cheapest to the table scan, and the question about overwriting comes after
// them all, so the user is asked only when the set can be built.
void TTransmisjaDoPlatnikaZgloszeniowe::KlawZatwierdzClick() {
  const std::string opis = core::trim(ui::ss(Edit1->text()));
  if (!zus::bezpiecznaNazwaPliku(opis)) {
    ui::info("Opis zestawu zawiera niedozwolone znaki np. \\/:*?\"<>| lub \"..\"!  Sprawdź ...");
    Edit1->setFocus();
    return;
  }
  const std::string plik = plikZgloszeniowy();
  Label4->setText(qs("Ścieżka : " + plik));
  const std::string folder = zus::folderPlatnika(platnik_.sciezka);
  // PLATNIK.REP, in any letter case, marks a folder whose payer was registered. The form stays
  // usable after this message.
  if (folder.empty() || !core::fileExistsIgnoreCase(folder, "PLATNIK.REP")) {
    ui::info("Płatnik składek  \"" + platnik_.symbol +
             "\"  nie został wprowadzony! " + zus::kSprawdzPlatnika);
    return;
  }
  const auto rodzaj = zus::rodzajZgloszenia(parametr_);
  // A parameter that gives no document kind ends the click here, before the person table is read.
  if (!rodzaj) return;
  db::Table& osoby = BazyLista->bBiorca;
  // Every marked person's dates are checked before anything is written.
  int zaznaczonych = 0;
  // The marks are counted afresh in a local variable; the member zaznaczonych_ belongs to the
  // proposed description.
  for (osoby.first(); !osoby.eof(); osoby.next()) {
    if (osoby.fieldByName("ZnakPomoc").asString() != "#") continue;
    ++zaznaczonych;
    // A returned text means that a needed date is missing. The first such person ends the check,
    // so one message is shown per click.
    if (const auto brak = zus::brakDatyZgloszenia(*rodzaj, osoby)) {
      ui::info(*brak);
      return;
    }
  }
  if (zaznaczonych == 0) {
    ui::info("W poprzedniej tabeli nie zaznaczono żadnego pracownika!  Dokumenty zgłoszeniowe "
             "nie zostały przygotowane.");
    return;
  }
  if (core::fileExists(plik) &&
      !ui::askYes("Plik z dokumentami zgłoszeniowymi dla wybranych pracowników istnieje !\r\r"
                  "Czy zniszczyć aktualne informacje i wprowadzić nowe?"))
    return;
  try {
    zus::PlikKedu kedu(MKsiega().dataPodpowiadana);
    // Numbers run over the marked persons only: with rows 2 and 5 marked, the documents get 1 and
    // 2.
    int numer = 1;
    for (osoby.first(); !osoby.eof(); osoby.next())
      if (osoby.fieldByName("ZnakPomoc").asString() == "#")
        zus::dopiszDokumentZgloszeniowy(kedu, *rodzaj, numer++, identyfikacja_, osoby,
                                        MKsiega().dataPodpowiadana, core::Date::today());
    // The file is written once, after every marked person was added, so an exception in the loop
    // leaves an existing file untouched.
    kedu.zapisz(plik);
  } catch (const NiedozwolonyZnakXml& e) {
    ui::info(std::string(kBladPlikuZgloszeniowego) + "\n" + e.komunikat);
    return;
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladPlikuZgloszeniowego);
    return;
  }
  // Only a saved file leads here, since each failure above has returned.
  KlawZatwierdz->hide();
  KlawRezygnuj->setText(qs("Wyjście"));
  Label1->setText(qs(
      "Plik z dokumentami zgłoszeniowymi dla wybranych pracowników został poprawnie przygotowany!"));
  Panel2->show();
}
