/*
 * Checks what happens to controls when their Qt widgets are destroyed first. The widgets go when
 * the surface goes, when a containing frame goes, or when a control array unloads an element
 * inside that element's own click handler. Control objects keep their property values with no
 * widget behind them, while calls that need a container or focus raise errors. A widget unloaded
 * during its own event handling is deleted only on a later pump.
 */
#include <QPointer>
#include <QWidget>

#include "QtFixture.h"

namespace kv::qt::testing {
namespace {

using Lifetime = QtFixture;

TEST_F(Lifetime, ControlsOutlivingTheirSurfaceKeepTheirValuesAndLoseTheirContainer) {
  auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
  auto box = S().CreateCheckBox(*frame, {120, 240, 1500, 255});
  box->SetCaption("kept");
  // A QPointer becomes null when its widget is deleted, which lets the test observe the deletion.
  QPointer<QWidget> widget = W(*box);
  surface_.reset();  // Qt deletes the whole window, the box's widget with it

  EXPECT_TRUE(widget.isNull());
  EXPECT_EQ(W(*box), nullptr);
  // With no widget, setters still succeed and getters return the values stored in the control.
  box->SetCaption("still kept");
  box->SetValue(1);
  box->Move(60, 60, 900);
  EXPECT_EQ(box->Caption(), "still kept");
  EXPECT_EQ(box->Value(), 1);
  EXPECT_EQ(box->Width(), 900);
  EXPECT_EQ(ErrorOf([&] { box->Container(); }), errc::ObjectNotSet);
  // Moving focus needs a widget, so it fails with InvalidProcedureCall, while Container fails with
  // ObjectNotSet.
  EXPECT_EQ(ErrorOf([&] { box->SetFocus(); }), errc::InvalidProcedureCall);
}

TEST_F(Lifetime, AContainerGoingFirstTakesItsChildrensWidgetsAlong) {
  auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
  auto boxes = S().CreateCheckBoxArray(*frame, {120, 240, 1500, 255});
  // Element 1 is created inside the frame, next to element 0.
  boxes.Load(1);
  frame.reset();
  EXPECT_EQ(W(boxes[1]), nullptr);
  EXPECT_EQ(ErrorOf([&] { boxes[1].Container(); }), errc::ObjectNotSet);
  // Loading a new element needs the array's container, which is gone.
  EXPECT_EQ(ErrorOf([&] { boxes.Load(2); }), errc::ObjectNotSet);
  // Unloading an element whose widget is already gone must not throw, or the test fails here.
  boxes.Unload(1);
}

TEST_F(Lifetime, AnElementUnloadedByItsOwnClickHandlerGoesSafely) {
  auto boxes = S().CreateCheckBoxArray(S(), {120, 240, 1500, 255});
  struct Unloader : host::ControlListener {
    host::ControlArray<host::CheckBox>* array;
    int clicks = 0;
    void Click(host::Control& c) override {
      ++clicks;
      // The handler unloads the very element whose click it is handling.
      array->Unload(c.Index());
    }
  } unloader;
  unloader.array = &boxes;
  boxes[0].AddListener(&unloader);  // the array's handler: elements copy it
  boxes.Load(1).SetVisible(true);
  QPointer<QWidget> widget = W(boxes[1]);

  QtUser::Click(boxes[1]);  // Qt is still inside the widget's mouse handling

  EXPECT_EQ(unloader.clicks, 1);
  EXPECT_FALSE(boxes.IsLoaded(1));
  EXPECT_FALSE(widget.isNull());  // left to Qt, which may still be using it
  // A pump with zero wait runs the deferred deletion.
  platform_.ProcessPendingMessages(std::chrono::milliseconds(0));
  EXPECT_TRUE(widget.isNull());
}

}  // namespace
}  // namespace kv::qt::testing
