/*
 * Lays out three leave printouts: a person's leave record with its entries and balances, a leave
 * card, and a leave application. The record is driven by a data set, one line per entry between a
 * repeated page head and a closing summary, while the other two are single title bands with labels
 * at fixed positions. Label texts are taken when the object is constructed, so the data sets must
 * be open and standing on the wanted row by then. The card and the application share the helpers
 * that word the period and the length of the leave.
 */
#include "absences/lU_dUrlo.h"

#include "absences/kartoteka_urlopow.h"
#include "data/pola_wiersza.h"
#include "data/stan.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/reports/columns.h"
#include "platform/reports/rows.h"

namespace {

std::string liczbaDUrlo(core::Currency v) {
  return core::floatToStr(v.toDouble());
}

// A default-constructed date stands for no date and prints as empty text.
std::string dataDUrlo(core::Date d) {
  return d == core::Date{} ? std::string() : d.toString();
}

const rep::Font kTekst = rep::Font::points("Arial", 10);
const rep::Font kMaly = rep::Font::points("Arial", 7);
const rep::Font kTytul = rep::Font::points("Arial", 14).withBold();
const rep::Font kGruby = rep::Font::points("Arial", 10).withBold();

// A caption over a dotted line, as the forms' signature and stamp places print.
void podpis(rep::Band& b, double x, double y, double szer, const std::string& podpis) {
  b.addShape({}, rep::Shape::Kind::HorizontalLine, x, y, szer, 0);
  b.addLabel({}, x, y + 2, podpis, kMaly, szer, rep::Alignment::Center);
}

}  // namespace

// The print date is the date suggested by the program state, not the system clock.
NaglowekWydrukuUrlopow naglowekWydrukuUrlopow(db::DataSet& konfig, const std::string& tytul) {
  NaglowekWydrukuUrlopow n;
  n.firma = tekstPrzycietyZPrawejOtwartego(konfig, "FIRMADRUK");
  n.miasto = tekstPrzycietyZPrawejOtwartego(konfig, "MIASTODRUK");
  n.dataDruku = dataDUrlo(MKsiega().dataPodpowiadana);
  n.tytul = tytul;
  return n;
}

// The four balances arrive already calculated and are printed as given; nothing is summed from the
// entries here. The entries and the leave codes are also read through callbacks and the report, so
// both data sets must stay alive until printing is over.
TWydruk_UrlopowaKartoteka::TWydruk_UrlopowaKartoteka(
    db::DataSet& wpisy, db::DataSet& biorca, db::DataSet& urlopKod, const NaglowekWydrukuUrlopow& n,
    core::Currency dniZalegle, core::Currency godzinZalegle, core::Currency dniDoWykorzystania,
    core::Currency godzinDoWykorzystania) {
  rep::Report& r = QuickRep1;
  r.title = "Wydruk kartoteki urlopów. ";
  r.caption = r.title;
  r.setDataSet(wpisy);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + n.firma, n.miasto};
  ramka.title = n.tytul;
  ramka.printDate = n.dataDruku;
  ramka.pageOfCount = false;
  rep::Band& g = rep::addPageFrame(r, ramka);
  // The person's lines head every page.
  const double y = g.height;
  std::string adres;
  // Empty parts are skipped so that they leave no double spaces, and the flat number follows a
  // slash. Parts A, empty, C and 5 with flat 7 give "A C 5/7".
  for (const char* p : {"BiorKODPOC", "BiorMIEJSC", "BiorcULICA", "BiorNRDOMU"}) {
    const std::string t = core::trim(tekstPrzycietyZPrawejOtwartego(biorca, p));
    if (t.empty()) continue;
    adres += (adres.empty() ? "" : " ") + t;
  }
  const std::string lokal = core::trim(tekstPrzycietyZPrawejOtwartego(biorca, "BiorcLOKAL"));
  if (!lokal.empty()) adres += "/" + lokal;
  g.addLabel({}, 0, y, "Nazwisko i imię : ", kTekst, 120);
  g.addLabel("NAZWISKO", 120, y,
             tekstPrzycietyZPrawejOtwartego(biorca, "NAZWISKO") + " " +
                 tekstPrzycietyZPrawejOtwartego(biorca, "PIERWSZEIM"),
             kGruby, 400);
  g.addLabel({}, 0, y + 16, "Adres : ", kTekst, 120);
  g.addLabel("ADRES", 120, y + 16, adres, kTekst, 500);
  g.addLabel({}, 430, y + 34, "Liczba  dni", kMaly, 80, rep::Alignment::Right);
  g.addLabel({}, 520, y + 34, "godzin", kMaly, 80, rep::Alignment::Right);
  g.addLabel({}, 0, y + 48, "Urlop wypoczynkowy z poprzedniego okresu : ", kTekst, 420);
  g.addLabel("DNIZALEGLE", 430, y + 48, core::formatFloat("#0.##", dniZalegle), kTekst, 80,
             rep::Alignment::Right);
  g.addLabel("GODZZALEGLE", 520, y + 48, core::formatFloat("#0.##", godzinZalegle), kTekst, 80,
             rep::Alignment::Right);
  // The band must grow by the space of the added lines, otherwise they would lie beyond its lower
  // edge.
  g.height = y + 70;

  std::vector<rep::Column> kolumny;
  // The lambda keeps a reference to the leave codes and looks the name up for the row being
  // printed. A "+" in COWPISANO marks an entitlement; every other value, an empty one included,
  // prints as leave taken with "(-)".
  kolumny.push_back(rep::textColumn("Opis", 300, [&urlopKod](rep::Rows& w) {
    const bool plus = core::trim(w.text("COWPISANO")) == "+";
    const std::string nazwa = nazwaKoduUrlopu(urlopKod, w.text("KODURLOPU"));
    return (plus ? "wymiar urlopu,  " : "karta urlopowa,  ") + nazwa + (plus ? ", (+)" : ", (-)");
  }));
  rep::Column od;
  od.caption = "Od dnia";
  od.field = "DATAODDNIA";
  od.width = 80;
  // Copied once the width is set, so both date columns share it; a setting added to the first
  // column after this point would not reach the second.
  rep::Column doDnia = od;
  doDnia.caption = "Do dnia";
  doDnia.field = "DATADODNIA";
  rep::Column dni;
  dni.caption = "Liczba  dni";
  dni.field = "LISTA006M8";
  dni.mask = "#0.##";
  dni.width = 80;
  dni.alignment = rep::Alignment::Right;
  dni.zeroText = std::string();
  // Takes over the mask, width, right alignment and zero text of the days column, leaving only
  // caption and field to change.
  rep::Column godziny = dni;
  godziny.caption = "godzin";
  godziny.field = "LISTA006MG";
  kolumny.insert(kolumny.end(), {od, doDnia, dni, godziny});
  // Held in a member, so the column printout lives as long as this object and not just until the
  // constructor ends.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, kolumny);
  rep::Band& s = r.addBand(rep::BandType::Summary, 30);
  s.addLabel({}, 0, 8, "Urlop wypoczynkowy do wykorzystania : ", kGruby, 420);
  s.addLabel("DNIDOWYKORZYSTANIA", 430, 8, core::formatFloat("#0.##", dniDoWykorzystania), kGruby,
             80, rep::Alignment::Right);
  s.addLabel("GODZDOWYKORZYSTANIA", 520, 8, core::formatFloat("#0.##", godzinDoWykorzystania),
             kGruby, 80, rep::Alignment::Right);
}

// A missing date leaves a gap between the words, while the rest of the sentence still prints.
std::string tekstOkresuUrlopu(const std::string& nazwaKodu, core::Date od, core::Date doDnia) {
  return nazwaKodu + "  od dnia  " + dataDUrlo(od) + "  do dnia  " + dataDUrlo(doDnia) +
         "  włącznie,";
}

// Numbers go through the plain conversion here, without the "#0.##" mask used in the leave record.
std::string tekstWymiaruUrlopu(core::Currency dni, core::Currency godziny) {
  return liczbaDUrlo(dni) + "  dni roboczych,  " + liczbaDUrlo(godziny) + "  godzin.";
}

// No data set is attached to the report: the card describes the single row on which w stands now,
// and moving w afterwards does not change it.
TWydruk_UrlopowaKarta::TWydruk_UrlopowaKarta(db::DataSet& w, db::DataSet& konfig,
                                             const std::string& nazwaKodu,
                                             const std::string& dataDruku) {
  rep::Report& r = QuickRep1;
  r.title = "Karta urlopowa";
  r.caption = r.title;
  rep::Band& b = r.addBand(rep::BandType::Title, 420);
  // Four configuration lines form the employer's heading, 16 apart at heights 0, 16, 32 and 48,
  // which keeps them above the dotted line at 70.
  for (int i = 1; i <= 4; ++i) {
    const std::string p = "NADOKKPKW" + std::to_string(i);
    b.addLabel(p, 0, (i - 1) * 16, tekstPrzycietyZPrawejOtwartego(konfig, p.c_str()), kTekst, 330);
  }
  podpis(b, 0, 70, 300, "( pracodawca )");
  b.addLabel("MIASTODRUK", 420, 40,
             tekstPrzycietyZPrawejOtwartego(konfig, "MIASTODRUK") + "  " + dataDruku, kTekst, 280,
             rep::Alignment::Center);
  // Starting at 420 with a width of 280, the place ends at 700, the same right edge as the centred
  // title.
  podpis(b, 420, 70, 280, "( miejscowość  i  data )");
  b.addLabel({}, 0, 120, "KARTA URLOPOWA", kTytul, 700, rep::Alignment::Center);
  b.addLabel({}, 0, 180, "Pan / Pani ", kTekst, 100);
  b.addLabel("NAZWISKO", 100, 180,
             tekstPrzycietyZPrawejOtwartego(w, "PIERWSZEIM") + " " +
                 tekstPrzycietyZPrawejOtwartego(w, "NAZWISKO"),
             kGruby, 400, rep::Alignment::Center);
  podpis(b, 100, 198, 400, "( imię i nazwisko pracownika )");
  b.addLabel("OKRES", 0, 230,
             "korzysta z : " + tekstOkresuUrlopu(nazwaKodu, w.fieldByName("DataOdDnia").asDate(),
                                                 w.fieldByName("DataDoDnia").asDate()),
             kTekst, 700);
  b.addLabel("WYMIAR", 0, 254,
             "w wymiarze : " + tekstWymiaruUrlopu(w.fieldByName("LISTA006M8").asCurrency(),
                                                  w.fieldByName("LISTA006MG").asCurrency()),
             kTekst, 700);
  podpis(b, 420, 340, 280, "( podpis pracodawcy )");
}

// Takes no print date, unlike the leave card: only the town is printed above the place for town
// and date.
TWydruk_UrlopowyWniosek::TWydruk_UrlopowyWniosek(db::DataSet& w, db::DataSet& konfig,
                                                 const std::string& nazwaKodu,
                                                 const std::string& stanowisko) {
  rep::Report& r = QuickRep1;
  r.title = "Wniosek urlopowy";
  r.caption = r.title;
  rep::Band& b = r.addBand(rep::BandType::Title, 600);
  b.addLabel("NAZWISKO", 0, 20,
             tekstPrzycietyZPrawejOtwartego(w, "PIERWSZEIM") + " " +
                 tekstPrzycietyZPrawejOtwartego(w, "NAZWISKO"),
             kTekst, 330);
  b.addLabel("STANOWISKO", 0, 38, core::trimRight(stanowisko), kTekst, 330);
  podpis(b, 0, 70, 300, "( imię i nazwisko pracownika )");
  b.addLabel("MIASTODRUK", 420, 40, tekstPrzycietyZPrawejOtwartego(konfig, "MIASTODRUK"), kTekst,
             280, rep::Alignment::Center);
  podpis(b, 420, 70, 280, "( miejscowość  i  data )");
  b.addLabel({}, 0, 120, "WNIOSEK URLOPOWY", kTytul, 700, rep::Alignment::Center);
  // Worded once and used twice, so the length applied for and the length granted at the bottom
  // read the same.
  const std::string wymiar = tekstWymiaruUrlopu(w.fieldByName("LISTA006M8").asCurrency(),
                                                w.fieldByName("LISTA006MG").asCurrency());
  b.addLabel(
      "OKRES", 0, 180,
      "Proszę o udzielnie : " + tekstOkresuUrlopu(nazwaKodu, w.fieldByName("DataOdDnia").asDate(),
                                                  w.fieldByName("DataDoDnia").asDate()),
      kTekst, 700);
  b.addLabel("WYMIAR", 0, 204, "w wymiarze : " + wymiar, kTekst, 700);
  // The gaps below this caption and the next one leave room for handwriting.
  b.addLabel({}, 0, 240, "Uzasadnienie : ", kTekst, 700);
  b.addLabel({}, 0, 290, "Zastępstwo pełnić będzie: ", kTekst, 700);
  podpis(b, 420, 360, 280, "( podpis pracownika )");
  // The employer's part stands below the employee's signature, with a signature place of its own.
  b.addLabel("UDZIELAM", 0, 420, "Udzielam urlopu w wymiarze : " + wymiar, kTekst, 700);
  podpis(b, 420, 500, 280, "( podpis pracodawcy )");
}
