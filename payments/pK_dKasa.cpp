/*
 * Reads one row of the cash table into a plain structure and draws it twice on a single band, as
 * original and copy. Both copies come from the same drawing function and differ in vertical
 * offset, label prefix and title ending. Drawing uses only the values already read, so it does not
 * depend on the table's position. The print function ties the steps together: it reads the
 * settings, builds the report, prints it and then remembers the printer.
 */
#include "payments/pK_dKasa.h"

#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "data/znaki.h"
#include "platform/core/numfmt.h"
#include "platform/forms/messages.h"
#include "platform/reports/page.h"
#include "platform/reports/printout.h"

namespace {

std::string kwotaDKasa(core::Currency k) {
  return core::formatFloat("### ### ##0.00", k);
}

// One copy of the voucher, `gora` millimetres from the top of the band.
void kopiaDowodu(rep::Band& b, const DowodKasowy& d, double gora, bool kopia) {
  using rep::mm;
  // The prefix keeps the label names of the two copies distinct within their common band.
  const std::string p = kopia ? "K_" : "O_";
  const rep::Font zwykla = rep::Font::points("Arial", 9);
  const rep::Font mala = rep::Font::points("Arial", 7);
  rep::Font gruba = rep::Font::points("Arial", 12);
  gruba.bold = true;
  // Vertical positions below are millimetres within one copy: y(28) is 28 mm down the band for the
  // original and 168 mm for the copy, which starts at 140.
  auto y = [&](double v) { return mm(gora + v); };
  b.addLabel(p + "WystawcaNapis", mm(2), y(0), "Wystawca dow.kasowego:", mala);
  b.addShape(p + "Wystawca", rep::Shape::Kind::Rectangle, 0, y(4), mm(80), mm(22));
  for (int i = 0; i < 4; ++i)
    b.addLabel(p + "Wystawca" + std::to_string(i + 1), mm(2), y(5 + 5 * i), d.wystawca[i], zwykla);
  b.addLabel(p + "Data", mm(150), y(5), d.data, zwykla, mm(40), rep::Alignment::Right);
  b.addLabel(p + "Tytul", 0, y(28), tytulDowoduKasowego(d, kopia), gruba, mm(190),
             rep::Alignment::Center);
  b.addLabel(p + "KomuNapis", mm(2), y(37), "Komu:", zwykla);
  const std::array<std::string, 4> komu = {d.nazwa1, d.nazwa2, d.adres1, d.kodIMiasto};
  for (int i = 0; i < 4; ++i)
    b.addLabel(p + "Komu" + std::to_string(i + 1), mm(20), y(37 + 4.5 * i), komu[i], zwykla);
  b.addShape(p + "Tabela", rep::Shape::Kind::Rectangle, 0, y(56), mm(190), mm(40));
  b.addLabel(p + "ZaCo", mm(2), y(57), "Za co (nr rachunku)", zwykla);
  b.addLabel(p + "KwotaNapis", mm(150), y(57), "Kwota", zwykla, mm(38), rep::Alignment::Right);
  b.addShape(p + "Linia", rep::Shape::Kind::HorizontalLine, 0, y(62), mm(190), 1);
  // Six lines, 4.5 mm apart, start at 63 and the last stands at 85.5, above the total at 91 and
  // the table's lower edge at 96.
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i + 1);
    b.addLabel(p + "Tytulem" + n, mm(2), y(63 + 4.5 * i), d.tytulem[i], zwykla, mm(140));
    // An unused line prints no amount, but a line with a description and a zero amount still shows
    // 0.00.
    if (!d.tytulem[i].empty() || d.kwoty[i] != core::Currency())
      b.addLabel(p + "Kwota" + n, mm(150), y(63 + 4.5 * i), kwotaDKasa(d.kwoty[i]), zwykla, mm(38),
                 rep::Alignment::Right);
  }
  b.addLabel(p + "RazemNapis", mm(110), y(91), "Kwota razem:", zwykla);
  b.addLabel(p + "Razem", mm(150), y(91), kwotaDKasa(d.razem), zwykla, mm(38),
             rep::Alignment::Right);
  // The words come from the total alone and wrap within 188 mm, as a long amount may not fit on
  // one line.
  b.addLabel(p + "Slownie", mm(2), y(98), "Słownie: " + kwotaSlownie("", "", d.razem.toDouble()),
             zwykla, mm(188))
      .wordWrap = true;
  std::vector<std::string> podpisy = {"Wystawił:", "Sprawdził:", "Zatwierdził:", "Raport.kasowy:"};
  // A payment has one more signature, so its six captions stand about 31.7 mm apart, while the
  // five of a receipt stand 38 mm apart.
  if (d.rejestrSZ == "Z") podpisy.push_back("Kwotę wypłaciłem");
  podpisy.push_back("Kwotę powyższą otrzymałem:");
  const double szer = 190.0 / podpisy.size();
  for (std::size_t i = 0; i < podpisy.size(); ++i) {
    b.addLabel(p + "Podpis" + std::to_string(i + 1), mm(szer * i), y(112), podpisy[i], mala);
    b.addLabel(p + "Kropki" + std::to_string(i + 1), mm(szer * i), y(119), "..................",
               mala);
  }
}

}  // namespace

// Takes whichever row is current. Array places count from 0 and the numbered fields from 1.
DowodKasowy dowodKasowy(db::DataSet& t) {
  DowodKasowy d;
  d.rejestrSZ = t.fieldByName("REJESTR_SZ").asString();
  d.numer = t.fieldByName("NRDOKUMENT").asInteger();
  d.opisNumeru = t.fieldByName("OPISNUMERU").asString();
  d.data = t.fieldByName("WYSTAWIONO").asDate().toString();
  for (int i = 0; i < 4; ++i)
    d.wystawca[i] = t.fieldByName("DLUZNIK" + std::to_string(i + 1)).asString();
  d.nazwa1 = t.fieldByName("NAZWA1").asString();
  d.nazwa2 = t.fieldByName("NAZWA2").asString();
  d.adres1 = t.fieldByName("ADRES1").asString();
  d.kodIMiasto = t.fieldByName("KODPOCZ").asString() + " " + t.fieldByName("ADRES2").asString();
  for (int i = 0; i < 6; ++i) {
    d.tytulem[i] = t.fieldByName("ZDARZENIE" + std::to_string(i + 1)).asString();
    d.kwoty[i] = t.fieldByName("ZAPLATA" + std::to_string(i + 1)).asCurrency();
  }
  // The total is read from its own field, not added up from the six line amounts, so the two agree
  // only if the row was stored that way.
  d.razem = t.fieldByName("ZAPLATA0").asCurrency();
  return d;
}

std::string tytulDowoduKasowego(const DowodKasowy& d, bool kopia) {
  // Any side other than "Z" is titled as a receipt.
  return std::string(d.rejestrSZ == "Z" ? "DOWÓD WYPŁATY KW Nr " : "DOWÓD WPŁATY KP Nr ") +
         std::to_string(d.numer) + d.opisNumeru + (kopia ? "  Kopia" : "  Oryginał");
}

TWydruk_DokumentowKasowych::TWydruk_DokumentowKasowych(const DowodKasowy& d) {
  using rep::mm;
  QuickRep4.title = "Wydruk dokumentu kasowego";
  QuickRep4.printIfEmpty = true;
  // The lowest row of the copy starts at 140 + 119 = 259 mm, inside the 270 mm band. The cutting
  // line at 134 lies between the original's last row and the start of the copy.
  rep::Band& b = QuickRep4.addBand(rep::BandType::Title, mm(270));
  kopiaDowodu(b, d, 0, false);
  b.addShape("Ciecie", rep::Shape::Kind::HorizontalLine, 0, mm(134), mm(190), 1);
  kopiaDowodu(b, d, 140, true);
}

void drukujDowodKasowy(db::DataSet& bKasa) {
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  const std::string blad = "Błąd w przygotowaniu wydruku \"KP/KW\"";
  try {
    // Reading the row and building the report happen inside the try, so a missing field, too, ends
    // in the same message as a printing failure.
    TWydruk_DokumentowKasowych wydruk(dowodKasowy(bKasa));
    // The printer is stored only when printing reports success.
    if (rep::printAsSettings(wydruk.QuickRep4, ustawienia, blad))
      zapamietajDrukarke(ustawienia, stan);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
}
