// The clean-up of the download folder.

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/base/Paths.h"
#include "toolkit/ToolsManager.h"

namespace fs = std::filesystem;

void ToolsManager::ClearDownloadCache() {
  const fs::path folder = engine::Paths::PersistentDataPath() / "Download";
  std::error_code error;
  // A link in place of the folder would lead out of the data folder: leave it alone.
  if (!fs::is_directory(fs::symlink_status(folder, error))) return;

  // Entries are judged by their own status, never a link's target: a link to a
  // folder is removed as a file, and remove_all does not follow links either.
  std::vector<fs::path> files, folders;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code statusError;
    if (fs::is_directory(it->symlink_status(statusError)))
      folders.push_back(it->path());
    else
      files.push_back(it->path());
  }
  // What cannot be removed stays; the next clean-up tries again.
  for (const fs::path& file : files) fs::remove(file, error);
  for (const fs::path& sub : folders) fs::remove_all(sub, error);
}
