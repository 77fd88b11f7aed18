/*
 * Turns one month of payroll, contract and owner data into a settlement file for the payer
 * program, driven from a small dialog. The constructor loads the payer's data once, and the path,
 * the file and the PLATNIK.REP registration are built from that copy. Confirming checks the
 * period, the description and the payer folder in that order, then utworzZestaw gathers the rows,
 * stores the work tables, builds the documents in memory and saves them last. A run that gets past
 * the period and description checks reports through pokazWynik, which hides the confirm button, so
 * a form shows one outcome.
 */
#include "zus/lT_tRZus.h"

#include <set>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/wiersz_wazny.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "zus/dokumenty_rozliczeniowe.h"
#include "zus/plik_platnika.h"
#include "zus/zestaw_rozliczeniowy.h"

using ui::qs;
using ui::ss;

namespace {

constexpr const char* kBladPlikuRozliczeniowego =
    "Błąd w trakcie tworzenia pliku z dokumentami rozliczeniowymi (*.XML) !  Sprawdź ...";

}  // namespace

TTransmisjaDoPlatnikaRozliczeniowe::TTransmisjaDoPlatnikaRozliczeniowe(QWidget* rodzic)
    : ui::Form(rodzic) {
  setWindowTitle(qs(" Transmisja dokumentów rozliczeniowych  ( wersja Płatnik 10.01.001 )"));
  StanProgramu& stan = MKsiega();
  {
    db::Table& dawca = BazyLista->bDawca;
    // When the table does not open, the form is still built, and the payer fields keep the values
    // they were constructed with.
    ui::TableGuard tabela({ui::TableGuard::Entry{&dawca, "Błąd otwarcia:  " + dawca.tableName()}});
    if (tabela) {
      // The payer is read from the first row of the table; further rows are not looked at.
      dawca.first();
      platnik_ = zus::danePlatnika(dawca);
      identyfikacja_ = zus::identyfikacjaPlatnika(dawca);
      terminSkladek_ = core::trim(dawca.fieldByName("TerminSkla").asString());
      podstawaZdrowotnaWychowawczego_ = dawca.fieldByName("SWIADCENIE").asCurrency();
    }
  }
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(new QLabel(qs("Przygotowanie zestawu dokumentów za okres : "), this));
  auto* pola = new QGridLayout;
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  // The list is only a help: the box is editable, so another year can be typed. KlawZatwierdzClick
  // has the typed text checked by okresRozliczeniowy.
  for (int r = 2000; r <= 2030; ++r) ComboBox1->addItem(QString::number(r));
  ComboBox1->setMaxVisibleItems(11);
  ComboBox1->setMaximumWidth(120);
  ComboBox1->lineEdit()->setMaxLength(4);
  ComboBox1->setCurrentText(qs(stan.okresRoboczy.yearText()));
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setEditable(true);
  for (int m = 1; m <= 12; ++m) ComboBox2->addItem(qs(dopelnijLiczbe(m, 2, "0")));
  ComboBox2->setMaxVisibleItems(12);
  ComboBox2->setMaximumWidth(120);
  ComboBox2->lineEdit()->setMaxLength(4);
  ComboBox2->setCurrentText(qs(stan.okresRoboczy.monthText()));
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Edit2->setMaxLength(40);
  // "-", the symbol, "-" and the window parameter; the parameter alone without a symbol.
  const std::string opis = "-" + platnik_.symbol;
  // Length 1 means that only the dash is left, so a symbol made of spaces counts as none. Symbol
  // "ABC" with parameter "X" gives "-ABC-X"; an empty symbol gives "X".
  Edit2->setText(
      qs(core::length(core::trim(opis)) == 1 ? stan.parametrOkna : opis + "-" + stan.parametrOkna));
  pola->addWidget(new QLabel(qs("Rok"), this), 0, 0);
  pola->addWidget(ComboBox1, 0, 1);
  pola->addWidget(new QLabel(qs("Miesiąc"), this), 1, 0);
  pola->addWidget(ComboBox2, 1, 1);
  pola->addWidget(new QLabel(qs("Opis zestawu na dysku"), this), 2, 0);
  pola->addWidget(Edit2, 2, 1);
  pola->addWidget(new QLabel(qs("Ścieżka : "), this), 3, 0);
  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label4->setWordWrap(true);
  pola->addWidget(Label4, 3, 1);
  pola->setColumnStretch(1, 1);
  uklad->addLayout(pola);
  Panel2 = new QFrame(this);
  Panel2->setFrameShape(QFrame::StyledPanel);
  auto* panel = new QVBoxLayout(Panel2);
  Label8 =
      new QLabel(qs("Plik z dokumentami rozliczeniowymi został poprawnie przygotowany !"), Panel2);
  Label8->setObjectName("Label8");
  Label8->setWordWrap(true);
  Label8->setStyleSheet("color: green; font-weight: bold;");
  panel->addWidget(Label8);
  Panel2->hide();
  uklad->addWidget(Panel2);
  uklad->addStretch(1);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  KlawZatwierdz = new QPushButton(ui::themeIcon(ui::icons::kOk), qs(" &Zatwierdź"), this);
  KlawZatwierdz->setToolTip(qs("Zatwierdzenie nowego rekordu"));
  KlawRezygnuj = new QPushButton(ui::themeIcon(ui::icons::kCancel), qs(" &Rezygnuj"), this);
  przyciski->addWidget(KlawZatwierdz);
  przyciski->addWidget(KlawRezygnuj);
  uklad->addLayout(przyciski);
  connect(KlawZatwierdz, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { KlawZatwierdzClick(); }); });
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  connect(Edit2, &QLineEdit::editingFinished, this, [this] { EditExit(); });
  // editingFinished comes on Enter or loss of focus, not on each keystroke, so the label follows
  // finished edits. KlawZatwierdzClick sets it again from the current text before it uses the
  // path.
  for (QComboBox* c : {ComboBox1, ComboBox2})
    connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this] { EditExit(); });
  // Setting the texts above emits no editingFinished, so the first path has to be shown by a
  // direct call.
  EditExit();
  // Esc closes the form before a run and after it, as "Wyjście" does.
  setEscapeCloses(true);
  resize(720, 300);
}

// The parts are joined without separators: year "2024", month "03" and description "-ABC-X" end
// the path with "202403-ABC-X.xml". The leading dash of the proposed description is what divides
// it from the period. Only the description is trimmed here.
std::string TTransmisjaDoPlatnikaRozliczeniowe::plikRozliczeniowy() const {
  return zus::folderPlatnika(platnik_.sciezka) + ss(ComboBox1->currentText()) +
         ss(ComboBox2->currentText()) + core::trim(ss(Edit2->text())) + ".xml";
}

void TTransmisjaDoPlatnikaRozliczeniowe::EditExit() {
  Label4->setText(qs(plikRozliczeniowy()));
}

void TTransmisjaDoPlatnikaRozliczeniowe::zakladaniePlatnikaSkladek() {
  zus::zakladaniePlatnikaSkladek(platnik_);
}

// Shows the outcome and turns the cancel button into the exit button. With the confirm button
// hidden, another attempt needs a new form.
void TTransmisjaDoPlatnikaRozliczeniowe::pokazWynik(bool przygotowany) {
  const std::string mc = ss(ComboBox2->currentText()), rok = ss(ComboBox1->currentText());
  KlawZatwierdz->hide();
  KlawRezygnuj->setText(qs("Wyjście"));
  if (przygotowany) {
    Label8->setText(
        qs("Plik rozliczeniowy za okres  " + mc + " " + rok + "  został poprawnie przygotowany!"));
  } else {
    // The constructor made the label green for success, so only a failure has to change the style.
    Label8->setStyleSheet("color: red; font-weight: bold;");
    Label8->setText(qs("Plik rozliczeniowy za okres " + mc + " " + rok +
                       "  nie został przygotowany! " + zus::kSprawdzPlatnika));
  }
  Panel2->show();
}

// A rejected period or description returns with the confirm button still shown, so the inputs can
// be corrected and tried again. Later stops go through pokazWynik and end the run.
void TTransmisjaDoPlatnikaRozliczeniowe::KlawZatwierdzClick() {
  const std::string rok = ss(ComboBox1->currentText()), mc = ss(ComboBox2->currentText());
  if (zus::okresRozliczeniowy(rok, mc).isEmpty()) return;
  // The description ends a file name in the payer folder.
  if (!zus::bezpiecznaNazwaPliku(core::trim(ss(Edit2->text())))) {
    Edit2->setFocus();
    return;
  }
  // The path is taken once here, so the question about an existing file and the final write
  // concern the same name.
  const std::string plik = plikRozliczeniowy();
  Label4->setText(qs(plik));
  const std::string folder = zus::folderPlatnika(platnik_.sciezka);
  // PLATNIK.REP in the folder is the sign that the payer was registered, and its name is matched
  // in any letter case. The empty test comes first, so an empty folder is not searched.
  if (folder.empty() || !core::fileExistsIgnoreCase(folder, "PLATNIK.REP")) {
    ui::info("Płatnik składek  \"" + platnik_.symbol + "\"  nie został wprowadzony! " +
             zus::kSprawdzPlatnika);
    pokazWynik(false);
    return;
  }
  // The question is asked only when the file exists. Refusing leaves that file as it was and is
  // shown as "not prepared".
  if (core::fileExists(plik) &&
      !ui::askYes("Plik z dokumentami za okres " + mc + " " + rok +
                  " istnieje !  Czy zniszczyć aktualne informacje i wprowadzić nowe?")) {
    pokazWynik(false);
    return;
  }
  pokazWynik(utworzZestaw(plik));
}

// Works from the accident rate through the source tables to the documents, and returns false at
// the first step that fails. Since `plik` is written only by the last step, an earlier failure
// does not touch an existing file. The work tables are stored before the documents are built, so
// they can already hold the new period when the result is false.
bool TTransmisjaDoPlatnikaRozliczeniowe::utworzZestaw(const std::string& plik) {
  StanProgramu& stan = MKsiega();
  const core::Period okres =
      zus::okresRozliczeniowy(ss(ComboBox1->currentText()), ss(ComboBox2->currentText()));
  // The owners' amounts table may warn of the same day for the staff's RCA and the owner's own
  // DRA: each text is said once.
  std::set<std::string> powiedziane;
  // insert().second is true only for a text not yet in the set, so a repeated warning is dropped.
  // The lambda refers to a local set and must not be kept beyond this call.
  const zus::Komunikat komunikat = [&powiedziane](const std::string& t) {
    if (powiedziane.insert(t).second) ui::info(t);
  };
  // The accident rate of the period: without it no DRA may be written.
  std::string stopa;
  try {
    // This handle lives only inside the try block; the same table is opened again below for
    // gathering the set.
    OtwartaTabela ubskala(BazyKsiega->bUbSkladki);
    const auto s = zus::stopaWypadkowaOkresu(*ubskala, okres);
    if (!s) {
      ui::info(brakStawekNaDzien("UBSKALA.DBF", okres.lastDay()));
      return false;
    }
    stopa = zus::kwotaDoKedu(*s);
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  UBSKALA.DBF");
    return false;
  }
  // The settled year and the working year can differ. For December 2023 settled while working in
  // 2024, the payroll and bill tables are those of 2022 and 2023, while umowyRoku is that of 2024.
  const int r = okres.year();
  const int rokRoboczy = stan.okresRoboczy.year();
  const std::string folderList = BazyLista->bListaPlac.folder();
  const std::string folderUmow = BazyUmowy->bUmowy.folder();
  const std::string folderZestawu = dodajUkosnik(BazyLista->bDawca.folder());
  zus::ZestawRozliczeniowy zestaw;
  zus::NaglowekRozliczenia naglowek{okres, terminSkladek_, stopa, identyfikacja_,
                                    stan.dataPodpowiadana};
  zus::PlikKedu kedu(stan.dataPodpowiadana);
  {
    // `z` holds plain pointers. The handles collected here and the unique_ptr tables below keep
    // the sources alive, so `z` must not be used after this block.
    std::vector<std::unique_ptr<OtwartaTabela>> otwarte;
    // Reports a failed opening and returns null, leaving the caller to decide. Missing persons or
    // rates stop the run; the other tables opened this way are passed on as null.
    auto otworz = [&](db::Table& t, Dostep d = Dostep::Wspolny) -> db::Table* {
      try {
        otwarte.push_back(std::make_unique<OtwartaTabela>(t, d));
        return &t;
      } catch (const db::Error& e) {
        ui::showFailure(e, "Błąd otwarcia:  " + t.tableName());
        return nullptr;
      }
    };
    zus::ZrodlaZestawu z;
    z.podstawaZdrowotnaWychowawczego = podstawaZdrowotnaWychowawczego_;
    z.osoby = otworz(BazyLista->bBiorca, Dostep::Wylaczny);
    if (!z.osoby) return false;
    std::unique_ptr<db::Table> listy0, listy1, umowy0, umowy1, umowyRoku;
    try {
      listy0 = tabelaRoku(folderList, "LpMc", r - 1);
      listy1 = tabelaRoku(folderList, "LpMc", r);
      umowy0 = tabelaRoku(folderUmow, "UmMc", r - 1);
      umowy1 = tabelaRoku(folderUmow, "UmMc", r);
      umowyRoku = tabelaRoku(folderUmow, "UmMc", rokRoboczy);
    } catch (const db::Error& e) {
      ui::info("Błąd w dostępie do bazy danych  " + e.file() + " ! Sprawdź  ...");
      return false;
    }
    z.listyPlac = {listy0.get(), listy1.get()};
    z.rachunki = {umowy0.get(), umowy1.get()};
    // The file may be absent: it is looked for first, so that its absence gives null without an
    // error message.
    db::Table* kilkaLat =
        core::fileExistsIgnoreCase(dodajUkosnik(BazyUmowy->bKilkaLat.folder()), "UM_KILKA.DBF")
            ? otworz(BazyUmowy->bKilkaLat)
            : nullptr;
    z.umowyTrwajace = {kilkaLat, umowyRoku.get()};
    z.podatnik = otworz(BazyKsiega->bPodatnik);
    z.ubdzial = otworz(BazyKsiega->bUbDzialalnosc);
    z.ubskala = otworz(BazyKsiega->bUbSkladki);
    z.zasilki = otworz(BazyLista->bZasilki);
    z.urlopy = otworz(BazyLista->bUrlopy);
    if (!z.ubskala) return false;
    try {
      zestaw = zus::zbierzZestawRozliczeniowy(okres, z, komunikat);
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd otwarcia:  Zus_RZA.dbf");
      return false;
    }
    try {
      // The documents below are built from `zestaw` in memory, not read back from these tables.
      zus::zapiszTabeleZestawu(folderZestawu, zestaw);
    } catch (const std::exception& e) {
      ui::showFailure(
          e, "Błąd w przygotowaniu pustych baz danych na dokumenty ZUS RCA, ZUS RSA, ZUS RZA !");
      return false;
    }
    try {
      // An owner can be missing for two reasons, both tested below: his documents failed here, or
      // gathering had already marked him as left out.
      const bool wlasciciele = zus::dopiszDokumentyRozliczeniowe(kedu, zestaw, naglowek, z.podatnik,
                                                                 z.ubdzial, komunikat);
      // Without an owner's documents the file is not whole: none is written, so that no
      // settlement goes to ZUS without him.
      if (!wlasciciele || zestaw.wlascicielPominiety) return false;
    } catch (const NiedozwolonyZnakXml& e) {
      ui::info(std::string(kBladPlikuRozliczeniowego) + "\n" + e.komunikat);
      return false;
    }
  }
  try {
    // The block above has ended, so the source tables opened through `otworz` are released before
    // the file is written.
    kedu.zapisz(plik);
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladPlikuRozliczeniowego);
    return false;
  }
  return true;
}
