/*
 * Finds, for fixed assets within the correction period, the input tax deducted on their purchase
 * and the coefficient it was deducted with. czytajOkresyOdliczenia first maps months to
 * declarations; czytajSrodkiKorekty then selects assets, reads the purchase rows of the years
 * concerned and, under the cash method, the payments, and joins them by document number and NRNIP.
 * Each match is looked up in the declaration map by year and month. czescKorektySrodka computes
 * one year's share of the correction from such a deduction.
 */
#include "ledger_reports/korekta_srodkow.h"

#include <set>

#include "data/okres_vat.h"
#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "ledger/metoda_kasowa.h"
#include "platform/core/files.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"

namespace {

// A purchase row of the purchase register, or a payment of one in the VAT correction register.
struct ZakupSrodka {
  std::string dokument, nip;
  bool srodekTrwaly = false;  // in the fixed-asset group of the declaration
  bool mieszany = false;      // used for taxed and exempt sales: deducted by the coefficient
  bool oczekuje = false;      // cash method: its tax is deducted with its payments
  core::Currency podatek;
  int rok = 0, miesiac = 0;  // the month its VAT falls in
};

// Asset cards, purchases and payments all pass through this key, so letter case and outer spaces
// do not prevent a match.
std::string kluczDokumentu(const std::string& numer) {
  return core::upper(core::trim(numer));
}

// The length test is needed because find would accept an empty text or a run such as "ZN" as part
// of the list.
bool rodzajZakupu(const std::string& sz) {
  return sz.size() == 1 && std::string_view("ZNUTB").find(sz) != std::string_view::npos;
}

core::Currency podatekWiersza(db::DataSet& t) {
  auto k = [&t](const char* p) { return t.fieldByName(p).asCurrency(); };
  return k("KWOTA_V22") + k("KWOTA_V7") + k("KWOTA_V12") + k("KWOTA_V2");
}

// The purchase rows of the VAT periods of `rok`'s months.
void czytajZakupySrodkow(db::Table& pomoc, const std::string& folder, int rok, bool metodaKasowa,
                         std::vector<ZakupSrodka>& zakupy) {
  // Shared by the two callbacks: czytanyMiesiac sets it and the row function reads it. Both hold
  // references to locals, so they must not outlive this call.
  int czytany = 0;
  CzytanieOkresuVat c;
  c.czytanyMiesiac = [&czytany](int m) { czytany = m; };
  c.wiersze = [&](db::Table& t) -> std::function<void()> {
    return [&, rok, metodaKasowa] {
      const std::string sz = tekstPrzyciety(t, "REJESTR_SZ");
      const std::string opis = tekstPrzyciety(t, "TYPOPISVAT");
      if (!rodzajZakupu(sz)) return;
      ZakupSrodka z;
      z.dokument = kluczDokumentu(tekstPrzyciety(t, "NR_FAKTURY"));
      z.nip = tylkoCyfry(tekstPrzyciety(t, "NRNIP"));
      // The two flags overlap: "B" and "D" are fixed assets of mixed use, "A" and "C" are fixed
      // assets that are not mixed, "O" and "P" are mixed but outside the group.
      z.srodekTrwaly = opis == "A" || opis == "B" || opis == "C" || opis == "D";
      z.mieszany = opis == "B" || opis == "D" || opis == "O" || opis == "P";
      z.oczekuje =
          metodaKasowa && tekstPrzyciety(t, "STATUSDOKU") == "A" && !rodzajPozaMetodaKasowa(sz);
      z.podatek = podatekWiersza(t);
      z.rok = rok;
      // Month 0 counts as January. Otherwise a row marked for the next period moves one month on:
      // read in month 5, it falls in 6.
      z.miesiac =
          czytany == 0 ? 1 : czytany + (okresNastepny(tekstPrzyciety(t, "REJESTR_TN")) ? 1 : 0);
      zakupy.push_back(std::move(z));
    };
  };
  czytajOkresVat(pomoc, folder, rok, 1, 12, c);
}

// The payments of purchases in the VAT correction register of `rok`, each in its declaration
// period: the cash method deducts a waiting document's tax with them. A missing register adds
// nothing.
void czytajZaplatySrodkow(const std::string& folder, int rok, std::vector<ZakupSrodka>& zaplaty) {
  const std::string plik = "KVAT" + std::to_string(rok) + ".dBF";
  if (!core::fileExistsIgnoreCase(folder, plik)) return;
  db::Table t("bKorektaVAT");
  t.setFolder(folder);
  t.setTableName(core::fileNameOf(core::resolveFile(folder, plik)));
  OtwartaTabela otwarta(t);
  for (t.first(); !t.eof(); t.next()) {
    const std::string sz = tekstPrzyciety(t, "REJESTR_SZ");
    // Rows marked "DOKUMENT" are passed over; the others of an accepted kind are taken as
    // payments.
    if (!rodzajZakupu(sz) || rodzajPozaMetodaKasowa(sz) ||
        tekstPrzyciety(t, "DOKZAPLATA") == "DOKUMENT")
      continue;
    ZakupSrodka z;
    z.dokument = kluczDokumentu(tekstPrzyciety(t, "NR_FAKTURY"));
    z.nip = tylkoCyfry(tekstPrzyciety(t, "NRNIP"));
    z.podatek = podatekWiersza(t);
    // The declaration period of the payment: its month, or its quarter's last month.
    const std::string rk = tekstPrzyciety(t, "DEKLARA_RK"), mc = tekstPrzyciety(t, "DEKLARA_MC"),
                      kw = tekstPrzyciety(t, "DEKLARA_KW");
    // The month wins when both texts are filled; the quarter is used when it alone is given.
    const core::Period okres = !mc.empty() || kw.empty() ? core::Period::fromTexts(rk, mc)
                                                         : core::Period::quarterFromTexts(rk, kw);
    // A payment without a period is not declared yet: its part has no declaration.
    if (okres.isEmpty() && !(rk.empty() && mc.empty() && kw.empty()))
      throw core::UserError("Zapłata dokumentu \"" + tekstPrzyciety(t, "NR_FAKTURY") +
                            "\" w rejestrze korekt VAT " + std::to_string(rok) +
                            " ma niepoprawny okres deklaracji (rok \"" + rk + "\", miesiąc \"" +
                            mc + "\", kwartał \"" + kw + "\").  Popraw okres zapłaty ...");
    z.rok = okres.year();
    // A payment declared in the second quarter gets month 6, which finds the same declaration as
    // months 4 and 5 would.
    z.miesiac = okres.lastMonth();
    // Payments declared after the correction year are left out, even when this register holds
    // them.
    if (z.rok <= rok) zaplaty.push_back(std::move(z));
  }
}

}  // namespace

namespace {

core::Period okresDeklaracji(db::DataSet& d) {
  const std::string rok = tekstPrzyciety(d, "D_ROK");
  if (tekstPrzyciety(d, "DEKLAVAT7K") == "K")
    return core::Period::quarterFromTexts(rok, tekstPrzyciety(d, "D_KWARTAL"));
  return core::Period::fromTexts(rok, tekstPrzyciety(d, "D_MIESIAC"));
}

}  // namespace

// Three outcomes: a valid period is returned, a row with no year and no number gives an empty
// period for the caller to skip, and anything else throws, naming the texts found.
core::Period okresDeklaracjiSprawdzony(db::DataSet& d) {
  const core::Period deklaracja = okresDeklaracji(d);
  if (!deklaracja.isEmpty()) return deklaracja;
  const bool kwartalna = tekstPrzyciety(d, "DEKLAVAT7K") == "K";
  const std::string rk = tekstPrzyciety(d, "D_ROK"),
                    numer = tekstPrzyciety(d, kwartalna ? "D_KWARTAL" : "D_MIESIAC");
  // A row without any period is no declaration; one with a wrong period would count at a
  // period it does not have.
  if (rk.empty() && numer.empty()) return {};
  throw core::UserError(std::string("Deklaracja VAT-7 ma niepoprawny okres (rok \"") + rk +
                        (kwartalna ? "\", kwartał \"" : "\", miesiąc \"") + numer +
                        "\").  Popraw okres deklaracji ...");
}

// Decided by the first character after trimming. An empty number is not real estate, so such an
// asset gets the 5-year period.
bool nieruchomoscWgKst(const std::string& numerKst) {
  const std::string k = core::trim(numerKst);
  return !k.empty() && (k[0] == '0' || k[0] == '1' || k[0] == '2');
}

OkresyOdliczenia czytajOkresyOdliczenia(db::DataSet& d) {
  OkresyOdliczenia o;
  for (d.first(); !d.eof(); d.next()) {
    const core::Period deklaracja = okresDeklaracjiSprawdzony(d);
    if (deklaracja.isEmpty()) continue;
    const int rok = deklaracja.year(), mc = deklaracja.lastMonth();
    const OkresOdliczenia okres{mc, d.fieldByName("DD4_NETTO").asCurrency()};
    // Each month of a quarter gets the same entry: for the second quarter, keys 4, 5 and 6 all
    // hold month 6. When two declarations cover one month, the later row replaces the earlier.
    for (int m = deklaracja.firstMonth(); m <= mc; ++m) o[{rok, m}] = okres;
  }
  return o;
}

// Works in three stages: choose the cards, read the tables of the years they need, then match. An
// asset whose document is missing or not found is still returned, with its flags telling why it
// has no deductions.
std::vector<SrodekKorekty> czytajSrodkiKorekty(db::DataSet& e, db::Table& pomoc,
                                               const std::string& folder, int rok,
                                               const OkresyOdliczenia& okresy, bool metodaKasowa) {
  struct Karta {
    SrodekKorekty s;
    std::string dokument, nip;
    int rokZakupu = 0;
  };
  std::vector<Karta> karty;
  for (e.first(); !e.eof(); e.next()) {
    const std::string rodzaj = tekstPrzyciety(e, "RODZAJ_SRO");
    if (rodzaj != "S" && rodzaj != "N" && rodzaj != "O") continue;
    // A value equal to the threshold is left out as well.
    if (e.fieldByName("WARTOSCAMO").asCurrency() <= kProgKorektyCzesciami) continue;
    const core::Date przyjecie = e.fieldByName("DATPRZYJEC").asDate();
    // For rok 2020 this admits acceptance years 2011 to 2021, enough for the 10-year period; the
    // card's own `lata` is not applied here.
    if (przyjecie.isEmpty() || przyjecie.year() < rok - 9 || przyjecie.year() > rok + 1) continue;
    Karta k;
    k.s.numer = tekstPrzyciety(e, "NREWIDENCY");
    k.s.nazwa = tekstPrzyciety(e, "NAZWA_SRO");
    k.s.rokPrzyjecia = przyjecie.year();
    k.s.lata = nieruchomoscWgKst(tekstPrzyciety(e, "NUMER_KST")) ? 10 : 5;
    k.s.sprzedaz = e.fieldByName("DATLIKWIDA").asDate();
    k.dokument = kluczDokumentu(tekstPrzyciety(e, "DOKNABYCIA"));
    k.s.bezDokumentu = k.dokument.empty();
    k.nip = tylkoCyfry(tekstPrzyciety(e, "NRNIP"));
    const core::Date nabycie = e.fieldByName("DATNABYCIA").asDate();
    // Without a purchase date the acceptance year serves as the starting point of the search.
    k.rokZakupu = nabycie.isEmpty() ? k.s.rokPrzyjecia : nabycie.year();
    karty.push_back(std::move(k));
  }
  // The purchase is looked for in the year of its document, the next one (an invoice received
  // after the year's end) and the year of its use, each year's tables read once.
  std::set<int> lata;
  for (const Karta& k : karty)
    if (!k.dokument.empty())
      for (int r : {k.rokZakupu, k.rokZakupu + 1, k.s.rokPrzyjecia})
        if (r <= rok + 1) lata.insert(r);
  std::vector<ZakupSrodka> zakupy, zaplaty;
  for (int r : lata) czytajZakupySrodkow(pomoc, folder, r, metodaKasowa, zakupy);
  // Payments may come years after the document, so the registers are read from the earliest
  // purchase year through `rok`, not just for the years in `lata`.
  if (metodaKasowa && !lata.empty())
    for (int r = *lata.begin(); r <= rok; ++r) czytajZaplatySrodkow(folder, r, zaplaty);
  std::vector<SrodekKorekty> srodki;
  for (Karta& k : karty) {
    // NRNIP separates equal document numbers of different sellers, but only when both sides have
    // one; otherwise the number alone decides.
    auto jego = [&k](const ZakupSrodka& z) {
      return !k.dokument.empty() && z.dokument == k.dokument &&
             (k.nip.empty() || z.nip.empty() || k.nip == z.nip);
    };
    // A deduction is recorded under the declaration's last month. When no declaration covers the
    // month, the asset is flagged instead of the tax being dropped silently.
    auto odlicz = [&k, &okresy](const ZakupSrodka& z) {
      const auto okres = okresy.find({z.rok, z.miesiac});
      if (okres == okresy.end())
        k.s.okresBezDeklaracji = true;
      else
        k.s.odliczenia.push_back(
            {z.rok, okres->second.miesiac, z.podatek, okres->second.wspolczynnik});
    };
    bool placony = false;
    for (const ZakupSrodka& z : zakupy) {
      if (!jego(z)) continue;
      k.s.dokumentZnaleziony = true;
      // Tells the caller that the document has mixed-use tax outside the fixed-asset group; that
      // tax does not enter the deductions.
      if (!z.srodekTrwaly && z.mieszany && (z.oczekuje || !z.podatek.isZero()))
        k.s.zakupPozostaly = true;
      if (!z.srodekTrwaly || !z.mieszany || z.podatek.isZero()) continue;
      // A waiting row adds no tax itself, since its payments carry it; adding both would count the
      // tax twice.
      if (z.oczekuje)
        placony = true;
      else
        odlicz(z);
    }
    // Done once after the loop, so several waiting rows of one document do not repeat its
    // payments. Payments carry no group flags and are matched by document and NRNIP alone.
    if (placony)
      for (const ZakupSrodka& z : zaplaty)
        if (jego(z) && !z.podatek.isZero()) odlicz(z);
    srodki.push_back(std::move(k.s));
  }
  return srodki;
}

// Coefficients are percentages, and the divisor removes both the percent and the scale of raw().
// Tax 1000 with coefficient 80 at purchase and 70 this year over 5 years gives 1000 * -10 / 100 /
// 5 = -20; a higher coefficient this year gives a positive share. `lata` must not be zero.
core::Currency czescKorektySrodka(core::Currency podatek, core::Currency wspolczynnikNabycia,
                                  core::Currency wspolczynnikRoku, int lata) {
  return zaokraglijDoGroszy(kwotaRazy(podatek, (wspolczynnikRoku - wspolczynnikNabycia).raw(),
                                      std::int64_t{100} * core::Currency::kScale * lata));
}
