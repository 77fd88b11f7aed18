/*
 * Gathers a period's intra-EU documents into one row per kind and VAT number, keeps the rows in a
 * work table and copies them into a statement's positions. The counterparty cards are loaded
 * first, since zbierzZestawienieVatUE looks up each supply or acquisition in them. It hands
 * callbacks to czytajOkresVat, and these fill one shared Zbieranie with rows and messages. The
 * rows then pass through the work table by zapiszZestawienieVatUE and wczytajZestawienieVatUE, and
 * kopiujZestawienieVatUE picks those whose period text matches the statement.
 */
#include "vat_declarations/zestawienie_vatue.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "data/okres_vat.h"
#include "data/pomocnicze.h"
#include "platform/core/date.h"
#include "platform/core/text.h"

using core::Currency;

namespace {

bool dostawaLubNabycie(const std::string& rodzaj) {
  return rodzaj == "D" || rodzaj == "N";
}

// The summary being built, with its rows found by kind and the counterparty's VAT number
// (art. 100 ust. 1 and 8: the statement lists each buyer and supplier by the number he is
// identified by), so that two cards of one buyer make one position.
struct Zbieranie {
  const KartyKontrahentowUE& karty;
  std::string nrKwartal, nrMiesiac;
  ZebraneZestawienieVatUE wynik;
  // Maps kind and country with number to an index in wynik.wiersze; an index stays right when the
  // vector grows and moves its rows, which a pointer would not.
  std::map<std::pair<std::string, std::string>, std::size_t> wiersze;

  // The net amount handed in includes the services part, so goods are the difference. A document
  // of 1000 with 300 of services gives 700 and 300; a second one of 500 without services brings
  // the row to 1200 and 300. The descriptive fields stay those of the first document.
  void dolacz(const std::string& rodzaj, long long nrKontrah, const std::string& kontrahent,
              const std::string& adres, const std::string& nrFaktury, Currency netto,
              Currency nbr) {
    const auto karta = karty.find(nrKontrah);
    if (karta == karty.end()) {
      wynik.komunikaty.push_back("W bazie nie ma kontrahenta  \"" + kontrahent +
                                 "\"  o numerze \"" + std::to_string(nrKontrah) +
                                 "\".\nDokument numer  :" + nrFaktury);
      return;
    }
    const std::string numer = numerVatUE(karta->second);
    if (numer.empty()) {
      // Without the counterparty's VAT number of another EU state the document is no intra-EU
      // supply or acquisition the statement can list (art. 42 ust. 1 pkt 1, art. 100 ust. 8).
      wynik.komunikaty.push_back(komunikatBezNumeruVatUE(kontrahent, nrKontrah, nrFaktury));
      return;
    }
    // The country is normalised for the key, while the row keeps it as the card has it. Cards "DE"
    // with "DE 123-456" and "de" with "123456" both give "DE123456" and so share a row.
    const auto klucz =
        std::make_pair(rodzaj, core::upper(core::trim(karta->second.kodKraju)) + numer);
    if (auto it = wiersze.find(klucz); it != wiersze.end()) {
      TZestawienieVatUE& w = wynik.wiersze[it->second];
      w.kwotaNett += netto - nbr;
      w.kwotaNbr += nbr;
      return;
    }
    TZestawienieVatUE w;
    w.rejestrSZ = rodzaj;
    w.kodKraju = karta->second.kodKraju;
    w.nrNip = karta->second.nrNip;
    w.nrKontrah = nrKontrah;
    w.kwotaNett = netto - nbr;
    w.kwotaNbr = nbr;
    w.nrKwartal = nrKwartal;
    w.nrMiesiac = nrMiesiac;
    w.kontrahent = kontrahent;
    w.adres = adres;
    // The size before push_back is the new row's index, so this line must come first.
    wiersze.emplace(klucz, wynik.wiersze.size());
    wynik.wiersze.push_back(std::move(w));
  }
};

}  // namespace

// Country "PL" with "pl 123-45" gives "PL12345" and then "12345". The prefix is cut only when
// something follows it. The casts to unsigned char are needed because isalnum and toupper are
// undefined for negative char values.
std::string numerVatUE(const KartaKontrahentaUE& k) {
  std::string n;
  for (char c : k.nrNip)
    if (std::isalnum(static_cast<unsigned char>(c)))
      n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string kraj = core::upper(core::trim(k.kodKraju));
  if (kraj.size() == 2 && n.size() > 2 && n.compare(0, 2, kraj) == 0) n.erase(0, 2);
  return n;
}

std::string komunikatBezNumeruVatUE(const std::string& kontrahent, long long nrKontrah,
                                    const std::string& nrFaktury) {
  return "Kontrahent  \"" + kontrahent + "\"  (karta nr " + std::to_string(nrKontrah) +
         ") nie ma numeru identyfikacyjnego VAT.\nDokument numer  :" + nrFaktury +
         "  nie został ujęty w zestawieniu.  Wpisz numer VAT kontrahenta na jego karcie; "
         "dostawa bez numeru nabywcy nie jest dostawą wewnątrzwspólnotową ze stawką 0 % "
         "(art. 42 ust. 1 pkt 1 ustawy).";
}

KartyKontrahentowUE wczytajKartyKontrahentowUE(db::Table& bKontrahent) {
  KartyKontrahentowUE karty;
  // A filter left on the table would hide cards, and their documents would then be reported as
  // having no counterparty.
  bKontrahent.setFilter("");
  bKontrahent.setFiltered(false);
  bKontrahent.open();
  try {
    // The references are taken once and give the values of whichever row the loop stands on. Of
    // two cards with one number, emplace keeps the first.
    db::Field& nr = bKontrahent.fieldByName("NrKontrah");
    db::Field& kraj = bKontrahent.fieldByName("KodKraju");
    db::Field& nip = bKontrahent.fieldByName("NrNip");
    for (bKontrahent.first(); !bKontrahent.eof(); bKontrahent.next())
      karty.emplace(nr.asInteger(), KartaKontrahentaUE{kraj.asString(), nip.asString()});
  } catch (...) {
    bKontrahent.close();
    throw;
  }
  bKontrahent.close();
  return karty;
}

ZebraneZestawienieVatUE zbierzZestawienieVatUE(db::Table& t, core::Period okres,
                                               const KartyKontrahentowUE& karty,
                                               const std::function<void(int)>& czytanyMiesiac) {
  Zbieranie z{karty, {}, {}, {}, {}};
  // One of the two period texts is filled and the other stays empty; each new row carries both,
  // and the copy into a statement later matches on them.
  const bool kwartal = okres.isQuarter();
  if (kwartal)
    z.nrKwartal = okres.numberText();
  else
    z.nrMiesiac = okres.monthText();
  CzytanieOkresuVat c;
  // The supplies and acquisitions of the period.
  c.wiersze = [&z](db::Table& m) -> std::function<void()> {
    // The fields are looked up here, outside the returned reader, so that reading a row needs no
    // search by name.
    db::Field* sz = &m.fieldByName("Rejestr_SZ");
    db::Field* nr = &m.fieldByName("NrKontrah");
    db::Field* kontrahent = &m.fieldByName("Kontrahent");
    db::Field* adres = &m.fieldByName("Adres");
    db::Field* faktura = &m.fieldByName("Nr_Faktury");
    db::Field* netto = &m.fieldByName("Kwota_NETT");
    db::Field* nbr = &m.fieldByName("Kwota_NBR");
    db::Field* nzw = &m.fieldByName("Kwota_NZW");
    // The field pointers are captured by value because the locals holding them are gone when the
    // reader runs; z is captured by reference and must outlive it.
    return [&z, sz, nr, kontrahent, adres, faktura, netto, nbr, nzw] {
      const std::string rodzaj = sz->asString();
      if (!dostawaLubNabycie(rodzaj)) return;
      // An exempt line beside an intra-EU supply is a supply in the country (P_10), not one of
      // part C.
      const Currency zwolniona = rodzaj == "D" ? nzw->asCurrency() : Currency{};
      // Both deductions meet here: a supply of 1000 net with 200 exempt and 300 of services is
      // passed as 800 and 300, and dolacz turns that into 500 of goods and 300 of services.
      z.dolacz(rodzaj, nr->asInteger(), kontrahent->asString(), adres->asString(),
               faktura->asString(), netto->asCurrency() - zwolniona, nbr->asCurrency());
    };
  };
  if (kwartal) c.czytanyMiesiac = czytanyMiesiac;
  // The failure message names the month's number, that of the month before the period too. The
  // month before the period may have no table at all (the books start with the period, the
  // previous year's December of a company starting in January included): nothing to carry.
  c.odczytany = [&z](const MiesiacOkresuVat& m, OdczytMiesiacaVat odczyt) {
    if (odczyt == OdczytMiesiacaVat::BrakPliku && m.wiersze != WierszeOkresuVat::Przeniesione)
      z.wynik.komunikaty.push_back(pominietyMiesiac(m.miesiac));
  };
  c.blad = [&z](const MiesiacOkresuVat& m, const std::exception& e) {
    z.wynik.komunikaty.push_back(pominietyMiesiac(m.miesiac, &e));
  };
  czytajOkresVat(t, t.folder(), okres, c);
  // The explicit move is needed, as returning a member of a local object would otherwise copy it.
  return std::move(z.wynik);
}

void zapiszZestawienieVatUE(db::Table& praca, const std::vector<TZestawienieVatUE>& wiersze) {
  while (!praca.isEmpty()) {
    praca.first();
    praca.remove();
  }
  for (const TZestawienieVatUE& w : wiersze) {
    try {
      praca.append();
      // The same key that uporzadkujZestawienieVatUE sorts by, so the table and the rows in memory
      // agree on the order.
      praca.fieldByName("Baza_Index").setAsString(w.bazaIndex());
      praca.fieldByName("Rejestr_SZ").setAsString(w.rejestrSZ);
      praca.fieldByName("KodKraju").setAsString(w.kodKraju);
      praca.fieldByName("NrNip").setAsString(w.nrNip);
      praca.fieldByName("NrKontrah").setAsInteger(w.nrKontrah);
      praca.fieldByName("Kwota_NETT").setAsCurrency(w.kwotaNett);
      praca.fieldByName("Kwota_NBR").setAsCurrency(w.kwotaNbr);
      praca.fieldByName("Nr_Kwartal").setAsString(w.nrKwartal);
      praca.fieldByName("Nr_Miesiac").setAsString(w.nrMiesiac);
      praca.fieldByName("Kontrahent").setAsString(w.kontrahent);
      praca.fieldByName("Adres").setAsString(w.adres);
      praca.post();
    } catch (const std::exception&) {
      if (praca.state() == db::DataSetState::Insert) praca.cancel();
      throw;
    }
  }
  praca.first();
}

std::vector<TZestawienieVatUE> wczytajZestawienieVatUE(db::Table& praca) {
  std::vector<TZestawienieVatUE> wiersze;
  for (praca.first(); !praca.eof(); praca.next()) {
    TZestawienieVatUE w;
    w.rejestrSZ = praca.fieldByName("Rejestr_SZ").asString();
    w.kodKraju = praca.fieldByName("KodKraju").asString();
    w.nrNip = praca.fieldByName("NrNip").asString();
    w.nrKontrah = praca.fieldByName("NrKontrah").asInteger();
    w.kwotaNett = praca.fieldByName("Kwota_NETT").asCurrency();
    w.kwotaNbr = praca.fieldByName("Kwota_NBR").asCurrency();
    w.nrKwartal = praca.fieldByName("Nr_Kwartal").asString();
    w.nrMiesiac = praca.fieldByName("Nr_Miesiac").asString();
    w.kontrahent = praca.fieldByName("Kontrahent").asString();
    w.adres = praca.fieldByName("Adres").asString();
    wiersze.push_back(std::move(w));
  }
  // Sorted again in memory, so the result does not depend on the order in which the table was
  // walked.
  uporzadkujZestawienieVatUE(wiersze);
  return wiersze;
}

// Keys compare as text, for example "DDE", "DFR", "NAT". Stability keeps rows of one kind and
// country in the order they came.
void uporzadkujZestawienieVatUE(std::vector<TZestawienieVatUE>& wiersze) {
  std::stable_sort(wiersze.begin(), wiersze.end(),
                   [](const TZestawienieVatUE& a, const TZestawienieVatUE& b) {
                     return a.bazaIndex() < b.bazaIndex();
                   });
}

// The statement is left unchanged until both refusals are passed. The rows are taken by value, so
// sorting does not disturb the caller's, and wziete points into that copy, which must not be
// reordered or resized afterwards.
WynikKopiowaniaVatUE kopiujZestawienieVatUE(TInformacjaVatUE& d,
                                            std::vector<TZestawienieVatUE> wiersze,
                                            int rokZestawienia) {
  WynikKopiowaniaVatUE w;
  const bool k = d.kwartalna();
  const std::string okres = d.numerOkresu();
  std::vector<const TZestawienieVatUE*> wziete;
  uporzadkujZestawienieVatUE(wiersze);
  // The test for an empty period keeps a statement without one from matching rows whose period
  // text is blank.
  for (const TZestawienieVatUE& r : wiersze)
    if (core::trim(k ? r.nrKwartal : r.nrMiesiac) == okres && !okres.empty()) wziete.push_back(&r);
  if (wziete.empty()) {
    w.komunikat = kBrakDanychVatUE;
    return w;
  }
  // The "1" merely completes a period so that the year can be read as a number; it serves
  // quarterly statements as well.
  if (core::Period::fromTexts(d.tekst("D_ROK"), "1").year() != rokZestawienia) {
    w.komunikat = "Zestawienie dostaw i nabyć przygotowano za rok " +
                  std::to_string(rokZestawienia) + ", a informacja VAT-UE dotyczy roku " +
                  core::trim(d.tekst("D_ROK")) + "!  Przygotuj zestawienie za właściwy rok ...";
    return w;
  }
  for (char g : kGrupyVatUE) wyczyscGrupeVatUE(d, g);
  std::map<char, int> nastepna{{'D', 1}, {'N', 1}, {'U', 1}};
  std::map<char, int> pominiete{{'D', 0}, {'N', 0}, {'U', 0}};
  // A full group leaves its counter alone and counts the row as left out: with 5 positions and 7
  // rows, positions 1 to 5 are filled, n stays at 6 and 2 are reported.
  auto wpisz = [&](char g, const TZestawienieVatUE& r, Currency kwota) {
    int& n = nastepna[g];
    if (n > liczbaPozycjiVatUE(g)) {
      ++pominiete[g];
      return;
    }
    d.ustawTekst(polePozycjiVatUE(g, n, "_Kraj"), r.kodKraju);
    d.ustawTekst(polePozycjiVatUE(g, n, "_NrNip"), r.nrNip);
    // Rounding comes after summing: documents of 100.40 and 100.40 give 200.80 and so 201, where
    // rounding each first would give 200.
    d.ustawKwote(polePozycjiVatUE(g, n, "_Kwota"), zaokraglijDoZlotych(kwota));
    ++n;
  };
  // One supply row can take two positions, one for goods and one for services, and a zero part
  // takes none. An acquisition is written even when its amount is zero.
  for (const TZestawienieVatUE* r : wziete) {
    if (r->rejestrSZ == "D" && r->kwotaNett != Currency{}) wpisz('D', *r, r->kwotaNett);
    if (r->rejestrSZ == "N") wpisz('N', *r, r->kwotaNett);
    if (r->rejestrSZ == "D" && r->kwotaNbr != Currency{}) wpisz('U', *r, r->kwotaNbr);
  }
  // Set even when rows were left out, so the caller must look at komunikat too.
  w.skopiowano = true;
  if (pominiete['D'] + pominiete['N'] + pominiete['U'] > 0)
    w.komunikat =
        "Zestawienie nie zmieściło się w informacji VAT-UE!  Pominięto pozycji:  dostaw "
        "towarów " +
        std::to_string(pominiete['D']) + ",  nabyć towarów " + std::to_string(pominiete['N']) +
        ",  usług " + std::to_string(pominiete['U']) + ".";
  return w;
}
