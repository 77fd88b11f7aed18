/*
 * Decides in which month a document is booked and in which its VAT falls, and reads month tables
 * by that rule. The two dates from okresDokumentu become a mark, "A" or "N", through
 * rejestrTNWMiesiacu. A period is read back as a list of month tables, each with the kind of rows
 * it gives; czytajOkresVat walks that list through one reused table component and hands the
 * matching rows to the caller's callbacks. wOkresieVat and warunekOkresuVat state the same choice
 * of rows, so they must change together.
 */
#include "data/okres_vat.h"

#include <stdexcept>

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/value.h"

namespace {

// An advance received before a supply not yet made when the invoice was issued.
bool zaliczkaPrzedDostawa(const DatyObowiazku& d) {
  if (d.zaliczka.isEmpty() || d.zakup || d.korekta || d.wdt) return false;
  if (d.sprzedano.isEmpty()) return true;
  // Both comparisons are strict: an advance received, or an invoice issued, on the day of the
  // supply leaves the document to the ordinary rules.
  return d.zaliczka < d.sprzedano && (d.wystawiono.isEmpty() || d.wystawiono < d.sprzedano);
}

}  // namespace

OkresDokumentu okresDokumentu(const DatyObowiazku& d) {
  if (zaliczkaPrzedDostawa(d)) {
    const bool wczesniej = !d.wystawiono.isEmpty() && d.wystawiono < d.zaliczka;
    return {wczesniej ? d.wystawiono : d.zaliczka, d.zaliczka};
  }
  // Tested before the supply date is used, so a purchase or correction ignores it. With no issue
  // date either, both results are empty and the mark becomes "A".
  if (d.zakup || d.korekta || d.sprzedano.isEmpty()) return {d.wystawiono, d.wystawiono};
  if (d.wystawiono.isEmpty()) return {d.sprzedano, d.sprzedano};
  if (d.wdt && d.sprzedano < d.wystawiono) {
    // Supply on 20 March: an invoice of 3 April puts the VAT on 3 April, one of 28 April puts it
    // on 15 April.
    const core::Date pietnasty =
        core::Date::fromYmd(d.sprzedano.year(), d.sprzedano.month(), 15).addMonths(1);
    return {d.sprzedano, d.wystawiono < pietnasty ? d.wystawiono : pietnasty};
  }
  // Issued 30 March, supplied 2 April: the ledger takes 30 March and the VAT 2 April, so the row
  // in the March table is marked "N".
  return {d.wystawiono < d.sprzedano ? d.wystawiono : d.sprzedano, d.sprzedano};
}

std::string rejestrTNWMiesiacu(core::Date vat, core::Period miesiac) {
  if (vat.isEmpty()) return "A";
  const core::Period okresVat = core::Period::monthOf(vat);
  if (okresVat == miesiac) return "A";
  if (okresVat == miesiac.next()) return "N";
  // A VAT month earlier than `miesiac` ends here too.
  return "";
}

bool okresNastepny(const std::string& rejestrTN) {
  return core::trim(rejestrTN) == "N";
}

bool wOkresieVat(WierszeOkresuVat wiersze, const std::string& rejestrTN) {
  const std::string okres = core::trim(rejestrTN);
  switch (wiersze) {
    case WierszeOkresuVat::Przeniesione:
      return okres == "N";
    case WierszeOkresuVat::Wlasne:
      return okres == "A" || okres.empty();
    case WierszeOkresuVat::Wszystkie:
      break;
  }
  return true;
}

std::string warunekOkresuVat(WierszeOkresuVat wiersze) {
  switch (wiersze) {
    case WierszeOkresuVat::Przeniesione:
      return "(Rejestr_TN=" + db::quote("N") + ")";
    case WierszeOkresuVat::Wlasne:
      return "((Rejestr_TN=" + db::quote("A") + ")or(Rejestr_TN=" + db::quote(" ") + "))";
    case WierszeOkresuVat::Wszystkie:
      break;
  }
  return "";
}

std::vector<MiesiacOkresuVat> miesiaceOkresuVat(int rok, int pierwszy, int ostatni) {
  if (pierwszy < 1 || ostatni > 12) throw std::out_of_range("miesiąc poza rokiem");
  if (rok < 1 || rok > 9999) throw std::out_of_range("rok poza zakresem");
  std::vector<MiesiacOkresuVat> m;
  // The first year a period can have has no month before January.
  if (const core::Period przed = core::Period::month(rok, pierwszy).next(-1); przed.year() >= 1)
    m.push_back({przed.month(), nazwaMiesiaca(1, przed), WierszeOkresuVat::Przeniesione});
  // For April to June the list is March carried, April and May whole, June own. June's "N" rows
  // are left for the period that starts in July, so no row counts twice.
  for (int i = pierwszy; i <= ostatni; ++i)
    m.push_back({i, nazwaMiesiaca(1, core::Period::month(rok, i)),
                 i == ostatni ? WierszeOkresuVat::Wlasne : WierszeOkresuVat::Wszystkie});
  return m;
}

std::vector<MiesiacOkresuVat> miesiaceOkresuVat(core::Period okres) {
  return miesiaceOkresuVat(okres.year(), okres.firstMonth(), okres.lastMonth());
}

namespace {

OdczytMiesiacaVat czytajMiesiacOkresuVat(db::Table& t, const std::string& folder,
                                         const MiesiacOkresuVat& m,
                                         const CzytanieOkresuVat& czytanie) {
  if (!core::fileExistsIgnoreCase(folder, m.plik)) return OdczytMiesiacaVat::BrakPliku;
  t.close();
  t.setFolder(folder);
  t.setIndexName("");
  t.setTableName(m.plik);
  try {
    OtwartaTabela otwarta(t);
    db::Field& tn = t.fieldByName("Rejestr_TN");
    const std::function<void()> wiersz = czytanie.wiersze(t);
    // An exception thrown by the caller's row callback is caught below as well and ends this table
    // only.
    for (t.first(); !t.eof(); t.next())
      if (wOkresieVat(m.wiersze, tn.asString())) wiersz();
  } catch (const std::exception& e) {
    if (czytanie.blad) czytanie.blad(m, e);
    return OdczytMiesiacaVat::Blad;
  }
  return OdczytMiesiacaVat::Przeczytany;
}

}  // namespace

namespace {

void czytajMiesiaceOkresuVat(db::Table& tabela, const std::string& folder,
                             const std::vector<MiesiacOkresuVat>& miesiace,
                             const CzytanieOkresuVat& czytanie) {
  for (const MiesiacOkresuVat& m : miesiace) {
    if (m.wiersze != WierszeOkresuVat::Przeniesione && czytanie.czytanyMiesiac)
      czytanie.czytanyMiesiac(m.miesiac);
    const OdczytMiesiacaVat odczyt = czytajMiesiacOkresuVat(tabela, folder, m, czytanie);
    if (czytanie.odczytany) czytanie.odczytany(m, odczyt);
  }
}

}  // namespace

void czytajOkresVat(db::Table& tabela, const std::string& folder, core::Period okres,
                    const CzytanieOkresuVat& czytanie) {
  czytajMiesiaceOkresuVat(tabela, folder, miesiaceOkresuVat(okres), czytanie);
}

void czytajOkresVat(db::Table& tabela, const std::string& folder, int rok, int pierwszy,
                    int ostatni, const CzytanieOkresuVat& czytanie) {
  czytajMiesiaceOkresuVat(tabela, folder, miesiaceOkresuVat(rok, pierwszy, ostatni), czytanie);
}
