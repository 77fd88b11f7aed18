// The table guard of commands: tables opened in order, the first failure shown in its fixed
// text, every table closed when the command ends, also when it ends by an exception.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/files.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "sample_forms.h"

namespace {

TEST(TableGuard, OpensInOrderAndClosesEveryTable) {
  sample::Tables t(2);
  t.kontrah.close();
  t.kraje.close();
  ui::GTestDriver driver;
  {
    ui::TableGuard guard({{&t.kontrah}, {&t.kraje, {}, true}});
    EXPECT_TRUE(guard.ok());
    EXPECT_TRUE(t.kontrah.active());
    EXPECT_TRUE(t.kraje.active());
    EXPECT_TRUE(t.kraje.exclusive());
  }
  EXPECT_FALSE(t.kontrah.active());
  EXPECT_FALSE(t.kraje.active());
  EXPECT_FALSE(t.kraje.exclusive());  // shared again for the next command
  EXPECT_TRUE(driver.messages().empty());
}

TEST(TableGuard, FirstFailureEndsTheOpeningWithItsMessage) {
  sample::Tables t(1);
  t.kontrah.close();
  t.kraje.close();
  db::Table missing("bKonfig");
  missing.setFolder(t.folder.path());
  missing.setTableName("KONFIG.DBF");
  db::Table missing2("bRejestr");
  missing2.setFolder(t.folder.path());
  missing2.setTableName("REJESTR.DBF");
  // The command's fixed text for a table another holder has open alone, the file named as
  // missing when there is none.
  struct Case {
    bool held;
    std::string failureText;
    std::string shown;
  } cases[] = {
      {true, "", "Błąd otwarcia:  KONFIG.DBF  Powtórz za chwilę  ..."},
      {true, ui::databaseUnavailableText("konfiguracją Systemu"),
       "Baza danych (z konfiguracją Systemu) jest niedostępna !    Powtórz za chwilę  ..."},
      {false, ui::databaseUnavailableText("konfiguracją Systemu"),
       "Brak pliku  KONFIG.DBF  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa."},
  };
  for (const auto& c : cases) {
    ui::GTestDriver driver;
    driver.onMessage("", ui::mrOk);
    db::Table holder("bKonfigGdzieIndziej");
    if (c.held) {
      core::copyFile(t.kraje.path(), missing.path());
      holder.setFolder(t.folder.path());
      holder.setTableName("KONFIG.DBF");
      holder.setExclusive(true);
      holder.open();
    } else {
      core::removeFile(missing.path());
    }
    {
      ui::TableGuard guard({{&t.kontrah}, {&missing, c.failureText}, {&missing2}, {&t.kraje}});
      EXPECT_FALSE(guard.ok());
      EXPECT_EQ(guard.failedTable(), &missing);
      EXPECT_TRUE(t.kontrah.active());
      EXPECT_FALSE(t.kraje.active());  // not reached
      EXPECT_FALSE(guard.open(t.kraje));
      EXPECT_FALSE(t.kraje.active());
    }
    EXPECT_FALSE(t.kontrah.active());
    EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{c.shown});
  }
}

// A damaged table is said as damage, not in the command's retry wording.
TEST(TableGuard, DamagedTableIsNamedAsDamaged) {
  sample::Tables t(1);
  t.kontrah.close();
  t.kraje.close();
  core::writeFile(t.kraje.path(), core::readFile(t.kraje.path()).substr(0, 20));
  ui::GTestDriver driver;
  driver.onMessage("", ui::mrOk);
  {
    ui::TableGuard guard({{&t.kontrah}, {&t.kraje, ui::databaseUnavailableText("krajami")}});
    EXPECT_FALSE(guard.ok());
    EXPECT_EQ(guard.failedTable(), &t.kraje);
  }
  EXPECT_EQ(driver.messageTexts(),
            std::vector<std::string>{"Plik  " + t.kraje.tableName() +
                                     "  jest uszkodzony i nie może być odczytany.\nOdtwórz go z "
                                     "kopii bezpieczeństwa."});
}

TEST(TableGuard, ClosesWhenTheCommandThrows) {
  sample::Tables t(1);
  t.kontrah.close();
  try {
    ui::TableGuard guard;
    ASSERT_TRUE(guard.open(t.kontrah, {}, true));
    throw std::runtime_error("w trakcie");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(t.kontrah.active());
  EXPECT_FALSE(t.kontrah.exclusive());
}

}  // namespace
