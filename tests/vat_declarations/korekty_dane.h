/*
 * Fills the open company's income-tax and VAT correction registers with fixed rows, so that tests
 * and screenshots start from known figures. Each filling function gets its table through
 * otwartyRejestr, which names, creates and opens it as needed, and then appends rows joined from
 * shared field lists and the row's own fields. A payment is tied to its document by SYSTEM_NR and
 * told apart by DOKZAPLATA. The tables are the shared BazyKsiega components and stay open
 * afterwards, so the sample company must exist first and the caller closes them.
 */
#pragma once
// Sample rows of the correction registers in the open sample company (March 2012): a cost
// document half paid, one unpaid, a sale in the VAT register, and a month document of March
// not yet fetched. Each function skips what is there already.
#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "korekty_pomoc.h"

namespace korekty_test {

// The supplier's fields, shared by a document and its payment. Lists are joined with + and written
// in order, so a field repeated further on in a joined list overrides the value given here.
inline const Pola kHurtownia{{"NRKONTRAH", "5"},
                             {"KONTRAHENT", "Hurtownia Spożywcza Zbyszko"},
                             {"ADRES", "80-100 Gdańsk, ul. Portowa 12"},
                             {"NRNIP", "584-000-11-22"},
                             {"REJESTR_KP", "K"},
                             {"WYSTAWIONO", "02-01-2012"},
                             {"SPRZEDANO", "02-01-2012"},
                             {"KSIEGOWANO", "02-01-2012"}};
// Serves both the unpaid purchase 14 and the sale 15. REJESTR_KP stays "K" for both; what marks
// the sale is REJESTR_SZ "S" in its own row.
inline const Pola kZaklad{{"NRKONTRAH", "7"},
                          {"KONTRAHENT", "Łódzkie Zakłady Metalowe Spółka z o.o."},
                          {"ADRES", "90-001 Łódź, ul. Piotrkowska 1"},
                          {"NRNIP", "725-100-20-30"},
                          {"REJESTR_KP", "K"},
                          {"WYSTAWIONO", "10-01-2012"},
                          {"SPRZEDANO", "10-01-2012"},
                          {"KSIEGOWANO", "11-01-2012"}};

// The open register component of the sample company, created when missing.
inline db::Table& otwartyRejestr(db::Table& t, RodzajKorekty rodzaj) {
  // Folder and name are set only when empty, so a component the program has already pointed at a
  // file keeps it. Both must be in place before exists() is asked below.
  if (t.folder().empty()) t.setFolder(BazyKsiega->bKonfig.folder());
  // The file belongs to the year of the working period, not to the year of the rows.
  if (t.tableName().empty()) t.setTableName(plikKorekty(rodzaj, MKsiega().okresRoboczy.year()));
  if (!t.active() && !t.exists()) {
    if (rodzaj == RodzajKorekty::PodatekDochodowy)
      utworzKorektePD(t, t.tableName());
    else
      utworzKorekteVAT(t, t.tableName());
  }
  // Opened only when closed, so a table already in use keeps its state.
  if (!t.active()) t.open();
  return t;
}

inline void dodajKorektyPD() {
  db::Table& t = otwartyRejestr(BazyKsiega->bKorektaPD, RodzajKorekty::PodatekDochodowy);
  // A single row is enough to stop the filling, so calling this again neither doubles the rows nor
  // restores changed ones.
  if (!t.isEmpty()) return;
  // The documents are of January but corrected in the March declaration, so the two month fields
  // differ. Amounts are stored positive; the direction is in PLUS_MINUS.
  const Pola dok{{"DOKZAPLATA", kDokument}, {"PLUS_MINUS", "-"},  {"DEKLARA_MC", "03"},
                 {"DEKLARA_RK", "2012"},    {"DOKUMENTMC", "01"}, {"DOKUMENTRK", "2012"},
                 {"REJESTR_SZ", "Z"}};
  wiersz(t, kHurtownia + dok +
                Pola{{"SYSTEM_NR", "11"},
                     {"SYSTEM_KPR", "3"},
                     {"NR_FAKTURY", "FZ 3/01/2012"},
                     {"ZDARZENIE", "Zakup towarów handlowych"},
                     {"PLATNOSC", "16-01-2012"},
                     {"DATAKOR_PD", "15-03-2012"},
                     {"PLATNOSC_K", "1230"},
                     {"ZAKUP1", "1000"},
                     {"KWOTANETTO", "1000"}});
  // Half of document 11 is paid: 615 of 1230, and so 500 of the net 1000. The list dok is not
  // joined in, because a payment has the other DOKZAPLATA and the plus sign.
  wiersz(t, kHurtownia + Pola{{"SYSTEM_NR", "11"},
                              {"SYSTEM_KPR", "3"},
                              {"NR_FAKTURY", "FZ 3/01/2012"},
                              {"DOKZAPLATA", kZaplata},
                              {"PLUS_MINUS", "+"},
                              {"NR_WLASNY", "KW 4/03"},
                              {"PLATNOSC", "20-03-2012"},
                              {"DATAKOR_PD", "20-03-2012"},
                              {"PLATNOSC_K", "615"},
                              {"ZAKUP1", "500"},
                              {"KWOTANETTO", "500"},
                              {"DEKLARA_MC", "03"},
                              {"DEKLARA_RK", "2012"}});
  // Has no payment row, so its whole 369 stays due. With it the March net comes to -1000 + 500 -
  // 300 = -800.
  wiersz(t, kZaklad + dok +
                Pola{{"SYSTEM_NR", "14"},
                     {"SYSTEM_KPR", "9"},
                     {"NR_FAKTURY", "FV 120/2012"},
                     {"ZDARZENIE", "Usługa transportowa"},
                     {"PLATNOSC", "25-01-2012"},
                     {"DATAKOR_PD", "24-03-2012"},
                     {"PLATNOSC_K", "369"},
                     {"WYDATKI3", "300"},
                     {"KWOTANETTO", "300"}});
  // Appending leaves the table on the last row written; callers start from the first.
  t.first();
}

inline void dodajKorektyVAT() {
  db::Table& t = otwartyRejestr(BazyKsiega->bKorektaVAT, RodzajKorekty::PodatekVat);
  if (!t.isEmpty()) return;
  // REJESTR_SZ is left out here, unlike in the income-tax rows, because this register takes
  // purchases and sales and each document sets its own.
  const Pola dok{{"DOKZAPLATA", kDokument}, {"PLUS_MINUS", "-"},  {"DEKLARA_MC", "03"},
                 {"DEKLARA_RK", "2012"},    {"DOKUMENTMC", "01"}, {"DOKUMENTRK", "2012"}};
  // The totals must agree with the slot amounts: 1000 + 230 = 1230, equal to PLATNOSC_K.
  wiersz(t, kHurtownia + dok +
                Pola{{"SYSTEM_NR", "11"},
                     {"SYSTEM_KPR", "3"},
                     {"REJESTR_SZ", "Z"},
                     {"NR_FAKTURY", "FZ 3/01/2012"},
                     {"ZDARZENIE", "Zakup towarów handlowych"},
                     {"PLATNOSC", "16-01-2012"},
                     {"DATAKORVAT", "15-03-2012"},
                     {"PLATNOSC_K", "1230"},
                     {"KWOTA_N22", "1000"},
                     {"KWOTA_V22", "230"},
                     {"KWOTA_NETT", "1000"},
                     {"KWOTA_VATT", "230"},
                     {"KWOTA_BRUT", "1230"}});
  // A sale in another slot than the purchase: 7 % of 500 is 35, gross 535.
  wiersz(t, kZaklad + dok +
                Pola{{"SYSTEM_NR", "15"},
                     {"SYSTEM_KPR", "0"},
                     {"REJESTR_SZ", "S"},
                     {"NR_FAKTURY", "FV 7/01/2012"},
                     {"ZDARZENIE", "Sprzedaż wyrobów"},
                     {"PLATNOSC", "24-01-2012"},
                     {"DATAKORVAT", "20-03-2012"},
                     {"PLATNOSC_K", "535"},
                     {"KWOTA_N7", "500"},
                     {"KWOTA_V7", "35"},
                     {"KWOTA_NETT", "500"},
                     {"KWOTA_VATT", "35"},
                     {"KWOTA_BRUT", "535"}});
  // One fifth of the sale is paid: 107 of 535, hence 100 of 500 net and 7 of 35 VAT. The slot's
  // net balance is then -500 + 100 = -400, the figure the column printout looks for.
  wiersz(t, kZaklad + Pola{{"SYSTEM_NR", "15"},
                           {"SYSTEM_KPR", "0"},
                           {"REJESTR_SZ", "S"},
                           {"NR_FAKTURY", "FV 7/01/2012"},
                           {"DOKZAPLATA", kZaplata},
                           {"PLUS_MINUS", "+"},
                           {"NR_WLASNY", "WB 12/03"},
                           {"PLATNOSC", "28-03-2012"},
                           {"DATAKORVAT", "28-03-2012"},
                           {"PLATNOSC_K", "107"},
                           {"KWOTA_N7", "100"},
                           {"KWOTA_V7", "7"},
                           {"KWOTA_NETT", "100"},
                           {"KWOTA_VATT", "7"},
                           {"KWOTA_BRUT", "107"},
                           {"DEKLARA_MC", "03"},
                           {"DEKLARA_RK", "2012"}});
  t.first();
}

}  // namespace korekty_test
