/*
 * Turns a form document into indented JSON text and stores it so that the path never holds a
 * partly written file. Serialize builds the whole text first. Save writes that text to a temporary
 * file, sets its permissions, flushes it, renames it over the target and then syncs the folder.
 */
#include "forms/FormWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "forms/FontEntry.h"
#include "forms/FormError.h"

namespace kv::forms {

using Json = nlohmann::ordered_json;

std::string FormWriter::Serialize(const FormDocument& form) {
  Json root = Json::object();
  root["kvform"] = FormDocument::Version;
  root["caption"] = form.caption;
  root["width"] = form.width;
  root["height"] = form.height;
  // A font equal to a default FontDescription is left out, so a form without a font of its own
  // writes no font member.
  if (!(form.font == FontDescription{})) root["font"] = FontEntry::ToJson(form.font);
  Json controls = Json::array();
  for (const FormControl& c : form.controls) {
    Json j = Json::object();
    j["class"] = c.className;
    j["name"] = c.name;
    j["left"] = c.left;
    j["top"] = c.top;
    j["width"] = c.width;
    j["height"] = c.height;
    if (c.properties) j["properties"] = *c.properties;
    controls.push_back(std::move(j));
  }
  root["controls"] = std::move(controls);
  // Two-space indent, non-ASCII characters written as they are, invalid UTF-8 replaced instead of
  // throwing, and a closing newline.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

namespace {

[[noreturn]] void SaveFailed(const std::string& path, const char* step, int error) {
  throw FormError({path, {}, {}, {}},
                  std::string("cannot save (") + step + "): " + std::strerror(error));
}

}  // namespace

void FormWriter::Save(const FormDocument& form, const std::string& path) {
  const std::string text = Serialize(form);
  std::string temp = path + ".saving-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) SaveFailed(path, "create a temporary file", errno);
  // errno is saved first because close and unlink may overwrite it before the message is built.
  const auto fail = [&](const char* step) {
    const int error = errno;
    close(fd);
    unlink(temp.c_str());
    SaveFailed(path, step, error);
  };
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure, so the loop cannot spin without progress.
    if (n <= 0) fail("write");
    written += static_cast<size_t>(n);
  }
  // The new file keeps the permissions of the one it replaces; a new form file is
  // readable by others like any document, whatever mkstemp chose.
  struct stat old {};
  const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (fchmod(fd, mode) != 0) fail("set permissions");
  if (fsync(fd) != 0) fail("flush");
  // Not routed through fail, which would close fd a second time.
  if (close(fd) != 0) {
    const int error = errno;
    unlink(temp.c_str());
    SaveFailed(path, "close", error);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temp.c_str());
    SaveFailed(path, "rename", error);
  }
  // Make the rename itself durable; a folder that cannot be synced still holds the file.
  std::string folder = path.substr(0, path.find_last_of('/') + 1);
  if (folder.empty()) folder = ".";
  if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

}  // namespace kv::forms
