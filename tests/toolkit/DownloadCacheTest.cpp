/*
 * Checks that clearing the download cache empties the Download folder without touching anything
 * beside it, even where symbolic links lead out. Each test points GAME_DATA_DIR at a data folder
 * of its own, fills Download as it needs, runs the clear and then confirms that the neighbouring
 * files survive. The last test runs the clear against a second thread that keeps swapping folders
 * and links.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "toolkit/ToolsManager.h"

namespace fs = std::filesystem;

namespace {

// A data folder of its own for each test, with a few files beside the download folder.
class DownloadCache : public testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    // The process id separates parallel runs and the serial separates tests within one run.
    data = fs::temp_directory_path() /
           ("brindlewick-download-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(data);
    if (const char* dir = std::getenv("GAME_DATA_DIR")) savedDataDir = dir;
    setenv("GAME_DATA_DIR", data.c_str(), 1);
    Write(data / "prefs.json", "{}");
    Write(data / "outside" / "keep.txt", "stays");
    fs::create_directories(data / "outside" / "nested");
  }
  void TearDown() override {
    // Puts back the folder that was set before this test, so later tests do not store into one
    // that is about to be deleted.
    setenv("GAME_DATA_DIR", savedDataDir.c_str(), 1);
    fs::remove_all(data);
  }

  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void ExpectOutsideIntact() const {
    EXPECT_TRUE(fs::exists(data / "prefs.json"));
    EXPECT_TRUE(fs::exists(data / "outside" / "keep.txt"));
    EXPECT_TRUE(fs::is_directory(data / "outside" / "nested"));
  }

  fs::path data;
  fs::path download() const { return data / "Download"; }
  std::string savedDataDir;
};

TEST_F(DownloadCache, EmptiesTheFolderAndKeepsIt) {
  Write(download() / "main.bundle", "x");
  Write(download() / ".partial", "x");
  Write(download() / "Art" / "Buffs" / "3001.bundle", "x");
  ToolsManager::ClearDownloadCache();
  EXPECT_TRUE(fs::is_directory(download()));
  EXPECT_TRUE(fs::is_empty(download()));
  ExpectOutsideIntact();
}

TEST_F(DownloadCache, MissingFolderIsNoError) {
  // SetUp does not create Download, so this call meets a missing folder and must not create it
  // either.
  ToolsManager::ClearDownloadCache();
  EXPECT_FALSE(fs::exists(download()));
  ExpectOutsideIntact();
}

TEST_F(DownloadCache, LinksInsideAreRemovedAndTheirTargetsSurvive) {
  fs::create_directories(download() / "Art");
  fs::create_directory_symlink(data / "outside", download() / "folder-link");
  fs::create_symlink(data / "outside" / "keep.txt", download() / "file-link");
  // A link below a real sub-folder checks that the rule also holds deeper in the tree, not just at
  // the top level.
  fs::create_directory_symlink(data / "outside", download() / "Art" / "deep-link");
  ToolsManager::ClearDownloadCache();
  EXPECT_TRUE(fs::is_empty(download()));
  ExpectOutsideIntact();
}

TEST_F(DownloadCache, FolderThatIsItselfALinkIsLeftAlone) {
  fs::create_directory_symlink(data / "outside", download());
  ToolsManager::ClearDownloadCache();
  EXPECT_TRUE(fs::is_symlink(download()));
  ExpectOutsideIntact();
}

TEST_F(DownloadCache, FoldersSwappedForLinksWhileItRunsRemoveNothingOutside) {
  // The folder itself and a sub-folder are swapped, over and over, with links to folders outside.
  const fs::path target = data / "outside" / "many";
  constexpr int kOutsideFiles = 200;
  for (int i = 0; i < kOutsideFiles; ++i) Write(target / ("file" + std::to_string(i)), "stays");
  struct Pair {
    fs::path inside, link;
  };
  const Pair pairs[] = {{download(), data / "Download.swap"}, {download() / "Art", data / "Art.swap"}};
  // Runs when an exchange fails, for instance because the clear has just removed one side; it
  // makes the link and the folder again so that swapping can go on.
  auto rebuild = [&](const Pair& pair) {
    std::error_code ignored;
    fs::remove_all(pair.link, ignored);  // a link is removed itself, its target stays
    fs::create_directory_symlink(target, pair.link, ignored);
    fs::create_directories(pair.inside, ignored);
    std::ofstream(pair.inside / "bait.bundle") << "x";
  };
  std::atomic<bool> stop{false};
  // RENAME_EXCHANGE swaps two existing names in one atomic step, so the clear can find a folder at
  // one moment and a link under the same name at the next.
  std::thread swapper([&] {
    while (!stop)
      for (const Pair& pair : pairs)
        if (::renameat2(AT_FDCWD, pair.inside.c_str(), AT_FDCWD, pair.link.c_str(), RENAME_EXCHANGE) != 0) rebuild(pair);
  });
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < end) ToolsManager::ClearDownloadCache();
  stop = true;
  // The thread uses local variables by reference and still changes the tree, so it must end before
  // the files are counted.
  swapper.join();
  int left = 0;
  // Counts the files by name, because rebuild can reach the target through a link and leave
  // entries of its own there.
  for (int i = 0; i < kOutsideFiles; ++i) left += fs::exists(target / ("file" + std::to_string(i)));
  EXPECT_EQ(left, kOutsideFiles);
  ExpectOutsideIntact();
}

}  // namespace
