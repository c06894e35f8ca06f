/*
 * Drives the simulated platform's modal loop with a two-button dialog and checks what the platform
 * records. Each test builds a SimPlatform and may queue a responder with ScriptModal, then calls
 * ShowModal. The responder acts as the user while the form is shown. When no responder is queued,
 * or the responder leaves the form up, the platform unloads the form itself and flags its
 * ModalForms entry closedByDefault. Dialog's buttons unload the form and note which button was
 * pressed, so the tests can tell OK, Cancel and a plain close apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventLog.h"
#include "common/Error.h"
#include "sim/SimPlatform.h"
#include "sim/SimSurface.h"
#include "sim/SimUser.h"

namespace kv::sim {
namespace {

using conformance::EventLog;
using Events = std::vector<std::string>;

// A dialog with OK (the default button) and Cancel (the cancel button) that unload it.
struct Dialog : host::ControlListener {
  // The form is created first because both buttons are created on it and share one row.
  Dialog(SimPlatform& platform, const char* caption) : form(platform.CreateForm(3000, 2000)) {
    form->SetCaption(caption);
    // The dialog's own log receives the form's surface events, and tests read them back with Take.
    form->SetSurfaceListener(&log);
    ok = form->CreateCommandButton(*form, {1600, 1500, 600, 345});
    cancel = form->CreateCommandButton(*form, {2300, 1500, 600, 345});
    ok->SetCaption("OK");
    ok->SetDefault(true);
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    // Registering this dialog on both buttons sends either click to Click below.
    ok->AddListener(this);
    cancel->AddListener(this);
  }
  void Click(host::Control& c) override {
    // Any control other than OK counts as Cancel, since only these two buttons report here.
    pressed.push_back(&c == static_cast<host::Control*>(ok.get()) ? "OK" : "Cancel");
    form->Unload();
  }
  // Declared before form and the buttons, so it is destroyed after them, and each button is
  // destroyed before the form it was created on.
  EventLog log;
  std::unique_ptr<host::FormWindow> form;
  std::unique_ptr<host::CommandButton> ok, cancel;
  Events pressed;
};

// With no responder queued the form stays shown, so the platform unloads it. Only Activate reaches
// the log, and the single record is flagged closedByDefault.
TEST(SimModal, AFormNobodyClosesIsUnloadedByDefaultAndRecorded) {
  SimPlatform platform;
  Dialog d(platform, "About");
  d.form->ShowModal();
  EXPECT_FALSE(d.form->IsShown());
  EXPECT_EQ(d.log.Take(), Events{"Activate"});
  ASSERT_EQ(platform.ModalForms().size(), 1u);
  EXPECT_EQ(platform.ModalForms()[0].caption, "About");
  EXPECT_TRUE(platform.ModalForms()[0].closedByDefault);
}

TEST(SimModal, ScriptedRespondersActAsTheUserOnTheFormsThatStayShown) {
  struct Case {
    const char* name;
    std::function<void(host::FormWindow&)> respond;
    Events pressed;
    bool closedByDefault;
  } cases[] = {
      {"clicks OK",
       [](host::FormWindow& f) { SimUser::Click(*SimUser::Of(f).Surface()->FindByText("OK")); },
       {"OK"},
       false},
      {"presses Return",
       [](host::FormWindow& f) { SimUser::PressKey(f, host::key::Return); },
       {"OK"},
       false},
      {"presses Escape",
       [](host::FormWindow& f) { SimUser::PressKey(f, host::key::Escape); },
       {"Cancel"},
       false},
      {"does nothing", [](host::FormWindow&) {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimPlatform platform;
    Dialog d(platform, "Remove?");
    // The responder is queued before ShowModal. In the do-nothing case the form remains shown, so
    // the default close applies and no button is recorded.
    platform.ScriptModal(c.respond);
    d.form->ShowModal();
    EXPECT_FALSE(d.form->IsShown());
    EXPECT_EQ(d.pressed, c.pressed);
    EXPECT_EQ(platform.ModalForms().at(0).closedByDefault, c.closedByDefault);
  }
}

TEST(SimModal, AFormThatClosesItselfOnActivateLeavesTheResponderToTheNextForm) {
  SimPlatform platform;
  Dialog splash(platform, "Splash");
  // Takes the place of the dialog's log as the splash form's listener and unloads the form as soon
  // as it activates.
  struct SelfClosing : EventLog {
    host::FormWindow* form = nullptr;
    void Activate() override { form->Unload(); }
  } selfClosing;
  selfClosing.form = splash.form.get();
  splash.form->SetSurfaceListener(&selfClosing);
  Dialog about(platform, "About");
  // One responder is queued for two modal forms. Splash has already closed itself, so the
  // responder reaches About, and its Return presses OK there.
  platform.ScriptModal([](host::FormWindow& f) { SimUser::PressKey(f, host::key::Return); });

  splash.form->ShowModal();
  about.form->ShowModal();

  EXPECT_EQ(platform.ModalCaptions(), (Events{"Splash", "About"}));
  EXPECT_FALSE(platform.ModalForms()[0].closedByDefault);
  EXPECT_EQ(about.pressed, Events{"OK"});
  EXPECT_FALSE(platform.ModalForms()[1].closedByDefault);
}

TEST(SimModal, EscapeOnAFormWithoutCancelButtonClosesItAsTheCloseButtonDoes) {
  SimPlatform platform;
  Dialog d(platform, "Plain");
  // With no cancel button, Escape has nothing to click and closes the form the way the close
  // button does.
  d.cancel->SetCancel(false);
  // Both closing routes run against the same dialog and platform, so each pass checks the newest
  // record with back().
  for (auto close : std::vector<std::function<void(host::FormWindow&)>>{
           [](host::FormWindow& f) { SimUser::PressKey(f, host::key::Escape); },
           [](host::FormWindow& f) { SimUser::Close(f); }}) {
    platform.ScriptModal(close);
    d.form->ShowModal();
    EXPECT_THAT(d.log.Take(), ::testing::Contains("QueryUnload"));
    EXPECT_TRUE(d.pressed.empty());
    EXPECT_FALSE(platform.ModalForms().back().closedByDefault);
  }
}

TEST(SimModal, ShowingAShownFormModallyFailsAndTheClientSizeKeepsTheFrame) {
  SimPlatform platform;
  Dialog d(platform, "Twice");
  int32_t error = 0;
  // Calling ShowModal again while the form is shown throws error 400 and adds no second record.
  platform.ScriptModal([&](host::FormWindow& f) {
    try {
      f.ShowModal();
    } catch (const Error& e) {
      error = e.Number();
    }
  });
  d.form->ShowModal();
  EXPECT_EQ(error, 400);
  EXPECT_EQ(platform.ModalForms().size(), 1u);

  // Setting the client size keeps the frame: the outer height exceeds the client height by 2 * 60
  // + 300 = 420, and the width by 2 * 60 = 120.
  d.form->SetClientSize(5730, 4000);
  EXPECT_EQ(d.form->ClientHeight(), 4000);
  EXPECT_EQ(d.form->Height() - d.form->ClientHeight(), 2 * 60 + 300);
  EXPECT_EQ(d.form->Width() - d.form->ClientWidth(), 2 * 60);
}

// Every call is recorded even when it throws. A blank or whitespace-only command line fails with
// 53, and FailPrograms(true) makes any other command line fail the same way, so started is true
// only when no error was raised.
TEST(SimPlatform, StartProgramRecordsEveryAttemptAndFailsWithError53WhenToldOrBlank) {
  struct Case {
    const char* commandLine;
    bool failing;
    int32_t error;
  } cases[] = {
      {"notepad.exe x", false, 0}, {"  ", false, 53}, {"", false, 53}, {"browser.exe", true, 53}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    SimPlatform platform;
    platform.FailPrograms(c.failing);
    int32_t error = 0;
    try {
      platform.StartProgram(c.commandLine, host::WindowMode::MaximizedFocus);
    } catch (const Error& e) {
      error = e.Number();
    }
    EXPECT_EQ(error, c.error);
    ASSERT_EQ(platform.Programs().size(), 1u);
    EXPECT_EQ(platform.Programs()[0].commandLine, c.commandLine);
    EXPECT_EQ(platform.Programs()[0].mode, host::WindowMode::MaximizedFocus);
    EXPECT_EQ(platform.Programs()[0].started, c.error == 0);
  }
}

}  // namespace
}  // namespace kv::sim
