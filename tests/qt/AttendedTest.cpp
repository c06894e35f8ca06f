/*
 * Runs the platform's message box, input box and modal form as real Qt dialogs, with the fixture's
 * unattended mode turned off so that no answer comes from the script. Before each blocking call, a
 * test queues a zero-delay timer. Because the dialog spins its own event loop, the timer fires
 * while that dialog is the active modal widget. The callback records what the dialog shows and
 * then presses a button, or accepts or rejects, which makes the blocking call return. Each test
 * then compares what was seen inside the dialog with the value the call returned.
 */
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "QtFixture.h"

namespace kv::qt::testing {
namespace {

// With a person at the screen: real modal dialogs. A timer started before the dialog runs
// plays the person, inside the dialog's own event loop.
class Attended : public QtFixture {
 protected:
  // The base fixture's constructor runs first and turns unattended mode on, so this call comes
  // after it and takes effect.
  Attended() { platform_.SetUnattended(false); }
  template <class T, class F>
  static void WhenShown(F&& act) {
    // A zero-delay single shot runs only when an event loop is pumped, which here means inside the
    // dialog's own loop. The callback is moved into the lambda so it outlives the caller's
    // statement.
    QTimer::singleShot(0, [act = std::forward<F>(act)] {
      // qobject_cast yields null when no modal widget is active or it is of another type. In that
      // case the callback is skipped and the dialog stays open.
      if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) act(*dialog);
    });
  }
};

TEST_F(Attended, AMessageBoxShowsTheStylesButtonsIconAndDefaultAndReturnsTheOnePressed) {
  // Each case ORs a button set, an icon and an optional default-button flag into one style value.
  // It pairs that style with the buttons, icon and default Qt should show, the button the
  // simulated person presses, and the answer MsgBox must return for that press.
  struct Case {
    int32_t style;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton byDefault, pressed;
    host::Answer answer;
  } cases[] = {
      {host::mb::OkOnly | host::mb::Information,
       {QMessageBox::Ok},
       QMessageBox::Information,
       QMessageBox::Ok,
       QMessageBox::Ok,
       host::Answer::Ok},
      {host::mb::YesNo | host::mb::Question,
       {QMessageBox::Yes, QMessageBox::No},
       QMessageBox::Question,
       QMessageBox::Yes,
       QMessageBox::No,
       host::Answer::No},
      {host::mb::YesNoCancel | host::mb::Exclamation | host::mb::DefaultButton3,
       {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
       QMessageBox::Warning,
       QMessageBox::Cancel,
       QMessageBox::Yes,
       host::Answer::Yes},
      {host::mb::AbortRetryIgnore | host::mb::Critical | host::mb::DefaultButton2,
       {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
       QMessageBox::Critical,
       QMessageBox::Retry,
       QMessageBox::Ignore,
       host::Answer::Ignore},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    std::vector<QMessageBox::StandardButton> shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    std::string title, text;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      for (QAbstractButton* b : box.buttons()) shown.push_back(box.standardButton(b));
      // Sorting both lists makes the comparison independent of the order in which the box lays out
      // its buttons.
      std::sort(shown.begin(), shown.end());
      icon = box.icon();
      byDefault = box.standardButton(box.defaultButton());
      title = box.windowTitle().toStdString();
      text = box.text().toStdString();
      // Clicking a standard button closes the box and ends its event loop, which lets MsgBox below
      // return.
      box.button(c.pressed)->click();
    });
    // The prompt uses a CR LF pair; the text check below expects it to reach the box as a single
    // newline.
    EXPECT_EQ(platform_.MsgBox("Line one\r\nline two", c.style), c.answer);
    auto expected = c.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(byDefault, c.byDefault);
    EXPECT_EQ(title, "Lists");  // the application's title when none is given
    EXPECT_EQ(text, "Line one\nline two");
  }
  EXPECT_TRUE(platform_.Script().Boxes().empty());  // nothing was answered for the person
}

TEST_F(Attended, AnInputBoxGivesTheTextEnteredOrNothingWhenCancelled) {
  WhenShown<QInputDialog>([](QInputDialog& d) {
    EXPECT_EQ(d.textValue(), "Check 1");
    EXPECT_EQ(d.labelText(), "Enter the new name.");
    // The default text "Check 1" is replaced before accepting, so the returned value must be the
    // edited text.
    d.setTextValue("Renamed");
    d.accept();
  });
  EXPECT_EQ(platform_.InputBox("Enter the new name.", "Rename", "Check 1"), "Renamed");
  WhenShown<QInputDialog>([](QInputDialog& d) {
    // Text is typed before the reject, to show that a cancelled dialog returns an empty string
    // rather than what was typed.
    d.setTextValue("typed, then cancelled");
    d.reject();
  });
  EXPECT_EQ(platform_.InputBox("Enter the new name.", "Rename", "Check 1"), "");
}

TEST_F(Attended, AModalFormRunsUntilItIsUnloaded) {
  auto form = platform_.CreateForm(3000, 1500);
  auto ok = form->CreateCommandButton(*form, {1500, 900, 1260, 345});
  // One object listens to both the form and its button and logs each event. Its Click unloads the
  // form, and that unload is what ends ShowModal.
  struct Listener : host::SurfaceListener, host::ControlListener {
    host::FormWindow* form;
    std::vector<std::string> log;
    void Activate() override { log.push_back("Activate"); }
    void Click(host::Control&) override {
      log.push_back("Click");
      form->Unload();
    }
  } listener;
  listener.form = form.get();
  form->SetSurfaceListener(&listener);
  ok->AddListener(&listener);
  bool shownWhileModal = false;
  // The timer fires inside ShowModal's loop, so it can confirm that the form is visible and is
  // Qt's active modal widget before it clicks.
  QTimer::singleShot(0, [&] {
    shownWhileModal = form->IsShown() && QApplication::activeModalWidget() == W(*form);
    QtUser::Click(*ok);
  });
  form->ShowModal();  // returns once the click unloaded the form
  EXPECT_TRUE(shownWhileModal);
  EXPECT_FALSE(form->IsShown());
  // Only the last entry is checked, because Activate is logged before the click.
  EXPECT_EQ(listener.log.back(), "Click");
  // Attended modal forms leave no entry in the script's record.
  EXPECT_TRUE(platform_.Script().ModalForms().empty());
}

}  // namespace
}  // namespace kv::qt::testing
