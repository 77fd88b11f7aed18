/*
 * Holds the arithmetic of the VAT-7 declaration and the filling of a new one. nowaDeklaracjaVat7
 * starts it from the previous declaration, naglowekZUstawienPlatnika fills header fields still
 * empty, and obliczDeklaracjeVat7 rounds the typed amounts and derives the totals in order: sales,
 * input tax, settlement. przeliczPoWskazniku and przeliczPoZwrocie redo only a part after a single
 * value changes. The functions pass their results on through the named fields of the declaration,
 * so the order of writing matters. The checks return a message for the user, or nullopt when there
 * is nothing to say.
 */
#include "vat_declarations/deklaracja_vat7.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>

#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

using core::Currency;

core::Period TDeklaracjaVat7::okres() const {
  return kwartalna() ? core::Period::quarterFromTexts(tekst("D_ROK"), tekst("D_KWARTAL"))
                     : core::Period::fromTexts(tekst("D_ROK"), tekst("D_MIESIAC"));
}

void ustawOkresDeklaracji(WierszDeklaracji& d, core::Period okres) {
  // All four fields are written together, so nothing of another kind of period remains. The field
  // not in use gets blanks: March 2015 has month "03" and quarter " ", the first quarter has month
  // "  " and quarter "1".
  d.ustawTekst("D_ROK", okres.yearText());
  d.ustawTekst("D_MIESIAC", okres.isMonth() ? okres.monthText() : "  ");
  d.ustawTekst("D_KWARTAL", okres.isQuarter() ? okres.numberText() : " ");
  d.ustawTekst("DeklaVat7K", okres.isQuarter() ? "K" : "M");
}

namespace {

// The input tax (or net) deducted: `calosc` whole and `mieszana` by the coefficient (a percent),
// worked out exactly and rounded to whole złoty.
Currency poWskazniku(Currency calosc, Currency mieszana, Currency wskaznik) {
  // The sum is rounded once, at the end. With 10.30 whole and 20.50 at 50 % it is 10.30 + 10.25 =
  // 20.55, so 21; rounding the parts first would give 10 + 10 = 20.
  return zaokraglijDoZlotych(
      core::ExactAmount(calosc) +
      core::ExactAmount::ratio(mieszana, wskaznik.raw(), 100 * Currency::kScale));
}

// (a + b + (c + d) x coefficient / 100).
Currency poWskazniku(const TDeklaracjaVat7& d, const char* a, const char* b, const char* c,
                     const char* e, Currency wskaznik) {
  return poWskazniku(d.kwota(a) + d.kwota(b), d.kwota(c) + d.kwota(e), wskaznik);
}

Currency suma(const TDeklaracjaVat7& d, std::initializer_list<const char*> pola) {
  Currency s;
  for (const char* p : pola) s += d.kwota(p);
  return s;
}

// The boxes of whole złoty the user types or the fetch fills: each is taken as its box shows
// it, so the totals and the file agree with the rows also when a box was not left before
// "&Oblicz".
constexpr const char* kWpisaneWZlotych[] = {
    "DC1_Netto", "DC7_Netto",  "MC7_Netto", "DC3_Netto", "DC2A_Netto", "DC41_Netto", "DC41_Vat",
    "DC5_Netto", "DC5_Vat",    "DC6_Netto", "DC6_Vat",   "MC1_Netto",  "DC2_Netto",  "MC2_Netto",
    "MC2_Vat",   "MC6_Netto",  "MC6_Vat",   "MC3_Netto", "MC3_Vat",    "MC8_Netto",  "MC8_Vat",
    "DC7_Vat",   "MD6_Vat",    "MD7_Vat",   "MC4_Netto", "MC4_Vat",    "DC8_Vat",    "DC42_Vat",
    "MC5_Vat",   "DD11_Przen", "MD3_Vat",   "MD4_Vat",   "DD12_Przen", "DE2_Vat",    "DE3_Vat",
    "DE6_Vat",   "DE8_Vat",    "MD9_Vat",   "MD8_Vat",   "MD5_Vat"};

}  // namespace

std::optional<std::string> obliczDeklaracjeVat7(TDeklaracjaVat7& d, const std::string& jakLiczyc7) {
  const Currency zero;
  // This comes first, because every sum below reads these fields and would otherwise add amounts
  // with grosze.
  for (const char* pole : kWpisaneWZlotych) zaokraglijWpisanaKwote(d, pole);
  d.ustawKwote("DC9_Netto",
               suma(d, {"DC1_Netto", "DC7_Netto", "DC3_Netto", "DC41_Netto", "DC5_Netto",
                        "DC6_Netto", "MC1_Netto", "DC2_Netto", "MC2_Netto", "MC6_Netto",
                        "MC3_Netto", "MC8_Netto", "DC7_Vat", "MD6_Vat", "MC4_Netto"}));
  // What is left of the sales without the exempt DC1_Netto. Its sign decides below whether input
  // tax is deducted: sales of 5000, all exempt, leave 0, which the next step replaces by 1 unless
  // the setting is "Z".
  d.ustawKwote("DC42_Netto", d.kwota("DC9_Netto") - d.kwota("DC1_Netto"));
  d.ustawKwote("DC9_Vat",
               suma(d, {"DC41_Vat", "DC5_Vat", "DC6_Vat", "MC2_Vat", "MD7_Vat", "MC3_Vat",
                        "MC4_Vat", "DC8_Vat", "MC6_Vat", "MC8_Vat", "DC42_Vat"}) -
                   d.kwota("MC5_Vat"));
  // Without taxable sales the input tax is still deducted unless the setting says "Z".
  if (d.kwota("DC42_Netto") <= zero && jakLiczyc7 != "Z")
    d.ustawKwote("DC42_Netto", Currency::fromUnits(1));

  // The amounts carried over count in both branches below, also when no purchases are deducted.
  const Currency przeniesienia = d.kwota("DD11_Przen") + d.kwota("DD12_Przen");
  if (d.kwota("DC42_Netto") > zero) {
    const Currency w = d.kwota("DD4_Netto");
    // In each group the DD2 and DD3 amounts are added up. Groups 1 and 3 are deducted whole,
    // groups 2 and 4 by the coefficient w.
    d.ustawKwote("MD1_Netto",
                 poWskazniku(d, "DD21_Netto", "DD31_Netto", "DD22_Netto", "DD32_Netto", w));
    d.ustawKwote("MD1_Vat", poWskazniku(d, "DD21_Vat", "DD31_Vat", "DD22_Vat", "DD32_Vat", w));
    d.ustawKwote("MD2_Netto",
                 poWskazniku(d, "DD23_Netto", "DD33_Netto", "DD24_Netto", "DD34_Netto", w));
    d.ustawKwote("MD2_Vat", poWskazniku(d, "DD23_Vat", "DD33_Vat", "DD24_Vat", "DD34_Vat", w));
    d.ustawKwote("DD43_Vat", przeniesienia + suma(d, {"MD1_Vat", "MD2_Vat", "MD3_Vat", "MD4_Vat"}));
  } else {
    // The purchases stay in their DD2 and DD3 fields; only the deducted amounts are zeroed, so
    // nowaDeklaracjaVat7 can still move the purchases to the next declaration.
    for (const char* p : {"MD1_Netto", "MD1_Vat", "MD2_Netto", "MD2_Vat"}) d.ustawKwote(p, zero);
    d.ustawKwote("DD43_Vat", przeniesienia);
  }

  const Currency roznica = d.kwota("DC9_Vat") - d.kwota("DD43_Vat");
  // A positive difference goes to DE1_Vat and a negative one, with its sign turned, to DE5_Vat
  // below, so at most one of them is above zero. Tax due of 1000 against 1400 of input tax gives
  // DE1_Vat 0 and DE5_Vat 400.
  d.ustawKwote("DE1_Vat", roznica >= zero ? roznica : zero);
  const Currency de1 = d.kwota("DE1_Vat");
  // DE2_Vat may use up the tax but not exceed it; the excess moves to DE6_Vat. With DE1_Vat 300
  // and DE2_Vat 500, DE6_Vat becomes 200 and DE2_Vat 300. Calculating again changes nothing,
  // because 300 is no longer above 300 and DE6_Vat is left alone.
  if (d.kwota("DE2_Vat") > de1) {
    d.ustawKwote("DE6_Vat", d.kwota("DE2_Vat") - de1);
    d.ustawKwote("DE2_Vat", de1);
  }
  // DE3_Vat can take only what DE2_Vat has left: from 300 with DE2_Vat 100, a typed 250 is cut to
  // 200 and DE4_Vat comes out as 0.
  if (de1 - d.kwota("DE2_Vat") <= d.kwota("DE3_Vat"))
    d.ustawKwote("DE3_Vat", de1 - d.kwota("DE2_Vat"));
  const Currency de4 = de1 - d.kwota("DE2_Vat") - d.kwota("DE3_Vat");
  d.ustawKwote("DE4_Vat", de4 < zero ? zero : de4);
  d.ustawKwote("DE5_Vat", roznica >= zero ? zero : d.kwota("DD43_Vat") - d.kwota("DC9_Vat"));
  d.ustawKwote("DE7_Vat", d.kwota("DE6_Vat") + d.kwota("DE5_Vat"));
  // The refund cannot exceed the surplus: with DE7_Vat 400 a typed 500 becomes 400 and nothing is
  // carried over. This has to precede DE9_Vat, which would otherwise be negative.
  if (d.kwota("DE8_Vat") >= d.kwota("DE7_Vat")) d.ustawKwote("DE8_Vat", d.kwota("DE7_Vat"));
  d.ustawKwote("DE9_Vat", d.kwota("DE7_Vat") - d.kwota("DE8_Vat"));
  // The terms of the refund are the user's: none is moved. Typed, they must make up the refund.
  const Currency terminy = suma(d, {"MD9_Vat", "MD8_Vat", "MD5_Vat"});
  // Each term is tested by itself, because terms of opposite sign could add up to zero and pass
  // for not typed. When the message is returned, the calculated amounts are already in the
  // declaration.
  const bool wpisane =
      d.kwota("MD9_Vat") != zero || d.kwota("MD8_Vat") != zero || d.kwota("MD5_Vat") != zero;
  if (!wpisane || terminy == d.kwota("DE8_Vat")) return std::nullopt;
  auto zl = [](Currency k) { return core::formatFloat("0.00", k); };
  return "Kwoty zwrotu w terminach 25, 60 i 180 dni (" + zl(d.kwota("MD9_Vat")) + " + " +
         zl(d.kwota("MD8_Vat")) + " + " + zl(d.kwota("MD5_Vat")) + " = " + zl(terminy) +
         ") nie składają się na kwotę do zwrotu na rachunek bankowy (" + zl(d.kwota("DE8_Vat")) +
         ").\nPopraw kwoty zwrotu ...";
}

TDeklaracjaVat7 nowaDeklaracjaVat7(core::Period okres, const TDeklaracjaVat7* poprzednia,
                                   core::Date dataPodpowiadana, const std::string& jakLiczyc7,
                                   std::optional<Currency> proporcjaRoku) {
  TDeklaracjaVat7 d;
  if (poprzednia) {
    // Only fields that have a value are copied, so one that was empty in the previous declaration
    // stays unset in the new one.
    const TDeklaracjaVat7& p = *poprzednia;
    for (const char* pole :
         {"P_NIP",      "US_Nazwa0",  "US_NazwaNr", "D_Rodzaj1",  "D_Rodzaj2",  "D_Nazwa1",
          "D_Nazwa2",   "P_Kraj",     "P_Kraj_Nr",  "P_Wojewodz", "P_Powiat",   "P_Gmina",
          "P_Ulica",    "P_NrDomu",   "P_NrMiesz",  "P_Miejscow", "P_KodPocz",  "P_Poczta",
          "DC41Stawka", "DC42Stawka", "D_Zwrot1",   "D_Zwrot2",   "D_Imie",     "D_Nazwisko",
          "Informa_F1", "Informa_F2", "Informa_F3", "Informa_F4", "Informa_F5", "D_Zwrot3",
          "D_Zwrot4",   "D_Telefon"})
      if (p.maWartosc(pole)) d.ustawTekst(pole, p.tekst(pole));
    // Purchases of a period without sales wait for the next declaration ("Z").
    const bool bezSprzedazy =
        suma(p, {"DC2_Netto", "DC3_Netto", "DC41_Netto", "DC5_Netto", "DC6_Netto", "MC1_Netto",
                 "MC2_Netto", "MC3_Netto", "MC4_Netto", "DC7_Netto", "DC7_Vat"}) <= Currency{};
    // DC1_Netto is not in the list above, so a period with exempt sales alone counts as one
    // without sales.
    const bool przenies = jakLiczyc7 == "Z" && bezSprzedazy;
    for (int g = 1; g <= 4; ++g) {
      const std::string n = std::to_string(g);
      for (const char* rodzaj : {"_Netto", "_Vat"}) {
        // The older and the current purchases of the previous declaration merge into the DD2
        // field: DD21_Vat 100 and DD31_Vat 50 give a new DD21_Vat of 150. When nothing is moved
        // the field is set to zero.
        const Currency kw =
            przenies ? p.kwota("DD2" + n + rodzaj) + p.kwota("DD3" + n + rodzaj) : Currency{};
        d.ustawKwote("DD2" + n + rodzaj, kw);
      }
    }
    d.ustawDate("Wypelniono", dataPodpowiadana);
    d.ustawTekst("CelZlozeni", "X");
    d.ustawTekst("CelKorekta", " ");
    // The surplus not refunded in the previous declaration opens the new one.
    d.ustawKwote("DD11_Przen", p.kwota("DE9_Vat"));
    // The coefficient is a whole percent, so only a value below 1 is one stored as a fraction:
    // that one becomes percent, 1 stays 1 %.
    const Currency w = p.kwota("DD4_Netto");
    d.ustawKwote("DD4_Netto", w < Currency::fromUnits(1) ? w * 100 : w);
  } else {
    // The firm's first declaration is a filing, not a correction: exactly one purpose is marked.
    d.ustawTekst("CelZlozeni", "X");
    d.ustawTekst("CelKorekta", " ");
    d.ustawKwote("DD4_Netto", Currency::fromUnits(100));
    d.ustawKwote("DD11_Przen", {});
    d.ustawKwote("DD12_Przen", {});
  }
  // The year's proportion holds for the whole year (art. 90 ust. 4): a new year takes the one
  // the previous year's sales give.
  const bool tegoRoku = poprzednia && core::trim(poprzednia->tekst("D_ROK")) == okres.yearText();
  if (proporcjaRoku && !tegoRoku) d.ustawKwote("DD4_Netto", *proporcjaRoku);
  ustawOkresDeklaracji(d, okres);
  d.wyczysc("D_Nalicz_T");
  d.ustawTekst("D_Nalicz_N", "X");
  d.wyczysc("D_Nalezn_T");
  d.ustawTekst("D_Nalezn_N", "X");
  d.wyczysc("Zalaczn_ZD");
  return d;
}

std::optional<Currency> proporcjaRokuPoprzedniego(db::DataSet& dekVat7, int rok) {
  // Each period's sales by its key ("M" + month or "K" + quarter), the last row read counting.
  std::map<std::string, std::pair<Currency, Currency>> okresy;
  // Walks the whole table and leaves it past the last row, so a caller who needs the current row
  // must find it again.
  for (dekVat7.first(); !dekVat7.eof(); dekVat7.next()) {
    const TDeklaracjaVat7 d = TDeklaracjaVat7::zWiersza(dekVat7);
    // For rok 2016 only rows whose year is "2015" are taken.
    if (core::trim(d.tekst("D_ROK")) != std::to_string(rok - 1)) continue;
    // The supplies carrying the right to deduct (art. 90 ust. 3): the taxed ones, the intra-EU
    // supply and the export, and the supplies taxed at the buyer (P_31).
    const Currency opodatkowana = suma(d, {"DC3_Netto", "DC41_Netto", "DC5_Netto", "DC6_Netto",
                                           "MC1_Netto", "DC2_Netto", "DC7_Vat"});
    const std::string klucz = d.kwartalna() ? "K" + core::trim(d.tekst("D_KWARTAL"))
                                            : "M" + core::trim(d.tekst("D_MIESIAC"));
    // Assignment replaces an earlier row of the same period, so a correction that stands later in
    // the table counts instead of the original and not in addition to it. The second amount of the
    // pair is the first one plus the exempt sales.
    okresy[klucz] = {opodatkowana, opodatkowana + d.kwota("DC1_Netto")};
  }
  Currency opodatkowana, ogolem;
  for (const auto& [klucz, sprzedaz] : okresy) {
    opodatkowana += sprzedaz.first;
    ogolem += sprzedaz.second;
  }
  return wspolczynnikObrotu(opodatkowana, ogolem);
}

std::optional<std::string> uwagaWspolczynnika(const TDeklaracjaVat7& d) {
  const Currency zero;
  // Three conditions must meet: exempt sales, tax on purchases shared between both kinds of sales,
  // and a coefficient of exactly 100. At 99 nothing is said.
  const bool zwolniona = d.kwota("DC1_Netto") != zero;
  const bool mieszane = d.kwota("DD32_Vat") != zero || d.kwota("DD34_Vat") != zero;
  if (!zwolniona || !mieszane || d.kwota("DD4_Netto") != Currency::fromUnits(100))
    return std::nullopt;
  return "Okres ma sprzedaż zwolnioną od podatku i zakupy związane ze sprzedażą opodatkowaną i "
         "zwolnioną, a proporcja (art. 90 ustawy) wynosi 100 % - podatek naliczony tych zakupów "
         "zostałby odliczony w całości.\nWprowadź proporcję (w pierwszym roku szacunkową, "
         "uzgodnioną z naczelnikiem urzędu skarbowego, art. 90 ust. 8) i oblicz deklarację ...";
}

// Gives the value through wartosc only on success; with a message returned, wartosc keeps what it
// held before. Both limits, 0 and 100, are accepted.
std::optional<std::string> sprawdzWskaznik(const std::string& tekst, double& wartosc) {
  Currency w;
  try {
    w = Currency::parse(core::trim(tekst));
  } catch (const std::exception&) {
    // Reported: the message names the value to mend.
    return "Błędnie wprowadzona wartość wskaźnika!  Wprowadź poprawnie ...";
  }
  if (w < Currency{} || w > Currency::fromUnits(100))
    return "Wartość wskaźnika jest liczbą całkowitą i zawiera się w przedziale od 0% do 100%! "
           "Wprowadź poprawnie ...";
  wartosc = wspolczynnikProporcji(w, Currency::fromUnits(100))->toDouble();
  return std::nullopt;
}

void przeliczPoWskazniku(TDeklaracjaVat7& d) {
  // Recalculates just the deducted amounts and DD43_Vat for a changed coefficient. The settlement
  // fields from DE1_Vat on keep their values until obliczDeklaracjeVat7 runs.
  const Currency w = d.kwota("DD4_Netto");
  auto jedna = [&](const char* a, const char* b) { return poWskazniku(d.kwota(a), d.kwota(b), w); };
  d.ustawKwote("MD1_Netto", jedna("DD31_Netto", "DD32_Netto"));
  d.ustawKwote("MD1_Vat", jedna("DD31_Vat", "DD32_Vat"));
  d.ustawKwote("MD2_Netto", jedna("DD33_Netto", "DD34_Netto"));
  d.ustawKwote("MD2_Vat", jedna("DD33_Vat", "DD34_Vat"));
  d.ustawKwote("DD43_Vat",
               suma(d, {"DD11_Przen", "DD12_Przen", "MD1_Vat", "MD2_Vat", "MD3_Vat", "MD4_Vat"}));
}

void przeliczPoZwrocie(TDeklaracjaVat7& d) {
  // A changed refund affects only the carry-over, since DE7_Vat does not depend on DE8_Vat: 400
  // less a refund of 150 leaves 250.
  d.ustawKwote("DE9_Vat", d.kwota("DE7_Vat") - d.kwota("DE8_Vat"));
}

bool kwotaWZlotych(const std::string& pole) {
  // Names are compared in capitals, so "DE4_VAT" and "DE4_Vat" are the same field. The purchase
  // fields DD2 and DD3 keep their grosze, as poWskazniku rounds only their sum, and the
  // coefficient DD4_Netto is no amount. DD43_Vat has another prefix and counts as whole złoty.
  const std::string p = core::upper(core::trim(pole));
  const bool zakupy = p.rfind("DD2", 0) == 0 || p.rfind("DD3", 0) == 0;
  return !zakupy && p != "DD4_NETTO";
}

void zaokraglijWpisanaKwote(TDeklaracjaVat7& d, const std::string& pole) {
  // A field without a value is left so; rounding it would turn an empty box into a zero.
  if (!kwotaWZlotych(pole) || !d.maWartosc(pole)) return;
  d.ustawKwote(pole, zaokraglijDoZlotych(d.kwota(pole)));
}

std::string rodzajDeklaracji(const std::string& deklaVat7K) {
  const std::string t = core::trim(deklaVat7K);
  // One character is returned as it stands, "K" for instance; an empty or longer text falls back
  // to "M".
  return core::length(t) == 1 ? t : "M";
}

namespace {

// Runs `czytaj` over the first row of `t`, opened when it was closed and closed again.
void naPierwszymWierszu(db::Table& t, const std::function<void(db::Table&)>& czytaj) {
  // A table that was already open stays open but is moved to its first row. With no rows czytaj is
  // not called, so the caller's variables keep their starting values.
  const bool otwarta = t.active();
  try {
    if (!otwarta) t.open();
    t.first();
    if (!t.eof()) czytaj(t);
  } catch (const std::exception&) {
    if (!otwarta && t.active()) t.close();
    throw;
  }
  try {
    if (!otwarta && t.active()) t.close();
  } catch (const std::exception&) {
    // Sound fallback: closing after the reading; what was read stands.
  }
}

}  // namespace

// Fills only what is still empty, so data copied from the previous declaration win over the
// settings. Blanks count as empty, because pusty trims the text.
void naglowekZUstawienPlatnika(WierszDeklaracji& d, db::Table& bDawca, db::Table& bUrzad) {
  const auto pusty = [&](const char* pole) { return core::trim(d.tekst(pole)).empty(); };
  long long nrUrzedu = 0;
  std::string nazwaUrzedu;
  naPierwszymWierszu(bDawca, [&](db::Table& t) {
    const auto pole = [&](const char* nazwa) {
      return core::trim(t.fieldByName(nazwa).asString());
    };
    if (pusty("P_NIP")) d.ustawTekst("P_NIP", pole("DAWCANIP"));
    // The four fields are filled as one group and only when all are empty; otherwise the name of
    // one taxpayer could meet the type mark or second line of another.
    if (pusty("D_Rodzaj1") && pusty("D_Rodzaj2") && pusty("D_Nazwa1") && pusty("D_Nazwa2")) {
      const bool fizyczna = pole("OSOBAFIZPR") == "F";
      d.ustawTekst("D_Rodzaj1", fizyczna ? " " : "X");
      d.ustawTekst("D_Rodzaj2", fizyczna ? "X" : " ");
      if (fizyczna) {
        d.ustawTekst("D_Nazwa1", pole("NAZWISKO") + " " + pole("PIERWSZEIM"));
        // For a natural person the second line carries the date of birth; a date not set gives an
        // empty text instead of a printed default date.
        const core::Date ur = t.fieldByName("DATAURODZE").asDate();
        d.ustawTekst("D_Nazwa2", ur == core::Date{} ? "" : ur.toString());
      } else {
        d.ustawTekst("D_Nazwa1", pole("NAZWAPELNA"));
        d.ustawTekst("D_Nazwa2", "");
      }
    }
    nrUrzedu = t.fieldByName("KODURZEDU").asInteger();
    nazwaUrzedu = pole("NAZURZEDU");
  });
  // The office is looked up only when both its fields are empty and the settings name one by
  // number or by name.
  if (!pusty("US_NazwaNr") || !pusty("US_Nazwa0") || (nrUrzedu == 0 && nazwaUrzedu.empty())) return;
  std::string kod;
  const bool otwarta = bUrzad.active();
  try {
    if (!otwarta) bUrzad.open();
    // With number 0 the loop does not start, and the name from the settings is used without a
    // code. Otherwise the first row with the number gives the code, and its name serves only when
    // the settings have none.
    for (bUrzad.first(); !bUrzad.eof() && nrUrzedu != 0; bUrzad.next()) {
      if (bUrzad.fieldByName("NRURZEDU").asInteger() != nrUrzedu) continue;
      kod = core::trim(bUrzad.fieldByName("KOD_URZEDU").asString());
      if (nazwaUrzedu.empty()) nazwaUrzedu = core::trim(bUrzad.fieldByName("US_NAZWA0").asString());
      break;
    }
  } catch (const std::exception&) {
    if (!otwarta && bUrzad.active()) bUrzad.close();
    throw;
  }
  try {
    if (!otwarta && bUrzad.active()) bUrzad.close();
  } catch (const std::exception&) {
    // Sound fallback: closing after the reading; what was read stands.
  }
  // Written after the table has been dealt with, so a failed reading leaves both office fields as
  // they were. The code is empty when no row had the number.
  d.ustawTekst("US_NazwaNr", kod);
  d.ustawTekst("US_Nazwa0", nazwaUrzedu);
}
