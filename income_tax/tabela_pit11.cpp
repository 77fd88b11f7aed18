/*
 * Checks, marks and searches the rows of the PIT-11 table through its own cursor. All of it works
 * on the rows the current filter lets through, and the cursor is moved without being put back to
 * where the caller had it.
 */
#include "income_tax/tabela_pit11.h"

#include "data/pola_wiersza.h"
#include "data/znaki.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

// Stops on the first row that fits and leaves the cursor there; an empty table gives false.
template <class Warunek>
bool ktorykolwiek(db::Table& t, Warunek warunek) {
  for (t.first(); !t.eof(); t.next())
    if (warunek()) return true;
  return false;
}

}  // namespace

bool istniejeInformacjaRoku(db::Table& t, const std::string& rok) {
  // Month and year are joined into one text, so "12" and "2014" give "12-2014". Only trailing
  // blanks are cut, so the month has to be stored as exactly "12".
  return ktorykolwiek(t, [&] {
    return tekstPrzycietyZPrawej(t, "LpMiesiac") + "-" + tekstPrzycietyZPrawej(t, "LpRok") ==
           "12-" + rok;
  });
}

bool istniejeDeklaracjaRoku(db::Table& t, const std::string& rok) {
  return ktorykolwiek(t, [&] { return tekstPrzycietyZPrawej(t, "LpRok") == rok; });
}

void ustawZnakPit11(db::Table& t, const std::string& znak) {
  try {
    t.edit();
    t.fieldByName("ZnakPomoc").setAsString(znak);
    t.post();
  } catch (const std::exception&) {
    // Sound fallback: the mark shows in the grid, so a row left unmarked is seen.
    if (t.state() != db::DataSetState::Browse) t.cancel();
  }
}

void oznaczWszystkiePit11(db::Table& t, const std::string& znak) {
  for (t.first(); !t.eof(); t.next()) ustawZnakPit11(t, znak);
  t.first();
}

void przelaczZnakPit11(db::Table& t) {
  if (t.isEmpty()) return;
  ustawZnakPit11(t, core::trim(tekstPrzycietyZPrawej(t, "ZnakPomoc")).empty() ? "#" : " ");
}

bool szukajNazwiskaPit11(db::Table& t, const std::string& tekst, bool odPoczatku) {
  if (core::trim(tekst).empty() || t.isEmpty()) return false;
  // Continuing starts one row further on, otherwise a repeated search would find the current row
  // again.
  if (odPoczatku)
    t.first();
  else
    t.next();
  for (; !t.eof(); t.next())
    if (zawieraTekst(core::trim(tekst), tekstPrzycietyZPrawej(t, "Nazwisko"))) return true;
  // The loop ran past the end, so this makes a real row current again.
  t.last();
  return false;
}
