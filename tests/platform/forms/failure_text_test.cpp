// The retry text of a command stands only for a failure a retry may mend; every other failure
// reads by its cause, in Polish.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/file_name.h"
#include "platform/core/files.h"
#include "platform/core/user_error.h"
#include "platform/dbase/error.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/messages.h"

namespace failure_text_test {

namespace {

std::shared_ptr<const std::exception> tabela(db::ErrorKind kind) {
  return std::make_shared<db::Error>("/srv/f/KONFIG.DBF", "Cannot do it", kind);
}

// Every kind of the engine's failure, a file's failure, the user's message and a fault of the
// program: the command's fixed text only where another workstation holds the table now.
TEST(FailureText, EveryKindOfFailureReadsByItsCause) {
  const std::string staly =
      "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !    Powtórz za chwilę  ...";
  struct Case {
    std::shared_ptr<const std::exception> failure;
    std::string text;
    bool retry;  // a retry may mend it: askRetry asks
  } cases[] = {
      {tabela(db::ErrorKind::Open), staly, true},
      {tabela(db::ErrorKind::Locked), staly, true},
      {tabela(db::ErrorKind::RecordInUse), staly, true},
      {tabela(db::ErrorKind::Missing),
       "Brak pliku  KONFIG.DBF  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.", false},
      {tabela(db::ErrorKind::Damaged),
       "Plik  KONFIG.DBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
       "bezpieczeństwa.",
       false},
      {tabela(db::ErrorKind::ReadOnly),
       "Plik  KONFIG.DBF  nie może być zapisany: folder lub nośnik jest tylko do odczytu.", false},
      {tabela(db::ErrorKind::DiskFull),
       "Zapis nie jest możliwy: brak miejsca na dysku w folderze  /srv/f\nZwolnij miejsce na "
       "dysku i powtórz ...",
       false},
      {tabela(db::ErrorKind::Replaced),
       "Plik  KONFIG.DBF  został zastąpiony przez inny program w czasie pracy (np. odtworzenie "
       "danych).\nZmiany nie zostały zapisane. Otwórz firmę ponownie.",
       false},
      {tabela(db::ErrorKind::Read), "Błąd odczytu:  KONFIG.DBF", false},
      {tabela(db::ErrorKind::Write), "Błąd zapisu:  KONFIG.DBF", false},
      {tabela(db::ErrorKind::Expression), "Błędny warunek wyboru danych z tabeli:  KONFIG.DBF",
       false},
      {tabela(db::ErrorKind::Other), "Błąd pracy z tabelą:  KONFIG.DBF", false},
      {std::make_shared<core::FileError>("/srv/f/infoHtml.htm", "cannot write (EIO)"),
       "Operacja na pliku  /srv/f/infoHtml.htm  nie powiodła się.", false},
      {std::make_shared<core::FileNameTooLong>("/srv/f/" + std::string(300, 'a'), 300, 255),
       "Nazwa pliku  \"" + std::string(300, 'a') +
           "\"  jest za długa: ma 300 bajtów, a system plików pozwala najwyżej na 255!  Plik nie "
           "został zapisany, skróć jego nazwę ...",
       false},
      {std::make_shared<core::UserError>("Błąd w nadaniu unikalnego numeru kontrahentowi!"),
       "Błąd w nadaniu unikalnego numeru kontrahentowi!", false},
      // A fault of the program: never the library's English line, nor a reason to retry.
      {std::make_shared<std::out_of_range>("Currency::fromDouble out of range"),
       "Nieoczekiwany błąd programu.", false},
      {std::make_shared<std::logic_error>("vector::_M_range_check"), "Nieoczekiwany błąd programu.",
       false},
      {std::make_shared<std::runtime_error>("printer cannot start"), "Nieoczekiwany błąd programu.",
       false},
      {std::make_shared<core::UserError>(""), "Nieoczekiwany błąd programu.", false},
  };
  const std::string pytanie = "Brak dostępu do bazy danych.   Spróbować ponownie?";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure->what());
    EXPECT_EQ(ui::failureText(*c.failure, staly), c.text);
    EXPECT_EQ(ui::isPassingFailure(*c.failure), c.retry);
    {
      ui::GTestDriver driver;
      driver.onMessage("", ui::mrOk);
      ui::showFailure(*c.failure, staly);
      EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{c.text});
    }
    {
      // The retry question only for a passing failure; any other is shown once and ends it.
      ui::GTestDriver driver;
      driver.onMessage(pytanie, ui::mrYes);
      driver.onMessage("", ui::mrOk);
      EXPECT_EQ(ui::askRetry(*c.failure, pytanie), c.retry);
      EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{c.retry ? pytanie : c.text});
    }
  }
  // Without a fixed text of its command a passing failure reads as the engine's own retry text.
  EXPECT_EQ(ui::failureText(*tabela(db::ErrorKind::Locked), ""),
            "Tabela  KONFIG.DBF  jest zablokowana przez inne stanowisko.\nPowtórz za chwilę  ...");
}

// A failure a routine kept to be shown after its walk reads as it would have when thrown.
TEST(FailureText, KeptFailureReadsAsWhenThrown) {
  auto kept = [](auto thrower) {
    try {
      thrower();
    } catch (...) {
      return std::current_exception();
    }
    return std::exception_ptr();
  };
  const std::string staly =
      "Błąd w przygotowaniu pomocniczej (1) bazy danych.  Spróbuj ponownie ...";
  EXPECT_EQ(ui::failureText(
                kept([] { throw db::Error("/f/LUT2012.dBF", "x", db::ErrorKind::Open); }), staly),
            staly);
  EXPECT_EQ(
      ui::failureText(kept([] { throw db::Error("/f/LUT2012.dBF", "x", db::ErrorKind::Damaged); }),
                      staly),
      "Plik  LUT2012.dBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
      "bezpieczeństwa.");
  EXPECT_EQ(ui::failureText(kept([] { throw 42; }), staly), "Nieoczekiwany błąd programu.");
  EXPECT_EQ(ui::failureText(std::exception_ptr(), staly), "Nieoczekiwany błąd programu.");
}

}  // namespace

}  // namespace failure_text_test
