// The retry text of a command stands only for a failure a retry may mend.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/table_failure.h"

namespace table_failure_test {

namespace {

// A passing failure of a table or a file reads as the fixed text, damage by the table's name,
// and a failure of no table at all (a fault of the program) by its own text, never as a reason
// to retry.
TEST(TableFailure, RetryTextOnlyForAPassingFailureOfATableOrFile) {
  const std::string staly = "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !";
  struct Case {
    std::shared_ptr<const std::exception> failure;
    std::string text;
  } cases[] = {
      {std::make_shared<db::Error>("/srv/f/KONFIG.DBF", "x", db::ErrorKind::Locked), staly},
      {std::make_shared<db::Error>("/srv/f/KONFIG.DBF", "x", db::ErrorKind::RecordInUse), staly},
      {std::make_shared<db::Error>("/srv/f/KONFIG.DBF", "x", db::ErrorKind::Open), staly},
      {std::make_shared<db::Error>("/srv/f/KONFIG.DBF", "x", db::ErrorKind::Damaged),
       "Plik  KONFIG.DBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
       "bezpieczeństwa."},
      {std::make_shared<db::Error>("/srv/f/KONFIG.DBF", "x", db::ErrorKind::ReadOnly),
       "Plik  KONFIG.DBF  nie może być zapisany: folder lub nośnik jest tylko do odczytu."},
      {std::make_shared<core::FileError>("/srv/f/infoHtml.htm", "Cannot write"), staly},
      {std::make_shared<std::logic_error>("vector::_M_range_check"), "vector::_M_range_check"},
      {std::make_shared<std::runtime_error>("Błąd w nadaniu unikalnego numeru kontrahentowi!"),
       "Błąd w nadaniu unikalnego numeru kontrahentowi!"},
      {std::make_shared<std::runtime_error>(""), "Nieoczekiwany błąd programu."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::tableFailureText(*c.failure, staly), c.text);
    ui::GTestDriver driver;
    driver.onMessage("", ui::mrOk);
    ui::showTableFailure(*c.failure, staly);
    EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{c.text});
  }
}

}  // namespace

}  // namespace table_failure_test
