// Fuzz target of the table engine: any bytes as a table file must open with db::Error or be
// read, indexed, appended to and edited without a crash or an endless loop.
//
// Build and run (from the repository root):
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I.
//   tests/fuzz/dbase_open_fuzz.cpp
//     platform/dbase/*.cpp platform/core/*.cpp -o /tmp/dbase_fuzz
//   mkdir -p /tmp/dbase_corpus && /tmp/dbase_fuzz -max_total_time=300 -max_len=4096
//   /tmp/dbase_corpus
// Crashers found are kept in tests/fixtures/dbase/ (named *.dbf); the regular test
// DbaseDamage.FuzzFindingsOpenWithAnErrorOrNotAtAll opens each of them.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/dbase/error.h"
#include "platform/dbase/table.h"

namespace {

const std::string& folder() {
  static std::string path = [] {
    std::string pattern = "/tmp/dbase-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    return pattern;
  }();
  return path;
}

void readAll(db::Table& t) {
  for (t.first(); !t.eof(); t.next())
    for (int i = 0; i < t.fieldCount(); ++i) {
      db::Field& f = t.field(i);
      f.asString();
      f.isNull();
      f.displayText();
      if (f.type() != db::FieldType::Character) {
        f.asCurrency();
        f.asFloat();
        f.asInteger();
        f.asDate();
        f.asBoolean();
      }
    }
  for (t.last(); !t.bof(); t.prior()) t.field(0).asValue();
  t.recordCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string path = folder() + "/F.DBF";
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) abort();
  if (write(fd, data, size) != static_cast<ssize_t>(size)) abort();
  close(fd);
  try {
    db::Table t;
    t.setFolder(folder());
    t.setTableName("F.DBF");
    t.open();
    readAll(t);
    const db::FieldDef key = t.field(0).def();
    t.close();
    if (key.type == db::FieldType::Character || key.type == db::FieldType::Numeric ||
        key.type == db::FieldType::Date) {
      t.setIndexDefs({{"I", key.name}});
      t.setIndexName("I");
    }
    t.open();
    readAll(t);
    t.append();
    static const char* const kTexts[] = {"1", "-12,5", "31-12-2012", "T", "ąę"};
    for (int i = 0; i < t.fieldCount(); ++i) {
      try {
        t.field(i).setAsString(kTexts[i % 5]);
      } catch (const db::Error&) {
      }
    }
    t.post();
    t.first();
    if (!t.isEmpty()) {
      t.edit();
      t.field(0).clear();
      t.post();
      t.remove();
    }
    t.refresh();
    readAll(t);
  } catch (const db::Error&) {
  }
  return 0;
}
