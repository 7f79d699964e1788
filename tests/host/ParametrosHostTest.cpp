// The collection parameters through the host program: tulva-host loads libtulvafin and opens
// "Parâmetros de Cobrança"; an administrator unlocks the general parameters, and, on another
// company, a user creates a collection account in its detail window (the agreement, the boleto
// and the remittance tabs) before an administrator stores and locks the general parameters, as a
// user would (on companies of their own, so that the bank-file roads' parameters stay as they
// are).
#include "HostRun.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tulva;

namespace {

// The company starts with its lock flag at 1, and the script passes the login window that the lock
// button opens. The proof is the flag read back as 0 through the administrator's connection,
// outside the host. The role, the company and the script must be ready before the program starts,
// and the role is dropped at the end.
TEST(ParametrosHost, AnAdministratorUnlocksTheGeneralParametersThroughTheHost)
{
    // Creating and dropping roles needs more rights than an ordinary session has, so the whole
    // test works on the administrative connection.
    auto admin = test::TestDatabase::instance().connectAdmin();
    // PostgreSQL roles belong to the whole server and not to one database, so a fixed name could
    // collide with a role left by another run.
    const QString usuario = test::UniqueName(QStringLiteral("u_adm_host"));
    // The role name is not quoted, so PostgreSQL folds it to lower case. The password is a quoted
    // literal and keeps its capitals.
    admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Senha.Mista1'").arg(usuario));
    // Membership in this role is what makes the new user an administrator for the login window.
    admin->execute(QStringLiteral("GRANT tulva_admin TO %1").arg(usuario));
    // The block is a single statement, so either all three rows are stored or none. The last
    // value, 1, is the lock that the script has to remove; starting from 0 the final check would
    // prove nothing.
    admin->execute(QStringLiteral(R"(DO $seed$ BEGIN
        INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social) VALUES (77, 'EMPRESA DO HOST');
        INSERT INTO tulva.empresas_permitidas VALUES ('OPERADOR', 77);
        INSERT INTO tulva_fin.parametros (codigo_empresa, diretorio_remessa, parametros_cob_bloqueados)
          VALUES (77, '/remessa', 1);
    END $seed$)"));

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("roteiro.txt"));
    QFile roteiro(caminho);
    ASSERT_TRUE(roteiro.open(QIODevice::WriteOnly));
    // The user name is typed in capitals although the role was stored in lower case, while the
    // password has to be typed exactly as it was created.
    roteiro.write(QStringLiteral("wait F_ParametrosCobranca\n"
                                 "type PGC_Main Parâmetros Gerais\n"
                                 "click B_Bloqueio\n"
                                 "wait F_Login_ParametrosCobranca\n"
                                 "type EDT_User %1\n"
                                 "type EDT_PW Senha.Mista1\n"
                                 "click B_OK\n"
                                 "gone F_Login_ParametrosCobranca\n"
                                 "click F_ParametrosCobranca/B_Sair\n")
                      .arg(usuario.toUpper())
                      .toUtf8());
    // The host opens the script by its path, so the text has to be flushed to disk first.
    roteiro.close();

    // Company 77 is passed explicitly, because the row seeded above is the one the window has to
    // show.
    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--company"), QStringLiteral("77"), QStringLiteral("--roteiro"),
                                                    caminho, QStringLiteral("tulvafin"),
                                                    QStringLiteral("Ex_F_ParametrosCobranca")});
    // An EXPECT and not an ASSERT, so that a failed run still reaches the DROP ROLE below.
    EXPECT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    // The flag goes from the seeded 1 to 0, which shows that the unlocking was stored and not just
    // displayed.
    EXPECT_EQ(admin->scalar(QStringLiteral("SELECT parametros_cob_bloqueados FROM tulva_fin.parametros WHERE codigo_empresa = 77"))
                  .toInt(),
              0);
    // The role would otherwise stay on the server after the test, since it is not part of any one
    // database.
    admin->execute(QStringLiteral("DROP ROLE %1").arg(usuario));
}

// The opposite direction from the test above: company 78 starts with flag 0, and the same button
// and login end by locking it. The seed moves three sequences to the highest stored key plus one,
// and the false argument makes the next value exactly that number: 41 after a highest key of 40,
// or 1 for an empty table. In the last expected string, 1//retorno/host/1, the double slash is the
// separator followed by the folder's own leading slash.
TEST(ParametrosHost, AnAccountIsCreatedWithItsBoletoAndRemittanceTabsAndTheGeneralParametersLocked)
{
    auto admin = test::TestDatabase::instance().connectAdmin();
    // A second unique name, so this test does not depend on the other one having dropped its role.
    const QString usuario = test::UniqueName(QStringLiteral("u_adm_host"));
    admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Senha.Mista1'").arg(usuario));
    // The script logs in with this user just before the end, when the general parameters are
    // locked.
    admin->execute(QStringLiteral("GRANT tulva_admin TO %1").arg(usuario));
    // Company 78 with unlocked general parameters, its account 7891 of bank 787, and the title
    // species, commitment and registration instruction the agreement names.
    admin->execute(QStringLiteral(R"(DO $seed$ BEGIN
        INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social) VALUES (78, 'EMPRESA DO HOST');
        INSERT INTO tulva.empresas_permitidas VALUES ('OPERADOR', 78);
        INSERT INTO tulva_fin.parametros (codigo_empresa, diretorio_remessa, parametros_cob_bloqueados)
          VALUES (78, '/remessa', 0);
        INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (787, 'BANCO DO HOST');
        INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
          VALUES (7801, 787, '0078', '1', 'AGENCIA DO HOST');
        INSERT INTO tulva_fin.tipo_conta_corrente (id_tipo_conta, descricao) VALUES (78, 'COBRANCA');
        INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                              digito_conta, nome, ativa, id_tipo_conta)
          VALUES (7891, 7801, 78, '7891', '3', 'COBRANCA DO HOST', 'S', 78);
        INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
          VALUES (7801, 'DM', 'DUPLICATA MERCANTIL');
        INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES (7801, 'CLIENTES', 1, 1);
        INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa)
          VALUES (7801, 'ENTRADA DE TITULO', 1);
        -- The keys a new account takes from its sequences, past those the other roads' fixtures wrote.
        PERFORM setval('tulva_fin.sq_especie_cobranca',
                       (SELECT coalesce(max(id_especie_cobranca), 0)::bigint + 1 FROM tulva_fin.especie_cobranca), false);
        PERFORM setval('tulva_fin.sq_carteira', (SELECT coalesce(max(codigo_carteira), 0)::bigint + 1 FROM tulva_fin.carteira), false);
        PERFORM setval('tulva_fin.sq_parametros_cobranca',
                       (SELECT coalesce(max(sequencial_parametro_cobranca), 0)::bigint + 1 FROM tulva_fin.parametros_cobranca), false);
    END $seed$)"));

    // Holds the script alone. The folder typed in the script, /retorno/host, is a stored value and
    // is not created here.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("roteiro.txt"));
    QFile roteiro(caminho);
    ASSERT_TRUE(roteiro.open(QIODevice::WriteOnly));
    // A new account: the account typed in the header, the agreement, the range and the
    // beneficiary on "Boleto" (the range's start asks about the counter of a row not yet saved),
    // the file's prefix and extension on "Remessa", saved (the essential values still missing are
    // accepted). Then the general parameters: a folder typed, stored and locked.
    roteiro.write(QStringLiteral("wait F_ParametrosCobranca\n"
                                 "click B_Novo\n"
                                 "wait F_ParametrosCobrancaDetalhe\n"
                                 "type EDT_ContaCorrente 7891\n"
                                 "type DBEDescricao COBRANCA DO HOST\n"
                                 "type DBECarteiraBoleto 109\n"
                                 "type DBEEspecie 7801\n"
                                 "type DBEContaContabil 7801\n"
                                 "type DBEInstrucaoRegistro 7801\n"
                                 "type PGC_Main Boleto\n"
                                 "type DBEInicioFaixa 1\n"
                                 "type DBEFimFaixa 99999\n"
                                 "answer Yes O Início da Faixa dos Boletos foi alterado. Deseja atualizar o Número Boleto?\n"
                                 "type DBEBeneficiario 123456\n"
                                 "type DBEBeneficiarioDigito 7\n"
                                 "type DBENomeBeneficiario EMPRESA DO HOST\n"
                                 "type PGC_Main Remessa\n"
                                 "type DBEPrefixoRemessa CB\n"
                                 "type DBEExtensaoRemessa REM\n"
                                 "click B_Grava\n"
                                 "answer Yes Alguns campos considerados como essenciais não foram preenchidos.\n"
                                 "gone F_ParametrosCobrancaDetalhe\n"
                                 "type PGC_Main Parâmetros Gerais\n"
                                 "type DBEDiretorioRetorno /retorno/host\n"
                                 "click B_Bloqueio\n"
                                 "wait F_Login_ParametrosCobranca\n"
                                 "type EDT_User %1\n"
                                 "type EDT_PW Senha.Mista1\n"
                                 "click B_OK\n"
                                 "gone F_Login_ParametrosCobranca\n"
                                 "click F_ParametrosCobranca/B_Sair\n")
                      .arg(usuario.toUpper())
                      .toUtf8());
    // Has to come before the run, which reads the file from another process.
    roteiro.close();

    // Company 78 owns account 7891, the account the script types in the header, so the window must
    // be opened for that company.
    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--company"), QStringLiteral("78"), QStringLiteral("--roteiro"),
                                                    caminho, QStringLiteral("tulvafin"),
                                                    QStringLiteral("Ex_F_ParametrosCobranca")});
    // Kept as an EXPECT so that the role is dropped even when the script fails.
    EXPECT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    // Dropped before the row checks, because the ASSERT on the row count can leave the test early.
    // Nothing below needs the user: the queries run on the administrator's connection.
    admin->execute(QStringLiteral("DROP ROLE %1").arg(usuario));

    // The account row: its account, the tabs' values, the counter the range moved, not homologated.
    const auto linha = admin->exec(QStringLiteral(R"(
        SELECT concat_ws('/', sequencial_conta_corrente, descricao, carteira_impressao, especie_cobranca, codigo_empenho,
                         codigo_instrucao_cobranca, nosso_numero_ini, nosso_numero_fim, numero_boleto, codigo_cedente,
                         digito_cedente, nome_beneficiario, tipo_remessa, prefixo_remessa, extensao_remessa, homologada),
               codigo_carteira, id_especie_cobranca, id_parametros_cobranca = sequencial_parametro_cobranca
          FROM tulva_fin.parametros_cobranca WHERE codigo_empresa = 78)"));
    // The company belongs to this test alone, so one row means that saving created the account
    // once. The values below are read by position from row 0, which therefore has to exist.
    ASSERT_EQ(linha.rowCount(), 1);
    // concat_ws leaves out NULL values together with their separator, so a missing field shifts
    // the whole string. The three 7801 are the species, the commitment and the instruction, 1 and
    // 99999 are the range, and the 0 after them is the boleto counter, one below the range's
    // start. TM is not typed by the script, so it has to be filled in without the user.
    EXPECT_EQ(linha.value(0, 0).toString(),
              QStringLiteral("7891/COBRANCA DO HOST/109/7801/7801/7801/1/99999/0/123456/7/EMPRESA DO HOST/TM/CB/REM/0"));
    // The comparison is made in the query: the row's two key columns must hold the same number,
    // whatever value the sequence gave.
    EXPECT_TRUE(linha.value(0, 3).toBool());
    // The wallet and species keys come from sequences, so they are read from the new row and used
    // to follow its links instead of being written as constants.
    const QString carteira = linha.value(0, 1).toString();
    const QString especie = linha.value(0, 2).toString();
    // Its links: the wallet, the species of the bank, the bank's wallet and the account's species.
    EXPECT_EQ(admin->scalar(QStringLiteral("SELECT concat_ws('/', descricao, carteira_impressao) FROM tulva_fin.carteira "
                                           "WHERE codigo_carteira = :c"),
                            {{QStringLiteral("c"), carteira}})
                  .toString(),
              QStringLiteral("COBRANCA DO HOST/109"));
    // The script types just the account, never the bank. The expected 787 is the bank of the
    // agency that account 7891 belongs to, and the last 7801 is the species typed in the header.
    EXPECT_EQ(admin->scalar(QStringLiteral("SELECT concat_ws('/', descricao, codigo_banco, codigo_carteira, sequencial_especie_titulo) "
                                           "FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = :e"),
                            {{QStringLiteral("e"), especie}})
                  .toString(),
              QStringLiteral("COBRANCA DO HOST/787/%1/7801").arg(carteira));
    // The aggregate shows every wallet of the bank. A second link would add a comma and another
    // key, and no link would give NULL, which reads as an empty string and fails too.
    EXPECT_EQ(admin->scalar(QStringLiteral("SELECT string_agg(codigo_carteira::text, ',') FROM tulva_fin.carteira_banco "
                                           "WHERE codigo_banco = 787"))
                  .toString(),
              carteira);
    // The same kind of check for the account: exactly one species, tied to company 78 and to the
    // key read from the new row.
    EXPECT_EQ(admin->scalar(QStringLiteral("SELECT string_agg(concat_ws('/', codigo_empresa, id_especie_cobranca), ',') "
                                           "FROM tulva_fin.conta_corrente_especie WHERE sequencial_conta_corrente = 7891"))
                  .toString(),
              QStringLiteral("78/") + especie);
    // The general parameters stored and locked.
    EXPECT_EQ(admin->scalar(QStringLiteral("SELECT parametros_cob_bloqueados || '/' || diretorio_retorno || '/' || imprime_boleto_laser "
                                           "FROM tulva_fin.parametros WHERE codigo_empresa = 78"))
                  .toString(),
              QStringLiteral("1//retorno/host/1"));
}

} // namespace
