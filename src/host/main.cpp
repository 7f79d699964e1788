// tulva-host: a small stand-in for the ERP host program.
#include "host/HostSession.h"
#include "platform/GuiEnvironment.h"

#include <QApplication>
#include <QCommandLineParser>

// Turns the command line into a HostOptions and lets RunHost do the work, returning its result as
// the exit code. Values are checked here, before any library or database is touched, and a value
// that is not a number ends the process through the help with code 2. One flag, ok, serves the
// numeric conversions in turn.
int main(int argc, char** argv)
{
    // Windows are real where a display exists, offscreen otherwise.
    tulva::platform::PrepareGuiEnvironment();
    // Built after the environment is prepared, because the constructor chooses between a real and
    // an offscreen display.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tulva-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Loads a plug-in library (tulvafat, tulvafin, tulvacob) as the ERP host does: opens the database,\n"
        "writes the session rows, connects the library (DBSync or DBSyncXE), opens the named window\n"
        "export, and unloads it with LibExit. The window is real where a display exists (a modeless one\n"
        "stays until closed) and offscreen otherwise; --screenshot saves a picture of it, and --roteiro\n"
        "plays a file of steps in it (typing, clicking, answering message boxes and file dialogs).\n\n"
        "The database is --database, else the environment variable TULVA_DATABASE (a libpq connection\n"
        "string), else the project's private PostgreSQL cluster, started when needed."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("library"), QStringLiteral("Library file, or a name: tulvafat, tulvafin, tulvacob."));
    parser.addPositionalArgument(QStringLiteral("export"), QStringLiteral("Window export to open, e.g. Ex_F_ArquivoRemessa, or a manual-note layout to print with --notas (optional)."), QStringLiteral("[export]"));
    QCommandLineOption database(QStringLiteral("database"), QStringLiteral("libpq connection string of the database."), QStringLiteral("conninfo"));
    // Company, language and step limit carry defaults, so their conversions below succeed when the
    // option is left out. The text options without a default come back as empty strings.
    QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Company code (default 1)."), QStringLiteral("code"), QStringLiteral("1"));
    QCommandLineOption language(QStringLiteral("language"), QStringLiteral("Language: 1 Portuguese, 2 Spanish, 3 English (default 1)."), QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Login given to DBSyncXE (default: the connection string's)."), QStringLiteral("name"));
    QCommandLineOption modal(QStringLiteral("modal"), QStringLiteral("Open the window modally."));
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a PNG of the window the export opens, then close it."),
                                  QStringLiteral("file.png"));
    QCommandLineOption roteiro(QStringLiteral("roteiro"),
                               QStringLiteral("Play the steps of a file in the windows the export opens (one step a line:\n"
                                              "wait, gone, type, click, answer, file, close; see src/host/Roteiro.h)."),
                               QStringLiteral("file"));
    QCommandLineOption stepLimit(QStringLiteral("step-limit"),
                                 QStringLiteral("Seconds a roteiro step waits for its window or control (default 10)."),
                                 QStringLiteral("seconds"), QStringLiteral("10"));
    QCommandLineOption notas(QStringLiteral("notas"),
                             QStringLiteral("For a manual-note layout export (ex_impressao_nota_avulsa_*): the notes'\n"
                                            "keys (SEQUENCIAL_NOTA_SAIDA, comma-separated) written under key 0 before it prints them."),
                             QStringLiteral("keys"));
    parser.addOptions({database, company, language, user, modal, screenshot, roteiro, stepLimit, notas});
    // Handles --help and unknown options itself by ending the process, so the code below sees a
    // well-formed command line.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    // The library is required and the export optional; showHelp does not return, which makes
    // args[0] valid below.
    if (args.isEmpty() || args.size() > 2) parser.showHelp(2);

    tulva::host::HostOptions options;
    options.library = args[0];
    // value(1) gives an empty string when no export was named, where args[1] would be out of
    // range.
    options.exportName = args.value(1);
    options.database = parser.value(database);
    options.user = parser.value(user);
    options.modal = parser.isSet(modal);
    options.screenshot = parser.value(screenshot);
    options.roteiro = parser.value(roteiro);
    bool ok = false;
    // Seconds may have a fraction: "0.5" becomes 500 ms. The cast drops what is below a
    // millisecond, so "0.0004" becomes 0 and is refused by the next check together with negative
    // values.
    options.stepLimitMs = int(parser.value(stepLimit).toDouble(&ok) * 1000);
    if (!ok || options.stepLimitMs <= 0) parser.showHelp(2);
    // ok is overwritten by each conversion, so it has to be tested before the next one runs.
    options.company = parser.value(company).toDouble(&ok);
    if (!ok) parser.showHelp(2);
    // Takes whole numbers, so "1.5" shows the help; the range 1 to 3 is not checked here.
    options.language = parser.value(language).toInt(&ok);
    if (!ok) parser.showHelp(2);
    // Empty parts are skipped and blanks trimmed: "12, 15," gives the keys 12 and 15. A part of
    // blanks alone is not empty to split, becomes empty after trimming and is refused as no
    // number. Without the option the loop does not run and notas stays empty.
    for (const QString& n : parser.value(notas).split(u',', Qt::SkipEmptyParts)) {
        options.notas << n.trimmed().toDouble(&ok);
        if (!ok) parser.showHelp(2);
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    return tulva::host::RunHost(options, out, err);
}
