/*
 * Gives the correction printouts their signed row amounts, signature line and unpaid marks,
 * resting on the rule that any DOKZAPLATA value other than kDokument makes a row a payment.
 */
#include "vat_declarations/korekta_wydruk.h"

#include "platform/forms/messages.h"
#include "platform/reports/printout.h"
#include "vat_declarations/korekty.h"

bool wierszZaplatyKorekty(rep::Rows& w) {
  return w.text("DOKZAPLATA") != kDokument;
}

core::Currency kwotaKorektyZeZnakiem(rep::Rows& w, core::Currency kwota) {
  return wierszZaplatyKorekty(w) ? kwota : -kwota;
}

void dodajSumyKorektyZPodpisem(rep::ColumnPrintout& kolumny, bool nieZaplacone) {
  rep::Band& suma = kolumny.addTotals(nieZaplacone ? "Kwota do zapłaty : " : "Suma :  ");
  // The old height is kept first, because the band grows by 40 and the label is placed 24 below
  // that old bottom edge.
  const double wysokosc = suma.height;
  suma.height = wysokosc + 40;
  suma.addLabel("Podpis", kolumny.totalWidth() - 220, wysokosc + 24,
                "( podpis osoby sporządzającej dokument )", rep::Font::points("Arial", 7));
}

void oznaczNiezaplaconeDoWydruku(db::Table& rejestr, bool towary) {
  const int niezapisane = oznaczNiezaplacone(rejestr, towary);
  if (niezapisane > 0)
    ui::info("Nie zapisano oznaczenia  " + std::to_string(niezapisane) +
             "  wierszy w tabeli korekty.  Wydruk może być niepełny ...");
}
