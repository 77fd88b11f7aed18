#pragma once
// What every declaration file writer shares: the taxpayer read from the owners' table or the
// payer record, its subject block, and the steps of writing one file into the folder of the
// declaration files with the messages the user reads.
#include <functional>
#include <optional>
#include <string>

#include "data/plik_xml.h"
#include "platform/core/date.h"
#include "platform/dbase/table.h"

// The owner of a natural person's declaration, from PODATNIK.DBF.
struct PodatnikXml {
  std::string imie, nazwisko;
  core::Date urodziny;
};
// The firm of a firm's declaration, from the payer record LPDAWCA.DBF.
struct PlatnikXml {
  std::string pelnaNazwa, regon;
};

// A table that could not be read while the file was prepared (its file name).
struct BladOdczytuXml {
  std::string plik;
};
// A value of the declaration that cannot be filed; the text names it.
struct BladDanychXml {
  std::string komunikat;
};

// The owner's row whose `P_NIP` has the declaration's NIP digits, however either is written
// ("526-000-12-46" meets "5260001246"); nullopt when there is none. Opens and closes the table;
// throws BladOdczytuXml.
std::optional<PodatnikXml> czytajPodatnikaXml(db::Table& bPodatnik, const std::string& nip);
// The first row of the payer table; throws BladOdczytuXml.
PlatnikXml czytajPlatnikaXml(db::Table& bDawca);

// The taxpayer of a declaration file: the owner of a natural person's, the firm otherwise.
struct PodmiotXml {
  bool fizyczna = false;
  std::string nip;  // as the declaration holds it
  std::optional<PodatnikXml> podatnik;
  PlatnikXml platnik;
};
// Reads the owner (bPodatnik) of a natural person or the firm (bDawca); a firm's full name or
// REGON the payer record leaves empty is taken from the declaration's own header (`naglowek`),
// since a client firm without payroll never fills that record. Throws BladOdczytuXml.
PodmiotXml czytajPodmiotXml(bool fizyczna, const std::string& nip, db::Table& bPodatnik,
                            db::Table& bDawca, const PlatnikXml& naglowek = {});
// A natural person's block names first name, surname and birth date, a firm's block its full
// name: the file whose taxpayer lacks any of them is refused (BladDanychXml naming what is
// missing and where it is typed).
void sprawdzPodmiotXml(const PodmiotXml& p);
constexpr const char* kGdziePelnaNazwaXml =
    "Wpisz ją w nagłówku deklaracji albo w danych płatnika (\"Nazwa / Firma  ( zgodnie z aktem "
    "prawnym )\"), a potem przygotuj plik ponownie.";
// What the owner's row lacks of those three ("imienia, nazwiska ani daty urodzenia"); "" when
// nothing.
std::string brakiPodatnikaXml(const std::optional<PodatnikXml>& podatnik);
constexpr const char* kGdzieDanePodatnikaXml =
    "Wprowadź je w  Tabela → \"Informacje  o właścicielach firmy\" (właściciel o tym samym NIP "
    "co w deklaracji), a potem przygotuj plik ponownie.";

// The subject block: "OsobaFizyczna" with the NIP and, when the owner was found, first name,
// surname and birth date, or "OsobaNiefizyczna" with the NIP, the full name and REGON (left out
// when there is none: the element is optional); every element name carries `prefiks` ("",
// "etd:", "tns:").
void podmiotXml(PlikXml& x, const std::string& prefiks, bool fizyczna, const std::string& nip,
                const std::optional<PodatnikXml>& podatnik, const PlatnikXml& platnik);
// The same block of a read taxpayer, its NIP written in digits.
void podmiotXml(PlikXml& x, const std::string& prefiks, const PodmiotXml& p);

// What writing a file ended with: the message for the user, and whether it was saved.
struct WynikPlikuXml {
  bool zapisano = false;
  std::string komunikat;
  std::string sciezka;
};

// Creates the folder of the declaration files (`podfolderBiura` in the office layout), builds
// the text with `tresc` and writes it as `nazwa` (through a temporary file, so a failure leaves
// no partial file). A table not read or a value refused ends with `bladPliku` and the reason;
// success with "DEKLARACJA " + `deklaracja` + " została zapisana w folderze : ...".
WynikPlikuXml zapiszPlikDeklaracji(const std::string& podfolderBiura, const std::string& nazwa,
                                   const std::function<PlikXml()>& tresc,
                                   const std::string& bladPliku, const std::string& deklaracja);

// A form variant that serves the periods up to the end of `ostatniRok`: true for a period of a
// year (four digits) not after it.
bool ostatniRokWariantu(const std::string& rok, int ostatniRok);

// Says where the code comes from: the declaration's office, chosen from the card file of tax
// offices, whose row holds the code for the e-declarations.
constexpr const char* kBrakKoduUrzedu =
    "Kod urzędu skarbowego nie został wprowadzony.  Wprowadź ...\n"
    "Wybierz urząd na pierwszej stronie deklaracji przyciskiem listy urzędów skarbowych (obok "
    "kodu urzędu); kod to \"Kod urzędu skarbowego dla potrzeb transmisji .XML (e-deklaracja)\" "
    "tego urzędu w  Tabela → \"Tabela urzędów skarbowych\".";
