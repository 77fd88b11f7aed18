/*
 * Sets up a company for June 2011 and stores a linked set of rows for transfer orders. The
 * constructor points the program at a temporary folder, writes the configuration, creates the
 * global data modules and only then calls dane, which needs those modules. The rows are lists of
 * field names and text values, joined with operator+ and stored by wiersz, so the payer's and the
 * payee's details are written once and shared between a card and its orders. Rows refer to each
 * other by number: counterparty 5, open items 31 and 32, bank code BSK.
 */
#pragma once
// A company of June 2011 made through the system's own start-up (every table of the company
// and of its year created), with a bank account, a counterparty with open items, a tax office
// and an order of each kind in the year's transfer orders. The state and program folder that
// were there before are put back afterwards.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/konfig_firmy.h"
#include "fixtures/temp_folder.h"

namespace przelewy_test {

using Pola = std::vector<std::pair<const char*, std::string>>;

// Appends one row and stores it. Fields absent from the list are not touched here, and a misspelt
// field name shows up only at run time, as the names are plain text.
inline void wiersz(db::Table& t, const Pola& pola) {
  t.append();
  // Values go in as text whatever the field's type, so dates are written day-month-year
  // (02-06-2011) and amounts with a decimal comma (480,50).
  for (const auto& [pole, wartosc] : pola) t.fieldByName(pole).setAsString(wartosc);
  t.post();
}

// Takes the left list by value, so adding to the constant kPlatnik or kOdbiorca leaves it
// unchanged. Order is kept and names are not merged: a field present in both lists is set twice by
// wiersz, the right-hand value last.
inline Pola operator+(Pola a, const Pola& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The company's name lines and account, in its bank row and in every order it pays.
inline const Pola kPlatnik = {{"DLUZNIK1", "Zakład Usług Remontowych"},
                              {"DLUZNIK2", "Jan Kowalski"},
                              {"DLUZNIK3", "ul. Długa 5"},
                              {"DLUZNIK4", "30-001 Kraków"},
                              {"NAZWABANKU", "Bank Śląski O/Kraków"},
                              {"KONTO0", "12"},
                              {"KONTO1", "10501445"},
                              {"KONTO2", "1000 0022 0123 4567"}};
// The counterparty's name, address and account, in its card and in the order to it.
inline const Pola kOdbiorca = {{"NAZWA1", "Hurtownia Spożywcza Zbyszko"},
                               {"NAZWA2", "Spółka jawna"},
                               {"KODPOCZ", "80-100"},
                               {"ADRES1", "ul. Portowa 12"},
                               {"ADRES2", "Gdańsk"},
                               {"BANK", "Bank Gdański"},
                               {"KONTO_2", "61"},
                               {"KONTO_8", "10901362"},
                               {"KONTO", "0000 0001 0123 4567"}};

struct FirmaPrzelewow {
  fixtures::TempFolder katalog{"przelewy-firma"};
  // Uses katalog in its initializer, so it has to stay declared after it.
  std::string program = katalog.subfolder("program") + "/";
  // Read before the constructor body changes the program folder; the destructor puts this value
  // back.
  std::string poprzedniKatalog = katalogProgramu();

  FirmaPrzelewow() {
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    MKsiega().okresRoboczy = core::Period::month(2011, 6);
    // Year and month have to match okresRoboczy, set just above to the same June 2011.
    fixtures::utworzKonfigFirmy(program, "2011", "06");
    utworzModulyDanych();
    // Set again once the modules exist, so the working month is June 2011 whatever their creation
    // did to the state.
    MKsiega().okresRoboczy = core::Period::month(2011, 6);
    MKsiega().czyFirmaOtwarta = true;
    dane();
  }
  // The modules go first, while the folder still exists: katalog is destroyed only after this body
  // has ended.
  ~FirmaPrzelewow() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedniKatalog);
  }

  // Opens the five tables it fills and closes them again at the end, so a test starts with them
  // closed and opens what it needs.
  void dane() {
    TBazyKsiega& k = *BazyKsiega;
    for (db::Table* t : {&k.bBazaBank, &k.bKontrahent, &k.bUrzad, &BazyFaktura->bRozrachunki,
                         &BazyPlatnosci->bPrzelewy})
      t->open();
    // The code BSK comes back in the P order below, and the tax and ZUS identifiers in the B and Z
    // orders. SCIEZKAPEL lies in the temporary folder, beside the program folder rather than
    // inside it.
    wiersz(k.bBazaBank, kPlatnik + Pola{{"TYP_DOWODU", "BSK"},
                                        {"PODATKIIDE", "6771234567"},
                                        {"PODATKITYP", "N"},
                                        {"ZUSNIP", "6771234567"},
                                        {"ZUSTYP", "R"},
                                        {"ZUSIDE", "123456789"},
                                        {"CZYPRZELEW", "P"},
                                        {"FORMAT_PEL", "1 - MultiCash"},
                                        {"POLSKIEPEL", "5 - bez polsk.znaków"},
                                        {"SCIEZKAPEL", katalog.path() + "/przelewy.pli"}});
    wiersz(k.bKontrahent, Pola{{"NRKONTRAH", "5"}, {"NAZWA0", "ZBYSZKO"}} + kOdbiorca);
    // Two accounts of one office: the B order for VAT7 below carries the USV one, starting with
    // 48, not the USD one.
    wiersz(k.bUrzad, {{"NRURZEDU", "1"},
                      {"US_NAZWA0", "Urząd Skarbowy Kraków-Podgórze"},
                      {"US_MIEJSCO", "Kraków"},
                      {"US_KODPOCZ", "30-552"},
                      {"US_ULICA", "Wadowicka"},
                      {"US_NRDOMU", "10"},
                      {"USD_KONTO0", "26"},
                      {"USD_KONTO1", "10101270"},
                      {"USD_KONTO2", "0000 2222 0000 0000"},
                      {"USV_KONTO0", "48"},
                      {"USV_KONTO1", "10101270"},
                      {"USV_KONTO2", "0000 3333 0000 0000"}});
    db::Table& r = BazyFaktura->bRozrachunki;
    // Partly paid: 1230 on the KWOTA_MA side less 230 on the KWOTA_WN side leaves 1000, the sum
    // the P order pays as ZAPLATA1.
    wiersz(r, {{"SYSTEM_NR", "31"},
               {"REJESTR_SZ", "Z"},
               {"NRKONTRAH", "5"},
               {"NR_FAKTURY", "FZ 12/06/2011"},
               {"WYSTAWIONO", "02-06-2011"},
               {"PLATNOSC", "16-06-2011"},
               {"KWOTA_MA", "1230"},
               {"KWOTA_WN", "230"}});
    wiersz(r, {{"SYSTEM_NR", "32"},
               {"REJESTR_SZ", "Z"},
               {"NRKONTRAH", "5"},
               {"NR_FAKTURY", "FZ 14/06/2011"},
               {"WYSTAWIONO", "05-06-2011"},
               {"PLATNOSC", "19-06-2011"},
               {"KWOTA_MA", "480,50"}});
    db::Table& p = BazyPlatnosci->bPrzelewy;
    // Pays both open items of counterparty 5, tied to them by SYSTEM_NR1 and SYSTEM_NR2. ZAPLATA0
    // has to be the sum of the lines: 1000 + 480,50 = 1480,50.
    wiersz(p, Pola{{"REJESTR_SZ", "P"}, {"NRKONTRAH", "5"}} + kOdbiorca + kPlatnik +
                  Pola{{"TYP_DOWODU", "BSK"},
                       {"WYSTAWIONO", "10-06-2011"},
                       {"PLATNOSC", "10-06-2011"},
                       {"SYSTEM_NR1", "31"},
                       {"NRFAKTURY1", "FZ 12/06/2011"},
                       {"ZDARZENIE1", "FZ 12/06/2011 z dn.02-06-2011"},
                       {"ZAPLATA1", "1000"},
                       {"SYSTEM_NR2", "32"},
                       {"NRFAKTURY2", "FZ 14/06/2011"},
                       {"ZDARZENIE2", "FZ 14/06/2011 z dn.05-06-2011"},
                       {"ZAPLATA2", "480,50"},
                       {"ZAPLATA0", "1480,50"}});
    // In a B order the NRFAKTURY fields hold no invoice numbers: they carry the identifier type,
    // the year, the period's kind and number, and the form. The amount stands in ZAPLATA0 alone,
    // without payment lines.
    wiersz(p, kPlatnik + Pola{{"REJESTR_SZ", "B"},
                              {"NAZWA1", "Urząd Skarbowy Kraków-Podgórze"},
                              {"KODPOCZ", "30-552"},
                              {"ADRES1", "Wadowicka 10"},
                              {"ADRES2", "Kraków"},
                              {"KONTO_2", "48"},
                              {"KONTO_8", "10101270"},
                              {"KONTO", "0000 3333 0000 0000"},
                              {"WYSTAWIONO", "20-06-2011"},
                              {"ZDARZENIE1", "6771234567"},
                              {"NRFAKTURY1", "N"},
                              {"NRFAKTURY2", "2011"},
                              {"NRFAKTURY3", "M"},
                              {"NRFAKTURY4", "05"},
                              {"NRFAKTURY5", "VAT7"},
                              {"ZAPLATA0", "2345"}});
    // "Z" here is a kind of order, unlike the "Z" of the open items above, which marks a payable.
    // The layout differs from the B order too: the month is in NRFAKTURY3, not NRFAKTURY4.
    wiersz(p, kPlatnik + Pola{{"REJESTR_SZ", "Z"},
                              {"KONTO_2", "78"},
                              {"KONTO_8", "10101023"},
                              {"KONTO", "0000261395200000"},
                              {"WYSTAWIONO", "14-06-2011"},
                              {"ZDARZENIE1", "6771234567"},
                              {"NRFAKTURY1", "R"},
                              {"ZDARZENIE2", "123456789"},
                              {"NRFAKTURY2", "2011"},
                              {"NRFAKTURY3", "05"},
                              {"NRFAKTURY4", "01"},
                              {"NRFAKTURY5", "S"},
                              {"ZAPLATA0", "261,73"}});
    for (db::Table* t : {&k.bBazaBank, &k.bKontrahent, &k.bUrzad, &BazyFaktura->bRozrachunki,
                         &BazyPlatnosci->bPrzelewy})
      t->close();
  }
};

}  // namespace przelewy_test
