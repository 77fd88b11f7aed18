// Layouts of the month and year tables, the cash-method table and the correction registers.
#include <string>

#include "data/katalog.h"

namespace {

// Puts together the layouts of the document, cash-method and correction tables from shared field
// texts, so that the same block of fields has the same order wherever it is used.
// dokumentyMiesiaca serves four tables that differ in name, file and indexes, while
// kKorektaDokument opens K_PD, KVAT and K_PLATNO. dodajTabeleKsiegi appends them all to the
// catalogue. The pieces end with a blank so that they can be joined directly; only kKorektaStatus
// does not, and it has to stay last. A change to a piece alters the record length of every table
// built from it.
constexpr const char* kDokumentIdentyfikacja =
    "System_Nr:W System_Kpr:W System_Spr:W System_Zak:W "
    "Rejestr_TN:C1 Rejestr_SZ:C1 Rejestr_KP:C1 ";
constexpr const char* kDokumentOpis =
    "NrKontrah:W Kontrahent:C60 Adres:C60 NrNip:C13 Zdarzenie:C30 "
    "TypFaktury:C1 TypRejestr:C5 TypOpisVat:C1 Nr_Faktury:C20 Nr_Wlasny:C20 "
    "Wystawiono:D Sprzedano:D Platnosc:D Ksiegowano:D ";
// Twelve amounts of 20 make 240 characters in the month layout, MKAS and KVAT. The last four have
// a net amount without a tax amount beside it.
constexpr const char* kKwotyVat =
    "Kwota_N22:F Kwota_V22:F Kwota_N7:F Kwota_V7:F Kwota_N12:F Kwota_V12:F "
    "Kwota_N2:F Kwota_V2:F Kwota_N0K:F Kwota_N0E:F Kwota_NZW:F Kwota_NBR:F ";
constexpr const char* kKolumnyKsiegi =
    "Przychod1:F Przychod2:F Przychod3:F Zakup1:F Zakup2:F "
    "Wydatki1:F Wydatki2:F Wydatki3:F Wydatki4:F Wydatki5:F ";
constexpr const char* kSumy = "Kwota_NETT:F Kwota_VATT:F Kwota_BRUT:F ";
// The first fifteen fields of both correction registers.
constexpr const char* kKorektaDokument =
    "SYSTEM_NR:W System_Kpr:W Rejestr_SZ:C1 Rejestr_KP:C1 NrKontrah:W Kontrahent:C60 "
    "Adres:C60 NrNip:C13 Zdarzenie:C30 Nr_Faktury:C20 Nr_Wlasny:C20 "
    "Wystawiono:D Sprzedano:D Platnosc:D Ksiegowano:D ";
constexpr const char* kKorektaDeklaracja =
    "Plus_Minus:C1 DokZaplata:C8 Deklara_mc:C2 Deklara_kw:C1 Deklara_rk:C4 ";
constexpr const char* kKorektaStatus = "Status_nr1:C1 Status_nr2:C1 DokumentMC:C2 DokumentRK:C4";

// The first piece is wrapped in std::string because two character pointers cannot be added. The
// length is 1 + 27 + 248 + 240 + 200 + 31 + 60 + 26 = 833.
OpisTabeli dokumentyMiesiaca(const std::string& nazwa, const std::string& plik,
                             std::vector<db::IndexDef> indeksy) {
  return nowyOpisTabeli(nazwa, plik, FolderTabeli::Firmy,
                        std::string(kDokumentIdentyfikacja) + kDokumentOpis + kKwotyVat +
                            kKolumnyKsiegi + "Uwagi:C10 Platnosc_T:C1 Platnosc_K:F " + kSumy +
                            "RozliczVAT:D W_tym_VAT:C1 DataKor_PD:D DataKorVAT:D StatusDoku:C1",
                        833, std::move(indeksy));
}

// The identification is spelled out because this table has System_Nr but not the other three
// numbers of kDokumentIdentyfikacja.
OpisTabeli metodaKasowa() {
  return nowyOpisTabeli("MKAS", "MKAS{rok}.dBF", FolderTabeli::Firmy,
                        std::string("System_Nr:W Rejestr_TN:C1 Rejestr_SZ:C1 Rejestr_KP:C1 ") +
                            kDokumentOpis + kKwotyVat + "Uwagi:C10 " + kSumy +
                            "MK_Zaplaty:D MK_Podatku:D MK_KwBruto:F MK_KwVat:F ZnakWyboru:C1",
                        625);
}

// Carries the seven purchase and expense columns and KwotaNetto, where korektaVAT has the VAT
// amounts and the three totals.
OpisTabeli korektaPD() {
  return nowyOpisTabeli("K_PD", "K_PD{rok}.dBF", FolderTabeli::Firmy,
                        std::string(kKorektaDokument) +
                            "Zakup1:F Zakup2:F Wydatki1:F Wydatki2:F Wydatki3:F Wydatki4:F "
                            "Wydatki5:F Platnosc_K:F DataKor_PD:D " +
                            kKorektaDeklaracja + "KwotaNetto:F " + kKorektaStatus,
                        468, {{"Ind_SYSTEM", "SYSTEM_NR"}});
}

OpisTabeli korektaVAT() {
  return nowyOpisTabeli("KVAT", "KVAT{rok}.dBF", FolderTabeli::Firmy,
                        std::string(kKorektaDokument) + kKwotyVat + kSumy +
                            "Platnosc_K:F DataKorVAT:D " + kKorektaDeklaracja + kKorektaStatus,
                        608, {{"Ind_SYSTEM", "SYSTEM_NR"}});
}

// The work table of the unpaid-documents analysis, made anew for each use.
OpisTabeli analizaPlatnosci() {
  return nowyOpisTabeli("K_PLATNO", "K_PLATNO.dBF", FolderTabeli::Firmy,
                        std::string(kKorektaDokument) +
                            "Platnosc_K:F DataKor_PD:D DataKorVAT:D " + kKorektaDeklaracja +
                            "KwotaNetto:F " + kKorektaStatus,
                        336, {{"Ind_SYSTEM", "SYSTEM_NR"}});
}

}  // namespace

void dodajTabeleKsiegi(std::vector<OpisTabeli>& katalog) {
  katalog.push_back(dokumentyMiesiaca("MIESIAC", "{mies}{rok}.dBF", {}));
  // The year table holds one row per month and one for the whole year, numbered 1 .. 13.
  OpisTabeli rok = dokumentyMiesiaca("ROK", "ROK{rok}.dBF", {});
  for (int i = 1; i <= 13; ++i)
    rok.wiersze.push_back({{"System_Nr", std::to_string(i)}, {"System_Kpr", std::to_string(i)}});
  katalog.push_back(std::move(rok));
  // The index called IWystawion is keyed on KSIEGOWANO and not on Wystawiono, so rows read through
  // it follow the booking date.
  katalog.push_back(dokumentyMiesiaca("MIEPOMOC", "MIEPOMOC.DBF", {{"IWystawion", "KSIEGOWANO"}}));
  katalog.push_back(dokumentyMiesiaca("MIENUMER", "MIENUMER.DBF", {{"ISystemKpr", "SYSTEM_KPR"}}));
  katalog.push_back(metodaKasowa());
  katalog.push_back(korektaPD());
  katalog.push_back(korektaVAT());
  katalog.push_back(analizaPlatnosci());
}
