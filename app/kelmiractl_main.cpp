// kelmiractl: the administrator's and batch jobs' command line.

#include "app/ctl_document_commands.h"
#include "app/ctl_record_commands.h"
#include "app/ctl_report_command.h"
#include "app/ctl_store_commands.h"
#include "app/startup.h"
#include "platform/contract/library_registry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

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

// What a command is given: its words after the command's name, the store and the options.
struct Invocation {
    QStringList words;
    QString location;
    const QCommandLineParser& parser;
};

struct Option {
    QCommandLineOption option;
    bool isSet(const Invocation& call) const { return call.parser.isSet(option); }
    QString value(const Invocation& call) const { return call.parser.value(option); }
};

Option option(const char* name, const char* help, const char* valueName)
{
    return {QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(help), QString::fromLatin1(valueName))};
}

const Option dbOption =
    option("db", "The store: an SQLite file or postgresql://user:password@host:port/dbname.", "location");
const Option passwordOption = option("password", "user: the new password (\"\": none).", "password");
const Option rightsOption = option("rights", "user: COMPONENT=RRRR (open, delete, write, new); repeat or list several.", "rights");
const Option pdfOption = option("pdf", "print: the PDF file to write.", "file");
const Option templateOption = option("template", "export: the template file.", "file");
const Option outOption = option("out", "export: the document to write.", "file");
const Option csvOption = option("csv", "report: write the rows as a .csv file instead of printing them.", "file");
const Option vehiclesOption = option("vehicles", "generate: how many vehicles (default 500).", "count");
const Option forceOption = {QCommandLineOption(QStringLiteral("force"), QStringLiteral("backup: overwrite an existing file."))};
const Option yearsOption = option("years", "generate: how many years of trip sheets (default 8).", "count");

// A whole number option of at least 1; `fallback` when it is not given, 0 when it is not a number.
int countOf(const Option& o, const Invocation& call, int fallback)
{
    if (!o.isSet(call))
        return fallback;
    bool ok = false;
    const int n = o.value(call).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

int generate(const Invocation& call)
{
    const int vehicles = countOf(vehiclesOption, call, 500), years = countOf(yearsOption, call, 8);
    if (vehicles == 0 || years == 0) {
        err() << "--vehicles ir --years turi būti teigiami sveikieji skaičiai." << Qt::endl;
        return 2;
    }
    return ctl::generateStore(call.location, vehicles, years, out(), err());
}

// One command: its name and words as the help shows them, what it does, how
// many words it takes, the options it cannot do without, and the work.
struct Command {
    const char* name;
    const char* usage;
    const char* help;
    int minWords;
    int maxWords; // -1: no limit
    QList<const Option*> required;
    std::function<int(const Invocation&)> run;
};

// The rights come after --rights and also as the words that follow the name.
int putUser(const Invocation& call)
{
    QList<bo::ComponentRights> rights;
    for (const QString& text : call.parser.values(rightsOption.option) + call.words.mid(1)) {
        bo::ComponentRights right;
        if (!ctl::readRights(text, &right)) {
            err() << "Netinkamos teisės: " << text << " (rašykite KOMPONENTAS=1111)." << Qt::endl;
            return 1;
        }
        rights << right;
    }
    const QString password = passwordOption.value(call);
    return ctl::putUser(call.location, call.words.first(), passwordOption.isSet(call) ? &password : nullptr, rights,
                        out(), err());
}

const QList<Command>& commands()
{
    static const QList<Command> table = {
        {"registration", "", "Print what the module registers, one tab-separated item per line.", 0, 0, {},
         [](const Invocation&) { return printRegistration(); }},
        {"libraries", "", "Print the library registry: name and file, one per line.", 0, 0, {},
         [](const Invocation&) { return printLibraries(); }},
        {"register", "[FILE]", "Register a module library (default: the bundled one).", 0, 1, {},
         [](const Invocation& c) { return registerLibrary(c.words.value(0)); }},
        {"unregister", "[NAME]", "Remove a library from the registry (default: Kelmira).", 0, 1, {},
         [](const Invocation& c) { return unregisterLibrary(c.words.value(0, bundledLibraryName)); }},
        {"init", "", "Create the store or bring its schema up to date; print its version.", 0, 0, {},
         [](const Invocation& c) { return ctl::initStore(c.location, out(), err()); }},
        {"backup", "FILE [--force]",
         "Write a consistent copy of a live SQLite store to FILE (an existing\n"
         "file only with --force). PostgreSQL: use pg_dump.",
         1, 1, {}, [](const Invocation& c) { return ctl::backupStore(c.location, c.words.at(0), forceOption.isSet(c), out(), err()); }},
        {"check", "",
         "Check the store: integrity, foreign keys, schema version, references\n"
         "to missing records. Exit 0 only when all is well.",
         0, 0, {}, [](const Invocation& c) { return ctl::checkStore(c.location, out(), err()); }},
        {"demo", "", "Fill an empty store with the demo fleet (a store with data is refused).", 0, 0, {},
         [](const Invocation& c) { return ctl::seedDemoStore(c.location, out(), err()); }},
        {"generate", "[--vehicles N] [--years Y]",
         "Fill an empty store with the demo fleet and N vehicles' trip sheets\n"
         "over Y years (the same store every run): for measuring.",
         0, 0, {}, generate},
        {"call", "NAME PARAM", "Run a named call of the business object and print its rows.", 2, 2, {},
         [](const Invocation& c) { return ctl::runCall(c.location, c.words.at(0), c.words.at(1), out(), err()); }},
        {"list", "TYPE PARAM", "Print the rows of a list object (e.g. list O4000400 \"'O4000400',''\").", 2, 2, {},
         [](const Invocation& c) { return ctl::printList(c.location, c.words.at(0), c.words.at(1), out(), err()); }},
        {"put", "OID FIELD=VALUE ...",
         "Create (bare type id) or change a record; print its OIDR. Dates\n"
         "yyyy.MM.dd [HH:mm], numbers with \".\" or \",\", NULL for a null.",
         2, -1, {}, [](const Invocation& c) { return ctl::putRecord(c.location, c.words.at(0), c.words.mid(1), out(), err()); }},
        {"get", "OID", "Print a record's fields, one FIELD<TAB>VALUE a line.", 1, 1, {},
         [](const Invocation& c) { return ctl::getRecord(c.location, c.words.at(0), out(), err()); }},
        {"user", "NAME [--password P] [--rights COMPONENT=RRRR ...]",
         "Create or change a user; RRRR: open, delete, write, new (1 or 0).", 1, -1, {},
         [](const Invocation& c) { return putUser(c); }},
        {"report", "NAME [FROM TO] [DATE] [NUMBER] [VEHICLES [DRIVER]] [--csv FILE]",
         "Run a report (e.g. FuelBalance FROM TO); it takes the words of what it\n"
         "asks, in this order. VEHICLES: vehicle and group ids separated by \",\"\n"
         "(\"\": all); DRIVER: an employee id. An unknown NAME lists the reports.",
         1, 6, {},
         [](const Invocation& c) {
             return ctl::runReport(c.location, c.words.at(0), c.words.mid(1), csvOption.value(c), out(), err());
         }},
        {"print", "OID --pdf FILE", "Write the printed trip sheet OID as a PDF file.", 1, 1, {&pdfOption},
         [](const Invocation& c) { return ctl::printSheet(c.location, c.words.at(0), pdfOption.value(c), out(), err()); }},
        {"export", "OID --template FILE --out FILE",
         "Fill a template (.docx, .dotx, .odt, .ott) with trip sheet OID; write\n"
         "a document of the template's kind (.docx or .odt).",
         1, 1, {&templateOption, &outOption},
         [](const Invocation& c) {
             return ctl::exportSheet(c.location, c.words.at(0), templateOption.value(c), outOption.value(c), out(), err());
         }},
    };
    return table;
}

QString commandsHelp()
{
    QString text = QStringLiteral("Commands:\n");
    for (const Command& command : commands()) {
        const QString head = QStringLiteral("  %1 %2").arg(QString::fromLatin1(command.name), QString::fromLatin1(command.usage));
        text += head.size() < 22 ? head.leftJustified(22) : head + QStringLiteral("\n") + QString(22, QLatin1Char(' '));
        // A help of several lines keeps its later lines under the first.
        text += QString::fromLatin1(command.help).replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(22, QLatin1Char(' ')));
        text += QLatin1Char('\n');
    }
    return text + QStringLiteral("\nThe store is --db PATH|URL, else $KELMIRA_DB, else the default file. Rows are printed\n"
                                 "tab-separated under a header of field names; dates as yyyy.MM.dd, numbers with a\n"
                                 "decimal comma.\n\n"
                                 "Whoever can open the store's file or has its database credentials is its\n"
                                 "administrator: every command acts with all rights, the administrator's\n"
                                 "(CAdministrator) included, and saves as the store's first administrator.\n");
}

bool takes(const Command& command, const Invocation& call)
{
    const int n = int(call.words.size());
    if (n < command.minWords || (command.maxWords >= 0 && n > command.maxWords))
        return false;
    return std::all_of(command.required.begin(), command.required.end(), [&](const Option* o) { return o->isSet(call); });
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
    parser.setApplicationDescription(QStringLiteral("Kelmira administration and batch commands.\n\n") + commandsHelp());
    parser.addHelpOption();
    parser.addVersionOption();
    for (const Option* o : {&dbOption, &passwordOption, &rightsOption, &pdfOption, &templateOption, &outOption, &csvOption,
                            &forceOption, &vehiclesOption, &yearsOption})
        parser.addOption(o->option);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do (see Commands)."));
    parser.addPositionalArgument(QStringLiteral("arguments"), QStringLiteral("The command's arguments."),
                                 QStringLiteral("[arguments...]"));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        err() << parser.helpText();
        return 2;
    }
    const QString name = args.first();
    const auto command = std::find_if(commands().begin(), commands().end(),
                                      [&](const Command& c) { return name == QLatin1String(c.name); });
    if (command == commands().end()) {
        err() << "Nežinoma komanda: " << name << "\n\n" << parser.helpText();
        return 2;
    }
    const Invocation call{args.mid(1), ctl::storeLocation(parser.value(dbOption.option)), parser};
    if (!takes(*command, call)) {
        err() << "Komandai " << name << " netinka argumentai: " << name << ' ' << command->usage << "\n\n"
              << parser.helpText();
        return 2;
    }
    return command->run(call);
}
