// The store on both engines: schema migration (the tables the object types
// describe, a store of the first version), transactions and statements run
// again. Hostile texts kept as data are the named calls' tests (BoNumbering,
// BoVehicleCalls, BoCallArguments), dates in time order BoTripCalls', and
// writers waiting for each other BoNumberingRace's.

#include "platform/bo/database.h"
#include "platform/bo/migrations.h"
#include "platform/bo/rights.h"
#include "platform/bo/object_types.h"
#include "platform/bo/session.h"
#include "tests/support/store_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlField>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class BoDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString reason;
        store = TestStore::create(&reason);
        if (!store)
            GTEST_SKIP() << reason.toStdString();
        db = store->open();
        db->execute(db->dialect().ddl(QStringLiteral("CREATE TABLE probe (id {id}, name {text}, amount {double})")));
    }

    int count(bo::Database& on, const QString& name = QString())
    {
        if (name.isNull())
            return on.scalar(QStringLiteral("SELECT COUNT(*) FROM probe")).toInt();
        return on.scalar(QStringLiteral("SELECT COUNT(*) FROM probe WHERE name = ?"), {name}).toInt();
    }

    std::unique_ptr<TestStore> store;
    std::unique_ptr<bo::Database> db;
};

TEST_F(BoDatabase, AnEmptyStoreIsMigratedOnceToTheLatestVersion)
{
    EXPECT_EQ(bo::schemaVersion(*db), bo::latestSchemaVersion());
    auto second = store->open(); // opening again applies nothing twice
    EXPECT_EQ(second->scalar(QStringLiteral("SELECT COUNT(*) FROM kelmira_schema")).toInt(),
              bo::migrations().size());
}

// The DDL mark of each field type, in the order of vx::FieldType; no stored column has the others.
const char* const typeMarks[] = {"{int}", "{smallint}", "{bigint?}", "{double}", "{currency?}", "{boolean?}",
                                 "{text}", "{date}", "{datetime}", "{variant?}"};

// Each column as "name type", the type as the engine's driver reports it.
QStringList columnsOf(const bo::Database& db, const QString& table)
{
    const QSqlRecord record = db.connection().record(table);
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i) + QLatin1Char(' ') + QString::fromLatin1(record.field(i).metaType().name());
    return columns;
}

TEST_F(BoDatabase, EveryObjectTypeTableHasExactlyTheColumnsItsTypeDescribes)
{
    for (const bo::ObjectType& type : bo::objectTypes()) {
        SCOPED_TRACE(type.table.toStdString());
        QStringList definitions{QStringLiteral("\"ID\" {id}")};
        for (const bo::ColumnDef& column : type.columns)
            definitions << QLatin1Char('"') + column.name + QStringLiteral("\" ") + QLatin1String(typeMarks[int(column.type)]);
        definitions << QStringLiteral("\"CreationDate\" {datetime}");
        if (type.table == QLatin1String("transport_trip")) // the store's own, which no card or list field shows
            definitions << QStringLiteral("\"SearchText\" {text}");
        db->execute(db->dialect().ddl(QStringLiteral("CREATE TABLE described (%1)").arg(definitions.join(u", "))));
        const QStringList stored = columnsOf(*db, type.table);
        EXPECT_FALSE(stored.isEmpty());
        EXPECT_EQ(stored, columnsOf(*db, QStringLiteral("described")));
        db->execute(QStringLiteral("DROP TABLE described"));
    }
}

TEST_F(BoDatabase, AStoreOfTheFirstVersionKeepsItsRowsAndLosesWhatIsNoLongerUsed)
{
    std::unique_ptr<TestStore> old;
    const std::unique_ptr<bo::Database> db = storeBeforeStep(old, bo::migrations().at(1).name);
    db->execute(QStringLiteral("INSERT INTO firm (\"Name\") VALUES (?)"), {QStringLiteral("UAB Senas")});
    db->execute(QStringLiteral("INSERT INTO employee (\"Name\", \"Login\") VALUES (?, ?)"), {QStringLiteral("Jonas"), QStringLiteral("jonas")});

    bo::migrate(*db);
    EXPECT_EQ(bo::schemaVersion(*db), bo::latestSchemaVersion());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT \"Name\" FROM firm")).toString(), QStringLiteral("UAB Senas"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM reference_catalogue")).toInt(), 10);
    EXPECT_TRUE(db->connection().record(QStringLiteral("library_registry")).isEmpty())
        << "libraries are registered outside the store";
    // The user "admin" was the administrator: he keeps the power as its right, and only he.
    const bo::Rows administrators = db->query(
        QStringLiteral("SELECT e.\"Login\" FROM user_right r JOIN employee e ON e.\"ID\" = r.\"UserID\" "
                       "WHERE r.\"ComponentKey\" = ? AND r.\"CanOpen\" <> 0"),
        {bo::rights::administratorComponent});
    ASSERT_EQ(administrators.values.size(), 1);
    EXPECT_EQ(administrators.values.first().first().toString(), QStringLiteral("admin"));
}

// The missing steps are one transaction: when a later one fails, the earlier
// ones are undone too and the store stays at the version it had.
TEST_F(BoDatabase, AFailedUpgradeLeavesTheStoreAsItWas)
{
    QString reason;
    const std::unique_ptr<TestStore> empty = TestStore::create(&reason);
    ASSERT_TRUE(empty) << reason.toStdString();
    const std::unique_ptr<bo::Database> raw = bo::Database::connect(empty->location());
    ASSERT_EQ(bo::schemaVersion(*raw), 0);
    ASSERT_GE(bo::latestSchemaVersion(), 2);
    // Recording any step after the first fails.
    if (empty->isPostgres()) {
        raw->execute(QStringLiteral("CREATE FUNCTION refuse_step() RETURNS trigger LANGUAGE plpgsql AS "
                                    "$$ BEGIN IF NEW.version > 1 THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$"));
        raw->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON kelmira_schema FOR EACH ROW "
                                    "EXECUTE FUNCTION refuse_step()"));
    } else {
        raw->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON kelmira_schema WHEN NEW.version > 1 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    EXPECT_THROW(bo::migrate(*raw), bo::StorageError);
    EXPECT_EQ(bo::schemaVersion(*raw), 0);
    EXPECT_TRUE(raw->connection().record(QStringLiteral("firm")).isEmpty()) << "the first step's tables are gone";
}

TEST_F(BoDatabase, TransactionsRollBackUnlessCommittedAndNestedOnesJoinTheOuter)
{
    {
        bo::Transaction t(*db);
        db->execute(QStringLiteral("INSERT INTO probe (name) VALUES (?)"), {QStringLiteral("dropped")});
    }
    EXPECT_EQ(count(*db), 0);
    {
        bo::Transaction outer(*db);
        {
            bo::Transaction inner(*db);
            db->execute(QStringLiteral("INSERT INTO probe (name) VALUES (?)"), {QStringLiteral("inner")});
            inner.commit();
        }
        EXPECT_TRUE(db->inTransaction());
        // The outer transaction ends without commit: the inner row goes too.
    }
    EXPECT_EQ(count(*db), 0);
    {
        bo::Transaction t(*db);
        db->execute(QStringLiteral("INSERT INTO probe (name) VALUES (?)"), {QStringLiteral("kept")});
        t.commit();
    }
    EXPECT_EQ(count(*db, QStringLiteral("kept")), 1);
    EXPECT_FALSE(db->inTransaction());
}

// A statement is prepared once and run again with new values; a change of the
// table, a failure and a table made anew do not leave it giving stale answers.
TEST_F(BoDatabase, AStatementRunAgainFollowsTheTableThroughChangesAndFailures)
{
    const QString select = QStringLiteral("SELECT * FROM probe WHERE amount >= ?");
    db->execute(QStringLiteral("INSERT INTO probe (name, amount) VALUES (?, ?), (?, ?)"),
                {QStringLiteral("a"), 1.0, QStringLiteral("b"), 2.0});
    EXPECT_EQ(db->query(select, {0.5}).size(), 2);
    EXPECT_EQ(db->query(select, {1.5}).size(), 1);
    db->execute(QStringLiteral("ALTER TABLE probe ADD COLUMN note TEXT"));
    EXPECT_EQ(db->query(select, {1.5}).columns.size(), 4);
    db->execute(QStringLiteral("DROP TABLE probe"));
    EXPECT_THROW(db->query(select, {0.0}), bo::StorageError);
    db->execute(db->dialect().ddl(QStringLiteral("CREATE TABLE probe (id {id}, amount {double})")));
    db->execute(QStringLiteral("INSERT INTO probe (amount) VALUES (?)"), {3.0});
    const bo::Rows rows = db->query(select, {0.0});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.columns.size(), 2);
}

TEST(BoStoreLocation, UnreachableOrMalformedStoresGiveAReadableErrorWithoutThePassword)
{
    const struct { const char* location; const char* says; } cases[] = {
        {"postgresql://", "Netinkamas duomenų bazės adresas"},
        {"postgresql://jonas:slaptas@", "postgresql://jonas:***@"},
        {"/proc/no/such/dir/x.sqlite", "nepavyko atidaryti"},
    };
    for (const auto& c : cases) {
        const QString error = storageErrorOf([&] { bo::Database::open(QString::fromUtf8(c.location)); });
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says)) && !error.contains(QLatin1String("slaptas")))
            << c.location << ": " << error.toStdString();
    }
    EXPECT_EQ(bo::Database::shownLocation(QStringLiteral("postgresql://jonas@db.lt:5433/kelmira")),
              QStringLiteral("postgresql://jonas@db.lt:5433/kelmira"));
    EXPECT_EQ(bo::Database::shownLocation(QStringLiteral("postgres://jonas:sl@p/tas@db.lt/kelmira")),
              QStringLiteral("postgres://jonas:***@db.lt/kelmira"));
}

// An SQLite store on disk, made as a test needs it.
class StoreFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QByteArray contents(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder;
};

TEST_F(StoreFile, AFileOfAnotherProgramIsRefusedAndLeftAsItWas)
{
    {
        const auto other = bo::Database::connect(path("other.sqlite"));
        other->execute(QStringLiteral("CREATE TABLE cats (name TEXT)"));
    }
    const QString error = storageErrorOf([&] { bo::Database::open(path("other.sqlite")); });
    EXPECT_TRUE(error.contains(QStringLiteral("nėra Kelmira duomenų bazė"))) << error.toStdString();
    const auto other = bo::Database::connect(path("other.sqlite"));
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")).toInt(), 1);

    QFile empty(path("empty.sqlite"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(bo::schemaVersion(*bo::Database::open(empty.fileName())), bo::latestSchemaVersion())
        << "an empty file becomes a store";
}

TEST_F(StoreFile, AStoreWithoutWritePermissionIsReadButNeverChanged)
{
    {
        const auto db = bo::Database::open(path("store.sqlite"));
        db->execute(QStringLiteral("INSERT INTO firm (\"Name\") VALUES (?)"), {QStringLiteral("UAB Likęs")});
    }
    ASSERT_TRUE(QFile::setPermissions(path("store.sqlite"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray before = contents("store.sqlite");
    ASSERT_FALSE(before.isEmpty());
    const bo::SessionPtr session = bo::Session::open(path("store.sqlite"));
    EXPECT_TRUE(session->readOnly());
    const vx::VxObjectUIOPtr editor = readRecord(*session, QStringLiteral("O00001001"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Fields().value(QStringLiteral("Name")).toString(), QStringLiteral("UAB Likęs"));
    editor->Fields().setValue(QStringLiteral("Name"), QStringLiteral("UAB Kitas"));
    const vx::Status saved = editor->Save();
    EXPECT_EQ(std::pair(saved.Code != 0, saved.Message), std::pair(true, bo::Database::readOnlyMessage()));
    EXPECT_EQ(contents("store.sqlite"), before);
}

// The default store is in the application's data folder; a store an earlier
// version left in the generic data folder is used where it is, until there is
// one at the application's own place.
TEST(DefaultStoreLocation, IsTheApplicationsDataFolderAndKeepsAStoreLeftAtTheEarlierPlace)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const auto restoreHome = qScopeGuard([&savedHome] { qputenv("HOME", savedHome); });
    const QString current = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/kelmira.sqlite");
    const QString earlier = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Kelmira/kelmira.sqlite");
    ASSERT_TRUE(current.startsWith(home.path())) << current.toStdString();
    ASSERT_NE(current, earlier);

    EXPECT_EQ(bo::Database::defaultLocation(), current);
    for (const QString& store : {earlier, current}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(store).absolutePath()));
        QFile file(store);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(bo::Database::defaultLocation(), store);
    }
}

} // namespace
