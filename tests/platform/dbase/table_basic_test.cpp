// Creating tables, the file layout we write, reading and writing every kind of field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "table_fixture.h"

using namespace dbtest;

namespace {

// Folder and name are set before open, which finds the file from the two together. A test that
// also needs a field format in place sets the table up by hand and calls open itself.
void openTable(db::Table& t, const fixtures::TempFolder& folder, const std::string& file) {
  t.setFolder(folder.path());
  t.setTableName(file);
  t.open();
}

}  // namespace

TEST(DbaseFile, CreatedFileHasTheLevel5Layout) {
  fixtures::TempFolder folder;
  auto fields = everyKind();
  db::createTable(folder.file("WSZYSTKO.DBF"), fields);
  std::string b = readBytes(folder.file("WSZYSTKO.DBF"));
  const int n = static_cast<int>(fields.size());
  // 32 bytes of file header, a 32-byte descriptor for each field and one terminator byte. The
  // eight fields of everyKind give 32 + 256 + 1 = 289.
  const int headerLength = 32 + 32 * n + 1;
  // The extra byte is the end-of-file mark, so an empty table of eight fields takes 290 bytes. It
  // is an ASSERT because the checks below index into b and would read out of range in a shorter
  // file.
  ASSERT_EQ(static_cast<int>(b.size()), headerLength + 1);
  EXPECT_EQ(static_cast<unsigned char>(b[0]), 0x03);
  // The OR of the four count bytes is zero just when each of them is, so byte order and sign do
  // not matter here.
  EXPECT_EQ(b[4] | b[5] | b[6] | b[7], 0);  // no records
  // Sixteen-bit lengths are stored low byte first: 289 is 0x21 then 0x01. The casts matter because
  // char may be signed, and a byte from 0x80 up would then widen to a negative number and spoil
  // the OR.
  EXPECT_EQ(static_cast<unsigned char>(b[8]) | (static_cast<unsigned char>(b[9]) << 8),
            headerLength);
  EXPECT_EQ(static_cast<unsigned char>(b[10]) | (static_cast<unsigned char>(b[11]) << 8),
            db::recordLength(fields));
  EXPECT_EQ(b[28], 0);                                 // no production index
  EXPECT_EQ(static_cast<unsigned char>(b[29]), 0xC8);  // Windows-1250
  EXPECT_EQ(static_cast<unsigned char>(b[headerLength - 1]), 0x0D);
  EXPECT_EQ(static_cast<unsigned char>(b.back()), 0x1A);
  // Descriptor of the third field: SmallInt is N 6 0; Float is N 20 4.
  EXPECT_EQ(b.substr(32 * 3, 5), std::string("ILOSC"));
  // The first descriptor starts at byte 32, so the third field's is at 32 + 2 * 32 = 32 * 3.
  // Within a descriptor the name comes first, the type letter is at 11, the width at 16 and the
  // decimals at 17.
  EXPECT_EQ(b[32 * 3 + 11], 'N');
  EXPECT_EQ(b[32 * 3 + 16], 6);
  EXPECT_EQ(b[32 * 4 + 11], 'N');
  EXPECT_EQ(b[32 * 4 + 16], 20);
  EXPECT_EQ(b[32 * 4 + 17], 4);
}

TEST(DbaseFile, RecordLengthIsFlagPlusWidths) {
  // The expected lengths are written out width by width, the leading 1 being the deletion flag, so
  // that they do not depend on the code under test. everyKind adds up to 83 bytes and people to
  // 35.
  struct Case {
    std::vector<db::FieldDef> fields;
    int length;
  } cases[] = {
      {{db::FieldDef::character("A", 1)}, 2},
      {everyKind(), 1 + 10 + 6 + 6 + 20 + 20 + 11 + 8 + 1},
      {people(), 1 + 6 + 20 + 8},
  };
  fixtures::TempFolder folder;
  for (const Case& c : cases) {
    EXPECT_EQ(db::recordLength(c.fields), c.length);
    db::createTable(folder.file("T.DBF"), c.fields);
    // Declared inside the loop, so it is destroyed before the next pass creates T.DBF over the
    // file it had open.
    db::Table t;
    openTable(t, folder, "T.DBF");
    EXPECT_EQ(t.recordSize(), c.length);
    EXPECT_EQ(t.fieldCount(), static_cast<int>(c.fields.size()));
  }
}

TEST(DbaseFile, CreateRejectsBadDefinitions) {
  fixtures::TempFolder folder;
  // In turn: no fields, a name of twelve letters, a zero width, two names that differ only in
  // case, a date six wide instead of eight, and a number with no room for a digit before the point
  // (five decimals and the point already fill its six places).
  const std::vector<db::FieldDef> bad[] = {
      {},
      {db::FieldDef::character("ZADLUGANAZWA", 5)},
      {db::FieldDef::character("A", 0)},
      {db::FieldDef::character("A", 5), db::FieldDef::character("a", 5)},
      {{"D", db::FieldType::Date, 6, 0}},
      {{"N", db::FieldType::Numeric, 6, 5}},
  };
  for (const auto& fields : bad)
    EXPECT_THROW(db::createTable(folder.file("ZLA.DBF"), fields), db::Error);
  // The fields are valid here, so the refusal can only come from the index, whose key names a
  // field that people does not have.
  EXPECT_THROW(db::createTable(folder.file("ZLA.DBF"), people(), {{"IX", "BRAK"}}), db::Error);
  // Nothing valid was created under this name, so a file found here would be left over from one of
  // the refused calls.
  EXPECT_FALSE(core::fileExists(folder.file("ZLA.DBF")));
}

// A batch makes every table (one of them over an existing file) and leaves no temporary file;
// a table that cannot be made (its file open elsewhere, a bad definition) fails the batch
// naming it before any table of the batch takes its name.
TEST(DbaseFile, CreateTablesMakesAllOrNoneOfThem) {
  // Lists every entry of the folder, so a leftover temporary file would show up in the comparison.
  // Directory order is unspecified, hence the sort; it goes by byte value, which puts upper-case
  // names before lower-case ones.
  const auto namesIn = [](const fixtures::TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  {
    fixtures::TempFolder folder;
    // The existing file has a lower-case name while the batch asks for OSOBY.DBF. The list of
    // names below shows that it is replaced under its old spelling, with no second file beside it,
    // and the record count shows that its row is gone.
    makePeople(folder, {{1, "A", {}}}, "osoby.dbf");
    std::size_t created = 0;
    db::createTables({{folder.file("OSOBY.DBF"), people(), {}},
                      {folder.file("WSZYSTKO.DBF"), everyKind(), {}},
                      {folder.file("R.DBF"), {db::FieldDef::character("A", 3)}, {}}},
                     &created);
    EXPECT_EQ(created, 3u);
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"R.DBF", "WSZYSTKO.DBF", "osoby.dbf"}));
    for (const auto& [file, fields] : {std::pair<const char*, std::size_t>{"Osoby.dbf", 3},
                                       std::pair<const char*, std::size_t>{"WSZYSTKO.DBF", 8},
                                       std::pair<const char*, std::size_t>{"R.DBF", 1}}) {
      db::Table t;
      openTable(t, folder, file);
      EXPECT_EQ(t.recordCount(), 0) << file;
      EXPECT_EQ(t.fieldCount(), static_cast<int>(fields)) << file;
    }
  }
  for (bool heldOpen : {true, false}) {
    SCOPED_TRACE(heldOpen ? "a table open elsewhere" : "a bad definition");
    fixtures::TempFolder folder;
    makePeople(folder, {{1, "A", {}}, {2, "B", {}}}, "OSOBY.DBF");
    db::Table other;
    if (heldOpen) openTable(other, folder, "OSOBY.DBF");
    // With the table held open the second definition is a good one, so the lock alone can fail the
    // batch. In the other pass nothing is open and the zero width alone is at fault.
    const std::vector<db::FieldDef> second =
        heldOpen ? people() : std::vector<db::FieldDef>{db::FieldDef::character("A", 0)};
    // Starts from a value the batch could not give, so the 0 expected afterwards proves that the
    // failing call wrote the counter.
    std::size_t created = 9;
    try {
      // The failing table stands between two good ones: neither the one before it nor the one
      // after it may appear in the folder.
      db::createTables({{folder.file("NOWA.DBF"), people(), {}},
                        {folder.file("OSOBY.DBF"), second, {}},
                        {folder.file("TRZECIA.DBF"), people(), {}}},
                       &created);
      ADD_FAILURE() << "the batch went through";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.file(), folder.file("OSOBY.DBF"));
      if (heldOpen) {
        EXPECT_EQ(e.kind(), db::ErrorKind::Locked);
      }
    }
    EXPECT_EQ(created, 0u);
    other.close();
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"OSOBY.DBF"}));
    db::Table t;
    openTable(t, folder, "OSOBY.DBF");
    // Both original rows are still there, so the failed batch did not replace the existing table
    // with an empty one.
    EXPECT_EQ(t.recordCount(), 2);
  }
}

TEST(DbaseFile, CreateReplacesAFileWhateverItsCase) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "A", {}}, {2, "B", {}}}, "osoby.dbf");
  db::createTable(folder.file("OSOBY.DBF"), people());
  // The new table takes over the name already on disk. These two checks rely on a file system that
  // tells case apart, while the table itself opens under any spelling.
  EXPECT_TRUE(core::fileExists(folder.file("osoby.dbf")));
  EXPECT_FALSE(core::fileExists(folder.file("OSOBY.DBF")));
  db::Table t;
  openTable(t, folder, "Osoby.Dbf");
  EXPECT_EQ(t.recordCount(), 0);
  EXPECT_TRUE(t.isEmpty());
  // With no rows the cursor is at both ends at once.
  EXPECT_TRUE(t.eof());
  EXPECT_TRUE(t.bof());
}

TEST(DbaseFields, EveryKindReadsBackAsWritten) {
  fixtures::TempFolder folder;
  db::createTable(folder.file("W.DBF"), everyKind());
  {
    db::Table t;
    openTable(t, folder, "W.DBF");
    t.append();
    t.fieldByName("nazwa").setAsString("Żółć ąę");
    // The numbers are chosen to fill their columns: 999999 and -32768 take all six places, and
    // -2147483647 all eleven.
    t.fieldByName("NUMER").setAsInteger(999999);
    t.fieldByName("ILOSC").setAsInteger(-32768);
    t.fieldByName("KWOTA").setAsFloat(1234.5678);
    // The raw value counts ten-thousandths, so this is 12345678901.2345.
    t.fieldByName("CENA").setAsCurrency(core::Currency::fromRaw(123456789012345));
    t.fieldByName("LICZBA").setAsInteger(-2147483647);
    t.fieldByName("DATA").setAsDate(ymd(2014, 2, 28));
    t.fieldByName("ZNAK").setAsBoolean(true);
    t.post();
    t.append();  // a row left blank
    t.post();
  }
  db::Table t;
  openTable(t, folder, "w.dbf");
  ASSERT_EQ(t.recordCount(), 2);
  EXPECT_EQ(t.fieldByName("NAZWA").asString(), "Żółć ąę");
  EXPECT_EQ(t.fieldByName("NUMER").asInteger(), 999999);
  EXPECT_EQ(t.fieldByName("ILOSC").asInteger(), -32768);
  EXPECT_DOUBLE_EQ(t.fieldByName("KWOTA").asFloat(), 1234.5678);
  EXPECT_EQ(t.fieldByName("CENA").asCurrency().raw(), 123456789012345);
  EXPECT_EQ(t.fieldByName("CENA").asString(), "12345678901,2345");
  EXPECT_EQ(t.fieldByName("LICZBA").asInteger(), -2147483647);
  EXPECT_EQ(t.fieldByName("DATA").asDate(), ymd(2014, 2, 28));
  EXPECT_EQ(t.fieldByName("DATA").asString(), "28-02-2014");
  EXPECT_TRUE(t.fieldByName("ZNAK").asBoolean());
  EXPECT_EQ(t.fieldByName("ZNAK").asString(), "T");
  // Seven characters become seven bytes in the file's code page, and three blanks pad them to the
  // width of ten. In UTF-8 the same text would be longer than the column.
  EXPECT_EQ(t.rawField(0), std::string("\xAF\xF3\xB3\xE6 \xB9\xEA   ", 10));  // Windows-1250
  for (int i = 0; i < t.fieldCount(); ++i) EXPECT_FALSE(t.field(i).isNull()) << i;
  t.next();
  for (int i = 0; i < t.fieldCount(); ++i) {
    EXPECT_TRUE(t.field(i).isNull()) << i;
    EXPECT_EQ(t.field(i).asString(), "") << i;
  }
  // Reading a blank field through a typed getter gives zero, an empty date or false rather than an
  // error, so a caller that must tell blank from zero has to ask isNull.
  EXPECT_EQ(t.fieldByName("KWOTA").asFloat(), 0.0);
  EXPECT_TRUE(t.fieldByName("DATA").asDate().isEmpty());
  EXPECT_FALSE(t.fieldByName("ZNAK").asBoolean());
}

TEST(DbaseFields, StoredTextOfValues) {
  // Text is cut or padded on the right, numbers are padded on the left. 2.5 in a field without
  // decimals rounds away from zero to 3, and -0.00004 rounds to 0.0000 without keeping its minus.
  // Typed text is read with blanks between thousands and a decimal comma, so "1 234,56" is stored
  // with a point and four decimals.
  struct Case {
    db::FieldDef def;
    db::Value value;
    // Raw bytes as they lie in the file. The literal for "ąb" is split after \xB9 because a hex
    // escape takes in every hex digit that follows, and b is one.
    std::string stored;
  } cases[] = {
      {db::FieldDef::character("C", 5), std::string("abcdefgh"), "abcde"},
      {db::FieldDef::character("C", 5), std::string("ąb"),
       "\xB9"
       "b   "},
      {db::FieldDef::character("C", 3), std::string("€x"), "\x80x "},
      {db::FieldDef::word("W"), 999999LL, "999999"},
      {db::FieldDef::word("W"), 12LL, "    12"},
      {db::FieldDef::word("W"), 2.5, "     3"},
      {db::FieldDef::floating("F"), -0.00004, "              0.0000"},
      {db::FieldDef::floating("F"), 0.125, "              0.1250"},
      {db::FieldDef::currency("K"), core::Currency::fromRaw(-5), "             -0.0005"},
      {db::FieldDef::currency("K"), std::string("1 234,56"), "           1234.5600"},
      {db::FieldDef::integer("I"), 2147483647LL, " 2147483647"},
      {db::FieldDef::date("D"), ymd(2000, 1, 2), "20000102"},
      {db::FieldDef::date("D"), core::Date(), "        "},
      {db::FieldDef::date("D"), std::string("03-04-2012"), "20120403"},
      {db::FieldDef::boolean("L"), false, "F"},
      {db::FieldDef::boolean("L"), std::string("T"), "T"},
      {db::FieldDef::word("W"), db::Value(), "      "},
  };
  fixtures::TempFolder folder;
  for (const Case& c : cases) {
    db::createTable(folder.file("S.DBF"), {c.def});
    db::Table t;
    openTable(t, folder, "S.DBF");
    t.append();
    t.field(0).setValue(c.value);
    t.post();
    // Closing and opening again makes the comparison use what reached the file, not what was left
    // in the row buffer.
    t.close();
    t.open();
    EXPECT_EQ(t.rawField(0), c.stored) << c.def.name << " " << c.stored;
  }
}

// A field taken from another data set's field holds what its value would give: a text of the
// same width or a date as its bytes, but trailing NULs read as blanks and a date that does not
// read as blank.
TEST(DbaseFields, AssignStoresWhatTheSourceValueGives) {
  using db::FieldDef;
  struct Case {
    FieldDef from, to;
    // The strings with NULs are built with an explicit length, since a plain literal would end at
    // the first one. In "ab\0 \0" the NULs belong to the tail and become blanks, while the one
    // inside "a\0b" stays. A number goes by its value: "  12  " arrives right-aligned as "    12".
    std::string stored, taken;
  } cases[] = {
      {FieldDef::character("C", 5), FieldDef::character("C", 5), "ab   ", "ab   "},
      {FieldDef::character("C", 5), FieldDef::character("C", 5), std::string("ab\0\0\0", 5),
       "ab   "},
      {FieldDef::character("C", 5), FieldDef::character("C", 5), std::string("ab\0 \0", 5),
       "ab   "},
      {FieldDef::character("C", 5), FieldDef::character("C", 5), std::string("a\0b  ", 5),
       std::string("a\0b  ", 5)},
      {FieldDef::character("C", 5), FieldDef::character("C", 5), "\x81\xB9\xFFz ",
       "\x81\xB9\xFFz "},
      {FieldDef::character("C", 5), FieldDef::character("C", 3),
       "\xB9"
       "bcde",
       "\xB9"
       "bc"},
      {FieldDef::character("C", 3), FieldDef::character("C", 5), "abc", "abc  "},
      {FieldDef::date("D"), FieldDef::date("D"), "20120305", "20120305"},
      {FieldDef::date("D"), FieldDef::date("D"), "20120230", "        "},
      {FieldDef::date("D"), FieldDef::date("D"), "2012035 ", "        "},
      {FieldDef::date("D"), FieldDef::date("D"), "00000000", "        "},
      {FieldDef::word("N"), FieldDef::word("N"), "  12  ", "    12"},
  };
  fixtures::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    db::createTable(folder.file("Z.DBF"), {c.from});
    db::createTable(folder.file("C.DBF"), {c.to});
    db::Table z, t;
    openTable(z, folder, "Z.DBF");
    openTable(t, folder, "C.DBF");
    z.append();
    // Puts the bytes in as they stand, which is how the source can hold a date such as 30
    // February.
    z.setRawField(0, c.stored);
    z.post();
    t.append();
    t.field(0).assign(z.field(0));
    EXPECT_EQ(t.rawField(0), c.taken);
    // The result is checked in the row buffer, so the row need not be posted.
    t.cancel();
  }
}

// A row set in one piece: the fields take their widths in turn, a short row leaves the rest
// blank, and post still refuses a number its field cannot hold.
TEST(DbaseFields, RowSetInOnePieceFillsEveryFieldInTurn) {
  fixtures::TempFolder folder;
  db::createTable(folder.file("R.DBF"), {db::FieldDef::character("A", 3), db::FieldDef::word("W"),
                                         db::FieldDef::character("B", 4)});
  db::Table t;
  openTable(t, folder, "R.DBF");
  t.append();
  // The widths 3, 6 and 4 split this into "abc", "    42" and "wxyz". The deletion flag is not
  // part of the text; the isDeleted check below shows that the row still counts as live.
  t.setRawFields("abc    42wxyz");
  t.post();
  t.append();
  t.setRawFields("de");
  t.post();
  t.append();
  // Setting the row accepts the asterisks; only post checks that the numeric field holds a number.
  t.setRawFields("abc******wxyz");
  EXPECT_THROW(t.post(), db::Error);
  t.cancel();
  ASSERT_EQ(t.recordCount(), 2);
  t.first();
  EXPECT_EQ(t.rawField(0), "abc");
  EXPECT_EQ(t.fieldByName("W").asInteger(), 42);
  EXPECT_EQ(t.rawField(2), "wxyz");
  EXPECT_FALSE(t.isDeleted());
  t.next();
  EXPECT_EQ(t.rawField(0), "de ");
  EXPECT_EQ(t.rawField(1), "      ");
  EXPECT_EQ(t.rawField(2), "    ");
}

TEST(DbaseFields, NumberTooWideIsRefusedOnPostAndLeavesNeighboursAlone) {
  fixtures::TempFolder folder;
  // The number sits between two text fields, so a seventh digit spilling over on either side would
  // damage A or B.
  db::createTable(folder.file("N.DBF"), {db::FieldDef::character("A", 3), db::FieldDef::word("W"),
                                         db::FieldDef::character("B", 3)});
  db::Table t;
  openTable(t, folder, "N.DBF");
  t.append();
  t.fieldByName("A").setAsString("aaa");
  t.fieldByName("B").setAsString("bbb");
  // Seven digits for six places. The setter takes the value and post refuses it, leaving the row
  // in Insert so that it can be corrected and posted again, as is done below with -99999, which
  // just fits.
  t.fieldByName("W").setAsInteger(1000000);
  EXPECT_THROW(t.post(), db::Error);
  EXPECT_EQ(t.state(), db::DataSetState::Insert);
  EXPECT_EQ(t.fieldByName("A").asString(), "aaa");
  EXPECT_EQ(t.fieldByName("B").asString(), "bbb");
  t.fieldByName("W").setAsFloat(-99999);
  t.post();
  t.edit();
  t.fieldByName("W").setAsFloat(1e300);
  EXPECT_THROW(t.post(), db::Error);
  // Drops the refused edit and brings back the posted -99999.
  t.cancel();
  EXPECT_EQ(t.fieldByName("W").asInteger(), -99999);
  EXPECT_EQ(t.recordCount(), 1);
}

// Typed text reaches a numeric field digit for digit, rounded half away from zero at the
// field's decimals, as far as the field's width goes; a text wider than the field, an amount
// beyond the money type or not a number is refused at once, leaving the field as it was.
TEST(DbaseFields, NumericTextIsStoredExactlyOrRefused) {
  // The money type ends at 922337203685477.5807, so with two decimals ,58 is accepted and ,59 is
  // refused. Rounding may carry, as from 99,995 to 100.00, and a negative amount that rounds to
  // zero loses its sign. "1 000 000" is a sound number but needs seven places in a field of six.
  struct Case {
    db::FieldDef def;
    std::string text;
    std::string stored;  // without the leading blanks; "" when refused
  } cases[] = {
      {db::FieldDef::currency("K", 2), "922 337 203 685 477,58", "922337203685477.58"},
      {db::FieldDef::currency("K", 2), "-922337203685477,58", "-922337203685477.58"},
      {db::FieldDef::floating("F", 6), "1234567890123,123456", "1234567890123.123456"},
      {db::FieldDef::currency("K", 2), "922337203685477,59", ""},
      {db::FieldDef::currency("K", 2), "0,105", "0.11"},
      {db::FieldDef::currency("K", 2), "-0,004", "0.00"},
      {db::FieldDef::currency("K", 2), "99,995", "100.00"},
      {db::FieldDef::currency("K", 2), ",5", "0.50"},
      {db::FieldDef::currency("K", 4), "1,00005", "1.0001"},
      {db::FieldDef::word("W"), "999999", "999999"},
      {db::FieldDef::word("W"), "1 000 000", ""},
      {db::FieldDef::currency("K", 2), "123456789012345678", ""},
      {db::FieldDef::currency("K", 2), "12x", ""},
      {db::FieldDef::currency("K", 2), "1,5E3", "1500.00"},
  };
  fixtures::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    db::createTable(folder.file("S.DBF"), {c.def});
    db::Table t;
    openTable(t, folder, "S.DBF");
    t.append();
    // A known value to start from, so that a refused text can be shown to have left the field
    // alone.
    t.field(0).setAsString("7");
    if (c.stored.empty()) {
      // Text is refused by the setter itself, whereas a number that is too wide gets as far as
      // post.
      EXPECT_THROW(t.field(0).setAsString(c.text), db::Error);
      EXPECT_EQ(t.field(0).asInteger(), 7);
      t.cancel();
      continue;
    }
    t.field(0).setAsString(c.text);
    t.post();
    t.close();
    t.open();
    EXPECT_EQ(core::trim(t.rawField(0)), c.stored);
    // The comparison above trims the blanks, so the padding to full width is checked here.
    EXPECT_EQ(t.rawField(0).size(), std::size_t(c.def.width));
  }
}

TEST(DbaseFields, ByNameIgnoresCaseAndUnknownNamesThrow) {
  fixtures::TempFolder folder;
  makePeople(folder, {{7, "Kowalski", ymd(2012, 1, 1)}});
  db::Table t;
  openTable(t, folder, "OSOBY.DBF");
  EXPECT_TRUE(t.fieldExists("nazwisko"));
  EXPECT_TRUE(t.fieldExists("Nazwisko"));
  EXPECT_FALSE(t.fieldExists("IMIE"));
  EXPECT_THROW(t.fieldByName("IMIE"), db::Error);
  // Comparing addresses shows that both lookups return the same field object, not copies of it.
  EXPECT_EQ(&t.fieldByName("nr"), &t.field(0));
  EXPECT_EQ(t.fieldByName("nr").asString(), "7");
}

TEST(DbaseFields, FormatsApplyToDisplayAndEditText) {
  fixtures::TempFolder folder;
  db::createTable(folder.file("K.DBF"), {db::FieldDef::currency("KWOTA")});
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("K.DBF");
  // The first format is for display and the second for the edit box. They are given by field name,
  // in any case, and can be set before the table is open or changed later, as below.
  t.setFieldFormat("kwota", ",0.00;", "#.##");
  t.open();
  t.append();
  t.fieldByName("KWOTA").setAsCurrency(core::Currency::fromRaw(12345670));
  t.post();
  // 12345670 is 1234.5670. The display format groups the thousands and rounds to two decimals, the
  // edit format rounds without grouping, and asString ignores both, giving each stored decimal
  // except the trailing zero.
  EXPECT_EQ(t.fieldByName("KWOTA").displayText(), "1 234,57");
  EXPECT_EQ(t.fieldByName("KWOTA").editText(), "1234,57");
  EXPECT_EQ(t.fieldByName("KWOTA").asString(), "1234,567");
  // A fraction keeps its zero before the comma in the box (a rate of 0,8358 zł / km).
  t.setFieldFormat("kwota", ",0.0000;", "#.####;");
  for (auto [surowa, tekst] :
       {std::pair{std::int64_t(8358), "0,8358"}, {std::int64_t(-5000), "-0,5"}}) {
    // Each pass edits the one posted row and cancels, so the passes do not affect each other.
    t.edit();
    t.fieldByName("KWOTA").setAsCurrency(core::Currency::fromRaw(surowa));
    EXPECT_EQ(t.fieldByName("KWOTA").editText(), tekst);
    t.cancel();
  }
}

// A double keeps fifteen digits: the text of a large amount comes from its stored digits.
TEST(DbaseFields, AmountTextKeepsEveryStoredDigit) {
  fixtures::TempFolder folder;
  db::createTable(folder.file("K.DBF"),
                  {db::FieldDef::currency("KWOTA"), {"F", db::FieldType::Float, 20, 4}});
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("K.DBF");
  t.open();
  // The largest amount has nineteen digits, more than a double can carry, and with its point it
  // fills the twenty places of F exactly. Trailing zero decimals are not shown: 0.5000 reads as
  // 0,5 and 12.0000 as 12.
  const struct {
    const char* typed;
    const char* text;
  } cases[] = {
      {"99 999 999 999 999,99", "99999999999999,99"},
      {"-99 999 999 999 999,99", "-99999999999999,99"},
      {"922 337 203 685 477,5807", "922337203685477,5807"},
      {"8 000 000 000 000,01", "8000000000000,01"},
      {"0,5", "0,5"},
      {"12", "12"},
      {"-0,0001", "-0,0001"},
      {"0", "0"},
  };
  for (const auto& c : cases) {
    t.append();
    t.fieldByName("KWOTA").setAsCurrency(core::Currency::parse(c.typed));
    // The same amount goes into a Float field too, whose text must be just as exact although its
    // kind suggests a double.
    t.fieldByName("F").setAsCurrency(core::Currency::parse(c.typed));
    t.post();
    EXPECT_EQ(t.fieldByName("KWOTA").asString(), c.text) << c.typed;
    EXPECT_EQ(t.fieldByName("F").asString(), c.text) << c.typed;
  }
}

TEST(DbaseValue, QuoteDoublesInnerQuotes) {
  EXPECT_EQ(db::quote("O'Brien"), "'O''Brien'");
  EXPECT_EQ(db::quote(""), "''");
  // Each of the two inner quotes is doubled to make four, and the enclosing pair brings it to six.
  EXPECT_EQ(db::quote("''"), "''''''");
  // Day first: this is 5 January, in the same order that a date field's asString uses.
  EXPECT_EQ(db::quoteDate(ymd(2012, 1, 5)), "'05-01-2012'");
}
