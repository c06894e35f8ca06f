#pragma once

#include "common/Picture.h"
#include "common/host/ClientSite.h"
#include "common/host/Platform.h"

namespace kv {

// What a control's AboutBox does: nothing when the container's UserMode is true or
// cannot be read; otherwise hands `icon` to the dialog through AboutPicture, shows it in
// normal mode and clears the slot again. Raises the dialog's errors; does nothing while
// another About dialog is visible.
void ShowAboutBox(host::Platform& platform, host::ClientSite& site, const Ref<Picture>& icon);

// What a control's Show notification does: shows the dialog in quick mode with `icon`,
// ignoring every error. While an About dialog is visible it only sets that dialog's
// QuickUnload, which counts from its next activation.
void ShowQuickSplash(host::Platform& platform, const Ref<Picture>& icon);

}  // namespace kv
