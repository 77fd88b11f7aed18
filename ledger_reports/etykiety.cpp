/*
 * Turns the text of an amount box into a currency value, changing the caller's amount only for an
 * empty box or a successful parse.
 */
#include "ledger_reports/etykiety.h"

#include <QLineEdit>

#include "kits/kartoteki_formularze.h"
#include "platform/core/currency.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

bool wyjscieZKwoty(QLineEdit* pole, core::Currency& kwota) {
  const std::string tekst = core::trim(ui::ss(pole->text()));
  if (tekst.empty()) {
    kwota = core::Currency();
    return true;
  }
  try {
    // Refused before parsing: 12.50 brings the message, 12,50 goes on to the parser.
    if (tekst.find('.') != std::string::npos) throw std::invalid_argument(tekst);
    kwota = core::Currency::parse(tekst);
  } catch (const std::exception&) {
    ui::info("Wprowadzony tekst nie jest liczbą rzeczywistą!  Powtórz ...");
    fokusZPowrotem(pole);
    return false;
  }
  return true;
}
