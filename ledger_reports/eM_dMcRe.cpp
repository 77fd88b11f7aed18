/*
 * Lays out the VAT page of the monthly information, with sales, domestic purchases, acquisitions
 * and a summary. It calculates nothing: each figure is the text a label of the form shows at that
 * moment, so a purchase kind chosen there is what gets printed. Rows are driven by parallel arrays
 * of label names, in which one index stands for one rate.
 */
#include "ledger_reports/eM_dMcRe.h"

#include "data/pomocnicze.h"
#include "data/stan.h"
#include "ledger_reports/eM_iMies.h"
#include "ledger_reports/uklad_informacji.h"

TBazaMiesiac_Wydruk_McRejestr::TBazaMiesiac_Wydruk_McRejestr(const TBazaMiesiac_Informacja& f,
                                                             const std::array<std::string, 4>& firma) {
  rep::Report& r = QuickRep1;
  r.title = "Info Rejestr";
  r.caption = "Wydruk informacji miesięcznej  VAT";
  UkladInformacji u(r.addBand(rep::BandType::Title, 1000));
  u.firma(firma);
  const StanProgramu& stan = MKsiega();
  u.tytul("Rejestr  Sprzedaży  i  Zakupów  za   " + nazwaMiesiaca(2, stan.okresRoboczy));
  const double k1 = 330, k2 = 520;
  u.naglowki({{k1, "Kwota netto"}, {k2, "Kwota VAT"}});
  const char* podpisy[8] = {"Label13", "Label12", "Label4",  "Label7",
                            "Label8",  "Label9",  "Label10", "Label11"};
  const char* nettoS[8] = {"Netto22S", "Netto7S",  "NettoD1S", "NettoD2S",
                           "Netto0KS", "Netto0ES", "NettoZwS", "NettoBRS"};
  const char* vatS[4] = {"Vat22S", "Vat7S", "VatD1S", "VatD2S"};
  const char* nettoZ[8] = {"Netto22Z", "Netto7Z",  "NettoD1Z", "NettoD2Z",
                           "Netto0KZ", "Netto0EZ", "NettoZWZ", "NettoBRZ"};
  const char* vatZ[4] = {"Vat22Z", "Vat7Z", "VatD1Z", "VatD2Z"};
  auto t = [&f](const char* n) { return f.tekst(n); };
  // Only the first four rates have a VAT label. The condition also keeps the index inside the
  // four-element array: row 4 prints Netto0KS with an empty VAT cell.
  for (int i = 0; i < 8; ++i)
    u.wiersz(t(podpisy[i]), {{k1, t(nettoS[i])}, {k2, i < 4 ? t(vatS[i]) : ""}});
  u.wiersz("odwrotne obciążenie", {{k1, t("NettoOOS")}, {k2, t("VatOOS")}});
  u.suma({{k1, t("NettoRazemS")}, {k2, t("VatRazemS")}});
  u.odstep();
  u.wiersz("Wewnątrzwspólnotowa dostawa towarów ", {{k1, t("Label44")}}, true);
  u.odstep();
  u.sekcja("Nabycie towarów oraz usług na terytorium kraju ");
  u.naglowki({{k1, "Kwota netto"}, {k2, "Kwota VAT"}});
  for (int i = 0; i < 8; ++i)
    u.wiersz(t(podpisy[i]), {{k1, t(nettoZ[i])}, {k2, i < 4 ? t(vatZ[i]) : ""}});
  u.wiersz("odwrotne obciążenie", {{k1, t("NettoOOZ")}, {k2, t("VatOOZ")}});
  u.suma({{k1, t("NettoRazemZ")}, {k2, t("VatRazemZ")}});
  // Holds the hint of the purchase kind last chosen on the form, which tells the reader what the
  // purchase figures cover. It is empty when the form has just opened or "Razem" was pressed.
  u.wiersz(MKsiega().parametrOkna, {});
  u.odstep();
  u.sekcja("Wewnątrzwspólnotowe nabycie towarów ");
  u.naglowki({{k1, "Kwota netto"}, {k2, "Kwota VAT"}});
  // Acquisitions have seven rows, because Label9 is left out. Their net labels skip Label60
  // likewise, so the arrays stay in step.
  const char* podpisyN[7] = {"Label13", "Label12", "Label4", "Label7",
                             "Label8",  "Label10", "Label11"};
  const char* nettoN[7] = {"Label55", "Label56", "Label57", "Label58",
                           "Label59", "Label61", "Label62"};
  const char* vatN[4] = {"Label70", "Label71", "Label72", "Label73"};
  for (int i = 0; i < 7; ++i)
    u.wiersz(t(podpisyN[i]), {{k1, t(nettoN[i])}, {k2, i < 4 ? t(vatN[i]) : ""}});
  u.suma({{k1, t("Label64")}, {k2, t("Label74")}});
  u.odstep();
  // Choosing a purchase kind does not alter these two labels, so the summary covers all purchases
  // even when the section above shows a single kind.
  u.wiersz("Podsumowanie ", {{k1, t("NettoRazem")}, {k2, t("VatRazem")}}, true);
}
