// Restores an OptionList of N items in one column from a property bag and shows it
// through the Qt platform, next to Qt's own QListWidget with N items of the same
// captions (with an indicator and a tooltip each) in a window of the same size, and prints the time
// and the peak memory of each and their ratio for N = 100, 1,000 and 10,000.
//
// "Show" is the control's handling of its Show notification without the About splash
// that every Show flashes for up to a second whatever N is: the resize handling (frame,
// layout pass, Resize event), then the window shown and painted.
//
// Run it from a release build (it sets QT_QPA_PLATFORM=offscreen unless set):
//   cmake --preset release && cmake --build --preset release --target qt_optionlist_bench
//   ./build/release/bench/qt_optionlist_bench        (or with N: one OptionList case only)
// Runs on the team's 2-core virtual machine under a load average of 4 to 5 (fastest of
// several runs per case; the ratio at 1,000 items came out between 4.7 and 5.2):
//        N | OptionList: read + show ms / kB | QListWidget: ms / kB | ratio time / mem
//      100 |    1.6 +  2.2 =    3.8 / 2020   |        1.4 /  776   |   2.7 / 2.6
//    1,000 |   19.9 +  3.5 =   23.4 / 5644   |        4.7 / 1160   |   5.0 / 4.9
//   10,000 | 1931.1 + 38.7 = 1969.8 / 42568  |       52.6 / 4968   |  37.4 / 8.6
// Restoring N items runs a layout pass per item, so the control's time grows with N²; a
// pass over buttons that did not change asks the platform nothing, and most of the time
// at 1,000 items goes into creating and first placing the N option-button widgets.
//
// Every measurement runs in a child process of its own, so that the peak resident memory
// of one case is its own. Each case runs several times and the fastest run counts: on a
// machine shared with other work, the slower runs measure the others.

#include <QApplication>
#include <QListWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchSupport.h"
#include "optionlist/OptionList.h"
#include "qt/QtPlatform.h"
#include "qt/QtUser.h"

namespace {

using kv::bench::Clock;
using kv::bench::Ms;
using kv::bench::Paint;
using kv::bench::StatusKb;
using kv::bench::Unattended;
using kv::bench::WarmUp;

constexpr double kWidth = 4875, kHeight = 2640;  // the control's designer size

struct Result {
  double readMs = 0, showMs = 0;
  long peakKb = 0;
  double Total() const { return readMs + showMs; }
};

Result OptionList(int n) {
  kv::qt::QtPlatform platform(Unattended());
  kv::bench::HashedBag bag;
  kv::bench::WriteItems(bag, n);
  const long base = StatusKb("VmRSS");
  Result r;
  const auto start = Clock::now();
  auto list = kv::OptionList::Create(platform);
  list->ReadProperties(bag);
  const auto read = Clock::now();
  kv::qt::QtUser::Resize(list->Surface(), kWidth, kHeight);
  list->Surface().SetSurfaceListener(nullptr);  // no splash
  Paint(kv::qt::QtPlatform::WidgetOf(list->Surface()));
  const auto shown = Clock::now();
  r.readMs = Ms(read - start);
  r.showMs = Ms(shown - read);
  r.peakKb = StatusKb("VmHWM") - base;
  return r;
}

Result ListWidget(int n) {
  kv::qt::QtPlatform::Application();
  const long base = StatusKb("VmRSS");
  Result r;
  const auto start = Clock::now();
  QListWidget list;
  list.resize(static_cast<int>(kWidth / 15), static_cast<int>(kHeight / 15));
  for (int i = 1; i <= n; ++i) {
    // The same caption, indicator and tooltip as each of the control's buttons.
    auto* item = new QListWidgetItem(QString("Item %1").arg(i), &list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setToolTip(item->text());
  }
  const auto read = Clock::now();
  Paint(&list);
  r.readMs = Ms(read - start);
  r.showMs = Ms(Clock::now() - read);
  r.peakKb = StatusKb("VmHWM") - base;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc == 2) {  // one case of the OptionList in this process, for a profiler
    WarmUp();
    const Result r = OptionList(std::atoi(argv[1]));
    std::printf("%.1f + %.1f ms, %ld kB\n", r.readMs, r.showMs, r.peakKb);
    return 0;
  }
  std::printf("%6s | %34s | %26s | %16s\n", "N", "OptionList: read + show ms / kB",
              "QListWidget: ms / kB", "ratio time / mem");
  for (int n : {100, 1000, 10000}) {
    Result mine, peer;
    const int runs = n >= 10000 ? 3 : 5;
    if (!kv::bench::FastestInChild(OptionList, n, runs, mine) ||
        !kv::bench::FastestInChild(ListWidget, n, runs, peer)) {
      std::fprintf(stderr, "N = %d: a case failed\n", n);
      return 1;
    }
    const double myMs = mine.readMs + mine.showMs, peerMs = peer.readMs + peer.showMs;
    std::printf("%6d | %9.1f + %7.1f = %9.1f / %6ld | %15.1f / %6ld | %7.1f / %6.1f\n", n,
                mine.readMs, mine.showMs, myMs, mine.peakKb, peerMs, peer.peakKb, myMs / peerMs,
                peer.peakKb > 0 ? double(mine.peakKb) / peer.peakKb : 0.0);
  }
  return 0;
}
