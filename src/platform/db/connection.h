#pragma once

#include "value.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

namespace nurivox::db {

struct ResultData;

// One open SQLite database. Statements are run as written; SQLite already
// understands the dialect the reader speaks (nested joins in parentheses, LIKE
// with %, IN lists, True/False). LIKE is replaced by one that ignores letter
// case in every script, not only in ASCII.
class Connection {
public:
    enum class Mode {
        ReadWrite, // the file must exist and be a database
        ReadWriteCreate, // the builder makes new files
    };

    // How long a statement waits for another program's lock on the file.
    static constexpr int BusyTimeoutMs = 2000;

    Connection(const QString& path, Mode mode = Mode::ReadWrite);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one or more statements that return no rows the caller wants.
    void Execute(const QString& sql);
    // Runs a script of statements one after the other; a failing one is
    // Error(Database) naming its line ("line 3: no such table: x").
    void ExecuteScript(const QString& script);
    // Runs one statement with its ? placeholders bound to values, in order.
    void Execute(const QString& sql, const QList<Value>& values);
    // Runs a query and reads every row into memory.
    std::shared_ptr<const ResultData> Query(const QString& sql);
    // The same with its ? placeholders bound to values, in order.
    std::shared_ptr<const ResultData> Query(const QString& sql, const QList<Value>& values);

    const QString& path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    // Asked now and then while a statement runs; when it answers true the
    // statement stops with Error(Interrupted). An empty check removes it.
    void SetAbortCheck(std::function<bool()> check);

private:
    static int progress(void* self);

    QString m_path;
    sqlite3* m_db = nullptr;
    std::function<bool()> m_abortCheck;
};

// A transaction on a connection: rolled back when it goes out of scope
// unless committed, so a failing statement leaves no half-made change.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

// "?, ?, ?": the placeholders of an IN list of count values (count > 0).
QString Placeholders(qsizetype count);

// The whole numbers of a comma-separated list of ids (" 3, 5,12"), each bound
// as a value; Error(BadValue) for an entry that is no whole number.
QList<Value> WholeNumbers(const QString& commaList);

} // namespace nurivox::db
