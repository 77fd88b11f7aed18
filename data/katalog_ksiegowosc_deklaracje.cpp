// Layouts of the declaration tables and the special registers.
#include <string>

#include "data/katalog.h"

namespace {

// Every table of this group lies in the company folder; the indexes are optional.
OpisTabeli tabelaDeklaracje(const std::string& nazwa, const std::string& plik,
                            const std::string& pola, int dlugosc,
                            std::vector<db::IndexDef> indeksy = {}) {
  return nowyOpisTabeli(nazwa, plik, FolderTabeli::Firmy, pola, dlugosc, std::move(indeksy));
}

// Pads to two digits, 7 to "07" and 12 to "12", so the numbered field names of a group have equal
// length. "KwSp_Dos" with its number is exactly 10 characters, the classic dBase limit for a field
// name.
std::string dwieCyfry(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// "<p>01:F" .. "<p>13:F"
std::string trzynascie(const std::string& p) {
  std::string opis;
  for (int i = 1; i <= 13; ++i) opis += p + dwieCyfry(i) + ":F ";
  return opis;
}

// The blank at the end is required, because callers append the next group directly. Without it
// "DM1_Strata:F" and "DM2_Nazwa:C40" would merge into one item, whose type is then rejected.
std::string wynikFinansowy(const std::string& p) {
  return p + "_Udzial:F " + p + "_Przych:F " + p + "_Koszty:F " + p + "_Dochod:F " + p +
         "_Strata:F ";
}

// A business with its identification (groups AB1..AB6, DK3, DK4).
std::string dzialalnosc(const std::string& p) {
  // With a three-character prefix a suffix has seven characters left of dBase's ten, which is why
  // "Miejsce" stands without the underscore the shorter suffixes have.
  return p + "_NIP:C13 " + p + "_Regon:C14 " + p + "_Nazwa:C40 " + p + "Miejsce:C40 " +
         wynikFinansowy(p);
}

// A rental source (groups AC1..AC6).
std::string najem(const std::string& p) {
  return p + "_Nazwa:C40 " + p + "Miejsce:C40 " + wynikFinansowy(p);
}

// The results of `wynikFinansowy` without the _Udzial field; used for AB7 and AC7, which close the
// runs of six numbered groups.
std::string sumaFinansowa(const std::string& p) {
  return p + "_Przych:F " + p + "_Koszty:F " + p + "_Dochod:F " + p + "_Strata:F ";
}

// Adds to the identification a permit text, two dates and three one-character marks, then the five
// results and two further amounts. Name and place are 60 wide here, against 40 in `dzialalnosc`.
std::string zryczaltowana(const std::string& p) {
  return p + "_NIP:C13 " + p + "_Regon:C14 " + p + "_Nazwa:C60 " + p + "Miejsce:C60 " + p +
         "Zezwole:C25 " + p + "_Wydano:D " + p + "Rozpocz:D " + p + "_Zasad1:C1 " + p +
         "_Zasad2:C1 " + p + "_Zasad3:C1 " + wynikFinansowy(p) + p + "_DochZw:F " + p + "_Kwota:F ";
}

// Joins fixed items and generated groups into one field list. The order of the appends is the
// order of the fields in the record, so the groups are not sorted by name: DK1 and DK2 come long
// before DK3 and DK4. A group added twice would repeat its field names.
std::string deklaracjaPit5() {
  std::string opis =
      "P_NIP:C13 D_MIESIAC:C2 D_ROK:C4 Kwota_Proc:C1 Procent:F US_Nazwa0:C60 P_Nazwis:C25 "
      "P_Imie1:C25 P_Urodziny:D P_Kraj:C25 P_Wojewodz:C25 P_Powiat:C25 P_Gmina:C25 "
      "P_Ulica:C25 P_NrDomu:C5 P_NrMiesz:C5 P_Miejscow:C25 P_KodPocz:C6 P_Poczta:C25 "
      "DC1_Przych:F DC1_Koszty:F DC1_Dochod:F DC1_Strata:F DC2_Przych:F DC2_Koszty:F "
      "DC2_Dochod:F DC2_Strata:F DC3_Przych:F DC3_Koszty:F DC3_Dochod:F DC3_Strata:F "
      "DD1Dochod1:F DD1Dochod2:F DD1Dochod3:F DD1Dochod4:F DE1Skladki:F DE1_Odlicz:F "
      "DE2_Wydat1:F DE2_Wydat2:F DE3_Wydat1:F DE3_Wydat2:F DE4_Wydat1:F DE4_Wydat2:F "
      "DE5_Wydat1:C40 DE5_Wydat2:F DF1_Wydat1:F DF1_Wydat2:F DG1_Dochod:F DH1_Dochod:F "
      "DI1_Podst1:F DI1_Podst2:F DJ1Podatek:F DJ2Zdrowot:F DJ2UlgiInw:F DJ2UlgiSzk:F "
      "DJ3_NrDec:C25 DJ3_DatDec:D DJ3_KwDec:F DJ4Podatek:F DJ4ZalPopr:F DJ4ZalMies:F "
      "DJ4ZalSuma:F DJ5RemLikw:F DJ5Podatek:F DJ5Odsetki:F ";
  opis += dzialalnosc("DK1") + dzialalnosc("DK2");
  opis += zryczaltowana("DL1") + zryczaltowana("DL2");
  opis += najem("DM1") + najem("DM2");
  opis +=
      "InfoPit5a:C2 InfoPit5b:C2 InfoPit5x:C2 InfoReman:C2 D_Imie:C25 D_Nazwisko:C25 "
      "Wypelniono:D Od_Pit5A:D Do_Pit5A:D ";
  // Gives the prefixes AB1 to AB6; AB7 follows separately because it has only the four totals and
  // no identification.
  for (int g = 1; g <= 6; ++g) opis += dzialalnosc("AB" + std::to_string(g));
  opis += sumaFinansowa("AB7");
  for (int g = 1; g <= 6; ++g) opis += najem("AC" + std::to_string(g));
  opis += sumaFinansowa("AC7");
  opis += "CzyLiniowy:C1 DE5_Wydat0:C40 DJ2_InneOp:C40 DJ2_InneKw:F ";
  opis += dzialalnosc("DK3") + dzialalnosc("DK4");
  // Four runs of 13 Float fields, 52 in all, from KwSp_Dos01 to KwZd_Zap13.
  opis += trzynascie("KwSp_Dos") + trzynascie("KwSp_Zap") + trzynascie("KwZd_Dos") +
          trzynascie("KwZd_Zap");
  // The last item has no blank after it, so anything appended later must begin with one.
  opis +=
      "Notatki_1:C80 Notatki_2:C80 Notatki_3:C80 Remanent_0:F Remanent_1:F Remanent_2:F "
      "PK1_Przych:F PK1_Koszty:F PK2_Przych:F PK2_Koszty:F PK3_Przych:F PK3_Koszty:F "
      "PK4_Przych:F PK4_Koszty:F PM1_Przych:F PM1_Koszty:F PM2_Przych:F PM2_Koszty:F "
      "PJ4ZalSuma:F";
  return opis;
}

// The literals are joined as they stand, so each line but the last must end in a blank.
// "P_Ulica:C25" run together with "P_NrDomu:C5" would leave a width followed by letters and throw
// while the catalogue is built, which stops lookups of every table, not just this one.
constexpr const char* kDeklaracjaVat7 =
    "P_NIP:C13 D_MIESIAC:C2 D_ROK:C4 US_Nazwa0:C60 D_Rodzaj1:C1 D_Rodzaj2:C1 D_Nazwa1:C60 "
    "D_Nazwa2:C60 P_Kraj:C25 P_Wojewodz:C25 P_Powiat:C25 P_Gmina:C25 P_Ulica:C25 "
    "P_NrDomu:C5 P_NrMiesz:C5 P_Miejscow:C25 P_KodPocz:C6 P_Poczta:C25 "
    "DC1_Netto:F DC2_Netto:F DC2A_Netto:F DC3_Netto:F DC41Stawka:C2 DC41_Netto:F DC41_Vat:F "
    "DC42Stawka:C2 DC42_Netto:F DC42_Vat:F DC5_Netto:F DC5_Vat:F DC6_Netto:F DC6_Vat:F "
    "DC7_Netto:F DC7_Vat:F DC8_Vat:F DC9_Netto:F DC9_Vat:F DD11_Przen:F DD12_Przen:F "
    "DD21_Netto:F DD21_Vat:F DD22_Netto:F DD22_Vat:F DD23_Netto:F DD23_Vat:F DD24_Netto:F "
    "DD24_Vat:F DD31_Netto:F DD31_Vat:F DD32_Netto:F DD32_Vat:F DD33_Netto:F DD33_Vat:F "
    "DD34_Netto:F DD34_Vat:F DD4_Netto:F DD41_Vat:F DD42_Vat:F DD43_Vat:F DE1_Vat:F "
    "DE2_Vat:F DE3_Vat:F DE4_Vat:F DE5_Vat:F DE6_Vat:F DE7_Vat:F DE8_Vat:F DE9_Vat:F "
    "D_Zwrot1:C1 D_Zwrot2:C1 D_Imie:C25 D_Nazwisko:C25 Wypelniono:D CelZlozeni:C1 "
    "CelKorekta:C1 MC1_Netto:F MC2_Netto:F MC2_Vat:F MC3_Netto:F MC3_Vat:F MC4_Netto:F "
    "MC4_Vat:F MC5_Vat:F MD1_Netto:F MD1_Vat:F MD2_Netto:F MD2_Vat:F MD3_Vat:F MD4_Vat:F "
    "MD5_Vat:F Informa_F1:C1 Informa_F2:C1 Informa_F3:C1 Informa_F4:C1 Informa_F5:C1 "
    "MD6_Vat:F MD7_Vat:F D_Zwrot3:C1 D_Zwrot4:C1 D_Telefon:C20 DeklaVat7K:C1 D_KWARTAL:C1 "
    "MD8_Vat:F Notatki_1:C80 Notatki_2:C80 Notatki_3:C80 MC6_Netto:F MC6_Vat:F MD9_Vat:F "
    "MC7_Netto:F MC8_Netto:F MC8_Vat:F US_NazwaNr:C4 P_Kraj_Nr:C2 D_Nalicz_T:C1 "
    "D_Nalicz_N:C1 D_Nalezn_T:C1 D_Nalezn_N:C1 Zalaczn_ZD:W";

// Row groups of the VAT-UE statement: prefix, the numbers from..to, four fields each.
std::string grupyVatUE(char przedrostek, int od, int doNumeru) {
  // Both ends of the range are included, and a start above the end gives an empty text. For 'D', 1
  // to 2 the items run from D01_Kraj to D02_Trans. The prefix is a char, which joins correctly
  // because dwieCyfry returns a string and not a number.
  std::string opis;
  for (int n = od; n <= doNumeru; ++n) {
    const std::string p = przedrostek + dwieCyfry(n);
    opis += p + "_Kraj:C2 " + p + "_NrNip:C13 " + p + "_Kwota:Y " + p + "_Trans:C1 ";
  }
  return opis;
}

// The groups are laid down in pieces between other fields. Together the pieces number D and N from
// 1 to 71 and U from 1 to 66, without gaps or repeats; an overlap would define the same field
// twice. Merging the pieces into single ranges would keep the names but change the order of the
// fields in the record.
std::string informacjaVatUE() {
  std::string opis =
      "P_NIP:C13 D_KWARTAL:C1 D_ROK:C4 US_Nazwa0:C60 D_Rodzaj1:C1 D_Rodzaj2:C1 D_Nazwa1:C60 "
      "D_Nazwa2:C60 P_Kraj:C25 P_Wojewodz:C25 P_Powiat:C25 P_Gmina:C25 P_Ulica:C25 "
      "P_NrDomu:C5 P_NrMiesz:C5 P_Miejscow:C25 P_KodPocz:C6 P_Poczta:C25 ";
  opis += grupyVatUE('D', 1, 12) + grupyVatUE('N', 1, 9);
  opis +=
      "D_VatUE_A:C2 D_VatUE_B:C2 D_Imie:C25 D_Nazwisko:C25 D_Telefon:C20 Wypelniono:D "
      "Notatki_1:C80 Notatki_2:C80 Notatki_3:C80 D_MIESIAC:C2 DeklaVat7K:C1 D_VatUE_C:C2 ";
  opis += grupyVatUE('U', 1, 12) + grupyVatUE('D', 13, 59) + grupyVatUE('N', 10, 59) +
          grupyVatUE('U', 13, 58);
  opis += "Nr_VatUE_A:C2 Nr_VatUE_B:C2 Nr_VatUE_C:C2 US_NazwaNr:C4 P_Kraj_Nr:C2 ";
  opis += grupyVatUE('D', 60, 71) + grupyVatUE('N', 60, 71) + grupyVatUE('U', 59, 66);
  opis += "KorektaVAT:C1 NrZalaczn1:C2 NrZalaczn2:C2";
  return opis;
}

// NR_RELACJA opens this layout and the item layout below with the same type; both item tables
// carry an index on it, so the two definitions have to stay alike.
constexpr const char* kNaglowekVat27 =
    "NR_RELACJA:I MC_KWARTAL:C1 FORMULARZ:C2 VAT_INDEKS:C7 VAT_NR_NIP:C14 VAT_MIESIA:C2 "
    "VAT_ROK:C4 KOD_URZAD:C4 NAZWAURZAD:C62 CEL_ZLOZEN:C1 PODATNIK:C1 PELNANAZWA:C62 "
    "NUMERREGON:C14 NAZWISKO:C26 IMIE:C26 DATAURODZE:D NUMERPESEL:C11 KODKRAJU:C2 "
    "NAZWAKRAJU:C30 WOJEWODZTW:C26 POWIAT:C26 GMINA:C26 ULICA:C26 NRDOMU:C7 NRLOKALU:C7 "
    "MIEJSCOWOS:C26 KODPOCZTOW:C6 POCZTA:C26 FORM_0_V27:W FORM_1_V27:W RAZEM_TABC:Y "
    "RAZEM_TABD:Y H_IMIE:C26 H_NAZWISKO:C26 H_TELEFON:C26 WYPELNIONO:D NOTATKI_1:C80 "
    "NOTATKI_2:C80 NOTATKI_3:C80 DATA_DEKLA:D";

// One layout serves both DEK_V27C and DEK_V27D, so a change here alters both tables.
constexpr const char* kPozycjaVat27 =
    "NR_RELACJA:I NR_KOLEJNY:I ZMIANADAN0:C1 VAT_NRNIP0:C14 NAZWA_NAB0:C60 KWOTA_TRA0:Y";

}  // namespace

// Appends the entries to the list shared by all groups. Lookups stop at the first match, so a key
// or file name pattern here must not repeat one from another group.
void dodajTabeleDeklaracji(std::vector<OpisTabeli>& katalog) {
  // The length is the sum of the field widths plus one byte for dBase's deletion mark. The ten
  // `dzialalnosc` groups alone take 2070 of it: 107 characters of text and five Floats of 20 in
  // each.
  katalog.push_back(tabelaDeklaracje("PIT5", "PIT5{rok}.dBF", deklaracjaPit5(), 7398));
  katalog.push_back(tabelaDeklaracje("DEKVAT7", "DEKVAT7.dBF", kDeklaracjaVat7, 2184));
  // The 375 consists of 1 for the deletion mark, 280 of text, 16 for two dates, 18 for three Words
  // and 60 for three Floats.
  katalog.push_back(
      tabelaDeklaracje("RPCC", "RPCC{rok}.dBF",
                       "System_Nr:W System_Kpr:W Rejestr_KP:C1 NrKontrah:W Kontrahent:C60 "
                       "Adres:C60 NrNip:C13 Zdarzenie:C30 TypRejestr:C5 Nr_Faktury:C20 "
                       "Wystawiono:D Ksiegowano:D Zakup1:F StawkaPCC:F KwotaPCC:F "
                       "Uwagi:C60 PozycKwitu:C30 ZnakWyboru:C1",
                       375, {{"IWystawion", "WYSTAWIONO"}}));
  // Here 1 for the deletion mark, 68 of text and 8 for the date leave 6 for the single Word, which
  // gives 83. Changing a width means changing this number too.
  katalog.push_back(
      tabelaDeklaracje("MARZATAB", "MARZATAB.dBF",
                       "NumerMarza:W IndexMarza:C5 Opis_Marza:C30 Rodz_Marza:C1 Status:C1 "
                       "Ksiegowano:D Uwagi:C30 ZnakWyboru:C1",
                       83, {{"IMarzIndex", "IndexMarza"}}));
  // NumerMarza, IndexMarza and Rodz_Marza have the same types as in MARZATAB. The table has no
  // index. Its 495 is 1 + 206 of text + 24 for dates + 24 for four Words + 240 for twelve Floats.
  katalog.push_back(
      tabelaDeklaracje("MARZAREJ", "MARZAREJ.dBF",
                       "NumerMarza:W IndexMarza:C5 Rodz_Marza:C1 System_Nr:W System_Kpr:W "
                       "Rejestr_TN:C1 Rejestr_SZ:C1 Rejestr_KP:C1 NrKontrah:W "
                       "Kontrahent:C60 Adres:C60 NrNip:C13 Zdarzenie:C30 Nr_Faktury:C20 "
                       "Wystawiono:D Sprzedano:D Ksiegowano:D KwotaMarza:F VatStawka:F "
                       "VatSymbol:C3 Kwota_N22:F Kwota_V22:F Kwota_N7:F Kwota_V7:F "
                       "Kwota_N12:F Kwota_V12:F Kwota_N2:F Kwota_V2:F Kwota_N0K:F "
                       "Kwota_NBR:F Uwagi:C10 ZnakWyboru:C1",
                       495));
  // The 208 numbered groups fill 7488 of the 8224: each takes 2 + 13 + 20 + 1 = 36. One more group
  // therefore raises the length by 36.
  katalog.push_back(tabelaDeklaracje("DEKVATUE", "DEKVATUE.dBF", informacjaVatUE(), 8224));
  // The period summary of the VAT-UE function, created empty each time the function opens.
  katalog.push_back(
      tabelaDeklaracje("VAT_UE", "VAT_UE.DBF",
                       "Baza_Index:C3 Rejestr_SZ:C1 KodKraju:C2 NrNip:C13 NrKontrah:W "
                       "Kwota_NETT:Y Kwota_NBR:Y Nr_Kwartal:C1 Nr_Miesiac:C2 Kontrahent:C60 "
                       "Adres:C60",
                       189, {{"IndexVatUE", "Baza_Index"}}));
  // The record lengths of the VAT-27 tables are not fixed: they follow the engine's Integer.
  katalog.push_back(
      tabelaDeklaracje("DEK_V27", "DEK_V27.dBF", kNaglowekVat27, 0, {{"IndexVAT", "VAT_INDEKS"}}));
  // Both item tables get the same two tags, one on the relation number and one on the tax number.
  const std::vector<db::IndexDef> indeksyPozycji = {{"IndexNRR", "NR_RELACJA"},
                                                    {"IndexKOD", "VAT_NRNIP0"}};
  katalog.push_back(tabelaDeklaracje("DEK_V27C", "DEK_V27C.dBF", kPozycjaVat27, 0, indeksyPozycji));
  katalog.push_back(tabelaDeklaracje("DEK_V27D", "DEK_V27D.dBF", kPozycjaVat27, 0, indeksyPozycji));
}
