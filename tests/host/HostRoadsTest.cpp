// The bank-file roads through the host program: tulva-host loads libtulvacob, opens the console
// and plays a roteiro in its windows, as a user would, on the collection fixtures.
#include "GeracaoSupport.h"
#include "RemessaFixture.h"
#include "SicoobFixture.h"
#include "host/RetornoBanco.h"
#include "host/Roteiro.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace tulva;

namespace {

struct HostRun {
    int code;
    QString out;
    QString err;
};

HostRun RunHostProgram(const QStringList& args)
{
    QProcess host;
    host.start(TULVA_HOST, args);
    host.waitForFinished(120000);
    return {host.exitCode(), QString::fromUtf8(host.readAllStandardOutput()), QString::fromUtf8(host.readAllStandardError())};
}

QString Grava(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    return caminho;
}

// One road of "Gerar Arquivo": the account it is set on and what its file must look like. A new
// writer's road is one more row here, its agreement data on the account in `ajusteConta` (a bank
// without an agency in the fixtures gets one, and the mapping of the entry instruction).
struct Estrada {
    const char* nome;
    int banco;              // of the account's agency
    const char* escritor;   // the account's writer; null for an account of the component layer
    int layout;             // the account's layout (rgLayout's item)
    const char* ajusteConta; // the bank's agreement data on the account
    int registros;          // records of the file for the road's two titles
    int posicaoBanco;       // where the first record carries the bank's code
    int posicaoTipo;        // where each record carries its type
    const char* larguras;   // width of each record type
    const char* ajusteTitulos = ""; // the titles' settings the bank needs (a wallet of its own)
};

const Estrada kEstradas[] = {
    {"febraban240", 1, "ex_gera_remessa_cobranca_cnab240", 0, "codigo_empresa_banco = NULL", 10, 1, 8, "0:240 1:240 3:240 5:240 9:240"},
    {"componente", 1, nullptr, 0, "utiliza_cobrebemx = 1", 10, 1, 8, "0:240 1:240 3:240 5:240 9:240"},
    {"bradesco400", 237, "ex_gera_remessa_cobranca_bradesco", 1, "codigo_empresa_banco = '4567'", 4, 77, 1, "0:400 1:400 9:400"},
    {"bradesco444", 237, "ex_gera_remessa_cobranca_bradesco", 2, "codigo_empresa_banco = '4567'", 4, 77, 1, "0:400 1:444 9:400"},
    {"brasil400", 1, "ex_gera_remessa_cobranca_brasil", 1, "codigo_empresa_banco = '1234567'", 6, 77, 1, "0:400 7:400 5:400 9:400"},
    {"sicoob240", 756, "ex_gera_remessa_cobranca_sicoob", 0, "codigo_cedente = '123456', digito_cedente = '7'", 10, 1, 8,
     "0:240 1:240 3:240 5:240 9:240", ", id_especie_cobranca = 56"},
    {"sicoob400", 756, "ex_gera_remessa_cobranca_sicoob", 1, "codigo_cedente = '123456', digito_cedente = '7'", 4, 77, 1, "0:400 1:400 9:400",
     ", id_especie_cobranca = 56"},
};

class EstradasHost : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto b = test::SessaoRemessa();
        test::CriaCadastrosSicoob(*b);
        test::ExecutaScript(*b, QStringLiteral(R"(
          DELETE FROM tulva.empresas_permitidas;
          INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 1);
          INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa)
          VALUES (1, 1, '01'), (1, 2, '02') ON CONFLICT DO NOTHING;
          UPDATE tulva_fin.banco SET layout_arquivo_remessa = 'FEBRABAN240' WHERE codigo_banco = 1;
        )"));
    }

    void SetUp() override { banco = test::SessaoRemessa(); }

    // Account `conta` (number "9" + its key) with the road's settings, its remittance (the
    // account's key times ten) of two titles (keys remittance + 0 and + 1), each with an entry
    // instruction.
    void PreparaEstrada(const Estrada& e, int conta)
    {
        platform::Connection& b = *banco;
        const platform::Params doBanco{{QStringLiteral("banco"), e.banco}};
        b.execute(QStringLiteral("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (:banco, 'BANCO ' || :banco) "
                                 "ON CONFLICT DO NOTHING"), doBanco);
        b.execute(QStringLiteral(R"(
          INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
          SELECT 1000 + :banco, :banco, '3069', '0', 'CENTRO'
           WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.agencia WHERE codigo_banco = :banco))"), doBanco);
        b.execute(QStringLiteral("INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa) "
                                 "VALUES (:banco, 1, '01') ON CONFLICT DO NOTHING"), doBanco);
        const QVariant agencia = b.scalar(QStringLiteral("SELECT min(sequencial_agencia) FROM tulva_fin.agencia WHERE codigo_banco = :banco"),
                                          doBanco);
        b.execute(QStringLiteral(R"(
          INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                                digito_conta, nome, ativa, tipo_remessa, layout_remessa, layout_retorno,
                                                remessa_cobranca_eletronica, aceite_cobranca)
          VALUES (:conta, :agencia, 1, :numero, '1', :nome, 'S', 'TM', :layout, 0, :escritor, 'N'))"),
                  {{QStringLiteral("conta"), conta}, {QStringLiteral("agencia"), agencia},
                   {QStringLiteral("numero"), QStringLiteral("9%1").arg(conta)},
                   {QStringLiteral("nome"), QStringLiteral("Estrada %1").arg(QString::fromLatin1(e.nome))},
                   {QStringLiteral("layout"), e.layout},
                   {QStringLiteral("escritor"), e.escritor ? QVariant(QString::fromLatin1(e.escritor)) : QVariant()}});
        b.execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ") + QString::fromLatin1(e.ajusteConta)
                      + QStringLiteral(" WHERE sequencial_conta_corrente = :conta"),
                  {{QStringLiteral("conta"), conta}});
        const int remessa = conta * 10;
        test::CriaRemessa(b, remessa, 1, QStringLiteral("2026-03-05 08:30:00"), conta);
        b.execute(QStringLiteral("UPDATE tulva_fin.remessa SET codigo_banco = :banco WHERE sequencial_remessa = :r"),
                  {{QStringLiteral("banco"), e.banco}, {QStringLiteral("r"), remessa}});
        for (int t = remessa; t < remessa + 2; ++t) {
            test::CriaTitulo(b, t, 150 + t - remessa,
                             QStringLiteral("codigo_banco = %1, sequencial_conta_corrente = %2, homologacao = 1").arg(e.banco).arg(conta)
                                 + QString::fromLatin1(e.ajusteTitulos));
            test::CriaInstrucao(b, t, t, 1, remessa);
        }
    }

    // The console, the account typed, its remittance opened, "Gerar Arquivo", the save dialog,
    // the completion, the folder kept, both windows closed.
    static QString RoteiroRemessa(int conta, const QString& arquivo)
    {
        return QStringLiteral(
                   "wait F_ArquivoRemessa\n"
                   "type EDT_ContaCorrente 9%1\n"
                   "click B_Altera\n"
                   "wait F_ArquivoRemessaDetalhe\n"
                   "click b_Enviar\n"
                   "file %2\n"
                   "answer Ok Processo de Geração do Arquivo concluído!\n"
                   "answer Yes A pasta de remessa\n"
                   "gone F_ArquivoRemessaDetalhe\n"
                   "click F_ArquivoRemessa/B_Sair\n")
            .arg(conta)
            .arg(arquivo);
    }

    HostRun Roda(const QString& exportacao, const QString& roteiro, const QStringList& opcoes = {})
    {
        const QString caminho = Grava(pasta.filePath(QStringLiteral("roteiro.txt")), roteiro.toUtf8());
        return RunHostProgram(QStringList{QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                          QStringLiteral("--roteiro"), caminho}
                              + opcoes + QStringList{QStringLiteral("tulvacob"), exportacao});
    }

    std::unique_ptr<platform::Connection> banco;
    QTemporaryDir pasta;
};

TEST_F(EstradasHost, EachWriterGoesFromTheConsoleToTheFileAndTheRecordedRemittance)
{
    int conta = 400;
    for (const Estrada& e : kEstradas) {
        SCOPED_TRACE(e.nome);
        ++conta;
        PreparaEstrada(e, conta);
        const QString arquivo = pasta.filePath(QStringLiteral("%1.REM").arg(QString::fromLatin1(e.nome)));
        const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRemessa"), RoteiroRemessa(conta, arquivo));
        ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("message: Processo de Geração do Arquivo concluído! -> Ok"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("roteiro: 10 steps, 2 messages"))) << run.out.toStdString();

        const QList<QByteArray> registros = test::Registros(test::LeArquivo(arquivo));
        ASSERT_EQ(registros.size(), e.registros) << QDir(pasta.path()).entryList().join(u' ').toStdString() << run.out.toStdString();
        EXPECT_EQ(registros.first().mid(e.posicaoBanco - 1, 3), QByteArray::number(e.banco).rightJustified(3, '0'));
        std::map<char, int> larguras;
        for (const QString& par : QString::fromLatin1(e.larguras).split(u' '))
            larguras[par.at(0).toLatin1()] = par.mid(2).toInt();
        for (const QByteArray& r : registros) {
            const char tipo = r.at(e.posicaoTipo - 1);
            ASSERT_TRUE(larguras.count(tipo)) << "record type " << tipo << ": " << r.constData();
            EXPECT_EQ(r.size(), larguras[tipo]) << "record type " << tipo;
        }
        const auto remessa = banco->exec(QStringLiteral(R"(
            SELECT nome_arquivo, data_envio = current_date, usuario = tulva.usuario_banco()
              FROM tulva_fin.remessa WHERE sequencial_remessa = :r)"), {{QStringLiteral("r"), conta * 10}});
        EXPECT_EQ(remessa.value(0, 0).toString(), arquivo);
        EXPECT_TRUE(remessa.value(0, 1).toBool());
        EXPECT_TRUE(remessa.value(0, 2).toBool());
    }
}

// The remittance of the FEBRABAN road comes back from the bank with both titles paid; the return
// is made, its account typed, the file imported and processed through the return console.
TEST_F(EstradasHost, TheReturnOfTheGeneratedRemittanceSettlesItsTitles)
{
    test::ExecutaScript(*banco, QStringLiteral(R"(
      UPDATE tulva_fin.banco SET retorno_cobranca_eletronica = 'ex_importa_retorno_cobranca_cnab240' WHERE codigo_banco = 1;
      INSERT INTO tulva_fin.historico_bancario VALUES (5, 'Cobrança', 'CR') ON CONFLICT DO NOTHING;
      INSERT INTO tulva_fin.tipo_baixa VALUES (1, 'Normal', 'N') ON CONFLICT DO NOTHING;
      UPDATE tulva_fin.parametros SET codigo_historico = 5, codigo_tipo_baixa = 1 WHERE codigo_empresa = 1;
      INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa) VALUES (50, 'LIQUIDACAO', 0)
      ON CONFLICT DO NOTHING;
      INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_retorno, liquida_titulo)
      VALUES (1, 50, '06', 1) ON CONFLICT DO NOTHING;
    )"));
    const int conta = 501;
    PreparaEstrada(kEstradas[0], conta);
    const QString remessa = pasta.filePath(QStringLiteral("RETORNADA.REM"));
    const HostRun gerada = Roda(QStringLiteral("Ex_F_ArquivoRemessa"), RoteiroRemessa(conta, remessa));
    ASSERT_EQ(gerada.code, 0) << gerada.err.toStdString() << gerada.out.toStdString();

    const QString retorno = Grava(pasta.filePath(QStringLiteral("RETORNO.RET")),
                                  host::RetornoLiquidacao240(test::LeArquivo(remessa), QDate::currentDate()));
    const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRetorno"), QStringLiteral(
                                 "wait F_ArquivoRetorno\n"
                                 "type nedtCodBanco 1\n"
                                 "click B_Novo\n"
                                 "wait F_ArquivoRetornoDetalhe\n"
                                 "type DBEContaCorrente 9%1\n"
                                 "click B_ImportarArquivo\n"
                                 "file %2\n"
                                 "answer Ok Processo de Importação de títulos do Arquivo concluído!\n"
                                 "answer Yes Deseja processar o retorno?\n"
                                 "answer Yes Deseja realmente processar os títulos importados?\n"
                                 "answer Ok Foram processadas 2 linhas.\n"
                                 "click F_ArquivoRetornoDetalhe/B_Sair\n"
                                 "gone F_ArquivoRetornoDetalhe\n"
                                 "click F_ArquivoRetorno/B_Sair\n").arg(conta).arg(retorno),
                             {QStringLiteral("--modal")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const double titulos[] = {conta * 10, conta * 10 + 1};
    EXPECT_EQ(banco->scalar(QStringLiteral(R"(
        SELECT string_agg(a.sequencial_titulo_receber || ':' || a.codigo_ocorrencia || ':' || a.valor_pago || ':' || a.situacao,
                          ' ' ORDER BY a.linha)
          FROM tulva_fin.arquivo_retorno a JOIN tulva_fin.retorno r USING (sequencial_retorno)
         WHERE r.sequencial_conta_corrente = :conta)"), {{QStringLiteral("conta"), conta}}).toString(),
              QStringLiteral("%1:6:150.00:O %2:6:151.00:O").arg(titulos[0]).arg(titulos[1]));
    EXPECT_EQ(banco->scalar(QStringLiteral(R"(
        SELECT string_agg(t.sequencial_titulo_receber || ':' || (CAST(t.data_baixa AS date) = current_date) || ':' || r.valor_liquido
                          || ':' || m.valor || ':' || m.sequencial_conta_corrente, ' '
                          ORDER BY t.sequencial_titulo_receber)
          FROM tulva_fin.titulo_receber t
          JOIN tulva_fin.recebimento_titulo r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
          JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
         WHERE t.sequencial_conta_corrente = :conta)"), {{QStringLiteral("conta"), conta}}).toString(),
              QStringLiteral("%1:true:150.00:150.00:%3 %2:true:151.00:151.00:%3").arg(titulos[0]).arg(titulos[1]).arg(conta));
}

// A step that never finds its target ends the run with its line, what it waited for and what was
// on screen; the windows are closed and nothing is written.
TEST_F(EstradasHost, AStepThatFindsNothingFailsTheRunNamingItAndClosesTheWindows)
{
    const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRemessa"),
                             QStringLiteral("wait F_ArquivoRemessa\nclick B_Altera\n"),
                             {QStringLiteral("--modal"), QStringLiteral("--step-limit"), QStringLiteral("1")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("roteiro line 2 (click B_Altera): no enabled button \"B_Altera\" showed within 1 s; "
                                                "open: modal F_ArquivoRemessa \"Arquivo de Remessa\"")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("LibExit: done"))) << run.out.toStdString();

    // A message box other than the one expected stops the run at once, with the box's text.
    const HostRun outra = Roda(QStringLiteral("Ex_F_ArquivoRemessa"),
                               QStringLiteral("wait F_ArquivoRemessa\ntype EDT_ContaCorrente 0000\nanswer Ok Processo concluído\n"));
    EXPECT_EQ(outra.code, 1);
    EXPECT_TRUE(outra.err.contains(QStringLiteral("roteiro line 3 (answer Ok Processo concluído): the message box says "
                                                  "\"Conta não encontrada")))
        << outra.err.toStdString();

    // A roteiro that cannot be read loads nothing.
    const HostRun ilegivel = Roda(QStringLiteral("Ex_F_ArquivoRemessa"), QStringLiteral("wait F_ArquivoRemessa\npress b_Enviar\n"));
    EXPECT_EQ(ilegivel.code, 1);
    EXPECT_TRUE(ilegivel.err.contains(QStringLiteral("Roteiro, linha 2: passo desconhecido \"press\""))) << ilegivel.err.toStdString();
    EXPECT_FALSE(ilegivel.out.contains(QStringLiteral("loaded"))) << ilegivel.out.toStdString();
}

// The demo's sample company is company 1: a database whose company 1 is another is left alone.
TEST_F(EstradasHost, TheDemoRefusesADatabaseWhoseCompanyIsAnother)
{
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TULVA_DATABASE"), test::TestDatabase::instance().conninfo());
    demo.setProcessEnvironment(env);
    demo.start(TULVA_DEMO, {QStringLiteral("remessa"), QStringLiteral("--out"), pasta.path()});
    ASSERT_TRUE(demo.waitForFinished(120000));
    EXPECT_EQ(demo.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(demo.readAllStandardError()).contains(QStringLiteral("não é a da demonstração")));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 9001")).toInt(), 0);
}

TEST(Roteiro, ParsesStepsAndRefusesWhatItDoesNotKnow)
{
    const auto passos = host::ParseRoteiro(QStringLiteral("# a comment\n\nwait F_X\ntype F_X/EDT_A texto com  espaços\n"
                                                          "answer Yes Deseja\nfile /tmp/a b/c.REM\n"));
    ASSERT_EQ(passos.size(), 4);
    EXPECT_EQ(passos[1].target, QStringLiteral("F_X/EDT_A"));
    EXPECT_EQ(passos[1].text, QStringLiteral("texto com  espaços"));
    EXPECT_EQ(passos[1].line, 4);
    EXPECT_EQ(passos[2].target, QStringLiteral("Yes"));
    EXPECT_EQ(passos[3].target, QStringLiteral("/tmp/a b/c.REM"));
    const struct {
        const char* roteiro;
        const char* erro;
    } recusados[] = {
        {"type EDT_A", "Roteiro, linha 1: falta o que o passo \"type\" pede"},
        {"wait\n", "Roteiro, linha 1: falta o que o passo \"wait\" pede"},
        {"answer Talvez", "Roteiro, linha 1: botão desconhecido \"Talvez\""},
    };
    for (const auto& r : recusados) {
        try {
            host::ParseRoteiro(QString::fromUtf8(r.roteiro));
            ADD_FAILURE() << r.roteiro;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(r.erro));
        }
    }
}

} // namespace
