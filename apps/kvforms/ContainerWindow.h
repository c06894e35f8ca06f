#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "forms/EventLog.h"
#include "forms/FormHost.h"
#include "forms/UserInput.h"

class QAction;
class QPlainTextEdit;
class QScrollArea;
class QDockWidget;

namespace kv::qt {
class QtPlatform;
}

namespace kv::forms {

class DesignOverlay;
class PropertyGrid;

// The container program's window: the form with its controls in the middle, the event
// log below, and in design mode the selection over the form and the property list of the
// selected control beside it. Menus open and save forms, switch between design and run
// mode, add and delete controls, open the Items page, call a method by name and show the
// About box. It also acts out scripted sessions (UserInput) with real Qt input events.
class ContainerWindow : public QMainWindow, public UserInput {
 public:
  ContainerWindow(qt::QtPlatform& platform, component::Activator& activator, EventLog& log);
  ~ContainerWindow() override;

  // Loads and shows a form; FormError when it cannot (the form shown stays).
  void Open(const FormDocument& form, const std::string& fileName, bool design);
  // Saves the form to its file (atomically); FormError when it cannot.
  void SaveTo(const std::string& path);

  FormHost& Host() { return *host_; }
  QWidget* Canvas() const { return canvas_; }
  PropertyGrid& Grid() const { return *grid_; }
  DesignOverlay& Overlay() const { return *overlay_; }
  // Switches between design and run mode as the Form menu does.
  void SetDesign(bool design);
  // Where the property frame is written when a script opens a page; "" for nowhere.
  void SetPagePicture(std::string path) { pagePng_ = std::move(path); }
  // Prints a line in the event pane (the log's lines come there by themselves).
  void Note(const std::string& line);
  // Where the window's own messages go (saved files, pictures, refused edits): the event
  // pane unless the program routes them elsewhere as well.
  std::function<void(const std::string&)> say;
  // Reports a refused edit or a failure to the person at the screen (a message box; in an
  // unattended run the platform answers it) and in the event pane.
  void Report(const std::string& message);

  // UserInput
  std::string Click(const std::string& control, const std::string& caption) override;
  std::string Key(const std::string& control, const std::string& key) override;
  std::string Page(const std::string& control) override;
  std::string Select(const std::string& control) override;
  void Settle() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  com::HRESULT Place(com::HWND window, com::HWND parent, const com::RECT& pos);
  QWidget* WidgetOf(const std::string& control) const;
  void Tell(const std::string& line);
  void BuildMenus();
  void ModeChanged();
  void FormChanged();
  void OpenDialog();
  bool SaveDialog(bool askName);
  void InvokeDialog();
  void AddControl(const std::string& className);

  qt::QtPlatform& platform_;
  std::unique_ptr<FormHost> host_;
  QScrollArea* scroll_ = nullptr;
  QWidget* canvas_ = nullptr;
  DesignOverlay* overlay_ = nullptr;
  PropertyGrid* grid_ = nullptr;
  QPlainTextEdit* events_ = nullptr;
  QDockWidget* gridDock_ = nullptr;
  QDockWidget* eventsDock_ = nullptr;
  QAction* designAction_ = nullptr;
  QList<QAction*> designOnly_;
  std::string pagePng_;
};

}  // namespace kv::forms
