// kvforms: the container program. Opens a form file of CheckList and OptionList controls,
// shows it in run or design mode, and prints every event the controls raise. Without a
// display it renders the form off screen, runs the scripted session given on the command
// line, prints the log and ends.

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string>

#include "ContainerWindow.h"
#include "Options.h"
#include "component/Activator.h"
#include "component/ComponentFile.h"
#include "forms/FormError.h"
#include "forms/FormReader.h"
#include "forms/ScriptRunner.h"
#include "qt/QtPlatform.h"
#include "registry/RegistryStore.h"

namespace {

using namespace kv;
using namespace kv::forms;

// Whether there is a screen to show a window on.
bool Headless(const Options& o) {
  if (o.headless) return true;
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  if (qpa && (std::string(qpa) == "offscreen" || std::string(qpa) == "minimal")) return true;
  return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

// Makes sure the registry names a component file that loads, registering `module` (the one
// this program was built with, unless told otherwise) when it does not.
bool EnsureRegistered(component::Activator& activator, const std::string& module,
                      std::string& error) {
  com::ComPtr<com::IUnknown> probe;
  if (com::Succeeded(
          activator.CreateInstance("KvLists.CheckList", com::IID_IUnknown, probe.PutVoid())))
    return true;
  const auto file = component::ComponentFile::Open(module, error);
  if (!file) return false;
  if (file->RegisterServer() != com::S_OK) {
    error = module + " did not register itself";
    return false;
  }
  return true;
}

// Qt's warnings go to standard error, except the off-screen platform's remarks about what
// it cannot do, which say nothing about the form.
void QuietQt(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.contains("propagateSizeHints") || message.startsWith("QStandardPaths:")) return;
  std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << "\n";
}

// Prints log lines to standard output and the event pane; a run of the same line (the
// ItemAdded of every item a control loads) is told once with its count.
class Printer {
 public:
  explicit Printer(ContainerWindow*& window) : window_(window) {}
  ~Printer() { Flush(); }
  void Line(const std::string& line) {
    if (line == last_) {
      ++repeats_;
      return;
    }
    Flush();
    Emit(line);
    last_ = line;
  }
  void Flush() {
    if (repeats_) Emit("    … and " + std::to_string(repeats_) + " more of the same");
    repeats_ = 0;
    last_.clear();
  }

 private:
  void Emit(const std::string& line) {
    std::cout << line << std::endl;
    if (window_) window_->Note(line);
  }
  ContainerWindow*& window_;
  std::string last_;
  int repeats_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const auto error = Options::Parse(argc, argv, options)) {
    std::cerr << "kvforms: " << *error << "\n" << Options::Usage();
    return 1;
  }
  if (options.help) {
    std::cout << Options::Usage();
    return 0;
  }
  const bool headless = Headless(options);
  if (headless) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQt);

  // A form that cannot be read ends the program before any window opens.
  FormDocument form;
  if (!options.form.empty()) {
    try {
      form = FormReader::ReadFile(options.form);
    } catch (const FormError& e) {
      std::cerr << "kvforms: " << e.what() << "\n";
      return 2;
    }
  } else {
    form.caption = "Form1";
    form.width = 7200;
    form.height = 4800;
    options.design = true;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("kvforms");
  RegistryStore registry;
  qt::QtPlatform::Options platformOptions;
  platformOptions.registry = &registry;
  // The component places its windows in pixels of 15 twips, as the embedding protocol has
  // them; the platform measures with the same scale.
  platformOptions.logicalDpi = 96;
  qt::QtPlatform platform(platformOptions);
  component::Activator activator(registry);
  std::string error;
  if (!EnsureRegistered(activator, options.component.empty() ? KVLISTS_MODULE : options.component,
                        error)) {
    std::cerr << "kvforms: cannot use the component: " << error << "\n";
    return 2;
  }

  EventLog log;
  ContainerWindow* shown = nullptr;
  Printer printer(shown);
  log.SetListener([&](const std::string& line) { printer.Line("  " + line); });
  ContainerWindow window(platform, activator, log);
  shown = &window;
  window.say = [&](const std::string& line) { printer.Line(line); };
  window.SetPagePicture(options.pagePng);
  // The window is up before the controls come: each control's window is then shown on
  // its own as it is placed, and hears Show there.
  window.show();
  window.Settle();
  printer.Line("> open " + (options.form.empty() ? std::string("a new form") : options.form) +
               (options.design ? " in design mode" : " in run mode"));
  try {
    window.Open(form, options.form, options.design);
  } catch (const FormError& e) {
    printer.Flush();
    std::cerr << "kvforms: " << e.what() << "\n";
    return 2;
  }
  window.Settle();

  int status = 0;
  const auto session = [&] {
    if (!options.script.empty()) {
      ScriptRunner runner(window.Host(), &window, [&](const std::string& l) { printer.Line(l); });
      if (runner.Run(options.script) > 0) status = 3;
    }
    window.Settle();
    printer.Flush();
    const auto picture = [&](const QPixmap& p, const std::string& path) {
      if (path.empty()) return;
      if (p.save(QString::fromStdString(path))) {
        std::cout << "wrote " << path << std::endl;
      } else {
        std::cerr << "kvforms: cannot write " << path << "\n";
        status = 2;
      }
    };
    picture(window.Canvas()->grab(), options.png);
    picture(window.grab(), options.windowPng);
  };

  if (headless || options.quit) {
    session();
    shown = nullptr;
    return status;
  }
  QTimer::singleShot(0, &window, session);
  const int code = QApplication::exec();
  shown = nullptr;
  return code ? code : status;
}
