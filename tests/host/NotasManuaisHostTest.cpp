// The manual notes through the host program: tulva-host opens tulvafat's ex_nota_avulsa, a
// roteiro types a new note (category, customer, payment condition and charge species) and saves
// it, numbered by the category and given its condition's titles when asked; a second roteiro
// opens it from the list and closes it for emission, which lists its divergence: it has no items.
// A third cancels a seed note from the list through its dialog: situation 'C' with the reason, its
// title with a collection instruction written off.
#include "HostRun.h"
#include "TitulosHost.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

TEST(NotasManuaisHost, ANewNoteIsSavedWithItsNumberAndTitlesAndClosingListsItsDivergence)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::SemeiaSeFaltar(*banco, "empresa", QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1"));
    test::SemeiaSeFaltar(*banco, "empresa_permitida",
                         QStringLiteral("SELECT count(*) FROM tulva.empresas_permitidas WHERE codigo_empresa = 1"));
    test::SemeiaSeFaltar(*banco, "notas_manuais",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10801"));
    // Company 1 numbers its NF-e by species NFe, series 1; a condition of two instalments and a
    // charge species to type.
    for (const char* sql : {
             "UPDATE tulva_ven.parametros SET especie = 'NFe', serie = '1' WHERE codigo_empresa = 1",
             "UPDATE tulva.config_tulva SET moeda_nacional = 108",
             "INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) "
             "VALUES (1191, 191, '30/60 DIAS') ON CONFLICT DO NOTHING",
             "DELETE FROM tulva_ven.parcela_condicao WHERE codigo_condicao_pagamento = 191",
             "INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (191, 1, 30), (191, 2, 60)",
             "INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (1191, 'CARTEIRA AVULSA') "
             "ON CONFLICT DO NOTHING"})
        banco->execute(QString::fromUtf8(sql));
    const QString antes = banco->scalar(QStringLiteral("SELECT COALESCE(string_agg(CAST(sequencial_nota_saida AS text), ','), '') "
                                                       "FROM tulva_mat.nota_saida")).toString();

    const test::HostRun novo = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
                                                QStringLiteral("wait F_Nota_Avulsa\n"
                                                               "click B_Novo\n"
                                                               "wait F_Nota_Avulsa_Detalhe\n"
                                                               "type edtCategoria 1081\n"
                                                               "type edtCliente 1081\n"
                                                               "type edtTotalProdutos 300\n"
                                                               "type edtValorTotal 300\n"
                                                               "type edtCondicao 191\n"
                                                               "type edtEspecieCobranca 1191\n"
                                                               "click F_Nota_Avulsa_Detalhe/B_Grava\n"
                                                               "answer Yes Não existe título gerado para esta nota! Deseja gerar um "
                                                               "título neste momento?\n"
                                                               "gone F_Nota_Avulsa_Detalhe\n"
                                                               "click F_Nota_Avulsa/B_Sair\n"));
    ASSERT_EQ(novo.code, 0) << novo.err.toStdString() << novo.out.toStdString();
    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT sequencial_nota_saida, nota_saida, especie, serie, codigo_cliente, sequencial_condicao_pagamento, origem "
        "  FROM tulva_mat.nota_saida WHERE NOT (sequencial_nota_saida = ANY(CAST(string_to_array(:antes, ',') AS numeric[]))) "
        " ORDER BY sequencial_nota_saida"),
                                           {{QStringLiteral("antes"), antes}});
    ASSERT_EQ(n.rowCount(), 1) << novo.out.toStdString();
    const QVariant chave = n.value(0, 0);
    const qint64 numero = n.value(0, 1).toLongLong();
    // Numbered by the NF-e counter past the company's NFe/1 notes in use.
    EXPECT_GT(numero, banco->scalar(QStringLiteral("SELECT max(nota_saida) FROM tulva_mat.nota_saida WHERE codigo_empresa = 1 "
                                                   "AND especie = 'NFe' AND serie = '1' AND sequencial_nota_saida <> :k"),
                                    {{QStringLiteral("k"), chave}})
                          .toLongLong());
    EXPECT_EQ(n.value(0, 2).toString(), QStringLiteral("NFe"));
    EXPECT_EQ(n.value(0, 4).toInt(), 1081);
    EXPECT_EQ(n.value(0, 5).toInt(), 1191);
    EXPECT_EQ(n.value(0, 6).toString(), QStringLiteral("M"));
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT t.numero_titulo, t.parcela, t.valor FROM tulva_fin.titulo_receber t "
        "  JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
        " WHERE r.sequencial_nota_saida = :k ORDER BY t.parcela"),
                                           {{QStringLiteral("k"), chave}});
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.value(0, 0).toString(), QString::number(numero));
    EXPECT_EQ(t.value(0, 2).toDouble() + t.value(1, 2).toDouble(), 300);

    const test::HostRun fecha = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
                                                 QStringLiteral("wait F_Nota_Avulsa\n"
                                                                "pick DBGrid1 Documento=%1\n"
                                                                "click B_Altera\n"
                                                                "wait F_Nota_Avulsa_Detalhe\n"
                                                                "click b_conferir_nota\n"
                                                                "wait grdDivergencias\n"
                                                                "click F_Nota_Avulsa_Detalhe/B_Sair\n"
                                                                "gone F_Nota_Avulsa_Detalhe\n"
                                                                "click F_Nota_Avulsa/B_Sair\n")
                                                     .arg(numero));
    ASSERT_EQ(fecha.code, 0) << fecha.err.toStdString() << fecha.out.toStdString();
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT string_agg(divergencia, ' | ') FROM tulva_mat.nota_saida_divergencia "
                                           "WHERE sequencial_nota_saida = :k"),
                            {{QStringLiteral("k"), chave}})
                  .toString(),
              QStringLiteral("Nota sem itens."));
}

TEST(NotasManuaisHost, ANoteIsCancelledThroughItsDialogAndItsTitleWrittenOff)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::SemeiaSeFaltar(*banco, "empresa", QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1"));
    test::SemeiaSeFaltar(*banco, "empresa_permitida",
                         QStringLiteral("SELECT count(*) FROM tulva.empresas_permitidas WHERE codigo_empresa = 1"));
    test::SemeiaSeFaltar(*banco, "notas_manuais",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10801"));
    // Note 10810 (1010, with an item and a title) of today, so the list shows it; its title has a
    // collection instruction and the company writes a cancelled note's titles off by type 9.
    for (const char* sql : {
             "UPDATE tulva_mat.nota_saida SET data_emissao = current_date WHERE sequencial_nota_saida = 10810",
             "INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (9, 'Cancelamento de nota', 'N') "
             "ON CONFLICT DO NOTHING",
             "UPDATE tulva_ven.parametros SET codigo_baixa_cancelamento_nota = 9 WHERE codigo_empresa = 1",
             "INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca) "
             "VALUES (10810, 10810, 1) ON CONFLICT DO NOTHING"})
        banco->execute(QString::fromUtf8(sql));
    const test::HostRun cancela = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
                                                   QStringLiteral("wait F_Nota_Avulsa\n"
                                                                  "pick DBGrid1 Documento=1010\n"
                                                                  "click b_cancela\n"
                                                                  "wait F_Nota_Avulsa_Cancela\n"
                                                                  "type Edit1 Cliente desistiu\n"
                                                                  "click F_Nota_Avulsa_Cancela/B_OK\n"
                                                                  "answer Yes Confirma o cancelamento da Nota de Saida!\n"
                                                                  "gone F_Nota_Avulsa_Cancela\n"
                                                                  "click F_Nota_Avulsa/B_Sair\n"));
    ASSERT_EQ(cancela.code, 0) << cancela.err.toStdString() << cancela.out.toStdString();
    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.observacoes_livros_fiscais, n.data_cancelamento IS NOT NULL, t.data_baixa IS NOT NULL, t.codigo_tipo_baixa, "
        "       t.valor_recebido, t.valor "
        "  FROM tulva_mat.nota_saida n JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = 10810 "
        " WHERE n.sequencial_nota_saida = 10810"));
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_EQ(n.value(0, 0).toString(), QStringLiteral("C"));
    EXPECT_EQ(n.value(0, 1).toString(), QStringLiteral("Cliente desistiu"));
    EXPECT_TRUE(n.value(0, 2).toBool());
    EXPECT_TRUE(n.value(0, 3).toBool());
    EXPECT_EQ(n.value(0, 4).toInt(), 9);
    EXPECT_DOUBLE_EQ(n.value(0, 5).toDouble(), n.value(0, 6).toDouble());
}

} // namespace
