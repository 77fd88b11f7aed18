#include "ledger/kF_oFirm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/klawisze.h"
#include "data/GBazy.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

// One page: a column of captions and controls.
class Strona {
 public:
  Strona(QTabWidget* strony, const std::string& tytul, db::DataSource* ds)
      : strona_(new QWidget(strony)), siatka_(new QGridLayout(strona_)), ds_(ds) {
    strony->addTab(strona_, qs(tytul));
  }
  void zrodlo(db::DataSource* ds) { ds_ = ds; }
  QLabel* opis(const std::string& tekst) {
    auto* l = new QLabel(qs(tekst), strona_);
    l->setWordWrap(true);
    siatka_->addWidget(l, wiersz_++, 0, 1, 2);
    return l;
  }
  ui::DBEdit* pole(const std::string& napis, const char* nazwa, int znaki) {
    if (!napis.empty()) siatka_->addWidget(new QLabel(qs(napis), strona_), wiersz_, 0);
    auto* e = new ui::DBEdit(strona_);
    e->bind(ds_, nazwa);
    e->setMaxLength(znaki);
    e->setMaximumWidth(std::max(60, znaki * 11));
    siatka_->addWidget(e, wiersz_++, 1, Qt::AlignLeft);
    return e;
  }
  ui::DBCheckBox* znacznik(const std::string& napis, const char* nazwa, const char* tak,
                           const char* nie) {
    auto* c = new ui::DBCheckBox("", strona_);
    c->setValues(tak, nie);
    c->bind(ds_, nazwa);
    auto* l = new QLabel(qs(napis), strona_);
    l->setWordWrap(true);
    siatka_->addWidget(c, wiersz_, 0, Qt::AlignRight | Qt::AlignTop);
    siatka_->addWidget(l, wiersz_++, 1);
    return c;
  }
  ui::DBRadioGroup* wybor(const std::string& napis, const char* nazwa,
                          const std::vector<std::string>& pozycje,
                          const std::vector<std::string>& wartosci) {
    auto* r = new ui::DBRadioGroup(napis, strona_);
    r->setItems(pozycje, wartosci);
    r->bind(ds_, nazwa);
    siatka_->addWidget(r, wiersz_++, 0, 1, 2);
    return r;
  }
  void koniec() { siatka_->setRowStretch(wiersz_, 1); }

 private:
  QWidget* strona_;
  QGridLayout* siatka_;
  db::DataSource* ds_;
  int wiersz_ = 0;
};

}  // namespace

TKonfiguracja_NazwaFirmy::TKonfiguracja_NazwaFirmy(QWidget* parent) : ui::Form(parent) {
  setCaption(
      " Wprowadź podstawowe informacje o firmie oraz ustawienia dla poszczególnych modułów "
      "Systemu \"TOLMAR\" :");
  setEnterMovesFocus(true);
  auto* uklad = new QVBoxLayout(this);
  Strony = new QTabWidget(this);
  db::DataSource* konfig = &BazyKsiega->dsKonfig;
  db::DataSource* druki = &BazyKsiega->dsKonfigDruki;

  Strona firma(Strony, " Informacje o firmie ", konfig);
  firma.opis(
      "Nagłówek,  który jest drukowany na zestawieniach w Systemie \"TOLMAR\" ( 2 x 30 znaków )  "
      "np. większość wydruków A4 : ");
  firma.pole("Nazwa firmy : ", "FIRMADRUK", 30);
  firma.pole("Miejscowość : ", "MIASTODRUK", 30);
  firma.opis(
      "Nagłówek,  który jest drukowany na dokumentach kasowych, dow.wewnętrznych, informacjach, "
      "wydrukach A3, . . . (4 x 40 znaków) : ");
  for (const char* pole : {"NADOKKPKW1", "NADOKKPKW2", "NADOKKPKW3", "NADOKKPKW4"})
    firma.pole("", pole, 40);
  firma.znacznik(
      " Zaznacz,  jeżeli chcesz,  żeby wszystkie wydruki z  Systemu \"TOLMAR\"  w pierwszej "
      "kolejności pojawiały się na ekranie w postaci gotowej do wydruku.",
      "EKRAN_DRUK", "T", "F");
  firma.znacznik(
      " Zaznacz,  jeżeli chcesz,  żeby wszystkie wydruki kilkustronicowe były drukowane "
      "dwustronnie ( drukarka musi posiadać system druku dwustronnego, \"duplex\" )",
      "CZYDUPLEKS", "T", "N");
  firma.pole(
      " Wprowadź sposób,  w jaki na wydrukach zestawień z  Systemu \"TOLMAR\"  ma być "
      "przedstawiona kwota 0,00 zł np. spacja, kropka lub 0,00.",
      "KWOTAZERO", 4);
  firma.koniec();

  Strona ksiega(Strony, " Moduł \"Księga przychodów\" ", konfig);
  ksiega.wybor(
      "  Zaznacz, w jaki sposób ma być drukowana  \"Księga przychodów\"  oraz  \"Ewidencje "
      "sprzedaży i zakupów\"  ",
      "WYDRUK_A3",
      {"  papier  A4  - wydruk na dwóch stronach (pierwsza strona - część opisowa, druga strona "
       "- część kwotowa )",
       "  papier  A4  - wydruk na jednej stronie obrócony o 90 stopni "},
      {"N", "L"});
  const std::vector<std::string> uklady = {"  wydruk na dwóch stronach w układzie pionowym",
                                           "  wydruk na jednej stronie obrócony o 90 stopni"};
  for (auto [tytul, pionowy, obrocony] :
       {std::tuple{"  Wprowadź wysokość czcionki  ( od 7 do 12 ) na wydrukach  \" Podatkowej "
                   "księgi przychodów \"  ",
                   "WYFONT_K_P", "WYFONT_K_L"},
        {"  Wprowadź wysokość czcionki  ( od 7 do 12 ) na wydrukach  \" Rejestrów Vat sprzedaży "
         "i zakupów \"  ",
         "WYFONT_R_P", "WYFONT_R_L"}}) {
    ksiega.wybor(tytul, "WYDRUK_A3", uklady, {"N", "L"})->setEnabled(false);
    ksiega.pole("", pionowy, 2);
    ksiega.pole("", obrocony, 2);
  }
  ksiega.znacznik(
      " Zaznacz,  jeżeli na wydruku \"Księgi przychodów\" oraz \"Ewidencji sprzedaży i zakupów\" "
      "poszczególne pozycje mają być rozdzielone dodatkową kreską. ",
      "KRESKAKPIR", "T", "N");
  ksiega.znacznik(
      " Zaznacz,  jeżeli na wydrukach Ewidencji Sprzedaży, Zakupów, Ryczałtu ma być dodatkowo "
      "drukowany numer kolejny z \"Księgi przychodów\".",
      "NR_REJESTR", "T", "N");
  ksiega.znacznik(
      " Zaznacz,  jeżeli przy rejestracji nowego dokumentu w \"Księdze przychodów\"  ma być "
      "podpowiadana data z poprzedniego dokumentu, w przeciwnym razie  będzie podpowiadana data "
      "księgowania ustawiona w programie. ",
      "USTAW_DATE", "P", "B");
  ksiega.znacznik(
      " Zaznacz,  jeżeli podpowiedź katalogu kontrahentów ma być ustawiona po \" NUMERZE NIP \",  "
      "w przeciwnym razie szukanie odbywa się po \" NAZWIE SKRÓCONEJ \".",
      "INDEXKONTR", "N", "S");
  ksiega.znacznik(
      " Zaznacz,  jeżeli firma sporządza kwartalną Deklarcję VAT-7K  lub pozostaw puste w "
      "przypadku,  jeżeli sporządza miesięczną Deklarację VAT-7.",
      "DEKLAVAT7K", "K", "M");
  ksiega.znacznik(
      " Zaznacz,  jeżeli Podatkowa księga, Ewidencja podatku VAT prowadzone są dla firmy "
      "korzystającej z metody kasowej   ( mały podatnik ).",
      "MAPODATNIK", "M", "_");
  ksiega.koniec();

  Strona wspolne(Strony, " Wspólne ustawienia dla wszystkich firm ", druki);
  wspolne.wybor(
      "  Wybierz, w jakim formacie ma być wykonany wydruk dokumentu, zestawienia do pliku "
      "graficznego  ",
      "TYPGRAFIKA",
      {"  WMF - Windows Metafile Format ( *.wmf ) ", "  BMP  - Mapa bitowa Windows ( *.bmp ) ",
       "  JPG   - File Interchange Format ( *.jpg )"},
      {"1", "0", "2"});
  wspolne.zrodlo(konfig);
  wspolne.pole(
      " Wprowadź ścieżkę do katalogu (folderu), gdzie umieszczać pliki graficzne : ", "PATH4", 30);
  wspolne.zrodlo(druki);
  wspolne.wybor(
      "  Wybierz, w jaki sposób drukować deklarację Pit-4, Pit-5, Pit-5L, Pit-8A, Pit-11/8B, "
      "Pit-40, Vat-7, Vat-7K  na czystej kartce A4 ",
      "WOSZCZEDNY",
      {"  tryb oszczędny ( wszystkie szare pola na deklaracjach będą zastąpione polami białymi )",
       "  tryb normalny ( szare pola na deklaracjach będą drukowane zgodnie z oryginalnymi "
       "drukami z urzędu skarbowego )"},
      {"O", "N"});
  wspolne.opis(
      "Wprowadź ścieżkę do wspólnego folderu dla wszystkich firm na EDeklaracje  ( PIT4R, "
      "PIT-11, ... ). ");
  wspolne.pole("", "PATH_PPUS", 60);
  wspolne.opis(
      "Uwaga! Jeżeli powyższe pole będzie puste, to EDeklaracje będą tworzone zgodnie z "
      "konfiguracją firm, czyli :");
  wspolne.opis("  - dla jednej firmy w folderze \"Pliki XML\" w folderze programu,");
  wspolne.opis(
      "  - dla biura rachunkowego w ponumerowanym folderze klienta w folderze \"Klienci Biura "
      "Roboczy\".");
  wspolne.koniec();

  uklad->addWidget(Strony, 1);
  uklad->addLayout(klawiszeZatwierdzRezygnuj(
      this, KlawDobrze, KlawRezygnuj, [this] { setModalResult(ui::mrOk); }, "&Zatwierdź",
      "&Rezygnuj"));
  Strony->setCurrentIndex(0);
  resize(1000, 720);
}

void TKonfiguracja_NazwaFirmy::formActivate() {
  for (db::DataSet* t : {static_cast<db::DataSet*>(&BazyKsiega->bKonfig),
                         static_cast<db::DataSet*>(&BazyKsiega->bKonfigDruki)})
    if (t->active()) t->edit();
  KlawDobrze->setFocus();
}
