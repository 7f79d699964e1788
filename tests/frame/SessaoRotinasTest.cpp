// Session and configuration routines on the real database.
#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "platform/DatabaseError.h"
#include "FrameTestSupport.h"

#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace tulva::frame;
using tulva::platform::DatabaseError;
using tulva::platform::Error;

namespace {

// Gives each test a connection of its own, prepared with company 7 as the current one and released
// with the fixture. Tests that change table rows through it do so between begin and rollback, so
// the rows never reach the next test.
class SessaoRotinas : public ::testing::Test {
protected:
    void SetUp() override { banco = tulva::test::SessaoPreparada(7); }
    std::unique_ptr<tulva::platform::Connection> banco;
};

// The second connection takes the session's role and settings as the session has them, not as a
// fresh session would start: a statement there reads the same company, dates and zone.
TEST_F(SessaoRotinas, AConnectionOfTheSessionHasItsRoleAndSettings)
{
    banco->execute(QStringLiteral("SET TIME ZONE 'America/Manaus'"));
    banco->execute(QStringLiteral("SET DateStyle = 'SQL, MDY'"));
    // Differs from the 7 of SetUp, so a second connection that merely repeated the usual
    // preparation would answer 7 and fail the comparison.
    DefineEmpresa(*banco, 12);
    // Packs all the settings into one text so that two connections can be compared at once. The
    // last field shows the zone at work: 12:00 UTC is 08 in Manaus, four hours behind. concat_ws
    // skips nulls, so a missing orafce setting would shorten the text and fail the check of its
    // end.
    const QString estado = QStringLiteral(R"(
        SELECT concat_ws('|', current_user, current_setting('search_path'), current_setting('DateStyle'),
                         current_setting('TimeZone'), current_setting('orafce.nls_date_format', true),
                         tulva_pkg_tulva.get_empresa(), to_char(timestamptz '2026-03-10 12:00:00+00', 'HH24')))");
    const QString daSessao = banco->scalar(estado).toString();
    // Only the two ends are checked against fixed text; the search_path between them is covered by
    // the comparison with the second connection.
    EXPECT_EQ(daSessao.left(11), QStringLiteral("tulva_user|"));
    EXPECT_TRUE(daSessao.endsWith(QStringLiteral("|SQL, MDY|America/Manaus|DD/MM/YYYY|12|08"))) << daSessao.toStdString();
    auto outra = AbreConexaoDaSessao(*banco);
    EXPECT_EQ(outra->scalar(estado).toString(), daSessao);
    // Different backend processes prove that this is a second connection and not the first one
    // handed back, which would pass the comparison above trivially.
    EXPECT_NE(outra->scalar(QStringLiteral("SELECT pg_backend_pid()")), banco->scalar(QStringLiteral("SELECT pg_backend_pid()")));
}

TEST_F(SessaoRotinas, LeConfigReadsOneColumnOrNullOrTheDatabaseError)
{
    banco->begin();
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET ativa_log_auditoria = 1"));
    // The column name is given in capitals with spaces around it, and neither matters.
    EXPECT_EQ(LeConfig(*banco, QStringLiteral(" ATIVA_LOG_AUDITORIA ")).toInt(), 1);
    banco->execute(QStringLiteral("DELETE FROM tulva.config_tulva"));
    EXPECT_TRUE(LeConfig(*banco, QStringLiteral("ativa_log_auditoria")).isNull());
    banco->rollback();

    // Both run after the rollback, because in PostgreSQL a failed statement leaves an open
    // transaction unusable. The well-formed but unknown column has to surface as the database's
    // own error.
    EXPECT_THROW(LeConfig(*banco, QStringLiteral("coluna_que_nao_existe")), DatabaseError);
    EXPECT_THROW(LeConfig(*banco, QStringLiteral("1; DELETE FROM tulva.config_tulva")), Error);
}

TEST_F(SessaoRotinas, BuscaValorFindsTheFirstRowBindsTheKeyAndGivesNullForNone)
{
    banco->begin();
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, ramo_atividade)
        VALUES (501, 'Frigorífico Um', 'FRIG'), (502, 'Outra', NULL))"));
    // The table is named in capitals and the key is a double, 501.0, against a whole-number code;
    // the row is still found.
    EXPECT_EQ(BuscaValor(*banco, QStringLiteral("TULVA_FIS.EMPRESA"), QStringLiteral("razao_social"),
                         QStringLiteral("codigo_empresa"), 501.0).toString(), QStringLiteral("Frigorífico Um"));
    // An alias is allowed on the table and on both columns, and the text "502" works as the key of
    // a numeric column.
    EXPECT_EQ(BuscaValor(*banco, QStringLiteral("tulva_fis.empresa e"), QStringLiteral("e.razao_social"),
                         QStringLiteral("e.codigo_empresa"), QStringLiteral("502")).toString(), QStringLiteral("Outra"));
    EXPECT_TRUE(BuscaValor(*banco, QStringLiteral("tulva_fis.empresa"), QStringLiteral("razao_social"),
                           QStringLiteral("codigo_empresa"), 999).isNull());
    // Row 502 exists but its column is Null, so the caller cannot tell this answer from that of
    // the missing row 999.
    EXPECT_TRUE(BuscaValor(*banco, QStringLiteral("tulva_fis.empresa"), QStringLiteral("ramo_atividade"),
                           QStringLiteral("codigo_empresa"), 502).isNull());
    // The condition's own values are bound too.
    EXPECT_TRUE(BuscaValor(*banco, QStringLiteral("tulva_fis.empresa"), QStringLiteral("razao_social"),
                           QStringLiteral("codigo_empresa"), 501, QStringLiteral("ramo_atividade = :ramo"),
                           {{QStringLiteral("ramo"), QStringLiteral("SOAP")}}).isNull());
    // A list of tables is accepted too. The condition ties b to a, so the key 501 on a leads to
    // the same company on b.
    EXPECT_FALSE(BuscaValor(*banco, QStringLiteral("tulva_fis.empresa a, tulva_fis.empresa b"), QStringLiteral("b.razao_social"),
                            QStringLiteral("a.codigo_empresa"), 501, QStringLiteral("b.codigo_empresa = a.codigo_empresa"))
                     .isNull());
    // A key that looks like SQL is only a value.
    EXPECT_TRUE(BuscaValor(*banco, QStringLiteral("tulva_fis.empresa"), QStringLiteral("codigo_empresa"),
                           QStringLiteral("razao_social"), QStringLiteral("x' OR '1'='1")).isNull());
    // Ends the transaction before the calls that are meant to fail.
    banco->rollback();
    // A second statement, a subquery and an empty name are each refused as a table. Names cannot
    // be bound as the key is, so their form has to be checked.
    for (const QString& tabela : {QStringLiteral("tulva_fis.empresa; DELETE FROM x"), QStringLiteral("(SELECT 1)"), QString()})
        EXPECT_THROW(BuscaValor(*banco, tabela, QStringLiteral("a"), QStringLiteral("b"), 1), Error);
    EXPECT_THROW(BuscaValor(*banco, QStringLiteral("tulva_fis.empresa"), QStringLiteral("a--"), QStringLiteral("b"), 1), Error);
}

TEST_F(SessaoRotinas, SessionUserCompanyClockAndInstallation)
{
    // The login is given in capitals, while PostgreSQL keeps an unquoted name in lower case.
    EXPECT_EQ(UsuarioBanco(*banco), QStringLiteral("OPERADOR"));
    EXPECT_GT(CodigoUsuarioBanco(*banco), 0);
    EXPECT_EQ(EmpresaAtual(*banco), QVariant(qlonglong(7)));
    // Allows five seconds either way between the server's clock and this machine's, so the test
    // needs the two to agree in time and zone.
    EXPECT_LE(qAbs(DataServidor(*banco).secsTo(QDateTime::currentDateTime())), 5);
    // The time comes in whole seconds, without a fraction.
    EXPECT_EQ(DataServidor(*banco).time().msec(), 0);

    banco->begin();
    // With no row in the table the name is an empty text, not an error.
    EXPECT_EQ(NomeInstalacao(*banco), QString());
    banco->execute(QStringLiteral("INSERT INTO tulva.parameters (name) VALUES ('matriz'), ('filial')"));
    // Of the two names the expected one is the second inserted and the first in alphabetical
    // order, given in capitals.
    EXPECT_EQ(NomeInstalacao(*banco), QStringLiteral("FILIAL"));
    banco->rollback();
}

TEST_F(SessaoRotinas, NomeEstacaoPrefersAUsableRemoteClientName)
{
    const QByteArray antes = qgetenv("ClientName");
    qputenv("ClientName", "posto-07");
    EXPECT_EQ(NomeEstacao(), QStringLiteral("POSTO-07"));
    // Each of these is passed over for another name. Had "pc?1" been taken, the answer would be
    // "PC?1", which is why the comparison uses the capitals. The name found instead must also be
    // in capitals and not empty.
    for (const char* ruim : {"", "Console", "MS Sans Serif", "abc", "pc?1"}) {
        qputenv("ClientName", ruim);
        EXPECT_NE(NomeEstacao(), QString::fromUtf8(ruim).toUpper()) << ruim;
        EXPECT_EQ(NomeEstacao(), NomeEstacao().toUpper());
        EXPECT_FALSE(NomeEstacao().isEmpty());
    }
    // The environment belongs to the whole process, so the earlier value goes back for the tests
    // that run after this one.
    qputenv("ClientName", antes);
}

TEST_F(SessaoRotinas, ProximoSequencialMapsOracleNamesAndTellsOnlyAMissingSequence)
{
    const double primeiro = ProximoSequencial(*banco, QStringLiteral("TULVA.SQ_NOTIFICACAO"));
    // The same sequence in lower case and with spaces around it gives the next number. This holds
    // while nothing else draws from the sequence between the two calls.
    EXPECT_EQ(ProximoSequencial(*banco, QStringLiteral("  tulva.sq_notificacao  ")), primeiro + 1);

    // A missing sequence, or a name that cannot be one, inside a transaction that stays usable.
    banco->begin();
    for (const QString& nome : {QStringLiteral(" TULVA_FIN.SQ_NAO_EXISTE "), QStringLiteral("tulva.notificacao"),
                                QStringLiteral("x'); DROP TABLE y; --")}) {
        // The call is expected to throw. Without the ADD_FAILURE after it, a routine that returned
        // quietly would pass.
        try {
            ProximoSequencial(*banco, nome);
            ADD_FAILURE() << nome.toStdString();
        } catch (const Error& e) {
            // The message repeats the name as the caller wrote it, in its own case and without the
            // outer spaces: "Sequence TULVA_FIN.SQ_NAO_EXISTE não existe!".
            EXPECT_EQ(e.message(), QStringLiteral("Sequence %1 não existe!").arg(nome.trimmed()));
        }
    }
    // In PostgreSQL an error leaves the transaction refusing every statement until a rollback, so
    // this plain SELECT would throw if a refusal above had left one behind.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    banco->rollback();

    // Another failure passes through as the database's: a sequence without rights.
    auto admin = tulva::test::TestDatabase::instance().connectAdmin();
    // Made by the administrator outside any test transaction, so it outlives the test; IF NOT
    // EXISTS lets the next run pass over it.
    admin->execute(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS tulva.sq_sem_direito"));
    admin->execute(QStringLiteral("REVOKE ALL ON tulva.sq_sem_direito FROM tulva_user"));
    EXPECT_THROW(ProximoSequencial(*banco, QStringLiteral("TULVA.SQ_SEM_DIREITO")), DatabaseError);
}

TEST_F(SessaoRotinas, MensagemErroTranslatesOrGivesTheTextBack)
{
    banco->begin();
    banco->execute(QStringLiteral("INSERT INTO tulva.traducao_erro VALUES ('titulo_receber_fk', 'O título tem baixas.')"));
    // The constraint's name is found inside the longer message and leads to the stored
    // translation.
    EXPECT_EQ(MensagemErro(*banco, QStringLiteral("violates foreign key constraint \"titulo_receber_fk\"")),
              QStringLiteral("O título tem baixas."));
    // No stored name occurs in this text, so it comes back unchanged.
    EXPECT_EQ(MensagemErro(*banco, QStringLiteral("outro erro")), QStringLiteral("outro erro"));
    banco->rollback();
}

TEST_F(SessaoRotinas, CompanyEntityLogoAndTitleNumber)
{
    // An odd little size, 4 by 3, that is easy to recognise once the image has gone to the
    // database and back as PNG bytes.
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");

    banco->begin();
    // Company 7 has a logo and an activity, company 8 has neither, and company 9 is left out, to
    // tell a Null column from a missing row.
    banco->execute(QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, ramo_atividade, logotipo) VALUES (7, 'SOAP', :logo), (8, NULL, NULL)"),
                   {{QStringLiteral("logo"), png}});
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, ativa) VALUES (1, 1), (2, 0)"));
    EXPECT_EQ(RamoAtividadeEmpresa(*banco, 7), QStringLiteral("SOAP"));
    EXPECT_EQ(RamoAtividadeEmpresa(*banco, 9), QString());
    EXPECT_EQ(EntidadeAtiva(*banco, 1), 1);
    EXPECT_EQ(EntidadeAtiva(*banco, 2), 0);
    // Entity 3 does not exist and counts as inactive, the same as entity 2 with its flag at 0.
    EXPECT_EQ(EntidadeAtiva(*banco, 3), 0);
    // No company is passed: the logo is that of the session's current company, 7 from SetUp.
    // Switching to 8, whose logo is Null, gives a null image.
    EXPECT_EQ(LogotipoEmpresa(*banco).size(), QSize(4, 3));
    tulva::frame::DefineEmpresa(*banco, 8);
    EXPECT_TRUE(LogotipoEmpresa(*banco).isNull());
    // The mask "00" turns 3 into "03", which follows the number and the separator. With both texts
    // empty, 12 is simply appended, giving "ABC12".
    EXPECT_EQ(FormataNumeroTituloReceber(*banco, QStringLiteral("1234"), QStringLiteral("/"), QStringLiteral("00"), 3, 8),
              QStringLiteral("1234/03"));
    EXPECT_EQ(FormataNumeroTituloReceber(*banco, QStringLiteral("ABC"), QString(), QString(), 12, 8), QStringLiteral("ABC12"));
    banco->rollback();
}

// An operation is enabled when its resource belongs to an API whose name holds the text and whose
// URL is set; the name is plain text, never a pattern.
TEST_F(SessaoRotinas, IntegracaoApiAtivaNeedsTheResourceOnAnApiWithAUrl)
{
    // Each API stands for one state of the URL: set, Null or only spaces. Each has a resource of
    // its own, so a false answer can be traced to a single cause.
    banco->begin();
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url)
        VALUES (1, 'Webhook Vendas', 'https://exemplo.invalid/api'), (2, 'Rastreio', NULL), (3, 'Roteirizador', '  '))"));
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
        VALUES (1, 1, 'NotaEntrada', 'notas/entrada'), (2, 2, 'Viagem', 'viagens'), (3, 3, 'Rota', 'rotas'),
               (4, 1, 'Pedido', NULL))"));
    // In the last case, "%" read as a LIKE pattern would match "Webhook Vendas" and enable
    // NotaEntrada; as plain text it occurs in no API's name.
    const struct {
        const char* api;
        const char* recurso;
        bool ativa;
    } casos[] = {
        {"webhook", "notaentrada", true},  // part of the name, any case
        {"webhook", "Pedido", true},       // the resource's path is not the rule
        {"webhook", "Viagem", false},      // another API's resource
        {"Rastreio", "Viagem", false},     // an API without URL
        {"Roteirizador", "Rota", false},   // a blank URL is none
        {"%", "NotaEntrada", false},       // not a pattern
    };
    for (const auto& c : casos)
        EXPECT_EQ(IntegracaoApiAtiva(*banco, QString::fromUtf8(c.api), QString::fromUtf8(c.recurso)), c.ativa)
            << c.api << " / " << c.recurso;
    banco->rollback();
}

TEST_F(SessaoRotinas, HomologacaoBoletoWarnsOnlyWhenAskedAndMissing)
{
    tulva::test::ScriptedUi ui;
    banco->begin();
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente)
        VALUES (1, 5, 40))"));
    // The pair of kind 5 and account 40 is on record, so the answer is true and nothing is shown
    // even though a warning was asked for.
    EXPECT_TRUE(VerificaHomologacaoBoleto(*banco, QStringLiteral("1234-5"), true, 5, 40));
    // Kind 6 is not on record, but the third argument is false: the answer is still false, only
    // without a message.
    EXPECT_FALSE(VerificaHomologacaoBoleto(*banco, QStringLiteral("1234-5"), false, 6, 40));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(VerificaHomologacaoBoleto(*banco, QStringLiteral("1234-5"), true, 6, 40));
    banco->rollback();
    // An ASSERT and not an EXPECT, since the lines below index the first message and must not run
    // on an empty list.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].title(), QStringLiteral(".:: Advertência ::."));
    EXPECT_TRUE(ui.messages()[0].text.startsWith(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ")));
    EXPECT_TRUE(ui.messages()[0].text.contains(QStringLiteral("1234-5")));
    // The kind 6 is shown padded to five digits.
    EXPECT_TRUE(ui.messages()[0].text.contains(QStringLiteral("00006")));
    EXPECT_TRUE(ui.messages()[0].text.contains(VersaoSistema()));
}

TEST_F(SessaoRotinas, FeatureFlagsOfTheUsersStaffRow)
{
    tulva::test::ScriptedUi ui;
    banco->begin();
    EXPECT_TRUE(PermissaoFuncionario(*banco, QStringLiteral("permite_cliente_dev_romaneio")).isNull());
    EXPECT_TRUE(VerificaPermissaoCTe(*banco)); // no row: nothing forbids it
    // The username is stored in lower case with spaces around it and still matches the login
    // OPERADOR. The other user's row holds zeros, so a query that forgot to filter by user could
    // not pass unnoticed.
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, cte_permitir_faturar, permite_cliente_dev_romaneio)
        VALUES (1, ' operador ', NULL, 1), (2, 'OUTRO', 0, 0))"));
    EXPECT_EQ(PermissaoFuncionario(*banco, QStringLiteral("permite_cliente_dev_romaneio")).toInt(), 1);
    EXPECT_TRUE(VerificaPermissaoCTe(*banco)); // null counts as allowed
    EXPECT_TRUE(ui.messages().isEmpty());
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET cte_permitir_faturar = 0 WHERE codigo_funcionario = 1"));
    // Only an explicit 0 forbids, and only then is the user told; the missing row and the Null
    // above passed in silence.
    EXPECT_FALSE(VerificaPermissaoCTe(*banco));
    banco->rollback();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de "
                                                  "Funcionário aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"));
    // The column's name becomes part of the statement, so text that is not a plain name raises an
    // Error.
    EXPECT_THROW(PermissaoFuncionario(*banco, QStringLiteral("username FROM x --")), Error);
}

} // namespace

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Relatorio_Default.h"

namespace {

TEST(RotinasDaBiblioteca, OverloadsWithoutAConnectionUseTheLibrarysOwn)
{
    // tulvafat/tulvafin: Data_Base on a handle the host lends.
    auto hospedeira = tulva::test::TestDatabase::instance().connect();
    IniciaBiblioteca();
    // The library's data module must exist once IniciaBiblioteca has run; the lines below use it
    // directly.
    ASSERT_NE(DataModule_Library, nullptr);
    // The parameters are set before the host's handle is attached, and the company read over that
    // handle afterwards is 3.
    DataModule_Library->Data_Base.setParams({QStringLiteral("DEFAULT COMPANY=3")});
    DataModule_Library->Data_Base.attach(hospedeira->handle());
    EXPECT_EQ(EmpresaAtual(), QVariant(qlonglong(3)));
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("OPERADOR"));
    // Clears the key first, so that the count of 1 below does not depend on rows already there.
    LimpaClausulaIn(9);
    GravaClausulaIn(9, 1);
    // Counted on the host's connection, whose handle Data_Base has borrowed.
    EXPECT_EQ(hospedeira->scalar(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = 9")).toInt(), 1);
    // The base listing report prints the current company's logo unless it is given another.
    QImage logo(5, 2, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    // No transaction is open on this connection, so the row is stored at once and has to be
    // deleted by hand after the report. Company 3 is the one set in the parameters above.
    hospedeira->execute(QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, logotipo) VALUES (3, :logo)"),
                        {{QStringLiteral("logo"), png}});
    TF_Relatorio_Default relatorio(QStringLiteral("Clientes"));
    relatorio.render();
    EXPECT_EQ(relatorio.QRImage1.image.size(), QSize(5, 2));
    hospedeira->execute(QStringLiteral("DELETE FROM tulva_fis.empresa WHERE codigo_empresa = 3"));
    // The library's module outlives this test, while the lent handle ends with hospedeira, so
    // Data_Base lets go of it first.
    DataModule_Library->Data_Base.close();

    // tulvacob: DBXConnection, a connection of its own.
    tulva::cob::IniciaBiblioteca7();
    ASSERT_NE(tulva::cob::Global_Library, nullptr);
    auto& dbx = tulva::cob::Global_Library->DBXConnection;
    dbx.setServer(tulva::test::TestDatabase::instance().conninfo(), {}, {});
    // Company 4, not the 3 used above, so an answer taken from the other library's Data_Base would
    // show.
    dbx.setParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("4"));
    EXPECT_EQ(tulva::cob::EmpresaAtual7(), QVariant(qlonglong(4)));
    EXPECT_EQ(tulva::cob::UsuarioBanco7(), QStringLiteral("OPERADOR"));
    EXPECT_GT(tulva::cob::ProximoSequencial7(QStringLiteral("TULVA.SQ_NOTIFICACAO")), 0);
    dbx.close();
}

} // namespace

#include <QFile>

namespace {

// The test login's password, from the cluster's password file.
QString senhaDoOperador()
{
    // The variable names a file of settings, and its TULVA_PASSFILE line names the password file.
    // If either file cannot be opened the result is empty, which the caller asserts against.
    QFile env(qEnvironmentVariable("TULVA_TEST_ENV"));
    if (!env.open(QIODevice::ReadOnly)) return {};
    QString passfile;
    for (const QByteArray& linha : env.readAll().split('\n'))
        if (linha.startsWith("TULVA_PASSFILE=")) passfile = QString::fromUtf8(linha.mid(15)).trimmed();
    QFile arquivo(passfile);
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    // A PostgreSQL password file holds host:port:database:user:password, so the password starts at
    // field 4, counting from 0. Taking everything from there on keeps colons inside it:
    // "h:1:d:u:a:b" gives "a:b". The whole file is read as one entry.
    return QString::fromUtf8(arquivo.readAll()).trimmed().section(u':', 4);
}

TEST(SupervisorLogin, ConfirmsTypedCredentialsOnASecondConnectionAndReadsTheirFlag)
{
    auto banco = tulva::test::SessaoPreparada();
    const QString senha = senhaDoOperador();
    // Without a real password the refusals below would prove nothing, so the test stops here.
    ASSERT_FALSE(senha.isEmpty());
    EXPECT_TRUE(ConfirmaUsuario(*banco, QStringLiteral("OPERADOR"), senha));
    EXPECT_FALSE(ConfirmaUsuario(*banco, QStringLiteral("OPERADOR"), senha + QStringLiteral("x")));
    // No password typed: the stored one of the login never stands in for it.
    EXPECT_FALSE(ConfirmaUsuario(*banco, QStringLiteral("OPERADOR"), QString()));
    EXPECT_FALSE(ConfirmaUsuario(*banco, QString(), senha));
    EXPECT_FALSE(ConfirmaUsuario(*banco, QStringLiteral("ninguem"), senha));

    banco->begin();
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, libera_pedido_sem_sintegra)
        VALUES (10, 'SUPERVISOR', 1))"));
    // The third argument asks about another user, again whatever the case and outer spaces.
    // Without it the session's login is asked about, which has no staff row here, so the flag is
    // Null.
    EXPECT_EQ(PermissaoFuncionario(*banco, QStringLiteral("libera_pedido_sem_sintegra"), QStringLiteral(" supervisor ")).toInt(), 1);
    EXPECT_TRUE(PermissaoFuncionario(*banco, QStringLiteral("libera_pedido_sem_sintegra")).isNull());
    banco->rollback();
}

// Roles are shared by the whole cluster: each run makes its own, with names no other program uses.
TEST(RoleCheck, CountsOnlyADirectGrantToTheLoginUnderTheUpperCasedName)
{
    auto banco = tulva::test::SessaoPreparada();
    auto admin = tulva::test::TestDatabase::instance().connectAdmin();
    // Four roles: the one asked about, a bridge that holds it, a login granted it directly and a
    // login that reaches it only through the bridge.
    const QString role = tulva::test::UniqueName(QStringLiteral("r_admin"));
    const QString ponte = tulva::test::UniqueName(QStringLiteral("r_ponte"));
    const QString direto = tulva::test::UniqueName(QStringLiteral("u_direto"));
    const QString indireto = tulva::test::UniqueName(QStringLiteral("u_indireto"));
    for (const QString& nome : {role, ponte}) admin->execute(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(nome));
    for (const QString& nome : {direto, indireto}) admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN").arg(nome));
    admin->execute(QStringLiteral("GRANT %1 TO %2").arg(role, direto));
    admin->execute(QStringLiteral("GRANT %1 TO %2").arg(role, ponte));
    admin->execute(QStringLiteral("GRANT %1 TO %2").arg(ponte, indireto));
    // The session's own login gets the role too, for the calls that name no user.
    admin->execute(QStringLiteral("GRANT %1 TO operador").arg(role));

    // The roles are created unquoted, so the server stores them in lower case; the routine expects
    // the name in capitals.
    const QString ROLE = role.toUpper();
    EXPECT_TRUE(UsuarioPossuiRole(*banco, ROLE));
    EXPECT_TRUE(UsuarioPossuiRole(*banco, ROLE, direto.toUpper()));
    // Held only through another role: no.
    EXPECT_FALSE(UsuarioPossuiRole(*banco, ROLE, indireto));
    // The name as the server keeps it (lower case) is not the product's name of the role.
    EXPECT_FALSE(UsuarioPossuiRole(*banco, role, direto));
    EXPECT_FALSE(UsuarioPossuiRole(*banco, QStringLiteral("NAO_EXISTE_ROLE"), direto));
    // The session's login counts, not a role it switched to.
    banco->execute(QStringLiteral("SET ROLE tulva_user"));
    EXPECT_TRUE(UsuarioPossuiRole(*banco, ROLE));
    banco->execute(QStringLiteral("RESET ROLE"));
    // Asked again on every call: a revoked grant is seen at once.
    admin->execute(QStringLiteral("REVOKE %1 FROM operador").arg(role));
    EXPECT_FALSE(UsuarioPossuiRole(*banco, ROLE));
    // A login whose server name keeps capitals (a quoted name) is found as the session's login.
    const QString maiusculo = tulva::test::UniqueName(QStringLiteral("U_Quoted"));
    admin->execute(QStringLiteral("CREATE ROLE \"%1\" LOGIN").arg(maiusculo));
    admin->execute(QStringLiteral("GRANT %1 TO \"%2\"").arg(role, maiusculo));
    // Makes the new login the session's user on the administrator's connection, so the role can be
    // checked for it without a password or another connection.
    admin->execute(QStringLiteral("SET SESSION AUTHORIZATION \"%1\"").arg(maiusculo));
    EXPECT_TRUE(UsuarioPossuiRole(*admin, ROLE));
    // The new login has no right to drop roles, so the administrator's identity must be back
    // before the DROP.
    admin->execute(QStringLiteral("RESET SESSION AUTHORIZATION"));
    admin->execute(QStringLiteral("DROP ROLE \"%1\"").arg(maiusculo));

    // Roles do not go away with the test's database, so each one is dropped here.
    for (const QString& nome : {direto, indireto, ponte, role}) admin->execute(QStringLiteral("DROP ROLE %1").arg(nome));
}

TEST(DatabaseFormatting, TaxNumbersGetTheirPunctuation)
{
    auto banco = tulva::test::SessaoPreparada();
    struct Caso { QVariant entrada; QVariant saida; };
    // Fourteen digits are set as 00.000.000/0000-00 and eleven as 000.000.000-00. Text already
    // punctuated stays as it is, leading zeros are kept, and a length that fits neither, such as
    // "123", comes back unchanged.
    const Caso casos[] = {
        {QStringLiteral("12345678000195"), QStringLiteral("12.345.678/0001-95")},
        {QStringLiteral("12.345.678/0001-95"), QStringLiteral("12.345.678/0001-95")},
        {QStringLiteral("00045678000195"), QStringLiteral("00.045.678/0001-95")},
        {QStringLiteral("12345678909"), QStringLiteral("123.456.789-09")},
        {QStringLiteral("123"), QStringLiteral("123")},
        {QVariant(), QVariant()},
    };
    for (const Caso& c : casos) {
        // The cast gives the bound value a type even when it is Null.
        const QVariant r = banco->scalar(QStringLiteral("SELECT tulva.formata_cnpj(CAST(:cgc AS text))"), {{QStringLiteral("cgc"), c.entrada}});
        // Null is compared on its own first, since toString would turn it into an empty text and
        // hide the difference.
        EXPECT_EQ(r.isNull(), c.saida.isNull()) << c.entrada.toString().toStdString();
        if (!c.saida.isNull()) {
            EXPECT_EQ(r.toString(), c.saida.toString()) << c.entrada.toString().toStdString();
        }
    }
}

} // namespace

TEST_F(SessaoRotinas, RegiaoDoClienteEOperacaoStDiefDaNatureza)
{
    banco->begin();
    // The states may already be in the database, so a conflict updates the region instead of
    // failing; the rollback restores the old one.
    banco->execute(QStringLiteral("INSERT INTO tulva_mat.estado (uf, codigo_regiao_uf) VALUES ('MS', 4), ('SP', 3) ON CONFLICT (uf) DO UPDATE "
                                  "SET codigo_regiao_uf = excluded.codigo_regiao_uf"));
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, uf) VALUES (71, 'Cliente MS', 'MS'), "
                                  "(72, 'Sem estado', NULL)"));
    // Client 71 leads to MS and from there to region 4. A client without a state and a client that
    // does not exist both give Null.
    EXPECT_EQ(RegiaoCliente(*banco, 71).toInt(), 4);
    EXPECT_TRUE(RegiaoCliente(*banco, 72).isNull());
    EXPECT_TRUE(RegiaoCliente(*banco, 73).isNull());

    // The codes all differ, so each answer shows which row and which of the two columns it came
    // from.
    banco->execute(QStringLiteral("INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao, tipo_natureza, "
                                  "operacao_st_dief, operacao_st_dief_sem) VALUES (5405, 'VENDA ST', 'S', 'DE', '02', '05'), "
                                  "(6405, 'VENDA ST FE', 'S', 'FE', '12', '15')"));
    const QStringList dentro{QStringLiteral("DE")};
    // An amount above zero picks operacao_st_dief, "02", and an amount of 0 picks
    // operacao_st_dief_sem, "05".
    EXPECT_EQ(OperacaoStDief(*banco, dentro, 10.5, 5405).toString(), QStringLiteral("02"));
    EXPECT_EQ(OperacaoStDief(*banco, dentro, 0, 5405).toString(), QStringLiteral("05"));
    EXPECT_TRUE(OperacaoStDief(*banco, dentro, 10.5, 6405).isNull()); // not among the types
    // The same operation 6405 is found once its type FE is in the list.
    EXPECT_EQ(OperacaoStDief(*banco, {QStringLiteral("DE"), QStringLiteral("FE")}, 1, 6405).toString(), QStringLiteral("12"));
    banco->rollback();
}
