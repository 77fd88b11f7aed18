#include "vat_declarations/pobranie_vat7.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "data/okres_vat.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "ledger/metoda_kasowa.h"
#include "platform/core/date.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"
#include "vat_declarations/zestawienie_vatue.h"

using core::Currency;

namespace {

// Fields of one table read by position for every row of a long scan.
struct PolaKwot {
  db::Field *n22, *v22, *n7, *v7, *n12, *v12, *n2, *v2, *n0k, *n0e, *nzw, *nbr;
  explicit PolaKwot(db::DataSet& t)
      : n22(&t.fieldByName("Kwota_N22")),
        v22(&t.fieldByName("Kwota_V22")),
        n7(&t.fieldByName("Kwota_N7")),
        v7(&t.fieldByName("Kwota_V7")),
        n12(&t.fieldByName("Kwota_N12")),
        v12(&t.fieldByName("Kwota_V12")),
        n2(&t.fieldByName("Kwota_N2")),
        v2(&t.fieldByName("Kwota_V2")),
        n0k(&t.fieldByName("Kwota_N0K")),
        n0e(&t.fieldByName("Kwota_N0E")),
        nzw(&t.fieldByName("Kwota_NZW")),
        nbr(&t.fieldByName("Kwota_NBR")) {}
};

// The amounts of one register row.
struct Kwoty {
  Currency n22, v22, n7, v7, n12, v12, n2, v2, n0k, n0e, nzw, nbr;
  Currency netto() const { return n22 + n7 + n12 + n2; }
  Currency vat() const { return v22 + v7 + v12 + v2; }
  static Kwoty z(const PolaKwot& p) {
    return {p.n22->asCurrency(), p.v22->asCurrency(), p.n7->asCurrency(),  p.v7->asCurrency(),
            p.n12->asCurrency(), p.v12->asCurrency(), p.n2->asCurrency(),  p.v2->asCurrency(),
            p.n0k->asCurrency(), p.n0e->asCurrency(), p.nzw->asCurrency(), p.nbr->asCurrency()};
  }
  static Kwoty z(const WierszKorektyVat& w) {
    return {w.n22, w.v22, w.n7, w.v7, w.n12, w.v12, w.n2, w.v2, w.n0k, w.n0e, w.nzw, w.nbr};
  }
  Kwoty operator*(int znak) const {
    return {n22 * znak, v22 * znak, n7 * znak,  v7 * znak,  n12 * znak, v12 * znak,
            n2 * znak,  v2 * znak,  n0k * znak, n0e * znak, nzw * znak, nbr * znak};
  }
};

// The sums of a period before they are written into the declaration.
struct Sumy {
  std::map<std::string, Currency> pola;
  Currency korekta89b1;      // input tax corrected for unpaid purchases (0 or negative)
  Currency zwiekszenie89b4;  // input tax restored by later payments (already in its group)
  void dodaj(const char* pole, Currency kwota) { pola[pole] += kwota; }
  Currency operator[](const char* pole) const {
    auto it = pola.find(pole);
    return it == pola.end() ? Currency{} : it->second;
  }
};

bool jeden(const std::string& rodzaj, const char* rodzaje) {
  return rodzaj.size() == 1 && std::string_view(rodzaje).find(rodzaj[0]) != std::string_view::npos;
}

bool dokument(const WierszKorektyVat& w) {
  return core::trim(w.dokZaplata) == "DOKUMENT";
}

// Whether a row of the correction register counts in a declaration. An intra-EU supply "D" or
// acquisition "N" is no supply within the country, which alone the corrections for an unpaid
// debt concern (art. 89a ust. 1, art. 89b ust. 1); its tax is due whatever its payment (art. 20
// ust. 1 and 5) and stays outside the cash method (art. 21 ust. 6), so it is counted from its
// month row and none of its register rows counts, on either method. The kinds whose tax the
// buyer owes ("U", "T", "B", and the firm's own supply "A" taxed at its buyer) are alike: their
// tax is no tax of an invoice that art. 89a or 89b corrects, and it falls due at the general
// point, paid or not. On the cash method a document row of its own kinds is the method's: the
// tax of an unpaid document is not yet due (art. 21 ust. 1), so nothing was declared and
// nothing is corrected; its payments bring the tax in.
bool wierszKorektyLiczony(const WierszKorektyVat& w, bool metodaKasowa) {
  if (rodzajPozaMetodaKasowa(w.rejestrSZ)) return false;
  return !metodaKasowa || !dokument(w);
}

// The tax-due side (section C) of a register row: `marza` keeps a margin invoice's amount not
// subject to VAT out of row 2; the reverse-charge sale "A" and the purchase "B" count only
// where the caller says so.
void dodajNalezny(Sumy& s, const std::string& rodzaj, const Kwoty& k, bool marza, bool zOdwrotnym,
                  bool zZakupemOdwrotnym, bool uslugaUE = false) {
  if (rodzaj == "S") {
    s.dodaj("DC6_Netto", k.n22);
    s.dodaj("DC6_Vat", k.v22);
    s.dodaj("DC5_Netto", k.n7);
    s.dodaj("DC5_Vat", k.v7);
    s.dodaj("DC41_Netto", k.n12 + k.n2);
    s.dodaj("DC41_Vat", k.v12 + k.v2);
    s.dodaj("DC3_Netto", k.n0k);
    s.dodaj("DC2_Netto", k.n0e);
    s.dodaj("DC1_Netto", k.nzw);
    if (!marza) s.dodaj("DC7_Netto", k.nbr);
  } else if (rodzaj == "D") {
    s.dodaj("MC1_Netto", k.netto() + k.n0k + k.n0e);
    // An exempt line beside the intra-EU supply is a supply in the country (art. 43 ust. 1).
    s.dodaj("DC1_Netto", k.nzw);
    // The not-taxed amount of the intra-EU register is a service to a taxpayer of another EU
    // state (art. 28b), which the VAT-UE lists: row 2 and its "of which" row 2a.
    if (!marza) {
      s.dodaj("DC7_Netto", k.nbr);
      s.dodaj("MC7_Netto", k.nbr);
    }
  } else if (rodzaj == "N") {
    s.dodaj("MC2_Netto", k.netto() + k.n0k);
    s.dodaj("MC2_Vat", k.vat());
  } else if (rodzaj == "U") {
    // A service of a taxpayer of another EU state (art. 28b) has its own row 12.
    s.dodaj(uslugaUE ? "MC8_Netto" : "MC3_Netto", k.netto() + k.n0k + k.nzw);
    s.dodaj(uslugaUE ? "MC8_Vat" : "MC3_Vat", k.vat());
  } else if (rodzaj == "T" || (rodzaj == "B" && zZakupemOdwrotnym)) {
    s.dodaj("MC4_Netto", k.netto() + k.n0k);
    s.dodaj("MC4_Vat", k.vat());
  } else if (rodzaj == "A" && zOdwrotnym) {
    s.dodaj("DC7_Vat", k.nbr + k.nzw);
  }
}

// The purchase group of section D of a purchase kind (TypOpisVat): "DD31" fixed assets for
// taxed sales, "DD32" fixed assets for taxed and exempt sales, "DD33" other purchases for taxed
// sales, "DD34" other for taxed and exempt; nullptr for a kind without deduction.
const char* grupaZakupu(const std::string& typOpisVat) {
  const std::string t = core::trim(typOpisVat);
  if (t == "A" || t == "C") return "DD31";
  if (t == "B" || t == "D") return "DD32";
  if (t == "T" || t == "Z" || t.empty()) return "DD33";
  if (t == "O" || t == "P") return "DD34";
  return nullptr;
}

bool grupaMieszana(const char* grupa) {
  return std::string_view(grupa) == "DD32" || std::string_view(grupa) == "DD34";
}

void dodajDoGrupy(Sumy& s, const char* grupa, Currency netto, Currency vat) {
  s.pola[std::string(grupa) + "_Netto"] += netto;
  s.pola[std::string(grupa) + "_Vat"] += vat;
}

// A month-table row: its tax due, and its input tax in a purchase group of section D.
void dodajDokument(Sumy& s, const std::string& rodzaj, const std::string& typFaktury,
                   const std::string& typOpisVat, const Kwoty& k, bool uslugaUE) {
  dodajNalezny(s, rodzaj, k, typFaktury == "V", true, true, uslugaUE);
  if (!jeden(rodzaj, "ZNUTB")) return;
  if (const char* grupa = grupaZakupu(typOpisVat)) dodajDoGrupy(s, grupa, k.netto(), k.vat());
}

// `kwota` × `procent` / 100 to the grosz, half away from zero, in exact arithmetic.
Currency wProcencie(Currency kwota, Currency procent) {
  return core::ExactAmount::ratio(kwota, procent.raw(), 100 * Currency::kScale)
      .round(core::kGrosz, core::Rounding::HalfAwayFromZero);
}

// The counterparty cards the fetch tells apart.
struct KartyVat7 {
  // Cards of another EU state: a service bought from one is a service of art. 28b.
  std::set<long long> ue;
  // Cards without a VAT number: a row of the intra-EU register of one is no intra-EU supply.
  std::set<long long> bezNumeru;
};

// Adds the rows of the period's month tables; a missing file adds nothing, a failure is the
// message. A row of the intra-EU register whose card has no VAT number counts in no box and is
// named, as the VAT-UE's summary names it and leaves it out (art. 42 ust. 1 pkt 1).
void dodajOkres(Sumy& s, db::Table& t, core::Period okres, bool metodaKasowa,
                const KartyVat7& karty, std::vector<std::string>& bledy) {
  CzytanieOkresuVat c;
  c.wiersze = [&s, metodaKasowa, &karty, &bledy](db::Table& m) -> std::function<void()> {
    db::Field* sz = &m.fieldByName("Rejestr_SZ");
    db::Field* typ = &m.fieldByName("TypFaktury");
    db::Field* opis = &m.fieldByName("TypOpisVat");
    db::Field* status = &m.fieldByName("StatusDoku");
    db::Field* kontrahent = &m.fieldByName("NrKontrah");
    db::Field* nazwa = &m.fieldByName("Kontrahent");
    db::Field* faktura = &m.fieldByName("Nr_Faktury");
    return [&s, metodaKasowa, &karty, &bledy, sz, typ, opis, status, kontrahent, nazwa, faktura,
            pola = PolaKwot(m)] {
      const std::string rodzaj = sz->asString();
      if (metodaKasowa && status->asString() == "A" && !rodzajPozaMetodaKasowa(rodzaj)) return;
      const long long nr = kontrahent->asInteger();
      if (rodzaj == "D" && karty.bezNumeru.count(nr) > 0) {
        bledy.push_back(komunikatBezNumeruVatUE(nazwa->asString(), nr, faktura->asString()));
        return;
      }
      const bool uslugaUE = rodzaj == "U" && karty.ue.count(nr) > 0;
      dodajDokument(s, rodzaj, typ->asString(), opis->asString(), Kwoty::z(pola), uslugaUE);
    };
  };
  c.blad = [&bledy](const MiesiacOkresuVat& m, const std::exception& e) {
    bledy.push_back(ui::failureText(e, "Błąd otwarcia:  " + m.plik) + "   Sprawdź obliczenia ...");
  };
  czytajOkresVat(t, t.folder(), okres, c);
}

bool tegoOkresu(const WierszKorektyVat& w, const TDeklaracjaVat7& d) {
  const core::Period okres = d.okres();
  const core::Period okresKorekty = d.kwartalna()
                                        ? core::Period::quarterFromTexts(w.deklaraRk, w.deklaraKw)
                                        : core::Period::fromTexts(w.deklaraRk, w.deklaraMc);
  return !okres.isEmpty() && okresKorekty == okres;
}

// The amounts of a sale that a bad debt corrects, and its later payment restores (art. 89a ust.
// 1 and 4): the base and the tax due charged on it, of a supply in the country to a taxpayer
// registered there. An exempt amount bears no tax, an amount not taxed in the country, a 0 %
// amount in the country (no tax to correct with its base; an intra-EU supply without the
// buyer's number among them, whose buyer is no taxpayer registered in the country either), an
// export (its buyer is no taxpayer registered in the country, art. 89a ust. 2 pkt 1, and its
// 0 % leaves no tax to correct) and an intra-EU supply (its buyer is registered in another
// state) are not corrected.
Kwoty korygowaneZlyDlug(const std::string& rodzaj, Kwoty k) {
  if (rodzaj == "D") return {};
  if (rodzaj == "S") k.nzw = k.nbr = k.n0e = k.n0k = Currency{};
  return k;
}

// The base a bad debt of a register row corrects, as the notice names it: the document's net
// without the amounts the correction leaves as they are.
Currency podstawaZlegoDlugu(const WierszKorektyVat& w) {
  return w.rejestrSZ == "S" ? w.netto - w.nzw - w.nbr - w.n0e - w.n0k : w.netto;
}

// The correction register's part of the period's sums.
void dodajKorekty(Sumy& s, const std::vector<WierszKorektyVat>& wiersze, const TDeklaracjaVat7& d,
                  bool metodaKasowa) {
  const Currency wspolczynnik = d.kwota("DD4_Netto");
  for (const WierszKorektyVat& w : wiersze) {
    const bool dok = dokument(w);
    if (!wierszKorektyLiczony(w, metodaKasowa) || !tegoOkresu(w, d)) continue;
    const int znak = dok ? -1 : 1;
    const std::string& r = w.rejestrSZ;
    const Kwoty k = (metodaKasowa ? Kwoty::z(w) : korygowaneZlyDlug(r, Kwoty::z(w))) * znak;
    dodajNalezny(s, r, k, false, false, false);
    if (!jeden(r, "ZNUTB")) continue;
    const Kwoty wlasne = Kwoty::z(w);
    const char* grupa = grupaZakupu(w.typOpisVat.value_or(""));
    if (!grupa) continue;  // a purchase without deduction: nothing deducted, nothing corrected
    if (metodaKasowa) {
      dodajDoGrupy(s, grupa, wlasne.netto(), wlasne.vat());
      continue;
    }
    // The tax that was deducted: a mixed-use purchase's by the coefficient.
    const bool mieszana = grupaMieszana(grupa);
    const Currency odliczony = mieszana ? wProcencie(wlasne.vat(), wspolczynnik) : wlasne.vat();
    if (dok) {
      s.korekta89b1 -= odliczony;
    } else {
      const Currency netto = mieszana ? wProcencie(wlasne.netto(), wspolczynnik) : wlasne.netto();
      const bool srodekTrwaly =
          std::string_view(grupa) == "DD31" || std::string_view(grupa) == "DD32";
      dodajDoGrupy(s, srodekTrwaly ? "DD31" : "DD33", netto, odliczony);
      s.zwiekszenie89b4 += odliczony;
    }
  }
}

// The cards the fetch tells apart; a missing table gives none.
KartyVat7 kartyVat7(db::Table& bKontrahent) {
  KartyVat7 karty;
  if (!bKontrahent.exists()) return karty;
  for (const auto& [numer, karta] : wczytajKartyKontrahentowUE(bKontrahent)) {
    const std::string k = core::upper(core::trim(karta.kodKraju));
    if (!k.empty() && k != "PL") karty.ue.insert(numer);
    if (numerVatUE(karta).empty()) karty.bezNumeru.insert(numer);
  }
  return karty;
}

// The correction register open for one reading in record order: its index and filter put
// aside and set back however the reading ends; a table the caller holds open stays open with its
// cursor on its row, one that was closed is closed again.
class OdczytRejestru {
 public:
  explicit OdczytRejestru(db::Table& t)
      : t_(t),
        otwarta_(t.active()),
        wiersz_(otwarta_ && !t.isEmpty() ? t.bookmark() : db::Bookmark{0}),
        indeks_(t.indexName()),
        filtr_(t.filter()),
        filtrowana_(t.filtered()) {
    try {
      t_.setFiltered(false);
      t_.setIndexName("");
      if (!otwarta_) t_.open();
    } catch (...) {
      przywroc();
      throw;
    }
  }
  ~OdczytRejestru() {
    try {
      przywroc();
    } catch (...) {
      // Sound fallback: the reading is over; a failure to find the caller's row again leaves
      // the cursor where the reading left it.
    }
  }
  OdczytRejestru(const OdczytRejestru&) = delete;
  OdczytRejestru& operator=(const OdczytRejestru&) = delete;

 private:
  void przywroc() {
    if (!otwarta_) t_.close();
    t_.setIndexName(indeks_);
    t_.setFilter(filtr_);
    t_.setFiltered(filtrowana_);
    if (otwarta_ && wiersz_) t_.gotoBookmark(wiersz_);
  }
  db::Table& t_;
  const bool otwarta_;
  const db::Bookmark wiersz_;
  std::string indeks_, filtr_;
  bool filtrowana_;
};

// The register tells a service bought under art. 28b by its supplier's card of another EU state:
// those are fetched into row 12 and the others into row 11. What the user has typed in row 12
// beyond the fetched services (a supplier without a card) is taken out of row 11, so the totals
// count each service once; row 11 does not go below 0.
std::optional<std::string> odliczWiersz12(TDeklaracjaVat7& d, Currency pobranyNetto,
                                          Currency pobranyVat) {
  const Currency zero;
  const Currency netto = d.kwota("MC3_Netto"), vat = d.kwota("MC3_Vat");
  const Currency wpisanyNetto = d.kwota("MC8_Netto"), wpisanyVat = d.kwota("MC8_Vat");
  // A row 12 neither typed nor fetched stays blank.
  if (pobranyNetto != zero || d.maWartosc("MC8_Netto"))
    d.ustawKwote("MC8_Netto", std::max(wpisanyNetto, pobranyNetto));
  if (pobranyVat != zero || d.maWartosc("MC8_Vat"))
    d.ustawKwote("MC8_Vat", std::max(wpisanyVat, pobranyVat));
  const Currency w12Netto = wpisanyNetto > pobranyNetto ? wpisanyNetto - pobranyNetto : zero;
  const Currency w12Vat = wpisanyVat > pobranyVat ? wpisanyVat - pobranyVat : zero;
  const bool ponad = (w12Netto > zero && w12Netto > netto) || (w12Vat > zero && w12Vat > vat);
  if (w12Netto != zero) d.ustawKwote("MC3_Netto", w12Netto > netto ? zero : netto - w12Netto);
  if (w12Vat != zero) d.ustawKwote("MC3_Vat", w12Vat > vat ? zero : vat - w12Vat);
  if (!ponad) return std::nullopt;
  return "Wiersz 12 (import usług, do których stosuje się art. 28b ustawy) wykazuje więcej niż "
         "import usług pobrany z \"rejestrów vat\" (podstawa " +
         core::formatFloat("0.00", netto) + ", podatek " + core::formatFloat("0.00", vat) +
         ").\nWiersz 11 wykazano jako 0.  Sprawdź wiersz 12 ...";
}

Currency doGroszy(Currency c) {
  return zaokraglijDoGroszy(c);
}

}  // namespace

void wczytajKorektyVat(db::Table& t, std::vector<WierszKorektyVat>& wiersze) {
  const OdczytRejestru odczyt(t);
  db::Field& nr = t.fieldByName("SYSTEM_NR");
  db::Field& sz = t.fieldByName("Rejestr_SZ");
  db::Field& zaplata = t.fieldByName("DokZaplata");
  db::Field& mc = t.fieldByName("Deklara_mc");
  db::Field& kw = t.fieldByName("Deklara_kw");
  db::Field& rk = t.fieldByName("Deklara_rk");
  db::Field& kontrahent = t.fieldByName("Kontrahent");
  db::Field& adres = t.fieldByName("Adres");
  db::Field& nip = t.fieldByName("NrNip");
  db::Field& faktura = t.fieldByName("Nr_Faktury");
  db::Field& wystawiono = t.fieldByName("Wystawiono");
  db::Field& platnosc = t.fieldByName("Platnosc");
  db::Field& netto = t.fieldByName("Kwota_NETT");
  db::Field& vat = t.fieldByName("Kwota_VATT");
  db::Field* dokumentMc = t.findField("DokumentMC");
  db::Field* dokumentRk = t.findField("DokumentRK");
  const PolaKwot pola(t);
  for (t.first(); !t.eof(); t.next()) {
    WierszKorektyVat w;
    w.systemNr = nr.asInteger();
    w.rejestrSZ = sz.asString();
    w.dokZaplata = zaplata.asString();
    w.deklaraMc = mc.asString();
    w.deklaraKw = kw.asString();
    w.deklaraRk = rk.asString();
    w.kontrahent = kontrahent.asString();
    w.adres = adres.asString();
    w.nrNip = nip.asString();
    w.nrFaktury = faktura.asString();
    w.wystawiono = wystawiono.asDate();
    w.platnosc = platnosc.asDate();
    const Kwoty k = Kwoty::z(pola);
    w.n22 = k.n22, w.v22 = k.v22, w.n7 = k.n7, w.v7 = k.v7, w.n12 = k.n12, w.v12 = k.v12;
    w.n2 = k.n2, w.v2 = k.v2, w.n0k = k.n0k, w.n0e = k.n0e, w.nzw = k.nzw, w.nbr = k.nbr;
    w.netto = netto.asCurrency();
    w.vat = vat.asCurrency();
    if (dokumentMc) w.dokumentMc = core::trim(dokumentMc->asString());
    if (dokumentRk) w.dokumentRk = core::trim(dokumentRk->asString());
    wiersze.push_back(std::move(w));
  }
}

void rodzajeZakupowKorekt(db::Table& t, std::vector<WierszKorektyVat>& wiersze) {
  const std::string folder = t.folder();
  // The documents wanted from each month table, by the table's file name.
  std::map<std::string, std::map<long long, std::optional<std::string>>> tabele;
  for (const WierszKorektyVat& w : wiersze) {
    if (!dokument(w) || !jeden(w.rejestrSZ, "ZNUTB")) continue;
    const core::Period miesiac = core::Period::fromTexts(w.dokumentRk, w.dokumentMc);
    if (!miesiac.isMonth() || w.dokumentRk.size() != 4) continue;
    tabele[nazwaMiesiaca(1, miesiac)][w.systemNr];
  }
  std::map<long long, std::string> rodzaje;
  for (auto& [plik, numery] : tabele) {
    if (!core::fileExistsIgnoreCase(folder, plik)) continue;
    t.close();
    t.setIndexName("");
    t.setTableName(core::fileNameOf(core::resolveFile(folder, plik)));
    {
      const OtwartaTabela otwarta(t);
      db::Field& nr = t.fieldByName("SYSTEM_NR");
      db::Field& opis = t.fieldByName("TypOpisVat");
      for (t.first(); !t.eof(); t.next()) {
        auto it = numery.find(nr.asInteger());
        if (it != numery.end() && !it->second) it->second = opis.asString();
      }
    }
    for (const auto& [numer, rodzaj] : numery)
      if (rodzaj) rodzaje[numer] = *rodzaj;
  }
  for (WierszKorektyVat& w : wiersze) {
    if (!jeden(w.rejestrSZ, "ZNUTB")) continue;
    auto it = rodzaje.find(w.systemNr);
    if (it != rodzaje.end()) w.typOpisVat = it->second;
  }
}

bool rodzajVatZD(const std::string& rejestrSZ) {
  return jeden(rejestrSZ, "SA");
}

ZestawienieVatZD zestawienieVatZD(const std::vector<WierszKorektyVat>& wiersze,
                                  const TDeklaracjaVat7& d, bool metodaKasowa) {
  ZestawienieVatZD z;
  // Document number order; the rows of one document keep their record order.
  std::vector<const WierszKorektyVat*> w;
  for (const WierszKorektyVat& r : wiersze)
    if (wierszKorektyLiczony(r, metodaKasowa)) w.push_back(&r);
  std::stable_sort(w.begin(), w.end(),
                   [](const auto* a, const auto* b) { return a->systemNr < b->systemNr; });
  Currency netto, vat;
  for (std::size_t i = 0; i < w.size();) {
    const WierszKorektyVat& r = *w[i];
    if (rodzajVatZD(r.rejestrSZ) && tegoOkresu(r, d)) z.saWiersze = true;
    if (!dokument(r) || !rodzajVatZD(r.rejestrSZ) || !tegoOkresu(r, d)) {
      ++i;
      continue;
    }
    PozycjaVatZD p;
    const WierszKorektyVat* ostatni = &r;
    std::size_t j = i;
    for (; j < w.size() && w[j]->systemNr == r.systemNr; ++j) {
      const WierszKorektyVat& g = *w[j];
      if (dokument(g)) {
        p.netto += podstawaZlegoDlugu(g);
        p.vat += g.vat;
      } else if (tegoOkresu(g, d)) {
        p.netto -= podstawaZlegoDlugu(g);
        p.vat -= g.vat;
      } else {
        continue;
      }
      if (rodzajVatZD(g.rejestrSZ) && tegoOkresu(g, d)) z.saWiersze = true;
      ostatni = &g;
    }
    i = j;
    if (doGroszy(p.vat) <= Currency{}) continue;
    p.kontrahent = ostatni->kontrahent;
    p.adres = ostatni->adres;
    p.nrNip = ostatni->nrNip;
    p.nrFaktury = ostatni->nrFaktury;
    p.wystawiono = ostatni->wystawiono;
    p.platnosc = ostatni->platnosc;
    netto += p.netto;
    vat += p.vat;
    z.pozycje.push_back(std::move(p));
  }
  z.sumaNetto = zaokraglijDoZlotych(netto);
  z.sumaVat = zaokraglijDoZlotych(vat);
  return z;
}

ZestawienieVatZD zestawienieVatZD(db::Table& bKorektaVAT, const TDeklaracjaVat7& d,
                                  bool metodaKasowa) {
  std::vector<WierszKorektyVat> wiersze;
  if (bKorektaVAT.exists()) wczytajKorektyVat(bKorektaVAT, wiersze);
  return zestawienieVatZD(wiersze, d, metodaKasowa);
}

int liczbaZalacznikowZD(int pozycji) {
  return (pozycji + 7) / 8;
}

bool czyMetodaKasowa(db::Table& bKonfig) {
  // A table some caller holds open is read where it stands and left open.
  const bool otwarta = bKonfig.active();
  try {
    if (!otwarta) bKonfig.open();
    const bool m = metodaKasowaFirmy(bKonfig);
    if (!otwarta) bKonfig.close();
    return m;
  } catch (const std::exception&) {
    if (!otwarta) bKonfig.close();
    throw;
  }
}

std::string odmowaBezMetodyKasowej(const std::exception& blad, const std::string& coOdmowiono) {
  return ui::failureText(blad,
                         "Błąd otwarcia:  konfiguracja firmy (KONFIG).  Powtórz za chwilę "
                         "...") +
         "\n" + coOdmowiono +
         ": bez konfiguracji firmy nie wiadomo, czy firma rozlicza VAT metodą kasową.";
}

TabeleFolderuVat7::TabeleFolderuVat7(const std::string& folderFirmy, const std::string& plikKorekt)
    : miesiac_(folderFirmy) {
  kontrahent_.setFolder(folderFirmy);
  kontrahent_.setTableName("KONTRAH.dBF");
  korekta_.setFolder(core::folderOf(plikKorekt));
  korekta_.setTableName(core::fileNameOf(plikKorekt));
}

std::vector<std::string> pobierzKwotyVat7(TDeklaracjaVat7& d, const TabeleVat7& t,
                                          bool metodaKasowa) {
  std::vector<std::string> bledy;
  Sumy s;
  if (const core::Period okres = d.okres(); !okres.isEmpty())
    dodajOkres(s, t.bMiesiac, okres, metodaKasowa, kartyVat7(t.bKontrahent), bledy);

  std::vector<WierszKorektyVat> korekty;
  if (t.bKorektaVAT.exists()) {
    try {
      wczytajKorektyVat(t.bKorektaVAT, korekty);
    } catch (const std::exception&) {
      // Reported: the fetch's messages name the table.
      bledy.push_back("Błąd otwarcia:  " + core::fileNameOf(t.bKorektaVAT.path()) +
                      "   Sprawdź obliczenia ...");
    }
  }
  rodzajeZakupowKorekt(t.bMiesiac, korekty);
  const int dokumentowZD =
      static_cast<int>(zestawienieVatZD(korekty, d, metodaKasowa).pozycje.size());
  dodajKorekty(s, korekty, d, metodaKasowa);

  if (s.zwiekszenie89b4 > Currency{}) {
    d.ustawTekst("D_Nalicz_T", "X");
    d.wyczysc("D_Nalicz_N");
  } else {
    d.wyczysc("D_Nalicz_T");
    d.ustawTekst("D_Nalicz_N", "X");
  }
  if (dokumentowZD == 0) {
    // No document corrected: no VAT-ZD goes with the declaration.
    d.wyczysc("D_Nalezn_T");
    d.ustawTekst("D_Nalezn_N", "X");
    d.ustawLiczbe("Zalaczn_ZD", 0);
  } else {
    d.ustawLiczbe("Zalaczn_ZD", liczbaZalacznikowZD(dokumentowZD));
    d.ustawTekst("D_Nalezn_T", "X");
    d.wyczysc("D_Nalezn_N");
  }

  // Rows 2a and 12 keep what was typed; the fetched services are set in below.
  for (const char* pole :
       {"DC1_Netto", "DC7_Netto", "DC3_Netto", "DC2A_Netto", "DC41_Netto", "DC41_Vat",  "DC5_Netto",
        "DC5_Vat",   "DC6_Netto", "DC6_Vat",   "MC1_Netto",  "DC2_Netto",  "MC2_Netto", "MC2_Vat",
        "MC6_Netto", "MC6_Vat",   "MC3_Netto", "MC3_Vat",    "MC4_Netto",  "MC4_Vat",   "DC8_Vat",
        "MC5_Vat",   "DC9_Netto", "DC9_Vat",   "DD12_Przen", "MD1_Netto",  "MD1_Vat",   "MD2_Netto",
        "MD2_Vat",   "MD3_Vat",   "MD4_Vat",   "DD43_Vat",   "DE2_Vat",    "DE3_Vat",   "DE4_Vat",
        "DE6_Vat",   "DE7_Vat",   "DE8_Vat",   "MD9_Vat",    "MD8_Vat",    "MD5_Vat",   "DE9_Vat"})
    d.ustawKwote(pole, {});
  for (const char* pole :
       {"DC7_Netto", "DC1_Netto", "DC2_Netto", "DC3_Netto", "DC41_Netto", "DC41_Vat", "DC5_Netto",
        "DC5_Vat", "DC6_Netto", "DC6_Vat", "MC1_Netto", "MC2_Netto", "MC2_Vat", "MC3_Netto",
        "MC3_Vat", "DC7_Vat", "MC4_Netto", "MC4_Vat"})
    d.ustawKwote(pole, zaokraglijDoZlotych(s[pole]));
  for (const char* pole : {"DD31_Netto", "DD31_Vat", "DD32_Netto", "DD32_Vat", "DD33_Netto",
                           "DD33_Vat", "DD34_Netto", "DD34_Vat"})
    d.ustawKwote(pole, s[pole]);
  d.ustawKwote("DD12_Przen", zaokraglijDoZlotych(s.korekta89b1));
  // Row 2a keeps a larger figure the user typed (a service of art. 28b entered as a domestic
  // sale, which the register does not tell from one outside the EU).
  if (const Currency w2a = zaokraglijDoZlotych(s["MC7_Netto"]);
      w2a != Currency{} && (!d.maWartosc("MC7_Netto") || w2a > d.kwota("MC7_Netto")))
    d.ustawKwote("MC7_Netto", w2a);
  if (auto uwaga = uwagaWspolczynnika(d)) bledy.push_back(*uwaga);
  if (auto uwaga =
          odliczWiersz12(d, zaokraglijDoZlotych(s["MC8_Netto"]), zaokraglijDoZlotych(s["MC8_Vat"])))
    bledy.push_back(*uwaga);
  return bledy;
}
