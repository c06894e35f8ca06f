// Opens a form with one CheckList of 1,000 items and one OptionList of 10,000 items in the
// form container and shows it through the Qt platform, next to Qt's own QListWidget twice
// (1,000 checkable items and 10,000 items with an indicator, each with its tooltip) in
// windows of the same sizes, and prints the time and the peak memory of each and their
// ratio.
//
// "Open" is what the container does for a form file: read and check the JSON, create each
// control through the registry and its class factory in the component file, site it and
// restore it from its entries (ReadProperties adds the items one by one), then place its
// window on the form, show and paint it (each control's Show flashes the About splash,
// which an unattended run answers at once).
//
// Run it from a release build (it sets QT_QPA_PLATFORM=offscreen unless set):
//   cmake --preset release && cmake --build --preset release --target qt_form_open_bench
//   ./build/release/bench/qt_form_open_bench
//
// Every measurement runs in a child process of its own, so that the peak resident memory
// of one case is its own; each case runs three times and the fastest run counts.

#include <QApplication>
#include <QListWidget>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "component/Activator.h"
#include "component/ComponentFile.h"
#include "forms/FormHost.h"
#include "forms/FormReader.h"
#include "forms/FormWriter.h"
#include "qt/QtPlatform.h"
#include "registry/RegistryStore.h"

namespace {

using kv::bench::Clock;
using kv::bench::Ms;
using kv::bench::Paint;
using kv::bench::StatusKb;
namespace forms = kv::forms;
namespace fs = std::filesystem;

constexpr int kChecks = 1000, kOptions = 10000;
// The controls' places on the form, in twips.
constexpr int kCheckWidth = 9000, kCheckHeight = 6000, kOptionWidth = 4500, kOptionHeight = 6000;

struct Result {
  double readMs = 0, loadMs = 0, showMs = 0;
  long peakKb = 0;
};

// Set before the cases run in their child processes, which inherit it.
fs::path formPath;

const fs::path& FormPath() {
  return formPath;
}

// The form file: a check list in four columns and an option list in one, with all their
// settings as the container saves them.
void WriteForm() {
  forms::FormDocument form;
  form.caption = "Big lists";
  form.width = kCheckWidth + kOptionWidth + 360;
  form.height = kCheckHeight + 240;
  const auto list = [](const char* cls, const char* name, int left, int width, int height, int n,
                       int columns) {
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    p["Caption"] = name;
    p["Columns"] = columns;
    p["ListItems.Count"] = n;
    for (int i = 1; i <= n; ++i) {
      const std::string key = "ListItems(" + std::to_string(i) + ")";
      p[key + ".Caption"] = std::string(name) + " item " + std::to_string(i);
      p[key + ".ItemData"] = i;
    }
    return forms::FormControl{cls, name, left, 120, width, height, p};
  };
  form.controls.push_back(list("CheckList", "Checks", 120, kCheckWidth, kCheckHeight, kChecks, 4));
  form.controls.push_back(
      list("OptionList", "Options", kCheckWidth + 240, kOptionWidth, kOptionHeight, kOptions, 1));
  fs::create_directories(FormPath().parent_path());
  forms::FormWriter::Save(form, FormPath());
}

Result Container(int) {
  // Nothing of the case is torn down: the child process ends right after measuring, and
  // ending the controls would unload their 11,000 buttons one layout pass at a time.
  kv::qt::QtPlatform::Options o;
  o.unattended = true;
  o.logicalDpi = 96;
  auto* platform = new kv::qt::QtPlatform(o);
  auto* registry = new kv::RegistryStore();
  auto* activator = new kv::component::Activator(*registry);
  auto* log = new forms::EventLog();
  auto* canvas = new QWidget();
  const auto place = [](kv::com::HWND window, kv::com::HWND parent, const kv::com::RECT& pos) {
    QWidget* w = kv::qt::QtPlatform::WidgetOf(*static_cast<kv::host::Surface*>(window));
    w->setParent(static_cast<QWidget*>(parent));
    w->setGeometry(pos.left, pos.top, pos.right - pos.left, pos.bottom - pos.top);
    w->show();
    return kv::com::S_OK;
  };
  const long base = StatusKb("VmRSS");
  Result r;
  auto* host = new forms::FormHost(*platform, *activator, *log, place);
  const auto start = Clock::now();
  const forms::FormDocument form = forms::FormReader::ReadFile(FormPath());
  const auto read = Clock::now();
  host->Load(form, FormPath(), true);
  const auto loaded = Clock::now();
  canvas->resize(form.width / 15, form.height / 15);
  Paint(canvas);
  host->Show(canvas);
  canvas->repaint();
  QCoreApplication::processEvents();
  const auto shown = Clock::now();
  r.readMs = Ms(read - start);
  r.loadMs = Ms(loaded - read);
  r.showMs = Ms(shown - loaded);
  r.peakKb = StatusKb("VmHWM") - base;
  if (log->Lines().size() < kChecks + kOptions) std::abort();  // every ItemAdded heard
  return r;
}

Result ListWidgets(int) {
  kv::qt::QtPlatform::Application();
  const long base = StatusKb("VmRSS");
  Result r;
  const auto start = Clock::now();
  QWidget window;
  const auto fill = [&](int n, const char* name, int left, int width, int height) {
    auto* list = new QListWidget(&window);
    list->setGeometry(left / 15, 8, width / 15, height / 15);
    for (int i = 1; i <= n; ++i) {
      auto* item = new QListWidgetItem(QString("%1 item %2").arg(name).arg(i), list);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
      item->setToolTip(item->text());
    }
  };
  fill(kChecks, "Checks", 120, kCheckWidth, kCheckHeight);
  fill(kOptions, "Options", kCheckWidth + 240, kOptionWidth, kOptionHeight);
  const auto filled = Clock::now();
  window.resize((kCheckWidth + kOptionWidth + 360) / 15, (kCheckHeight + 240) / 15);
  Paint(&window);
  r.loadMs = Ms(filled - start);
  r.showMs = Ms(Clock::now() - filled);
  r.peakKb = StatusKb("VmHWM") - base;
  return r;
}

// Qt's one-time costs (fonts, style, the first window) and the component file's loading
// are paid before measuring.
void WarmUp() {
  kv::qt::QtPlatform::Application();
  QListWidget list;
  list.addItem("warm");
  Paint(&list);
  kv::RegistryStore registry;
  kv::component::Activator activator(registry);
  kv::com::ComPtr<kv::com::IUnknown> probe;
  activator.CreateInstance("KvLists.CheckList", kv::com::IID_IUnknown, probe.PutVoid());
}

bool Fastest(Result (*run)(int), Result& best) {
  for (int i = 0; i < 3; ++i) {
    Result r;
    if (!kv::bench::MeasureInChild(run, WarmUp, 0, r)) return false;
    const auto total = [](const Result& x) { return x.readMs + x.loadMs + x.showMs; };
    if (i == 0 || total(r) < total(best)) best = r;
  }
  return true;
}

}  // namespace

int main() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A registry of the benchmark's own, with the component file this program was built with.
  formPath =
      fs::temp_directory_path() / ("kvforms-bench-" + std::to_string(::getpid())) / "big.kvform";
  const fs::path dir = FormPath().parent_path();
  fs::create_directories(dir);
  setenv("KVLISTS_REGISTRY", (dir / "registry.sqlite").c_str(), 1);
  {
    std::string error;
    const auto file = kv::component::ComponentFile::Open(KVLISTS_MODULE, error);
    if (!file || file->RegisterServer() != kv::com::S_OK) {
      std::fprintf(stderr, "cannot register %s: %s\n", KVLISTS_MODULE, error.c_str());
      return 1;
    }
  }
  WriteForm();
  std::printf("form: %s, %ju bytes\n", FormPath().c_str(),
              static_cast<uintmax_t>(fs::file_size(FormPath())));
  Result mine, peer;
  const bool ok = Fastest(Container, mine) && Fastest(ListWidgets, peer);
  fs::remove_all(dir);
  if (!ok) {
    std::fprintf(stderr, "a case failed\n");
    return 1;
  }
  const double myMs = mine.readMs + mine.loadMs + mine.showMs, peerMs = peer.loadMs + peer.showMs;
  std::printf("%-44s | %9s | %8s\n", "", "ms", "kB");
  std::printf("%-44s | %9.1f | %8ld\n", "container: read + load + show the form", myMs,
              mine.peakKb);
  std::printf("%-44s | %9.1f |\n", "  read and check the form file", mine.readMs);
  std::printf("%-44s | %9.1f |\n", "  create and restore both controls", mine.loadMs);
  std::printf("%-44s | %9.1f |\n", "  place, show and paint them", mine.showMs);
  std::printf("%-44s | %9.1f | %8ld\n", "QListWidget x 2: fill + show", peerMs, peer.peakKb);
  std::printf("%-44s | %9.1f | %8.1f\n", "ratio", myMs / peerMs,
              peer.peakKb > 0 ? double(mine.peakKb) / peer.peakKb : 0.0);
  return 0;
}
