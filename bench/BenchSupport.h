#pragma once

// What the benchmarks share: timing, resident memory, a container's property bag, and
// running one case in a child process so that its peak memory is its own.

#include <QWidget>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <unordered_map>

#include "common/PropertyBag.h"
#include "qt/QtPlatform.h"

namespace kv::bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// "VmRSS" (now) or "VmHWM" (peak) of this process, in kB.
long StatusKb(const char* field);

// A container's property bag looks its entries up by name.
class HashedBag : public PropertyBag {
 public:
  Variant ReadProperty(std::string_view name, const Variant& defaultValue) override;
  void WriteProperty(std::string_view name, const Variant& value, const Variant&) override;

 private:
  std::unordered_map<std::string, Variant> entries_;
};

// Writes the entries of n stored items, "Item 1" … "Item n" with item data 1 … n.
void WriteItems(PropertyBag& bag, int n);

// Shows and paints a window, and lets Qt handle what that posted.
void Paint(QWidget* w);

// A Qt platform whose boxes and modal forms never wait for a person.
qt::QtPlatform::Options Unattended();

// Pays Qt's one-time costs (fonts, style, the first windows of the control kinds the
// benchmarks use and of QListWidget) before anything is measured.
void WarmUp();

// Runs `run(n)` in a child process after `warmUp()` and copies its result back; false when
// the child failed. Result must be trivially copyable.
template <class Result>
bool MeasureInChild(Result (*run)(int), void (*warmUp)(), int n, Result& r) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    warmUp();
    const Result mine = run(n);
    const ssize_t written = write(fds[1], &mine, sizeof mine);
    _exit(written == static_cast<ssize_t>(sizeof mine) ? 0 : 1);
  }
  close(fds[1]);
  const ssize_t got = read(fds[0], &r, sizeof r);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return got == static_cast<ssize_t>(sizeof r) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The fastest of `runs` child-process runs of one case, by Result::Total().
template <class Result>
bool FastestInChild(Result (*run)(int), int n, int runs, Result& best) {
  for (int i = 0; i < runs; ++i) {
    Result r;
    if (!MeasureInChild(run, WarmUp, n, r)) return false;
    if (i == 0 || r.Total() < best.Total()) best = r;
  }
  return true;
}

}  // namespace kv::bench
