// One rule for the month's row of the year table: the document posting, "Oblicz" of the
// monthly information and the rebuild after an import give the same row over a month with a
// document of every register kind.
#include <gtest/gtest.h>

#include <array>

#include "data/pomocnicze.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/sumy_roku.h"
#include "ledger_reports/informacja_miesieczna.h"
#include "maintenance/roczne_zestawienia.h"
#include "maintenance/yT_kTran.h"
#include "platform/core/currency.h"
#include "wspolne.h"

namespace {

using core::Currency;
using Wiersz22 = std::array<Currency, 22>;

struct FirmaRoku : testy::Foldery {
  std::string plik = nazwaMiesiaca(1, 3, "2024");
  FirmaRoku() {
    testy::nowaTabela(firma, plik, "MIESIAC");
    // Every kind with 100 net and 23 VAT at the first rate and a ledger amount; the sale and
    // the reverse-charge sale carry their VAT into April, which changes nothing of March's row.
    const char* rodzaje[] = {"S", "D", "X", "N", "Z", "U", "T", "A", "B"};
    for (const char* r : rodzaje)
      testy::dodajWiersz(firma, plik,
                         {{"REJESTR_SZ", r},
                          {"REJESTR_TN", std::string(r) == "S" || std::string(r) == "A" ? "N" : "A"},
                          {"REJESTR_KP", std::string(r) == "X" ? "_" : "K"},
                          {"KWOTA_N22", "100"},
                          {"KWOTA_V22", "23"},
                          {"KWOTA_NZW", "5"},
                          {"WYDATKI4", "10"},
                          {"ZAKUP1", std::string(r) == "X" ? "999" : "0"}});
    // A ledger-only entry: its columns count, it has no VAT side.
    testy::dodajWiersz(firma, plik,
                       {{"REJESTR_SZ", "_"}, {"REJESTR_KP", "N"}, {"WYDATKI2", "50"}});
    testy::nowaTabela(firma, "ROK2024.dBF", "ROK");
    for (int i = 1; i <= 13; ++i)
      testy::dodajWiersz(firma, "ROK2024.dBF",
                         {{"SYSTEM_NR", std::to_string(i)}, {"KWOTA_V22", "1000"}});
  }
  // The March row, after `zmiana` had the year table open on it.
  template <class Zmiana>
  Wiersz22 marzec(Zmiana zmiana) {
    testy::Tabela m(firma, plik), r(firma, "ROK2024.dBF");
    zmiana(m, r);
    r.open();
    r.first();
    r.moveBy(2);
    Wiersz22 w;
    for (int i = 0; i < 22; ++i)
      w[i] = r.fieldByName(i < 12 ? kPolaVat[i] : kPolaKsiegi[i - 12]).asCurrency();
    r.close();
    return w;
  }
};

TEST(WierszRoku, ZapisObliczIOdbudowaDajaJedenWiersz) {
  FirmaRoku f;
  // The posting: the year row starts empty (a new month) and each document adds its part.
  const Wiersz22 zapis = f.marzec([](db::Table& m, db::Table& r) {
    r.open();
    r.first();
    r.moveBy(2);
    r.edit();
    uaktualnijBazeRoczneZestawienia(0, m, r);
    r.post();
    m.open();
    for (m.first(); !m.eof(); m.next()) {
      RoznicaSumMiesiaca roznica;
      roznica.wyczysc();
      roznica.dodaj(m);
      roznica.zapisz(r);
    }
    m.close();
    r.close();
  });
  // "Oblicz" of the monthly information.
  const Wiersz22 oblicz = f.marzec([](db::Table& m, db::Table& r) {
    zapiszMiesiacWRoku(r, 3, obliczInformacjeMiesieczna(m, core::Period::month(2024, 3)));
  });
  // The rebuild after a text import.
  const Wiersz22 odbudowa = f.marzec([](db::Table& m, db::Table& r) {
    r.open();
    r.first();
    r.moveBy(2);
    m.open();
    r.edit();
    uaktualnijBazeRoczneZestawienia(0, m, r);
    for (m.first(); !m.eof(); m.next()) uaktualnijBazeRoczneZestawienia(1, m, r);
    r.post();
    m.close();
    r.close();
  });
  // Net: S, D, X +100 each, N nothing, Z, U, T, A, B -100 each; VAT: S, D, X, N +23 each,
  // the other five -23 each; the ledger: eight documents in the ledger (X is not) and the
  // ledger-only entry.
  Wiersz22 oczekiwany{};
  oczekiwany[0] = Currency::parse("-200");   // KWOTA_N22
  oczekiwany[1] = Currency::parse("-23");    // KWOTA_V22
  oczekiwany[10] = Currency::parse("-10");   // KWOTA_NZW
  oczekiwany[12 + 6] = Currency::parse("50");  // WYDATKI2
  oczekiwany[12 + 8] = Currency::parse("80");  // WYDATKI4
  EXPECT_EQ(zapis, oczekiwany);
  EXPECT_EQ(oblicz, oczekiwany);
  EXPECT_EQ(odbudowa, oczekiwany);
}

}  // namespace
