/*
 * Builds PIT-5 declarations and computes them on in-memory rows, without a window.
 * nowaDeklaracjaPit5 looks up the same and the previous period in the table by key, carries fields
 * over and gets the monthly contributions through a callback. obliczDeklaracjePit5 later turns the
 * line amounts into totals, tax base, tax and advance, passing its intermediate results through
 * the row's own fields, so its steps depend on their order. The contribution look-up that opens
 * its own table reports a failure as a text in a message list and lets the work go on.
 */
#include "income_tax/dP5_deklaracja.h"

#include <algorithm>

#include "data/podatek_wg_skali.h"
#include "data/pomocnicze.h"
#include "data/skladki_wlasciciela.h"
#include "data/wiersz_wazny.h"
#include "platform/core/date.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

using core::Currency;

namespace {

// Makes the suffix of the monthly fields: 3 gives "03", 12 stays "12".
std::string dwieCyfry(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// Floors an amount at 0, so that deductions greater than an income or a tax do not leave it
// negative.
Currency nieUjemna(Currency c) {
  return c < Currency{} ? Currency{} : c;
}

// Income and loss of a line from its revenue and costs.
void regulaLinii(WierszDeklaracji& d, const std::string& linia) {
  // Both result fields are written on either branch, so a line that turns from income to loss
  // keeps no stale amount. Revenue 100 and costs 130 give income 0 and loss 30.
  const Currency roznica = d.kwota(linia + "_PRZYCH") - d.kwota(linia + "_KOSZTY");
  if (roznica >= Currency{}) {
    d.ustawKwote(linia + "_DOCHOD", roznica);
    d.ustawKwote(linia + "_STRATA", {});
  } else {
    d.ustawKwote(linia + "_DOCHOD", {});
    d.ustawKwote(linia + "_STRATA", -roznica);
  }
}

// The totals line of the attachment: each column the sum of the six lines' column.
void sumaZalacznika(WierszDeklaracji& d, const std::string& grupa) {
  // Income and loss are added up as columns and not derived from the summed revenue and costs: one
  // line with income 50 and another with loss 20 give 50 and 20, not 30 and 0. The six lines must
  // have gone through regulaLinii first.
  for (const char* kolumna : {"_PRZYCH", "_KOSZTY", "_DOCHOD", "_STRATA"}) {
    Currency suma;
    for (int i = 1; i <= 6; ++i) suma += d.kwota(grupa + std::to_string(i) + kolumna);
    d.ustawKwote(grupa + "7" + kolumna, suma);
  }
}

Currency suma(const WierszDeklaracji& d, std::initializer_list<const char*> pola) {
  Currency s;
  for (const char* p : pola) s += d.kwota(p);
  return s;
}

// Stores the sum of the fields 01 to 12 under the suffix 13, replacing what was there.
void sumujRzedy(WierszDeklaracji& d, const std::string& rzad) {
  Currency s;
  for (int m = 1; m <= 12; ++m) s += d.kwota(rzad + dwieCyfry(m));
  d.ustawKwote(rzad + "13", s);
}

// A period text read as a number (0 when it is not one).
int numerOkresu(const std::string& okres) {
  return static_cast<int>(core::strToIntDef(core::trim(okres), 0));
}

}  // namespace

// The text is trimmed but its case is kept, so "k" does not count as quarterly.
bool kwartalnaForma(const std::string& czyLiniowy) {
  const std::string f = core::trim(czyLiniowy);
  return f == "K" || f == "N";
}

bool TDeklaracjaPit5::kwartalna() const {
  return kwartalnaForma(tekst("CZYLINIOWY"));
}

std::string TDeklaracjaPit5::klucz() const {
  return kluczPit5(tekst("P_NIP"), tekst("D_MIESIAC"));
}

// Trimming both parts lets padded table fields and the padded NIP of the window meet in one key.
// The period keeps its width, which holds the first quarter ("1") apart from January ("01").
std::string kluczPit5(const std::string& nip, const std::string& okres) {
  return core::trim(nip) + core::trim(okres);
}

std::string nipOknaPit5(const std::string& nip) {
  return core::padRight(core::trim(nip), 13);
}

// An empty NIP matches nothing, not even another empty one. Letter case is ignored, hyphens are
// compared as they stand.
bool tenSamNipPit5(const std::string& a, const std::string& b) {
  const std::string nip = core::upper(core::trim(a));
  return !nip.empty() && nip == core::upper(core::trim(b));
}

// DE1SKLADKI is overwritten with the full paid sum, so an amount typed there, or one reduced by
// obliczDeklaracjePit5, does not outlast the next call.
void sumujSkladkiSpoleczne(WierszDeklaracji& d) {
  sumujRzedy(d, "KWSP_DOS");
  sumujRzedy(d, "KWSP_ZAP");
  d.ustawKwote("DE1SKLADKI", d.kwota("KWSP_ZAP13"));
}

// Sets DJ2ZDROWOT back to the full paid sum; obliczDeklaracjePit5 relies on this before it limits
// the amount to the tax.
void sumujSkladkiZdrowotne(WierszDeklaracji& d) {
  sumujRzedy(d, "KWZD_DOS");
  sumujRzedy(d, "KWZD_ZAP");
  d.ustawKwote("DJ2ZDROWOT", d.kwota("KWZD_ZAP13"));
}

// Later steps read fields stored by earlier ones: line results, attachment totals, part C, income
// after deductions, base, tax, advance. Running it again on the same input gives the same result,
// because both contribution fields are first rebuilt from their monthly rows and then reduced
// afresh.
void obliczDeklaracjePit5(WierszDeklaracji& d, const std::string& rokRoboczy,
                          const std::string& katalogProgramu) {
  for (int i = 1; i <= 6; ++i) regulaLinii(d, "AB" + std::to_string(i));
  sumaZalacznika(d, "AB");
  for (int i = 1; i <= 6; ++i) regulaLinii(d, "AC" + std::to_string(i));
  sumaZalacznika(d, "AC");
  for (const char* linia : {"DK1", "DK2", "DK3", "DK4", "DL1", "DL2", "DM1", "DM2"})
    regulaLinii(d, linia);

  // Part C: the business lines with the attachment's business total, the rental lines with
  // its rental total; the special economic zone stays apart.
  for (const char* kolumna : {"_PRZYCH", "_KOSZTY"}) {
    const std::string k = kolumna;
    // The attachment totals AB7 and AC7 must be ready by now. DC3 gets plain sums of revenue and
    // costs here; its income and loss are set after the loop.
    Currency c1 = d.kwota("AB7" + k);
    for (const char* linia : {"DK1", "DK2", "DK3", "DK4"}) c1 += d.kwota(linia + k);
    const Currency c2 = d.kwota("DM1" + k) + d.kwota("DM2" + k) + d.kwota("AC7" + k);
    d.ustawKwote("DC1" + k, c1);
    d.ustawKwote("DC2" + k, c2);
    d.ustawKwote("DC3" + k, c1 + c2);
  }
  // A loss offsets income only inside the business total and inside the rental total.
  regulaLinii(d, "DC1");
  regulaLinii(d, "DC2");
  // Income and loss stand side by side in the total: a business income of 100 with a rental loss
  // of 40 gives income 100 and loss 40, not income 60.
  d.ustawKwote("DC3_DOCHOD", d.kwota("DC1_DOCHOD") + d.kwota("DC2_DOCHOD"));
  d.ustawKwote("DC3_STRATA", d.kwota("DC1_STRATA") + d.kwota("DC2_STRATA"));

  const Currency dochod4 =
      nieUjemna(d.kwota("DC3_DOCHOD") - suma(d, {"DD1DOCHOD1", "DD1DOCHOD2", "DD1DOCHOD3"}));
  d.ustawKwote("DD1DOCHOD4", dochod4);

  // Deductions above the income are taken off the social contributions only.
  sumujSkladkiSpoleczne(d);
  // DE1SKLADKI holds the whole paid sum at this point, as the call above has just rewritten it.
  const Currency odliczenia =
      suma(d, {"DE1SKLADKI", "DE1_ODLICZ", "DE3_WYDAT2", "DE5_WYDAT2", "DF1_WYDAT1", "DG1_DOCHOD"});
  if (dochod4 - odliczenia < Currency{}) {
    // With income 1000, contributions 300 and other deductions 900 the excess is 200, so the
    // contributions fall to 100. With other deductions of 1100 the excess is 400, more than the
    // contributions, and they fall to 0.
    const Currency nadwyzka = odliczenia - dochod4;
    const Currency skladki = d.kwota("DE1SKLADKI");
    d.ustawKwote("DE1SKLADKI", skladki <= nadwyzka ? Currency{} : skladki - nadwyzka);
  }
  // Reads DE1SKLADKI after the cut above. The floor is still needed for the case where the other
  // deductions exceed the income by themselves.
  d.ustawKwote(
      "DH1_DOCHOD",
      nieUjemna(dochod4 - suma(d, {"DE1SKLADKI", "DE1_ODLICZ", "DE2_WYDAT1", "DE2_WYDAT2",
                                   "DE3_WYDAT1", "DE3_WYDAT2", "DE4_WYDAT1", "DE4_WYDAT2",
                                   "DE5_WYDAT2", "DF1_WYDAT1", "DF1_WYDAT2", "DG1_DOCHOD"})));

  const Currency podst1 = d.kwota("DL1_KWOTA") + d.kwota("DL2_KWOTA");
  d.ustawKwote("DI1_PODST1", podst1);
  const Currency dochodH = d.kwota("DH1_DOCHOD");
  const Currency strata1 = d.kwota("DC1_STRATA");
  // The increase from the DL lines is first set against a business loss. With a loss of 500, an
  // increase of 300 leaves the base at the income after deductions, while 800 adds 300 to it. When
  // the business total shows income, the whole increase is added.
  Currency podstawa;
  if (d.kwota("DC1_DOCHOD") > Currency{})
    podstawa = dochodH + podst1;
  else if (podst1 <= strata1)
    podstawa = dochodH;
  else
    podstawa = dochodH + podst1 - strata1;
  // Rounded before the tax is taken, so that the tax is computed on the very base stored in the
  // row.
  podstawa = zaokraglijDoZlotych(podstawa);
  d.ustawKwote("DI1_PODST2", podstawa);

  const Currency podatek =
      nieUjemna(podatekWgSkali(rokRoboczy, d.tekst("CZYLINIOWY"), podstawa, katalogProgramu));
  d.ustawKwote("DJ1PODATEK", podatek);

  // Deductions above the tax are taken off the health contribution only.
  sumujSkladkiZdrowotne(d);
  const Currency odTax = suma(d, {"DJ2ZDROWOT", "DJ2ULGIINW", "DJ2ULGISZK", "DJ2_INNEKW"});
  if (podatek - odTax < Currency{}) {
    // The same cut as for the social contributions: tax 500, health contribution 200 and reliefs
    // of 400 give an excess of 100, and the health contribution falls to 100.
    const Currency nadwyzka = odTax - podatek;
    const Currency zdrowotna = d.kwota("DJ2ZDROWOT");
    d.ustawKwote("DJ2ZDROWOT", zdrowotna <= nadwyzka ? Currency{} : zdrowotna - nadwyzka);
  }
  d.ustawKwote(
      "DJ4PODATEK",
      nieUjemna(podatek - suma(d, {"DJ2ZDROWOT", "DJ2ULGIINW", "DJ2ULGISZK", "DJ2_INNEKW"})));

  // DJ4PODATEK runs from the start of the year, so the advance is what remains after the advances
  // of earlier periods; a negative remainder becomes 0. The year in D_ROK, not rokRoboczy, picks
  // the rounding.
  Currency zaliczka = d.kwota("DJ4PODATEK") - d.kwota("DJ4ZALPOPR");
  if (zaliczka >= Currency{})
    zaliczka = core::Period::yearFromText(d.tekst("D_ROK")) < 2006
                   ? zaokraglijDoDziesiatekGroszy(zaliczka)
                   : zaokraglijDoZlotych(zaliczka);
  else
    zaliczka = {};
  d.ustawKwote("DJ4ZALMIES", zaliczka);
  // The sum takes the rounded advance. The next period copies it into DJ4ZalPopr, so it subtracts
  // the amounts as declared.
  d.ustawKwote("DJ4ZALSUMA", d.kwota("DJ4ZALPOPR") + zaliczka);
  const Currency decyzja = d.kwota("DJ3_KWDEC");
  // The decision amount can bring the advance down to 0 but does not touch DJ5REMLIKW, which is
  // added afterwards: advance 200, decision 250 and DJ5REMLIKW 30 give 30 to pay.
  d.ustawKwote("DJ5PODATEK",
               (zaliczka > decyzja ? zaliczka - decyzja : Currency{}) + d.kwota("DJ5REMLIKW"));
}

SkladkiWlasciciela skladkiWlascicielaZTabeli(db::DataSet& u, int rok, int miesiac,
                                             bool tylkoZdrowotna) {
  SkladkiWlasciciela s;
  if (u.isEmpty()) return s;
  // The row in force is the last one starting before the first day of the month: a row that
  // starts on the first serves the following months.
  const core::Date dzienPrzed = core::Date::fromYmd(rok, miesiac, 1).addDays(-1);
  ustawWierszNaDzien(u, dzienPrzed);
  // With tylkoZdrowotna the social amount stays at its initial 0; the health amount is read either
  // way.
  if (!tylkoZdrowotna) s.spoleczne = u.fieldByName("Spoleczne").asCurrency();
  s.zdrowotne = u.fieldByName("Zdrowotne").asCurrency();
  return s;
}

SkladkiWlasciciela pobierzSkladkiWlasciciela(db::Table& u, int rok, int miesiac,
                                             bool tylkoZdrowotna,
                                             std::vector<std::string>& komunikaty) {
  // Stands outside the try, so that amounts already read are still returned when the warning step
  // after them fails.
  SkladkiWlasciciela s;
  try {
    u.open();
    s = skladkiWlascicielaZTabeli(u, rok, miesiac, tylkoZdrowotna);
    // Amounts of a year past the newest row are said, once for the declaration's months (the
    // warnings of its months differ only in the day they name).
    const std::string o = ostrzezenieNajnowszegoWiersza(
        u, "UBDZIAL.DBF", core::Date::fromYmd(rok, miesiac, 1).addDays(-1));
    // The text before ", a obliczenia" identifies the warning; when a message in the list already
    // starts with it, this month's is dropped. If the phrase is absent, the whole text is
    // compared.
    const std::string tabela = o.substr(0, o.find(", a obliczenia"));
    if (!o.empty() && std::none_of(komunikaty.begin(), komunikaty.end(),
                                   [&](const std::string& k) { return k.starts_with(tabela); }))
      komunikaty.push_back(o);
  } catch (const std::exception& e) {
    komunikaty.push_back(ui::isPassingFailure(e) ? std::string(kUbezpieczeniaNiedostepne)
                                                 : ui::failureText(e, {}) + kSprawdzKwotyPit5);
  }
  // Placed after the catch, so the table is closed after a caught failure as well as after a
  // successful read.
  u.close();
  return s;
}

SkladkiWlasciciela skladkiWlascicielaZKarty(db::DataSet& p) {
  const SkladkiWlasnychPodstaw s = skladkiWlasnychPodstaw(p);
  return {s.spoleczne, s.zdrowotne};
}

SkladkiWlasciciela skladkiWlascicielaMiesiaca(db::Table& u, db::DataSet& podatnik, int rok,
                                              int miesiac, std::vector<std::string>& komunikaty) {
  // With bases of his own on the card the table is not opened, so its state cannot add a message.
  if (wlasnePodstawyWlasciciela(podatnik)) return skladkiWlascicielaZKarty(podatnik);
  return pobierzSkladkiWlasciciela(u, rok, miesiac, tylkoZdrowotnaWlasciciela(podatnik),
                                   komunikaty);
}

std::string sprawdzOkresPit5(bool kwartalny, int rok, const std::string& tekst,
                             core::Period& okres) {
  const std::string t = core::trim(tekst);
  // Accepts one or two digits; a sign, a letter or a longer text leaves n at 0, which fails both
  // range checks. "4" and "04" both mean the fourth quarter or April, "13" is refused either way.
  const bool cyfry =
      !t.empty() && t.size() <= 2 && t.find_first_not_of("0123456789") == std::string::npos;
  const int n = cyfry ? static_cast<int>(core::strToInt(t)) : 0;
  if (kwartalny) {
    if (n >= 1 && n <= 4) {
      okres = core::Period::quarter(rok, n);
      return {};
    }
    return "Wprowadzony tekst " + tekst + " nie oznacza kwartału!  Powtórz ...";
  }
  if (n >= 1 && n <= 12) {
    okres = core::Period::month(rok, n);
    return {};
  }
  return "Wprowadzony tekst " + tekst + " nie oznacza miesiąca!  Powtórz ...";
}

std::string plikGraficznyPit5(const std::string& path4) {
  return core::left(folderEksportu(path4) + "DeklaracjaPIT5", kDlugoscKrotkiegoTekstu);
}

std::string poprzedniOkres(const std::string& okres) {
  const std::string o = core::trim(okres);
  const int n = numerOkresu(o);
  // The width of the text tells a quarter from a month and is kept, so that the result fits the
  // keys in the table: "3" gives "2", "10" gives "09".
  if (o.size() == 1) return std::to_string(n - 1);
  return dopelnijLiczbe(n - 1, 2, "0");
}

bool pierwszyOkres(const std::string& okres) {
  const std::string o = core::trim(okres);
  return o == "01" || o == "1";
}

// Moves the table's cursor: it stays on the row found, or at the end when there is none, so a
// caller cannot count on its former position.
std::optional<TDeklaracjaPit5> znajdzDeklaracje(db::DataSet& t, const std::string& klucz) {
  for (t.first(); !t.eof(); t.next())
    if (kluczPit5(t.fieldByName("P_NIP").asString(), t.fieldByName("D_MIESIAC").asString()) ==
        klucz)
      return TDeklaracjaPit5::zWiersza(t);
  return std::nullopt;
}

namespace {

// Procent has to be in this list, since DK1_Udzial is filled from it later.
const char* const kZWlasciciela[] = {
    "P_NIP",     "P_Nazwis", "P_Imie1",   "P_Urodziny", "P_Kraj",    "P_Wojewodz",
    "P_Powiat",  "P_Gmina",  "P_Ulica",   "P_NrDomu",   "P_NrMiesz", "P_Miejscow",
    "P_KodPocz", "P_Poczta", "US_Nazwa0", "Kwota_Proc", "Procent"};

// What a new declaration keeps of the previous one under the same name.
std::vector<std::string> polaPrzenoszone() {
  // The DL lines come over with their amounts, the AB and AC lines with just their identity texts
  // and share. DK1_Udzial is absent because it comes from the owner's card.
  std::vector<std::string> p = {
      "DK2_Udzial", "DK3_Udzial", "DK4_Udzial", "DM1_Udzial", "DM2_Udzial", "DD1Dochod1",
      "DD1Dochod2", "DD1Dochod3", "DE1_Odlicz", "DE3_Wydat2", "DE5_Wydat0", "DE5_Wydat1",
      "DE5_Wydat2", "DF1_Wydat1", "DF1_Wydat2", "DG1_Dochod", "DJ2UlgiInw", "DJ2UlgiSzk",
      "DJ2_InneKw", "DJ2_InneOp", "DJ3_NrDec",  "DJ3_DatDec", "DJ3_KwDec",  "DJ5Odsetki",
      "InfoPit5a",  "InfoPit5b",  "InfoPit5x",  "InfoReman"};
  for (const char* l : {"DL1", "DL2"}) {
    const std::string s = l;
    for (const char* f :
         {"_NIP", "_Regon", "_Nazwa", "Miejsce", "Zezwole", "_Wydano", "Rozpocz", "_Zasad1",
          "_Zasad2", "_Zasad3", "_Udzial", "_Przych", "_Koszty", "_DochZw", "_Kwota"})
      p.push_back(s + f);
  }
  for (int i = 1; i <= 6; ++i) {
    const std::string b = "AB" + std::to_string(i), c = "AC" + std::to_string(i);
    for (const char* f : {"_NIP", "_Regon", "_Nazwa", "Miejsce", "_Udzial"}) p.push_back(b + f);
    for (const char* f : {"_Nazwa", "Miejsce", "_Udzial"}) p.push_back(c + f);
  }
  return p;
}

}  // namespace

const std::vector<std::string>& polaZPoprzedniegoOkresu() {
  // One list serves both the new declaration and the correction, so the two carry over the same
  // fields.
  static const std::vector<std::string> pola = {
      "PK1_Przych", "PK1_Koszty", "PK2_Przych", "PK2_Koszty", "PK3_Przych",
      "PK3_Koszty", "PK4_Przych", "PK4_Koszty", "PM1_Przych", "PM1_Koszty",
      "PM2_Przych", "PM2_Koszty", "PJ4ZalSuma"};
  return pola;
}

namespace {

// The previous declaration's field a PK / PM / PJ4 field takes.
std::string zrodloPoprzedniego(const std::string& pole) {
  if (pole == "PJ4ZalSuma") return "DJ4ZalSuma";
  // Swaps the leading letter: PM2_Koszty is read from DM2_Koszty.
  return "D" + pole.substr(1);
}

}  // namespace

NowaDeklaracjaPit5 nowaDeklaracjaPit5(
    db::DataSet& tabela, db::DataSet& podatnik, const std::string& nipOkna, core::Period okresPit5,
    const std::function<SkladkiWlasciciela(int, std::vector<std::string>&)>& skladki) {
  NowaDeklaracjaPit5 wynik;
  // Cuts off what the window puts after the thirteenth character; kluczPit5 then trims the padding
  // of a ten-digit NIP.
  const std::string nip = core::left(nipOkna, 13);
  // The table holds the month ("03") or the quarter ("1") of the working year's declaration.
  const std::string okres = okresPit5.numberText();
  // A caller must look at istnieje before using wiersz, which is left empty here.
  if (znajdzDeklaracje(tabela, kluczPit5(nip, okres))) {
    wynik.istnieje = true;
    return wynik;
  }
  const std::string kluczPoprzedni = kluczPit5(nip, poprzedniOkres(okres));
  const std::optional<TDeklaracjaPit5> znaleziona = znajdzDeklaracje(tabela, kluczPoprzedni);
  // A missing previous declaration is reported but does not stop the work: an empty one takes its
  // place, so the copying below needs no special case. The first period gives no message, as
  // nothing precedes it.
  if (!znaleziona && !pierwszyOkres(okres)) wynik.komunikaty.push_back(kBrakPoprzedniej);
  const TDeklaracjaPit5 poprzednia = znaleziona ? *znaleziona : TDeklaracjaPit5{};

  TDeklaracjaPit5& d = wynik.wiersz;
  WierszDeklaracji wlasciciel;
  wlasciciel.wczytaj(podatnik);
  for (const char* p : kZWlasciciela) d.przepisz(wlasciciel, p);
  const std::string forma = core::trim(wlasciciel.tekst("CzyLiniowy"));
  // An empty form of taxation becomes "O", which is handled as monthly.
  d.ustawTekst("CzyLiniowy", forma.empty() ? "O" : forma);
  d.ustawTekst("D_MIESIAC", okres);
  d.ustawTekst("D_ROK", okresPit5.yearText());
  const int rok = okresPit5.year();
  const int ostatniMiesiac = okresPit5.lastMonth();
  if (!okresPit5.isEmpty()) {
    d.ustawDate("Od_Pit5A", core::Date::fromYmd(rok, 1, 1));
    d.ustawDate("Do_Pit5A", okresPit5.lastDay());
  }

  // The total of advances up to the last period becomes the earlier advances of this one, which
  // the computation subtracts from the tax.
  d.przepisz(poprzednia, "DJ4ZalPopr", "DJ4ZalSuma");
  for (const std::string& p : polaZPoprzedniegoOkresu())
    d.przepisz(poprzednia, p, zrodloPoprzedniego(p));
  // Copies within the new row, so it must follow the loop that brings Procent from the owner's
  // card.
  d.przepisz(d, "DK1_Udzial", "Procent");
  for (const std::string& p : polaPrzenoszone()) d.przepisz(poprzednia, p);

  // The months of the period take the owner's contributions; the others keep the previous
  // declaration's.
  for (int m = 1; m <= 12; ++m) {
    const std::string mm = dwieCyfry(m);
    // In the second quarter months 4 to 6 ask for contributions, while 1 to 3 and 7 to 12 are
    // copied.
    const bool wOkresie = m >= okresPit5.firstMonth() && m <= ostatniMiesiac;
    if (wOkresie) {
      const SkladkiWlasciciela s = skladki(m, wynik.komunikaty);
      // Both rows start with the same amount; the Zap row is the one whose sum becomes the
      // deduction.
      d.ustawKwote("KwSp_Dos" + mm, s.spoleczne);
      d.ustawKwote("KwSp_Zap" + mm, s.spoleczne);
      d.ustawKwote("KwZd_Dos" + mm, s.zdrowotne);
      d.ustawKwote("KwZd_Zap" + mm, s.zdrowotne);
    } else {
      for (const char* rzad : {"KwSp_Dos", "KwSp_Zap", "KwZd_Dos", "KwZd_Zap"})
        d.przepisz(poprzednia, rzad + mm);
    }
  }
  sumujSkladkiSpoleczne(d);
  sumujSkladkiZdrowotne(d);
  return wynik;
}

std::optional<std::string> kluczPoprzedniejKorekty(const std::string& nip, const std::string& okres,
                                                   const std::string& czyLiniowy) {
  if (pierwszyOkres(okres)) return std::nullopt;
  const std::string f = core::trim(czyLiniowy);
  // The form of taxation, not the width of the text, sets the format here: "K" with "3" ends the
  // key in "2", "O" with "03" in "02". The NIP is joined as given, so it must come trimmed to
  // match kluczPit5.
  const int n = numerOkresu(okres);
  if (f == "K" || f == "N") return nip + std::to_string(n - 1);
  if (f == "O" || f == "L") return nip + dopelnijLiczbe(n - 1, 2, "0");
  return std::nullopt;
}

void przeniesZPoprzedniej(db::DataSet& wiersz, const TDeklaracjaPit5& poprzednia) {
  // Sets the fields without posting the row, which stays with the caller.
  for (const std::string& p : polaZPoprzedniegoOkresu())
    wiersz.fieldByName(p).setAsCurrency(poprzednia.kwota(zrodloPoprzedniego(p)));
}
