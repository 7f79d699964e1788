// The return order's header checks and a new order's defaults, on real rows.
#include "receivables/devolucoes/CabecalhoPedidoDevolucao.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

// Runs statements separated by ";" (none of the fixtures' values holds one), one at a time.
void executa(platform::Connection& banco, const QString& sql)
{
    // Splitting on ";" leaves pieces made only of blanks or line breaks, which SkipEmptyParts
    // keeps because they are not empty. The trimmed test drops them, so no blank statement reaches
    // the database.
    for (const QString& s : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty()) banco.execute(s);
}

// Customer 500 of agent 40 (entities 5000 and 4000), region 3, situation 1; category 9 of the
// agent; table 77 (number 7) of the agent; condition 2 (code 20) allowed for situation 1;
// species 1 of the agent.
class CabecalhoPedido : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoPreparada(1);
        // Everything a test writes stays in this one transaction, which TearDown rolls back, so
        // the fixed keys below can be inserted again for the next test.
        banco->execute("BEGIN");
        test::Semeia(*banco, {"empresa"});
        // Customer 501 differs from 500 by its NULL region, which the missing-region case needs.
        // The two upserts cope with a row that is already there: they put the filter back to 0,
        // the company's sequence name to NULL and the region's name to the expected one.
        executa(*banco, R"(
            INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, sequencial_regiao_venda, sequencial_situacao_cliente, codigo_entidade)
                 VALUES (500, 'CLIENTE', 3, 1, 5000), (501, 'OUTRO', NULL, 1, 5010);
            INSERT INTO tulva_fin.representante (codigo_representante, razao_social, id_entidade, venda_padrao) VALUES (40, 'AGENTE', 4000, 'T');
            INSERT INTO tulva_fin.cliente_representante VALUES (500, 40), (501, 40);
            INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (9, 'VENDA');
            INSERT INTO tulva_ven.categoria_pedido_representante VALUES (9, 40);
            INSERT INTO tulva_ven.parametros (codigo_empresa, filtro_categoria_pedido) VALUES (1, 0)
                ON CONFLICT (codigo_empresa) DO UPDATE SET filtro_categoria_pedido = 0, sq_pedido = NULL;
            INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa) VALUES (77, 7, 1);
            INSERT INTO tulva_ven.tabela_preco_representante VALUES (77, 40);
            INSERT INTO tulva_ven.condicao_pagamento VALUES (2, 20, 'A VISTA');
            INSERT INTO tulva_fin.condicao_situacao VALUES (1, 2);
            INSERT INTO tulva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante) VALUES (1, 40);
            INSERT INTO tulva_ven.equipe_venda VALUES (81, 8, 'EQUIPE OITO'), (91, 9, 'EQUIPE NOVE');
            INSERT INTO tulva_ven.regiao_venda (sequencial_regiao_venda, descricao) VALUES (3, 'REGIAO TRES')
                ON CONFLICT (sequencial_regiao_venda) DO UPDATE SET descricao = 'REGIAO TRES';)");
        // The tests count the clausula_in rows under key 0, so leftovers there would spoil the
        // counts.
        frame::LimpaClausulaIn(*banco, 0);
        // A header that passes every check. It carries the numbers a user sees, table 7 and
        // condition 20, whose internal keys are 77 and 2. Section 4 is filled in on purpose, so
        // that a test can see it being cleared. Tests change a copy, not this map.
        cabecalho = {{"SEQUENCIAL_PEDIDO", 9001}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 500}, {"CODIGO_REPRESENTANTE", 40},
                     {"CODIGO_ENTIDADE_CLIENTE", 5000}, {"CODIGO_ENTIDADE_REPRESENTANTE", 4000},
                     {"SEQUENCIAL_CATEGORIA_PEDIDO", 9}, {"NUMERO_TABELA", 7}, {"CODIGO_CONDICAO_PAGAMENTO", 20},
                     {"ID_ESPECIE_COBRANCA", 1}, {"ID_SECAO_COMERCIAL", 4}};
        entrada.tabelaPrecoHabilitada = true;
    }
    void TearDown() override { banco->execute("ROLLBACK"); }

    // Returns "ok" when nothing is refused, otherwise the text of the refusal, which may itself be
    // empty. The header is taken by reference because the validation fills in columns. Every
    // question gets the same answer, and perguntas holds those of the latest call only.
    QString valida(QVariantMap& h, bool resposta = true)
    {
        perguntas.clear();
        const auto r = ValidaCabecalhoPedido(*banco, h, entrada, [&](const QString& t) { perguntas << t; return resposta; });
        return r ? r->texto : QStringLiteral("ok");
    }

    std::unique_ptr<platform::Connection> banco;
    QVariantMap cabecalho;
    // Googletest builds a new fixture object for each test, so a changed setting lasts through the
    // later valida calls of the same test but doesn't reach another.
    EntradaPedido entrada;
    QStringList perguntas;
};

TEST_F(CabecalhoPedido, AValidHeaderTakesItsDerivedColumnsAndIsListedUnderKeyZero)
{
    QVariantMap h = cabecalho;
    ASSERT_EQ(valida(h), "ok");
    EXPECT_EQ(h["FORMA_PEDIDO"].toString(), "T");
    EXPECT_EQ(h["SEQUENCIAL_REGIAO_VENDA"].toInt(), 3); // the customer's
    EXPECT_EQ(h["REGIAO_VENDA"].toString(), "REGIAO TRES"); // with its name
    EXPECT_EQ(h["SEQUENCIAL_TABELA_PRECO"].toInt(), 77);
    EXPECT_EQ(h["SEQUENCIAL_CONDICAO_PAGAMENTO"].toInt(), 2);
    EXPECT_TRUE(h["ID_EQUIPE_VENDA"].isNull());    // not in team mode
    // The header came in with section 4, so a null here shows that the value was removed and not
    // merely left unset.
    EXPECT_TRUE(h["ID_SECAO_COMERCIAL"].isNull()); // the customer has no sections
    EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva.clausula_in WHERE chave = 0 AND numero = 9001").toInt(), 1);
}

TEST_F(CabecalhoPedido, EachCheckRefusesWithItsMessage)
{
    // Each case starts from the valid header and spoils one thing, through sql (empty for none) or
    // through the columns in muda. In the first, an older 'D' row is followed by a newer 'B' row,
    // and the newer one decides. Customer 501 comes with its own entity 5010, so that only the
    // region is at fault.
    const struct { const char* caso; const char* sql; QVariantMap muda; const char* esperado; } casos[] = {
        {"bloqueado pela última linha", "INSERT INTO tulva_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo, codigo_cliente)"
                                        " VALUES (1, now() - interval '2 day', 'D', 500), (2, now() - interval '1 day', 'B', 500)",
         {}, "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        {"cliente de outro agente", "DELETE FROM tulva_fin.cliente_representante WHERE codigo_cliente = 500", {}, "Esse Cliente não é desse Representante!"},
        {"sem região", "", {{"CODIGO_CLIENTE", 501}, {"CODIGO_ENTIDADE_CLIENTE", 5010}},
         " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r na tela de seleção de pedidos."},
        {"categoria modo 1", "UPDATE tulva_ven.parametros SET filtro_categoria_pedido = 1 WHERE codigo_empresa = 1", {},
         "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!"},
        {"categoria sem permissão da empresa", "UPDATE tulva_ven.categoria_pedido SET permissao_empresa = 1 WHERE sequencial_categoria_pedido = 9", {},
         "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
        {"tabela de outro agente", "DELETE FROM tulva_ven.tabela_preco_representante", {}, "Essa Tabela de Preço não pertence a este Representante!"},
        {"condição não autorizada", "DELETE FROM tulva_fin.condicao_situacao", {}, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"espécie do agente", "DELETE FROM tulva_fin.especie_cobranca_repres", {}, "Essa Espécie de Pagamento não é desse Representante!"},
        {"cliente de outra entidade", "", {{"CODIGO_ENTIDADE_CLIENTE", 5999}}, "Este Cliente não pertence ao Agente informado! "},
        {"seção inválida", "INSERT INTO tulva_ven.secao_comercial_cliente VALUES (5, 500)", {}, "Seção inválida para o cliente informado !"},
    };
    for (const auto& k : casos) {
        // The savepoint confines a case's changes to that case; without it, the deleted customer
        // link of the second would make the later ones fail on the wrong message.
        banco->execute("SAVEPOINT caso");
        if (*k.sql) banco->execute(QString::fromUtf8(k.sql));
        QVariantMap h = cabecalho;
        for (auto it = k.muda.begin(); it != k.muda.end(); ++it) h[it.key()] = it.value();
        EXPECT_EQ(valida(h), QString::fromUtf8(k.esperado)) << k.caso;
        // This pins the order of the checks: the section is refused after the order has been
        // listed under key 0, so one row remains, while the other refusals come before the listing
        // and leave none.
        EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva.clausula_in WHERE chave = 0").toInt(),
                  QString::fromUtf8(k.caso) == "seção inválida" ? 1 : 0) << k.caso;
        banco->execute("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(CabecalhoPedido, SpeciesByCustomerAndAgentInRegionMode)
{
    entrada.especiePagamentoCliente = true;
    QVariantMap h = cabecalho;
    // The fixture allows species 1 to agent 40 only, and with this setting the customer needs a
    // row too.
    EXPECT_EQ(valida(h), "Essa Espécie de Pagamento não é autorizada para este Cliente!");
    banco->execute("INSERT INTO tulva_fin.especie_cobranca_cliente VALUES (1, 500)");
    entrada.filtro = "R";
    h = cabecalho;
    EXPECT_EQ(valida(h), "Este não é um agente válido! ");
    // Region 3 is linked to the agent and to a user other than the session's. That is enough under
    // the initial visualizarPedidos, but not once it is 0.
    executa(*banco, "INSERT INTO tulva_fin.regiao_representante VALUES (40, 3); INSERT INTO tulva_fin.regiao_usuario VALUES (3, 'ALGUEM')");
    h = cabecalho;
    EXPECT_EQ(valida(h), "ok");
    entrada.visualizarPedidos = 0; // only the user's own regions
    h = cabecalho;
    EXPECT_EQ(valida(h), "Este não é um agente válido! ");
}

TEST_F(CabecalhoPedido, SalesTeamsOfTheUserInTeamMode)
{
    entrada.filtro = "E";
    QVariantMap h = cabecalho;
    EXPECT_TRUE(valida(h).contains("em nenhuma Equipe de Venda")) << valida(h).toStdString();
    banco->execute("INSERT INTO tulva_ven.equipe_venda_usuario VALUES (81, session_user)");
    // A fresh copy each time, since valida writes the team it found into the header and the next
    // call would otherwise start from that result.
    h = cabecalho;
    ASSERT_EQ(valida(h), "ok");
    EXPECT_EQ(h["ID_EQUIPE_VENDA"].toInt(), 81);
    EXPECT_EQ(h["DESCRICAO_EQUIPE_VENDA"].toString(), "EQUIPE OITO");
    banco->execute("INSERT INTO tulva_ven.equipe_venda_usuario VALUES (91, session_user)");
    h = cabecalho;
    EXPECT_TRUE(valida(h).contains("em várias Equipes de Vendas"));
    h = cabecalho;
    // With two teams the header must name one by its code: 9 leads to id 91, while 5 matches no
    // team of the fixture.
    h["CODIGO_EQUIPE_VENDA"] = 9;
    ASSERT_EQ(valida(h), "ok");
    EXPECT_EQ(h["ID_EQUIPE_VENDA"].toInt(), 91);
    h = cabecalho;
    h["CODIGO_EQUIPE_VENDA"] = 5;
    EXPECT_TRUE(valida(h).contains("na Equipe de Venda informada ou a equipe de venda não existe."));
}

TEST_F(CabecalhoPedido, SameDayQuestionOnlyOnInsertByCalendarDay)
{
    // The stored order is timed at 00:01 and still counts as the same date, so the time of day
    // plays no part.
    banco->execute("INSERT INTO tulva_ven.pedido (sequencial_pedido, codigo_cliente, data_emissao) VALUES (8000, 500, current_date + time '00:01')");
    QVariantMap h = cabecalho;
    EXPECT_EQ(valida(h), "ok");
    EXPECT_TRUE(perguntas.isEmpty()); // editing: no question
    entrada.inserindo = true;
    h = cabecalho;
    // Answering no stops the order with an empty text, which is still a refusal and not "ok".
    EXPECT_EQ(valida(h, false), "");
    EXPECT_EQ(perguntas, QStringList{"Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"});
    h = cabecalho;
    EXPECT_EQ(valida(h, true), "ok");
}

TEST_F(CabecalhoPedido, NewOrderDefaultsAndTheOccurrenceRow)
{
    banco->execute("UPDATE tulva.config_tulva SET controla_numeracao_pedido = 1");
    // On a sequence never drawn from, last_value is already 1 and the first draw also gives 1.
    // This then yields 2, one too many, hence the lower bound of proximo - 1 below.
    const double proximo = banco->scalar("SELECT last_value + 1 FROM tulva_ven.sq_pedido").toDouble();
    const QVariantMap h = NovoPedidoDevolucao(*banco, 1);
    EXPECT_GE(h["SEQUENCIAL_PEDIDO"].toDouble(), proximo - 1);
    // The integer conversion matters, as formatting a large double could give exponent notation.
    EXPECT_EQ(h["NUMERO_PEDIDO"].toString(), QString::number(h["SEQUENCIAL_PEDIDO"].toLongLong()));
    EXPECT_EQ(h["MERCADO"].toString(), "I");
    EXPECT_EQ(h["SITUACAO"].toString(), "A");
    EXPECT_EQ(h["DATA_EMISSAO"].toDate(), QDate::currentDate());
    EXPECT_EQ(h["USUARIO_DIGITACAO"].toString(), frame::UsuarioBanco(*banco));
    EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_ven.ocorrencia_pedido WHERE sequencial_pedido = :p AND status_pedido = 0",
                            {{"p", h["SEQUENCIAL_PEDIDO"]}}).toInt(), 1);

    // The company's own sequence; a name that is no sequence is refused.
    banco->execute("UPDATE tulva_ven.parametros SET sq_pedido = 'TULVA_VEN.SQ_DEVOLUCAO_PEDIDO_PAGAR'");
    const double daEmpresa = NovoPedidoDevolucao(*banco, 1)["SEQUENCIAL_PEDIDO"].toDouble();
    // currval reports the last value drawn in this session and fails if there was none, so a match
    // shows that the new order drew from the company's sequence.
    EXPECT_EQ(daEmpresa, banco->scalar("SELECT currval('tulva_ven.sq_devolucao_pedido_pagar')").toDouble());
    // This names a table, not a sequence. Keep it as the last step: a failed statement leaves a
    // PostgreSQL transaction refusing further ones until the rollback in TearDown.
    banco->execute("UPDATE tulva_ven.parametros SET sq_pedido = 'TULVA_VEN.PEDIDO'");
    EXPECT_ANY_THROW(NovoPedidoDevolucao(*banco, 1));
}

} // namespace
