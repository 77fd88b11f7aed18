/*
 * Calculates the VAT on the margin of goods sold under the margin scheme and carries the finished
 * register rows into the month table and the year row. Rates and labels come from the
 * configuration for a period, and the label stored in a row decides which of five slots its net
 * and VAT go to. policzMarzeWiersza fills the amounts of a register row, and these are what
 * przeniesDokumentyMarzy later copies, so the calculation has to be done and saved before the
 * transfer. The remaining routines search, mark and filter the goods, which moves the cursor of
 * the table they are given.
 */
#include "ledger/marza.h"

#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/sumy_roku.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"

std::string filtrTowaruMarzy(const std::string& symbol) {
  return "INDEXMARZA=" + db::quote(symbol);
}

// A purchase is returned whole as niePodlega, with no tax. For a sale, kwotaMarza is the sale
// price and zakupy the cost: 223.00 and 100.00 at 23 % give a margin of 123.00, which includes its
// tax, so VAT is 23.00, net 100.00 and niePodlega 100.00.
MarzaDokumentu obliczMarze(bool sprzedaz, core::Currency kwotaMarza, core::Currency zakupy,
                           double stawka, const std::string& symbol,
                           const std::array<std::string, 5>& etykiety) {
  MarzaDokumentu m;
  if (!sprzedaz) {
    m.niePodlega = kwotaMarza;
    return m;
  }
  m.niePodlega = zakupy;
  // A sale below cost has no margin to tax, so the whole price goes to niePodlega and no slot is
  // filled.
  if (zakupy > kwotaMarza) {
    m.niePodlega = kwotaMarza;
    return m;
  }
  const core::Currency marza = kwotaMarza - zakupy;
  const core::Currency podatek = zaokraglijDoGroszy(podatekZBrutto(marza, core::Rate(stawka)));
  // The net is what remains after the rounded tax, so the two always add up to the margin.
  const core::Currency netto = zaokraglijDoGroszy(marza - podatek);
  for (std::size_t i = 0; i < etykiety.size(); ++i) {
    if (etykiety[i] != symbol) continue;
    m.netto[i] = netto;
    // The fifth label has a net column but no VAT column, hence the bound. Of two equal labels the
    // first takes the amounts; when no label matches, net and tax stay 0.
    if (i < m.podatek.size()) m.podatek[i] = podatek;
    break;
  }
  return m;
}

std::string filtrTowarowMarzy(bool tylkoNierozliczone, bool tylkoZaznaczone) {
  if (tylkoZaznaczone)
    return tylkoNierozliczone ? "(ZNAKWYBORU='?') and (STATUS='N')" : "ZNAKWYBORU='?'";
  // An empty filter text stands for all goods.
  return tylkoNierozliczone ? "STATUS='N'" : "";
}

// A blank symbol is never free. Both sides are trimmed, so symbols that differ only in outer
// blanks count as the same, and the cursor stays where the search ended.
bool symbolTowaruMarzyWolny(db::DataSet& towary, const std::string& symbol) {
  const std::string s = core::trim(symbol);
  if (s.empty()) return false;
  for (towary.first(); !towary.eof(); towary.next())
    if (core::trim(towary.fieldByName("INDEXMARZA").asString()) == s) return false;
  return true;
}

bool towarMaDokumentyMarzy(db::DataSet& rejestr, const std::string& symbol) {
  for (rejestr.first(); !rejestr.eof(); rejestr.next())
    if (rejestr.fieldByName("INDEXMARZA").asString() == symbol) return true;
  return false;
}

// Writes the mark of every row, blank ones included, so marks of an earlier search do not survive.
// filtrTowarowMarzy selects on these marks.
void zaznaczTowaryMarzy(db::Table& towary, const std::string& tekst) {
  towary.disableControls();
  try {
    for (towary.first(); !towary.eof(); towary.next()) {
      towary.edit();
      towary.fieldByName("ZNAKWYBORU")
          .setAsString(zawieraTekst(tekst, towary.fieldByName("OPIS_MARZA").asString()) ? "?"
                                                                                        : " ");
      towary.post();
    }
  } catch (...) {
    // The row in edit state is abandoned, while rows already posted keep their new marks.
    if (towary.state() != db::DataSetState::Browse) towary.cancel();
    towary.enableControls();
    throw;
  }
  towary.enableControls();
}

// etykiety keeps all five labels by slot, while symbole and stawki hold only the slots switched on
// and share one index. With just the first and the last flag set, symbole[1] is etykiety[4], so an
// index into symbole is not a slot number.
StawkiMarzy stawkiMarzy(db::DataSet& k, core::Period okres) {
  const StawkiVat s = stawkiOkresu(k, okres);
  StawkiMarzy m;
  for (int i = 0; i < 4; ++i) m.etykiety[i] = s.symbole[i];
  m.etykiety[4] = k.fieldByName("SYMBOL0K").asString();
  m.etykietaNiePodlega = k.fieldByName("SYMBOLBR").asString();
  const char* flagi[] = {"TAKNIE22", "TAKNIE7", "TAKNIE12", "TAKNIE2", "TAKNIE0K"};
  for (int i = 0; i < 5; ++i) {
    if (!k.fieldByName(flagi[i]).asBoolean()) continue;
    m.symbole.push_back(m.etykiety[i]);
    m.stawki.push_back(i < 4 ? s.stawki[i] : k.fieldByName("STAWKA0K").asFloat());
  }
  return m;
}

namespace {

// The order must match etykiety, because the slot found by label is used directly as an index
// here. The VAT list is one shorter, as the fifth slot carries no tax.
const char* const kPolaNettoMarzy[5] = {"KWOTA_N22", "KWOTA_N7", "KWOTA_N12", "KWOTA_N2",
                                        "KWOTA_N0K"};
const char* const kPolaVatMarzy[4] = {"KWOTA_V22", "KWOTA_V7", "KWOTA_V12", "KWOTA_V2"};

// Looks through the whole month and leaves its cursor on the row found or at the end.
bool wMiesiacu(db::Table& m, long long systemNr) {
  for (m.first(); !m.eof(); m.next())
    if (m.fieldByName("SYSTEM_NR").asInteger() == systemNr) return true;
  return false;
}

}  // namespace

// Only sets fields: the caller must have the row in edit state and post it. For a purchase only
// KWOTA_NBR changes, and the slot columns keep what they held.
void policzMarzeWiersza(db::DataSet& r, core::Currency zakupy,
                        const std::array<std::string, 5>& etykiety) {
  const bool sprzedaz = r.fieldByName("REJESTR_SZ").asString() == "S";
  const MarzaDokumentu m = obliczMarze(sprzedaz, r.fieldByName("KWOTAMARZA").asCurrency(), zakupy,
                                       r.fieldByName("VATSTAWKA").asFloat(),
                                       r.fieldByName("VATSYMBOL").asString(), etykiety);
  if (sprzedaz) {
    for (int i = 0; i < 5; ++i) r.fieldByName(kPolaNettoMarzy[i]).setAsCurrency(m.netto[i]);
    for (int i = 0; i < 4; ++i) r.fieldByName(kPolaVatMarzy[i]).setAsCurrency(m.podatek[i]);
  }
  r.fieldByName("KWOTA_NBR").setAsCurrency(m.niePodlega);
}

// The caller must have placed rok on the year row, because its current record is the one locked
// and updated for every document. Returns the number of documents written; rows marked "_" and
// those already in the month are not counted and are not reported as errors.
int przeniesDokumentyMarzy(db::DataSet& r, db::Table& m, db::Table& rok,
                           std::vector<std::string>* bledy) {
  int zapisane = 0;
  for (r.first(); !r.eof(); r.next()) {
    const std::string kp = r.fieldByName("REJESTR_KP").asString();
    if (kp == "_") continue;
    const bool sprzedaz = r.fieldByName("REJESTR_SZ").asString() == "S";
    // Each document with its share of the year row is one unit of work: a failure or a kill
    // keeps every document whole, in the month and the year row or in neither.
    db::UnitOfWork zapis(m.folder(), "przeniesienie dokumentu numer \"" +
                                         r.fieldByName("NR_FAKTURY").asString() +
                                         "\" z rejestru Vat marża");
    try {
      zapis.enlist(m);
      // Every transfer into the month locks its year row first, so the duplicate guard below
      // sees what another workstation's transfer has written.
      zapis.lockRows({{&rok, static_cast<std::uint32_t>(rok.recNo())}});
      // SYSTEM_NR identifies a document, so running the transfer again adds only what is not there
      // yet. Leaving here skips the commit, and nothing has been written at this point.
      if (wMiesiacu(m, r.fieldByName("SYSTEM_NR").asInteger())) continue;
      m.append();
      m.fieldByName("SYSTEM_NR").setAsInteger(r.fieldByName("SYSTEM_NR").asInteger());
      for (const char* pole : {"SYSTEM_KPR", "SYSTEM_SPR", "SYSTEM_ZAK"})
        m.fieldByName(pole).setAsInteger(0);
      m.fieldByName("REJESTR_TN").setAsString(r.fieldByName("REJESTR_TN").asString());
      // A purchase enters without a VAT register, since no tax on it is deducted; only a sale gets
      // the register letter.
      m.fieldByName("REJESTR_SZ").setAsString(sprzedaz ? "S" : "_");
      m.fieldByName("REJESTR_KP")
          .setAsString(sprzedaz || kp == "2" || kp == "3" || kp == "4" ? "K" : "_");
      for (const char* pole :
           {"NRKONTRAH", "KONTRAHENT", "ADRES", "NRNIP", "ZDARZENIE", "NR_FAKTURY", "KSIEGOWANO"})
        m.fieldByName(pole).setValue(r.fieldByName(pole).asValue());
      m.fieldByName("NR_WLASNY").setAsString("Symbol " + r.fieldByName("INDEXMARZA").asString());
      if (sprzedaz) {
        m.fieldByName("TYPFAKTURY").setAsString("V");
        m.fieldByName("WYSTAWIONO").setAsDate(r.fieldByName("WYSTAWIONO").asDate());
        m.fieldByName("SPRZEDANO").setAsDate(r.fieldByName("WYSTAWIONO").asDate());
        core::Currency netto, vat;
        for (const char* pole : kPolaNettoMarzy) {
          const core::Currency k = r.fieldByName(pole).asCurrency();
          m.fieldByName(pole).setAsCurrency(k);
          netto += k;
        }
        for (const char* pole : kPolaVatMarzy) {
          const core::Currency k = r.fieldByName(pole).asCurrency();
          m.fieldByName(pole).setAsCurrency(k);
          vat += k;
        }
        // Only for "H" does the part outside the tax count as revenue. With net 100.00, VAT 23.00
        // and KWOTA_NBR 100.00, "H" gives a net of 200.00 and a gross of 223.00; any other kind
        // gives 100.00 and 123.00.
        const core::Currency nbr = r.fieldByName("RODZ_MARZA").asString() == "H"
                                       ? r.fieldByName("KWOTA_NBR").asCurrency()
                                       : core::Currency();
        m.fieldByName("KWOTA_NBR").setAsCurrency(nbr);
        netto += nbr;
        m.fieldByName("KWOTA_NETT").setAsCurrency(netto);
        m.fieldByName("KWOTA_VATT").setAsCurrency(vat);
        m.fieldByName("KWOTA_BRUT").setAsCurrency(netto + vat);
        // Every code other than "0" puts the sale in PRZYCHOD2.
        m.fieldByName(kp == "0" ? "PRZYCHOD1" : "PRZYCHOD2").setAsCurrency(netto);
      } else {
        // A purchase outside the columns 2, 3 and 4 enters as a row outside the ledger, no amount.
        const char* kolumna = kp == "2"   ? "ZAKUP1"
                              : kp == "3" ? "ZAKUP2"
                              : kp == "4" ? "WYDATKI3"
                                          : nullptr;
        if (kolumna) m.fieldByName(kolumna).setAsCurrency(r.fieldByName("KWOTA_NBR").asCurrency());
      }
      m.fieldByName("UWAGI").setAsString(r.fieldByName("UWAGI").asString());
      m.fieldByName("PLATNOSC_T").setAsString("_");
      m.fieldByName("STATUSDOKU").setAsString("B");
      m.post();
      RoznicaSumMiesiaca roznica(kKolumnyRokuMarzy);
      // The difference is taken from the month row just posted, so m must still stand on it. The
      // commit comes last and covers both tables.
      roznica.dodaj(m);
      roznica.zapisz(rok);
      zapis.commit();
    } catch (const db::Error& e) {
      // Both tables must be back in browse state before the next document is appended.
      for (db::Table* t : {&m, &rok})
        if (t->state() != db::DataSetState::Browse) t->cancel();
      // Without a list the message is dropped, and only the lower count shows that a document
      // failed. The loop goes on, so one bad document does not hold back the rest.
      if (bledy) bledy->push_back(ui::errorText(e));
      continue;
    }
    ++zapisane;
  }
  return zapisane;
}
