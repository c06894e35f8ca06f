/*
 * Shared by the benchmarks: memory figures of this process read from /proc, an in-memory property
 * bag with a stored item list, painting a widget, and a warm-up that pays Qt's one-time costs
 * before a measurement.
 */
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QListWidget>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace kv::bench {

// Reads the number after "<field>:" in /proc/self/status, so "VmRSS:   51200 kB" gives 51200;
// returns -1 when no line matches.
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, n, field) == 0 && line[n] == ':') return std::atol(line.c_str() + n + 1);
  return -1;
}

// A name never written returns the caller's default; writing the same name again replaces its
// value.
Variant HashedBag::ReadProperty(std::string_view name, const Variant& defaultValue) {
  const auto it = entries_.find(std::string(name));
  return it == entries_.end() ? defaultValue : it->second;
}

void HashedBag::WriteProperty(std::string_view name, const Variant& value, const Variant&) {
  entries_[std::string(name)] = value;
}

// Keys follow "ListItems(i).Caption" and "ListItems(i).ItemData", numbered from 1.
void WriteItems(PropertyBag& bag, int n) {
  bag.WriteProperty("ListItems.Count", Variant(static_cast<int16_t>(n)), {});
  for (int i = 1; i <= n; ++i) {
    const std::string key = "ListItems(" + std::to_string(i) + ")";
    bag.WriteProperty(key + ".Caption", Variant("Item " + std::to_string(i)), {});
    bag.WriteProperty(key + ".ItemData", Variant(static_cast<int32_t>(i)), {});
  }
}

void Paint(QWidget* w) {
  w->show();
  w->repaint();
  // Handles the events that showing and painting posted, so their cost falls inside the caller's
  // timing.
  QCoreApplication::processEvents();
}

// Options whose boxes and modal forms never wait for a person.
qt::QtPlatform::Options Unattended() {
  qt::QtPlatform::Options o;
  o.unattended = true;
  return o;
}

void WarmUp() {
  qt::QtPlatform platform(Unattended());
  auto s = platform.CreateUserControl(3000, 3000);
  auto check = s->CreateCheckBox(*s, {0, 0, 1500, 255});
  auto option = s->CreateOptionButton(*s, {0, 300, 1500, 255});
  check->SetCaption("warm");
  option->SetCaption("warm");
  s->TextWidth("warm");
  Paint(qt::QtPlatform::WidgetOf(*s));
  QListWidget list;
  list.addItem("warm");
  Paint(&list);
}

}  // namespace kv::bench
