/*
 * Lays out three tabs of settings whose controls are bound straight to the fields of two records,
 * the company's own (dsKonfig) and the shared one (dsKonfigDruki). Strona is a small builder that
 * stacks rows on a page and binds each new control to its current data source. The constructor
 * uses one builder per tab, and activation then puts both records into edit state so that the
 * controls can change them. The OK button just sets the modal result.
 */
#include "ledger/kF_oFirm.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/klawisze.h"
#include "data/GBazy.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

// One page: rows from top to bottom. Boxes are as wide as their characters; consecutive boxes
// share one caption column, so they line up.
class Strona {
 public:
  // The widgets and layouts get Qt parents, so they outlive the Strona object, which is gone when
  // the form's constructor ends.
  Strona(QTabWidget* strony, const std::string& tytul, db::DataSource* ds)
      : strona_(new QWidget(strony)), uklad_(new QVBoxLayout(strona_)), ds_(ds) {
    strony->addTab(strona_, qs(tytul));
  }
  // Affects just the controls made afterwards; those already bound keep their source.
  void zrodlo(db::DataSource* ds) { ds_ = ds; }
  QLabel* opis(const std::string& tekst) {
    auto* l = new QLabel(qs(tekst), strona_);
    l->setWordWrap(true);
    dodaj(l);
    return l;
  }
  // A null pola_ means that no caption column is open. Boxes added one after another share the
  // open one, and adding anything else sets pola_ back to null; without that, a later box would
  // join the old column, above the text that should precede it. For example, FIRMADRUK and
  // MIASTODRUK share a column, the next opis closes it, and NADOKKPKW1 opens a second one.
  ui::DBEdit* pole(const std::string& napis, const char* nazwa, int znaki) {
    if (!pola_) {
      pola_ = new QFormLayout;
      pola_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
      pola_->setLabelAlignment(Qt::AlignLeft);
      uklad_->addLayout(pola_);
    }
    ui::DBEdit* e = skrzynka(nazwa, znaki);
    pola_->addRow(qs(napis), e);
    return e;
  }
  // The caption is a separate label because a check box does not wrap its own text, and these
  // captions run over several lines.
  ui::DBCheckBox* znacznik(const std::string& napis, const char* nazwa, const char* tak,
                           const char* nie) {
    auto* c = new ui::DBCheckBox("", strona_);
    c->setValues(tak, nie);
    c->bind(ds_, nazwa);
    auto* l = new QLabel(qs(napis), strona_);
    l->setWordWrap(true);
    l->setBuddy(c);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(c, 0, Qt::AlignTop);
    wiersz->addWidget(l, 1);
    // The row is a layout, not a widget, so it cannot go through dodaj, and the caption column has
    // to be closed here by hand.
    pola_ = nullptr;
    uklad_->addLayout(wiersz);
    return c;
  }
  // Item i shows pozycje[i] and stands for wartosci[i], so both lists need the same length and
  // order.
  ui::DBRadioGroup* wybor(const std::string& napis, const char* nazwa,
                          const std::vector<std::string>& pozycje,
                          const std::vector<std::string>& wartosci) {
    auto* r = new ui::DBRadioGroup(napis, strona_);
    r->setItems(pozycje, wartosci);
    r->bind(ds_, nazwa);
    dodaj(r);
    return r;
  }
  // Read-only items, each with a box on its line that the item's caption names.
  ui::DBRadioGroup* wyborZPolami(const std::string& napis, const char* nazwa,
                                 const std::vector<std::string>& pozycje,
                                 const std::vector<std::string>& wartosci,
                                 const std::vector<const char*>& pola, int znaki) {
    // Box i is placed beside item i, so pola may not be longer than pozycje. Disabling the items
    // leaves the boxes themselves open to editing.
    ui::DBRadioGroup* r = wybor(napis, nazwa, pozycje, wartosci);
    for (int i = 0; i < int(pola.size()); ++i) {
      r->item(i)->setEnabled(false);
      r->placeBeside(i, skrzynka(pola[std::size_t(i)], znaki));
    }
    return r;
  }
  // The stretch takes up the free height and keeps the rows at the top. It has to come last, as a
  // row added later would land below it.
  void koniec() { uklad_->addStretch(1); }

 private:
  void dodaj(QWidget* w) {
    pola_ = nullptr;
    uklad_->addWidget(w);
  }
  ui::DBEdit* skrzynka(const char* nazwa, int znaki) {
    auto* e = new ui::DBEdit(strona_);
    e->bind(ds_, nazwa);
    e->setMaxLength(znaki);
    // Room for that many zeros plus 14 pixels, counting at least three characters: a font height
    // with znaki = 2 gets the width of three zeros, though it still accepts two characters.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(std::max(znaki, 3), '0')) + 14);
    return e;
  }

  // Members are initialized in this order, and uklad_ is created on strona_; declaring them the
  // other way round would pass on a pointer not yet set.
  QWidget* strona_;
  QVBoxLayout* uklad_;
  QFormLayout* pola_ = nullptr;
  db::DataSource* ds_;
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
  // The letters belong to the field, not to the control: T and F here, but T and N for CZYDUPLEKS
  // and P and B for USTAW_DATE. They cannot be copied from a neighbouring box.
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
  // WYDRUK_A3 is chosen in this group; the two groups below show the same field with their items
  // disabled.
  ksiega.wybor(
      "  Zaznacz, w jaki sposób ma być drukowana  \"Księga przychodów\"  oraz  \"Ewidencje "
      "sprzedaży i zakupów\"  ",
      "WYDRUK_A3",
      {"  papier  A4  - wydruk na dwóch stronach (pierwsza strona - część opisowa, druga strona "
       "- część kwotowa )",
       "  papier  A4  - wydruk na jednej stronie obrócony o 90 stopni "},
      {"N", "L"});
  // The order is tied to the value lists and font fields passed below: the first item goes with
  // "N" and WYFONT_K_P or WYFONT_R_P, the second with "L" and WYFONT_K_L or WYFONT_R_L.
  const std::vector<std::string> uklady = {"  wydruk na dwóch stronach w układzie pionowym",
                                           "  wydruk na jednej stronie obrócony o 90 stopni"};
  // Each font height stands on the line of its layout in a read-only copy of WYDRUK_A3.
  ksiega.wyborZPolami(
      "  Wprowadź wysokość czcionki  ( od 7 do 12 ) na wydrukach  \" Podatkowej "
      "księgi przychodów \"  ",
      "WYDRUK_A3", uklady, {"N", "L"}, {"WYFONT_K_P", "WYFONT_K_L"}, 2);
  ksiega.wyborZPolami(
      "  Wprowadź wysokość czcionki  ( od 7 do 12 ) na wydrukach  \" Rejestrów "
      "Vat sprzedaży i zakupów \"  ",
      "WYDRUK_A3", uklady, {"N", "L"}, {"WYFONT_R_P", "WYFONT_R_L"}, 2);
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
      " Zaznacz,  jeżeli firma sporządza kwartalną Deklarację VAT-7K  lub pozostaw puste w "
      "przypadku,  jeżeli sporządza miesięczną Deklarację VAT-7.",
      "DEKLAVAT7K", "K", "M");
  // The value for an unticked box is an underscore, not an empty text, so a test for an empty
  // MAPODATNIK would not recognize it.
  ksiega.znacznik(
      " Zaznacz,  jeżeli Podatkowa księga, Ewidencja podatku VAT prowadzone są dla firmy "
      "korzystającej z metody kasowej   ( mały podatnik ).",
      "MAPODATNIK", "M", "_");
  ksiega.koniec();

  Strona wspolne(Strony, " Wspólne ustawienia dla wszystkich firm ", druki);
  // The values do not follow the item order: the first item, WMF, is "1" and the second, BMP, is
  // "0". Reordering the captions means reordering the values with them.
  wspolne.wybor(
      "  Wybierz, w jakim formacie ma być wykonany wydruk dokumentu, zestawienia do pliku "
      "graficznego  ",
      "TYPGRAFIKA",
      {"  WMF - Windows Metafile Format ( *.wmf ) ", "  BMP  - Mapa bitowa Windows ( *.bmp ) ",
       "  JPG   - File Interchange Format ( *.jpg )"},
      {"1", "0", "2"});
  // PATH4 lies in the company's own record although it stands on the page of shared settings. The
  // source has to be switched back after it, or WOSZCZEDNY and PATH_PPUS would be bound to the
  // wrong record.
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
  // Both button members are still null here and are handed over to be filled; formActivate relies
  // on KlawDobrze being set.
  uklad->addLayout(klawiszeZatwierdzRezygnuj(
      this, KlawDobrze, KlawRezygnuj, [this] { setModalResult(ui::mrOk); }, "&Zatwierdź",
      "&Rezygnuj"));
  Strony->setCurrentIndex(0);
  resize(1000, 720);
}

void TKonfiguracja_NazwaFirmy::formActivate() {
  // The casts give the list a single element type. A table that is not open is passed over.
  for (db::DataSet* t : {static_cast<db::DataSet*>(&BazyKsiega->bKonfig),
                         static_cast<db::DataSet*>(&BazyKsiega->bKonfigDruki)})
    if (t->active()) t->edit();
  KlawDobrze->setFocus();
}
