// The maintenance commands in the main window: the first installation through the client
// editor, an office choosing a firm it has just registered, the restore right checked inside
// the command, and the structure update naming what it could not rebuild.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "app/aMKsiega.h"
#include "app/hasla.h"
#include "app/polecenia_powloki.h"
#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/blokada_firmy.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/okno_glowne.h"
#include "maintenance/eB_eBiur.h"
#include "maintenance/eB_gBiur.h"
#include "maintenance/polecenia_konserwacji.h"
#include "maintenance/xC_sCopy.h"
#include "platform/dbase/process_fixture.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/main_window_parts.h"
#include "wspolne.h"

namespace {

// Paths given to wykonaj: the menu, then the caption of the command in it.
const TMKsiega::Sciezka kInstalacja = {"MOperacje", "Instalacja systemu  ( po raz pierwszy )"};
const TMKsiega::Sciezka kWyborFirmy = {"MOperacje", "Wybór firmy do rejestracji dokumentów"};

// Each test calls start() itself, because the layout differs: an office or a single company, with
// a configuration table already there or none. It then logs in with zaloguj and registers its
// answers with the driver before the command that opens the forms, since the handlers run inside
// that command.
class PoleceniaTest : public ::testing::Test {
 protected:
  void start(bool biuro, bool zFirma) {
    // Two iterations keep the password work of each login short.
    ustawLiczbeIteracjiHasla(2);
    ui::setWorkArea(QRect(0, 0, 1280, 1024));
    katalog = dodajUkosnik(folder.path());
    ustawKatalogProgramu(katalog);
    if (biuro) ustawTrybBiura(true);
    if (zFirma) {
      // The period is set before the configuration table is made, because the new table starts at
      // the working period, here March 2014.
      MKsiega().okresRoboczy = core::Period::month(2014, 3);
      db::Table konfig("bKonfig");
      konfig.setFolder(katalog);
      konfig.setTableName("KONFIG.dBF");
      utworzKonfig(konfig, true);
    }
    // The window comes first because both sets of commands are attached to it; the data modules
    // are made after it.
    okno = std::make_unique<TMKsiega>();
    podlaczPoleceniaPowloki(*okno);
    podlaczPoleceniaKonserwacji(*okno);
    utworzModulyDanych();
    // The password store, as the first login of the new installation makes it (the tests list
    // client firms before their first login).
    MagazynHasel(katalog).dostepny();
  }
  void TearDown() override {
    // The window goes before the data modules, and the program folder is put back last, so the
    // next test does not start in this one's temporary folder.
    okno.reset();
    zwolnijModulyDanych();
    ui::clearWorkArea();
    ustawKatalogProgramu(poprzedni);
  }
  bool zaloguj(const std::string& numer) { return fixtures::zaloguj(*okno, numer); }
  // The client folder Klienci Biura/F3 under the program folder with a firm open at June 2015.
  std::string firmaKlienta() {
    const std::string f3 = katalog + "Klienci Biura/F3/";
    std::filesystem::create_directories(f3);
    // This changes the program's working period as well as the new table: a test that calls it
    // goes on with June 2015 as the period being worked on.
    MKsiega().okresRoboczy = core::Period::month(2015, 6);
    db::Table konfig("bKonfig");
    konfig.setFolder(f3);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
    return f3;
  }
  // Operator n: active, with every right.
  void ustawOperatora(int n) { fixtures::ustawOperatora(n, std::string(21, 'T')); }
  // Fills the four name lines and the start year but does not confirm, so that a test can check a
  // refusal and fill the same editor again.
  static void wpisz(TTabelaKlientowBiura_Edycja& e, std::array<const char*, 4> nazwy,
                    const char* rok) {
    for (int i = 0; i < 4; ++i) e.nazwy[i]->setText(QString::fromUtf8(nazwy[i]));
    e.ComboBox1->setCurrentText(rok);
  }

  // Read while the fixture is being built, before start() points the program at the temporary
  // folder, so TearDown has the earlier folder to return to.
  std::string poprzedni = katalogProgramu();
  fixtures::TempFolder folder{"polecenia-konserwacji"};
  std::string katalog;
  ui::GTestDriver driver;
  std::unique_ptr<TMKsiega> okno;
};

// The handler runs while wykonaj is showing the editor. Its first confirm is refused for the short
// name and leaves the editor open, so the second set of names goes into the same form; the checks
// after wykonaj read what that second confirm stored.
TEST_F(PoleceniaTest, InstalacjaZakladaFirmeWWybranymOkresie) {
  start(false, false);
  driver.onMessage("Wykonaj instalację", ui::mrOk);
  ASSERT_TRUE(zaloguj("16"));
  ASSERT_FALSE(okno->czyFirmaOtwarta);
  driver.onForm<TTabelaKlientowBiura_Edycja>([](TTabelaKlientowBiura_Edycja& e) {
    EXPECT_TRUE(e.nowy());
    EXPECT_FALSE(e.Panel4->isVisible()) << "the folder is the program folder";
    wpisz(e, {"AB", "", "", ""}, "2012");
    e.confirm();
    EXPECT_NE(e.modalResult(), ui::mrOk) << "a name of two characters is refused";
    wpisz(e, {"Piekarnia Pod Lipą", "Anna Wiśniewska", "ul. Lipowa 4", "33-100 Tarnów"}, "2012");
    e.confirm();
  });
  okno->wykonaj(kInstalacja);
  ASSERT_TRUE(core::fileExistsIgnoreCase(katalog, "konfig.dbf"));
  testy::Tabela k(katalog, "KONFIG.dBF");
  k.open();
  EXPECT_EQ(k.fieldByName("ROK").asString(), "2012");
  // Only the year was entered, so the firm starts in January: month 01 here and STYCZEŃ 2012 on
  // the status bar.
  EXPECT_EQ(k.fieldByName("MIESIAC").asString(), "01");
  EXPECT_EQ(k.fieldByName("NADOKKPKW1").asString(), "Piekarnia Pod Lipą");
  EXPECT_EQ(k.fieldByName("NADOKKPKW3").asString(), "ul. Lipowa 4");
  k.close();
  EXPECT_TRUE(okno->czyFirmaOtwarta);
  EXPECT_EQ(okno->okresRoboczy.yearText(), "2012");
  EXPECT_EQ(okno->okresRoboczy.monthText(), "01");
  EXPECT_EQ(okno->Label4->text().toStdString(), "Piekarnia Pod Lipą");
  EXPECT_EQ(okno->PasekStanu->panelText(0), "STYCZEŃ 2012");
  // A second time it does nothing.
  driver.clearRecords();
  // The records were cleared just before, so an empty list of forms means that this second run did
  // not open the editor.
  okno->wykonaj(kInstalacja);
  EXPECT_TRUE(driver.formsShown().empty());
}

// Two forms are nested here: the table's handler presses the new-firm button, and the editor's
// handler runs inside that click. The table's handler sets the shared pointer before the click,
// which lets the editor's handler look at the panel beneath it.
TEST_F(PoleceniaTest, BiuroRejestrujeIWybieraFirme) {
  start(true, false);
  ASSERT_TRUE(zaloguj("16"));
  ASSERT_FALSE(okno->czyFirmaOtwarta);
  TTabelaKlientowBiura_Tabela* tabela = nullptr;
  driver.onForm<TTabelaKlientowBiura_Edycja>([&tabela](TTabelaKlientowBiura_Edycja& e) {
    ASSERT_NE(tabela, nullptr);
    EXPECT_TRUE(tabela->grid()->isHidden()) << "the table's panel is hidden under the editor";
    EXPECT_EQ(e.Edit1->text().toStdString(), "Klienci Biura/F1");
    wpisz(e, {"Hurtownia Elektryczna", "Volt s.c.", "ul. Prądowa 1", "20-001 Lublin"}, "2013");
    e.confirm();
  });
  driver.onForm<TTabelaKlientowBiura_Tabela>([&tabela](TTabelaKlientowBiura_Tabela& t) {
    EXPECT_TRUE(t.dataSet().isEmpty());
    tabela = &t;
    t.KlawNowyClick();
    EXPECT_FALSE(t.grid()->isHidden());
    EXPECT_FALSE(MKsiega().czyFirmaOtwarta) << "a registered firm is chosen, not opened";
    EXPECT_EQ(MKsiega().parametrOkna, "F2");
    // This click makes the choice: the firm was still closed after registration, and the checks
    // after wykonaj find it open.
    t.KlawDobrzeClick();
  });
  okno->wykonaj(kWyborFirmy);
  EXPECT_TRUE(okno->czyFirmaOtwarta);
  const std::string firma = katalog + "Klienci Biura/F1/";
  // Both data modules must point at the chosen firm's folder; if one stayed at another folder, its
  // tables would be read from the wrong place.
  EXPECT_EQ(BazyKsiega->bKonfig.folder(), firma);
  EXPECT_EQ(BazyFaktura->bMagazyn.folder(), firma);
  EXPECT_EQ(okno->okresRoboczy.yearText(), "2013");
  EXPECT_EQ(okno->Label4->text().toStdString(), "Hurtownia Elektryczna");
  EXPECT_EQ(okno->PasekStanu->panelText(0), "STYCZEŃ 2013");
  EXPECT_TRUE(core::fileExistsIgnoreCase(firma, "STY2013.dBF"));
  EXPECT_FALSE(BazyKsiega->bBiuro.active());
}

// The administrator changes a firm he registered himself: the editor shows him as "16" among
// those who see it, and the box lets that number go, so the names and the operators are saved;
// a new firm's start year is the one being worked on.
TEST_F(PoleceniaTest, BiuroAdministratorPoprawiaSwojaFirme) {
  start(true, false);
  // Called for the working period it sets, June 2015, which the new-firm editor then offers as its
  // start year. No row for its folder is added to biuro.dbf.
  firmaKlienta();
  ASSERT_TRUE(zaloguj("16"));
  // Three editors open in turn: the new firm, its correction, and a correction with a wrong
  // operator. Each handler is registered for one showing, so the next editor gets the next
  // handler.
  driver.onForm<TTabelaKlientowBiura_Edycja>(
      [](TTabelaKlientowBiura_Edycja& e) {
        EXPECT_EQ(e.ComboBox1->currentText().toStdString(), "2015");
        wpisz(e, {"Hurtownia Elektryczna", "Volt s.c.", "ul. Prądowa 1", "20-001 Lublin"}, "2015");
        e.confirm();
      },
      1);
  driver.onForm<TTabelaKlientowBiura_Edycja>(
      [](TTabelaKlientowBiura_Edycja& e) {
        EXPECT_FALSE(e.nowy());
        ASSERT_TRUE(e.Panel8->isVisible());
        EXPECT_EQ(e.E[0]->text().toStdString(), "16");
        // Tab leaves the box holding the administrator's number.
        ui::pressKey(*e.E[0], Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_NE(e.focusWidget(), e.E[0]);
        e.nazwy[1]->setText("Volt sp.j.");
        e.E[1]->setText("3");
        e.confirm();
        EXPECT_EQ(e.modalResult(), ui::mrOk);
      },
      1);
  driver.onForm<TTabelaKlientowBiura_Edycja>(
      [](TTabelaKlientowBiura_Edycja& e) {
        // The refused number leaves the editor open, so the handler has to cancel it. The row must
        // then still hold what the second editor saved.
        e.E[2]->setText("17");
        e.confirm();
        EXPECT_NE(e.modalResult(), ui::mrOk) << "17 is no operator";
        e.setModalResult(ui::mrCancel);
      },
      1);
  driver.onMessage("Numer operatora  \"17\"  jest nieprawidłowy", ui::mrOk);
  std::string warunek, nazwa;
  driver.onForm<TTabelaKlientowBiura_Tabela>([&](TTabelaKlientowBiura_Tabela& t) {
    t.KlawNowyClick();
    db::DataSet& b = t.dataSet();
    // Moves to the row just registered, so that both corrections work on that firm.
    b.last();
    t.KlawPoprawClick();
    t.KlawPoprawClick();
    // The fields are read while the form and its table are still open; the form is then cancelled,
    // so no firm is opened.
    warunek = b.fieldByName("WARUNEK").asString();
    nazwa = b.fieldByName("KLIENT2").asString();
    t.setModalResult(ui::mrCancel);
  });
  okno->wykonaj(kWyborFirmy);
  EXPECT_EQ(nazwa, "Volt sp.j.");
  // One letter for each operator, in the order of the boxes: 16 in the first gives Z, 3 in the
  // second gives B.
  EXPECT_EQ(warunek, "ZB") << "the administrator and operator 3";
  // The single message is the refusal of 17, so saving the administrator's own number raised none.
  EXPECT_EQ(driver.messages().size(), 1u);
}

TEST_F(PoleceniaTest, BiuroPokazujeOperatorowiJegoFirmy) {
  start(true, false);
  const std::string f3 = firmaKlienta();
  // The third value is WARUNEK. Operator 3 has the letter B, so he sees Alfa, whose condition is
  // empty, and Gamma. Beta belongs to another letter, and Delta stays hidden although its XB
  // contains a B.
  const char* wiersze[][3] = {{"Klienci Biura/F1", "Alfa", ""},
                              {"Klienci Biura/F2", "Beta", "G"},
                              {"Klienci Biura/F3", "Gamma", "B"},
                              {"Klienci Biura/F4", "Delta", "XB"}};
  for (const auto& w : wiersze)
    testy::dodajWiersz(katalog, "biuro.dbf",
                       {{"PATHBIURO", w[0]}, {"KLIENT1", w[1]}, {"WARUNEK", w[2]}});
  ustawOperatora(3);
  ASSERT_TRUE(zaloguj("3"));
  driver.onForm<TTabelaKlientowBiura_Tabela>([](TTabelaKlientowBiura_Tabela& t) {
    std::string widoczne;
    db::DataSet& b = t.dataSet();
    for (b.first(); !b.eof(); b.next()) widoczne += b.fieldByName("KLIENT1").asString() + ";";
    EXPECT_EQ(widoczne, "Alfa;Gamma;");
    // One step from Alfa lands on Gamma, because the hidden Beta between them is skipped; the firm
    // opened must therefore be F3.
    b.first();
    b.next();
    t.KlawDobrzeClick();
  });
  okno->wykonaj(kWyborFirmy);
  EXPECT_TRUE(okno->czyFirmaOtwarta);
  EXPECT_EQ(BazyKsiega->bKonfig.folder(), f3);
  // The period comes from the configuration table in F3, which firmaKlienta made at June 2015.
  EXPECT_EQ(okno->okresRoboczy.yearText(), "2015");
  EXPECT_EQ(okno->okresRoboczy.monthText(), "06");
  EXPECT_EQ(okno->Label4->text().toStdString(), "Gamma");
}

TEST_F(PoleceniaTest, BiuroOtwieraFirmeZapisanaZUkosnikamiWstecznymi) {
  // The office installation stored its client folders as \Klienci Biura\F3.
  start(true, false);
  const std::string f3 = firmaKlienta();
  // The stored path has backslashes, one of them leading, and no closing slash; sending and
  // opening must both turn it into the same folder as f3.
  testy::dodajWiersz(katalog, "biuro.dbf",
                     {{"PATHBIURO", "\\Klienci Biura\\F3"}, {"KLIENT1", "Gamma"}});
  ASSERT_TRUE(zaloguj("16"));
  driver.onForm<TKopiujFirme_DyskNaped>([&f3](TKopiujFirme_DyskNaped& k) {
    EXPECT_EQ(k.Label6->text().toStdString(), f3);
    const std::string nosnik = k.Label8->text().toStdString();
    // The path on the medium must keep the client's subfolders, written with forward slashes, or
    // the copy would land in a folder with backslashes in its name.
    EXPECT_TRUE(nosnik.ends_with("/Klienci Biura/F3/")) << nosnik;
    EXPECT_EQ(nosnik.find('\\'), std::string::npos) << nosnik;
    k.setModalResult(ui::mrCancel);
  });
  driver.onForm<TTabelaKlientowBiura_Tabela>([](TTabelaKlientowBiura_Tabela& t) {
    // Sending opens the copy form, which its handler cancels after checking both paths; the firm
    // is then opened from the same row.
    t.KlawWyslijClick(1);
    t.KlawDobrzeClick();
  });
  okno->wykonaj(kWyborFirmy);
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{});
  EXPECT_TRUE(okno->czyFirmaOtwarta);
  EXPECT_EQ(BazyKsiega->bKonfig.folder(), f3);
  EXPECT_EQ(okno->Label4->text().toStdString(), "Gamma");
}

TEST_F(PoleceniaTest, OdtworzenieSprawdzaPrawoOperatora) {
  start(false, true);
  ASSERT_TRUE(zaloguj("16"));
  ASSERT_TRUE(okno->czyFirmaOtwarta);
  driver.onMessage("Czy wykonać kopię aktualnych baz danych", ui::mrYes);
  driver.onMessage("Archiwizacja baz danych została wykonana.  Skopiowane pliki:  ", ui::mrOk);
  MArchiwizacjaBazClick();
  ASSERT_FALSE(driver.messageTexts().empty());
  EXPECT_EQ(driver.messageTexts().back().rfind(
                "Archiwizacja baz danych została wykonana.  Skopiowane pliki:  ", 0),
            0u)
      << "the backup says it is done";
  // The file is looked up by resolveFile, as the letter case of its name on the disk may differ
  // from the one written here.
  const std::string plik = core::resolveFile(katalog, "KONTRAH.dBF");
  const std::string przed = testy::bajty(plik);
  core::writeFile(plik, "zmieniony");
  // Position 9, counted from 0, holds the right to restore. The command is called directly, not
  // through the menu, so the refusal has to come from the command itself.
  okno->uprawnieniaOperatora[9] = 'N';
  mOdtworzenieBazClick();
  EXPECT_EQ(testy::bajty(plik), "zmieniony");
  okno->uprawnieniaOperatora[9] = 'T';
  // With the right given back, the same call asks its question and restores the bytes the table
  // had at the backup.
  driver.onMessage("Archiwum z dnia:  ", ui::mrYes);
  mOdtworzenieBazClick();
  EXPECT_EQ(testy::bajty(plik), przed);
}

// A backup one of whose copies went missing is refused with the message in place of the
// question, and the company stays as it was.
TEST_F(PoleceniaTest, OdtworzenieNiepelnegoArchiwumOdmawia) {
  start(false, true);
  ASSERT_TRUE(zaloguj("16"));
  driver.onMessage("Czy wykonać kopię aktualnych baz danych", ui::mrYes);
  driver.onMessage("Archiwizacja baz danych została wykonana.  Skopiowane pliki:  ", ui::mrOk);
  MArchiwizacjaBazClick();
  const std::string plik = core::resolveFile(katalog, "KONTRAH.dBF");
  core::writeFile(plik, "zmieniony");
  // One missing copy is enough to make the whole backup unusable, even though the other copies are
  // still there.
  std::filesystem::remove(core::resolveFile(katalog, "KONTRAH.dBK"));
  // The backup's own messages are dropped, so the count of one below shows that the refusal came
  // without the usual question before it.
  driver.clearRecords();
  driver.onMessage(
      "Archiwum baz danych jest niekompletne: plik  KONTRAH.dBK  jest niepełny lub "
      "go brak.\nOdtworzenie danych z tej kopii nie jest możliwe; dane firmy nie "
      "zostały zmienione.",
      ui::mrOk);
  mOdtworzenieBazClick();
  EXPECT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(testy::bajty(plik), "zmieniony");
}

// Another workstation (a real process) holding the company open keeps a restore from renaming
// tables under it; once it has closed the company, the restore runs.
TEST_F(PoleceniaTest, OdtworzenieOdmawiaGdyFirmaOtwartaNaInnymStanowisku) {
  start(false, true);
  ASSERT_TRUE(zaloguj("16"));
  driver.onMessage("Czy wykonać kopię aktualnych baz danych", ui::mrYes);
  driver.onMessage("Archiwizacja baz danych została wykonana.  Skopiowane pliki:  ", ui::mrOk);
  MArchiwizacjaBazClick();
  const std::string plik = core::resolveFile(katalog, "KONTRAH.dBF");
  const std::string przed = testy::bajty(plik);
  core::writeFile(plik, "zmieniony");
  // The first pipe tells the test that the other process holds the company, the second tells that
  // process to let go and end.
  dbtest::Pipe otwarta, koniec;
  const pid_t stanowisko = dbtest::spawn([&] {
    // The open inherited from the parent is the parent's hold, not this workstation's.
    zwolnijFirme();
    trzymajFirme(katalog);
    otwarta.signal();
    koniec.wait();
  });
  // Without this wait the restore could run before the other process has taken its hold, and would
  // then succeed.
  ASSERT_TRUE(otwarta.wait());
  driver.onMessage("Archiwum z dnia:  ", ui::mrYes);
  driver.onMessage(
      "Firma jest otwarta na innym stanowisku: odtworzenie danych z archiwum "
      "wymaga wyłącznego dostępu do firmy.",
      ui::mrOk);
  mOdtworzenieBazClick();
  // Two messages from the backup, the restore's question and the refusal: the question is still
  // asked, and the refusal comes after the yes.
  EXPECT_EQ(driver.messages().size(), 4u);
  EXPECT_EQ(testy::bajty(plik), "zmieniony");
  koniec.signal();
  // Waiting for the process to end makes sure that its hold is gone before the restore is tried
  // again.
  EXPECT_EQ(dbtest::exitCode(stanowisko), 0);
  driver.onMessage("Archiwum z dnia:  ", ui::mrYes);
  mOdtworzenieBazClick();
  EXPECT_EQ(testy::bajty(plik), przed);
}

TEST_F(PoleceniaTest, AktualizacjaNazywaNieudaneTabele) {
  start(false, true);
  ASSERT_TRUE(zaloguj("16"));
  // A counterparty number that is no number cannot be moved into the current layout.
  std::vector<db::FieldDef> pola = opisTabeli("KONTRAH").pola;
  // The table is cut to its first three fields and its number becomes text of six characters, so
  // the update has a layout to convert and meets "abc" where a number is needed.
  pola.resize(3);
  pola[0] = db::FieldDef::character("NRKONTRAH", 6);
  db::createTable(core::resolveFile(katalog, "KONTRAH.dBF"), pola);
  testy::dodajWiersz(katalog, "KONTRAH.dBF", {{"NRKONTRAH", "abc"}});
  driver.onMessage("Czy wykonać aktualizację struktur", ui::mrYes);
  driver.onMessage("Nie udało się zaktualizować", ui::mrOk);
  MAktualizacjaStrukturClick();
  ASSERT_EQ(driver.messages().size(), 2u);
  // The first message is the question; the second must name the table that was not rebuilt.
  EXPECT_NE(driver.messages()[1].text.find("KONTRAH.dBF"), std::string::npos);
  // The progress bar must be hidden after a failed update too.
  EXPECT_FALSE(okno->ProgressBar0->isVisible());
}

}  // namespace
