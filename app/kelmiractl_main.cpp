// kelmiractl: the administrator's and batch jobs' command line.

#include "app/ctl_store_commands.h"
#include "app/startup.h"
#include "platform/contract/library_registry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

const char* const commandsHelp =
    "Commands:\n"
    "  registration        Print what the module registers, one tab-separated item per line.\n"
    "  libraries           Print the library registry: name and file, one per line.\n"
    "  register [FILE]     Register a module library (default: the bundled one).\n"
    "  unregister [NAME]   Remove a library from the registry (default: Kelmira).\n"
    "  init                Create the store or bring its schema up to date; print its version.\n"
    "  demo                Fill an empty store with the demo fleet (a store with data is refused).\n"
    "  call NAME PARAM     Run a named call of the business object and print its rows.\n"
    "  list TYPE PARAM     Print the rows of a list object (e.g. list O4000400 \"'O4000400',''\").\n"
    "\n"
    "The store is --db PATH|URL, else $KELMIRA_DB, else the default file. Rows are printed\n"
    "tab-separated under a header of field names; dates as yyyy.MM.dd, numbers with a\n"
    "decimal comma.\n";

int printRegistration()
{
    Startup startup = startModule();
    if (!startup.tables) {
        err() << "Modulis neįkeltas: " << startup.error << Qt::endl;
        return 1;
    }
    for (const QString& line : shell::describeModuleTables(*startup.tables))
        out() << line << '\n';
    out().flush();
    return 0;
}

int printLibraries()
{
    const vx::LibraryRegistry registry;
    for (const QString& name : registry.libraryNames())
        out() << name << '\t' << registry.pathOf(name) << '\n';
    out().flush();
    return 0;
}

int registerLibrary(const QString& file)
{
    shell::ModuleLoader loader;
    QString error;
    const QString path = file.isEmpty() ? shell::ModuleLoader::bundledModulePath() : file;
    if (loader.registerLibraryFile(path, &error) != 0) {
        err() << error << Qt::endl;
        return 1;
    }
    out() << "Užregistruota: " << path << Qt::endl;
    return 0;
}

int unregisterLibrary(const QString& name)
{
    shell::ModuleLoader loader;
    QString error;
    if (loader.unregisterLibrary(name, &error) != 0) {
        err() << error << Qt::endl;
        return 1;
    }
    out() << "Išregistruota: " << name << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // A command-line tool never needs a screen; pictures are still drawn offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelmiractl"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_TEXT));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kelmira administration and batch commands.\n\n") +
                                     QString::fromLatin1(commandsHelp));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dbOption(QStringLiteral("db"),
                                      QStringLiteral("The store: an SQLite file or postgresql://user:password@host:port/dbname."),
                                      QStringLiteral("location"));
    parser.addOption(dbOption);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do (see Commands)."));
    parser.addPositionalArgument(QStringLiteral("arguments"), QStringLiteral("The command's arguments."),
                                 QStringLiteral("[arguments...]"));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        err() << parser.helpText();
        return 2;
    }
    const QString command = args.first();
    const QString argument = args.value(1);
    if (command == QLatin1String("registration"))
        return printRegistration();
    if (command == QLatin1String("libraries"))
        return printLibraries();
    if (command == QLatin1String("register"))
        return registerLibrary(argument);
    if (command == QLatin1String("unregister"))
        return unregisterLibrary(argument.isEmpty() ? bundledLibraryName : argument);
    const QString location = ctl::storeLocation(parser.value(dbOption));
    if (command == QLatin1String("init"))
        return ctl::initStore(location, out(), err());
    if (command == QLatin1String("demo"))
        return ctl::seedDemoStore(location, out(), err());
    if ((command == QLatin1String("call") || command == QLatin1String("list")) && args.size() != 3) {
        err() << "Komandai " << command << " reikia dviejų argumentų.\n\n" << parser.helpText();
        return 2;
    }
    if (command == QLatin1String("call"))
        return ctl::runCall(location, argument, args.at(2), out(), err());
    if (command == QLatin1String("list"))
        return ctl::printList(location, argument, args.at(2), out(), err());
    err() << "Nežinoma komanda: " << command << "\n\n" << parser.helpText();
    return 2;
}
