// The Documents run through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", whose "e-Doc" hands romaneio 9742 to the e-Doc console; "Documentos" over its two
// authorised notes previews the duplicata of the note whose charge species is of TIPO "CA" and
// runs the boleto form over the other, its account homologated (the form's in-homologation notice
// answered): its title's boleto generated, recorded and printed.
#include "HostRun.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "support/Programas.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

QString TextoDoPdf(const QString& pdf)
{
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!texto.waitForFinished(60000)) return {};
    return QString::fromUtf8(texto.readAllStandardOutput());
}

} // namespace

TEST(DocumentosHost, TheRunPreviewsTheDuplicataAndPrintsTheBoletoThroughTheHost)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "documentos_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9742"));
    // The boleto made afresh on every run; the standard duplicata layout for this run only.
    banco->execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 97521"));
    banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL "
                                  "WHERE sequencial_titulo_receber = 97521"));
    const QVariant layout = banco->scalar(QStringLiteral("SELECT imprime_duplicata FROM tulva.config_tulva LIMIT 1"));
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_duplicata = 'padrao'"));
    const auto servidor = test::ServidorEmissaoEmpresa1(*banco);
    test::Programas programas; // the host inherits its spooler

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=9742\n"
                                                              "click b_eDoc\n"
                                                              "wait F_eDoc\n"
                                                              "click b_SelecionarTodos\n"
                                                              "click btnDocumentos\n"
                                                              "wait F_Preview\n"
                                                              "close F_Preview\n"
                                                              "answer Ok ATENÇÃO! Conta Corrente em Homologação!\n"
                                                              "close F_eDoc\n"
                                                              "click F_Faturamento/B_Sair\n"));
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_duplicata = :l"), {{QStringLiteral("l"), layout}});
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    // The boleto of the boleto note's title: recorded once, its typeable line ending in the
    // title's value.
    const platform::Result b = banco->exec(QStringLiteral(
        "SELECT count(*), max(b.origem), max(t.linha_digitavel_boleto), max(t.numero_titulo_banco), max(b.valor_boleto) "
        "  FROM tulva_fin.titulo_receber_boleto b JOIN tulva_fin.titulo_receber t USING (sequencial_titulo_receber) "
        " WHERE b.sequencial_titulo_receber = 97521"));
    ASSERT_EQ(b.value(0, 0).toInt(), 1) << run.out.toStdString();
    EXPECT_EQ(b.value(0, 1).toString(), QStringLiteral("A"));
    const QString impressa = b.value(0, 2).toString();
    const QString linha = QString(impressa).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    EXPECT_EQ(linha.size(), 47) << linha.toStdString();
    EXPECT_TRUE(linha.endsWith(QStringLiteral("0000097520"))) << linha.toStdString();
    EXPECT_FALSE(b.value(0, 3).toString().isEmpty());
    EXPECT_DOUBLE_EQ(b.value(0, 4).toDouble(), 975.20);
    // The duplicata's title got no boleto.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 97421"))
                  .toInt(),
              0);
    // The merged boleto file went to the spooler; the recorded boleto reads the payer, the title,
    // its value and the typeable line.
    const QStringList impressos = programas.dados("imprime_arquivo", 1);
    ASSERT_EQ(impressos.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(QFileInfo(impressos[0]).fileName().startsWith(QStringLiteral("Boletos"))) << impressos[0].toStdString();
    QTemporaryDir pasta;
    QFile pdf(pasta.filePath(QStringLiteral("boleto.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(banco->scalar(QStringLiteral("SELECT boleto_impresso FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 97521"))
                  .toByteArray());
    pdf.close();
    const QString texto = TextoDoPdf(pdf.fileName());
    EXPECT_TRUE(texto.contains(QStringLiteral("MERCEARIA DOCUMENTOS LTDA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("9752-1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("975,20"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(impressa)) << impressa.toStdString();
}
