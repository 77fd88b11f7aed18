// Layouts of the company configuration and of the program folder's control tables.
#include <string>

#include "data/katalog.h"
#include "data/tworzenie_ksiegowosc.h"

namespace {

// Describes the company's settings record and three control tables of the program folder, giving
// each of them but BIURO one starting row. dodajTabeleKonfiguracji calls the four builders in turn
// and appends what they return. Runs of similar fields are generated in loops, and for the print
// settings one step writes both the field and its starting value, so the two stay in agreement.
// The names of the operator rights come from nazwaPolaOperatora, which stands outside the unnamed
// namespace so that other code can form the same names.
OpisTabeli konfiguracjaFirmy() {
  // The number in a rate's name is only a label: Stawka12 starts as 3.0 and Stawka12_1 as 5.0. The
  // _1 set holds 23, 8, 5 and 0 beside the date 01-01-2011, the day the Polish VAT rates changed.
  // Fields left out of the row, such as R_poczatek or Parametr_6 to Parametr_9, get no starting
  // value here.
  OpisTabeli t = nowyOpisTabeli(
      "KONFIG", "KONFIG.DBF", FolderTabeli::Firmy,
      "Miesiac:C2 Rok:C4 System_Nr:W System_Kpr:W System_Spr:W System_Zak:W "
      "Path1:C30 Path2:C30 Path3:C30 Path4:C30 Path5:C30 "
      "Stawka22:F TakNie22:L Symbol22:C3 Stawka7:F TakNie7:L Symbol7:C3 "
      "Stawka12:F TakNie12:L Symbol12:C3 Stawka2:F TakNie2:L Symbol2:C3 "
      "Stawka0K:F TakNie0K:L Symbol0K:C3 Stawka0E:F TakNie0E:L Symbol0E:C3 "
      "StawkaZW:F TakNieZW:L SymbolZW:C3 StawkaBR:F TakNieBR:L SymbolBR:C3 "
      "FirmaDruk:C30 MiastoDruk:C30 NaFaktura1:C40 NaFaktura2:C40 NaFaktura3:C40 "
      "NaFaktura4:C40 NaFaktura5:C40 NaFaktura6:C40 NaFaktura7:C20 "
      "System_Tow:W System_Fak:W NrFaktury:W OpisNumeru:C14 DniZwloki:W Uprawniona:C25 "
      "StFaktura1:C70 StFaktura2:C70 StFaktura3:C70 "
      "NaDokKpKw1:C40 NaDokKpKw2:C40 NaDokKpKw3:C40 NaDokKpKw4:C40 "
      "KpDokument:W KpOpisNr:C14 KwDokument:W KwOpisNr:C14 Ekran_Druk:L "
      "R_poczatek:F R_koniec:F Ustaw_Date:C1 Wydruk_A3:C1 Wydruk_C_P:C1 KwotaZero:C4 "
      "IndexKontr:C1 NettoBruto:C1 DzienCzyMc:C1 Naglowek:C1 MaPodatnik:C1 Wydruk_A3L:C1 "
      "UmDokument:W UmOpisNr:C14 DeklaVat7K:C1 SymbWaluty:C3 DzieWaluty:W CzyDupleks:C1 "
      "IleDupleks:W JakiSystem:C1 Wydruk_A4L:C1 Fak_Platno:C1 Fak_Ksiega:C1 Nr_Rejestr:C1 "
      "KreskaKPiR:C1 WyFont_A3L:W Parametr_0:C1 Parametr_1:C1 Parametr_2:C1 Parametr_3:C1 "
      "Parametr_4:C1 Parametr_5:C1 Parametr_6:C1 Parametr_7:C1 Parametr_8:C1 Parametr_9:C1 "
      "WyFont_A3P:W WyFont_K_L:W WyFont_K_P:W WyFont_R_L:W WyFont_R_P:W "
      "Stawka22_1:F Symbol22_1:C3 Stawka7_1:F Symbol7_1:C3 Stawka12_1:F Symbol12_1:C3 "
      "Stawka2_1:F Symbol2_1:C3 DataNowe_1:D",
      1409);
  // Miesiac and Rok come from the working period when the record is written.
  t.wiersze = {{
      {"System_Nr", "1"},    {"System_Kpr", "1"},          {"System_Spr", "1"},
      {"System_Zak", "1"},   {"Stawka22", "22.0"},         {"TakNie22", "T"},
      {"Symbol22", "22%"},   {"Stawka7", "7.0"},           {"TakNie7", "T"},
      {"Symbol7", "7%"},     {"Stawka12", "3.0"},          {"TakNie12", "F"},
      {"Symbol12", "3%"},    {"Stawka2", "0.0"},           {"TakNie2", "F"},
      {"Symbol2", "   "},    {"Stawka0K", "0.0"},          {"TakNie0K", "T"},
      {"Symbol0K", "0%K"},   {"Stawka0E", "0.0"},          {"TakNie0E", "F"},
      {"Symbol0E", "0%E"},   {"StawkaZW", "0.0"},          {"TakNieZW", "T"},
      {"SymbolZW", "ZW."},   {"StawkaBR", "0.0"},          {"TakNieBR", "F"},
      {"SymbolBR", "NIE"},   {"System_Tow", "1"},          {"System_Fak", "1"},
      {"NrFaktury", "1"},    {"DniZwloki", "7"},           {"KpDokument", "1"},
      {"KpOpisNr", "/KP"},   {"KwDokument", "1"},          {"KwOpisNr", "/KW"},
      {"Ekran_Druk", "T"},   {"Ustaw_Date", "B"},          {"Wydruk_A3", "L"},
      {"Wydruk_C_P", "P"},   {"KwotaZero", "."},           {"IndexKontr", "S"},
      {"NettoBruto", "N"},   {"DzienCzyMc", "D"},          {"Naglowek", "0"},
      {"MaPodatnik", "_"},   {"Wydruk_A3L", "N"},          {"UmDokument", "1"},
      {"UmOpisNr", "/U"},    {"DeklaVat7K", "M"},          {"DzieWaluty", "1"},
      {"CzyDupleks", "N"},   {"IleDupleks", "2"},          {"JakiSystem", "D"},
      {"Wydruk_A4L", "N"},   {"Fak_Platno", "T"},          {"Fak_Ksiega", "T"},
      {"Nr_Rejestr", "N"},   {"KreskaKPiR", "N"},          {"WyFont_A3L", "9"},
      {"Parametr_0", "N"},   {"Parametr_1", "N"},          {"Parametr_2", "T"},
      {"Parametr_3", "T"},   {"Parametr_4", "N"},          {"Parametr_5", "N"},
      {"WyFont_A3P", "8"},   {"WyFont_K_L", "7"},          {"WyFont_K_P", "8"},
      {"WyFont_R_L", "7"},   {"WyFont_R_P", "8"},          {"Stawka22_1", "23.0"},
      {"Symbol22_1", "23%"}, {"Stawka7_1", "8.0"},         {"Symbol7_1", "8%"},
      {"Stawka12_1", "5.0"}, {"Symbol12_1", "5%"},         {"Stawka2_1", "0.0"},
      {"Symbol2_1", "   "},  {"DataNowe_1", "01-01-2011"},
  }};
  return t;
}

// The layout text and the starting row grow side by side, and the helpers below change both by
// reference. The order of the calls is thus the order of the fields in the record. The length 699
// does not follow by itself: a version tag adds 10, each page 2 × 6 = 12 and each single mark 1.
OpisTabeli konfiguracjaDrukow() {
  std::string opis =
      "PP_MarLeft:W PP_MarTop:W PPPMarLeft:W PPPMarTop:W PPZMarLeft:W PPZMarTop:W "
      "P0_MarSpr:C32 P1_MarSpr:C32 P2_MarSpr:C32 P3_MarSpr:C32 P4_MarSpr:C32 P5_MarSpr:C32 "
      "P6_MarSpr:C32 ";
  WierszStartowy wiersz = {{"PP_MarLeft", "10"},
                           {"PP_MarTop", "10"},
                           {"PPPMarLeft", "10"},
                           {"PPPMarTop", "10"},
                           {"PPZMarLeft", "10"},
                           {"PPZMarTop", "10"},
                           {"P0_MarSpr", "1000000000000001"}};
  // A position without a password character holds "$"; the system writes no password here.
  for (int k = 1; k <= 6; ++k)
    wiersz.push_back({"P" + std::to_string(k) + "_MarSpr", std::string(32, '$')});
  // Declaration margin groups: a version tag, then Left/Top pairs for each page.
  auto dodajGrupe = [&](const std::string& znacznik, const std::string& wersja,
                        const std::string& para, int strony) {
    // The A5 group has no version tag. Without this test it would add a field with an empty name;
    // with it, the group adds margin pairs only.
    if (!znacznik.empty()) {
      opis += znacznik + ":C10 ";
      wiersz.push_back({znacznik, wersja});
    }
    for (int s = 1; s <= strony; ++s) {
      // The page number goes between the prefix and the word: P5 and page 1 give P51MarLeft and
      // P51MarTop. The first is already ten characters long, the dBASE limit, so a prefix of three
      // characters or a tenth page would not fit.
      const std::string lewy = para + std::to_string(s) + "MarLeft";
      const std::string gorny = para + std::to_string(s) + "MarTop";
      opis += lewy + ":W " + gorny + ":W ";
      wiersz.push_back({lewy, "40"});
      wiersz.push_back({gorny, "50"});
    }
  };
  auto dodajZnak = [&](const std::string& pole, const std::string& wartosc) {
    opis += pole + ":C1 ";
    wiersz.push_back({pole, wartosc});
  };
  // This call adds one tag and four pairs, nine fields and 10 + 4 × 12 = 58 characters.
  dodajGrupe("DrukPit5", "PIT5012001", "P5", 4);
  dodajGrupe("DrukVat7", "VAT7012001", "V7", 2);
  dodajGrupe("", "", "A5", 2);
  dodajGrupe("DrukPit5L", "PIT5L_2004", "L5", 3);
  dodajGrupe("DrukPit4", "PIT4012004", "P4", 2);
  dodajGrupe("DrukPit11", "PIT11_2004", "P1", 2);
  dodajGrupe("DrukPit40", "PIT40_2004", "P0", 3);
  dodajZnak("KartaPit5", "D");
  dodajZnak("KartaVat7", "D");
  dodajZnak("KartaPit4", "D");
  dodajZnak("KartaPit11", "D");
  dodajZnak("KartaPit40", "2");
  dodajZnak("JakLiczyc7", "L");
  dodajZnak("WOszczedny", "N");
  dodajZnak("TypGrafika", "0");
  dodajGrupe("DrukVatUE", "VATUE_2006", "UE", 2);
  dodajZnak("KartaPitUE", "D");
  dodajGrupe("DrukPit4R", "PIT4R_2007", "R4", 4);
  dodajZnak("KartaPit4R", "D");
  // The path is in the layout only; the starting row has no value for it.
  opis += "Path_PPUS:C60";
  OpisTabeli t = nowyOpisTabeli("KONFDRUK", "konfDruk.dbf", FolderTabeli::Programu, opis, 699);
  t.wiersze = {wiersz};
  return t;
}

// Starts from an empty layout text and appends the fields as objects, with names taken from
// nazwaPolaOperatora. The length is 1 + 16 × (1 + 20 + 10) + 16 × 11 = 673.
OpisTabeli operatorzy() {
  OpisTabeli t = nowyOpisTabeli("OPERATOR", "operator.dbf", FolderTabeli::Programu, "", 673);
  for (int n = 1; n <= 16; ++n) {
    // For operator 1 the name is Opera_01_0, and its first eight characters, Opera_01, are the
    // prefix for the _A and _N fields. Cutting it from the shared name keeps the numbering in one
    // place.
    const std::string przedrostek = nazwaPolaOperatora(n, 0).substr(0, 8);
    t.pola.push_back(db::FieldDef::character(przedrostek + "_A", 1));
    t.pola.push_back(db::FieldDef::character(przedrostek + "_N", 20));
    for (int k = 0; k <= 9; ++k)
      t.pola.push_back(db::FieldDef::character(nazwaPolaOperatora(n, k), 1));
  }
  // Rights 10 to 20 come after the first blocks of all sixteen operators, so the fields of one
  // operator do not lie together. Reach them by name and not by distance from the prefix.
  for (int n = 1; n <= 16; ++n)
    for (int k = 10; k <= 20; ++k)
      t.pola.push_back(db::FieldDef::character(nazwaPolaOperatora(n, k), 1));
  // Operators 1 and 16 hold every right, the others none; names and active flags stay blank.
  WierszStartowy wiersz;
  // The values of operator 16 come before those of operator 2, out of the order of the record;
  // this works because every value carries its field name.
  for (int n : {1, 16})
    for (int k = 0; k <= 20; ++k) wiersz.push_back({nazwaPolaOperatora(n, k), "T"});
  for (int n = 2; n <= 15; ++n)
    for (int k = 0; k <= 20; ++k) wiersz.push_back({nazwaPolaOperatora(n, k), "N"});
  t.wiersze = {wiersz};
  return t;
}

OpisTabeli klienciBiura() {
  std::string opis =
      "PathBiuro:C40 Klient1:C25 Klient2:C25 Klient3:C25 Klient4:C25 Warunek:C5 ZnakPomoc:C1";
  for (int n = 1; n <= 16; ++n) opis += " Filtered" + std::to_string(n) + ":C1";
  return nowyOpisTabeli("BIURO", "biuro.dbf", FolderTabeli::Programu, opis, 163);
}

}  // namespace

// The name is ten characters for n from 1 to 99 and k from 0 to 99: two digits of the operator,
// then two characters of the right, where an underscore fills up a single digit. So (1, 1) gives
// Opera_01_1, (1, 11) gives Opera_0111 and (16, 20) gives Opera_1620. The fixed places keep
// different pairs from sharing a name.
std::string nazwaPolaOperatora(int n, int k) {
  std::string nazwa = n < 10 ? "Opera_0" + std::to_string(n) : "Opera_" + std::to_string(n);
  nazwa += k < 10 ? "_" + std::to_string(k) : std::to_string(k);
  return nazwa;
}

void dodajTabeleKonfiguracji(std::vector<OpisTabeli>& katalog) {
  katalog.push_back(konfiguracjaFirmy());
  katalog.push_back(konfiguracjaDrukow());
  katalog.push_back(operatorzy());
  katalog.push_back(klienciBiura());
}
