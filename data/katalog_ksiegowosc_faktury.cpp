// Layouts of the invoice, open-item, payment-form and cash and bank tables.
#include <string>

#include "data/katalog.h"

namespace {

// Adds to the catalogue the layouts of the goods, invoice, payment-form, open-item, cash, bank and
// transfer-list tables. dodajTabeleFaktur is the way in: it appends one description per table, and
// tabela fills in the company folder for each. A working table and its year file share one field
// text, FAKNAG with FAKN and FAKPOZ with FAKP, so a changed field reaches both, while the record
// length is a literal that has to be corrected in both calls. Descriptions with starting rows are
// completed first and then moved into the catalogue.
OpisTabeli tabela(const std::string& nazwa, const std::string& plik, const std::string& pola,
                  int dlugosc, std::vector<db::IndexDef> indeksy = {}) {
  return nowyOpisTabeli(nazwa, plik, FolderTabeli::Firmy, pola, dlugosc, std::move(indeksy));
}

// The 1552 passed with this text is one byte for the dBASE deletion mark plus the widths of the
// fields, so any field added here changes that number for FAKNAG and FAKN alike.
constexpr const char* kNaglowekFaktury =
    "System_Nr:W NettoBruto:C1 NrKontrah:W Nazwa1:C40 Nazwa2:C40 Adres1:C40 Adres2:C40 "
    "KodPocz:C6 NrNip:C13 TypFaktury:C30 NrFaktury:W OpisNumeru:C14 TypRejestr:C5 "
    "Wystawiono:D Sprzedano:D DzienCzyMc:C1 Platnosc:D Zaliczka:D FormaPlatn:C20 "
    "NazwaBanku:C25 Uprawniona:C25 OrygiKopia:C15 "
    "KWOTA_N22:F KWOTA_V22:F KWOTA_B22:F KWOTA_N7:F KWOTA_V7:F KWOTA_B7:F "
    "KWOTA_N12:F KWOTA_V12:F KWOTA_B12:F KWOTA_N2:F KWOTA_V2:F KWOTA_B2:F "
    "KWOTA_N0K:F KWOTA_N0E:F KWOTA_NZW:F KWOTA_NBR:F KWOTA_VBR:F KWOTA_BBR:F "
    "DoFaktury:C20 FaktZDnia:D TytKorekty:C50 UwagiFakt1:C70 UwagiFakt2:C70 UwagiFakt3:C70 "
    "KwotaRabat:F KwotaZakup:F NrKontrahX:W Nazwa1X:C40 Nazwa2X:C40 Adres1X:C40 Adres2X:C40 "
    "KodPoczX:C6 NrNipX:C13 KwNabywca:F KwFinanse:F Kwota_NIE:F KodKraju:C2 SymbWaluty:C3 "
    "KursWaluty:F OpisWaluty:C30 DzieWaluty:W KwZaliczka:F FDoZaplaty:C20 "
    "OpNabywca:F OpFinanse:F OpZaliczka:F STAWKA_22:F SYMBOL_22:C3 STAWKA_7:F SYMBOL_7:C3 "
    "STAWKA_12:F SYMBOL_12:C3 STAWKA_2:F SYMBOL_2:C3";

// The lengths work out with W and S as 6, F as 20, D as 8, L as 1 and C as its own number. Here
// that is 1 + 3 × 6 + 8 × 20 + (200 + 14 + 5 + 3) = 401.
constexpr const char* kPozycjaFaktury =
    "System_Nr:W System_Tow:W Towar:C200 SWW_KU:C14 Jednostka:C5 CenaSprz:F IloscTowar:F "
    "WartSprz:F VatStawka:F VatSymbol:C3 VatSprz:F BruttoSprz:F FakturaKor:S ProceRabat:F "
    "KwotaZakup:F";

// The layout KAS and PRZ share keeps its invoices side by side in six numbered slots instead of in
// rows of another table. One slot takes 6 + 20 + 20 + 40 = 86, so the record is 1 + 494 + 6 × 86 +
// 5 = 1016.
std::string dokumentPlatnosci() {
  std::string opis =
      "Rejestr_SZ:C1 NrDokument:W OpisNumeru:C14 NrKontrah:W Nazwa1:C40 Nazwa2:C40 Adres1:C40 "
      "Adres2:C40 KodPocz:C6 Bank:C40 Konto_2:C2 Konto_8:C8 Konto:C40 Dluznik1:C25 "
      "Dluznik2:C25 Dluznik3:C25 Dluznik4:C25 NazwaBanku:C25 Konto0:C2 Konto1:C8 Konto2:C40 "
      "Wystawiono:D Platnosc:D Zaplata0:F";
  for (int n = 1; n <= 6; ++n) {
    const std::string c = std::to_string(n);
    // The piece opens with a blank because the text before it ends without one; otherwise
    // Zaplata0:F and System_Nr1:W would run together.
    opis +=
        " System_Nr" + c + ":W NrFaktury" + c + ":C20 Zaplata" + c + ":F Zdarzenie" + c + ":C40";
  }
  return opis + " Typ_Dowodu:C5";
}

}  // namespace

void dodajTabeleFaktur(std::vector<OpisTabeli>& katalog) {
  katalog.push_back(tabela("MAGAZYN", "magazyn.dbf",
                           "System_Tow:W Towar:C200 IndexTowar:C20 SWW_KU:C14 Jednostka:C5 "
                           "CenaSprz0:F CenaSprz1:F CenaSprz2:F VatStawka:F VatSymbol:C3 "
                           "IloscTowar:F CenaZakupu:F ZnakPomoc:C1",
                           370, {{"IndTowar", "IndexTowar"}}));

  // The invoice being issued starts as one blank row, which the invoice form then edits.
  OpisTabeli robocza = tabela("FAKNAG", "FAKNAG.DBF", kNaglowekFaktury, 1552);
  // The inner braces make one row without values; a bare {} would make no row at all.
  robocza.wiersze = {WierszStartowy{}};
  katalog.push_back(std::move(robocza));
  // {rok} is a placeholder, so this is a template and not a finished file name.
  katalog.push_back(tabela("FAKN", "FAKN{rok}.DBF", kNaglowekFaktury, 1552,
                           {{"INaglowek", "SYSTEM_NR"}, {"INrFaktur", "NrFaktury"}}));
  katalog.push_back(tabela("FAKPOZ", "FAKPOZ.DBF", kPozycjaFaktury, 401));
  katalog.push_back(
      tabela("FAKP", "FAKP{rok}.DBF", kPozycjaFaktury, 401, {{"IPozycje", "SYSTEM_NR"}}));

  OpisTabeli platnosci = tabela("PLATNOSC", "platnosc.dbf", "FPlatnosci:C20", 21);
  platnosci.wiersze = wierszeStartowe({"FPlatnosci"}, {{"gotówka"}, {"przelew"}});
  katalog.push_back(std::move(platnosci));

  // The index keys are in capitals although the layout is not; dBASE field names do not depend on
  // case.
  katalog.push_back(tabela("ROZ", "Roz{rok}.dbf",
                           "System_Nr:W Rejestr_SZ:C1 NrKontrah:W Kontrahent:C60 Adres:C60 "
                           "NrNip:C13 Zdarzenie:C30 Nr_Faktury:C20 Nr_Wlasny:C20 Wystawiono:D "
                           "Platnosc:D Platnosc_T:C1 Platnosc_K:F Kwota_WN:F Kwota_MA:F "
                           "ZnakWyboru:C1 Nazwa0:C15",
                           310,
                           {{"IRozrachun", "KONTRAHENT"},
                            {"IPlatnosc", "PLATNOSC"},
                            {"INazwa0", "NAZWA0"},
                            {"ISystemNr", "SYSTEM_NR"}}));

  katalog.push_back(tabela("FAKUWAGI", "fakUwagi.dbf",
                           "UwagiFakt0:C5 UwagiFakt1:C70 UwagiFakt2:C70 UwagiFakt3:C70", 216));

  OpisTabeli doZaplaty = tabela("FAKZAPLA", "fakZapla.dbf", "FDoZaplaty:C20", 21);
  doZaplaty.wiersze =
      wierszeStartowe({"FDoZaplaty"}, {{"Kwota do zapłaty :"}, {"Kwota zapłacona :"}});
  katalog.push_back(std::move(doZaplaty));

  katalog.push_back(
      tabela("KAS", "KAS{rok}.dBF", dokumentPlatnosci(), 1016, {{"Wystawiono", "WYSTAWIONO"}}));
  katalog.push_back(
      tabela("PRZ", "PRZ{rok}.dBF", dokumentPlatnosci(), 1016, {{"Wystawiono", "WYSTAWIONO"}}));

  katalog.push_back(tabela("LPRZELEW", "LPRZELEW.dBF",
                           "LpTypListy:C2 DataWypla:D LpNrReczny:C20 NrPracowni:W Nazwisko:C31 "
                           "PierwszeIm:C22 BiorcPESEL:C11 BiorKodPoc:C6 BiorMiejsc:C26 "
                           "BiorcUlica:C30 BiorNrDomu:C7 BiorcLokal:C7 BIORKONTO0:C2 "
                           "BIORKONTO1:C8 BIORKONTO2:C40 Wypla002M4:F ZnakPomoc:C1",
                           248, {{"INazwisko", "NAZWISKO"}}));
}
