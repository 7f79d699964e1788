// The payment protocol through the host: the closing road's note, given two payables before it
// closes, is opened again from the closed notes; on its "Fin&anceiro" tab the toolbar's
// "Protocolo" shows the protocol in the preview, whose "&Imprime" prints it on the workstation's
// printer, which for this run writes its pages as a PDF into a folder (impressao/pasta_arquivos).
// The PDF read back with pdftotext holds one frame a title, in the order of their due dates, each
// with the note's supplier and company and the title's key, species and number, due date and
// value as the database holds them.
#include "HostRun.h"
#include "NotasEntradaHost.h"
#include "platform/Connection.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

constexpr int kNumero = 125642;

TEST(NotasEntradaHost, TheClosedRoadsNotePrintsItsPaymentProtocolToPdf)
{
    auto banco = test::TestDatabase::instance().connect();
    test::EstradaFechamento estrada(*banco, kNumero);
    const test::HostRun entrada = estrada.Entra();
    const QVariant nota = estrada.nota();
    ASSERT_TRUE(entrada.code == 0 && !nota.isNull()) << entrada.err.toStdString() << entrada.out.toStdString();
    // Two instalments of the note's 30,00, due in four and eight weeks.
    estrada.Titulos({{125642, QStringLiteral("125642-1"), 12.00, 28}, {125643, QStringLiteral("125642-2"), 18.00, 56}},
                    QStringLiteral("Compra de insumos"));
    const test::HostRun fechamento = estrada.Fecha(QStringLiteral("30,00"));
    ASSERT_EQ(fechamento.code, 0) << fechamento.err.toStdString() << fechamento.out.toStdString();
    ASSERT_EQ(banco->scalar(QStringLiteral("SELECT situacao FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"),
                            {{QStringLiteral("n"), nota}})
                  .toString(),
              QStringLiteral("F"))
        << fechamento.out.toStdString();

    QDir saida(QStringLiteral(TULVA_SAIDA_HOST "/protocolo_pagamento"));
    saida.removeRecursively();
    ASSERT_TRUE(QDir().mkpath(saida.path()));
    test::HostRun impressao;
    {
        const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), saida.path()}});
        impressao = test::RodaConsole(estrada.AbreNota(true) + QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/PageControl1 Financeiro\n"
                                                                              "click F_Nota_Entrada_Detalhe_Novo/btnProtocolo\n"
                                                                              "wait F_Preview\n"
                                                                              "click F_Preview/B_Imprime\n"
                                                                              "wait F_Impressora\n"
                                                                              "click F_Impressora/B_OK\n"
                                                                              "gone F_Preview\n"
                                                                              "click F_Nota_Entrada_Detalhe_Novo/B_Sair\n"
                                                                              "answer Yes A soma das despesas por Invoices\n"
                                                                              "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                                              "click F_Nota_Entrada_Novo/B_Sair\n"));
    }
    ASSERT_EQ(impressao.code, 0) << impressao.err.toStdString() << impressao.out.toStdString();

    // The titles as the database holds them, by due date, with their supplier and company.
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT t.sequencial_titulo_pagar, e.codigo_especie || t.numero_titulo, t.data_vencimento, t.valor, tulva.formata_cnpj(f.cgc), "
        "       f.codigo_fornecedor || ' - ' || f.razao_social, t.codigo_empresa, t.codigo_empresa_local "
        "  FROM tulva_fin.titulo_pagar t JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
        "  JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo "
        " WHERE t.sequencial_nota_entrada = :n ORDER BY t.data_vencimento"),
                                           {{QStringLiteral("n"), nota}});
    ASSERT_EQ(t.rowCount(), 2);

    const QStringList pdfs = saida.entryList({QStringLiteral("tulva-*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 1) << impressao.out.toStdString();
    const QString texto = test::TextoDoPdf(saida.filePath(pdfs.first()));
    ASSERT_FALSE(texto.isEmpty()) << pdfs.first().toStdString();
    int paginas = 0;
    for (const QString& pagina : texto.split(u'\f')) {
        if (!pagina.trimmed().isEmpty()) ++paginas;
    }
    EXPECT_EQ(paginas, 1) << "two titles on one page";

    // One frame a title: each caption opens the band of the next title by due date.
    const QStringList bandas = test::SemBrancos(texto).split(QStringLiteral("ProtocolodePagamento"));
    ASSERT_EQ(bandas.size() - 1, t.rowCount()) << texto.toStdString();
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    for (int i = 0; i < t.rowCount(); ++i) {
        SCOPED_TRACE(t.value(i, 1).toString().toStdString());
        const QString banda = bandas[i + 1];
        for (const QString& esperado :
             {QStringLiteral("Chave:") + t.value(i, 0).toString(), t.value(i, 1).toString(),
              QStringLiteral("Vencimento:") + t.value(i, 2).toDate().toString(QStringLiteral("dd/MM/yyyy")),
              brasil.toString(t.value(i, 3).toDouble(), 'f', 2), QStringLiteral("CNPJ:") + t.value(i, 4).toString(),
              QStringLiteral("Fornecedor:") + test::SemBrancos(t.value(i, 5).toString()),
              QStringLiteral("Empresa:") + t.value(i, 6).toString(), QStringLiteral("EmpresaLocal") + t.value(i, 7).toString()}) {
            EXPECT_TRUE(banda.contains(esperado)) << esperado.toStdString() << " in " << banda.toStdString();
        }
    }
}

} // namespace
