/*
 * Draws the frames, captions and values of an official form on the band `pasek_` and writes
 * amounts as whole złoty. The drawing methods build on `ramka` and `tekst`, so shading and label
 * height are settled in one place.
 */
#include "vat_declarations/formularz_urzedowy.h"

#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/ustawienia_wydruku.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

rep::UserPrintSettings ustawieniaFormularzaUrzedowego() {
  rep::UserPrintSettings u = ustawieniaWydruku();
  try {
    // The general print settings are the base; the configuration record is read over them only
    // when its table is open.
    if (BazyKsiega && BazyKsiega->bKonfigDruki.active())
      czytajKonfiguracjeDrukow(BazyKsiega->bKonfigDruki, u);
  } catch (const db::Error&) {
    // Without the settings record the form prints shaded.
  }
  return u;
}

std::string kwotaRegulyB(core::Currency kwota) {
  const core::Currency z = zaokraglijDoZlotych(kwota.toDouble());
  // The magnitude is formatted and trimmed first, so the minus stands right before the first
  // digit: -1234,60 gives "-1 235".
  const std::string t = core::trim(core::formatFloat("### ### ##0", z < core::Currency{} ? -z : z));
  return z < core::Currency{} ? "-" + t : t;
}

std::string kwotaRegulyA(core::Currency kwota) {
  // The rounded amount decides, not the typed one: 0,40 prints nothing, while `kwotaRegulyB` would
  // print "0"; 0,60 prints "1".
  return zaokraglijDoZlotych(kwota.toDouble()).isZero() ? std::string() : kwotaRegulyB(kwota);
}

rep::Font FormularzUrzedowy::arial(double piksele, bool pogrubiona) {
  rep::Font f = rep::Font::pixels("Arial", piksele);
  f.bold = pogrubiona;
  return f;
}

rep::Font FormularzUrzedowy::times(double piksele, bool pogrubiona, bool kursywa) {
  rep::Font f = rep::Font::pixels("Times New Roman", piksele);
  f.bold = pogrubiona;
  f.italic = kursywa;
  return f;
}

void FormularzUrzedowy::ramka(double x, double y, double w, double h, bool zacieniona) {
  rep::Shape& s = pasek_.addShape({}, rep::Shape::Kind::Rectangle, x, y, w, h);
  if (zacieniona) {
    s.shaded = true;
    s.fill = rep::FillStyle::Solid;
    s.fillColor = rep::kShade;
  }
}

void FormularzUrzedowy::pole(double x, double y, double w, double h, const std::string& opis,
                             bool zacieniona) {
  ramka(x, y, w, h, zacieniona);
  if (!opis.empty()) {
    // The caption starts 2 in from the left edge and is 4 narrower than the box, leaving an equal
    // margin on the right.
    rep::Label& l = pasek_.addLabel({}, x + 2, y + 1, opis, arial(8), w - 4);
    l.height = 11;
  }
}

rep::Label& FormularzUrzedowy::tekst(const std::string& nazwa, double x, double y,
                                     const std::string& tresc, rep::Font font, double szerokosc,
                                     rep::Alignment wyrownanie) {
  rep::Label& l = pasek_.addLabel(nazwa, x, y, tresc, std::move(font), szerokosc, wyrownanie);
  l.height = 20;
  return l;
}

void FormularzUrzedowy::kratki(const std::string& nazwa, double x, double y, int ile,
                               const std::string& wartosc, rep::Font font) {
  for (int i = 0; i < ile; ++i) {
    ramka(x + 18 * i, y, 18, 20);
    // `charAt` counts from 1. A cell without a character keeps its empty frame, and characters
    // beyond `ile` are not drawn. The third cell lies at x + 36 and its label's name ends in 3.
    const std::string z = core::charAt(wartosc, static_cast<std::size_t>(i) + 1);
    if (!z.empty())
      tekst(nazwa + std::to_string(i + 1), x + 18 * i, y + 1, z, font, 18, rep::Alignment::Center);
  }
}

void FormularzUrzedowy::kwota(const std::string& nazwa, double x, double y, const std::string& t) {
  // Draws no frame of its own; the text ends at x + 121.
  tekst(nazwa, x, y, t, times(19), 121, rep::Alignment::Right);
}

void FormularzUrzedowy::znak(const std::string& nazwa, double x, double y,
                             const std::string& wartosc, const std::string& opis) {
  ramka(x, y, 16, 16);
  tekst(nazwa, x, y - 1, wartosc, arial(13, true), 16, rep::Alignment::Center);
  if (!opis.empty()) tekst({}, x + 20, y, opis, arial(10));
}
