/*
 * Builds a complete printed invoice in a constructor, with no input but the number of lines. The
 * rows are computed first and handed to the report, then the bands are added from the title down
 * to the page footer. One table of columns places both the headings and the row cells, so the two
 * stay in line, while the summary repeats some of those positions by hand. The amounts travel as
 * text in the rows and are added up by SUM expressions in the summary.
 */
#pragma once
// A small invoice laid out at the designer's pixels, for the output tests and for looking at.
#include <memory>
#include <string>

#include "platform/reports/report.h"
#include "tests/platform/reports/memory_rows.h"

namespace reptest {

// The report is given the address of lines, so keep lines declared before report: members are
// destroyed in reverse order and the rows then outlive the report that was pointed at them.
struct SampleInvoice {
  MemoryRows lines{{"LP", "TOWAR", "JM", "ILOSC", "CENA", "NETTO", "VAT", "BRUTTO"}};
  rep::Report report;

  // Zero or a negative count adds no rows, but every band is still set up.
  explicit SampleInvoice(int lineCount = 6) {
    const char* goods[] = {"Papier ksero A4 80g (ryza)",
                           "Toner do drukarki laserowej",
                           "Segregator A4 szeroki",
                           "Długopis żelowy niebieski",
                           "Usługa serwisowa – przegląd kserokopiarki",
                           "Koperty C5 samoklejące"};
    for (int i = 0; i < lineCount; ++i) {
      int net = 1000 + 735 * i;
      lines.add({std::to_string(i + 1), goods[i % 6], "szt.", std::to_string(i + 2),
                 std::to_string(net / (i + 2)) + ",00", std::to_string(net) + ",00",
                 std::to_string(net * 23 / 100) + ",00", std::to_string(net * 123 / 100) + ",00"});
    }
    using rep::Alignment;
    using rep::BandType;
    using rep::Font;
    rep::Report& r = report;
    r.title = "Faktura 12/2024";
    r.page.bottomMargin = 15;
    // A constant text rather than today's date.
    r.printDate = "05-04-2024";
    r.setRows(&lines);

    rep::Band& title = r.addBand(BandType::Title, 300);
    Font caption = Font::points("Arial", 8).withItalic().withUnderline();
    title.addLabel("", 1, 0, "Sprzedawca:", caption);
    title.addLabel("", 9, 15, "Biuro Rachunkowe TOLMAR Sp. z o.o.",
                   Font::points("Arial", 9).withBold());
    title.addLabel("", 9, 30, "ul. Długa 12", Font::points("Arial", 9).withBold());
    title.addLabel("", 9, 45, "00-950 Warszawa", Font::points("Arial", 9).withBold());
    title.addLabel("", 9, 60, "NIP: 526-000-12-46", Font::points("Arial", 9).withBold());
    title.addLabel("", 540, 3, "Warszawa,", Font::points("Arial", 10), 96, Alignment::Right);
    title.addSystemData("DATA", 639, 3, rep::SystemData::Kind::Date, {}, Font::points("Arial", 10));
    title.addLabel("TYTUL", 376, 40, "FAKTURA VAT   12/2024",
                   Font::points("Arial", 10).withBold().withUnderline());
    title.addLabel("ORYG", 408, 60, "ORYGINAŁ", Font::points("Arial", 10));
    // The caption is set to the right in a box ending at 300 + 338 = 638, one unit before its
    // value starts at 639; the payment term below pairs up the same way.
    title.addLabel("", 300, 90, "Data dostawy towarów / wykonania usługi: ", caption, 338,
                   Alignment::Right);
    title.addLabel("", 639, 89, "31-03-2024", Font::points("Arial", 10));
    title.addLabel("", 300, 108, "Termin zapłaty: ", caption, 338, Alignment::Right);
    title.addLabel("", 639, 106, "14-04-2024", Font::points("Arial", 10));
    title.addLabel("", 1, 124, "Konto bankowe:", caption);
    title.addLabel("", 9, 140, "Bank Polski S.A.   BPOLPLPW  12 1020 1026 0000 0402 0012 3456",
                   Font::points("Arial", 9));
    // The box covers 160 to 240 of the band's 300, and the buyer's texts from 164 to 204 start
    // inside it. Moving the box means moving them too.
    rep::Shape& buyerBox = title.addShape("", rep::Shape::Kind::Rectangle, 0, 160, 460, 80);
    buyerBox.shaded = true;
    buyerBox.pen = false;
    title.addLabel("", 2, 166, "Nabywca:", caption);
    title.addLabel("NABYWCA", 57, 164, "Przedsiębiorstwo Handlowe „Zbyszko” Jan Kowalski",
                   Font::points("Arial", 10).withBold());
    title.addLabel("", 57, 184, "31-142 Kraków, ul. Śląska 7/3",
                   Font::points("Arial", 10).withBold());
    title.addLabel("", 28, 204, " NIP:", caption);
    title.addLabel("", 57, 202, "677-100-20-30", Font::points("Arial", 10).withBold());

    // Lefts and widths are in the same units as the bands. The last column ends at 635 + 83 = 718,
    // which is also the width of the heading's box. A null field marks a column with no value in
    // the rows.
    struct Column {
      double left, width;
      const char* caption;
      const char* field;
      Alignment alignment;
    } columns[] = {{0, 21, "L.p.", "LP", Alignment::Center},
                   {21, 260, "Nazwa towaru lub usługi  ", "TOWAR", Alignment::Left},
                   {282, 30, "J.m.", "JM", Alignment::Center},
                   {312, 42, "Ilość", "ILOSC", Alignment::Center},
                   {354, 70, "Cena jednost.", "CENA", Alignment::Right},
                   {460, 80, "Wartość netto", "NETTO", Alignment::Right},
                   {540, 30, " Stawka ", nullptr, Alignment::Right},
                   {570, 65, " Kwota VAT", "VAT", Alignment::Right},
                   {635, 83, "Wartość brutto", "BRUTTO", Alignment::Right}};
    rep::Band& header = r.addBand(BandType::ColumnHeader, 32);
    rep::Shape& headerBox = header.addShape("", rep::Shape::Kind::Rectangle, 0, 0, 718, 32);
    headerBox.fill = rep::FillStyle::Solid;
    headerBox.fillColor = 0xEEEEEE;
    // The loop below still adds to header after this band exists, so addBand has to leave
    // references to earlier bands valid.
    rep::Band& detail = r.addBand(BandType::Detail, 25);
    detail.addRule(0);
    for (const Column& c : columns) {
      // Headings are centred over the full column whatever its alignment, which applies to the
      // cells alone.
      header.addLabel("", c.left, 8, c.caption, Font::points("Arial", 8).withItalic(), c.width,
                      Alignment::Center);
      // Cells are 2 narrower than their column, so a right-aligned net amount ends at 538 and not
      // against the edge at 540. The rate has no field and prints as a fixed 23%, the rate the VAT
      // amounts are computed with.
      if (c.field)
        detail.addField(std::string("D_") + c.field, c.left, 5, c.width - 2, c.field,
                        Font::points("Arial", 8), c.alignment);
      else
        detail.addLabel("D_STAWKA", c.left, 5, "23%", Font::points("Arial", 8), c.width - 2,
                        c.alignment);
    }

    rep::Band& summary = r.addBand(BandType::Summary, 230);
    // Each row has its rule at offset 0 and none at its foot, so this one closes the table under
    // the last row.
    summary.addRule(0);
    summary.addLabel("", 418, 4, "Razem:", Font::points("Arial", 8).withItalic());
    // The first element fixes the type as a tuple of a C string and two doubles, and the bare
    // braces convert to it. Widths 78 and 63 are those of the net and VAT cells, so these sums end
    // where the amounts above them do.
    for (auto [field, left, width] :
         {std::tuple{"NETTO", 460.0, 78.0}, {"VAT", 570.0, 63.0}, {"BRUTTO", 635.0, 83.0}}) {
      // For the default six lines the sums are 17025 net, 3915 VAT and 20940 gross.
      rep::Expression& e = summary.addExpression(std::string("SUMA_") + field, left, 4, width,
                                                 std::string("SUM(") + field + ")",
                                                 Font::points("Arial", 8).withBold());
      e.mask = "### ### ##0.00";
    }
    summary.addShape("", rep::Shape::Kind::HorizontalLine, 414, 18, 304, 0);
    summary.addLabel("", 2, 92, "Do zapłaty:", caption);
    rep::Expression& pay =
        summary.addExpression("DOZAPLATY", 96, 86, 0, "SUM(BRUTTO)",
                              Font::points("Arial", 12).withBold(), Alignment::Left);
    pay.mask = "### ### ##0.00 zł";
    summary.addLabel("", 2, 108, "Słownie:", caption);
    // This text is meant to run past its width of 400 and wrap. The next label starts at 135,
    // which leaves 27 units for its lines.
    summary
        .addLabel("SLOWNIE", 61, 108,
                  "dwadzieścia tysięcy sto jedenaście złotych 00/100 — pozostała część słownie "
                  "zawija się do kolejnego wiersza",
                  Font::points("Arial", 8), 400)
        .wordWrap = true;
    summary.addLabel("", 2, 135, "Forma płatności:", caption);
    summary.addLabel("", 96, 135, "przelew 14 dni", Font::points("Arial", 8));
    // The dotted lines start at 22 and 458, the same lefts as the signature captions below, and
    // share their width of 260.
    for (double right : {282.0, 718.0}) {
      summary.addLabel("", right - 260, 179, ". . . . . . . . . . . . . . . . . . . . . . . . . .",
                       Font::points("Arial", 8), 260, Alignment::Right);
    }
    summary.addLabel("", 22, 202, "Podpis osoby upoważnionej do odbioru faktury Vat",
                     Font::points("Arial", 7).withItalic(), 260, Alignment::Right);
    summary.addLabel("", 458, 202, "Podpis osoby upoważnionej do wystawienia faktury Vat",
                     Font::points("Arial", 7).withItalic(), 260, Alignment::Right);

    rep::Band& footer = r.addBand(BandType::PageFooter, 20);
    footer.addRule(0);
    // Printing the page count means the number of pages must be known before the first one can be
    // shown.
    footer.addSystemData("STRONA", 637, 4, rep::SystemData::Kind::PageNumberOfCount,
                         "Strona: ", Font::points("Arial", 8));
  }
};

}  // namespace reptest
