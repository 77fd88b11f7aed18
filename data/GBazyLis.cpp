/*
 * Declares the payroll tables, some in the program folder and the others in the company's, and
 * points them at their folders through tabele_. Two tables are given creators of their own in
 * place of the plain declaration. The open period in MKsiega() has to be set before
 * ustawFolderListPlac, because the working-day calendar is made for its year.
 */
#include "data/GBazyLis.h"

#include "data/kalendarz.h"
#include "data/moduly.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"

TBazyLista* BazyLista = nullptr;

using D = DeklaracjaTabeli;

TBazyLista::TBazyLista()
    : tabele_({
          // Program folder.
          {bUrlopKod, "URLOPKOD"},
          D(bMinimalna, "LPMINIMA").zFormatami(),
          D(bGminaKod, "GMINAKOD").aktywnyIndeks("IGMINA"),
          {bZasilkiKod, "ZASILKOD"},
          // Company folder.
          D(bDawca, "LPDAWCA").tworzonaPrzez([](db::Table& t, const std::string&) {
            utworzDawce(t, true);
          }),
          D(bBiorca, "LPBIORCA").aktywnyIndeks("INAZWISKO").zFormatami(),
          {bKomorka, "LPKOMORG"},
          D(bRobocze, "LPDNIROB").tworzonaPrzez([](db::Table& t, const std::string&) {
            // The year is read when the creator runs, not when the module is constructed: with a
            // working period in 2024 the calendar is made for 2024, whatever the period was at the
            // start.
            utworzKalendarzDniRoboczych(t, MKsiega().okresRoboczy.yearText(), true);
          }),
          D(bListaPlac, "LPMC").zFormatami().wOkresieJako("LpMc"),
          D(bUrlopy, "LPURLOPY").aktywnyIndeks("IODDNURLOP"),
          D(bZasilki, "LPZASILK").zFormatami().aktywnyIndeks("IodZasilek"),
          D(bSwiadectwo, "LPSWIADE").aktywnyIndeks("IDATADRUKU"),
          {bDekPit4, "DEKPIT4"},
          {bDekPit11, "DEKPIT11"},
          {bInformacja, "LPINFORM"},
          D(bCzasPracy, "CZAS").wOkresieJako("Czas"),
          {bStanowisko, "LPSTANOW"},
          {bZlecenie, "LPZLECEN"},
          D(bInneFirmy, "LPIN").aktywnyIndeks("IndexNazwi").wOkresieJako("LpIn"),
          {bSzkolenia, "LPSZKOLE"},
          {bSzkoleniaKody, "KODSZKOL"},
      }) {
  bQueryPomoc.requestLive = true;
}

TBazyLista::~TBazyLista() = default;

// In office mode no folder is set here; wskazTabeleProgramu can still point the shared tables
// before a firm is chosen.
void TBazyLista::BazyListaCreate() {
  if (!trybBiura()) ustawFolderListPlac(katalogProgramu());
}

void TBazyLista::wskazTabeleProgramu() {
  tabele_.wskazTabeleProgramu();
}

void TBazyLista::ustawFolderListPlac(const std::string& folder) {
  tabele_.ustawFolder(folder);
}
