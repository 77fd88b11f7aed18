// Catalogue entries of the six dictionaries of ZUS codes: the insurance-title code in four
// parts, the health-fund branches and the codes of breaks and benefits. Rows keep the order
// in which the lookup lists show them.
#include <string>
#include <vector>

#include "data/katalog.h"

// Copies constant lists of codes and names into table descriptions that carry their own starting
// rows, and appends them to the caller's catalogue. Five lists have one code per row and go
// through the template slownik; the pairs of title codes need three fields and are put together in
// dodajSlownikiZus itself. Apart from KodPrzerwy, the code fields have the names and widths of the
// matching fields in the contract rows, for example KodTytulu1 with 2 characters, so both sides
// have to change together. Record lengths are given as numbers and have to agree with the widths.
void dodajSlownikiZus(std::vector<OpisTabeli>& katalog);

namespace {

using F = db::FieldDef;

// Name for the blank code, shared by the lists that offer an empty choice. It has to stand above
// those tables, since their last rows read the pointer when they are set up.
const char* const kBrakKodu = "b r a k   k o d u";

// One row of a list with a single code. Both members point at string literals, which live as long
// as the program, so nothing is owned or freed. No width is checked here: the code has to fit the
// field that the slownik call declares.
struct Kod {
  const char* kod;
  const char* nazwa;
};

// Row for a two-part title code. kod2 says nothing alone: "10" stands under 01 for an employee and
// under 06 for a member of parliament, so a search has to compare both parts.
struct KodTytulu2 {
  const char* kod1;
  const char* kod2;
  const char* nazwa;
};

// First part of the insurance title, 27 rows with the blank code last. The blank is two spaces,
// the full width of KodTytulu1, like an empty text field in a DBF record. The names go into 80
// characters; the one for 30 has 107, so its end is lost here, while the list of pairs has room
// for the same text under 30 and 00.
const Kod kodyTytulu1[] = {
    {"01", "pracownik"},
    {"02", "osoba wykonująca pracę nakładczą"},
    {"03", "członek spółdzielni"},
    {"04", "osoba wykonująca umowę agencyjną lub umowę zlecenia albo osoba współpracująca"},
    {"05", "osoba prowadząca pozarolniczą działalność albo osoba z nią współpracująca"},
    {"06", "poseł lub senator"},
    {"07", "stypendysta sportowy"},
    {"08", "osoba wykonująca prace, w czasie odbywania kary pozbawienia wolności"},
    {"09", "osoba bezrobotna"},
    {"10", "duchowny"},
    {"11", "osoba służby mundurowej"},
    {"12", "osoba przebywająca na urlopie wychowawczym lub pobierająca zasiłek macierzyński"},
    {"13", "osoba, która na podstawie odrębnych przepisów lub układów zbiorowych pracy:"},
    {"14", "osoba, która z pomocy społecznej otrzymuje"},
    {"18", "student lub uczestnik studiów doktoranckich"},
    {"19", "osoba kontynuująca ubezpieczenie"},
    {"20", "pracownik wymiaru sprawiedliwości"},
    {"21", "osoba nie pozostająca na wyłącznym utrzymaniu ubezpieczonego"},
    {"22", "kombatant"},
    {"23", "cudzoziemiec, który przebywa na terytorium RP na podstawie:"},
    {"24", "osoby objęte dobrowolnym ubezpieczeniem"},
    {"25", "emeryt lub rencista"},
    {"26", "nauczyciel"},
    {"27", "emeryt pomostowy"},
    {"30",
     "osoba, za którą należy rozliczyć i opłacić składki lub należne świadczenia po "
     "ustaniu tytułu do ubezpieczeń"},
    {"50", "inny tytuł ubezpieczeń"},
    {"  ", kBrakKodu},
};

// Pairs are grouped by first part and rise within the group, with the blank pair last. A new pair
// belongs in its group, and its first part has to be in kodyTytulu1 too, as is the case for the
// present ones. The longest name, for 04 and 30, has 247 characters of the 250 in the field, so
// there is hardly room to extend it.
const KodTytulu2 kodyTytulu2[] = {
    {"01", "10", "pracownik podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu"},
    {"01", "11",
     "pracownik, o którym mowa w art. 8 ust. 2a ustawy o systemie ubezpieczeń "
     "społecznych, podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu"},
    {"01", "12",
     "pracownik podlegający ubezpieczeniom emerytalnemu, rentowym, wypadkowemu i "
     "ubezpieczeniu zdrowotnemu, bez ubezpieczenia chorobowego"},
    {"01", "13",
     "pracownik podlegający ubezpieczeniom emerytalnemu i rentowym oraz ubezpieczeniu "
     "zdrowotnemu"},
    {"01", "20",
     "pracownik młodociany podlegający ubezpieczeniom społecznym i ubezpieczeniu "
     "zdrowotnemu"},
    {"01", "24",
     "pracownik skierowany do pracy za granicą u pracodawcy zagranicznego, "
     "podlegający ubezpieczeniom społecznym"},
    {"01", "25", "pracownik podlegający wyłącznie ubezpieczeniu zdrowotnemu"},
    {"01", "26",
     "pracownik podlegający ubezpieczeniom społecznym, niepodlegający ubezpieczeniu "
     "zdrowotnemu"},
    {"02", "00", "osoba wykonująca pracę nakładczą"},
    {"02", "03",
     "osoba wykonująca pracę nakładczą, podlegająca ubezpieczeniom emerytalnemu, "
     "rentowym i wypadkowemu oraz ubezpieczeniu zdrowotnemu"},
    {"03", "10", "członek rolniczej spółdzielni produkcyjnej lub spółdzielni kółek rolniczych"},
    {"03", "20", "członek spółdzielni pracy niebędący rolniczą spółdzielnią produkcyjną"},
    {"04", "11", "osoba wykonująca umowę agencyjną, umowę zlecenia lub umowę o świadczenie usług"},
    {"04", "17",
     "osoba wykonująca umowę agencyjną lub umowę zlecenia, podlegająca obowiązkowo "
     "ubezpieczeniom emerytalnemu, rentowym i wypadkowemu oraz ubezpieczeniu "
     "zdrowotnemu"},
    {"04", "21", "osoba współpracująca z osobą wykonującą umowę agencyjną lub umowę zlecenia"},
    {"04", "24",
     "osoba wykonująca umowę agencyjną lub umowę zlecenia, podlegająca dobrowolnie "
     "ubezpieczeniom emerytalnemu i rentowym oraz obowiązkowo ubezpieczeniu "
     "zdrowotnemu"},
    {"04", "26",
     "osoba wykonująca umowę agencyjną lub umowę zlecenia, podlegająca wyłącznie "
     "ubezpieczeniu zdrowotnemu"},
    {"04", "28",
     "osoba wykonująca umowę agencyjną lub umowę zlecenia, podlegająca wyłącznie "
     "ubezpieczeniu wypadkowemu"},
    {"04", "30",
     "osoba wykonująca pracę na podstawie umowy agencyjnej lub umowy zlecenia albo "
     "innej umowy o świadczenie usług, do której zgodnie z Kodeksem cywilnym stosuje "
     "się przepisy dotyczące zlecenia, zawartej z pracodawcą, z którym pozostaje w "
     "stosunku pracy"},
    {"04", "31",
     "osoba wykonująca umowę agencyjną lub umowę zlecenia, podlegająca ubezpieczeniom "
     "społecznym dobrowolnie w pełnym zakresie"},
    {"05", "10",
     "osoba prowadząca pozarolniczą działalność gospodarczą, niemająca ustalonego "
     "prawa do renty z tytułu niezdolności do pracy, dla której podstawę wymiaru "
     "składek stanowi zadeklarowana kwota nie niższa niż 60% przeciętnego miesięcznego "
     "wynagrodzenia"},
    {"05", "11",
     "osoba prowadząca pozarolniczą działalność gospodarczą, mająca ustalone prawo do "
     "renty z tytułu niezdolności do pracy"},
    {"05", "12",
     "osoba prowadząca pozarolniczą działalność gospodarczą, dla której podstawę "
     "wymiaru składek stanowi zadeklarowana kwota nie niższa niż 30% minimalnego "
     "wynagrodzenia"},
    {"05", "13",
     "osoba prowadząca pozarolniczą działalność gospodarczą, podlegająca wyłącznie "
     "ubezpieczeniu zdrowotnemu"},
    {"05", "20",
     "osoba prowadząca pozarolniczą działalność na podstawie przepisów o twórcach i "
     "artystach"},
    {"05", "30", "osoba prowadząca pozarolniczą działalność w zakresie wolnego zawodu"},
    {"05", "40",
     "wspólnik spółki jawnej, komandytowej lub partnerskiej albo jedyny wspólnik "
     "spółki z ograniczoną odpowiedzialnością"},
    {"05", "43",
     "osoba prowadząca pozarolniczą działalność, podlegająca ubezpieczeniom "
     "społecznym i ubezpieczeniu zdrowotnemu, z ustalonym prawem do emerytury"},
    {"05", "44",
     "osoba prowadząca pozarolniczą działalność, podlegająca ubezpieczeniom "
     "społecznym i ubezpieczeniu zdrowotnemu, z ustalonym prawem do renty"},
    {"05", "45",
     "osoba prowadząca pozarolniczą działalność, podlegająca ubezpieczeniom "
     "emerytalnemu, rentowym i wypadkowemu oraz ubezpieczeniu zdrowotnemu"},
    {"05", "70", "osoba współpracująca z osobą prowadzącą pozarolniczą działalność"},
    {"05", "72",
     "osoba współpracująca z osobą prowadzącą pozarolniczą działalność, podlegająca "
     "wyłącznie ubezpieczeniu zdrowotnemu"},
    {"06", "10", "poseł lub senator pobierający uposażenie"},
    {"07", "10", "osoba pobierająca stypendium sportowe"},
    {"07", "20", "osoba pobierająca stypendium w okresie odbywania szkolenia lub stażu"},
    {"08", "00",
     "osoba wykonująca odpłatnie pracę na podstawie skierowania do pracy w czasie "
     "odbywania kary pozbawienia wolności lub tymczasowego aresztowania"},
    {"09", "10", "osoba bezrobotna pobierająca zasiłek dla bezrobotnych"},
    {"09", "11",
     "osoba bezrobotna pobierająca stypendium w okresie szkolenia, stażu lub "
     "przygotowania zawodowego"},
    {"09", "20", "osoba bezrobotna niepobierająca zasiłku dla bezrobotnych"},
    {"09", "40", "osoba pobierająca świadczenie integracyjne"},
    {"09", "41", "osoba pobierająca stypendium w okresie kontynuowania nauki"},
    {"10", "10", "duchowny podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu"},
    {"10", "11", "duchowny podlegający ubezpieczeniom emerytalnemu i rentowym"},
    {"10", "12", "duchowny podlegający ubezpieczeniu zdrowotnemu"},
    {"10", "20", "alumn seminarium duchownego, nowicjusz, postulant lub junior"},
    {"10", "50", "duchowny podlegający dobrowolnie ubezpieczeniu chorobowemu"},
    {"11", "10", "żołnierz niezawodowy w służbie czynnej"},
    {"11", "11", "żołnierz pełniący zasadniczą służbę wojskową"},
    {"11", "12", "żołnierz pełniący nadterminową zasadniczą służbę wojskową"},
    {"11", "13", "żołnierz odbywający przeszkolenie wojskowe"},
    {"11", "14", "żołnierz pełniący okresową służbę wojskową"},
    {"11", "20", "osoba odbywająca służbę zastępczą"},
    {"11", "30", "żołnierz zawodowy"},
    {"11", "31", "funkcjonariusz Policji"},
    {"11", "32", "funkcjonariusz Straży Granicznej"},
    {"11", "33", "funkcjonariusz Państwowej Straży Pożarnej"},
    {"11", "34", "funkcjonariusz Służby Więziennej"},
    {"11", "35", "funkcjonariusz Biura Ochrony Rządu"},
    {"11", "40", "funkcjonariusz Agencji Bezpieczeństwa Wewnętrznego lub Agencji Wywiadu"},
    {"11", "50", "funkcjonariusz Służby Celnej"},
    {"11", "51", "funkcjonariusz Centralnego Biura Antykorupcyjnego"},
    {"11", "52", "żołnierz Służby Kontrwywiadu Wojskowego lub Służby Wywiadu Wojskowego"},
    {"11", "53", "żołnierz Narodowych Sił Rezerwowych"},
    {"12", "11", "osoba przebywająca na urlopie wychowawczym"},
    {"12", "40", "osoba pobierająca zasiłek macierzyński"},
    {"12", "50", "osoba pobierająca zasiłek w wysokości zasiłku macierzyńskiego"},
    {"12", "60", "osoba pobierająca świadczenie pielęgnacyjne lub specjalny zasiłek opiekuńczy"},
    {"12", "70", "osoba pobierająca zasiłek dla opiekuna"},
    {"12", "80", "osoba sprawująca opiekę nad członkiem rodziny"},
    {"12", "90", "osoba pobierająca świadczenie rodzicielskie"},
    {"13", "10", "osoba pobierająca świadczenie szkoleniowe po ustaniu zatrudnienia"},
    {"13", "20", "osoba pobierająca świadczenie socjalne przysługujące na urlopie górniczym"},
    {"13", "21", "osoba pobierająca zasiłek socjalny wypłacany na czas przekwalifikowania"},
    {"13", "22", "osoba pobierająca wynagrodzenie przysługujące w okresie urlopu górniczego"},
    {"14", "44", "osoba pobierająca zasiłek stały z pomocy społecznej"},
    {"18", "11",
     "student lub uczestnik studiów doktoranckich niepodlegający ubezpieczeniu "
     "zdrowotnemu z innego tytułu"},
    {"18", "30", "doktorant pobierający stypendium doktoranckie"},
    {"19", "00", "osoba kontynuująca dobrowolnie ubezpieczenia emerytalne i rentowe"},
    {"19", "10", "osoba kontynuująca ubezpieczenie zdrowotne po ustaniu tytułu do ubezpieczeń"},
    {"20", "10", "sędzia lub prokurator w stanie spoczynku"},
    {"20", "20", "członek rodziny sędziego lub prokuratora pobierający uposażenie rodzinne"},
    {"20", "30", "osoba pobierająca uposażenie w stanie spoczynku z innego tytułu"},
    {"21", "10", "członek rodziny nie pozostający na wyłącznym utrzymaniu ubezpieczonego"},
    {"21", "20", "osoba zgłoszona do ubezpieczenia zdrowotnego jako członek rodziny"},
    {"22", "10", "kombatant lub osoba represjonowana"},
    {"22", "30", "cywilna niewidoma ofiara działań wojennych"},
    {"22", "40", "osoba deportowana do pracy przymusowej"},
    {"22", "41", "osoba uprawniona do świadczenia pieniężnego z tytułu pracy przymusowej"},
    {"22", "42", "żołnierz zastępczej służby wojskowej przymusowo zatrudniony w kopalniach"},
    {"24", "10", "osoba objęta dobrowolnie ubezpieczeniem zdrowotnym"},
    {"25", "00", "emeryt lub rencista podlegający ubezpieczeniu zdrowotnemu"},
    {"25", "01", "emeryt lub rencista zamieszkały za granicą"},
    {"25", "10", "osoba pobierająca rentę socjalną"},
    {"25", "11", "osoba pobierająca rentę strukturalną lub świadczenie przedemerytalne"},
    {"26", "00", "nauczyciel pobierający nauczycielskie świadczenie kompensacyjne"},
    {"26", "01", "nauczyciel pobierający świadczenie kompensacyjne, zamieszkały za granicą"},
    {"27", "00", "osoba pobierająca emeryturę pomostową"},
    {"27", "01", "osoba pobierająca emeryturę pomostową, zamieszkała za granicą"},
    {"30", "00",
     "osoba, za którą należy rozliczyć i opłacić składki lub należne świadczenia po "
     "ustaniu tytułu do ubezpieczeń"},
    {"50", "00", "inny tytuł ubezpieczeń"},
    {"  ", "  ", kBrakKodu},
};

// Third part, the right to a pension. 0 is a real answer and not a missing one, so a test for "no
// code" has to look for the single space. The longest name takes 59 of the 60 characters.
const Kod kodyTytulu3[] = {
    {"0", "osoba, która nie ma ustalonego prawa do emerytury lub renty"},
    {"1", "osoba, która ma ustalone prawa do emerytury"},
    {"2", "osoba, która ma ustalone prawa do renty"},
    {" ", kBrakKodu},
};

// Fourth part, the degree of disability. 0 covers both a person without a certificate and one who
// has not handed it to the payer, so it does not prove that there is no disability. Codes 1 to 3
// rise with the degree, but 4 is the certificate for those up to 16 and not a higher degree, so
// the codes cannot be compared by size.
const Kod kodyTytulu4[] = {
    {"0",
     "osoba nieposiadająca orzeczenia o niepełnosprawności lub osoba, która posiada "
     "orzeczenie i nie przedłożyła go płatnikowi składek"},
    {"1",
     "osoba, która przedłożyła płatnikowi składek orzeczenie o lekkim stopniu "
     "niepełnosprawności"},
    {"2",
     "osoba, która przedłożyła płatnikowi składek orzeczenie o umiarkowanym stopniu "
     "niepełnosprawności"},
    {"3",
     "osoba, która przedłożyła płatnikowi składek orzeczenie o znacznym stopniu "
     "niepełnosprawności"},
    {"4",
     "osoba, która przedłożyła płatnikowi orzeczenie o niepełnosprawności wydawane osobom do "
     "16 roku życia"},
    {" ", kBrakKodu},
};

// The one list with no blank row, so an empty code finds no match here. The R belongs to the code
// and fills the third character of KodKasyNfz. Three names, among them that of 16R, are exactly as
// long as their field, 37 characters.
const Kod kodyKasNfz[] = {
    {"01R", "DOLNOŚLĄSKI OW NFZ we Wrocławiu"}, {"02R", "KUJAWSKO-POMORSKI OW NFZ w Bydgoszczy"},
    {"03R", "LUBELSKI OW NFZ w Lublinie"},      {"04R", "LUBUSKI OW NFZ w Zielonej Górze"},
    {"05R", "ŁÓDZKI OW NFZ w Łodzi"},           {"06R", "MAŁOPOLSKI OW NFZ w Krakowie"},
    {"07R", "MAZOWIECKI OW NFZ w Warszawie"},   {"08R", "OPOLSKI OW NFZ w Opolu"},
    {"09R", "PODKARPACKI OW NFZ w Rzeszowie"},  {"10R", "PODLASKI OW NFZ w Białymstoku"},
    {"11R", "POMORSKI OW NFZ w Gdańsku"},       {"12R", "ŚLĄSKI OW NFZ w Katowicach"},
    {"13R", "ŚWIĘTOKRZYSKI OW NFZ w Kielcach"}, {"14R", "WARMIŃSKO-MAZURSKI OW NFZ w Olsztynie"},
    {"15R", "WIELKOPOLSKI OW NFZ w Poznaniu"},  {"16R", "ZACHODNIOPOMORSKI OW NFZ w Szczecinie"},
};

// Codes rise, with the blank row of three spaces last. A benefit and its adjustment have separate
// codes, so code that wants both has to look for both. The gap between them is not fixed: 311 goes
// with 315, but 319 with 320. The shortened words in 326 keep its name at 169 of 170 characters;
// written out in full it would not fit.
const Kod kodyPrzerw[] = {
    {"111", "urlop bezpłatny"},
    {"121", "urlop wychowawczy udzielony na podstawie art. 186 § 2 Kodeksu pracy"},
    {"122", "urlop wychowawczy udzielony na podstawie art. 186 § 3 Kodeksu pracy"},
    {"151",
     "okres usprawiedliwionej nieobecności w pracy, bez prawa do wynagrodzenia lub "
     "zasiłku"},
    {"152", "okres nieusprawiedliwionej nieobecności w pracy"},
    {"212", "zasiłek wyrównawczy z ubezpieczenia chorobowego"},
    {"214", "zasiłek wyrównawczy z ubezpieczenia wypadkowego"},
    {"215", "wyrównanie zasiłku wyrównawczego z ubezpieczenia chorobowego"},
    {"216", "wyrównanie zasiłku wyrównawczego z ubezpieczenia wypadkowego"},
    {"311",
     "zasiłek macierzyński z ubezpieczenia chorobowego za okres ustalony jako okres "
     "urlopu macierzyńskiego lub urlopu na warunkach urlopu macierzyńskiego"},
    {"312", "zasiłek opiekuńczy z ubezpieczenia chorobowego"},
    {"313", "zasiłek chorobowy z ubezpieczenia chorobowego"},
    {"314", "zasiłek chorobowy z ubezpieczenia wypadkowego"},
    {"315",
     "wyrównanie zasiłku macierzyńskiego z ubezpieczenia chorobowego za okres ustalony "
     "jako okres urlopu macierzyńskiego lub urlopu na warunkach urlopu macierzyńskiego"},
    {"316", "wyrównanie zasiłku opiekuńczego z ubezpieczenia chorobowego"},
    {"317", "wyrównanie zasiłku chorobowego z ubezpieczenia chorobowego"},
    {"318", "wyrównanie zasiłku chorobowego z ubezpieczenia wypadkowego"},
    {"319",
     "zasiłek macierzyński z ubezpieczenia chorobowego za okres ustalony jako okres "
     "urlopu rodzicielskiego"},
    {"320",
     "wyrównanie zasiłku macierzyńskiego z ubezpieczenia chorobowego za okres ustalony "
     "jako okres urlopu rodzicielskiego"},
    {"321", "świadczenie rehabilitacyjne z ubezpieczenia chorobowego"},
    {"322", "świadczenie rehabilitacyjne z ubezpieczenia wypadkowego"},
    {"323", "wyrównanie świadczenia rehabilitacyjnego z ubezpieczenia chorobowego"},
    {"324", "wyrównanie świadczenia rehabilitacyjnego z ubezpieczenia wypadkowego"},
    {"325",
     "zasiłek macierzyński z ubezpieczenia chorobowego za okres ustalony jako okres "
     "dodatkowego u.macierzyńskiego lub dodat.urlopu na warunkach u.macierzyńskiego"},
    {"326",
     "wyrównanie zasiłku macierzyńskiego z ubezpieczenia chorobowego za okres ustalony "
     "jako okres dodatkowego u.macierzyńskiego lub dodat.urlopu na warunkach "
     "u.macierzyńskiego"},
    {"327",
     "zasiłek macierzyński z ubezpieczenia chorobowego za okres ustalony jako okres "
     "urlopu ojcowskiego"},
    {"328",
     "wyrównanie zasiłku macierzyńskiego z ubezpieczenia chorobowego za okres ustalony "
     "jako okres urlopu ojcowskiego"},
    {"331",
     "wynagrodzenie za czas niezdolności do pracy z powodu choroby, finansowane ze "
     "środków pracodawcy"},
    {"332",
     "wynagrodzenie za czas niezdolności do pracy z powodu choroby, finansowane ze "
     "środków FGŚP"},
    {"335",
     "wyrównanie wynagrodzenia za czas niezdolności do pracy z powodu choroby, "
     "finansowane ze środków pracodawcy"},
    {"336",
     "wyrównanie wynagrodzenia za czas niezdolności do pracy z powodu choroby, "
     "finansowane ze środków FGŚP"},
    {"350", "inne świadczenia i przerwy"},
    {"   ", kBrakKodu},
};

// A dictionary of one code field and `Nazwa`; names longer than the field are stored cut.
template <std::size_t N>
OpisTabeli slownik(const char* nazwa, const char* plik, const char* poleKodu, int szerokoscKodu,
                   int szerokoscNazwy, const Kod (&kody)[N], int dlugosc) {
  // `poleKodu` names the field here and the cells below, so the two cannot drift apart. `dlugosc`
  // is stored as given and not worked out from the widths, so the caller has to pass the right
  // sum.
  OpisTabeli opis{nazwa,
                  plik,
                  FolderTabeli::Programu,
                  {F::character(poleKodu, szerokoscKodu), F::character("Nazwa", szerokoscNazwy)},
                  {},
                  {},
                  dlugosc};
  // The array comes by reference with its size N, so the loop covers exactly the rows written in
  // the list, and a new row needs no count to be changed. The rows keep the order of the list.
  for (const Kod& k : kody) opis.wiersze.push_back({{poleKodu, k.kod}, {"Nazwa", k.nazwa}});
  return opis;
}

}  // namespace

// Appends the six tables in the order of their numbers. It does not look for entries already
// present, so it has to run once per catalogue.
void dodajSlownikiZus(std::vector<OpisTabeli>& katalog) {
  // 83 is 2 + 80 and one more for the deletion mark that begins a DBF record; the other lengths
  // below are found the same way. Widening a field means raising this number by as much.
  katalog.push_back(slownik("ZUSKOD01", "ZusKod01.dbf", "KodTytulu1", 2, 80, kodyTytulu1, 83));
  // Built without slownik, which makes one code field only. The length is 2 + 2 + 250 + 1 = 255. A
  // DBF text field traditionally holds at most 254 characters, so the name could grow by just 4.
  OpisTabeli kod02{
      "ZUSKOD02",
      "ZusKod02.dbf",
      FolderTabeli::Programu,
      {F::character("KodTytulu1", 2), F::character("KodTytulu2", 2), F::character("Nazwa", 250)},
      {},
      {},
      255};
  // The cell names repeat the field names declared above and have to stay spelled alike. The first
  // row gets 01, 10 and the employee's name; the first part is written in each row, so a row can
  // be read without its neighbours.
  for (const KodTytulu2& k : kodyTytulu2)
    kod02.wiersze.push_back({{"KodTytulu1", k.kod1}, {"KodTytulu2", k.kod2}, {"Nazwa", k.nazwa}});
  // Moving lets the catalogue take over the rows instead of copying them. kod02 must not be read
  // after this line.
  katalog.push_back(std::move(kod02));
  // One character for the code, 60 for the name and the mark make 62.
  katalog.push_back(slownik("ZUSKOD03", "ZusKod03.dbf", "KodTytulu3", 1, 60, kodyTytulu3, 62));
  // 1 + 130 + 1 = 132. The longest name, for code 0, takes 128 characters, so the wording fits
  // whole.
  katalog.push_back(slownik("ZUSKOD04", "ZusKod04.dbf", "KodTytulu4", 1, 130, kodyTytulu4, 132));
  // 3 + 37 + 1 = 41, with no spare room: a longer branch name needs a wider field and a larger
  // length.
  katalog.push_back(slownik("ZUSKOD05", "ZusKod05.dbf", "KodKasyNfz", 3, 37, kodyKasNfz, 41));
  // 3 + 170 + 1 = 174. The code needs all three characters: cut to two, 311 and 312 would become
  // the same.
  katalog.push_back(slownik("ZUSKOD06", "ZusKod06.dbf", "KodPrzerwy", 3, 170, kodyPrzerw, 174));
}
