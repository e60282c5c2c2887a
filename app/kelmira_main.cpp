#include "platform/contract/clock.h"
#include "platform/contract/date_text.h"
#include "platform/shell/desktop_start.h"
#include "platform/shell/lithuanian_qt_texts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

namespace {

// Runs that show nothing to a person (help, version, a script, a dump, and a
// screenshot where there is no screen) take the offscreen platform, so they
// work without a display; the platform is chosen before the application object
// exists. "--show" keeps a script visible.
void chooseUnattendedPlatform(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const bool noScreen = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    bool offscreen = false;
    bool show = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        const auto is = [&arg](const QByteArray& name) { return arg == name || arg.startsWith(name + '='); };
        offscreen = offscreen || is("--script") || arg == "--dump" || arg == "-h" || arg == "--help"
                    || arg == "--help-all" || arg == "-v" || arg == "--version" || (noScreen && is("--screenshot"));
        show = show || arg == "--show";
    }
    if (offscreen && !show)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char* argv[])
{
    chooseUnattendedPlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmira"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_TEXT));
    shell::useLithuanianQtTexts(app);
    // The menu entry's name and icon, as installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("lt.kelmira.Kelmira"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("lt.kelmira.Kelmira")));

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
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Run the commands of this file and exit (0: nothing failed)."),
                         QStringLiteral("file"));
    const QCommandLineOption show(QStringLiteral("show"), QStringLiteral("Show the windows while a script runs."));
    const QCommandLineOption dump(QStringLiteral("dump"),
                                  QStringLiteral("Print the controls of the open card (or the main window) and exit."));
    parser.addOptions({demo, db, user, screenshot, open, today, script, show, dump});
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
    options.script = parser.value(script);
    options.dump = parser.isSet(dump);
    return shell::runDesktop(options);
}
