/*
 * Fills and checks fields of a declaration row on behalf of the edit forms. Two helpers copy a
 * picked office or date into the row that the caller passes; two others test the NIP and return
 * whether the form may go on. None of them posts the row, so saving or cancelling stays with the
 * form.
 */
#include "vat_declarations/pola_deklaracji.h"

#include <QLineEdit>
#include <exception>

#include "app/numery.h"
#include "app/xK_sKale.h"
#include "data/pomocnicze.h"
#include "data/GBazy.h"
#include "ledger/kU_sUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "platform/core/text.h"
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
    // The office is read from the row on which the picker left `bUrzad`, so an empty table is
    // ruled out first.
    if ((wynik == kUrzadDlaDochodowego || wynik == kUrzadDlaVat) && !urzad.isEmpty()) {
      // Only a browsed row is put into edit; one already being edited or inserted keeps its
      // unsaved fields.
      if (t.state() == db::DataSetState::Browse) t.edit();
      t.fieldByName(poleKodu).setAsString(urzad.fieldByName("KOD_URZEDU").asString());
      t.fieldByName(poleNazwy).setAsString(nazwa ? nazwa(urzad)
                                                 : urzad.fieldByName("US_Nazwa0").asString());
    }
  } catch (const std::exception&) {
    ui::info(bladWyboru);
  }
}

void podpowiedzDateDeklaracji(QWidget* rodzic, db::Table& t, const char* pole) {
  core::Date wybrana;
  if (pokazKalendarz(t.fieldByName(pole).asDate(), wybrana, rodzic) != ui::mrOk) return;
  // Outside editing the picked date is dropped without a message.
  if (t.state() == db::DataSetState::Browse) return;
  t.fieldByName(pole).setAsDate(wybrana);
}

bool nipPolaPoprawny(QLineEdit* pole, const std::string& komunikat) {
  const std::string tekst = core::trim(pole->text().toStdString());
  if (tekst.empty()) return true;
  const std::string cyfry = tylkoCyfry(tekst);
  // The length test comes first, so CheckNIP is given nothing but ten-character strings.
  if (cyfry.size() == 10 && CheckNIP(cyfry)) return true;
  ui::info(komunikat);
  pole->setFocus();
  return false;
}

bool nipDeklaracjiWpisany(db::Table& t, const std::string& komunikat) {
  if (!core::trim(t.fieldByName("P_NIP").asString()).empty()) return true;
  ui::warning(komunikat);
  return false;
}
