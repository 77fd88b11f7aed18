// The forms and printouts of the additional registers (flat-rate information, margin goods and
// register, PCC register, per-diem rates) for the screenshot tool, over the sample company.
// With TOLMAR_SCREENSHOTS set to a folder, Screenshots.RejestryDodatkowe writes their PNGs.
#include <gtest/gtest.h>

#include "data/GBazy.h"
#include "data/stan.h"
#include "firma_przykladowa.h"
#include "ledger/eP_dRycz.h"
#include "ledger/eP_iRycz.h"
#include "platform/forms/screenshot.h"

namespace {

void otworz(std::initializer_list<db::Table*> tabele) {
  for (db::Table* t : tabele)
    if (!t->active()) t->open();
}

// The month's revenue of three flat-rate classes and the owner's contributions of 2012.
void dodajRyczalt() {
  TBazyKsiega& b = *BazyKsiega;
  MKsiega().uprawnieniaOperatora = std::string(21, 'T');
  otworz({&b.bKonfig, &b.bMiesiac});
  if (!b.bMiesiac.locate("NR_FAKTURY", {db::Value(std::string("R 1/03/2012"))})) {
    const char* wiersze[][3] = {
        {"R 1/03/2012", "1", "12500"}, {"R 2/03/2012", "3", "4200,5"}, {"R 3/03/2012", "5", "800"}};
    for (auto* w : wiersze) {
      b.bMiesiac.append();
      b.bMiesiac.fieldByName("NR_FAKTURY").setAsString(w[0]);
      b.bMiesiac.fieldByName("TYPFAKTURY").setAsString(w[1]);
      b.bMiesiac.fieldByName("PRZYCHOD1").setAsCurrency(core::Currency::parse(w[2]));
      b.bMiesiac.fieldByName("KSIEGOWANO").setAsDate(core::Date::fromYmd(2012, 3, 10));
      b.bMiesiac.post();
    }
  }
  db::Table& u = b.bUbDzialalnosc;
  otworz({&u});
  if (!u.locate("DATAODDNIA", {db::Value(core::Date::fromYmd(2012, 1, 1))})) {
    u.append();
    u.fieldByName("DATAODDNIA").setAsDate(core::Date::fromYmd(2012, 1, 1));
    u.fieldByName("SPOLECZNE").setAsCurrency(core::Currency::parse("716,99"));
    u.fieldByName("ZDROWOTNE").setAsCurrency(core::Currency::parse("232,85"));
    u.post();
  }
  u.close();
}

std::function<void(TZryczaltowanyPrzychod_Informacja&)> obliczony() {
  return [](TZryczaltowanyPrzychod_Informacja& f) { f.KlawObliczClick(); };
}

rep::Document stronaRyczaltu() {
  TZryczaltowanyPrzychod_Informacja f;
  f.KlawObliczClick();
  TekstyRyczaltu t = f.teksty();
  t.firma = {"Firma Testowa", "Jan Nowak", "33-100 Tarnów", "ul. Krakowska 1"};
  TZryczaltowanyPrzychod_Wydruk w(t);
  return w.QuickRep1.prepare();
}

ui::ScreenshotRegistrar r1({"TZryczaltowanyPrzychod_Informacja",
                            probki::zrzutFormularza<TZryczaltowanyPrzychod_Informacja>(dodajRyczalt,
                                                                                       obliczony()),
                            {1180, 760}});
ui::ScreenshotRegistrar r2({"Wydruk_Ryczalt",
                            probki::zrzutStrony(dodajRyczalt, stronaRyczaltu),
                            {794, 1123}});

bool mojZrzut(const std::string& nazwa) {
  for (const char* p : {"TZryczaltowany", "Wydruk_Ryczalt", "TMarza", "Wydruk_Marza", "TPodatekCC",
                        "Wydruk_Pcc", "TDietyKrajowe"})
    if (nazwa.rfind(p, 0) == 0) return true;
  return false;
}

TEST(Screenshots, RejestryDodatkowe) {
  probki::zapiszZrzuty(mojZrzut, "rejestry-zrzuty");
}

}  // namespace
