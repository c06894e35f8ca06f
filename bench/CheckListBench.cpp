// Restores a CheckList of N items from a property bag and shows it through the Qt
// platform, then checks every item from the host program; next to it Qt's own
// QListWidget with N checkable items of the same captions in a window of the same size,
// whose items are then checked one by one. Prints times, peak memory and the ratios for
// N = 100 and 1,000.
//
// A check list lays out at most 109 rows per column, so the list gets a column per 100
// items. "Show" is the control's resize handling (frame, layout pass, Resize event) and
// the window shown and painted, without the About splash that every Show flashes for up
// to a second whatever N is.

#include <QApplication>
#include <QListWidget>

#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "checklist/CheckList.h"
#include "qt/QtPlatform.h"
#include "qt/QtUser.h"

namespace {

using kv::bench::Clock;
using kv::bench::Ms;
using kv::bench::Paint;
using kv::bench::StatusKb;
using kv::bench::Unattended;
using kv::bench::WarmUp;

struct Result {
  double readMs = 0, showMs = 0, toggleMs = 0;
  long peakKb = 0;
  double Total() const { return readMs + showMs; }
};

int Columns(int n) {
  return (n + 99) / 100;
}
double WidthTwips(int n) {
  return 1800.0 * Columns(n) + 120;
}
double HeightTwips(int n) {
  return 300.0 * (n / Columns(n) + 2);
}

Result CheckList(int n) {
  kv::qt::QtPlatform platform(Unattended());
  kv::bench::HashedBag bag;
  bag.WriteProperty("Columns", kv::Variant(static_cast<int16_t>(Columns(n))), {});
  kv::bench::WriteItems(bag, n);
  const long base = StatusKb("VmRSS");
  Result r;
  const auto start = Clock::now();
  auto list = kv::CheckList::Create(platform);
  list->ReadProperties(bag);
  const auto read = Clock::now();
  kv::qt::QtUser::Resize(list->Surface(), WidthTwips(n), HeightTwips(n));
  list->Surface().SetSurfaceListener(nullptr);  // no splash
  Paint(kv::qt::QtPlatform::WidgetOf(list->Surface()));
  const auto shown = Clock::now();
  auto items = list->ListItems();
  for (int16_t i = 1; i <= items->Count(); ++i) items->Item(i)->SetChecked(true);
  QCoreApplication::processEvents();
  const auto toggled = Clock::now();
  r.readMs = Ms(read - start);
  r.showMs = Ms(shown - read);
  r.toggleMs = Ms(toggled - shown);
  r.peakKb = StatusKb("VmHWM") - base;
  list->Terminate();
  return r;
}

Result ListWidget(int n) {
  kv::qt::QtPlatform::Application();
  const long base = StatusKb("VmRSS");
  Result r;
  const auto start = Clock::now();
  QListWidget list;
  list.resize(static_cast<int>(WidthTwips(n) / 15), static_cast<int>(HeightTwips(n) / 15));
  list.setFlow(QListView::TopToBottom);
  list.setWrapping(true);
  for (int i = 1; i <= n; ++i) {
    auto* item = new QListWidgetItem(QString("Item %1").arg(i), &list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  const auto read = Clock::now();
  Paint(&list);
  const auto shown = Clock::now();
  for (int i = 0; i < list.count(); ++i) list.item(i)->setCheckState(Qt::Checked);
  QCoreApplication::processEvents();
  const auto toggled = Clock::now();
  r.readMs = Ms(read - start);
  r.showMs = Ms(shown - read);
  r.toggleMs = Ms(toggled - shown);
  r.peakKb = StatusKb("VmHWM") - base;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc == 2) {  // one case of the CheckList in this process, for a profiler
    WarmUp();
    const Result r = CheckList(std::atoi(argv[1]));
    std::printf("%.1f + %.1f ms, toggle %.1f ms, %ld kB\n", r.readMs, r.showMs, r.toggleMs,
                r.peakKb);
    return 0;
  }
  std::printf("%6s | %27s | %15s | %27s | %15s | %22s\n", "N", "CheckList: read + show ms",
              "toggle all ms", "QListWidget: fill + show ms", "toggle all ms",
              "ratio show/toggle/mem");
  for (int n : {100, 1000}) {
    Result mine, peer;
    if (!kv::bench::FastestInChild(CheckList, n, 3, mine) ||
        !kv::bench::FastestInChild(ListWidget, n, 3, peer)) {
      std::fprintf(stderr, "N = %d: a case failed\n", n);
      return 1;
    }
    const double myMs = mine.readMs + mine.showMs, peerMs = peer.readMs + peer.showMs;
    std::printf(
        "%6d | %8.1f + %6.1f = %8.1f | %15.1f | %8.1f + %6.1f = %8.1f | %15.1f | %6.1f / %6.1f / "
        "%5.1f\n",
        n, mine.readMs, mine.showMs, myMs, mine.toggleMs, peer.readMs, peer.showMs, peerMs,
        peer.toggleMs, myMs / peerMs, mine.toggleMs / peer.toggleMs,
        peer.peakKb > 0 ? double(mine.peakKb) / peer.peakKb : 0.0);
  }
  return 0;
}
