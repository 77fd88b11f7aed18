/*
 * Holds the payroll tables in two groups, those shared in the program folder and those of one
 * company, with data sources to bind them to forms. ustawFolderListPlac repoints the set for a
 * company, while wskazTabeleProgramu serves the shared group alone. The work components at the end
 * belong to neither group.
 */
#pragma once
// TBazyLista: payroll, persons and their dictionaries, leave, benefits, time cards, PIT tables.
#include <string>

#include "data/deklaracje_tabel.h"
#include "platform/dbase/query.h"
#include "platform/dbase/table.h"

class TBazyLista {
 public:
  TBazyLista();
  ~TBazyLista();
  // A copy would have data sources and a table list still referring to the first object's tables,
  // so copying is barred.
  TBazyLista(const TBazyLista&) = delete;
  TBazyLista& operator=(const TBazyLista&) = delete;
  void BazyListaCreate();
  void ustawFolderListPlac(const std::string& folder);
  // The program-folder part of the setter, also run when a company failed to open.
  void wskazTabeleProgramu();

  // Program folder.
  db::Table bUrlopKod{"bUrlopKod"};
  db::Table bMinimalna{"bMinimalna"};
  db::Table bGminaKod{"bGminaKod"};
  db::Table bZasilkiKod{"bZasilkiKod"};
  // Company folder.
  db::Table bDawca{"bDawca"};
  db::Table bBiorca{"bBiorca"};
  db::Table bKomorka{"bKomorka"};
  // Made for the year of the working period held in the program state, so that period must be
  // current before the folder is set.
  db::Table bRobocze{"bRobocze"};
  db::Table bListaPlac{"bListaPlac"};
  db::Table bUrlopy{"bUrlopy"};
  db::Table bZasilki{"bZasilki"};
  db::Table bSwiadectwo{"bSwiadectwo"};
  db::Table bDekPit4{"bDekPit4"};
  db::Table bDekPit11{"bDekPit11"};
  db::Table bInformacja{"bInformacja"};
  db::Table bCzasPracy{"bCzasPracy"};
  db::Table bStanowisko{"bStanowisko"};
  db::Table bZlecenie{"bZlecenie"};
  db::Table bInneFirmy{"bInneFirmy"};
  db::Table bSzkolenia{"bSzkolenia"};
  db::Table bSzkoleniaKody{"bSzkoleniaKody"};
  // Neither this table nor bQueryPomoc is in the tabele_ list: whoever uses them sets the folder
  // and the name or query first, and can't count on what an earlier user left.
  db::Table bBazaPomoc{"bBazaPomoc"};
  db::Query bQueryPomoc{"bQueryPomoc"};

  // dsBazaPomoc starts without a dataset, unlike the others here, and has to be given one before
  // use.
  db::DataSource dsUrlopKod{&bUrlopKod}, dsMinimalna{&bMinimalna}, dsGminaKod{&bGminaKod},
      dsZasilkiKod{&bZasilkiKod}, dsDawca{&bDawca}, dsBiorca{&bBiorca}, dsKomorka{&bKomorka},
      dsRobocze{&bRobocze}, dsListaPlac{&bListaPlac}, dsUrlopy{&bUrlopy}, dsZasilki{&bZasilki},
      dsSwiadectwo{&bSwiadectwo}, dsDekPit4{&bDekPit4}, dsDekPit11{&bDekPit11},
      dsInformacja{&bInformacja}, dsCzasPracy{&bCzasPracy}, dsStanowisko{&bStanowisko},
      dsZlecenie{&bZlecenie}, dsInneFirmy{&bInneFirmy}, dsSzkolenia{&bSzkolenia},
      dsSzkoleniaKody{&bSzkoleniaKody}, dsBazaPomoc;

 private:
  // Declared after the tables it names.
  TabeleModulu tabele_;
};

extern TBazyLista* BazyLista;
