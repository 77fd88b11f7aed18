// A table opened for writing goes into a file of its own folder only: a name linked to another
// company's file, a file with a second link, a name under a folder link and a pipe are refused
// at the open, naming the table, before any write outside a unit of work (a working row, a
// selection mark, an appended line, emptying a work table) reaches the other file. A link
// within the folder is followed, and any of them may still be read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/dbase/error.h"
#include "process_fixture.h"
#include "table_fixture.h"

namespace {

using namespace dbtest;
namespace fs = std::filesystem;

// The writes of the forms outside a unit: a row changed and posted, a row appended, the
// table emptied.
void writeThrough(db::Table& t) {
  t.first();
  t.edit();
  t.fieldByName("NAZWISKO").setAsString("Zmieniony");
  t.post();
  appendPeople(t, {{9, "Dopisany", {}}});
  t.emptyTable();
}

}  // namespace

TEST(DbaseTableFolder, AnOpenForWritingIsRefusedWhereTheFileLiesOutsideTheTablesFolder) {
  enum How { LinkedOut, SecondLink, UnderLinkedFolder, Pipe, LinkedWithin };
  struct Case {
    How how;
    const char* name;
    bool refused;
  };
  const Case cases[] = {
      {LinkedOut, "A.DBF", true},
      {SecondLink, "A.DBF", true},
      {UnderLinkedFolder, "dane/F2.DBF", true},
      {Pipe, "A.DBF", true},
      {LinkedWithin, "A.DBF", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.how));
    fixtures::TempFolder root;
    const std::string company = root.subfolder("F1");
    const std::string other = makePeople(root, {{1, "Cudzy", {}}}, "F2.DBF");
    if (c.how == LinkedWithin) root.subfolder("F1/rok");
    const std::string target =
        c.how == LinkedWithin ? makePeople(root, {{1, "Własny", {}}}, "F1/rok/A.DBF") : other;
    switch (c.how) {
      case LinkedOut:
      case LinkedWithin:
        fs::create_symlink(target, company + "/A.DBF");
        break;
      case SecondLink:
        fs::create_hard_link(other, company + "/A.DBF");
        break;
      case UnderLinkedFolder:
        fs::create_directory_symlink(root.path(), company + "/dane");
        break;
      case Pipe:
        ASSERT_EQ(mkfifo((company + "/A.DBF").c_str(), 0600), 0);
        break;
    }
    const std::string before = readBytes(target);
    const pid_t child = spawn([&] {
      db::Table t;
      t.setFolder(company);
      t.setTableName(c.name);
      try {
        t.open();
      } catch (const db::Error& e) {
        const bool named = core::fileNameOf(e.file()) == core::fileNameOf(c.name);
        _exit(e.kind() == db::ErrorKind::Outside && named ? 5 : 6);
      }
      writeThrough(t);
    });
    EXPECT_EQ(exitCode(child), c.refused ? 5 : 0);
    if (c.refused) {
      EXPECT_EQ(readBytes(target), before);
    } else {
      db::Table own;
      own.setFolder(company + "/rok");
      own.setTableName("A.DBF");
      own.open();
      EXPECT_EQ(own.recordCount(), 0) << "emptied through the link within the folder";
    }
  }
}

// Reading writes nothing: a table linked out of its folder is read; a pipe under a table's
// name is no table, refused at once instead of waiting for a writer.
TEST(DbaseTableFolder, ATableLinkedOutOfItsFolderIsStillReadAndAPipeIsNoTable) {
  fixtures::TempFolder root;
  const std::string company = root.subfolder("F1");
  makePeople(root, {{1, "Cudzy", {}}}, "F2.DBF");
  fs::create_symlink(root.file("F2.DBF"), company + "/A.DBF");
  db::Table t;
  t.setFolder(company);
  t.setTableName("A.DBF");
  t.setReadOnly(true);
  t.open();
  EXPECT_EQ(column(t, "NAZWISKO"), std::vector<std::string>{"Cudzy"});

  ASSERT_EQ(mkfifo((company + "/B.DBF").c_str(), 0600), 0);
  db::Table pipe;
  pipe.setFolder(company);
  pipe.setTableName("B.DBF");
  pipe.setReadOnly(true);
  try {
    pipe.open();
    ADD_FAILURE() << "a pipe opened as a table";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::Damaged);
  }
}
