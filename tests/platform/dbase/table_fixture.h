#pragma once
// Tables for the engine's tests: a small layout with every kind of field, and helpers that
// fill a table and read a column back.
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

namespace dbtest {

// Whole file contents, for tests that damage or inspect the bytes of a table.
inline std::string readBytes(const std::string& path) {
  return core::readFile(path);
}
inline void writeBytes(const std::string& path, const std::string& bytes) {
  core::writeFile(path, bytes);
}
// The row count the header of the table at `path` states.
inline std::uint32_t statedCount(const std::string& path) {
  const std::string bytes = readBytes(path);
  std::uint32_t n = 0;
  for (int i = 3; i >= 0; --i) n = n << 8 | static_cast<unsigned char>(bytes[4 + i]);
  return n;
}

// One field of each kind the table creators use.
inline std::vector<db::FieldDef> everyKind() {
  return {db::FieldDef::character("NAZWA", 10), db::FieldDef::word("NUMER"),
          db::FieldDef::smallInt("ILOSC"),      db::FieldDef::floating("KWOTA"),
          db::FieldDef::currency("CENA"),       db::FieldDef::integer("LICZBA"),
          db::FieldDef::date("DATA"),           db::FieldDef::boolean("ZNAK")};
}

// A table of people numbered in record order: NR (Word), NAZWISKO C 20, DATA (Date).
inline std::vector<db::FieldDef> people() {
  return {db::FieldDef::word("NR"), db::FieldDef::character("NAZWISKO", 20),
          db::FieldDef::date("DATA")};
}

struct Person {
  int nr;
  std::string name;
  core::Date date;
};

inline void appendPeople(db::Table& t, const std::vector<Person>& rows) {
  for (const Person& p : rows) {
    t.append();
    t.fieldByName("NR").setAsInteger(p.nr);
    t.fieldByName("NAZWISKO").setAsString(p.name);
    t.fieldByName("DATA").setAsDate(p.date);
    t.post();
  }
}

// Values of one field over the rows the table shows, in its order.
inline std::vector<std::string> column(db::Table& t, const std::string& field) {
  std::vector<std::string> out;
  for (t.first(); !t.eof(); t.next()) out.push_back(t.fieldByName(field).asString());
  return out;
}

inline std::vector<int> numbers(db::Table& t, const std::string& field = "NR") {
  std::vector<int> out;
  for (t.first(); !t.eof(); t.next())
    out.push_back(static_cast<int>(t.fieldByName(field).asInteger()));
  return out;
}

inline core::Date ymd(int y, int m, int d) {
  return core::Date::fromYmd(y, m, d);
}

// A people table of `rows` in `folder`, file "OSOBY.DBF", closed.
inline std::string makePeople(const fixtures::TempFolder& folder, const std::vector<Person>& rows,
                              const std::string& file = "OSOBY.DBF") {
  std::string path = folder.file(file);
  db::createTable(path, people());
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName(file);
  t.open();
  appendPeople(t, rows);
  t.close();
  return path;
}

}  // namespace dbtest
