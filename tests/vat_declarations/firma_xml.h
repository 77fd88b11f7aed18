#pragma once
// A company whose declaration files go to a temporary program folder: its owners' table and
// its payer record (with the firm's full name and REGON when given). The program folder that
// was there before is put back afterwards.
#include <string>

#include "data/moduly.h"
#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "platform/core/date.h"
#include "platform/dbase/table.h"

namespace vat_xml_test {

struct FirmaPlikowXml {
  fixtures::TempFolder katalog;
  std::string poprzedni = katalogProgramu();
  std::string folder = katalog.path() + "/";
  db::Table podatnik{"bPodatnik"}, dawca{"bDawca"};
  FirmaPlikowXml(const std::string& nazwaKatalogu, const std::string& pelnaNazwa)
      : katalog(nazwaKatalogu) {
    ustawKatalogProgramu(folder);
    podatnik.setFolder(folder);
    podatnik.setTableName("PODATNIK.dBF");
    utworzPodatnika(podatnik);
    dawca.setFolder(folder);
    dawca.setTableName("LPDAWCA.dBF");
    utworzDawce(dawca, true);
    if (pelnaNazwa.empty()) return;
    dawca.open();
    dawca.first();
    dawca.edit();
    dawca.fieldByName("NAZWAPELNA").setAsString(pelnaNazwa);
    dawca.fieldByName("DAWCAREGON").setAsString("123456785");
    dawca.post();
    dawca.close();
  }
  ~FirmaPlikowXml() { ustawKatalogProgramu(poprzedni); }
  // An owner row with the NIP as written, first name "Jan", surname "Kowalski".
  void wlasciciel(const std::string& nip, core::Date urodziny) {
    podatnik.open();
    podatnik.append();
    podatnik.fieldByName("P_NIP").setAsString(nip);
    podatnik.fieldByName("P_IMIE1").setAsString("Jan");
    podatnik.fieldByName("P_NAZWIS").setAsString("Kowalski");
    podatnik.fieldByName("P_URODZINY").setAsDate(urodziny);
    podatnik.post();
    podatnik.close();
  }
};

}  // namespace vat_xml_test
