// The employer's dictionaries through their menu commands and the forms test driver: units
// with their spreadsheet, positions, leave codes, municipality codes, the minimum wage and the
// working-day calendar.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "app/xK_sKale.h"
#include "firma_kadr.h"
#include "fixtures/arkusz_xlrd.h"
#include "personnel/lD_DniRo.h"
#include "personnel/lG_Gminy.h"
#include "personnel/lK_Komor.h"
#include "personnel/lM_Minim.h"
#include "personnel/lT_Stano.h"
#include "personnel/lU_KUrlo.h"
#include "personnel/polecenia_kadr.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/qt_text.h"

namespace kadry_test {
namespace {

using Slowniki = Kadry;

// Replies are registered before mKomorkaOrganizacyjnaClick because the forms open and close inside
// that call. The three edit-form handlers are used in the order given, one per KlawNowy: AB
// refused then AB1 stored, AB1 refused as a duplicate, MAG stored. MAG is then deleted, so one row
// is left.
TEST_F(Slowniki, KomorkaNowaOdrzuconaPoprawionaUsunieta) {
  driver.onMessage(
      "Unikalny symbol  \"AB\"  komórki organizacyjnej jest nieprawidłowy lub powtórzony!  "
      "Sprawdź ...",
      ui::mrOk, 1);
  driver.onMessage(
      "Unikalny symbol  \"AB1\"  komórki organizacyjnej jest nieprawidłowy lub powtórzony!  "
      "Sprawdź ...",
      ui::mrOk, 1);
  driver.onMessage("Czy usunąć z tabeli pozycję:  \"Magazyn\" ?", ui::mrYes);
  // The returned handler copies the two pointers; they point to string literals, so they stay
  // valid when the form opens later.
  auto nowa = [](const char* symbol, const char* nazwa) {
    return [=](TKomorkaOrganizacyjna_Edycja& f) {
      ui::typeText(*f.EditSymbol, symbol);
      ui::typeText(*f.EditPola[0], nazwa);
      ui::press(*f.KlawZatwierdz);
    };
  };
  driver.onForm<TKomorkaOrganizacyjna_Edycja>(
      [](TKomorkaOrganizacyjna_Edycja& f) {
        ui::typeText(*f.EditSymbol, "ab");  // two characters: refused
        // The field turns typed lower case into capitals, which is why the expected refusal quotes
        // "AB".
        EXPECT_EQ(ui::ss(f.EditSymbol->text()), "AB");
        ui::press(*f.KlawZatwierdz);
        EXPECT_TRUE(f.focusWidget() == f.EditSymbol);
        // The refused text is selected: typing replaces it.
        EXPECT_EQ(ui::ss(f.EditSymbol->selectedText()), "AB");
        ui::typeText(*f.EditSymbol, "ab1");
        ui::typeText(*f.EditPola[0], "Biuro");
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TKomorkaOrganizacyjna_Edycja>(
      [](TKomorkaOrganizacyjna_Edycja& f) {
        // The first form has already stored AB1, so three characters are not enough: the symbol
        // must also be new.
        ui::typeText(*f.EditSymbol, "ab1");  // taken already
        ui::press(*f.KlawZatwierdz);
        EXPECT_FALSE(f.isHidden());
        // A refused form stays open, so the handler has to leave it by Escape, which stores
        // nothing.
        ui::pressKey(f, Qt::Key_Escape);
      },
      1);
  driver.onForm<TKomorkaOrganizacyjna_Edycja>(nowa("MAG", "Magazyn"), 1);
  driver.onForm<TKomorkaOrganizacyjna_Tabela>([](TKomorkaOrganizacyjna_Tabela& f) {
    for (int i = 0; i < 3; ++i) f.wzor->runCommand("KlawNowy");
    // The cursor is on the row added last, as the question naming "Magazyn" shows; the deletion
    // applies to that row.
    f.wzor->runCommand("KlawUsun");
    f.closeForm();
  });
  mKomorkaOrganizacyjnaClick();
  EXPECT_EQ(firma.kolumna("LPKOMORG.dBF", "KodKomorka"), (std::vector<std::string>{"AB1"}));
  EXPECT_EQ(firma.kolumna("LPKOMORG.dBF", "Nazwa"), (std::vector<std::string>{"Biuro"}));
  // The command closes the shared table when its form is done.
  EXPECT_FALSE(BazyLista->bKomorka.active());
}

// Two rows are stored directly, exported from the table form and read back with an independent
// reader, so the test checks the file itself and not the program's own view of it.
TEST_F(Slowniki, KomorkiWArkuszuCzytanymPrzezXlrd) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  db::Table& k = BazyLista->bKomorka;
  k.open();
  for (auto [kod, nazwa] : {std::pair{"001", "Zarząd"}, {"MAG", "Magazyn żywności"}}) {
    k.append();
    k.fieldByName("KodKomorka").setAsString(kod);
    k.fieldByName("Nazwa").setAsString(nazwa);
    k.post();
  }
  // The form works on this same table object, so the preparation closes it before the command
  // takes over.
  k.close();
  std::string komunikat;
  driver.onMessage("Czy wykonać zrzut do arkusza Excel \" Komórki organizacyjne \"  ?", ui::mrYes);
  driver.onMessage("\"Komórki organizacyjne\" zostały zapisane w pliku:", ui::mrOk);
  driver.onForm<TKomorkaOrganizacyjna_Tabela>([](TKomorkaOrganizacyjna_Tabela& f) {
    f.wzor->runCommand("KlawExcel");
    f.closeForm();
  });
  mKomorkaOrganizacyjnaClick();
  // PATH4 ends with the earlier installation's backslash: the file lies in that folder.
  const std::string plik =
      firma.eksport + "/Komórki_organizacyjne_" + core::Date::today().toString() + ".xls";
  // The name is the title with its blank turned into an underscore, then today's date. The
  // assertion stops the test here, before the reader is given a path that does not exist.
  ASSERT_TRUE(std::filesystem::exists(plik)) << plik;
  // Cells are keyed "row,column", counted from 1. Row 1 is the title, 2 a rule, 3 the headings, 4
  // a rule, then one row per unit and a closing rule.
  const auto m = fixtures::komorkiArkusza(plik);
  EXPECT_EQ(m.at("1,1"), "\" Komórki organizacyjne \"");
  std::string kreska;
  // The dash takes several bytes in UTF-8, so the string(count, char) constructor cannot build the
  // rule.
  for (int i = 0; i < 30; ++i) kreska += "—";
  EXPECT_EQ(m.at("2,1"), kreska);
  EXPECT_EQ(m.at("4,1"), kreska);
  EXPECT_EQ(m.at("3,1"), "Symbol");
  EXPECT_EQ(m.at("3,2"), "Nazwa komórki");
  // The leading zeros survive, so the symbol is written as text; as a number it would come back as
  // 1.
  EXPECT_EQ(m.at("5,1"), "001");
  EXPECT_EQ(m.at("6,2"), "Magazyn żywności");
  EXPECT_EQ(m.count("7,1"), 1u);  // the closing rule
  // Two units fill rows 5 and 6 and the rule takes row 7, so nothing may follow in row 8.
  EXPECT_EQ(m.count("8,1"), 0u);
}

// Unlike unit symbols, position symbols may be shorter than three characters: KS and K are both
// stored. The duplicate check ignores a leading blank, although the message quotes the text as
// entered.
TEST_F(Slowniki, StanowiskoSymbolPrzycietyINazwaDluga) {
  driver.onMessage("Unikalny symbol  \" KS\"  stanowiska jest nieprawidłowy lub powtórzony!",
                   ui::mrOk, 1);
  // 60 letters plus 17 characters make 77, long enough to show a name being cut on its way to the
  // file.
  const std::string dluga = std::string(60, 'x') + " kierownik sekcji";
  driver.onForm<TStanowiskaWFirmie_Edycja>(
      [&](TStanowiskaWFirmie_Edycja& f) {
        ui::typeText(*f.EditSymbol, "ks");
        ui::typeText(*f.EditPola[0], dluga);
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TStanowiskaWFirmie_Edycja>(
      [](TStanowiskaWFirmie_Edycja& f) {
        f.EditSymbol->setText(" KS");  // the stored symbol with a leading blank
        ui::press(*f.KlawZatwierdz);
        EXPECT_FALSE(f.isHidden());
        // setText replaces the whole content, so the blank goes too. No name is typed in this
        // form, yet the row is stored.
        f.EditSymbol->setText("K");
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TStanowiskaWFirmie_Tabela>([](TStanowiskaWFirmie_Tabela& f) {
    f.wzor->runCommand("KlawNowy");
    f.wzor->runCommand("KlawNowy");
    f.closeForm();
  });
  mStanowiskaClick();
  // The rows come back in order of entry; sorted by symbol, K would precede KS.
  EXPECT_EQ(firma.kolumna("LPSTANOW.dBF", "Kod_Stanow"), (std::vector<std::string>{"KS", "K"}));
  EXPECT_EQ(firma.kolumna("LPSTANOW.dBF", "Stanowisko").front(), dluga);
}

// One form first refuses code 5, then stores 6 as unpaid; a second form corrects that same row to
// paid.
TEST_F(Slowniki, KodUrlopuNowyNieplatnyIPoprawaNazwy) {
  driver.onMessage("Unikalny symbol urlopu został powtórzony lub jest nieprawidłowy!", ui::mrOk, 1);
  driver.onForm<TEdycja_KodyUrlopow>(
      [](TEdycja_KodyUrlopow& f) {
        // A new leave code starts as paid.
        EXPECT_TRUE(f.CheckBox1->isChecked());
        ui::typeText(*f.EditSymbol, "5");  // seeded already
        ui::press(*f.KlawZatwierdz);
        f.EditSymbol->setText("6");
        ui::typeText(*f.EditPola[0], "urlop szkoleniowy");
        f.CheckBox1->setChecked(false);
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TEdycja_KodyUrlopow>(
      [](TEdycja_KodyUrlopow& f) {
        // The code itself cannot be changed in a correction: its field is hidden, and only the
        // name and the paid mark remain.
        EXPECT_TRUE(f.EditSymbol->isHidden());
        EXPECT_FALSE(f.CheckBox1->isChecked());
        f.EditPola[0]->setText("urlop szkoleniowy płatny");
        f.CheckBox1->setChecked(true);
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TTabela_KodyUrlopow>([](TTabela_KodyUrlopow& f) {
    f.wzor->runCommand("KlawNowy");
    // The cursor stays on the new row, so the KlawPopraw below opens code 6 without any search.
    EXPECT_EQ(BazyLista->bUrlopKod.fieldByName("KodUrlopu").asString(), "6");
    EXPECT_EQ(BazyLista->bUrlopKod.fieldByName("CzyPlatny").asString(), "N");
    f.wzor->runCommand("KlawPopraw");
    f.closeForm();
  });
  mUrlopyClick();
  // This table is read from the program folder, passed explicitly, not through the employer's
  // object as in the tests above. Codes 1 to 5 are there beforehand.
  const auto kody = FirmaKadr::kolumna(firma.program, "URLOPKOD.dBF", "KodUrlopu");
  EXPECT_EQ(kody, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(FirmaKadr::kolumna(firma.program, "URLOPKOD.dBF", "CzyPlatny").back(), "T");
  EXPECT_EQ(FirmaKadr::kolumna(firma.program, "URLOPKOD.dBF", "Nazwa").back(),
            "urlop szkoleniowy płatny");
}

TEST_F(Slowniki, GminyWgNazwyIKodSiedmiocyfrowy) {
  driver.onMessage("Kod gminy został powtórzony lub jest nieprawidłowy!", ui::mrOk, 2);
  // With przyjeta false the handler expects the form to stay open after the refusal and must close
  // it by Escape; an accepted form closes by itself.
  auto gmina = [](const char* kod, const char* nazwa, const char* powiat, bool przyjeta) {
    return [=](TKodGminy_Edycja& f) {
      ui::typeText(*f.EditSymbol, kod);
      ui::typeText(*f.EditPola[0], nazwa);
      ui::typeText(*f.EditPola[1], powiat);
      ui::press(*f.KlawZatwierdz);
      if (!przyjeta) {
        EXPECT_FALSE(f.isHidden());
        ui::pressKey(f, Qt::Key_Escape);
      }
    };
  };
  driver.onForm<TKodGminy_Edycja>(gmina("1261011", "Tarnów", "tarnowski", true), 1);
  driver.onForm<TKodGminy_Edycja>(gmina("0201011", "Bielsko-Biała", "bielski", true), 1);
  driver.onForm<TKodGminy_Edycja>(gmina("1261011", "Tarnów", "tarnowski", false), 1);
  // Seven characters, but the sixth is a letter, so length alone does not make a code valid.
  driver.onForm<TKodGminy_Edycja>(gmina("12610A1", "Zła", "zły", false), 1);
  std::vector<std::string> kolejnosc;
  driver.onForm<TKodGminy_Tabela>([&](TKodGminy_Tabela& f) {
    for (int i = 0; i < 4; ++i) f.wzor->runCommand("KlawNowy");
    db::Table& t = BazyLista->bGminaKod;
    // The walk runs while the form is open, so it records the order the user sees.
    for (t.first(); !t.eof(); t.next()) kolejnosc.push_back(t.fieldByName("NazwaGminy").asString());
    f.closeForm();
  });
  mKodGminyClick();
  // Tarnów was entered first but comes second, so the order is by name. The two refused entries
  // left no rows.
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"Bielsko-Biała", "Tarnów"}));
}

TEST_F(Slowniki, PlacaMinimalnaOdrzuconaPonizejProgu) {
  // The three refusals are the missing date, the unfinished date and the amount 649,99.
  driver.onMessage("Wprowadzona data lub kwota wynagrodzenia są błędne!", ui::mrOk, 3);
  driver.onForm<TMinimalneWynagrodzenie_Edycja>(
      [](TMinimalneWynagrodzenie_Edycja& f) {
        ui::press(*f.KlawZatwierdz);                       // no date
        ui::typeText(*f.DataOdDnia->edit(), "01-01-201");  // half-typed: no date yet
        ui::press(*f.KlawZatwierdz);
        // Typing continues where it stopped, so "01-01-201" becomes 01-01-2017 and the date is no
        // longer a reason to refuse.
        ui::typeText(*f.DataOdDnia->edit(), "7");
        ui::typeText(*f.EditKwota, "649,99");
        // Leaving the field ends its editing before the button is pressed.
        f.EditKwota->clearFocus();
        ui::press(*f.KlawZatwierdz);
        EXPECT_FALSE(f.isHidden());
        // Typed text is added to what is there, so the refused amount has to be cleared first.
        // With the date unchanged, 2000 passes, which shows that the third refusal was about the
        // amount.
        f.EditKwota->clear();
        ui::typeText(*f.EditKwota, "2000");
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TMinimalneWynagrodzenie_Tabela>([](TMinimalneWynagrodzenie_Tabela& f) {
    // The cursor starts on the last row.
    EXPECT_EQ(BazyLista->bMinimalna.fieldByName("KMINIMALNA").asCurrency(),
              core::Currency::fromUnits(1850));
    f.pattern().runCommand("KlawNowy");
    f.closeForm();
  });
  mMinimalneWynagrodzenieClick();
  const auto kwoty = firma.kolumna("LPMINIMA.dBF", "KMINIMALNA");
  // Five rows exist beforehand and one is added; the refused attempts add none.
  ASSERT_EQ(kwoty.size(), 6u);
  EXPECT_EQ(firma.kolumna("LPMINIMA.dBF", "DATAODDNIA").back(), "01-01-2017");
}

// The calendar and the grid move each other: a date picked in one places the other, as long as the
// table has a row for that day.
TEST_F(Slowniki, KalendarzKrokiMiesiacaIRoku) {
  driver.onForm<TTabelaDniRobocze>([](TTabelaDniRobocze& f) {
    db::Table& t = BazyLista->bRobocze;
    // Reads the day at the table's cursor, so each call shows where the grid stands at that
    // moment.
    auto dzien = [&] { return t.fieldByName("DZIENWROKU").asDate(); };
    // The suggested date's row, the calendar and its caption on it.
    EXPECT_EQ(dzien(), core::Date::fromYmd(2012, 3, 15));
    EXPECT_EQ(f.Kalendarz->selectedDate(), QDate(2012, 3, 15));
    EXPECT_EQ(f.Kalendarz->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(ui::ss(f.Label1->text()), "15,  marzec,  2012");
    struct Krok {
      QPushButton* przycisk;
      core::Date po;
    };
    f.Kalendarz->setSelectedDate(QDate(2012, 1, 31));
    EXPECT_EQ(dzien(), core::Date::fromYmd(2012, 1, 31));
    ui::press(*f.NastepnyMiesiac);
    // February 2012 has no 31st, so the step stops at its last day, the 29th.
    EXPECT_EQ(dzien(), core::Date::fromYmd(2012, 2, 29));
    ui::press(*f.PoprzedniMiesiac);
    // The step back starts from the 29th; the earlier 31st is not remembered.
    EXPECT_EQ(dzien(), core::Date::fromYmd(2012, 1, 29));
    f.Kalendarz->setSelectedDate(QDate(2012, 2, 29));
    // 2013 was never filled: the calendar shows 28 February, the grid stays.
    ui::press(*f.NastepnyRok);
    EXPECT_EQ(f.Kalendarz->selectedDate(), QDate(2013, 2, 28));
    EXPECT_EQ(dzien(), core::Date::fromYmd(2012, 2, 29));
    EXPECT_EQ(ui::ss(f.Label1->text()), "28,  luty,  2013");
    // Pages of 20 rows, and the calendar follows the grid.
    ui::press(*f.pattern().navigationButton(ui::Navigation::PageForward));
    // Paging counts from the grid's own row, 29 February 2012, not from the 2013 date in the
    // calendar: 20 rows on is 20 March.
    EXPECT_EQ(dzien(), core::Date::fromYmd(2012, 3, 20));
    EXPECT_EQ(f.Kalendarz->selectedDate(), QDate(2012, 3, 20));
    ui::press(*f.pattern().navigationButton(ui::Navigation::First));
    EXPECT_EQ(dzien(), core::Date::fromYmd(2012, 1, 1));
    // A holiday made a working day of the base plan only.
    auto& m = f.TabelaDokument->gridModel();
    m.setData(m.index(0, 1), QString("8"), Qt::EditRole);
    // Moving to the next row leaves the edited one before the form closes; the file is checked
    // afterwards.
    ui::press(*f.pattern().navigationButton(ui::Navigation::Next));
    f.closeForm();
  });
  mKalendarzDniRoboczychClick();
  // A separate table object reads the stored file, and opening it puts the cursor on the first
  // row, 1 January, the one edited above.
  db::Table t;
  t.setFolder(firma.program);
  t.setTableName("LPDNIROB.dBF");
  t.open();
  EXPECT_EQ(t.fieldByName("LICZBAGODZ").asCurrency(), core::Currency::fromUnits(8));
  EXPECT_EQ(t.fieldByName("LICZBAGOD1").asCurrency(), core::Currency{});
  t.close();
  EXPECT_EQ(firma.kolumna("LPDNIROB.dBF", "NAZWADNIA").front(), "Nowy Rok");
}

TEST_F(Slowniki, KalendarzBezDniaPodpowiadanegoNaOstatnimWierszu) {
  // The suggested date must be set before the command, since the form takes its starting row from
  // it. The table ends with 2012, so no row matches, and the calendar follows the last row instead
  // of showing 2015.
  MKsiega().dataPodpowiadana = core::Date::fromYmd(2015, 6, 1);
  driver.onForm<TTabelaDniRobocze>([](TTabelaDniRobocze& f) {
    EXPECT_EQ(BazyLista->bRobocze.fieldByName("DZIENWROKU").asDate(),
              core::Date::fromYmd(2012, 12, 31));
    EXPECT_EQ(f.Kalendarz->selectedDate(), QDate(2012, 12, 31));
    f.closeForm();
  });
  mKalendarzDniRoboczychClick();
}

}  // namespace
}  // namespace kadry_test
