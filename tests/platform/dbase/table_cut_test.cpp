// A table file cut by another program while this one reads it through its mapping: a walk in
// place and the building of a tag of many rows (read on two processors) end at the rows present
// or fail naming the table, and the program lives on. The cut here is the bare one (the header
// still counts the rows cut off), made by another process at a moment the reader chooses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/dbase/append_batch.h"
#include "platform/dbase/error.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"
#include "process_fixture.h"
#include "table_fixture.h"

namespace table_cut_test {

using namespace dbtest;

namespace {

// A table of `rows` rows whose NR is the row's number, written straight into the file.
std::string makeNumbered(const fixtures::TempFolder& folder, std::uint32_t rows) {
  const std::string path = folder.file("CIETA.DBF");
  db::createTable(path, {db::FieldDef::integer("NR"), db::FieldDef::character("OPIS", 40)});
  std::string bytes = readBytes(path);
  const auto word = [&](int at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  const size_t header = word(8), length = word(10);
  bytes.resize(header);
  bytes.reserve(header + rows * length + 1);
  for (std::uint32_t r = 1; r <= rows; ++r) {
    std::string nr = std::to_string(r);
    std::string record = " " + std::string(11 - nr.size(), ' ') + nr + "Opis " + nr;
    record.resize(length, ' ');
    bytes += record;
  }
  bytes += '\x1A';
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(rows >> (8 * i) & 0xFF);
  writeBytes(path, bytes);
  return path;
}

// Another process waiting to cut the file at `path` to its header, `rows` rows and `more` bytes;
// start() lets it go, cut() returns once the file is cut.
struct Cutter {
  Pipe go, done;
  pid_t pid;
  Cutter(const std::string& path, std::uint32_t rows, off_t more = 0) {
    const int fd = open(path.c_str(), O_RDWR);
    char head[12];
    EXPECT_EQ(pread(fd, head, sizeof head, 0), static_cast<ssize_t>(sizeof head));
    const auto word = [&](int at) {
      return static_cast<unsigned char>(head[at]) | (static_cast<unsigned char>(head[at + 1]) << 8);
    };
    const off_t size = word(8) + static_cast<off_t>(rows) * word(10) + more;
    pid = spawn([&] {
      if (!go.wait() || ftruncate(fd, size) != 0) _exit(2);
      done.signal();
    });
    close(fd);
  }
  void start() {
    started = true;
    go.signal();
  }
  void cut() {
    if (!started) start();
    EXPECT_TRUE(done.wait());
    EXPECT_EQ(exitCode(pid), 0);
  }
  bool started = false;
};

// What a reading of a cut table came to: its rows, or the failure that names the table.
void expectRowsPresentOrNamedFailure(const std::string& path, std::uint32_t rows,
                                     const std::function<std::uint32_t()>& read) {
  try {
    EXPECT_EQ(read(), rows);
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::Damaged) << e.what();
    EXPECT_EQ(e.file(), path);
  }
}

}  // namespace

// The walk is cut while it reads the stretch it checked last (right away), and once a check is
// due (after the chunk's fresh time): the rows it gives are the file's, in order, up to the cut;
// a walk that read past the cut (zeros, where the file has no page now) fails by name within a
// few rows, before it ends.
TEST(DbaseCut, AWalkInPlaceOfATableCutUnderItEndsAtTheRowsPresentOrFailsByName) {
  for (const bool soon : {true, false}) {
    SCOPED_TRACE(soon ? "cut within the stretch checked" : "cut before a check");
    fixtures::TempFolder folder;
    const std::string path = makeNumbered(folder, 60000);
    Cutter cutter(path, 1000);
    db::Table walk;
    walk.setTableName(path);
    walk.open();
    expectRowsPresentOrNamedFailure(path, 1000, [&] {
      std::uint32_t rows = 0, past = 0;
      for (walk.first(); !walk.eof(); walk.next()) {
        if (past == 0 && walk.fieldByName("NR").asInteger() == rows + 1)
          ++rows;
        else
          ++past;
        if (rows == 10 && past == 0 && !cutter.started) {
          cutter.cut();
          if (!soon) usleep(3000 * db::TableFile::kWalkFreshMs);
        }
      }
      EXPECT_EQ(past, 0u);
      return rows;
    });
    // The open reads on as the file is now.
    std::uint32_t rows = 0;
    for (walk.first(); !walk.eof(); walk.next()) ++rows;
    EXPECT_EQ(rows, 1000u);
  }
}

// A tag of 400 000 rows is built from the mapping, half of the rows on another processor, while
// another process cuts the file: the tag files the rows present, or the build fails by name
// and the next read by the tag builds it from the file as it is.
TEST(DbaseCut, ATagOfManyRowsBuiltWhileTheTableIsCutFilesTheRowsPresentOrFailsByName) {
  fixtures::TempFolder folder;
  const std::string path = makeNumbered(folder, 400000);
  Cutter cutter(path, 1000);
  db::Table t;
  t.setTableName(path);
  t.setIndexDefs({{"NR", "NR"}});
  t.open();
  cutter.start();
  expectRowsPresentOrNamedFailure(path, 1000, [&] {
    try {
      t.setIndexName("NR");
    } catch (...) {
      cutter.cut();
      throw;
    }
    cutter.cut();
    t.last();
    return static_cast<std::uint32_t>(t.fieldByName("NR").asInteger());
  });
  t.setIndexName("NR");
  t.last();
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 1000);
}

// Reads by a tag built before another process cuts the table to 1 000 of its 60 000 rows (at a
// row's end, or within a row), the cut made after one row, ten or four hundred: forwards and
// backwards by the number tag, by the text tag (whose order jumps about the file), within a
// range, under a filter, and a row found by its key. Every row handed out is whole (its text
// goes with its number) and one the file holds; a read of a row the file no longer holds fails
// naming the table instead of ending short. The open then reads by the tag the rows present.
TEST(DbaseCut, ReadsByATagBuiltBeforeTheTableIsCutHandOutNoTornRowAndFailByName) {
  struct Read {
    const char* name;
    const char* tag;
    // Reads rows, telling each one the table stands on to `row`.
    std::function<void(db::Table&, const std::function<void()>& row)> read;
    bool few = false;  // reads a few rows only: cut after the first
  };
  const auto forward = [](db::Table& t, const std::function<void()>& row) {
    for (t.first(); !t.eof(); t.next()) row();
  };
  const Read reads[] = {
      {"forwards by number", "NR", forward},
      {"backwards by number", "NR",
       [](db::Table& t, const std::function<void()>& row) {
         for (t.last(); !t.bof(); t.prior()) row();
       }},
      {"by text", "OPIS", forward},
      {"within a range", "NR",
       [&](db::Table& t, const std::function<void()>& row) {
         t.setRange(db::Value(500LL), db::Value(50000LL));
         forward(t, row);
       }},
      {"under a filter", "NR",
       [&](db::Table& t, const std::function<void()>& row) {
         t.setFilter("NR>300");
         t.setFiltered(true);
         forward(t, row);
       }},
      {"by key", "NR",
       [](db::Table& t, const std::function<void()>& row) {
         for (const long long nr : {999LL, 5LL, 1000LL, 5000LL, 1001LL})
           if (t.findKey(db::Value(nr))) row();
       },
       true},
  };
  for (const Read& r : reads) {
    for (const off_t within : {0, 20}) {
      for (const std::uint32_t after : {1u, 10u, 400u}) {
        if (r.few && after > 1) continue;
        SCOPED_TRACE(std::string(r.name) + ", cut within a row " + std::to_string(within) +
                     ", after " + std::to_string(after));
        fixtures::TempFolder folder;
        const std::string path = makeNumbered(folder, 60000);
        Cutter cutter(path, 1000, within);
        db::Table t;
        t.setTableName(path);
        t.setIndexDefs({{"NR", "NR"}, {"OPIS", "OPIS"}});
        t.open();
        t.setIndexName(r.tag);
        std::uint32_t handed = 0;
        bool failed = false;
        try {
          r.read(t, [&] {
            const long long nr = t.fieldByName("NR").asInteger();
            EXPECT_EQ(t.fieldByName("OPIS").asString(), "Opis " + std::to_string(nr));
            if (cutter.started) {
              EXPECT_LE(nr, 1000);
            }
            if (++handed == after) cutter.cut();
          });
        } catch (const db::Error& e) {
          failed = true;
          EXPECT_EQ(e.kind(), db::ErrorKind::Damaged) << e.what();
          EXPECT_EQ(e.file(), path);
        }
        if (!cutter.started) cutter.cut();
        EXPECT_TRUE(failed);
        t.setFiltered(false);
        t.cancelRange();
        t.setIndexName("NR");
        std::uint32_t rows = 0;
        for (t.first(); !t.eof(); t.next()) EXPECT_EQ(t.fieldByName("NR").asInteger(), ++rows);
        EXPECT_EQ(rows, 1000u);
      }
    }
  }
}

// A workstation holds a month table open while another process cuts it to 10 of its 32 rows,
// the header still counting 32. Told once that the table is damaged, the workstation saves on:
// every write (a new row, numbered or not, a batch of them, an edit, a deletion, a next number,
// the emptying) is refused naming the table, as its opening would be, and the header keeps its
// 32 with the file as the cut left it; none writes the count down to the rows left. Once the
// rows are back, the next new row is the 33rd.
TEST(DbaseCut, SavesIntoATableShorterThanItsHeaderAreRefusedByNameAndKeepItsCount) {
  const struct {
    const char* name;
    std::function<void(db::Table&)> save;
  } saves[] = {
      {"a new row",
       [](db::Table& t) {
         t.append();
         t.fieldByName("NR").setAsInteger(33);
         t.post();
       }},
      {"a numbered new row",
       [](db::Table& t) {
         t.append();
         t.postWithNextNumber("NR");
       }},
      {"a batch of new rows",
       [](db::Table& t) {
         db::AppendBatch batch(t);
         t.append();
         t.post();
         batch.end();
       }},
      {"an edit",
       [](db::Table& t) {
         t.setRecNo(5);
         t.edit();
         t.fieldByName("OPIS").setAsString("Zmieniony");
         t.post();
       }},
      {"a deletion",
       [](db::Table& t) {
         t.setRecNo(5);
         t.remove();
       }},
      {"a next number",
       [](db::Table& t) {
         t.setRecNo(3);
         t.nextNumber("NR");
       }},
      {"the emptying", [](db::Table& t) { t.emptyTable(); }},
  };
  fixtures::TempFolder folder;
  const std::string path = makeNumbered(folder, 32);
  const std::string whole = readBytes(path);
  db::Table t;
  t.setTableName(path);
  t.setIndexDefs({{"NR", "NR"}});
  t.open();
  t.setIndexName("NR");
  Cutter(path, 10).cut();
  const std::string cut = readBytes(path);
  EXPECT_THROW(numbers(t), db::Error);
  for (const auto& s : saves) {
    SCOPED_TRACE(s.name);
    try {
      s.save(t);
      ADD_FAILURE() << "saved";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.kind(), db::ErrorKind::Damaged) << e.what();
      EXPECT_EQ(e.file(), path);
    }
    t.cancel();
    EXPECT_EQ(statedCount(path), 32u);
    EXPECT_TRUE(readBytes(path) == cut) << "the file was written";
  }
  // Written back into the same file, as another program puts the rows back.
  const int fd = open(path.c_str(), O_WRONLY);
  ASSERT_EQ(pwrite(fd, whole.data(), whole.size(), 0), static_cast<ssize_t>(whole.size()));
  close(fd);
  t.append();
  t.fieldByName("NR").setAsInteger(33);
  t.post();
  EXPECT_EQ(t.recNo(), 33);
  EXPECT_EQ(statedCount(path), 33u);
}

}  // namespace table_cut_test
