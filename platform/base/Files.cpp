/*
 * Wraps POSIX descriptors in an owning handle and builds whole-file reading and writing on it.
 * Reading goes through OpenRegularFile, which checks the type of what it opened before handing it
 * out. Both writers put the full text in a temporary file beside the target, then rename or link
 * it into place, so only complete text appears under the target's name. System call failures come
 * back as a status or an error text made from errno.
 */
#include "platform/base/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  // Without this check, assigning a handle to itself would close the descriptor it is meant to
  // keep.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

int FileHandle::Release() { return std::exchange(fd_, -1); }

OpenedFile OpenRegularFile(const std::filesystem::path& path, int flags, mode_t mode) {
  OpenedFile opened;
  // Not blocking while it opens: a FIFO would wait for a peer here.
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) {
    // Saved first, because stat may overwrite errno. stat only sorts the failure: a folder opened
    // for writing fails with EISDIR and becomes NotRegular.
    opened.error = errno;
    struct stat st {};
    if (opened.error == ENOENT)
      opened.status = FileStatus::Missing;
    else if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      opened.status = FileStatus::NotRegular;
    else
      opened.status = FileStatus::Unavailable;
    return opened;
  }
  opened.handle = FileHandle(fd);
  struct stat st {};
  // Asks the descriptor, not the path, so the answer is about the file actually opened even if the
  // path has changed since.
  if (::fstat(fd, &st) != 0) {
    opened.error = errno;
    opened.status = FileStatus::Unavailable;
  } else if (!S_ISREG(st.st_mode)) {
    opened.status = FileStatus::NotRegular;
  } else {
    opened.status = FileStatus::Opened;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return opened;
  }
  opened.handle = FileHandle();
  return opened;
}

FileText ReadRegularFile(const std::filesystem::path& path) {
  FileText file;
  OpenedFile opened = OpenRegularFile(path, O_RDONLY);
  file.status = opened.status;
  file.error = opened.error;
  if (opened.status != FileStatus::Opened) return file;
  char buffer[65536];
  for (;;) {
    ssize_t count = ::read(opened.handle.get(), buffer, sizeof buffer);
    if (count > 0) {
      file.text.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
      return file;
    } else if (errno != EINTR) {
      file.error = errno;
      file.status = FileStatus::Unavailable;
      file.text.clear();
      return file;
    }
  }
}

namespace {

bool WriteAll(int fd, std::string_view text) {
  // write may take less than it was given: if 4096 of 10000 bytes go out, the next turn offers the
  // other 5904.
  while (!text.empty()) {
    ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace

namespace {

// A flushed temporary file beside path holding text; its name, or empty (with error).
std::string WriteTemporary(const std::filesystem::path& path, std::string_view text, std::string& error) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  // mkostemp fills in the six X in place, so temp then holds the real name. Sharing the target's
  // folder lets rename and link work within one filesystem.
  std::string temp = path.string() + ".tmp-XXXXXX";
  FileHandle out(::mkostemp(temp.data(), O_CLOEXEC));
  if (!out) {
    error = "cannot create a temporary file: " + FileErrorText(FileStatus::Unavailable, errno);
    return {};
  }
  // The text must reach the disk before the caller publishes the name. Release keeps the
  // destructor from closing the descriptor a second time.
  if (!WriteAll(out.get(), text) || ::fsync(out.get()) != 0 || ::close(out.Release()) != 0) {
    error = "cannot write: " + FileErrorText(FileStatus::Unavailable, errno);
    ::unlink(temp.c_str());
    return {};
  }
  return temp;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view text, std::string& error) {
  const std::string temp = WriteTemporary(path, text, error);
  if (temp.empty()) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace the file: " + FileErrorText(FileStatus::Unavailable, errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

CreateOutcome CreateFileOnce(const std::filesystem::path& path, std::string_view text, std::string& error) {
  const std::string temp = WriteTemporary(path, text, error);
  if (temp.empty()) return CreateOutcome::Failed;
  // link, unlike rename, never replaces what stands at path.
  const int linked = ::link(temp.c_str(), path.c_str());
  // Kept before unlink can change errno. After a successful link, unlink drops only the temporary
  // name and the file stays under path.
  const int linkError = errno;
  ::unlink(temp.c_str());
  if (linked == 0) return CreateOutcome::Created;
  if (linkError == EEXIST) return CreateOutcome::Existing;
  error = "cannot create the file: " + FileErrorText(FileStatus::Unavailable, linkError);
  return CreateOutcome::Failed;
}

std::string FileErrorText(FileStatus status, int error) {
  if (status == FileStatus::NotRegular) return "it is not a regular file";
  return error ? std::strerror(error) : "unknown error";
}

}  // namespace engine
