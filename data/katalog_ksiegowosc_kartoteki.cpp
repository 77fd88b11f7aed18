// Layouts of the ledger card files: events, counterparties, bank accounts, document kinds,
// voucher examples, analysis criteria, purchase kinds and owners.
#include <string>

#include "data/katalog.h"

namespace {

// Monthly shares "<przedrostek>01" .. "<przedrostek>12".
std::string udzialy(const std::string& przedrostek) {
  // The zero before a one-digit month keeps all twelve names equally long. With a prefix of eight
  // characters they reach ten, the most a dBASE field name can have: Udzialy_ gives Udzialy_01,
  // DK2_Udz_ gives DK2_Udz_01. A longer prefix would pass that limit. Each piece ends with a
  // blank, so the caller can append the next field at once.
  std::string opis;
  for (int m = 1; m <= 12; ++m)
    opis += przedrostek + (m < 10 ? "0" : "") + std::to_string(m) + ":F ";
  return opis;
}

// Builds the text of PODATNIK in the order of its fields. The six blocks of monthly shares take 12
// × 20 = 240 each, 1440 of the 3170 characters of the record. DK1 is written out by itself because
// it lacks the Sciezka, _Udzial and share fields that DK2 to DK4 have; DM1 and DM2 are apart
// because only DM2 has a Sciezka.
std::string podatnik() {
  std::string opis =
      "Kwota_Proc:C1 Procent:F US_Nazwa0:C60 US_Nazwa1:C25 US_Nazwa2:C25 US_Nazwa3:C25 "
      "US_Nazwa4:C25 US_Konto0:C25 US_Konto1:C25 US_Konto2:C25 P_NIP:C13 P_REGON:C14 "
      "P_PESEL:C11 P_Nazwis:C25 P_Imie1:C25 P_Imie2:C25 P_Imie3:C25 P_Imie4:C25 "
      "P_Urodziny:D P_Miejsce:C25 P_Kraj:C25 P_Wojewodz:C25 P_Powiat:C25 P_Gmina:C25 "
      "P_Ulica:C25 P_NrDomu:C5 P_NrMiesz:C5 P_Miejscow:C25 P_KodPocz:C6 P_Poczta:C25 "
      "P_Telefon:C25 P_Faks:C25 US_Konto3:C2 KodUrzedu:W RodzajDoku:C1 SeriaNumer:C9 "
      "CzyLiniowy:C1 CzyWlascic:C1 NipWlascic:C13 SamWlascic:C1 CzyJestRcx:C1 CzyJestRza:C1 "
      "TERMINSKLA:C1 InneSklZus:C1 UbPodstawa:F ZdPodstawa:F Emerytalne:F Rentowe:F "
      "Chorobowe:F Wypadkowe:F Zdrowotne:F FunPracy:F FunGwSwPra:F ZdrDlaZus:F "
      "KodTytulu1:C2 KodTytulu2:C2 KodTytulu3:C1 KodTytulu4:C1 CzyRemanen:C1 CzyUdzialy:C1 ";
  opis += udzialy("Udzialy_");
  opis += "NazwaSkrot:C31 DK1_NIP:C13 DK1_Regon:C14 DK1_Nazwa:C40 DK1Miejsce:C40 ";
  // Each round adds 13 + 14 + 3 × 40 + 1 = 148 for the data and 240 for the shares, 388 in all.
  // Another round would therefore raise the record length by that much.
  for (int d = 2; d <= 4; ++d) {
    const std::string p = "DK" + std::to_string(d);
    opis += p + "_NIP:C13 " + p + "_Regon:C14 " + p + "_Nazwa:C40 " + p + "Miejsce:C40 " + p +
            "Sciezka:C40 " + p + "_Udzial:C1 " + udzialy(p + "_Udz_");
  }
  opis += "DM1_Nazwa:C40 DM1Miejsce:C40 DM1_Udzial:C1 " + udzialy("DM1_Udz_");
  opis += "DM2_Nazwa:C40 DM2Miejsce:C40 DM2Sciezka:C40 DM2_Udzial:C1 " + udzialy("DM2_Udz_");
  // The closing piece carries no blank at its end, so a field added after it has to bring its own.
  opis += "US_NazwaNr:C4 P_Kraj_Nr:C2";
  return opis;
}

}  // namespace

// Appends the card files one by one. They lie in the company folder except POMOCVAT, which belongs
// to the program folder. Where a table has indexes or starting rows, they are set on the local
// description before std::move hands it over; a change made after the push_back would no longer
// reach the catalogue.
void dodajTabeleKartotek(std::vector<OpisTabeli>& katalog) {
  OpisTabeli zdarzenia = nowyOpisTabeli("ZDARZEN", "ZDARZEN.dBF", FolderTabeli::Firmy,
                                        "Zdarzenie:C30 Rejestr_SZ:C1 Rejestr_KP:C1 TypFaktury:C1 "
                                        "TypRejestr:C5 TypOpisVat:C1 Pozycja_KP:C2 REJESTR_TN:C1 "
                                        "VAT_KOSZTY:C1",
                                        44);
  zdarzenia.indeksy = {{"Zdarzen", "Zdarzenie"}};
  katalog.push_back(std::move(zdarzenia));

  OpisTabeli kontrahenci = nowyOpisTabeli(
      "KONTRAH", "KONTRAH.dBF", FolderTabeli::Firmy,
      "NrKontrah:W Nazwa0:C15 Nazwa1:C40 Nazwa2:C40 Adres1:C40 Adres2:C40 KodPocz:C6 "
      "NrNip:C13 PlatnikVat:L Bank:C40 Konto_2:C2 Konto_8:C8 Konto:C40 Telefon:C40 "
      "ZnakPomoc:C1 Notatnik1:C40 Notatnik2:C40 KodKraju:C2 Nr_faktury:C20 AdresEmail:C30 "
      "InforTresc:C30 InformData:D Info2Tresc:C30 Infor2Data:D Info3Tresc:C30 Infor3Data:D "
      "Info4Tresc:C30 Infor4Data:D Jak_Kursor:C1",
      618);
  kontrahenci.indeksy = {{"IndNazwa0", "Nazwa0"}, {"IndNrNip", "NrNip"}};
  katalog.push_back(std::move(kontrahenci));

  katalog.push_back(nowyOpisTabeli("BAZABANK", "BAZABANK.dBF", FolderTabeli::Firmy,
                                   "Dluznik1:C25 Dluznik2:C25 Dluznik3:C25 Dluznik4:C25 "
                                   "NazwaBanku:C60 Konto0:C4 Konto1:C8 Konto2:C40 Typ_Dowodu:C5 "
                                   "PodatkiIde:C14 PodatkiTyp:C1 ZusNip:C10 ZusTyp:C1 ZusIde:C14 "
                                   "CzyPrzelew:C1 SciezkaPEl:C60 Format_PEl:C30 PolskiePEl:C20 "
                                   "SwiftCode:C11",
                                   380));

  OpisTabeli dokumenty = nowyOpisTabeli("DOKUMENT", "DOKUMENT.dBF", FolderTabeli::Firmy,
                                        "TypFaktury:C1 Opis_Typu:C30", 32);
  // TypFaktury is one character here and in ZDARZEN, but thirty characters in the invoice header
  // layout, so the same field name does not mean the same content in both places.
  dokumenty.wiersze =
      wierszeStartowe({"TypFaktury", "Opis_Typu"}, {{"F", "FAKTURA VAT"},
                                                    {"K", "FAKTURA VAT KORYGUJĄCA"},
                                                    {"W", "FAKTURA VAT WEWNĘTRZNA"},
                                                    {"D", "SPRZEDAŻ DETALICZNA"},
                                                    {"V", "FAKTURA VAT MARŻA"},
                                                    {"R", "RACHUNEK NR"},
                                                    {"M", "FAKTURA VAT - MP"},
                                                    {"I", "INVOICE"},
                                                    {"J", "INVOICE CORRECTION"},
                                                    {"Y", "PROFORMA INVOICE"},
                                                    {"X", "ADVANCE PAYMENT INVOICE"},
                                                    {"1", "PIERWSZA STAWKA RYCZAŁTU"},
                                                    {"2", "DRUGA STAWKA RYCZAŁTU"},
                                                    {"3", "TRZECIA STAWKA RYCZAŁTU"},
                                                    {"4", "CZWARTA STAWKA RYCZAŁTU"},
                                                    {"5", "PIĄTA STAWKA RYCZAŁTU"}});
  katalog.push_back(std::move(dokumenty));

  // The digits are padded so that the names run from Linia_0001 to Linia_0010, ten characters
  // each. The record is 1 + 5 + 10 × 80 = 806.
  std::string linie = "Typ_Dowodu:C5";
  for (int i = 1; i <= 10; ++i)
    linie += " Linia_00" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":C80";
  katalog.push_back(nowyOpisTabeli("WEWDOWOD", "WEWDOWOD.dBF", FolderTabeli::Firmy, linie, 806));

  katalog.push_back(nowyOpisTabeli("REJESTR", "REJESTR.dBF", FolderTabeli::Firmy,
                                   "Rejestr_SZ:C1 TypRejestr:C5 OpRejestru:C30", 37));

  // The letters here are a separate set from those of DOKUMENT although the field is also called
  // TypFaktury: D is retail sale there and a correction of a fixed asset purchase here.
  OpisTabeli pomocVat = nowyOpisTabeli("POMOCVAT", "pomocVat.dbf", FolderTabeli::Programu,
                                       "TypFaktury:C1 Opis_Typu:C60", 62);
  // Several texts are shortened, as in "sprzed.opodat.i", to fit the field. "Korekta zakupu środka
  // trwałego do sprzed.opodat.i zwolnionej" fills its 60 characters exactly, counting each Polish
  // letter as one.
  pomocVat.wiersze =
      wierszeStartowe({"TypFaktury", "Opis_Typu"},
                      {{"T", "Zakup opodatkowany do sprzedaży opodatkowanej"},
                       {"O", "Zakup opodatkowany do sprzedaży opodatkowanej i zwolnionej"},
                       {"N", "Zakupy, za które nie przysługuje odliczenie podatku"},
                       {"S", "Zakup paliwa,oleju,gazu - nie przysługuje odliczenie podatku"},
                       {"V", "Zakupy z podatkiem, który nie stanowi podatku naliczonego"},
                       {"Z", "Korekta zakupów opodatkowanych do sprzedaży opodatkowanej"},
                       {"P", "Korekta zakupów opodatkowanych do sprzed.opodat.i zwolnionej"},
                       {"A", "Zakup środka trwałego do sprzedaży opodatkowanej"},
                       {"B", "Zakup środka trwałego do sprzed.opodatkowanej i zwolnionej"},
                       {"C", "Korekta zakupu środka trwałego do sprzedaży opodatkowanej"},
                       {"D", "Korekta zakupu środka trwałego do sprzed.opodat.i zwolnionej"}});
  katalog.push_back(std::move(pomocVat));

  katalog.push_back(
      nowyOpisTabeli("PODATNIK", "PODATNIK.dBF", FolderTabeli::Firmy, podatnik(), 3170));
}
