/*
 * Builds the XML document of a VAT-UE statement or of its correction, VAT-UEK, and hands it over
 * to be written. A statement lists its filled positions one by one, while a correction reads the
 * same fields as pairs of before and after. zapiszPlikVatUE checks the period and the tax office
 * first; the owner and payer are read and checked, and the document built, inside the function it
 * passes on.
 */
#include "vat_declarations/plik_vatue.h"

#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

std::string okresPlikuVatue(const TInformacjaVatUE& d) {
  return tylkoCyfry(d.tekst("D_ROK")) + "_" + tylkoCyfry(d.numerOkresu());
}

// The amount of a position as filed: whole złoty only, blank when none is stored.
std::string kwotaPozycjiPlikVatue(const TInformacjaVatUE& d, char grupa, int numer) {
  const std::string pole = polePozycjiVatUE(grupa, numer, "_Kwota");
  // An amount never stored gives empty text, not "0", so a missing amount stays distinguishable
  // from a zero one.
  if (!d.maWartosc(pole)) return {};
  const core::Currency k = d.kwota(pole);
  // A remainder means a fraction of a złoty: 250.00 is filed, 250.40 is refused with the position
  // named in the message.
  if (k.raw() % core::Currency::kScale != 0)
    throw BladDanychXml{"Kwota pozycji " + polePozycjiVatUE(grupa, numer, "") + " (" +
                        core::formatFloat("0.00", k) +
                        ") nie jest kwotą w pełnych złotych.  Popraw informację ..."};
  return kwotaXml(k);
}

// A blank field gives "1" and a marked one "2", the reverse of the yes/no positions of VAT-7,
// where a ticked box is "1".
std::string trojstronna(const TInformacjaVatUE& d, char grupa, int numer) {
  return core::trim(d.tekst(polePozycjiVatUE(grupa, numer, "_Trans"))).empty() ? "1" : "2";
}

// Element names of a group: "P_D" + "a", "b", "c", "d" (correction: "P_DB" / "P_DJ").
void pozycja(PlikXml& x, const TInformacjaVatUE& d, char grupa, int numer,
             const std::string& przedrostek) {
  const std::string p = "tns:" + przedrostek;
  x.element(p + "a", d.tekst(polePozycjiVatUE(grupa, numer, "_Kraj")));
  x.element(p + "b", d.tekst(polePozycjiVatUE(grupa, numer, "_NrNip")));
  x.element(p + "c", kwotaPozycjiPlikVatue(d, grupa, numer));
  // Group U has no fourth element, so its _Trans field is not read.
  if (grupa != 'U') x.element(p + "d", trojstronna(d, grupa, numer));
}

// Every letter other than D and N falls into Grupa3; a new group letter would need its own branch
// here.
std::string grupaXml(char grupa) {
  return grupa == 'D' ? "tns:Grupa1" : grupa == 'N' ? "tns:Grupa2" : "tns:Grupa3";
}

}  // namespace

// D_Rodzaj1 wins when both boxes are ticked, and with neither ticked the owner is not treated as a
// natural person.
bool osobaFizycznaVatUE(const TInformacjaVatUE& d) {
  return core::trim(d.tekst("D_Rodzaj1")).empty() && !core::trim(d.tekst("D_Rodzaj2")).empty();
}

std::string podfolderBiuraVatUE(const TInformacjaVatUE& d) {
  return "VAT_" + okresPlikuVatue(d);
}

std::string nazwaPlikuVatUE(const TInformacjaVatUE& d) {
  // The prefix keeps a correction from taking the name of the statement it corrects: both share
  // the folder, the period, the NIP and the name key.
  return std::string(d.korekta() ? "VATUEK_" : "VATUE_") + okresPlikuVatue(d) + "_" +
         tylkoCyfry(d.tekst("P_NIP")) + "_" + kluczNazwyPlikuXml(d.tekst("D_Nazwa1")) + ".XML";
}

PlikXml plikInformacjiVatUE(const TInformacjaVatUE& d, const std::optional<PodatnikXml>& podatnik,
                            const PlatnikXml& platnik) {
  // Decides the schema, the form code and the layout of the positions together; a mixture would
  // not match either form.
  const bool korekta = d.korekta();
  PlikXml x;
  x.otworz(
      "tns:Deklaracja",
      {{"xmlns:etd", adresSchematu("/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/")},
       {"xmlns:tns",
        adresSchematu(korekta ? "/wzor/2013/06/18/1214/" : "/wzor/2013/06/18/1215/")}});
  x.otworz("tns:Naglowek");
  if (korekta)
    x.element("tns:KodFormularza", "VAT-UEK",
              {{"kodSystemowy", "VATUEK (3)"}, {"wersjaSchemy", "1-0E"}});
  else
    x.element("tns:KodFormularza", "VAT-UE",
              {{"kodSystemowy", "VAT-UE (3)"}, {"wersjaSchemy", "1-0E"}});
  x.element("tns:WariantFormularza", "3");
  x.element("tns:Rok", d.tekst("D_ROK"));
  x.element(d.kwartalna() ? "tns:Kwartal" : "tns:Miesiac", d.numerOkresu());
  // "1" in both cases: a correction is told apart by its form code and schema, not by this
  // element.
  x.element("tns:CelZlozenia", "1");
  x.element("tns:KodUrzedu", d.tekst("US_NazwaNr"));
  x.zamknij("tns:Naglowek");
  x.otworz("tns:Podmiot1", {{"rola", "Podatnik"}});
  podmiotXml(x, "etd:", osobaFizycznaVatUE(d), tylkoCyfry(d.tekst("P_NIP")), podatnik, platnik);
  x.zamknij("tns:Podmiot1");

  x.otworz("tns:PozycjeSzczegolowe");
  for (char g : kGrupyVatUE) {
    const std::string litera(1, g);
    if (!korekta) {
      for (int n = 1; n <= liczbaPozycjiVatUE(g); ++n) {
        // Blank positions are skipped, not treated as the end, so a gap in the list does not lose
        // what follows. Each filled one gets a group element of its own.
        if (!pozycjaWypelnionaVatUE(d, g, n)) continue;
        x.otworz(grupaXml(g));
        pozycja(x, d, g, n, "P_" + litera);
        x.zamknij(grupaXml(g));
      }
      continue;
    }
    // The pairs 01/02 .. 11/12: what was filed ("Było") and what it is now ("Jest"). A pair with
    // "Jest" alone adds a position left out of the filed statement, one with "Było" alone
    // removes it; the empty side is not written.
    for (int n = 1; n <= 11; n += 2) {
      // The odd number is the "Było" side and the next even one the "Jest" side: n = 3 compares
      // positions 03 and 04. Twelve positions per group are taken for granted here, whatever
      // liczbaPozycjiVatUE says. With both sides filled, one group element holds both, for group D
      // as P_DB and P_DJ.
      const bool bylo = pozycjaWypelnionaVatUE(d, g, n);
      const bool jest = pozycjaWypelnionaVatUE(d, g, n + 1);
      if (!bylo && !jest) continue;
      x.otworz(grupaXml(g));
      if (bylo) pozycja(x, d, g, n, "P_" + litera + "B");
      if (jest) pozycja(x, d, g, n + 1, "P_" + litera + "J");
      x.zamknij(grupaXml(g));
    }
  }
  x.zamknij("tns:PozycjeSzczegolowe");
  x.element("tns:Pouczenie",
            "Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność przewidziana w "
            "Kodeksie karnym skarbowym.");
  x.zamknij("tns:Deklaracja");
  return x;
}

bool okresPlikuVatUE(const TInformacjaVatUE& d) {
  return ostatniRokWariantu(d.tekst("D_ROK"), 2016);
}

WynikPlikuXml zapiszPlikVatUE(const TInformacjaVatUE& d, db::Table& bPodatnik, db::Table& bDawca) {
  if (!okresPlikuVatUE(d)) return {false, kOkresPlikuVatUE, {}};
  if (core::trim(d.tekst("US_NazwaNr")).empty()) return {false, kBrakKoduUrzedu, {}};
  return zapiszPlikDeklaracji(
      podfolderBiuraVatUE(d), nazwaPlikuVatUE(d),
      [&] {
        const PodmiotXml p = czytajPodmiotXml(osobaFizycznaVatUE(d), d.tekst("P_NIP"), bPodatnik,
                                              bDawca, {d.tekst("D_Nazwa1"), ""});
        // Runs before the document is built, so incomplete owner data is reported ahead of an
        // amount that is not whole złoty.
        sprawdzPodmiotXml(p);
        return plikInformacjiVatUE(d, p.podatnik, p.platnik);
      },
      d.korekta() ? kBladPlikuVatUEK : kBladPlikuVatUE, "VAT-UE");
}
