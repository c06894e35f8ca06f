// Draws every kind of control of the Qt platform on one form with the offscreen
// platform and writes the picture to a PNG file (the Qt platform's README shows it).
//   qt_gallery <file.png>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "qt/QtPlatform.h"
#include "qt/Screenshot.h"

namespace {

// A black arrow pointing up on a transparent ground, 16 × 16.
kv::Ref<kv::Picture> UpArrow() {
  // Every pixel starts as 0, which is fully transparent in ARGB.
  kv::Picture::Image image{16, 16, std::vector<uint32_t>(16 * 16, 0)};
  for (int y = 3; y < 13; ++y)
    for (int x = 0; x < 16; ++x) {
      // The head grows by one pixel on each side per row: row 3 covers columns 7 and 8, and row 7
      // covers columns 3 to 12.
      const bool head = y < 8 && x >= 8 - (y - 2) && x <= 7 + (y - 2);
      // The shaft covers columns 6 to 9 on rows 8 to 12.
      const bool shaft = y >= 8 && x >= 6 && x <= 9;
      if (head || shaft) image.argb[static_cast<size_t>(y) * 16 + x] = 0xFF000000u;
    }
  return kv::Picture::Create({image});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
    return 2;
  }
  // An overwrite flag of 0 keeps a platform already chosen in the environment; it is set before
  // QtPlatform is constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  using Layout = kv::host::Surface::Layout;
  kv::qt::QtPlatform platform;
  auto form = platform.CreateForm(7200, 3600);
  form->SetCaption("Controls");
  auto& f = *form;

  // The controls nest: the check boxes sit in a frame, and the option buttons sit in a picture box
  // inside a borderless frame, beside a scroll bar.
  auto frame = f.CreateFrame(f, Layout{120, 120, 3000, 2040});
  frame->SetCaption("Check boxes");
  auto boxes = f.CreateCheckBoxArray(*frame, Layout{120, 300, 2700, 255});
  const char* captions[] = {"Unchecked", "Checked", "Greyed", "Disabled"};
  for (int16_t k = 1; k <= 4; ++k) {
    auto& box = boxes.Load(k);
    box.Move(120, 300 * k);
    box.SetCaption(captions[k - 1]);
    // Elements 1 to 4 get the values 0, 1, 2 and 0; only element 4 is disabled.
    box.SetValue(k == 2 ? 1 : k == 3 ? 2 : 0);
    box.SetEnabled(k != 4);
    box.SetVisible(true);
  }
  auto borderless = f.CreateFrame(f, Layout{120, 2280, 3000, 1200});
  borderless->SetBorderStyle(0);
  borderless->SetBackColor(kv::color::Window);
  auto picture = f.CreatePictureBox(*borderless, Layout{60, 60, 2500, 1080});
  picture->SetBackColor(kv::color::Window);
  auto options = f.CreateOptionButtonArray(*picture, Layout{0, 0, 2400, 255});
  for (int16_t k = 1; k <= 3; ++k) {
    auto& option = options.Load(k);
    option.Move(60, 300 * (k - 1) + 60);
    option.SetCaption(k == 2 ? "Selected option" : "Option");
    option.SetVisible(true);
  }
  // Element 2 is the one captioned as the selected option.
  options[2].SetValue(true);
  auto bar = f.CreateVScrollBar(*borderless, Layout{2640, 60, 255, 1080});
  bar->SetMax(10);
  bar->SetValue(3);

  auto list = f.CreateListBox(f, Layout{3360, 120, 2415, 1800});
  for (const char* entry : {"Check 1", "Check 2", "Check 3"}) list->AddItem(entry);
  list->SetListIndex(1);
  auto add = f.CreateCommandButton(f, Layout{5880, 120, 975, 375});
  add->SetCaption("Add");
  add->SetDefault(true);
  auto up = f.CreateCommandButton(f, Layout{5880, 600, 375, 375});
  up->SetPicture(UpArrow());
  up->SetGraphical(true);
  auto label = f.CreateLabel(f, Layout{3360, 2100, 3600, 480});
  // The CR LF splits the caption into two lines.
  label->SetCaption("A label on two lines:\r\nlists && more");
  auto grey = f.CreateLine(f, Layout{3360, 2700, 3600, 0});
  grey->SetBorderColor(kv::color::Rgb(128, 128, 128));
  // A white line lies just below the grey one.
  auto white = f.CreateLine(f, Layout{3360, 2715, 3600, 0});
  white->SetBorderColor(kv::color::Rgb(255, 255, 255));

  // The exit code is 1 when no file could be written, 2 for wrong usage and 0 on success.
  if (!kv::qt::SaveScreenshot(f, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
