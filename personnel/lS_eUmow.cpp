/*
 * Sets up the two-page entry form of an employment contract, its boxes bound to the shared
 * document row. The first page covers the parties, the contract's period, the work and its place;
 * the second covers hours, pay, other terms, the starting date and the reasons for the contract.
 * The base class prepares the row on first showing and calls wypelnijNowy for a new contract. On
 * acceptance validate looks at the date boxes first and then at the dates stored in the row.
 */
#include "personnel/lS_eUmow.h"

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "personnel/dokumenty_kadr.h"
#include "platform/forms/messages.h"

TOknoEdycjiUmowyOPrace::TOknoEdycjiUmowyOPrace(QWidget* rodzic)
    : TOknoEdycjiDokumentu("Wprowadź informacje do Umowy o pracę :", rodzic) {
  addPage("  Umowa o pracę  cz.I.  ");
  addRow("Numer REGON-EKD : ", edycja("DAWCAREGON", 160));
  wiersz({{"Miejscowość i data : ", "MIASTODATA"}});
  wierszDaty("", "DATADRUKU");
  // DATAUMOWA is the day the contract was concluded; the day work starts is DATAPRACA on the
  // second page. The final check in validate concerns this pair.
  wierszDaty("UMOWA O PRACĘ  zawarta w dniu : ", "DATAUMOWA");
  linie("między ", {"NAZWAPELNA", "NAZWAPELN1", "NAZWAPELN2"});
  uwaga(
      "( imię i nazwisko pracodawcy lub osoby reprezentującej pracodawcę albo osoby "
      "upoważnionej do składania oświadczeń w imieniu pracodawcy )");
  wiersz({{"a  Nazwisko : ", "NAZWISKO"}, {"Imię : ", "PIERWSZEIM"}});
  wiersz({{"Kod pocztowy : ", "BIORKODPOC"}, {"Miejscowość : ", "BIORMIEJSC"}});
  wiersz(
      {{"Ulica : ", "BIORCULICA"}, {"Nr domu : ", "BIORNRDOMU"}, {"Nr lokalu : ", "BIORCLOKAL"}});
  linie("na ", {"OKRESWYMIA", "LINIANR015"});
  uwaga(
      "( okres próbny,  czas nieokreślony,  czas określony,  czas wykonywania określonej "
      "pracy )");
  uwaga("1. Strony ustalają następujące warunki zatrudnienia : ");
  linie("1) rodzaj umówionej pracy ", {"LINIANR001", "LINIANR002"});
  uwaga("( stanowisko, funkcja, zawód, specjalność )");
  linie("2) miejsce wykonywania pracy ", {"LINIANR003", "LINIANR004"});

  addPage("  Umowa o pracę  cz.II.  ");
  linie("3) wymiar czasu pracy ", {"LINIANR005", "LINIANR006"});
  linie("4) wynagrodzenie ", {"LINIANR007", "LINIANR008", "LINIANR009"});
  uwaga("( składniki wynagrodzenia i ich wysokość oraz podstawa prawna ich ustalenia )");
  linie("5) inne warunki zatrudnienia ", {"LINIANR010", "LINIANR011", "LINIANR012", "LINIANR013"});
  linie("6) ", {"LINIANR014"});
  // The note wraps by itself at the width uwaga sets; the line break inside the text forces one
  // more.
  uwaga(
      "( dopuszczalna liczba godzin pracy ponad określony w umowie wymiar czasu pracy, "
      "których przekroczenie uprawnia\npracownika, oprócz normalnego wynagrodzenia, do "
      "dodatku do wynagrodzenia, art.151 § 1 Kodeksu pracy  *) ");
  wierszDaty("2. Termin rozpoczęcia pracy : ", "DATAPRACA");
  linie("3) Przyczyny uzasadniające zawarcie umowy ", {"LINIANR016", "LINIANR017"});
  uwaga(
      "( informacja, o której mowa w art. 29 § 1 Kodeksu pracy, o obiektywnych przyczynach "
      "uzasadniających zawarcie umowy o pracę na czas określony  **) ");
  uwaga(
      "*) Dotyczy umowy o pracę z pracownikiem zatrudnianym w niepełnym wymiarze czasu "
      "pracy. ");
  uwaga(
      "**) Dotyczy umowy o pracę z pracownikiem zatrudnionym na podstawie umowy o pracę na "
      "czas określony w celu, o którym mowa w art.25 § 4 pkt 1-3 Kodeksu pracy, lub w "
      "przypadku, \no którym mowa w art.25 § 4 pkt 4 Kodeksu pracy");
  resize(960, 700);
}

void TOknoEdycjiUmowyOPrace::wypelnijNowy(db::Table& d) {
  // Unlike the annex and the certificate, a contract takes no parametrOkna, as it does not start
  // from an earlier document's date.
  wypelnijUmowe(d, BazyLista->bBiorca, BazyLista->bDawca, MKsiega().dataPodpowiadana);
}

bool TOknoEdycjiUmowyOPrace::validate() {
  // Without this step a mistyped date could pass, because the row would still hold the earlier
  // valid one.
  if (!datyPoprawne()) return false;
  if (okresDokumentuKompletny(dokument())) return true;
  ui::warning("Umowa o pracę nie zawiera daty jej zawarcia lub rozpoczęcia pracy ! Sprawdź ...");
  return false;
}
