// Modal results, event order and form-level keys of ui::Form, played through the test driver.
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "platform/core/user_error.h"
#include "platform/dbase/error.h"
#include "platform/forms/form.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/messages.h"

namespace {

// Records its events; its buttons set results, one opens a nested form and a message box.
class EventForm : public ui::Form {
 public:
  // Not owned: the caller's vector has to outlive the form. The nested form gets a vector of its
  // own, so the two event sequences never mix.
  std::vector<std::string>* log;
  // Stays -1 until the first activation, which tells "not activated yet" apart from the results
  // the tests preset.
  int presetSeen = -1;
  bool refuseClose = false;
  QLineEdit* first;
  QLineEdit* second;
  QPushButton* ok;
  QPushButton* nested;
  QPushButton* question;

  explicit EventForm(std::vector<std::string>* events) : log(events) {
    log->push_back("create");
    setCaption("Formularz próbny");
    auto* layout = new QVBoxLayout(this);
    first = new QLineEdit(this);
    second = new QLineEdit(this);
    ok = new QPushButton("&Zatwierdź", this);
    nested = new QPushButton("Inny", this);
    question = new QPushButton("Pytanie", this);
    for (QWidget* w : std::initializer_list<QWidget*>{first, second, ok, nested, question})
      layout->addWidget(w);
    // Setting the result only records it; the click handler runs to its end and closing starts
    // afterwards. The "after set" entry before "closeQuery" in the expected logs proves that
    // order.
    QObject::connect(ok, &QPushButton::clicked, [this] {
      setModalResult(ui::mrOk);
      log->push_back("after set");  // the handler finishes before the form closes
    });
    // The child lives on this handler's stack, so it is gone when the click returns. Only its
    // result reaches the outer log, for example "child 4" when the script answers mrRetry.
    QObject::connect(nested, &QPushButton::clicked, [this] {
      std::vector<std::string> inner;
      EventForm child(&inner);
      log->push_back("child " + std::to_string(child.showModal()));
    });
    QObject::connect(question, &QPushButton::clicked, [this] {
      log->push_back("answer " + std::to_string(ui::ask("Czy kontynuować ?")));
    });
  }

 protected:
  void formShow() override { log->push_back("show"); }
  void formActivate() override {
    // Only the first activation is recorded. The form is activated again after a nested form or
    // message box closes, and by then the value the caller preset may have been replaced.
    if (presetSeen < 0) presetSeen = modalResult();
    log->push_back("activate");
  }
  // Logs the query even when it refuses, so a refused attempt leaves a "closeQuery" entry with no
  // "close" after it.
  void formCloseQuery(bool& canClose) override {
    log->push_back("closeQuery");
    canClose = !refuseClose;
  }
  void formClose() override { log->push_back("close"); }
};

// Delivers a key press with no release. sendEvent returns after the event is handled, so the
// caller can check the effect on the next line. The target is focused first because the focus
// checks start from it.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
             const QString& text = {}) {
  target->setFocus();
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
}

TEST(Form, ButtonResultClosesAfterHandlerInEventOrder) {
  ui::GTestDriver driver;
  std::vector<std::string> log;
  EventForm form(&log);
  // The script must be registered before showModal, which does not return until the form has
  // closed.
  driver.onForm<EventForm>([](EventForm& f) { f.ok->click(); });
  EXPECT_EQ(form.showModal(), ui::mrOk);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "activate", "after set", "closeQuery",
                                           "close"}));
  EXPECT_EQ(driver.formsShown(), std::vector<std::string>{"(anonymous namespace)::EventForm"});
}

// A caller can pass a mode into a form through its modal result. Each case checks that the first
// activation sees the preset and that showModal returns the scripted answer instead: with 9 preset
// and 10 scripted, presetSeen is 9 and the return value is 10.
TEST(Form, PresetResultIsReadOnActivation) {
  ui::GTestDriver driver;
  struct Case {
    int preset;
    int scripted;
  } cases[] = {{ui::mrYes, ui::mrOk}, {ui::mrNo, ui::mrCancel}, {9, 10}, {ui::mrNone, ui::mrAbort}};
  for (const auto& c : cases) {
    std::vector<std::string> log;
    EventForm form(&log);
    // The count of 1 ties the answer to this pass's form, so the next pass runs on its own script.
    driver.onForm<EventForm>(c.scripted, 1);
    form.setModalResult(c.preset);
    EXPECT_EQ(form.showModal(), c.scripted);
    EXPECT_EQ(form.presetSeen, c.preset);
  }
}

TEST(Form, ActivatedAgainWhenNestedFormOrMessageCloses) {
  ui::GTestDriver driver;
  std::vector<std::string> log;
  EventForm form(&log);
  driver.onMessage("Czy kontynuować", ui::mrNo);
  // Both forms have the same type, so the order of registration decides: the outer form is shown
  // first and takes this script, and its count of 1 leaves the next one to the nested form.
  driver.onForm<EventForm>(
      [](EventForm& f) {
        f.nested->click();
        f.question->click();
        f.ok->click();
      },
      1);
  driver.onForm<EventForm>(ui::mrRetry, 1);  // the nested one
  EXPECT_EQ(form.showModal(), ui::mrOk);
  // The handler that opened the nested form or the box logs after the reactivation.
  EXPECT_EQ(log,
            (std::vector<std::string>{"create", "show", "activate", "activate", "child 4",
                                      "activate", "answer 7", "after set", "closeQuery", "close"}));
}

TEST(Form, CloseQueryCanKeepTheFormOpen) {
  ui::GTestDriver driver;
  std::vector<std::string> log;
  EventForm form(&log);
  // Runs one refused and one accepted close on the same form. The flag has to be cleared before
  // closeForm, or the query would refuse again and the form would still be open when the script
  // ends.
  driver.onForm<EventForm>([](EventForm& f) {
    f.refuseClose = true;
    ui::press(*f.ok);
    EXPECT_TRUE(f.isRunning());
    EXPECT_EQ(f.modalResult(), ui::mrNone);  // refused: the result is reset
    f.refuseClose = false;
    // Closing without choosing a result makes showModal return mrCancel, although the refused
    // attempt before it had asked for mrOk.
    f.closeForm();
  });
  EXPECT_EQ(form.showModal(), ui::mrCancel);
}

TEST(Form, FormClosingItselfOnActivationNeedsNoScript) {
  class SelfClosing : public ui::Form {
   protected:
    // The result set during activation ends the modal run before the driver needs a script, so
    // none is registered and GTestDriver still reports nothing.
    void formActivate() override { setModalResult(ui::mrAbort); }
  };
  ui::GTestDriver driver;
  SelfClosing form;
  EXPECT_EQ(form.showModal(), ui::mrAbort);
}

TEST(Form, UnexpectedFormIsReportedAndCancelled) {
  ui::TestDriver driver;  // collects failures instead of failing this test
  std::vector<std::string> log;
  EventForm form(&log);
  form.setCaption("Niespodzianka");
  EXPECT_EQ(form.showModal(), ui::mrCancel);
  ASSERT_EQ(driver.failures().size(), 1u);
  // The report has to name both the class and the caption, so that a failing test shows which form
  // came up.
  EXPECT_NE(driver.failures()[0].find("EventForm"), std::string::npos);
  EXPECT_NE(driver.failures()[0].find("Niespodzianka"), std::string::npos);
}

TEST(Form, ScriptThatLeavesTheFormOpenIsReported) {
  ui::TestDriver driver;
  std::vector<std::string> log;
  EventForm form(&log);
  // An empty script sets no result. The driver then cancels the form itself, so showModal returns
  // instead of hanging, and records one failure.
  driver.onForm<EventForm>([](EventForm&) {});
  EXPECT_EQ(form.showModal(), ui::mrCancel);
  ASSERT_EQ(driver.failures().size(), 1u);
  EXPECT_NE(driver.failures()[0].find("still open"), std::string::npos);
}

TEST(Form, FormKeysEscapeAndEnter) {
  ui::GTestDriver driver;
  std::vector<std::string> log;
  EventForm form(&log);
  // Both key rules are switched on explicitly here; the next test shows that Escape is ignored
  // without its setting.
  form.setEnterMovesFocus(true);
  form.setEscapeCloses(true);
  int f4 = 0;
  form.addKey(Qt::Key_F4, [&] { ++f4; });
  driver.onForm<EventForm>([&](EventForm& f) {
    sendKey(f.first, Qt::Key_F4);
    EXPECT_EQ(f4, 1);
    // Enter in the first box must move the focus to the second and leave the form running, since
    // the Escape that follows is what closes it.
    sendKey(f.first, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(f.focusWidget(), f.second);
    sendKey(f.second, Qt::Key_Escape);
  });
  EXPECT_EQ(form.showModal(), ui::mrCancel);
  EXPECT_EQ(log.back(), "close");
}

TEST(Form, EscapeDoesNothingUnlessAsked) {
  ui::GTestDriver driver;
  std::vector<std::string> log;
  EventForm form(&log);
  driver.onForm<EventForm>([](EventForm& f) {
    sendKey(f.first, Qt::Key_Escape);
    EXPECT_TRUE(f.isRunning());
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    f.ok->click();
  });
  EXPECT_EQ(form.showModal(), ui::mrOk);
}

TEST(Form, RunsItsOwnEventLoopWithoutADriver) {
  std::vector<std::string> log;
  EventForm form(&log);
  form.setModalResult(ui::mrYes);
  // The zero timer is queued now but fires only once showModal runs its event loop, so the click
  // reaches a form that is already active. The preset mrYes is read on activation, does not close
  // the form, and is then replaced by mrOk.
  QTimer::singleShot(0, form.ok, [&] { form.ok->click(); });
  EXPECT_EQ(form.showModal(), ui::mrOk);
  EXPECT_EQ(form.presetSeen, ui::mrYes);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "activate", "after set", "closeQuery",
                                           "close"}));
  EXPECT_FALSE(form.isVisible());
}

TEST(Form, FitsTheWorkArea) {
  ui::setWorkArea(QRect(0, 0, 1280, 1024));
  ui::Form form;
  form.fitToWorkArea();
  EXPECT_EQ(form.geometry().size(), QSize(1280, 1024));
  // The work area is set outside the form and would outlast this test. The check above is an
  // EXPECT, so this line is reached even when it fails.
  ui::clearWorkArea();
}

// A failure let out by a handler is shown and the program goes on: a form key, the close query
// (the form stays open), a button's own handler and a timer (both reach the application
// object, which the test binaries share with the program).
// Alt with a letter that no enabled button takes types nothing into the focused box; a plain
// letter and a Polish letter typed with AltGr are typed.
TEST(Form, AltWithALetterIsNeverTyped) {
  // The box stands alone with no form around it, so the Alt rule has to work at application level
  // and not through a form's key handling.
  QLineEdit box;
  auto press = [&](int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&box, &e);
  };
  press(Qt::Key_Z, Qt::AltModifier, "z");
  EXPECT_EQ(box.text(), "");
  press(Qt::Key_Z, Qt::NoModifier, "z");
  press(Qt::Key_A, Qt::GroupSwitchModifier, QString::fromUtf8("ą"));
  EXPECT_EQ(box.text(), QString::fromUtf8("zą"));
}

TEST(Form, FailureOfAHandlerIsShownAndTheProgramGoesOn) {
  // Throws in place of the base query while fail is set, and falls back to the logging query
  // afterwards, so the same form can first fail to close and then close normally.
  struct FailingQuery : EventForm {
    using EventForm::EventForm;
    bool fail = true;
    void formCloseQuery(bool& canClose) override {
      if (fail) throw core::UserError("Nie można zamknąć");
      EventForm::formCloseQuery(canClose);
    }
  };
  ui::GTestDriver driver;
  driver.onMessage("", ui::mrOk);
  std::vector<std::string> log;
  FailingQuery form(&log);
  // The expected message keeps only the file name: "/firma/KASA.DBF" is shown as KASA.DBF, and the
  // English detail text is dropped.
  form.addKey(Qt::Key_F4, [] { throw db::Error("/firma/KASA.DBF", "Table is not in edit mode"); });
  driver.onForm<FailingQuery>([](FailingQuery& f) {
    sendKey(f.first, Qt::Key_F4);
    // The query throws during this close, which counts as a refusal: the form keeps running and
    // its result goes back to mrNone.
    ui::press(*f.ok);
    EXPECT_TRUE(f.isRunning());
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    f.fail = false;
    ui::press(*f.ok);
  });
  EXPECT_EQ(form.showModal(), ui::mrOk);

  QPushButton failing("Zawodzi");
  QObject::connect(&failing, &QPushButton::clicked,
                   [] { throw core::UserError("Przycisk zawiódł"); });
  sendKey(&failing, Qt::Key_Space, Qt::NoModifier, " ");
  // A push button clicks when Space is released, and sendKey sends only the press, so the release
  // is sent by hand.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(&failing, &release);
  // A fault of the program is shown in Polish, never by the library's English line.
  QTimer::singleShot(0, [] { throw std::out_of_range("Currency::fromDouble out of range"); });
  // Runs the queued timer, whose exception then leaves its handler inside event processing.
  // Without this call the fourth message would not be there to compare.
  QApplication::processEvents();
  // The texts come in the order the failures happened: form key, close query, button, timer. A
  // UserError is shown with its own text, while the out_of_range gets a general one.
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{"Błąd pracy z tabelą:  KASA.DBF", "Nie można zamknąć",
                                      "Przycisk zawiódł", "Nieoczekiwany błąd programu."}));
}

}  // namespace
