// The shared pick dialogs and the number-check window: their results through the forms test
// driver, and the date arithmetic behind them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "app/dV_wVat7.h"
#include "app/daty_dialogow.h"
#include "app/xD_sData.h"
#include "app/xK_sKale.h"
#include "app/xN_oNume.h"
#include "app/xO_sOpen.h"
#include "data/stan.h"
#include "fixtures/temp_folder.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"

namespace {

using core::Date;

// A day that the target month lacks is cut to its last day: 31 January moved to February gives the
// 28th in 2015 and the 29th in 2016. For 29-02-2012 a year ahead the two functions differ:
// przesunDateORok() gives 28-02-2013, rokDalejLubBezZmian() leaves the date as it was.
TEST(DatyDialogow, MiesiaceIRokiBezNieistniejacychDni) {
  struct {
    Date wynik, oczekiwana;
  } przypadki[] = {
      {ustawMiesiacDaty(Date::fromYmd(2015, 1, 31), 2), Date::fromYmd(2015, 2, 28)},
      {ustawMiesiacDaty(Date::fromYmd(2016, 1, 31), 2), Date::fromYmd(2016, 2, 29)},
      {ustawMiesiacDaty(Date::fromYmd(2016, 3, 31), 4), Date::fromYmd(2016, 4, 30)},
      {ustawRokDaty(Date::fromYmd(2012, 2, 29), 2013), Date::fromYmd(2013, 2, 28)},
      {przesunDateOMiesiac(Date::fromYmd(2014, 1, 31), 1), Date::fromYmd(2014, 2, 28)},
      {przesunDateORok(Date::fromYmd(2012, 2, 29), 1), Date::fromYmd(2013, 2, 28)},
      {koniecMiesiaca(Date::fromYmd(2016, 7, 1), 2), Date::fromYmd(2016, 2, 29)},
      {koniecMiesiaca(Date::fromYmd(2015, 7, 1), 2), Date::fromYmd(2015, 2, 28)},
      {poczatekMiesiaca(Date::fromYmd(2015, 7, 9), 11), Date::fromYmd(2015, 11, 1)},
      {rokDalejLubBezZmian(Date::fromYmd(2012, 2, 29), 1), Date::fromYmd(2012, 2, 29)},
      {dataLubDzis(Date{}), Date::today()},
  };
  // The dates are compared as text, so a failure prints them in readable form.
  for (const auto& p : przypadki) EXPECT_EQ(p.wynik.toString(), p.oczekiwana.toString());
}

// An empty answer means that the range is accepted. An empty text means no bound on that side, and
// equal dates form a valid range of one day. Dates are checked against the calendar, so 31-02-2016
// is refused just like "bzdura".
TEST(DatyDialogow, ZakresIOkresDeklaracji) {
  EXPECT_EQ(sprawdzZakresDat("10-05-2016", "01-05-2016"),
            "BŁĄD ! Data początku nie może być większa od daty końca zakresu ... ");
  EXPECT_EQ(sprawdzZakresDat("10-05-2016", ""), "");
  EXPECT_EQ(sprawdzZakresDat("bzdura", ""), "BŁĄD ! Wprowadź poprawnie ... ")
      << "the start is checked also when the end is empty";
  EXPECT_EQ(sprawdzZakresDat("31-02-2016", ""), "BŁĄD ! Wprowadź poprawnie ... ");
  EXPECT_EQ(sprawdzZakresDat("", ""), "");
  EXPECT_EQ(sprawdzZakresDat("", "01-05-2016"), "");
  EXPECT_EQ(sprawdzZakresDat("01-05-2016", "01-05-2016"), "");
  EXPECT_EQ(sprawdzZakresDat("01-05-2016", "31-02-2016"), "BŁĄD ! Wprowadź poprawnie ... ");

  core::Period wynik;
  // The kind decides which text is read: "K" takes the quarter, the last one, and "M" the month
  // before it, while the other stays empty. The period itself is returned through wynik.
  EXPECT_EQ(sprawdzOkresDeklaracji("K", "2016", "", "3", wynik), "");
  EXPECT_EQ(wynik, core::Period::quarter(2016, 3));
  EXPECT_EQ(sprawdzOkresDeklaracji("M", "2016", "08", "", wynik), "");
  EXPECT_EQ(wynik, core::Period::month(2016, 8));
  // 1999 and 2031 are refused at either end of the accepted years, and "201" shows that an
  // incomplete year is not filled up.
  for (const char* rok : {"1999", "2031", "201"})
    EXPECT_EQ(sprawdzOkresDeklaracji("M", rok, "08", "", wynik),
              std::string("Wprowadzony tekst ") + rok + " nie oznacza roku!  Powtórz ...");
  // "1" is refused because the month needs two digits, as in the "08" above.
  for (const char* m : {"13", "1"})
    EXPECT_EQ(sprawdzOkresDeklaracji("M", "2016", m, "", wynik),
              std::string("Wprowadzony tekst ") + m + " nie oznacza miesiąca!  Powtórz ...");
  EXPECT_EQ(sprawdzOkresDeklaracji("K", "2016", "", "5", wynik),
            "Wprowadzony tekst 5 nie oznacza kwartału!  Powtórz ...");
}

TEST(Kalendarz, PodpisIKoloryPrzyciskow) {
  TSzukaj_Kalendarz k;
  k.ustawDate(Date::fromYmd(2014, 3, 5));
  // The month's name is Polish whatever the system's locale (PolskieNazwy_C runs it under C).
  EXPECT_EQ(k.caption(), std::string(23, ' ') + "5  -  marca  -  2014");
  // Buttons are indexed from 0, so March is index 2. Going through all twelve also shows that no
  // other month is left red.
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(TSzukaj_Kalendarz::czerwony(k.SpeedButtonMiesiaca[std::size_t(m - 1)]), m == 3);
  for (QToolButton* b : k.SpeedButtonRoku)
    EXPECT_EQ(TSzukaj_Kalendarz::czerwony(b), b->text() == "2014");
  k.ustawDate(Date::fromYmd(2005, 3, 5));
  for (QToolButton* b : k.SpeedButtonRoku)
    EXPECT_EQ(TSzukaj_Kalendarz::czerwony(b), b->text() == "2005");
  // The day is cut here too: 31 January becomes 29 February in the leap year 2016.
  k.ustawDate(Date::fromYmd(2016, 1, 31));
  k.SpeedButtonMiesiaca[1]->click();
  EXPECT_EQ(k.podajDate().toString(), "29-02-2016");
  k.ustawDate(Date{});
  EXPECT_EQ(k.podajDate().toString(), Date::today().toString());
}

// A year button for each year from 2000 to 2030, none skipped, whatever year it is now; each
// one sets its year and is the red one while the date is in it.
TEST(Kalendarz, PrzyciskiLatOd2000Do2030) {
  TSzukaj_Kalendarz k;
  std::vector<std::string> lata;
  for (QToolButton* b : k.SpeedButtonRoku) lata.push_back(b->text().toStdString());
  ASSERT_EQ(lata.size(), 31u);
  for (int i = 0; i < 31; ++i) EXPECT_EQ(lata[std::size_t(i)], std::to_string(2000 + i));
  // 29 January exists in every year, so a year button changes the year alone and the text keeps
  // its "29-01-".
  k.ustawDate(Date::fromYmd(2016, 1, 29));
  for (const char* rok : {"2001", "2009", "2017", "2030"}) {
    QToolButton* b = k.SpeedButtonRoku[std::size_t(std::atoi(rok) - 2000)];
    b->click();
    EXPECT_EQ(k.podajDate().toString(), std::string("29-01-") + rok);
    EXPECT_TRUE(TSzukaj_Kalendarz::czerwony(b)) << rok;
  }
}

// A year typed into the calendar's own year box stays when a day is clicked next, and is the
// year confirmed.
TEST(Kalendarz, RokWpisanyWPoleRokuZostajePoKliknieciuDnia) {
  ui::GTestDriver driver;
  TSzukaj_Kalendarz k;
  k.ustawDate(Date::fromYmd(2016, 1, 29));
  driver.onForm<TSzukaj_Kalendarz>(
      [](TSzukaj_Kalendarz& f) {
        // The year box can take the focus only in an active window, so the window is activated and
        // pending events are handled before the click.
        f.activateWindow();
        QApplication::processEvents();
        // These are internal object names of Qt's calendar widget. If one of them is not found,
        // the pointer is null and the check below leaves the handler before it is used.
        auto* przycisk = f.Kalendarz->findChild<QToolButton*>("qt_calendar_yearbutton");
        auto* pole = f.Kalendarz->findChild<QSpinBox*>("qt_calendar_yearedit");
        auto* siatka = f.Kalendarz->findChild<QAbstractItemView*>("qt_calendar_calendarview");
        ASSERT_TRUE(przycisk && pole && siatka);
        przycisk->click();
        QApplication::processEvents();
        ASSERT_TRUE(pole->hasFocus());
        // With the old year selected, the four typed digits replace 2016 instead of being added to
        // it.
        pole->selectAll();
        for (const char* c : {"2", "0", "1", "2"}) {
          QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + (*c - '0'), Qt::NoModifier, c);
          QApplication::sendEvent(pole, &e);
        }
        // A day in the middle of the month's grid.
        const QPoint dzien = siatka->visualRect(siatka->model()->index(3, 3)).center();
        // An item view receives mouse input on its viewport, so both events go there. The release
        // reports no button as held, just as in a real click.
        for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
          QMouseEvent e(
              typ, QPointF(dzien), siatka->viewport()->mapToGlobal(QPointF(dzien)), Qt::LeftButton,
              typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
          QApplication::sendEvent(siatka->viewport(), &e);
        }
        // Dialog and widget are both checked, because a click handled on the old page of 2016
        // would bring that year back in either of them.
        EXPECT_EQ(f.podajDate().year(), 2012);
        EXPECT_EQ(f.Kalendarz->selectedDate().year(), 2012);
        ui::press(*f.KlawZatwierdz);
      },
      1);
  EXPECT_EQ(k.showModal(), ui::mrOk);
  EXPECT_EQ(k.podajDate().year(), 2012);
}

// One dialog is run twice. The first run moves 5 March ahead by a month and confirms 5 April; the
// second is given up and must report mrCancel. Each handler is limited to one run, so the second
// registration answers the second showModal().
TEST(Kalendarz, WynikTylkoPoZatwierdzeniu) {
  ui::GTestDriver driver;
  TSzukaj_Kalendarz k;
  k.ustawDate(Date::fromYmd(2014, 3, 5));
  driver.onForm<TSzukaj_Kalendarz>(
      [](TSzukaj_Kalendarz& f) {
        f.NastepnyMiesiac->click();
        ui::press(*f.KlawZatwierdz);
      },
      1);
  EXPECT_EQ(k.showModal(), ui::mrOk);
  EXPECT_EQ(k.podajDate().toString(), "05-04-2014");
  driver.onForm<TSzukaj_Kalendarz>([](TSzukaj_Kalendarz& f) { ui::press(*f.KlawRezygnuj); }, 1);
  EXPECT_EQ(k.showModal(), ui::mrCancel);
}

// The date moved with the keyboard in the grid is the date confirmed.
TEST(Kalendarz, KlawiszeStrzalekZmieniajaDate) {
  ui::GTestDriver driver;
  TSzukaj_Kalendarz k;
  k.ustawDate(Date::fromYmd(2014, 3, 31));
  driver.onForm<TSzukaj_Kalendarz>(
      [](TSzukaj_Kalendarz& f) {
        // The calendar hands its focus to an inner widget, so the keys are sent to that proxy if
        // there is one. Right moves 31 March to 1 April and Down adds a week, which gives 8 April.
        QWidget* siatka = f.Kalendarz->focusProxy() ? f.Kalendarz->focusProxy() : f.Kalendarz;
        for (int klawisz : {Qt::Key_Right, Qt::Key_Down}) {
          QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier);
          QApplication::sendEvent(siatka, &wcisniety);
        }
        EXPECT_TRUE(TSzukaj_Kalendarz::czerwony(f.SpeedButtonMiesiaca[3])) << "April is red";
        ui::press(*f.KlawZatwierdz);
      },
      1);
  EXPECT_EQ(k.showModal(), ui::mrOk);
  EXPECT_EQ(k.podajDate().toString(), "08-04-2014");
  EXPECT_NE(k.caption().find("8  -  "), std::string::npos) << k.caption();
}

TEST(ZakresDaty, BladWEtykieciePustyKoniecPrzyjety) {
  ui::GTestDriver driver;
  TSzukaj_ZakresDaty z;
  z.ustawDateOd(Date::fromYmd(2016, 5, 10));
  z.ustawDateDo(Date::fromYmd(2016, 5, 1));
  driver.onForm<TSzukaj_ZakresDaty>([](TSzukaj_ZakresDaty& f) {
    ui::press(*f.KlawZatwierdz);
    EXPECT_EQ(f.Ostrzezenie->text(),
              ui::qs("BŁĄD ! Data początku nie może być większa od daty końca zakresu ... "));
    // mrNone means that the dialog stays open after the refusal, so the handler can clear the end
    // date and confirm again.
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    f.DoDataZakres->clear();
    ui::press(*f.KlawZatwierdz);
  });
  ASSERT_EQ(z.showModal(), ui::mrOk);
  EXPECT_EQ(z.podajDateOd().toString(), "10-05-2016");
  EXPECT_TRUE(z.podajDateDo().isEmpty());
  z.ustawDateDo(Date::fromYmd(2015, 7, 7));
  // For the end date a month button gives the last day of that month, so 07-07-2015 becomes
  // 28-02-2015. For the start date it gives the first, so 10-05-2016 becomes 01-11-2016. The year
  // is kept in both.
  z.DoMiesiac[1]->click();
  EXPECT_EQ(z.podajDateDo().toString(), "28-02-2015");
  z.OdMiesiac[10]->click();
  EXPECT_EQ(z.podajDateOd().toString(), "01-11-2016");
}

TEST(ZakresDaty, BlednyPoczatekZPustymKoncemOdrzucony) {
  ui::GTestDriver driver;
  TSzukaj_ZakresDaty z;
  driver.onMessage("nie jest poprawną datą", ui::mrOk);
  driver.onForm<TSzukaj_ZakresDaty>([](TSzukaj_ZakresDaty& f) {
    f.OdDataZakres->setText("31-02-2016");
    f.DoDataZakres->clear();
    ui::press(*f.KlawZatwierdz);
    EXPECT_EQ(f.Ostrzezenie->text(), ui::qs("BŁĄD ! Wprowadź poprawnie ... "));
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    f.OdMiesiac[0]->click();  // a month button on a text that is no date: reported, no change
    EXPECT_EQ(f.OdDataZakres->text(), "31-02-2016");
    ui::press(*f.KlawRezygnuj);
  });
  EXPECT_EQ(z.showModal(), ui::mrCancel);
  // The refused confirmation wrote to the label alone; the one message comes from the month
  // button.
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text,
            "Wprowadzony tekst  \"31-02-2016\"  nie jest poprawną datą !");
}

TEST(DeklaracjaOkres, SugerujeKwartalIPoprawiaRok) {
  ui::GTestDriver driver;
  StanProgramu& s = MKsiega();
  // August lies in the third quarter, which the dialog suggests from the working month. The month
  // is shared state and has to be set before the dialog is built.
  s.okresRoboczy = core::Period::month(2016, 8);
  driver.onMessage("nie oznacza roku", ui::mrOk);
  driver.onForm<TWybierzDeklaracje_Vat7_Pit4>(
      [](TWybierzDeklaracje_Vat7_Pit4& f) {
        EXPECT_EQ(f.ComboBox3->currentText(), "3");
        EXPECT_FALSE(f.ComboBox2->isVisibleTo(&f));
        f.ComboBox1->setEditText("1999");
        ui::press(*f.KlawZatwierdz);
        EXPECT_EQ(f.ComboBox1->currentText(), "2016") << "the period is suggested again";
        ui::press(*f.KlawZatwierdz);
      },
      1);
  {
    TWybierzDeklaracje_Vat7_Pit4 d("K");
    EXPECT_EQ(d.showModal(), ui::mrOk);
    EXPECT_EQ(d.wynik(), core::Period::quarter(2016, 3));
  }
  EXPECT_EQ(driver.messages().size(), 1u);
  driver.onForm<TWybierzDeklaracje_Vat7_Pit4>(
      [](TWybierzDeklaracje_Vat7_Pit4& f) { ui::press(*f.KlawRezygnuj); });
  {
    TWybierzDeklaracje_Vat7_Pit4 d("M");
    EXPECT_EQ(d.showModal(), ui::mrCancel);
    // After a cancelled choice the period is empty, so a caller can tell it from a chosen one.
    EXPECT_TRUE(d.wynik().isEmpty());
  }
  // Esc gives the choice up also with the focus in the year box.
  driver.onForm<TWybierzDeklaracje_Vat7_Pit4>([](TWybierzDeklaracje_Vat7_Pit4& f) {
    ASSERT_TRUE(f.ComboBox1->lineEdit());
    ui::pressKey(*f.ComboBox1->lineEdit(), Qt::Key_Escape);
    f.closeIfRequested();
  });
  {
    TWybierzDeklaracje_Vat7_Pit4 d("M");
    EXPECT_EQ(d.showModal(), ui::mrCancel);
  }
}

TEST(SprawdzNumery, OknoOdpowiadaWEtykiecie) {
  // Malformed and wrong numbers get different answers. For 123-456-32-18 the dashes are ignored
  // and the weighted sum of the first nine digits is 118, which leaves 8 modulo 11, the last
  // digit. For 12345678 the sum is 192, leaving 5, so 123456785 passes and 123456784 is wrong.
  // Nine digits in row 1, where ten are needed, bring a request to enter the number correctly.
  TSprawdzNumery okno;
  const struct {
    int wiersz;
    const char* tekst;
    const char* wynik;
  } przypadki[] = {{1, "123-456-32-18", "Poprawny !"},
                   {1, "123456321", "Wprowadź poprawnie ..."},
                   {4, "830100009", "Wprowadź poprawnie ..."},
                   {2, "123456784", "Błędny !"}};
  for (const auto& p : przypadki) {
    okno.edycje[std::size_t(p.wiersz)]->setText(ui::qs(p.tekst));
    okno.przyciski[std::size_t(p.wiersz)]->click();
    EXPECT_EQ(ui::ss(okno.wyniki[std::size_t(p.wiersz)]->text()), p.wynik) << p.tekst;
  }
  EXPECT_TRUE(TSprawdzNumery::CheckREGON("123456785"));
}

TEST(DyskNaped, ZapisywalnyFolderPrzyjety) {
  ui::GTestDriver driver;
  fixtures::TempFolder folder;
  EXPECT_TRUE(folderZapisywalny(folder.path()));
  // A folder that does not exist counts as not writable.
  EXPECT_FALSE(folderZapisywalny(folder.path() + "/brak"));
  const std::string brak = folder.path() + "/brak";
  driver.onMessage("nie ma nośnika danych", ui::mrOk);
  // The first confirmation names the absent folder: it is reported and the dialog stays open. The
  // second names the temporary folder, which closes the dialog and is stored in the shared
  // napedTransmisji.
  driver.onForm<TSzukaj_DyskNaped>([&](TSzukaj_DyskNaped& f) {
    f.DriveComboBox1->setEditText(ui::qs(brak));
    ui::press(*f.KlawZatwierdz);
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    f.DriveComboBox1->setEditText(ui::qs(folder.path()));
    ui::press(*f.KlawZatwierdz);
  });
  TSzukaj_DyskNaped d;
  EXPECT_EQ(d.showModal(), ui::mrOk);
  EXPECT_EQ(MKsiega().napedTransmisji, folder.path());
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text, komunikatBrakuNosnika(brak));
}

}  // namespace
