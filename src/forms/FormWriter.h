#pragma once

#include <string>

#include "forms/FormDocument.h"

namespace kv::forms {

// Writes a form file in the format FormReader reads, members and entries in the order
// the document holds them. A form read and written again without changes gives the same
// entries; a file as this writer wrote it comes back byte for byte.
class FormWriter {
 public:
  static std::string Serialize(const FormDocument& form);
  // Writes the form to a temporary file beside `path`, flushes it to the disk and renames
  // it over `path`, so that `path` holds either the old form or the new one whatever
  // happens meanwhile. FormError naming `path` when any step fails; the old file is then
  // untouched and the temporary file removed.
  static void Save(const FormDocument& form, const std::string& path);
};

}  // namespace kv::forms
