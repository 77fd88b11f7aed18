/*
 * Turns a browse variant and the user's answer into a query over one table. A static table gives
 * each variant its condition, the kind of answer it needs and its title; warunekWariantu tells the
 * caller what to ask for, and zapytaniePrzegladu combines the answer with the file path and title.
 * ustawZapytaniePrzegladu then loads the result into a db::Query. Parameters are bound by
 * position, so the order of the placeholders in the text and of the values in parametry must
 * agree.
 */
#include "ledger/przeglad_dokumentow.h"

#include <stdexcept>

#include "data/okres_vat.h"
#include "data/pomocnicze.h"
#include "platform/core/date.h"
#include "platform/core/text.h"

namespace {

// The outer brackets are needed because further conditions are appended with "and", which binds
// tighter than "or": without them the addition would limit only the last code.
const std::string S4 =
    "((Rejestr_SZ=\"S\")or(Rejestr_SZ=\"D\")or(Rejestr_SZ=\"X\")or(Rejestr_SZ=\"A\"))";
const std::string P6 =
    "((Rejestr_SZ=\"Z\")or(Rejestr_SZ=\"P\")or(Rejestr_SZ=\"N\")or(Rejestr_SZ=\"U\")or(Rejestr_"
    "SZ=\"T\")or(Rejestr_SZ=\"B\"))";
// Bracketed as a whole for the same reason as the VAT register conditions.
const std::string K2 = "((Rejestr_KP=\"K\")or(Rejestr_KP=\"N\"))";
const std::string kSprzedaz = "Rejestr VAT sprzedaży za ";
const std::string kZakupy = "Rejestr VAT zakupów za ";
const std::string kKsiega = "Podatkowa księga przychodów i rozchodów  za ";

// One row per variant. An empty where means that the condition is built later from the answer, or
// that the whole table is read. For month tables tytul is only a beginning, completed with the
// month's name.
struct Wariant {
  int numer;
  WarunekWariantu warunek;
  std::string where;
  std::string tytul;
};

// The vector is built on the first call and kept, so pointers to its rows stay valid.
const std::vector<Wariant>& warianty() {
  using W = WarunekWariantu;
  const std::string wgKontr = " and (NrKontrah=:nrKontrahenta)";
  // Two placeholders: the start date must be the first parameter and the end date the second.
  const std::string wgSprzedano = " and (Sprzedano>=:FromDate) and (Sprzedano<=:ToDate)";
  const std::string wgRejestru = " and (TypRejestr=:cRodzajRejestru)";
  const std::string wgRodzaju = " and (TypFaktury=:cRodzajRejestru)";
  const std::string wgZdarzenia = " and (Zdarzenie=:cRodzajRejestru)";
  const std::string biezacy = " and " + warunekOkresuVat(WierszeOkresuVat::Wlasne);
  const std::string nastepny = " and " + warunekOkresuVat(WierszeOkresuVat::Przeniesione);
  static const std::vector<Wariant> w = {
      {11, W::Brak, "where Rejestr_SZ=\"S\"", kSprzedaz},
      {12, W::Kontrahent, "where " + S4 + wgKontr, kSprzedaz},
      {13, W::ZakresDat, "where " + S4 + wgSprzedano, kSprzedaz},
      {14, W::Rejestr, "where " + S4 + wgRejestru, kSprzedaz},
      {15, W::RodzajDokumentu, "where " + S4 + wgRodzaju, kSprzedaz},
      {16, W::Zdarzenie, "where " + S4 + wgZdarzenia, kSprzedaz},
      {17, W::Brak, "where " + S4 + biezacy, kSprzedaz},
      {18, W::Brak, "where " + S4 + nastepny, kSprzedaz},
      {19, W::Brak, "where Rejestr_SZ=\"D\"", "Rejestr VAT dostawy wewnątrzwspólnotowe za "},
      {20, W::Brak, "where ((Rejestr_SZ=\"S\")or(Rejestr_SZ=\"X\")) and (KWOTA_NBR<>0)",
       "Rejestr dokumentów nie podlegających Ustawie o podatku Vat za "},
      {21, W::Brak, "where (Rejestr_SZ=\"A\")",
       "Rejestr dokumentów sprzedaży ( odwrotne obciążenie ) za "},
      {201, W::Brak, "where Rejestr_SZ=\"N\"", "Rejestr VAT nabycia wewnątrzwspólnotowe za "},
      {202, W::Brak, "where Rejestr_SZ=\"U\"", "Rejestr VAT import usług za "},
      {203, W::Brak, "where Rejestr_SZ=\"T\"",
       "Rejestr VAT dostaw, dla których podatnikiem jest nabywca za "},
      {204, W::Brak, "where (Rejestr_SZ=\"Z\")or(Rejestr_SZ=\"P\")", kZakupy},
      {205, W::Kontrahent, "where " + P6 + wgKontr, kZakupy},
      {206, W::ZakresDat, "where " + P6 + wgSprzedano, kZakupy},
      {207, W::Rejestr, "where " + P6 + wgRejestru, kZakupy},
      {208, W::RodzajDokumentu, "where " + P6 + wgRodzaju, kZakupy},
      {209, W::OpisVat, "where " + P6 + " and (TypOpisVat=:cRodzajRejestru)", kZakupy},
      {210, W::Zdarzenie, "where " + P6 + wgZdarzenia, kZakupy},
      {211, W::Brak, "where " + P6 + biezacy, kZakupy},
      {212, W::Brak, "where " + P6 + nastepny, kZakupy},
      {213, W::OpisVatIKolumna, "", kZakupy},
      {214, W::Brak, "where Rejestr_SZ=\"B\"", "Rejestr zakupów ( odwrotne obciążenie ) za "},
      {31, W::Brak, "where (Rejestr_KP=\"K\")or(Rejestr_KP=\"N\")", kKsiega},
      {32, W::Kontrahent, "where " + K2 + wgKontr, kKsiega},
      {33, W::ZakresDat, "where " + K2 + " and (Ksiegowano>=:FromDate) and (Ksiegowano<=:ToDate)",
       kKsiega},
      {34, W::Zdarzenie, "where " + K2 + wgZdarzenia, kKsiega},
      {35, W::KolumnaKsiegi, "", kKsiega},
      {36, W::Rejestr, "where " + K2 + wgRejestru, kKsiega},
      {38, W::Brak, "where (Rejestr_KP=\"K\")",
       "Podatkowa księga przychodów i rozchodów za (działalność gospodarcza) "},
      {39, W::Brak, "where (Rejestr_KP=\"N\")",
       "Podatkowa księga przychodów i rozchodów za ( najem ) "},
      {41, W::Szukanie, "", "Wyszukiwanie w bazie danych wg wprowadzonego kryterium!"},
      {42, W::Podwojne, "",
       "Sprawdzenie, czy w bazie miesięcznej istnieją podwójne dokumenty (numer dokumentu + NIP "
       "kontrahenta)!"},
      {43, W::Podwojne, "",
       "Sprawdzenie, czy w ramach bieżącego roku istnieją podwójne dokumenty (numer dokumentu + "
       "NIP kontrahenta)!"},
      {45, W::Korekta, "", "Dokumenty do korekty podatku VAT za okres od dnia "},
  };
  return w;
}

const Wariant* znajdz(int wariant) {
  for (const Wariant& w : warianty())
    if (w.numer == wariant) return &w;
  return nullptr;
}

// The condition of a ledger column number as the combo lists them ("" for none).
std::string warunekKolumny(const std::string& numer) {
  // The numbers are compared as two-character text, so "07" matches and "7" does not. Column 09
  // covers both income fields and 14 all four expense fields.
  static const std::vector<std::pair<std::string, std::string>> k = {
      {"07", "(PRZYCHOD1<>0)"},
      {"08", "(PRZYCHOD2<>0)"},
      {"09", "((PRZYCHOD1<>0) or (PRZYCHOD2<>0))"},
      {"10", "(ZAKUP1<>0)"},
      {"11", "(ZAKUP2<>0)"},
      {"12", "(WYDATKI2<>0)"},
      {"13", "((WYDATKI3<>0) or (WYDATKI4<>0))"},
      {"14", "((WYDATKI1<>0) or (WYDATKI2<>0) or (WYDATKI3<>0) or (WYDATKI4<>0))"}};
  for (const auto& [n, w] : k)
    if (n == numer) return w;
  return "";
}

std::string dwaZnaki(const std::string& tekst) {
  return core::left(tekst, 2);
}

}  // namespace

// Nieznany is the answer for a number that is not in the table.
WarunekWariantu warunekWariantu(int wariant) {
  const Wariant* w = znajdz(wariant);
  return w ? w->warunek : WarunekWariantu::Nieznany;
}

std::optional<ZapytaniePrzegladu> zapytaniePrzegladu(int wariant, const OdpowiedzWarunku& odp,
                                                     const std::string& folder,
                                                     core::Period okresRoboczy) {
  const Wariant* w = znajdz(wariant);
  // An unknown variant gives no query at all, so the caller must test the result.
  if (!w) return std::nullopt;
  ZapytaniePrzegladu z;
  z.where = w->where;
  // Variants 41 to 45 read the auxiliary table in place of the month's, and their titles stand
  // without a month name. 44 has no row in the table, so it was turned away above.
  const bool pomocnicza = wariant >= 41 && wariant <= 45;
  z.sciezka = folder + (pomocnicza ? std::string("MIEPOMOC.DBF") : nazwaMiesiaca(1, okresRoboczy));
  z.tytul = pomocnicza ? w->tytul : w->tytul + nazwaMiesiaca(2, okresRoboczy);
  switch (w->warunek) {
    case WarunekWariantu::Kontrahent:
      z.parametry = {odp.nrKontrahenta};
      break;
    case WarunekWariantu::ZakresDat:
      // Start before end, matching :FromDate and :ToDate in the condition.
      z.parametry = {odp.od, odp.doDnia};
      break;
    case WarunekWariantu::Rejestr:
    case WarunekWariantu::RodzajDokumentu:
    case WarunekWariantu::OpisVat:
    case WarunekWariantu::Zdarzenie:
      z.parametry = {odp.tekst};
      break;
    case WarunekWariantu::KolumnaKsiegi: {
      // An answer beginning with "10" gives K2 joined with (ZAKUP1<>0). An answer without a known
      // number leaves where empty, and the query then takes every row of the month.
      const std::string warunek = warunekKolumny(dwaZnaki(odp.kolumna));
      if (!warunek.empty()) z.where = "where " + K2 + " and " + warunek;
      break;
    }
    case WarunekWariantu::OpisVatIKolumna: {
      // Trimmed because a single digit followed by a blank is also accepted as a number.
      const std::string numer = core::trim(dwaZnaki(odp.kolumna));
      // Tested before std::stoi, which would itself accept text such as "1a" as 1. With at most
      // two digits the conversion cannot overflow.
      if (numer.empty() || numer.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("kolumna księgi");
      const int n = std::stoi(numer);
      // Only columns 10 to 14 have a condition here. Any other number is refused with an exception
      // unless the description is "T", in which case where stays empty.
      const std::string kolumna = n >= 10 && n <= 14 ? warunekKolumny(std::to_string(n)) : "";
      const bool opisT = odp.tekst == "T";
      if (kolumna.empty() && !opisT) throw std::invalid_argument("kolumna księgi");
      if (!kolumna.empty()) {
        // "T" also takes in rows with a blank description, so its condition is written out and has
        // no placeholder. For column 12 and another description, such as "A", the text ends with
        // (WYDATKI2<>0) and "A" becomes the single parameter.
        z.where = "where (Rejestr_SZ=\"Z\") and " + warunekOkresuVat(WierszeOkresuVat::Wlasne) +
                  " and " +
                  std::string(opisT ? "((TypOpisVat=\"T\") or (TypOpisVat=\" \"))"
                                    : "(TypOpisVat=:cRodzajRejestru)") +
                  " and " + kolumna;
        if (!opisT) z.parametry = {odp.tekst};
      }
      break;
    }
    case WarunekWariantu::Korekta:
      // Replaces the title set above, since this list covers a range of dates.
      z.tytul = w->tytul + odp.od.toString() + " do dnia " + odp.doDnia.toString() + ".";
      break;
    // The remaining kinds need no answer; their condition and title are already complete.
    default:
      break;
  }
  return z;
}

void ustawZapytaniePrzegladu(db::Query& q, const ZapytaniePrzegladu& z) {
  // The old statement is closed and released before its text is replaced, so nothing of the
  // previous variant remains.
  q.close();
  q.unprepare();
  q.clearSql();
  q.addSql("Select * from " + db::quote(z.sciezka));
  // Without a condition the query returns the whole table.
  if (!z.where.empty()) q.addSql(z.where);
  // Bound after the text is complete, because the positions refer to the placeholders in it,
  // counted from 0.
  for (std::size_t i = 0; i < z.parametry.size(); ++i)
    q.setParam(static_cast<int>(i), z.parametry[i]);
}
