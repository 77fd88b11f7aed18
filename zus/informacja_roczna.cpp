#include "zus/informacja_roczna.h"

#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/wiersz_wazny.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

namespace zus {

namespace {

core::Currency kwInformacjaRoczna(db::DataSet& t, const char* pole) {
  return t.fieldByName(pole).asCurrency();
}

void zsumuj(MiesiacInformacjiRocznej& m) {
  m.sumSkladek = m.pracEmeryt + m.pracRentow + m.pracChorob + m.pracZdrZus + m.platEmeryt +
                 m.platRentow + m.platWypadk;
}

MiesiacInformacjiRocznej& miesiac(InformacjaRoczna& i, const std::string& mc) {
  for (MiesiacInformacjiRocznej& m : i.miesiace)
    if (m.miesiac == mc) return m;
  i.miesiace.push_back({});
  i.miesiace.back().miesiac = mc;
  return i.miesiace.back();
}

// A payroll row or contract bill added to its month's section.
void dodajWiersz(InformacjaRoczna& i, db::DataSet& w) {
  MiesiacInformacjiRocznej& m = miesiac(i, tekstPrzyciety(w, "LpMcWypla"));
  m.pwsEmRent += kwInformacjaRoczna(w, "PodSkEmRen");
  m.pwsChoWyp += kwInformacjaRoczna(w, "Lista012M4");
  m.pwsZdrowo += kwInformacjaRoczna(w, "Rozne002M4");
  m.pracEmeryt += kwInformacjaRoczna(w, "Ubezp001M4");
  m.pracRentow += kwInformacjaRoczna(w, "Ubezp002M4");
  m.pracChorob += kwInformacjaRoczna(w, "Ubezp003M4");
  m.pracZdrZus += kwInformacjaRoczna(w, "Rozne007M4");
  m.platEmeryt += kwInformacjaRoczna(w, "PlatEmeryt");
  m.platRentow += kwInformacjaRoczna(w, "PlatRentow");
  m.platWypadk += kwInformacjaRoczna(w, "PlatWypadk");
  m.platFunPra += kwInformacjaRoczna(w, "PlatFunPra");
  m.platFunGSP += kwInformacjaRoczna(w, "PlatFunGSP");
  zsumuj(m);
}

bool tejOsoby(db::DataSet& t, int nr) {
  return t.fieldByName("NrPracowni").asInteger() == nr;
}

core::Date ograniczDo(core::Date d, core::Date od, core::Date do_, core::Date zamiast) {
  return (d >= od && d <= do_) ? d : zamiast;
}

}  // namespace

InformacjaRoczna zbierzInformacjeRoczna(int nr, const std::string& rok,
                                        const ZrodlaInformacjiRocznej& z) {
  InformacjaRoczna i;
  for (db::DataSet* t : z.listyPlac) {
    if (!t) continue;
    for (t->first(); !t->eof(); t->next())
      if (tekstPrzyciety(*t, "LpRkWypla") == rok && tejOsoby(*t, nr)) dodajWiersz(i, *t);
  }
  for (db::DataSet* t : z.umowy) {
    if (!t) continue;
    for (t->first(); !t->eof(); t->next())
      if (tekstPrzyciety(*t, "LpRkWypla") == rok && tejOsoby(*t, nr) &&
          (tekstPrzyciety(*t, "CzySpolecz") == "T" || tekstPrzyciety(*t, "CzyZdrowot") == "T"))
        dodajWiersz(i, *t);
  }
  if (db::DataSet* zas = z.zasilki) {
    for (zas->first(); !zas->eof(); zas->next()) {
      if (!tejOsoby(*zas, nr) || tekstPrzyciety(*zas, "LpRkWypla") != rok) continue;
      const std::string kod = tekstPrzyciety(*zas, "KodZasilku");
      const core::Currency wyplata = kwInformacjaRoczna(*zas, "KL4Wyplaty");
      const std::string mc = tekstPrzyciety(*zas, "LpMcWypla");
      // Maternity and child-care benefits: a section of their own with the payer's pension and
      // disability contributions at the total rates (child care also the health contribution).
      if (!wyplata.isZero() && (kod == "2" || kod == "4")) {
        MiesiacInformacjiRocznej m;
        m.miesiac = mc;
        m.pwsEmRent = wyplata;
        m.pwsZdrowo = kod == "4" ? wyplata : core::Currency{};
        const core::Period okres = core::Period::fromTexts(rok, mc);
        if (z.stawki && !z.stawki->isEmpty() && okres.isMonth() &&
            ustawWierszNaDzien(*z.stawki, okres.lastDay())) {
          m.pracZdrZus = skladka(kwInformacjaRoczna(*z.stawki, "ZdrDlaZus"), m.pwsZdrowo);
          m.platEmeryt = skladka(kwInformacjaRoczna(*z.stawki, "Emerytalne"), m.pwsEmRent);
          m.platRentow = skladka(kwInformacjaRoczna(*z.stawki, "Rentowe"), m.pwsEmRent);
        }
        zsumuj(m);
        i.miesiace.push_back(m);
      }
      PrzerwaInformacjiRocznej p;
      p.miesiac = mc;
      p.kod = tekstPrzyciety(*zas, "KodPrzerwy");
      const core::Date od = zas->fieldByName("DataOdDnia").asDate();
      const core::Date do_ = zas->fieldByName("DataDoDnia").asDate();
      if (kod != "4") {
        p.od = od;
        p.do_ = do_;
        p.dni = wyplata.isZero() ? 0 : static_cast<int>(zas->fieldByName("DniZasilek").asInteger());
        p.kwota = wyplata;
      } else {
        // Child-care leave: the period within its payout month from the payout date.
        const core::Date wyplaty = zas->fieldByName("DataWypla").asDate();
        const core::Date koniec = ostatniDzienMiesiaca(wyplaty);
        p.od = ograniczDo(od, wyplaty, koniec, wyplaty);
        p.do_ = ograniczDo(do_, wyplaty, koniec, koniec);
      }
      i.przerwy.push_back(p);
    }
  }
  if (db::DataSet* u = z.urlopy) {
    for (u->first(); !u->eof(); u->next()) {
      if (!tejOsoby(*u, nr) || tekstPrzyciety(*u, "LpRok") != rok ||
          tekstPrzyciety(*u, "CzyPlatny") != "N")
        continue;
      const std::string mc = tekstPrzyciety(*u, "LpMiesiac");
      const core::Period okres = core::Period::fromTexts(rok, mc);
      if (!okres.isMonth()) continue;
      const core::Date pierwszy = okres.firstDay();
      const core::Date ostatni = okres.lastDay();
      PrzerwaInformacjiRocznej p;
      p.miesiac = mc;
      p.kod = tekstPrzyciety(*u, "KodPrzerwy");
      p.od = ograniczDo(u->fieldByName("DataOdDnia").asDate(), pierwszy, ostatni, pierwszy);
      p.do_ = ograniczDo(u->fieldByName("DataDoDnia").asDate(), pierwszy, ostatni, ostatni);
      i.przerwy.push_back(p);
    }
  }
  return i;
}

void zapiszTabeleInformacjiRocznej(const std::string& folder, int nr, const InformacjaRoczna& i) {
  using F = db::FieldDef;
  std::vector<F> rcx = {F::word("NrPracowni"), F::character("LpMcWypla", 2)};
  for (const char* p : {"Pws_EmRent", "Pws_ChoWyp", "Pws_Zdrowo", "PracEmeryt", "PracRentow",
                        "PracChorob", "PracZdrZus", "PlatEmeryt", "PlatRentow", "PlatWypadk",
                        "SumSkladek", "PlatFunPra", "PlatFunGSP"})
    rcx.push_back(F::floating(p));
  db::createTable(folder + "Zus_RCX.dbf", rcx, {{"InLpWypla", "LpMcWypla"}});
  db::createTable(folder + "Zus_RSA.dbf",
                  {F::word("NrPracowni"), F::character("LpMcWypla", 2),
                   F::character("KodPrzerwy", 3), F::date("OkresOdRsa"), F::date("OkresDoRsa"),
                   F::word("DniZasilek"), F::floating("KL4Wyplaty")},
                  {{"InLpWypla", "LpMcWypla"}});
  db::Table t;
  t.setFolder(folder);
  t.setTableName("Zus_RCX.dbf");
  t.setExclusive(true);
  t.open();
  for (const MiesiacInformacjiRocznej& m : i.miesiace) {
    t.append();
    t.fieldByName("NrPracowni").setAsInteger(nr);
    t.fieldByName("LpMcWypla").setAsString(m.miesiac);
    const std::pair<const char*, core::Currency> kwoty[] = {
        {"Pws_EmRent", m.pwsEmRent},   {"Pws_ChoWyp", m.pwsChoWyp}, {"Pws_Zdrowo", m.pwsZdrowo},
        {"PracEmeryt", m.pracEmeryt},  {"PracRentow", m.pracRentow}, {"PracChorob", m.pracChorob},
        {"PracZdrZus", m.pracZdrZus},  {"PlatEmeryt", m.platEmeryt}, {"PlatRentow", m.platRentow},
        {"PlatWypadk", m.platWypadk},  {"SumSkladek", m.sumSkladek}, {"PlatFunPra", m.platFunPra},
        {"PlatFunGSP", m.platFunGSP}};
    for (const auto& [pole, kwota] : kwoty) t.fieldByName(pole).setAsCurrency(kwota);
    t.post();
  }
  t.close();
  t.setTableName("Zus_RSA.dbf");
  t.open();
  for (const PrzerwaInformacjiRocznej& p : i.przerwy) {
    t.append();
    t.fieldByName("NrPracowni").setAsInteger(nr);
    t.fieldByName("LpMcWypla").setAsString(p.miesiac);
    t.fieldByName("KodPrzerwy").setAsString(p.kod);
    t.fieldByName("OkresOdRsa").setAsDate(p.od);
    t.fieldByName("OkresDoRsa").setAsDate(p.do_);
    t.fieldByName("DniZasilek").setAsInteger(p.dni);
    t.fieldByName("KL4Wyplaty").setAsCurrency(p.kwota);
    t.post();
  }
  t.close();
}

}  // namespace zus
