#pragma once

// The fixture of the tests of the manual-note forms of goods and services on one sheet, headless
// on real PostgreSQL over the seeds notas_avulsas_leiaute and notas_avulsas_servicos: a form run
// on a selection, its note 301's items replaced by products and services of known values, the
// job's document read back by positions.
#include "layouts/base/ContratoImpressaoHost.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Numbers.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PageSource.h"
#include "platform/printing/RawPrint.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoMatricial.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace tulva::test {

struct Posicao {
    int linha, coluna;
    QString texto;
};

// An amount as the Brazilian locale writes it ("1.500,00").
inline QString Reais(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

class NotasAvulsasServicos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::SemeiaSeFaltar(*banco, {"empresa", "notas_avulsas_leiaute", "notas_avulsas_servicos"},
                             QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 11301"));
    }
    void SetUp() override
    {
        banco().execute("BEGIN");
        impressoras.previewAnswer = platform::PrinterChoice{}; // printed from the preview
    }
    void TearDown() override
    {
        banco().execute("ROLLBACK");
        platform::setRawPrintProgram(QStringLiteral("lp"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    std::optional<platform::MatrixDocument> imprime(const QVariantList& notas, layouts::manual_notes::RotinaLeiaute rotina)
    {
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, notas);
        platform::MatrixPrinter impressora;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        rotina(layouts::manual_notes::Chamada{nullptr, impressora});
        return impressora.lastDocument();
    }
    // What reached a printer: the jobs in the print folder, the job file, the previews offered.
    QStringList saidas()
    {
        QStringList s = QDir(pasta.filePath(QStringLiteral("impressos"))).entryList(QDir::Files, QDir::Name);
        if (QFile::exists(pasta.filePath(QStringLiteral("trabalho.prn")))) s << QStringLiteral("trabalho.prn");
        for (std::size_t k = 0; k < impressoras.previewCanPrint.size(); ++k) s << QStringLiteral("preview");
        return s;
    }
    QString situacao(int nota)
    {
        return banco().scalar("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n", {{"n", nota}}).toString();
    }
    // Note 301's items replaced: `produtos` products of 100,00 x k described "PRODUTO k" (or as
    // given), `servicos` services of 100,00 x j described "SERVICO j" (or as given), with the
    // withheld rate given per service.
    void itens(int produtos, int servicos, const std::map<int, QString>& descricoesProduto = {},
               const std::map<int, QString>& descricoesServico = {}, const std::map<int, double>& irrf = {},
               double valorServico = 100)
    {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11301");
        for (int k = 1; k <= produtos; ++k)
            banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo,"
                            " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,"
                            " aliquota_icms_nfe, situacao_icms)"
                            " VALUES (1139000 + :k, 11301, 'P', '1112', :d, 'KG', 1, 10, 100 * :k, 100 * :k, 12, '000')",
                            {{"k", k}, {"d", descricoesProduto.count(k) ? descricoesProduto.at(k) : QStringLiteral("PRODUTO %1").arg(k)}});
        for (int j = 1; j <= servicos; ++j)
            banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo,"
                            " descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total, aliquota_irrf)"
                            " VALUES (1139500 + :j, 11301, 'S', :d, 'UN', 1, :v * :j, :v * :j, :irrf)",
                            {{"j", j},
                             {"d", descricoesServico.count(j) ? descricoesServico.at(j) : QStringLiteral("SERVICO %1").arg(j)},
                             {"v", valorServico},
                             {"irrf", irrf.count(j) ? irrf.at(j) : 0.0}});
    }

    QTemporaryDir pasta;
    test::ConfiguracaoDaVez configuracao{{{QStringLiteral("impressao/pasta_arquivos"), pasta.filePath(QStringLiteral("impressos"))}}};
    test::BibliotecaConectada biblioteca;
    test::AnsweringPrintServices impressoras;
    test::ScriptedUi ui;
    layouts::HoraImpressaFixa relogio{QDateTime(QDate(2026, 3, 17), QTime(10, 30, 15))};
};

inline void LeNaFigura(const QString& figura, int pagina, const std::vector<Posicao>& posicoes)
{
    for (const Posicao& p : posicoes)
        EXPECT_EQ(NaFigura(figura, pagina, p.linha, p.coluna, int(p.texto.size())), p.texto)
            << "page " << pagina << " " << p.linha << "," << p.coluna;
}

} // namespace tulva::test
