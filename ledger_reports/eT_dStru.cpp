/*
 * Builds the printed page of the sales structure in one constructor: the firm's heading, a table
 * of purchases with their shares, then a table of sales. It reads the form's boxes and labels as
 * text and calculates nothing, so the page repeats what the form shows at that moment. The label
 * names used here must stay the same as those the form registers.
 */
#include "ledger_reports/eT_dStru.h"

#include "data/pomocnicze.h"
#include "data/stan.h"
#include "ledger_reports/eT_iStru.h"
#include "ledger_reports/uklad_informacji.h"
#include "platform/forms/qt_text.h"

TStrukturySprzedazy_Wydruk::TStrukturySprzedazy_Wydruk(const TStrukturaSprzedazy_Informacja& f,
                                                       const std::array<std::string, 4>& firma) {
  rep::Report& r = QuickRep1;
  r.title = "Info Struktura";
  UkladInformacji u(r.addBand(rep::BandType::Title, 900), 20, 170);
  u.firma(firma);
  const StanProgramu& stan = MKsiega();
  const std::string okres = nazwaMiesiaca(2, stan.okresRoboczy);
  const auto& e = f.etykiety;
  // Index i stands for the same rate in these arrays and in MaskEdit[i + 1]: i = 0 joins Label13,
  // MaskEdit[1], Netto22S, Netto22B and Vat22Z.
  const char* podpisy[7] = {"Label13", "Label12", "Label4", "Label7",
                            "Label8",  "Label9",  "Label10"};
  const char* udzialy[7] = {"Netto22S", "Netto7S",  "NettoD1S", "NettoD2S",
                            "Netto0KS", "Netto0ES", "NettoZwS"};
  const char* brutto[7] = {"Netto22B", "Netto7B",  "NettoD1B", "NettoD2B",
                           "Netto0KB", "Netto0EB", "NettoZWB"};
  const char* netto[7] = {"Netto22Z", "Netto7Z",  "NettoD1Z", "NettoD2Z",
                          "Netto0KZ", "Netto0EZ", "NettoZWZ"};
  const char* vat[4] = {"Vat22Z", "Vat7Z", "VatD1Z", "VatD2Z"};
  u.tytul("Struktura  zakupów  za  " + okres);
  const double a = 280, b = 480;
  u.naglowki({{a, "Kwota brutto"}, {b, "Procent [%] "}});
  // The boxes hold bare numbers, so the unit is added here; the amount labels already carry it.
  for (int i = 0; i < 7; ++i)
    u.wiersz(e.tekst(podpisy[i]),
             {{a, ui::ss(f.MaskEdit[i + 1]->text()) + " zł"}, {b, e.tekst(udzialy[i])}});
  u.suma({{a, e.tekst("NettoRazemS")}, {b, e.tekst("ProcentRazem")}});
  u.odstep(30);
  u.tytul("Struktura  sprzedaży  za  " + okres);
  const double c1 = 200, c2 = 380, c3 = 540;
  u.naglowki({{c1, "Kwota brutto"}, {c2, "Kwota netto"}, {c3, "Kwota VAT"}});
  // vat has four entries, so rows from i = 4 get an empty VAT cell instead of reading past its
  // end.
  for (int i = 0; i < 7; ++i)
    u.wiersz(e.tekst(podpisy[i]), {{c1, e.tekst(brutto[i])},
                                   {c2, e.tekst(netto[i])},
                                   {c3, i < 4 ? e.tekst(vat[i]) : ""}});
  u.suma({{c1, e.tekst("NettoRazemB")}, {c2, e.tekst("NettoRazemZ")}, {c3, e.tekst("VatRazemZ")}});
}
