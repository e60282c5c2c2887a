#include "platform/contract/clock.h"
#include "platform/contract/date_text.h"
#include "platform/shell/desktop_start.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmira"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_TEXT));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kelmira – įmonės transporto apskaita."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Start on a fresh demo database."));
    const QCommandLineOption db(QStringLiteral("db"),
                                QStringLiteral("Database: an SQLite file or postgresql://user:password@host:port/db."),
                                QStringLiteral("path-or-url"));
    const QCommandLineOption user(QStringLiteral("user"),
                                  QStringLiteral("Log in as this user (no dialog when the user has no password)."),
                                  QStringLiteral("name"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the main window into a PNG file and exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Open the card of this object id at start."),
                                  QStringLiteral("oid"));
    const QCommandLineOption today(QStringLiteral("today"), QStringLiteral("Take this date (yyyy.MM.dd) as today."),
                                   QStringLiteral("date"));
    parser.addOptions({demo, db, user, screenshot, open, today});
    parser.process(app);

    if (parser.isSet(today)) {
        if (auto date = vx::dates::readDate(parser.value(today)))
            vx::clock::setFixed(QDateTime(*date, QTime(12, 0)));
    }

    shell::StartOptions options;
    options.database = parser.isSet(db) ? parser.value(db) : qEnvironmentVariable("KELMIRA_DB");
    options.user = parser.value(user);
    options.demo = parser.isSet(demo);
    options.screenshot = parser.value(screenshot);
    options.openId = parser.value(open);
    return shell::runDesktop(options);
}
