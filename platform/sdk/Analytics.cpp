#include "platform/sdk/Analytics.h"

#include <cerrno>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/base/Paths.h"

namespace engine {

namespace {

// False when the log's last line was cut off (a full disk, a writer killed mid-line).
bool EndsWithALineEnd(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size == 0) return true;
  char last = 0;
  return ::pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n';
}

}  // namespace

std::filesystem::path Analytics::LogPath() { return Paths::PersistentDataPath() / "analytics.jsonl"; }

bool Analytics::Track(std::string_view name, std::string_view json) {
  nlohmann::ordered_json event;
  event["event"] = name;
  event["properties"] = json;
  std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  const std::filesystem::path path = LogPath();
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  OpenedFile log = OpenRegularFile(path, O_RDWR | O_APPEND | O_CREAT);
  if (log.status != FileStatus::Opened) return false;
  // Writers take turns, so the end looked at is the end written after; the lock goes with the handle.
  while (::flock(log.handle.get(), LOCK_EX) != 0)
    if (errno != EINTR) return false;
  if (!EndsWithALineEnd(log.handle.get())) line.insert(line.begin(), '\n');
  // One append per event: a writer stopped midway leaves at most one cut-off line.
  ssize_t written;
  do written = ::write(log.handle.get(), line.data(), line.size());
  while (written < 0 && errno == EINTR);
  return written == static_cast<ssize_t>(line.size());
}

}  // namespace engine
