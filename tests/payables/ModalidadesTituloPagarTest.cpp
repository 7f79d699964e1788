// A payable's modality rows as the detail lists and writes them, their totals from the database and
// the payments made outside any modality row, on the seed "pagar" (each test in a rolled-back
// transaction).
#include "payables/detail/ModalidadesTituloPagar.h"

#include "frame/FrameTestSupport.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tulva::payables::detail {
namespace {

using namespace Qt::StringLiterals;

class ModalidadesPagar : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar"});
    }

    void SetUp() override
    {
        banco().exec(u"BEGIN"_s);
        // Title 15004 (400, paid by two bank movements) has two modality rows: 15041 (250) went
        // out through its modality and was paid, 15042 (150) was refused by the bank and its
        // movement paid outside any modality.
        banco().exec(u"UPDATE tulva_fin.pagamento_titulo SET id_titulo_pagar_modalidade = 15041 WHERE sequencial_pagamento_titulo = 15041"_s);
        banco().exec(u"INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
                     u"sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno) VALUES (15141, 1514, 15004, 15042, 'R')"_s);
    }
    void TearDown() override
    {
        q.reset();
        banco().exec(u"ROLLBACK"_s);
    }

    platform::Connection& banco() { return biblioteca.banco(); }
    platform::Query& abre(double titulo)
    {
        q = std::make_unique<platform::Query>(frame::DataModule_Library->Data_Base);
        q->setSql(SqlTituloModalidade());
        q->setCachedUpdates(true);
        q->setUpdateObject(CriaUpdTituloModalidade(q.get()));
        q->bind(u"titulo"_s, titulo).open();
        return *q;
    }
    QString s(const char* c) { return q->field(QString::fromLatin1(c)).asString(); }
    double n(const char* c) { return q->field(QString::fromLatin1(c)).asFloat(); }
    // Several statements, one at a time.
    void roda(const QString& sqls)
    {
        for (const QString& sql : sqls.split(u";\n"_s))
            if (!sql.trimmed().isEmpty()) banco().exec(sql);
    }
    int conta(const QString& sql) { return banco().exec(sql).value(0, 0).toInt(); }

    test::BibliotecaConectada biblioteca;
    std::unique_ptr<platform::Query> q;
};

TEST_F(ModalidadesPagar, RowsCarryTheirBanksTotalsAndTheSuppliersAccount)
{
    abre(15004);
    ASSERT_EQ(q->recordCount(), 2);
    platform::firstRow(*q);
    EXPECT_EQ(q->field(u"ID_TITULO_PAGAR_MODALIDADE"_s).asInteger(), 15041);
    EXPECT_EQ(s("BANCO_MODALIDADE"), u"ITAU"_s);
    // The row has no favoured account: the supplier's (1501: Itaú 1501-1, 15010-2).
    EXPECT_EQ(q->field(u"CODIGO_BANCO_FORNECEDOR"_s).asInteger(), 341);
    EXPECT_EQ(s("BANCO_CREDITO"), u"ITAU"_s);
    EXPECT_EQ(s("CODIGO_AGENCIA_FORNECEDOR"), u"1501"_s);
    EXPECT_EQ(s("DIGITO_AGENCIA_FORNECEDOR"), u"1"_s);
    EXPECT_EQ(s("CONTA_CORRENTE_FORNECEDOR"), u"15010"_s);
    EXPECT_EQ(s("DIGITO_CONTA_FORNECEDOR"), u"2"_s);
    EXPECT_EQ(s("TIPO_PESSOA_FAVORECIDO"), u"J"_s);
    EXPECT_DOUBLE_EQ(n("VALOR_TOTAL_LANCADO"), 400);
    EXPECT_DOUBLE_EQ(n("VALOR_TOTAL_LIQUIDADO"), 250);
    EXPECT_DOUBLE_EQ(n("VALOR_TOTAL_REJEITADO"), 150);
    platform::nextRow(*q);
    EXPECT_EQ(s("BANCO_MODALIDADE"), u"BRADESCO"_s);
    EXPECT_DOUBLE_EQ(n("VALOR_TOTAL_LANCADO"), 400);
}

TEST_F(ModalidadesPagar, AccountFromTheFirstActiveEntityAccountAndTheLineInBlocks)
{
    // Supplier 1503 has no bank in its register; its entity has an inactive and an active account.
    roda(uR"(
        INSERT INTO tulva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, tipo_pessoa, codigo_banco,
                                                       agencia, digito_agencia, conta, digito_conta, ativa)
        VALUES (15301, 1503, 'J', 341, '9999', '9', '99999', '9', 0),
               (15302, 1503, 'J', 237, '3030', '3', '30300', '7', 1),
               (15303, 1503, 'J', 341, '3131', '1', '31310', '1', 1);
        UPDATE tulva_fin.titulo_pagar SET codigo_fornecedor = 1503 WHERE sequencial_titulo_pagar = 15003;
        UPDATE tulva_fin.titulo_pagar_modalidade
           SET linha_digitavel_boleto = '836200000019520000481005406900401202512001025611',
               codigo_banco_fornecedor = NULL, digito_conta_fornecedor = '0'
         WHERE id_titulo_pagar_modalidade = 15031)"_s);
    abre(15003);
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->field(u"CODIGO_BANCO_FORNECEDOR"_s).asInteger(), 237);
    EXPECT_EQ(s("BANCO_CREDITO"), u"BRADESCO"_s);
    EXPECT_EQ(s("CODIGO_AGENCIA_FORNECEDOR"), u"3030"_s);
    EXPECT_EQ(s("CONTA_CORRENTE_FORNECEDOR"), u"30300"_s);
    // The row's own digit is kept.
    EXPECT_EQ(s("DIGITO_CONTA_FORNECEDOR"), u"0"_s);
    EXPECT_EQ(s("LINHA_DIGITAVEL_BLOCO1"), u"836200000019"_s);
    EXPECT_EQ(s("LINHA_DIGITAVEL_BLOCO2"), u"520000481005"_s);
    EXPECT_EQ(s("LINHA_DIGITAVEL_BLOCO3"), u"406900401202"_s);
    EXPECT_EQ(s("LINHA_DIGITAVEL_BLOCO4"), u"512001025611"_s);
}

TEST_F(ModalidadesPagar, TheUpdateObjectInsertsChangesAndDeletesByKey)
{
    abre(15001);
    ASSERT_EQ(q->recordCount(), 0);
    q->append();
    q->field(u"ID_TITULO_PAGAR_MODALIDADE"_s).setValue(15111);
    q->field(u"SEQUENCIAL_TITULO_PAGAR"_s).setValue(15001);
    q->field(u"VALOR"_s).setValue(600.5);
    q->field(u"CODIGO_BANCO_MODALIDADE"_s).setValue(341);
    q->field(u"MODALIDADE_PAGAMENTO"_s).setValue(u"31"_s);
    q->field(u"CODIGO_BARRA_BOLETO"_s).setValue(u"34191090080000000000000000000000000000000000"_s);
    q->post();
    EXPECT_EQ(conta(u"SELECT count(*) FROM tulva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 15001"_s), 0);
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(conta(u"SELECT count(*) FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 15111 "
                    u"AND valor = 600.5 AND modalidade_pagamento = '31' AND codigo_barra_boleto LIKE '3419%'"_s), 1);
    // Read back, the row shows the supplier's account it has none of; changed and saved, it stores it.
    abre(15001);
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->field(u"CODIGO_BANCO_FORNECEDOR"_s).asInteger(), 341);
    q->edit();
    q->field(u"VALOR"_s).setValue(500);
    q->post();
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(conta(u"SELECT count(*) FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 15111 AND valor = 500 "
                    u"AND codigo_banco_fornecedor = 341 AND conta_corrente_fornecedor = '15010'"_s), 1);

    abre(15001);
    q->remove();
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(conta(u"SELECT count(*) FROM tulva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 15001"_s), 0);
    EXPECT_EQ(conta(u"SELECT count(*) FROM tulva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 15004"_s), 2);
}

TEST_F(ModalidadesPagar, TotalsLeaveOutRejectedRowsAndCountPaidOnes)
{
    const TotaisModalidade t = LeTotaisModalidade(banco(), 15004);
    EXPECT_DOUBLE_EQ(t.valorTotal, 250);
    EXPECT_DOUBLE_EQ(t.valorModalidadeBaixada, 250);
    const TotaisModalidade vazio = LeTotaisModalidade(banco(), 15001);
    EXPECT_DOUBLE_EQ(vazio.valorTotal, 0);
    EXPECT_DOUBLE_EQ(vazio.valorModalidadeBaixada, 0);
}

TEST_F(ModalidadesPagar, PaymentsOutsideAnyModality)
{
    // Nothing paid yet: 0.
    EXPECT_DOUBLE_EQ(Total_Baixas_Sem_Modalidade(banco(), 15001), 0);
    // Bank payments only: 15042 (150) went out without a modality, 15041 (250) through one.
    EXPECT_DOUBLE_EQ(Total_Baixas_Sem_Modalidade(banco(), 15004), 150);
    // An invoice settlement (50) and one awaiting approval (20) always count, an approved workflow
    // entry does not show; a reversal of 150 is listed twice and cancels out.
    roda(uR"(
        INSERT INTO tulva_fin.pagamento_fatura (sequencial_pagamento_fatura, sequencial_titulo_pagar, data, valor_bruto, valor_liquido)
        VALUES (15401, 15004, current_date - 1, 50, 50);
        INSERT INTO tulva_ger.pagamento_fatura_wf (sequencial_pagamento_fatura_wf, sequencial_titulo_pagar, data, valor_bruto, valor_liquido, situacao)
        VALUES (15402, 15004, current_date, 20, 20, 'P'), (15403, 15004, current_date, 99, 99, 'A');
        INSERT INTO tulva_fin.movimento_bancario (sequencial_movimento_bancario, valor, sequencial_conta_corrente, data, documento,
                                                  codigo_especie_movimento, codigo_empresa)
        VALUES (15043, -150, 1537, current_date - 1, '7002E', 'EST', 1);
        INSERT INTO tulva_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data)
        VALUES (15404, 15042, 15043, current_date - 1);
        INSERT INTO tulva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, valor_bruto, valor_liquido)
        VALUES (15404, 15004, 150, 150))"_s);
    EXPECT_DOUBLE_EQ(Total_Baixas_Sem_Modalidade(banco(), 15004), 220);

    // The history itself lists every row, the filter off: both bank payments, both settlements,
    // the reversal black on the reversed movement and red on the generated one.
    const platform::Result h = banco().exec(SqlHistoricoBaixa(), {{u"titulo"_s, 15004}});
    ASSERT_EQ(h.rowCount(), 6);
    int estornos = 0, aguardando = 0;
    for (int i = 0; i < h.rowCount(); ++i) {
        estornos += h.value(i, 0).toInt();
        if (h.value(i, 1).toString() == u"Aguardando Aprovação"_s) ++aguardando;
    }
    EXPECT_EQ(estornos, 1);
    EXPECT_EQ(aguardando, 1);
}

// "Valor Carteira": the portfolio value without rows, the remainder with rows while the portfolio
// is above 0, never below 0, nothing when rows exist and nothing is left in the portfolio.
TEST(CalculaCarteira, EachCase)
{
    struct Caso {
        const char* nome;
        double liquido, baixas;
        bool linhas;
        double lancado, rejeitado;
        std::optional<double> esperado;
    };
    const Caso casos[] = {
        {"no rows", 1000, 250, false, 0, 0, 750},
        {"no rows, overpaid", 100, 250, false, 0, 0, 0},
        {"rows, a rejected one free again", 1000, 0, true, 500, 100, 600},
        {"rows above the portfolio", 1000, 0, true, 1200, 0, 0},
        {"rows, nothing left in the portfolio", 250, 250, true, 100, 0, std::nullopt},
    };
    for (const Caso& c : casos) {
        const CarteiraModalidade r = CalculaCarteira(c.liquido, c.baixas, c.linhas, c.lancado, c.rejeitado);
        EXPECT_EQ(r.valorCarteira, c.esperado) << c.nome;
        EXPECT_DOUBLE_EQ(r.carteira, c.liquido - c.baixas) << c.nome;
    }
}

} // namespace
} // namespace tulva::payables::detail
