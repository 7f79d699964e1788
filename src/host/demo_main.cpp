// tulva-demo: runs the roads that work end to end on sample data, for a newcomer to see.
#include "host/DemoBoleto.h"
#include "host/DemoCobranca.h"
#include "platform/GuiEnvironment.h"

#include <QApplication>
#include <QCommandLineParser>

// Prepares the GUI environment, reads one road name and the output folder from the command line,
// and hands both to the demo function of that road. The three remittance roads share one function
// and the three return roads another; the account kind passed as the last argument tells them
// apart. A return road works on the remittance its counterpart made, so the remittance road runs
// first. The roads write their report to standard output, and a failure goes to standard error.
int main(int argc, char** argv)
{
    // Must come before QApplication, whose constructor picks the display platform; a later call
    // would change nothing.
    tulva::platform::PrepareGuiEnvironment();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs the roads that work end to end on sample data:\n"
        "  boleto   a boleto's barcode, typeable line and PDF\n"
        "  remessa  a remittance of two titles generated through tulva-host (FEBRABAN 240 file)\n"
        "  retorno  the bank's return of that remittance imported and processed through tulva-host\n"
        "  remessa-bradesco, retorno-bradesco  the same on a Bradesco account (CNAB 400 files)\n"
        "  remessa-componente, retorno-componente  the same on a bank 1 account whose FEBRABAN 240 files\n"
        "           the collection component writes and reads\n\n"
        "The remittance and return roads work on the database of tulva-host (TULVA_DATABASE, else the\n"
        "private cluster), whose sample company 1 they make when missing."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("road"),
                                 QStringLiteral("boleto, remessa, retorno, remessa-bradesco, retorno-bradesco, "
                                                "remessa-componente or retorno-componente"));
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the files made (default: demo)."),
                           QStringLiteral("folder"), QStringLiteral("demo"));
    parser.addOption(out);
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp ends the process with code 2, so args[0] below exists. No road and two roads are
    // both refused here.
    if (args.size() != 1) parser.showHelp(2);

    constexpr auto Bradesco = tulva::host::EstradaCobranca::Bradesco400;
    constexpr auto Componente = tulva::host::EstradaCobranca::Componente240;
    QTextStream cout(stdout);
    QTextStream cerr(stderr);
    try {
        // Names are compared exactly, so "Boleto" falls through to the help at the end of the
        // chain.
        if (args[0] == u"boleto") tulva::host::DemoBoleto(parser.value(out), cout);
        else if (args[0] == u"remessa") tulva::host::DemoRemessa(parser.value(out), cout);
        else if (args[0] == u"retorno") tulva::host::DemoRetorno(parser.value(out), cout);
        else if (args[0] == u"remessa-bradesco") tulva::host::DemoRemessa(parser.value(out), cout, Bradesco);
        else if (args[0] == u"retorno-bradesco") tulva::host::DemoRetorno(parser.value(out), cout, Bradesco);
        else if (args[0] == u"remessa-componente") tulva::host::DemoRemessa(parser.value(out), cout, Componente);
        else if (args[0] == u"retorno-componente") tulva::host::DemoRetorno(parser.value(out), cout, Componente);
        else parser.showHelp(2);
    } catch (const std::exception& e) {
        // Errors thrown by a road end here as one line and exit code 1, apart from the 2 of a
        // wrong road name.
        cerr << "tulva-demo: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
