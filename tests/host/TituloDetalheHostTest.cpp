// The title detail through the host program: tulva-host opens "Títulos a Receber", a roteiro
// makes a manual title through "&Novo" (the lookups of customer, agent, commitment and currency,
// a "CO" charge species with its bank and account), makes its instalments, and opens an invoiced title whose locked number refuses typing.
#include "HostRun.h"
#include "TitulosHost.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>


using namespace tulva;

namespace {

TEST(TituloDetalheHost, AManualTitleAndItsInstalmentsAreMadeAndAnInvoicedTitleKeepsItsNumber)
{
    auto banco = test::BancoComTitulos();
    for (const char* comando : {
             "UPDATE tulva.config_tulva SET conta_corrente_titulo_receber = 1",
             "UPDATE tulva_fin.representante SET id_entidade = 31 WHERE codigo_representante = 31",
             "INSERT INTO tulva_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (987, 'BANCO DA ESTRADA', 98711)"
             " ON CONFLICT DO NOTHING",
             "INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (9871, 987, 'CENTRO') ON CONFLICT DO NOTHING",
             "INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome)"
             " VALUES (98711, 9871, 1, '555-5', 'CONTA DA ESTRADA') ON CONFLICT DO NOTHING",
             "UPDATE tulva_fin.especie_cobranca SET tipo = 'CO', codigo_banco = 987, percentual_mora_diaria = 0, multa = 0"
             " WHERE id_especie_cobranca = 31"})
        banco->execute(QString::fromUtf8(comando));

    const test::HostRun run = test::RodaNaListaDeTitulos(
        QStringLiteral("wait F_Titulo_Receber_Novo\n"
                       "type DBLKEmpresa Frigorífico Teste\n"
                       "click B_Novo\n"
                       "wait F_Titulo_Receber_Novo_Detalhe\n"
                       "type DBE_Numero ESTRADA-1\n"
                       "click B_Cliente\n"
                       "pick DBGrid1 Código=31\n"
                       "click B_Agente\n"
                       "pick DBGrid1 Código=31\n"
                       "click B_Empenho\n"
                       "pick DBGrid1 Código=1\n"
                       "click B_Indice\n"
                       "pick DBGrid1 Código=1\n"
                       "type DBE_EspecieCobranca 31\n"
                       "type DBE_VencimentoOriginal 10/01/2027\n"
                       "type DBE_Valor 500\n"
                       "click B_GerarParcelas\n"
                       "wait F_GerarParcelasContasReceber\n"
                       "type Edit1 2\n"
                       "click B_OK\n"
                       "answer Yes Confirma a criação das parcelas?\n"
                       "answer Ok Parcelas geradas com sucesso !\n"
                       "click F_GerarParcelasContasReceber/B_Sair\n"
                       "click F_Titulo_Receber_Novo_Detalhe/B_Sair\n"
                       "click F_Titulo_Receber_Novo/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    // The manual title with the species' bank and account, and its two instalments 30 days apart.
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT codigo_cliente, codigo_banco, sequencial_conta_corrente, valor, origem, data_vencimento_original::date,"
        "       codigo_representante, codigo_empenho, codigo_indice"
        "  FROM tulva_fin.titulo_receber WHERE numero_titulo LIKE 'ESTRADA%' ORDER BY data_vencimento_original"));
    ASSERT_EQ(t.rowCount(), 3) << run.out.toStdString();
    EXPECT_EQ(t.value(0, 0).toInt(), 31);
    EXPECT_EQ(t.value(0, 1).toInt(), 987);
    EXPECT_EQ(t.value(0, 2).toInt(), 98711);
    EXPECT_EQ(t.value(0, 3).toDouble(), 500);
    EXPECT_EQ(t.value(0, 4).toString(), QStringLiteral("D"));
    EXPECT_EQ(t.value(0, 5).toDate(), QDate(2027, 1, 10));
    EXPECT_EQ(t.value(0, 6).toInt(), 31); // agent, commitment and currency through their lookups
    EXPECT_EQ(t.value(0, 7).toInt(), 1);
    EXPECT_EQ(t.value(0, 8).toInt(), 1);
    EXPECT_EQ(t.value(1, 5).toDate(), QDate(2027, 2, 9));
    EXPECT_EQ(t.value(2, 5).toDate(), QDate(2027, 3, 11));
    // An invoiced title opened for change: its number is locked, so typing into it stops the run
    // there, and the title keeps its number.
    const test::HostRun travado = test::RodaNaListaDeTitulos(
        QStringLiteral("wait F_Titulo_Receber_Novo\n"
                       "type cbCampo Numero Titulo\n"
                       "type edConteudo USD-302\n"
                       "click B_Pesquisa\n"
                       "click B_Altera\n"
                       "wait F_Titulo_Receber_Novo_Detalhe\n"
                       "type DBE_Valor 1\n"
                       "type DBE_Numero MUDADO\n"));
    EXPECT_NE(travado.code, 0);
    EXPECT_TRUE(travado.err.contains(QStringLiteral("roteiro line 7 (type DBE_Valor 1): no edit \"DBE_Valor\" open to typing")))
        << travado.err.toStdString();
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 302"))
                  .toString(),
              QStringLiteral("USD-302"));
}

} // namespace
