/*
 * Computes a document's VAT boxes, totals and ledger columns on a KwotyDokumentu value held in
 * memory. Amounts are read from the month record, changed by the routines here and written back,
 * and only reading and writing touch the record. The boxes determine the totals, and the totals
 * determine the ledger columns, so a changed box must reach policzSumy before a ledger routine
 * runs. The letters rejestrSZ, rejestrKP and typOpisVat choose the rules: the side of the ledger,
 * whether the document is in the ledger at all, and whether the net or the gross amount is the
 * base.
 */
#include "ledger/kwoty_dokumentu.h"

#include <cmath>
#include <cstdint>

#include "data/pomocnicze.h"
#include "ledger/dokument_miesiaca.h"
#include "platform/dbase/codec.h"
#include "platform/dbase/schema.h"

namespace {

using core::Currency;

using core::ExactAmount;

// An exact value rounded to the grosz, half away from zero: no binary floating value comes
// between the typed digits and the stored ones.
ExactAmount doGroszy(const ExactAmount& kwota) {
  return kwota.rounded(core::kGrosz, core::Rounding::HalfAwayFromZero);
}

Currency doGroszy(Currency kwota) {
  return doGroszy(ExactAmount(kwota)).toCurrency();
}

// The VAT at the rate of what was typed, rounded to the grosz.
ExactAmount podatekOd(Currency netto, core::Rate procent) {
  return doGroszy(procent.of(netto));
}

// Half of an amount, rounded to the grosz.
ExactAmount polowa(const ExactAmount& kwota) {
  // An odd grosz goes to this half: 0.05 gives 0.03. The caller must get the other half by
  // subtraction, 0.02, because halving twice would make 0.06.
  return doGroszy(kwota.scaled(1, 2));
}

// Whether an exact amount is one an amount field of a month row stores.
bool miesciSie(const ExactAmount& kwota) {
  // The order matters: the conversion to Currency below is made only for a value in its range. The
  // field width is the second limit, and it is tighter for negative amounts because the minus sign
  // takes one of the places.
  if (!kwota.fitsCurrency()) return false;
  // The month layout declares its amounts as N 20,4.
  static const db::FieldDef pole = db::FieldDef::floating("KWOTA");
  return db::codec::formatCurrency(kwota.toCurrency(), pole.width, pole.decimals).has_value();
}

std::string tekstZaDuzejKwoty(const ExactAmount& kwota) {
  // Past the range of an amount only a sum can go; it is named by its side.
  std::string tekst;
  if (kwota.fitsCurrency())
    tekst = kwota.toCurrency().toString();
  else if (kwota.sign() > 0)
    tekst = "ponad 922 337 203 685 477,58 zł";
  else
    tekst = "poniżej -922 337 203 685 477,58 zł";
  return "Kwota  " + tekst +
         "  nie zmieści się w dokumencie.\nKwoty dokumentu, także sumy netto, Vat i brutto, mogą "
         "wynosić od -99 999 999 999 999,99 zł do 922 337 203 685 477,58 zł.\nPopraw  ...";
}

// Position in vat of the box that collects what cannot be deducted.
constexpr int kNbr = 11;

// The gross amount is the net one where the buyer assesses the tax himself: B, N, T and the
// import of services U; the supplier is owed the net.
bool bezPodatku(const KwotyDokumentu& k) {
  return k.rejestrSZ == 'B' || k.rejestrSZ == 'N' || k.rejestrSZ == 'T' || k.rejestrSZ == 'U';
}

}  // namespace

// P3, W1, W4 and W5 have no code and also give -1. Callers use the enum order: a result below Z1
// means either a sale column or no column.
int kolumnaKsiegi(const std::string& kod) {
  if (kod == "P1") return P1;
  if (kod == "P2") return P2;
  if (kod == "Z1") return Z1;
  if (kod == "Z2") return Z2;
  if (kod == "W2") return W2;
  if (kod == "W3") return W3;
  return -1;
}

KwotyDokumentu czytajKwoty(db::DataSet& m) {
  KwotyDokumentu k;
  for (int i = 0; i < 12; ++i) k.vat[i] = m.fieldByName(kPolaVat[i]).asCurrency();
  for (int i = 0; i < 10; ++i) k.ksiega[i] = m.fieldByName(kPolaKsiegi[i]).asCurrency();
  k.netto = m.fieldByName("KWOTA_NETT").asCurrency();
  k.podatek = m.fieldByName("KWOTA_VATT").asCurrency();
  k.brutto = m.fieldByName("KWOTA_BRUT").asCurrency();
  k.doZaplaty = m.fieldByName("PLATNOSC_K").asCurrency();
  k.rejestrSZ = znakPola(m, "REJESTR_SZ");
  k.rejestrKP = znakPola(m, "REJESTR_KP");
  const std::string opis = m.fieldByName("TYPOPISVAT").asString();
  // An empty class is read as a blank, so podstawaKsiegi takes the net amount for it.
  k.typOpisVat = opis.empty() ? ' ' : opis[0];
  return k;
}

void zapiszKwoty(db::DataSet& m, const KwotyDokumentu& k) {
  const auto zapisz = [&](const char* pole, Currency kwota) {
    db::Field& f = m.fieldByName(pole);
    // An empty amount stays empty while it is 0.
    if (f.isNull() ? !kwota.isZero() : f.asCurrency() != kwota) f.setAsCurrency(kwota);
  };
  for (int i = 0; i < 12; ++i) zapisz(kPolaVat[i], k.vat[i]);
  for (int i = 0; i < 10; ++i) zapisz(kPolaKsiegi[i], k.ksiega[i]);
  zapisz("KWOTA_NETT", k.netto);
  zapisz("KWOTA_VATT", k.podatek);
  zapisz("KWOTA_BRUT", k.brutto);
  zapisz("PLATNOSC_K", k.doZaplaty);
}

// Only the columns of the opposite side are cleared, so the figures of the chosen side survive the
// switch. Mode kBezRejestru clears nothing, since such a document may use both sides.
void wyczyscDlaTrybuKsiegi(KwotyDokumentu& k, int tryb) {
  switch (tryb) {
    case kPozaKsiega:
      k.ksiega.fill(Currency());
      break;
    case kStronaSprzedazy:
      for (int i : {Z1, Z2, W1, W2, W3, W4, W5}) k.ksiega[i] = Currency();
      break;
    case kStronaZakupu:
      for (int i : {P1, P2, P3}) k.ksiega[i] = Currency();
      break;
    default:
      break;
  }
}

void wyczyscRejestr(KwotyDokumentu& k) {
  k.vat.fill(Currency());
  k.netto = k.podatek = k.brutto = Currency();
}

char udzialVat(bool wybranoZdarzenie, const std::string& vatKoszty) {
  if (wybranoZdarzenie && (vatKoszty == "1" || vatKoszty == "0")) return vatKoszty[0];
  return '2';
}

// Works on a copy of the boxes in exact amounts, so a sum may pass the range of Currency and still
// be tested before anything in k changes. Even positions below 8 are the net boxes of the four
// slots, each followed by its VAT box.
std::string opuscPoleVat(KwotyDokumentu& k, int pozycja, Currency wpisana,
                         const std::array<double, 4>& stawki, char udzial) {
  std::array<ExactAmount, 12> vat;
  for (int i = 0; i < 12; ++i) vat[i] = k.vat[i];
  if (pozycja < 8 && pozycja % 2 == 0) {
    const int slot = pozycja / 2;
    const ExactAmount p = doGroszy(ExactAmount(wpisana));
    // The tax is taken on the amount as typed, not on the rounded net p.
    const ExactAmount q = podatekOd(wpisana, core::Rate(stawki[slot]));
    ExactAmount netto = p, podatek = q, reszta;
    if (udzial == '1') {
      netto = polowa(p);
      podatek = polowa(q);
      // The share splits the net as well as the tax. For 100.00 at 23 %, p is 100.00 and q 23.00;
      // share '1' leaves 50.00 and 11.50 in the slot and a rest of 61.50, share '0' leaves nothing
      // and a rest of 123.00. Subtracting keeps slot plus rest equal to p + q to the grosz.
      reszta = (p - netto) + (q - podatek);
    } else if (udzial == '0') {
      netto = podatek = ExactAmount();
      reszta = p + q;
    }
    vat[pozycja] = netto;
    vat[pozycja + 1] = podatek;
    if (udzial == '2') {
      if (slot == 0) vat[kNbr] = ExactAmount();
    } else {
      // The first slot starts the rest anew and the later slots add theirs to it, so the result
      // depends on the order in which the boxes are left.
      vat[kNbr] = slot == 0 ? reszta : vat[kNbr] + reszta;
    }
  } else {
    vat[pozycja] = doGroszy(ExactAmount(wpisana));
  }
  ExactAmount netto, podatek;
  for (int i = 0; i < 12; ++i) (jestPolemPodatku(i) ? podatek : netto) += vat[i];
  // Every box and every sum is checked before any of them changes.
  for (const ExactAmount& kwota : vat)
    if (!miesciSie(kwota)) return tekstZaDuzejKwoty(kwota);
  // The third sum is the gross amount and must follow the same rule as policzSumy, or a sum could
  // be stored that was never tested.
  for (const ExactAmount& suma : {netto, podatek, bezPodatku(k) ? netto : netto + podatek})
    if (!miesciSie(suma)) return tekstZaDuzejKwoty(suma);
  for (int i = 0; i < 12; ++i) k.vat[i] = vat[i].toCurrency();
  policzSumy(k);
  return {};
}

// Adds without a range check of its own; opuscPoleVat makes that check before calling.
void policzSumy(KwotyDokumentu& k) {
  Currency netto, podatek;
  for (int i = 0; i < 12; ++i) (jestPolemPodatku(i) ? podatek : netto) += k.vat[i];
  k.netto = netto;
  k.podatek = podatek;
  k.brutto = bezPodatku(k) ? netto : netto + podatek;
}

Currency podstawaKsiegi(const KwotyDokumentu& k) {
  // The letter tested is the VAT class, a different field from the rejestrSZ letter in bezPodatku,
  // although both can be 'N'.
  const bool bezOdliczenia = k.typOpisVat == 'N' || k.typOpisVat == 'S' || k.typOpisVat == 'V';
  return bezOdliczenia ? k.brutto : k.netto;
}

// The named column gets the whole amount and the other coded columns of that side become 0, so a
// code of the wrong side or an unknown one empties them all. W1 and W4 of a purchase are left as
// they were.
int obliczKwotyKsiega(KwotyDokumentu& k, const std::string& kod) {
  if (kod == "__" || !wKsiedze(k.rejestrKP)) return -1;
  const int kolumna = kolumnaKsiegi(kod);
  switch (stronaDokumentu(k.rejestrSZ)) {
    case StronaDokumentu::Sprzedaz:
      wyczyscDlaTrybuKsiegi(k, kStronaSprzedazy);
      k.ksiega[P1] = kolumna == P1 ? k.netto : Currency();
      k.ksiega[P2] = kolumna == P2 ? k.netto : Currency();
      return kStronaSprzedazy;
    case StronaDokumentu::Zakup: {
      wyczyscDlaTrybuKsiegi(k, kStronaZakupu);
      const Currency podstawa = podstawaKsiegi(k);
      for (int i : {Z1, Z2, W2, W3}) k.ksiega[i] = kolumna == i ? podstawa : Currency();
      return kStronaZakupu;
    }
    case StronaDokumentu::Brak:
      // Without a VAT register there is no net amount to copy, so the named column is only emptied
      // for the user to fill.
      if (kolumna >= 0) k.ksiega[kolumna] = Currency();
      return kBezRejestru;
  }
  return -1;
}

int obliczSaldoKsiega(KwotyDokumentu& k, const std::string& kod) {
  if (!wKsiedze(k.rejestrKP)) return -1;
  const char r = k.rejestrSZ;
  auto& c = k.ksiega;
  if (r == 'S' || r == 'D' || r == 'X') {
    if (kod == "P1")
      c[P1] = k.netto - c[P2];
    else if (kod == "P2")
      c[P2] = k.netto - c[P1];
    else
      return -1;
    wyczyscDlaTrybuKsiegi(k, kStronaSprzedazy);
    return kStronaSprzedazy;
  }
  if (r == 'Z' || r == 'N' || r == 'P' || r == 'U' || r == 'T') {
    const int kolumna = kolumnaKsiegi(kod);
    // Refuses sale columns and unknown codes alike before any amount changes.
    if (kolumna < Z1) return -1;
    Currency reszta = podstawaKsiegi(k);
    for (int i : {Z1, Z2, W2, W3})
      if (i != kolumna) reszta -= c[i];
    // The column's former content does not count. With a base of 100.00, Z1 30.00 and Z2 20.00,
    // the code "W2" gives W2 50.00; columns already above the base make the balance negative.
    c[kolumna] = reszta;
    wyczyscDlaTrybuKsiegi(k, kStronaZakupu);
    return kStronaZakupu;
  }
  return -1;
}

// Needs k with its totals already recalculated, and in dawna the base from before the change. If
// Z1 holds 100.00, dawna is 100.00 and the new base 123.00, Z1 becomes 123.00.
void przeniesZmianePodstawyKsiegi(KwotyDokumentu& k, Currency dawna, const std::string& kod) {
  if (!wKsiedze(k.rejestrKP) || stronaDokumentu(k.rejestrSZ) != StronaDokumentu::Zakup) return;
  const Currency nowa = podstawaKsiegi(k);
  auto& c = k.ksiega;
  const Currency ksiega = c[Z1] + c[Z2] + c[W1] + c[W2] + c[W3] + c[W4] - c[P1] - c[P2];
  if (nowa == dawna || doGroszy(ksiega) != doGroszy(dawna)) return;
  int kolumna = kolumnaKsiegi(kod);
  if (kolumna < Z1 || c[kolumna] == Currency()) {
    kolumna = -1;
    for (int i : {Z1, Z2, W2, W3}) {
      if (c[i] == Currency()) continue;
      // A second filled column makes the choice ambiguous, so nothing is moved.
      if (kolumna >= 0) return;
      kolumna = i;
    }
    if (kolumna < 0) return;
  }
  c[kolumna] += nowa - dawna;
}

// Costs count against revenue, and the reverse for a purchase, so an entry on the opposite side
// lowers the ledger figure. P3 and W5 take no part. Both sides are rounded before comparing, so
// differences below a grosz do not matter.
bool nettoZgodneZKsiega(const KwotyDokumentu& k) {
  if (!wKsiedze(k.rejestrKP)) return true;
  const auto& c = k.ksiega;
  const Currency koszty = c[Z1] + c[Z2] + c[W1] + c[W2] + c[W3] + c[W4];
  const Currency przychody = c[P1] + c[P2];
  const char r = k.rejestrSZ;
  Currency ksiega;
  if (r == 'S' || r == 'X' || r == 'A')
    ksiega = przychody - koszty;
  else if (r == 'Z' || r == 'P' || r == 'U' || r == 'T' || r == 'B')
    ksiega = koszty - przychody;
  else
    return true;
  return doGroszy(k.netto) == doGroszy(ksiega);
}

Currency domyslnaKwotaDoZaplaty(const KwotyDokumentu& k) {
  if (k.rejestrSZ == 'N') return Currency();
  if (k.rejestrSZ != '_') return k.brutto;
  const auto& c = k.ksiega;
  // P3, W4 and W5 are not part of this sum.
  return c[P1] + c[P2] + c[Z1] + c[Z2] + c[W1] + c[W2] + c[W3];
}

DatyKorekty datyKorekty(core::Date platnosc, core::Date podstawa, core::Date ksiegowano,
                        bool metodaKasowa) {
  DatyKorekty d;
  d.podatekDochodowy = platnosc.addDays(30);
  // The cap works once the term is more than 60 days after podstawa. From 1 March with the term on
  // 30 May, 30 days more would be 29 June, so the date becomes 30 May. The VAT date has no such
  // cap.
  if (d.podatekDochodowy > podstawa.addDays(90)) d.podatekDochodowy = podstawa.addDays(90);
  d.podatekVat = metodaKasowa ? ksiegowano : platnosc.addDays(150);
  return d;
}
