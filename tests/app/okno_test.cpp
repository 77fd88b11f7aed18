// The main window through the forms test driver: login, the take-over of old passwords,
// rights hiding and refusing commands, the operator change and the working period choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>
#include <filesystem>
#include <memory>

#include "app/aMKsiega.h"
#include "app/hO_Haslo.h"
#include "app/hO_Opera.h"
#include "app/hasla.h"
#include "app/menu_glowne.h"
#include "app/polecenia_powloki.h"
#include "app/xM_sMies.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/okno_glowne.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/gtest_driver.h"

namespace {

// A path starts with a menu name and goes down by captions. Captions must be copied exactly: the
// test of refused commands shows that a missing & or a plain l for ł already makes another path.
const TMKsiega::Sciezka kWyborMiesiaca = {"MRejestracja",
                                          "Wybór miesiąca, roku  do przeglądania dokumentów"};
const TMKsiega::Sciezka kOperatorzy = {"MOperacje", "Konfiguracja uprawnień operatorów"};

// Builds a complete program around a fresh temporary folder for each test: configuration, main
// window, commands, then data modules. The modules are reached through globals such as BazyKsiega,
// so TearDown has to release them before the next test creates its own.
class OknoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Most tests log in at least once, so two iterations keep the password work short.
    ustawLiczbeIteracjiHasla(2);
    // A fixed work area makes the geometry independent of the machine's screen. The window takes
    // its size from it, so it must be set before the window is constructed.
    ui::setWorkArea(QRect(0, 0, 1280, 1024));
    // The trailing separator matters, because tests append file names directly, as in katalog +
    // "KONTRAH.dBF".
    katalog = dodajUkosnik(folder.path());
    ustawKatalogProgramu(katalog);
    // The open period is March 2014, which later tests rely on: month "03", list row 2, and "04"
    // once the month is closed.
    if (zFirma) fixtures::utworzKonfigFirmy(katalog, "2014", "03");
    // As at start-up: the window first, then the data modules.
    okno = std::make_unique<TMKsiega>();
    podlaczPoleceniaPowloki(*okno);
    utworzModulyDanych();
  }
  void TearDown() override {
    // The window goes before the modules, the reverse of their creation, so that it never outlives
    // the tables it works with.
    okno.reset();
    zwolnijModulyDanych();
    // The work area is set through a free function and not on the window, so it would carry over
    // into later tests if it were not cleared.
    ui::clearWorkArea();
  }

  bool zaloguj(const std::string& numer, const std::string& haslo) {
    return fixtures::zaloguj(*okno, numer, haslo);
  }
  // Operator n: active, with the given rights (1..21 "T"/"N").
  void ustawOperatora(int n, const std::string& prawa, const std::string& nazwa = "") {
    fixtures::ustawOperatora(n, prawa, nazwa);
  }
  // Builds a rights string of 21 letters in which right k sits at index k - 1: tylko({4}) gives
  // "NNNT" followed by 17 times "N". Numbers must lie in 1..21, since the index is not checked and
  // 0 would wrap around.
  static std::string tylko(std::initializer_list<int> numery) {
    std::string u(21, 'N');
    for (int k : numery) u[std::size_t(k) - 1] = 'T';
    return u;
  }

  // Read once in SetUp, so a derived fixture has to change it before it calls the base SetUp.
  bool zFirma = true;
  // Declared before okno: members are destroyed in reverse order, so the folder and the driver
  // outlast the window even if TearDown did not reset it.
  fixtures::TempFolder folder;
  std::string katalog;
  // Stands in for the user: it answers message boxes and forms with what a test registered and
  // records what was shown. Answers have to be registered before the command that opens the box or
  // form.
  ui::GTestDriver driver;
  std::unique_ptr<TMKsiega> okno;
};

TEST_F(OknoTest, PrzedLogowaniemNicNieDziala) {
  EXPECT_FALSE(okno->czyFirmaOtwarta);
  EXPECT_FALSE(okno->rzadPaskow(1)->isVisibleTo(okno.get()));
  EXPECT_FALSE(okno->pozycja(kWyborMiesiaca)->isVisible());
  // Running a command before the login is refused silently: neither a form nor a message appears.
  okno->wykonaj(kWyborMiesiaca);
  EXPECT_TRUE(driver.formsShown().empty());
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(OknoTest, NowaInstalacjaLogujeOperatora16PustymHaslem) {
  ASSERT_TRUE(zaloguj("16", ""));
  EXPECT_EQ(okno->operatorZalogowany, 16);
  EXPECT_TRUE(okno->czyFirmaOtwarta);
  EXPECT_FALSE(okno->grupaLogowaniaWidoczna());
  // The built-in administrator has all 21 rights without any set-up by the test.
  EXPECT_EQ(okno->uprawnieniaOperatora, std::string(21, 'T'));
  EXPECT_TRUE(okno->rzadPaskow(1)->isVisibleTo(okno.get()));
  EXPECT_TRUE(okno->pozycja(kOperatorzy)->isEnabled());
  // Variant 2 of nazwaMiesiaca is the text of the status panel. Variant 1, used in the period test
  // below, gives a file name.
  EXPECT_EQ(okno->PasekStanu->panelText(0), nazwaMiesiaca(2, okno->okresRoboczy));
}

TEST_F(OknoTest, EnterWHasleLoguje) {
  // Before the login the button the focus goes to is not enabled yet.
  okno->Edit1->setText("16");
  // The number has to be accepted first, because it decides whose password the second box is
  // checked against. The handlers are called directly, as the window is not shown here and no real
  // focus change happens.
  ASSERT_TRUE(okno->Edit1Exit());
  okno->Edit2->setText("");
  okno->Edit2KeyPress(Qt::Key_Return);
  EXPECT_EQ(okno->operatorZalogowany, 16);
  EXPECT_FALSE(okno->grupaLogowaniaWidoczna());
}

// Logged in by the keyboard on the shown window: the focus leaves the hidden login boxes, and
// Esc then ends nothing; before the login, and after "Zmiana aktywnego operatora", Esc in the
// number box still closes the window.
// A hint stays on screen below and beside its control, over the controls the mouse goes on to:
// a click on it goes through to the control beneath, which is pressed by that first click.
TEST_F(OknoTest, PodpowiedzPrzepuszczaKlikniecieDoPrzyciskuPodNia) {
  // A plain QWidget and not one of the program's forms, so the behaviour has to hold for hints in
  // the whole application.
  QWidget formularz;
  auto* przycisk = new QPushButton(QStringLiteral("Szukaj"), &formularz);
  przycisk->setToolTip(QString::fromUtf8(" Lista urzędów skarbowych  "));
  formularz.show();
  QApplication::processEvents();
  const QPoint punkt = przycisk->rect().center();
  // Sending the help event directly shows the hint without waiting for the mouse to rest on the
  // button. It needs the same point twice, in widget and in screen coordinates.
  QHelpEvent podpowiedz(QEvent::ToolTip, punkt, przycisk->mapToGlobal(punkt));
  QApplication::sendEvent(przycisk, &podpowiedz);
  QWidget* dymek = nullptr;
  // Qt offers no accessor for its tooltip widget, so it is found among the top-level widgets by
  // its internal object name.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) dymek = w;
  ASSERT_NE(dymek, nullptr) << "the hint is shown";
  // Two settings are needed: the attribute makes Qt itself pass mouse events over the label, while
  // the window flag checked below asks the window system to do so for the separate native window.
  EXPECT_TRUE(dymek->testAttribute(Qt::WA_TransparentForMouseEvents));
  ASSERT_NE(dymek->windowHandle(), nullptr);
  EXPECT_TRUE(dymek->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
  // The hint belongs to the application and not to this form, so it could still be on screen in
  // the next test.
  QToolTip::hideText();
}

TEST_F(OknoTest, PoLogowaniuEscNieKonczyProgramu) {
  okno->show();
  // Without an active window QApplication::focusWidget() returns null, and the focus checks below
  // would prove nothing.
  QApplication::setActiveWindow(okno.get());
  QApplication::processEvents();
  okno->Edit1->setText("16");
  ui::pressKey(*okno->Edit1, Qt::Key_Return);
  ui::pressKey(*okno->Edit2, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(okno->operatorZalogowany, 16);
  QWidget* fokus = QApplication::focusWidget();
  EXPECT_NE(fokus, okno->Edit1);
  EXPECT_NE(fokus, okno->Edit2);
  // Esc is tried on the widget that now has the focus and on the hidden password box, in case a
  // key still reaches it. The focus widget may be null, which the loop skips.
  for (QWidget* cel : {fokus, static_cast<QWidget*>(okno->Edit2)}) {
    if (!cel) continue;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(cel, &esc);
    QApplication::processEvents();
    EXPECT_TRUE(okno->isVisible());
  }
  // The login boxes are back after this call, and with them the meaning of Esc in the number box.
  okno->MZmianaOperatoraClick();
  ui::pressKey(*okno->Edit1, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(okno->isVisible());
}

TEST_F(OknoTest, ZlyNumerIHasloNieWpuszczaja) {
  driver.onMessage("Wprowadzony numer operatora jest nieprawidłowy", ui::mrOk);
  // Operator 1 exists, so these are refused for their spelling: a leading zero or space is not
  // tolerated.
  for (const char* numer : {"01", " 1"}) {
    okno->Edit1->setText(numer);
    okno->Edit1KeyPress(Qt::Key_Return);
  }
  EXPECT_EQ(driver.messages().size(), 2u);
  EXPECT_FALSE(zaloguj("2", "")) << "operator 2 is not active";
  // The password goes into the store in the program folder through a separate object, and the
  // window's login has to honour it. "abd" differs from it in the last letter only.
  MagazynHasel(katalog).zapisz(1, RodzajHasla::Startowe, zabezpieczHaslo("abc"));
  EXPECT_FALSE(zaloguj("1", "abd"));
  EXPECT_EQ(okno->operatorZalogowany, 0);
  EXPECT_TRUE(okno->grupaLogowaniaWidoczna());
  EXPECT_TRUE(zaloguj("1", "abc"));
}

// Old passwords lie in the printer configuration table, spread over the fields P1_MarSpr to
// P6_MarSpr: field k holds the k-th character for every operator. The first successful login takes
// the password over and wipes the old copy.
TEST_F(OknoTest, PrzejecieStarychHaselPrzyPierwszymLogowaniu) {
  ustawOperatora(2, tylko({1}), "Nowak");
  db::Table& druk = BazyKsiega->bKonfigDruki;
  druk.open();
  druk.edit();
  for (auto [pole, znak] : {std::pair{"P1_MarSpr", 'x'}, {"P2_MarSpr", 'y'}}) {
    std::string t = druk.fieldByName(pole).asString();
    // Operator n owns position n - 1, so index 1 belongs to operator 2. With x in P1 and y in P2
    // his password reads "xy".
    t[1] = znak;
    druk.fieldByName(pole).setAsString(t);
  }
  druk.post();
  druk.close();
  // A prefix of the old password is not enough, and the failed attempt must leave the old fields
  // intact, or the next login could not succeed.
  EXPECT_FALSE(zaloguj("2", "x"));
  ASSERT_TRUE(zaloguj("2", "xy"));
  EXPECT_EQ(okno->PasekStanu->panelText(1), "Nowak");
  // After the take-over the six fields hold nothing but the filler character, so no part of the
  // password stays readable there.
  druk.open();
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(druk.fieldByName("P" + std::to_string(k) + "_MarSpr").asString(),
              std::string(32, '$'));
  druk.close();
}

// Right 4 alone shows the invoice menu and its button and hides the table menu. Visibility is
// decided for each item: of two neighbours in the MRejestracja menu one is shown and the other is
// not.
TEST_F(OknoTest, PrawaUkrywajaIBlokujaPolecenia) {
  ustawOperatora(2, tylko({4}));
  ASSERT_TRUE(zaloguj("2", ""));
  EXPECT_TRUE(okno->menu("MFaktura")->menuAction()->isVisible());
  EXPECT_FALSE(okno->menu("MTabela")->menuAction()->isVisible());
  EXPECT_TRUE(okno->akcjaPrzycisku("SpeedButton23")->isVisible());
  EXPECT_FALSE(okno->akcjaPrzycisku("SpeedButton1")->isVisible());
  EXPECT_TRUE(
      okno->pozycja({"MRejestracja", "Wyślij zarejestrowane dokumenty do napędu  A:, E:, ..."})
          ->isVisible());
  EXPECT_FALSE(
      okno->pozycja({"MRejestracja", "Pobierz dokumenty z zewnętrznego napędu  A:, E:, ..."})
          ->isVisible());
  // Right 3 refused: the hidden item is disabled too, so its shortcut Ctrl+M is dead, and the
  // command refuses to run however it is reached.
  ui::MenuItem* wybor = okno->pozycja(kWyborMiesiaca);
  EXPECT_FALSE(wybor->isVisible());
  EXPECT_FALSE(wybor->isEnabled());
  okno->wykonaj(kWyborMiesiaca);
  okno->kliknij("SpeedButton20");
  EXPECT_TRUE(driver.formsShown().empty());

  // The next operator with every right sees the items again.
  okno->MZmianaOperatoraClick();
  ASSERT_TRUE(zaloguj("16", ""));
  EXPECT_TRUE(okno->akcjaPrzycisku("SpeedButton1")->isVisible());
  EXPECT_TRUE(okno->pozycja(kWyborMiesiaca)->isEnabled());
}

// Changing the operator must take back everything the login gave: the company counts as closed,
// the operator number returns to 0 and commands that operator 16 could run are refused, without a
// message.
TEST_F(OknoTest, ZmianaOperatoraWycofujeUprawnienia) {
  ASSERT_TRUE(zaloguj("16", ""));
  okno->MZmianaOperatoraClick();
  EXPECT_TRUE(okno->grupaLogowaniaWidoczna());
  EXPECT_FALSE(okno->czyFirmaOtwarta);
  EXPECT_EQ(okno->operatorZalogowany, 0);
  EXPECT_FALSE(okno->pozycja(kWyborMiesiaca)->isEnabled());
  okno->wykonaj(kOperatorzy);
  okno->wykonaj(kWyborMiesiaca);
  EXPECT_TRUE(driver.formsShown().empty());
  ASSERT_TRUE(zaloguj("1", ""));
  EXPECT_TRUE(okno->czyFirmaOtwarta);
}

// Right 10 is enough to see the item, but running it also depends on the operator number. Operator
// 15 holds the right and still gets no form.
TEST_F(OknoTest, FormularzOperatorowTylkoDlaOperatora16) {
  ustawOperatora(15, tylko({10}));
  ASSERT_TRUE(zaloguj("15", ""));
  EXPECT_TRUE(okno->pozycja(kOperatorzy)->isVisible());
  okno->wykonaj(kOperatorzy);
  EXPECT_TRUE(driver.formsShown().empty());
}

TEST_F(OknoTest, NieaktywnyOperatorTraciHasla) {
  ASSERT_TRUE(zaloguj("16", ""));
  ustawOperatora(3, tylko({1}));
  MagazynHasel(katalog).zapisz(3, RodzajHasla::Startowe, zabezpieczHaslo("trzy"));
  // CheckBox counts operators from 0, so index 2 is operator 3, while prawo(operator, right)
  // counts both from 1.
  driver.onForm<TOknoEdycjiOperator>([](TOknoEdycjiOperator& f) {
    f.CheckBox[2]->setChecked(false);
    ASSERT_TRUE(f.prawo(2, 4)->isEnabled());
    EXPECT_FALSE(f.prawo(2, 4)->isChecked());
    f.prawo(2, 4)->click();  // operator 2 gains right 4
    // The click is already in the table's current record before the form is approved. Right 4 is
    // kept in the field with suffix 3, one lower than its number.
    EXPECT_EQ(BazyKsiega->bOperator.fieldByName("Opera_02_3").asString(), "T");
    f.KlawDobrzeClick();
  });
  okno->wykonaj(kOperatorzy);
  ASSERT_EQ(driver.formsShown().size(), 1u);
  EXPECT_FALSE(BazyKsiega->bOperator.active());
  // Deactivating operator 3 resets his login password: the stored record now matches the empty
  // text and no longer "trzy".
  EXPECT_TRUE(zgodneHaslo(MagazynHasel(katalog).odczytaj(3, RodzajHasla::Startowe), ""));
  // The form left the table closed, so reopening it shows what was really written and not just the
  // edit buffer.
  BazyKsiega->bOperator.open();
  EXPECT_EQ(BazyKsiega->bOperator.fieldByName("Opera_02_3").asString(), "T");
  EXPECT_EQ(BazyKsiega->bOperator.fieldByName("Opera_03_A").asString(), "0");
  BazyKsiega->bOperator.close();
}

TEST_F(OknoTest, WyborOkresuPrzestawiaTabeleZHaslem) {
  // Stored before the login, because the window takes the closed-period password over when the
  // operator logs in.
  MagazynHasel(katalog).zapisz(16, RodzajHasla::ZamknietychOkresow, zabezpieczHaslo("zamk"));
  ASSERT_TRUE(zaloguj("16", ""));
  const int rok = okno->okresKonfiguracji.year();
  // With the configuration at 2014 this is "2013", so the tables expected below are ROK2013.dBF
  // and LpMc2013.dBF.
  const std::string poprzedni = std::to_string(rok - 1);
  // The month file of the previous December is empty, and the choice of that month goes through
  // with it.
  core::writeFile(katalog + nazwaMiesiaca(1, 12, poprzedni), "");
  driver.onMessage("zamkniętych  lat", ui::mrOk);
  driver.onForm<TBrWyborMiesiaca>([&](TBrWyborMiesiaca& f) {
    f.ComboBox1->setEditText(QString::number(rok + 1));
    f.ListBox1->setCurrentRow(0);
    f.wybierzMiesiac();  // a later year: refused
    f.ComboBox1->setEditText(QString::fromStdString(poprzedni));
    // Rows count months from 0, so row 11 is December.
    f.ListBox1->setCurrentRow(11);
    f.wybierzMiesiac();
    // The password box appears only after a month of a closed year has been chosen. The form then
    // waits for the password instead of closing.
    ASSERT_TRUE(f.Edit1->isVisibleTo(&f));
    f.Edit1->setText("zle");
    f.Edit1KeyPress(true);
    // A wrong password empties the box and keeps the form open, without a message: the single
    // message counted below comes from the refused later year.
    EXPECT_EQ(f.Edit1->text(), "");
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    f.Edit1->setText("zamk");
    f.Edit1KeyPress(true);
  });
  okno->wykonaj(kWyborMiesiaca);
  EXPECT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(okno->okresRoboczy.yearText(), poprzedni);
  EXPECT_EQ(okno->okresRoboczy.monthText(), "12");
  EXPECT_EQ(BazyKsiega->bRok.tableName(), "ROK" + poprzedni + ".dBF");
  EXPECT_EQ(BazyLista->bListaPlac.tableName(), "LpMc" + poprzedni + ".dBF");
  // Choosing a period changes the table names and not the folder.
  EXPECT_EQ(BazyKsiega->bMiesiac.folder(), katalog);
  EXPECT_EQ(okno->PasekStanu->panelText(0), nazwaMiesiaca(2, 12, poprzedni));
  EXPECT_EQ(okno->okresKonfiguracji.yearText(), std::to_string(rok)) << "the open period stays";
}

class OknoBezFirmyTest : public OknoTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which reads the flag to decide whether to write the
    // configuration.
    zFirma = false;
    OknoTest::SetUp();
  }
};

}  // namespace

namespace {

TEST_F(OknoTest, PomocDrukarkaIUwagi) {
  ASSERT_TRUE(zaloguj("16", ""));
  driver.onMessage("TOLMAR.HLP", ui::mrOk);
  driver.onMessage("BDEADMIN.EXE", ui::mrOk);
  okno->wykonaj({"Pomoc1", "Pomoc w pracy z programem "});
  okno->wykonaj({"Pomoc1", "Uwagi do konfiguracji BDE ( Borland Database Engine )"});
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_EQ(driver.messages()[1].text,
            "Znajdź w komputrze aplikację BDEADMIN.EXE i uruchom.\n\nWybierz zakładkę: "
            "Configuration.\nWybierz kolejno: Drivers, Native, DBASE.\nUstaw LEVEL na wartość "
            "5.\n\nZapamiętaj zmiany w konfiguracji BDE.");
  // A recognisable earlier choice, so that the check after the cancelled dialog can tell "kept"
  // from "reset".
  okno->indeksDrukarki = 3;
  driver.answerPrinterSetup(-2);
  okno->wykonaj({"MOperacje", "Wybór drukarki w programie"});
  EXPECT_EQ(okno->indeksDrukarki, 3) << "a cancelled choice keeps the printer";
  // The cash-report button does nothing.
  okno->kliknij("SpeedButton3");
  EXPECT_EQ(driver.messages().size(), 2u);
  EXPECT_TRUE(driver.formsShown().empty());
}

}  // namespace

namespace {

TEST_F(OknoTest, ZmianaHaslaObuNaRaz) {
  ASSERT_TRUE(zaloguj("1", ""));
  driver.onMessage("nie jest zgodna z jego powtórzeniem", ui::mrOk);
  // One form changes two passwords: the first pair of boxes is the login password, the second pair
  // the one for closed periods. Each is typed twice.
  driver.onForm<TOknoEdycjiHaslo>([](TOknoEdycjiHaslo& f) {
    f.Edit1->setText("nowe");
    f.Edit2->setText("nowa");
    ui::press(*f.KlawZatwierdz);
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    // Closing the message activates the form again, which empties the first fields.
    EXPECT_EQ(f.Edit1->text(), "");
    f.Edit1->setText("nowe");
    // The leading space does not count as a difference, and the password is stored without it, as
    // the check against "nowe" shows.
    f.Edit2->setText(" nowe");
    f.Edit3->setText("zamk");
    f.Edit4->setText("zamk");
    ui::press(*f.KlawZatwierdz);
  });
  okno->wykonaj({"MOperacje", "Zmiana hasła przez operatora"});
  EXPECT_EQ(driver.messages().size(), 1u);
  MagazynHasel m(katalog);
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(1, RodzajHasla::Startowe), "nowe"));
  EXPECT_TRUE(zgodneHaslo(m.odczytaj(1, RodzajHasla::ZamknietychOkresow), "zamk"));
  // The closed-period password held by the window changes at the next login.
  EXPECT_TRUE(zgodneHaslo(ZapisHasla::zTekstu(okno->hasloOperatora), ""));
}

TEST_F(OknoTest, CyfraNaLiscieMiesiecyZaczynaRok) {
  ASSERT_TRUE(zaloguj("16", ""));
  driver.onForm<TBrWyborMiesiaca>([](TBrWyborMiesiaca& f) {
    // A digit typed on the month list goes to the year box and replaces its text, so the user can
    // start typing a year without moving the focus.
    f.ListBox1KeyPress(Qt::Key_2, "2");
    EXPECT_EQ(f.ComboBox1->currentText(), "2");
    f.ComboBox1->setEditText("2014");
    // Leaving the year box selects a row for the typed year: 2014 with March open gives row 2.
    f.ComboBox1Exit();
    EXPECT_EQ(f.ListBox1->currentRow(), 2) << "the open month of the open year";
    f.ListBox1KeyPress(Qt::Key_Return);  // the open month is chosen at once
  });
  okno->wykonaj(kWyborMiesiaca);
  EXPECT_EQ(okno->okresRoboczy.monthText(), "03");
}

}  // namespace

namespace {

// Rights on a window the user sees: the tool buttons of a refused right are not on screen.
TEST_F(OknoTest, PrawaUkrywajaPrzyciskiNaPokazanymOknie) {
  ustawOperatora(2, tylko({4}));
  // Shown first, because isVisible() of a button is true only when its window is on screen. The
  // earlier rights test looks at the actions, which do not need that.
  okno->show();
  ASSERT_TRUE(zaloguj("2", ""));
  QApplication::processEvents();
  EXPECT_TRUE(okno->przycisk("SpeedButton23")->isVisible());
  for (const char* ukryty : {"SpeedButton1", "SpeedButton20", "SpeedButton26", "SpeedButton59"})
    EXPECT_FALSE(okno->przycisk(ukryty)->isVisible()) << ukryty;
  okno->MZmianaOperatoraClick();
  ASSERT_TRUE(zaloguj("16", ""));
  QApplication::processEvents();
  EXPECT_TRUE(okno->przycisk("SpeedButton1")->isVisible());
}

// At 1024 x 768, the smallest screen the program accepts, every tool button of operator 16
// shows in its tool bar, none is pushed behind the bar's overflow.
TEST_F(OknoTest, WszystkiePrzyciskiWidoczneNaEkranie1024) {
  // The window built by SetUp has already taken the 1280 x 1024 area, so the window and modules
  // are torn down and created again in the usual order after the area is changed.
  okno.reset();
  zwolnijModulyDanych();
  ui::setWorkArea(QRect(0, 0, 1024, 768));
  okno = std::make_unique<TMKsiega>();
  podlaczPoleceniaPowloki(*okno);
  utworzModulyDanych();
  okno->show();
  ASSERT_TRUE(zaloguj("16", ""));
  QApplication::processEvents();
  EXPECT_EQ(okno->frameGeometry().width(), 1024);
  for (const auto* rzad : {&paskiPierwszyRzad(), &paskiDrugiRzad()})
    for (const PasekNarzedzi& pasek : *rzad)
      for (const PrzyciskNarzedzi& b : pasek.przyciski) {
        // Entries without a hint are skipped, as they are not expected to appear as buttons.
        if (b.podpowiedz.empty()) continue;
        ui::ToolButton* p = okno->przycisk(b.nazwa);
        EXPECT_TRUE(p->isVisible()) << b.nazwa;
        const QRect naOknie(p->mapTo(okno.get(), QPoint(0, 0)), p->size());
        // Being visible is not enough, since Qt also reports a widget as visible when it lies
        // outside its window. The rectangle is therefore mapped to the window and has to fit
        // inside it completely.
        EXPECT_TRUE(okno->rect().contains(naOknie)) << b.nazwa;
      }
}

// The window keeps the work area: it cannot be resized or maximised.
TEST_F(OknoTest, OknoWypelniaObszarRoboczyBezZmianyRozmiaru) {
  okno->show();
  QApplication::processEvents();
  EXPECT_EQ(okno->frameGeometry(), QRect(0, 0, 1280, 1024));
  // Equal minimum and maximum sizes leave the user nothing to resize.
  EXPECT_EQ(okno->minimumSize(), okno->maximumSize());
  EXPECT_FALSE(okno->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(okno->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(OknoTest, PolecenieDlaNieistniejacejPozycjiOdrzucone) {
  // A command attached to a path that does not exist throws at once, so a misspelt caption shows
  // up at start-up and not as a menu item that does nothing.
  EXPECT_THROW(okno->ustawPolecenie({"MOperacje", "Zmiana hasla przez operatora"}, [](int) {}),
               std::invalid_argument);
  EXPECT_THROW(okno->ustawPolecenie({"MRejestracja",
                                     "Rejestracja dokumentów w księdze i "
                                     "rejestrze Vat"},
                                    [](int) {}),
               std::invalid_argument)
      << "the caption without its & is another caption";
  EXPECT_THROW(okno->ustawPolecenie({"MRejestracja",
                                     "Sprawdzenie, czy są podwójnie "
                                     "zarejestrowane dokumenty"},
                                    [](int) {}),
               std::invalid_argument)
      << "a submenu runs no command";
  EXPECT_THROW(okno->ustawPoleceniePrzycisku("SpeedButton99", [](int) {}), std::invalid_argument);
}

// What would do nothing is disabled: the period button without right 3, the operator
// configuration for anyone but operator 16, a submenu none of whose items has a command.
TEST_F(OknoTest, NieczynneElementyWylaczone) {
  EXPECT_FALSE(okno->BitBtn1->isEnabled()) << "before the login";
  ustawOperatora(15, tylko({10}));
  ASSERT_TRUE(zaloguj("15", ""));
  EXPECT_FALSE(okno->BitBtn1->isEnabled());
  EXPECT_TRUE(okno->pozycja(kOperatorzy)->isVisible());
  EXPECT_FALSE(okno->pozycja(kOperatorzy)->isEnabled());
  okno->MZmianaOperatoraClick();
  ASSERT_TRUE(zaloguj("16", ""));
  EXPECT_TRUE(okno->BitBtn1->isEnabled());
  EXPECT_TRUE(okno->pozycja(kOperatorzy)->isEnabled());
  ui::MenuItem* podwojne =
      okno->pozycja({"MRejestracja", "Sprawdzenie, czy są podwójnie zarejestrowane dokumenty"});
  ASSERT_TRUE(podwojne && podwojne->menu());
  EXPECT_FALSE(podwojne->isEnabled()) << "none of its items has a command yet";
  // One command on one item is enough to enable the parent, at once and without a new login.
  okno->ustawPolecenie(
      {"MRejestracja", "Sprawdzenie, czy są podwójnie zarejestrowane dokumenty", "w całym roku"},
      [](int) {});
  EXPECT_TRUE(podwojne->isEnabled());
}

// Unticking operator 16 (or his right 10) would leave nobody to configure operators.
TEST_F(OknoTest, ZmianaOdcinajacaAdministratoraOdrzucona) {
  ASSERT_TRUE(zaloguj("16", ""));
  driver.onMessage("nikt nie mógłby konfigurować operatorów", ui::mrOk);
  driver.onForm<TOknoEdycjiOperator>([](TOknoEdycjiOperator& f) {
    // This includes operator 16, which is what gets the first approval refused.
    for (QCheckBox* c : f.CheckBox) c->setChecked(false);
    f.KlawDobrzeClick();
    EXPECT_EQ(f.modalResult(), ui::mrNone) << "refused, the form stays open";
    // Index 15 is operator 16. Ticking him again leaves his right 10 as the only obstacle for the
    // next attempt.
    f.CheckBox[15]->setChecked(true);
    f.prawo(16, 10)->click();  // right 10 refused to operator 16
    f.KlawDobrzeClick();
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    // A second click toggles the right back on.
    f.prawo(16, 10)->click();
    f.KlawDobrzeClick();  // everyone but operator 16 unticked: allowed
  });
  okno->wykonaj(kOperatorzy);
  // One message for each of the two refusals; the third approval passes without any.
  EXPECT_EQ(driver.messages().size(), 2u);
  okno->MZmianaOperatoraClick();
  EXPECT_FALSE(zaloguj("1", "")) << "operator 1 was unticked";
  EXPECT_TRUE(zaloguj("16", ""));
}

TEST_F(OknoTest, UszkodzonyKonfdrukZglaszanyZNazwaTabeli) {
  // The file stays in place but is no longer a table, so opening it fails on its content and not
  // because it is missing.
  core::writeFile(BazyKsiega->bKonfigDruki.path(), "to nie jest tabela");
  driver.onMessage("Błąd otwarcia:", ui::mrOk);
  okno->Edit1->setText("16");
  // The failure already stops the number box, so the login never gets as far as the password.
  EXPECT_FALSE(okno->Edit1Exit());
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text, "Błąd otwarcia:  konfDruk.dbf");
  EXPECT_EQ(okno->operatorZalogowany, 0);
}

TEST_F(OknoTest, ZamkniecieMiesiacaZamknietegoGdzieIndziejOdmowione) {
  ASSERT_TRUE(zaloguj("16", ""));
  // Another workstation closes March meanwhile.
  db::Table inna("inna");
  inna.setFolder(katalog);
  inna.setTableName("KONFIG.dBF");
  inna.open();
  inna.edit();
  inna.fieldByName("MIESIAC").setAsString("04");
  inna.post();
  inna.close();
  // The order of the two messages matters: the user confirms first, and only then is the stored
  // month found to differ from the one the window knew.
  driver.onMessage("Czy zakończyć miesiąc", ui::mrYes);
  driver.onMessage("nie został zakończony", ui::mrOk);
  okno->wykonaj({"MOperacje", "Zakończenie  bieżącego  miesiąca"});
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_NE(driver.messages()[1].text.find("KWIECIEŃ 2014"), std::string::npos);
  inna.open();
  // Still April: closing again must not push the period on to May.
  EXPECT_EQ(inna.fieldByName("MIESIAC").asString(), "04");
  inna.close();
  // The window adopts the new open period but leaves the user in the month he was working in.
  EXPECT_EQ(okno->okresKonfiguracji.monthText(), "04");
  EXPECT_EQ(okno->okresRoboczy.monthText(), "03");
}

TEST_F(OknoTest, ZamkniecieMiesiacaZWpisamiBezLpOdmowione) {
  ASSERT_TRUE(zaloguj("16", ""));
  db::Table& miesiac = BazyKsiega->bMiesiac;
  // The month table is created first, because the test fills it before the program has written any
  // document.
  utworzBazeMiesiaca(miesiac, miesiac.tableName());
  miesiac.open();
  // A sorted row, a row entered by hand (Lp. 0) and a VAT-only row that takes no number.
  for (auto [kp, lp] : {std::pair{"K", 1}, {"K", 0}, {"", 0}}) {
    miesiac.append();
    miesiac.fieldByName("REJESTR_KP").setAsString(kp);
    miesiac.fieldByName("SYSTEM_KPR").setAsInteger(lp);
    miesiac.post();
  }
  miesiac.close();
  driver.onMessage("nie został zakończony: wpisy księgi bez liczby porządkowej", ui::mrOk);
  okno->wykonaj({"MOperacje", "Zakończenie  bieżącego  miesiąca"});
  // A single message means that the check runs before the question whether to close the month.
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text,
            "Miesiąc  MARZEC 2014  nie został zakończony: wpisy księgi bez liczby porządkowej "
            "(Lp.) :  1.\nPonumeruj je poleceniem  KsięgaPrzychodów → \"Sortowanie dokumentów  w "
            "bieżącym miesiącu\"  i zakończ miesiąc ponownie.");
  EXPECT_EQ(okno->okresKonfiguracji.monthText(), "03");
  // Numbered, the month closes.
  miesiac.open();
  // Records count from 1, so this is the row entered with number 0.
  miesiac.setRecNo(2);
  miesiac.edit();
  miesiac.fieldByName("SYSTEM_KPR").setAsInteger(2);
  miesiac.post();
  miesiac.close();
  driver.onMessage("Czy zakończyć miesiąc", ui::mrYes);
  okno->wykonaj({"MOperacje", "Zakończenie  bieżącego  miesiąca"});
  EXPECT_EQ(okno->okresKonfiguracji.monthText(), "04");
}

TEST_F(OknoTest, EtykietyFirmyPoStarcie) {
  db::Table konfig("k");
  konfig.setFolder(katalog);
  konfig.setTableName("KONFIG.dBF");
  konfig.open();
  konfig.edit();
  konfig.fieldByName("NaDokKpKw1").setAsString("Firma ALFA");
  konfig.post();
  konfig.close();
  // The configuration was changed behind the program's back, so the company has to be opened again
  // for the new name to be read.
  ASSERT_TRUE(otworzFirmeWFolderze(katalog));
  okno->stanZmieniony();  // as the program entry does once the modules exist
  EXPECT_EQ(okno->Label4->text(), "Firma ALFA");
}

}  // namespace

namespace {

// A company whose opening failed at start-up: the login names the table instead of advising
// an installation that would do nothing.
TEST_F(OknoBezFirmyTest, NieudaneOtwarcieFirmyNazywaTabele) {
  // SetUp ran without a company. The configuration is written only now, and the modules are
  // created anew so that they attempt the opening at their creation.
  okno.reset();
  zwolnijModulyDanych();
  fixtures::utworzKonfigFirmy(katalog, "2014", "03");
  // A directory under the table's name cannot be opened as a file, which makes the opening of the
  // company fail on every platform.
  std::filesystem::create_directory(katalog + "KONTRAH.dBF");
  driver.onMessage("KONTRAH.dBF", ui::mrOk);
  okno = std::make_unique<TMKsiega>();
  podlaczPoleceniaPowloki(*okno);
  utworzModulyDanych();
  ASSERT_FALSE(czyFirmaGotowa());
  // The login itself succeeds, since the operator's data is readable. Only the company stays
  // closed.
  ASSERT_TRUE(zaloguj("16", ""));
  EXPECT_FALSE(okno->czyFirmaOtwarta);
  for (const auto& m : driver.messages())
    EXPECT_EQ(m.text.find("Wykonaj instalację"), std::string::npos);
  EXPECT_NE(driver.messages().back().text.find("KONTRAH.dBF"), std::string::npos);
}

}  // namespace
