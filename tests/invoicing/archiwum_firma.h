#pragma once
// A year of invoices in the archive: a dozen invoices of January 2012 registered through the
// ordinary posting (ordinary, gross-priced, currency, correction, margin, four rates, one
// without an open item, one whose month row stands in another month), two cash payments, the
// goods they came from and a counterparty to pick.
#include <functional>
#include <string>
#include <vector>

#include "data/GBazyPla.h"
#include "firma_faktur.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/faktura_tabele.h"

namespace faktury_test {

struct LiniaFaktury {
  const char* towar;
  const char* cena;
  const char* ilosc;
  const char* stawka;
  const char* symbol;
  int towarNr = 1;
  int kor = 1;
};

class ArchiwumFirmy : public FirmaFaktur {
 protected:
  // System numbers of the invoices by their invoice number 1..12.
  std::map<int, long long> nr;

  void SetUp() override {
    FirmaFaktur::SetUp();
    ustawKonfig({{"System_Nr", "40"}});
    using L = LiniaFaktury;
    zarejestruj(1, "Hurtownia ALFA", {}, {L{"Farba biała", "10", "2", "23", "23%", 1}});
    zarejestruj(2, "Sklep BETA", {}, {L{"Pędzel", "100", "1", "8", "8%", 2}});
    zarejestruj(3, "Sklep BETA", {{"NettoBruto", "B"}},
                {L{"Farba biała", "12,30", "1", "23", "23%", 1}});
    zarejestruj(4, "Export GmbH", {{"SymbWaluty", "EUR"}, {"KursWaluty", "4"}, {"DzieWaluty", "1"}},
                {L{"Lakier", "100", "1", "23", "23%", 3}});
    zarejestruj(5, "Hurtownia ALFA", {{"TypFaktury", "FAKTURA VAT KORYGUJĄCA"}},
                {L{"Farba biała", "50", "2", "23", "23%", 1, -1},
                 L{"Farba biała", "50", "1", "23", "23%", 1, 1}});
    zarejestruj(6, "Antykwariat", {{"TypFaktury", "FAKTURA VAT MARŻA"}},
                {L{"Komoda", "200", "1", "0", "NIE", 4}});
    zarejestruj(7, "Gotówkowy klient", {}, {L{"Pędzel", "100", "1", "23", "23%", 2}}, false);
    zarejestruj(8, "Sklep BETA", {},
                {L{"Farba biała", "100", "1", "23", "23%", 1},
                 L{"Pędzel", "100", "1", "8", "8%", 2}, L{"Lakier", "100", "1", "5", "5%", 3},
                 L{"Szpachla", "100", "1", "3", "3%", 5}, L{"Usługa", "40", "1", "0", "ZW.", 6}});
    zarejestruj(9, "Sklep GAMMA", {{"Wystawiono", "31-01-2012"}},
                {L{"Pędzel", "100", "1", "23", "23%", 2}});
    zarejestruj(10, "Sklep GAMMA", {{"Wystawiono", "01-02-2012"}, {"Sprzedano", "31-01-2012"}},
                {L{"Lakier", "10", "1", "23", "23%", 3}});
    zarejestruj(11, "Hurtownia ALFA", {{"Wystawiono", "20-01-2012"}},
                {L{"Farba biała", "10", "5", "23", "23%", 1}});
    zarejestruj(12, "Nowak Jan", {{"Sprzedano", "15-02-2012"}},
                {L{"Pędzel", "300", "1", "8", "8%", 2}});
    // Invoice 9 went into another month's table.
    db::Table& m = BazyKsiega->bMiesiac;
    m.open();
    for (m.first(); !m.eof(); m.next())
      if (m.fieldByName("System_Nr").asInteger() == nr[9]) {
        m.remove();
        break;
      }
    m.close();
    // Two cash payments of invoice 1, the later one in the second slot of its voucher.
    dodajWplate("20-01-2012", 1, nr[1], "50");
    dodajWplate("25-01-2012", 3, nr[1], "30");
    dodajTowary();
    db::Table& k = BazyKsiega->bKontrahent;
    k.open();
    k.append();
    const std::pair<const char*, const char*> kontrahent[] = {
        {"NrKontrah", "7"},    {"Nazwa0", "KOWAL"},     {"Nazwa1", "Kowalski Jan"},
        {"Nazwa2", "Usługi"},  {"Adres1", "A-miasto"},  {"Adres2", "B-ulica"},
        {"KodPocz", "00-001"}, {"NrNip", "5250000000"}, {"KodKraju", "PL"}};
    for (const auto& [p, w] : kontrahent) k.fieldByName(p).setAsString(w);
    k.post();
    k.close();
  }

  void zarejestruj(int numer, const std::string& nabywca,
                   std::vector<std::pair<const char*, std::string>> pola,
                   const std::vector<LiniaFaktury>& linie, bool rozrachunek = true) {
    otworzFakture();
    std::vector<std::pair<const char*, std::string>> wszystkie = {
        {"TypFaktury", "FAKTURA VAT"},
        {"NrFaktury", std::to_string(numer)},
        {"OpisNumeru", "/FV/2012"},
        {"NrKontrah", std::to_string(numer)},
        {"Nazwa1", nabywca},
        {"Nazwa2", ""},
        {"KodPocz", "00-950"},
        {"Adres1", "Warszawa"},
        {"Adres2", "Polna " + std::to_string(numer)},
        {"NrNip", "525-000-00-" + std::to_string(10 + numer)},
        {"TypRejestr", "SPR"},
        {"Wystawiono", "16-01-2012"},
        {"Sprzedano", "16-01-2012"},
        {"Platnosc", "23-01-2012"},
        {"NettoBruto", "N"}};
    wszystkie.insert(wszystkie.end(), pola.begin(), pola.end());
    db::Table& n = BazyFaktura->bFakNaglowek;
    if (n.state() == db::DataSetState::Browse) n.edit();
    for (const auto& [pole, wartosc] : wszystkie) n.fieldByName(pole).setAsString(wartosc);
    n.post();
    const bool brutto = n.fieldByName("NettoBruto").asString() == "B";
    for (const LiniaFaktury& l : linie) {
      db::Table& p = BazyFaktura->bFakPozycje;
      p.append();
      p.fieldByName("Towar").setAsString(l.towar);
      p.fieldByName("System_Tow").setAsInteger(l.towarNr);
      p.fieldByName("CenaSprz").setAsString(l.cena);
      p.fieldByName("IloscTowar").setAsString(l.ilosc);
      p.fieldByName("VatStawka").setAsString(l.stawka);
      p.fieldByName("VatSymbol").setAsString(l.symbol);
      p.fieldByName("FakturaKor").setAsInteger(l.kor);
      p.fieldByName("Jednostka").setAsString("szt.");
      p.post();
      przeliczPozycje(p, brutto);
      p.post();
    }
    n.edit();
    obliczFaktura();
    n.post();
    const WynikRejestracji w =
        zarejestrujFaktureRobocza({rozrachunek, true, core::Period::month(2012, 1)});
    ASSERT_TRUE(w.zarejestrowano) << numer << ": " << w.komunikat;
    nr[numer] = w.systemNr;
    zamknijFakture();
  }

  void dodajWplate(const char* data, int slot, long long systemNr, const char* kwota) {
    db::Table& kasa = BazyPlatnosci->bKasa;
    kasa.open();
    kasa.append();
    kasa.fieldByName("Rejestr_SZ").setAsString("S");
    kasa.fieldByName("Wystawiono").setAsString(data);
    kasa.fieldByName("System_Nr" + std::to_string(slot)).setAsInteger(systemNr);
    kasa.fieldByName("Zaplata" + std::to_string(slot)).setAsString(kwota);
    kasa.post();
    kasa.close();
  }

  void dodajTowary() {
    db::Table& m = BazyFaktura->bMagazyn;
    m.open();
    const struct {
      int nr;
      const char* towar;
      const char* indeks;
      const char* cena;
      const char* stawka;
      const char* symbol;
    } towary[] = {{1, "Farba biała", "FARBA", "10", "23", "23%"},
                  {2, "Pędzel", "PEDZEL", "100", "8", "8%"},
                  {7, "Nawóz", "NAWOZ", "20", "7", "7%"}};
    for (const auto& t : towary) {
      m.append();
      m.fieldByName("System_Tow").setAsInteger(t.nr);
      m.fieldByName("Towar").setAsString(t.towar);
      m.fieldByName("IndexTowar").setAsString(t.indeks);
      m.fieldByName("Jednostka").setAsString("szt.");
      for (const char* c : {"CenaSprz0", "CenaSprz1", "CenaSprz2", "CenaZakupu"})
        m.fieldByName(c).setAsString(t.cena);
      m.fieldByName("VatStawka").setAsString(t.stawka);
      m.fieldByName("VatSymbol").setAsString(t.symbol);
      m.post();
    }
    m.close();
  }

  // The tables the archive window works on, opened as its command opens them.
  void otworzArchiwum() {
    for (db::Table* t :
         {&BazyFaktura->bFakNagArch, &BazyFaktura->bFakPozArch, &BazyFaktura->bPlatnosci,
          &BazyFaktura->bDoZaplaty, &BazyKsiega->bBazaBank})
      if (!t->active()) t->open();
  }
  void zamknijArchiwum() {
    for (db::Table* t :
         {&BazyFaktura->bFakNagArch, &BazyFaktura->bFakPozArch, &BazyFaktura->bPlatnosci,
          &BazyFaktura->bDoZaplaty, &BazyKsiega->bBazaBank})
      if (t->active()) t->close();
  }
  // The archive header of an invoice made current.
  void naFakture(int numer) {
    ASSERT_TRUE(BazyFaktura->bFakNagArch.locate("SYSTEM_NR", {db::Value(nr.at(numer))})) << numer;
  }

  // The row with an invoice's system number in a table (opened and closed for it), or an
  // empty row when there is none.
  Wiersz wierszFaktury(db::Table& t, int numer) {
    for (const Wiersz& w : wiersze(t))
      if (w.at("System_Nr") == std::to_string(nr.at(numer))) return w;
    return {};
  }
  // The year table's January row.
  Wiersz styczen() { return wiersze(BazyKsiega->bRok).at(0); }
};

// "12,5" and the like as money, "" as 0.
inline core::Currency kw(const Wiersz& w, const char* pole) {
  const auto it = w.find(pole);
  return it == w.end() || it->second.empty() ? core::Currency{} : c(it->second.c_str());
}

}  // namespace faktury_test
