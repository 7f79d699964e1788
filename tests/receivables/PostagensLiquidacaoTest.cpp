// The cheque and conversion settlements' writes and the settled titles' cancellations on real
// rows: what each writes, what it refuses without writing, and the titles following the rule.
#include "receivables/liquidacao/CancelamentoLiquidacao.h"
#include "receivables/liquidacao/PostagemBanco.h"
#include "receivables/liquidacao/PostagemCheque.h"
#include "receivables/liquidacao/PostagemConversao.h"

#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables::liquidacao;

namespace {

// Company 1's titles of the seed: 101 (100,00, customer 31), 102 (200,00 with 50,00 received)
// and 105 (1234,50), both of customer 32; 303 settled by receipts, one of them direct (9201).
class PostagensLiquidacao : public ::testing::Test {
protected:
    // Each test runs inside one transaction that TearDown rolls back, so seeds, work rows and
    // postings vanish together. Several tests count whole tables and expect "0" or "1", which
    // holds only while those tables have no other rows visible to this connection.
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("CALL tulva_pkg_tulva.set_empresa(1)");
        test::Semeia(banco(), {"empresa", "empresa_permitida", "titulos_receber"});
        // The three types the tests stage with: 41 for bank movements, 48 for cheques and 49 for
        // conversions. The type code comes back in the settled title, so an expected "48:true"
        // also shows which kind of settlement closed it.
        banco().execute("INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
                        "(41, 'BANCO', 'B', 1), (48, 'CHEQUE PRE', 'C', 1), (49, 'CONVERSAO', 'V', 1)");
    }
    void TearDown() override { banco().execute("ROLLBACK"); }
    // Seeds, postings and checks share this one connection. Its transaction is never committed, so
    // a query sent through another connection would see none of the rows.
    platform::Connection& banco() { return biblioteca.banco(); }
    // Gives the first column of the first row as text, which is why the queries glue several
    // values into one string. A NULL comes back as an empty string, and one NULL operand of ||
    // makes the whole text NULL, hence the coalesce calls in the longer queries.
    QString consulta(const QString& sql) { return banco().exec(sql).value(0, 0).toString(); }
    // Puts one title into the work table from which the posting calls take their titles; none of
    // them receives a title list from the test. Gross less net goes into desconto1 so that the row
    // balances: 1234,50 gross and 1000,00 net give 234,50 of discount. The movement and cheque
    // columns hold 1 in each row, since the real keys come only from the later calls.
    void staging(double titulo, int tipo, double bruto, double liquido)
    {
        banco().execute("INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, "
                        "sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, "
                        "desconto1, desconto2, data) VALUES (1, 1, :t, :tipo, :b, :l, 0, 0, :b - :l, 0, current_date)",
                        {{"t", titulo}, {"tipo", tipo}, {"b", bruto}, {"l", liquido}});
    }
    // Saves a cheque due in 30 days and returns its key. chave is left alone, which makes
    // GravaCheque create a row; with chave filled, the same call rewrites that cheque. The
    // customer is 32 even where title 101 of customer 31 is paid, so these tests do not need the
    // two to match.
    double cheque(double valor, const char* numero)
    {
        ChequeRecebido c;
        c.empresa = c.empresaLocal = 1;
        c.cliente = 32;
        c.tipoBaixa = 48;
        c.data = QDate::currentDate();
        c.vencimentoOriginal = c.vencimento = QDate::currentDate().addDays(30);
        c.codigoBanco = 341;
        c.agencia = "0001";
        c.conta = "010502";
        c.numero = numero;
        c.valor = valor;
        return GravaCheque(banco(), c);
    }
    // Describes titles as key:received:type:settled, in key order, for example
    // "105:1234.50:48:true". A received amount that is NULL prints as 0, while a stored zero
    // prints as 0.00, so "105:0:-:false" is a title never posted and "105:0.00:-:false" one that
    // was settled and then reopened. Keys that do not exist are simply absent from the text.
    QString titulos(const char* chaves)
    {
        return consulta(QString("SELECT string_agg(sequencial_titulo_receber || ':' || coalesce(valor_recebido, 0) || ':' || "
                                "coalesce(CAST(codigo_tipo_baixa AS text), '-') || ':' || (data_baixa IS NOT NULL), ' ' "
                                "ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber "
                                "WHERE sequencial_titulo_receber IN (%1)").arg(chaves));
    }
    // Passes only when f throws platform::Error with exactly this text. Returning normally is
    // recorded as "accepted", and an exception of another type escapes to the test framework,
    // which fails the test.
    static void falha(const std::function<void()>& f, const QString& texto)
    {
        try {
            f();
            ADD_FAILURE() << "accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), texto);
        }
    }

    // GoogleTest builds a new fixture for each test, so this member exists before SetUp and is
    // destroyed after TearDown; the ROLLBACK therefore still has its connection.
    test::BibliotecaConectada biblioteca;
};

// Both messages are compared character for character, line break included, so a change in wording
// must be made on both sides. This one answers cheques that do not add up to the staged net, the
// next one destination titles that do not.
const QString kChequesDiferentes = "Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\nProcessamento Cancelado.";
const QString kTitulosDiferentes = "Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\nProcessamento Cancelado.";

// The same two cheques are posted twice, first one cent short and then exact, to show that a
// refusal leaves nothing behind that would disturb the second attempt.
TEST_F(PostagensLiquidacao, OneTitleByTwoChequesComparedAtCents)
{
    staging(105, 48, 1234.50, 1000); // 234,50 of discount: 1000,00 net
    const double a = cheque(500, "000382");
    // 500,00 + 499,99 = 999,99 against a staged net of 1000,00: a single cent is enough for the
    // refusal. The cheques are measured against the net, not against the gross of 1234,50.
    const double b = cheque(499.99, "000383");
    falha([&] { PostaRecebimentoCheque(banco(), {a, b}); }, kChequesDiferentes);
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.recebimento_titulo_cheque"), "0");
    // The received amount prints as 0 and not 0.00, so the column is still NULL: the refused
    // posting did not touch the title.
    EXPECT_EQ(titulos("105"), "105:0:-:false");

    // With chave set to the second cheque's key the save replaces its value, 499,99 becoming
    // 500,00, and the list {a, b} stays valid for the next call.
    ChequeRecebido segundo;
    segundo.chave = b;
    segundo.codigoBanco = 341;
    segundo.numero = "000383";
    segundo.valor = 500;
    GravaCheque(banco(), segundo);
    // The result counts the receipts written, one for each title, not the cheques: one title by
    // two cheques gives 1, and the next test's two titles by one cheque give 2.
    EXPECT_EQ(PostaRecebimentoCheque(banco(), {a, b}), 1);
    EXPECT_EQ(consulta("SELECT count(*) || ' ' || sum(valor_liquido) || ' ' || min(conta_acrescimo1) "
                       "FROM tulva_fin.recebimento_titulo_cheque"),
              "1 1000.00 0")
        << "an empty account written as 0";
    // One receipt holds the net of 1000,00 and a link row ties it to each of the two cheques.
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.link_recebimento_cheque"), "2");
    // The title is credited with the gross of 1234,50 although only 1000,00 came in by cheque,
    // because the 234,50 of discount counts towards settling it. Crediting the net would leave the
    // title open.
    EXPECT_EQ(titulos("105"), "105:1234.50:48:true");
    // Cheque a is worth 500,00 and its share of the 1000,00 receipt is 500,00, so nothing of it
    // remains open. Asked as of yesterday, the receipt does not count yet and the full 500,00 is
    // returned. The casts fix two decimals for the text comparison.
    EXPECT_EQ(banco().exec("SELECT CAST(tulva_fin_pkg_cheque_pre.valor_aberto(:c) AS numeric(15,2)) || ' ' || "
                           "CAST(tulva_fin_pkg_cheque_pre.valor_aberto(:c, CAST(current_date - 1 AS timestamp)) AS numeric(15,2))",
                           {{"c", a}}).value(0, 0).toString(),
              "0.00 500.00")
        << "the cheque's share of the receipt it paid, none before the receipt's day";
    // In binary floating point 0.1 + 0.2 is slightly more than 0.30, so a plain == would refuse
    // equal amounts. The comparison works at cents, and one whole cent of difference still counts.
    EXPECT_TRUE(ValoresConferem(0.1 + 0.2, 0.30));
    EXPECT_FALSE(ValoresConferem(1000, 999.99));
}

TEST_F(PostagensLiquidacao, TwoTitlesByOneCheque)
{
    staging(101, 48, 100, 100);
    staging(102, 48, 150, 150);
    // The arguments are the number of staged titles and the number of cheques already entered.
    // Many cheques may pay one title and one cheque may pay many titles, but not many by many, so
    // a cheque's amount never has to be divided among several titles that have other cheques too.
    EXPECT_TRUE(PermiteNovoCheque(2, 0));
    EXPECT_FALSE(PermiteNovoCheque(2, 1)) << "two titles take one cheque only";
    EXPECT_TRUE(PermiteNovoCheque(1, 3));
    const double c = cheque(250, "000384");
    EXPECT_EQ(PostaRecebimentoCheque(banco(), {c}), 2);
    // Two different receipts are linked, both to the same cheque, so its key is the only one that
    // min can find.
    EXPECT_EQ(consulta("SELECT count(DISTINCT l.id_recebimento_titulo_cheque) || ' ' || min(l.sequencial_cheque_pre) "
                       "FROM tulva_fin.link_recebimento_cheque l"),
              QString("2 %1").arg(c));
    // Title 102 came with 50,00 already received; the 150,00 posted here is added to it and
    // reaches its value of 200,00.
    EXPECT_EQ(titulos("101, 102"), "101:100.00:48:true 102:200.00:48:true");
}

TEST_F(PostagensLiquidacao, ChequesOfACancelledUnitAreGoneAndTheCallersWorkStays)
{
    // Stands for work the caller did earlier in the same open transaction. It must outlive the
    // cancelled dialog below.
    banco().execute("UPDATE tulva_fin.titulo_receber SET observacao = 'DEVOLUCAO' WHERE sequencial_titulo_receber = 105");
    staging(105, 48, 1234.50, 1234.50);
    {
        // The unit opens inside the fixture's transaction and leaves scope without a commit. It
        // must undo back to its own start only: a full rollback at this point would also take the
        // DEVOLUCAO note and the seeds.
        platform::Transaction dialogo(banco()); // the cheque dialog's unit, left without "OK"
        cheque(1234.50, "000385");
    }
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.cheque_pre"), "0");
    EXPECT_EQ(consulta("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 105"), "DEVOLUCAO");
}

TEST_F(PostagensLiquidacao, ConversionIntoTwoTitlesWithTheProposals)
{
    banco().execute("INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                    "VALUES (9301, 'NPR', 'NOTA PROMISSORIA') ON CONFLICT DO NOTHING");
    // The staged amounts are 265,50 + 1234,50 = 1500,00, the total the destination titles must
    // reach.
    staging(102, 49, 265.50, 265.50);
    staging(105, 49, 1234.50, 1234.50);
    const double total = 1500;
    // ValorNovoTitulo proposes what the destinations made so far leave uncovered: 1500 with none,
    // 500 after one of 1000, and 0 once 1000 and 500 exist. The proposal takes its customer from
    // title 105.
    TituloDestino primeiro = PropoeTituloDestino(banco(), 105, QDate::currentDate(), ValorNovoTitulo(total, {}));
    EXPECT_DOUBLE_EQ(primeiro.valor, 1500);
    // The proposed number is the title's own key, so the key is already allotted before
    // GravaTituloDestino writes the row. The qint64 conversion keeps a large key from being
    // printed with an exponent.
    EXPECT_EQ(primeiro.numero, QString::number(qint64(primeiro.chave)));
    EXPECT_EQ(primeiro.especie, "NPR");
    EXPECT_EQ(primeiro.cliente.toInt(), 32);
    EXPECT_EQ(primeiro.emissao, QDate::currentDate());
    primeiro.valor = 1000;
    primeiro.vencimentoOriginal = primeiro.vencimento = QDate::currentDate().addDays(30);
    GravaTituloDestino(banco(), primeiro);
    TituloDestino segundo = PropoeTituloDestino(banco(), 105, QDate::currentDate(), ValorNovoTitulo(total, {1000}));
    EXPECT_DOUBLE_EQ(segundo.valor, 500);
    EXPECT_DOUBLE_EQ(ValorNovoTitulo(total, {1000, 500}), 0);
    // A negative remainder, as when the destinations already exceed the total, is proposed as 0.
    EXPECT_DOUBLE_EQ(PropoeTituloDestino(banco(), 105, QDate::currentDate(), -10).valor, 0);
    segundo.valor = 499.99;
    GravaTituloDestino(banco(), segundo);
    // 1000,00 + 499,99 = 1499,99 is one cent under the 1500,00 staged. The refusal comes before a
    // conversion row is left in the table.
    falha([&] { PostaConversao(banco(), {primeiro.chave, segundo.chave}); }, kTitulosDiferentes);
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.conversao_titulo_receber"), "0");

    // Saving again under the same key corrects the destination in place, as with the cheque, so
    // the posting that follows sees 1000,00 + 500,00.
    segundo.valor = 500;
    GravaTituloDestino(banco(), segundo);
    const double conversao = PostaConversao(banco(), {primeiro.chave, segundo.chave});
    // An item row names either an origin or a destination. count ignores NULL, so 2 origins and 2
    // destinations over 4 distinct items show that no row holds both sides.
    EXPECT_EQ(banco().exec("SELECT count(sequencial_titulo_origem) || ' ' || count(sequencial_titulo_destino) || ' ' || "
                           "count(DISTINCT sequencial_item_conversao) || ' ' || min(tipo_baixa) "
                           "FROM tulva_fin.item_conversao_receber WHERE sequencial_conversao = :c",
                           {{"c", conversao}}).value(0, 0).toString(),
              "2 2 4 49");
    EXPECT_EQ(consulta("SELECT codigo_cliente || ' ' || (CAST(data AS date) = current_date) FROM tulva_fin.conversao_titulo_receber"),
              "32 true");
    // Title 102 ends with 200.00 received, its own value, even though 265,50 was staged on top of
    // the 50,00 it already had. A converted origin does not take the staged amount as a receipt.
    EXPECT_EQ(titulos("102, 105"), "102:200.00:49:true 105:1234.50:49:true") << "the origins settled";
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (:a, :b) "
                           "AND data_baixa IS NULL AND origem = 'D' AND numero_titulo_banco = '.'",
                           {{"a", primeiro.chave}, {"b", segundo.chave}}).value(0, 0).toInt(), 2)
        << "the destinations open";
}

// A conversion of 1.500,00 into 1.000,00 and 500,00 cancelled: the origin reopens and the
// destination titles it made go with it. A destination that went its own way (a receipt, converted
// again, an instruction in a remittance, a boleto recorded or registered) refuses the
// cancellation, named, and nothing changes.
TEST_F(PostagensLiquidacao, CancellingAConversionRemovesItsDestinationsUnlessOneWentItsOwnWay)
{
    // Raises the seeded 1234,50 to 1500,00 so that one origin equals the two destinations of
    // 1000,00 and 500,00.
    banco().execute("UPDATE tulva_fin.titulo_receber SET valor = 1500 WHERE sequencial_titulo_receber = 105");
    // Makes a fresh conversion of title 105 and hands back its key, with the destination keys in
    // destinos. The work table is emptied first because a row left by the previous call would be
    // part of the staged total. Title 105 must be open when it is called.
    const auto converte = [&](QList<double>& destinos) {
        banco().execute("DELETE FROM tulva_fin.work_recebimento");
        staging(105, 49, 1500, 1500);
        destinos.clear();
        for (double valor : {1000.0, 500.0}) {
            TituloDestino t = PropoeTituloDestino(banco(), 105, QDate::currentDate(), valor);
            t.vencimentoOriginal = t.vencimento = QDate::currentDate().addDays(30);
            destinos << GravaTituloDestino(banco(), t);
        }
        return PostaConversao(banco(), destinos);
    };
    // The conversions, their items, the destinations that exist and the origin.
    const auto estado = [&](const QList<double>& destinos) {
        return banco().exec("SELECT (SELECT count(*) FROM tulva_fin.conversao_titulo_receber) || ' ' || "
                            "(SELECT count(*) FROM tulva_fin.item_conversao_receber) || ' ' || "
                            "(SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (CAST(:d AS numeric[])))",
                            {{"d", platform::arrayLiteral(QVariantList(destinos.begin(), destinos.end()))}})
                   .value(0, 0)
                   .toString()
               + " " + titulos("105");
    };
    QList<double> destinos;
    const double conversao = converte(destinos);
    EXPECT_EQ(estado(destinos), "1 3 2 105:1500.00:49:true");
    // The returned list holds the titles that were reopened, here the origin only; the deleted
    // destinations are not in it.
    EXPECT_EQ(CancelaLiquidacao(banco(), TipoLiquidacao::Conversao, conversao), QList<double>({105}));
    EXPECT_EQ(estado(destinos), "0 0 0 105:0.00:-:false") << "the origin open and no destination";

    // Each statement ties something to the destination bound as :t, and motivo is the end of the
    // message expected for it. A second conversion is reported with the same words as a receipt.
    const struct {
        const char* caso;
        const char* sql;
        const char* motivo;
    } casos[] = {
        {"a receipt",
         "INSERT INTO tulva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto, "
         "valor_liquido, codigo_tipo_baixa) VALUES (9601, :t, current_date, 100, 100, 41)",
         "possui recebimento"},
        {"converted again",
         "INSERT INTO tulva_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, tipo_baixa) VALUES (-1, :t, 49)",
         "possui recebimento"},
        {"an instruction in a remittance",
         "INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, "
         "data, sequencial_remessa) VALUES (9601, :t, 1, current_date, 77)",
         "possui instrução enviada ao banco"},
        {"a boleto recorded", "INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber) VALUES (:t)",
         "possui boleto registrado"},
        {"a boleto registered with the web service",
         "UPDATE tulva_fin.titulo_receber SET id_integracao_plugboleto = 'PB-1' WHERE sequencial_titulo_receber = :t",
         "possui boleto registrado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Rolling back to this savepoint removes the case's conversion and its obstacle, so title
        // 105 is open again for the next converte and the fixed key 9601 can be used twice.
        banco().execute("SAVEPOINT caso");
        const double k = converte(destinos);
        // The obstacle is put on the second destination, so a check that stopped at the first
        // would let the cancellation through, and the message must name the right title.
        banco().execute(c.sql, {{"t", destinos[1]}});
        // Taken after the obstacle is in place, since the "converted again" case itself adds an
        // item to the count.
        const QString antes = estado(destinos);
        falha([&] { CancelaLiquidacao(banco(), TipoLiquidacao::Conversao, k); },
              QString("Conversão não pode ser cancelada! O título %1 %2.").arg(qint64(destinos[1])).arg(QString::fromUtf8(c.motivo)));
        EXPECT_EQ(estado(destinos), antes) << "nothing changed";
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(PostagensLiquidacao, ConversionRefusesNothingAtAll)
{
    // With no staged title and no destination both totals are zero and would agree, so the
    // emptiness needs its own refusal, with its own message.
    falha([&] { PostaConversao(banco(), {}); }, "Dados inválidos ! Processo Cancelado.");
}

TEST_F(PostagensLiquidacao, OneTitleOfAThreeTitleMovementFollowsItsRemainingReceipts)
{
    staging(101, 41, 100, 100);
    staging(102, 41, 150, 150);
    staging(105, 41, 1000, 1000);
    MovimentoRecebimento m;
    m.contaCorrente = 77;
    m.data = QDate::currentDate();
    m.historico = 5;
    m.especie = "DEP";
    m.documento = "DIVERSOS";
    const double movimento = PostaRecebimentoBanco(banco(), m);
    // The three staged rows become one movement of 1250,00. Title 105 gets 1000,00 of its 1234,50,
    // so it shows the amount but no type and no settlement date.
    EXPECT_EQ(titulos("101, 102, 105"), "101:100.00:41:true 102:200.00:41:true 105:1000.00:-:false");

    // Returns false while other titles remain in the movement. Its value drops from 1250,00 to
    // 1100,00, and title 102 goes from 200,00 back to 50,00 and open.
    EXPECT_FALSE(CancelaTituloMovimento(banco(), movimento, 102));
    EXPECT_EQ(consulta("SELECT CAST(CAST(valor AS numeric(15,2)) AS text) FROM tulva_fin.movimento_bancario"), "1100.00") << "the two remaining net amounts";
    EXPECT_EQ(titulos("101, 102"), "101:100.00:41:true 102:50.00:-:false") << "102 keeps its earlier 50,00";
    // A title that was paid only in part can leave the movement in the same way, which makes 101
    // the last one.
    EXPECT_FALSE(CancelaTituloMovimento(banco(), movimento, 105));
    EXPECT_TRUE(CancelaTituloMovimento(banco(), movimento, 101)) << "the last title removes the movement";
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.movimento_bancario"), "0");
    EXPECT_EQ(titulos("101"), "101:0.00:-:false");
}

TEST_F(PostagensLiquidacao, EachWholeCancellationReopensItsTitles)
{
    // A movement, a cheque and a conversion, each settling its titles.
    staging(101, 41, 100, 100);
    MovimentoRecebimento m;
    m.contaCorrente = 77;
    m.data = QDate::currentDate();
    m.historico = 5;
    m.especie = "DEP";
    const double movimento = PostaRecebimentoBanco(banco(), m);
    // The posting calls are told nothing about titles except through the work table, so it is
    // emptied between settlements: the 100,00 of title 101 must not be weighed against the cheque
    // of 150,00 that pays title 102.
    banco().execute("DELETE FROM tulva_fin.work_recebimento");
    staging(102, 48, 150, 150);
    const double c = cheque(150, "000386");
    PostaRecebimentoCheque(banco(), {c});
    banco().execute("DELETE FROM tulva_fin.work_recebimento");
    staging(105, 49, 1234.50, 1234.50);
    TituloDestino d = PropoeTituloDestino(banco(), 105, QDate::currentDate(), 1234.50);
    GravaTituloDestino(banco(), d);
    const double conversao = PostaConversao(banco(), {d.chave});
    EXPECT_EQ(titulos("101, 102, 105"), "101:100.00:41:true 102:200.00:48:true 105:1234.50:49:true");

    EXPECT_EQ(CancelaLiquidacao(banco(), TipoLiquidacao::Movimento, movimento), QList<double>({101}));
    EXPECT_EQ(CancelaLiquidacao(banco(), TipoLiquidacao::Cheque, c), QList<double>({102}));
    EXPECT_EQ(CancelaLiquidacao(banco(), TipoLiquidacao::Conversao, conversao), QList<double>({105}));
    // Each title returns to what it had before its settlement, which for 102 is the 50,00 received
    // earlier and not zero.
    EXPECT_EQ(titulos("101, 102, 105"), "101:0.00:-:false 102:50.00:-:false 105:0.00:-:false");
    EXPECT_EQ(consulta("SELECT (SELECT count(*) FROM tulva_fin.movimento_bancario) || ' ' || "
                       "(SELECT count(*) FROM tulva_fin.cheque_pre) || ' ' || (SELECT count(*) FROM tulva_fin.link_recebimento_cheque) "
                       "|| ' ' || (SELECT count(*) FROM tulva_fin.recebimento_titulo_cheque) || ' ' || "
                       "(SELECT count(*) FROM tulva_fin.item_conversao_receber) || ' ' || "
                       "(SELECT count(*) FROM tulva_fin.conversao_titulo_receber)"),
              "0 0 0 0 0 0");

    // The direct settlement of 303 (100,00 of its 400,00 received by the bank before).
    const QString antes = titulos("303");
    // A direct settlement is cancelled by the key of its receipt, 9201, while the result names the
    // title, 303.
    EXPECT_EQ(CancelaLiquidacao(banco(), TipoLiquidacao::Direta, 9201), QList<double>({303}));
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 9201"), "0");
    EXPECT_NE(titulos("303"), "") << antes.toStdString();
}

TEST_F(PostagensLiquidacao, ModifyWritesTheFourAccountsOnly)
{
    staging(101, 41, 100, 100);
    MovimentoRecebimento m;
    m.contaCorrente = 77;
    m.data = QDate::currentDate();
    m.historico = 5;
    m.especie = "DEP";
    const double movimento = PostaRecebimentoBanco(banco(), m);
    const QString antes = titulos("101");
    // The accounts go in the order addition 1, addition 2, discount 1, discount 2. The empty third
    // one is stored as 0.
    GravaContasLiquidacao(banco(), TipoLiquidacao::Movimento, movimento, 101, {8001, 8002, QVariant(), 8004});
    // concat_ws leaves NULLs out, so the 0 in "8001 8002 0 8004" proves a written zero. The net
    // amount is read along with the accounts to show that it kept its 100.00.
    EXPECT_EQ(banco().exec("SELECT concat_ws(' ', conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, "
                           "valor_liquido) FROM tulva_fin.recebimento_titulo "
                           "WHERE sequencial_movimento_bancario = :m", {{"m", movimento}}).value(0, 0).toString(),
              "8001 8002 0 8004 100.00");
    EXPECT_EQ(titulos("101"), antes);
    // The same call for a direct settlement goes to the invoice receipts, with the receipt's key
    // 9201 beside its title 303.
    GravaContasLiquidacao(banco(), TipoLiquidacao::Direta, 9201, 303, {1, 2, 3, 4});
    EXPECT_EQ(consulta("SELECT concat(conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, ' ', valor_bruto) "
                       "FROM tulva_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 9201"),
              "1234 100.00");
}

TEST_F(PostagensLiquidacao, DestinationWithoutNprAndItsCostAccount)
{
    banco().execute("DELETE FROM tulva_fin.especie_titulo WHERE codigo_especie = 'NPR'");
    TituloDestino t = PropoeTituloDestino(banco(), 105, QDate::currentDate(), 100);
    EXPECT_TRUE(t.especie.isEmpty()) << "no species until the user chooses one";

    // 7101 a revenue account that is company 1's ledger account, 7102 a revenue one of company
    // 2's ledger only, 7103 of an expense group, 7104 with children in company 1's ledger.
    banco().execute("INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES "
                    "(71, 'RECEITAS', 'R'), (72, 'DESPESAS', 'D') ON CONFLICT DO NOTHING");
    banco().execute("INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) "
                    "VALUES (7101, 'A', 1, 1, 71), (7102, 'B', 1, 1, 71), (7103, 'C', 1, 1, 72), (7104, 'D', 1, 1, 71)");
    // A cost account and a ledger account are matched by number: code 7101 against the text
    // '7101', within the title's company. Row 97105 names 97104 as its parent, and that alone
    // makes 7104 an account with children.
    banco().execute("INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, codigo_conta_pai) VALUES "
                    "(97101, 1, '7101', NULL), (97102, 2, '7102', NULL), (97104, 1, '7104', NULL), (97105, 1, '7104.1', 97104)");
    const QString grupoEmpenho = "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !";
    const QString grupoConta = "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !";
    const QString invalida = "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                             "É necessário configurá-la no cadastro de Plano de Contas! ";
    // An empty esperado means accepted. With plano 0 only the group is checked, so 7102 and 7104's
    // kind of ledger trouble does not matter; with 1 the ledger account is checked too, and 7102
    // is refused. With 0 a wrong group is reported in terms of the empenho, with 1 or 2 in terms
    // of the conta.
    struct Caso {
        QVariant empenho;
        int plano;
        QString esperado;
    };
    // An empty cost account belongs to no group: refused, never saved to be hidden from the list.
    const Caso casos[] = {
        {QVariant(), 1, grupoConta}, {QVariant(), 0, grupoEmpenho}, {QString(" "), 0, grupoEmpenho},
        {7101, 0, ""},               {7102, 0, ""},                 {7103, 0, grupoEmpenho},
        {7103, 2, grupoConta},       {7101, 1, ""},                 {7102, 1, invalida},   {7104, 1, invalida},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 / %2").arg(c.empenho.toString()).arg(c.plano).toStdString());
        t.empenho = c.empenho;
        t.empresa = 1;
        EXPECT_EQ(ConfereEmpenhoDestino(banco(), t, c.plano), c.esperado);
    }
}

TEST(TipoDaLinha, TheKeysDecideTheKind)
{
    // The four keys of a listed settlement row and the kind they must give. A fatura key with a
    // title is a direct settlement, the same key without a title a conversion. No key at all, or a
    // title together with a movement, fits no kind.
    struct Caso {
        double titulo, movimento, cheque, fatura;
        bool valida;
        TipoLiquidacao tipo;
    };
    const Caso casos[] = {
        {101, 0, 0, 9201, true, TipoLiquidacao::Direta},   {0, 7, 0, 0, true, TipoLiquidacao::Movimento},
        {0, 0, 5, 0, true, TipoLiquidacao::Cheque},        {0, 0, 0, 12, true, TipoLiquidacao::Conversao},
        {0, 0, 0, 0, false, TipoLiquidacao::Direta},       {101, 7, 0, 0, false, TipoLiquidacao::Direta},
    };
    for (const Caso& c : casos) {
        TipoLiquidacao t = TipoLiquidacao::Direta;
        EXPECT_EQ(TipoDaLinha(c.titulo, c.movimento, c.cheque, c.fatura, t), c.valida);
        // The kind is compared only for accepted rows; in the two refused ones the tipo column
        // merely fills the initializer.
        if (c.valida) {
            EXPECT_EQ(t, c.tipo);
        }
    }
}

} // namespace
