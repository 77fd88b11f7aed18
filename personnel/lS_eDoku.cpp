/*
 * Provides the common base of the document editors: helpers that build rows of boxes bound to the
 * document table, and the first-show step that puts that table into append or edit state. Derived
 * constructors call the row helpers, and formShow later calls their wypelnijNowy. Boxes are
 * registered under their upper-case field names, which is how pole finds them again, and date
 * boxes are also listed in daty_ for datyPoprawne to check. The editors share one table, so its
 * current row and state are common to them.
 */
#include "personnel/lS_eDoku.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "app/xK_sKale.h"
#include "data/GBazyLis.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"

using ui::qs;

TOknoEdycjiDokumentu::TOknoEdycjiDokumentu(const std::string& podpis, QWidget* rodzic)
    : ui::EditForm(podpis, rodzic), podpis_(podpis) {}

db::Table& TOknoEdycjiDokumentu::dokument() {
  return BazyLista->bSwiadectwo;
}

ui::DBEdit* TOknoEdycjiDokumentu::pole(const std::string& nazwa) const {
  // The search goes through nested widgets too, so boxes moved into a row by wiersz are found; the
  // result is null when no box was made for the field.
  return findChild<ui::DBEdit*>(qs(core::upper(nazwa)));
}

ui::DBEdit* TOknoEdycjiDokumentu::edycja(const std::string& nazwa, int szerokosc) {
  auto* e = new ui::DBEdit(this);
  e->bind(&BazyLista->dsSwiadectwo, nazwa);
  e->setObjectName(qs(core::upper(nazwa)));
  if (szerokosc > 0) e->setFixedWidth(szerokosc);
  return e;
}

ui::DBEdit* TOknoEdycjiDokumentu::wierszDaty(const std::string& podpis, const std::string& nazwa) {
  ui::DBEdit* e = edycja(nazwa, 100);
  auto* b = new QToolButton(this);
  b->setText(QStringLiteral("..."));
  b->setToolTip(qs("Kalendarz"));
  b->setObjectName(qs("Kalendarz_" + core::upper(nazwa)));
  connect(b, &QToolButton::clicked, this, [this, e, nazwa] {
    db::Table& t = dokument();
    core::Date wybrana;
    // The chosen day is written only after OK and only while the row is being edited; in browse
    // state the field stays as it was.
    if (pokazKalendarz(t.fieldByName(nazwa).asDate(), wybrana, this) == ui::mrOk &&
        t.state() != db::DataSetState::Browse)
      t.fieldByName(nazwa).setAsDate(wybrana);
    e->setFocus();
  });
  addRow(podpis, {e, b});
  // A box without a caption of its own is the date beside "Miejscowość i data : ".
  std::string napis = core::trim(podpis);
  // The message name is the caption without its final colon: "Data urodzenia : " becomes "Data
  // urodzenia".
  if (!napis.empty() && napis.back() == ':') napis = core::trim(napis.substr(0, napis.size() - 1));
  daty_.emplace_back(e, napis.empty() ? std::string("Miejscowość i data") : napis);
  return e;
}

bool TOknoEdycjiDokumentu::datyPoprawne() {
  for (const auto& [e, napis] : daty_) {
    if (!e->holdsRefusedText()) continue;
    // The page holding the box is brought forward first, as a box on a hidden page cannot show the
    // focus.
    if (pages())
      for (int i = 0; i < pages()->count(); ++i)
        if (pages()->widget(i)->isAncestorOf(e)) pages()->setCurrentIndex(i);
    return refuse("Błędna data w polu \"" + napis + "\"!  Sprawdź ...", e);
  }
  return true;
}

// The list must have at least one entry, because its first caption leads the row and its first box
// becomes that caption's buddy.
void TOknoEdycjiDokumentu::wiersz(const std::vector<std::pair<std::string, std::string>>& pola) {
  auto* rzad = new QWidget(this);
  auto* uklad = new QHBoxLayout(rzad);
  uklad->setContentsMargins(0, 0, 0, 0);
  ui::DBEdit* pierwsza = nullptr;
  for (std::size_t i = 0; i < pola.size(); ++i) {
    if (i > 0) uklad->addWidget(new QLabel(qs(pola[i].first), rzad));
    // A box about as wide as its field holds, within bounds.
    const db::Field* f = BazyLista->bSwiadectwo.active()
                             ? BazyLista->bSwiadectwo.findField(pola[i].second)
                             : nullptr;
    // With the table closed 20 characters are assumed, giving 20 * 7 + 12 = 152 pixels; a field of
    // 5 would give 47 and is raised to 60, one of 40 would give 292 and is held at 230.
    const int znakow = f ? f->width() : 20;
    ui::DBEdit* e = edycja(pola[i].second, std::clamp(znakow * 7 + 12, 60, 230));
    e->setParent(rzad);
    uklad->addWidget(e);
    if (!pierwsza) pierwsza = e;
  }
  uklad->addStretch();
  QLabel* l = addRow(pola[0].first, rzad);
  l->setBuddy(pierwsza);
}

QLabel* TOknoEdycjiDokumentu::uwaga(const std::string& tekst) {
  QLabel* l = addNote(tekst);
  l->setWordWrap(true);
  l->setMaximumWidth(900);
  return l;
}

void TOknoEdycjiDokumentu::linie(const std::string& podpis, const std::vector<std::string>& pola) {
  for (std::size_t i = 0; i < pola.size(); ++i)
    addRow(i == 0 ? podpis : std::string(), edycja(pola[i], 600));
}

void TOknoEdycjiDokumentu::formShow() {
  // Showing the form again must not append a second row or restart the edit, so the work is done
  // once per editor object.
  if (pokazany_) return;
  pokazany_ = true;
  db::Table& t = dokument();
  if (trybEdycji == TrybEdycji::Nowy) {
    // The row has to exist before wypelnijNowy can write its defaults into it.
    t.append();
    wypelnijNowy(t);
  } else {
    t.edit();
  }
  db::Table& b = BazyLista->bBiorca;
  const std::string osoba = b.active() && !b.isEmpty()
                                ? core::trim(b.fieldByName("Nazwisko").asString()) + " " +
                                      core::trim(b.fieldByName("PierwszeIm").asString())
                                : std::string(" ");
  setWindowTitle(qs(" " + osoba + ",   " + podpis_));
  if (pages()) pages()->setCurrentIndex(0);
  if (ui::DBEdit* e = pole("DATADRUKU")) setFirstFocus(e);
}
