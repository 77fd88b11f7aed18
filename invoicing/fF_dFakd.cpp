/*
 * Lays out and fills the printed VAT invoice for a rehabilitation stay whose cost is shared by the
 * buyer, a guardian and a co-financing institution. The constructor builds the bands once, giving
 * each changeable label a name; QuickRep1BeforePrint then looks those labels up by name at each
 * print and sets their texts, so a name changed in one place must change in the other. Amounts and
 * parties come from the working invoice when its table is open, otherwise from the archive, while
 * seller data come from the configuration table. The detail band's own handler completes each
 * line, sharing the row counter and the correction flag's layout with the fill step.
 */
#include "invoicing/fF_dFakd.h"

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/znaki.h"
#include "invoicing/wydruk_faktury.h"
#include "ledger/metoda_kasowa.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

using core::Currency;
using rep::Alignment;
using rep::Font;
using rep::Label;

Font arial(double size, bool bold = false, bool italic = false, bool underline = false) {
  Font f = Font::points("Arial", size);
  f.bold = bold;
  f.italic = italic;
  f.underline = underline;
  return f;
}
// The small italic face marks fixed captions, which sets them apart from the upright text filled
// in from the invoice.
Font opis() {
  return arial(8, false, true);
}

}  // namespace

// Adds what the buyer still owes to what the guardian still owes. With 1000 due and 300 paid by
// the buyer, and 500 due and 500 paid by the guardian, the result is 700 + 0 = 700. Nothing is
// clamped at zero, so an overpayment on one side lowers the joint sum.
Currency saldoDofinansowania(Currency kwNabywca, Currency kwZaliczka, Currency opNabywca,
                             Currency opZaliczka) {
  return (kwNabywca - kwZaliczka) + (opNabywca - opZaliczka);
}

// Fixes positions, fonts and constant captions only; no table is read here. A label created with
// an empty caption is a slot for QuickRep1BeforePrint or for the detail handler, and an element
// created without a name is not looked up later.
TFaktura_Wydruk_Dofinansowanie::TFaktura_Wydruk_Dofinansowanie() {
  QuickRep1.page.leftMargin = QuickRep1.page.topMargin = QuickRep1.page.rightMargin = 10;
  QuickRep1.page.bottomMargin = 15;
  QuickRep1.printIfEmpty = false;
  QRBand1 = &QuickRep1.addBand(rep::BandType::Title, 342);
  QRBand1->width = 718;
  rep::Band& t = *QRBand1;
  // Only the place of the heading picture is reserved here. The file is found and loaded at each
  // print, which also decides whether the picture appears.
  t.addPicture("Naglowekfakturydruk", 0, 0, 720, 110, {});
  t.addLabel("Sprzedawca", 2, 115, "I.   Sprzedawca:", opis());
  t.addLabel("NaFaktura7", 376, 118, {}, arial(10), 260, Alignment::Right);
  t.addLabel("Wystawiono", 639, 118, {}, arial(10));
  // The tops run from 115 + 15 = 130 to 115 + 90 = 205, which keeps the sixth line above the bank
  // account caption at 222. A seventh line here would land at 220 and run into it.
  for (int i = 1; i <= 6; ++i)
    t.addLabel("NaFaktura" + std::to_string(i), 17, 115 + 15 * i, {}, arial(9), 340);
  t.addLabel("Tytul", 376, 140, {}, arial(10, true, false, true), 342);
  t.addLabel("OrygiKopia", 408, 160, {}, arial(10, true));
  t.addLabel("MetodaKasowa", 560, 160, "metoda kasowa", arial(10, true));
  t.addLabel("KorektaDokumentu", 376, 175, "Korekta dokumentu:", opis());
  t.addLabel("DoFaktury", 476, 175, {}, arial(10));
  t.addLabel("ZDnia", 602, 175, "z dnia:", opis());
  t.addLabel("FaktZDnia", 639, 173, {}, arial(10));
  t.addLabel("RachunekBankowy", 4, 222, "Rachunek bankowy:", opis());
  t.addLabel("Bank", 17, 238, {}, arial(9), 700);
  t.addLabel("Nabywca", 2, 258, "II.  Nabywca:", opis());
  t.addLabel("NabywcaOpis", 76, 262,
             "( osoba fizyczna biorąca udział w turnusie rehabilitacyjnym )",
             arial(6, false, true));
  t.addLabel("NazwaNabywcy", 17, 274, {}, arial(10, true), 700);
  t.addLabel("AdresNabywcy", 17, 290, {}, arial(10, true), 700);
  t.addLabel("DataSprzedazyOpis", 2, 308, "III. Data sprzedaży:", opis());
  t.addLabel("DataSprzedazyUwaga", 116, 312, "( data zakończenia turnusu )", arial(6, false, true));
  t.addLabel("DataSprzedazy", 223, 307, {}, arial(10));
  t.addLabel("SposobZaplaty", 508, 308, "Sposób zapłaty:", opis());
  t.addLabel("FormaPlatn", 607, 307, {}, arial(10));
  t.addLabel("IV", 2, 325, "IV.", opis());

  QRBand2 = &QuickRep1.addBand(rep::BandType::ColumnHeader, 32);
  QRBand2->width = 718;
  QRBand3 = &QuickRep1.addBand(rep::BandType::Detail, 25);
  QRBand3->width = 718;
  QRBand2->addRule(0);
  QRBand2->addRule(30);
  const struct {
    const char* naglowek;
    double left;
    double top;
  } naglowki[] = {{"L.p.", 0, 8},         {"Nazwa towaru lub usługi  ", 20, 8},
                  {"P.K.W.i U.", 218, 8}, {"J.m.", 286, 8},
                  {"Ilość", 321, 8},      {"Cena jedn.", 368, 2},
                  {"Rabat ", 422, 8},     {"Wartość netto", 462, 8},
                  {" Stawka ", 543, 8},   {" Kwota ", 600, 2},
                  {" podatku ", 562, 15}, {"Wartość brutto", 638, 8}};
  // These headings stay nameless because their text is constant. The second line of the price
  // heading is added separately under a name, since it switches between net and gross for each
  // invoice.
  for (const auto& n : naglowki) QRBand2->addLabel({}, n.left, n.top, n.naglowek, opis());
  QRBand2->addLabel("KolCena2", 368, 15, "netto", opis());
  // A null pole marks a column whose text has to be computed row by row; it becomes a plain label
  // filled in the beforePrint handler. The other columns are bound straight to a field of the line
  // table, so a new computed column needs both an entry here and a line in that handler.
  const struct {
    const char* nazwa;
    double left, width;
    Alignment a;
    const char* pole;
  } kolumny[] = {{"PozLp", 0, 18, Alignment::Center, nullptr},
                 {"PozNazwa", 18, 200, Alignment::Left, "TOWAR"},
                 {"PozPkwiu", 218, 66, Alignment::Left, "SWW_KU"},
                 {"PozJm", 286, 34, Alignment::Left, "JEDNOSTKA"},
                 {"PozIlosc", 321, 44, Alignment::Left, nullptr},
                 {"PozCena", 367, 55, Alignment::Right, "CENASPRZ"},
                 {"PozRabat", 422, 38, Alignment::Right, nullptr},
                 {"PozNetto", 462, 78, Alignment::Right, "WARTSPRZ"},
                 {"PozStawka", 543, 28, Alignment::Right, "VATSYMBOL"},
                 {"PozVat", 574, 60, Alignment::Right, "VATSPRZ"},
                 {"PozBrutto", 635, 83, Alignment::Right, "BRUTTOSPRZ"}};
  for (const auto& k : kolumny) {
    if (k.pole) {
      rep::DataText& d = QRBand3->addField(k.nazwa, k.left, 4, k.width, k.pole, arial(8), k.a);
      const std::string p = k.pole;
      // Only the money columns get the two-decimal mask with thousands separators; the remaining
      // bound fields print as text.
      if (p == "CENASPRZ" || p == "WARTSPRZ" || p == "VATSPRZ" || p == "BRUTTOSPRZ")
        d.mask = ",0.00;";
      // A long name goes on in further lines of its column; the row grows with it.
      if (p == "TOWAR") rep::wrapInBand(d);
    } else {
      QRBand3->addLabel(k.nazwa, k.left, 4, {}, arial(8), k.width, k.a);
    }
  }
  QRBand3->addRule(0);
  QRBand3->addLabel("KorektaPozycji", 2, 2, {}, arial(8, true), 200);
  // Runs for each invoice line before it is printed and fills the four labels that have no field
  // of their own. The counter is raised before use, so the first line after the reset to 0 gets
  // number 1. The handler keeps this, so the object must outlive the report run and must not be
  // relocated.
  QRBand3->beforePrint = [this](rep::Band& b, bool&) {
    rep::Rows& r = *b.report().rows();
    b.get<Label>("PozLp").caption = std::to_string(++lp_);
    b.get<Label>("PozIlosc").caption = tekstIlosci(r.currency("ILOSCTOWAR"));
    const Currency procent = r.currency("PROCERABAT");
    // A line without a discount leaves the column blank instead of showing a zero percentage.
    b.get<Label>("PozRabat").caption =
        procent.isZero() ? std::string{} : core::formatFloat("0.00", procent) + "%";
    // A correcting invoice lists lines in both states: FAKTURAKOR equal to 1 marks the state after
    // the correction, and any other value the state before it. The text is set on ordinary
    // invoices too, but there the label is switched off.
    b.get<Label>("KorektaPozycji").caption =
        r.number("FAKTURAKOR") == 1 ? "PO KOREKCIE" : "PRZED KOREKTĄ";
  };

  QRBand4 = &QuickRep1.addBand(rep::BandType::Summary, 500);
  QRBand4->width = 718;
  rep::Band& p = *QRBand4;
  p.addRule(0);
  p.addLabel("Uwagi", 2, 4, "Uwagi:", opis());
  for (int i = 1; i <= 3; ++i)
    p.addLabel("UwagiFakt" + std::to_string(i), 8, 5 + 14 * i, {}, arial(8), 400);
  p.addLabel("Razem", 418, 4, "Razem:", opis());
  p.addLabel("RazemNetto", 462, 4, {}, arial(8, true), 78, Alignment::Right);
  p.addLabel("RazemVat", 543, 4, {}, arial(8, true), 91, Alignment::Right);
  p.addLabel("RazemBrutto", 635, 4, {}, arial(8, true), 83, Alignment::Right);
  // Seven rows cover the largest possible breakdown: four rates with tax plus three kinds of sale
  // without it. All are created at the same top and spread out at print time. Another rate in the
  // fill step needs another row here, because rows past the seventh are not printed.
  for (int i = 0; i < 7; ++i) {
    const std::string n = std::to_string(i);
    p.addLabel("StawkaNetto" + n, 462, 18, {}, arial(8), 78, Alignment::Right);
    p.addLabel("StawkaSymbol" + n, 543, 18, {}, arial(8), 28, Alignment::Right);
    p.addLabel("StawkaVat" + n, 574, 18, {}, arial(8), 60, Alignment::Right);
    p.addLabel("StawkaBrutto" + n, 635, 18, {}, arial(8), 83, Alignment::Right);
  }
  p.addLabel("PodstawaKorekty", 2, 64, "Podstawa korekty: ", opis(), 400);
  p.addLabel("TytKorekty", 96, 64, {}, arial(10), 500);
  p.addLabel("Platnik", 2, 83, "V.   Płatnik:", opis());
  p.addLabel("Nabywca1", 18, 100, "1. Nabywca:", opis());
  // The title band has a label of the same name. Lookups go through a single band, so the two do
  // not clash, but each has to be filled separately.
  p.addLabel("NazwaNabywcy", 40, 118, {}, arial(10, true), 600);
  const struct {
    const char* nazwa;
    const char* napis;
    double top;
  } kwoty[] = {{"KwNabywca", "Pełna kwota do zapłaty przez  nabywcę : ", 138},
               {"KwZaliczka", "Kwota wpłacona  przez nabywcę : ", 154},
               {"OpNabywca", "Pełna kwota do zapłaty przez opiekuna : ", 170},
               {"OpZaliczka", "Kwota wpłacona przez opiekuna : ", 186}};
  // Each entry yields a pair, for example NapisKwNabywca and KwotaKwNabywca. The suffix is also
  // the name of the invoice field, which lets the fill step build both the label name and the
  // field name from one string.
  for (const auto& k : kwoty) {
    p.addLabel(std::string("Napis") + k.nazwa, 18, k.top, k.napis, opis(), 200);
    p.addLabel(std::string("Kwota") + k.nazwa, 220, k.top - 2, {}, arial(10, true), 100);
  }
  p.addLabel("SlownieNabywca", 326, 138, "Słownie:", opis());
  p.addLabel("SlowaNabywca", 369, 138, {}, arial(8), 349);
  p.addLabel("SlownieOpiekun", 326, 170, "Słownie:", opis());
  p.addLabel("SlowaOpiekun", 369, 170, {}, arial(8), 349);
  p.addLabel("TerminNabywcy", 553, 154, "Termin zapłaty : ", opis());
  p.addLabel("Zaliczka", 639, 152, {}, arial(10));
  p.addLabel("Dofinansujacy", 18, 210, "2. Dofinansujący:", opis());
  p.addLabel("NazwaInstytucji", 56, 226, {}, arial(10, true), 600);
  p.addLabel("AdresInstytucji", 56, 242, {}, arial(10, true), 600);
  p.addLabel("NipInstytucji", 18, 260, "NIP:", opis());
  p.addLabel("NrNipX", 56, 258, {}, arial(10, true));
  p.addLabel("FDoZaplaty", 18, 284, {}, opis());
  p.addLabel("MinusNabywca", 159, 284, "- nabywca : ", opis());
  p.addLabel("KwotaKwFinanse", 220, 282, {}, arial(10, true), 100);
  p.addLabel("TerminInstytucji", 553, 292, "Termin zapłaty : ", opis());
  p.addLabel("Platnosc", 639, 290, {}, arial(10));
  p.addLabel("MinusOpiekun", 159, 300, "- opiekun : ", opis());
  p.addLabel("KwotaOpFinanse", 220, 298, {}, arial(10, true), 100);
  p.addLabel("UwagiNabywcy", 2, 323, "VI.  Uwagi do Nabywcy:", opis());
  p.addLabel("Zdanie1", 24, 337,
             "1.  Płatnik wymieniony w pkt.V, podpunkt 1 \"Nabywca\" winien przekazać przelewem ",
             arial(8), 690);
  p.addLabel("Zdanie2", 40, 353,
             "na rachunek Sprzedawcy różnicę kwot wykazanych w pkt. V,  czyli kwotę : ", arial(8),
             380);
  p.addLabel("Saldo", 421, 353, {}, arial(10, true), 200);
  for (int i = 1; i <= 3; ++i)
    p.addLabel("StFaktura" + std::to_string(i), 24, 368 + 14 * i, {}, arial(8), 529);
  p.addLabel("PodpisNabywcy", 2, 435, "Imię,nazwisko osoby upoważnionej do odbioru faktur Vat",
             opis(), 300);
  p.addLabel("PodpisSprzedawcy", 392, 435,
             "Imię,nazwisko osoby upoważnionej do wystawiania faktur Vat", opis(), 318,
             Alignment::Right);
  p.addShape("KropkiNabywcy", rep::Shape::Kind::HorizontalLine, 2, 467, 280, 1);
  p.addShape("KropkiSprzedawcy", rep::Shape::Kind::HorizontalLine, 430, 467, 280, 1);
  p.addLabel("UprawnionaNabywcy", 2, 481, {}, arial(8), 280, Alignment::Right);
  p.addLabel("UprawnionaSprzedawcy", 410, 481, {}, arial(8), 300, Alignment::Right);

  rep::Band& stopka = QuickRep1.addBand(rep::BandType::PageFooter, 20);
  stopka.width = 718;
  stopka.addRule(0);
  stopka.addLabel("Strona", 637, 2, "Strona:", opis());
  stopka.addSystemData("NumerStrony", 677, 2, rep::SystemData::Kind::PageNumber, {}, arial(8));
  // Filling is tied to the start of the print, so a report object used again takes the invoice
  // current at that moment and not the one current when it was built.
  QuickRep1.beforePrint = [this](rep::Report&) { QuickRep1BeforePrint(); };
}

// Reads the header record on which the chosen table currently stands, so the caller must position
// it first, and both data modules must already exist. Every visibility switch is set in both
// directions, because the same object may print an ordinary invoice after a correcting one.
void TFaktura_Wydruk_Dofinansowanie::QuickRep1BeforePrint() {
  // Without this reset a second print would go on counting: after an invoice of three lines the
  // next would begin at 4.
  lp_ = 0;
  db::Table& roboczy = BazyFaktura->bFakNaglowek;
  // The header and the lines are picked by the same test, the working header being open. Changing
  // only one of the two would print one invoice's header over lines from the other set.
  naglowek_ = roboczy.active() ? static_cast<db::DataSet*>(&roboczy) : &BazyFaktura->bFakNagArch;
  QuickRep1.setDataSet(roboczy.active() ? static_cast<db::DataSet&>(BazyFaktura->bFakPozycje)
                                        : BazyFaktura->bFakPozArch);
  db::DataSet& n = *naglowek_;
  db::Table& k = BazyKsiega->bKonfig;
  const auto t = [&](const char* pole) { return n.fieldByName(pole).asString(); };
  const auto kw = [&](const char* pole) { return n.fieldByName(pole).asCurrency(); };
  rep::Band& tb = *QRBand1;
  rep::Band& p = *QRBand4;
  const auto ustaw = [](rep::Band& b, const std::string& nazwa, const std::string& tekst) {
    b.get<Label>(nazwa).caption = tekst;
  };
  const std::string typ = t("TypFaktury");
  // Only the beginning of the type is compared, 22 characters with Ą counted as one, so a type
  // with further words after the phrase is still treated as a correction.
  korekta_ = core::left(typ, 22) == "FAKTURA VAT KORYGUJĄCA";
  const bool rachunek = core::left(typ, 8) == "RACHUNEK";

  rep::Picture& obraz = tb.get<rep::Picture>("Naglowekfakturydruk");
  obraz.fileName = core::resolveFile(roboczy.folder(), "faktura0.bmp");
  // Loading is tried only when the file exists, and a file that fails to load also switches the
  // picture off, so the invoice prints without it in either case.
  obraz.enabled = core::fileExists(obraz.fileName) && obraz.load();

  for (int i = 1; i <= 7; ++i) {
    const std::string pole = "NaFaktura" + std::to_string(i);
    ustaw(tb, pole, k.fieldByName(pole).asString());
  }
  ustaw(tb, "Wystawiono", t("Wystawiono"));
  ustaw(tb, "Tytul", typ + "   " + t("NrFaktury") + t("OpisNumeru"));
  // The report takes over the full title with the invoice number as its own caption, so this has
  // to follow the filling of that label.
  QuickRep1.caption = tb.get<rep::Label>("Tytul").caption;
  ustaw(tb, "OrygiKopia", tekstZnaku(t("OrygiKopia")));
  tb.find("MetodaKasowa")->enabled = metodaKasowaFirmy(k);
  ustaw(tb, "DoFaktury", t("DoFaktury"));
  ustaw(tb, "FaktZDnia", t("FaktZDnia"));
  for (const char* nazwa : {"KorektaDokumentu", "DoFaktury", "ZDnia", "FaktZDnia"})
    tb.find(nazwa)->enabled = korekta_;
  const std::string nabywca = t("Nazwa1") + " " + t("Nazwa2");
  ustaw(tb, "NazwaNabywcy", nabywca);
  ustaw(tb, "AdresNabywcy", t("KodPocz") + " " + t("Adres1") + " " + t("Adres2"));
  ustaw(tb, "DataSprzedazy",
        tekstDatySprzedazy(n.fieldByName("Sprzedano").asDate(), t("DzienCzyMc")));
  ustaw(tb, "FormaPlatn", t("FormaPlatn"));
  std::string bank;
  db::Table& banki = BazyKsiega->bBazaBank;
  // The bank is matched by the beginning of its name, ignoring case: "abc" on the invoice finds
  // "ABC Oddział 1". The first match in table order wins and supplies the account numbers. If the
  // table is closed or nothing matches, the line stays blank. The search moves the bank table's
  // cursor and does not put it back.
  const std::string szukany = core::upper(core::trim(t("NazwaBanku")));
  if (banki.active())
    for (banki.first(); !banki.eof(); banki.next()) {
      const std::string nazwa = banki.fieldByName("NazwaBanku").asString();
      if (core::left(core::upper(nazwa), core::length(szukany)) != szukany) continue;
      bank = liniaBanku(nazwa, nullptr, banki.fieldByName("Konto0").asString(),
                        banki.fieldByName("Konto1").asString(),
                        banki.fieldByName("Konto2").asString());
      break;
    }
  ustaw(tb, "Bank", bank);

  // Only the heading depends on this flag; the price printed below it comes from the same field
  // either way.
  QRBand2->get<Label>("KolCena2").caption = t("NettoBruto") == "B" ? "brutto" : "netto";
  // A correction needs a taller row: the before or after marker takes the top of the band, and the
  // labels move from 4 down to 20 to make room. The marker itself is left out of the move and
  // keeps its top of 2.
  QRBand3->height = korekta_ ? 38 : 25;
  for (auto& e : QRBand3->printables)
    if (e->name != "KorektaPozycji" && dynamic_cast<Label*>(e.get())) e->top = korekta_ ? 20 : 4;
  QRBand3->find("KorektaPozycji")->enabled = korekta_;

  for (int i = 1; i <= 3; ++i) {
    ustaw(p, "UwagiFakt" + std::to_string(i), t(("UwagiFakt" + std::to_string(i)).c_str()));
    ustaw(p, "StFaktura" + std::to_string(i),
          k.fieldByName("StFaktura" + std::to_string(i)).asString());
  }
  p.find("Uwagi")->enabled = !core::trim(t("UwagiFakt1")).empty();
  const Currency rabat = kw("KwotaRabat");
  // One label serves two purposes. On a correction it introduces the reason, which is printed
  // beside it; otherwise it states the discount granted, and only when that is above zero. A
  // correction takes precedence, so its discount is not mentioned here.
  Label& podstawa = p.get<Label>("PodstawaKorekty");
  podstawa.enabled = korekta_ || rabat > Currency{};
  podstawa.caption =
      korekta_ ? "Podstawa korekty: "
               : "Kwota udzielonego rabatu wynosi: " + core::formatFloat("### ### ##0.00", rabat) +
                     " zł";
  ustaw(p, "TytKorekty", t("TytKorekty"));
  p.find("TytKorekty")->enabled = korekta_;
  ustaw(p, "RazemNetto", core::formatFloat(",0.00;", kw("KWOTA_NBR")));
  ustaw(p, "RazemVat", core::formatFloat(",0.00;", kw("KWOTA_VBR")));
  ustaw(p, "RazemBrutto", core::formatFloat(",0.00;", kw("KWOTA_BBR")));
  // One printed row of the breakdown by tax rate. A true slot means the rate has its own tax
  // amount; false leaves the tax column blank instead of printing zero.
  struct Wiersz {
    Currency netto, vat, brutto;
    std::string symbol;
    bool slot;
  };
  std::vector<Wiersz> wiersze;
  // Field names go in the order net, symbol, tax, gross, whereas Wiersz holds net, tax, gross,
  // symbol. That is why the indexes below run 0, 2, 3, 1.
  const char* sloty[][4] = {{"KWOTA_N22", "SYMBOL_22", "KWOTA_V22", "KWOTA_B22"},
                            {"KWOTA_N7", "SYMBOL_7", "KWOTA_V7", "KWOTA_B7"},
                            {"KWOTA_N12", "SYMBOL_12", "KWOTA_V12", "KWOTA_B12"},
                            {"KWOTA_N2", "SYMBOL_2", "KWOTA_V2", "KWOTA_B2"}};
  // A rate is left out only when its gross is exactly zero, so the negative amounts of a
  // correction still get their row.
  for (const auto& s : sloty)
    if (!kw(s[3]).isZero()) wiersze.push_back({kw(s[0]), kw(s[2]), kw(s[3]), t(s[1]), true});
  const char* bez[][2] = {
      {"KWOTA_N0K", "Symbol0K"}, {"KWOTA_N0E", "Symbol0E"}, {"KWOTA_NZW", "SymbolZW"}};
  // Sales without tax have no gross field of their own: the net amount is used for both columns,
  // and the symbol is read from the configuration instead of the invoice.
  for (const auto& b : bez)
    if (!kw(b[0]).isZero())
      wiersze.push_back({kw(b[0]), {}, kw(b[0]), k.fieldByName(b[1]).asString(), false});
  // Goes through all seven rows, not just the used ones, so that rows left from a previous print
  // are switched off. With two rates, the rows stand at 18 and 32 and the other five are hidden;
  // used rows therefore have no gaps between them.
  for (int i = 0; i < 7; ++i) {
    const std::string nr = std::to_string(i);
    const bool jest = i < static_cast<int>(wiersze.size());
    for (const char* pole : {"StawkaNetto", "StawkaSymbol", "StawkaVat", "StawkaBrutto"}) {
      p.find(pole + nr)->enabled = jest;
      p.find(pole + nr)->top = 18 + 14 * i;
    }
    if (!jest) continue;
    ustaw(p, "StawkaNetto" + nr, core::formatFloat(",0.00;", wiersze[i].netto));
    ustaw(p, "StawkaSymbol" + nr, wiersze[i].symbol);
    ustaw(p, "StawkaVat" + nr, wiersze[i].slot ? core::formatFloat(",0.00;", wiersze[i].vat) : "");
    ustaw(p, "StawkaBrutto" + nr, core::formatFloat(",0.00;", wiersze[i].brutto));
  }
  ustaw(p, "NazwaNabywcy", nabywca);
  for (const char* pole : {"KwNabywca", "KwZaliczka", "OpNabywca", "OpZaliczka"})
    ustaw(p, std::string("Kwota") + pole, kw(pole).toString());
  ustaw(p, "KwotaKwFinanse", kw("KwFinanse").toString());
  ustaw(p, "KwotaOpFinanse", kw("OpFinanse").toString());
  // The words spell out the full amounts due, not what remains after the payments.
  ustaw(p, "SlowaNabywca", kwotaSlownie("", "", kw("KwNabywca").toDouble()));
  ustaw(p, "SlowaOpiekun", kwotaSlownie("", "", kw("OpNabywca").toDouble()));
  ustaw(p, "Zaliczka", t("Zaliczka"));
  ustaw(p, "Platnosc", t("Platnosc"));
  ustaw(p, "NazwaInstytucji", t("Nazwa1X") + " " + t("Nazwa2X"));
  ustaw(p, "AdresInstytucji", t("KodPoczX") + " " + t("Adres1X") + " " + t("Adres2X"));
  ustaw(p, "NrNipX", t("NrNipX"));
  ustaw(p, "FDoZaplaty", t("FDoZaplaty"));
  // Uses the same four amounts as are printed above, so the sum to transfer agrees with them.
  ustaw(p, "Saldo",
        saldoDofinansowania(kw("KwNabywca"), kw("KwZaliczka"), kw("OpNabywca"), kw("OpZaliczka"))
            .toString());
  // Paid means exactly equal to the amount due, so 300 of 1000 keeps the wording about the full
  // amount to pay. Two zero amounts are equal as well, so a party with nothing to pay counts as
  // having paid.
  const bool nabywcaZaplacil = kw("KwZaliczka") == kw("KwNabywca");
  const bool opiekunZaplacil = kw("OpZaliczka") == kw("OpNabywca");
  ustaw(p, "NapisKwNabywca",
        nabywcaZaplacil ? "Kwota zapłacona przez nabywcę :"
                        : "Pełna kwota do zapłaty przez  nabywcę : ");
  ustaw(p, "NapisOpNabywca",
        opiekunZaplacil ? "Kwota zapłacona przez opiekuna :"
                        : "Pełna kwota do zapłaty przez opiekuna : ");
  // Once a party has paid in full, the caption of the first amount already says so, and the
  // separate row with the payment would only repeat the figure.
  p.find("NapisKwZaliczka")->enabled = p.find("KwotaKwZaliczka")->enabled = !nabywcaZaplacil;
  p.find("NapisOpZaliczka")->enabled = p.find("KwotaOpZaliczka")->enabled = !opiekunZaplacil;
  const bool wszystko = nabywcaZaplacil && opiekunZaplacil;
  // The payment term and the request to transfer the balance disappear only when both parties have
  // settled; one open part keeps them all. The institution's own term is not affected.
  for (const char* nazwa : {"TerminNabywcy", "Zaliczka", "Zdanie1", "Zdanie2", "Saldo"})
    p.find(nazwa)->enabled = !wszystko;
  ustaw(p, "UprawnionaNabywcy", t("Uprawniona"));
  // Both sources have a field of this name: the invoice holds the person entitled to collect it,
  // the configuration the person who issues it. Swapping the sources would exchange the two
  // signatures.
  ustaw(p, "UprawnionaSprzedawcy", k.fieldByName("Uprawniona").asString());
  // A document of the RACHUNEK type carries no signature of the buyer, so its caption, dotted line
  // and name go together. The seller's caption changes to a stamp and signature, and is set back
  // for other types.
  p.find("PodpisNabywcy")->enabled = p.find("KropkiNabywcy")->enabled =
      p.find("UprawnionaNabywcy")->enabled = !rachunek;
  ustaw(p, "PodpisSprzedawcy",
        rachunek ? "Pieczęć i podpis sprzedawcy"
                 : "Imię,nazwisko osoby upoważnionej do wystawiania faktur Vat");
}
