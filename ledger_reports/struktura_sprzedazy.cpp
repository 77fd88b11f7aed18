/*
 * Turns register and declaration rows into three results: the month's gross sales split over seven
 * rate slots, the yearly input-VAT coefficient and the correction of tax already deducted. In each
 * part a reader walks the data set and fills a plain structure, and a separate calculation works
 * on that structure without touching the records. The month arrays have 13 places so that a month
 * number serves directly as the index. Progress callbacks may be empty and are tested before each
 * call.
 */
#include "ledger_reports/struktura_sprzedazy.h"

#include "data/okres_vat.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/date.h"
#include "platform/core/text.h"

namespace {

// The denominator of a percentage held as an amount (a coefficient of 75 is 750 000 / 1 000 000).
constexpr std::int64_t kSto = 100 * core::Currency::kScale;

core::Currency f(db::DataSet& d, const char* pole) {
  return d.fieldByName(pole).asCurrency();
}

// Why the register and the declarations cannot tell an asset's yearly part; nothing when they
// can (an asset whose tax was deducted in full or not at all has none).
const char* bezCzesci(const SrodekKorekty& s) {
  // The first reason that applies is returned, from the most basic fact to the most derived, so an
  // asset without a document number is not also reported as missing from the register.
  if (s.bezDokumentu) return "na karcie środka brak numeru dokumentu zakupu";
  if (!s.dokumentZnaleziony) return "dokumentu zakupu nie ma w rejestrze zakupów VAT";
  if (s.zakupPozostaly)
    return "dokument zakupu zarejestrowano w rejestrze zakupów VAT jako zakup pozostały, nie "
           "środek trwały";
  if (s.okresBezDeklaracji) return "brak deklaracji VAT-7 za okres odliczenia podatku";
  return nullptr;
}

}  // namespace

// Walks the data set from the first row and leaves it at the end. A "Z" row whose ZAKUP1 is zero
// falls through to the test for "S" and adds nothing.
ZakupySprzedazMiesiaca zbierzZakupySprzedaz(db::DataSet& d, const std::function<void(int)>& krok) {
  ZakupySprzedazMiesiaca z;
  for (d.first(); !d.eof(); d.next()) {
    if (krok) krok(d.recNo());
    const std::string sz = tekstPrzyciety(d, "REJESTR_SZ");
    if (sz == "Z" && !d.fieldByName("ZAKUP1").asCurrency().isZero()) {
      // Net and tax are added first and rounded once for each row and rate: 10,004 + 2,304 gives
      // 12,31, where rounding the parts separately would give 12,30.
      z.bruttoZakupu[0] += zaokraglijDoGroszy(f(d, "KWOTA_N22") + f(d, "KWOTA_V22"));
      z.bruttoZakupu[1] += zaokraglijDoGroszy(f(d, "KWOTA_N7") + f(d, "KWOTA_V7"));
      z.bruttoZakupu[2] += zaokraglijDoGroszy(f(d, "KWOTA_N12") + f(d, "KWOTA_V12"));
      z.bruttoZakupu[3] += zaokraglijDoGroszy(f(d, "KWOTA_N2") + f(d, "KWOTA_V2"));
      // The zero-rated and exempt slots have no tax to add and are taken as stored, without
      // rounding.
      z.bruttoZakupu[4] += d.fieldByName("KWOTA_N0K").asCurrency();
      z.bruttoZakupu[5] += d.fieldByName("KWOTA_N0E").asCurrency();
      z.bruttoZakupu[6] +=
          d.fieldByName("KWOTA_NZW").asCurrency() + d.fieldByName("KWOTA_NBR").asCurrency();
    } else if (sz == "S") {
      z.bruttoSprzedazy += zaokraglijDoGroszy(f(d, "KWOTA_N22") + f(d, "KWOTA_V22")) +
                           zaokraglijDoGroszy(f(d, "KWOTA_N7") + f(d, "KWOTA_V7")) +
                           zaokraglijDoGroszy(f(d, "KWOTA_N12") + f(d, "KWOTA_V12")) +
                           zaokraglijDoGroszy(f(d, "KWOTA_N2") + f(d, "KWOTA_V2")) +
                           zaokraglijDoGroszy(f(d, "KWOTA_N0K") + f(d, "KWOTA_N0E") +
                                              f(d, "KWOTA_NZW") + f(d, "KWOTA_NBR"));
    }
  }
  return z;
}

std::optional<StrukturaSprzedazy> obliczStrukture(const std::array<core::Currency, 7>& zakupy,
                                                  core::Currency sprzedaz,
                                                  const std::array<double, 4>& stawki) {
  StrukturaSprzedazy s;
  for (const core::Currency& z : zakupy) s.bruttoZakupuRazem += z;
  // The total divides every share below, so the way out stands before the loop. Amounts of
  // opposite sign that cancel out end here too.
  if (s.bruttoZakupuRazem.isZero()) return std::nullopt;
  // Purchases of 300 and 100 with sales of 800 give shares of 75 and 25 percent and gross sales of
  // 600 and 200.
  for (int i = 0; i < 7; ++i) {
    s.udzial[i] = zakupy[i].toDouble() * 100 / s.bruttoZakupuRazem.toDouble();
    s.udzialRazem += s.udzial[i];
    // The split works on the amounts and not on the floating-point percentage above, which is
    // there to be shown.
    s.brutto[i] = zaokraglijDoGroszy(czescKwoty(sprzedaz, zakupy[i], s.bruttoZakupuRazem));
  }
  for (int i = 0; i < 7; ++i) {
    // The first four slots carry a rate, so a gross of 122,00 at 22 percent becomes 100,00 and
    // 22,00. For the last three the whole gross is net.
    if (i < 4) {
      s.netto[i] = zaokraglijDoGroszy(nettoZBrutto(s.brutto[i], core::Rate(stawki[i])));
      s.vat[i] = zaokraglijDoGroszy(podatekZBrutto(s.brutto[i], core::Rate(stawki[i])));
      s.vatRazem += s.vat[i];
    } else {
      s.netto[i] = s.brutto[i];
    }
    s.nettoRazem += s.netto[i];
  }
  // Added up from the rounded parts so that the total agrees with its columns. It may differ from
  // the sales passed in: 100,00 over three equal zero-rated or exempt slots gives 3 × 33,33 =
  // 99,99.
  s.bruttoRazem = s.nettoRazem + s.vatRazem;
  return s;
}

void czytajDeklaracjeWskaznika(db::DataSet& d, core::Period okresRoboczy, MiesiaceWskaznika& m,
                               const std::function<void(int)>& krok) {
  const std::string rok = okresRoboczy.yearText();
  for (d.first(); !d.eof(); d.next()) {
    if (tekstPrzyciety(d, "D_ROK") != rok) continue;
    const bool kwartalna = tekstPrzyciety(d, "DEKLAVAT7K") == "K";
    // The step is the number of months the declaration covers, and it is reported even when the
    // period below turns out empty.
    if (krok) krok(kwartalna ? 3 : 1);
    const core::Period okres = okresDeklaracjiSprawdzony(d);
    if (okres.isEmpty()) continue;
    // A quarterly declaration goes whole under its last month, so the second quarter fills m[6]
    // and leaves m[4] and m[5] as they were.
    const int mc = okres.lastMonth();
    auto c = [&d](const char* p) { return d.fieldByName(p).asCurrency(); };
    // P_31, the supplies taxed at the buyer, carry the right to deduct (art. 90 ust. 3).
    const core::Currency opodatkowana = c("DC2_NETTO") + c("DC3_NETTO") + c("DC41_NETTO") +
                                        c("MC1_NETTO") + c("DC5_NETTO") + c("DC6_NETTO") +
                                        c("DC7_VAT");
    // Assigned and not added, so two rows for one period do not double the sales.
    m[mc].deklarowanaOpodatkowana = opodatkowana;
    m[mc].deklarowanaOgolem = opodatkowana + c("DC1_NETTO");
  }
}

void czytajEwidencjeWskaznika(db::Table& p, const std::string& folder, core::Period okresRoboczy,
                              MiesiaceWskaznika& m, const std::function<void(int)>& krok) {
  // The recorded sales of month mc are the "S" and "D" rows of its VAT period: one walk over
  // the year's period reads each month table once; a row of the month before January is
  // January's, a row of month mc is mc's own or, carried ("N"), the next month's.
  int czytany = 0;
  // The callbacks share `czytany` by reference: one stores the month being read, and the row
  // handler looks it up for each row, so the month has to be announced before its rows arrive.
  CzytanieOkresuVat c;
  c.czytanyMiesiac = [&czytany](int miesiac) { czytany = miesiac; };
  c.wiersze = [&m, &czytany](db::Table& t) -> std::function<void()> {
    return [&m, &t, &czytany] {
      const std::string sz = tekstPrzyciety(t, "REJESTR_SZ");
      if (sz != "S" && sz != "D" && sz != "A") return;
      const int mc =
          czytany == 0 ? 1 : czytany + (okresNastepny(tekstPrzyciety(t, "REJESTR_TN")) ? 1 : 0);
      auto k = [&t](const char* pole) { return t.fieldByName(pole).asCurrency(); };
      // A supply taxed at the buyer ("A") counts whole among the taxed ones, as its P_31 does.
      if (sz == "A") {
        const core::Currency p31 = k("KWOTA_NBR") + k("KWOTA_NZW");
        m[mc].ewidencjaOpodatkowana += p31;
        m[mc].ewidencjaOgolem += p31;
        return;
      }
      // KWOTA_NZW enters the total alone, and KWOTA_NBR of an "S" or "D" row is counted in neither
      // sum.
      const core::Currency opodatkowana = k("KWOTA_N22") + k("KWOTA_N7") + k("KWOTA_N12") +
                                          k("KWOTA_N2") + k("KWOTA_N0K") + k("KWOTA_N0E");
      m[mc].ewidencjaOpodatkowana += opodatkowana;
      m[mc].ewidencjaOgolem += opodatkowana + k("KWOTA_NZW");
    };
  };
  c.odczytany = [&krok](const MiesiacOkresuVat& miesiac, OdczytMiesiacaVat) {
    // Months 1 to 12 are reported as 13 to 24, and 25 follows the whole walk. A read for carried
    // rows alone reports nothing.
    if (miesiac.wiersze != WierszeOkresuVat::Przeniesione && krok) krok(miesiac.miesiac + 12);
  };
  czytajOkresVat(p, folder, okresRoboczy.year(), 1, 12, c);
  if (krok) krok(25);
}

std::optional<WspolczynnikStruktury> wspolczynnikStruktury(core::Currency t, core::Currency w,
                                                           core::Currency k1, core::Currency k2) {
  const core::Currency mianownik = w + k1 + k2;
  if (mianownik <= core::Currency{}) return std::nullopt;
  // K1 raises both sides of the fraction and K2 the denominator alone. With T = 602, W = 800 and
  // no corrections the proportion is 75,25 and the coefficient 76. The second result is
  // dereferenced at once, which relies on the denominator test above.
  return WspolczynnikStruktury{
      zaokraglijDoGroszy(czescKwoty(core::Currency::fromUnits(100), t + k1, mianownik)),
      *wspolczynnikObrotu(t + k1, mianownik)};
}

// Leaves `srodki` empty. obliczKorekte can take assets into account only when that list is filled
// between the two calls.
DeklaracjeKorekty czytajDeklaracjeKorekty(db::DataSet& d, core::Period okresRoboczy,
                                          const std::function<void(int)>& krok) {
  DeklaracjeKorekty k;
  k.rok = okresRoboczy.year();
  const std::string rok = okresRoboczy.yearText();
  for (d.first(); !d.eof(); d.next()) {
    if (tekstPrzyciety(d, "D_ROK") != rok) continue;
    const core::Period okres = okresDeklaracjiSprawdzony(d);
    if (okres.isEmpty()) continue;
    const int mc = okres.lastMonth();
    // The last month of the period is tested, so the first quarter (3) drops out together with
    // April, while the second quarter (6) stays.
    if (k.rok == 2004 && mc <= 4) continue;
    auto c = [&d](const char* p) { return d.fieldByName(p).asCurrency(); };
    MiesiacKorekty& m = k.miesiace[mc];
    m.dd31 = c("DD31_VAT");
    m.dd32 = c("DD32_VAT");
    m.md1 = c("MD1_VAT");
    m.dd33 = c("DD33_VAT");
    m.dd34 = c("DD34_VAT");
    m.md2 = c("MD2_VAT");
    k.staryWspolczynnik = c("DD4_NETTO");
    if (krok) krok(1);
  }
  return k;
}

KorektaNaliczonego obliczKorekte(const DeklaracjeKorekty& d, double typowany) {
  // Putting the typed value over 100 sends it through the same rounding up as a proportion of
  // amounts.
  const core::Currency wspolczynnikRoku =
      *wspolczynnikProporcji(core::Currency::fromDouble(typowany), core::Currency::fromUnits(100));
  KorektaNaliczonego k;
  k.wspolczynnik = wspolczynnikRoku.toDouble();
  // The tax of the assets corrected in parts, and its part deducted, by the month of the year
  // it was deducted in.
  std::array<core::Currency, 13> wCzesciach{};
  // Kept exact, so the rounding to whole złoty happens once for each month, below.
  std::array<DokladnaKwota, 13> odliczonyWCzesciach{};
  for (const SrodekKorekty& s : d.srodki) {
    // This runs before the exits below on purpose: tax of an asset already sold, or outside its
    // correction period, must still be taken out of the month's ordinary recomputation.
    if (!s.zakupPozostaly && !s.okresBezDeklaracji)
      for (const OdliczenieSrodka& o : s.odliczenia)
        if (o.rok == d.rok && o.miesiac >= 1 && o.miesiac <= 12) {
          wCzesciach[o.miesiac] += o.podatek;
          odliczonyWCzesciach[o.miesiac] += kwotaRazy(o.podatek, o.wspolczynnik.raw(), kSto);
        }
    if (!s.wOkresieKorekty(d.rok)) continue;
    const std::string kto = "Środek trwały nr " + s.numer + " \"" + s.nazwa + "\"";
    // An asset sold in an earlier year is passed over silently, one sold in this year leaves a
    // note, and neither adds a part.
    if (!s.sprzedaz.isEmpty() && s.sprzedaz.year() <= d.rok) {
      if (s.sprzedaz.year() == d.rok)
        k.uwagi.push_back(kto + " sprzedany lub zlikwidowany " + s.sprzedaz.toString() +
                          ": korektę za pozostały okres korekty (art. 91 ust. 4-6 ustawy) "
                          "ujmuje się w deklaracji za okres sprzedaży - program jej nie oblicza.");
      continue;
    }
    const char* powod = bezCzesci(s);
    if (powod) k.uwagi.push_back(kto + ": " + powod + " - korekty tego środka nie obliczono.");
    if (powod || s.odliczenia.empty()) continue;
    CzescKorektySrodka czesc;
    czesc.numer = s.numer;
    czesc.nazwa = s.nazwa;
    // Counted from 1: an asset taken into use in 2012 is in its third year in 2014.
    czesc.rokOkresu = d.rok - s.rokPrzyjecia + 1;
    czesc.lata = s.lata;
    for (const OdliczenieSrodka& o : s.odliczenia) {
      czesc.podatek += o.podatek;
      // Each deduction is compared with the year's coefficient by its own acquisition coefficient,
      // so tax deducted in several periods is not averaged.
      czesc.kwota += czescKorektySrodka(o.podatek, o.wspolczynnik, wspolczynnikRoku, s.lata);
      czesc.wspolczynnikiNabycia.insert(o.wspolczynnik.raw());
    }
    k.korektaSrodkow += czesc.kwota;
    k.czesci.push_back(std::move(czesc));
  }
  for (int mc = 1; mc <= 12; ++mc) {
    const MiesiacKorekty& m = d.miesiace[mc];
    // DD32 contains the tax of the assets corrected in parts, so that is taken out and put back at
    // its old coefficient. With DD31 100, DD32 1500, an asset's 1000 deducted at 80 and a new
    // coefficient of 81: 100 + 500 × 0,81 + 800 = 1305.
    k.srodkiTrwale[mc] = zaokraglijDoZlotych(
        m.dd31 + kwotaRazy(m.dd32 - wCzesciach[mc], wspolczynnikRoku.raw(), kSto) +
        odliczonyWCzesciach[mc]);
    k.pozostale[mc] = zaokraglijDoZlotych(m.dd33 + kwotaRazy(m.dd34, wspolczynnikRoku.raw(), kSto));
    // Added to the assets' yearly parts already in this sum. A positive difference means that more
    // may be deducted than was.
    k.korektaSrodkow += k.srodkiTrwale[mc] - m.md1;
    k.korektaPozostalych += k.pozostale[mc] - m.md2;
  }
  return k;
}
