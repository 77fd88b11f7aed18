// A table another program cuts short and writes back again and again while this one reads it:
// every row handed out is whole, a field's value is one the file held, and a reading that meets
// the cut fails naming the table instead of handing out the zeros the cut left or ending short.
// Once the other program is done, the open reads the whole table again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>
#include <string>

#include "platform/dbase/error.h"
#include "platform/dbase/query.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"
#include "process_fixture.h"
#include "table_fixture.h"

namespace table_recut_test {

using namespace dbtest;

namespace {

constexpr int kRows = 2000;

// A table of kRows rows, NR the row's number and OPIS "Opis <NR>", written by the engine.
std::string makeTable(const fixtures::TempFolder& folder) {
  const std::string path = folder.file("POCIETA.DBF");
  db::createTable(path, {db::FieldDef::integer("NR"), db::FieldDef::character("OPIS", 40)});
  db::Table t;
  t.setTableName(path);
  t.setExclusive(true);
  t.open();
  for (int i = 1; i <= kRows; ++i) {
    t.append();
    t.fieldByName("NR").setAsInteger(i);
    t.fieldByName("OPIS").setAsString("Opis " + std::to_string(i));
    t.post();
  }
  return path;
}

// Where the table at `path` is cut: after its 1 000th row and `within` bytes of the next.
off_t halfWay(const std::string& path, off_t within) {
  const std::string bytes = readBytes(path);
  const auto word = [&](int at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  return word(8) + 1000 * word(10) + within;
}

// Another process that, once started, cuts the file at `path` to `kept` of its bytes (its header
// still counting every row) and writes the bytes cut off back, again and again for `ms`.
struct Recutter {
  Pipe go;
  pid_t pid = -1;
  Recutter(const std::string& path, off_t kept, int ms) {
    const std::string bytes = readBytes(path);
    pid = spawn([&, kept, ms] {
      const int fd = open(path.c_str(), O_RDWR);
      if (fd < 0 || !go.wait()) _exit(2);
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
      const size_t rest = bytes.size() - static_cast<size_t>(kept);
      while (std::chrono::steady_clock::now() < end) {
        if (ftruncate(fd, kept) != 0 ||
            pwrite(fd, bytes.data() + kept, rest, kept) != static_cast<ssize_t>(rest))
          _exit(3);
      }
      _exit(0);
    });
  }
  void start() { go.signal(); }
  bool running() { return waitpid(pid, &status, WNOHANG) == 0; }
  int code() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
  int status = 0;
};

// Another process that, once started, copies the table's bytes as they are now over the file
// at `path` (emptied, then written in pieces of 16 KiB, as a copy program does), again and again
// for `ms`.
struct Copier {
  Pipe go;
  pid_t pid = -1;
  Copier(const std::string& path, int ms) {
    const std::string bytes = readBytes(path);
    pid = spawn([&, ms] {
      if (!go.wait()) _exit(2);
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
      while (std::chrono::steady_clock::now() < end) {
        const int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
        if (fd < 0) _exit(3);
        for (size_t at = 0; at < bytes.size(); at += 16384) {
          const size_t n = std::min<size_t>(16384, bytes.size() - at);
          if (write(fd, bytes.data() + at, n) != static_cast<ssize_t>(n)) _exit(4);
        }
        close(fd);
      }
      _exit(0);
    });
  }
};

// What the readings came to while the file was cut and written back.
struct Tally {
  int readings = 0;
  int failures = 0;  // failed naming the table, as damaged
  int torn = 0;      // a row whose text does not go with its number
};

// Reads by `read` over and over while `cutter` works, each reading telling the rows it hands
// out to `row` (their NR and OPIS as the fields give them).
Tally readWhileCut(
    const std::string& path, Recutter& cutter,
    const std::function<void(const std::function<void(long long, const std::string&)>&)>& read) {
  Tally tally;
  cutter.start();
  while (cutter.running()) {
    ++tally.readings;
    try {
      read([&](long long nr, const std::string& opis) {
        if (opis != "Opis " + std::to_string(nr)) ++tally.torn;
      });
    } catch (const db::Error& e) {
      ++tally.failures;
      EXPECT_EQ(e.kind(), db::ErrorKind::Damaged) << e.what();
      EXPECT_EQ(e.file(), path);
    }
  }
  EXPECT_EQ(cutter.code(), 0);
  return tally;
}

}  // namespace

// The table is cut half way through (at a row's end, or within a row) and written back, over and
// over for a second each time, while this program reads it by a tag built before (forwards and
// backwards, by number and by text), a few rows by their keys, and in record order. Each row
// handed out has the text of its number, though a cut may come while a field is decoded; the
// readings that met a cut failed by name. Then the whole table reads again.
TEST(DbaseRecut, ReadsOfATableCutAndWrittenBackAgainAndAgainHandOutWholeRowsOrFailByName) {
  struct Reading {
    const char* name;
    const char* tag;
    std::function<void(db::Table&, const std::function<void()>& row)> read;
  };
  const auto forward = [](db::Table& t, const std::function<void()>& row) {
    for (t.first(); !t.eof(); t.next()) row();
  };
  const Reading readings[] = {
      {"by the number tag", "NR", forward},
      {"by the text tag", "OPIS", forward},
      {"backwards by the number tag", "NR",
       [](db::Table& t, const std::function<void()>& row) {
         for (t.last(); !t.bof(); t.prior()) row();
       }},
      {"by key", "NR",
       [](db::Table& t, const std::function<void()>& row) {
         for (const long long nr : {1999LL, 3LL, 1200LL, 1001LL})
           if (t.findKey(db::Value(nr))) row();
       }},
      {"in record order", "", forward},
  };
  for (const Reading& r : readings) {
    for (const off_t within : {0, 20}) {
      SCOPED_TRACE(std::string(r.name) + (within ? ", cut within a row" : ", cut at a row's end"));
      fixtures::TempFolder folder;
      const std::string path = makeTable(folder);
      Recutter cutter(path, halfWay(path, within), 1000);
      db::Table t;
      t.setTableName(path);
      t.setIndexDefs({{"NR", "NR"}, {"OPIS", "OPIS"}});
      t.open();
      t.setIndexName(r.tag);
      db::Field& nr = t.fieldByName("NR");
      db::Field& opis = t.fieldByName("OPIS");
      const Tally tally = readWhileCut(
          path, cutter, [&](const std::function<void(long long, const std::string&)>& row) {
            r.read(t, [&] { row(nr.asInteger(), opis.asString()); });
          });
      EXPECT_EQ(tally.torn, 0) << tally.readings << " readings";
      EXPECT_GT(tally.failures, 0) << tally.readings << " readings";
      std::vector<int> all;
      if (*r.tag) t.setIndexName("NR");
      for (t.first(); !t.eof(); t.next()) all.push_back(static_cast<int>(nr.asInteger()));
      ASSERT_EQ(all.size(), static_cast<size_t>(kRows));
      EXPECT_EQ(all.back(), kRows);
    }
  }
}

// SELECTs opened again and again while another program cuts the table half way and writes it
// back: each gives every row, whole, or fails naming the table; none ends short, which the
// printouts built on it would take for the whole table.
TEST(DbaseRecut, SelectsOverATableCutAndWrittenBackGiveEveryRowOrFailByName) {
  for (const char* rest : {"", " WHERE NR>0 ORDER BY OPIS"}) {
    SCOPED_TRACE(rest);
    fixtures::TempFolder folder;
    const std::string path = makeTable(folder);
    Recutter cutter(path, halfWay(path, 20), 1000);
    int whole = 0, shorter = 0;
    const Tally tally = readWhileCut(
        path, cutter, [&](const std::function<void(long long, const std::string&)>& row) {
          db::Query q;
          q.addSql(db::selectAllFrom(path) + rest);
          q.open();
          db::Field& nr = q.fieldByName("NR");
          db::Field& opis = q.fieldByName("OPIS");
          int rows = 0;
          for (q.first(); !q.eof(); q.next(), ++rows) row(nr.asInteger(), opis.asString());
          ++(rows == kRows ? whole : shorter);
        });
    EXPECT_EQ(shorter, 0) << tally.readings << " SELECTs, " << whole << " whole";
    EXPECT_EQ(tally.torn, 0);
    EXPECT_GT(tally.failures, 0);
  }
}

// A workstation saves new rows while another program copies the table over its file again and
// again (the copy's header, written first, counts every row of the file it is still writing).
// A save meeting the copy is refused naming the table; every row saved is numbered past the
// table's rows, none writing the header's count down to the rows copied so far.
TEST(DbaseRecut, SavesWhileAnotherProgramCopiesOverTheTableNeverWriteItsCountDown) {
  fixtures::TempFolder folder;
  const std::string path = makeTable(folder);
  Copier copier(path, 1000);
  db::Table t;
  t.setTableName(path);
  t.open();
  db::Field& nr = t.fieldByName("NR");
  int saved = 0, refused = 0, lowest = INT_MAX;
  copier.go.signal();
  for (int status = 0; waitpid(copier.pid, &status, WNOHANG) == 0;) {
    try {
      t.append();
      nr.setAsInteger(kRows + 1);
      t.post();
      ++saved;
      lowest = std::min(lowest, t.recNo());
    } catch (const db::Error& e) {
      ++refused;
      EXPECT_EQ(e.file(), path) << e.what();
      t.cancel();
    }
  }
  EXPECT_GT(refused, 0) << saved << " saved";
  if (saved > 0) {
    EXPECT_GT(lowest, kRows);
  }
  // The header counts the copy's rows at least (a save that met a copy after its check may
  // count its row on the copy's header: the file is then refused by name, never shorter).
  EXPECT_GE(statedCount(path), static_cast<std::uint32_t>(kRows));
}

}  // namespace table_recut_test
