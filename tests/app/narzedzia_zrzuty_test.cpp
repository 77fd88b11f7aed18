// The forms of the shell's tools registered with the screenshot tool (Screenshots.*), and
// what they do when driven as the user would.
#include <gtest/gtest.h>
#include <QDir>
#include <QToolButton>
#include <memory>

#include "app/aMKsiega.h"
#include "app/hasla.h"
#include "app/lC_gPrzy.h"
#include "app/oK_iKalk.h"
#include "app/oU_gUsta.h"
#include "app/polecenia_narzedzi.h"
#include "app/polecenia_powloki.h"
#include "app/stopy_procentowe.h"
#include "app/xG_cGkik.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/okno_glowne.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"

namespace narzedzia_zrzuty_test {

namespace {

// A single company in a temporary program folder, open at March 2016, with the data modules.
struct Firma {
  // The configuration file is written before the data modules are created, and the period and the
  // suggested date are set after. The date matters to the forms: TKalkulatorOdsetek opens with it
  // in MaskEdit2, as "10-03-2016".
  Firma() {
    katalog = dodajUkosnik(folder.path());
    ustawKatalogProgramu(katalog);
    fixtures::utworzKonfigFirmy(katalog, "2016", "03");
    utworzModulyDanych();
    MKsiega().okresRoboczy = core::Period::month(2016, 3);
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2016, 3, 10);
  }
  // The body runs before the members are destroyed, so the data modules are released while the
  // temporary folder object still exists.
  ~Firma() { zwolnijModulyDanych(); }
  fixtures::TempFolder folder{"tolmar-narzedzia"};
  std::string katalog;
};

// A form shown over the company; the pointer keeps the company alive with it.
template <class F>
std::shared_ptr<QWidget> wFirmie(const std::function<std::unique_ptr<F>(Firma&)>& utworz) {
  // Members are destroyed in reverse order, so the form goes first, then the company whose tables
  // it shows; swapping the two would leave the form alive over released modules.
  struct Razem {
    Firma firma;
    std::unique_ptr<F> forma;
  };
  auto r = std::make_shared<Razem>();
  r->forma = utworz(r->firma);
  // The aliasing constructor shares ownership of the whole Razem but points at the widget. The
  // last copy to go destroys form and company together.
  return std::shared_ptr<QWidget>(r, r->forma.get());
}

// These objects are constructed during static initialisation, when no QApplication can be counted
// on, and a widget built without one aborts the program. Each entry therefore holds a lambda that
// creates its form when called.
const ui::ScreenshotRegistrar rejestracje[] = {
    ui::ScreenshotRegistrar{{"TTabela_UstawowychStopProcentowych",
                             [] {
                               return wFirmie<TTabela_UstawowychStopProcentowych>([](Firma&) {
                                 BazyKsiega->bStopyUstawowe.open();
                                 return std::make_unique<TTabela_UstawowychStopProcentowych>();
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TEdycja_StopProcentowych",
                             [] {
                               return wFirmie<TEdycja_StopProcentowych>([](Firma&) {
                                 BazyKsiega->bStopyUstawowe.open();
                                 // The editor gets a data source, not a record, so the table has
                                 // to stand on the wanted row beforehand; last() moves it there.
                                 BazyKsiega->bStopyUstawowe.last();
                                 return std::make_unique<TEdycja_StopProcentowych>(
                                     &BazyKsiega->dsStopyUstawowe,
                                     " Wprowadź wysokość ustawowych stóp procentowych :");
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{{"TKalkulatorOdsetek",
                             [] {
                               return wFirmie<TKalkulatorOdsetek>([](Firma&) {
                                 BazyKsiega->bStopyUstawowe.open();
                                 MKsiega().parametrOkna = "USTAWA";
                                 auto f = std::make_unique<TKalkulatorOdsetek>(
                                     BazyKsiega->bStopyUstawowe);
                                 f->show();
                                 // Setting a text here is followed by a direct call of the field's
                                 // handler, in the order a user would follow: both dates, then the
                                 // amount, then the calculation.
                                 f->MaskEdit2->setText("10-12-2014");
                                 f->MaskEdit2Change();
                                 f->MaskEdit3->setText("31-12-2014");
                                 f->MaskEdit3Change();
                                 f->MaskEdit1->setText("1000");
                                 f->MaskEdit1Exit();
                                 f->KlawObliczClick();
                                 return f;
                               });
                             },
                             {}}},
    ui::ScreenshotRegistrar{
        {"TPrzypomnieniaInformacji_Tabela",
         [] {
           return wFirmie<TPrzypomnieniaInformacji_Tabela>([](Firma& f) {
             db::Table& p = BazyKsiega->bBazaPomoc;
             p.setFolder(f.katalog);
             utworzBazeMiesiaca(p, "MIEPOMOC.DBF");
             p.setTableName("MIEPOMOC.DBF");
             p.setIndexName("IWystawion");
             p.open();
             db::Table& b = BazyLista->bBiorca;
             b.open();
             // One person whose two dates, 15 and 21 March, both fall in the range passed below.
             b.append();
             b.fieldByName("PierwszeIm").setAsString("Anna");
             b.fieldByName("Nazwisko").setAsString("Kowalska");
             b.fieldByName("PRZYJECIE").setAsDate(core::Date::fromYmd(2016, 3, 15));
             b.fieldByName("BaNastepne").setAsDate(core::Date::fromYmd(2016, 3, 21));
             b.post();
             b.close();
             // The range travels as two ten-character dates joined without a separator:
             // "01-03-2016" and "31-03-2016".
             MKsiega().parametrOkna = "01-03-201631-03-2016";
             MKsiega().wartoscPrzekazana = core::Currency::fromUnits(1);
             return std::make_unique<TPrzypomnieniaInformacji_Tabela>();
           });
         },
         {}}},
    ui::ScreenshotRegistrar{{"TKolkoKrzyzyk",
                             [] {
                               // The game uses no company data, so the form is returned without
                               // wFirmie(). A game has to be started first, as a button pressed
                               // before that places no stone.
                               auto f = std::make_shared<TKolkoKrzyzyk>();
                               f->nowaGraClick();
                               for (auto [x, y] : {std::pair{9, 9}, {10, 9}, {11, 9}})
                                 f->WybranoPrzycisk(f->przyciskPola(x, y));
                               return f;
                             },
                             {}}},
};

TEST(NarzedziaFormularze, KalkulatorPokazujeOdsetkiPrzykladu) {
  Firma firma;
  db::Table& stopy = BazyKsiega->bStopyUstawowe;
  stopy.open();
  // The two rows below must be the only rates, or the expected interest would depend on what the
  // table held before.
  stopy.emptyTable();
  for (auto [data, procent] : {std::pair{core::Date::fromYmd(2014, 12, 22), 13.0},
                               std::pair{core::Date::fromYmd(2030, 12, 31), 8.0}}) {
    stopy.append();
    stopy.fieldByName("DataOdDnia").setAsDate(data);
    stopy.fieldByName("ProOdsetek").setAsFloat(procent);
    stopy.post();
  }
  MKsiega().parametrOkna = "USTAWA";
  ui::TestDriver driver;
  // The callback has to be registered before showModal(), which blocks until a modal result is
  // set. It plays the user and ends with mrCancel, without which the call would not return.
  driver.onForm<TKalkulatorOdsetek>([](TKalkulatorOdsetek& f) {
    EXPECT_EQ(ui::ss(f.windowTitle()), "Kalkulator odsetek ustawowych ");
    EXPECT_EQ(ui::ss(f.MaskEdit2->text()), "10-03-2016");
    EXPECT_EQ(ui::ss(f.Label7->text()), "0,00 zł");
    f.MaskEdit2->setText("10-12-2014");
    EXPECT_TRUE(f.MaskEdit2Change());
    f.MaskEdit3->setText("31-12-2014");
    EXPECT_TRUE(f.MaskEdit3Change());
    f.MaskEdit1->setText("1000");
    EXPECT_TRUE(f.MaskEdit1Exit());
    EXPECT_EQ(ui::ss(f.MaskEdit1->text()), "1000,00");
    f.KlawObliczClick();
    // The 13 percent row, dated 22-12-2014, covers the days up to its date and the 8 percent row
    // the rest: 1000 x 0.13 x 12 / 365 = 4.27 and 1000 x 0.08 x 9 / 365 = 1.97, together 6.24.
    // Rounding only the full sum, 6.2466, would give 6.25.
    EXPECT_EQ(ui::ss(f.Label7->text()), "6,24 zł");
    // A wrong date: its message, the result back at 0.
    f.MaskEdit3->setText("32-13-2014");
    EXPECT_FALSE(f.MaskEdit3Change());
    EXPECT_EQ(ui::ss(f.Label7->text()), "0,00 zł");
    f.setModalResult(ui::mrCancel);
  });
  // The message appears while the callback above is running, yet its answer only needs to be
  // registered before showModal().
  driver.onMessage("nie jest prawidłową datą", ui::mrOk);
  TKalkulatorOdsetek f(stopy);
  f.showModal();
  EXPECT_EQ(driver.formsShown().size(), 1u);
  stopy.close();
}

TEST(NarzedziaFormularze, GraNaPlanszyPrzyciskow) {
  TKolkoKrzyzyk f;
  f.show();
  f.WybranoPrzycisk(f.przyciskPola(5, 5));  // before "Nowa gra": nothing
  EXPECT_TRUE(f.przyciskPola(5, 5)->text().isEmpty());
  f.nowaGraClick();
  f.WybranoPrzycisk(f.przyciskPola(5, 5));
  EXPECT_EQ(ui::ss(f.przyciskPola(5, 5)->text()), "X");
  EXPECT_EQ(f.przyciskPola(5, 5)->objectName(), QString("S05B05"));
  // The name gives the second coordinate after S and the first after B; (5, 5) cannot show that
  // order, (7, 3) can.
  EXPECT_EQ(f.przyciskPola(7, 3)->objectName(), QString("S03B07"));
  // The computer replies within the same WybranoPrzycisk() call, so its stone is already on the
  // board; its mark is the digit 0.
  const auto [kx, ky] = f.gra().ostatniRuchKompa();
  EXPECT_EQ(ui::ss(f.przyciskPola(kx, ky)->text()), "0");
}

TEST(NarzedziaFormularze, ZamkniecieRokuZglaszaBladIDajeSiePowtorzyc) {
  ustawLiczbeIteracjiHasla(2);
  fixtures::TempFolder folder{"tolmar-rok"};
  const std::string katalog = dodajUkosnik(folder.path());
  ustawKatalogProgramu(katalog);
  fixtures::utworzKonfigFirmy(katalog, "2016", "12");
  // A file of next year's set that is not a table makes the closing fail.
  core::writeFile(katalog + "KVAT2017.dBF", "zniszczony plik");
  TMKsiega okno;
  podlaczPoleceniaPowloki(okno);
  podlaczPoleceniaNarzedzi(okno);
  utworzModulyDanych();
  fixtures::zaloguj(okno, "16");
  ASSERT_TRUE(okno.czyFirmaOtwarta);
  ASSERT_EQ(okno.okresKonfiguracji.yearText(), "2016");

  ui::TestDriver driver;
  driver.onMessage("Czy wykonać funkcję zamknięcia aktualnego roku", ui::mrYes);
  driver.onMessage("", ui::mrOk);
  MKoniecRokuClick(okno);
  ASSERT_FALSE(driver.messageTexts().empty());
  const std::string blad = driver.messageTexts().back();
  EXPECT_NE(blad.find("Błąd zamknięcia roku:  " + katalog + "KVAT2017.dBF"), std::string::npos);
  EXPECT_NE(blad.find("nie zostało wykonane"), std::string::npos);
  EXPECT_TRUE(okno.czyFirmaOtwarta);
  EXPECT_EQ(okno.okresKonfiguracji.yearText(), "2016");
  EXPECT_EQ(okno.okresKonfiguracji.monthText(), "12");

  // Removing the damaged file is all that changes between the attempts; the answers registered
  // above serve the second run too, as clearRecords() drops just what was recorded.
  core::removeFile(katalog + "KVAT2017.dBF");
  driver.clearRecords();
  MKoniecRokuClick(okno);
  // The tables the failed run created are appended to, and named with their copies.
  const std::string koniec = driver.messageTexts().back();
  // rfind() with position 0 can match only at the very start, so a result of 0 means that the
  // message begins with this text.
  EXPECT_EQ(
      koniec.rfind("System zarządzania \"TOLMAR\" jest przygotowany do pracy w nowym roku!", 0),
      0u);
  EXPECT_NE(koniec.find(katalog + "ROZ2017.DBA"), std::string::npos);
  EXPECT_FALSE(okno.czyFirmaOtwarta);
  EXPECT_EQ(okno.okresKonfiguracji.yearText(), "2017");
  EXPECT_EQ(okno.okresKonfiguracji.monthText(), "01");
  zwolnijModulyDanych();
}

// A company whose export folder is not set saves its dumps in the current folder under bare
// names, as the setting says, not in the file system's root.
TEST(NarzedziaFormularze, ZrzutBezFolderuEksportuWBiezacymFolderze) {
  ustawLiczbeIteracjiHasla(2);
  fixtures::TempFolder folder{"tolmar-eksport"};
  const std::string katalog = dodajUkosnik(folder.subfolder("firma"));
  // Program and current folder are kept apart, so the place where the dump lands tells which one
  // was used.
  const std::string biezacy = folder.subfolder("biezacy");
  ustawKatalogProgramu(katalog);
  {
    // The enclosing block ends this table object's life before the data modules are created over
    // the same folder.
    db::Table konfig("bKonfig");
    konfig.setFolder(katalog);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
    konfig.open();
    konfig.edit();
    konfig.fieldByName("ROK").setAsString("2016");
    konfig.fieldByName("MIESIAC").setAsString("03");
    konfig.fieldByName("Path4").setAsString("   ");
    konfig.post();
    konfig.close();
  }
  TMKsiega okno;
  podlaczPoleceniaPowloki(okno);
  podlaczPoleceniaNarzedzi(okno);
  utworzModulyDanych();
  okno.Edit1->setText("16");
  okno.Edit1Exit();
  okno.Edit2->setText("");
  okno.Edit2Exit();
  ASSERT_TRUE(okno.czyFirmaOtwarta);

  // The current folder belongs to the whole process. It is restored before the first assertion
  // below, since a failed ASSERT leaves the test at once and later tests would run in the
  // temporary folder.
  const QString dotad = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(biezacy));
  ui::TestDriver driver;
  driver.onMessage("Czy wykonać zrzut do arkusza Excel", ui::mrYes);
  driver.onMessage("", ui::mrOk);
  okno.wykonaj({"MWydruk", "Zrzut do arkusza Excel  wszystkich wprowadzonych dokumentów"});
  QDir::setCurrent(dotad);
  ASSERT_EQ(driver.messages().size(), 2u);
  const std::string zapis = driver.messageTexts().back();
  // The file name follows the opening quote directly, which shows that no folder was put before
  // it.
  EXPECT_EQ(zapis.rfind("\"Wprowadzone dokumenty\" zostały zapisane w pliku:\n\"MAR2016_", 0), 0u)
      << zapis;
  const QStringList pliki = QDir(QString::fromStdString(biezacy)).entryList({"MAR2016_*.xls"});
  EXPECT_EQ(pliki.size(), 1);
  zwolnijModulyDanych();
}

// A month table that is damaged or gone is named by its cause; "try again" belongs only to a
// table another workstation holds.
TEST(NarzedziaFormularze, ZrzutMiesiacaNazywaUszkodzonaLubBrakujacaTabele) {
  ustawLiczbeIteracjiHasla(2);
  fixtures::TempFolder folder{"tolmar-zrzut-blad"};
  const std::string katalog = dodajUkosnik(folder.path());
  ustawKatalogProgramu(katalog);
  fixtures::utworzKonfigFirmy(katalog, "2016", "03");
  TMKsiega okno;
  podlaczPoleceniaPowloki(okno);
  podlaczPoleceniaNarzedzi(okno);
  utworzModulyDanych();
  fixtures::zaloguj(okno, "16");
  ASSERT_TRUE(okno.czyFirmaOtwarta);
  const std::string tabela = BazyKsiega->bMiesiac.tableName();
  ASSERT_EQ(tabela, "MAR2016.dBF");

  const struct {
    bool usun;
    const char* przyczyna;
  } przypadki[] = {{false, "jest uszkodzony"}, {true, "Brak pliku  MAR2016.dBF"}};
  for (const auto& p : przypadki) {
    if (p.usun)
      core::removeFile(katalog + tabela);
    else
      core::writeFile(katalog + tabela, "zniszczony plik");
    // A fresh driver for each case starts with no messages, so the count of 2 covers one question
    // and one error.
    ui::TestDriver driver;
    driver.onMessage("Czy wykonać zrzut do arkusza Excel", ui::mrYes);
    driver.onMessage("", ui::mrOk);
    okno.wykonaj({"MWydruk", "Zrzut do arkusza Excel  wszystkich wprowadzonych dokumentów"});
    ASSERT_EQ(driver.messages().size(), 2u) << p.przyczyna;
    const std::string blad = driver.messageTexts().back();
    EXPECT_NE(blad.find(p.przyczyna), std::string::npos) << blad;
    EXPECT_EQ(blad.find("Powtórz"), std::string::npos) << blad;
  }
  zwolnijModulyDanych();
}

}  // namespace

}  // namespace narzedzia_zrzuty_test
