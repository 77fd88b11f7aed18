// The importers' roads: the generated documents written as the source file of another vendor's
// system, in its own format and code page, and imported month by month as the user imports the
// same file into each working month of the period (and the month before it). The program's
// fetch, computation and file compared with the oracle.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "firma_programu.h"
#include "maintenance/import_dokumentow.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "znane_bledy.h"

namespace vat_drogi {

namespace {

using law::vat::Grosze;
using law::vat::Linia;
using law::vat::Rodzaj;
using law::vat::Symbol;

// "123.45", "-0.05".
std::string kropka(Grosze g) {
  std::string t = kwotaTekst(g);
  std::replace(t.begin(), t.end(), ',', '.');
  return t;
}

// The rate text a source system writes: the percent as a number, or with a percent sign the
// audit found in the sources ("23%", "8 %").
std::string stawkaTekstem(Symbol s, int wariant) {
  if (law::vat::procent(s) == 0) return law::vat::nazwa(s);  // "0", "zw", "np", "oo"
  const std::string p = std::to_string(law::vat::procent(s));
  return wariant == 1 ? p + "%" : wariant == 2 ? p + " %" : p;
}

using Zrodlo = std::string (*)(const std::vector<Dokument>&, int);

// The month a source system exports a document in: a sale (a supply taxed at the buyer too) by
// the earlier of its issue and its supply, a correction and a purchase by its issue.
core::Date miesiacZrodla(const Dokument& d) {
  if (d.koryguje || !law::vat::sprzedaz(d.rodzaj)) return d.wystawiono;
  return std::min(d.wystawiono, d.dostawa);
}

// Each working month from the month before the period to its last imports the source file of
// its own documents (miesiacZrodla), as the
// source system exports a month.
void importujOkres(FolderFirmy& f, const Przypadek& c, const std::string& system, Zrodlo zrodlo,
                   int wariant) {
  core::Date m = core::Date::fromYmd(c.okres.year(), c.okres.firstMonth(), 1).addMonths(-1);
  const core::Date koniec = core::Date::fromYmd(c.okres.year(), c.okres.lastMonth(), 1);
  for (; m <= koniec; m = m.addMonths(1)) {
    std::vector<Dokument> miesiaca;
    for (const Dokument& d : c.dokumenty)
      if (core::Period::monthOf(miesiacZrodla(d)) == core::Period::monthOf(m))
        miesiaca.push_back(d);
    if (miesiaca.empty()) continue;
    f.przygotuj(m);
    const std::string plik = f.folder() + "zrodlo.txt";
    core::writeFile(plik, zrodlo(miesiaca, wariant));
    Rozmowa rozmowa;
    Postep postep;
    importujDokumenty({f.folder(), core::Period::monthOf(m)}, system, plik, rozmowa, postep);
  }
}

// The document kind of the Symfonia and Super Apteka formats.
std::string typDokumentu(const Dokument& d) {
  const bool oo = std::all_of(d.linie.begin(), d.linie.end(),
                              [](const Linia& l) { return l.symbol == Symbol::oo; });
  if (d.rodzaj == Rodzaj::Sprzedaz && oo) return "SRSz";
  if (d.rodzaj == Rodzaj::Wdt) return "WDT";
  if (d.rodzaj == Rodzaj::Wnt) return "WNT";
  if (d.rodzaj == Rodzaj::Zakup) return "FVZ";
  return d.koryguje ? "FKS" : "FVS";
}

// --- Symfonia: "Dokument{" blocks of "pole =wartość" lines, a purchase's amounts negative.
std::string symfonia(const std::vector<Dokument>& dokumenty, int wariant) {
  std::string t = "naglowek\n";
  for (const Dokument& d : dokumenty) {
    const std::string typ = typDokumentu(d);
    const int znak = d.rodzaj == Rodzaj::Zakup ? -1 : 1;
    t += "Dokument{\n\tkod =F " + std::to_string(d.id) + "\n\tdata =" + d.wystawiono.toIso() +
         "\n\tdatasp =" + d.dostawa.toIso() + "\n\ttyp_dk =" + typ +
         "\n\tkhnazwa =Kontrahent łódzki " + std::to_string(d.kontrahent) +
         "\n\tkhadres =Żeglarska\n\tkhdom =3\n\tkhlokal =5a\n\tkhmiasto =Toruń\n\tkhkodpocz "
         "=87-100\n\tkhnip =" +
         (d.kraj == "PL" ? "52600012" + std::to_string(10 + d.kontrahent % 90)
                         : (d.nrUE.empty() ? "" : d.kraj + d.nrUE)) +
         "\n\tkod_obcy =OBCY/" + std::to_string(d.id) + "\n";
    for (const Linia& l : d.linie) {
      std::string st = stawkaTekstem(l.symbol, wariant);
      if (l.symbol == Symbol::zw) st = "-1";
      if (l.symbol == Symbol::np) st = "-2";
      t += "\tPozycja dokumentu{\n\t\twartNetto =" + kropka(znak * l.netto) +
           "\n\t\twartvat =" + kropka(znak * l.vat) + "\n\t\tstawkaVAT =" + st + "\n\t}\n";
    }
    t += "}\n";
  }
  return core::fromUtf8(t, core::CodePage::Windows1250);
}

// --- EDI++: [NAGLOWEK] records of 51 comma-separated fields, each with its [ZAWARTOSC] of VAT
// lines (symbol, rate, net, tax).
std::string edi(const std::vector<Dokument>& dokumenty, int wariant) {
  std::string t = "[INFO]\r\n\"1.05\",3,1250,\"Subiekt GT\"\r\n\r\n";
  auto data = [](core::Date d) {
    return d.toIso().substr(0, 4) + d.toIso().substr(5, 2) + d.toIso().substr(8, 2) + "000000";
  };
  for (const Dokument& d : dokumenty) {
    std::vector<std::string> p(51);
    const bool sprzedaz = law::vat::sprzedaz(d.rodzaj);
    p[0] = std::string("\"") +
           (sprzedaz ? (d.koryguje ? "KFS" : "FS") : (d.koryguje ? "KFZ" : "FZ")) + "\"";
    p[4] = "\"W " + std::to_string(d.id) + "\"";
    p[6] = "\"F " + std::to_string(d.id) + "\"";
    p[11] = "\"K" + std::to_string(d.kontrahent) + "\"";
    p[12] = "\"Kontrahent, Handlowy\"";
    p[14] = "\"Kraków\"";
    p[15] = "\"30-001\"";
    p[16] = "\"Długa 1\"";
    p[17] = "\"52600012" + std::to_string(10 + d.kontrahent % 90) + "\"";
    p[21] = data(d.wystawiono);
    p[22] = data(d.dostawa);
    p[27] = kropka(d.netto());
    p[50] = "\"Opis\"";
    std::string r;
    for (std::size_t i = 0; i < p.size(); ++i) r += (i ? "," : "") + p[i];
    t += "[NAGLOWEK]\r\n" + r + "\r\n\r\n[ZAWARTOSC]\r\n";
    for (const Linia& l : d.linie)
      t += "\"" + stawkaTekstem(l.symbol, wariant) + "\"," +
           std::to_string(law::vat::procent(l.symbol)) + "," + kropka(l.netto) + "," +
           kropka(l.vat) + "\r\n";
    t += "\r\n";
  }
  return core::fromUtf8(t, core::CodePage::Windows1250);
}

// --- Super Apteka 2000: "Dokument{" blocks with "Rejestr{" sub-blocks of net, tax and rate.
std::string apteka(const std::vector<Dokument>& dokumenty, int wariant) {
  std::string t;
  for (const Dokument& d : dokumenty) {
    const std::string typ = typDokumentu(d);
    t += "Dokument{\n\tpominięta\n\tsymbol FK=" + typ + "\n\tFK Nazwa=F " + std::to_string(d.id) +
         "\n\topis FK=WL/" + std::to_string(d.id) + "\n\tdataWystawienia=" + d.wystawiono.toIso() +
         "\n\tdataSprzedazy=" + d.dostawa.toIso() +
         "\n\tterminPlatnosci=" + d.wystawiono.addDays(14).toIso() + "\n\t\tkhkod=" +
         (d.kraj == "PL" ? "52600012" + std::to_string(10 + d.kontrahent % 90)
                         : (d.nrUE.empty() ? "" : d.kraj + d.nrUE)) +
         "\n";
    for (const Linia& l : d.linie)
      t += "\tRejestr{\n\t\tsumanetto=" + kropka(l.netto) + "\n\t\tsumavat=" + kropka(l.vat) +
           "\n\t\tstawka=" + stawkaTekstem(l.symbol, wariant) + "\n\t}\n";
    t += "}\n";
  }
  return core::fromUtf8(t, core::CodePage::Windows1250);
}

// --- CDN Klasyka: one line of 53 comma-separated fields per document (COMMA), in Mazovia. With
// `wariant` 1 an amount of a thousand złoty and more is written with a thousands separator
// outside quotes ("1,200.00"), as the audit found such sources.
std::string cdn(const std::vector<Dokument>& dokumenty, int wariant) {
  std::string t;
  auto data = [](core::Date d) {
    return d.toIso().substr(2, 2) + "-" + d.toIso().substr(5, 2) + "-" + d.toIso().substr(8, 2);
  };
  auto kwotaCdn = [wariant](Grosze g) {
    std::string k = kropka(g);
    if (wariant == 1) {
      const std::size_t kropkaPoz = k.find('.');
      const std::size_t start = k[0] == '-' ? 1 : 0;
      if (kropkaPoz - start > 3) k.insert(kropkaPoz - 3, ",");
    }
    return k;
  };
  for (const Dokument& d : dokumenty) {
    std::vector<std::string> p(53);
    const bool sprzedaz = law::vat::sprzedaz(d.rodzaj);
    p[1] = sprzedaz ? "FS" : "FZ";
    p[2] = data(d.wystawiono);
    p[3] = data(d.dostawa);
    p[5] = "F/" + std::to_string(d.id);
    p[7] = sprzedaz ? "2" : "1";
    p[12] = "K" + std::to_string(d.kontrahent);
    p[13] = "\"Kontrahent, Handlowy\"";
    p[14] = "Spółka";
    p[15] = "Polna 1";
    p[16] = "33-100";
    p[17] = "Tarnów";
    p[18] = nipKarty(d.kontrahent);
    std::map<int, Grosze> pola;
    for (const Linia& l : d.linie) switch (l.symbol) {
        case Symbol::s23:
          pola[29] += l.netto, pola[32] += l.vat;
          break;
        case Symbol::s8:
          pola[28] += l.netto, pola[31] += l.vat;
          break;
        case Symbol::s5:
          pola[50] += l.netto, pola[52] += l.vat;
          break;
        case Symbol::s0:
          pola[27] += l.netto;
          break;
        case Symbol::zw:
          pola[26] += l.netto;
          break;
        default:
          break;
      }
    for (const auto& [n, g] : pola) p[n - 1] = kwotaCdn(g);
    std::string r;
    for (std::size_t i = 0; i < p.size(); ++i) r += (i ? "," : "") + p[i];
    t += r + "\r\n";
  }
  return core::fromUtf8(t, core::CodePage::Mazovia);
}

struct Importer {
  std::string droga, system;
  Zrodlo zrodlo;
  std::vector<Rodzaj> rodzaje;
  bool npIOo = true;  // the format has lines abroad and at the buyer, and corrections
};

void drogaImportu(const Importer& imp) {
  law::Pokrycie pokrycie("VAT-7 / VAT-7K: " + imp.droga);
  law::vat::Profil p;
  p.rodzaje = imp.rodzaje;
  p.kasowa = false;
  p.korekty = imp.npIOo;
  p.ooObokInnych = imp.npIOo;
  p.bezOo = p.bezNp = !imp.npIOo;
  p.bezSrodkow = true;
  pokrycie.oczekujWszystkich(
      {"VAT-7 P_10", "VAT-7 P_13", "VAT-7 P_15, P_16", "VAT-7 P_17, P_18", "VAT-7 P_19, P_20",
       "VAT-7 P_39, P_40", "VAT-7 P_42, P_43 / P_44, P_45"},
      {imp.droga}, {"*"});
  if (imp.npIOo) pokrycie.oczekujWszystkich({"VAT-7 P_11", "VAT-7 P_31"}, {imp.droga}, {"*"});
  pokrycie.oczekujWszystkich({"*"}, {imp.droga},
                             {"monthly VAT payer with employees", "owner paying his own ZUS",
                              "partnership or company (not a natural person)",
                              "a firm starting in the year the program serves last"});
  sprawdzDroge(imp.droga, pokrycie, p, [&imp](FolderFirmy& f, const Przypadek& c) {
    for (const Dokument& d : c.dokumenty) f.karta(d);
    try {
      importujOkres(f, c, imp.system, imp.zrodlo, c.zapisStawek);
    } catch (const BladImportu&) {
      return false;  // refused with its message: nothing to compare
    }
    return true;
  });
}

}  // namespace

TEST(WyroczniaVat, ImportSymfonia) {
  drogaImportu({"import Symfonia",
                "F",
                symfonia,
                {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Wdt, Rodzaj::Wnt, Rodzaj::Zakup}});
}

TEST(WyroczniaVat, ImportEdi) {
  drogaImportu({"import EDI++", "S", edi, {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Zakup}});
}

TEST(WyroczniaVat, ImportCdn) {
  drogaImportu(
      {"import CDN", "C", cdn, {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Zakup}, false});
}

TEST(WyroczniaVat, ImportSuperApteka) {
  drogaImportu({"import Super Apteka",
                "A",
                apteka,
                {Rodzaj::Sprzedaz, Rodzaj::Sprzedaz, Rodzaj::Wdt, Rodzaj::Wnt, Rodzaj::Zakup}});
}

}  // namespace vat_drogi
