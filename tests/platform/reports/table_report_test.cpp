// A report over a real dBase table: groups, sums and field formats through db::Table.
#include <gtest/gtest.h>

#include "fixtures/temp_folder.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"
#include "platform/reports/report.h"

// The rows are stored with equal REJESTR values next to each other, two of S and then one of Z, so
// the report forms two groups.
TEST(ReportOverTable, GroupsAndSumsComeFromTheTable) {
  fixtures::TempFolder folder("tolmar-rep");
  db::createTable(folder.file("REJESTR.DBF"),
                  {db::FieldDef::character("REJESTR", 1), db::FieldDef::character("NAZWA", 30),
                   db::FieldDef::currency("KWOTA")});
  db::Table table("bQueryPomoc");
  table.setFolder(folder.path());
  table.setTableName("REJESTR.DBF");
  table.open();
  struct Row {
    const char* rejestr;
    const char* nazwa;
    double kwota;
  } rows[] = {
      {"S", "Żabka Łódź", 1234.5}, {"S", "Ćma Sp. j.", 0.01}, {"Z", "Hurtownia Ósemka", 99.99}};
  for (const Row& r : rows) {
    table.append();
    table.fieldByName("REJESTR").setAsString(r.rejestr);
    table.fieldByName("NAZWA").setAsString(r.nazwa);
    table.fieldByName("KWOTA").setAsCurrency(core::Currency::fromDouble(r.kwota));
    table.post();
  }
  // The KWOTA cell of the detail band sets no mask, so this format decides how it prints: 0.01
  // comes out as 0,01. The sums carry their own masks.
  table.fieldByName("KWOTA").displayFormat = ",0.00;";

  rep::Report report;
  report.setDataSet(table);
  rep::Band& group = report.addGroup("REJESTR", 20, 20);
  group.addField("GH", 0, 0, 40, "REJESTR");
  rep::Expression& sum = group.footer->addExpression("GSUM", 0, 0, 100, "SUM(KWOTA)");
  sum.mask = "### ### ##0.00";
  sum.reset = rep::ResetMode::Group;
  // The sum starts again with each group: 1234.5 + 0.01 = 1234.51 for S, then 99.99 for Z. The
  // group's address is taken before further bands are added, so it must stay valid through those
  // calls.
  sum.resetGroup = &group;
  // A plain field in the footer shows the row that ended the group, not the one that opened the
  // next: Ćma Sp. j. for S.
  group.footer->addField("GLAST", 200, 0, 200, "NAZWA");
  rep::Band& detail = report.addBand(rep::BandType::Detail, 20);
  detail.addField("NAZWA", 0, 0, 200, "NAZWA");
  detail.addField("KWOTA", 200, 0, 100, "KWOTA", {}, rep::Alignment::Right);
  report.addBand(rep::BandType::Summary, 20).addExpression("TOT", 0, 0, 100, "SUM(KWOTA)").mask =
      "### ### ##0.00";

  rep::Document doc = report.prepare();
  ASSERT_EQ(doc.pageCount(), 1);
  const std::string f1 = core::formatFloat(",0.00;", 1234.5);
  // Texts come in printing order: group heading, name and amount of each row, then the group's sum
  // and last name. The grand total, 1234.51 + 99.99 = 1334.5, closes the list.
  EXPECT_EQ(doc.pages[0].texts(),
            (std::vector<std::string>{
                "S", "Żabka Łódź", f1, "Ćma Sp. j.", "0,01",
                core::formatFloat("### ### ##0.00", 1234.51), "Ćma Sp. j.", "Z", "Hurtownia Ósemka",
                "99,99", core::formatFloat("### ### ##0.00", 99.99), "Hurtownia Ósemka",
                core::formatFloat("### ### ##0.00", 1334.5)}));
  table.close();
}
