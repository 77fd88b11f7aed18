#pragma once
// TBazyKsiega, the main data module: the program-folder tables shared by every company, the
// company's configuration, month and year tables, correction registers and ledger card files.
#include <string>

#include "data/deklaracje_tabel.h"
#include "data/moduly.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/query.h"
#include "platform/dbase/table.h"

class TBazyKsiega {
 public:
  TBazyKsiega();
  ~TBazyKsiega();
  TBazyKsiega(const TBazyKsiega&) = delete;
  TBazyKsiega& operator=(const TBazyKsiega&) = delete;

  // The creation event: program folder, the client-firm table brought to its current layout,
  // the shared tables pointed at and created when missing, the single company opened.
  void BazyKsiegaCreate();
  // Points this module's company tables at `folder` (ending with "/") and creates the missing
  // ones; reads the open period and printing settings from KONFIG.DBF into the state.
  // Throws BladOtwarciaFirmy when a table cannot be created.
  void otworzFirme(const std::string& folder);
  // Reads the company's open period (ROK, MIESIAC of KONFIG.DBF) into the state again, through
  // a component of its own so bKonfig's cursor stays: another workstation may have closed a
  // month since the opening. Throws db::Error when KONFIG.DBF cannot be read.
  void odczytajOkresOtwarty();

  // Program folder.
  db::Table bBiuro{"bBiuro"};
  db::Table bKonfigDruki{"bKonfigDruki"};
  db::Table bOperator{"bOperator"};
  db::Table bDochodowy{"bDochodowy"};
  db::Table bUrzad{"bUrzad"};
  db::Table bStopyUstawowe{"bStopyUstawowe"};
  db::Table bStopyBudzetowe{"bStopyBudzetowe"};
  db::Table bKodKraju{"bKodKraju"};
  db::Table bKodSwiat{"bKodSwiat"};
  db::Table bPomocVat{"bPomocVat"};
  db::Table bDiety{"bDiety"};
  // Company folder.
  db::Table bKonfig{"bKonfig"};
  db::Table bMiesiac{"bMiesiac"};
  db::Table bRok{"bRok"};
  db::Table bMetodaKasowa{"bMetodaKasowa"};
  db::Table bKorektaPD{"bKorektaPD"};
  db::Table bKorektaVAT{"bKorektaVAT"};
  db::Table bZdarzenia{"bZdarzenia"};
  db::Table bKontrahent{"bKontrahent"};
  db::Table bDokument{"bDokument"};
  db::Table bWewDowod{"bWewDowod"};
  db::Table bRejestr{"bRejestr"};
  db::Table bBazaBank{"bBazaBank"};
  db::Table bPodatnik{"bPodatnik"};
  db::Table bUbSkladki{"bUbSkladki"};
  db::Table bUbDzialalnosc{"bUbDzialalnosc"};
  // Work components pointed by each user.
  db::Table bBazaPomoc{"bBazaPomoc"};
  db::Table bBazaPomoc1{"bBazaPomoc1"};
  db::Query bQueryPomoc{"bQueryPomoc"};

  db::DataSource dsBiuro{&bBiuro}, dsKonfigDruki{&bKonfigDruki}, dsOperator{&bOperator},
      dsDochodowy{&bDochodowy}, dsUrzad{&bUrzad}, dsStopyUstawowe{&bStopyUstawowe},
      dsStopyBudzetowe{&bStopyBudzetowe}, dsKodKraju{&bKodKraju}, dsKodSwiat{&bKodSwiat},
      dsPomocVat{&bPomocVat}, dsDiety{&bDiety}, dsKonfig{&bKonfig}, dsMiesiac{&bMiesiac},
      dsRok{&bRok}, dsMetodaKasowa{&bMetodaKasowa}, dsKorektaPD{&bKorektaPD},
      dsKorektaVAT{&bKorektaVAT}, dsZdarzenia{&bZdarzenia}, dsKontrahent{&bKontrahent},
      dsDokument{&bDokument}, dsWewDowod{&bWewDowod}, dsRejestr{&bRejestr}, dsBazaBank{&bBazaBank},
      dsPodatnik{&bPodatnik}, dsUbSkladki{&bUbSkladki}, dsUbDzialalnosc{&bUbDzialalnosc},
      dsBazaPomoc, dsBazaPomoc1;

 private:
  void uaktualnijBiuro();
  void wskazTabeleProgramu();

  // Declared after the tables it names.
  TabeleModulu tabele_;
};

extern TBazyKsiega* BazyKsiega;
