#include "data/sumowanie_wierszy.h"

#include <stdexcept>

#include <cstdint>
#include <utility>
#include <vector>

#include "data/otwarta_tabela.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

std::vector<std::string> seria(const std::string& rdzen, int od, int doIlu,
                               const std::string& koncowka = "M4") {
  std::vector<std::string> v;
  for (int i = od; i <= doIlu; ++i)
    v.push_back(rdzen + (i < 10 ? "00" : "0") + std::to_string(i) + koncowka);
  return v;
}

void dolacz(std::vector<std::string>& v, const std::vector<std::string>& dalej) {
  v.insert(v.end(), dalej.begin(), dalej.end());
}

const std::vector<std::string> kTozsamoscPoczatek = {
    "LpTypListy", "LpNrIndeks", "LpRok",     "LpMiesiac",  "LpNrSystem",
    "LpRkWypla",  "LpMcWypla",  "DataWypla", "LpNrReczny", "DatPodatek"};
const std::vector<std::string> kTozsamoscUmowy = {"DATARACHUN", "DATAUMOWY", "UmNrUMOWY",
                                                  "UmNrUmOpis"};
const std::vector<std::string> kTozsamoscKoniec = {"NrPracowni", "Nazwisko",   "PierwszeIm",
                                                   "BiorcPESEL", "KomorkaOrg", "Kod_Stanow"};

// The amounts in the order they are added; the contract rows take the same list without the
// additional pay, `KwotaBruto` after the relief and the two optional items only when present.
struct Kwoty {
  std::vector<std::string> przed, poOpcjonalnych;
};

Kwoty kwoty(bool umowa) {
  Kwoty k;
  k.przed = {"LpKoszty", "LpUlga"};
  if (umowa) k.przed.push_back("KwotaBruto");
  dolacz(k.przed, seria("Lista", 1, 12));
  k.przed.push_back("PodSkEmRen");
  dolacz(k.przed, seria("Ubezp", 1, 3));
  dolacz(k.przed, seria("Rozne", 1, 6));
  k.przed.push_back("LpPodstawa");
  k.przed.push_back("Rozne007M4");
  k.przed.push_back("LpPodatek");
  dolacz(k.przed, seria("Rozne", 8, 12));
  // Rozne013M4, Rozne014M4 follow here.
  dolacz(k.poOpcjonalnych, seria("Potro", 1, 5));
  dolacz(k.poOpcjonalnych, {"Wypla001M4", "Wypla002M4"});
  if (!umowa) dolacz(k.poOpcjonalnych, {"Dodat001M4", "Dodat001M9"});
  dolacz(k.poOpcjonalnych,
         {"PracZdrowo", "PracZdrZus", "LpRoznica", "PlatEmeryt", "PlatRentow", "PlatWypadk",
          "PlatFunPra", "PlatFunGSP", "UbezpZus51", "UbezpZus53", "Pracodawca"});
  return k;
}

const Kwoty& kwotyWiersza(bool umowa) {
  static const Kwoty kListy = kwoty(false), kUmowy = kwoty(true);
  return umowa ? kUmowy : kListy;
}

void kopiuj(db::DataSet& z, db::Table& p, const std::string& pole) {
  p.fieldByName(pole).setValue(z.fieldByName(pole).asValue());
}

void dodaj(db::DataSet& z, db::Table& p, const std::string& pole,
           const std::string& cel = std::string()) {
  db::Field& f = p.fieldByName(cel.empty() ? pole : cel);
  f.setAsCurrency(f.asCurrency() + z.fieldByName(pole).asCurrency());
}

bool obaMaja(db::DataSet& z, db::Table& p, const std::string& pole) {
  return z.findField(pole) && p.findField(pole);
}

// The person's identity and address in a row of LP_NFZ.DBF, from the persons' table `biorcy`.
void daneOsobyNfz(db::Table& p, db::Table& biorcy) {
  OtwartaTabela biorca(biorcy);
  const long long numer = p.fieldByName("NrPracowni").asInteger();
  if (!biorca->locate("NrPracowni", {db::Value(numer)})) return;
  db::Table& b = *biorca;
  for (const char* pole : {"PierwszeIm", "BiorcPESEL", "BiorcaNIP"}) kopiuj(b, p, pole);
  if (core::trim(p.fieldByName("BiorcPESEL").asString()).empty() &&
      core::trim(p.fieldByName("BiorcaNIP").asString()).empty()) {
    kopiuj(b, p, "RodzajDoku");
    kopiuj(b, p, "SeriaNumer");
  } else {
    p.fieldByName("RodzajDoku").setAsString("0");
    p.fieldByName("SeriaNumer").setAsString("");
  }
  for (const char* pole : {"DataUrodze", "BiorcaPlec", "BiorKodPoc", "BiorMiejsc", "KodGminy",
                           "BiorcGmina", "BiorcUlica", "BiorNrDomu", "BiorcLokal", "KodKasyNfz"})
    kopiuj(b, p, pole);
}

// The fields one row is gathered through, looked up once for a pair of openings of the source
// and the work table: the identity copied into a new work row and the amounts added, each in
// the order the gathering takes them. Incomplete when a field it must have is missing.
struct PolaSumowania {
  std::uint64_t zrodlo = 0, pomoc = 0;
  bool umowa = false;
  bool pelne = false;
  std::vector<std::pair<db::Field*, db::Field*>> tozsamosc, kwoty;
};

PolaSumowania rozpoznaj(db::DataSet& z, db::Table& p, bool umowa) {
  PolaSumowania w;
  w.zrodlo = z.fieldsId();
  w.pomoc = p.fieldsId();
  w.umowa = umowa;
  auto para = [&](const std::string& zPola, const std::string& doPola,
                  std::vector<std::pair<db::Field*, db::Field*>>& v) {
    db::Field* a = z.findField(zPola);
    db::Field* b = p.findField(doPola);
    if (!a || !b) return false;
    v.emplace_back(a, b);
    return true;
  };
  for (const std::string& pole : kTozsamoscPoczatek)
    if (!para(pole, pole, w.tozsamosc)) return w;
  if (umowa)
    for (const std::string& pole : kTozsamoscUmowy)
      if (!para(pole, pole, w.tozsamosc)) break;
  for (const std::string& pole : kTozsamoscKoniec)
    if (!para(pole, pole, w.tozsamosc)) return w;
  const Kwoty& k = kwotyWiersza(umowa);
  for (const std::string& pole : k.przed)
    if (!para(pole, pole == "KwotaBruto" ? "KWOTABRUTO" : pole, w.kwoty)) return w;
  if (!umowa || obaMaja(z, p, "Rozne013M4")) {
    if (!para("Rozne013M4", "Rozne013M4", w.kwoty)) return w;
    if (!umowa || obaMaja(z, p, "Rozne014M4"))
      if (!para("Rozne014M4", "Rozne014M4", w.kwoty)) return w;
  }
  for (const std::string& pole : k.poOpcjonalnych)
    if (!para(pole, pole, w.kwoty)) return w;
  w.pelne = true;
  return w;
}

// The fields of the pair, kept for the last few pairs of openings: a gathering walks many rows
// of the same tables.
const PolaSumowania& polaSumowania(db::DataSet& z, db::Table& p, bool umowa) {
  thread_local PolaSumowania ostatnie[4];
  thread_local unsigned nastepne = 0;
  for (const PolaSumowania& w : ostatnie)
    if (w.zrodlo == z.fieldsId() && w.pomoc == p.fieldsId() && w.umowa == umowa && w.zrodlo &&
        w.pomoc)
      return w;
  PolaSumowania& w = ostatnie[nastepne++ % 4];
  w = rozpoznaj(z, p, umowa);
  return w;
}

// The gathering by field names, for a pair lacking a field: it fails at the field that is missing.
void sumujPoNazwach(bool nowy, db::DataSet& z, db::Table& p, bool umowa) {
  if (nowy) {
    for (const std::string& pole : kTozsamoscPoczatek) kopiuj(z, p, pole);
    if (umowa)
      for (const std::string& pole : kTozsamoscUmowy) {
        if (!obaMaja(z, p, pole)) break;
        kopiuj(z, p, pole);
      }
    for (const std::string& pole : kTozsamoscKoniec) kopiuj(z, p, pole);
  }
  const Kwoty& k = kwotyWiersza(umowa);
  for (const std::string& pole : k.przed)
    dodaj(z, p, pole, pole == "KwotaBruto" ? "KWOTABRUTO" : std::string());
  if (!umowa || obaMaja(z, p, "Rozne013M4")) {
    dodaj(z, p, "Rozne013M4");
    if (!umowa || obaMaja(z, p, "Rozne014M4")) dodaj(z, p, "Rozne014M4");
  }
  for (const std::string& pole : k.poOpcjonalnych) dodaj(z, p, pole);
}

bool sumuj(const std::string& tryb, db::DataSet& z, db::Table& p, bool umowa, db::Table* biorcy) {
  const bool nowy = tryb == "NOWY";
  if (!nowy && tryb != "DODAJ") return true;
  try {
    if (nowy)
      p.append();
    else
      p.edit();
    const PolaSumowania& w = polaSumowania(z, p, umowa);
    if (w.pelne) {
      if (nowy)
        for (const auto& [zPola, doPola] : w.tozsamosc) doPola->setValue(zPola->asValue());
      for (const auto& [zPola, doPola] : w.kwoty)
        doPola->setAsCurrency(doPola->asCurrency() + zPola->asCurrency());
    } else {
      sumujPoNazwach(nowy, z, p, umowa);
    }
    if (!umowa && core::upper(p.tableName()) == "LP_NFZ.DBF") {
      // A row of the health statement without the person would leave the firm unnamed.
      if (!biorcy) throw std::invalid_argument("LP_NFZ.DBF gathered without the persons' table");
      daneOsobyNfz(p, *biorcy);
    }
    p.post();
  } catch (...) {
    if (p.state() == db::DataSetState::Insert || p.state() == db::DataSetState::Edit) p.cancel();
    throw;
  }
  return true;
}

}  // namespace

bool sumujWierszListyDoBazyPomoc(const std::string& tryb, db::DataSet& zrodlo, db::Table& pomoc) {
  return sumuj(tryb, zrodlo, pomoc, false, nullptr);
}

bool sumujWierszListyDoBazyPomoc(const std::string& tryb, db::DataSet& zrodlo, db::Table& pomoc,
                                 db::Table& biorcy) {
  return sumuj(tryb, zrodlo, pomoc, false, &biorcy);
}

bool sumujWierszUmowyDoBazyPomoc(const std::string& tryb, db::DataSet& zrodlo, db::Table& pomoc) {
  return sumuj(tryb, zrodlo, pomoc, true, nullptr);
}
