#pragma once
// A thin layer over SQLite: one connection, prepared statements with bound values
// (no statement is ever built from outside input), and a transaction scope.
// Every failure throws std::runtime_error with SQLite's message.

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace gameserver {

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Placeholders are numbered from 1.
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, long long value);
  Statement& Bind(int index, double value);
  // Runs to the next row: true when one is ready, false when the statement is done.
  bool Step();
  // Runs a statement that gives no rows.
  void Run();

  std::string Text(int column) const;
  long long Int(int column) const;
  double Real(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  // Opens (creating) the file; ":memory:" opens a private database.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  Statement Prepare(std::string_view sql) { return Statement(db_, sql); }
  // Runs one statement of constant text that gives no rows.
  void Execute(std::string_view sql) { Prepare(sql).Run(); }
  // Rows changed by the last statement.
  int Changes() const;

 private:
  sqlite3* db_ = nullptr;
};

// Commits when Commit is called; rolls back when it goes out of scope before that.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace gameserver
