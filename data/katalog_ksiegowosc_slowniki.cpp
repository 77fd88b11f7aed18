// Layouts and rows of the shared dictionaries and dated rate tables.
#include <string>

#include "data/katalog.h"
#include "platform/core/text.h"

namespace {

// Rows given as one text per row, values separated by blanks, for the listed columns.
std::vector<WierszStartowy> wierszeZKolumn(const std::vector<std::string>& kolumny,
                                           std::initializer_list<const char*> wiersze) {
  // Values are matched to the columns by position alone, so each text has to hold as many values
  // as there are columns, in the same order. For DIETYKRA the text "01-06-1998 12.00 18.00 2.40"
  // gives four values, for DataOdDnia, DietaKwota, DietaNocle and DietaDojaz. The count is not
  // checked here: a forgotten value moves the later ones of its row one column to the left. Count
  // them when adding a row to a wide table such as UBSKALA.
  std::vector<std::vector<std::string>> wartosci;
  for (const char* tekst : wiersze) {
    std::vector<std::string> wiersz;
    // Blanks that follow each other or stand at the end of a text can give empty pieces, and
    // dropping them lets a row be spaced freely. The price is that a value can neither be empty
    // nor contain a blank. A zero is therefore written out, as the 0 in the rows of UBDZIAL, a
    // field without a value is left off the column list, and texts of several words go through
    // wierszeStartowe directly, as the country names do.
    for (const std::string& w : core::split(tekst, ' '))
      if (!w.empty()) wiersz.push_back(w);
    wartosci.push_back(std::move(wiersz));
  }
  return wierszeStartowe(kolumny, wartosci);
}

// Holds one record for each of the years 2012 to 2016. The length 415 is 1 for the deletion mark,
// 4 for Rok, 5 × 6 for Stopa1 to Stopa5 and 19 × 20 for the amounts and percentages. A new year is
// a new pair in lata as long as the other values stay the same. If one of them changes, it has to
// move from the common block into lata too, because editing it in place would change the earlier
// years as well.
OpisTabeli skalaPodatku() {
  OpisTabeli t =
      nowyOpisTabeli("PODDOCH", "podDoch.dbf", FolderTabeli::Programu,
                     "Rok:C4 Stopa1:W Stopa2:W Stopa3:W Stopa4:W Stopa5:W Podstawa0:F "
                     "Podstawa1:F Podstawa2:F Podstawa3:F Podstawa4:F PrUlga:F PrKosztyNo:F "
                     "PrKosztyPo:F Ryczalt1:F Ryczalt2:F Ryczalt3:F Ryczalt4:F Ryczalt5:F "
                     "Ogranicz30:F NieLaczony:F PodLiniowy:F UmPodatek:F UmKosztyUZ:F "
                     "UmKosztyUA:F",
                     415);
  // The years differ only in the yearly limit of the pension and disability base.
  const std::pair<const char*, const char*> lata[] = {{"2012", "105780.00"},
                                                      {"2013", "111390.00"},
                                                      {"2014", "112380.00"},
                                                      {"2015", "118770.00"},
                                                      {"2016", "121650.00"}};
  // Stopa4, Stopa5, Podstawa3 and Podstawa4 are in the layout but get no value here, while Stopa3
  // and Podstawa2 are set to 0 outright. The limit is tied to the bases in UBDZIAL through the
  // same forecast wage: for 2015 it is 30 × 3959 = 118770, and UbPodstawa there is 0.6 × 3959 =
  // 2375.40. Bring both tables to a new year with the same wage, or the limit and the
  // contributions will not agree.
  for (const auto& [rok, ograniczenie] : lata)
    t.wiersze.push_back({{"Rok", rok},
                         {"Stopa1", "18"},
                         {"Stopa2", "32"},
                         {"Stopa3", "0"},
                         {"Podstawa0", "556.02"},
                         {"Podstawa1", "85528.00"},
                         {"Podstawa2", "0"},
                         {"PrUlga", "46.33"},
                         {"PrKosztyNo", "111.25"},
                         {"PrKosztyPo", "139.06"},
                         {"Ryczalt1", "8.5"},
                         {"Ryczalt2", "5.5"},
                         {"Ryczalt3", "3.0"},
                         {"Ryczalt4", "17.0"},
                         {"Ryczalt5", "20.0"},
                         {"Ogranicz30", ograniczenie},
                         {"NieLaczony", "0"},
                         {"PodLiniowy", "19.0"},
                         {"UmPodatek", "18.0"},
                         {"UmKosztyUZ", "20.0"},
                         {"UmKosztyUA", "50.0"}});
  return t;
}

// Builds the list of countries of the world, with a code of two characters and a name that opens
// with a dash and a blank. Those two characters count towards the 30 of the field, which leaves 28
// for the name itself. The record is 1 + 2 + 30 = 33. Letters with Polish marks are sorted with
// their plain forms, so ŁOTWA stands between LITWA and LUKSEMBURG and ŚWIĘTA HELENA between
// SVALBARD and SYRIA; put a new row in by the same order.
OpisTabeli kodySwiata() {
  OpisTabeli t = nowyOpisTabeli("KODSWIAT", "kodSwiat.dbf", FolderTabeli::Programu,
                                "KodKraju:C2 NazwaKraju:C30", 33);
  // Poland first, then the alphabetical order of the Polish names; longer names are cut to
  // the field's 30 characters when written.
  t.wiersze = wierszeStartowe({"KodKraju", "NazwaKraju"},
                              {
                                  {"PL", "- POLSKA"},
                                  {"AF", "- AFGANISTAN"},
                                  {"AX", "- ALAND ISLAND"},
                                  {"AL", "- ALBANIA"},
                                  {"DZ", "- ALGIERIA"},
                                  {"AD", "- ANDORA"},
                                  {"AO", "- ANGOLA"},
                                  {"AI", "- ANGUILLA"},
                                  {"AQ", "- ANTARKTYDA"},
                                  {"AG", "- ANTIGUA I BARBUDA"},
                                  {"AN", "- ANTYLE HOLENDERSKIE"},
                                  {"SA", "- ARABIA SAUDYJSKA"},
                                  {"AR", "- ARGENTYNA"},
                                  {"AM", "- ARMENIA"},
                                  {"AW", "- ARUBA"},
                                  {"AU", "- AUSTRALIA"},
                                  {"AT", "- AUSTRIA"},
                                  {"AZ", "- AZERBEJDŻAN"},
                                  {"BS", "- BAHAMY"},
                                  {"BH", "- BAHRAJN"},
                                  {"BD", "- BANGLADESZ"},
                                  {"BB", "- BARBADOS"},
                                  {"BE", "- BELGIA"},
                                  {"BZ", "- BELIZE"},
                                  {"BJ", "- BENIN"},
                                  {"BM", "- BERMUDY"},
                                  {"BT", "- BHUTAN"},
                                  {"BY", "- BIAŁORUŚ"},
                                  {"BO", "- BOLIWIA"},
                                  {"BA", "- BOŚNIA I HERCEGOWINA"},
                                  {"BW", "- BOTSWANA"},
                                  {"BR", "- BRAZYLIA"},
                                  {"BN", "- BRUNEI DARUSSALAM"},
                                  {"IO", "- BRYTYJSKIE TERYTORIUM OCEANU INDYJSKIEGO"},
                                  {"BG", "- BUŁGARIA"},
                                  {"BF", "- BURKINA FASO"},
                                  {"BI", "- BURUNDI"},
                                  {"CL", "- CHILE"},
                                  {"CN", "- CHINY"},
                                  {"HR", "- CHORWACJA"},
                                  {"CY", "- CYPR"},
                                  {"TD", "- CZAD"},
                                  {"ME", "- CZARNOGÓRA"},
                                  {"CZ", "- CZECHY"},
                                  {"DK", "- DANIA"},
                                  {"DM", "- DOMINIKA"},
                                  {"DO", "- DOMINIKANA"},
                                  {"DJ", "- DŻIBUTI"},
                                  {"EG", "- EGIPT"},
                                  {"EC", "- EKWADOR"},
                                  {"ER", "- ERYTREA"},
                                  {"EE", "- ESTONIA"},
                                  {"ET", "- ETIOPIA"},
                                  {"FK", "- FALKLANDY"},
                                  {"FJ", "- FIDŻI"},
                                  {"PH", "- FILIPINY"},
                                  {"FI", "- FINLANDIA"},
                                  {"FR", "- FRANCJA"},
                                  {"TF", "- FRANCUSKIE TERYTORIA POŁUDNIOWE"},
                                  {"GA", "- GABON"},
                                  {"GM", "- GAMBIA"},
                                  {"GH", "- GHANA"},
                                  {"GI", "- GIBRALTAR"},
                                  {"EL", "- GRECJA"},
                                  {"GD", "- GRENADA"},
                                  {"GL", "- GRENLANDIA"},
                                  {"GE", "- GRUZJA"},
                                  {"GU", "- GUAM"},
                                  {"GG", "- GUERNSEY"},
                                  {"GY", "- GUJANA"},
                                  {"GF", "- GUJANA FRANCUSKA"},
                                  {"GP", "- GWADELUPA"},
                                  {"GT", "- GWATEMALA"},
                                  {"GN", "- GWINEA"},
                                  {"GQ", "- GWINEA RÓWNIKOWA"},
                                  {"GW", "- GWINEA-BISSAU"},
                                  {"HT", "- HAITI"},
                                  {"ES", "- HISZPANIA"},
                                  {"NL", "- HOLANDIA"},
                                  {"HN", "- HONDURAS"},
                                  {"HK", "- HONGKONG"},
                                  {"IN", "- INDIE"},
                                  {"ID", "- INDONEZJA"},
                                  {"IQ", "- IRAK"},
                                  {"IR", "- IRAN"},
                                  {"IE", "- IRLANDIA"},
                                  {"IS", "- ISLANDIA"},
                                  {"IL", "- IZRAEL"},
                                  {"JM", "- JAMAJKA"},
                                  {"JP", "- JAPONIA"},
                                  {"YE", "- JEMEN"},
                                  {"JE", "- JERSEY"},
                                  {"JO", "- JORDANIA"},
                                  {"KY", "- KAJMANY"},
                                  {"KH", "- KAMBODŻA"},
                                  {"CM", "- KAMERUN"},
                                  {"CA", "- KANADA"},
                                  {"QA", "- KATAR"},
                                  {"KZ", "- KAZACHSTAN"},
                                  {"KE", "- KENIA"},
                                  {"KG", "- KIRGISTAN"},
                                  {"KI", "- KIRIBATI"},
                                  {"CO", "- KOLUMBIA"},
                                  {"KM", "- KOMORY"},
                                  {"CG", "- KONGO"},
                                  {"CD", "- KONGO-REP.DEMOKRATYCZNA"},
                                  {"KP", "- KOREA PÓŁNOCNA"},
                                  {"XK", "- KOSOWO"},
                                  {"CR", "- KOSTARYKA"},
                                  {"CU", "- KUBA"},
                                  {"KW", "- KUWEJT"},
                                  {"LA", "- LAOS"},
                                  {"LS", "- LESOTHO"},
                                  {"LB", "- LIBAN"},
                                  {"LR", "- LIBERIA"},
                                  {"LY", "- LIBIA"},
                                  {"LI", "- LIECHTENSTEIN"},
                                  {"LT", "- LITWA"},
                                  {"LV", "- ŁOTWA"},
                                  {"LU", "- LUKSEMBURG"},
                                  {"MK", "- MACEDONIA"},
                                  {"MG", "- MADAGASKAR"},
                                  {"YT", "- MAJOTTA"},
                                  {"MO", "- MAKAU"},
                                  {"MW", "- MALAWI"},
                                  {"MV", "- MALEDIWY"},
                                  {"MY", "- MALEZJA"},
                                  {"ML", "- MALI"},
                                  {"MT", "- MALTA"},
                                  {"MP", "- MARIANY PÓŁNOCNE"},
                                  {"MA", "- MAROKO"},
                                  {"MQ", "- MARTYNIKA"},
                                  {"MR", "- MAURETANIA"},
                                  {"MU", "- MAURITIUS"},
                                  {"MX", "- MEKSYK"},
                                  {"XL", "- MELILLA"},
                                  {"FM", "- MIKRONEZJA"},
                                  {"UM", "- MINOR"},
                                  {"MD", "- MOŁDAWIA"},
                                  {"MC", "- MONAKO"},
                                  {"MN", "- MONGOLIA"},
                                  {"MS", "- MONTSERRAT"},
                                  {"MZ", "- MOZAMBIK"},
                                  {"MM", "- MYANMAR"},
                                  {"NA", "- NAMIBIA"},
                                  {"NR", "- NAURU"},
                                  {"NP", "- NEPAL"},
                                  {"DE", "- NIEMCY"},
                                  {"NE", "- NIGER"},
                                  {"NG", "- NIGERIA"},
                                  {"NI", "- NIKARAGUA"},
                                  {"NU", "- NIUE"},
                                  {"NF", "- NORFOLK"},
                                  {"NO", "- NORWEGIA"},
                                  {"NC", "- NOWA KALEDONIA"},
                                  {"NZ", "- NOWA ZELANDIA"},
                                  {"PS", "- OKUPOWANE TERYTORIUM PALESTYNY"},
                                  {"OM", "- OMAN"},
                                  {"PK", "- PAKISTAN"},
                                  {"PW", "- PALAU"},
                                  {"PA", "- PANAMA"},
                                  {"PG", "- PAPUA-NOWA GWINEA"},
                                  {"PY", "- PARAGWAJ"},
                                  {"PE", "- PERU"},
                                  {"PN", "- PITCAIRN"},
                                  {"PF", "- POLINEZJA FRANCUSKA"},
                                  {"GS", "- POŁUDNIOWA GEORGIA I POŁUDNIOWE SANDWICHE"},
                                  {"PT", "- PORTUGALIA"},
                                  {"PR", "- PUERTO RICO"},
                                  {"CF", "- REP.ŚRODKOWOAFRYKAŃSKA"},
                                  {"KR", "- REPUBLIKA KOREI"},
                                  {"ZA", "- REPUBLIKA POŁUDNIOWEJ AFRYKI"},
                                  {"RE", "- REUNION"},
                                  {"RU", "- ROSJA"},
                                  {"RO", "- RUMUNIA"},
                                  {"RW", "- RWANDA"},
                                  {"EH", "- SAHARA ZACHODNIA"},
                                  {"BL", "- SAINT BARTHELEMY"},
                                  {"KN", "- SAINT KITTS I NEVIS"},
                                  {"LC", "- SAINT LUCIA"},
                                  {"MF", "- SAINT MARTIN"},
                                  {"VC", "- SAINT VINCENT I GRENADYNY"},
                                  {"SV", "- SALWADOR"},
                                  {"WS", "- SAMOA"},
                                  {"AS", "- SAMOA AMERYKAŃSKIE"},
                                  {"SM", "- SAN MARINO"},
                                  {"SN", "- SENEGAL"},
                                  {"RS", "- SERBIA"},
                                  {"SC", "- SESZELE"},
                                  {"SL", "- SIERRA LEONE"},
                                  {"SG", "- SINGAPUR"},
                                  {"SK", "- SŁOWACJA"},
                                  {"SI", "- SŁOWENIA"},
                                  {"SO", "- SOMALIA"},
                                  {"LK", "- SRI LANKA"},
                                  {"PM", "- ST.PIERRE I MIQUELON"},
                                  {"US", "- STANY ZJEDNOCZONE AMERYKI"},
                                  {"SZ", "- SUAZI"},
                                  {"SD", "- SUDAN"},
                                  {"SR", "- SURINAM"},
                                  {"SJ", "- SVALBARD I JAN MAYEN"},
                                  {"SH", "- ŚWIĘTA HELENA"},
                                  {"SY", "- SYRIA"},
                                  {"CH", "- SZWAJCARIA"},
                                  {"SE", "- SZWECJA"},
                                  {"TJ", "- TADŻYKISTAN"},
                                  {"TH", "- TAJLANDIA"},
                                  {"TW", "- TAJWAN"},
                                  {"TZ", "- TANZANIA"},
                                  {"TG", "- TOGO"},
                                  {"TK", "- TOKELAU"},
                                  {"TO", "- TONGA"},
                                  {"TT", "- TRYNIDAD I TOBAGO"},
                                  {"TN", "- TUNEZJA"},
                                  {"TR", "- TURCJA"},
                                  {"TM", "- TURKMENISTAN"},
                                  {"TU", "- TUVALU"},
                                  {"UG", "- UGANDA"},
                                  {"UA", "- UKRAINA"},
                                  {"UY", "- URUGWAJ"},
                                  {"UZ", "- UZBEKISTAN"},
                                  {"UU", "- VANUATU"},
                                  {"WF", "- WALLIS I FUTUNA"},
                                  {"VA", "- WATYKAN"},
                                  {"HU", "- WĘGRY"},
                                  {"VE", "- WENEZUELA"},
                                  {"GB", "- WIELKA BRYTANIA"},
                                  {"VN", "- WIETNAM"},
                                  {"IT", "- WŁOCHY"},
                                  {"TL", "- WSCHODNI TIMOR"},
                                  {"CI", "- WYBRZEŻE KOŚCI SŁONIOWEJ"},
                                  {"BV", "- WYSPA BOUVETA"},
                                  {"CX", "- WYSPA BOŻEGO NARODZENIA"},
                                  {"IM", "- WYSPA MAN"},
                                  {"CK", "- WYSPY COOKA"},
                                  {"VI", "- WYSPY DZIEWICZE-USA"},
                                  {"VG", "- WYSPY DZIEWICZE-W.B."},
                                  {"HM", "- WYSPY HEARD I MCDONALDA"},
                                  {"CC", "- WYSPY KOKOSOWE"},
                                  {"MH", "- WYSPY MARSHALLA"},
                                  {"FO", "- WYSPY OWCZE"},
                                  {"SB", "- WYSPY SALOMONA"},
                                  {"ST", "- WYSPY ŚWIĘTEGO TOMASZA I KSIĄŻĘCA"},
                                  {"TC", "- WYSPY TURKS I CAICOS"},
                                  {"ZM", "- ZAMBIA"},
                                  {"CV", "- ZIELONY PRZYLĄDEK"},
                                  {"ZW", "- ZIMBABWE"},
                                  {"AE", "- ZJEDNOCZONE EMIRATY ARABSKIE"},
                              });
  return t;
}

}  // namespace

// Appends the dictionaries and rate tables in turn. UBSKALA and UBDZIAL go to the company folder,
// the rest to the program folder. Each description is finished, with its indexes and rows, before
// it is moved into the catalogue. The dated tables do not read their dates alike although the
// column is called DataOdDnia in all of them: in STOPYUST and STOPYBUD the date closes a period,
// in UBSKALA, UBDZIAL and DIETYKRA it opens one. Check which kind a table is before adding a row
// or copying code from one to another.
void dodajTabeleSlownikow(std::vector<OpisTabeli>& katalog) {
  // The tax offices get a layout and an index but no starting rows here. Two bank accounts lie
  // side by side, USD_Konto0 to USD_Konto2 and USV_Konto0 to USV_Konto2, each cut into parts of 2,
  // 8 and 40 characters. The office appears both as the number NrUrzedu and as the four characters
  // of KOD_URZEDU, which are separate fields. The length is 1 + 6 + 284 = 291.
  OpisTabeli urzedy = nowyOpisTabeli("URZAD", "urzad.dbf", FolderTabeli::Programu,
                                     "NrUrzedu:W US_Nazwa0:C60 US_Miejsco:C25 US_KodPocz:C6 "
                                     "US_Ulica:C25 US_NrDomu:C7 US_NrMiesz:C7 US_Telefon:C25 "
                                     "US_Uwagi:C25 USD_Konto0:C2 USD_Konto1:C8 USD_Konto2:C40 "
                                     "USV_Konto0:C2 USV_Konto1:C8 USV_Konto2:C40 KOD_URZEDU:C4",
                                     291);
  // The key is the town, so offices read through this index come grouped by place and not by
  // number.
  urzedy.indeksy = {{"IUrzad", "US_MIEJSCO"}};
  katalog.push_back(std::move(urzedy));

  katalog.push_back(skalaPodatku());

  // Both interest tables take this one layout, and with it the length 1 + 8 + 20 = 29. A field
  // added here has to be counted in both calls.
  constexpr const char* kStopy = "DataOdDnia:D ProOdsetek:F";
  OpisTabeli ustawowe =
      nowyOpisTabeli("STOPYUST", "stopyUst.dbf", FolderTabeli::Programu, kStopy, 29);
  // In spite of the column name, the date is the last day on which the rate holds. The row
  // "31-12-2015 8.0" closes the old rules, and "31-12-2030 7.0" covers the time from 01-01-2016
  // on. A payment delayed over the turn of that year thus has 8 % up to and including 31 December
  // and 7 % from the next day. When the rate changes, the open last row has to be closed with the
  // day before the change, and the new rate gets a row with a later date after it.
  ustawowe.wiersze =
      wierszeZKolumn({"DataOdDnia", "ProOdsetek"},
                     // The rates of the regulations under art. 359 § 3 KC up to 2015; since
                     // 01-01-2016 the interest for delay of art. 481 § 2 KC, the reference rate of
                     // the NBP (1,5 %) and 5,5 points: 7 %.
                     {"14-10-2005 13.5", "14-12-2008 11.5", "22-12-2014 13.0", "31-12-2015 8.0",
                      "31-12-2030 7.0"});
  katalog.push_back(std::move(ustawowe));
  OpisTabeli budzetowe =
      nowyOpisTabeli("STOPYBUD", "stopyBud.dbf", FolderTabeli::Programu, kStopy, 29);
  // The dates close their periods here as well: 14.0 holds from 09-06-2011, the day after the
  // first row ends, to 09-05-2012. The last two rows have the same 8.0 and are still kept apart,
  // because the first belongs to the rules up to the end of 2015 and the second to those that
  // follow; a later change can then touch the second alone. After 31-12-2030 neither interest
  // table has a rate, so the final row has to be extended or followed by another before that day.
  budzetowe.wiersze =
      wierszeZKolumn({"DataOdDnia", "ProOdsetek"},
                     {"08-06-2011 13.5", "09-05-2012 14.0", "07-11-2012 14.5", "05-12-2012 14.0",
                      "09-01-2013 13.5", "06-02-2013 13.0", "06-03-2013 12.5", "08-05-2013 11.5",
                      "05-06-2013 11.0", "03-07-2013 10.5", "08-10-2014 10.0", "31-12-2015 8.0",
                      // Since 01-01-2016 (Ordynacja podatkowa art. 56a § 1): twice the lombard
                      // rate and 2 points, not less than 8 %: 8 %.
                      "31-12-2030 8.0"});
  katalog.push_back(std::move(budzetowe));

  // A shorter list than KODSWIAT, with names of 20 characters instead of 30, so the record is 1 +
  // 2 + 20 = 23. The codes used here also stand in KODSWIAT, Greece being EL in both; the names
  // differ in their capitals, so compare the two tables by code and not by name.
  OpisTabeli krajeUnii = nowyOpisTabeli("KODKRAJU", "kodKraju.dbf", FolderTabeli::Programu,
                                        "KodKraju:C2 NazwaKraju:C20", 23);
  // The first row has two blanks as its code and serves as the choice for a party outside the
  // Union or in Poland. The blanks fill the field, so the row is a real entry and not an omitted
  // value. Its text takes exactly the 20 characters of the field and leaves no room for a longer
  // wording. Poland also has a row of its own under PL, which means that code reading this table
  // can meet either form. Rows with a blank code or names of several words could not be written
  // through wierszeZKolumn, which cuts at blanks.
  krajeUnii.wiersze = wierszeStartowe({"KodKraju", "NazwaKraju"}, {{"  ", "- z poza Unii,Polska"},
                                                                   {"AT", "- Austria"},
                                                                   {"BE", "- Belgia"},
                                                                   {"BG", "- Bułgaria"},
                                                                   {"CY", "- Cypr"},
                                                                   {"CZ", "- Czechy"},
                                                                   {"DE", "- Niemcy"},
                                                                   {"DK", "- Dania"},
                                                                   {"EL", "- Grecja"},
                                                                   {"EE", "- Estonia"},
                                                                   {"ES", "- Hiszpania"},
                                                                   {"FI", "- Finlandia"},
                                                                   {"FR", "- Francja"},
                                                                   {"GB", "- Wielka Brytania"},
                                                                   {"HR", "- Chorwacja"},
                                                                   {"HU", "- Węgry"},
                                                                   {"IE", "- Irlandia"},
                                                                   {"IT", "- Włochy"},
                                                                   {"LT", "- Litwa"},
                                                                   {"LU", "- Luksemburg"},
                                                                   {"LV", "- Łotwa"},
                                                                   {"MT", "- Malta"},
                                                                   {"NL", "- Holandia"},
                                                                   {"PL", "- Polska"},
                                                                   {"PT", "- Portugalia"},
                                                                   {"RO", "- Rumunia"},
                                                                   {"SE", "- Szwecja"},
                                                                   {"SI", "- Słowenia"},
                                                                   {"SK", "- Słowacja"}});
  katalog.push_back(std::move(krajeUnii));

  katalog.push_back(kodySwiata());

  // The text starts without a blank after the date, and each round of the loop puts one before its
  // field. The 24 names are three sets of eight: the plain ones, then those with Prac, then those
  // with Plat. The last two sets shorten the rest of the name to stay within the ten characters of
  // a dBASE field name, as Emerytalne becomes PracEmeryt. The shortened forms are not regular, so
  // copy them from this list rather than deriving them.
  std::string stawki = "DataOdDnia:D";
  for (const char* pole :
       {"Emerytalne", "Rentowe",    "Chorobowe",  "Wypadkowe",  "Zdrowotne",  "FunPracy",
        "FunGwSwPra", "ZdrDlaZus",  "PracEmeryt", "PracRentow", "PracChorob", "PracWypadk",
        "PracZdrowo", "PracFunPra", "PracFunGSP", "PracZdrZus", "PlatEmeryt", "PlatRentow",
        "PlatChorob", "PlatWypadk", "PlatZdrowo", "PlatFunPra", "PlatFunGSP", "PlatZdrZus"})
    stawki += std::string(" ") + pole + ":F";
  // The length is 1 + 8 + 24 × 20 = 489. Each row gives a date, from which the rates apply, and 18
  // rates; six of the 24 fields have no column in the list. Some totals are the sum of their two
  // parts: 19.52 is 9.76 + 9.76 and 8.00 is 1.50 + 6.50. Others are not, as FunGwSwPra is 0.00
  // beside PlatFunGSP of 0.10. A row is written as two literals that the compiler joins, so the
  // blank after the last 9.00 is needed: without it 9.00 and 9.76 would become one value, and the
  // row would be one short.
  OpisTabeli skladki = nowyOpisTabeli("UBSKALA", "UBSKALA.dBF", FolderTabeli::Firmy, stawki, 489);
  // The rates the form does not edit stay empty.
  skladki.wiersze = wierszeZKolumn(
      {"DataOdDnia", "Emerytalne", "Rentowe", "Chorobowe", "Wypadkowe", "Zdrowotne", "FunPracy",
       "FunGwSwPra", "ZdrDlaZus", "PracEmeryt", "PracRentow", "PracChorob", "PracZdrowo",
       "PracZdrZus", "PlatEmeryt", "PlatRentow", "PlatWypadk", "PlatFunPra", "PlatFunGSP"},
      {"01-02-2012 19.52 8.00 2.45 1.67 7.75 2.45 0.00 9.00 9.76 1.50 2.45 7.75 9.00 "
       "9.76 6.50 1.67 2.45 0.10",
       "01-04-2012 19.52 8.00 2.45 1.93 7.75 2.45 0.00 9.00 9.76 1.50 2.45 7.75 9.00 "
       "9.76 6.50 1.93 2.45 0.10",
       "01-04-2015 19.52 8.00 2.45 1.80 7.75 2.45 0.00 9.00 9.76 1.50 2.45 7.75 9.00 "
       "9.76 6.50 1.80 2.45 0.10",
       // The rates of 2015 stay in force in 2016; the row says they were looked at for it.
       "01-01-2016 19.52 8.00 2.45 1.80 7.75 2.45 0.00 9.00 9.76 1.50 2.45 7.75 9.00 "
       "9.76 6.50 1.80 2.45 0.10"});
  katalog.push_back(std::move(skladki));

  // Holds the bases and the ready amounts of the contributions, where UBSKALA holds the
  // percentages. The length is 1 + 8 + 13 × 20 = 269. OgraniczUC is in the layout, but the rows
  // below have no column for it.
  OpisTabeli dzialalnosc =
      nowyOpisTabeli("UBDZIAL", "UBDZIAL.dBF", FolderTabeli::Firmy,
                     "DataOdDnia:D UbPodstawa:F ZdPodstawa:F Emerytalne:F "
                     "Rentowe:F Chorobowe:F Wypadkowe:F Zdrowotne:F ZdrDlaZus:F "
                     "FunPracy:F FunGwSwPra:F Spoleczne:F Fundusze:F OgraniczUC:F",
                     269);
  // In the 2013 row Emerytalne is 19.52 % of 2227.80, or 434.87, and Zdrowotne is 7.75 % of
  // 2908.13, or 225.38. Spoleczne adds up the rounded amounts, 434.87 + 178.22 + 54.58 + 43.00 =
  // 710.67, and Fundusze is FunPracy plus FunGwSwPra. The row of April 2015 repeats that of
  // January except for Wypadkowe, from 45.85 to 42.76, and Spoleczne, lower by the same 3.09. The
  // amounts are literals, so a rate corrected in UBSKALA has to be worked out again here, the sums
  // included.
  dzialalnosc.wiersze = wierszeZKolumn(
      {"DataOdDnia", "UbPodstawa", "ZdPodstawa", "Emerytalne", "Rentowe", "Chorobowe", "Wypadkowe",
       "Zdrowotne", "ZdrDlaZus", "FunPracy", "FunGwSwPra", "Spoleczne", "Fundusze"},
      // Each row: 60 % of the forecast average wage of its year (art. 18 ust. 8 of the system
      // act) and 75 % of the average wage of the fourth quarter before it with profit payouts
      // (art. 81 ust. 2 of the health care act), each rounded once to the grosz; the
      // contributions are the rates of UBSKALA on them. 2013: 3 713 zł and 3 877,51 zł; 2014:
      // 3 746 zł and 4 005,98 zł; 2015: 3 959 zł and 4 139,43 zł, the accident rate 1,80 %
      // from April;
      {"01-01-2013 2227.80 2908.13 434.87 178.22 54.58 43.00 225.38 261.73 54.58 0 710.67 54.58",
       "01-01-2014 2247.60 3004.49 438.73 179.81 55.07 43.38 232.85 270.40 55.07 0 716.99 55.07",
       "01-01-2015 2375.40 3104.57 463.68 190.03 58.20 45.85 240.60 279.41 58.20 0 757.76 58.20",
       "01-04-2015 2375.40 3104.57 463.68 190.03 58.20 42.76 240.60 279.41 58.20 0 754.67 58.20",
       // 2016: 4 055 zł, the forecast the yearly cap of PODDOCH is thirty times of, and
       // 4 280,78 zł.
       "01-01-2016 2433.00 3210.59 474.92 194.64 59.61 43.79 248.82 288.95 59.61 0 772.96 59.61"});
  katalog.push_back(std::move(dzialalnosc));

  // The travel allowances have one dated row for each change, with the date opening the period.
  // The length is 1 + 8 + 3 × 20 = 69.
  OpisTabeli diety = nowyOpisTabeli("DIETYKRA", "DietyKra.dbf", FolderTabeli::Programu,
                                    "DataOdDnia:D DietaKwota:F DietaNocle:F DietaDojaz:F", 69);
  // The index puts the rows in order of date, so that the row in force on a given day is the last
  // one dated on or before it. Where a new row stands in the list below then does not matter to a
  // reader that goes through the index.
  diety.indeksy = {{"IodDnia", "DATAODDNIA"}};
  // In each row the second amount is 150 % of the first and the third is 20 % of it: 23.00 gives
  // 34.50 and 4.60. All three are stored, so a new allowance means writing all three. The row of
  // 2016 repeats the amounts of 2013 and changes no result; a day in 2015 finds the row of
  // 01-03-2013 and a day in 2017 the one of 01-01-2016, both with 30.00. Days before 01-06-1998
  // have no row.
  diety.wiersze = wierszeZKolumn(
      {"DataOdDnia", "DietaKwota", "DietaNocle", "DietaDojaz"},
      {"01-06-1998 12.00 18.00 2.40", "01-03-2000 16.00 24.00 3.20", "01-04-2001 18.00 27.00 3.60",
       "01-04-2002 19.00 28.50 3.80", "01-01-2003 20.00 30.00 4.00", "01-01-2005 21.00 31.50 4.20",
       "01-01-2006 22.00 33.00 4.40", "01-01-2007 23.00 34.50 4.60",
       // The regulation of the minister of labour of 29-01-2013 (Dz. U. poz. 167): the diet
       // 30 zł, the night lump sum 150 % of it, the local transport lump sum 20 %.
       "01-03-2013 30.00 45.00 6.00",
       // The same regulation stays in force in 2016; the row says it was looked at for it.
       "01-01-2016 30.00 45.00 6.00"});
  katalog.push_back(std::move(diety));
}
