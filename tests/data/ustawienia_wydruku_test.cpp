// The user's print settings: program state and the print-settings record into the values a
// printout takes.
#include <gtest/gtest.h>

#include "data/tworzenie_ksiegowosc.h"
#include "data/ustawienia_wydruku.h"
#include "fixtures/temp_folder.h"
#include "platform/dbase/table.h"

// Codes "0" and "2" have formats of their own. The empty code and the unknown "X" give the same
// Wmf as "1", so a missing setting still yields a usable format.
TEST(UstawieniaWydruku, FormatGrafikiJakZapisanyKod) {
  struct Przypadek {
    const char* kod;
    rep::PictureFormat format;
  } przypadki[] = {{"0", rep::PictureFormat::Bmp},
                   {"2", rep::PictureFormat::Jpeg},
                   {"1", rep::PictureFormat::Wmf},
                   {"", rep::PictureFormat::Wmf},
                   {"X", rep::PictureFormat::Wmf}};
  for (const auto& p : przypadki) EXPECT_EQ(formatGrafiki(p.kod), p.format) << p.kod;
}

// The same u passes through the whole test: program state fills it first, then the configuration
// record overwrites what it holds, so Jpeg from code "2" turns into Bmp once the record is read.
TEST(UstawieniaWydruku, StanProgramuIRekordKonfiguracjiDrukow) {
  StanProgramu stan;
  stan.podgladWydruku = false;
  stan.indeksDrukarki = 3;
  stan.wydrukDwustronny = true;
  stan.formatPlikuGraficznego = "2";
  rep::UserPrintSettings u = ustawieniaWydruku(stan);
  EXPECT_FALSE(u.preview);
  EXPECT_EQ(u.printerIndex, 3);
  EXPECT_TRUE(u.duplex);
  EXPECT_EQ(u.pictureFormat, rep::PictureFormat::Jpeg);
  EXPECT_FALSE(u.marginLeft.has_value());

  fixtures::TempFolder folder("tolmar-druk");
  db::Table druk("bKonfigDruki");
  druk.setFolder(folder.path());
  druk.setTableName("konfDruk.dbf");
  utworzKonfigDruki(druk, true);
  druk.open();
  // The defaults: normal mode, BMP, VAT-7 page 1 at 40 / 50.
  czytajKonfiguracjeDrukow(druk, u, "V71");
  EXPECT_FALSE(u.economy);
  EXPECT_EQ(u.pictureFormat, rep::PictureFormat::Bmp);
  EXPECT_EQ(u.marginLeft, 40);
  EXPECT_EQ(u.marginTop, 50);
  druk.edit();
  druk.fieldByName("WOszczedny").setAsString("O");
  druk.fieldByName("TypGrafika").setAsString("1");
  druk.fieldByName("PP_MarLeft").setAsInteger(300);
  druk.post();
  // The prefix selects the margin fields: "PP_" reads PP_MarLeft, just set to 300, and replaces
  // the 40 and 50 read for "V71". The top margin of 10 was not written here, so it comes from the
  // created record.
  czytajKonfiguracjeDrukow(druk, u, "PP_");
  EXPECT_TRUE(u.economy);
  EXPECT_EQ(u.pictureFormat, rep::PictureFormat::Wmf);
  EXPECT_EQ(u.marginLeft, 300);  // the printout takes it modulo 256
  EXPECT_EQ(u.marginTop, 10);
  druk.close();

  u.printerIndex = 5;
  // The opposite direction: the printer chosen in the settings, 5, replaces the 3 held in the
  // program state.
  zapamietajDrukarke(u, stan);
  EXPECT_EQ(stan.indeksDrukarki, 5);
}
