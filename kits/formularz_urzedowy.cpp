#include "kits/formularz_urzedowy.h"

#include <algorithm>

#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/reports/fonts.h"

rep::UserPrintSettings ustawieniaFormularzaUrzedowego() {
  rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
  try {
    if (BazyKsiega && BazyKsiega->bKonfigDruki.active())
      czytajKonfiguracjeDrukow(BazyKsiega->bKonfigDruki, u);
  } catch (const db::Error&) {
    // Without the settings record the form prints shaded.
  }
  return u;
}

std::string kwotaWgWzoru(const std::string& wzor, core::Currency kwota, bool pustaGdyZero) {
  if (pustaGdyZero && kwota.isZero()) return {};
  const std::size_t kropka = wzor.find('.');
  const std::string calkowite = wzor.substr(0, kropka);
  const std::string ulamek = kropka == std::string::npos ? "" : wzor.substr(kropka + 1);
  const std::size_t cyfrWymaganych =
      static_cast<std::size_t>(std::count(calkowite.begin(), calkowite.end(), '0'));
  const bool grupy = calkowite.find(' ') != std::string::npos;
  const int miejsc = static_cast<int>(ulamek.size());
  const std::size_t miejscWymaganych =
      static_cast<std::size_t>(std::count(ulamek.begin(), ulamek.end(), '0'));
  std::int64_t r = kwota.raw();
  const bool ujemna = r < 0;
  if (ujemna) r = -r;
  std::int64_t jednostka = core::Currency::kScale;
  for (int i = 0; i < miejsc; ++i) jednostka /= 10;
  const std::int64_t zaokraglona = (r + jednostka / 2) / jednostka;
  std::int64_t dzielnik = 1;
  for (int i = 0; i < miejsc; ++i) dzielnik *= 10;
  std::string c = std::to_string(zaokraglona / dzielnik);
  std::string u = std::to_string(zaokraglona % dzielnik);
  if (miejsc == 0)
    u.clear();
  else
    u = std::string(static_cast<std::size_t>(miejsc) - u.size(), '0') + u;
  while (u.size() > miejscWymaganych && u.back() == '0') u.pop_back();
  if (c == "0" && cyfrWymaganych == 0) c.clear();
  while (c.size() < cyfrWymaganych) c = "0" + c;
  if (grupy)
    for (int i = static_cast<int>(c.size()) - 3; i > 0; i -= 3)
      c.insert(static_cast<std::size_t>(i), " ");
  std::string t = c + (u.empty() ? "" : "," + u);
  if (t.empty()) return {};
  return ujemna && zaokraglona != 0 ? "-" + t : t;
}

std::string kwotaRegulyB(core::Currency kwota) {
  const core::Currency z = zaokraglijDoZlotych(kwota);
  const std::string t = core::trim(core::formatFloat("### ### ##0", z < core::Currency{} ? -z : z));
  return z < core::Currency{} ? "-" + t : t;
}

std::string kwotaRegulyA(core::Currency kwota) {
  return zaokraglijDoZlotych(kwota).isZero() ? std::string() : kwotaRegulyB(kwota);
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
    rep::Label& l = pasek_.addLabel({}, x + 2, y + 1, opis, arial(8), w - 4);
    l.height = 11;
  }
}

rep::Label& FormularzUrzedowy::tekst(const std::string& nazwa, double x, double y,
                                     const std::string& tresc, rep::Font font, double szerokosc,
                                     rep::Alignment wyrownanie) {
  rep::Label& l = pasek_.addLabel(nazwa, x, y, tresc, std::move(font), szerokosc, wyrownanie);
  l.height = 20;
  // A value in a field of the form keeps within it: a longer one prints in smaller type, not
  // over the next field nor cut (the caption may be filled after the drawing, so at print).
  if (szerokosc > 0)
    l.onPrint = [](rep::Printable& p, rep::PrintState& st) {
      const auto& etykieta = static_cast<const rep::Label&>(p);
      if (!etykieta.wordWrap && !etykieta.autoSize && st.box.width > 0)
        st.font = rep::fittingFont(st.font, st.text, st.box.width);
    };
  return l;
}

void FormularzUrzedowy::dwaTeksty(const std::string& nazwa1, const std::string& nazwa2, double x1,
                                  double x2, double y, double prawyBrzeg, const std::string& tresc1,
                                  const std::string& tresc2, rep::Font font) {
  constexpr double kOdstep = 12;
  const auto szerokosc = [&](const rep::Font& f) {
    return rep::textWidth(f, tresc1) + kOdstep + rep::textWidth(f, tresc2);
  };
  if (x1 + szerokosc(font) > prawyBrzeg) {
    const double miejsce = prawyBrzeg - x1;
    font.size *= miejsce / szerokosc(font);
    while (font.size > 1 && szerokosc(font) > miejsce) font.size *= 0.97;
  }
  const double drugi = std::max(x2, x1 + rep::textWidth(font, tresc1) + kOdstep);
  tekst(nazwa1, x1, y, tresc1, font);
  tekst(nazwa2, drugi, y, tresc2, font);
}

void FormularzUrzedowy::kratki(const std::string& nazwa, double x, double y, int ile,
                               const std::string& wartosc, rep::Font font) {
  for (int i = 0; i < ile; ++i) {
    ramka(x + 18 * i, y, 18, 20);
    const std::string z = core::charAt(wartosc, static_cast<std::size_t>(i) + 1);
    if (!z.empty())
      tekst(nazwa + std::to_string(i + 1), x + 18 * i, y + 1, z, font, 18, rep::Alignment::Center);
  }
}

void FormularzUrzedowy::kwota(const std::string& nazwa, double x, double y, const std::string& t) {
  tekst(nazwa, x, y, t, times(19), 121, rep::Alignment::Right);
}

rep::Label& FormularzUrzedowy::poleWartosci(int numer, const std::string& opis, double x, double y,
                                            double w, double h, const std::string& wartosc,
                                            bool kwota, bool zacienione) {
  pole(x, y, w, h, std::to_string(numer) + ". " + opis, zacienione);
  rep::Label& l = tekst("P_" + std::to_string(numer), x + 4, y + h - 20, wartosc,
                        kwota ? times(15) : times(13, false, true), w - 8,
                        kwota ? rep::Alignment::Right : rep::Alignment::Left);
  l.height = 18;
  return l;
}

void FormularzUrzedowy::znak(const std::string& nazwa, double x, double y,
                             const std::string& wartosc, const std::string& opis) {
  ramka(x, y, 16, 16);
  tekst(nazwa, x, y - 1, wartosc, arial(13, true), 16, rep::Alignment::Center);
  if (!opis.empty()) tekst({}, x + 20, y, opis, arial(10));
}
