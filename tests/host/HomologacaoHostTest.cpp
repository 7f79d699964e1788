// The boleto homologation of an account of the system's own boleto engine through the host
// program, as its user goes through it: the test boletos issued in tulvafin's collection
// parameters, their remittance generated and the bank's return imported and processed in
// tulvacob's consoles, then the remittance and the return chosen in the wizard, the term accepted
// and the homologation finalised behind the user's login.
#include "HostRun.h"
#include "host/RetornoBanco.h"
#include "support/Programas.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tulva;

namespace {

// Company 1's account 9870 ("98700", bank 1, FEBRABAN 240 remittances and returns) with its
// charge species and wallet 9870, its collection account row 9870 in homologation, and what the
// test titles are made of (company 1's general parameters: prefix "HMLH-", payer and agent 9870,
// two titles). Keys taken from sequences start past the rows of the other roads.
const char* const kContaHomologacao = R"(DO $seed$ BEGIN
  INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
  VALUES (1, 'Frigorífico Teste Ltda', '12.345.678/0001-90', 'J', 'Rua A', '10', 'Centro', 'Campo Grande', 'MS', '79000-000')
  ON CONFLICT (codigo_empresa) DO NOTHING;
  INSERT INTO tulva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
  UPDATE tulva_fin.parametros
     SET n_prefixo_homolog = 'HMLH-', codigo_cliente_homolog = 9870, codigo_agente_homolog = 9870, codigo_moeda_homolog = 1,
         conta_contabil_homolog = 9870, qt_titulos_homolog = 2, codigo_historico = 5, codigo_tipo_baixa = 1
   WHERE codigo_empresa = 1;
  INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (9870, 'CAMPO GRANDE', 'MS') ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79000-870', 9870) ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep)
  VALUES (9870, 'CLIENTE DA HOMOLOGACAO', 'J', '11.222.333/0001-81', 'RUA DAS PALMEIRAS', '87', 'CENTRO', 'CAMPO GRANDE', 'MS',
          '79000-870');
  INSERT INTO tulva_fin.representante (codigo_representante, razao_social) VALUES (9870, 'AGENTE DA HOMOLOGACAO');
  INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL') ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL') ON CONFLICT DO NOTHING;
  UPDATE tulva_fin.banco SET layout_arquivo_remessa = 'FEBRABAN240', retorno_cobranca_eletronica = 'ex_importa_retorno_cobranca_cnab240'
   WHERE codigo_banco = 1;
  INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  VALUES (9870, 1, '9870', '1', 'AGENCIA DA HOMOLOGACAO');
  INSERT INTO tulva_fin.tipo_conta_corrente (id_tipo_conta, descricao) VALUES (9870, 'COBRANCA');
  INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                        nome, ativa, tipo_remessa, layout_remessa, layout_retorno, remessa_cobranca_eletronica,
                                        aceite_cobranca, id_tipo_conta, codigo_cedente, digito_cedente, nosso_numero_ini,
                                        nosso_numero_fim)
  VALUES (9870, 9870, 1, '98700', '1', 'COBRANCA EM HOMOLOGACAO', 'S', 'TM', 0, 0, 'ex_gera_remessa_cobranca_cnab240', 'N', 9870,
          '123456', '7', 1, 99999999);
  INSERT INTO tulva_fin.carteira (codigo_carteira, descricao, carteira_impressao, tipo_cobranca, imprime_boleto)
  VALUES (9870, 'CARTEIRA DA HOMOLOGACAO', '17', 0, 1);
  INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira, tipo, codigo_banco)
  VALUES (9870, 'COBRANCA EM HOMOLOGACAO', 9870, 'CO', 1);
  INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)
  VALUES (9870, 'DM', 'DUPLICATA MERCANTIL', 1);
  INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES (9870, 'CLIENTES', 1, 1);
  INSERT INTO tulva_fin.parametros_cobranca (sequencial_parametro_cobranca, codigo_empresa, sequencial_conta_corrente,
      codigo_carteira, id_especie_cobranca, tipo_cobranca_conta, layout_remessa, tipo_cobranca_carteira, imprime_boleto,
      descricao, carteira_impressao, especie_cobranca, codigo_empenho, tipo_remessa, homologada, multa, percentual_mora_diaria,
      codigo_instrucao_cobranca, nosso_numero_ini, nosso_numero_fim)
  VALUES (9870, 1, 9870, 9870, 9870, 'T', 0, 0, 1, 'COBRANCA EM HOMOLOGACAO', '17', 9870, 9870, 'TM', 0, 2, 1, 1, 1, 99999999);
  -- The entry goes to bank 1 as "01"; its return settles with "06".
  INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa)
  VALUES (1, 'ENTRADA DE TITULO', 1) ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa)
  VALUES (50, 'LIQUIDACAO', 0) ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa)
  VALUES (1, 1, '01') ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_retorno, liquida_titulo)
  VALUES (1, 50, '06', 1) ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.historico_bancario VALUES (5, 'Cobrança', 'CR') ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.tipo_baixa VALUES (1, 'Normal', 'N') ON CONFLICT DO NOTHING;
  PERFORM setval('tulva_fin.sq_titulo_receber',
                 (SELECT coalesce(max(sequencial_titulo_receber), 0)::bigint + 1000 FROM tulva_fin.titulo_receber), false);
  PERFORM setval('tulva_fin.sq_instrucao_titulo',
                 (SELECT coalesce(max(sequencial_instrucao_receber), 0)::bigint + 1000000 FROM tulva_fin.instrucao_titulo), false);
  PERFORM setval('tulva_fin.sq_remessa', (SELECT coalesce(max(sequencial_remessa), 0)::bigint + 1000 FROM tulva_fin.remessa), false);
  PERFORM setval('tulva_fin.sq_retorno', (SELECT coalesce(max(sequencial_retorno), 0)::bigint + 1000 FROM tulva_fin.retorno), false);
END $seed$)";

// Writes the bytes as they are and hands the path back, so a call can stand where a path is
// wanted, as in Roda. An existing file of that name is replaced.
QString Grava(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    // EXPECT rather than ASSERT: the fatal macros return without a value, so they cannot be used
    // in a function that returns one. When the file does not open the test is marked failed but
    // goes on, and the path is still returned.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    // Leaving the function destroys `f`, which flushes and closes the file. The bytes are
    // therefore on disk before the caller starts the host, another process, that reads them.
    return caminho;
}

// Two identities work on one database. The test seeds and checks as the administrator, while each
// host run logs in as a role made for this test. The checks thus see only what a run committed,
// and the user names the wizard records can be told from the administrator's.
class HomologacaoHost : public ::testing::Test {
protected:
    // The order matters: the role has to exist before it is granted membership, and the account
    // has to be seeded before the first host run looks for it.
    void SetUp() override
    {
        admin = test::TestDatabase::instance().connectAdmin();
        // The user of every step, with a password to confirm at the end.
        usuario = test::UniqueName(QStringLiteral("u_homolog_host"));
        // A role name cannot be a bind parameter, so it is placed in the text. Unquoted, the
        // server folds it to lower case, while the connection string in Roda takes it as written:
        // the name has to be lower case already. The password is repeated in Roda and in the last
        // roteiro's EDT_PW step, and the three must agree. NOINHERIT means that the membership
        // granted next gives its privileges only after a SET ROLE.
        admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT PASSWORD 'Senha.Mista1'").arg(usuario));
        admin->execute(QStringLiteral("GRANT tulva_user TO %1").arg(usuario));
        // The user is stored in upper case here, deleted by the same upper-case name in TearDown,
        // and expected in upper case in the homologation records at the end.
        admin->execute(QStringLiteral("INSERT INTO tulva.empresas_permitidas VALUES (upper(:u), 1)"), {{QStringLiteral("u"), usuario}});
        // The seed carries accented text, hence fromUtf8. It is one DO block, so an insert that
        // fails takes the earlier ones with it. Its setval calls pass false, which makes the next
        // key exactly the value given: with 5000 as the highest title key the next is 6000, and
        // with an empty table it is 1000.
        admin->execute(QString::fromUtf8(kContaHomologacao));
    }
    // Runs after a failed ASSERT in the test body too, so an aborted road still gives up its user.
    // Only the role and its permission are removed; the rows of the seed stay in the database.
    void TearDown() override
    {
        admin->execute(QStringLiteral("DELETE FROM tulva.empresas_permitidas WHERE username = upper(:u)"), {{QStringLiteral("u"), usuario}});
        // The membership in tulva_user goes with the role, so it needs no revoke. PostgreSQL
        // refuses to drop a role that still owns objects, so nothing a run creates in the database
        // may be left owned by this user.
        admin->execute(QStringLiteral("DROP ROLE %1").arg(usuario));
    }

    // One run of the host on a library's window, as the user, playing the roteiro.
    test::HostRun Roda(const QString& biblioteca, const QString& exportacao, const QString& roteiro)
    {
        // Every run reuses the same file name. Opening with WriteOnly truncates, so a short
        // roteiro keeps no lines of a longer one before it.
        const QString caminho = Grava(pasta.filePath(QStringLiteral("roteiro.txt")), roteiro.toUtf8());
        // Keeps what precedes " user=" and appends this test's credentials: "host=h dbname=d
        // user=x password=y" becomes "host=h dbname=d" plus the new user and password. Everything
        // after " user=" is dropped, so the host, port and database must come before it in the
        // test database's string.
        const QString conexao = test::TestDatabase::instance().conninfo().section(QStringLiteral(" user="), 0, 0)
                                + QStringLiteral(" user=%1 password=Senha.Mista1").arg(usuario);
        return test::RunHostProgram({QStringLiteral("--database"), conexao, QStringLiteral("--roteiro"), caminho, biblioteca, exportacao});
    }
    // Reads as the administrator, outside the host's session. A query without a row or with a NULL
    // ends up as an empty string or 0 in the callers' conversions, which the expectations then
    // reject.
    QVariant valor(const QString& sql) { return admin->scalar(sql); }

    std::unique_ptr<platform::Connection> admin;
    QString usuario;
    // Holds what the test and the host exchange by path: the roteiro, the boletos, the remittance
    // and the return. It is deleted with its content when the fixture is destroyed.
    QTemporaryDir pasta;
    test::Programas programas; // the boleto engine's merged print goes to the test's spooler
};

// Four host runs form one chain, each needing what the one before left in the database or the
// folder, so a failed run ends the test. The numbers of the remittance and the return are read
// between runs because the last roteiro picks its grid rows by them, and the titles' keys are
// saved before the finalisation deletes the titles.
TEST_F(HomologacaoHost, AnAccountOfTheOwnEngineIsHomologatedWithItsBoletosRemittanceAndReturnMadeInTheCollectionConsoles)
{
    const QString boletos = pasta.filePath(QStringLiteral("boletos"));
    ASSERT_TRUE(QDir().mkpath(boletos));
    const QString remessa = pasta.filePath(QStringLiteral("CB191201.REM"));
    const QString retorno = pasta.filePath(QStringLiteral("CB191201.RET"));

    // Step 2 in tulvafin: the test boletos into the folder, the step concluded.
    const test::HostRun passo2 = Roda(QStringLiteral("tulvafin"), QStringLiteral("Ex_F_ParametrosCobranca"), QStringLiteral(
        "wait F_ParametrosCobranca\n"
        "pick CXG_ContasDeCobranca Conta=98700-1\n"
        "wait F_ParametrosCobrancaDetalhe\n"
        "type PGC_Main Homologação\n"
        "type EDT_SalvarBoletosEm %1\n"
        "click B_GerarBoletos\n"
        "answer Ok Boletos salvos em: %1\n"
        "click B_P2\n"
        "click F_ParametrosCobrancaDetalhe/B_Sair\n"
        "gone F_ParametrosCobrancaDetalhe\n"
        "click F_ParametrosCobranca/B_Sair\n").arg(boletos));
    // A zero code says that every step found its target and every message box carried the expected
    // text; a missing target or another box ends the run with 1. The `answer` lines are therefore
    // checks in their own right. The host's output is streamed so that a failure shows the step
    // concerned.
    ASSERT_EQ(passo2.code, 0) << passo2.err.toStdString() << passo2.out.toStdString();
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    // The seed asks for two test titles, so the names run "1-2" and "2-2", followed by the day: on
    // 5 March 2026 the first is boletoHomolog_1-2_05-03-2026.pdf. The whole listing is compared,
    // so an extra file fails as well as a missing one.
    EXPECT_EQ(QDir(boletos).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("boletoHomolog_1-2_%1.pdf").arg(hoje), QStringLiteral("boletoHomolog_2-2_%1.pdf").arg(hoje)}));
    // Two titles of consecutive instalments (after the newest test title of the other roads).
    const QStringList numeros = valor(QStringLiteral("SELECT string_agg(numero_titulo, ' ' ORDER BY sequencial_titulo_receber) "
                                                     "FROM tulva_fin.titulo_receber WHERE homologacao = 1 "
                                                     "AND sequencial_conta_corrente = 9870")).toString().split(u' ');
    // Guards the indexing below. With no title the aggregate is NULL, and splitting the resulting
    // empty string gives one empty element, so the size is 1 and the test stops here.
    ASSERT_EQ(numeros.size(), 2);
    // Takes what follows the prefix's hyphen: "HMLH-12" gives 12. Text that is not a number gives
    // 0, which the next check rejects.
    const int primeira = numeros[0].section(u'-', 1).toInt();
    EXPECT_GE(primeira, 1);
    // The list was ordered by key, not by number, so this also requires the numbers to rise with
    // the keys. Ordering by the text would put "HMLH-10" before "HMLH-9".
    EXPECT_EQ(numeros, QStringList({QStringLiteral("HMLH-%1").arg(primeira), QStringLiteral("HMLH-%1").arg(primeira + 1)}));

    // The remittance of their inclusion instructions, in tulvacob's console.
    const test::HostRun gerada = Roda(QStringLiteral("tulvacob"), QStringLiteral("Ex_F_ArquivoRemessa"), QStringLiteral(
        "wait F_ArquivoRemessa\n"
        "type EDT_ContaCorrente 98700\n"
        "click B_Novo\n"
        "wait F_ArquivoRemessaDetalhe\n"
        "click b_Adiciona\n"
        "wait F_ArquivoRemessaDetalheAdiciona\n"
        "click F_ArquivoRemessaDetalheAdiciona/B_OK\n"
        "gone F_ArquivoRemessaDetalheAdiciona\n"
        "click b_Enviar\n"
        "file %1\n"
        "answer Ok Processo de Geração do Arquivo concluído!\n"
        "answer Yes A pasta de remessa\n"
        "gone F_ArquivoRemessaDetalhe\n"
        "click F_ArquivoRemessa/B_Sair\n").arg(remessa));
    ASSERT_EQ(gerada.code, 0) << gerada.err.toStdString() << gerada.out.toStdString();
    // This is the remittance's number within the account, not its key, because the wizard's grid
    // is searched by "Número Remessa". The return, further down, is identified by its key instead.
    const QString numeroRemessa = valor(QStringLiteral("SELECT max(numero_remessa) FROM tulva_fin.remessa "
                                                       "WHERE sequencial_conta_corrente = 9870")).toString();

    // The bank's return of it, both titles paid, imported and processed in tulvacob's console.
    QFile arquivoRemessa(remessa);
    ASSERT_TRUE(arquivoRemessa.open(QIODevice::ReadOnly));
    // The return is built from the bytes just generated, because the titles' keys come from
    // sequences and a fixed file could not carry them. It has to be written before the next run,
    // whose import step names this path.
    Grava(retorno, host::RetornoCobranca240(arquivoRemessa.readAll(), QDate::currentDate()));
    const test::HostRun importado = Roda(QStringLiteral("tulvacob"), QStringLiteral("Ex_F_ArquivoRetorno"), QStringLiteral(
        "wait F_ArquivoRetorno\n"
        "type nedtCodBanco 1\n"
        "click B_Novo\n"
        "wait F_ArquivoRetornoDetalhe\n"
        "type DBEContaCorrente 98700\n"
        "click B_ImportarArquivo\n"
        "file %1\n"
        "answer Ok Processo de Importação de títulos do Arquivo concluído!\n"
        "answer Yes Deseja processar o retorno?\n"
        "answer Yes Deseja realmente processar os títulos importados?\n"
        "answer Ok Foram processadas 2 linhas.\n"
        "click F_ArquivoRetornoDetalhe/B_Sair\n"
        "gone F_ArquivoRetornoDetalhe\n"
        "click F_ArquivoRetorno/B_Sair\n").arg(retorno));
    ASSERT_EQ(importado.code, 0) << importado.err.toStdString() << importado.out.toStdString();
    const QString numeroRetorno = valor(QStringLiteral("SELECT max(sequencial_retorno) FROM tulva_fin.retorno "
                                                       "WHERE sequencial_conta_corrente = 9870")).toString();
    // The return settled both test titles.
    const QString titulos = valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM tulva_fin.titulo_receber "
                                                 "WHERE homologacao = 1 AND sequencial_conta_corrente = 9870")).toString();
    // `titulos` is a comma-separated list such as "1000,1001", turned into an array by the query.
    // An empty list would count 0 and fail here, which keeps the zero counts after the
    // finalisation from passing for want of keys.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.recebimento_titulo WHERE sequencial_titulo_receber = ANY "
                                   "(string_to_array('%1', ',')::numeric[])").arg(titulos)).toInt(), 2);

    // Back in tulvafin: the remittance and the return chosen, the term, the login.
    const test::HostRun finalizada = Roda(QStringLiteral("tulvafin"), QStringLiteral("Ex_F_ParametrosCobranca"), QStringLiteral(
        "wait F_ParametrosCobranca\n"
        "pick CXG_ContasDeCobranca Conta=98700-1\n"
        "wait F_ParametrosCobrancaDetalhe\n"
        "type PGC_Main Homologação\n"
        "click SpdB_GerarRemessa\n"
        "pick DBGrid1 Número Remessa=%1\n"
        "click B_P3\n"
        "type PGC_Homolog Passo 4 - Processar Retorno\n"
        "click SpdB_ProcessarRetorno\n"
        "pick DBGrid1 Número Retorno=%2\n"
        "click B_P4\n"
        "type PGC_Homolog Passo 5 - Finalizar Homologação\n"
        "click CHK_Termo\n"
        "click B_FinalizarHomolog\n"
        "wait F_Login_Homologacao\n"
        "type EDT_PW Senha.Mista1\n"
        "click F_Login_Homologacao/B_OK\n"
        "gone F_Login_Homologacao\n"
        "click F_ParametrosCobrancaDetalhe/B_Sair\n"
        "gone F_ParametrosCobrancaDetalhe\n"
        "click F_ParametrosCobranca/B_Sair\n").arg(numeroRemessa, numeroRetorno));
    ASSERT_EQ(finalizada.code, 0) << finalizada.err.toStdString() << finalizada.out.toStdString();

    // The account homologated by the user, every step recorded; its boleto homologation record
    // set; the test titles gone with their instructions and the receipts the return made.
    const QString quem = usuario.toUpper();
    // concat_ws leaves NULLs out, so a step that was not recorded shortens the text and breaks the
    // match. The LEFT JOIN keeps the account's row even when no remittance was stored. For user U,
    // remittance number 3 and return key 1000 the text is "1/U/1/U/1/1/1/1/U/3/1000".
    EXPECT_EQ(valor(QStringLiteral(R"(
        SELECT concat_ws('/', p.homologada, p.usuario_homolog, p.passo2, p.usuario_passo2, p.passo3, p.passo4, p.passo5,
                         p.termo_responsabilidade, p.usuario_termo, r.numero_remessa, p.sequencial_retorno)
          FROM tulva_fin.parametros_cobranca p
          LEFT JOIN tulva_fin.remessa r ON r.sequencial_remessa = p.sequencial_remessa
         WHERE p.sequencial_parametro_cobranca = 9870)")).toString(),
              QStringLiteral("1/%1/1/%1/1/1/1/1/%1/%2/%3").arg(quem, numeroRemessa, numeroRetorno));
    // Here the parts are joined with ||, which yields NULL if either is NULL. A missing user or a
    // missing record therefore reads as an empty string and fails.
    EXPECT_EQ(valor(QStringLiteral("SELECT homologado || '/' || usuario_homologacao FROM tulva_fin.homologacao_boleto "
                                   "WHERE sequencial_conta_corrente = 9870 AND id_especie_cobranca = 9870")).toString(),
              QStringLiteral("1/") + quem);
    // Looks the titles up by the keys saved earlier rather than by account and homologation flag,
    // so a title that merely lost its flag would still be counted.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = ANY "
                                   "(string_to_array('%1', ',')::numeric[])").arg(titulos)).toInt(), 0);
    // The same count was 2 after the return was processed, so 0 shows that the finalisation
    // removed the receipts.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.recebimento_titulo WHERE sequencial_titulo_receber = ANY "
                                   "(string_to_array('%1', ',')::numeric[])").arg(titulos)).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber = ANY "
                                   "(string_to_array('%1', ',')::numeric[])").arg(titulos)).toInt(), 0);
}

} // namespace
