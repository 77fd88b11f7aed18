// Data-aware controls: what they show, and that an edit reaches the record buffer at once and
// the file only on post.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/forms/gtest_driver.h"
#include "sample_forms.h"

namespace {

using sample::TKontrahent_Edycja;

TEST(DataControls, ShowTheCurrentRecordAndFollowTheCursor) {
  sample::Tables t(3);
  TKontrahent_Edycja form(t);
  EXPECT_EQ(form.eNazwa->text().toStdString(), "Firma 001");
  EXPECT_EQ(form.eNazwa->maxLength(), 30);
  EXPECT_EQ(form.lNumer->text().toStdString(), "1");
  EXPECT_EQ(form.eKwota->text().toStdString(), "1 234,56");  // display format
  EXPECT_TRUE(form.cbAktywny->isChecked());                  // "T"
  EXPECT_FALSE(form.cbZnacznik->isChecked());                // "_"
  EXPECT_FALSE(form.cbPlatnik->isChecked());                 // false
  EXPECT_EQ(form.rgRodzaj->itemIndex(), 0);                  // "S"
  EXPECT_EQ(form.cbMiasto->currentText().toStdString(), "Łódź");
  EXPECT_EQ(form.lcKraj->currentText().toStdString(), "Polska");
  EXPECT_EQ(form.deData->edit()->text().toStdString(), "02-01-2024");
  t.kontrah.next();
  EXPECT_EQ(form.eNazwa->text().toStdString(), "Firma 002");
  EXPECT_TRUE(form.cbZnacznik->isChecked());  // "X"
  EXPECT_FALSE(form.cbAktywny->isChecked());  // "N"
  EXPECT_TRUE(form.cbPlatnik->isChecked());
  EXPECT_EQ(form.rgRodzaj->itemIndex(), 1);
  EXPECT_EQ(form.lcKraj->currentText().toStdString(), "Niemcy");
  t.kontrah.close();
  EXPECT_TRUE(form.eNazwa->text().isEmpty());
}

TEST(DataControls, EditsWriteTheBufferAndReachTheFileOnlyOnPost) {
  sample::Tables t(3);
  TKontrahent_Edycja form(t);
  ui::GTestDriver driver;
  driver.onForm<TKontrahent_Edycja>([&](TKontrahent_Edycja& f) {
    f.eNazwa->selectAll();
    ui::typeText(*f.eNazwa, "Żółw Spółka");
    ui::press(*f.cbZnacznik);
    ui::press(*f.cbAktywny);
    ui::press(*f.cbPlatnik);
    ui::press(*f.rgRodzaj->item(2));
    f.lcKraj->setCurrentIndex(2);
    emit f.lcKraj->activated(2);
    ui::typeText(*f.cbMiasto->lineEdit(), "w");
    f.mUwagi->setPlainText("Uwaga: łączność");
    f.deData->edit()->clear();
    ui::typeText(*f.deData->edit(), "31-12-2023");
    f.eKwota->clear();
    ui::typeText(*f.eKwota, "99,5");
    // Everything is in the buffer, nothing in the file yet.
    EXPECT_EQ(t.kontrah.state(), db::DataSetState::Edit);
    EXPECT_EQ(t.kontrah.fieldByName("NAZWA").asString(), "Żółw Spółka");
    EXPECT_EQ(t.fileValue(1, "NAZWA"), "Firma 001");
    EXPECT_EQ(t.fileValue(1, "ZNACZNIK"), "_");
    ui::press(*f.KlawDobrze);
  });
  ASSERT_EQ(form.showModal(), ui::mrOk);
  EXPECT_EQ(t.fileValue(1, "NAZWA"), "Firma 001");
  t.kontrah.post();
  struct Expect {
    const char* field;
    const char* value;
  } expected[] = {{"NAZWA", "Żółw Spółka"}, {"ZNACZNIK", "X"},
                  {"AKTYWNY", "N"},         {"PLATNIK", "T"},
                  {"RODZAJ", "_"},          {"KRAJ", "CZ"},
                  {"MIASTO", "Łódźw"},      {"UWAGI", "Uwaga: łączność"},
                  {"DATA", "31-12-2023"},   {"KWOTA", "99,5"}};
  for (const auto& e : expected) EXPECT_EQ(t.fileValue(1, e.field), e.value) << e.field;
}

TEST(DataControls, CancelLeavesTheFileAsItWas) {
  sample::Tables t(2);
  TKontrahent_Edycja form(t);
  ui::GTestDriver driver;
  driver.onForm<TKontrahent_Edycja>([](TKontrahent_Edycja& f) {
    ui::typeText(*f.eNazwa, "X");
    ui::press(*f.KlawRezygnuj);
  });
  ASSERT_EQ(form.showModal(), ui::mrCancel);
  t.kontrah.cancel();
  EXPECT_EQ(t.fileValue(1, "NAZWA"), "Firma 001");
  EXPECT_EQ(form.eNazwa->text().toStdString(), "Firma 001");
}

TEST(DataControls, TextLongerThanTheFieldIsCut) {
  sample::Tables t(1);
  TKontrahent_Edycja form(t);
  form.eNazwa->clear();
  ui::typeText(*form.eNazwa, std::string(35, 'A'));
  EXPECT_EQ(t.kontrah.fieldByName("NAZWA").asString(), std::string(30, 'A'));
  form.mUwagi->setPlainText(QString(70, 'B'));
  EXPECT_EQ(t.kontrah.fieldByName("UWAGI").asString(), std::string(60, 'B'));
  t.kontrah.cancel();
}

TEST(DataControls, HalfTypedNumbersAndDatesKeepTheFieldUntilWhole) {
  sample::Tables t(1);
  TKontrahent_Edycja form(t);
  form.deData->edit()->clear();
  ui::typeText(*form.deData->edit(), "31-1");
  EXPECT_EQ(t.kontrah.fieldByName("DATA").asString(), "02-01-2024");
  ui::typeText(*form.deData->edit(), "2-2024");
  EXPECT_EQ(t.kontrah.fieldByName("DATA").asString(), "31-12-2024");
  // Eight digits without the dashes, as into a masked box, are a whole date; seven are not.
  form.deData->edit()->clear();
  ui::typeText(*form.deData->edit(), "1501201");
  EXPECT_EQ(t.kontrah.fieldByName("DATA").asString(), "31-12-2024");
  ui::typeText(*form.deData->edit(), "6");
  EXPECT_EQ(t.kontrah.fieldByName("DATA").asString(), "15-01-2016");
  emit form.deData->edit()->editingFinished();
  EXPECT_EQ(form.deData->edit()->text().toStdString(), "15-01-2016");
  form.deData->edit()->clear();
  ui::typeText(*form.deData->edit(), "31022016");
  EXPECT_EQ(t.kontrah.fieldByName("DATA").asString(), "15-01-2016") << "no 31 February";
  form.deData->edit()->clear();
  emit form.deData->edit()->textEdited("");
  EXPECT_TRUE(t.kontrah.fieldByName("DATA").isNull());  // an empty box is the empty date

  form.eKwota->clear();
  ui::typeText(*form.eKwota, "12x");
  EXPECT_EQ(t.kontrah.fieldByName("KWOTA").asString(), "12");
  emit form.eKwota->editingFinished();  // leaving the box keeps what was typed
  EXPECT_EQ(form.eKwota->text().toStdString(), "12x");
  EXPECT_TRUE(form.eKwota->holdsRefusedText());
  t.kontrah.cancel();
}

// Confirming a form whose box holds a text its field refused names the box, puts the focus
// there and keeps the form open with the text as typed; once corrected the form closes.
TEST(DataControls, RefusedTextKeepsTheFormOpenNamingTheBox) {
  struct Case {
    std::string typed;
    std::string message;
  } cases[] = {
      {"12,5zł", "Pole  \"Kwota\"  :  \"12,5zł\"  nie jest kwotą !\nPopraw  ..."},
      {"123456789012345678",
       "Pole  \"Kwota\"  :  \"123456789012345678\"  jest za dużą kwotą !\nPopraw  ..."},
      {"1234567890123456",
       "Pole  \"Kwota\"  :  \"1234567890123456\"  jest za dużą kwotą !\nPopraw  ..."},
      // A number with an exponent is no amount a user types.
      {"1e5", "Pole  \"Kwota\"  :  \"1e5\"  nie jest kwotą !\nPopraw  ..."},
      {"2,5E+3", "Pole  \"Kwota\"  :  \"2,5E+3\"  nie jest kwotą !\nPopraw  ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    sample::Tables t(1);
    ui::GTestDriver driver;
    driver.onMessage("", ui::mrOk);
    driver.onForm<TKontrahent_Edycja>([&](TKontrahent_Edycja& e) {
      e.eKwota->setFocus();
      e.eKwota->clear();
      ui::typeText(*e.eKwota, c.typed);
      ui::press(*e.KlawZatwierdz);
      e.closeIfRequested();
      EXPECT_EQ(e.modalResult(), ui::mrNone) << "the form stays open";
      EXPECT_EQ(e.eKwota->text().toStdString(), c.typed);
      EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{c.message});
      e.eKwota->clear();
      ui::typeText(*e.eKwota, "0,105");
      ui::press(*e.KlawZatwierdz);
    });
    TKontrahent_Edycja form(t);
    EXPECT_EQ(form.showModal(), ui::mrOk);
    EXPECT_EQ(driver.messageTexts().size(), 1u);
    t.kontrah.post();
    // Rounded on the digits typed, not on the nearest binary value (0.10499...).
    EXPECT_EQ(t.kontrah.rawField(t.kontrah.fieldByName("KWOTA").index()),
              "                0.11");
  }
}

// The largest amounts keep every grosz: the typed digits are stored as typed, never through
// a binary floating value (98765432109876.54 is 98765432109876.546875 as a double).
TEST(DataControls, FourteenDigitAmountsKeepEveryGrosz) {
  const std::pair<const char*, const char*> cases[] = {
      {"98 765 432 109 876,54", "   98765432109876.54"},
      {"99 999 999 999 999,99", "   99999999999999.99"},
      {"-98765432109876.54", "  -98765432109876.54"},
      {"12 345 678 901 234,565", "   12345678901234.57"},
  };
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    sample::Tables t(1);
    TKontrahent_Edycja form(t);
    form.eKwota->setFocus();
    form.eKwota->clear();
    ui::typeText(*form.eKwota, typed);
    EXPECT_FALSE(form.eKwota->holdsRefusedText());
    t.kontrah.post();
    EXPECT_EQ(t.kontrah.rawField(t.kontrah.fieldByName("KWOTA").index()), stored);
  }
}

TEST(DataControls, CalendarPopupWritesThePickedDate) {
  sample::Tables t(1);
  TKontrahent_Edycja form(t);
  ui::press(*reinterpret_cast<QAbstractButton*>(form.deData->button()));
  ASSERT_TRUE(form.deData->calendarOpen());
  EXPECT_EQ(form.deData->calendar()->selectedDate(), QDate(2024, 1, 2));
  emit form.deData->calendar()->clicked(QDate(2024, 2, 29));
  EXPECT_FALSE(form.deData->calendarOpen());
  EXPECT_EQ(form.deData->edit()->text().toStdString(), "29-02-2024");
  EXPECT_EQ(t.kontrah.fieldByName("DATA").asDate(), core::Date::fromYmd(2024, 2, 29));
  t.kontrah.cancel();
}

// A form's own handler of a radio item, connected after the group was made, reads the value
// the click wrote; an item of a lookup list clicked with the mouse is written as the
// keyboard's choice is.
TEST(DataControls, MouseChoiceIsWrittenBeforeTheFormsHandler) {
  sample::Tables t(1);
  TKontrahent_Edycja form(t);
  form.show();
  std::string widziany;
  QObject::connect(form.rgRodzaj->item(1), &QAbstractButton::clicked, &form,
                   [&] { widziany = t.kontrah.fieldByName("RODZAJ").asString(); });
  form.rgRodzaj->item(1)->click();
  EXPECT_EQ(widziany, "Z");
  form.lcKraj->showPopup();
  QAbstractItemView* widok = form.lcKraj->view();
  const QPointF srodek = widok->visualRect(widok->model()->index(2, 0)).center();
  for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(typ, srodek, widok->viewport()->mapToGlobal(srodek), Qt::LeftButton,
                  typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(widok->viewport(), &e);
  }
  EXPECT_EQ(t.kontrah.fieldByName("KRAJ").asString(), "CZ");
  t.kontrah.cancel();
}

TEST(DataControls, ReadOnlyControlDoesNotEdit) {
  sample::Tables t(1);
  TKontrahent_Edycja form(t);
  form.eNazwa->setFieldReadOnly(true);
  form.eNazwa->setText("zmiana");
  emit form.eNazwa->textEdited("zmiana");
  EXPECT_EQ(t.kontrah.state(), db::DataSetState::Browse);
  EXPECT_EQ(form.eNazwa->text().toStdString(), "Firma 001");
}

}  // namespace

// Month and day names are Polish whatever the system's locale: ctest runs this test once
// more under LANG=C (PolishLocale_C).
TEST(PolishLocale, CalendarNamesMonthsAndDaysInPolish) {
  sample::Tables t(1);
  TKontrahent_Edycja form(t);
  t.kontrah.edit();
  t.kontrah.fieldByName("DATA").setAsDate(core::Date::fromYmd(2014, 12, 15));
  form.show();
  ui::press(*reinterpret_cast<QAbstractButton*>(form.deData->button()));
  ASSERT_TRUE(form.deData->calendarOpen());
  QCalendarWidget& calendar = *form.deData->calendar();
  EXPECT_EQ(calendar.locale().language(), QLocale::Polish);
  QStringList buttons;
  for (auto* b : calendar.findChildren<QAbstractButton*>()) buttons << b->text();
  EXPECT_TRUE(buttons.contains(QString::fromUtf8("grudzień"))) << buttons.join('|').toStdString();
  auto* view = calendar.findChild<QAbstractItemView*>();
  ASSERT_NE(view, nullptr);
  QStringList days;  // the header row after the week numbers, Monday first
  for (int column = 1; column <= 7; ++column)
    days << view->model()->index(0, column).data().toString();
  EXPECT_EQ(days.join(' ').toStdString(), "pon. wt. śr. czw. pt. sob. niedz.");
  t.kontrah.cancel();
}
