#pragma once

#include "platform/bo/sql_dialect.h"
#include "platform/bo/stored_row.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>

class QSqlError;
class QSqlQuery;

namespace bo {

class SqliteReader;

// A failure of the database. It never leaves the business-object layer: every
// public operation turns it into a Code and a Message.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// Rows read out of a statement, with their column names. Rows are always read
// out completely before another statement runs on the connection.
struct Rows {
    QStringList columns;
    QList<QVariantList> values;

    int size() const { return int(values.size()); }
    bool isEmpty() const { return values.isEmpty(); }
    QVariant at(int row, const QString& column) const;
};

// One connection to the store: an SQLite file (":memory:" for a private
// in-memory store) or a PostgreSQL database given by URL
// (postgresql://user:password@host:port/dbname). A connection belongs to the
// thread that opened it.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Whether opening may make a store that is not there yet. Only the
    // commands that set a store up, and the application's default store, do:
    // a mistyped path must not leave an empty store behind.
    enum class Creation { Allowed, Refused };

    // Opens (and creates, for a new SQLite file when allowed) the store and
    // brings its schema up to date. A store of a newer program, an SQLite file
    // holding someone else's tables, and a missing file that may not be made
    // are refused. An SQLite file without write permission opens read-only.
    // Throws StorageError with a readable message.
    static std::unique_ptr<Database> open(const QString& location, Creation creation = Creation::Allowed);
    // Opens without touching the schema.
    static std::unique_ptr<Database> connect(const QString& location, Creation creation = Creation::Allowed);

    // The default store: an SQLite file in the application's data folder
    // (QStandardPaths::AppDataLocation), or the store an earlier version left
    // in the generic data folder when there is none there yet.
    static QString defaultLocation();
    static bool isPostgresUrl(const QString& location);
    // The location fit to show: a PostgreSQL address with its password masked
    // (postgresql://user:***@host/db), even when the address is malformed.
    static QString shownLocation(const QString& location);
    // The message every change of a read-only store is refused with.
    static QString readOnlyMessage();
    // The message a statement fails with when the server went away under it
    // (restarted, or the network dropped); the next statement connects again.
    static QString connectionLostMessage();

    const SqlDialect& dialect() const { return *dialect_; }
    Engine engine() const { return dialect_->engine(); }
    const QString& location() const { return location_; }
    QSqlDatabase connection() const;

    // Every value is bound; none is ever written into the statement text.
    Rows query(const QString& sql, const QVariantList& values = {}) const;
    int execute(const QString& sql, const QVariantList& values = {}) const;
    // Runs an INSERT ... RETURNING id and gives the new id.
    qint64 insert(const QString& sql, const QVariantList& values = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;
    // Hands each row to `each` as it is read, its values taken from the store
    // only when asked for; for long lists, whose rows are kept in a form of
    // their own. On SQLite it reads through SQLite's own interface.
    void read(const QString& sql, const QVariantList& values, const StoredRowReader& each) const;
    // Every row read out as read() reads it, each value made once as a record
    // set column of the type at its place in `types` holds it (a value that
    // cannot be is kept as it was read, for the record set to say why).
    QList<QVariantList> readTyped(const QString& sql, const QVariantList& values,
                                  const QList<vx::FieldType>& types) const;

    bool inTransaction() const { return transactionDepth_ > 0; }
    // An SQLite file opened without write access: reads work, every writing
    // transaction is refused with readOnlyMessage().
    bool readOnly() const { return readOnly_; }

private:
    friend class Transaction;
    Database(QString location, QString connectionName, std::unique_ptr<SqlDialect> dialect);
    // A statement with values, run and ready to be read: prepared once per
    // connection and text, then only bound and run again.
    QSqlQuery& statement(const QString& sql, const QVariantList& values) const;
    // Runs a statement without values (transaction control, pragmas, schema changes).
    QSqlQuery plain(const QString& sql) const;

    // Connects again when the connection was lost, unless a transaction was
    // under way: its work is gone and must be begun again by its owner.
    void reconnectIfLost() const;
    void prepare(QSqlQuery& q, const QString& sql, const QVariantList& values) const;
    void run(QSqlQuery& q, const QString& sql, bool prepared) const;
    [[noreturn]] void fail(const QSqlError& error, const QString& prefix) const;

    QString location_;
    QString connectionName_;
    std::unique_ptr<SqlDialect> dialect_;
    int transactionDepth_ = 0;
    bool readOnly_ = false;
    mutable bool lost_ = false;
    mutable QHash<QString, QSqlQuery> statements_;
    mutable std::unique_ptr<SqliteReader> direct_; // read()'s statements on SQLite
};

// A transaction that is rolled back unless committed. Nested transactions join
// the outer one: only the outermost commits.
class Transaction {
public:
    enum class Mode { Read, Write };
    explicit Transaction(Database& db, Mode mode = Mode::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Serialises, until the transaction ends, every writer that takes the same key.
    void lock(qint64 key);
    void commit();

private:
    Database& db_;
    bool outermost_ = false;
    bool done_ = false;
};

} // namespace bo
