#include "kits/kartoteki_formularze.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

namespace {

ui::GridFormDescription opisWyboru(const std::string& caption, db::DataSource* source,
                                   std::vector<ui::GridColumn> columns,
                                   const std::string& searchCaption, const std::string& keyField) {
  ui::GridFormDescription d;
  d.caption = caption;
  d.source = source;
  d.columns = std::move(columns);
  if (!keyField.empty()) {
    d.searchCaption = searchCaption;
    d.searchFields = {keyField};
    d.searchKind = ui::SearchKind::StartsWith;
    d.searchLength = 20;
  } else {
    d.searchKind = ui::SearchKind::None;
  }
  d.fullWorkArea = false;
  d.navigation = false;
  return d;
}

class ZmianaFokusu : public QObject {
 public:
  ZmianaFokusu(QWidget* box, QEvent::Type type, std::function<void()> check)
      : QObject(box), type_(type), check_(std::move(check)) {
    box->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != type_ || checking_) return false;
    // A message box or a popup taking the focus is no leaving of the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    checking_ = true;
    check_();
    checking_ = false;
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> check_;
  bool checking_ = false;
};

// An item of a value list longer than the screen is wide goes on in the next lines of the
// open list instead of being cut: the list is never wider than the screen.
class PozycjaZawijana : public QStyledItemDelegate {
 public:
  explicit PozycjaZawijana(QComboBox* lista) : QStyledItemDelegate(lista), lista_(lista) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize zwykly = QStyledItemDelegate::sizeHint(option, index);
    const int szerokosc = najszerzej();
    if (zwykly.width() <= szerokosc) return zwykly;
    const QRect tekst = option.fontMetrics.boundingRect(QRect(0, 0, szerokosc - kMargines, 100000),
                                                        Qt::TextWordWrap, index.data().toString());
    return {szerokosc, tekst.height() + kMargines / 2};
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    o.features |= QStyleOptionViewItem::WrapText;
    o.textElideMode = Qt::ElideNone;
    QStyledItemDelegate::paint(painter, o, index);
  }

 private:
  static constexpr int kMargines = 16;
  int najszerzej() const {
    const QScreen* ekran = lista_->screen();
    const int szerokosc = ekran ? ekran->availableGeometry().width() : 1024;
    return std::max(200, szerokosc - 2 * kMargines);
  }
  QComboBox* lista_;
};

}  // namespace

WyborZKartoteki::WyborZKartoteki(const std::string& caption, db::DataSource* source,
                                 std::vector<ui::GridColumn> columns,
                                 const std::string& searchCaption, const std::string& keyField,
                                 QWidget* parent)
    : ui::GridForm(opisWyboru(caption, source, std::move(columns), searchCaption, keyField),
                   parent) {
  wzor_ = new WzorWyboru(*this, *grid(), Edit1());
  resize(760, 520);
}

QLineEdit* WyborZKartoteki::Edit1() {
  return pattern().searchBox();
}

QPushButton* WyborZKartoteki::dodajWybor(const std::string& name, const std::string& caption,
                                         int result) {
  return addCommand(name, caption, ui::icons::kOk, [this, result] { wybierz(result); });
}

QPushButton* WyborZKartoteki::dodajRezygnacje(const std::string& caption) {
  return addCommand(
      "KlawRezygnuj", caption, ui::icons::kCancel, [this] { wzor_->rezygnuj(); }, 0, false);
}

void WyborZKartoteki::wybierz(int result) {
  wzor_->wybierz(result);
}

void WyborZKartoteki::formActivate() {
  if (!Edit1()) {
    ui::GridForm::formActivate();
    return;
  }
  wzor_->wyczysc();
}

WzorWyboru::WzorWyboru(ui::Form& formularz, ui::DBGrid& siatka, QLineEdit* pole, Szukanie szukaj)
    : QObject(&formularz),
      formularz_(formularz),
      siatka_(siatka),
      pole_(pole),
      szukaj_(std::move(szukaj)) {
  siatka_.onEnter = [this] { wybierz(); };
  siatka_.enterChooses = true;
  siatka_.addKey(Qt::Key_Escape, [this] { rezygnuj(); });
  connect(&siatka_, &QAbstractItemView::doubleClicked, this, [this] {
    wybierz();
    formularz_.closeIfRequested();
  });
  if (!pole_) return;
  if (szukaj_)
    connect(pole_, &QLineEdit::textChanged, this, [this] {
      if (!cicho_) this->szukaj();
    });
  pole_->installEventFilter(this);
  siatka_.onDeleteCharacter = [this] { usunOstatniZnak(); };
}

void WzorWyboru::wybierz(int wynik) {
  db::DataSet* t = siatka_.dataSet();
  if (!t || !t->active() || t->isEmpty()) return;
  formularz_.setModalResult(wynik);
}

void WzorWyboru::rezygnuj() {
  formularz_.setModalResult(ui::mrCancel);
}

void WzorWyboru::szukaj() {
  db::DataSet* t = siatka_.dataSet();
  if (!pole_ || !szukaj_ || !t || !t->active()) return;
  szukaj_(*t, ui::ss(pole_->text()));
}

void WzorWyboru::usunOstatniZnak() {
  QString tekst = pole_->text();
  tekst.chop(1);
  pole_->setText(tekst);
  pole_->setFocus();
  pole_->end(false);
}

void WzorWyboru::wyczysc() {
  if (!pole_) return;
  cicho_ = true;
  pole_->clear();
  cicho_ = false;
  pole_->setFocus();
}

bool WzorWyboru::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == pole_ && zdarzenie->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
      // The row the search stands on is chosen at once, as Enter on the row chooses it: the
      // user sees it highlighted and means it.
      siatka_.setFocus();
      if (siatka_.onEnter) siatka_.onEnter();
      return true;
    }
  }
  return QObject::eventFilter(obiekt, zdarzenie);
}

void przyWyjsciu(QWidget* box, std::function<void()> check) {
  ui::onLeave(box, std::move(check));
}

void przyWejsciu(QWidget* box, std::function<void()> action) {
  new ZmianaFokusu(box, QEvent::FocusIn, std::move(action));
}

DBListaWartosci::DBListaWartosci(const std::vector<std::string>& items,
                                 const std::vector<std::string>& values, QWidget* parent)
    : QComboBox(parent), link_([this] { refresh(); }), values_(values) {
  for (const auto& item : items) addItem(ui::qs(item));
  view()->setTextElideMode(Qt::ElideNone);
  if (auto* lista = qobject_cast<QListView*>(view())) {
    lista->setWordWrap(true);
    lista->setUniformItemSizes(false);
  }
  view()->setItemDelegate(new PozycjaZawijana(this));
  connect(this, &QComboBox::activated, this, [this](int index) { wybierz(index); });
}

void DBListaWartosci::bind(db::DataSource* source, const std::string& fieldName) {
  link_.bind(source, fieldName);
  refresh();
}

void DBListaWartosci::wybierz(int index) {
  if (index < 0 || index >= static_cast<int>(values_.size())) return;
  const std::string value = values_[index];
  if (!link_.write([&](db::Field& f) { f.setAsString(value); })) refresh();
  setCurrentIndex(index);
}

void DBListaWartosci::refresh() {
  db::Field* f = link_.field();
  int index = -1;
  if (f) {
    const std::string value = core::trimRight(f->asString());
    for (std::size_t i = 0; i < values_.size() && index < 0; ++i)
      if (core::trimRight(values_[i]) == value) index = static_cast<int>(i);
  }
  QSignalBlocker blocker(this);
  setCurrentIndex(index);
}

std::vector<std::string> ucieteDo(const std::vector<std::string>& items, std::size_t width) {
  std::vector<std::string> values;
  for (const auto& item : items) values.push_back(core::left(item, width));
  return values;
}

std::vector<std::string> pierwszeZnaki(const std::vector<std::string>& items) {
  return ucieteDo(items, 1);
}

void fokusZPowrotem(QWidget* box) {
  box->setFocus();
  QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

PanelSzczegolow::PanelSzczegolow(QWidget* parent) : panel_(new QWidget(parent)) {
  layout_ = new QVBoxLayout(panel_);
  panel_->setMinimumWidth(300);
}

void PanelSzczegolow::dodaj(const std::string& caption, db::DataSource* source,
                            const std::vector<std::vector<std::string>>& lines) {
  auto* naglowek = new QLabel(ui::qs(caption), panel_);
  QFont f = naglowek->font();
  f.setBold(true);
  naglowek->setFont(f);
  // A caption or a lone value longer than the panel is wide goes on in the next line.
  naglowek->setWordWrap(true);
  layout_->addWidget(naglowek);
  for (const auto& line : lines) {
    auto* row = new QHBoxLayout;
    for (const std::string& pole : line) {
      auto* l = new ui::DBLabel(panel_);
      l->bind(source, pole);
      l->setObjectName(ui::qs("l" + pole));
      if (line.size() == 1) l->setWordWrap(true);
      row->addWidget(l);
    }
    if (line.size() != 1) row->addStretch(1);
    layout_->addLayout(row);
  }
  layout_->addSpacing(8);
}

QLabel* PanelSzczegolow::dodajTekst(const std::string& caption) {
  auto* l = new QLabel(ui::qs(caption), panel_);
  l->setWordWrap(true);
  layout_->addWidget(l);
  return l;
}

QLabel* naglowekSekcji(ui::EditForm& form, const std::string& text) {
  QLabel* l = form.addNote(text);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

void PanelSzczegolow::zakoncz() {
  layout_->addStretch(1);
}
