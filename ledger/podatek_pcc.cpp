/*
 * Carries documents from the register into the month table and later brings their ledger numbers
 * back, matching rows by System_Nr both ways. New month rows start with SYSTEM_KPR 0, so
 * uzupelnijPozycjeKwitu is of use only once the month rows have been numbered.
 */
#include "ledger/podatek_pcc.h"

#include <string>

#include "data/pomocnicze.h"
#include "ledger/sumy_roku.h"

namespace {

// On success the table is left standing on the match, the row uzupelnijPozycjeKwitu then edits.
bool znajdzNumer(db::Table& t, long long systemNr) {
  for (t.first(); !t.eof(); t.next())
    if (t.fieldByName("SYSTEM_NR").asInteger() == systemNr) return true;
  return false;
}

void dopiszWiersz(db::Table& pcc, db::Table& m) {
  m.append();
  m.fieldByName("SYSTEM_NR").setAsInteger(pcc.fieldByName("SYSTEM_NR").asInteger());
  for (const char* pole : {"SYSTEM_KPR", "SYSTEM_SPR", "SYSTEM_ZAK"})
    m.fieldByName(pole).setAsInteger(0);
  m.fieldByName("REJESTR_TN").setAsString("A");
  m.fieldByName("REJESTR_SZ").setAsString("_");
  m.fieldByName("REJESTR_KP").setAsString(pcc.fieldByName("REJESTR_KP").asString());
  for (const char* pole :
       {"NRKONTRAH", "KONTRAHENT", "ADRES", "NRNIP", "ZDARZENIE", "NR_FAKTURY", "KSIEGOWANO"})
    m.fieldByName(pole).setValue(pcc.fieldByName(pole).asValue());
  m.fieldByName("ZAKUP1").setAsCurrency(pcc.fieldByName("ZAKUP1").asCurrency());
  m.fieldByName("PLATNOSC_T").setAsString("_");
  m.post();
}

}  // namespace

core::Currency podatekPcc(core::Currency kwota, core::Rate stawka) {
  // For example, 1234.56 at 1 percent is 12.3456, giving 12.35.
  return zaokraglijDoGroszy(procentKwoty(kwota, stawka));
}

int przeniesDokumentyPcc(db::Table& pcc, db::Table& m, db::Table& rok, core::Date od,
                         core::Date do_) {
  int zapisane = 0;
  for (pcc.first(); !pcc.eof(); pcc.next()) {
    const core::Date data = pcc.fieldByName("KSIEGOWANO").asDate();
    if (data < od || data > do_) continue;
    // Rows added earlier in this walk count too, so a number repeated in the register is written
    // once.
    if (znajdzNumer(m, pcc.fieldByName("SYSTEM_NR").asInteger())) continue;
    try {
      dopiszWiersz(pcc, m);
      // A fresh difference for each document: one kept across the loop would add earlier documents
      // again.
      RoznicaSumMiesiaca roznica(kKolumnyRokuPcc);
      roznica.dodaj(m);
      roznica.zapisz(rok);
    } catch (const db::Error&) {
      if (m.state() != db::DataSetState::Browse) m.cancel();
      if (rok.state() != db::DataSetState::Browse) rok.cancel();
      throw;
    }
    ++zapisane;
  }
  return zapisane;
}

int uzupelnijPozycjeKwitu(db::Table& m, db::Table& pcc) {
  int uzupelnione = 0;
  for (m.first(); !m.eof(); m.next()) {
    if (!znajdzNumer(pcc, m.fieldByName("SYSTEM_NR").asInteger())) continue;
    // Copied even when it is still 0.
    const long long kpr = m.fieldByName("SYSTEM_KPR").asInteger();
    try {
      pcc.edit();
      pcc.fieldByName("SYSTEM_KPR").setAsInteger(kpr);
      pcc.fieldByName("POZYCKWITU").setAsString(std::to_string(kpr));
      pcc.post();
    } catch (const db::Error&) {
      if (pcc.state() != db::DataSetState::Browse) pcc.cancel();
      throw;
    }
    ++uzupelnione;
  }
  return uzupelnione;
}
