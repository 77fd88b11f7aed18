// Catalogue entries of the payer (LPDAWCA with its record of defaults), the persons
// (LPBIORCA), the payroll row of a year with its three work tables, and the small payroll
// dictionaries and side tables.
#include <string>
#include <vector>

#include "data/katalog.h"
#include "data/tworzenie_place.h"

// Builds the payroll table descriptions in memory and appends them to the catalogue, beginning
// with the payer. The payer's entry comes from a small collecting class that takes each field
// together with its starting value; the other entries use field lists, some partly filled by
// loops. The payroll row layout is built once and then copied, extended or as it is, into four
// entries, so one change there reaches them all. A pay component is known by its group and number,
// and nazwaSkladnika turns these with a suffix into a field name, which ties the payer's captions,
// the person's fixed values and the row's amounts together.
void dodajTabeleOsobIListPlac(std::vector<OpisTabeli>& katalog);

namespace {

using F = db::FieldDef;

// Captions and switches of a pay component in the payer table. `m56` is the further switch
// (M5, or M6 for the components that may be an addition or a deduction); nullptr when the
// component has none.
struct SkladnikDawcy {
  // The same group and number name the component in the person's table and in the payroll row,
  // only with other suffixes. Renumbering a component here alone would part its captions from its
  // amounts.
  const char* grupa;
  int numer;
  // The two captions go into fields of ten characters, so a longer text would not fit. An empty
  // second caption is still a value and is entered in the starting row.
  const char* m1;
  const char* m2;
  const char* m3;
  const char* m56 = nullptr;
};

// Components in the order of the payer table's caption block (fields 56 .. 172).
const SkladnikDawcy skladnikiDawcy[] = {
    {"Lista", 1, "Płaca", "podstawowa", "T"},
    {"Lista", 2, "Godziny", "nadliczb.", "N"},
    {"Lista", 3, "Godziny", "nadliczb.", "N"},
    {"Lista", 4, "Premia", "procentowa", "T"},
    {"Lista", 5, "Premia", "kwotowa", "T"},
    {"Lista", 6, "Urlop", "", "T"},
    {"Lista", 7, "Dodatek", "", "N"},
    {"Lista", 8, "Dodatek", "", "N"},
    {"Lista", 9, "Dodatek", "", "N"},
    {"Lista", 10, "Dodatek", "", "N", "N"},
    {"Lista", 11, "Polisa", "", "N", "N"},
    {"Lista", 12, "Płaca", "brutto", "T"},
    {"Ubezp", 1, "Ubezpiecz.", "emerytalne", "T"},
    {"Ubezp", 2, "Ubezpiecz.", "rentowe", "T"},
    {"Ubezp", 3, "Ubezpiecz.", "chorobowe", "T"},
    {"Rozne", 1, "Wynagr.", "chorobowe", "T"},
    {"Rozne", 2, "Podst.skł.", "na zdrow.", "T"},
    {"Rozne", 3, "Zasiłek", "chorobowy", "T"},
    {"Rozne", 4, "Zasiłek", "macierzyń.", "N"},
    {"Rozne", 5, "Dodatek", "", "N", "N"},
    {"Rozne", 6, "Dodatek", "", "N", "N"},
    {"Rozne", 7, "Składka", "na zdrow.", "T"},
    {"Rozne", 8, "Podatek", "do wpłaty", "T"},
    {"Rozne", 9, "Delegacja", "", "N"},
    {"Rozne", 10, "Ekwiwalent", "", "N"},
    {"Rozne", 11, "Dodatek", "", "N"},
    {"Rozne", 12, "Dodatek", "", "N"},
    {"Potro", 1, "Potrącenie", "", "N", "N"},
    {"Potro", 2, "Potrącenie", "", "N", "N"},
    {"Potro", 3, "Potrącenie", "", "N", "N"},
    {"Potro", 4, "Potrącenie", "", "N", "N"},
    {"Potro", 5, "Potrącenie", "", "N", "N"},
    {"Wypla", 1, "Do wypłaty", "", "T"},
    {"Wypla", 2, "Do wypłaty", "(ROR)", "T"},
    {"Dodat", 1, "Wynagrodz.", "dodatkowe", "T"},
    {"Umowa", 1, "Wynagrodz.", "z umowy", "T"},
};

// The pair of switches U1/U2 (leave pay) or Z1/Z2 (sick pay) of a component.
struct Przelaczniki {
  // A component without a row in one of the lists below gets no such switch fields at all, so code
  // that builds the field name for any component must expect it to be absent.
  const char* grupa;
  int numer;
  const char* pierwszy;
  const char* drugi;
};

// Eleven rows give 22 fields, 173 to 194, straight after the caption block. Lista 6, captioned
// Urlop, has no pair here, though it has one in the sick pay list.
const Przelaczniki przelacznikiUrlopu[] = {
    {"Lista", 1, "N", "N"},  {"Lista", 2, "T", "N"},  {"Lista", 3, "T", "N"},
    {"Lista", 4, "T", "N"},  {"Lista", 5, "T", "N"},  {"Lista", 7, "T", "N"},
    {"Lista", 8, "T", "N"},  {"Lista", 9, "T", "N"},  {"Lista", 10, "N", "N"},
    {"Lista", 11, "N", "N"}, {"Rozne", 10, "N", "N"},
};

// Twelve rows give 24 fields, 195 to 218. Only Lista 1 and Lista 5 start with both switches at T.
const Przelaczniki przelacznikiChoroby[] = {
    {"Lista", 1, "T", "T"},  {"Lista", 2, "T", "N"},  {"Lista", 3, "T", "N"},
    {"Lista", 4, "T", "N"},  {"Lista", 5, "T", "T"},  {"Lista", 6, "T", "N"},
    {"Lista", 7, "T", "N"},  {"Lista", 8, "T", "N"},  {"Lista", 9, "T", "N"},
    {"Lista", 10, "N", "N"}, {"Lista", 11, "N", "N"}, {"Dodat", 1, "N", "N"},
};

// Collects the payer's columns and the one starting row side by side. Every addition goes through
// pole, which keeps the rule that a name in the row is also a name in the field list; pushing to
// either member directly could break it.
class BudowaDawcy {
 public:
  // The order of the calls becomes the order of the columns, so moving a call moves a column.
  std::vector<F> pola;
  // Holds only the fields that were given a value, so it is shorter than pola and the two must not
  // be matched by position.
  WierszStartowy wiersz;

  // A null value means that the starting row leaves the field out, while an empty string is
  // entered as a value. DawcaNIP is of the first kind, the empty second caption of Lista 6 of the
  // second.
  void pole(F f, const char* wartosc = nullptr) {
    // The name has to be read before the next statement moves the field away, since a moved-from
    // field no longer has a dependable name.
    if (wartosc) wiersz.emplace_back(f.name, wartosc);
    pola.push_back(std::move(f));
  }
  // Adds three fields, or four when the component has a further switch, so the position of later
  // columns depends on the switches before them. Lista 1 to 9 take fields 56 to 82, Lista 10 with
  // its fourth field takes 83 to 86.
  void skladnik(const SkladnikDawcy& s) {
    pole(F::character(nazwaSkladnika(s.grupa, s.numer, "M1"), 10), s.m1);
    pole(F::character(nazwaSkladnika(s.grupa, s.numer, "M2"), 10), s.m2);
    pole(F::character(nazwaSkladnika(s.grupa, s.numer, "M3"), 1), s.m3);
    if (s.m56) {
      // The group alone decides the suffix: Potro gets M6, every other group M5, as with Lista 10
      // and Rozne 5. The conversion to std::string makes this a comparison of text; comparing the
      // two pointers would test addresses.
      const bool potracenie = std::string(s.grupa) == "Potro";
      pole(F::character(nazwaSkladnika(s.grupa, s.numer, potracenie ? "M6" : "M5"), 1), s.m56);
    }
  }
  // The letter selects the pair of names: U gives the suffixes U1 and U2, Z gives Z1 and Z2. Both
  // switches are one character wide and both always get a starting value.
  void przelaczniki(const Przelaczniki& p, const char* litera) {
    // A std::string is needed for the joining below, because two character pointers cannot be
    // added.
    const std::string l = litera;
    pole(F::character(nazwaSkladnika(p.grupa, p.numer, l + "1"), 1), p.pierwszy);
    pole(F::character(nazwaSkladnika(p.grupa, p.numer, l + "2"), 1), p.drugi);
  }
};

// Lists the payer's columns in file order, with the starting value where there is one. The 55
// plain fields up to JakUrlop must stay ahead of the components, otherwise the caption block no
// longer begins at field 56.
OpisTabeli dawca() {
  BudowaDawcy b;
  b.pole(F::character("SymbolPlat", 20), "FIRMA");
  b.pole(F::character("JednostZus", 24), "RP_1_OOP");
  b.pole(F::character("NazwaPelna", 62));
  b.pole(F::character("NazwaSkrot", 31));
  b.pole(F::character("DawcaNIP", 13));
  b.pole(F::character("DawcaREGON", 14));
  b.pole(F::character("OsobaFizPr", 1), "P");
  b.pole(F::character("DawcaPESEL", 11));
  b.pole(F::character("RodzajDoku", 1));
  b.pole(F::character("SeriaNumer", 9));
  b.pole(F::character("Nazwisko", 31));
  b.pole(F::character("PierwszeIm", 22));
  b.pole(F::date("DataUrodze"));
  b.pole(F::character("DrugieImie", 22));
  b.pole(F::character("MiejsceUro", 26));
  b.pole(F::character("Obywatelst", 22));
  b.pole(F::character("KodUprawni", 2));
  b.pole(F::date("DatUprawni"));
  b.pole(F::character("NrUprawni", 15));
  b.pole(F::character("NazUprawni", 72));
  b.pole(F::character("OrganZaloz", 31));
  b.pole(F::character("CzyBudzet", 1), "_");
  b.pole(F::character("CzyRejestr", 1), "_");
  b.pole(F::character("CzyStZPChr", 1), "0");
  b.pole(F::date("DatRejestr"));
  b.pole(F::character("NrRejestr", 15));
  b.pole(F::character("NazRejestr", 72));
  b.pole(F::date("Rozpocecie"));
  // The payer program's import folder is a folder of this machine: utworzDawce seeds it.
  b.pole(F::character("SciezkaPP", 60));
  b.pole(F::character("TerminSkla", 1), "3");
  b.pole(F::character("KodKasyNfz", 3));
  b.pole(F::character("NazKasyNfz", 37));
  b.pole(F::character("CzyPlikNFZ", 1), "W");
  // The folder of the statement file is the company folder: utworzDawce adds it.
  b.pole(F::character("SciezkaNFZ", 60));
  b.pole(F::character("DawcaKodPo", 6));
  b.pole(F::character("DawcMiejsc", 26));
  b.pole(F::character("KodGminy", 7));
  b.pole(F::character("DawcaGmina", 26));
  b.pole(F::character("DawcaUlica", 30));
  b.pole(F::character("DawcNrDomu", 7));
  b.pole(F::character("DawcaLokal", 7));
  b.pole(F::character("DawcaKraj", 26));
  b.pole(F::character("DawcaWojew", 26));
  b.pole(F::character("DawcPowiat", 26));
  b.pole(F::character("DawcPoczta", 26));
  b.pole(F::word("KodUrzedu"));
  b.pole(F::character("NazUrzedu", 60));
  // Starting values are text for numeric fields too: 33 here, and 520.00 with a decimal point for
  // SWIADCENIE.
  b.pole(F::word("DniL4Praco"), "33");
  b.pole(F::character("KiedyLista", 1), "A");
  b.pole(F::word("KtoryDzien"), "5");
  b.pole(F::character("CzyWyplaca", 1), "N");
  b.pole(F::character("JakWynagro", 1), "B");
  b.pole(F::word("MceZasilek"), "12");
  b.pole(F::word("MceUrlop"), "3");
  b.pole(F::character("JakUrlop", 1), "Z");
  // The 36 components give 36 x 3 = 108 fields, and nine of them have a further switch, which
  // makes 117: fields 56 to 172.
  for (const SkladnikDawcy& s : skladnikiDawcy) b.skladnik(s);
  // The switch pairs follow as two separate blocks, leave pay first, and are not interleaved with
  // the captions of their components.
  for (const Przelaczniki& p : przelacznikiUrlopu) b.przelaczniki(p, "U");
  for (const Przelaczniki& p : przelacznikiChoroby) b.przelaczniki(p, "Z");
  // Dodat 2 is added by hand because its place is behind the switches, at fields 219 to 221.
  // Moving it into the array above would shift every column after the caption block.
  b.skladnik({"Dodat", 2, "Wynagrodz.", "dodatkowe", "T"});
  b.pole(F::floating("SWIADCENIE"), "520.00");
  b.pole(F::character("Parametr_0", 1), "T");
  b.pole(F::character("Parametr_1", 1), "T");
  b.pole(F::character("Parametr_2", 1), "1");
  b.pole(F::character("Parametr_3", 1), "N");
  b.pole(F::character("Parametr_4", 1), "N");
  b.pole(F::character("Parametr_5", 1), "N");
  b.pole(F::character("Parametr_6", 1), "P");
  // The underscore is a stored value, unlike the next two parameters, which are left out of the
  // starting row.
  b.pole(F::character("Parametr_7", 1), "_");
  b.pole(F::character("Parametr_8", 1));
  b.pole(F::character("Parametr_9", 1));
  b.pole(F::character("KiedyUmowa", 1), "N");
  b.pole(F::word("KtoryUmowa"), "0");
  // Rozne 13 and 14 also stand apart from the array to keep their late place. Each has a further
  // switch, so each adds four fields, the last of them with the suffix M5.
  b.skladnik({"Rozne", 13, "Dodatek", "", "N", "N"});
  b.skladnik({"Rozne", 14, "Dodatek", "", "N", "N"});
  b.pole(F::word("DniL4Pra50"), "14");
  b.pole(F::character("US_NazwaNr", 4));
  b.pole(F::character("P_Kraj_Nr", 2));
  b.pole(F::character("NocDodatek", 1));
  // The inner braces wrap the collected values as a list of exactly one starting row. The number
  // is the record length: 1 for the deletion mark plus 1946 for the fields.
  return {"LPDAWCA", "LPDAWCA.dBF", FolderTabeli::Firmy, std::move(b.pola), {}, {b.wiersz}, 1947};
}

// Builds the person's columns in five steps that fix their order: a long plain list, contribution
// figures, fixed values of the components, contract figures by month, and a tail. Together with
// the deletion mark they come to the 3722 given in the catalogue entry.
std::vector<F> polaBiorcy() {
  std::vector<F> p = {
      F::word("NrPracowni"),
      F::character("ZnakPomoc", 1),
      F::character("NrPracoDos", 4),
      F::character("BiorcPESEL", 11),
      F::character("BiorcaNIP", 13),
      F::character("RodzajDoku", 1),
      F::character("SeriaNumer", 9),
      F::character("Nazwisko", 31),
      F::character("Nazwisko0", 15),
      F::character("PierwszeIm", 22),
      F::date("DataUrodze"),
      F::character("DrugieImie", 22),
      F::character("NazwiskoRo", 31),
      F::character("Obywatelst", 22),
      F::character("BiorcaPlec", 1),
      F::character("Cudzoziem1", 1),
      F::character("Cudzoziem2", 1),
      F::character("KodTytulu1", 2),
      F::character("KodTytulu2", 2),
      F::character("KodTytulu3", 1),
      F::character("KodTytulu4", 1),
      F::date("PoczatekON"),
      F::date("KoniecON"),
      F::character("WymPracyC1", 3),
      F::character("WymPracyC2", 3),
      F::date("DSpoleczne"),
      F::character("Emerytalne", 1),
      F::character("Rentowe", 1),
      F::character("Chorobowe", 1),
      F::character("Wypadkowe", 1),
      F::date("DZdrowotne"),
      F::character("KodPokrewi", 2),
      F::character("WspolneGos", 1),
      F::character("KodStopnNP", 2),
      F::date("PoczatekNP"),
      F::date("KoniecNP"),
      F::character("KodZawodu", 7),
      F::character("KodStanoPG", 6),
      F::date("PoczatekPG"),
      F::date("KoniecPG"),
      F::character("KodWykszta", 2),
      F::character("KodPracySW", 9),
      F::date("PoczatekSW"),
      F::date("KoniecSW"),
      F::character("KodKasyNfz", 3),
      F::character("NazKasyNfz", 37),
      F::date("DatKasyNfz"),
      F::character("BiorKodPoc", 6),
      F::character("BiorMiejsc", 26),
      F::character("KodGminy", 7),
      F::character("BiorcGmina", 26),
      F::character("BiorcUlica", 30),
      F::character("BiorNrDomu", 7),
      F::character("BiorcLokal", 7),
      F::character("BioTelefon", 12),
      F::character("BioNrFaksu", 12),
      F::character("Bio2KodPoc", 6),
      F::character("Bio2Miejsc", 26),
      F::character("Bior2Gmina", 26),
      F::character("Bior2Ulica", 30),
      F::character("Bio2NrDomu", 7),
      F::character("Bior2Lokal", 7),
      F::character("Bi2Telefon", 12),
      F::character("Bi2NrFaksu", 12),
      F::character("AdresEmail", 30),
      F::character("BiorcaKraj", 26),
      F::character("BiorcWojew", 26),
      F::character("BiorPowiat", 26),
      F::character("BiorPoczta", 26),
      F::character("MiejsceUro", 26),
      F::character("ImieOjca", 22),
      F::character("ImieMatki", 22),
      F::word("KodUrzedu"),
      F::character("NazUrzedu", 60),
      F::character("BiorKonto0", 2),
      F::character("BiorKonto1", 8),
      F::character("BiorKonto2", 40),
      F::character("BiorKonto3", 1),
      F::character("InforTresc", 30),
      F::date("InformData"),
      F::character("Info2Tresc", 30),
      F::date("Infor2Data"),
      F::character("InfoUwagi", 200),
      F::character("Info2Uwagi", 200),
      F::date("Przyjecie"),
      F::date("Zwolnienie"),
      F::character("KodWyrejes", 3),
      F::date("Podwyzka"),
      F::character("Przekrocze", 3),
      F::date("BaPierwsze"),
      F::date("BaNastepne"),
      F::character("Stanowisko", 100),
      F::character("KomorkaOrg", 3),
      F::character("WidocznyLP", 1),
      F::character("WidocznyUZ", 1),
      F::character("GodzinEtat", 1),
      F::character("KosztyPrzy", 1),
      F::word("KosztKwota"),
      F::character("UlgaTakNie", 1),
      F::word("UlgaKwota"),
      F::character("InneSklZus", 1),
  };
  // The outer loop runs over the side, so all eight Prac fields come before the eight Plat fields:
  // PracEmeryt to PracZdrZus, then PlatEmeryt to PlatZdrZus, 16 in all.
  for (const char* strona : {"Prac", "Plat"})
    for (const char* rodzaj :
         {"Emeryt", "Rentow", "Chorob", "Wypadk", "Zdrowo", "FunPra", "FunGSP", "ZdrZus"})
      p.push_back(F::floating(std::string(strona) + rodzaj));
  // The person's fixed values of the pay components; two of them are day counts.
  struct Stala {
    const char* grupa;
    int numer;
    const char* przyrostek;
  };
  // The list is written out because the suffixes are uneven: Lista 1 to 3 have M4, M7 and M8,
  // Lista 4 has M4 and M9, and many components have M4 alone. Its order is the column order.
  static const Stala stale[] = {
      {"Lista", 1, "M4"},  {"Lista", 1, "M7"},  {"Lista", 1, "M8"},  {"Lista", 2, "M4"},
      {"Lista", 2, "M7"},  {"Lista", 2, "M8"},  {"Lista", 3, "M4"},  {"Lista", 3, "M7"},
      {"Lista", 3, "M8"},  {"Lista", 4, "M4"},  {"Lista", 4, "M9"},  {"Lista", 5, "M4"},
      {"Lista", 6, "M4"},  {"Lista", 6, "M8"},  {"Lista", 7, "M4"},  {"Lista", 8, "M4"},
      {"Lista", 9, "M4"},  {"Lista", 10, "M4"}, {"Lista", 11, "M4"}, {"Rozne", 1, "M4"},
      {"Rozne", 3, "M4"},  {"Rozne", 4, "M4"},  {"Rozne", 5, "M4"},  {"Rozne", 6, "M4"},
      {"Rozne", 9, "M4"},  {"Rozne", 10, "M4"}, {"Rozne", 11, "M4"}, {"Rozne", 11, "M9"},
      {"Rozne", 12, "M4"}, {"Rozne", 12, "M9"}, {"Potro", 1, "M4"},  {"Potro", 2, "M4"},
      {"Potro", 3, "M4"},  {"Potro", 4, "M4"},  {"Potro", 5, "M4"},  {"Dodat", 1, "M4"},
  };
  for (const Stala& s : stale) {
    const std::string n = nazwaSkladnika(s.grupa, s.numer, s.przyrostek);
    // Both conditions are needed. Rozne 11 and Rozne 12 with M9 become word fields, but Lista 4
    // also has an M9 and that one stays floating.
    const bool dni = s.grupa == std::string("Rozne") && s.przyrostek == std::string("M9");
    p.push_back(dni ? F::word(n) : F::floating(n));
  }
  // Five fields for each month make 60. The names with K are floating and those with G are words;
  // UmowaK0Sty has exactly the ten characters a dBASE name may have, so the month must stay at
  // three letters.
  for (const char* mies :
       {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze", "Lip", "Sie", "Wrz", "Paz", "Lis", "Gru"}) {
    const std::string m = mies;
    p.push_back(F::floating("UmowaK0" + m));
    p.push_back(F::word("UmowaG1" + m));
    p.push_back(F::floating("UmowaK1" + m));
    p.push_back(F::word("UmowaG2" + m));
    p.push_back(F::floating("UmowaK2" + m));
  }
  // Rozne013M4 and Rozne014M4 are written out here and left out of the loop list above, because
  // their columns belong in this tail.
  const std::vector<F> reszta = {
      F::character("PodatSkala", 1),  F::floating("PodatKwota"),
      F::character("Czy_FPracy", 1),  F::floating("KwoNaKonto"),
      F::character("WidocznyLS", 1),  F::date("ZmianUmowy"),
      F::floating("Rewaloryza"),      F::character("Czas_Pracy", 1),
      F::character("Kalendarz", 1),   F::character("Kod_Stanow", 3),
      F::floating("Rozne013M4"),      F::floating("Rozne014M4"),
      F::character("CzyL4Umowy", 1),  F::date("FP_OdKiedy"),
      F::date("FP_DoKiedy"),          F::date("FG_OdKiedy"),
      F::date("FG_DoKiedy"),          F::character("US_NazwaNr", 4),
      F::character("P_Kraj_Nr", 2),   F::character("PESEL_NIP", 1),
      F::character("Bior2Wojew", 26), F::character("Bio2Powiat", 26),
      F::character("Bio2Poczta", 26), F::character("StanCywiln", 10),
      F::character("UbeNaZycie", 1),  F::character("KodListaOb", 5),
  };
  p.insert(p.end(), reszta.begin(), reszta.end());
  return p;
}

// Builds the layout of one payroll row. Groups are split wherever another column stands between
// their members, so the loops may not be merged or extended without moving columns. The result
// also serves the three work tables, whose record lengths depend on it.
std::vector<F> polaWierszaListy() {
  std::vector<F> p = {
      F::character("LpTypListy", 2), F::character("LpNrIndeks", 9),  F::character("LpRok", 4),
      F::character("LpMiesiac", 2),  F::date("Od_KiedyLP"),          F::date("Do_KiedyLP"),
      F::character("LpNrSystem", 3), F::character("LpRkWypla", 4),   F::character("LpMcWypla", 2),
      F::date("DataWypla"),          F::character("LpNrReczny", 20), F::word("NrPracowni"),
      F::character("Nazwisko", 31),  F::character("PierwszeIm", 22), F::character("BiorcPESEL", 11),
      F::character("KomorkaOrg", 3), F::character("KodKasyNfz", 3),  F::floating("LpKoszty"),
      F::floating("LpUlga"),         F::floating("LpKwBrutto"),      F::floating("LpKwDochod"),
      F::word("DniRobocze"),
  };
  // Adds a floating field, with M4 as the suffix when none is given. The lambdas hold p by
  // reference, so they are usable only inside this function.
  auto kwota = [&p](const char* grupa, int numer, const char* przyrostek = "M4") {
    p.push_back(F::floating(nazwaSkladnika(grupa, numer, przyrostek)));
  };
  // Adds a word field instead, for values counted in whole days. It has no default suffix, so the
  // caller has to name one.
  auto dni = [&p](const char* grupa, int numer, const char* przyrostek) {
    p.push_back(F::word(nazwaSkladnika(grupa, numer, przyrostek)));
  };
  auto pole = [&p](F f) { p.push_back(std::move(f)); };
  for (int n = 1; n <= 3; ++n) {
    kwota("Lista", n, "M4");
    kwota("Lista", n, "M7");
    kwota("Lista", n, "M8");
  }
  kwota("Lista", 4, "M4");
  kwota("Lista", 4, "M9");
  kwota("Lista", 5);
  kwota("Lista", 6);
  // The kind differs between the tables: Lista 6 with M8 is a word here but a floating field in
  // the person's table, so a copy from one to the other has to convert.
  dni("Lista", 6, "M8");
  dni("Lista", 6, "M9");
  for (int n = 7; n <= 12; ++n) kwota("Lista", n);
  pole(F::floating("PodSkEmRen"));
  for (int n = 1; n <= 3; ++n) kwota("Ubezp", n);
  // The Prac names start at Wypadk because the pension, disability and sickness contributions
  // already stand just before as Ubezp 1 to 3. The Plat side has no such group and is listed with
  // all eight.
  for (const char* n : {"PracWypadk", "PracZdrowo", "PracFunPra", "PracFunGSP", "PracZdrZus",
                        "PlatEmeryt", "PlatRentow", "PlatChorob", "PlatWypadk", "PlatZdrowo",
                        "PlatFunPra", "PlatFunGSP", "PlatZdrZus", "UbezpZus51", "UbezpZus53"})
    pole(F::floating(n));
  // The loop stops at 6 because the base and the two day counts must come before Rozne 7.
  for (int n = 1; n <= 6; ++n) kwota("Rozne", n);
  pole(F::floating("LpPodstawa"));
  pole(F::word("DniZasilek"));
  pole(F::word("DniZasRobo"));
  kwota("Rozne", 7);
  pole(F::floating("LpRoznica"));
  pole(F::floating("LpPodatek"));
  for (int n = 8; n <= 10; ++n) kwota("Rozne", n);
  // Rozne 11 and 12 are taken out of the loop since each is followed by its own day count, M9, a
  // word as in the person's table.
  kwota("Rozne", 11);
  dni("Rozne", 11, "M9");
  kwota("Rozne", 12);
  dni("Rozne", 12, "M9");
  for (int n = 1; n <= 5; ++n) kwota("Potro", n);
  kwota("Wypla", 1);
  kwota("Wypla", 2);
  pole(F::floating("Pracodawca"));
  // Written out by name because the two helpers for components make only numeric fields, while M5
  // to M8 of Dodat 1 are single characters. Its M4 and M9 are amounts.
  pole(F::character("Dodat001M7", 1));
  pole(F::character("Dodat001M8", 1));
  kwota("Dodat", 1, "M4");
  kwota("Dodat", 1, "M9");
  pole(F::date("DatPodatek"));
  pole(F::character("Dodat001M5", 1));
  pole(F::character("Dodat001M6", 1));
  // The suffixes M0 and MG appear only in this row; the person's table has no fixed value under
  // them.
  kwota("Lista", 1, "M0");
  pole(F::floating("GodRobocze"));
  kwota("Lista", 6, "MG");
  pole(F::floating("GodZasRobo"));
  pole(F::character("Kod_Stanow", 3));
  // Rozne 13 and 14 close the row along with the Rocny pair, just as they come late in the payer's
  // and the person's tables. Raising the bound of a loop above would put them in the wrong place.
  kwota("Rozne", 13);
  kwota("Rozne", 14);
  // The group Rocny has no entry among the payer's components, so no captions are stored for these
  // two amounts.
  kwota("Rocny", 1);
  kwota("Rocny", 2);
  return p;
}

}  // namespace

// Entries are only appended, with no test for a name already there, so the function is meant for
// one call per catalogue. Each closing number is the record length, typed by hand, and must follow
// any change of fields.
void dodajTabeleOsobIListPlac(std::vector<OpisTabeli>& katalog) {
  const auto firmy = FolderTabeli::Firmy;
  katalog.push_back(dawca());
  // The index key is the short Nazwisko0 of 15 characters, not Nazwisko of 31. It is written in
  // capitals here, so matching key and field has to disregard case.
  katalog.push_back(
      {"LPBIORCA", "LPBIORCA.dBF", firmy, polaBiorcy(), {{"INazwisko", "NAZWISKO0"}}, {}, 3722});

  // Kept as a constant and copied for each table, so the layouts below all begin with the same
  // columns and values can be carried over by position. A width changed in it changes the numbers
  // 1704, 1724 (twice) and 1845.
  const std::vector<F> wiersz = polaWierszaListy();
  katalog.push_back({"LPMC", "LPMC{rok}.dBF", firmy, wiersz, {}, {}, 1704});
  // The work tables of the payroll reports, sort, browse and export: the row layout with the
  // gross amount or the person's identity added.
  std::vector<F> zKwota = wiersz;
  // One floating field adds 20, so 1704 becomes 1724. LP_POMOC and NAZWISKO share this layout and
  // differ in their index: the first is ordered by LpNrIndeks, the second by surname.
  zKwota.push_back(F::floating("KWOTABRUTO"));
  katalog.push_back(
      {"LP_POMOC", "LP_POMOC.DBF", firmy, zKwota, {{"INrIndeks", "LpNrIndeks"}}, {}, 1724});
  katalog.push_back(
      {"NAZWISKO", "NAZWISKO.DBF", firmy, zKwota, {{"INazwisko", "NAZWISKO"}}, {}, 1724});
  // Starts again from the plain row, so KWOTABRUTO is not part of this table.
  std::vector<F> zOsoba = wiersz;
  const std::vector<F> osoba = {
      F::character("BiorcaNIP", 13),  F::character("RodzajDoku", 1), F::character("SeriaNumer", 9),
      F::date("DataUrodze"),          F::character("BiorcaPlec", 1), F::character("BiorKodPoc", 6),
      F::character("BiorMiejsc", 26), F::character("KodGminy", 7),   F::character("BiorcGmina", 26),
      F::character("BiorcUlica", 30), F::character("BiorNrDomu", 7), F::character("BiorcLokal", 7),
  };
  // The twelve identity fields are 141 wide together, which gives 1704 + 141 = 1845. Their names
  // and widths are those of the person's table, so the values fit uncut.
  zOsoba.insert(zOsoba.end(), osoba.begin(), osoba.end());
  katalog.push_back({"LP_NFZ", "LP_NFZ.DBF", firmy, zOsoba, {}, {}, 1845});

  katalog.push_back({"LPKOMORG",
                     "LPKOMORG.dBF",
                     firmy,
                     {F::character("KodKomorka", 3), F::character("Nazwa", 25)},
                     {},
                     {},
                     29});
  // Code and name have the widths of Kod_Stanow and Stanowisko in the person's table, 3 and 100;
  // with the deletion mark that makes 104.
  katalog.push_back({"LPSTANOW",
                     "LPSTANOW.dBF",
                     firmy,
                     {F::character("Kod_Stanow", 3), F::character("Stanowisko", 100)},
                     {},
                     {},
                     104});
  katalog.push_back({"LPZLECEN",
                     "LPZLECEN.dBF",
                     firmy,
                     {F::character("KodZlecena", 5), F::character("Nazwa", 25)},
                     {},
                     {},
                     31});
  // This table has one file per year, as LPMC has. Its key field Nazwisko_0 is 20 wide, against 15
  // for Nazwisko0 of the person's table.
  katalog.push_back(
      {"LPIN",
       "LPIN{rok}.dBF",
       firmy,
       {F::date("Data_Firma"), F::character("LpRok", 4), F::character("LpMiesiac", 2),
        F::date("DataWypla"), F::character("LpRkWypla", 4), F::character("LpMcWypla", 2),
        F::word("NrPracowni"), F::character("Nazwisko", 31), F::character("PierwszeIm", 22),
        F::character("Nazwisko_0", 20), F::floating("LpKwBrutto"), F::floating("LpKwDochod"),
        F::character("LpNrReczny", 20), F::character("CZYPRZYZUS", 20)},
       {{"IndexNazwi", "NAZWISKO_0"}},
       {},
       188});
}
