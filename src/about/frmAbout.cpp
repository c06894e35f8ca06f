/*
 * The About dialog: Load builds the form and its controls, stacks the comments, link, etched line
 * and disclaimer from measured text, and sizes the form to fit; Show loads it and runs it modally,
 * then Discard frees it. While it is shown, a static pointer marks it as the visible dialog.
 * Button, link and form events come back through events_ to Clicked and Activated, which swallow
 * every error; in quick mode an activation waits until the clock's seconds reading changes and
 * then unloads.
 */
#include "about/frmAbout.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "about/AboutPicture.h"
#include "about/BrowserCommand.h"
#include "common/Error.h"
#include "common/ErrorReporting.h"
#include "common/VersionInfo.h"

namespace kv {

namespace {

namespace reg = host::reg;
using host::Twips;

constexpr std::string_view SysInfoUnavailable = "System Information Is Unavailable At This Time";
constexpr std::string_view BrowserFailed = "There was an error when trying to start your browswer.";
constexpr std::string_view FeedbackPrompt = "Please send questions, comments, and suggestions to:";

constexpr std::string_view SysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr std::string_view SysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr std::string_view BrowserKey = "SOFTWARE\\Classes\\HTTP\\shell\\open\\command";

constexpr size_t ValueBufferSize = 1024;

// Design layout, in twips.
constexpr Twips FormWidth = 5730, FormHeight = 3195;
constexpr Twips CommentsLeft = 120, CommentsTop = 1272, CommentsWidth = 5445;
constexpr Twips LineRight = 5654;
constexpr Twips ButtonLeft = 4320, ButtonHeight = 345;
// The gaps below the feedback text and below the web address are 120 units of the
// form's vertical scale (1.448818 twips a unit), the white line 10 units below the grey
// one; the rest are plain twips.
constexpr Twips ScaledGap = 174, EtchGap = 14, DisclaimerGap = 360, Margin = 120;

constexpr OleColor Black = color::Rgb(0, 0, 0);
constexpr OleColor White = color::Rgb(255, 255, 255);
constexpr OleColor Grey = color::Rgb(128, 128, 128);
constexpr OleColor LinkBlue = color::Rgb(0, 0, 255);

// Set only for the length of a modal show; Unload uses it to tell whether ShowModal is still
// running on the form.
frmAbout* visibleDialog = nullptr;

// Runs `statement`; false when it failed (the error is dropped).
template <class Statement>
bool Succeeds(Statement&& statement) {
  bool done = false;
  IgnoreErrors([&] {
    statement();
    done = true;
  });
  return done;
}

}  // namespace

// Owned together so that Discard can destroy every child in one step before the form.
struct frmAbout::Controls {
  std::unique_ptr<host::PictureBox> picIcon;
  std::unique_ptr<host::Label> lblTitle, lblVersion, lblComments, lblWebAddress, lblDisclaimer;
  std::array<std::unique_ptr<host::Line>, 2> line1;
  std::unique_ptr<host::CommandButton> cmdOK, cmdSysInfo;
};

frmAbout::frmAbout(host::Platform& platform) : platform_(platform) {}

frmAbout::~frmAbout() {
  Discard();
}

frmAbout* frmAbout::Visible() {
  return visibleDialog;
}

// When the form is already shown only the flag changes, and it takes effect at the next
// activation. Otherwise the dialog is shown modally here, so the call returns only after the
// dialog closes, and a failed show unloads whatever was loaded.
void frmAbout::SetQuickUnload(bool v) {
  quickUnload_ = v;
  if (form_ && form_->IsShown()) return;
  if (!Succeeds([&] { Show(); })) IgnoreErrors([&] { Unload(); });
}

void frmAbout::Show() {
  Load();
  ShowModalAndDiscard();
}

// If ShowModal raises, the mark is still cleared and Discard is left to the destructor.
void frmAbout::ShowModalAndDiscard() {
  // Marks this dialog as the visible one for the length of the show, however it ends.
  struct VisibleMark {
    explicit VisibleMark(frmAbout* d) { visibleDialog = d; }
    ~VisibleMark() { visibleDialog = nullptr; }
  };
  {
    VisibleMark mark(this);
    form_->ShowModal();
  }
  Discard();
}

// Does nothing when already loaded. The form and controls are built in locals and stored only at
// the end, so an error part way leaves the dialog unloaded, and the locals free the controls
// before the form.
void frmAbout::Load() {
  if (form_) return;
  const host::AppInfo& app = platform_.App();
  auto form = platform_.CreateForm(FormWidth, FormHeight);
  auto c = std::make_unique<Controls>();
  host::FormWindow& f = *form;

  // Every control goes straight onto the form; the zero tops and heights are replaced by the
  // layout below.
  c->picIcon = f.CreatePictureBox(f, {240, 240, 540, 540});
  c->lblTitle = f.CreateLabel(f, {1080, 240, 3885, 360});
  c->lblVersion = f.CreateLabel(f, {1080, 600, 3885, 225});
  c->lblComments = f.CreateLabel(f, {CommentsLeft, CommentsTop, CommentsWidth, 0});
  c->lblWebAddress = f.CreateLabel(f, {600, CommentsTop, 5415, 255});
  c->line1[1] = f.CreateLine(f, {90, 0, LineRight - 90, 0});
  c->line1[0] = f.CreateLine(f, {105, 0, LineRight - 105, 0});
  c->lblDisclaimer = f.CreateLabel(f, {255, 0, 3870, 1185});
  c->cmdOK = f.CreateCommandButton(f, {ButtonLeft, 0, 1260, ButtonHeight});
  c->cmdSysInfo = f.CreateCommandButton(f, {ButtonLeft, 0, 1245, ButtonHeight});

  c->picIcon->SetAutoSize(true);
  c->lblTitle->SetForeColor(Black);
  c->lblDisclaimer->SetForeColor(Black);
  c->lblWebAddress->SetForeColor(LinkBlue);
  c->lblWebAddress->SetMousePointer(host::pointer::Custom);
  c->line1[1]->SetBorderColor(Grey);
  c->line1[0]->SetBorderColor(White);
  c->cmdOK->SetCaption("OK");
  c->cmdOK->SetDefault(true);
  c->cmdOK->SetCancel(true);
  c->cmdSysInfo->SetCaption("&System Info...");

  // The icon comes from the shared slot, so AboutPicture must be filled before Load.
  c->picIcon->SetPicture(AboutPicture());
  const std::string product = app.companyName + " " + app.title;
  f.SetCaption("About " + product);
  c->lblVersion->SetCaption("Version " + std::to_string(app.major) + "." +
                            std::to_string(app.minor) + "." + std::to_string(app.revision));
  c->lblTitle->SetCaption(product);
  c->lblDisclaimer->SetCaption(app.legalCopyright);

  const std::string comments =
      std::string(FeedbackPrompt) + "\r\n" + std::string(version::FeedbackEmail);
  c->lblComments->SetCaption(comments);
  // The comments label gets the measured height of its two lines, so the layout below follows the
  // font.
  c->lblComments->Move(CommentsLeft, CommentsTop, CommentsWidth, f.TextHeight(comments));
  const auto bottom = [](const host::Control& ctl) { return ctl.Top() + ctl.Height(); };

  // Each position depends on the one above: the address is ScaledGap under the comments, the grey
  // line ScaledGap under the address with the white line EtchGap below it, and the disclaimer
  // DisclaimerGap under the address.
  c->lblWebAddress->Move(CommentsLeft, bottom(*c->lblComments) + ScaledGap, CommentsWidth);
  c->lblWebAddress->SetCaption(version::WebAddress);
  const Twips lineY = bottom(*c->lblWebAddress) + ScaledGap;
  c->line1[1]->SetPoints(90, lineY, LineRight, lineY);
  c->line1[0]->SetPoints(105, lineY + EtchGap, LineRight, lineY + EtchGap);
  c->lblDisclaimer->SetTop(bottom(*c->lblWebAddress) + DisclaimerGap);

  // Only the height changes; the buttons are then stacked up from the new bottom, System Info
  // lowest and OK Margin above it.
  f.SetClientSize(f.ClientWidth(), bottom(*c->lblDisclaimer) + Margin);
  c->cmdSysInfo->SetTop(f.ClientHeight() - c->cmdSysInfo->Height() - Margin);
  c->cmdOK->SetTop(c->cmdSysInfo->Top() - c->cmdOK->Height() - Margin);

  // events_ routes clicks on OK, System Info and the link, and the form's own events, back to this
  // dialog.
  c->cmdOK->AddListener(&events_);
  c->cmdSysInfo->AddListener(&events_);
  c->lblWebAddress->AddListener(&events_);
  f.SetSurfaceListener(&events_);
  form_ = std::move(form);
  controls_ = std::move(c);
}

void frmAbout::Unload() {
  if (!form_) return;
  form_->Unload();
  // Inside the modal show the form is discarded when the show returns.
  if (visibleDialog != this) Discard();
}

// Detaching the listener first keeps teardown from raising events into this dialog; clearing
// quickUnload_ makes the next show start in normal mode.
void frmAbout::Discard() {
  if (form_) form_->SetSurfaceListener(nullptr);
  controls_.reset();  // the children go before their form
  form_.reset();
  quickUnload_ = false;
}

// The wait ends when the seconds reading moves on or the form closes, so on a steady clock it
// lasts under one second.
void frmAbout::Activated() {
  if (!quickUnload_) return;
  // The wait lets the platform sleep until a message or the timeout: OK, System Info and
  // the link stay usable, and no processor core is burnt. Any change of the reading ends
  // it, so a clock set back cannot stretch it.
  IgnoreErrors([&] {
    const int64_t start = platform_.NowSeconds();
    while (form_ && form_->IsShown() && platform_.NowSeconds() == start)
      platform_.ProcessPendingMessages(std::chrono::milliseconds(100));
  });
  IgnoreErrors([&] { Unload(); });
}

void frmAbout::Clicked(host::Control& sender) {
  // Handlers run inside the platform's event dispatch: nothing may escape into it.
  if (&sender == controls_->cmdOK.get()) {
    IgnoreErrors([&] { Unload(); });
  } else if (&sender == controls_->cmdSysInfo.get()) {
    IgnoreErrors([&] { StartSysInfo(); });
  } else if (&sender == controls_->lblWebAddress.get()) {
    IgnoreErrors([&] { OpenWebAddress(); });
  }
}

// Tries the PATH value first, then the location key's MSINFO folder with the program name
// appended, starting that only if the file exists; any error while reading or starting counts as
// not started.
void frmAbout::StartSysInfo() {
  bool started = false;
  IgnoreErrors([&] {
    std::string path;
    if (GetKeyValue(reg::LocalMachine, SysInfoKey, "PATH", path)) {
      platform_.StartProgram(path, host::WindowMode::NormalFocus);
      started = true;
    } else if (GetKeyValue(reg::LocalMachine, SysInfoLocationKey, "MSINFO", path)) {
      path += "\\MSINFO32.EXE";
      if (platform_.FileExists(path)) {
        platform_.StartProgram(path, host::WindowMode::NormalFocus);
        started = true;
      }
    }
  });
  // This message box is outside the guard; Clicked's IgnoreErrors catches its errors.
  if (!started) platform_.MsgBox(SysInfoUnavailable, host::mb::OkOnly);
}

void frmAbout::OpenWebAddress() {
  const bool started = Succeeds([&] {
    std::string registered;
    // The lookup result is ignored: on failure registered is empty and the command line is the
    // address alone.
    GetKeyValue(reg::LocalMachine, BrowserKey, "", registered);
    platform_.StartProgram(BrowserCommandLine(registered, lblWebAddress().Caption()),
                           host::WindowMode::MaximizedFocus);
  });
  if (!started) platform_.MsgBox(BrowserFailed, host::mb::Information | host::mb::OkOnly);
}

// Returns false with KeyVal cleared when the key cannot be opened or the value cannot be read. On
// success, Sz values are copied as text and Dword values as decimal; for any other type KeyVal
// keeps its previous contents, yet true is returned.
bool frmAbout::GetKeyValue(reg::Key KeyRoot, std::string_view KeyName, std::string_view SubKeyRef,
                           std::string& KeyVal) {
  host::RegistryReader& registry = platform_.Registry();
  reg::Key key = 0;
  // Reading needs read access only; asking for write access as well would fail for a
  // user who may not change the key.
  if (registry.OpenKey(KeyRoot, KeyName, reg::KeyRead, key) != reg::Success) {
    KeyVal.clear();
    return false;
  }
  std::array<uint8_t, ValueBufferSize> buffer{};
  uint32_t type = reg::None;
  uint32_t size = ValueBufferSize;
  if (registry.QueryValue(key, SubKeyRef, type, buffer, size) != reg::Success) {
    KeyVal.clear();
    // The key is closed on this path too, so no handle is left open.
    registry.CloseKey(key);
    return false;
  }
  // Caps the copy at the buffer even if size reports more.
  size_t n = std::min<size_t>(size, ValueBufferSize);
  if (n > 0 && buffer[n - 1] == 0) --n;  // the terminating zero of a text
  if (type == reg::Sz) {
    KeyVal.assign(reinterpret_cast<const char*>(buffer.data()), n);
  } else if (type == reg::Dword) {
    // The buffer started as zeros, so a short value reads as its low bytes.
    const uint32_t v = uint32_t{buffer[0]} | uint32_t{buffer[1]} << 8 | uint32_t{buffer[2]} << 16 |
                       uint32_t{buffer[3]} << 24;
    // Read little-endian: the bytes 01 02 00 00 give 513, stored as "513".
    KeyVal = std::to_string(v);
  }
  registry.CloseKey(key);
  return true;
}

// Every accessor goes through here, raising ObjectNotSet while the dialog is not loaded.
const frmAbout::Controls& frmAbout::Loaded() const {
  if (!controls_) Raise(errc::ObjectNotSet);
  return *controls_;
}

host::FormWindow& frmAbout::Form() const {
  Loaded();
  return *form_;
}
host::PictureBox& frmAbout::picIcon() const {
  return *Loaded().picIcon;
}
host::Label& frmAbout::lblTitle() const {
  return *Loaded().lblTitle;
}
host::Label& frmAbout::lblVersion() const {
  return *Loaded().lblVersion;
}
host::Label& frmAbout::lblComments() const {
  return *Loaded().lblComments;
}
host::Label& frmAbout::lblWebAddress() const {
  return *Loaded().lblWebAddress;
}
host::Label& frmAbout::lblDisclaimer() const {
  return *Loaded().lblDisclaimer;
}
// Only indexes 0 and 1 exist: 0 is the white line, 1 the grey one.
host::Line& frmAbout::Line1(int16_t index) const {
  if (index < 0 || index > 1) Raise(errc::ControlArrayElementMissing);
  return *Loaded().line1[static_cast<size_t>(index)];
}
host::CommandButton& frmAbout::cmdOK() const {
  return *Loaded().cmdOK;
}
host::CommandButton& frmAbout::cmdSysInfo() const {
  return *Loaded().cmdSysInfo;
}

}  // namespace kv
