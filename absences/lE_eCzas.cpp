/*
 * Builds the editor of one time card and keeps its totals and amounts in step with what is typed.
 * The cells are bound to the current row of bCzasPracy, and leaving one starts the recalculation:
 * a day cell goes through obliczGodziny, which updates the month totals in the row, and on to
 * obliczKwoty, which refreshes the labels; total and rate cells go straight to obliczKwoty. The
 * constructor lays out the form from the payer's settings, and formShow then acts on trybKarty,
 * which has to be set before showing. Nothing here posts or cancels the row; closing only returns
 * a modal result.
 */
#include "absences/lE_eCzas.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "absences/karty_czasu.h"
#include "data/GBazyLis.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

// The position in this table is the row number w of the day cells, shared with kEtykiety and
// kZnaczniki. Position 4 must stay the night hours, because the constructor and obliczGodziny both
// refer to that row by number.
const char* kRodziny[TCzasPracy_Edycja::kWierszy] = {"Plann_", "Praca_", "Godz1_", "Godz2_",
                                                     "Nocne_", "NieSb_", "NieGd_", "Deleg_"};
const char* kEtykiety[TCzasPracy_Edycja::kWierszy] = {
    "Godziny planowane", "Godziny przepracowane", "Nadgodziny 50%",        "Nadgodziny 100%",
    "Godziny nocne",     "Symbol nieobecności ",  "Godziny nieobecności ", "Delegacje "};
// The tag of each row's cells: 1 plan, 2 worked, 3 and 4 overtime, 5 night, 6 travel, 0 other.
const int kZnaczniki[TCzasPracy_Edycja::kWierszy] = {1, 2, 3, 4, 5, 0, 0, 6};
const char* kRodzinySum[TCzasPracy_Edycja::kLinii] = {"Plann_", "Praca_", "Godz1_",
                                                      "Godz2_", "Nocne_", "Deleg_"};
const char* kStawki[TCzasPracy_Edycja::kLinii] = {nullptr,    "Praca_32", "Godz1_32",
                                                  "Godz2_32", "Nocne_32", "Deleg_32"};

// A cell that tells the form when it is left.
class KomorkaKarty : public ui::DBEdit {
 public:
  explicit KomorkaKarty(QWidget* rodzic) : ui::DBEdit(rodzic) {}
  std::function<void()> opuszczona;

 protected:
  // The base class handles the event first, since the recalculation reads the fields and not the
  // text in the widget. Losing focus in a way that is not a move within the window starts no
  // recalculation.
  void focusOutEvent(QFocusEvent* e) override {
    ui::DBEdit::focusOutEvent(e);
    if (ui::focusMovedWithinWindow(e->reason()) && opuszczona) opuszczona();
  }
};

db::Table& karta() {
  return BazyLista->bCzasPracy;
}

core::Currency wartosc(const std::string& pole) {
  return karta().fieldByName(pole).asCurrency();
}

}  // namespace

TCzasPracy_Edycja::TCzasPracy_Edycja(QWidget* rodzic) : ui::Form(rodzic) {
  setCaption("Karta ewidencji czasu pracy");
  setEnterMovesFocus(true);
  const StanProgramu& s = MKsiega();
  // The leading :: is needed because the member of the same name hides the function. The length
  // comes from the working period, not from the card.
  liczbaDniMiesiaca = ::liczbaDniMiesiaca(s.okresRoboczy);
  db::DataSource* ds = &BazyLista->dsCzasPracy;
  db::Table& dawca = BazyLista->bDawca;
  const bool dawcaOtwarty = dawca.active() && !dawca.isEmpty();
  // The payer table is used only if it is already open and has a row. Otherwise every setting
  // reads as empty: night hours count as separate, the day panels stay enabled and the additions
  // can be edited without captions.
  auto zDawcy = [&](const std::string& pole) {
    return dawcaOtwarty ? core::trim(dawca.fieldByName(pole).asString()) : std::string();
  };
  nocDodatek_ = zDawcy("NocDodatek") == "T";
  const bool uproszczona = zDawcy("Parametr_6") == "U";

  auto* glowny = new QVBoxLayout(this);
  glowny->setContentsMargins(4, 4, 4, 4);
  TabSheet = new QTabWidget(this);
  glowny->addWidget(TabSheet);
  auto* strona = new QWidget(TabSheet);
  TabSheet->addTab(strona, qs("  "));
  auto* ukladStrony = new QVBoxLayout(strona);
  ukladStrony->setContentsMargins(4, 4, 4, 4);
  ukladStrony->setSpacing(4);

  auto komorka = [&](QWidget* rodzic, const std::string& pole, int szerokosc) {
    auto* k = new KomorkaKarty(rodzic);
    k->bind(ds, pole);
    k->setMaxLength(6);
    k->setFixedWidth(szerokosc);
    k->setAlignment(Qt::AlignRight);
    return k;
  };

  // Builds the columns for days od to doDnia, with day 19 in column 1 of the lower panel. Rows 0
  // and 1 hold the day number and weekday, so family w sits in row w + 2. The label column is
  // created even without texts, which keeps the day columns of both panels aligned.
  auto panelDni = [&](int od, int doDnia, bool zEtykietami) {
    auto* panel = new QWidget(strona);
    auto* g = new QGridLayout(panel);
    g->setHorizontalSpacing(1);
    g->setVerticalSpacing(1);
    g->setContentsMargins(0, 0, 0, 0);
    for (int w = 0; w < kWierszy; ++w) {
      QLabel* l = new QLabel(zEtykietami ? qs(kEtykiety[w]) : QString(), panel);
      l->setFixedWidth(150);
      if (w == 4 && zEtykietami) etykietaNocnych = l;
      g->addWidget(l, w + 2, 0);
    }
    for (int d = od; d <= doDnia; ++d) {
      const int k = d - od + 1;
      const std::string dd = dzienKarty(d);
      naglowkiDni[d] = new QLabel(qs(std::to_string(d) + "."), panel);
      naglowkiDni[d]->setAlignment(Qt::AlignCenter);
      g->addWidget(naglowkiDni[d], 0, k);
      auto* tydzien = new ui::DBEdit(panel);
      tydzien->bind(ds, "Dzien_" + dd);
      tydzien->setFieldReadOnly(true);
      tydzien->setFocusPolicy(Qt::NoFocus);
      tydzien->setFixedWidth(42);
      tydzien->setAlignment(Qt::AlignCenter);
      dniTygodnia[d] = tydzien;
      g->addWidget(tydzien, 1, k);
      for (int w = 0; w < kWierszy; ++w) {
        KomorkaKarty* c = komorka(panel, kRodziny[w] + dd, 42);
        if (kZnaczniki[w] == 0) {
          // The absence symbol and hours are shown but cannot be typed here, and they get no
          // recalculation.
          c->setEnabled(false);
        } else {
          c->setProperty("tag", kZnaczniki[w]);
          c->opuszczona = [this, c] { obliczGodziny(c); };
        }
        komorki[d][w] = c;
        g->addWidget(c, w + 2, k);
      }
    }
    g->setColumnStretch(doDnia - od + 2, 1);
    return panel;
  };
  PanelDniGorny = panelDni(1, 18, true);
  ukladStrony->addWidget(PanelDniGorny);

  auto* dol = new QHBoxLayout();
  PanelDniDolny = panelDni(19, 31, false);
  dol->addWidget(PanelDniDolny);

  auto* panelSum = new QWidget(strona);
  auto* gs = new QGridLayout(panelSum);
  gs->setHorizontalSpacing(2);
  gs->setVerticalSpacing(1);
  gs->setContentsMargins(0, 0, 0, 0);
  const char* naglowki[] = {"Razem", "Stawka", "Kwota  w zł", "Inne", "Razem"};
  for (int i = 0; i < 5; ++i) gs->addWidget(new QLabel(qs(naglowki[i]), panelSum), 0, i);
  gs->addWidget(new QLabel(qs("zł/godz."), panelSum), 1, 1);
  // The lines sit level with the day rows: plan, worked, 50 %, 100 %, night, then travel.
  const int wierszLinii[kLinii] = {2, 3, 4, 5, 6, 9};
  for (int l = 0; l < kLinii; ++l) {
    KomorkaKarty* suma = komorka(panelSum, std::string(kRodzinySum[l]) + "00", 60);
    // Totals can be typed only when the payer's Parametr_6 is "U", and in that case the day panels
    // are disabled further down. A total is thus either typed or summed from the days, not both.
    suma->setEnabled(uproszczona);
    suma->opuszczona = [this] { obliczKwoty(); };
    sumy[l] = suma;
    gs->addWidget(suma, wierszLinii[l], 0);
    if (kStawki[l]) {
      KomorkaKarty* st = komorka(panelSum, kStawki[l], 60);
      st->opuszczona = [this] { obliczKwoty(); };
      stawki[l] = st;
      gs->addWidget(st, wierszLinii[l], 1);
      kwoty[l] = new QLabel(qs("0"), panelSum);
      kwoty[l]->setFixedWidth(80);
      kwoty[l]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      gs->addWidget(kwoty[l], wierszLinii[l], 2);
    }
    inne[l] = new QLabel(qs("0"), panelSum);
    inne[l]->setToolTip(qs("  Liczba godzin z pozostałych kart pracy w przeglądanym miesiącu  "));
    razem[l] = new QLabel(qs("0"), panelSum);
    razem[l]->setToolTip(qs("  Liczba godzin z wszystkich kart pracy w przeglądanym miesiącu  "));
    for (QLabel* e : {inne[l], razem[l]}) {
      e->setFixedWidth(56);
      e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    gs->addWidget(inne[l], wierszLinii[l], 3);
    gs->addWidget(razem[l], wierszLinii[l], 4);
  }
  // Row 8 has no total line of its own; the caption stands above the travel rate in row 9, which
  // is an amount per allowance and not per hour.
  gs->addWidget(new QLabel(qs("Dieta  zł"), panelSum), 8, 1);
  dol->addWidget(panelSum);
  dol->addStretch(1);
  ukladStrony->addLayout(dol);

  ukladStrony->addWidget(new QLabel(
      qs("Uwaga!  Delegacje wprawadzamy w następujący sposób:  0,5 - połowa delegacji ;  1 - cała "
         "delegacja;  2,5 - cała delegacja z ryczałtem za nocleg.  "),
      strona));

  // The additions, each under the two caption lines of its pay component.
  auto* panelDodatkow = new QWidget(strona);
  auto* gd = new QGridLayout(panelDodatkow);
  gd->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char *skladnik, *pole;
  } kDodatki[4] = {{"Lista004", "Dodatek_03"},
                   {"Lista005", "Dodatek_04"},
                   {"Rozne011", "Dodatek_01"},
                   {"Rozne012", "Dodatek_02"}};
  for (int i = 0; i < 4; ++i) {
    const std::string sk = kDodatki[i].skladnik;
    auto* podpis = new QLabel(qs(zDawcy(sk + "M1") + "\n" + zDawcy(sk + "M2")), panelDodatkow);
    podpis->setFixedWidth(150);
    gd->addWidget(podpis, 0, 2 * i);
    KomorkaKarty* d = komorka(panelDodatkow, kDodatki[i].pole, 80);
    dodatki[i] = d;
    if (zDawcy(sk + "M3") == "N") {
      d->setEnabled(false);
      d->setFocusPolicy(Qt::NoFocus);
    }
    gd->addWidget(d, 0, 2 * i + 1);
  }
  gd->setColumnStretch(8, 1);
  ukladStrony->addWidget(panelDodatkow);

  auto* przyciski = new QHBoxLayout();
  przyciski->addStretch(1);
  KlawDobrze = new QPushButton(qs("&Zatwierdź"), this);
  KlawDobrze->setObjectName("KlawDobrze");
  KlawDobrze->setToolTip(qs("Zatwierdzenie wprowadzonych informacji "));
  KlawRezygnuj = new QPushButton(qs("&Rezygnuj"), this);
  KlawRezygnuj->setObjectName("KlawRezygnuj");
  przyciski->addWidget(KlawDobrze);
  przyciski->addWidget(KlawRezygnuj);
  glowny->addLayout(przyciski);
  connect(KlawDobrze, &QPushButton::clicked, this, [this] { KlawDobrzeClick(); });
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });

  // The columns of days the month does not have.
  for (int d = liczbaDniMiesiaca + 1; d <= 31; ++d) {
    naglowkiDni[d]->hide();
    dniTygodnia[d]->hide();
    for (ui::DBEdit* c : komorki[d]) c->hide();
  }
  // The weekdays coloured by the calendar from the month's first day on.
  db::Table& kalendarz = BazyLista->bRobocze;
  const int rok = s.okresRoboczy.year();
  const int mies = s.okresRoboczy.month();
  // The calendar is walked one row per day from the first of the month, and the colour goes to
  // column d by position, so a gap in the rows would shift the later colours. The walk leaves the
  // calendar's cursor moved.
  if (kalendarz.active() && core::Date::isValid(rok, mies, 1) &&
      kalendarz.locate("DzienWRoku", {core::Date::fromYmd(rok, mies, 1)})) {
    for (int d = 1; d <= 31 && !kalendarz.eof(); ++d) {
      const core::Date data = kalendarz.fieldByName("DzienWRoku").asDate();
      const int dzien = data.dayOfWeek();  // 1 Sunday .. 7 Saturday
      // The order of the tests matters: a Saturday stays green even with zero hours, while a
      // Monday to Friday with zero hours turns red like a Sunday.
      QColor kolor = dzien == 1                                                  ? Qt::red
                     : dzien == 7                                                ? Qt::darkGreen
                     : kalendarz.fieldByName("LiczbaGodz").asCurrency().isZero() ? Qt::red
                                                                                 : Qt::blue;
      QPalette p = dniTygodnia[d]->palette();
      p.setColor(QPalette::Text, kolor);
      dniTygodnia[d]->setPalette(p);
      kalendarz.next();
    }
  }
  if (uproszczona) {
    PanelDniGorny->setEnabled(false);
    PanelDniDolny->setEnabled(false);
  }
  if (nocDodatek_ && etykietaNocnych) etykietaNocnych->setText(qs("W tym godziny nocne"));
  resize(1010, 560);
}

void TCzasPracy_Edycja::formShow() {
  db::Table& k = karta();
  inneGodziny_ = {};
  // Adds up the totals of all the person's rows and takes off the current card. With cards of 120
  // and 40 hours and the first one shown, the sum is 160 and "Inne" shows 40. Only NrPracowni is
  // compared, so the rows visible in the table decide which months count. A new card skips the
  // walk, which would move off its row, and keeps zeros.
  if (trybKarty != Tryb::Nowa && k.active() && !k.isEmpty()) {
    const long long numer = k.fieldByName("NrPracowni").asInteger();
    const db::Bookmark tutaj = k.bookmark();
    std::array<core::Currency, kLinii> wszystkie{};
    k.disableControls();
    for (k.first(); !k.eof(); k.next())
      if (k.fieldByName("NrPracowni").asInteger() == numer)
        for (int l = 0; l < kLinii; ++l)
          wszystkie[l] += wartosc(std::string(kRodzinySum[l]) + "00");
    k.gotoBookmark(tutaj);
    k.enableControls();
    for (int l = 0; l < kLinii; ++l)
      inneGodziny_[l] = wszystkie[l] - wartosc(std::string(kRodzinySum[l]) + "00");
  }
  // Comes after the walk because that moves the cursor. A row already in an editing state is left
  // as it is.
  if (trybKarty == Tryb::Edycja && k.active() && k.state() == db::DataSetState::Browse &&
      !k.isEmpty())
    k.edit();
  // Viewing locks the cells and the confirm button, leaving only the way out through KlawRezygnuj.
  if (trybKarty == Tryb::Podglad) {
    TabSheet->setEnabled(false);
    KlawDobrze->setEnabled(false);
  }
  if (k.active())
    TabSheet->setTabText(0, qs("  " + core::trimRight(k.fieldByName("Nazwisko").asString()) + " " +
                               core::trimRight(k.fieldByName("PierwszeIm").asString()) + "  "));
  for (int l = 0; l < kLinii; ++l) inne[l]->setText(qs(godzinyProste(inneGodziny_[l])));
  obliczKwoty();
  if (KlawDobrze->isEnabled()) KlawDobrze->setFocus();
}

void TCzasPracy_Edycja::obliczGodziny(ui::DBEdit* komorka) {
  db::Table& k = karta();
  // A row in browse state cannot take the new totals, so leaving a cell then changes nothing.
  if (!k.active() || k.state() == db::DataSetState::Browse) return;
  const int znacznik = komorka->property("tag").toInt();
  int dzien = 0;
  // Only night cells are searched, so dzien stays 0 for the others and their day is not
  // recalculated. Leaving the night cell of day 7 rewrites Praca_07; leaving its plan cell changes
  // just Plann_00.
  for (int d = 1; d <= 31; ++d)
    if (komorki[d][4] == komorka) dzien = d;
  if (dzien) przeliczPraceDnia(k, dzien, nocDodatek_);
  switch (znacznik) {
    case 1:
      zsumujRodzine(k, "Plann_");
      break;
    case 2:
      zsumujRodzine(k, "Praca_");
      break;
    case 3:
      zsumujRodzine(k, "Godz1_");
      break;
    case 4:
      zsumujRodzine(k, "Godz2_");
      break;
    // Recalculating the day may have changed its worked hours, so both totals have to follow.
    case 5:
      zsumujRodzine(k, "Nocne_");
      zsumujRodzine(k, "Praca_");
      break;
    case 6:
      zsumujRodzine(k, "Deleg_");
      break;
    default:
      break;
  }
  obliczKwoty();
}

void TCzasPracy_Edycja::obliczKwoty() {
  db::Table& k = karta();
  if (!k.active()) return;
  // The hours on the right include the person's other cards, but the amount covers this card
  // alone. The product is kept exact until it is rounded to the grosz: 7,25 hours at 20,33 make
  // 147,3925, shown as 147,39.
  for (int l = 0; l < kLinii; ++l) {
    const core::Currency suma = wartosc(std::string(kRodzinySum[l]) + "00");
    razem[l]->setText(qs(godzinyProste(suma + inneGodziny_[l])));
    if (kStawki[l])
      kwoty[l]->setText(qs(godzinyProste(
          zaokraglijDoGroszy(core::ExactAmount::product(wartosc(kStawki[l]), suma)))));
  }
}

void TCzasPracy_Edycja::KlawDobrzeClick() {
  // The first failing day keeps the form open with its message. Days beyond the month's length are
  // not passed for checking, matching the hidden columns.
  const std::string blad = sprawdzDniKarty(karta(), liczbaDniMiesiaca);
  if (!blad.empty()) {
    ui::info(blad);
    return;
  }
  setModalResult(ui::mrOk);
}
