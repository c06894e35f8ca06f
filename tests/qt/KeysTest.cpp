/*
 * Checks the translation between Qt keys and the platform's numeric key codes and shift masks. It
 * then drives key and focus events through a fixture that registers itself as listener and logs
 * each callback as a line of text. The key tests send events by hand, imitating Qt's propagation
 * from the focus widget up to its parents. They expect each key to be reported exactly once as
 * KeyDown, KeyPress and KeyUp, carrying the expected code and mask.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "QtFixture.h"
#include "qt/KeyCodes.h"

namespace kv::qt::testing {
namespace {

TEST(KeyCodeOf, GivesThePlatformsCodes) {
  struct Case {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // This is the expected code, with 0 meaning the key has none. Letters give their capital's
    // code whatever the Shift state, so Z with Shift is 90. Key_7 gives 55, but 103 with the
    // keypad modifier. Shift with the 1 key's symbol gives 49, the same code as the 1 key.
    int16_t code;
  } cases[] = {
      {"Home", Qt::Key_Home, {}, 36},
      {"End", Qt::Key_End, {}, 35},
      {"Page Up", Qt::Key_PageUp, {}, 33},
      {"Page Down", Qt::Key_PageDown, {}, 34},
      {"Left", Qt::Key_Left, {}, 37},
      {"Down", Qt::Key_Down, {}, 40},
      {"a letter, as its capital", Qt::Key_A, {}, 65},
      {"z with Shift", Qt::Key_Z, Qt::ShiftModifier, 90},
      {"a digit", Qt::Key_7, {}, 55},
      {"a keypad digit", Qt::Key_7, Qt::KeypadModifier, 103},
      {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 109},
      {"the symbol over 1", Qt::Key_Exclam, Qt::ShiftModifier, 49},
      {"Return and Enter", Qt::Key_Enter, Qt::KeypadModifier, 13},
      {"Escape", Qt::Key_Escape, {}, 27},
      {"Space", Qt::Key_Space, {}, 32},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 9},
      {"Delete", Qt::Key_Delete, {}, 46},
      {"F1", Qt::Key_F1, {}, 112},
      {"F12", Qt::Key_F12, {}, 123},
      {"semicolon", Qt::Key_Semicolon, {}, 186},
      {"a key without a code", Qt::Key_MediaPlay, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeyCodeOf(c.qtKey, c.modifiers), c.code);
  }
}

TEST(KeyCodeOf, CodesGoBackToAKeyWithTheSameCode) {
  for (int16_t code : {8,  9,  13, 27, 32, 33, 34, 35,  36,  37,  38, 39,
                       40, 45, 46, 48, 57, 65, 90, 112, 135, 186, 222}) {
    // For each code, QtKeyOf must find a nonzero Qt key, and KeyCodeOf must map that key back to
    // the same code when no modifiers are held.
    SCOPED_TRACE(code);
    const int qtKey = QtKeyOf(code);
    ASSERT_NE(qtKey, 0);
    EXPECT_EQ(KeyCodeOf(qtKey, {}), code);
  }
}

TEST(ShiftMaskOf, ShiftCtrlAndAltAreOneTwoAndFour) {
  struct Case {
    Qt::KeyboardModifiers modifiers;
    int16_t mask;
  } cases[] = {
      {{}, 0},
      {Qt::ShiftModifier, 1},
      {Qt::ControlModifier, 2},
      {Qt::AltModifier, 4},
      {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
      {Qt::KeypadModifier | Qt::MetaModifier, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(ShiftMaskOf(c.modifiers), c.mask);
    // The round trip must hold too. For example, mask 7 becomes Shift, Control and Alt, which
    // gives 7 again. Keypad and Meta contribute no bits, so the last case stays 0 in both
    // directions.
    EXPECT_EQ(ShiftMaskOf(ModifiersOf(c.mask)), c.mask);
  }
}

// Keys as Qt delivers them: to the window's focus widget, and from there to its parents
// when the widget ignores them.
class QtKeys : public QtFixture, public host::SurfaceListener, public host::ControlListener {
 protected:
  // Registering the fixture as the surface listener routes every key callback into log_.
  QtKeys() { S().SetSurfaceListener(this); }
  // sendEvent delivers synchronously to one widget, so each test picks its receivers itself
  // instead of relying on Qt's forwarding.
  void Send(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers m, QString text) {
    QKeyEvent e(type, key, m, text);
    QApplication::sendEvent(to, &e);
  }
  void KeyDown(int16_t& keyCode, int16_t& shift) override {
    log_.push_back("KeyDown " + std::to_string(keyCode) + "/" + std::to_string(shift));
  }
  void KeyPress(int16_t& keyAscii) override {
    log_.push_back("KeyPress " + std::to_string(keyAscii));
  }
  void KeyUp(int16_t& keyCode, int16_t& shift) override {
    log_.push_back("KeyUp " + std::to_string(keyCode) + "/" + std::to_string(shift));
  }
  void GotFocus(host::Control& c) override {
    log_.push_back("GotFocus " + std::to_string(c.Index()));
  }
  void LostFocus(host::Control& c) override {
    log_.push_back("LostFocus " + std::to_string(c.Index()));
  }
  std::vector<std::string> log_;
};

TEST_F(QtKeys, AKeyIsPreviewedOnceEvenWhenItsWidgetPassesItToItsContainers) {
  auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
  auto picture = S().CreatePictureBox(*frame, {60, 60, 2800, 1800});
  auto box = S().CreateCheckBox(*picture, {60, 60, 1500, 255});
  // With key preview on, the surface receives keys before the focused control.
  S().SetKeyPreview(true);
  box->SetFocus();
  QWidget* focus = W(S())->window()->focusWidget();
  ASSERT_EQ(focus, W(*box));

  // Shift+Q types "Q"; Qt would also offer the event to the picture box, frame and surface.
  for (QWidget* receiver : {focus, W(*picture), W(*frame), W(S())})
    Send(receiver, QEvent::KeyPress, Qt::Key_Q, Qt::ShiftModifier, "Q");
  // The release goes only to the focus widget.
  Send(focus, QEvent::KeyRelease, Qt::Key_Q, Qt::ShiftModifier, "Q");

  // The expected code is 81 with mask 1 for Shift, logged as a single down, press and up sequence
  // even though the press reached four widgets.
  EXPECT_EQ(log_, (std::vector<std::string>{"KeyDown 81/1", "KeyPress 81", "KeyUp 81/1"}));
  EXPECT_EQ(box->Value(), 0);
}

TEST_F(QtKeys, AHeldKeyRepeatsItsKeyDownAndGoesUpOnce) {
  S().SetKeyPreview(true);
  QWidget* window = W(S());
  QKeyEvent first(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // Auto-repeat is flagged on both a press and a release. They are sent in the order first, repeat
  // release, repeat press, final release. Each press must log a KeyDown, the repeat release must
  // log nothing, and only the final release logs KeyUp.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
  QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  for (QKeyEvent* e : {&first, &repeatUp, &repeat, &up}) QApplication::sendEvent(window, e);
  EXPECT_EQ(log_, (std::vector<std::string>{"KeyDown 40/0", "KeyDown 40/0", "KeyUp 40/0"}));
}

TEST_F(QtKeys, TabMovesTheFocusAlongQtsChainWithLostAndGotFocus) {
  auto a = S().CreateCheckBox(S(), {0, 0, 1500, 255});
  auto b = S().CreateCheckBox(S(), {0, 300, 1500, 255});
  a->AddListener(this);
  b->AddListener(this);
  W(S())->activateWindow();
  QApplication::processEvents();  // the offscreen window system activates it
  a->SetFocus();
  // The log is cleared so that it holds only what the Tab key causes.
  log_.clear();

  // The arguments are the Tab key code, an empty shift mask, and the tab character as the typed
  // character.
  QtUser::PressKey(S(), host::key::Tab, 0, '\t');

  // Both check boxes stand alone and report index -1, so the log shows one LostFocus followed by
  // one GotFocus.
  EXPECT_EQ(log_, (std::vector<std::string>{"LostFocus -1", "GotFocus -1"}));
  EXPECT_TRUE(W(*b)->hasFocus());
}

}  // namespace
}  // namespace kv::qt::testing
