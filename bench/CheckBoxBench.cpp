// Shows N check boxes through the Qt platform, laid out the way a list control's layout
// pass drives them, next to Qt's own QListWidget with N checkable items, and prints the
// time and the peak memory of each and their ratio for N = 100, 1,000 and 10,000.
//
// Every measurement runs in a fresh process (this program started again with
// "--case <name> <n>"), so that the peak resident memory of one case is its own.

#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/FitCaption.h"
#include "qt/QtPlatform.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// "VmRSS" (now) or "VmHWM" (peak) of this process, in kB.
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, n, field) == 0 && line[n] == ':') return std::atol(line.c_str() + n + 1);
  return -1;
}

struct Result {
  double buildMs = 0;       // create, lay out and show
  long peakKb = 0;          // peak resident memory above the start
  double secondPassMs = 0;  // a layout pass that changes nothing (check boxes only)
  unsigned long long secondPassCalls = 0;
  unsigned long long secondPassMeasurements = 0;
};

// Both peers show their items in a window of the same size, 640 × 480 pixels.
constexpr double kWidth = 9600, kHeight = 7200;
constexpr int kColumns = 4;
constexpr double kSpacing = 300;
constexpr double kColumnWidth = (kWidth - 120) / kColumns;

// The steps of a list control's layout pass for every box: position, colours, font,
// fitted caption, enabled state, tooltip, value. The rows that do not fit the frame lie
// below its edge, as in the control.
void LayoutPass(kv::host::UserControlSurface& s, kv::host::ControlArray<kv::host::CheckBox>& boxes,
                const kv::Ref<kv::Font>& font, int n) {
  const int rows = (n + kColumns - 1) / kColumns;
  for (int i = 1; i <= n; ++i) {
    kv::host::CheckBox& box = boxes[static_cast<int16_t>(i)];
    const int row = (i - 1) % rows, col = (i - 1) / rows;
    box.Move(kColumnWidth * col + 60, row * kSpacing + kSpacing, kColumnWidth);
    box.SetBackColor(kv::color::ButtonFace);
    box.SetForeColor(kv::color::ButtonText);
    box.SetFont(font);
    const std::string caption = "Item " + std::to_string(i);
    const std::string fitted = kv::FitCaption(caption, static_cast<int16_t>(box.Width()),
                                              [&](std::string_view t) { return s.TextWidth(t); });
    if (fitted != box.Caption()) box.SetCaption(fitted);
    if (!box.Enabled()) box.SetEnabled(true);
    box.SetToolTipText(caption);
    box.SetValue(i % 3 == 0 ? 1 : 0);
  }
}

void Paint(QWidget* w) {
  w->show();
  w->repaint();
  QCoreApplication::processEvents();
}

Result CheckBoxes(int n) {
  kv::qt::QtPlatform platform;
  const long base = StatusKb("VmRSS");
  Result r;
  const auto start = Clock::now();
  {
    auto s = platform.CreateUserControl(kWidth, kHeight);
    auto frame = s->CreateFrame(*s, {0, 0, kWidth, kHeight});
    auto boxes = s->CreateCheckBoxArray(*frame, {120, 240, 1215, 255});
    auto font = kv::Font::Create();
    for (int i = 1; i <= n; ++i) boxes.Load(static_cast<int16_t>(i));
    LayoutPass(*s, boxes, font, n);
    for (int i = 1; i <= n; ++i) boxes[static_cast<int16_t>(i)].SetVisible(true);
    Paint(kv::qt::QtPlatform::WidgetOf(*s));
    r.buildMs = Ms(Clock::now() - start);
    r.peakKb = StatusKb("VmHWM") - base;

    const auto calls = platform.Counter().widgetCalls;
    const auto measured = platform.TextMeasurements();
    const auto second = Clock::now();
    LayoutPass(*s, boxes, font, n);
    r.secondPassMs = Ms(Clock::now() - second);
    r.secondPassCalls = platform.Counter().widgetCalls - calls;
    r.secondPassMeasurements = platform.TextMeasurements() - measured;
  }
  return r;
}

Result ListWidget(int n) {
  kv::qt::QtPlatform::Application();
  const long base = StatusKb("VmRSS");
  Result r;
  const auto start = Clock::now();
  {
    QListWidget list;
    list.resize(640, 480);
    for (int i = 1; i <= n; ++i) {
      auto* item = new QListWidgetItem(QString("Item %1").arg(i), &list);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(i % 3 == 0 ? Qt::Checked : Qt::Unchecked);
      item->setToolTip(item->text());
    }
    Paint(&list);
    r.buildMs = Ms(Clock::now() - start);
    r.peakKb = StatusKb("VmHWM") - base;
  }
  return r;
}

// Qt's one-time costs (fonts, style, the first window) are paid before measuring.
void WarmUp() {
  kv::qt::QtPlatform platform;
  auto s = platform.CreateUserControl(3000, 3000);
  auto box = s->CreateCheckBox(*s, {0, 0, 1500, 255});
  box->SetCaption("warm");
  s->TextWidth("warm");
  Paint(kv::qt::QtPlatform::WidgetOf(*s));
  QListWidget list;
  list.addItem("warm");
  Paint(&list);
}

int RunCase(const std::string& name, int n) {
  WarmUp();
  const Result r = name == "checkboxes" ? CheckBoxes(n) : ListWidget(n);
  std::printf("%f %ld %f %llu %llu\n", r.buildMs, r.peakKb, r.secondPassMs, r.secondPassCalls,
              r.secondPassMeasurements);
  return 0;
}

bool Spawn(const char* self, const char* name, int n, Result& r) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const std::string count = std::to_string(n);
  char* argv[] = {const_cast<char*>(self), const_cast<char*>("--case"), const_cast<char*>(name),
                  const_cast<char*>(count.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return false;
  }
  std::string out;
  char buffer[256];
  for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, got);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         std::sscanf(out.c_str(), "%lf %ld %lf %llu %llu", &r.buildMs, &r.peakKb, &r.secondPassMs,
                     &r.secondPassCalls, &r.secondPassMeasurements) == 5;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc == 4 && std::strcmp(argv[1], "--case") == 0) return RunCase(argv[2], std::atoi(argv[3]));

  std::printf("%6s | %21s | %21s | %15s | %31s\n", "N", "check boxes: ms / kB",
              "QListWidget: ms / kB", "ratio: time / kB", "unchanged pass: ms / Qt / texts");
  for (int n : {100, 1000, 10000}) {
    Result boxes, list;
    if (!Spawn("/proc/self/exe", "checkboxes", n, boxes) ||
        !Spawn("/proc/self/exe", "listwidget", n, list)) {
      std::fprintf(stderr, "a measurement failed for N = %d\n", n);
      return 1;
    }
    std::printf("%6d | %9.1f / %9ld | %9.1f / %9ld | %6.1f / %6.1f | %12.2f / %6llu / %6llu\n", n,
                boxes.buildMs, boxes.peakKb, list.buildMs, list.peakKb,
                boxes.buildMs / list.buildMs,
                list.peakKb > 0 ? static_cast<double>(boxes.peakKb) / list.peakKb : 0.0,
                boxes.secondPassMs, boxes.secondPassCalls, boxes.secondPassMeasurements);
  }
  return 0;
}
