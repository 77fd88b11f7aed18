/*
 * Fills the work table MIEPOMOC.DBF with rows gathered from many month tables. Both public scans,
 * szukajDokumentow and dokumentyDoKorektyVat, supply a list of months and a row test, and
 * skanujMiesiace does the walking, copying and posting. The one bMiesiac object is renamed from
 * month to month, so during a scan it does not stand on the working month; its name is put back
 * when the scan ends. Amounts are compared as whole grosze, from the typed text (kwotaWGroszach)
 * as well as from the table.
 */
#include "ledger/szukanie_dokumentow.h"

#include <cmath>

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/znaki.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"

// Walks the fields of the target and looks each one up by name in the source, since the positions
// may differ between the two layouts. A target field that the source lacks keeps what the new row
// already holds. Values go over raw, without conversion to a date or number.
void wstawBazaMiesieczna(db::DataSet& zrodlo, db::DataSet& cel) {
  for (int i = 0; i < cel.fieldCount(); ++i) {
    db::Field* z = zrodlo.findField(cel.field(i).name());
    if (z) cel.setRawField(i, zrodlo.rawField(z->index()));
  }
}

// Works on digits alone, so no binary fraction can shift the result. "-12,345" gives 12 and "345":
// 1200 + 30 + 4 = 1234, the third decimal 5 rounds up to 1235, and the sign comes last: -1235.
// ",5" gives 50.
std::optional<long long> kwotaWGroszach(const std::string& tekst) {
  std::string t = core::trim(tekst);
  bool minus = false;
  if (!t.empty() && t[0] == '-') {
    minus = true;
    t.erase(0, 1);
  }
  const std::size_t przecinek = t.find(',');
  const std::string calosc = t.substr(0, przecinek);
  const std::string ulamek = przecinek == std::string::npos ? "" : t.substr(przecinek + 1);
  auto cyfry = [](const std::string& s) {
    return s.find_first_not_of("0123456789") == std::string::npos;
  };
  // Either side of the comma may be empty, but not both, so "", "-" and "," are refused. At most
  // 15 digits before the comma keep the later multiplication by 100 within long long.
  if ((calosc.empty() && ulamek.empty()) || !cyfry(calosc) || !cyfry(ulamek) || calosc.size() > 15)
    return std::nullopt;
  long long grosze = 0;
  for (char c : calosc) grosze = grosze * 10 + (c - '0');
  grosze *= 100;
  // A missing decimal counts as 0: "7,5" adds 5 * 10 and then 0, giving 750.
  for (std::size_t i = 0; i < 2; ++i)
    grosze += (i < ulamek.size() ? ulamek[i] - '0' : 0) * (i ? 1 : 10);
  if (ulamek.size() > 2 && ulamek[2] >= '5') ++grosze;
  return minus ? -grosze : grosze;
}

std::vector<MiesiacSkanu> miesiaceSzukania(const WarunkiSzukania& w, core::Period okresRoboczy,
                                           int rokKonfiguracji) {
  std::vector<MiesiacSkanu> m;
  const int rokRoboczy = okresRoboczy.year();
  switch (w.okres) {
    case OkresSzukania::Miesiac:
      m.push_back({rokRoboczy, okresRoboczy.month()});
      break;
    case OkresSzukania::Rok:
      for (int i = 1; i <= 12; ++i) m.push_back({rokRoboczy, i});
      break;
    case OkresSzukania::WszystkieLata:
      for (int r = 2002; r <= rokKonfiguracji; ++r)
        for (int i = 1; i <= 12; ++i) m.push_back({r, i});
      break;
    case OkresSzukania::ZakresMiesiecy:
      // The range is cut to 1..12, so 10 to 14 gives October to December; a start after the end
      // gives no months.
      for (int i = std::max(1, w.odMiesiaca); i <= std::min(12, w.doMiesiaca); ++i)
        m.push_back({rokRoboczy, i});
      break;
  }
  return m;
}

namespace {

// The folded fragment occurs in the folded field. Compared on the keys alone, so "12/08" also
// finds "1208" (the shared zawieraTekst refuses a fragment longer than the raw text).
bool zawiera(db::DataSet& t, const std::string& tekst, std::initializer_list<const char*> pola) {
  // An empty key is found at position 0 of any field, so it matches every row.
  const std::string klucz = kluczSortowania(tekst, true, false);
  for (const char* p : pola)
    if (kluczSortowania(t.fieldByName(p).asString(), true, false).find(klucz) != std::string::npos)
      return true;
  return false;
}

// Rounds instead of truncating: 0.29 * 100 comes out just under 29 in binary and a plain cast
// would give 28.
long long grosze(db::DataSet& t, const char* pole) {
  return static_cast<long long>(std::llround(t.fieldByName(pole).asFloat() * 100.0));
}

}  // namespace

bool pasujeDoSzukania(db::DataSet& t, const WarunkiSzukania& w) {
  switch (w.kryterium) {
    case KryteriumSzukania::Numer:
      return zawiera(t, w.tekst, {"NR_FAKTURY", "NR_WLASNY"});
    case KryteriumSzukania::Kontrahent:
      return zawiera(t, w.tekst, {"KONTRAHENT", "ADRES"});
    case KryteriumSzukania::Zdarzenie:
      return zawiera(t, w.tekst, {"ZDARZENIE"});
    case KryteriumSzukania::Rejestr:
      return zawiera(t, w.tekst, {"TYPREJESTR"});
    // One equal column is enough. The sign counts, and a sought 0 matches a row in which any of
    // these columns is 0.
    case KryteriumSzukania::Kwota:
      for (const char* p : {"KWOTA_BRUT", "KWOTA_N22", "KWOTA_V22", "KWOTA_N7", "KWOTA_V7",
                            "KWOTA_N0K", "KWOTA_NZW", "PRZYCHOD1", "PRZYCHOD2", "ZAKUP1", "ZAKUP2",
                            "WYDATKI1", "WYDATKI2", "WYDATKI3"})
        if (grosze(t, p) == w.kwota) return true;
      return false;
  }
  return false;
}

WynikSkanu skanujMiesiace(
    db::Table& bMiesiac, db::Table& bBazaPomoc, const std::vector<MiesiacSkanu>& miesiace,
    const std::function<bool(db::DataSet&)>& bierz,
    const std::function<void(db::DataSet& cel, const MiesiacSkanu&)>& poWstawieniu,
    const std::string& nazwaRobocza, const std::function<void()>& krok) {
  // Declared first and so destroyed last: the name returns on a normal end and also when creating
  // or opening the work table throws.
  struct Powrot {
    db::Table& t;
    std::string nazwa;
    ~Powrot() { t.setTableName(nazwa); }
  } powrot{bMiesiac, nazwaRobocza};
  WynikSkanu wynik;
  utworzBazeMiesiaca(bMiesiac, "MIEPOMOC.DBF");
  bBazaPomoc.close();
  bBazaPomoc.setFolder(bMiesiac.folder());
  bBazaPomoc.setTableName("MIEPOMOC.DBF");
  bBazaPomoc.setIndexDefs({{"IWystawion", "KSIEGOWANO"}});
  bBazaPomoc.setIndexName("IWystawion");
  OtwartaTabela pomoc(bBazaPomoc);
  for (const MiesiacSkanu& m : miesiace) {
    if (krok) krok();
    bMiesiac.setTableName(nazwaMiesiaca(1, m.miesiac, std::to_string(m.rok)));
    if (!bMiesiac.exists()) continue;
    try {
      // Opening and reading share one try, so a month that fails goes to nieotwarte and the scan
      // moves on to the next; rows copied before the failure stay in the work table.
      OtwartaTabela miesiac(bMiesiac, Dostep::DoOdczytu);
      for (miesiac->first(); !miesiac->eof(); miesiac->next()) {
        if (!bierz(bMiesiac)) continue;
        try {
          // poWstawieniu has to run between the copy and the post: earlier, the copy would
          // overwrite its changes. When a row fails, cancel drops the pending insert so that the
          // next append starts from a clean state, and the month goes on.
          pomoc->append();
          wstawBazaMiesieczna(bMiesiac, bBazaPomoc);
          if (poWstawieniu) poWstawieniu(bBazaPomoc, m);
          pomoc->post();
        } catch (const db::Error&) {
          pomoc->cancel();
        }
      }
    } catch (const db::Error&) {
      wynik.nieotwarte.push_back(bMiesiac.tableName());
    }
  }
  return wynik;
}

WynikSkanu szukajDokumentow(db::Table& bMiesiac, db::Table& bBazaPomoc, const WarunkiSzukania& w,
                            core::Period okresRoboczy, int rokKonfiguracji,
                            const std::function<void()>& krok) {
  return skanujMiesiace(
      bMiesiac, bBazaPomoc, miesiaceSzukania(w, okresRoboczy, rokKonfiguracji),
      [&w](db::DataSet& t) { return pasujeDoSzukania(t, w); }, {}, nazwaMiesiaca(1, okresRoboczy),
      krok);
}

WynikSkanu dokumentyDoKorektyVat(db::Table& bMiesiac, db::Table& bBazaPomoc, core::Date od,
                                 core::Date doDnia, core::Period okresRoboczy,
                                 const std::function<void()>& krok) {
  std::vector<MiesiacSkanu> miesiace;
  // 24 tables, from January of the previous year to December of the working year.
  for (int r = okresRoboczy.year() - 1; r <= okresRoboczy.year(); ++r)
    for (int i = 1; i <= 12; ++i) miesiace.push_back({r, i});
  return skanujMiesiace(
      bMiesiac, bBazaPomoc, miesiace,
      [od, doDnia](db::DataSet& t) {
        const core::Date k = t.fieldByName("DATAKORVAT").asDate();
        // An empty DATAKORVAT is ruled out before the comparison, so undated rows stay out
        // whatever the bounds; both bounds are inclusive.
        return core::trim(t.fieldByName("REJESTR_SZ").asString()) != "_" &&
               core::trim(t.fieldByName("STATUSDOKU").asString()) == "A" && !k.isEmpty() &&
               od <= k && k <= doDnia;
      },
      [](db::DataSet& cel, const MiesiacSkanu& m) {
        // Replaces the copied remark in the work table only, cut to 10 characters; the month table
        // is open for reading.
        cel.fieldByName("UWAGI").setAsString(
            core::left(nazwaMiesiaca(2, m.miesiac, std::to_string(m.rok)), 10));
      },
      nazwaMiesiaca(1, okresRoboczy), krok);
}
