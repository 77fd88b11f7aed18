/*
 * Builds the XML document of a VAT-27 or VAT-27K statement and hands it over to be written under a
 * folder and file name made from its header. zapiszPlikVat27 first refuses an unsuitable period or
 * tax office code, then passes a function that reads the owner and payer, checks them and builds
 * the document. The two lists of positions are merged to one position per buyer on the way, while
 * the totals come from the header and are not added up from the rows.
 */
#include "vat_declarations/plik_vat27.h"

#include <map>

#include "data/pomocnicze.h"
#include "platform/core/text.h"

bool osobaFizycznaVat27(const TNaglowekVat27& n) {
  return core::trim(n.tekst("PODATNIK")) == "2";
}

std::string podfolderBiuraVat27(const TNaglowekVat27& n) {
  return "VAT27_" + tylkoCyfry(n.tekst("VAT_ROK")) + "_" + tylkoCyfry(n.tekst("VAT_MIESIA"));
}

std::string nazwaPlikuVat27(const TNaglowekVat27& n) {
  return "DeklaracjaVAT27_" + tylkoCyfry(n.tekst("VAT_ROK")) + "-" +
         tylkoCyfry(n.tekst("VAT_MIESIA")) + "_" + tylkoCyfry(n.tekst("VAT_NR_NIP")) + "_" +
         kluczNazwyPlikuXml(n.tekst("PELNANAZWA")) + ".XML";
}

namespace {

// The positions of a part, one per buyer: rows of one NIP (kluczNabywcyVat27) are summed into
// the first of them, marked as changed when one of them is.
std::vector<TPozycjaVat27> pozycjeNabywcow(const std::vector<TPozycjaVat27>& wiersze) {
  std::vector<TPozycjaVat27> pozycje;
  std::map<std::string, std::size_t> nabywcy;
  for (const TPozycjaVat27& w : wiersze) {
    // The map holds each buyer's index in `pozycje`. The size before the push is the index a new
    // buyer is about to get; for a known key emplace changes nothing and returns the earlier
    // index. Rows A 100, B 50, A 30 give A index 0 and B index 1, and the result is A 130, B 50 in
    // order of first appearance.
    const auto [it, nowy] = nabywcy.emplace(kluczNabywcyVat27(w.vatNrNip0), pozycje.size());
    if (nowy) {
      pozycje.push_back(w);
      continue;
    }
    // The reference holds only until the next push_back, which may move the elements, so it is
    // taken anew for each row.
    TPozycjaVat27& p = pozycje[it->second];
    p.kwotaTra0 += w.kwotaTra0;
    // The mark is only ever set: one changed row marks the whole position, and a later unmarked
    // row does not clear it. Name and NIP stay those of the buyer's first row.
    if (core::trim(w.zmianaDan0) == "X") p.zmianaDan0 = "X";
  }
  return pozycje;
}

void grupy(PlikXml& x, const std::vector<TPozycjaVat27>& wiersze, const std::string& czesc) {
  const std::string p = "tns:P_" + czesc;
  for (const TPozycjaVat27& w : pozycjeNabywcow(wiersze)) {
    x.otworz("tns:Grupa_" + czesc, {{"typ", "G"}});
    // P_C1 or P_D1 is left out altogether for an unchanged position; there is no value for "no
    // change".
    if (core::trim(w.zmianaDan0) == "X") x.element(p + "1", "1");
    x.element(p + "2", w.nazwaNab0);
    x.element(p + "3", tylkoCyfry(w.vatNrNip0));
    x.element(p + "4", kwotaXml(w.kwotaTra0));
    x.zamknij("tns:Grupa_" + czesc);
  }
}

}  // namespace

PlikXml plikInformacjiVat27(const TNaglowekVat27& n, const std::vector<TPozycjaVat27>& c,
                            const std::vector<TPozycjaVat27>& d,
                            const std::optional<PodatnikXml>& podatnik, const PlatnikXml& platnik) {
  // Picks the schema address, the form code and the name of the period element, which have to
  // agree with one another.
  const bool k = n.kwartalna();
  PlikXml x;
  x.otworz(
      "tns:Deklaracja",
      {{"xmlns:etd", adresSchematu("/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/")},
       {"xmlns:tns", adresSchematu(k ? "/wzor/2015/09/04/2566/" : "/wzor/2015/09/04/2565/")}});
  x.otworz("tns:Naglowek");
  x.element("tns:KodFormularza", "VAT-27",
            {{"kodSystemowy", k ? "VAT27K (1)" : "VAT-27 (1)"},
             {"kodPodatku", "VAT"},
             {"rodzajZobowiazania", "Z"},
             {"wersjaSchemy", "1-1E"}});
  x.element("tns:WariantFormularza", "1");
  x.element("tns:CelZlozenia", n.korekta() ? "2" : "1", {{"poz", "P_8"}});
  x.element("tns:Rok", n.tekst("VAT_ROK"));
  // VAT_MIESIA holds the month or the quarter, so only the element name differs.
  x.element(k ? "tns:Kwartal" : "tns:Miesiac", n.tekst("VAT_MIESIA"));
  x.element("tns:KodUrzedu", n.tekst("KOD_URZAD"));
  x.zamknij("tns:Naglowek");
  x.otworz("tns:Podmiot1", {{"rola", "Podatnik"}});
  podmiotXml(x, "tns:", osobaFizycznaVat27(n), tylkoCyfry(n.tekst("VAT_NR_NIP")), podatnik,
             platnik);
  x.zamknij("tns:Podmiot1");
  x.otworz("tns:PozycjeSzczegolowe");
  grupy(x, c, "C");
  x.element("tns:P_11", kwotaXml(n.kwota("RAZEM_TABC")));
  grupy(x, d, "D");
  x.element("tns:P_12", kwotaXml(n.kwota("RAZEM_TABD")));
  x.zamknij("tns:PozycjeSzczegolowe");
  x.element("tns:Pouczenie",
            "Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność przewidziana w "
            "Kodeksie karnym skarbowym.");
  x.zamknij("tns:Deklaracja");
  return x;
}

bool okresPlikuVat27(const TNaglowekVat27& n) {
  return ostatniRokWariantu(n.tekst("VAT_ROK"), 2016);
}

WynikPlikuXml zapiszPlikVat27(const TNaglowekVat27& n, const std::vector<TPozycjaVat27>& c,
                              const std::vector<TPozycjaVat27>& d, db::Table& bPodatnik,
                              db::Table& bDawca) {
  if (!okresPlikuVat27(n)) return {false, kOkresPlikuVat27, {}};
  if (core::length(core::trim(n.tekst("KOD_URZAD"))) != 4) return {false, kBrakKoduUrzedu, {}};
  return zapiszPlikDeklaracji(
      podfolderBiuraVat27(n), nazwaPlikuVat27(n),
      [&] {
        const PodmiotXml p =
            czytajPodmiotXml(osobaFizycznaVat27(n), n.tekst("VAT_NR_NIP"), bPodatnik, bDawca,
                             {n.tekst("PELNANAZWA"), n.tekst("NUMERREGON")});
        sprawdzPodmiotXml(p);
        return plikInformacjiVat27(n, c, d, p.podatnik, p.platnik);
      },
      kBladPlikuVat27, "VAT-27");
}
