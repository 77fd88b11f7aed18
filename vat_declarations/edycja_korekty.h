#pragma once
// The row editor shared by both correction registers: caption, mode ("DOKUMENT" to correct a
// row, "ZAPŁATA" for a new payment), amounts rounded to the grosz when left, the payment's
// amounts rescaled from its document when the amount is left, the payment date filling an
// empty correction date, and the question before the row is accepted. The caller posts.
#include <string>

#include "platform/forms/edit_form.h"
#include "vat_declarations/korekty.h"

class EdycjaKorekty : public ui::EditForm {
  Q_OBJECT
 public:
  EdycjaKorekty(RodzajKorekty rodzaj, db::DataSource* zrodlo, QWidget* rodzic = nullptr);

  // Set by the caller before the modal call.
  std::string trybEdycji = kDokument;
  DokumentZaplaty dokument;

  // The amount of the row (PLATNOSC_K); leaving it in payment mode rescales the amounts.
  ui::DBEdit* DBEdit31 = nullptr;
  void DBEdit31Exit();

 protected:
  // An amount box rounded to the grosz when left; `poWyjsciu` runs after the rounding.
  ui::DBEdit* dodajKwote(const std::string& napis, const std::string& pole,
                         std::function<void()> poWyjsciu = {});
  // The same box not yet placed on a row.
  ui::DBEdit* nowaKwota(const std::string& napis, const std::string& pole,
                        std::function<void()> poWyjsciu = {});
  // The payment date and the correction date it fills when that is still empty.
  void dodajDatyZaplaty(const std::string& poleKorekty, const std::string& napisKorekty);
  bool validate() override;

  RodzajKorekty rodzaj_;
  db::DataSource* zrodlo_;
};
