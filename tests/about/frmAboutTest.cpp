/*
 * Drives the About dialog frmAbout on the simulated platform, which records modal shows, started
 * programs, message boxes and registry opens, and runs a controllable clock. The tests cover
 * loading texts and twip layout, modal showing and closing, quick mode's wait for the next clock
 * second, GetKeyValue's registry reads, StartSysInfo's fallbacks, the web link, and ShowAboutBox
 * and ShowQuickSplash with the AboutPicture hand-over slot. The fixture owns one SimPlatform. Many
 * cases build their own platform, so the recorded programs, forms and clock start fresh for each
 * case.
 */
#include "about/frmAbout.h"

#include <gtest/gtest.h>

#include <functional>

#include "about/AboutBox.h"
#include "about/AboutPicture.h"
#include "common/Error.h"
#include "common/VersionInfo.h"
#include "resources/ControlIcon.h"
#include "sim/SimClientSite.h"
#include "sim/SimForm.h"
#include "sim/SimPlatform.h"
#include "sim/SimUser.h"

namespace kv {
namespace {

namespace reg = host::reg;
using sim::SimUser;
using std::chrono::milliseconds;

constexpr std::string_view SysInfoMessage = "System Information Is Unavailable At This Time";
constexpr std::string_view BrowserMessage =
    "There was an error when trying to start your browswer.";
constexpr std::string_view SysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr std::string_view SysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr std::string_view BrowserKey = "SOFTWARE\\Classes\\HTTP\\shell\\open\\command";

class AboutTest : public ::testing::Test {
 protected:
  // Only platform_ receives the app info here. A case that builds its own SimPlatform and checks
  // the caption must call SetApp itself, as the About box test does.
  void SetUp() override { platform_.SetApp(version::MakeAppInfo()); }
  // AboutPicture is one shared slot; resetting it keeps a picture assigned in one test from
  // reaching the next.
  void TearDown() override { AboutPicture().Reset(); }

  // What the platform started, as "<command line>|<window mode>".
  std::vector<std::string> Started() const {
    std::vector<std::string> out;
    for (const auto& p : platform_.Programs())
      out.push_back(p.commandLine + "|" + std::to_string(static_cast<int>(p.mode)));
    return out;
  }
  // The one modal show so far closed itself or was closed by a user, not by the platform.
  void ExpectOneShowClosedByDialog() const {
    // An ASSERT inside a void helper returns only from the helper: the check below is skipped, but
    // the calling test goes on.
    ASSERT_EQ(platform_.ModalForms().size(), 1u);
    EXPECT_FALSE(platform_.ModalForms()[0].closedByDefault);
  }
  static void RaiseActivate(host::FormWindow& f) {
    // The reference dynamic_cast throws std::bad_cast for a form that is not a SimForm. Calling
    // Activate directly acts as if the window had just become active, which starts a quick-mode
    // wait for a dialog that is already visible.
    dynamic_cast<sim::SimForm&>(f).Listener()->Activate();
  }

  sim::SimPlatform platform_;
};

TEST_F(AboutTest, LoadSetsTextsAndLaysTheDialogOutFromTheFeedbackTextHeight) {
  AboutPicture() = resources::ControlIcon();
  frmAbout dialog(platform_);
  // Load alone builds and lays out the controls without showing the form.
  dialog.Load();
  host::FormWindow& f = dialog.Form();

  EXPECT_EQ(f.Caption(), "About Korvane Lists");
  EXPECT_EQ(dialog.lblTitle().Caption(), "Korvane Lists");
  EXPECT_EQ(dialog.lblVersion().Caption(), "Version 2.1.84");
  EXPECT_EQ(dialog.lblDisclaimer().Caption(), version::LegalCopyright);
  EXPECT_EQ(dialog.lblComments().Caption(),
            "Please send questions, comments, and suggestions to:\r\n" +
                std::string(version::FeedbackEmail));
  EXPECT_EQ(dialog.lblWebAddress().Caption(), version::WebAddress);
  EXPECT_EQ(dialog.picIcon().Picture(), AboutPicture());
  EXPECT_TRUE(dialog.picIcon().AutoSize());

  // The feedback text is two lines: 2 x 195 twips in the simulated font.
  const double commentsHeight = f.TextHeight(dialog.lblComments().Caption());
  // Every later vertical position is derived from this height, so a one-line comment would shift
  // all of them up by 195.
  ASSERT_EQ(commentsHeight, 390);
  // The expected tops chain downward: comments 1272 + 390 = 1662, then 174 below that for the web
  // address (1836). Its bottom 1836 + 255 = 2091 plus 360 gives the disclaimer (2451). The client
  // height 3756 = 2451 + 1185 + 120 puts cmdSysInfo at 3756 - 345 - 120 = 3291. cmdOK sits one
  // button height plus 120 higher, at 2826. The icon's 480 twips are its 32 pixels at 15 twips
  // each.
  struct Box {
    const char* name;
    host::Control& c;
    double left, top, width, height;
  } boxes[] = {
      {"picIcon", dialog.picIcon(), 240, 240, 480, 480},  // sized to its 32 x 32 picture
      {"lblTitle", dialog.lblTitle(), 1080, 240, 3885, 360},
      {"lblVersion", dialog.lblVersion(), 1080, 600, 3885, 225},
      {"lblComments", dialog.lblComments(), 120, 1272, 5445, 390},
      {"lblWebAddress", dialog.lblWebAddress(), 120, 1662 + 174, 5445, 255},
      {"lblDisclaimer", dialog.lblDisclaimer(), 255, 2091 + 360, 3870, 1185},
      {"cmdSysInfo", dialog.cmdSysInfo(), 4320, 3756 - 345 - 120, 1245, 345},
      {"cmdOK", dialog.cmdOK(), 4320, 3291 - 345 - 120, 1260, 345},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.c.Left(), b.left);
    EXPECT_EQ(b.c.Top(), b.top);
    EXPECT_EQ(b.c.Width(), b.width);
    EXPECT_EQ(b.c.Height(), b.height);
  }
  // The width is fixed and does not follow the text.
  EXPECT_EQ(f.ClientWidth(), 5730);
  EXPECT_EQ(f.ClientHeight(), 2451 + 1185 + 120);

  // The etched separator: grey, then white 14 twips lower, 174 below the web address.
  const host::Line& grey = dialog.Line1(1);
  const host::Line& white = dialog.Line1(0);
  // Grey at 2091 + 174 = 2265, white 14 twips lower at 2279 and starting 15 twips further right.
  // Index 1 is the upper, grey line.
  EXPECT_EQ(std::vector<double>({grey.X1(), grey.Y1(), grey.X2(), grey.Y2()}),
            std::vector<double>({90, 2265, 5654, 2265}));
  EXPECT_EQ(std::vector<double>({white.X1(), white.Y1(), white.X2(), white.Y2()}),
            std::vector<double>({105, 2279, 5654, 2279}));
  EXPECT_EQ(grey.BorderColor(), color::Rgb(128, 128, 128));
  EXPECT_EQ(white.BorderColor(), color::Rgb(255, 255, 255));

  EXPECT_EQ(dialog.lblWebAddress().ForeColor(), color::Rgb(0, 0, 255));
  EXPECT_EQ(dialog.lblWebAddress().MousePointer(), host::pointer::Custom);
  EXPECT_EQ(dialog.lblTitle().ForeColor(), color::Rgb(0, 0, 0));
  EXPECT_EQ(dialog.lblDisclaimer().ForeColor(), color::Rgb(0, 0, 0));
  EXPECT_EQ(dialog.cmdOK().Caption(), "OK");
  // Being both Default and Cancel is what lets Enter and Esc close the dialog in the normal-mode
  // cases.
  EXPECT_TRUE(dialog.cmdOK().Default());
  EXPECT_TRUE(dialog.cmdOK().Cancel());
  EXPECT_EQ(dialog.cmdSysInfo().Caption(), "&System Info...");
  EXPECT_FALSE(dialog.cmdSysInfo().Default() || dialog.cmdSysInfo().Cancel());
}

// Before Load, any control accessor raises ObjectNotSet. Once loaded, Line1 only has elements 0
// and 1, so index 2 raises ControlArrayElementMissing.
TEST_F(AboutTest, ControlsAreOnlyReachableWhileLoaded) {
  frmAbout dialog(platform_);
  EXPECT_FALSE(dialog.IsLoaded());
  try {
    dialog.cmdOK();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), errc::ObjectNotSet);
  }
  dialog.Load();
  try {
    dialog.Line1(2);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), errc::ControlArrayElementMissing);
  }
}

// A show notification from the window of an already loaded dialog must not start a modal show of
// its own: ModalForms stays empty.
TEST_F(AboutTest, SurfaceShowNotificationDoesNotShowTheDialogAgain) {
  frmAbout dialog(platform_);
  dialog.Load();
  SimUser::Show(dialog.Form());
  EXPECT_TRUE(platform_.ModalForms().empty());
  EXPECT_TRUE(dialog.IsLoaded());
}

// closedByDefault is true only for "nobody", where the platform ends the show after the responder.
// In every other case the user's action closes it first.
TEST_F(AboutTest, NormalModeStaysUntilTheUserClosesIt) {
  struct Case {
    const char* how;
    std::function<void(frmAbout&)> close;  // none: nobody closes it
  } cases[] = {
      {"nobody", nullptr},
      {"OK", [](frmAbout& d) { SimUser::Click(d.cmdOK()); }},
      {"Enter", [](frmAbout& d) { SimUser::PressKey(d.Form(), host::key::Return); }},
      {"Esc", [](frmAbout& d) { SimUser::PressKey(d.Form(), host::key::Escape); }},
      {"close button", [](frmAbout& d) { SimUser::Close(d.Form()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    sim::SimPlatform platform;
    frmAbout dialog(platform);
    bool shownInResponder = false;
    // The responder runs during the modal show; IsShown proves normal mode did not close the
    // dialog before anyone acted.
    platform.ScriptModal([&](host::FormWindow& f) {
      shownInResponder = f.IsShown();
      if (c.close) c.close(dialog);
    });
    dialog.Show();
    EXPECT_TRUE(shownInResponder) << "it must not close itself";
    ASSERT_EQ(platform.ModalForms().size(), 1u);
    EXPECT_EQ(platform.ModalForms()[0].closedByDefault, c.close == nullptr);
    // The clock starts at 0 ms and normal mode never pumps it.
    EXPECT_EQ(platform.Clock().NowMilliseconds(), 0) << "no waiting in normal mode";
    EXPECT_FALSE(dialog.IsLoaded()) << "discarded once closed";
    EXPECT_EQ(frmAbout::Visible(), nullptr);
  }
}

// Quick mode waits in steps of 100 ms until the second changes. From 5000 it takes ten steps to
// 6000. From 5950 one step reaches 6050, already in second 6, and 5999 likewise ends at 6099.
TEST_F(AboutTest, QuickModeClosesItselfOnceTheSecondHasMovedOn) {
  struct Case {
    int64_t startMs, endMs;
  } cases[] = {
      {5000, 6000},  // a whole second
      {5950, 6050},  // a fraction: the next second starts at the first wait
      {5999, 6099},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startMs);
    sim::SimPlatform platform;
    // SetNow takes whole seconds; the millisecond fraction is added by pumping.
    platform.Clock().SetNow(c.startMs / 1000);
    if (c.startMs % 1000 != 0) platform.Clock().Pump(milliseconds(c.startMs % 1000));
    ASSERT_EQ(platform.Clock().NowMilliseconds(), c.startMs);
    frmAbout dialog(platform);
    // Any call of the responder counts as a failure: the quick show must end on its own.
    platform.ScriptModal([](host::FormWindow&) { ADD_FAILURE() << "still open after the wait"; });

    dialog.SetQuickUnload(true);

    ASSERT_EQ(platform.ModalForms().size(), 1u);
    EXPECT_FALSE(platform.ModalForms()[0].closedByDefault);
    EXPECT_EQ(platform.Clock().NowMilliseconds(), c.endMs);
    EXPECT_FALSE(dialog.IsLoaded());
    // The quick flag does not outlive the unload; the dialog object is back in normal mode.
    EXPECT_FALSE(dialog.QuickUnload()) << "a fresh dialog starts in normal mode";
  }
}

TEST_F(AboutTest, OkDuringTheQuickWaitClosesAtOnce) {
  // Second 5, i.e. 5000 ms.
  platform_.Clock().SetNow(5);
  frmAbout dialog(platform_);
  // Runs at the first message pump of the wait, a tenth of a second in.
  platform_.Clock().ScheduleAt(5, [&] { SimUser::Click(dialog.cmdOK()); });
  // The click comes at 5100 ms, so the dialog closes there instead of waiting on to 6000.
  dialog.SetQuickUnload(true);
  ExpectOneShowClosedByDialog();
  EXPECT_EQ(platform_.Clock().NowMilliseconds(), 5100);
  EXPECT_FALSE(dialog.IsLoaded());
}

// A clock that daylight saving time sets back an hour right after the first reading.
class ClockSetBackPlatform : public sim::SimPlatform {
 public:
  // The first reading returns 3605, readings 2 to 49 return 5, and later ones return 3606. If the
  // wait looked for a larger second, it would run on to reading 50. It stops at reading 2 because
  // it ends on any change.
  int64_t NowSeconds() override {
    ++readings;
    // Gives up after a while so that a wait for the hour to come back ends the test.
    return readings == 1 ? 3605 : readings < 50 ? 5 : 3606;
  }
  int readings = 0;
};

TEST_F(AboutTest, QuickWaitEndsWhenTheClockIsSetBack) {
  ClockSetBackPlatform platform;
  frmAbout dialog(platform);
  dialog.SetQuickUnload(true);
  ASSERT_EQ(platform.ModalForms().size(), 1u);
  EXPECT_FALSE(platform.ModalForms()[0].closedByDefault);
  EXPECT_EQ(platform.readings, 2) << "the first changed reading ends the wait";
}

// With the dialog already visible, SetQuickUnload only sets the flag. The wait starts at
// RaiseActivate and closes the dialog at 1000 ms, one second after the clock's start at 0.
TEST_F(AboutTest, QuickModeSetWhileVisibleCountsFromTheNextActivation) {
  frmAbout dialog(platform_);
  platform_.ScriptModal([&](host::FormWindow& f) {
    dialog.SetQuickUnload(true);  // visible: nothing more happens now
    EXPECT_TRUE(f.IsShown());
    EXPECT_TRUE(dialog.QuickUnload());
    EXPECT_EQ(platform_.ModalForms().size(), 1u);
    RaiseActivate(f);
    EXPECT_FALSE(f.IsShown());
  });
  dialog.Show();
  ExpectOneShowClosedByDialog();
  EXPECT_EQ(platform_.Clock().NowMilliseconds(), 1000);
}

// A platform on which no form can be made.
class NoFormPlatform : public sim::SimPlatform {
 public:
  std::unique_ptr<host::FormWindow> CreateForm(host::Twips, host::Twips) override {
    // Every attempt to make a form raises OutOfMemory.
    Raise(errc::OutOfMemory);
  }
};

// Show passes the OutOfMemory error on, while SetQuickUnload(true) swallows it and leaves the
// dialog unloaded. ShowAboutBox in designer mode throws, but it and ShowQuickSplash both leave the
// AboutPicture slot empty and no dialog visible.
TEST_F(AboutTest, ShowingFailsLoudlyInNormalModeAndQuietlyInQuickMode) {
  NoFormPlatform platform;
  frmAbout dialog(platform);
  try {
    dialog.Show();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), errc::OutOfMemory);
  }
  dialog.SetQuickUnload(true);
  EXPECT_FALSE(dialog.IsLoaded());

  ShowQuickSplash(platform, resources::ControlIcon());
  EXPECT_FALSE(AboutPicture()) << "the slot is cleared after a failed splash";
  sim::SimClientSite site;
  site.SetUserMode(false);
  EXPECT_THROW(ShowAboutBox(platform, site, resources::ControlIcon()), Error);
  EXPECT_FALSE(AboutPicture()) << "the slot is cleared after a failed About box";
  EXPECT_EQ(frmAbout::Visible(), nullptr);
}

TEST_F(AboutTest, GetKeyValueReadsForReadingOnlyAndTrimsOneTerminatingZero) {
  constexpr std::string_view key = "SOFTWARE\\Kv";
  using Bytes = std::vector<uint8_t>;
  // 1023 bytes plus the zero make exactly 1024, the largest value that still fits; the 1025-byte
  // case fails.
  const Bytes exactly1024 = [] {
    Bytes b(1023, 'x');
    b.push_back(0);
    return b;
  }();
  struct Case {
    const char* what;
    std::string_view value;  // the value name; "Missing" is never stored
    uint32_t type;
    Bytes bytes;
    bool found;
    // "marker" tells apart a call that cleared KeyVal from one that left it untouched.
    std::string expected;  // KeyVal starts as "marker"
  } cases[] = {
      {"text", "T", reg::Sz, {'a', 'b', 0}, true, "ab"},
      {"text without zero", "T", reg::Sz, {'a', 'b'}, true, "ab"},
      {"only one zero dropped", "T", reg::Sz, {'a', 0, 0}, true, std::string("a\0", 2)},
      {"empty value", "T", reg::Sz, {}, true, ""},
      {"default value", "", reg::Sz, {'d', 0}, true, "d"},
      {"1024 bytes fit", "T", reg::Sz, exactly1024, true, std::string(1023, 'x')},
      {"1025 bytes do not", "T", reg::Sz, Bytes(1025, 'x'), false, ""},
      {"number", "N", reg::Dword, {0x78, 0x56, 0x34, 0x12}, true, "305419896"},
      {"largest number", "N", reg::Dword, {0xFF, 0xFF, 0xFF, 0xFF}, true, "4294967295"},
      {"number with zero high byte", "N", reg::Dword, {0x10, 0, 0, 0}, true, "16"},
      {"expandable text keeps KeyVal", "E", reg::ExpandSz, {'%', 0}, true, "marker"},
      {"binary keeps KeyVal", "B", reg::Binary, {1, 2}, true, "marker"},
      {"missing value", "Missing", reg::Sz, {'x', 0}, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::SimPlatform platform;
    // The Missing case still stores another value, so the key opens and only the value is absent.
    if (c.value != "Missing")
      platform.Registry().Put(reg::LocalMachine, key, c.value, c.type, c.bytes);
    else
      platform.Registry().PutText(reg::LocalMachine, key, "Other", "x");
    frmAbout dialog(platform);
    std::string keyVal = "marker";
    // 0x12345678 read little-endian from {0x78, 0x56, 0x34, 0x12} is 305419896. Expandable text
    // and binary report found yet leave "marker" in place, and a failure clears it to "".
    EXPECT_EQ(dialog.GetKeyValue(reg::LocalMachine, key, c.value, keyVal), c.found);
    EXPECT_EQ(keyVal, c.expected);
    // Every open must be closed again and must ask for KeyRead only, so a read-only registry is
    // enough.
    EXPECT_EQ(platform.Registry().OpenHandles(), 0u) << "the key is closed again";
    for (const auto& open : platform.Registry().Opens())
      EXPECT_EQ(open.access, reg::KeyRead) << "asks for no write access";
  }
}

TEST_F(AboutTest, GetKeyValueFailsCleanlyWithoutAReadableKey) {
  platform_.Registry().PutText(reg::LocalMachine, "Locked", "V", "x");
  platform_.Registry().DenyAccess(reg::LocalMachine, "Locked");
  frmAbout dialog(platform_);
  // A missing key and a key that denies access both return false and clear KeyVal.
  for (std::string_view key : {"Missing", "Locked"}) {
    SCOPED_TRACE(key);
    std::string keyVal = "marker";
    EXPECT_FALSE(dialog.GetKeyValue(reg::LocalMachine, key, "V", keyVal));
    EXPECT_EQ(keyVal, "");
  }
  std::string keyVal = "marker";
  // 0x1234 is neither a predefined root nor an open handle.
  EXPECT_FALSE(dialog.GetKeyValue(0x1234, "", "V", keyVal)) << "no such root";
  EXPECT_EQ(keyVal, "");
  EXPECT_EQ(platform_.Registry().OpenHandles(), 0u);
}

TEST_F(AboutTest, StartSysInfoTriesBothRegisteredLocationsElseSaysItIsUnavailable) {
  // The window-mode suffix for a normal focused window, appended to each expected command line.
  const std::string normal = "|" + std::to_string(static_cast<int>(host::WindowMode::NormalFocus));
  struct Case {
    const char* what;
    std::function<void(sim::SimPlatform&)> setUp;
    // A failed start is still recorded, so a failed attempt shows up here as well.
    std::vector<std::string> started;  // every attempt, failed ones included
    bool message;
  } cases[] = {
      {"registered program",
       [](sim::SimPlatform& p) {
         p.Registry().PutText(reg::LocalMachine, SysInfoKey, "PATH", "C:\\Info\\msinfo32.exe");
       },
       {"C:\\Info\\msinfo32.exe" + normal},
       false},
      {"registered program fails to start; the folder is not tried",
       [](sim::SimPlatform& p) {
         p.Registry().PutText(reg::LocalMachine, SysInfoKey, "PATH", "C:\\Info\\msinfo32.exe");
         p.Registry().PutText(reg::LocalMachine, SysInfoLocationKey, "MSINFO", "C:\\Tools");
         p.AddFile("C:\\Tools\\MSINFO32.EXE");
         p.FailPrograms(true);
       },
       {"C:\\Info\\msinfo32.exe" + normal},
       true},
      {"expandable path counts as found and empty",
       [](sim::SimPlatform& p) {
         // An expandable path counts as found but yields an empty command line. Starting it is
         // recorded, and the message still appears.
         p.Registry().PutText(reg::LocalMachine, SysInfoKey, "PATH", "%X%\\msinfo32.exe",
                              reg::ExpandSz);
       },
       {normal},
       true},
      {"program in the registered folder",
       [](sim::SimPlatform& p) {
         p.Registry().PutText(reg::LocalMachine, SysInfoLocationKey, "MSINFO", "C:\\Tools");
         // The folder route appends MSINFO32.EXE to the registered folder and starts it only if
         // that file exists.
         p.AddFile("C:\\Tools\\MSINFO32.EXE");
       },
       {"C:\\Tools\\MSINFO32.EXE" + normal},
       false},
      {"registered folder without the program",
       [](sim::SimPlatform& p) {
         p.Registry().PutText(reg::LocalMachine, SysInfoLocationKey, "MSINFO", "C:\\Tools");
       },
       {},
       true},
      {"nothing registered", [](sim::SimPlatform&) {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::SimPlatform platform;
    c.setUp(platform);
    frmAbout dialog(platform);
    dialog.StartSysInfo();
    std::vector<std::string> started;
    for (const auto& p : platform.Programs())
      started.push_back(p.commandLine + "|" + std::to_string(static_cast<int>(p.mode)));
    EXPECT_EQ(started, c.started);
    const auto& boxes = platform.ModalBoxes().Boxes();
    ASSERT_EQ(boxes.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(boxes[0].prompt, SysInfoMessage);
      // OkOnly with no icon flag, unlike the browser error box, which adds Information.
      EXPECT_EQ(boxes[0].style, host::mb::OkOnly) << "OK only, no icon";
    }
  }
}

TEST_F(AboutTest, ButtonsAndLinkWorkWhileTheDialogIsShown) {
  platform_.Registry().PutText(reg::LocalMachine, SysInfoKey, "PATH", "msinfo32.exe");
  // The empty value name is the key's default value. BrowserCommandLine cuts it before "-nohome"
  // and appends the address.
  platform_.Registry().PutText(reg::LocalMachine, BrowserKey, "", R"("C:\Web\web.exe" -nohome)");
  frmAbout dialog(platform_);
  platform_.ScriptModal([&](host::FormWindow&) {
    SimUser::Click(dialog.lblWebAddress());
    SimUser::Click(dialog.cmdSysInfo());
    SimUser::Click(dialog.cmdOK());
  });
  dialog.Show();
  ExpectOneShowClosedByDialog();
  // The browser starts in mode 3 (MaximizedFocus) and the system information program in mode 1
  // (NormalFocus).
  EXPECT_EQ(Started(), (std::vector<std::string>{
                           R"("C:\Web\web.exe" )" + std::string(version::WebAddress) + "|3",
                           "msinfo32.exe|1"}));
  EXPECT_TRUE(platform_.ModalBoxes().Boxes().empty());
}

// With no registered browser, the address itself is the command line. Only a failed start brings
// up the message box.
TEST_F(AboutTest, WebLinkWithoutABrowserStartsTheAddressAndReportsFailure) {
  struct Case {
    bool fail;
    size_t boxes;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fail);
    sim::SimPlatform platform;
    platform.FailPrograms(c.fail);
    frmAbout dialog(platform);
    dialog.Load();
    dialog.OpenWebAddress();
    ASSERT_EQ(platform.Programs().size(), 1u);
    EXPECT_EQ(platform.Programs()[0].commandLine, version::WebAddress);
    EXPECT_EQ(platform.Programs()[0].mode, host::WindowMode::MaximizedFocus);
    const auto& boxes = platform.ModalBoxes().Boxes();
    ASSERT_EQ(boxes.size(), c.boxes);
    if (c.fail) {
      EXPECT_EQ(boxes[0].prompt, BrowserMessage);
      EXPECT_EQ(boxes[0].style, host::mb::Information | host::mb::OkOnly);
    }
  }
}

// ShowAboutBox shows the dialog only when the site reports design mode. A running program, or a
// site whose user-mode read fails with NotSupported, shows nothing. When shown, the dialog is in
// normal mode and the slot holds the given icon until it closes.
TEST_F(AboutTest, AboutBoxShowsOnlyInADesignerWithTheIconHandedOver) {
  struct Case {
    const char* what;
    bool userMode;
    std::optional<int32_t> readError;
    bool shown;
  } cases[] = {
      {"designer", false, std::nullopt, true},
      {"running program", true, std::nullopt, false},
      {"container cannot say", false, errc::NotSupported, false},
  };
  const Ref<Picture> icon = resources::ControlIcon();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::SimPlatform platform;
    platform.SetApp(version::MakeAppInfo());
    sim::SimClientSite site;
    site.SetUserMode(c.userMode);
    site.FailUserMode(c.readError);
    Ref<Picture> shownPicture;
    // Starting at true makes the EXPECT_FALSE below prove that the flag was actually read.
    bool quick = true;
    platform.ScriptModal([&](host::FormWindow&) {
      shownPicture = AboutPicture();
      quick = frmAbout::Visible()->QuickUnload();
      SimUser::Click(frmAbout::Visible()->cmdOK());
    });
    ShowAboutBox(platform, site, icon);
    ASSERT_EQ(platform.ModalForms().size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(platform.ModalForms()[0].caption, "About Korvane Lists");
      EXPECT_FALSE(platform.ModalForms()[0].closedByDefault);
      EXPECT_EQ(shownPicture, icon);
      EXPECT_FALSE(quick);
    }
    EXPECT_FALSE(AboutPicture()) << "the slot is cleared once the dialog has closed";
  }
}

TEST_F(AboutTest, QuickSplashFlashesWithTheIconAndClearsTheSlot) {
  const Ref<Picture> icon = resources::ControlIcon();
  Ref<Picture> shownPicture;
  // Due at second 0, this runs at the first pump of the quick wait, while the dialog is visible.
  platform_.Clock().ScheduleAt(0, [&] { shownPicture = frmAbout::Visible()->picIcon().Picture(); });
  ShowQuickSplash(platform_, icon);
  ExpectOneShowClosedByDialog();
  EXPECT_EQ(shownPicture, icon);
  EXPECT_FALSE(AboutPicture());
  // The splash waits until the simulated clock reaches second 1.
  EXPECT_EQ(platform_.Clock().NowSeconds(), 1);
}

// The outer ShowAboutBox opens the only dialog. Inside it, ShowQuickSplash just sets the open
// dialog's quick flag, and a second ShowAboutBox opens nothing. RaiseActivate then starts the
// quick wait that closes the dialog.
TEST_F(AboutTest, QuickSplashWhileAnAboutBoxIsOpenOnlySetsItsFlag) {
  sim::SimClientSite site;
  site.SetUserMode(false);
  const Ref<Picture> icon = resources::ControlIcon();
  platform_.ScriptModal([&](host::FormWindow& f) {
    ShowQuickSplash(platform_, icon);  // another control shown meanwhile
    EXPECT_EQ(platform_.ModalForms().size(), 1u) << "no second dialog";
    EXPECT_TRUE(frmAbout::Visible()->QuickUnload());
    EXPECT_EQ(AboutPicture(), icon) << "the open dialog keeps its hand-over";
    ShowAboutBox(platform_, site, icon);
    EXPECT_EQ(platform_.ModalForms().size(), 1u);
    RaiseActivate(f);
  });
  ShowAboutBox(platform_, site, icon);
  ExpectOneShowClosedByDialog();
  EXPECT_FALSE(AboutPicture());
}

}  // namespace
}  // namespace kv
