// Message boxes in the system's shape and the fixed failure texts, answered by the driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <stdexcept>

#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/messages.h"

namespace {

TEST(Messages, ShapesOfTheSystemsBoxes) {
  // One row per box function: how to show it, then what the driver must have recorded about the
  // box.
  struct Case {
    const char* what;
    // Gives every function one signature. Those whose result is not used here are wrapped to
    // return mrOk, and for them the recorded title, buttons and answer carry the check.
    std::function<int()> show;
    std::string title;
    ui::Buttons buttons;
    // Kept apart from the answer, and in the question rows set to a different button, so that a
    // box returning its default instead of the driver's answer would be caught.
    int defaultButton;
    int answer;
    int returned;
  } cases[] = {
      {"info",
       [] {
         ui::info("i");
         return ui::mrOk;
       },
       "System\"TOLMAR\"", ui::Buttons::Ok, ui::mrOk, ui::mrOk, ui::mrOk},
      {"error",
       [] {
         ui::error("i");
         return ui::mrOk;
       },
       "System\"TOLMAR\"", ui::Buttons::Ok, ui::mrOk, ui::mrOk, ui::mrOk},
      {"warning",
       [] {
         ui::warning("i");
         return ui::mrOk;
       },
       "Ostrzeżenie", ui::Buttons::Ok, ui::mrOk, ui::mrOk, ui::mrOk},
      {"notice",
       [] {
         ui::notice("i");
         return ui::mrOk;
       },
       "Komunikat", ui::Buttons::Ok, ui::mrOk, ui::mrOk, ui::mrOk},
      {"ask default No", [] { return ui::ask("i"); }, "Potwierdzenie", ui::Buttons::YesNo, ui::mrNo,
       ui::mrYes, ui::mrYes},
      {"ask default Yes, application title",
       [] { return ui::ask("i", ui::mrYes, ui::applicationTitle()); }, "System\"TOLMAR\"",
       ui::Buttons::YesNo, ui::mrYes, ui::mrNo, ui::mrNo},
      {"yes/no/cancel", [] { return ui::askYesNoCancel("i"); }, "Potwierdzenie",
       ui::Buttons::YesNoCancel, ui::mrYes, ui::mrCancel, ui::mrCancel},
      {"network", [] { return ui::askNetwork("i"); }, "Komunikat sieciowy", ui::Buttons::YesNo,
       ui::mrYes, ui::mrNo, ui::mrNo},
  };
  for (const auto& c : cases) {
    // A new driver for each row keeps the rule and the recorded messages of one box from reaching
    // the next, so messages() must hold exactly one entry.
    ui::GTestDriver driver;
    driver.onMessage("i", c.answer);
    EXPECT_EQ(c.show(), c.returned) << c.what;
    // Stops the test here on a mismatch, since the next line reads element 0.
    ASSERT_EQ(driver.messages().size(), 1u) << c.what;
    const auto& m = driver.messages()[0];
    EXPECT_EQ(m.title, c.title) << c.what;
    EXPECT_EQ(m.buttons, c.buttons) << c.what;
    EXPECT_EQ(m.defaultButton, c.defaultButton) << c.what;
    EXPECT_EQ(m.answer, c.answer) << c.what;
  }
}

TEST(Messages, FixedFailureTexts) {
  EXPECT_EQ(ui::openFailedText("KONFIG.DBF"), "Błąd otwarcia:  KONFIG.DBF  Powtórz za chwilę  ...");
  EXPECT_EQ(ui::writeFailedText("STY2024.dBF"), "Błąd zapisu:  STY2024.dBF");
  EXPECT_EQ(ui::databaseUnavailableText("konfiguracją Systemu"),
            "Baza danych (z konfiguracją Systemu) jest niedostępna !    Powtórz za chwilę  ...");
  ui::GTestDriver driver;
  // Given without a count, this one rule serves all three boxes below.
  driver.onMessage("", ui::mrOk);
  ui::showOpenFailed("a.dbf");
  ui::showWriteFailed("b.dbf");
  ui::showDatabaseUnavailable("c");
  // Compares the whole list, so the boxes must show exactly the texts of the matching text
  // functions, in the order of the calls and with nothing in between.
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{ui::openFailedText("a.dbf"), ui::writeFailedText("b.dbf"),
                                      ui::databaseUnavailableText("c")}));
}

// The first question contains "usunąć" and uses up the rule limited to one answer, giving Yes. The
// same question asked again falls through to the second rule and gets No. A rule matches on a part
// of the text, not on the whole of it.
TEST(Messages, RulesAreTakenInOrderAndCountDown) {
  ui::GTestDriver driver;
  driver.onMessage("usunąć", ui::mrYes, 1);
  driver.onMessage("", ui::mrNo);
  EXPECT_EQ(ui::ask("Czy usunąć ?"), ui::mrYes);
  EXPECT_EQ(ui::ask("Czy usunąć ?"), ui::mrNo);
  EXPECT_EQ(ui::ask("Inne"), ui::mrNo);
}

TEST(Messages, UnexpectedBoxOrImpossibleAnswerIsReported) {
  // The failures are wanted here, so the test uses a TestDriver and counts them through
  // failures().
  ui::TestDriver driver;
  // Unexpected: the answer that does the least.
  EXPECT_EQ(ui::ask("Czy usunąć wszystko ?", ui::mrYes), ui::mrNo);
  // With three buttons the least harmful answer is Cancel, not No. The question before it had Yes
  // as its default and still got No, so the default button plays no part in this choice.
  EXPECT_EQ(ui::askYesNoCancel("Zapisać ?"), ui::mrCancel);
  ui::info("Koniec");
  // One failure for each of the three boxes above. The assertion also guards the read of element 0
  // below.
  ASSERT_EQ(driver.failures().size(), 3u);
  EXPECT_NE(driver.failures()[0].find("Czy usunąć wszystko ?"), std::string::npos);
  // Yes is not a button of the information box that follows. The box is expected by this rule, yet
  // it adds a fourth failure and is recorded with mrOk, the one answer it can give.
  driver.onMessage("", ui::mrYes);
  ui::info("Tylko OK");
  EXPECT_EQ(driver.failures().size(), 4u);
  EXPECT_EQ(driver.messages().back().answer, ui::mrOk);
}

}  // namespace

TEST(Messages, EngineFailuresReadInPolishNamingOnlyTheFile) {
  // The folders and the apostrophe are there to be dropped: the expected texts below carry
  // KONTRAH.DBF alone.
  const std::string path = "/srv/firma/O'Brien/KONTRAH.DBF";
  struct Case {
    db::ErrorKind kind;
    std::string text;
  } cases[] = {
      {db::ErrorKind::Open, "Błąd otwarcia:  KONTRAH.DBF  Powtórz za chwilę  ..."},
      {db::ErrorKind::Missing,
       "Brak pliku  KONTRAH.DBF  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa."},
      {db::ErrorKind::Write, "Błąd zapisu:  KONTRAH.DBF"},
      {db::ErrorKind::RecordInUse,
       "Informacje w tabeli  KONTRAH.DBF  są zmieniane przez innego operatora!\nPowtórz za chwilę  "
       "..."},
      {db::ErrorKind::Locked,
       "Tabela  KONTRAH.DBF  jest zablokowana przez inne stanowisko.\nPowtórz za chwilę  ..."},
      {db::ErrorKind::Damaged,
       "Plik  KONTRAH.DBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
       "bezpieczeństwa."},
      {db::ErrorKind::ReadOnly,
       "Plik  KONTRAH.DBF  nie może być zapisany: folder lub nośnik jest tylko do odczytu."},
      {db::ErrorKind::Outside,
       "Plik  KONTRAH.DBF  jest dowiązaniem do pliku spoza folderu firmy: zmiany w nim nie są "
       "zapisywane.\nUmieść plik tabeli w folderze firmy ..."},
      {db::ErrorKind::Read, "Błąd odczytu:  KONTRAH.DBF"},
      {db::ErrorKind::Expression, "Błędny warunek wyboru danych z tabeli:  KONTRAH.DBF"},
      {db::ErrorKind::Other, "Błąd pracy z tabelą:  KONTRAH.DBF"},
  };
  // The English message passed to the error appears in none of the expected texts, so the wording
  // must come from the kind and the file name.
  for (const Case& c : cases)
    EXPECT_EQ(ui::errorText(db::Error(path, "Cannot do it", c.kind)), c.text);
  // A path without a folder part is used whole as the name.
  EXPECT_EQ(ui::errorText(db::Error("KASA.DBF", "x", db::ErrorKind::Write)),
            "Błąd zapisu:  KASA.DBF");
  // A full disk names the folder, not a file the user may never see.
  EXPECT_EQ(
      ui::errorText(db::Error("/srv/f/unit-a-1-2-3.journal2.tmp", "x", db::ErrorKind::DiskFull)),
      "Zapis nie jest możliwy: brak miejsca na dysku w folderze  /srv/f\n"
      "Zwolnij miejsce na dysku i powtórz ...");
}

// A file refused as lying outside the company folder is named by what it is: a journal of the
// folder with a second name (the opening's own words, and what it stops), a table of the folder
// with a second name, or a link to a file elsewhere; each with its remedy.
TEST(Messages, AFileOutsideTheFolderIsNamedByWhatItIs) {
  // Two folders play two companies. Hard links cannot cross file systems, so both have to lie on
  // the same one.
  fixtures::TempFolder firma, inna;
  const std::string journal = firma.file("unit-stanowisko-12-345-6.journal2");
  const std::string tabela = firma.file("KONTRAH.DBF");
  const std::string obca = inna.file("ROZ2024.DBF");
  // The files must exist before link() can give them a second name.
  for (const std::string& p : {journal, tabela, obca}) core::writeFile(p, "x");
  // After this the same file is reachable from both folders, and neither name is the original one.
  // Unlike a symbolic link, the name in the company folder gives no sign of it; only the file's
  // link count does.
  ASSERT_EQ(link(journal.c_str(), inna.file("unit-stanowisko-12-345-6.journal2").c_str()), 0);
  ASSERT_EQ(link(tabela.c_str(), inna.file("KONTRAH.DBF").c_str()), 0);
  // The company folder holds only the link here, while the data stays in the other folder. That is
  // why its remedy is to bring the file in, not to remove a second name.
  std::filesystem::create_symlink(obca, firma.file("ROZ2024.DBF"));
  // The three rows share one kind and one message, so the text has to depend on the file itself.
  // KONTRAH.DBF shows it: for the same kind it got the link wording in the test above and gets the
  // second name wording here.
  const struct {
    std::string path, text;
  } cases[] = {
      {journal,
       "Plik  unit-stanowisko-12-345-6.journal2  w folderze firmy ma drugą nazwę (dowiązanie), "
       "być może w folderze innej firmy: dopóki ją ma, zmiany w tabelach, które wskazuje, nie są "
       "zapisywane.\nUsuń jego drugą nazwę ..."},
      {tabela,
       "Plik  KONTRAH.DBF  w folderze firmy ma drugą nazwę (dowiązanie), być może w folderze "
       "innej firmy: zmiany w nim nie są zapisywane.\nUsuń jego drugą nazwę lub zastąp go w "
       "folderze firmy jego kopią ..."},
      {firma.file("ROZ2024.DBF"),
       "Plik  ROZ2024.DBF  jest dowiązaniem do pliku spoza folderu firmy: zmiany w nim nie są "
       "zapisywane.\nUmieść plik tabeli w folderze firmy ..."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::errorText(db::Error(c.path, "Outside", db::ErrorKind::Outside)), c.text);
}

// A failure no retry mends ends a retry loop at once with its own text; any other failure asks
// the question, and a command's fixed text stands for it.
TEST(Messages, NoRetryQuestionAfterDamage) {
  // Serves both as the question passed to askRetry and as the pattern of the driver's first rule.
  const std::string pytanie = "Brak dostępu do bazy danych.   Spróbować ponownie?";
  struct Case {
    db::ErrorKind kind;
    std::string shown;  // the text of the one box shown
    // Also tells which text failureText must choose: the command's own when true, the one derived
    // from the error when false.
    bool retried;
  } cases[] = {
      {db::ErrorKind::Damaged,
       "Plik  FAKNAGL.DBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
       "bezpieczeństwa.",
       false},
      {db::ErrorKind::ReadOnly,
       "Plik  FAKNAGL.DBF  nie może być zapisany: folder lub nośnik jest tylko do odczytu.", false},
      {db::ErrorKind::Locked, pytanie, true},
      {db::ErrorKind::Open, pytanie, true},
  };
  for (const Case& c : cases) {
    ui::GTestDriver driver;
    // Must come before the general rule, because rules are tried in order and the question needs
    // Yes, while a plain failure box can only be answered with OK.
    driver.onMessage(pytanie, ui::mrYes);
    driver.onMessage("", ui::mrOk);
    const db::Error e("/srv/f/FAKNAGL.DBF", "x", c.kind);
    // For Locked the question is shown and its Yes comes back as true. For Damaged the failure
    // text is shown instead and the result is false, which ends the caller's loop.
    EXPECT_EQ(ui::askRetry(e, pytanie), c.retried);
    // Exactly one box per failure: the question never follows the text of a failure that cannot be
    // retried, and the failure text never precedes the question.
    EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{c.shown});
    EXPECT_EQ(ui::failureText(e, "Błąd zapisu:  FAKNAGL.DBF"),
              c.retried ? "Błąd zapisu:  FAKNAGL.DBF" : c.shown);
  }
  // A fault of the program is no passing failure of a table: not the command's retry text.
  EXPECT_EQ(ui::failureText(std::runtime_error("x"), "stały"), "Nieoczekiwany błąd programu.");
  // The second argument is the kind to fall back on. EROFS and EACCES turn it into ReadOnly,
  // ENOSPC and EDQUOT into DiskFull, while ENOENT leaves the given Open as it was.
  EXPECT_EQ(db::writeFailureKind(EROFS, db::ErrorKind::Open), db::ErrorKind::ReadOnly);
  EXPECT_EQ(db::writeFailureKind(EACCES, db::ErrorKind::Write), db::ErrorKind::ReadOnly);
  EXPECT_EQ(db::writeFailureKind(ENOENT, db::ErrorKind::Open), db::ErrorKind::Open);
  EXPECT_EQ(db::writeFailureKind(ENOSPC, db::ErrorKind::Write), db::ErrorKind::DiskFull);
  EXPECT_EQ(db::writeFailureKind(EDQUOT, db::ErrorKind::Write), db::ErrorKind::DiskFull);
  // An open that failed: only a file that is there and held may pass.
  const struct {
    int error;
    // Matters for EACCES: refused for reading it is a Read failure, refused for writing it means
    // ReadOnly. ENOENT and EMFILE give the same kind either way.
    bool toWrite;
    db::ErrorKind kind;
  } otwarcia[] = {
      {ENOENT, false, db::ErrorKind::Missing},  {ENOENT, true, db::ErrorKind::Missing},
      {ENOTDIR, false, db::ErrorKind::Missing}, {EACCES, false, db::ErrorKind::Read},
      {EACCES, true, db::ErrorKind::ReadOnly},  {EROFS, true, db::ErrorKind::ReadOnly},
      {EIO, false, db::ErrorKind::Read},        {EMFILE, false, db::ErrorKind::Open},
      {EMFILE, true, db::ErrorKind::Open},      {ENOSPC, true, db::ErrorKind::DiskFull},
      {EISDIR, true, db::ErrorKind::Damaged},
  };
  // The table has no text column, so the error number and the mode are printed to identify a
  // failing row.
  for (const auto& o : otwarcia)
    EXPECT_EQ(db::openFailureKind(o.error, o.toWrite), o.kind) << o.error << " " << o.toWrite;
}
