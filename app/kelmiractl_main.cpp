// kelmiractl: the administrator's and batch jobs' command line.

#include "app/ctl_document_commands.h"
#include "app/ctl_record_commands.h"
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
    "  put OID FIELD=VALUE ...\n"
    "                      Create (bare type id) or change a record; print its OIDR. Dates\n"
    "                      yyyy.MM.dd [HH:mm], numbers with \".\" or \",\", NULL for a null.\n"
    "  get OID             Print a record's fields, one FIELD<TAB>VALUE a line.\n"
    "  user NAME [--password P] [--rights COMPONENT=RRRR ...]\n"
    "                      Create or change a user; RRRR: open, delete, write, new (1 or 0).\n"
    "  print OID --pdf FILE\n"
    "                      Write the printed trip sheet OID as a PDF file.\n"
    "  export OID --template FILE --out FILE\n"
    "                      Fill a template (.docx, .dotx) with trip sheet OID; write a .docx.\n"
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

// The rights come after --rights and also as the words that follow the name.
int putUser(const QString& location, const QStringList& words, const QCommandLineParser& parser,
            const QCommandLineOption& passwordOption, const QCommandLineOption& rightsOption)
{
    QList<bo::ComponentRights> rights;
    for (const QString& text : parser.values(rightsOption) + words.mid(1)) {
        bo::ComponentRights right;
        if (!ctl::readRights(text, &right)) {
            err() << "Netinkamos teisės: " << text << " (rašykite KOMPONENTAS=1111)." << Qt::endl;
            return 1;
        }
        rights << right;
    }
    const QString password = parser.value(passwordOption);
    return ctl::putUser(location, words.first(), parser.isSet(passwordOption) ? &password : nullptr, rights, out(), err());
}

} // namespace

int main(int argc, char* argv[])
{
    // A command-line tool never needs a screen; pictures are still drawn offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The tool belongs to the application Kelmira: under that name it finds the
    // same default store in the application's data folder.
    QApplication::setApplicationName(QStringLiteral("Kelmira"));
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
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("user: the new password (\"\": none)."),
                                            QStringLiteral("password"));
    const QCommandLineOption rightsOption(QStringLiteral("rights"),
                                          QStringLiteral("user: COMPONENT=RRRR (open, delete, write, new); repeat or list several."),
                                          QStringLiteral("rights"));
    parser.addOptions({passwordOption, rightsOption});
    const QCommandLineOption pdfOption(QStringLiteral("pdf"), QStringLiteral("print: the PDF file to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption templateOption(QStringLiteral("template"), QStringLiteral("export: the template file."),
                                            QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("export: the document to write."),
                                       QStringLiteral("file"));
    parser.addOptions({pdfOption, templateOption, outOption});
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
    if (command == QLatin1String("put") && args.size() >= 3)
        return ctl::putRecord(location, argument, args.mid(2), out(), err());
    if (command == QLatin1String("get") && args.size() == 2)
        return ctl::getRecord(location, argument, out(), err());
    if (command == QLatin1String("user") && args.size() >= 2)
        return putUser(location, args.mid(1), parser, passwordOption, rightsOption);
    if (command == QLatin1String("print") && args.size() == 2 && parser.isSet(pdfOption))
        return ctl::printSheet(location, argument, parser.value(pdfOption), out(), err());
    if (command == QLatin1String("export") && args.size() == 2 && parser.isSet(templateOption) && parser.isSet(outOption))
        return ctl::exportSheet(location, argument, parser.value(templateOption), parser.value(outOption), out(), err());
    if (command == QLatin1String("put") || command == QLatin1String("get") || command == QLatin1String("user") ||
        command == QLatin1String("print") || command == QLatin1String("export")) {
        err() << "Komandai " << command << " trūksta argumentų.\n\n" << parser.helpText();
        return 2;
    }
    err() << "Nežinoma komanda: " << command << "\n\n" << parser.helpText();
    return 2;
}
