/*
 * Runs PlayerPrefs against its file and checks what is left on disk as well as what the getters
 * answer. The fixture deletes the store's files and then calls Reload, so that a test starts empty
 * both on disk and in memory; inside a test, Reload stands for a restart. Many tests plant a
 * broken or odd file, make a change, and then look for the original either at Aside or still in
 * place at File.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/base/Paths.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

fs::path File() { return engine::Paths::PersistentDataPath() / "prefs.json"; }
fs::path Aside(const std::string& suffix = "") { return fs::path(File()) += ".unreadable" + suffix; }

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Every file of the store, and whatever a test planted beside it.
void RemoveStoreFiles() {
  std::error_code ignored;
  // Matching by prefix takes set-aside and temporary files too, but a test that makes a file of
  // another name, such as victim.txt, must remove it itself. A link is deleted without touching
  // its target.
  for (const auto& entry : fs::directory_iterator(File().parent_path(), ignored))
    if (entry.path().filename().string().rfind("prefs.json", 0) == 0) fs::remove_all(entry.path(), ignored);
}

class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(File().parent_path());
    RemoveStoreFiles();
    PlayerPrefs::Reload();
  }
  void TearDown() override {
    RemoveStoreFiles();
    PlayerPrefs::Reload();
  }
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
  PlayerPrefs::SetInt("ButtonMonster", 1);
  PlayerPrefs::SetString("LoginState", "Store");
  PlayerPrefs::Reload();  // as a new start of the app
  EXPECT_EQ(PlayerPrefs::GetInt("ButtonMonster"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("LoginState"), "Store");
  EXPECT_TRUE(PlayerPrefs::HasKey("LoginState"));
  EXPECT_FALSE(fs::exists(fs::path(File()) += ".tmp"));
}

TEST_F(PlayerPrefsTest, DefaultsForMissingKeysAndWrongKinds) {
  PlayerPrefs::SetString("Name", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Name", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetString("Missing", "none"), "none");
  EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::SetInt("B", 2);
  PlayerPrefs::DeleteKey("A");
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_TRUE(PlayerPrefs::HasKey("B"));
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PlayerPrefsTest, UnreadableFileReadsEmptyAndIsKeptAside) {
  Write(File(), "{not json");
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_EQ(Read(File()), "{not json") << "a failed read writes nothing";
  // The failed read alone moved nothing; this first change sets the broken file aside and puts a
  // new one in its place.
  PlayerPrefs::SetInt("A", 5);
  EXPECT_EQ(Read(Aside()), "{not json");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 5);
}

TEST_F(PlayerPrefsTest, WhatIsNotARegularFileIsKeptAsideNotReplaced) {
  // In the file's place: a socket (no one can open it), a FIFO (opening it would wait for a
  // writer) and a folder (it opens but every read fails).
  struct Case {
    const char* what;
    std::function<int()> plant;  // answers a descriptor to close afterwards, or -1
    bool (*kind)(const fs::path&);
  };
  const Case cases[] = {
      {"socket",
       [] {
         int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The array sun_path is small and fixed, so the store's path must fit in it; a longer one
         // is cut and the socket lands elsewhere.
         std::snprintf(address.sun_path, sizeof address.sun_path, "%s", File().c_str());
         EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         return fd;
       },
       [](const fs::path& p) { return fs::is_socket(p); }},
      {"fifo", [] { EXPECT_EQ(::mkfifo(File().c_str(), 0600), 0); return -1; },
       [](const fs::path& p) { return fs::is_fifo(p); }},
      {"folder", [] { fs::create_directories(File() / "inside"); return -1; },
       [](const fs::path& p) { return fs::is_directory(p); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Without this the kind planted before would still hold the first set-aside name, and Aside()
    // would lead to the wrong file.
    RemoveStoreFiles();
    int fd = test.plant();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_EQ(PlayerPrefs::GetInt("A", 3), 3);
    PlayerPrefs::SetInt("A", 5);
    EXPECT_TRUE(test.kind(Aside()));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 5);
    if (fd >= 0) ::close(fd);
  }
}

TEST_F(PlayerPrefsTest, ReadErrorIsKeptAndNothingIsWrittenOverIt) {
  // A file that opens and then fails to read: the link leads to memory that is not mapped.
  fs::create_symlink("/proc/self/mem", File());
  // Opening follows the link and works, but reading at address 0 fails. Unlike the folder above,
  // this file must stay in place and not be set aside.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("A", 3), 3);
  PlayerPrefs::SetInt("A", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 5) << "the value is kept in memory";
  EXPECT_TRUE(fs::is_symlink(File())) << "what could not be read is not written over";
  EXPECT_FALSE(fs::exists(Aside()));
  fs::remove(File());
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 5);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 5) << "written once the file could be read";
}

TEST_F(PlayerPrefsTest, FileThatCannotBeOpenedNowIsKeptAndReadAgain) {
  PlayerPrefs::SetInt("Old", 7);
  // Drops the values in memory; otherwise the read below could be answered without opening the
  // file.
  PlayerPrefs::Reload();
  // No descriptors left: the file is there but cannot be opened for a moment.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit low = saved;
  // Lowers the soft limit alone, since a process without privileges may raise it again up to the
  // unchanged hard limit.
  low.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> held;
  // Opens until open fails, which leaves the store no descriptor. These must be closed before the
  // checks below, which open files themselves.
  for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
  EXPECT_EQ(PlayerPrefs::GetInt("Old", -1), -1);
  PlayerPrefs::SetInt("New", 1);
  for (int fd : held) ::close(fd);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

  EXPECT_FALSE(fs::exists(Aside()));
  // New is in memory alone at this point. The next access reads the file, bringing Old back, and
  // must keep New beside it.
  EXPECT_EQ(nlohmann::json::parse(Read(File())), nlohmann::json({{"Old", 7}})) << "not written over";
  EXPECT_EQ(PlayerPrefs::GetInt("Old"), 7) << "read again at the next access";
  EXPECT_EQ(PlayerPrefs::GetInt("New"), 1);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("Old"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("New"), 1) << "the change held back is written then";
}

TEST_F(PlayerPrefsTest, EveryFileSetAsideIsKeptAndAFailedSetAsideStopsTheWrite) {
  Write(File(), "first broken");
  PlayerPrefs::Reload();
  PlayerPrefs::SetInt("A", 1);
  Write(File(), "second broken");
  PlayerPrefs::Reload();
  PlayerPrefs::SetInt("B", 2);
  // The plain name counts as the first, so numbering goes on at .2, and the loop below fills .3 up
  // to maxFilesSetAside.
  EXPECT_EQ(Read(Aside()), "first broken");
  EXPECT_EQ(Read(Aside(".2")), "second broken");

  // Every name it could be set aside under is taken: the original stays as it is.
  for (int i = 3; i <= PlayerPrefs::maxFilesSetAside; ++i) Write(Aside("." + std::to_string(i)), "taken");
  Write(File(), "third broken");
  PlayerPrefs::Reload();
  PlayerPrefs::SetInt("C", 3);
  EXPECT_EQ(Read(File()), "third broken");
  EXPECT_EQ(PlayerPrefs::GetInt("C"), 3);
}

TEST_F(PlayerPrefsTest, DeeplyNestedFileIsKeptAsideLikeAnUnreadableOne) {
  // This is valid JSON with arrays 80000 deep, so it is refused for its depth and not for its
  // syntax.
  const std::string deep = "{\"A\":1,\"deep\":" + std::string(80000, '[') + std::string(80000, ']') + "}";
  Write(File(), deep);
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  PlayerPrefs::SetInt("B", 2);
  PlayerPrefs::SetInt("C", 3);
  EXPECT_EQ(Read(Aside()), deep);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("C"), 3);

  // Nesting within the bound is kept as it is.
  Write(File(), "{\"A\":1,\"nested\":{\"list\":[[1,2],[3]]}}");
  PlayerPrefs::Reload();
  // A change makes the store write its file anew, so the nested value has to be carried over from
  // what was read.
  PlayerPrefs::SetInt("B", 2);
  EXPECT_EQ(nlohmann::json::parse(Read(File()))["nested"]["list"][0][1], 2);
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsRefusedAndTheStoreStaysWritable) {
  // A lone Latin-1 byte, a surrogate, an overlong slash.
  for (const char* broken : {"caf\xe9", "\xed\xa0\x80", "\xc0\xaf"}) {
    EXPECT_NO_THROW(PlayerPrefs::SetString("Name", broken));
    // A refused text is not kept in memory either, so it cannot spoil a later write.
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
  }
  EXPECT_NO_THROW(PlayerPrefs::SetInt("bad\xff key", 1));
  EXPECT_FALSE(PlayerPrefs::HasKey("bad\xff key"));
  // The last character is U+FFFD, often the mark of a failed decoding but itself valid UTF-8, so
  // it must be accepted.
  PlayerPrefs::SetString("Name", "caf\xc3\xa9 \xef\xbf\xbd");
  PlayerPrefs::SetInt("B", 2);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "caf\xc3\xa9 \xef\xbf\xbd");
  EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);
}

TEST_F(PlayerPrefsTest, IntThatDoesNotFitReadsAsTheDefault) {
  Write(File(), R"({"Big":3000000000,"Small":-3000000000,"Huge":18446744073709551615,"Edge":2147483647})");
  PlayerPrefs::Reload();
  // Cut to 32 bits, 3000000000 would read as -1294967296; the default shows that the range is
  // checked. Edge is the largest int and still fits.
  EXPECT_EQ(PlayerPrefs::GetInt("Big", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("Small", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("Huge", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("Edge", -1), 2147483647);
}

TEST_F(PlayerPrefsTest, PlantedLinkAtATemporaryNameIsNotFollowed) {
  const fs::path victim = File().parent_path() / "victim.txt";
  Write(victim, "precious");
  fs::create_symlink(victim, fs::path(File()) += ".tmp");
  PlayerPrefs::SetInt("A", 1);
  EXPECT_EQ(Read(victim), "precious");
  // The status is taken without following links, so a planted link moved into the store's place
  // would fail here even if it led to a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
  fs::remove(victim);
}

TEST_F(PlayerPrefsTest, ConcurrentProcessesKeepEveryKeyAndReadersSeeWholeFiles) {
  constexpr int kWriters = 4, kWrites = 40;
  // The file must exist before the reader starts: a missing one reads as empty text, which is not
  // valid JSON. For the same reason a write must not leave a moment without the file.
  PlayerPrefs::SetInt("Start", 1);
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child drops the values inherited from the parent. It ends with _exit so that it runs
      // neither the remaining tests nor the parent's exit handlers.
      PlayerPrefs::Reload();
      for (int i = 0; i < kWrites; ++i)
        PlayerPrefs::SetString("w" + std::to_string(w) + "." + std::to_string(i), std::string(20, 'x'));
      ::_exit(0);
    }
    children.push_back(pid);
  }
  const fs::path writersDone = File().parent_path() / "writers-done";
  pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    // Reads the live file until the writers end; a broken read ends it with 1.
    while (!fs::exists(writersDone))
      if (!nlohmann::json::accept(Read(File()))) ::_exit(1);
    ::_exit(0);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Made after the last writer has ended, so the reader keeps checking for as long as writes go
  // on.
  Write(writersDone, "");
  int readerStatus = 0;
  ASSERT_EQ(::waitpid(reader, &readerStatus, 0), reader);
  EXPECT_TRUE(WIFEXITED(readerStatus) && WEXITSTATUS(readerStatus) == 0) << "a reader saw a broken file";

  // The 4 x 40 = 160 keys are there only if a write merges with what other processes stored
  // instead of putting back its own older view.
  PlayerPrefs::Reload();
  int missing = 0;
  for (int w = 0; w < kWriters; ++w)
    for (int i = 0; i < kWrites; ++i) missing += !PlayerPrefs::HasKey("w" + std::to_string(w) + "." + std::to_string(i));
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Start"), 1);
  fs::remove(writersDone);
  for (const auto& entry : fs::directory_iterator(File().parent_path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}
