/*
 * Produces the filter texts and index names of the open-item list and applies the field rules of
 * its edit form. A base condition comes first and the not-settled test is joined to it; that test
 * reads ZNAKWYBORU, which the confirmation sets by comparing the two sides of the item. The
 * functions that change a single item write into the current row without starting or posting an
 * edit, so the caller must do both. The ledger number pass instead edits and posts row by row.
 */
#include "payments/lista_rozrachunkow.h"

#include <algorithm>

#include "data/pomocnicze.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/value.h"

std::string warunekStrony(const std::string& strona, const std::string& poleDaty, core::Date od,
                          core::Date doDnia) {
  const std::string s = "(REJESTR_SZ=" + db::quote(strona) + ")";
  // Without a date field both dates are ignored and only the side is tested.
  if (poleDaty.empty()) return s;
  return "(" + poleDaty + ">=" + db::quoteDate(od) + ") and (" + poleDaty +
         "<=" + db::quoteDate(doDnia) + ") and " + s;
}

std::string warunekKontrahenta(long long nrKontrah) {
  return "(NRKONTRAH=" + std::to_string(nrKontrah) + ")";
}

std::string filtrNieuregulowanych(const std::string& warunek) {
  return warunek.empty() ? "( ZnakWyboru ='N')" : warunek + " and ( ZnakWyboru ='N')";
}

std::string filtrPrzelacznika(const std::string& warunek, bool pokazWszystkie) {
  if (pokazWszystkie) return warunek;
  return warunek.empty() ? "(ZNAKWYBORU='N')" : warunek + " AND (ZNAKWYBORU='N')";
}

std::string nastepnyIndeksRozrachunkow(const std::string& indeks) {
  // Upper-casing both comparisons lets the index name arrive in whatever letter case.
  if (core::upper(indeks) == "INAZWA0") return "IPlatnosc";
  if (core::upper(indeks) == "IPLATNOSC") return "IRozrachun";
  return "INazwa0";
}

std::string tytulKolumnyIndeksu(const std::string& indeks) {
  if (core::upper(indeks) == "IPLATNOSC") return "Termin płatności";
  if (core::upper(indeks) == "IROZRACHUN") return "Nazwa kontrahenta";
  return "Symbol";
}

std::string pytanieUsunieciaRozrachunku(db::DataSet& t) {
  return "Czy usunąć dokument numer " + t.fieldByName("NR_FAKTURY").asString() + " ?";
}

bool moznaUsunacRozrachunek(db::DataSet& t) {
  // The amounts on the two sides are what is still open. For a document of 100, 0 + 100 equals 100
  // and it may go; after a payment of 40, 0 + 60 does not and it must stay.
  return t.fieldByName("KWOTA_WN").asCurrency() + t.fieldByName("KWOTA_MA").asCurrency() ==
         t.fieldByName("PLATNOSC_K").asCurrency();
}

void nowyRozrachunek(db::DataSet& t, core::Date dzis) {
  t.fieldByName("REJESTR_SZ").setAsString("Z");
  t.fieldByName("WYSTAWIONO").setAsDate(dzis);
  t.fieldByName("PLATNOSC").setAsDate(dzis);
  t.fieldByName("PLATNOSC_K").setAsCurrency({});
  t.fieldByName("PLATNOSC_T").setAsString("P");
  t.fieldByName("KWOTA_WN").setAsCurrency({});
  t.fieldByName("KWOTA_MA").setAsCurrency({});
}

void zmienStroneRozrachunku(db::DataSet& t, const std::string& strona) {
  db::Field& wn = t.fieldByName("KWOTA_WN");
  db::Field& ma = t.fieldByName("KWOTA_MA");
  // The amount must stand on the side being left, because the target side is overwritten. It is
  // copied before the source is cleared: for "S", Wn 0 and Ma 250 become Wn 250 and Ma 0.
  if (strona == "S") {
    wn.setAsCurrency(ma.asCurrency());
    ma.setAsCurrency({});
  } else {
    ma.setAsCurrency(wn.asCurrency());
    wn.setAsCurrency({});
  }
}

void kwotaDokumentuRozrachunku(db::DataSet& t) {
  // A row that already has its SYSTEM_NR may have payments deducted from the open amount, so it is
  // not reset to the full amount.
  if (t.fieldByName("SYSTEM_NR").asInteger() != 0) return;
  const bool naleznosc = t.fieldByName("REJESTR_SZ").asString() == "S";
  t.fieldByName(naleznosc ? "KWOTA_WN" : "KWOTA_MA")
      .setAsCurrency(t.fieldByName("PLATNOSC_K").asCurrency());
}

void kopiujKontrahentaRozrachunku(db::DataSet& t, db::DataSet& k) {
  auto tekst = [&](const char* pole) { return k.fieldByName(pole).asString(); };
  t.fieldByName("NRKONTRAH").setAsInteger(k.fieldByName("NRKONTRAH").asInteger());
  t.fieldByName("NRNIP").setAsString(tekst("NRNIP"));
  // The parts are joined with fixed spaces, so an empty part still leaves its separator.
  t.fieldByName("KONTRAHENT").setAsString(tekst("NAZWA1") + " " + tekst("NAZWA2"));
  t.fieldByName("ADRES").setAsString(tekst("KODPOCZ") + " " + tekst("ADRES2") + " " +
                                     tekst("ADRES1"));
  t.fieldByName("NAZWA0").setAsString(tekst("NAZWA0"));
}

bool zatwierdzRozrachunek(db::DataSet& t) {
  const bool rozliczony =
      t.fieldByName("KWOTA_WN").asCurrency() == t.fieldByName("KWOTA_MA").asCurrency();
  // Equal sides mean settled, which includes 0 and 0. The mark is written even when the missing
  // number makes the result false.
  t.fieldByName("ZNAKWYBORU").setAsString(rozliczony ? "T" : "N");
  return !core::trim(t.fieldByName("NR_FAKTURY").asString()).empty();
}

std::string numerZKsiegi(long long systemKpr, int miesiac, int rok) {
  return std::to_string(systemKpr) + " / " + std::to_string(miesiac) + " / " + std::to_string(rok);
}

int uzupelnijNumeryZKsiegi(db::DataSet& t, const std::string& folder) {
  int zapisane = 0;
  for (t.first(); !t.eof(); t.next()) {
    const core::Date data = t.fieldByName("WYSTAWIONO").asDate();
    if (data.isEmpty()) continue;
    db::Table miesiac("bBazaPomoc");
    miesiac.setFolder(folder);
    try {
      // The table name comes from the month and year of issue, so neighbouring items may need
      // different tables. If no name can be made, the item is skipped.
      miesiac.setTableName(nazwaMiesiaca(1, data.month(), std::to_string(data.year())));
    } catch (const std::exception&) {
      continue;
    }
    if (!miesiac.exists()) continue;
    try {
      miesiac.open();
      if (!miesiac.locate("SYSTEM_NR", {db::Value(t.fieldByName("SYSTEM_NR").asInteger())}))
        continue;
      const std::string numer =
          numerZKsiegi(miesiac.fieldByName("SYSTEM_KPR").asInteger(), data.month(), data.year());
      t.edit();
      t.fieldByName("NR_WLASNY").setAsString(numer);
      t.post();
      ++zapisane;
    } catch (const db::Error&) {
      // When the month table fails to open, the item is still in Browse and there is nothing to
      // cancel. After edit() the change has to be dropped before the walk moves on.
      if (t.state() != db::DataSetState::Browse) t.cancel();
    }
  }
  t.first();
  return zapisane;
}
