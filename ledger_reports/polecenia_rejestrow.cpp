#include "ledger_reports/polecenia_rejestrow.h"

#include "app/aMKsiega.h"
#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "ledger_reports/ewidencja.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

namespace {

// Prints one report form as the user's settings say; the printer chosen in a preview is kept.
bool drukuj(WydrukRejestru& w, const std::string& blad) {
  rep::UserPrintSettings u = ustawieniaWydruku();
  const bool ok = rep::printAsSettings(w.report, u, blad);
  zapamietajDrukarke(u);
  return ok;
}

// Runs `f` and shows `blad` when it throws; returns whether it printed.
template <class F>
bool bezpiecznie(const std::string& blad, F&& f) {
  try {
    return f();
  } catch (const std::exception&) {
    ui::info(blad);
    return false;
  }
}

// The closing of the query in every case.
struct ZamknijZapytanie {
  db::Query& q;
  ~ZamknijZapytanie() {
    q.close();
    q.unprepare();
  }
};

void drukRejestru(bool sprzedaz, const std::string& rodzaj) {
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  if (ui::ask(sprzedaz ? "Czy wydrukować \"Rejestr Vat sprzedaży\" ?"
                       : "Czy wydrukować \"Rejestr Vat zakupów\" ?",
              ui::mrYes) != ui::mrYes)
    return;
  TBazyKsiega& k = *BazyKsiega;
  const int miesiac = static_cast<int>(core::strToIntDef(stan.miesiacRoboczy, 1));
  UstawieniaEwidencji ust;
  try {
    ust = czytajUstawieniaEwidencji(k.bKonfig);
  } catch (const db::Error&) {
    ui::info("Błąd otwarcia:  " + k.bKonfig.tableName());
  }
  try {
    const auto wynik =
        pobierzEwidencje(rodzaj, k.bMiesiac, k.bBazaPomoc, ust, stan.rokRoboczy, miesiac);
    for (const std::string& plik : wynik.nieotwarte) ui::info("Błąd otwarcia:  " + plik);
  } catch (const db::Error&) {
    k.bMiesiac.setTableName(nazwaMiesiaca(1, miesiac, stan.rokRoboczy));
    ui::info("Błąd w przygotowaniu pomocniczej bazy MIEPOMOC.DBF!  Spróbuj za chwilę ...");
  }
  db::Query& q = k.bQueryPomoc;
  ZamknijZapytanie zamknij{q};
  const std::string sciezka = dodajUkosnik(k.bMiesiac.folder()) + "MIEPOMOC.DBF";
  stan.parametrOkna = tytulRejestru(sprzedaz, rodzaj, ust.kwartalnie, stan.rokRoboczy, miesiac);
  UstawieniaRejestru u;
  try {
    q.close();
    q.unprepare();
    q.clearSql();
    q.addSql("Select * from " + db::quote(sciezka));
    k.dsBazaPomoc.dataSet = &q;
    q.prepare();
    q.open();
    OtwartaTabela konfig(k.bKonfig);
    u = czytajUstawieniaRejestru(k.bKonfig, stan, false);
  } catch (const std::exception&) {
    ui::info("Błąd otwarcia:  " + k.bKonfig.tableName() + " lub Query!  Powtórz za chwilę  ...");
    return;
  }
  drukujRejestr(sprzedaz, q, u, stan.ukladWydrukuKsiegi);
}

}  // namespace

bool drukujRejestr(bool sprzedaz, db::DataSet& wiersze, const UstawieniaRejestru& u,
                   const std::string& uklad) {
  const std::string blad = sprzedaz ? "Błąd w przygotowaniu wydruku  \"Rejestr sprzedaży\"!"
                                    : "Błąd w przygotowaniu wydruku  \"Rejestr zakupów\"!";
  if (uklad == "N") {
    bool ok = bezpiecznie(blad, [&] {
      TWydrukRejestr_Opis opis(wiersze, u);
      return drukuj(opis, blad);
    });
    wiersze.first();
    return bezpiecznie(blad,
                       [&] {
                         if (sprzedaz) {
                           TWydrukRejestr_Spr w(wiersze, u);
                           return drukuj(w, blad);
                         }
                         TWydrukRejestr_Zak w(wiersze, u);
                         return drukuj(w, blad);
                       }) &&
           ok;
  }
  if (uklad == "L")
    return bezpiecznie(blad, [&] {
      if (sprzedaz) {
        TWydrukRejestr_SprA4 w(wiersze, u);
        return drukuj(w, blad);
      }
      TWydrukRejestr_ZakA4 w(wiersze, u);
      return drukuj(w, blad);
    });
  return false;
}

bool drukujKsiege(db::DataSet& wiersze, const UstawieniaRejestru& u, const std::string& uklad) {
  const std::string blad = "Błąd w przygotowaniu wydruku  \"Podatkowa księga\"!";
  if (uklad == "N") {
    const bool ok = bezpiecznie(blad, [&] {
      TWydrukKsiega2007_Opis opis(wiersze, u);
      return drukuj(opis, blad);
    });
    wiersze.first();
    return bezpiecznie(blad,
                       [&] {
                         TWydrukKsiega2007_Kwoty w(wiersze, u);
                         return drukuj(w, blad);
                       }) &&
           ok;
  }
  if (uklad == "L")
    return bezpiecznie(blad, [&] {
      TWydrukKsiega2007_A4 w(wiersze, u);
      return drukuj(w, blad);
    });
  return false;
}

void ESwydruk(const std::string& rodzaj) {
  drukRejestru(true, rodzaj);
}
void EZwydruk(const std::string& rodzaj) {
  drukRejestru(false, rodzaj);
}

void podlaczPoleceniaRejestrow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  const std::pair<const char*, const char*> sprzedaz[] = {
      {"Ewidencja  &sprzedaży  VAT  ( dostawy )", "S"},
      {"Wewnątrzwspólnotowa &dostawa towarów", "D"},
      {"Ewidencja sprzedaży  ( odwrotne obciążenie ) ", "A"}};
  for (const auto& [napis, rodzaj] : sprzedaz) {
    const std::string r = rodzaj;
    okno.ustawPolecenie(S{"MWydruk", napis}, [r](int) { ESwydruk(r); });
  }
  const std::pair<const char*, const char*> zakupy[] = {
      {"Ewidencja  &zakupów  VAT  ( nabycia )", "Z"},
      {"Wewnątrzwspólnotowe &nabycie towarów", "N"},
      {"Import usług", "U"},
      {"Dostawa towarów, dla której podatnikiem jest nabywca", "T"},
      {"Ewidencja zakupów  ( odwrotne obciążenie ) ", "B"}};
  for (const auto& [napis, rodzaj] : zakupy) {
    const std::string r = rodzaj;
    okno.ustawPolecenie(S{"MWydruk", napis}, [r](int) { EZwydruk(r); });
  }
}
