#include "zus/lL_dRocz.h"

#include <exception>

#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/GBazyZus.h"
#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "personnel/pracownicy.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

namespace {

constexpr const char* kMaska = "### ### ##0.00";

rep::Font pogrubiona(double rozmiar = 8) {
  rep::Font f;
  f.bold = true;
  f.size = rozmiar;
  return f;
}

}  // namespace

std::pair<std::string, std::string> identyfikatorUbezpieczonego(const std::string& pesel,
                                                                const std::string& nip) {
  if (core::length(core::trim(pesel)) == 11) return {"P", core::trim(pesel)};
  const std::string cyfry = tylkoCyfry(nip);
  if (cyfry.size() == 10) return {"N", cyfry};
  return {};
}

TInformacjaRocznaDlaOsoby_Wydruk::TInformacjaRocznaDlaOsoby_Wydruk(
    db::DataSet& sekcje, db::DataSet& dawca, db::DataSet& osoba,
    const zus::InformacjaRoczna& informacja, const std::string& rok,
    const std::string& dataWypelnienia)
    : informacja_(informacja) {
  rep::Report& r = QuickRep1;
  r.title = " Informacja roczna dla osoby ubezpieczonej ";
  r.printIfEmpty = false;
  r.setDataSet(sekcje);
  r.beforePrint = [this](rep::Report&) { wydrukowane_.clear(); };

  rep::Band& tytul = r.addBand(rep::BandType::Title, 212);
  tytul.addLabel("QRLabel1", 0, 0, " Informacja roczna dla osoby ubezpieczonej ", pogrubiona(12),
                 718, rep::Alignment::Center);
  tytul.addLabel("QRLabel2", 0, 26, "Identyfikator raportu   01  " + rok, pogrubiona());
  tytul.addLabel("QRLabel3", 0, 48, "Dane płatnika", pogrubiona(9));
  const std::pair<const char*, const char*> platnik[] = {
      {"Numer NIP ", "DawcaNIP"},        {"Numer REGON ", "DawcaREGON"},
      {"Numer PESEL ", "DawcaPESEL"},    {"Nazwisko ", "Nazwisko"},
      {"Imię ", "PierwszeIm"},           {"Rodzaj dokumentu ", "RodzajDoku"},
      {"Seria i numer ", "SeriaNumer"},  {"Nazwa skrócona ", "NazwaSkrot"}};
  double y = 64;
  int n = 0;
  for (const auto& [napis, nazwa] : platnik) {
    const double x = (n % 2) * 360;
    tytul.addLabel("Platnik" + std::to_string(n), x, y, napis);
    tytul.addLabel("PlatnikW" + std::to_string(n), x + 110, y, tekstPrzyciety(dawca, nazwa),
                   pogrubiona());
    if (n % 2 == 1) y += 16;
    ++n;
  }
  y += 8;
  tytul.addLabel("QRLabel4", 0, y, "Dane osoby ubezpieczonej ", pogrubiona(9));
  y += 16;
  const auto [typ, identyfikator] = identyfikatorUbezpieczonego(tekstPrzyciety(osoba, "BiorcPESEL"),
                                                                tekstPrzyciety(osoba, "BiorcaNIP"));
  const std::pair<std::string, std::string> ubezpieczony[] = {
      {"Nazwisko ", tekstPrzyciety(osoba, "Nazwisko")},
      {"Imię ", tekstPrzyciety(osoba, "PierwszeIm")},
      {"Typ ", typ},
      {"Identyfikator ", identyfikator},
      {"Kod tytułu ubezpieczenia ",
       tekstPrzyciety(osoba, "KodTytulu1") + tekstPrzyciety(osoba, "KodTytulu2") +
           tekstPrzyciety(osoba, "KodTytulu3") + tekstPrzyciety(osoba, "KodTytulu4")},
      {"Wymiar czasu pracy ",
       tekstPrzyciety(osoba, "WymPracyC1") + " / " + tekstPrzyciety(osoba, "WymPracyC2")}};
  n = 0;
  for (const auto& [napis, wartosc] : ubezpieczony) {
    const double x = (n % 2) * 360;
    tytul.addLabel("Osoba" + std::to_string(n), x, y, napis);
    tytul.addLabel("OsobaW" + std::to_string(n), x + 150, y, wartosc, pogrubiona());
    if (n % 2 == 1) y += 16;
    ++n;
  }
  const std::string przekroczenie = tekstPrzyciety(osoba, "Przekrocze");

  rep::Band& sekcja = r.addBand(rep::BandType::Detail, 232);
  sekcja.stretch = true;
  sekcja.addRule(0);
  rep::Label& okres = sekcja.addLabel("QRLabelOkres", 0, 4, "", pogrubiona(9));
  okres.onPrint = [&r, rok](rep::Printable&, rep::PrintState& s) {
    s.text = "Okres rozliczeniowy     " + core::trim(r.rows()->text("LpMcWypla")) + "  " + rok;
  };
  sekcja.addLabel("QRLabel5", 0, 22,
                  "Zestawienie należnych składek na ubezpieczenia społeczne i ubezpieczenie "
                  "zdrowotne ",
                  pogrubiona());
  sekcja.addLabel("QRLabel6", 0, 40, "Ubezpieczenie");
  const char* kolumny[] = {"Emerytalne ", "Rentowe", "Chorobowe i wypadkowe", "Zdrowotne"};
  for (int k = 0; k < 4; ++k)
    sekcja.addLabel("Kolumna" + std::to_string(k), 180 + k * 130, 40, kolumny[k], {}, 125,
                    rep::Alignment::Right);
  auto kwota = [&](const std::string& nazwa, double x, double yy, const char* p) {
    rep::DataText& t = sekcja.addField(nazwa, x, yy, 125, p, {}, rep::Alignment::Right);
    t.mask = kMaska;
  };
  sekcja.addLabel("QRLabel7", 0, 58, "Podstawa wymiaru składki ");
  kwota("Pws_EmRent", 180, 58, "Pws_EmRent");
  kwota("Pws_EmRent2", 310, 58, "Pws_EmRent");
  kwota("Pws_ChoWyp", 440, 58, "Pws_ChoWyp");
  kwota("Pws_Zdrowo", 570, 58, "Pws_Zdrowo");
  sekcja.addLabel("QRLabel8", 0, 76, "Kwota składki finansowana przez : ");
  sekcja.addLabel("QRLabel9", 20, 92, "Ubezpieczonego");
  kwota("PracEmeryt", 180, 92, "PracEmeryt");
  kwota("PracRentow", 310, 92, "PracRentow");
  sekcja.addLabel("QRLabel10", 20, 108, "Płatnika");
  kwota("PlatEmeryt", 180, 108, "PlatEmeryt");
  kwota("PlatRentow", 310, 108, "PlatRentow");
  sekcja.addLabel("QRLabel11", 300, 124, "Kwota składki na : ", {}, 140);
  sekcja.addLabel("QRLabel12", 300, 140, "Ubezpieczenie chorobowe", {}, 140);
  kwota("PracChorob", 440, 140, "PracChorob");
  sekcja.addLabel("QRLabel13", 300, 156, "Ubezpieczenie wypadkowe", {}, 140);
  kwota("PlatWypadk", 440, 156, "PlatWypadk");
  sekcja.addLabel("QRLabel14", 570, 76, "Ubezpieczenie zdrowotne", {}, 125, rep::Alignment::Right);
  kwota("PracZdrZus", 570, 92, "PracZdrZus");
  sekcja.addLabel("QRLabel15", 0, 176,
                  "Informacja o przekroczeniu rocznej podstawy wymiaru składek na ubezpieczenia "
                  "emerytalne i rentowe  " + przekroczenie);
  sekcja.addLabel("QRLabel16", 0, 192, "Łączna kwota składek ", pogrubiona());
  kwota("SumSkladek", 180, 192, "SumSkladek");
  sekcja.addLabel("QRLabel17", 0, 208,
                  "Zestawienie wypłaconych świadczeń i wynagrodzeń za czas absencji chorobowej "
                  "oraz rodzaje i okresy przerw w opłacaniu składek ",
                  pogrubiona());
  rep::Label& przerwy = sekcja.addLabel("QRLabelPrzerwy", 0, 224, "", {}, 718);
  przerwy.wordWrap = true;
  przerwy.autoStretch = true;
  przerwy.onPrint = [this, &r](rep::Printable&, rep::PrintState& s) {
    // Each month's periods print once, under its first section.
    const std::string mc = core::trim(r.rows()->text("LpMcWypla"));
    std::string wiersze;
    if (wydrukowane_.insert(mc).second)
      for (const zus::PrzerwaInformacjiRocznej& p : informacja_.przerwy)
        if (p.miesiac == mc)
          wiersze += (wiersze.empty() ? "" : "\n") + std::string("Kod świadczenia przerwy ") +
                     p.kod + "    Okres od " + p.od.toString() + " do " + p.do_.toString() +
                     "    Liczba dni zasiłkowych/wypłat " + std::to_string(p.dni) +
                     "    Kwota " + core::formatFloat(kMaska, p.kwota);
    s.text = wiersze;
  };

  rep::Band& koniec = r.addBand(rep::BandType::Summary, 150);
  koniec.addRule(0);
  koniec.addLabel("QRLabel18", 0, 8, "Kod oddziału NFZ  " + tekstPrzyciety(osoba, "KodKasyNfz"));
  koniec.addLabel("QRLabel19", 0, 26, "Data wypełnienia  " + dataWypelnienia);
  rep::Label& oswiadczenie = koniec.addLabel(
      "QRLabel20", 0, 48,
      "Oświadczam, że dane zawarte w formularzu są zgodne ze stanem prawnym i faktycznym. Jestem "
      "świadomy(-a) odpowiedzialności karnej za zeznanie nieprawdy lub zatajenie prawdy.",
      {}, 340);
  oswiadczenie.wordWrap = true;
  koniec.addShape("Podpis", rep::Shape::Kind::Rectangle, 380, 44, 338, 90);
  rep::Label& podpis = koniec.addLabel(
      "QRLabel21", 384, 110,
      "Podpis płatnika składek lub osoby przez niego upoważnionej oraz pieczątka adresowa "
      "płatnika",
      {}, 330, rep::Alignment::Center);
  podpis.wordWrap = true;
}

void mWydrukInformacjiRocznejClick() {
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  db::Table& osoby = BazyLista->bBiorca;
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Szukaj pracownika\"");
  p.tabele = {{&BazyLista->bDawca}, {&osoby}};
  struct ZdejmijFiltr {
    ~ZdejmijFiltr() { ustawFiltrGrupy(BazyLista->bBiorca, {}); }
  } filtr;
  wykonajPolecenie(p, [&stan, &osoby]() -> int {
    int wynik = ui::mrCancel;
    {
      TSzukaj_Pracownikow wybor;
      wybor.RadioGroup1Tag = 0;
      wynik = wybor.showModal();
    }
    if (wynik != ui::mrOk) return wynik;
    const int nr = static_cast<int>(osoby.fieldByName("NrPracowni").asInteger());
    stan.wartoscPrzekazana = core::Currency::fromUnits(nr);
    const std::string rok = stan.okresRoboczy.yearText();
    const int r = stan.okresRoboczy.year();
    const std::string folder = dodajUkosnik(BazyLista->bDawca.folder());
    zus::InformacjaRoczna informacja;
    try {
      const std::string folderList = BazyLista->bListaPlac.folder();
      const std::string folderUmow = BazyUmowy->bUmowy.folder();
      auto listy0 = tabelaRoku(folderList, "LpMc", r - 1), listy1 = tabelaRoku(folderList, "LpMc", r);
      auto umowy0 = tabelaRoku(folderUmow, "UmMc", r - 1), umowy1 = tabelaRoku(folderUmow, "UmMc", r);
      OtwartaTabela zasilki(BazyLista->bZasilki), urlopy(BazyLista->bUrlopy);
      OtwartaTabela stawki(BazyKsiega->bUbSkladki);
      zus::ZrodlaInformacjiRocznej z;
      z.listyPlac = {listy0.get(), listy1.get()};
      z.umowy = {umowy0.get(), umowy1.get()};
      z.zasilki = &*zasilki;
      z.urlopy = &*urlopy;
      z.stawki = &*stawki;
      informacja = zus::zbierzInformacjeRoczna(nr, rok, z);
      zus::zapiszTabeleInformacjiRocznej(folder, nr, informacja);
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu \"Informacja roczna\"");
      return ui::mrCancel;
    }
    db::Table& sekcje = BazyZus->bZusRcx;
    sekcje.setFolder(folder);
    sekcje.setTableName("Zus_RCX.dbf");
    sekcje.setIndexDefs({{"InLpWypla", "LpMcWypla"}});
    sekcje.setIndexName("InLpWypla");
    try {
      OtwartaTabela otwarte(sekcje);
      TInformacjaRocznaDlaOsoby_Wydruk wydruk(sekcje, BazyLista->bDawca, osoby, informacja, rok,
                                              stan.dataPodpowiadana.toString());
      rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
      if (rep::printAsSettings(wydruk.QuickRep1, ustawienia,
                               "Błąd w przygotowaniu \"Informacja roczna\"", nullptr,
                               urzadzeniaWydruku()))
        zapamietajDrukarke(ustawienia, stan);
    } catch (const db::Error& e) {
      ui::showFailure(e, "Błąd otwarcia baz roboczych");
    }
    sekcje.setIndexName("");
    return ui::mrOk;
  });
}
