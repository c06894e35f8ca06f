// A console tour of the item model: builds a check collection and an option collection,
// prints every event they raise, and shows a failure that a collection traps and reports
// in its error box (printed here, since a console has no window for it).
#include <iostream>
#include <string>

#include "common/Error.h"
#include "common/VersionInfo.h"
#include "common/host/Dialogs.h"
#include "items/CheckCol.h"
#include "items/OptionCol.h"

namespace {

// Message boxes for a console: printed, answered with their default button.
class ConsoleDialogs : public kv::host::Dialogs {
 public:
  // Prints the title, falling back to kv::version::Title when none is given, then the style and
  // the prompt. It answers with whatever DefaultAnswer gives for the style, so nothing waits for
  // input. Each CR or CR LF in the prompt starts a new boxed line: "A\r\nB" prints "A" and "B" on
  // two lines, each after "  | ".
  kv::host::Answer MsgBox(std::string_view prompt, int32_t style,
                          std::optional<std::string_view> title) override {
    const kv::host::Answer answer = kv::host::DefaultAnswer(style);
    std::cout << "  +-- message box \"" << title.value_or(kv::version::Title) << "\", style " << style
              << "\n  | ";
    for (size_t i = 0; i < prompt.size(); ++i) {
      if (prompt[i] != '\r') {
        std::cout << prompt[i];
        continue;
      }
      // Skipping the LF keeps CR LF to one line break, while a lone CR still breaks the line.
      if (i + 1 < prompt.size() && prompt[i + 1] == '\n') ++i;  // CR LF is one line break
      std::cout << "\n  | ";
    }
    std::cout << "\n  +-- answered with button " << static_cast<int>(answer) << "\n";
    return answer;
  }
  // Every input box is answered with its default text; the prompt and title are ignored.
  std::string InputBox(std::string_view, std::string_view, std::string_view def) override {
    return std::string(def);
  }
};

class PrintingCheckListener : public kv::CheckColListener {
 public:
  void ItemAdded(kv::CheckItem& e) override {
    std::cout << "  CheckCol.ItemAdded(\"" << e.Caption() << "\", ControlIndex " << e.ControlIndex()
              << ")\n";
  }
  void ItemRemoved(int32_t ci) override { std::cout << "  CheckCol.ItemRemoved(" << ci << ")\n"; }
  void Refresh() override { std::cout << "  CheckCol.Refresh\n"; }
  void Cleared() override { std::cout << "  CheckCol.Cleared\n"; }
};

class PrintingOptionListener : public kv::OptionColListener {
 public:
  void ItemAdded(kv::OptionItem& e) override {
    std::cout << "  OptionCol.ItemAdded(\"" << e.Caption() << "\")\n";
  }
  void ItemRemoved(int32_t ci) override { std::cout << "  OptionCol.ItemRemoved(" << ci << ")\n"; }
  void Refresh(int16_t s) override { std::cout << "  OptionCol.Refresh(NewSelect " << s << ")\n"; }
  void Cleared() override { std::cout << "  OptionCol.Cleared\n"; }
};

}  // namespace

int main() {
  ConsoleDialogs dialogs;

  std::cout << "Check collection\n";
  // Both collections get the console dialogs, so any error box they raise is printed by MsgBox
  // above.
  auto checks = kv::CheckCol::Create(dialogs);
  PrintingCheckListener checkEvents;
  // The listener is attached before the first Add, so every ItemAdded event below is printed.
  checks->AddListener(&checkEvents);
  for (const char* c : {"Apples", "Pears", "Plums"}) checks->Add(c);
  checks->Item(2)->SetChecked(true);
  std::cout << "  CheckedCount = " << checks->CheckedCount() << "\n";
  // The lookups pass a caption in other letter cases than it was added with; the printed index and
  // position show how the collection matches them.
  std::cout << "  Index(\"PEARS\") = " << checks->Index(kv::Variant("PEARS")) << "\n";
  checks->Remove(1);
  std::cout << "  after Remove(1): Count = " << checks->Count() << ", Pears is at "
            << checks->FindItem(kv::Variant("pears"))->Index() << "\n";
  std::cout << "A trapped failure: Remove(7)\n";
  // With two items left, 7 is out of range. The collection traps this failure itself and shows it
  // through dialogs.MsgBox, so it prints as a message box and nothing is thrown here.
  checks->Remove(7);
  std::cout << "An error that reaches the caller: FindItem with SearchValue 4\n";
  try {
    // Unlike Remove(7), this failure is raised as kv::Error to the caller, so it has to be caught
    // here.
    checks->FindItem(kv::Variant("x"), 4);
  } catch (const kv::Error& e) {
    std::cout << "  error " << e.Number() << ": " << e.Description() << "\n";
  }
  checks->Clear();

  std::cout << "\nOption collection\n";
  auto options = kv::OptionCol::Create(dialogs);
  PrintingOptionListener optionEvents;
  options->AddListener(&optionEvents);
  for (const char* c : {"Small", "Medium", "Large"}) options->Add(c);
  options->Item(2)->SetSelected(true);
  // Selecting Large right after Medium shows, in the next line, whether Medium stays selected.
  options->Item(3)->SetSelected(true);
  std::cout << "  Medium selected: " << (options->Item(2)->Selected() ? "yes" : "no")
            << ", Large selected: " << (options->Item(3)->Selected() ? "yes" : "no") << "\n";
  options->Clear();
  // The listeners are locals declared after the collections, so they are destroyed first.
  // Detaching them here keeps the collections from holding pointers to dead listeners.
  checks->RemoveListener(&checkEvents);
  options->RemoveListener(&optionEvents);
  return 0;
}
