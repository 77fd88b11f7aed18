// Files we write read back by an independent reader, and files written elsewhere opened as
// they are: wide layouts, a set production-index flag, names in any letter case.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "table_fixture.h"

using namespace dbtest;

namespace {}  // namespace

// Writes three rows through the engine, closes the table and lets Python's dbfread print what it
// finds; the whole printout is compared at once. Row one fills the fields, row two sets just ZNAK,
// row three is deleted.
TEST(DbaseInterop, DbfreadReadsEveryKindOfField) {
  if (!fixtures::pythonHasModule("dbfread"))
    GTEST_SKIP() << "python3-dbfread is not installed (apt-get install python3-dbfread)";
  fixtures::TempFolder folder;
  db::createTable(folder.file("WSZYSTKO.DBF"), everyKind());
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("WSZYSTKO.DBF");
  t.open();
  t.append();
  // The text has 11 characters and the field holds 10, so the "ę" goes. The cut counts characters
  // of the one-byte code page, not UTF-8 bytes: the ten that stay would take 14 bytes in UTF-8.
  t.fieldByName("NAZWA").setAsString("Łódź źrebię");  // cut to 10 characters
  t.fieldByName("NUMER").setAsInteger(999999);
  t.fieldByName("ILOSC").setAsInteger(-12);
  t.fieldByName("KWOTA").setAsFloat(-1234.5678);
  // The raw value counts ten-thousandths: 100000005 is 10000.0005, which the reader must get back
  // to the last of the four decimals.
  t.fieldByName("CENA").setAsCurrency(core::Currency::fromRaw(100000005));
  t.fieldByName("LICZBA").setAsInteger(2147483647);
  t.fieldByName("DATA").setAsDate(ymd(2014, 12, 31));
  t.fieldByName("ZNAK").setAsBoolean(false);
  t.post();
  // With ZNAK alone set, the reader must see the untouched number and date fields as None, not as
  // 0.
  t.append();
  t.fieldByName("ZNAK").setAsBoolean(true);
  t.post();
  t.append();
  t.fieldByName("NAZWA").setAsString("usunięty");
  t.post();
  // The cursor is still on the row just posted, so that one is marked deleted; it then counts in
  // len(t.deleted) and is not among the rows read.
  t.remove();
  t.close();

  // Strict decoding turns a byte outside the code page into an error, which ends the script with a
  // non-zero code instead of passing as a replacement character.
  const char* script = R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], char_decode_errors='strict')
print(t.encoding)
print([(f.name, f.type, f.length, f.decimal_count) for f in t.fields])
for r in t:
    print(list(r.values()))
print(len(t.deleted))
)";
  int rc = 0;
  std::string out = fixtures::runPython(script, folder.file("WSZYSTKO.DBF"), rc);
  ASSERT_EQ(rc, 0) << out;
  EXPECT_EQ(out,
            "cp1250\n"
            "[('NAZWA', 'C', 10, 0), ('NUMER', 'N', 6, 0), ('ILOSC', 'N', 6, 0), "
            "('KWOTA', 'N', 20, 4), ('CENA', 'N', 20, 4), ('LICZBA', 'N', 11, 0), "
            "('DATA', 'D', 8, 0), ('ZNAK', 'L', 1, 0)]\n"
            "['Łódź źrebi', 999999, -12, -1234.5678, 10000.0005, 2147483647, "
            "datetime.date(2014, 12, 31), False]\n"
            "['', None, None, None, None, None, None, True]\n"
            "1\n");
}

TEST(DbaseInterop, WideTablesWork) {
  // 1024 fields at 32 header bytes each come to 32768, past a signed 16-bit header length; a width
  // of 32767 does not fit the one length byte of a field descriptor.
  struct Case {
    int fields;
    int width;
  } cases[] = {{870, 9}, {1024, 31}, {1, 32767}};
  fixtures::TempFolder folder;
  for (const Case& c : cases) {
    std::vector<db::FieldDef> defs;
    for (int i = 0; i < c.fields; ++i)
      defs.push_back(i % 2 ? db::FieldDef::character("P" + std::to_string(i), c.width)
                           : db::FieldDef::currency("K" + std::to_string(i)));
    // With one field, index 0 would make it a currency; a text takes its place so that the width
    // is tried.
    if (c.fields == 1) defs[0] = db::FieldDef::character("TEKST", c.width);
    db::createTable(folder.file("SZEROKA.DBF"), defs);
    db::Table t;
    t.setFolder(folder.path());
    t.setTableName("SZEROKA.DBF");
    t.open();
    ASSERT_EQ(t.recordSize(), db::recordLength(defs));
    for (int row = 0; row < 3; ++row) {
      t.append();
      db::Field& last = t.field(c.fields - 1);
      last.setAsString(std::string(c.width, 'x'));
      if (last.type() == db::FieldType::Numeric) last.setAsInteger(row);
      t.post();
    }
    t.close();
    t.open();
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.fieldCount(), c.fields);
    t.last();
    db::Field& last = t.field(c.fields - 1);
    if (last.type() == db::FieldType::Numeric)
      EXPECT_EQ(last.asInteger(), 2);
    else
      EXPECT_EQ(last.asString(), std::string(c.width, 'x'));
  }
}

TEST(DbaseInterop, ForeignFilesOpenAsTheyAre) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "Jeden", {}}, {2, "Dwa", {}}}, "Ksiega.dbf");
  std::string path = folder.file("Ksiega.dbf");
  std::string b = readBytes(path);
  b[28] = 1;                       // a production index of the other program
  b[29] = 0x57;                    // another language driver
  b[0] = static_cast<char>(0x83);  // dBase III with memo
  b.pop_back();                    // no end mark
  writeBytes(path, b);
  db::Table t;
  t.setFolder(folder.path());
  // The file on disk is Ksiega.dbf, so the open has to find it whatever the case of the name; the
  // tag likewise names its field in small letters.
  t.setTableName("KSIEGA.DBF");
  t.setIndexDefs({{"INazwisko", "nazwisko"}});
  t.setIndexName("INazwisko");
  t.open();
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"Dwa", "Jeden"}));
  appendPeople(t, {{3, "Trzy", {}}});
  t.close();
  // Without a tag the rows come in record order, which shows that the third record sits right
  // behind the second although the file had no end mark.
  t.setIndexName("");
  t.open();
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 2, 3}));
  b = readBytes(path);
  EXPECT_EQ(b[28], 0);  // the first write retires the other program's index (README)
  EXPECT_EQ(static_cast<unsigned char>(b[29]), 0x57);  // the rest is left alone
  EXPECT_EQ(static_cast<unsigned char>(b[0]), 0x83);
  EXPECT_EQ(static_cast<unsigned char>(b.back()), 0x1A);
}

TEST(DbaseInterop, BatchMoveAppendsByPosition) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "Jeden", ymd(2012, 1, 1)}, {2, "Dwa", {}}, {3, "Trzy", {}}}, "stara.dbf");
  {
    db::Table old;
    old.setFolder(folder.path());
    old.setTableName("stara.dbf");
    old.open();
    // Record 2 is deleted beforehand, so the move must skip it: 1 and 3 arrive.
    old.setRecNo(2);
    old.remove();
  }
  // The new layout: a wider text, the date in the same place, one field more.
  db::createTable(folder.file("NOWA.DBF"),
                  {db::FieldDef::integer("NUMER"), db::FieldDef::character("NAZWA", 3),
                   db::FieldDef::date("DATA"), db::FieldDef::character("DODANE", 5)});
  db::Table source, target;
  source.setFolder(folder.path());
  source.setTableName("STARA.DBF");
  target.setFolder(folder.path());
  target.setTableName("NOWA.DBF");
  // Neither table is open yet: the call opens both and leaves both closed. Fields pair by
  // position, NR to NUMER and NAZWISKO to NAZWA, and by default a long text is cut, "Jeden" to
  // "Jed".
  db::batchMoveAppend(source, target);
  EXPECT_FALSE(source.active());
  EXPECT_FALSE(target.active());
  target.open();
  EXPECT_EQ(numbers(target, "NUMER"), (std::vector<int>{1, 3}));
  EXPECT_EQ(column(target, "NAZWA"), (std::vector<std::string>{"Jed", "Trz"}));
  target.first();
  EXPECT_EQ(target.fieldByName("DATA").asDate(), ymd(2012, 1, 1));
  EXPECT_TRUE(target.fieldByName("DODANE").isNull());
}

TEST(DbaseInterop, BatchMoveCanRefuseToCutAText) {
  fixtures::TempFolder folder;
  // "Dwa  " fits three characters once its trailing blanks go; "Jeden" does not.
  makePeople(folder, {{2, "Dwa  ", {}}, {1, "Jeden", {}}, {3, "Trzy", {}}}, "stara.dbf");
  db::createTable(folder.file("NOWA.DBF"),
                  {db::FieldDef::integer("NUMER"), db::FieldDef::character("NAZWA", 3)});
  db::Table source, target;
  source.setFolder(folder.path());
  source.setTableName("STARA.DBF");
  target.setFolder(folder.path());
  target.setTableName("NOWA.DBF");
  // Rows moved before the refusal stay: "Dwa" is already in the target when "Jeden" is refused,
  // and "Trzy" is not reached. Both tables end up closed even though the call throws.
  EXPECT_THROW(db::batchMoveAppend(source, target, db::TextOverflow::Fail), db::Error);
  EXPECT_FALSE(source.active());
  EXPECT_FALSE(target.active());
  target.open();
  EXPECT_EQ(column(target, "NAZWA"), (std::vector<std::string>{"Dwa"}));
}

TEST(DbaseInterop, AProductionIndexIsRetiredOnTheFirstWrite) {
  fixtures::TempFolder folder;
  const std::string path = makePeople(folder, {{1, "A", {}}});
  std::string bytes = readBytes(path);
  bytes[28] = 1;  // written by a program that keeps OSOBY.MDX
  writeBytes(path, bytes);
  writeBytes(folder.file("osoby.mdx"), "index of another program");
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.open();
  EXPECT_EQ(column(t, "NAZWISKO"), std::vector<std::string>{"A"});
  EXPECT_EQ(readBytes(path)[28], 1) << "reading changes nothing";
  EXPECT_TRUE(core::fileExists(folder.file("osoby.mdx")));
  appendPeople(t, {{2, "B", {}}});
  EXPECT_EQ(readBytes(path)[28], 0);
  EXPECT_FALSE(core::fileExists(folder.file("osoby.mdx")));
  // The index is renamed, not deleted, and is found although the table is OSOBY.DBF and the index
  // osoby.mdx.
  EXPECT_EQ(readBytes(folder.file("osoby.mdx.OLD")), "index of another program");
  t.close();
  t.open();
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"A", "B"}));
}
