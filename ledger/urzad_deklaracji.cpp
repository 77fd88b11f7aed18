/*
 * Lets the user pick a tax office and copies its code and name into the declaration's row. The row
 * is left in edit state: posting or cancelling it is the caller's part.
 */
#include "ledger/urzad_deklaracji.h"

#include <exception>

#include "data/GBazy.h"
#include "ledger/kU_sUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

void wybierzUrzadDoDeklaracji(QWidget* rodzic, db::Table& t, const char* poleKodu,
                              const char* poleNazwy, const std::string& bladWyboru,
                              const std::function<std::string(db::Table&)>& nazwa) {
  db::Table& urzad = BazyKsiega->bUrzad;
  ui::TableGuard tabele({{&urzad, "Błąd otwarcia:  " + urzad.path()}});
  if (!tabele) return;
  try {
    TUrzadSkarbowy_Szukaj wybor(rodzic);
    const int wynik = wybor.showModal();
    // Any other result of the picker leaves `t` untouched. The values come from the row on which
    // bUrzad stands after the picker closes.
    if ((wynik == kUrzadDlaDochodowego || wynik == kUrzadDlaVat) && !urzad.isEmpty()) {
      // A row already being edited or inserted is carried on, so its pending values stay.
      if (t.state() == db::DataSetState::Browse) t.edit();
      t.fieldByName(poleKodu).setAsString(urzad.fieldByName("KOD_URZEDU").asString());
      t.fieldByName(poleNazwy).setAsString(nazwa ? nazwa(urzad)
                                                 : urzad.fieldByName("US_Nazwa0").asString());
    }
  } catch (const std::exception&) {
    ui::info(bladWyboru);
  }
}
