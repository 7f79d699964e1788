// The detail's header and "Documento" values and the save's other writes on real rows: the
// parties, the lookups' lists, the currency of a title being entered, profit and loss, the
// favoured party's text, the approval shown and the relation to a note.
#include "receivables/DocumentoTitulo.h"
#include "receivables/GravacaoTitulo.h"

#include "DetalheRegrasSupport.h"

#include <QSet>

using namespace tulva;
using namespace tulva::receivables;
using namespace Qt::StringLiterals;
using tulva::test::DetalheRegras;

namespace {

// Each test's rows go with it.
class DocumentoTitulo : public DetalheRegras {
protected:
    void SetUp() override
    {
        banco().execute(u"BEGIN"_s);
        executa(uR"(
            UPDATE tulva.config_tulva SET moeda_nacional = 1;
            INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$'), (3, 'EURO', '€')
              ON CONFLICT (codigo_indice) DO UPDATE SET cifra = excluded.cifra, descricao = excluded.descricao;
            INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES
              (2, current_date, 5.0), (2, current_date - 1, 4.9), (2, DATE '2027-03-10', 5.5), (3, current_date - 1, 6.1)
              ON CONFLICT DO NOTHING;)"_s);
    }
    void TearDown() override { banco().execute(u"ROLLBACK"_s); }

    // The codes (column 2) a lookup lists for every word.
    static QSet<int> codigos(const PesquisaTitulo& p)
    {
        platform::Params parametros = p.parametros;
        if (p.sql.contains(u":wordsearch"_s)) parametros.bind(u"wordsearch"_s, u"%"_s);
        const platform::Result r = banco().exec(p.sql, parametros);
        QSet<int> s;
        for (int i = 0; i < r.rowCount(); ++i) s << r.value(i, 1).toInt();
        return s;
    }
};

TEST_F(DocumentoTitulo, AgentAndEmitterShowTheirNameAndRefuseAnInactiveEntity)
{
    struct Caso {
        const char* nome;
        bool agente;
        int codigo;
        bool encontrada;
        const char* razao;
        const char* recusa; // empty: accepted
    } casos[] = {
        {"active agent", true, 20, true, "Agente Ativo", ""},
        {"inactive agent", true, 21, true, "Agente Inativo",
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"unknown agent", true, 99, false, "", ""},
        {"active emitter", false, 10, true, "Cliente Ativo", ""},
        {"inactive emitter", false, 11, true, "Cliente Inativo",
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"emitter without entity", false, 12, true, "Cliente Sem Entidade",
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Parte p;
        const auto r = c.agente ? LeAgente(banco(), c.codigo, p) : LeEmitente(banco(), c.codigo, p);
        EXPECT_EQ(p.encontrada, c.encontrada);
        EXPECT_EQ(p.razaoSocial, QString::fromUtf8(c.razao));
        EXPECT_EQ(r ? r->texto : QString(), QString::fromUtf8(c.recusa));
        if (r) { EXPECT_EQ(r->tipo, platform::MessageKind::Erro); }
    }
}

TEST_F(DocumentoTitulo, TheLookupsListWhatEachMayOffer)
{
    executa(uR"(
        INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (10, 20), (11, 21);
        INSERT INTO tulva_fin.representante (codigo_representante, razao_social, id_entidade) VALUES (22, 'Agente Dois', 1);)"_s);
    struct Caso {
        const char* nome;
        PesquisaTitulo pesquisa;
        QSet<int> esperados;
    } casos[] = {
        // Agents of active entities only; the filter keeps the customer's own.
        {"every active agent", PesquisaAgente(false, 10), {20, 22}},
        {"the customer's agents", PesquisaAgente(true, 10), {20}},
        {"a customer whose agent is inactive", PesquisaAgente(true, 11), {}},
        // Active financial commitments of revenue and non-operating groups.
        {"commitments", PesquisaEmpenho(false, 1), {4101, 4102, 4103, 4104, 4107}},
        // The unified chart: last-level accounts of the company or of its group.
        {"ledger accounts of company 1", PesquisaEmpenho(true, 1), {4101, 4102, 4103}},
        {"ledger accounts of branch 5", PesquisaEmpenho(true, 5), {4101, 4102, 4103}},
        {"ledger accounts of company 6", PesquisaEmpenho(true, 6), {4107}},
        {"active cost objects", PesquisaObjetoCusto(QVariant()), {71, 72, 73}},
        {"cost objects of an account with several", PesquisaObjetoCusto(2), {72, 73}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(codigos(c.pesquisa), c.esperados);
    }
    EXPECT_TRUE(codigos(PesquisaIndice()).contains(QSet<int>{1, 2, 3}));
}

TEST_F(DocumentoTitulo, TheDaysRateAndTheAmountsOfATitleBeingEntered)
{
    EXPECT_EQ(CotacaoIndiceAtual(banco(), 2), 5.0);
    EXPECT_EQ(CotacaoIndiceAtual(banco(), 3), 1.0); // no value today: the amounts are not made 0
    EXPECT_EQ(CotacaoIndiceAtual(banco(), 1), 1.0);
    EXPECT_EQ(CifraMoeda(banco(), 2), u"US$"_s);
    EXPECT_EQ(CifraMoeda(banco(), 99), QString());
    const QString dia = CotacaoDia(banco(), 2);
    EXPECT_TRUE(dia.startsWith(QDate::currentDate().toString(u"dd/MM/yyyy"_s) + u" - R$ 5"_s)) << dia.toStdString();
    EXPECT_TRUE(dia.endsWith(u"00000"_s)) << dia.toStdString();

    struct Caso {
        double valor;
        int indice;
        double cotacao;
        std::optional<double> aberto, total;
        double convertido;
    } casos[] = {{100, 2, 5, 500, 100, 500}, {100, 1, 1, std::nullopt, std::nullopt, 100}, {80, 3, 1, 80, 80, 80}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        const ValoresMoeda v = CalculaValoresMoeda(c.valor, c.indice, c.cotacao);
        EXPECT_EQ(v.valorAberto, c.aberto);
        EXPECT_EQ(v.valorTotalConvertido, c.total);
        EXPECT_EQ(v.valorConvertido, c.convertido);
        EXPECT_EQ(v.valorAtualizado, c.convertido);
    }
}

TEST_F(DocumentoTitulo, QCotacaoGivesTheExchangeRateAndTodaysValue)
{
    struct Caso {
        const char* nome;
        QDate hoje;
        const char* origem;
        QVariant valorCambioFaturamento;
        int indice;
        double valorCambio, cotacaoHoje;
    } casos[] = {
        {"a manual title of today", QDate::currentDate(), "D", QVariant(), 2, 5.0, 5.0},
        // The emission day without a value: today's reads the day before the server's.
        {"emitted on a day without a value", QDate::currentDate().addDays(-10), "D", QVariant(), 2, 0, 4.9},
        {"an invoiced title keeps its invoicing rate", QDate::currentDate(), "F", 5.2, 2, 5.2, 5.0},
        {"an invoiced title without one", QDate::currentDate(), "F", QVariant(), 2, 5.0, 5.0},
        {"the national currency", QDate::currentDate(), "D", QVariant(), 1, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const platform::Result r = banco().exec(SqlCotacao(), {{u"HOJE"_s, c.hoje},
                                                               {u"ORIGEM"_s, QString::fromUtf8(c.origem)},
                                                               {u"VALOR_CAMBIO_FATURAMENTO"_s, c.valorCambioFaturamento},
                                                               {u"CODIGO_INDICE"_s, c.indice}});
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_DOUBLE_EQ(r.value(0, u"valor_cambio"_s).toDouble(), c.valorCambio);
        EXPECT_DOUBLE_EQ(r.value(0, u"cotacao_hoje"_s).toDouble(), c.cotacaoHoje);
    }
}

TEST_F(DocumentoTitulo, ProfitAndLossIsTheStoredOpenValueInTheIndexOnTheDueDate)
{
    banco().execute(uR"(
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
               codigo_cliente, sequencial_especie_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
               abatimento, origem)
        VALUES (950, 1, 1, 'LP-950', 10, 61, '2027-01-05', '2027-03-10', '2027-03-10', 300, 100, 'D'))"_s);
    EXPECT_EQ(ValorLucroPerda(banco(), 950, 2), std::optional<double>(200 * 5.5));
    EXPECT_EQ(ValorLucroPerda(banco(), 950, 3), std::optional<double>(0)); // no value that day
    EXPECT_EQ(ValorLucroPerda(banco(), 951, 2), std::nullopt);           // not stored yet
    EXPECT_EQ(ValorLucroPerda(banco(), QVariant(), 2), std::nullopt);
}

TEST_F(DocumentoTitulo, TheFavouredPartyAndTheApprovalShown)
{
    executa(uR"(
        INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social) VALUES
          (13, 'UMA RAZAO SOCIAL MUITO LONGA QUE PASSA DOS QUARENTA CARACTERES');)"_s);
    EXPECT_EQ(DescricaoTitulo(banco(), 10, 4101), u"Cliente Ativo"_s);
    EXPECT_EQ(DescricaoTitulo(banco(), QVariant(), 4101), u"UM OBJETO"_s);
    EXPECT_EQ(DescricaoTitulo(banco(), 13, 4101), u"UMA RAZAO SOCIAL MUITO LONGA QUE PASSA D"_s);

    const QDateTime criada(QDate(2026, 12, 1), QTime(9, 30));
    const QDateTime aprovada(QDate(2026, 12, 2), QTime(10, 0));
    struct Caso {
        const char* nome;
        const char* origem;
        ExibicaoAprovacao aprovacao, esperada;
    } casos[] = {
        {"nobody approved: the creation", "D", {QVariant(), QVariant()}, {u"CRIADOR"_s, criada}},
        {"blank user only", "D", {u"  "_s, aprovada}, {u"CRIADOR"_s, aprovada}},
        {"approved: kept", "D", {u"GERENTE"_s, aprovada}, {u"GERENTE"_s, aprovada}},
        {"invoiced: as it is", "F", {QVariant(), QVariant()}, {QVariant(), QVariant()}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ExibicaoAprovacao e = ExibeAprovacao(QString::fromUtf8(c.origem), c.aprovacao, {u"CRIADOR"_s, criada});
        EXPECT_EQ(e.usuario, c.esperada.usuario);
        EXPECT_EQ(e.data, c.esperada.data);
    }
    // No creation user either: the blank stays.
    EXPECT_TRUE(ExibeAprovacao(u"D"_s, {}, {}).usuario.isNull());
}

TEST_F(DocumentoTitulo, ASavedTitleIsRelatedOnceToItsNote)
{
    const auto relacoes = [](int titulo) {
        const platform::Result r = banco().exec(uR"(
            SELECT sequencial_nota_saida, sequencial_pedido, id_relacionamento_titulo_receb IS NOT NULL
              FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = :t
             ORDER BY sequencial_nota_saida)"_s,
                                                {{u"t"_s, titulo}});
        QStringList linhas;
        for (int i = 0; i < r.rowCount(); ++i)
            linhas << u"%1/%2/%3"_s.arg(r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString());
        return linhas.join(u' ');
    };
    // Invoiced: made with the order, then the order changed in place; another note's row stays.
    banco().execute(uR"(INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                        sequencial_pedido) VALUES (960, 600, 70))"_s);
    RelacionaTituloNotaFaturada(banco(), 960, 601, 71);
    EXPECT_EQ(relacoes(960), u"600/70/true 601/71/true"_s);
    RelacionaTituloNotaFaturada(banco(), 960, 601, 72);
    EXPECT_EQ(relacoes(960), u"600/70/true 601/72/true"_s);
    // Manual note: no order, and only once.
    RelacionaTituloNotaAvulsa(banco(), 961, 700);
    RelacionaTituloNotaAvulsa(banco(), 961, 700);
    EXPECT_EQ(relacoes(961), u"700//true"_s);
}

} // namespace
