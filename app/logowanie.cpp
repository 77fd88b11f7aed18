/*
 * Takes an operator from typed number to loaded rights. numerOperatora and sprawdzOperatora settle
 * who it is and whether the operator is active; zaloguj then checks the password, and only after a
 * match touches the operator table, first bringing it to the current layout and then reading name
 * and rights.
 */
#include "app/logowanie.h"

#include <map>

#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

// Compares whole texts, so "7" gives 7 while "07", " 7" and "17" give 0, the value for no
// operator.
int numerOperatora(const std::string& tekst) {
  for (int n = 1; n <= 16; ++n)
    if (tekst == std::to_string(n)) return n;
  return 0;
}

bool sprawdzOperatora(db::Table& bKonfigDruki, const std::string& tekst, std::string* blad) {
  if (blad) blad->clear();
  const int n = numerOperatora(tekst);
  if (n == 0) return false;
  try {
    const OtwartaTabela konfiguracja(bKonfigDruki);
    const std::u32string flagi = core::toU32(bKonfigDruki.fieldByName("P0_MarSpr").asString());
    // Operator 3 needs "1" at index 2; a text too short to reach that index refuses.
    return flagi.size() >= std::size_t(n) && flagi[std::size_t(n) - 1] == U'1';
  } catch (const std::exception& e) {
    // Every operator is refused, but not in silence: the table is named.
    if (blad) *blad = ui::failureText(e, "Błąd otwarcia:  " + bKonfigDruki.tableName());
    return false;
  }
}

bool uaktualnijOperatorow(db::Table& bOperator, int operatorNr) {
  std::map<std::string, std::string> stare;
  {
    // The inner block closes the table before its file is copied and rebuilt; the values survive
    // in the map under upper-case names.
    const OtwartaTabela operatorzy(bOperator);
    // Having field 10 marks the current layout, and then nothing is changed.
    if (bOperator.findField(nazwaPolaOperatora(operatorNr, 10)) != nullptr) return false;
    for (int i = 0; i < bOperator.fieldCount(); ++i)
      stare[core::upper(bOperator.field(i).name())] = bOperator.field(i).asString();
  }

  const std::string plik = bOperator.path();
  const std::string kopia = core::changeExtension(plik, ".dba");
  core::copyFile(plik, kopia);
  try {
    utworzOperatorow(bOperator);
    OtwartaTabela operatorzy(bOperator);
    bOperator.edit();
    for (int i = 0; i < bOperator.fieldCount(); ++i) {
      const auto it = stare.find(core::upper(bOperator.field(i).name()));
      // Fields are matched by name, not position; those new to the layout keep what
      // utworzOperatorow gave them.
      if (it != stare.end()) bOperator.field(i).setAsString(it->second);
    }
    operatorzy.zapisz();
  } catch (...) {
    // Unwinding has already destroyed operatorzy here. The old file is put back and the error
    // passed on for zaloguj to report.
    core::copyFile(kopia, plik);
    throw;
  }
  return true;
}

DaneOperatora wczytajOperatora(db::Table& bOperator, int operatorNr) {
  DaneOperatora d;
  const OtwartaTabela operatorzy(bOperator);
  d.nazwa = core::trimRight(
      bOperator.fieldByName(nazwaPolaOperatora(operatorNr, 0).substr(0, 8) + "_N").asString());
  for (int k = 0; k < 21; ++k) {
    const std::string znak = bOperator.fieldByName(nazwaPolaOperatora(operatorNr, k)).asString();
    // Anything but "T", a blank included, counts as no right. Position k holds right k + 1 of the
    // rights form, so right 1 is at index 0.
    d.uprawnienia += znak == "T" ? 'T' : 'N';
  }
  return d;
}

std::string komunikatPrzeniesieniaOperatorow() {
  return "Tabela operatorów OPERATOR.DBF została przeniesiona do bieżącego układu; "
         "nazwiska i uprawnienia operatorów zostały zachowane (kopia: operator.dba).";
}

WynikLogowania zaloguj(db::Table& bOperator, MagazynHasel& magazyn, int operatorNr,
                       const std::string& haslo) {
  WynikLogowania w;
  if (operatorNr < 1 || operatorNr > 16) return w;
  try {
    w.hasloZgodne = zgodneHaslo(magazyn.odczytaj(operatorNr, RodzajHasla::Startowe), haslo);
    if (!w.hasloZgodne) return w;
    w.hasloZamknietychOkresow = magazyn.odczytaj(operatorNr, RodzajHasla::ZamknietychOkresow);
  } catch (const BrakMagazynuHasel& e) {
    // A lost hash store lets nobody in.
    w.hasloZgodne = false;
    w.komunikat = e.what();
    return w;
  } catch (const std::exception& e) {
    // Nor does an unreadable one.
    w.hasloZgodne = false;
    w.komunikat = ui::failureText(e, std::string("Błąd otwarcia:  ") + MagazynHasel::kPlik);
    return w;
  }
  try {
    w.tabelaPrzeniesiona = uaktualnijOperatorow(bOperator, operatorNr);
    w.operatorDane = wczytajOperatora(bOperator, operatorNr);
    // Set last: a matching password with an unreadable operator table leaves hasloZgodne true and
    // udane unset, with the reason in komunikat.
    w.udane = true;
  } catch (const std::exception& e) {
    w.komunikat = ui::failureText(e, "Błąd otwarcia:  " + bOperator.tableName());
  }
  return w;
}
