// The batch customer checks: the outcomes and the twins' lines as tables, then one romaneio
// checked by both twins on real PostgreSQL against the emission server's stand-in, and the
// release through the supervisor login.
#include "fiscal_docs/lookups/ConsultaClienteSefaz.h"
#include "fiscal_docs/lookups/TF_ConsultaClienteSefaz.h"
#include "fiscal_docs/lookups/TF_ExpedicaoLogin.h"
#include "EmissaoSupport.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace tulva;
using namespace tulva::fiscal_docs::lookups;

// Runs Desfecho over a table of result codes. The code alone does not decide: -1 appears twice,
// giving ISENTO and "H" when a status was read, but NAO CONSULTADO and "N" when none was. Result 7
// stands for a code without a case of its own and falls to the not consulted outcome.
TEST(ConsultaClienteSefaz, OutcomeToCellAndSituation)
{
    const QString consultada = QStringLiteral("Consulta Automática Sefaz");
    const QString semConexao = QStringLiteral("Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.");
    // In these rows only "B" sets bloqueia and only "N" sets naoConsultado, so the two flags never
    // hold together. The last row's cell has its inner bar one column further left than that of
    // result 9, though both are equally long; compare them character by character when editing.
    const struct {
        int resultado;
        bool statusLido;
        QString historico;
        const char* situacao;
        const char* celula;
        QColor cor;
        bool bloqueia, naoConsultado;
    } casos[] = {
        {0, true, consultada, "H", " HABILITADO      |     NÃO    |", kVerdeTabela, false, false},
        {1, true, consultada, "B", " BLOQUEADO       |     SIM    |", kVermelhoTabela, true, false},
        {2, true, consultada, "H", "UF sem Webservice|     NÃO    |", kVerdeTabela, false, false},
        {9, true, semConexao, "N", " NAO CONSULTADO  |     NÃO    |", kPretoTabela, false, true},
        {-1, true, consultada, "H", " ISENTO          |     NÃO    |", kVerdeTabela, false, false},  // another status
        {-1, false, semConexao, "N", " NAO CONSULTADO  |     NÃO    |", kPretoTabela, false, true}, // no status read
        {7, true, semConexao, "N", " NAO CONSULTADO |     NÃO     |", kPretoTabela, false, true},
    };
    // Each failure carries the result code, but both -1 rows print the same one; the values in the
    // message tell them apart.
    for (const auto& c : casos) {
        const DesfechoPedido d = Desfecho(c.resultado, c.statusLido);
        EXPECT_EQ(d.historico, c.historico) << c.resultado;
        EXPECT_EQ(d.situacao, QLatin1String(c.situacao)) << c.resultado;
        // The cells hold "NÃO" in UTF-8, so they need fromUtf8. QLatin1String would read each
        // accented letter as two characters and the comparison would fail. The situation letters
        // are plain ASCII.
        EXPECT_EQ(d.celula, QString::fromUtf8(c.celula)) << c.resultado;
        EXPECT_EQ(d.cor, c.cor) << c.resultado;
        EXPECT_EQ(d.bloqueia, c.bloqueia) << c.resultado;
        EXPECT_EQ(d.naoConsultado, c.naoConsultado) << c.resultado;
    }
}

// Checks the widths by arithmetic, since the table is plain text with nothing else to align it.
// The prefix takes 1+8+1+8+1+22+1 = 42 characters and a cell takes 17+1+12+1 = 31, which makes the
// separator's 73.
TEST(ConsultaClienteSefaz, TableLinesOfBothTwins)
{
    // Every line of the appended table has one width.
    const QString prefixo = PrefixoLinha(1234, 56, QStringLiteral("Mercado Bom Preço    X").left(22));
    // Both numbers are right-aligned in 8 columns and the name fills exactly 22. The trailing X
    // shows that the inner blanks of the name survive and that its last column is not cut.
    EXPECT_EQ(prefixo, "|    1234|      56-Mercado Bom Preço    X|");
    EXPECT_EQ(SeparadorTabela().size(), CabecalhoTabela().size());
    EXPECT_EQ((prefixo + Desfecho(0, true).celula).size(), SeparadorTabela().size());
    // This cell, not consulted yet blocked, comes from none of the Desfecho rows above. It belongs
    // to a customer already blocked before the check, so its width is tested on its own.
    EXPECT_EQ((prefixo + QStringLiteral(" NAO CONSULTADO  |     SIM    |")).size(), SeparadorTabela().size());

    // The twins differ here in three ways: the accent in the private person's cell, an extra empty
    // entry at the end of the invoicing box, and the order column that their SQL names.
    const DiferencasGemeo& fat = Diferencas(GemeoConsulta::Faturamento);
    const DiferencasGemeo& exp = Diferencas(GemeoConsulta::Expedicao);
    EXPECT_EQ(fat.celulaNaoJuridica, " HABILITADO      |     NAO    |");
    EXPECT_EQ(exp.celulaNaoJuridica, " HABILITADO      |     NÃO    |");
    const QString sep = QStringLiteral("+--------+-------------------------------+----------------+-------------+");
    const QString cab = QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ |  BLOQUEADO  |");
    EXPECT_EQ(fat.caixaInicial, QStringList({sep, cab, sep, QString()}));
    EXPECT_EQ(exp.caixaInicial, QStringList({sep, cab, sep}));
    EXPECT_TRUE(fat.sqlSituacao.contains(u"situacao_sefaz_faturamento"));
    EXPECT_TRUE(exp.sqlSituacao.contains(u"situacao_sefaz_expedicao"));
}

namespace {

const host::ServicoEmissaoLocal::Login kLogin{QStringLiteral("12345678000190"), QStringLiteral("grupo"), QStringLiteral("fat"),
                                              QStringLiteral("segredo")};

// A login of its own for the release, with or without the release flag.
class LoginLiberacao {
public:
    // Creates a real PostgreSQL role over a separate admin connection, because the login dialog
    // authenticates against the database and a role still inside the test's open transaction could
    // not log in. The name goes into the SQL unquoted, so it must be a plain identifier, which
    // PostgreSQL folds to lower case.
    LoginLiberacao(const QString& nome, const char* flag) : nome_(nome)
    {
        auto admin = test::TestDatabase::instance().connectAdmin();
        // A run that was aborted leaves its role behind, and CREATE ROLE would then fail on the
        // existing name.
        admin->execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(nome_));
        admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT PASSWORD 'Senha.Mista1'").arg(nome_));
        flag_ = flag;
    }
    // The fixture's rollback does not reach what the admin connection did, so the role has to be
    // dropped here.
    ~LoginLiberacao()
    {
        auto admin = test::TestDatabase::instance().connectAdmin();
        admin->execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(nome_));
    }
    // Inserts the employee row through the test's own connection. The row is therefore visible
    // only inside that transaction and disappears with the rollback, unlike the role. A null flag
    // is bound as a typed string null, so the column gets NULL and not an empty text.
    void registra(platform::Connection& banco, int codigo) const
    {
        banco.execute(QStringLiteral("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, libera_pedido_sem_sintegra) "
                                     "VALUES (:c, upper(:u), :f)"),
                      {{QStringLiteral("c"), codigo},
                       {QStringLiteral("u"), nome_},
                       {QStringLiteral("f"), flag_ ? QVariant(QString::fromLatin1(flag_)) : QVariant(QMetaType(QMetaType::QString))}});
    }
    // Upper case, the form in which registra stores the username.
    QString usuario() const { return nome_.toUpper(); }

private:
    QString nome_;
    // Not owned: the pointer is kept as given, so it must outlive the object. The tests pass a
    // string literal, or nullptr for an employee without the flag.
    const char* flag_;
};

// Every test gets its own connection, server and scripted user interface. All rows are written in
// one open transaction, so the tests leave no data behind and do not depend on their order.
class VerificacaoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoEmpresaEmTransacao();
        // The server is a member and already exists when SetUp runs, so its port can be stored in
        // the parameters that the check reads later.
        test::ParametrosEmissao(*banco, servidor.porta(), QStringLiteral("grupo"), QStringLiteral("fat"), QStringLiteral("segredo"));
        // Romaneio 10 is the master at location M, 11 is its sub-romaneio and 12 stands alone.
        // Category 1 leaves the consultation setting NULL, which counts as "consult"; category 2
        // has 0 and its orders 109 and 120 are skipped. Only orders 103 and 104 are marked L,
        // which is what separates the twins' results for romaneio 10.
        const QString linhas = QStringLiteral(R"(
            DELETE FROM tulva.cache_cadastro;
            INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, consulta_sit_cliente_sefaz)
            VALUES (1, 'Consulta', NULL), (2, 'Sem consulta', 0);
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, local_expedicao)
            VALUES (10, NULL, 'M'), (11, 10, 'L'), (12, NULL, 'L');
            INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cpf_cnpj, uf) VALUES
              (1, 'Bloqueado', 'Bloqueado Ltda', 'J', '11111111000111', 'SP'),
              (2, 'Pessoa', NULL, 'F', '22222222222', 'SP'),
              (3, 'Habilitado', 'Mercado Habilitado Sociedade', 'J', '33333333000133', 'SP'),
              (4, 'Inativo', 'Inativo', 'J', '44444444000144', 'SP'),
              (5, 'Sem resposta', 'Falha', 'J', '55555555000155', 'SP'),
              (6, 'Outro status', 'Isento', 'J', '66666666000166', 'SP');
            -- Customer 1: two rows of one date, the greater key blocks it; customer 3 was blocked
            -- once and released since.
            INSERT INTO tulva_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo, codigo_cliente) VALUES
              (90001, '2026-01-05 10:00', 'L', 1), (90002, '2026-01-05 10:00', 'B', 1),
              (90003, '2026-01-01 10:00', 'B', 3), (90004, '2026-01-02 10:00', 'L', 3);
            INSERT INTO tulva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, sequencial_romaneio, local_expedicao) VALUES
              (101, 1, 1, 1, 10, NULL), (102, 1, 1, 1, 10, NULL), (103, 1, 2, 1, 10, 'L'), (104, 1, 3, 1, 10, 'L'),
              (105, 1, 4, 1, 10, NULL), (106, 1, 5, 1, 10, NULL), (107, 1, 6, 1, 10, NULL),
              (108, 1, 3, 1, 11, NULL), (109, 1, 4, 2, 10, NULL), (120, 1, 4, 2, 12, NULL);
        )");
        // Statements are cut at a semicolon directly followed by a line break, so a semicolon may
        // end a line only where a statement ends. The one inside the SQL comment is followed by a
        // blank and does no harm. The blank rest after the last statement is skipped.
        for (const QString& comando : linhas.split(QStringLiteral(";\n")))
            if (!comando.trimmed().isEmpty()) banco->execute(comando);
        // Fills the placeholders of the one-registration answer. A csit of "1" leads to an enabled
        // customer and "0" to one that gets blocked.
        const auto resposta = [](const char* cnpj, const char* csit) {
            return host::ServicoEmissaoLocal::Fixture(QStringLiteral("conscad_111.xml"))
                .replace(QStringLiteral("{cnpj}"), QLatin1String(cnpj))
                .replace(QStringLiteral("{uf}"), QStringLiteral("SP"))
                .replace(QStringLiteral("{csit}"), QLatin1String(csit));
        };
        // Customer 1 would be answered as enabled. Its lines still say SIM, which shows that the
        // earlier block decides and the answer is not used. Customer 3 has no entry here and gets
        // the server's default answer, which the tests expect to be enabled.
        servidor.defineCadastro(QStringLiteral("11111111000111"), QStringLiteral("SP"), resposta("11111111000111", "1"));
        servidor.defineCadastro(QStringLiteral("44444444000144"), QStringLiteral("SP"), resposta("44444444000144", "0"));
        // A reply in the server's exception form instead of XML: no status can be read from it, so
        // order 106 ends as not consulted.
        servidor.defineCadastro(QStringLiteral("55555555000155"), QStringLiteral("SP"), QStringLiteral("EXCEPTION|Servidor da Sefaz fora do ar;"));
        // Turns status 111 into 259 while the registration still says "1", so the ISENTO outcome
        // of order 107 can come only from the status.
        servidor.defineCadastro(QStringLiteral("66666666000166"), QStringLiteral("SP"),
                                resposta("66666666000166", "1").replace(QStringLiteral(">111<"), QStringLiteral(">259<")));
    }
    void TearDown() override { banco->rollback(); }

    // Reads the given column for all orders, keyed by order number. NULL becomes "-", so an
    // untouched order can be told from one with a stored letter. The column name is put into the
    // text because SQL cannot bind identifiers.
    QMap<int, QString> Situacoes(const char* coluna)
    {
        QMap<int, QString> s;
        const auto r = banco->exec(QStringLiteral("SELECT sequencial_pedido, %1 FROM tulva_ven.pedido").arg(QLatin1String(coluna)));
        for (int i = 0; i < r.rowCount(); ++i) s[r.value(i, 0).toInt()] = r.isNull(i, 1) ? QStringLiteral("-") : r.value(i, 1).toString();
        return s;
    }

    std::unique_ptr<platform::Connection> banco;
    host::ServicoEmissaoLocal servidor{kLogin};
    test::ScriptedUi ui;
};

// Shows the dialog in its modal run and waits until its check has written the closing line.
int RodaConsulta(QDialog& janela, const QString& retrato = {})
{
    // The cast is to a reference, so any other dialog opened in its place throws instead of
    // passing unnoticed.
    auto& d = dynamic_cast<TF_ConsultaClienteSefaz&>(janela);
    d.show();
    // qWaitFor keeps the event loop running, which lets the dialog's check proceed while the test
    // waits, for 30 seconds at most.
    const bool terminou = QTest::qWaitFor([&] {
        // The table head already ends in a separator on its third line. Without the "more than 3
        // lines" condition the wait could end there, before a single order was checked.
        const QStringList linhas = d.redtResultado->toPlainText().split(u'\n');
        return linhas.size() > 3 && linhas.last() == SeparadorTabela();
    }, 30000);
    EXPECT_TRUE(terminou);
    if (!retrato.isEmpty()) test::SalvaRetrato(d, retrato);
    d.hide();
    return QDialog::Accepted;
}

} // namespace

// Orders 101 to 107 of the master and 108 of sub-romaneio 11 make the eight checked ones. Order
// 109 is left out by its category and 120 by its romaneio.
TEST_F(VerificacaoTeste, InvoicingChecksTheMasterAndItsSubRomaneios)
{
    TF_ConsultaClienteSefaz janela(GemeoConsulta::Faturamento, *banco);
    EXPECT_EQ(janela.windowTitle(), "Consulta Cliente Sefaz");
    ui.onModal([](QDialog& d) { return RodaConsulta(d, QStringLiteral("consulta_cliente_sefaz_faturamento.png")); });
    janela.gerenciaConsultaClienteSefaz(10);
    ASSERT_EQ(ui.modalRuns(), 1);

    EXPECT_TRUE(janela.bloqueado);
    // One entry per blocked order in order sequence: 101 and 102 give customer 1 twice, 105 gives
    // customer 4.
    EXPECT_EQ(janela.sMsg, "1\r1\r4") << "a blocked customer's code once per order";
    // Orders 101 and 102 also show NAO CONSULTADO, but a skipped blocked customer does not count;
    // only 106 does.
    EXPECT_EQ(janela.qtdeNaoConsultado, 1) << "only the failed call";
    EXPECT_EQ(janela.lblConsultandoRomaneio->text(), "Consultando o Romaneio... 10");
    EXPECT_EQ(janela.barraProgressoConsulta->maximum(), 8);
    EXPECT_EQ(janela.barraProgressoConsulta->value(), 8);

    const QString sep = SeparadorTabela();
    // Names come from nome_fantazia, cut or padded to 22 characters: "Mercado Habilitado
    // Sociedade" ends at "Soc", and customer 2, whose name is NULL, gives 22 blanks. Customer 3 is
    // enabled although it has a block on record, because its later row released it.
    const QStringList esperado = {
        sep, CabecalhoTabela(), sep,
        PrefixoLinha(101, 1, QStringLiteral("Bloqueado Ltda        ")) + QStringLiteral(" NAO CONSULTADO  |     SIM    |"),
        PrefixoLinha(102, 1, QStringLiteral("Bloqueado Ltda        ")) + QStringLiteral(" NAO CONSULTADO  |     SIM    |"),
        PrefixoLinha(103, 2, QString(22, u' ')) + QStringLiteral(" HABILITADO      |     NAO    |"),
        PrefixoLinha(104, 3, QStringLiteral("Mercado Habilitado Soc")) + QStringLiteral(" HABILITADO      |     NÃO    |"),
        PrefixoLinha(105, 4, QStringLiteral("Inativo               ")) + QStringLiteral(" BLOQUEADO       |     SIM    |"),
        PrefixoLinha(106, 5, QStringLiteral("Falha                 ")) + QStringLiteral(" NAO CONSULTADO  |     NÃO    |"),
        PrefixoLinha(107, 6, QStringLiteral("Isento                ")) + QStringLiteral(" ISENTO          |     NÃO    |"),
        PrefixoLinha(108, 3, QStringLiteral("Mercado Habilitado Soc")) + QStringLiteral(" HABILITADO      |     NÃO    |"),
        sep};
    EXPECT_EQ(janela.redtResultado->toPlainText().split(u'\n'), esperado);
    // Each line in its colour: the blocked red, the released green, the not consulted black.
    const QList<QColor> cores = {kPretoTabela, kPretoTabela, kPretoTabela, kVermelhoTabela, kVermelhoTabela, kVerdeTabela,
                                 kVerdeTabela, kVermelhoTabela, kPretoTabela, kVerdeTabela, kVerdeTabela, kPretoTabela};
    // Walks the text block by block and compares the colour of each one's first fragment. value(i)
    // gives an invalid colour past the end of the list, so a surplus line fails the comparison
    // instead of reading out of range.
    int i = 0;
    for (QTextBlock b = janela.redtResultado->document()->begin(); b.isValid(); b = b.next(), ++i)
        EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), cores.value(i)) << i;

    // The already blocked customer's orders keep NULL, while the private person's order 103 gets
    // "H" without a query.
    const auto s = Situacoes("situacao_sefaz_faturamento");
    EXPECT_EQ(s, (QMap<int, QString>{{101, "-"}, {102, "-"}, {103, "H"}, {104, "H"}, {105, "B"}, {106, "N"}, {107, "H"},
                                      {108, "H"}, {109, "-"}, {120, "-"}}));
    for (const QString& v : Situacoes("situacao_sefaz_expedicao")) EXPECT_EQ(v, "-") << "the other twin's column untouched";

    // Occurrences: one per consulted order, never for the blocked customer nor the private person.
    const auto o = banco->exec(QStringLiteral(R"(
        SELECT codigo_cliente, historico, tipo_consulta, tipo_ocorrencia, nome_arquivo, arquivo IS NOT NULL
          FROM tulva_fin.ocorrencia_cliente ORDER BY sequencial_ocorrencia_cliente)"));
    const QString data = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    // In order sequence these are orders 104 to 108. Customer 3 appears twice because an
    // occurrence belongs to the order, not to the customer.
    const struct {
        int cliente;
        const char* historico;
    } ocorrencias[] = {{3, "Consulta Automática Sefaz"}, {4, "Consulta Automática Sefaz"},
                       {5, "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet."},
                       {6, "Consulta Automática Sefaz"}, {3, "Consulta Automática Sefaz"}};
    // Stops the test on a wrong count, since the loop below reads rows 0 to 4.
    ASSERT_EQ(o.rowCount(), 5);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(o.value(r, 0).toInt(), ocorrencias[r].cliente);
        EXPECT_EQ(o.value(r, 1).toString(), QString::fromUtf8(ocorrencias[r].historico));
        EXPECT_EQ(o.value(r, 2).toString(), "Z");
        EXPECT_EQ(o.value(r, 3).toInt(), 0);
        // Rebuilds the seeded number from the customer's digit: 3 gives 33333333 + 0001 + 33 =
        // 33333333000133.
        const QString d = QString::number(ocorrencias[r].cliente);
        EXPECT_EQ(o.value(r, 4).toString(), d.repeated(8) + QStringLiteral("0001") + d.repeated(2) + data + QStringLiteral(".xml"))
            << "the CGC as stored, the date, .xml";
        // A file is stored for customer 5 as well, even though its call failed.
        EXPECT_TRUE(o.value(r, 5).toBool());
    }
    // The seeded history rows start at 90001, so the filter leaves those the check wrote. There is
    // one, for customer 4; customer 1 was blocked already and gets no second row.
    const auto b = banco->exec(QStringLiteral(
        "SELECT codigo_cliente, tipo, motivo, tipo_motivo FROM tulva_fin.historico_bloqueio_cliente WHERE id_historico_bloqueio < 90000"));
    ASSERT_EQ(b.rowCount(), 1);
    EXPECT_EQ(b.value(0, 0).toInt(), 4);
    EXPECT_EQ(b.value(0, 1).toString(), "B");
    EXPECT_EQ(b.value(0, 2).toString(), "NEGATIVADO - INATIVO NA SEFAZ");
    EXPECT_EQ(b.value(0, 3).toInt(), 7);
}

// Romaneio 10 is at location M, so this twin takes just orders 103 and 104. Customers 1 and 4, who
// would block it, have no order marked L, hence bloqueado stays false here and not in the
// invoicing test.
TEST_F(VerificacaoTeste, ShippingFromTheMLocationChecksOnlyItsOrdersMarkedL)
{
    TF_ConsultaClienteSefaz janela(GemeoConsulta::Expedicao, *banco);
    ui.onModal([](QDialog& d) { return RodaConsulta(d); });
    janela.gerenciaConsultaClienteSefaz(10);
    const QStringList linhas = janela.redtResultado->toPlainText().split(u'\n');
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(linhas[3], PrefixoLinha(103, 2, QString(22, u' ')) + QStringLiteral(" HABILITADO      |     NÃO    |"));
    EXPECT_TRUE(linhas[4].startsWith(PrefixoLinha(104, 3, QStringLiteral("Mercado Habilitado Soc"))));
    EXPECT_FALSE(janela.bloqueado);
    EXPECT_EQ(janela.qtdeNaoConsultado, 0);
    const auto s = Situacoes("situacao_sefaz_expedicao");
    EXPECT_EQ(s[103], "H");
    EXPECT_EQ(s[104], "H");
    EXPECT_EQ(s[105], "-");
    EXPECT_EQ(s[108], "-") << "a sub-romaneio is not the shipping check's";
}

TEST_F(VerificacaoTeste, AnOrderWhoseRowsCannotBeWrittenIsLeftAsItWas)
{
    // The transaction turned read-only: every order's rows fail; the walk goes on.
    banco->execute(QStringLiteral("SET TRANSACTION READ ONLY"));
    // The seeds had to be written before the switch to read-only; the rollback in TearDown ends
    // that state.
    TF_ConsultaClienteSefaz janela(GemeoConsulta::Expedicao, *banco);
    ui.onModal([](QDialog& d) { return RodaConsulta(d); });
    janela.gerenciaConsultaClienteSefaz(10);
    const QStringList linhas = janela.redtResultado->toPlainText().split(u'\n');
    // Orders 103 and 104 each leave the error line in place of their table row.
    EXPECT_EQ(linhas.mid(3, 2), QStringList({"***ERRO NA CONSULTA A SEFAZ***", "***ERRO NA CONSULTA A SEFAZ***"}));
    EXPECT_EQ(janela.redtResultado->document()->findBlockByNumber(3).begin().fragment().charFormat().foreground().color(), kVermelhoTabela);
    // A failed write changes neither the blocked flag nor the count, so the caller cannot learn of
    // it from these two fields.
    EXPECT_FALSE(janela.bloqueado);
    EXPECT_EQ(janela.qtdeNaoConsultado, 0);
    // This SELECT also shows that the transaction is still usable: PostgreSQL refuses every query
    // after an error unless the failure was rolled back to a savepoint.
    for (const QString& v : Situacoes("situacao_sefaz_expedicao")) EXPECT_EQ(v, "-");
}

TEST_F(VerificacaoTeste, RomaneioWithoutOrdersToCheckShowsNothing)
{
    TF_ConsultaClienteSefaz janela(GemeoConsulta::Faturamento, *banco);
    // Leftovers of an earlier check are planted so that the reset can be seen. Romaneio 12 holds
    // only order 120, whose category is not consulted, so no dialog opens, yet both fields must be
    // cleared.
    janela.bloqueado = true;
    janela.qtdeNaoConsultado = 3;
    janela.gerenciaConsultaClienteSefaz(12);
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_FALSE(janela.bloqueado);
    EXPECT_EQ(janela.qtdeNaoConsultado, 0);
    // A romaneio whose checked orders are none at all writes the one line.
    janela.romaneioConsulta = 99;
    // Called directly, past the step that decides whether to show the dialog. No romaneio 99
    // exists, and the text is then that one line, without table head or separator.
    janela.executaConsultaSefaz();
    EXPECT_EQ(janela.redtResultado->toPlainText(), QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
}

TEST_F(VerificacaoTeste, ReleaseNeedsTheAuthenticatedUsersFlagAndPassword)
{
    // Both have a valid login and password; they differ only in the release flag of their employee
    // row.
    const LoginLiberacao supervisor(QStringLiteral("supervisor_i74"), "1");
    const LoginLiberacao conferente(QStringLiteral("conferente_i74"), nullptr);
    supervisor.registra(*banco, 9001);
    conferente.registra(*banco, 9002);
    TF_ConsultaClienteSefaz janela(GemeoConsulta::Expedicao, *banco);

    // The rows cover a release, a valid login without permission, a failed login and a cancelled
    // dialog. The last must refuse without showing any message.
    const struct {
        QString usuario;
        const char* senha;
        bool cancela;
        bool liberado;
        const char* mensagem; // the one box shown, if any
    } casos[] = {
        {supervisor.usuario().toLower(), "Senha.Mista1", false, true, nullptr}, // the logged-on user has no flag
        {conferente.usuario(), "Senha.Mista1", false, false, "Usuário sem permissão para Liberar Romaneio"},
        {supervisor.usuario(), "senha.mista1", false, false, "Senha e usuário não combinam !"}, // the password as typed
        {supervisor.usuario(), "", true, false, nullptr},
    };
    for (const auto& c : casos) {
        // The list of messages grows over the whole test; remembering its length lets each case
        // look at its own messages only.
        const int antes = ui.messages().size();
        // The handler runs inside validarPedidosSemConsulta below, while c is still alive, so
        // capturing by reference holds.
        ui.onModal([&](QDialog& dlg) {
            auto& login = dynamic_cast<TF_ExpedicaoLogin&>(dlg);
            EXPECT_EQ(login.windowTitle(), "Login");
            // The dialog opens with the session's own user filled in, and the handler replaces it.
            EXPECT_EQ(login.Usuario->text(), banco->user().toUpper());
            EXPECT_EQ(login.Senha->echoMode(), QLineEdit::Password);
            login.Usuario->setText(c.usuario);
            login.Senha->setText(QString::fromUtf8(c.senha));
            (c.cancela ? login.B_Cancela : login.B_OK)->click();
            if (!c.cancela) {
                // Authentication and permission are separate steps. Conectou is true for the
                // successful case and also for the "Usuário sem permissão" case, where the login
                // worked and the flag was missing; only the wrong password leaves it false.
                EXPECT_EQ(login.Conectou, c.mensagem == nullptr || QByteArray(c.mensagem).startsWith("Usu"));
                if (login.Conectou) {
                    EXPECT_EQ(login.Current_User, c.usuario.toUpper()) << "the user who authenticated";
                    EXPECT_GT(login.Codigo_User, 0);
                }
            }
            return login.result();
        });
        EXPECT_EQ(janela.validarPedidosSemConsulta(), c.liberado) << c.usuario.toStdString() << " " << c.senha;
        const QStringList textos = ui.texts().mid(antes);
        EXPECT_EQ(textos, c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{}) << c.senha;
    }
}
