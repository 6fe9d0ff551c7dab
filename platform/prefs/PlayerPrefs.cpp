#include "platform/prefs/PlayerPrefs.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sys/file.h>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/JsonInt.h"
#include "platform/base/Paths.h"
#include "platform/base/Utf8.h"
#include "platform/engine/Application.h"

namespace engine {

namespace {

using nlohmann::json;

// The store writes one level; a file nested deeper than this is not one of ours,
// and writing it out again would recurse as deep as it goes.
constexpr int kMaxDepth = 100;

// One change of the game's, kept until it is in the file.
struct Change {
  enum class Kind { Set, Delete, DeleteAll } kind;
  std::string key;
  json value;
};

struct Store {
  bool loaded = false;  // the file was read, found missing or found unusable
  bool unavailableLogged = false;
  json values = json::object();  // the file as last read, with the pending changes on top
  std::vector<Change> pending;   // changes not yet written
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path PrefsFile() { return Paths::PersistentDataPath() / "prefs.json"; }

void Apply(json& values, const Change& change) {
  switch (change.kind) {
    case Change::Kind::Set: values[change.key] = change.value; break;
    case Change::Kind::Delete: values.erase(change.key); break;
    case Change::Kind::DeleteAll: values = json::object(); break;
  }
}

json WithPending(json values, const Store& s) {
  for (const Change& change : s.pending) Apply(values, change);
  return values;
}

// What is in the file now.
struct FileValues {
  enum class State { Read, Missing, Unusable, Unavailable } state;
  json values = json::object();
  std::string why;
};

FileValues ReadFile() {
  FileText file = ReadRegularFile(PrefsFile());
  switch (file.status) {
    case FileStatus::Missing: return {FileValues::State::Missing, json::object(), {}};
    case FileStatus::Unavailable: return {FileValues::State::Unavailable, {}, FileErrorText(file.status, file.error)};
    case FileStatus::NotRegular: return {FileValues::State::Unusable, {}, FileErrorText(file.status, file.error)};
    case FileStatus::Opened: break;
  }
  bool tooDeep = false;
  auto limitDepth = [&](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  json parsed = json::parse(file.text, limitDepth, false);
  if (tooDeep) return {FileValues::State::Unusable, {}, "it is nested deeper than " + std::to_string(kMaxDepth)};
  if (parsed.is_discarded() || !parsed.is_object()) return {FileValues::State::Unusable, {}, "it is not a JSON object"};
  return {FileValues::State::Read, std::move(parsed), {}};
}

FileValues ReadFileCaught() {
  try {
    return ReadFile();
  } catch (const std::exception& e) {
    return {FileValues::State::Unavailable, {}, e.what()};
  }
}

// Every writer of the store, in any process, holds this lock on the data folder
// from reading the file to replacing it.
class StoreLock {
 public:
  StoreLock() {
    std::error_code ignored;
    std::filesystem::create_directories(PrefsFile().parent_path(), ignored);
    folder_ = FileHandle(::open(PrefsFile().parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_) {
      error_ = errno;
      return;
    }
    while (::flock(folder_.get(), LOCK_EX) != 0)
      if (errno != EINTR) {
        error_ = errno;
        folder_ = FileHandle();
        return;
      }
  }
  explicit operator bool() const { return static_cast<bool>(folder_); }
  int error() const { return error_; }

 private:
  FileHandle folder_;  // closing it releases the lock
  int error_ = 0;
};

// Moves an unusable file aside under the first free name, never over an earlier
// one. Empty when it is done, else why not.
std::string SetAside(const std::filesystem::path& file) {
  for (int i = 1; i <= PlayerPrefs::maxFilesSetAside; ++i) {
    std::string aside = file.string() + ".unreadable" + (i == 1 ? "" : "." + std::to_string(i));
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EEXIST) return FileErrorText(FileStatus::Unavailable, errno);
  }
  return "every name to keep it under is taken";
}

void WriteFailed(const std::string& why) {
  Debug::LogError("cannot write the stored settings file " + PrefsFile().string() + " (" + why +
                  "); the change is kept for the next write");
}

// Writes the pending changes on top of what the file holds now, so changes other
// processes made meanwhile stay. False when they stay pending.
bool PersistLocked(Store& s);

bool Persist(Store& s) {
  if (s.pending.empty()) return true;
  try {
    return PersistLocked(s);
  } catch (const std::exception& e) {
    WriteFailed(e.what());
    return false;
  }
}

bool PersistLocked(Store& s) {
  StoreLock lock;
  if (!lock) {
    WriteFailed("cannot lock the data folder: " + FileErrorText(FileStatus::Unavailable, lock.error()));
    return false;
  }
  FileValues file = ReadFileCaught();
  if (file.state == FileValues::State::Unavailable) {
    WriteFailed("it cannot be read now, so it is not written over: " + file.why);
    return false;
  }
  if (file.state == FileValues::State::Unusable) {
    if (std::string why = SetAside(PrefsFile()); !why.empty()) {
      WriteFailed("it is unreadable and cannot be kept aside: " + why);
      return false;
    }
  }
  json merged = WithPending(std::move(file.values), s);
  std::string error;
  if (!ReplaceFile(PrefsFile(), merged.dump(), error)) {
    WriteFailed(error);
    return false;
  }
  s.pending.clear();
  s.values = std::move(merged);
  s.loaded = true;
  return true;
}

// The values, read from the file at the first access. A file that cannot be read
// now is read again at the next access; the game meanwhile sees its own changes.
Store& Loaded() {
  Store& s = TheStore();
  if (s.loaded) return s;
  FileValues file = ReadFileCaught();
  if (file.state == FileValues::State::Unavailable) {
    if (!std::exchange(s.unavailableLogged, true))
      Debug::LogError("the stored settings file " + PrefsFile().string() + " cannot be read now (" + file.why +
                      "); it is kept and read again at the next access");
    s.values = WithPending(json::object(), s);
    return s;
  }
  s.loaded = true;
  s.unavailableLogged = false;
  if (file.state == FileValues::State::Unusable)
    Debug::LogError("the stored settings file " + PrefsFile().string() + " is unreadable (" + file.why +
                    "); starting empty, and it is kept aside at the first write");
  s.values = WithPending(std::move(file.values), s);
  Persist(s);  // changes held back while the file could not be read
  return s;
}

void Record(Change change) {
  try {
    if (!IsWellFormedUtf8(change.key)) {
      Debug::LogError("a stored setting is not stored: its key is not UTF-8");
      return;
    }
    if (change.value.is_string() && !IsWellFormedUtf8(change.value.get_ref<const std::string&>())) {
      Debug::LogError("the stored setting '" + change.key + "' is not stored: its text is not UTF-8");
      return;
    }
    Store& s = Loaded();
    Apply(s.values, change);
    // Only the latest change of a key needs writing.
    if (change.kind == Change::Kind::DeleteAll) s.pending.clear();
    std::erase_if(s.pending, [&](const Change& earlier) {
      return earlier.kind != Change::Kind::DeleteAll && earlier.key == change.key;
    });
    s.pending.push_back(std::move(change));
    Persist(s);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("the stored settings could not be changed: ") + e.what());
  }
}

const json* Find(const std::string& key) {
  const json& values = Loaded().values;
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  const json* value = Find(key);
  return value ? IntThatFits<int>(*value).value_or(fallback) : fallback;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Record({Change::Kind::Set, key, value}); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  const json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : fallback;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Record({Change::Kind::Set, key, value});
}

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (HasKey(key)) Record({Change::Kind::Delete, key, nullptr});
}

void PlayerPrefs::DeleteAll() { Record({Change::Kind::DeleteAll, {}, nullptr}); }

void PlayerPrefs::Save() { Persist(Loaded()); }

void PlayerPrefs::Reload() { TheStore() = Store(); }

}  // namespace engine
