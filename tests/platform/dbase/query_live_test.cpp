// A live one-table result writes its edits through to the table file.
#include <gtest/gtest.h>

#include "fixtures/temp_folder.h"
#include "platform/dbase/error.h"
#include "platform/dbase/query.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"
#include "query_fixture.h"

namespace {

using db::FieldDef;
using querytest::Record;

// No record written in SetUp() gives KWOTA a value, so only the row appended by a test has an
// amount.
const std::vector<FieldDef> kList = {
    FieldDef::character("NAZWISKO", 30),
    FieldDef::character("KOMORKAORG", 5),
    FieldDef::character("LPMCWYPLA", 2),
    FieldDef::currency("KWOTA", 2),
};

// The folder is a plain member, so each test gets its own copy of the table and may write to it
// without disturbing the others.
class QueryLive : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file name is in lower case while the queries and stored() ask for LISTA.DBF, so the
    // tests also rely on the lookup ignoring letter case.
    path_ = folder_.file("lista.dbf");
    querytest::writeTable(
        path_, kList,
        {Record{{{"NAZWISKO", "Nowak"}, {"KOMORKAORG", "K1"}, {"LPMCWYPLA", "04"}}},
         Record{{{"NAZWISKO", "Kowalski"}, {"KOMORKAORG", "K2"}, {"LPMCWYPLA", "03"}}},
         Record{{{"NAZWISKO", "Nowak"}, {"KOMORKAORG", "K3"}, {"LPMCWYPLA", "03"}}}});
  }

  // The table's column in record order.
  std::vector<std::string> stored(const std::string& field) {
    // A second data set opened on the file gives what was written there, not what the query holds
    // in its own rows. The tests call it while the query is still open.
    db::Table t("bListaPlac");
    t.setFolder(folder_.path());
    t.setTableName("LISTA.DBF");
    t.open();
    std::vector<std::string> values;
    for (t.first(); !t.eof(); t.next()) values.push_back(t.fieldByName(field).asString());
    return values;
  }

  fixtures::TempFolder folder_{"querylive"};
  std::string path_;
};

TEST_F(QueryLive, EditOfAnOrderedRowWritesItsSourceRecord) {
  db::Query q("bQueryPomoc");
  q.requestLive = true;
  q.addSql("SELECT NAZWISKO, KOMORKAORG, LPMCWYPLA FROM " + db::quote(folder_.file("LISTA.DBF")));
  q.addSql("WHERE (NAZWISKO=:n)");
  q.addSql("ORDER BY LPMCWYPLA");
  q.setParam(0, std::string("Nowak"));
  q.open();
  // Records 1 and 3 match. Their LPMCWYPLA values are "04" and "03", so row 1 of the result is
  // record 3 and row 2 is record 1.
  ASSERT_EQ(q.recordCount(), 2);
  EXPECT_EQ(q.fieldByName("KOMORKAORG").asString(), "K3");  // record 3 comes first
  q.edit();
  q.fieldByName("KOMORKAORG").setAsString("K9");
  EXPECT_EQ(q.state(), db::DataSetState::Edit);
  q.post();
  EXPECT_EQ(q.state(), db::DataSetState::Browse);
  EXPECT_EQ(q.fieldByName("KOMORKAORG").asString(), "K9");
  // Writing by row number instead of by source record would have put K9 in place of K1.
  EXPECT_EQ(stored("KOMORKAORG"), (std::vector<std::string>{"K1", "K2", "K9"}));
  EXPECT_EQ(stored("LPMCWYPLA"), (std::vector<std::string>{"04", "03", "03"}));

  q.next();
  q.edit();
  q.fieldByName("KOMORKAORG").setAsString("K7");
  q.cancel();
  // Row 2 is record 1, so cancel() brings back K1, and K7 reaches neither the row nor the file.
  EXPECT_EQ(q.fieldByName("KOMORKAORG").asString(), "K1");
  EXPECT_EQ(stored("KOMORKAORG"), (std::vector<std::string>{"K1", "K2", "K9"}));
}

TEST_F(QueryLive, AppendAndDeleteWriteTheTable) {
  db::Query q("bQueryPomoc");
  q.requestLive = true;
  q.addSql("Select * from " + db::quote(folder_.file("LISTA.DBF")));
  q.open();
  q.append();
  q.fieldByName("NAZWISKO").setAsString("Żak");
  q.fieldByName("KWOTA").setAsCurrency(core::Currency::fromUnits(12));
  q.post();
  EXPECT_EQ(q.recordCount(), 4);
  EXPECT_EQ(stored("NAZWISKO"), (std::vector<std::string>{"Nowak", "Kowalski", "Nowak", "Żak"}));
  EXPECT_EQ(stored("KWOTA").back(), "12");
  // The new row now maps to the record it was written to.
  q.edit();
  q.fieldByName("KOMORKAORG").setAsString("K4");
  q.post();
  EXPECT_EQ(stored("KOMORKAORG"), (std::vector<std::string>{"K1", "K2", "K3", "K4"}));

  q.first();
  q.next();
  // Without ORDER BY the rows follow the records, so the second row is Kowalski, record 2.
  q.remove();
  EXPECT_EQ(q.recordCount(), 3);
  EXPECT_EQ(q.fieldByName("NAZWISKO").asString(), "Nowak");
  EXPECT_EQ(stored("NAZWISKO"), (std::vector<std::string>{"Nowak", "Nowak", "Żak"}));
  q.close();

  // The skip comes after the checks above, so without the module only the reading by an outside
  // library is left out.
  if (!fixtures::pythonHasModule("dbfread")) GTEST_SKIP() << "python3-dbfread is not installed";
  const char* script = R"(
import sys, dbfread
for r in dbfread.DBF(sys.argv[1], encoding='cp1250'):
    print(r['NAZWISKO'], r['KOMORKAORG'], r['KWOTA'])
)";
  int rc = 0;
  std::string out = fixtures::runPython(script, path_, rc);
  ASSERT_EQ(rc, 0) << out;
  // Blank amounts read as None, 12 as 12.0, and the deleted Kowalski is not listed.
  EXPECT_EQ(out, "Nowak K1 None\nNowak K3 None\nŻak K4 12.0\n");
}

TEST_F(QueryLive, UnionOrUnrequestedResultStaysReadOnly) {
  db::Query q("bQueryPomoc");
  q.requestLive = true;
  q.addSql("Select * from " + db::quote(folder_.file("LISTA.DBF")));
  q.addSql("UNION");
  q.addSql("Select * from " + db::quote(folder_.file("LISTA.DBF")));
  q.open();
  // The two parts give 6 rows, 3 of them distinct.
  EXPECT_EQ(q.recordCount(), 3);  // UNION gives each distinct row once
  EXPECT_THROW(q.edit(), db::Error);
  q.close();
  q.requestLive = false;
  q.clearSql();
  q.addSql("Select * from " + db::quote(folder_.file("LISTA.DBF")));
  q.open();
  EXPECT_THROW(q.edit(), db::Error);
  EXPECT_THROW(q.fieldByName("NAZWISKO").setAsString("X"), db::Error);
}

}  // namespace
