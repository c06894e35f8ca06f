/*
 * Maps the platform's mouse pointer constants to Qt cursor shapes. It writes the shape to an out
 * parameter and reports whether the constant was known.
 */
#include "qt/Cursors.h"

#include "common/host/Platform.h"

namespace kv::qt {

bool CursorShapeOf(int16_t pointer, Qt::CursorShape& shape) {
  namespace p = host::pointer;
  switch (pointer) {
    case p::Default:
    // Several platform constants share one Qt shape, so this mapping cannot be reversed.
    case p::Arrow:
    case p::Icon:  // no Qt counterpart for the small square: the arrow
      shape = Qt::ArrowCursor;
      return true;
    case p::Cross:
      shape = Qt::CrossCursor;
      return true;
    case p::IBeam:
      shape = Qt::IBeamCursor;
      return true;
    case p::Size:
    case p::SizeAll:
      shape = Qt::SizeAllCursor;
      return true;
    case p::SizeNESW:
      shape = Qt::SizeBDiagCursor;
      return true;
    case p::SizeNS:
      shape = Qt::SizeVerCursor;
      return true;
    case p::SizeNWSE:
      shape = Qt::SizeFDiagCursor;
      return true;
    case p::SizeWE:
      shape = Qt::SizeHorCursor;
      return true;
    case p::UpArrow:
      shape = Qt::UpArrowCursor;
      return true;
    case p::Hourglass:
      shape = Qt::WaitCursor;
      return true;
    case p::NoDrop:
      shape = Qt::ForbiddenCursor;
      return true;
    case p::ArrowHourglass:
      shape = Qt::BusyCursor;
      return true;
    case p::ArrowQuestion:
      shape = Qt::WhatsThisCursor;
      return true;
    case p::Custom:
      shape = Qt::PointingHandCursor;
      return true;
    // An unknown value leaves shape untouched and returns false, leaving the fallback to the
    // caller.
    default:
      return false;
  }
}

}  // namespace kv::qt
