/*
 * Builds the XML document of a VAT-7 or VAT-7K declaration, with the VAT-ZD attachment nested in
 * it when one is due. zapiszPlikVat7 turns down an unsuitable period or a blank tax office, then
 * passes on a function that reads the owner, the payer and, only for an attachment, the correction
 * register. zVatZD is asked both when reading the register and when writing the document, so the
 * two steps agree on whether there is an attachment. Errors in the data are thrown from inside
 * that function.
 */
#include "vat_declarations/plik_vat7.h"

#include <vector>

#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

// A box counts as ticked when its field holds anything but blanks; the character itself does not
// matter.
bool zaznaczone(const TDeklaracjaVat7& d, const char* pole) {
  return !core::trim(d.tekst(pole)).empty();
}

// The VAT-ZD goes with the declaration only when a correction is made: P_67 "1" and at least one
// sheet counted. A count of 0 (every fetch without a bad debt) or P_67 "2" gives no attachment.
bool zVatZD(const TDeklaracjaVat7& d) {
  return zaznaczone(d, "D_Nalezn_T") && d.liczba("Zalaczn_ZD").value_or(0) > 0;
}

// Shared by the folder and the file name, so both carry the same period. Only digits are kept,
// which leaves no path separator from the stored text: year "2016" and month "03" give "2016_03".
std::string okresPliku(const TDeklaracjaVat7& d) {
  return tylkoCyfry(d.tekst("D_ROK")) + "_" +
         tylkoCyfry(d.kwartalna() ? d.tekst("D_KWARTAL") : d.tekst("D_MIESIAC"));
}

// The positions the form requires: written with 0 when their box is blank. The others are
// written only when they hold a value.
bool pozycjaWymagana(int numer) {
  // The numbers in the gaps, such as 21, 22, 31 or 53, are the optional ones: a blank 52 is filed
  // as 0, a blank 53 is not written.
  return (numer >= 15 && numer <= 20) || (numer >= 23 && numer <= 30) ||
         (numer >= 32 && numer <= 35) || numer == 39 || numer == 40 ||
         (numer >= 42 && numer <= 45) || numer == 52 || numer == 55;
}

// The amount of a position as filed: whole złoty only.
std::string kwotaPozycjiPlikVat7(const TDeklaracjaVat7& d, int numer, const char* pole) {
  // The raw value counts in units of 1/kScale złoty, so any remainder means a fraction. 1234.00
  // passes; 1234.50 leaves half of kScale and is refused instead of being rounded, so the file
  // cannot differ silently from the declaration. A negative amount is caught too, as its remainder
  // is also non-zero.
  const core::Currency k = d.kwota(pole);
  if (k.raw() % core::Currency::kScale != 0)
    throw BladDanychXml{"Kwota pozycji P_" + std::to_string(numer) + " (" +
                        core::formatFloat("0.00", k) +
                        ") nie jest kwotą w pełnych złotych.  Popraw deklarację ..."};
  return kwotaXml(k);
}

constexpr const char* kPouczenie1 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 52 lub wpłacenia jej w "
    "niepełnej wysokości, niniejsza deklaracja stanowi podstawę do wystawienia tytułu "
    "wykonawczego zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu "
    "egzekucyjnym w administracji (Dz. U. z 2014 r. poz. 1619, z późn. zm.).";
constexpr const char* kPouczenie2 =
    "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie "
    "grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";

void zalacznikVatZD(PlikXml& x, const ZestawienieVatZD& zd) {
  x.otworz("Zalaczniki");
  x.otworz("vzd:Wniosek_VAT-ZD",
           {{"xmlns:vzd", adresSchematu("/xml/schematy/dziedzinowe/mf/2013/01/10/eD/VATZD/")}});
  x.otworz("vzd:Naglowek");
  x.element("vzd:KodFormularza", "VAT-ZD",
            {{"kodSystemowy", "VAT-ZD (1)"}, {"wersjaSchemy", "1-0E"}});
  x.element("vzd:WariantFormularza", "1");
  x.zamknij("vzd:Naglowek");
  x.otworz("vzd:PozycjeSzczegolowe");
  for (const PozycjaVatZD& p : zd.pozycje) {
    x.otworz("vzd:P_B", {{"typ", "G"}});
    x.element("vzd:P_BB", p.kontrahent + " " + p.adres);
    x.element("vzd:P_BC", tylkoCyfry(p.nrNip));
    x.element("vzd:P_BD1", p.nrFaktury);
    x.element("vzd:P_BD2", dataXml(p.wystawiono));
    x.element("vzd:P_BE", dataXml(p.platnosc));
    x.element("vzd:P_BF", kwotaXml(p.netto));
    x.element("vzd:P_BG", kwotaXml(p.vat));
    x.zamknij("vzd:P_B");
  }
  // The totals depend on `saWiersze`, not on `pozycje` being filled, so the two are decided
  // separately; without the flag P_10 and P_11 are absent, not 0.
  if (zd.saWiersze) {
    x.element("vzd:P_10", kwotaXml(zd.sumaNetto));
    x.element("vzd:P_11", kwotaXml(zd.sumaVat));
  }
  x.zamknij("vzd:PozycjeSzczegolowe");
  x.zamknij("vzd:Wniosek_VAT-ZD");
  x.zamknij("Zalaczniki");
}

}  // namespace

std::string podfolderBiuraVat7(const TDeklaracjaVat7& d) {
  return "VAT_" + okresPliku(d);
}

std::string nazwaPlikuVat7(const TDeklaracjaVat7& d) {
  return "VAT7_" + okresPliku(d) + "_" + tylkoCyfry(d.tekst("P_NIP")) + "_" +
         kluczNazwyPlikuXml(d.tekst("D_Nazwa1")) + ".XML";
}

PlikXml plikDeklaracjiVat7(const TDeklaracjaVat7& d, const std::optional<PodatnikXml>& podatnik,
                           const PlatnikXml& platnik, const ZestawienieVatZD& zd) {
  const bool k = d.kwartalna();
  PlikXml x;
  x.otworz("Deklaracja",
           {{"xmlns", adresSchematu(k ? "/wzor/2016/01/18/3119/" : "/wzor/2016/01/18/3120/")}});
  x.otworz("Naglowek");
  if (k)
    x.element("KodFormularza", "VAT-7K",
              {{"kodSystemowy", "VAT-7K (10)"},
               {"kodPodatku", "VAT"},
               {"rodzajZobowiazania", "Z"},
               {"wersjaSchemy", "1-0E"}});
  else
    x.element("KodFormularza", "VAT-7",
              {{"kodPodatku", "VAT"},
               {"kodSystemowy", "VAT-7 (16)"},
               {"rodzajZobowiazania", "Z"},
               {"wersjaSchemy", "1-0E"}});
  x.element("WariantFormularza", k ? "10" : "16");
  // A correction needs CelKorekta ticked and CelZlozeni blank. With both ticked, or neither, the
  // declaration goes out as a first filing, "1".
  const bool korekta = !zaznaczone(d, "CelZlozeni") && zaznaczone(d, "CelKorekta");
  x.element("CelZlozenia", korekta ? "2" : "1", {{"poz", "P_7"}});
  x.element("Rok", d.tekst("D_ROK"));
  if (k)
    x.element("Kwartal", d.tekst("D_KWARTAL"));
  else
    x.element("Miesiac", d.tekst("D_MIESIAC"));
  x.element("KodUrzedu", d.tekst("US_NazwaNr"));
  x.zamknij("Naglowek");

  x.otworz("Podmiot1", {{"rola", "Podatnik"}});
  // The same test chooses which owner data zapiszPlikVat7 reads; change both together, or the data
  // read will not suit the kind of person written here.
  const bool fizyczna = !zaznaczone(d, "D_Rodzaj1") && zaznaczone(d, "D_Rodzaj2");
  podmiotXml(x, "", fizyczna, tylkoCyfry(d.tekst("P_NIP")), podatnik, platnik);
  x.zamknij("Podmiot1");

  x.otworz("PozycjeSzczegolowe");
  // Elements come out in the order of kPozycjeVat7, so that table sets the sequence in the file.
  for (const auto& [numer, pole] : kPozycjeVat7)
    if (d.maWartosc(pole) || pozycjaWymagana(numer))
      x.element("P_" + std::to_string(numer), kwotaPozycjiPlikVat7(d, numer, pole));
  // These boxes are written only when ticked, unlike the yes/no answers below, which are always
  // present as "1" or "2".
  const std::pair<int, const char*> informacje[] = {
      {60, "Informa_F2"}, {61, "Informa_F3"}, {62, "Informa_F4"}, {63, "Informa_F5"}};
  for (const auto& [numer, pole] : informacje)
    if (zaznaczone(d, pole)) x.element("P_" + std::to_string(numer), "1");
  const std::pair<int, const char*> takNie[] = {
      {64, "D_Nalicz_T"}, {65, "D_Zwrot1"}, {66, "D_Zwrot3"}, {67, "D_Nalezn_T"}};
  for (const auto& [numer, pole] : takNie)
    x.element("P_" + std::to_string(numer), zaznaczone(d, pole) ? "1" : "2");
  // A default Date means no date was filled in, and P_73 is then left out.
  if (d.data("Wypelniono") != core::Date{}) x.element("P_73", dataXml(d.data("Wypelniono")));
  x.zamknij("PozycjeSzczegolowe");
  x.element("Pouczenie1", kPouczenie1);
  x.element("Pouczenie2", kPouczenie2);
  if (zVatZD(d)) zalacznikVatZD(x, zd);
  x.zamknij("Deklaracja");
  return x;
}

// A period that is neither a quarter nor a month is refused as well. June 2016 and the second
// quarter pass, July 2016 and the third quarter do not.
bool okresPlikuVat7(const TDeklaracjaVat7& d) {
  const core::Period okres = d.okres();
  if (okres.year() != 2016) return false;
  // The next variants serve the settlements from July 2016 and from the third quarter.
  return okres.isQuarter() ? okres.quarter() <= 2 : okres.isMonth() && okres.month() <= 6;
}

WynikPlikuVat7 zapiszPlikVat7(const TDeklaracjaVat7& d, db::Table& bPodatnik, db::Table& bDawca,
                              db::Table& bKorektaVAT, bool metodaKasowa) {
  // Both refusals come before any table is read.
  if (!okresPlikuVat7(d)) return {false, kOkresPlikuVat7, {}};
  if (core::trim(d.tekst("US_NazwaNr")).empty()) return {false, kBrakKoduUrzedu, {}};
  return zapiszPlikDeklaracji(
      podfolderBiuraVat7(d), nazwaPlikuVat7(d),
      [&] {
        const PodmiotXml podmiot =
            czytajPodmiotXml(!zaznaczone(d, "D_Rodzaj1") && zaznaczone(d, "D_Rodzaj2"),
                             d.tekst("P_NIP"), bPodatnik, bDawca, {d.tekst("D_Nazwa1"), ""});
        // Stays empty when no attachment is due, and the correction register is then not touched,
        // so a fault in that table cannot stop a declaration that does not need it.
        ZestawienieVatZD zd;
        if (zVatZD(d)) {
          // Whatever fails while the register is read becomes an error naming its file. Going on
          // with an empty `zd` would file a declaration that counts VAT-ZD sheets but lists
          // nothing.
          try {
            zd = zestawienieVatZD(bKorektaVAT, d, metodaKasowa);
          } catch (const std::exception&) {
            throw BladOdczytuXml{core::fileNameOf(bKorektaVAT.path())};
          }
        }
        // Checked after the register is read, so an unreadable register is reported ahead of
        // incomplete owner data.
        sprawdzPodmiotXml(podmiot);
        return plikDeklaracjiVat7(d, podmiot.podatnik, podmiot.platnik, zd);
      },
      kBladPlikuVat7, d.kwartalna() ? "VAT-7K" : "VAT-7");
}
