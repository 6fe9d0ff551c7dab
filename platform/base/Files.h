#pragma once
// Regular files through the system's own calls: nothing in a file's place (a FIFO,
// a device, a folder) can make the app wait or throw, and a replaced file is
// replaced whole or not at all.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine {

// Owns an open file descriptor.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int Release();

 private:
  int fd_ = -1;
};

enum class FileStatus {
  Opened,       // a regular file, open (or read)
  Missing,      // nothing at the path
  NotRegular,   // a folder, FIFO, socket or device is in the file's place
  Unavailable,  // a regular file that cannot be opened or read now (no descriptors, an I/O error)
};

struct OpenedFile {
  FileStatus status = FileStatus::Missing;
  FileHandle handle;
  int error = 0;  // errno of the failure, 0 when there is none
};

struct FileText {
  FileStatus status = FileStatus::Missing;
  std::string text;
  int error = 0;
};

// Opens path with flags (O_RDONLY, O_RDWR | O_APPEND | O_CREAT, ...) when it is, or
// becomes, a regular file; anything else is refused without waiting on it.
OpenedFile OpenRegularFile(const std::filesystem::path& path, int flags, mode_t mode = 0644);
// Reads a whole regular file.
FileText ReadRegularFile(const std::filesystem::path& path);
// Replaces path with text: written to a temporary file of its own beside it (created
// exclusively, so never through a link), flushed to disk, then renamed over path.
// On failure path is untouched and error tells why.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text, std::string& error);
// Creates path holding text unless anything stands there already: written to a
// temporary file of its own beside it, flushed to disk, then linked into place, so
// no reader sees it half written and of two processes creating it at once exactly
// one succeeds. Existing when something was there (it is left as it is); Failed,
// with error telling why, when it could not be made.
enum class CreateOutcome { Created, Existing, Failed };
CreateOutcome CreateFileOnce(const std::filesystem::path& path, std::string_view text, std::string& error);
// The system's description of an errno value, or why a status is not a file.
std::string FileErrorText(FileStatus status, int error);

}  // namespace engine
