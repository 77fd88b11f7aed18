#include "assets/plan_amortyzacji.h"

#include <map>

#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"

const std::array<std::string, 12>& polaMiesiecyPlanu() {
  static const std::array<std::string, 12> pola = {
      "M1_Umorzen", "M2_Umorzen", "M3_Umorzen", "M4_Umorzen", "M5_Umorzen", "M6_Umorzen",
      "M7_Umorzen", "M8_Umorzen", "M9_Umorzen", "M10Umorzen", "M11Umorzen", "M12Umorzen"};
  return pola;
}

const std::array<std::string, 7>& polaSaldPlanu() {
  static const std::array<std::string, 7> pola = {"BO_Wartosc", "KorWartosc", "BZ_Wartosc",
                                                  "BO_Umorzen", "KorUmorzen", "RokUmorzen",
                                                  "BZ_Umorzen"};
  return pola;
}

PlanRoku policzPlan(const std::string& numerKst, const std::string& rokSro,
                    core::Currency wartoscAmo, const std::vector<OperacjaPlanu>& operacje,
                    const std::string& rok) {
  PlanRoku p;
  p.typRejestr = core::left(numerKst, 1);
  if (rokSro > rok) return p;
  static const char* const kMiesiace[] = {"01", "02", "03", "04", "05", "06",
                                          "07", "08", "09", "10", "11"};
  for (const OperacjaPlanu& o : operacje) {
    const core::Currency odpis = o.zmUmorzen + o.zmUmorzen0;
    if (o.rok < rok) {
      p.boWartosc = p.bzWartosc = o.aktWartosc;
      p.boUmorzen = p.bzUmorzen = o.aktUmorzen;
      p.rokPlan = rok;
    } else if (o.rok == rok) {
      if (o.status == "Z" || o.status == "K") {
        p.korWartosc += o.zmWartosc;
        p.korUmorzen += odpis;
      }
      if (o.status == "A" || (o.status == "S" && o.zmUmorzen > core::Currency{})) {
        int m = 11;
        for (int i = 0; i < 11; ++i)
          if (o.miesiac == kMiesiace[i]) {
            m = i;
            break;
          }
        p.miesiace[m] += odpis;
        if (m == 0) p.warKorekty = o.stawka;
        p.rokUmorzen += odpis;
      }
      if (o.status == "S") {
        p.bzWartosc = p.bzUmorzen = {};
      } else {
        p.bzWartosc = o.aktWartosc;
        p.bzUmorzen = o.aktUmorzen;
      }
      p.rokPlan = rok;
    }
  }
  if (p.rokUmorzen == core::Currency{} && !operacje.empty()) {
    const OperacjaPlanu& ostatnia = operacje.back();
    if (ostatnia.status == "S" && ostatnia.rok < rok) {
      p.boWartosc = p.bzWartosc = p.boUmorzen = p.bzUmorzen = {};
      p.rokPlan.clear();
    } else if (ostatnia.status == "Z") {
      if (rokSro < rok) p.boWartosc = wartoscAmo;
      if (rokSro <= rok) p.bzWartosc = wartoscAmo;
      p.boUmorzen = p.bzUmorzen = {};
      if (p.boWartosc != core::Currency{} || p.bzWartosc != core::Currency{}) p.rokPlan = rok;
    }
  }
  return p;
}

void obliczPlanAmortyzacji(db::Table& ewidencja, db::DataSet& amortyzacja, const std::string& rok,
                           const std::function<void()>& postep) {
  // One pass over the operation rows, each asset's rows kept in the order they were written.
  std::map<long long, std::vector<OperacjaPlanu>> operacje;
  for (amortyzacja.first(); !amortyzacja.eof(); amortyzacja.next()) {
    OperacjaPlanu o;
    o.rok = amortyzacja.fieldByName("RokSro").asString();
    o.miesiac = amortyzacja.fieldByName("MiesiacSro").asString();
    o.status = amortyzacja.fieldByName("Status").asString();
    o.zmWartosc = amortyzacja.fieldByName("ZmWartosc").asCurrency();
    o.zmUmorzen = amortyzacja.fieldByName("ZmUmorzen").asCurrency();
    o.zmUmorzen0 = amortyzacja.fieldByName("ZmUmorzen0").asCurrency();
    o.aktWartosc = amortyzacja.fieldByName("AktWartosc").asCurrency();
    o.aktUmorzen = amortyzacja.fieldByName("AktUmorzen").asCurrency();
    o.stawka = amortyzacja.fieldByName("Stawka_Amo").asFloat();
    operacje[amortyzacja.fieldByName("System_Sro").asInteger()].push_back(std::move(o));
  }
  static const std::vector<OperacjaPlanu> kBrak;
  const auto& miesiace = polaMiesiecyPlanu();
  const auto& salda = polaSaldPlanu();
  for (ewidencja.first(); !ewidencja.eof(); ewidencja.next()) {
    if (postep) postep();
    try {
      const auto it = operacje.find(ewidencja.fieldByName("System_Sro").asInteger());
      const PlanRoku p = policzPlan(ewidencja.fieldByName("Numer_KST").asString(),
                                    ewidencja.fieldByName("RokSro").asString(),
                                    ewidencja.fieldByName("WartoscAmo").asCurrency(),
                                    it == operacje.end() ? kBrak : it->second, rok);
      ewidencja.edit();
      ewidencja.fieldByName("TypRejestr").setAsString(p.typRejestr);
      ewidencja.fieldByName("RokPlan").setAsString(p.rokPlan);
      const core::Currency wartosci[] = {p.boWartosc,  p.korWartosc, p.bzWartosc, p.boUmorzen,
                                         p.korUmorzen, p.rokUmorzen, p.bzUmorzen};
      for (std::size_t i = 0; i < salda.size(); ++i)
        ewidencja.fieldByName(salda[i]).setAsCurrency(wartosci[i]);
      for (std::size_t i = 0; i < miesiace.size(); ++i)
        ewidencja.fieldByName(miesiace[i]).setAsCurrency(p.miesiace[i]);
      ewidencja.fieldByName("WarKorekty").setAsFloat(p.warKorekty);
      ewidencja.post();
    } catch (const db::Error&) {
      if (ewidencja.state() != db::DataSetState::Browse) ewidencja.cancel();
      throw;
    }
  }
}

namespace {

std::function<bool(db::DataSet&)> rownePole(std::string pole, std::vector<std::string> wartosci,
                                            std::string rok) {
  return [pole = std::move(pole), wartosci = std::move(wartosci),
          rok = std::move(rok)](db::DataSet& e) {
    if (!rok.empty() && e.fieldByName("RokPlan").asString() != rok) return false;
    const std::string w = e.fieldByName(pole).asString();
    for (const std::string& x : wartosci)
      if (w == x) return true;
    return false;
  };
}

}  // namespace

std::optional<KryteriumEwidencji> kryteriumEwidencji(int kod, const std::string& rok) {
  using R = RodzajWydrukuEwidencji;
  const std::string za = rok + " rok.";
  KryteriumEwidencji k;
  const auto grupa = [&](std::vector<std::string> grupy, const std::string& nazwa) {
    k.tytul = "Ewidencja środków trwałych - grupa " + nazwa + " za " + za;
    k.warunek = rownePole("TypRejestr", std::move(grupy), rok);
  };
  const auto rodzaj = [&](const char* litera, const std::string& tytul, R wydruk) {
    k.tytul = tytul;
    k.wydruk = wydruk;
    k.warunek = rownePole("Rodzaj_Sro", {litera}, rok);
    if (wydruk != R::ArkuszSpisu) return;
    // The stock-taking of the year's end finds no asset sold or liquidated within the year.
    k.warunek = [rodzajIRok = k.warunek, r = core::Period::yearFromText(rok)](db::DataSet& e) {
      if (!rodzajIRok(e)) return false;
      if (core::trim(e.fieldByName("Status").asString()) != "S") return true;
      const core::Date likwidacja = e.fieldByName("DatLikwida").asDate();
      return !likwidacja.isEmpty() && likwidacja.year() > r;
    };
  };
  const std::string arkusz = "Arkusz spisu z natury ";
  const std::string nr = " nr  . . . . . .";
  switch (kod) {
    case 0:
      k.tytul = "Ewidencja środków trwałych (wszystkie) za " + za;
      break;
    case 1:
      k.tytul = "Ewidencja środków trwałych (tylko amortyzowane) za " + za;
      k.warunek = [rok](db::DataSet& e) {
        return e.fieldByName("RokUmorzen").asCurrency() > core::Currency{} &&
               e.fieldByName("RokPlan").asString() == rok;
      };
      break;
    case 2:
      rodzaj("S", "Ewidencja środków trwałych za " + za, R::Plan);
      break;
    case 3:
      rodzaj("W", "Ewidencja wyposażenia za " + za, R::Plan);
      break;
    case 4:
      rodzaj("N", "Ewidencja wartości niematerialnych i prawnych za " + za, R::Plan);
      break;
    case 5:
      rodzaj("O", "Ewidencja inwestycji w obcych środkach trwałych za " + za, R::Plan);
      break;
    case 6:
      grupa({"0"}, "0");
      break;
    case 7:
      grupa({"1"}, "1");
      break;
    case 8:
      grupa({"2"}, "2");
      break;
    case 9:
      grupa({"1", "2"}, "1,2");
      break;
    case 10:
      grupa({"3"}, "3");
      break;
    case 11:
      grupa({"4"}, "4");
      break;
    case 12:
      grupa({"5"}, "5");
      break;
    case 13:
      grupa({"6"}, "6");
      break;
    case 14:
      grupa({"3", "4", "5", "6"}, "3,4,5,6");
      break;
    case 15:
      grupa({"7"}, "7");
      break;
    case 16:
      grupa({"8"}, "8");
      break;
    case 17:
      k.tytul = "Ewidencja środków trwałych (zlikwidowane / sprzedane) za " + za;
      k.warunek = rownePole("Status", {"S"}, rok);
      break;
    case 18:
      k.tytul = "Ewidencja środków trwałych (wszystko minus zlikwidowane) za " + za;
      k.warunek = [](db::DataSet& e) { return e.fieldByName("Status").asString() != "S"; };
      break;
    case 19:
      rodzaj("T", "Ewidencja inwestycji w toku za " + za, R::Plan);
      break;
    case 52:
      rodzaj("S", arkusz + "środków trwałych" + nr, R::ArkuszSpisu);
      break;
    case 53:
      rodzaj("W", arkusz + "wyposażenia" + nr, R::ArkuszSpisu);
      break;
    case 54:
      rodzaj("N", arkusz + "wartości niematerialnych i prawnych" + nr, R::ArkuszSpisu);
      break;
    case 55:
      rodzaj("O", arkusz + "inwestycji w obcych środkach trwałych" + nr, R::ArkuszSpisu);
      break;
    case 56:
      rodzaj("T", arkusz + "inwestycji w toku" + nr, R::ArkuszSpisu);
      break;
    case 100:
      rodzaj("S", "Ewidencja środków trwałych za " + za, R::Grupy);
      break;
    default:
      return std::nullopt;
  }
  return k;
}

std::array<SumyGrupy, 10> sumujGrupy(db::DataSet& ewidencja,
                                     const std::function<bool(db::DataSet&)>& warunek,
                                     std::vector<std::string>& odrzucone) {
  std::array<SumyGrupy, 10> sumy{};
  const auto& salda = polaSaldPlanu();
  const auto& miesiace = polaMiesiecyPlanu();
  for (ewidencja.first(); !ewidencja.eof(); ewidencja.next()) {
    if (warunek && !warunek(ewidencja)) continue;
    const std::string typ = ewidencja.fieldByName("TypRejestr").asString();
    if (typ.empty() || typ[0] < '0' || typ[0] > '9') {
      odrzucone.push_back(typ);
      continue;
    }
    SumyGrupy& g = sumy[static_cast<std::size_t>(typ[0] - '0')];
    for (std::size_t i = 0; i < salda.size(); ++i)
      g.salda[i] += ewidencja.fieldByName(salda[i]).asCurrency();
    for (std::size_t i = 0; i < miesiace.size(); ++i)
      g.miesiace[i] += ewidencja.fieldByName(miesiace[i]).asCurrency();
  }
  return sumy;
}

std::vector<db::FieldDef> polaSumGrup() {
  std::vector<db::FieldDef> pola{db::FieldDef::character("Jaka_Grupa", 1)};
  for (const std::string& p : polaSaldPlanu()) pola.push_back(db::FieldDef::floating(p));
  for (const std::string& p : polaMiesiecyPlanu()) pola.push_back(db::FieldDef::floating(p));
  return pola;
}

void zapiszSumyGrup(db::Table& pomoc, const std::string& folder,
                    const std::array<SumyGrupy, 10>& sumy) {
  if (pomoc.active()) pomoc.close();
  pomoc.setFolder(folder);
  pomoc.setTableName("SrTrGrup.dBF");
  pomoc.setIndexDefs({});
  pomoc.setIndexName("");
  db::createTable(pomoc.path(), polaSumGrup());
  pomoc.open();
  const auto& salda = polaSaldPlanu();
  const auto& miesiace = polaMiesiecyPlanu();
  for (std::size_t g = 0; g < sumy.size(); ++g) {
    pomoc.append();
    pomoc.fieldByName("Jaka_Grupa").setAsString(std::string(1, static_cast<char>('0' + g)));
    for (std::size_t i = 0; i < salda.size(); ++i)
      pomoc.fieldByName(salda[i]).setAsCurrency(sumy[g].salda[i]);
    for (std::size_t i = 0; i < miesiace.size(); ++i)
      pomoc.fieldByName(miesiace[i]).setAsCurrency(sumy[g].miesiace[i]);
    pomoc.post();
  }
  pomoc.first();
}
