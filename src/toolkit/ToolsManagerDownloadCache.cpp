// The clean-up of the download folder.
//
// Every step works relative to an open folder handle and never follows a link:
// folders are opened with O_NOFOLLOW, entries are judged and removed by name
// inside the folder already open. Whatever is swapped in meanwhile, a link is at
// most removed itself, and nothing outside the data folder is reached.

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "toolkit/ToolsManager.h"

namespace {

// Deeper folders than this are left (each level holds a folder handle open).
constexpr int kMaxFolderDepth = 64;

engine::FileHandle OpenFolderIn(int parent, const char* name) {
  return engine::FileHandle(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Names in the folder, its files (and links, and anything not a folder) apart
// from its sub-folders.
void ListEntries(int folder, std::vector<std::string>& files, std::vector<std::string>& folders) {
  int listing = ::dup(folder);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (!dir) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    (S_ISDIR(st.st_mode) ? folders : files).push_back(std::move(name));
  }
  ::closedir(dir);
}

// Removes the files directly in the folder, then every sub-folder with its contents.
// What cannot be removed stays; the next clean-up tries again.
void EmptyFolder(int folder, int depth) {
  std::vector<std::string> files, folders;
  ListEntries(folder, files, folders);
  for (const std::string& file : files) ::unlinkat(folder, file.c_str(), 0);
  if (depth >= kMaxFolderDepth) return;
  for (const std::string& sub : folders) {
    engine::FileHandle inside = OpenFolderIn(folder, sub.c_str());
    if (!inside) {
      // Swapped for something else since it was listed: a link goes as a file would.
      if (errno == ELOOP || errno == ENOTDIR) ::unlinkat(folder, sub.c_str(), 0);
      continue;
    }
    EmptyFolder(inside.get(), depth + 1);
    ::unlinkat(folder, sub.c_str(), AT_REMOVEDIR);
  }
}

}  // namespace

void ToolsManager::ClearDownloadCache() {
  // The data folder itself may be reached through a link of the player's; the download
  // folder below it must be a folder of its own: a link there is left alone.
  engine::FileHandle data(
      ::open(engine::Paths::PersistentDataPath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!data) return;
  engine::FileHandle download = OpenFolderIn(data.get(), "Download");
  if (!download) return;  // missing, a link or not a folder
  EmptyFolder(download.get(), 0);
}
