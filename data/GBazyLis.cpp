#include "data/GBazyLis.h"

#include "data/kalendarz.h"
#include "data/moduly.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"

TBazyLista* BazyLista = nullptr;

TBazyLista::TBazyLista() {
  bUrlopKod.setTableName("UrlopKod.dbf");
  bMinimalna.setTableName("LpMinima.dbf");
  bGminaKod.setTableName("GminaKod.dbf");
  domyslnyIndeks(bGminaKod, "GMINAKOD", "IGMINA");
  bZasilkiKod.setTableName("ZasilKod.dbf");
  bDawca.setTableName("LPDAWCA.DBF");
  bBiorca.setTableName("LPBIORCA");
  domyslnyIndeks(bBiorca, "LPBIORCA", "INAZWISKO");
  bKomorka.setTableName("LpKomOrg.dbf");
  bRobocze.setTableName("LpDniRob.dbf");
  bListaPlac.setTableName("LPMC2012.DBF");
  bUrlopy.setTableName("LpUrlopy.dbf");
  domyslnyIndeks(bUrlopy, "LPURLOPY", "IODDNURLOP");
  bZasilki.setTableName("LpZasilk.dbf");
  domyslnyIndeks(bZasilki, "LPZASILK", "IodZasilek");
  bSwiadectwo.setTableName("LpSwiade.dBf");
  domyslnyIndeks(bSwiadectwo, "LPSWIADE", "IDATADRUKU");
  bDekPit4.setTableName("DEKPIT4.DBF");
  bDekPit11.setTableName("DEKPIT11.DBF");
  bInformacja.setTableName("LpInform.dBf");
  bCzasPracy.setTableName("CZAS2007.DBF");
  bStanowisko.setTableName("LpStanow.dbf");
  bZlecenie.setTableName("LpZlecen.dbf");
  ustawFormatyKwot(bBiorca, "LPBIORCA");
  ustawFormatyKwot(bListaPlac, "LPMC");
  ustawFormatyKwot(bMinimalna, "LPMINIMA");
  bQueryPomoc.requestLive = true;
}

TBazyLista::~TBazyLista() = default;

void TBazyLista::BazyListaCreate() {
  if (!trybBiura()) ustawFolderListPlac(katalogProgramu());
}

void TBazyLista::wskazTabeleProgramu() {
  const std::string& program = katalogProgramu();
  wskazLubUtworz(bUrlopKod, program, "URLOPKOD.dBF", [](db::Table& t) { utworzKodyUrlopow(t); });
  wskazLubUtworz(bMinimalna, program, "LPMINIMA.dBF",
                 [](db::Table& t) { utworzPlaceMinimalne(t, true); });
  wskazLubUtworz(bGminaKod, program, "GMINAKOD.dBF", [](db::Table& t) { utworzKodyGmin(t); });
  wskazLubUtworz(bZasilkiKod, program, "ZASILKOD.dBF", [](db::Table& t) { utworzKodyZasilkow(t); });
}

void TBazyLista::ustawFolderListPlac(const std::string& folder) {
  wskazTabeleProgramu();
  if (brakTabeli(folder, "konfig.dbf")) return;

  const std::string& rok = MKsiega().rokRoboczy;
  wskazLubUtworz(bDawca, folder, "LPDAWCA.dBF", [](db::Table& t) { utworzDawce(t, true); });
  wskazLubUtworz(bBiorca, folder, "LPBIORCA.dBF", [](db::Table& t) { utworzBiorcow(t); });
  wskazLubUtworz(bKomorka, folder, "LPKOMORG.dBF", [](db::Table& t) { utworzKomorki(t); });
  wskazLubUtworz(bRobocze, folder, "LPDNIROB.dBF",
                 [&](db::Table& t) { utworzKalendarzDniRoboczych(t, rok, true); });
  const std::string lpmc = "LPMC" + rok + ".dBF";
  wskazLubUtworz(
      bListaPlac, folder, lpmc, [&](db::Table& t) { utworzListePlac(t, lpmc); }, "LPMC");
  wskazLubUtworz(bUrlopy, folder, "LPURLOPY.dBF", [](db::Table& t) { utworzUrlopy(t); });
  wskazLubUtworz(bZasilki, folder, "LPZASILK.dBF", [](db::Table& t) { utworzZasilki(t); });
  wskazLubUtworz(bSwiadectwo, folder, "LPSWIADE.dBF", [](db::Table& t) { utworzSwiadectwa(t); });
  wskazLubUtworz(bDekPit4, folder, "DEKPIT4.dBF", [](db::Table& t) { utworzDekPit4(t); });
  wskazLubUtworz(bDekPit11, folder, "DEKPIT11.dBF", [](db::Table& t) { utworzDekPit11(t); });
  wskazLubUtworz(bInformacja, folder, "LPINFORM.dBF",
                 [](db::Table& t) { utworzInformacje(t, true); });
  const std::string czas = "CZAS" + rok + ".dBF";
  wskazLubUtworz(
      bCzasPracy, folder, czas, [&](db::Table& t) { utworzKartyCzasuPracy(t, czas); }, "CZAS");
  wskazLubUtworz(bStanowisko, folder, "LPSTANOW.dBF", [](db::Table& t) { utworzStanowiska(t); });
  wskazLubUtworz(bZlecenie, folder, "LPZLECEN.dBF", [](db::Table& t) { utworzZlecenia(t); });
  const std::string lpin = "LPIN" + rok + ".dBF";
  wskazLubUtworz(
      bInneFirmy, folder, lpin, [&](db::Table& t) { utworzInneFirmy(t, lpin); }, "LPIN");
  bInneFirmy.setIndexName("IndexNazwi");
  wskazLubUtworz(bSzkolenia, folder, "LPSZKOLE.dBF", [](db::Table& t) { utworzSzkolenia(t); });
  wskazLubUtworz(bSzkoleniaKody, folder, "KODSZKOL.dBF",
                 [](db::Table& t) { utworzKodySzkolen(t); });
}
