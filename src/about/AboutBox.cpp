#include "about/AboutBox.h"

#include "about/AboutPicture.h"
#include "about/frmAbout.h"
#include "common/ErrorReporting.h"

namespace kv {

namespace {
// Clears the picture slot when the dialog has closed, however it closed.
struct PictureHandOver {
  explicit PictureHandOver(const Ref<Picture>& icon) { AboutPicture() = icon; }
  ~PictureHandOver() { AboutPicture().Reset(); }
};
}  // namespace

void ShowAboutBox(host::Platform& platform, host::ClientSite& site, const Ref<Picture>& icon) {
  bool userMode = true;  // a container that cannot say is treated as a running program
  IgnoreErrors([&] { userMode = site.UserMode(); });
  if (userMode || frmAbout::Visible()) return;
  PictureHandOver handOver(icon);
  frmAbout dialog(platform);
  dialog.Show();
}

void ShowQuickSplash(host::Platform& platform, const Ref<Picture>& icon) {
  if (frmAbout* visible = frmAbout::Visible()) {
    IgnoreErrors([&] { visible->SetQuickUnload(true); });
    return;
  }
  IgnoreErrors([&] {
    PictureHandOver handOver(icon);
    frmAbout dialog(platform);
    dialog.SetQuickUnload(true);
  });
}

}  // namespace kv
