// The whole program as a user tries it: the main window built with every subsystem's commands,
// a company with a working period, the administrator logged in, then every enabled menu item
// and every tool-bar-only button run in turn. Whatever window opens is closed the way a user
// would close it (Esc, Cancel, No), or, in the second walk, as one who says yes to everything
// (Tak, OK, the form's Zatwierdź); a crash, an escaping exception or a command that does not
// come back fails the walk. The messages the commands showed are listed in the test's output
// (TOLMAR_MENU_SLAD=1 also traces each item, the windows it opened and its time). What the walk
// cannot run, the items without a command and those disabled on purpose, is listed exactly in
// pozycje_bez_polecen.h.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/aMKsiega.h"
#include "app/hasla.h"
#include "app/menu_glowne.h"
#include "app/polecenia_narzedzi.h"
#include "app/polecenia_powloki.h"
#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "payroll/pN_Narze.h"
#include "program/polecenia_programu.h"
#include "ledger/kK_sKont.h"
#include "platform/dbase/table.h"
#include "platform/forms/form.h"
#include "platform/forms/main_window_parts.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/test_driver.h"
#include "pozycje_bez_polecen.h"

namespace {

// Seconds one item may take, its windows included, before the walk counts it as hung.
constexpr int kLimitPozycji = 10;
// Forms one item may confirm in the confirming walk.
constexpr int kPrzyjeciaPozycji = 4;

// Closes whatever window a command opened, as a user who wants out would: a message box by
// its least-doing button, a form by Esc (then by its close button, then by force), any other
// dialog by Cancel. Every message box is recorded.
// The button that confirms a form: "Zatwierdź", "Dobrze", "OK", "Wykonaj".
QAbstractButton* przyciskZgody(QWidget& form) {
  for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
    if (!b->isVisible() || !b->isEnabled()) continue;
    const QString t = b->text().remove('&').trimmed();
    if (t.startsWith("Zatwierdź") || t.startsWith("Dobrze") || t == "OK" || t.startsWith("Wykonaj"))
      return b;
  }
  return nullptr;
}

class Zamykacz : public QObject {
 public:
  explicit Zamykacz(QWidget* glowne) : glowne_(glowne) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { krok(); });
    timer_.start();
  }
  std::vector<std::string> komunikaty;
  // Answers questions with Yes and confirms forms (once per showing, a few times per item)
  // instead of backing out.
  bool przyjmuj = false;
  int przyjete = 0;
  std::string wymiana;

  // Closes the non-modal windows an item left open.
  void sprzatnij() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != glowne_ && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
    QApplication::processEvents();
  }

 private:
  void krok() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->isModal()) w = t;
    }
    if (!w) return;
    // Attempts per showing: a window gone or hidden starts afresh when it shows again.
    std::erase_if(proby_, [](const auto& p) { return !p.first || !p.first->isVisible(); });
    auto it =
        std::find_if(proby_.begin(), proby_.end(), [w](const auto& p) { return p.first == w; });
    if (it == proby_.end()) it = proby_.insert(proby_.end(), {QPointer<QWidget>(w), 0});
    const int proby = ++it->second;
    if (proby == 1 && std::getenv("TOLMAR_MENU_SLAD"))
      std::fprintf(stderr, "  okno: %s \"%s\"\n", w->metaObject()->className(),
                   w->windowTitle().toUtf8().constData());
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      if (proby > 1) return;  // the click below closes it once control returns
      QString tekst = box->text();
      const char* znak = box->icon() == QMessageBox::Critical  ? "[błąd] "
                         : box->icon() == QMessageBox::Warning ? "[ostrzeżenie] "
                                                               : "";
      komunikaty.push_back(znak + tekst.replace('\n', " | ").toStdString());
      if (std::getenv("TOLMAR_MENU_SLAD"))
        std::fprintf(stderr, "    %s\n", komunikaty.back().c_str());
      QAbstractButton* wybrany = nullptr;
      if (przyjmuj)
        for (QAbstractButton* b : box->buttons())
          if (b->text() == "&Tak" || b->text() == "OK") wybrany = b;
      if (!wybrany) wybrany = box->escapeButton();
      if (!wybrany)
        for (QAbstractButton* b : box->buttons())
          if (b->text().contains("Nie") || b->text().contains("Anuluj")) wybrany = b;
      if (!wybrany && !box->buttons().isEmpty()) wybrany = box->buttons().back();
      if (wybrany) {
        QMetaObject::invokeMethod(
            wybrany, [wybrany] { wybrany->click(); }, Qt::QueuedConnection);
      } else {
        box->reject();
      }
      return;
    }
    if (auto* form = qobject_cast<ui::Form*>(w)) {
      if (proby == 1 && przyjmuj && przyjete < kPrzyjeciaPozycji) {
        // A drive or folder to write to is the walk's own exchange folder, never the
        // volume's root the choice offers first.
        for (QComboBox* c : form->findChildren<QComboBox*>())
          if (c->isEditable() && c->currentText().startsWith('/'))
            c->setEditText(QString::fromStdString(wymiana));
        if (QAbstractButton* b = przyciskZgody(*form)) {
          ++przyjete;
          if (std::getenv("TOLMAR_MENU_SLAD"))
            std::fprintf(stderr, "    [%s]\n", b->text().toUtf8().constData());
          QPointer<QAbstractButton> wskazany(b);
          QMetaObject::invokeMethod(
              form,
              [wskazany] {
                if (wskazany) ui::press(*wskazany);
              },
              Qt::QueuedConnection);
          return;
        }
      }
      if (proby == 1) {
        QWidget* cel = QApplication::focusWidget();
        if (!cel || cel->window() != form) cel = form;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(cel, &esc);
        QKeyEvent puszczony(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(cel, &puszczony);
      } else if (proby == 3 || proby == 10) {
        form->closeForm();
      } else if (proby == 30) {
        komunikaty.push_back("[zamknięty siłą] " + ui::className(typeid(*form)));
        form->setModalResult(ui::mrCancel);
        form->done(ui::mrCancel);
      }
      return;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
      if (proby == 1 || proby == 20) d->reject();
      return;
    }
    if (proby == 1) w->close();
  }

  QWidget* glowne_;
  QTimer timer_;
  std::vector<std::pair<QPointer<QWidget>, int>> proby_;
};

// Ends the walk when an item does not come back within its limit, naming it.
class Straznik {
 public:
  Straznik()
      : watek_([this] {
          std::unique_lock<std::mutex> l(m_);
          while (!koniec_) {
            cv_.wait_for(l, std::chrono::milliseconds(200));
            if (!koniec_ && !pozycja_.empty() &&
                std::chrono::steady_clock::now() - start_ > std::chrono::seconds(kLimitPozycji)) {
              std::fprintf(stderr, "Polecenie nie wróciło w %d s: %s\n", kLimitPozycji,
                           pozycja_.c_str());
              std::fflush(stderr);
              std::abort();
            }
          }
        }) {}
  ~Straznik() {
    {
      std::lock_guard<std::mutex> l(m_);
      koniec_ = true;
    }
    cv_.notify_all();
    watek_.join();
  }
  void zacznij(const std::string& pozycja) {
    std::lock_guard<std::mutex> l(m_);
    pozycja_ = pozycja;
    start_ = std::chrono::steady_clock::now();
  }
  void skoncz() {
    std::lock_guard<std::mutex> l(m_);
    pozycja_.clear();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool koniec_ = false;
  std::string pozycja_;
  std::chrono::steady_clock::time_point start_;
  std::thread watek_;
};

struct Element {
  TMKsiega::Sciezka sciezka;  // a menu item
  std::string przycisk;       // or a tool-bar-only button
  std::string opis() const {
    if (!przycisk.empty()) return "przycisk " + przycisk;
    std::string s;
    for (const auto& c : sciezka) s += (s.empty() ? "" : " > ") + c;
    return s;
  }
};

void zbierz(const PozycjaMenu& p, TMKsiega::Sciezka sciezka, std::vector<Element>& lista) {
  if (p.separator) return;
  sciezka.push_back(p.napis);
  if (p.pozycje.empty()) {
    lista.push_back({sciezka, {}});
    return;
  }
  for (const auto& c : p.pozycje) zbierz(c, sciezka, lista);
}

// Every item of both menu rows and every tool-bar-only button, in the window's order.
std::vector<Element> elementy() {
  std::vector<Element> lista;
  for (const auto* rzad : {&menuPierwszyRzad(), &menuDrugiRzad()})
    for (const PozycjaMenu& m : *rzad)
      for (const PozycjaMenu& p : m.pozycje) zbierz(p, {m.nazwa}, lista);
  for (const auto* rzad : {&paskiPierwszyRzad(), &paskiDrugiRzad()})
    for (const PasekNarzedzi& pasek : *rzad)
      for (const PrzyciskNarzedzi& b : pasek.przyciski)
        if (!b.podpowiedz.empty() && b.polecenie.empty()) lista.push_back({{}, b.nazwa});
  return lista;
}

// Items that end the session are run last, so the rest run logged in.
bool konczySesje(const Element& e) {
  for (const auto& c : e.sciezka)
    if (c.find("Koniec  pracy") != std::string::npos || c.find("Zmiana operatora") == 0 ||
        c.find("Zmiana  operatora") != std::string::npos)
      return true;
  return false;
}

class MenuWszystkieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ustawLiczbeIteracjiHasla(2);
    ui::setWorkArea(QRect(0, 0, 1280, 1024));
    katalog = dodajUkosnik(folder.path());
    ustawKatalogProgramu(katalog);
    db::Table konfig("bKonfig");
    konfig.setFolder(katalog);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
    konfig.open();
    konfig.edit();
    konfig.fieldByName("ROK").setAsString("2012");
    konfig.fieldByName("MIESIAC").setAsString("03");
    konfig.fieldByName("NaDokKpKw1").setAsString("Firma Próbna");
    konfig.post();
    konfig.close();
    // As the program entry does it.
    okno = std::make_unique<TMKsiega>();
    podlaczWszystkiePolecenia(*okno);
    utworzModulyDanych();
    ASSERT_TRUE(bazyGlowneDostepne());
    utworzKontrahent_Szukaj(okno.get());
    Szukaj_Kalendarz = new TSzukaj_Kalendarz(okno.get());
    okno->stanZmieniony();
    okno->show();
  }
  void TearDown() override {
    delete Szukaj_Kalendarz;
    Szukaj_Kalendarz = nullptr;
    zwolnijKontrahent_Szukaj();
    okno.reset();
    zwolnijModulyDanych();
    ui::clearWorkArea();
  }

  bool zaloguj() {
    okno->Edit1->setText("16");
    if (!okno->Edit1Exit()) return false;
    okno->Edit2->setText("");
    return okno->Edit2Exit();
  }

  // Whether a user could run the element now: an item enabled and shown, a button shown and
  // enabled.
  bool uruchamialny(const Element& e) const {
    if (e.przycisk.empty()) {
      ui::MenuItem* item = okno->pozycja(e.sciezka);
      return item && item->isEnabled() && item->isVisible();
    }
    QAction* a = okno->akcjaPrzycisku(e.przycisk);
    ui::ToolButton* b = okno->przycisk(e.przycisk);
    return a && b && a->isVisible() && b->isEnabled();
  }

  // Runs every enabled item and tool-bar-only button once.
  void przejdz(bool przyjmuj);

  fixtures::TempFolder folder{"tolmar-menu"};
  std::string katalog;
  std::unique_ptr<TMKsiega> okno;
};

void MenuWszystkieTest::przejdz(bool przyjmuj) {
  Zamykacz zamykacz(okno.get());
  zamykacz.przyjmuj = przyjmuj;
  zamykacz.wymiana = folder.subfolder("wymiana") + "/";
  // Files saved under bare names land in the walk's folder.
  const QString dotad = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(folder.subfolder("biezacy")));
  struct Powrot {
    QString folder;
    ~Powrot() { QDir::setCurrent(folder); }
  } powrot{dotad};
  if (okno->operatorZalogowany == 0) {
    ASSERT_TRUE(zaloguj());
  }
  ASSERT_TRUE(okno->czyFirmaOtwarta);

  std::vector<Element> kolejnosc, koncowe;
  for (auto& e : elementy()) (konczySesje(e) ? koncowe : kolejnosc).push_back(e);
  kolejnosc.insert(kolejnosc.end(), koncowe.begin(), koncowe.end());

  Straznik straznik;
  int uruchomione = 0;
  std::vector<std::string> raport, wyjatki;
  for (const Element& e : kolejnosc) {
    if (okno->operatorZalogowany == 0) {
      ASSERT_TRUE(zaloguj()) << "po: " << e.opis();
    }
    if (!okno->isVisible()) okno->show();
    if (!uruchamialny(e)) continue;
    ++uruchomione;
    zamykacz.komunikaty.clear();
    zamykacz.przyjete = 0;
    straznik.zacznij(e.opis());
    const auto poczatek = std::chrono::steady_clock::now();
    if (std::getenv("TOLMAR_MENU_SLAD")) std::fprintf(stderr, "%s\n", e.opis().c_str());
    try {
      if (e.przycisk.empty()) {
        okno->pozycja(e.sciezka)->trigger();
      } else {
        okno->przycisk(e.przycisk)->click();
      }
      QApplication::processEvents();
      zamykacz.sprzatnij();
    } catch (const std::exception& w) {
      wyjatki.push_back(e.opis() + ": " + w.what());
    } catch (...) {
      wyjatki.push_back(e.opis() + ": nieznany wyjątek");
    }
    straznik.skoncz();
    if (std::getenv("TOLMAR_MENU_SLAD"))
      std::fprintf(stderr, "  %lld ms\n",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - poczatek)
                                              .count()));
    for (const auto& k : zamykacz.komunikaty) raport.push_back(e.opis() + "  ->  " + k);
  }
  std::cout << "Uruchomiono " << uruchomione << " pozycji; komunikaty:\n";
  for (const auto& r : raport) std::cout << "  " << r << "\n";
  EXPECT_GT(uruchomione, 50);
  EXPECT_TRUE(wyjatki.empty()) << ::testing::PrintToString(wyjatki);
}

// What the walk leaves out is exactly what the lists name: the items and tool-bar-only
// buttons without a command, and the items with one that the walk's session cannot run.
TEST_F(MenuWszystkieTest, ListaPozycjiBezPolecenJestDokladna) {
  ASSERT_TRUE(zaloguj());
  using menu_test::kPozycjeBezPolecenia, menu_test::kPozycjeWylaczone,
      menu_test::kPrzyciskiBezPolecenia;
  std::set<std::vector<std::string>> bezPolecenia, wylaczone, pozycjeMenu;
  std::map<std::string, std::string> przyciskiBez, podpowiedzi;
  for (const auto& s : kPozycjeBezPolecenia)
    EXPECT_TRUE(bezPolecenia.insert(s).second) << "dwa razy na liście: " << Element{s, {}}.opis();
  for (const auto& w : kPozycjeWylaczone) wylaczone.insert(w.sciezka);
  for (const auto& b : kPrzyciskiBezPolecenia) przyciskiBez[b.nazwa] = b.podpowiedz;
  for (const auto* rzad : {&paskiPierwszyRzad(), &paskiDrugiRzad()})
    for (const PasekNarzedzi& pasek : *rzad)
      for (const PrzyciskNarzedzi& b : pasek.przyciski) podpowiedzi[b.nazwa] = b.podpowiedz;

  std::vector<std::string> bledy;
  for (const Element& e : elementy()) {
    const bool przycisk = !e.przycisk.empty();
    if (!przycisk) pozycjeMenu.insert(e.sciezka);
    const bool ma = przycisk ? okno->przyciskMaPolecenie(e.przycisk) : okno->maPolecenie(e.sciezka);
    const bool naLiscie =
        przycisk ? przyciskiBez.count(e.przycisk) > 0 : bezPolecenia.count(e.sciezka) > 0;
    const bool wylaczona = !przycisk && wylaczone.count(e.sciezka) > 0;
    if (ma && naLiscie) bledy.push_back("ma już polecenie, usuń ją z listy: " + e.opis());
    if (!ma && !naLiscie) bledy.push_back("nie ma polecenia ani miejsca na liście: " + e.opis());
    if (!ma && wylaczona) bledy.push_back("wyłączona celowo, a bez polecenia: " + e.opis());
    if (ma && !uruchamialny(e) && !wylaczona)
      bledy.push_back("ma polecenie, a przejście jej nie uruchomi: " + e.opis());
    if (ma && uruchamialny(e) && wylaczona)
      bledy.push_back("na liście wyłączonych, a przejście ją uruchomi: " + e.opis());
  }
  for (const auto& s : bezPolecenia)
    if (!pozycjeMenu.count(s)) bledy.push_back("nie ma w menu: " + Element{s, {}}.opis());
  for (const auto& s : wylaczone)
    if (!pozycjeMenu.count(s)) bledy.push_back("nie ma w menu: " + Element{s, {}}.opis());
  for (const auto& [nazwa, podpowiedz] : przyciskiBez) {
    const auto it = podpowiedzi.find(nazwa);
    if (it == podpowiedzi.end())
      bledy.push_back("nie ma na paskach: przycisk " + nazwa);
    else if (it->second != podpowiedz)
      bledy.push_back("przycisk " + nazwa + " podpowiada \"" + it->second + "\"");
  }
  std::string opis;
  for (const auto& b : bledy) opis += "\n  " + b;
  EXPECT_TRUE(bledy.empty()) << "Lista w pozycje_bez_polecen.h nie zgadza się z menu:" << opis;
}

// "Wymuszona aktualizacja struktur" of the payroll repair tools runs data maintenance's update;
// unbound, its button would do nothing without a word.
TEST_F(MenuWszystkieTest, NaprawaDanychPlacMaWymuszonaAktualizacjeStruktur) {
  ASSERT_TRUE(static_cast<bool>(wymuszonaAktualizacjaStruktur));
  using Polecenie = void (*)();
  const Polecenie* p = wymuszonaAktualizacjaStruktur.target<Polecenie>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(*p, &wymuszonaAktualizacjaStrukturFirmy);
}

// Backing out of everything a command opens.
TEST_F(MenuWszystkieTest, KazdaPozycjaMenuWracaBezBledu) {
  przejdz(false);
}

// Saying yes to every question and confirming the forms as they come, over a month with
// sales, purchases and costs, so the printouts and browses have rows.
TEST_F(MenuWszystkieTest, KazdaPozycjaZatwierdzonaWracaBezBledu) {
  ASSERT_TRUE(zaloguj());
  {
    OtwartaTabela miesiac(BazyKsiega->bMiesiac);
    struct W {
      const char *nr, *sz, *kp, *tn, *rejestr, *zdarzenie, *data, *brutto, *netto, *vat;
      const char *przychod, *zakup, *wydatki;
    };
    const W w[] = {
        {"FV 1/03/2012", "S", "K", "A", "R1", "Sprzedaż towaru", "05-03-2012", "123,00", "100,00",
         "23,00", "100,00", "0", "0"},
        {"FZ 77/2012", "Z", "K", "A", "R1", "Zakup towaru", "07-03-2012", "246,00", "200,00",
         "46,00", "0", "200,00", "0"},
        {"R 5/2012", "Z", "K", "N", "", "Czynsz", "15-03-2012", "500,00", "500,00", "0", "0", "0",
         "500,00"},
    };
    for (const W& r : w) {
      miesiac->append();
      for (auto [pole, wartosc] : {std::pair{"NR_FAKTURY", r.nr},
                                   {"REJESTR_SZ", r.sz},
                                   {"REJESTR_KP", r.kp},
                                   {"REJESTR_TN", r.tn},
                                   {"TYPREJESTR", r.rejestr},
                                   {"TYPFAKTURY", "F"},
                                   {"ZDARZENIE", r.zdarzenie},
                                   {"KONTRAHENT", "Hurtownia Łąka"},
                                   {"ADRES", "ul. Długa 1, Łódź"},
                                   {"SPRZEDANO", r.data},
                                   {"KSIEGOWANO", r.data},
                                   {"KWOTA_BRUT", r.brutto},
                                   {"KWOTA_NETT", r.netto},
                                   {"KWOTA_VAT", r.vat},
                                   {"PRZYCHOD1", r.przychod},
                                   {"ZAKUP1", r.zakup},
                                   {"WYDATKI3", r.wydatki}})
        if (miesiac->findField(pole)) miesiac->fieldByName(pole).setAsString(wartosc);
      miesiac->post();
    }
  }
  przejdz(true);
}

}  // namespace
