/*
 * Judges and fills the asset card through the fields of the datasets it is given; nothing here
 * posts a row, so saving stays with the caller. The check returns the first rule that fails as a
 * code, and a separate function turns the code into the user's text. Whether the act allows the
 * method is not part of that check and has to be asked separately.
 */
#include "assets/karta_srodka.h"

#include "assets/operacje_srodka.h"
#include "platform/core/currency.h"
#include "platform/core/text.h"

namespace {

std::string poleKartaSrodka(db::DataSet& t, const char* nazwa) {
  return t.fieldByName(nazwa).asString();
}

// The rate is a percentage above 0 and up to 100 inclusive: 100 passes, 0 does not.
bool stawkaPoprawna(db::DataSet& e, const char* nazwa) {
  const core::Currency s = e.fieldByName(nazwa).asCurrency();
  return s > core::Currency() && s <= core::Currency::fromUnits(100);
}

}  // namespace

const std::vector<std::string>& pozycjeRodzaju() {
  static const std::vector<std::string> p = {
      "S  - Środek trwały", "W - Wyposażenie", "N  - Wartość niematerialna i prawna",
      "O  - Inwestycja w obcym środku trwałym", "T  - Inwestycje w toku"};
  return p;
}

const std::vector<std::string>& pozycjeMetody() {
  static const std::vector<std::string> p = {"L - liniowa",     "D - degresywna",
                                             "J - jednorazowa", "N - bez amortyzacji",
                                             "A - 30% liniowa", "B - 30% degresywna"};
  return p;
}

// The zero rates and value do not pass for kind "S" with method "L": sprawdzKarteSrodka refuses
// the card until they are filled in.
void nowaKartaSrodka(db::DataSet& e) {
  e.fieldByName("Stawka_KST").setAsFloat(0);
  e.fieldByName("Stawka_Amo").setAsFloat(0);
  e.fieldByName("Rodzaj_Sro").setAsString("S");
  e.fieldByName("Metoda_Amo").setAsString("L");
  e.fieldByName("WartoscAmo").setAsFloat(0);
}

BladKarty sprawdzKarteSrodka(db::DataSet& e) {
  // The trim makes a text of spaces alone count as missing.
  if (core::trim(poleKartaSrodka(e, "NrEwidency")).empty()) return BladKarty::BrakNumeru;
  if (core::trim(poleKartaSrodka(e, "Nazwa_Sro")).empty()) return BladKarty::BrakNazwy;
  if (core::trim(poleKartaSrodka(e, "Numer_KST")).empty()) return BladKarty::BrakSymbolu;
  const std::string rodzaj = poleKartaSrodka(e, "Rodzaj_Sro");
  if (rodzaj != "S" && rodzaj != "W" && rodzaj != "N" && rodzaj != "O" && rodzaj != "T")
    return BladKarty::BlednyRodzaj;
  if (e.fieldByName("DatPrzyjec").asDate().isEmpty()) return BladKarty::BrakDaty;
  const std::string metoda = poleKartaSrodka(e, "Metoda_Amo");
  // Method "N" needs no rates, so they are not examined for it. The rates come before the method
  // letter: an unknown letter with a zero rate is reported as a wrong rate.
  if (metoda != "N" && !stawkaPoprawna(e, "Stawka_KST")) return BladKarty::BlednaStawkaKst;
  if (metoda != "N" && !stawkaPoprawna(e, "Stawka_Amo")) return BladKarty::BlednaStawkaAmo;
  // The length is tested because find alone would also accept an empty text or neighbouring
  // letters such as "LD".
  if (metoda.size() != 1 || std::string("LDJNAB").find(metoda) == std::string::npos)
    return BladKarty::BlednaMetoda;
  const core::Currency wartosc = e.fieldByName("WartoscAmo").asCurrency();
  // Zero is accepted for kind "W" alone, a negative value for no kind.
  if (wartosc < core::Currency() || (wartosc.isZero() && rodzaj != "W"))
    return BladKarty::BrakWartosci;
  return BladKarty::Poprawna;
}

std::string komunikatKarty(BladKarty b) {
  switch (b) {
    case BladKarty::BrakNumeru:
      return "Brak  numeru ewidencyjnego środka  trwałego!  Wprowadź ...";
    case BladKarty::BrakNazwy:
      return "Brak  nazwy  środka  trwałego!  Wprowadź ...";
    case BladKarty::BrakSymbolu:
      return "Brak  symbolu KŚT!  Wprowadź ...";
    case BladKarty::BlednyRodzaj:
      return "Błędnie wprowadzona defincja przedmiotu (S, W, N, O)!  Sprawdź ...";
    case BladKarty::BrakDaty:
      return "Brak  daty  przyjęcia  środka  trwałego  na  ewidencję!  Wprowadź ...";
    case BladKarty::BlednaStawkaKst:
      return "Brak  rocznej stawki  amortyzacyjnej  lub  jest  błędnie  wprowadzona!  Sprawdź ...";
    case BladKarty::BlednaStawkaAmo:
      return "Brak  przyjętej  do  obliczeń  stawki  amortyzacyjnej  lub  jest  błędnie  "
             "wprowadzona!  Sprawdź ...";
    case BladKarty::BlednaMetoda:
      return "Błędnie oznaczony rodzaj metody amorytzacji (L,D,J,N,A,B)!  Sprawdź ...";
    case BladKarty::BrakWartosci:
      return "Brak  wartości  początkowej  dla  przyjmowanego  na  ewidencję  środka  "
             "trwałego!  Wprowadź ...";
    case BladKarty::Poprawna:
      break;
  }
  return {};
}

std::string metodaNiedozwolonaKarty(db::DataSet& e) {
  // The card goes through the same reading as a stored asset, so both are judged on equally
  // trimmed texts.
  return metodaNiedozwolona(czytajSrodek(e));
}

void kopiujKlasyfikacje(db::DataSet& k, db::DataSet& e, bool podstawaZablokowana) {
  e.fieldByName("Numer_KST").setAsString(poleKartaSrodka(k, "Numer_KST"));
  e.fieldByName("Nazwa_Sro").setAsString(poleKartaSrodka(k, "Nazwa_KST"));
  // Symbol and name are replaced even on a locked card; returning here leaves both of its rates as
  // they were.
  if (podstawaZablokowana) return;
  const double stawka = k.fieldByName("Stawka_KST").asFloat();
  e.fieldByName("Stawka_KST").setAsFloat(stawka);
  e.fieldByName("Stawka_Amo").setAsFloat(stawka);
}

void kopiujKontrahenta(db::DataSet& k, db::DataSet& e) {
  auto t = [&](const char* n) { return core::trim(poleKartaSrodka(k, n)); };
  e.fieldByName("NrNip").setAsString(t("NrNip"));
  e.fieldByName("Kontrahent").setAsString(core::left(t("Nazwa1") + " " + t("Nazwa2"), 60));
  // The joined text is cut, not its parts, so a long beginning pushes out the end, here Adres1.
  e.fieldByName("Adres").setAsString(
      core::left(t("KodPocz") + " " + t("Adres2") + " " + t("Adres1"), 60));
}
