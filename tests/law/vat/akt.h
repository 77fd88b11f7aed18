#pragma once
// The VAT act (ustawa z dnia 11 marca 2004 r. o podatku od towarów i usług, as in force 2014-2016)
// as plain functions over plain values: a firm and a period of its documents give every position
// of the VAT-7 (16) / VAT-7K (10), the VAT-ZD, the VAT-UE (3) parts C-E, the VAT-27 (1) parts C-D
// and the proportion of art. 90. Amounts are grosze; the declaration's are whole złoty.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/period.h"

namespace law::vat {

using Grosze = long long;

// The rate or symbol of a line, as an invoice prints it.
enum class Symbol { s23, s8, s5, s0, zw, np, oo };
const char* nazwa(Symbol s);
// The rate in percent of a taxed symbol, 0 for the others.
int procent(Symbol s);

// What a document is, seen from the firm.
enum class Rodzaj {
  Sprzedaz,       // a supply in the country (lines 23, 8, 5, 0, zw; np abroad; oo at the buyer)
  Eksport,        // an export of goods (lines 0)
  Wdt,            // an intra-EU supply of goods (lines 0)
  UslugaUE,       // a service to a taxpayer of another EU state, art. 28b (lines np)
  Zakup,          // a purchase in the country (lines 23, 8, 5, zw)
  Wnt,            // an intra-EU acquisition of goods (lines 23, 8, 5, tax self-assessed)
  ImportUslug,    // a service bought from abroad (tax self-assessed)
  ZakupOdwrotny,  // a purchase taxed at the buyer, art. 17 ust. 1 pkt 7 and 8
};
const char* nazwa(Rodzaj r);
bool sprzedaz(Rodzaj r);

struct Linia {
  Symbol symbol = Symbol::s23;
  Grosze netto = 0, vat = 0;
};

struct Zaplata {
  core::Date data;
  Grosze kwota = 0;  // of the gross
};

struct Dokument {
  int id = 0;
  Rodzaj rodzaj = Rodzaj::Sprzedaz;
  std::vector<Linia> linie;
  core::Date wystawiono, dostawa;
  std::vector<Zaplata> zaplaty;
  // The counterparty: its card, country, EU VAT number (without the country prefix) and
  // whether it is registered as an active VAT taxpayer in Poland.
  int kontrahent = 1;
  std::string kraj = "PL";
  std::string nrUE;
  bool podatnikVat = true;
  // A correction: the id of the document it corrects (its lines carry the signed change).
  int koryguje = 0;
  // The day on which the seller corrects the unpaid debt (art. 89a ust. 1), in its period.
  std::optional<core::Date> zlyDlug;
  // Purchases: a fixed asset; used for both taxed and exempt sales (art. 90 ust. 2).
  bool srodekTrwaly = false, mieszany = false;
  // A sale invoiced for an advance: the day the advance (the whole gross) was received.
  std::optional<core::Date> zaliczka;
  // A sale of used goods by the margin scheme (art. 120 ust. 4): the gross price they were
  // bought for; the one 23 % line holds the whole price of the sale.
  std::optional<Grosze> nabycie;

  Grosze netto() const;
  Grosze vat() const;
  Grosze brutto() const { return netto() + vat(); }
};

struct Firma {
  bool kasowa = false;         // the cash method of art. 21 ust. 1
  bool kwartalna = false;      // VAT-7K (art. 99 ust. 2 and 3)
  bool osobaFizyczna = false;  // a natural person (part B of the form)
  // The proportion of art. 90 ust. 3 for the year, in percent, from the previous year.
  int proporcja = 100;
  int rokKsiag = 2015;  // the first year of its books
  // A monthly firm filing VAT-7K from this quarter of the year on (art. 99 ust. 2 and 3: a small
  // taxpayer chooses the quarter from its start); 0 without a change.
  int kwartalnaOd = 0;
};

// One position of the VAT-UE: the country, the number, the value (whole złoty).
struct PozycjaUE {
  std::string kraj, nr;
  long long wartosc = 0;
  friend bool operator==(const PozycjaUE&, const PozycjaUE&) = default;
};
// One row of the VAT-27's parts C or D: the buyer's NIP and the value (whole złoty).
struct PozycjaVat27 {
  std::string nip;
  long long wartosc = 0;
  friend bool operator==(const PozycjaVat27&, const PozycjaVat27&) = default;
};
// One document of the VAT-ZD: its id, base and tax corrected (grosze).
struct PozycjaZD {
  int dokument = 0;
  Grosze netto = 0, vat = 0;
};

struct Deklaracja {
  // P_10 .. P_59 in whole złoty; a position missing holds 0.
  std::map<int, long long> P;
  // The sums of the bases and taxes of P_10 .. P_35 before they are rounded (grosze).
  std::map<int, Grosze> grosze;
  std::vector<PozycjaZD> zd;  // the VAT-ZD (P_67 "1" when not empty)
  std::vector<PozycjaUE> ueC, ueD, ueE;
  std::vector<PozycjaVat27> vat27C, vat27D;
  long long p(int n) const;
};

// Each rule that decided a figure, as the coverage table counts it: the docs/law rows reached.
using Trafienia = std::vector<std::string>;

// The whole declaration of `okres` (a month or a quarter) from the documents of the firm.
// `poprzedniaNadwyzka` is the previous declaration's P_59 (P_41); `zwrot` the refund the taxpayer
// asks for (P_55, in 60 days: P_57), at most the excess.
Deklaracja deklaracja(const Firma& f, const std::vector<Dokument>& dokumenty, core::Period okres,
                      long long poprzedniaNadwyzka = 0, Trafienia* trafienia = nullptr,
                      long long zwrot = 0);

// The proportion of art. 90 ust. 3 and 4 from the declared turnover of a year: the sums of P_10
// (exempt, no right) and of the positions with the right to deduct; nullopt with no turnover.
std::optional<int> art90_ust3_proporcja(const std::vector<Deklaracja>& rokPoprzedni);

// The correction of art. 91 ust. 1 after the year (whole złoty): the input tax of the fixed
// assets (P_46) and of the other purchases (P_47) that each period of `okresy` deducted by the
// firm's preliminary proportion, recomputed by `proporcjaRoku`. The documents hold no fixed
// asset of an initial value above 15 000 zł (corrected in fifths, art. 91 ust. 2): one throws
// std::invalid_argument.
struct Korekta91 {
  long long srodkiTrwale = 0, pozostale = 0;
};
Korekta91 art91_ust1(const Firma& f, const std::vector<Dokument>& dokumenty,
                     const std::vector<core::Period>& okresy, int proporcjaRoku,
                     Trafienia* trafienia = nullptr);

// --- the rules, one per article (each names its docs/law row) ---

// The period in which the tax of a document's supply falls due, or nullopt when it falls due
// by its payments (the cash method, art. 21 ust. 1), each payment in its own period.
std::optional<core::Date> obowiazek(const Firma& f, const Dokument& d);
// The tax points of a document settled by the cash method: each payment's date with its share
// of the gross.
struct CzescKasowa {
  core::Date data;
  Grosze brutto;
};
// The 180th day from the supply (art. 21 ust. 1 pkt 2), the day the tax of a sale to a buyer who
// is no VAT taxpayer falls due at the latest.
core::Date art21_ust1_pkt2(const Dokument& d);
// Art. 120 ust. 4: the base and the tax of a margin sale, grosze.
Linia art120_ust4(const Dokument& d);
std::vector<CzescKasowa> art21_ust1(const Dokument& d);

// Whether `kraj` is another EU member state (art. 2 pkt 3: the territory of a member state).
bool panstwoUE(const std::string& kraj);

// Whether an intra-EU supply is one under art. 42 ust. 1 pkt 1 (the buyer's number).
bool art42_ust1_pkt1(const Dokument& d);

// Rounding of the declaration's amounts to whole złoty (art. 63 § 1 Ordynacji podatkowej).
long long art63_par1(Grosze g);

// The text of a document for a shrunk case.
std::string opis(const Dokument& d);
std::string opis(const Firma& f);

}  // namespace law::vat
