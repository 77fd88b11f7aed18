#include "maintenance/yT_kTran.h"

#include <QPushButton>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/numer_systemowy.h"
#include "maintenance/import_dokumentow.h"
#include "maintenance/import_zrodla.h"
#include "maintenance/roczne_zestawienia.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

// Fields a month file of an older layout may lack; they stay empty then.
const char* const kPolaOpcjonalne[] = {"ROZLICZVAT", "W_TYM_VAT", "DATAKOR_PD", "DATAKORVAT",
                                       "STATUSDOKU"};

bool opcjonalne(const std::string& pole) {
  for (const char* p : kPolaOpcjonalne)
    if (core::upper(pole) == p) return true;
  return false;
}

// The invoice number and NIP of every row of the month table, read once per fetch; a row is
// a duplicate when the pair is already there.
std::set<std::pair<std::string, std::string>> kluczeDokumentow(db::Table& miesiac) {
  std::set<std::pair<std::string, std::string>> klucze;
  for (miesiac.first(); !miesiac.eof(); miesiac.next())
    klucze.emplace(miesiac.fieldByName("NR_FAKTURY").asString(),
                   miesiac.fieldByName("NRNIP").asString());
  return klucze;
}

// The receiving company's counterparty cards by the numbers a document names them by: a Polish
// NIP by its ten digits, a VAT number of another EU state with its country code and without it
// (a month row holds the number as the sender's card did). The first card of a number holds it.
class KartyOdbiorcy {
 public:
  explicit KartyOdbiorcy(const std::string& folder) {
    if (!core::fileExistsIgnoreCase(folder, "KONTRAH.dBF")) return;
    db::Table t("bKontrahent");
    t.setFolder(folder);
    t.setTableName(core::fileNameOf(core::resolveFile(folder, "KONTRAH.dBF")));
    OtwartaTabela otwarta(t);
    db::Field* kraj = t.findField("KODKRAJU");
    for (t.first(); !t.eof(); t.next()) {
      const long long nr = t.fieldByName("NRKONTRAH").asInteger();
      const std::string nip = t.fieldByName("NRNIP").asString();
      const std::string cyfry = tylkoCyfry(nip);
      const std::string ue = numerVatUE(nip, kraj ? kraj->asString() : std::string());
      if (!ue.empty()) {
        karty_.emplace(ue, nr);
        karty_.emplace(ue.substr(2), nr);
      } else if (cyfry.size() == 10) {
        karty_.emplace(cyfry, nr);
      }
    }
  }
  // The card of a document's NIP; 0 (no card) when none holds it.
  long long karta(const std::string& nip) const {
    std::string n;
    for (char c : nip)
      if (std::isalnum(static_cast<unsigned char>(c)))
        n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (n.empty()) return 0;
    auto it = karty_.find(n);
    return it == karty_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, long long> karty_;
};

// The row of the month file copied into the working month: the receiver's own number, open item
// and counterparty card (the sender's card numbers mean nothing here; the receiver's card of the
// document's NIP, when it has one, so that the VAT-UE lists the document and a service bought
// from an EU taxpayer stands in its own position).
void przepiszDokument(db::Table& zrodlo, db::Table& miesiac, const KartyOdbiorcy& karty) {
  for (int i = 0; i < miesiac.fieldCount(); ++i) {
    db::Field& cel = miesiac.field(i);
    const std::string nazwa = core::upper(cel.name());
    if (nazwa == "SYSTEM_NR") continue;
    if (nazwa == "NRKONTRAH") {
      cel.setAsInteger(karty.karta(zrodlo.fieldByName("NRNIP").asString()));
    } else if (nazwa == "PLATNOSC_T") {
      cel.setAsString("_");
    } else if (opcjonalne(nazwa) && !zrodlo.fieldExists(nazwa)) {
      cel.clear();
    } else {
      db::Field& z = zrodlo.fieldByName(nazwa);
      if (z.type() == cel.type())
        cel.setValue(z.asValue());
      else
        cel.setAsString(z.asString());
    }
  }
}

}  // namespace

bool wyslijMiesiac(const std::string& folderFirmy, const std::string& naped, core::Period okres) {
  const std::string plik = nazwaMiesiaca(1, okres);
  if (!core::fileExistsIgnoreCase(folderFirmy, plik)) return false;
  const std::string zrodlo = core::resolveFile(folderFirmy, plik);
  const std::string cel = core::resolveFile(dodajUkosnik(naped), plik);
  std::error_code blad;
  if (core::fileExists(cel) && std::filesystem::equivalent(zrodlo, cel, blad))
    throw core::UserError("Błąd:  - nie wolno kopiować pliku na ten sam plik !");
  // Whole or not at all, through a new file renamed over the name on the drive: a link put
  // there is replaced, never written through.
  try {
    core::copyFile(zrodlo, cel);
  } catch (const core::FileError&) {
    throw core::UserError("Nie można zapisać pliku  " + cel);
  }
  return true;
}

WynikPobrania pobierzMiesiac(const std::string& folderFirmy, const std::string& naped,
                             core::Period okres, Postep& postep) {
  WynikPobrania w;
  const std::string plik = nazwaMiesiaca(1, okres);
  const std::string folderNapedu = dodajUkosnik(naped);
  if (!core::fileExistsIgnoreCase(folderNapedu, plik)) return w;
  w.jestPlik = true;
  postep.pokaz(0, 0);
  struct Ukryj {
    Postep& p;
    ~Ukryj() { p.ukryj(); }
  } ukryj{postep};
  auto tabela = [](const std::string& folder, const std::string& nazwa, const char* komponent) {
    auto t = std::make_unique<db::Table>(komponent);
    t->setFolder(folder);
    t->setTableName(core::fileNameOf(core::resolveFile(folder, nazwa)));
    return t;
  };
  auto konfig = tabela(folderFirmy, "KONFIG.dBF", "bKonfig");
  auto dokumenty = tabela(folderFirmy, plik, "bMiesiac");
  auto sumy = tabela(folderFirmy, nazwaMiesiaca(1, 13, okres.yearText()), "bRok");
  auto zrodlo = tabela(folderNapedu, plik, "bBazaPomoc");
  OtwartaTabela otwartyKonfig(*konfig);
  OtwartaTabela otwartyMiesiac(*dokumenty);
  OtwartaTabela otwartyRok(*sumy);
  sumy->first();
  sumy->moveBy(okres.month() - 1);
  OtwartaTabela otwarteZrodlo(*zrodlo);
  w.wPliku = zrodlo->recordCount();
  postep.pokaz(w.wPliku, 0);
  // The documents to join, by their record in the file: a pair of number and NIP already in
  // the month, or met earlier in the file, is passed over.
  std::vector<int> nowe;
  {
    auto klucze = kluczeDokumentow(*dokumenty);
    db::Field& numer = zrodlo->fieldByName("NR_FAKTURY");
    db::Field& nip = zrodlo->fieldByName("NRNIP");
    for (zrodlo->first(); !zrodlo->eof(); zrodlo->next())
      if (klucze.emplace(numer.asString(), nip.asString()).second) nowe.push_back(zrodlo->recNo());
  }
  if (nowe.empty()) {
    postep.ustaw(w.wPliku);
    return w;
  }
  const KartyOdbiorcy karty(folderFirmy);
  // The whole fetch is one unit of work: the documents, KONFIG's number and the year row are
  // on the disk together or not at all, after a kill and after a power failure alike (the
  // journal, naming every record the fetch appends, is flushed once before the first change,
  // the tables at the commit). A fetch cut short is rolled back at the next opening of the
  // company or by the next fetch, which then joins every document again.
  db::UnitOfWork zapis(folderFirmy, "pobranie dokumentów miesiąca z pliku \"" + plik + "\"");
  konfig->first();
  zapis.enlist(*dokumenty);
  zapis.lockRows({{konfig.get(), static_cast<std::uint32_t>(konfig->recNo())},
                  {sumy.get(), static_cast<std::uint32_t>(sumy->recNo())}});
  zapis.reserveAppends(*dokumenty, static_cast<int>(nowe.size()));
  try {
    for (const int nr : nowe) {
      zrodlo->setRecNo(nr);
      postep.ustaw(nr);
      dokumenty->append();
      przepiszDokument(*zrodlo, *dokumenty, karty);
      dokumenty->fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(*konfig));
      dokumenty->post();
      sumy->edit();
      uaktualnijBazeRoczneZestawienia(1, *dokumenty, *sumy);
      sumy->post();
    }
    zapis.commit();
  } catch (...) {
    for (db::Table* t : {dokumenty.get(), sumy.get()})
      if (t->state() != db::DataSetState::Browse) t->cancel();
    throw;
  }
  w.dolaczone = static_cast<int>(nowe.size());
  postep.ustaw(w.wPliku);
  return w;
}

std::string komunikatPobrania(const WynikPobrania& w) {
  return "W dołączanym pliku znajdowało się  " + std::to_string(w.wPliku) +
         "  dokumentów.  Do systemu \"TOLMAR\" dołączono  " + std::to_string(w.dolaczone) +
         "  dokumentów.\nUwaga!\nNUMER DOKUMENTU plus NUMER NIP KONTRAHENTA muszą być różne dla "
         "wszystkich dołączanych dokumentów.";
}

namespace {

std::string folderFirmy() {
  return dodajUkosnik(BazyKsiega->bKonfig.folder());
}

}  // namespace

void kopiujPlikNaDyskietke() {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyKsiega) return;
  const std::string podpis = nazwaMiesiaca(2, s.okresRoboczy);
  if (!ui::askYes("Czy wykonać kopię zarejestrowanych dokumentów z miesiąca  " + podpis +
                      "  w napędzie " + s.napedTransmisji + " ?",
                  ui::mrYes))
    return;
  try {
    wyslijMiesiac(folderFirmy(), s.napedTransmisji, s.okresRoboczy);
  } catch (const std::exception& e) {
    ui::showFailure(e);
  }
}

void kopiujPlikZDyskietki(Postep& postep) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyKsiega) return;
  WynikPobrania w;
  try {
    w = pobierzMiesiac(folderFirmy(), s.napedTransmisji, s.okresRoboczy, postep);
  } catch (const std::exception& e) {
    ui::showFailure(e);
    return;
  }
  if (!w.jestPlik)
    ui::info("Brak pomocniczego zbioru do transmisji danych o nazwie " +
             core::resolveFile(dodajUkosnik(s.napedTransmisji), nazwaMiesiaca(1, s.okresRoboczy)) +
             " w napędzie!  Sprawdź ...");
  ui::info(komunikatPobrania(w));
}

// --- The import form ---

namespace {

class RozmowaOkna : public Rozmowa {
 public:
  bool pytaj(const std::string& pytanie) override {
    return ui::messageBox(pytanie, ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrYes,
                          ui::Icon::Question) == ui::mrYes;
  }
  void komunikat(const std::string& tekst) override { ui::info(tekst); }
};

}  // namespace

TTransmisjaDokumentow_ZInnychSystemow::TTransmisjaDokumentow_ZInnychSystemow(Postep* postep,
                                                                             QWidget* parent)
    : ui::EditForm(" Tabela importu dokumentów z innych systemów komputerowych. ", parent),
      postep_(postep) {
  db::DataSource* konfig = BazyKsiega ? &BazyKsiega->dsKonfig : nullptr;
  addPage(" Informacje do transmisji ");
  DBRadioGroup1 = addRadio(
      "  Zaznacz, z jakiego systemu ma być wykonany import dokumentów  ", konfig, "JAKISYSTEM",
      {"FAH-USL - dołączenie dokumentów z Systemu Sprzedaży firmy KOTT  ( baza *.DBF  np.: "
       "sty2004f.dbf, kontra.dbf )",
       "SubiektGT - dołączenie dokumentów z Systemu Sprzedaży firmy INSERT  ( plik tekstowy EDI "
       "++  np.: dane.epp )",
       "SageSymfonia - dołączenie dokumentów sprzedaży z  \"Faktura i Kasa Start \" ( Eksport "
       "format 3.0 - Eksport dokumentów   * . txt )",
       "CDN Klasyka - dołączanie dokumentów sprzedaży i zakupów ( plik tekstowy *.txt  w "
       "standardzie COMMA )",
       "Super Apteka 2000 - dołączanie dokumentów  ( plik tekstowy *.txt )",
       "KAMSOFT - dołączanie dokumentów z \"Systemu sprzedaży - apteki\"  ( baza *.DBF )"},
      {"K", "S", "F", "C", "A", "M"});
  addNote(
      "Ścieżka dostępu do zbioru z dokumentami, w zależności od wybranego systemu,  może również "
      "zawierać nazwę tego zbioru.");
  addNote(
      "W zależności od wybranego systemu import dokumentów może odbywać się przy wykorzystaniu "
      "bazy danych lub pliku tekstowego.");
  DBEdit1 = new ui::DBEdit(this);
  if (konfig) DBEdit1->bind(konfig, "PATH1");
  DBEdit1->setMaxLength(kDlugoscPath1);
  DBEdit1->setMinimumWidth(DBEdit1->fontMetrics().averageCharWidth() * (kDlugoscPath1 + 4));
  SpeedButton1 = new QPushButton(ui::qs("..."), this);
  SpeedButton1->setFixedWidth(32);
  SpeedButton1->setToolTip(ui::qs(" Wybór zbioru z dokumentami "));
  addRow("Ścieżka :", {DBEdit1, SpeedButton1});
  QLabel* uwaga = addNote("UWAGA !");
  QFont f = uwaga->font();
  f.setBold(true);
  uwaga->setFont(f);
  addNote(
      "Dla  SubiektGT,  SageSymfonia,  CDN Klasyka, Super APTEKA, KAMSOFT  należy podać ścieżkę "
      "razem z nazwą zbioru.");
  KlawImport = new QPushButton(ui::qs(" Wykonaj import dokumentów"), this);
  addWide(KlawImport);
  connect(KlawImport, &QPushButton::clicked, this, [this] { KlawImportClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(DBEdit1, &QLineEdit::returnPressed, this, [this] { KlawZatwierdz->setFocus(); });
  setFirstFocus(KlawRezygnuj);
}

void TTransmisjaDokumentow_ZInnychSystemow::formActivate() {
  ui::EditForm::formActivate();
  if (BazyKsiega && BazyKsiega->bKonfig.active() &&
      BazyKsiega->bKonfig.state() == db::DataSetState::Browse)
    BazyKsiega->bKonfig.edit();
  KlawRezygnuj->setFocus();
}

void TTransmisjaDokumentow_ZInnychSystemow::SpeedButton1Click() {
  const std::string plik = ui::openFileName(
      "Wybierz zbiór z dokumentami", core::currentFolder(),
      "Pliki tekstowe (*.txt);;Pliki z SubiektGT (*.epp);;Bazy danych DBase (*.dbf);;Wszystkie "
      "zbiory (*)");
  if (plik.empty()) return;
  std::string blad;
  const std::string sciezka = sciezkaDoPath1(plik, blad);
  if (!blad.empty()) {
    ui::info(blad);
    return;
  }
  DBEdit1->setText(ui::qs(sciezka));
  if (BazyKsiega && BazyKsiega->bKonfig.active())
    BazyKsiega->bKonfig.fieldByName("PATH1").setAsString(sciezka);
}

void TTransmisjaDokumentow_ZInnychSystemow::KlawImportClick() {
  if (!BazyKsiega || !BazyKsiega->bKonfig.active()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  const std::string path1 = core::trim(konfig.fieldByName("PATH1").asString());
  if (core::length(path1) < 3) {
    DBEdit1->setFocus();
    return;
  }
  const std::string system = core::trim(konfig.fieldByName("JAKISYSTEM").asString());
  const StanProgramu& s = MKsiega();
  FirmaImportu firma{dodajUkosnik(konfig.folder()), s.okresRoboczy};
  // The choice is written before the run: the run raises KONFIG's next number in the file,
  // which a record buffer held over it would write back.
  if (konfig.state() != db::DataSetState::Browse) konfig.post();
  Postep brak;
  Postep& postep = postep_ ? *postep_ : brak;
  RozmowaOkna rozmowa;
  WynikImportu w;
  // A table of the company that cannot be opened brings the form back; any other failure
  // ends the run as the importer's refusal, with nothing registered.
  bool doKonca = true;
  try {
    w = importujDokumenty(firma, system, path1, rozmowa, postep);
  } catch (const BladImportu& e) {
    w.dolaczone = 0;
    postep.ukryj();
    ui::info(e.what());
  } catch (const db::Error& e) {
    w = WynikImportu{};
    doKonca = false;
    postep.ukryj();
    ui::showError(e);
  }
  postep.ukryj();
  ui::info(komunikatImportu(w));
  konfig.refresh();
  if (konfig.state() == db::DataSetState::Browse) konfig.edit();
  if (doKonca) setModalResult(ui::mrOk);
}
