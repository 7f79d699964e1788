// tulva-demo: runs the roads that work end to end on sample data, for a newcomer to see.
#include "host/DemoBoleto.h"
#include "platform/GuiEnvironment.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    tulva::platform::PrepareGuiEnvironment();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs the roads that work end to end on sample data:\n"
                                                    "  boleto   a boleto's barcode, typeable line and PDF"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("road"), QStringLiteral("boleto"));
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the files made (default: demo)."),
                           QStringLiteral("folder"), QStringLiteral("demo"));
    parser.addOption(out);
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1) parser.showHelp(2);

    QTextStream cout(stdout);
    QTextStream cerr(stderr);
    try {
        if (args[0] == u"boleto") tulva::host::DemoBoleto(parser.value(out), cout);
        else parser.showHelp(2);
    } catch (const std::exception& e) {
        cerr << "tulva-demo: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
