/*
 * Exercises the unattended path of the platform's modal calls, where no dialog waits for a person.
 * Message and input boxes return an answer queued on the script or fall back to their default, and
 * each call is recorded on the script. Modal forms are shown and receive Activate. They are then
 * unloaded either by a scripted responder acting on the shown form or by default, and the form
 * record says which of the two it was.
 */
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <string>
#include <vector>

#include "QtFixture.h"

namespace kv::qt::testing {
namespace {

using Modal = QtFixture;

TEST_F(Modal, OnTheOffscreenScreenBoxesAreAnsweredWithoutAPerson) {
  // This platform is built without the fixture's SetUnattended call, yet it is expected to start
  // unattended on its own.
  QtPlatform byPlugin;
  EXPECT_TRUE(byPlugin.Unattended());
}

TEST_F(Modal, MessageBoxesGiveTheScriptedAnswerOrTheirDefaultButtonAndAreRecorded) {
  struct Case {
    int32_t style;
    // An empty scripted value means nothing is queued, so the default button answers: OK, Yes for
    // YesNo, Cancel with DefaultButton3, and Retry with DefaultButton2. The last case queues No,
    // which overrides the default Yes.
    std::optional<host::Answer> scripted;
    host::Answer answer;
  } cases[] = {
      {host::mb::OkOnly | host::mb::Information, std::nullopt, host::Answer::Ok},
      {host::mb::YesNo | host::mb::Question, std::nullopt, host::Answer::Yes},
      {host::mb::YesNoCancel | host::mb::DefaultButton3, std::nullopt, host::Answer::Cancel},
      {host::mb::AbortRetryIgnore | host::mb::DefaultButton2, std::nullopt, host::Answer::Retry},
      {host::mb::YesNo | host::mb::Question, host::Answer::No, host::Answer::No},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    if (c.scripted) platform_.Script().ScriptAnswer(*c.scripted);
    EXPECT_EQ(platform_.MsgBox("Remove?", c.style, "Title"), c.answer);
    // The script records every box, so the last entry belongs to this call.
    const auto& box = platform_.Script().Boxes().back();
    EXPECT_EQ(box.prompt, "Remove?");
    EXPECT_EQ(box.style, c.style);
    EXPECT_EQ(box.title, "Title");
  }
  platform_.MsgBox("no title", 0);
  // A box shown without a title records no title at all, rather than an empty string.
  EXPECT_EQ(platform_.Script().Boxes().back().title, std::nullopt);
}

TEST_F(Modal, InputBoxesGiveTheScriptedTextOrTheirDefaultAndCancelGivesNothing) {
  // With nothing scripted, the default text is returned. A scripted empty string then stands for
  // Cancel.
  EXPECT_EQ(platform_.InputBox("Enter the new name.", "Rename", "Check 1"), "Check 1");
  platform_.Script().ScriptInput("");  // Cancel
  EXPECT_EQ(platform_.InputBox("Enter the new name.", "Rename", "Check 1"), "");
  platform_.Script().ScriptInput("New");
  EXPECT_EQ(platform_.InputBox("Enter the new name.", "Rename", "Check 1"), "New");
  // All three prompts are recorded, including the one answered by default.
  EXPECT_EQ(platform_.Script().Prompts(), std::vector<std::string>(3, "Enter the new name."));
}

class ModalForms : public QtFixture, public host::SurfaceListener {
 protected:
  ModalForms() : form_(platform_.CreateForm(5730, 3195)) {
    form_->SetSurfaceListener(this);
    form_->SetCaption("About");
  }
  void Activate() override {
    log_.push_back("Activate");
    // The onActivate hook lets a test inspect the form while ShowModal still has it on screen.
    if (onActivate) onActivate();
  }
  void QueryUnload() override { log_.push_back("QueryUnload"); }
  std::unique_ptr<host::FormWindow> form_;
  std::vector<std::string> log_;
  std::function<void()> onActivate;
};

TEST_F(ModalForms, AFormNobodyClosesIsUnloadedByDefaultAndRecorded) {
  bool shownInside = false;
  onActivate = [&] { shownInside = form_->IsShown() && W(*form_)->isVisible(); };
  form_->ShowModal();
  EXPECT_TRUE(shownInside);
  EXPECT_FALSE(form_->IsShown());
  EXPECT_FALSE(W(*form_)->isVisible());
  // A form closed by default logs no QueryUnload.
  EXPECT_EQ(log_, std::vector<std::string>{"Activate"});
  ASSERT_EQ(platform_.Script().ModalForms().size(), 1u);
  EXPECT_EQ(platform_.Script().ModalForms()[0].caption, "About");
  EXPECT_TRUE(platform_.Script().ModalForms()[0].closedByDefault);
}

TEST_F(ModalForms, TheScriptedResponderActsOnTheShownForm) {
  auto ok = form_->CreateCommandButton(*form_, {4320, 2000, 1260, 345});
  // SetCancel makes this the button that Escape presses, and its click unloads the form.
  ok->SetCancel(true);
  struct Clicks : host::ControlListener {
    host::FormWindow* form;
    void Click(host::Control&) override { form->Unload(); }
  } clicks;
  clicks.form = form_.get();
  ok->AddListener(&clicks);
  int32_t secondShow = 0;
  platform_.Script().ScriptModal([&](host::FormWindow& f) {
    // Calling ShowModal on a form that is already shown modally fails; the test expects error
    // number 400.
    secondShow = ErrorOf([&] { f.ShowModal(); });
    QtUser::PressKey(f, host::key::Escape, 0, 27);  // presses the Cancel button
  });
  form_->ShowModal();
  EXPECT_EQ(secondShow, 400);
  EXPECT_FALSE(form_->IsShown());
  EXPECT_FALSE(platform_.Script().ModalForms().back().closedByDefault);
}

TEST_F(ModalForms, TheCloseButtonAsksQueryUnloadAndUnloads) {
  // QtUser::Close acts like the window's close button, which must trigger QueryUnload before the
  // unload.
  platform_.Script().ScriptModal([&](host::FormWindow& f) { QtUser::Close(f); });
  form_->ShowModal();
  EXPECT_EQ(log_, (std::vector<std::string>{"Activate", "QueryUnload"}));
  EXPECT_FALSE(platform_.Script().ModalForms().back().closedByDefault);
}

TEST_F(ModalForms, TheClientAreaKeepsItsTwipsAndTheWindowIsCentredAndFixed) {
  // At 96 DPI, 15 twips make one pixel. So 5730 twips give 382 pixels, and 2580.5 twips give
  // 172.03, which rounds to 172.
  form_->SetClientSize(5730, 2580.5);
  platform_.Script().ScriptModal([&](host::FormWindow& f) {
    QWidget* w = W(f);
    EXPECT_EQ(w->size(), QSize(382, 172));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A difference of up to 2 pixels is allowed for rounding when centring on the available screen
    // area.
    EXPECT_LE((w->geometry().center() - screen.center()).manhattanLength(), 2);
    EXPECT_GE(f.Width(), f.ClientWidth());
  });
  form_->ShowModal();
  EXPECT_EQ(form_->ClientWidth(), 5730);
  // The client size keeps the exact twips that were set, not the value after rounding to pixels.
  EXPECT_EQ(form_->ClientHeight(), 2580.5);
  // A negative width is rejected with InvalidPropertyValue.
  EXPECT_EQ(ErrorOf([&] { form_->SetClientSize(-1, 10); }), errc::InvalidPropertyValue);
}

}  // namespace
}  // namespace kv::qt::testing
