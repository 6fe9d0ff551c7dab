/*
 * Wraps one SQLite connection, its statements and a transaction scope in objects whose destructors
 * release them. A Statement borrows the connection from its Database, so it must be destroyed
 * first. Result codes that signal failure become exceptions, except during cleanup in destructors.
 */
#include "server/Sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

namespace gameserver {

namespace {

// A null handle means SQLite could not even allocate the connection, so there is no message to ask
// for.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  // The length is passed along, so the view need not end in a null character.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
    Fail(db_, "cannot prepare a statement");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before the
  // statement runs.
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail(db_, "cannot bind a value");
  return *this;
}

Statement& Statement::Bind(int index, long long value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "cannot bind a value");
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) Fail(db_, "cannot bind a value");
  return *this;
}

bool Statement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(db_, "a statement failed");
}

// Steps until done, discarding any rows.
void Statement::Run() {
  while (Step()) {
  }
}

std::string Statement::Text(int column) const {
  // The text is fetched before its byte count, because fetching may convert the value and change
  // its length. NULL reads as an empty string.
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
              : std::string();
}

long long Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }

Database::Database(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    // The message belongs to the connection, so it is copied before the close. A failed open can
    // still leave a handle to release.
    std::string message = "cannot open the database " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_close(db_);
    throw std::runtime_error(message);
  }
  // The gift-code command may write while the server runs: wait for its lock.
  sqlite3_busy_timeout(db_, 5000);
  Prepare("PRAGMA journal_mode=WAL").Step();
}

Database::~Database() { sqlite3_close(db_); }

int Database::Changes() const { return sqlite3_changes(db_); }

// IMMEDIATE takes the write lock at once, so any wait for another writer happens here and not
// midway through the changes.
Transaction::Transaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.Execute("ROLLBACK");
  } catch (...) {
    // The connection is unusable anyway; the next statement reports it.
  }
}

void Transaction::Commit() {
  // The flag is cleared only after COMMIT succeeds; if it throws, the destructor still tries to
  // roll back.
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace gameserver
