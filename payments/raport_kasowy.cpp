#include "payments/raport_kasowy.h"

#include "platform/core/text.h"
#include "platform/dbase/value.h"

namespace {

bool rodzajuRaportu(const std::string& typDowodu, const ParametryRaportu& p) {
  const std::string typ = core::trim(typDowodu);
  return p.rodzaj == RodzajRaportu::Bankowy ? typ == core::trim(p.kodBanku) : typ.empty();
}

}  // namespace

core::Currency stanPoprzedniRaportu(db::DataSet& t, const ParametryRaportu& p,
                                    const std::function<void(int)>& postep) {
  core::Currency stan;
  if (p.rodzaj == RodzajRaportu::Kontrahenta) return stan;
  int wiersz = 0;
  for (t.first(); !t.eof(); t.next()) {
    if (rodzajuRaportu(t.fieldByName("TYP_DOWODU").asString(), p) &&
        t.fieldByName("WYSTAWIONO").asDate() < p.od) {
      const core::Currency k = t.fieldByName("ZAPLATA0").asCurrency();
      if (t.fieldByName("REJESTR_SZ").asString() == "S")
        stan += k;
      else
        stan -= k;
    }
    if (postep) postep(++wiersz);
  }
  return stan;
}

std::string tytulRaportu(const ParametryRaportu& p) {
  const std::string okres = " od dnia " + p.od.toString() + " do dnia " + p.doDnia.toString() + ".";
  switch (p.rodzaj) {
    case RodzajRaportu::Kasowy:
      return "RAPORT KASOWY za okres" + okres;
    case RodzajRaportu::Bankowy:
      return "RAPORT BANKOWY DLA  " + p.kodBanku + okres;
    case RodzajRaportu::Kontrahenta:
      return "RAPORT KASOWY DLA  " + p.nazwaKontrahenta + okres;
  }
  return {};
}

void przygotujZapytanieRaportu(db::Query& q, const std::string& plik, const ParametryRaportu& p) {
  q.close();
  q.clearSql();
  q.addSql("SELECT * FROM " + db::quote(plik));
  std::string warunek = "WHERE (WYSTAWIONO>=:FromDate) and (WYSTAWIONO<=:ToDate)";
  switch (p.rodzaj) {
    case RodzajRaportu::Kasowy:
      warunek += " and (TYP_DOWODU IS NULL)";
      break;
    case RodzajRaportu::Bankowy:
      warunek += " and (TYP_DOWODU=" + db::quote(core::trim(p.kodBanku)) + ")";
      break;
    case RodzajRaportu::Kontrahenta:
      warunek += " and (NRKONTRAH=:NrKontrah) and (TYP_DOWODU IS NULL)";
      break;
  }
  q.addSql(warunek);
  q.addSql("ORDER BY WYSTAWIONO");
  q.setParam(0, db::Value(p.od));
  q.setParam(1, db::Value(p.doDnia));
  if (p.rodzaj == RodzajRaportu::Kontrahenta) q.setParam(2, db::Value(p.nrKontrah));
}
