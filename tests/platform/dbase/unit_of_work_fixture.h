#pragma once
// The tables, the posting and the journal helpers of the unit of work's tests: two tables A and
// B of people, a posting of five writes over them, the state before and after it, and the
// bytes of tables and journals.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/dziennik_reczny.h"
#include "fixtures/temp_folder.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"
#include "table_fixture.h"

namespace dbtest {

struct Tables {
  db::Table a, b;
  explicit Tables(const fixtures::TempFolder& folder) : Tables(folder.path(), folder.path()) {}
  Tables(const std::string& folderOfA, const std::string& folderOfB) {
    for (auto [t, folder, name] :
         {std::tuple{&a, folderOfA, "A.DBF"}, std::tuple{&b, folderOfB, "B.DBF"}}) {
      t->setFolder(folder);
      t->setTableName(name);
      t->open();
    }
  }
};

inline void makeTables(const fixtures::TempFolder& folder) {
  makePeople(folder, {{1, "Pierwszy", {}}, {2, "Drugi", {}}}, "A.DBF");
  makePeople(folder, {{10, "Licznik", {}}}, "B.DBF");
}

// The posting of the tests: a row of A changed, a row appended to B and then changed, and a
// counter of B raised: five writes, then the commit.
inline void posting(Tables& t, db::UnitOfWork& unit) {
  unit.lockRows({{&t.b, 1}, {&t.a, 1}});
  t.a.setRecNo(1);
  t.a.edit();
  t.a.fieldByName("NAZWISKO").setAsString("Zmieniony");
  t.a.post();
  t.b.append();
  t.b.fieldByName("NR").setAsInteger(20);
  t.b.fieldByName("NAZWISKO").setAsString("Dopisany");
  t.b.post();
  t.b.edit();
  t.b.fieldByName("NAZWISKO").setAsString("Dopisany2");
  t.b.post();
  t.b.setRecNo(1);
  t.b.nextNumber("NR");
  t.a.setRecNo(2);
  t.a.remove();
}

// The counter the tests' units raise: NR of B's first row.
inline int counterOf(const fixtures::TempFolder& folder) {
  Tables t(folder);
  t.b.setRecNo(1);
  return static_cast<int>(t.b.fieldByName("NR").asInteger());
}

// A unit raising the counter (NR of B's first row) in `folder`: the file its refusal names,
// empty when the save went through.
inline std::string refusalOfRaise(const std::string& folder) {
  try {
    Tables t(folder, folder);
    db::UnitOfWork unit(folder, "licznik");
    unit.lockRows({{&t.b, 1}});
    t.b.setRecNo(1);
    t.b.nextNumber("NR");
    unit.commit();
  } catch (const db::Error& e) {
    return e.file();
  }
  return {};
}

struct State {
  std::vector<std::string> a, b;
};

inline State stateOf(const fixtures::TempFolder& folder) {
  Tables t(folder);
  return {column(t.a, "NAZWISKO"), column(t.b, "NAZWISKO") /* hides deleted rows */};
}

inline const State kBefore{{"Pierwszy", "Drugi"}, {"Licznik"}};
inline const State kAfter{{"Zmieniony"}, {"Licznik", "Dopisany2"}};

// The names of the journals in `folder`.
inline std::vector<std::string> journalNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().rfind("unit-", 0) == 0)
      names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline std::vector<std::string> journalNames(const fixtures::TempFolder& folder) {
  return journalNames(folder.path());
}

inline int journals(const fixtures::TempFolder& folder) {
  return static_cast<int>(journalNames(folder).size());
}

inline void renameRow(db::Table& table, std::uint32_t recno, const char* name) {
  table.setRecNo(recno);
  table.edit();
  table.fieldByName("NAZWISKO").setAsString(name);
  table.post();
}

using fixtures::handJournal;

inline std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The image of record `recno` of the table at `path`.
inline std::string recordOf(const std::string& path, std::uint32_t recno) {
  const std::string bytes = bytesOf(path);
  const auto u16 = [&](size_t at) {
    return static_cast<size_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  const size_t header = u16(8), length = u16(10);
  return bytes.substr(header + (recno - 1) * length, length);
}

// The same, its last byte made 'X'.
inline std::string changedRecord(const std::string& path, std::uint32_t recno) {
  std::string image = recordOf(path, recno);
  image.back() = 'X';
  return image;
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace dbtest
