// The tax transfer order made from a PIT-5 declaration.
#include <gtest/gtest.h>

#include "income_tax/dP5_przelew.h"
#include "tests/income_tax/firma_pit5.h"

using namespace pit5_test;

namespace {

class PrzelewPit5 : public ::testing::Test, public FirmaPit5 {
 protected:
  PrzelewPit5() {
    dopisz(BazyKsiega->bPodatnik, {{{"P_NIP", kNip}, {"KodUrzedu", "7"}}});
    dopisz(BazyKsiega->bBazaBank, {{{"NazwaBanku", "Bank Polski"},
                                    {"Konto0", "12"},
                                    {"Konto1", "10201026"},
                                    {"Konto2", "0000123456789012"},
                                    {"PodatkiIde", "5260001246"},
                                    {"PodatkiTyp", "N"},
                                    {"Dluznik1", "Firma"}}});
  }
  static Pola urzad(const char* nr) {
    return {{"NrUrzedu", nr},
            {"US_Nazwa0", "Urząd Skarbowy Kielce"},
            {"US_KodPocz", "25-001"},
            {"US_Ulica", "Wesoła"},
            {"US_NrDomu", "3"},
            {"US_Miejsco", "Kielce"},
            {"USD_Konto0", "34"},
            {"USD_Konto1", "10101212"},
            {"USD_Konto2", "0000222222223100"}};
  }
  TDeklaracjaPit5 deklaracja(const std::string& okres, const char* mieszkanie = "4") {
    TDeklaracjaPit5 d;
    d.ustawTekst("P_NIP", kNip);
    d.ustawTekst("P_Nazwis", "Kowalski");
    d.ustawTekst("P_Imie1", "Jan");
    d.ustawTekst("P_KodPocz", "25-900");
    d.ustawTekst("P_Miejscow", "Kielce");
    d.ustawTekst("P_Ulica", "Długa");
    d.ustawTekst("P_NrDomu", "12");
    d.ustawTekst("P_NrMiesz", mieszkanie);
    d.ustawTekst("D_MIESIAC", okres);
    d.ustawTekst("D_ROK", "2015");
    d.ustawTekst("CZYLINIOWY", okres.size() == 1 ? "K" : "O");
    d.ustawKwote("DJ5Podatek", zl("234"));
    return d;
  }
  WynikPrzelewuPit5 zapisz(const TDeklaracjaPit5& d) {
    TBazyKsiega& k = *BazyKsiega;
    for (db::Table* t : {&k.bPodatnik, &k.bUrzad, &k.bBazaBank, &BazyPlatnosci->bPrzelewy})
      t->open();
    const WynikPrzelewuPit5 w =
        zapiszPrzelewPit5(d, k.bPodatnik, k.bUrzad, k.bBazaBank, BazyPlatnosci->bPrzelewy,
                          MKsiega().dataPodpowiadana);
    for (db::Table* t : {&k.bPodatnik, &k.bUrzad, &k.bBazaBank, &BazyPlatnosci->bPrzelewy})
      t->close();
    return w;
  }
  std::vector<Pola> polecenia(const std::vector<const char*>& pola) {
    db::Table& t = BazyPlatnosci->bPrzelewy;
    t.open();
    std::vector<Pola> w;
    for (t.first(); !t.eof(); t.next()) {
      Pola p;
      for (const char* n : pola) p.push_back({n, t.fieldByName(n).asString()});
      w.push_back(p);
    }
    t.close();
    return w;
  }
};

}  // namespace

TEST_F(PrzelewPit5, PolecenieZDeklaracjiMarca) {
  // A single office row that is the taxpayer's is enough.
  dopisz(BazyKsiega->bUrzad, {urzad("7")});
  ASSERT_EQ(zapisz(deklaracja("03")), WynikPrzelewuPit5::Zapisany);
  const std::vector<const char*> pola = {
      "Rejestr_SZ", "NrDokument", "NrKontrah",  "Nazwa1",     "KodPocz",    "Adres1",
      "Adres2",     "Konto_2",    "Konto_8",    "Konto",      "NrFaktury5", "Dluznik1",
      "Dluznik2",   "Dluznik3",   "Dluznik4",   "NazwaBanku", "Konto0",     "Konto1",
      "Konto2",     "Zdarzenie1", "NrFaktury1", "Wystawiono", "Platnosc",   "NrFaktury2",
      "NrFaktury3", "NrFaktury4", "Zaplata0",   "Zaplata1",   "Zdarzenie2", "Zaplata2",
      "Typ_Dowodu"};
  const std::vector<Pola> w = polecenia(pola);
  ASSERT_EQ(w.size(), 1u);
  const Pola oczekiwane = {{"Rejestr_SZ", "B"},
                           {"NrDokument", "0"},
                           {"NrKontrah", "0"},
                           {"Nazwa1", "Urząd Skarbowy Kielce"},
                           {"KodPocz", "25-001"},
                           {"Adres1", "Wesoła 3"},
                           {"Adres2", "Kielce"},
                           {"Konto_2", "34"},
                           {"Konto_8", "10101212"},
                           {"Konto", "0000222222223100"},
                           {"NrFaktury5", "PIT5"},
                           {"Dluznik1", "Kowalski"},
                           {"Dluznik2", "Jan"},
                           {"Dluznik3", "25-900 Kielce"},
                           {"Dluznik4", "Długa 12/4"},
                           {"NazwaBanku", "Bank Polski"},
                           {"Konto0", "12"},
                           {"Konto1", "10201026"},
                           {"Konto2", "0000123456789012"},
                           {"Zdarzenie1", "5260001246"},
                           {"NrFaktury1", "N"},
                           {"Wystawiono", "20-04-2015"},
                           {"Platnosc", "20-04-2015"},
                           {"NrFaktury2", "2015"},
                           {"NrFaktury3", "M"},
                           {"NrFaktury4", "03"},
                           {"Zaplata0", "234"},
                           {"Zaplata1", "234"},
                           {"Zdarzenie2", "PIT-5/03/2015"},
                           {"Zaplata2", ""},
                           {"Typ_Dowodu", ""}};
  for (std::size_t i = 0; i < pola.size(); ++i)
    EXPECT_EQ(w[0][i].second, oczekiwane[i].second) << pola[i];
}

TEST_F(PrzelewPit5, KwartalBezMieszkaniaIDwaRazy) {
  dopisz(BazyKsiega->bUrzad, {urzad("3"), urzad("7")});
  TDeklaracjaPit5 d = deklaracja("2", "");
  d.wyczysc("DJ5Podatek");
  ASSERT_EQ(zapisz(d), WynikPrzelewuPit5::Zapisany);
  ASSERT_EQ(zapisz(d), WynikPrzelewuPit5::Zapisany);
  const std::vector<Pola> w =
      polecenia({"NrFaktury3", "NrFaktury4", "Zdarzenie2", "Dluznik4", "Zaplata0"});
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0], (Pola{{"NrFaktury3", "K"},
                        {"NrFaktury4", "2"},
                        {"Zdarzenie2", "PIT-5/2/2015"},
                        {"Dluznik4", "Długa 12"},
                        {"Zaplata0", "0"}}));
}

TEST_F(PrzelewPit5, BrakPodatnikaLubUrzedu) {
  struct Przypadek {
    const char* nip;
    std::vector<Pola> urzedy;
    WynikPrzelewuPit5 wynik;
  };
  const Przypadek przypadki[] = {
      {"999-999-99-99", {urzad("7")}, WynikPrzelewuPit5::BrakPodatnika},
      {kNip.c_str(), {}, WynikPrzelewuPit5::BrakUrzedu},
      {kNip.c_str(), {urzad("3"), urzad("8")}, WynikPrzelewuPit5::BrakUrzedu},
  };
  for (const Przypadek& c : przypadki) {
    utworz(BazyKsiega->bUrzad, [](db::Table& t) { utworzUrzedy(t); });
    dopisz(BazyKsiega->bUrzad, c.urzedy);
    TDeklaracjaPit5 d = deklaracja("03");
    d.ustawTekst("P_NIP", c.nip);
    EXPECT_EQ(zapisz(d), c.wynik) << c.nip;
  }
  EXPECT_TRUE(polecenia({"Rejestr_SZ"}).empty());
}

TEST(PytaniePrzelewuPit5, OkresWPytaniu) {
  TDeklaracjaPit5 d;
  d.ustawTekst("D_MIESIAC", "03");
  d.ustawTekst("D_ROK", "2015");
  EXPECT_EQ(pytaniePrzelewuPit5(d),
            "Czy na podstawie \"Deklaracji PIT-5 za 03/2015\"\nprzygotować polecenie przelewu i "
            "wpisać je do tabeli \"Wystawianie, drukowanie poleceń przelewu\" ?");
}
