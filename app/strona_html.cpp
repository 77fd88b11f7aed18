/*
 * Produces a one-month HTML page with the VAT result and the PIT-5 advances. Data flows in three
 * steps: daneStronyHtml reads the tables into a DaneStronyHtml, wierszeStronyHtml turns that into
 * lines of markup, and zapiszStroneHtml joins, converts and writes them. The middle step touches
 * neither tables nor files, so the layout can be changed apart from the reading. Text stays in
 * UTF-8 until the final write.
 */
#include "app/strona_html.h"

#include <stdexcept>

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"

namespace {

// Left open after the size attribute's quote: each user appends the digit, the closing quote and
// the colour, and must close the font element itself.
const std::string kCzcionka = "<font face=\"Verdana, Arial, Helvetica, sans-serif\" size=\"";

// Opens a table row that wartosc closes, so the two must be emitted as a pair and in this order.
std::string etykieta(const std::string& tekst) {
  return "<TR><TD width=\"500\"><blockquote><DIV align=\"right\">" + kCzcionka +
         "3\" color=\"#939393\"><i><b>" + tekstHtml(tekst) +
         "</b></i></font></DIV></blockquote></TD>";
}

std::string wartosc(const std::string& tekst) {
  return "<TD width=\"240\"><blockquote><DIV align=\"right\">" + kCzcionka +
         "3\" color=\"green\"><b>" + tekstHtml(tekst) + "</b></font></DIV></blockquote></TD></TR>";
}

// A complete row with an empty second cell, so it needs no wartosc after it. The text goes in
// unescaped, so pass only fixed titles without special characters.
std::string tytulTabeli(const std::string& tekst) {
  return "<TR><TD width=\"500\"><blockquote><DIV align=\"left\">" + kCzcionka +
         "3\" color=\"#939393\"><i><b><BR>" + tekst +
         "</b></i></font></DIV></blockquote></TD><TD></TD></TR>";
}

}  // namespace

// Each character is looked at once, so the ampersands it inserts are not escaped again. Calling it
// twice on the same text would do that, so escape at the point of output only. The bytes of Polish
// letters in UTF-8 match no case and pass through unchanged.
std::string tekstHtml(const std::string& tekst) {
  std::string w;
  for (char c : tekst) {
    switch (c) {
      case '&':
        w += "&amp;";
        break;
      case '<':
        w += "&lt;";
        break;
      case '>':
        w += "&gt;";
        break;
      case '"':
        w += "&quot;";
        break;
      case '\'':
        w += "&#39;";
        break;
      default:
        w += c;
    }
  }
  return w;
}

// The character set declared in the head must agree with the code page zapiszStroneHtml converts
// to; change both together.
std::vector<std::string> wierszeStronyHtml(const DaneStronyHtml& d) {
  const std::string m = tekstHtml(d.miesiac);
  std::vector<std::string> w = {
      "<HTML>",
      "<HEAD>",
      "<META HTTP-EQUIV=\"content-type\" content=\"text/html; charset=ISO8859-2\">",
      "<TITLE> Informacja o wyniku finansowym za miesiąc " + m + " </TITLE>",
      "</HEAD>",
      "<BODY bgcolor=\"FFFAE4\" text=\"#00005F\">",
      "<TABLE width=\"760\" border=\"2\" cellspacing=\"0\" cellpadding=\"0\" align=\"center\">",
      "<TR><TD><blockquote>",
      "<DIV align=\"right\">" + kCzcionka + "3\" color=\"#939393\"><i><b><BR>" +
          tekstHtml(d.naglowek[0]) + "<BR>" + tekstHtml(d.naglowek[1]) + "<BR>" +
          tekstHtml(d.naglowek[2]) + "<BR>" + tekstHtml(d.naglowek[3]) + "</b></i></font></DIV>",
      "</blockquote></TD></TR>",
      "<TR bgcolor=\"DFE3E9\"><TD height=\"40\" valign=\"middle\">",
      "<DIV align=\"center\">" + kCzcionka +
          "4\" color=\"#939393\"><i><b> Informacja o wyniku finansowym za miesiąc " + m +
          ". </b></i></font></DIV>",
      "</TD></TR>",
      "<TR><TD><TABLE width=\"740\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
      "align=\"center\">",
      tytulTabeli("Deklaracja rozliczeniowa Vat-7"),
      etykieta(d.vat.first),
      wartosc(d.vat.second),
      "</TABLE></TD></TR>",
      "<TR><TD><TABLE width=\"740\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
      "align=\"center\" frame=\"void\">",
      tytulTabeli("Deklaracja podatkowa Pit-5"),
  };
  // One row for each taxpayer found; with none, the table keeps just its title.
  for (const auto& [e, v] : d.pit5) {
    w.push_back(etykieta(e));
    w.push_back(wartosc(v));
  }
  const std::vector<std::string> koniec = {
      "</TABLE></TD></TR>",
      "<TR bgcolor=\"DFE3E9\"><TD height=\"20\" valign=\"middle\">",
      "<DIV align=\"center\">" + kCzcionka + "2\" color=\"#939393\"><i>Stan aktualny na dzień : " +
          d.dzis.toString() + ".</i></font></DIV>",
      "</TD></TR>",
      "</TABLE>",
      "</BODY>",
      "</HTML>",
  };
  w.insert(w.end(), koniec.begin(), koniec.end());
  return w;
}

DaneStronyHtml daneStronyHtml(db::Table& bKonfig, db::Table& bDekVat7, db::Table& bDekPit5,
                              core::Period miesiac, core::Date dzis) {
  DaneStronyHtml d;
  d.dzis = dzis;
  d.miesiac = nazwaMiesiaca(2, miesiac);
  // The period as the declaration rows store it.
  const std::string rok = miesiac.yearText(), numerMiesiaca = miesiac.monthText();
  {
    // Each source table has its own block, so it is closed again before the next one is opened.
    OtwartaTabela konfig(bKonfig);
    // The lines go out as stored, with the blanks that fill their fields.
    for (int i = 0; i < 4; ++i) {
      // The loop index starts at 0 and the field names at 1: NaDokKpKw1 fills naglowek[0] and
      // NaDokKpKw4 fills naglowek[3].
      const db::Field& linia = bKonfig.fieldByName("NaDokKpKw" + std::to_string(i + 1));
      d.naglowek[std::size_t(i)] =
          core::padRight(linia.asString(), static_cast<std::size_t>(linia.width()));
    }
  }
  {
    OtwartaTabela vat(bDekVat7);
    // A quarterly declaration (VAT-7K) is the one of the quarter the month belongs to.
    const std::string kwartal = miesiac.quarterPeriod().numberText();
    for (bDekVat7.first(); !bDekVat7.eof(); bDekVat7.next()) {
      // The mark K decides both which field holds the row's period and what it is compared with.
      // For May, a marked row must carry the second quarter in D_KWARTAL, an unmarked one the
      // month itself in D_MIESIAC.
      const bool kwartalna = core::trim(bDekVat7.fieldByName("DeklaVat7K").asString()) == "K";
      const std::string okres =
          core::trim(bDekVat7.fieldByName(kwartalna ? "D_KWARTAL" : "D_MIESIAC").asString());
      // The walk doesn't stop at a match, so with several matching rows the last one supplies the
      // VAT line. With none, the label and the amount stay empty.
      if (core::trim(bDekVat7.fieldByName("D_ROK").asString()) != rok ||
          okres != (kwartalna ? kwartal : numerMiesiaca))
        continue;
      const core::Currency doWplaty = bDekVat7.fieldByName("DE4_Vat").asCurrency();
      // The excess is box 54 of the declaration: the input tax over the tax due together with
      // the refund for cash registers.
      if (doWplaty > core::Currency())
        d.vat = {"kwota podlegająca wpłacie do urzędu skarbowego", core::currencyToStr(doWplaty)};
      else
        d.vat = {"nadwyżka podatku naliczonego nad należnym, do zwrotu :",
                 core::currencyToStr(bDekVat7.fieldByName("DE7_Vat").asCurrency())};
    }
  }
  {
    OtwartaTabela pit(bDekPit5);
    for (bDekPit5.first(); !bDekPit5.eof(); bDekPit5.next()) {
      if (core::trim(bDekPit5.fieldByName("D_MIESIAC").asString()) != numerMiesiaca) continue;
      // Each matching row adds its own pair of name and monthly advance, in table order.
      d.pit5.push_back({core::trim(bDekPit5.fieldByName("P_Nazwis").asString()) + " " +
                            core::trim(bDekPit5.fieldByName("P_Imie1").asString()),
                        core::currencyToStr(bDekPit5.fieldByName("DJ4ZalMies").asCurrency())});
    }
  }
  return d;
}

void zapiszStroneHtml(const DaneStronyHtml& dane, const std::string& plik) {
  std::string tresc;
  // Every line, the last included, ends with CR LF.
  for (const std::string& w : wierszeStronyHtml(dane)) tresc += w + "\r\n";
  // A new file renamed over the page's name in the company folder: a link put there is
  // replaced, never written through.
  try {
    // The text is converted as a whole just before writing, to match the character set named in
    // the page's head.
    core::writeFile(plik, core::fromUtf8(tresc, core::CodePage::Iso8859_2));
  } catch (const core::FileError&) {
    // Turns the file error into a user error that names the path; other exceptions pass through
    // unchanged.
    throw core::UserError("Błąd zapisu:  " + plik);
  }
}
