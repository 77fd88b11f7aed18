#include "app/logowanie.h"

#include <map>

#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

int numerOperatora(const std::string& tekst) {
  for (int n = 1; n <= 16; ++n)
    if (tekst == std::to_string(n)) return n;
  return 0;
}

bool sprawdzOperatora(db::Table& bKonfigDruki, const std::string& tekst, std::string* blad) {
  if (blad) blad->clear();
  const int n = numerOperatora(tekst);
  if (n == 0) return false;
  bool aktywny = false;
  try {
    bKonfigDruki.open();
    const std::u32string flagi = core::toU32(bKonfigDruki.fieldByName("P0_MarSpr").asString());
    aktywny = flagi.size() >= std::size_t(n) && flagi[std::size_t(n) - 1] == U'1';
  } catch (const std::exception&) {
    // Every operator is refused, but not in silence: the table is named.
    aktywny = false;
    if (blad) *blad = "Błąd otwarcia:  " + bKonfigDruki.tableName();
  }
  bKonfigDruki.close();
  return aktywny;
}

bool uaktualnijOperatorow(db::Table& bOperator, int operatorNr) {
  bOperator.open();
  const bool biezacy = bOperator.findField(nazwaPolaOperatora(operatorNr, 10)) != nullptr;
  std::map<std::string, std::string> stare;
  if (!biezacy)
    for (int i = 0; i < bOperator.fieldCount(); ++i)
      stare[core::upper(bOperator.field(i).name())] = bOperator.field(i).asString();
  bOperator.close();
  if (biezacy) return false;

  const std::string plik = bOperator.path();
  const std::string kopia = core::changeExtension(plik, ".dba");
  core::copyFile(plik, kopia);
  try {
    utworzOperatorow(bOperator);
    bOperator.open();
    bOperator.edit();
    for (int i = 0; i < bOperator.fieldCount(); ++i) {
      const auto it = stare.find(core::upper(bOperator.field(i).name()));
      if (it != stare.end()) bOperator.field(i).setAsString(it->second);
    }
    bOperator.post();
    bOperator.close();
  } catch (...) {
    if (bOperator.active() && bOperator.state() != db::DataSetState::Browse) bOperator.cancel();
    bOperator.close();
    core::copyFile(kopia, plik);
    throw;
  }
  return true;
}

DaneOperatora wczytajOperatora(db::Table& bOperator, int operatorNr) {
  DaneOperatora d;
  bOperator.open();
  try {
    d.nazwa = core::trimRight(
        bOperator.fieldByName(nazwaPolaOperatora(operatorNr, 0).substr(0, 8) + "_N").asString());
    for (int k = 0; k < 21; ++k) {
      const std::string znak = bOperator.fieldByName(nazwaPolaOperatora(operatorNr, k)).asString();
      d.uprawnienia += znak == "T" ? 'T' : 'N';
    }
  } catch (...) {
    bOperator.close();
    throw;
  }
  bOperator.close();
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
  } catch (const std::exception&) {
    // An unreadable hash store lets nobody in.
    w.hasloZgodne = false;
    w.komunikat = std::string("Błąd otwarcia:  ") + MagazynHasel::kPlik;
    return w;
  }
  try {
    w.tabelaPrzeniesiona = uaktualnijOperatorow(bOperator, operatorNr);
    w.operatorDane = wczytajOperatora(bOperator, operatorNr);
    w.udane = true;
  } catch (const std::exception&) {
    w.komunikat = "Błąd otwarcia:  " + bOperator.tableName();
  }
  return w;
}
