// The bank-file roads through the host program: tulva-host loads libtulvacob, opens the console
// and plays a roteiro in its windows, as a user would, on the collection fixtures.
#include "GeracaoSupport.h"
#include "RemessaFixture.h"
#include "SicoobFixture.h"
#include "HostRun.h"
#include "boleto_web/ServicoFalso.h"
#include "boleto_web/ServicoNasConfiguracoes.h"
#include "boleto/PosicoesRetorno.h"
#include "host/RetornoBanco.h"
#include "host/ServicoBoletoLocal.h"
#include "host/Roteiro.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <optional>

using namespace tulva;
using test::HostRun;
using test::RunHostProgram;

namespace {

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
    const char* numeroConta = nullptr; // the account's number when the bank needs a longer one than "9" and its key
    const char* depoisTitulos = nullptr; // run after the titles are made; %1 is the remittance's key (its first title's)
    const char* instrucaoEntrada = "01"; // the bank's code of the entry instruction
};

// The number the account is made with and typed in the console.
QString NumeroConta(const Estrada& e, int conta)
{
    return e.numeroConta ? QString::fromLatin1(e.numeroConta) : QStringLiteral("9%1").arg(conta);
}

// An outgoing note with its NF-e key on the remittance's first title.
const char* const kNotaDoPrimeiroTitulo =
    "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, valor_total_nota, data_emissao, "
    "chave_acesso_nfe) VALUES (%1, %1, '1', 'N', 150, '2026-03-01', '50260312345678000190550010000005011000005011');\n"
    "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (%1, %1)";

const Estrada kEstradas[] = {
    {"febraban240", 1, "ex_gera_remessa_cobranca_cnab240", 0, "codigo_empresa_banco = NULL", 10, 1, 8, "0:240 1:240 3:240 5:240 9:240"},
    {"componente", 1, nullptr, 0, "utiliza_cobrebemx = 1", 10, 1, 8, "0:240 1:240 3:240 5:240 9:240"},
    {"bradesco400", 237, "ex_gera_remessa_cobranca_bradesco", 1, "codigo_empresa_banco = '4567'", 4, 77, 1, "0:400 1:400 9:400"},
    {"bradesco444", 237, "ex_gera_remessa_cobranca_bradesco", 2, "codigo_empresa_banco = '4567'", 4, 77, 1, "0:400 1:444 9:400"},
    // CNAB 444 with the guarantor's address record "7" after every detail.
    {"bradesco_sacador_registro7", 237, "ex_gera_remessa_cobranca_bradesco_sacador_registro7", 2,
     "codigo_empresa_banco = '4567', imprime_sacador_avalista = 1, sacador_avalista = 'Fundo Garantidor', tipo_pessoa_avalista = 'J', "
     "cpf_cnpj_avalista = '11.222.333/0001-44'", 6, 77, 1, "0:400 1:444 7:400 9:400"},
    {"brasil400", 1, "ex_gera_remessa_cobranca_brasil", 1, "codigo_empresa_banco = '1234567'", 6, 77, 1, "0:400 7:400 5:400 9:400"},
    {"sicoob240", 756, "ex_gera_remessa_cobranca_sicoob", 0, "codigo_cedente = '123456', digito_cedente = '7'", 10, 1, 8,
     "0:240 1:240 3:240 5:240 9:240", ", id_especie_cobranca = 56"},
    {"sicoob400", 756, "ex_gera_remessa_cobranca_sicoob", 1, "codigo_cedente = '123456', digito_cedente = '7'", 4, 77, 1, "0:400 1:400 9:400",
     ", id_especie_cobranca = 56"},
    {"brasil_cbr641_7pos", 1, "ex_gera_remessa_cobranca_brasil_cbr641_7pos", 1, "codigo_empresa_banco = '1234567'", 6, 77, 1,
     "0:400 7:400 5:400 9:400"},
    // Santander takes the account as nine digits, the last with the check digit.
    {"santander", 33, "ex_gera_remessa_cobranca_santander", 1, "identificacao_empresa_cobranca = '30690000123456'", 4, 77, 1,
     "0:400 1:400 9:400", "", "13000456"},
    // An invoice on the first title: its record "4" after the detail.
    {"daycovalv2", 707, "ex_gera_remessa_cobranca_daycovalv2", 1, "identificacao_empresa_cobranca = '12345'", 5, 77, 1,
     "0:400 1:400 4:400 9:400", "", nullptr, kNotaDoPrimeiroTitulo},
    // Banestes: entry instruction "24" with the guarantor printed, so a second detail "1" with the
    // guarantor's name and address follows each title's; a one-character wallet.
    {"banestes", 21, "ex_gera_remessa_cobranca_banestes", 1,
     "codigo_empresa_banco = '4567', imprime_sacador_avalista = 1, sacador_avalista = 'Fundo Garantidor', tipo_pessoa_avalista = 'J', "
     "cpf_cnpj_avalista = '11.222.333/0001-44'", 6, 77, 1, "0:400 1:400 9:400", ", id_especie_cobranca = 56", nullptr, nullptr, "24"},
    // BIC: a complement record "2" after each detail.
    {"bic", 320, "ex_gera_remessa_cobranca_bic", 1, "identificacao_empresa_cobranca = '12345'", 6, 77, 1, "0:400 1:400 2:400 9:400"},
    // Credit Partners ("999" for the firm): both titles' fine of 2 % in a record "3" after their
    // detail, the first title's note in a record "4" between them.
    {"creditpartners", 999, "ex_gera_remessa_cobranca_creditpartners", 1, "codigo_empresa_banco = '4567'", 7, 77, 1,
     "0:400 1:400 4:400 3:400 9:400", "", nullptr, kNotaDoPrimeiroTitulo},
    // Sofisa under CNAB 444: each detail carries the NF-e key, the guarantor's record "5" after it
    // stays 400 wide.
    {"sofisav2", 637, "ex_gera_remessa_cobranca_sofisav2", 2,
     "identificacao_empresa_cobranca = '12345', imprime_sacador_avalista = 1, sacador_avalista = 'Fundo Garantidor', "
     "tipo_pessoa_avalista = 'J', cpf_cnpj_avalista = '11.222.333/0001-44'", 6, 77, 1, "0:400 1:444 5:400 9:400"},
    // Safra v2: a rebate of 5,00 (the bank's "04") on the first title's registration goes in a
    // record "6" after its detail.
    {"safrav2", 422, "ex_gera_remessa_cobranca_safrav2", 1, "identificacao_empresa_cobranca = '12345'", 5, 77, 1,
     "0:400 1:400 6:400 9:400", "", nullptr,
     "INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, "
     "data, usuario, complemento, sequencial_remessa, situacao_aprovacao) VALUES (%1 + 900000, %1, 4, '2026-03-02 11:00', 'TESTE', "
     "'5.00', %1, 'A');\n"
     "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa) VALUES (422, 4, '04') "
     "ON CONFLICT DO NOTHING"},
    // Banco Paulista: the first title has a boleto, so its message record "2" follows its detail.
    {"paulista", 611, "ex_gera_remessa_cobranca_paulista", 1, "identificacao_empresa_cobranca = '12345'", 5, 77, 1,
     "0:400 1:400 2:400 9:400", "", nullptr,
     "INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, mensagem_completa) "
     "VALUES (%1, E'Pagar ate o vencimento\\r\\n')"},
    // The correspondents' layout for bank 212: its assignment notice "2" after every detail; a
    // one-character wallet.
    {"correspondente_autbank", 212, "ex_gera_remessa_cobranca_correspondente_autbank", 1, "identificacao_empresa_cobranca = '12345'", 6,
     77, 1, "0:400 1:400 2:400 9:400", ", id_especie_cobranca = 56"},
    // Caixa: the bank prints both boletos, so a message record "2" with bank row 738's message
    // follows each detail.
    {"caixa", 104, "ex_gera_remessa_cobranca_caixa", 1, "codigo_empresa_banco = '4567'", 6, 77, 1, "0:400 1:400 2:400 9:400", "",
     nullptr,
     "INSERT INTO tulva_fin.banco (codigo_banco, nome, observacao_boleto) VALUES (738, 'MENSAGENS', 'Cliente <codigo cliente>') "
     "ON CONFLICT (codigo_banco) DO UPDATE SET observacao_boleto = EXCLUDED.observacao_boleto"},
    // Sicredi: a wallet of its own (the one-letter species, the bank prints), a guarantor on the
    // account and a discount on both titles: records "2", "6" and "7" after each detail.
    {"sicredi", 748, "ex_gera_remessa_cobranca_sicredi", 1,
     "codigo_cedente = '12345', imprime_sacador_avalista = 1, sacador_avalista = 'Fundo Garantidor', tipo_pessoa_avalista = 'J', "
     "cpf_cnpj_avalista = '11.222.333/0001-44'", 10, 77, 1, "0:400 1:400 2:400 6:400 7:400 9:400", "", nullptr,
     "INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca, imprime_boleto) "
     "VALUES (748, '1', 'A', 0, 0) ON CONFLICT DO NOTHING;\n"
     "INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira) VALUES (748, 'SICREDI', 748) "
     "ON CONFLICT DO NOTHING;\n"
     "UPDATE tulva_fin.titulo_receber SET id_especie_cobranca = 748, desconto = 5, data_desconto = '2026-03-25' "
     "WHERE sequencial_titulo_receber IN (%1, %1 + 1)"},
};

// Processing the return: both questions answered Yes, two lines processed.
const QString kProcessaDuasLinhas = QStringLiteral("answer Yes Deseja processar o retorno?\n"
                                                   "answer Yes Deseja realmente processar os títulos importados?\n"
                                                   "answer Ok Foram processadas 2 linhas.\n");

const QString kImportacaoConcluida = QStringLiteral("answer Ok Processo de Importação de títulos do Arquivo concluído!\n");

class EstradasHost : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto b = test::SessaoRemessa();
        test::CriaCadastrosSicoob(*b);
        test::Semeia(*b, {"empresa_permitida", "instrucoes_banco_1"});
        b->execute(QStringLiteral("UPDATE tulva_fin.banco SET layout_arquivo_remessa = 'FEBRABAN240' WHERE codigo_banco = 1"));
    }

    void SetUp() override { banco = test::SessaoRemessa(); }

    // Account `conta` (number "9" + its key) with the road's settings, its remittance (the
    // account's key times ten) of `titulos` titles (keys remittance + 0, + 1 ..., amounts 150,
    // 151 ...), each with an entry instruction.
    void PreparaEstrada(const Estrada& e, int conta, int titulos = 2)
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
                                 "VALUES (:banco, 1, :instrucao) ON CONFLICT DO NOTHING"),
                  {{QStringLiteral("banco"), e.banco}, {QStringLiteral("instrucao"), QString::fromLatin1(e.instrucaoEntrada)}});
        const QVariant agencia = b.scalar(QStringLiteral("SELECT min(sequencial_agencia) FROM tulva_fin.agencia WHERE codigo_banco = :banco"),
                                          doBanco);
        b.execute(QStringLiteral(R"(
          INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                                digito_conta, nome, ativa, tipo_remessa, layout_remessa, layout_retorno,
                                                remessa_cobranca_eletronica, aceite_cobranca)
          VALUES (:conta, :agencia, 1, :numero, '1', :nome, 'S', 'TM', :layout, 0, :escritor, 'N'))"),
                  {{QStringLiteral("conta"), conta}, {QStringLiteral("agencia"), agencia},
                   {QStringLiteral("numero"), NumeroConta(e, conta)},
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
        for (int t = remessa; t < remessa + titulos; ++t) {
            test::CriaTitulo(b, t, 150 + t - remessa,
                             QStringLiteral("codigo_banco = %1, sequencial_conta_corrente = %2, homologacao = 1").arg(e.banco).arg(conta)
                                 + QString::fromLatin1(e.ajusteTitulos));
            test::CriaInstrucao(b, t, t, 1, remessa);
        }
        if (e.depoisTitulos) test::ExecutaScript(b, QString::fromLatin1(e.depoisTitulos).arg(remessa));
    }

    // The console, the account typed, its remittance opened, "Gerar Arquivo", the save dialog,
    // the completion, the folder kept, both windows closed.
    static QString RoteiroRemessa(const QString& numeroConta, const QString& arquivo)
    {
        return QStringLiteral(
                   "wait F_ArquivoRemessa\n"
                   "type EDT_ContaCorrente %1\n"
                   "click B_Altera\n"
                   "wait F_ArquivoRemessaDetalhe\n"
                   "click b_Enviar\n"
                   "file %2\n"
                   "answer Ok Processo de Geração do Arquivo concluído!\n"
                   "answer Yes A pasta de remessa\n"
                   "gone F_ArquivoRemessaDetalhe\n"
                   "click F_ArquivoRemessa/B_Sair\n")
            .arg(numeroConta, arquivo);
    }

    // The return console, a new return of the account, the file imported, then `passos` (the
    // answers and corrections up to the end of processing), both windows closed.
    // `importacao`: the answers of the import itself, its completion by default.
    static QString RoteiroRetorno(int conta, const QString& arquivo, const QString& passos, int bancoRetorno = 1,
                                  const QString& importacao = kImportacaoConcluida)
    {
        return QStringLiteral(
                   "wait F_ArquivoRetorno\n"
                   "type nedtCodBanco %3\n"
                   "click B_Novo\n"
                   "wait F_ArquivoRetornoDetalhe\n"
                   "type DBEContaCorrente 9%1\n"
                   "click B_ImportarArquivo\n"
                   "file %2\n")
                   .arg(conta)
                   .arg(arquivo)
                   .arg(bancoRetorno)
            + importacao + passos
            + QStringLiteral(
                   "click F_ArquivoRetornoDetalhe/B_Sair\n"
                   "gone F_ArquivoRetornoDetalhe\n"
                   "click F_ArquivoRetorno/B_Sair\n");
    }

    // The road's account `conta` (the FEBRABAN road's unless told) with `titulos` titles, and its
    // remittance generated through the host into `arquivo`.
    void GeraRemessaPeloHost(int conta, int titulos, const QString& arquivo, const Estrada& e = kEstradas[0])
    {
        PreparaEstrada(e, conta, titulos);
        const HostRun gerada = Roda(QStringLiteral("Ex_F_ArquivoRemessa"), RoteiroRemessa(NumeroConta(e, conta), arquivo));
        ASSERT_EQ(gerada.code, 0) << gerada.err.toStdString() << gerada.out.toStdString();
    }

    // A bank's return fixture, copied where the run may rename it.
    QString CopiaRetorno(const QString& nome)
    {
        return Grava(pasta.filePath(nome), test::LeArquivo(QStringLiteral(RETORNO_400_FIXTURES "/") + nome));
    }

    // The items of the returns of account `conta`: title, occurrence, paid, state, in file order.
    QString ItensRetorno(int conta)
    {
        return banco->scalar(QStringLiteral(R"(
            SELECT string_agg(a.sequencial_titulo_receber || ':' || a.codigo_ocorrencia || ':' || a.valor_pago || ':' || a.situacao,
                              ' ' ORDER BY a.linha)
              FROM tulva_fin.arquivo_retorno a JOIN tulva_fin.retorno r USING (sequencial_retorno)
             WHERE r.sequencial_conta_corrente = :conta)"), {{QStringLiteral("conta"), conta}}).toString();
    }

    // The settled titles of account `conta`: title, day of the write-off, net received, the bank
    // movement's amount and account.
    QString Liquidacoes(int conta)
    {
        return banco->scalar(QStringLiteral(R"(
            SELECT string_agg(t.sequencial_titulo_receber || ':' || CAST(t.data_baixa AS date) || ':' || r.valor_liquido
                              || ':' || m.valor || ':' || m.sequencial_conta_corrente, ' '
                              ORDER BY t.sequencial_titulo_receber)
              FROM tulva_fin.titulo_receber t
              JOIN tulva_fin.recebimento_titulo r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
              JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
             WHERE t.sequencial_conta_corrente = :conta)"), {{QStringLiteral("conta"), conta}}).toString();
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
        const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRemessa"), RoteiroRemessa(NumeroConta(e, conta), arquivo));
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

// A bank's return road: its importer, occurrence 06 settling, 09 the bank's write-off; with a
// `layout` (rgLayout's item: 1 for CNAB 400), the bank's accounts made so far read their returns in it.
void ConfiguraBancoRetorno(platform::Connection& b, int banco, const QString& rotina, std::optional<int> layout = {})
{
    if (layout) b.execute(QStringLiteral(R"(
      UPDATE tulva_fin.conta_corrente c SET layout_retorno = :layout
        FROM tulva_fin.agencia a WHERE a.sequencial_agencia = c.sequencial_agencia AND a.codigo_banco = :banco)"),
              {{QStringLiteral("banco"), banco}, {QStringLiteral("layout"), *layout}});
    b.execute(QStringLiteral("UPDATE tulva_fin.banco SET retorno_cobranca_eletronica = :rotina WHERE codigo_banco = :banco"),
              {{QStringLiteral("banco"), banco}, {QStringLiteral("rotina"), rotina}});
    b.execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_retorno, liquida_titulo)
      VALUES (:banco, 50, '06', 1), (:banco, 59, '09', 0) ON CONFLICT DO NOTHING)"),
              {{QStringLiteral("banco"), banco}});
}

// The company's side of the return road: its receipts post to history 5 with write-off type 1, and
// a discount makes a partial liquidation; manual corrections are audited. The bank (made when
// missing) is read by `importador` (bank 1's FEBRABAN 240 unless told).
void ConfiguraRetorno(platform::Connection& b, int codigoBanco = 1, const char* importador = "ex_importa_retorno_cobranca_cnab240")
{
    test::Semeia(b, "baixa_cobranca");
    test::ExecutaScript(b, QStringLiteral(R"(
      UPDATE tulva_fin.parametros SET codigo_historico = 5, codigo_tipo_baixa = 1, tipo_desconto_cobranca = 'P'
       WHERE codigo_empresa = 1;
      INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa)
      VALUES (50, 'LIQUIDACAO', 0), (59, 'BAIXA', 0) ON CONFLICT DO NOTHING;
      UPDATE tulva.config_tulva SET ativa_log_auditoria = 0;
    )"));
    b.execute(QStringLiteral("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (:banco, 'BANCO ' || :banco) "
                             "ON CONFLICT (codigo_banco) DO NOTHING"),
              {{QStringLiteral("banco"), codigoBanco}});
    ConfiguraBancoRetorno(b, codigoBanco, QString::fromLatin1(importador));
}

// A road of the return: the remittance's road, the bank's return file of it, the importer the
// bank is set to and the account's return layout.
struct EstradaRetorno {
    const char* nome;
    int conta; // the road's account, its remittance and titles (keys conta * 10 and the next)
    const Estrada& remessa;
    QByteArray (*retorno)(const QByteArray& remessa, const QDate& pagamento, const QList<host::OcorrenciaTitulo>& titulos);
    const char* importador;
    int layoutRetorno;
};

// An account of bank 341 whose return files the collection component reads.
const Estrada kComponente341 = {"componente341", 341, nullptr, 1, "utiliza_cobrebemx = 1", 4, 77, 1, "0:400 1:400 9:400"};

// Bank 341's CNAB 400 return of the titles of PreparaEstrada's account `conta` (keys conta * 10 and
// on, amounts 150, 151 ...), all paid in full on `pagamento`, at the positions the collection
// component reads: a header of the bank, one detail "1" per title with the reference the
// component's remittance writes (the account's key in 10 digits, the title's in 15) at 38-62, the
// account at 24-28, occurrence 06 and the credit on that day; a trailer.
QByteArray RetornoItau400DoComponente(int conta, int titulos, const QDate& pagamento)
{
    namespace p = boleto::retorno341;
    const auto poe = [](QByteArray& r, boleto::Posicao pos, const QByteArray& texto) {
        EXPECT_EQ(texto.size(), pos.tamanho);
        r.replace(pos.inicio - 1, pos.tamanho, texto);
    };
    const auto numero = [](qint64 n, int largura) { return QByteArray::number(n).rightJustified(largura, '0'); };
    const QByteArray data = pagamento.toString(QStringLiteral("ddMMyy")).toLatin1();
    QByteArray cabecalho(400, ' ');
    poe(cabecalho, p::Identificacao, "02RETORNO01COBRANCA");
    poe(cabecalho, p::Banco, "341");
    poe(cabecalho, p::DataArquivo, data);
    QList<QByteArray> retorno{cabecalho};
    for (int t = 0; t < titulos; ++t) {
        QByteArray d(400, ' ');
        poe(d, p::TipoRegistro, "1");
        poe(d, p::Conta, numero(9 * 1000 + conta, 5)); // the account's number, "9" and its key
        poe(d, p::SeuNumero, numero(conta, 10) + numero(conta * 10 + t, 15));
        poe(d, p::NossoNumero, numero(0, 8));
        poe(d, p::Ocorrencia, "06");
        poe(d, p::DataOcorrencia, data);
        poe(d, p::DespesaCobranca, numero(0, 13));
        poe(d, p::ValorPago, numero((150 + t) * 100, 13));
        poe(d, p::DataCredito, data);
        poe(d, p::Erros, numero(0, 8));
        retorno << d;
    }
    QByteArray trailer(400, ' ');
    poe(trailer, p::TipoRegistro, "9");
    retorno << trailer;
    return retorno.join("\r\n") + "\r\n";
}

const EstradaRetorno kEstradasRetorno[] = {
    {"febraban240", 501, kEstradas[0], host::RetornoCobranca240, "ex_importa_retorno_cobranca_cnab240", 0},
    {"bradesco400", 507, kEstradas[2], host::RetornoCobranca400Bradesco, "ex_importa_retorno_cobranca_bradesco", 1},
    // An account of the collection component: the component reads its returns, and the bank names
    // no importer (another road would fail).
    {"componente240", 508, kEstradas[1], host::RetornoCobranca240, "", 0},
};

// The remittance of each road comes back from the bank with both titles paid; the return is made,
// its account typed, the file imported and processed through the return console.
TEST_F(EstradasHost, TheReturnOfTheGeneratedRemittanceSettlesItsTitles)
{
    for (const EstradaRetorno& e : kEstradasRetorno) {
        SCOPED_TRACE(e.nome);
        const int conta = e.conta;
        ConfiguraRetorno(*banco, e.remessa.banco, e.importador);
        const QString nome = QString::fromLatin1(e.nome).toUpper();
        const QString remessa = pasta.filePath(nome + QStringLiteral(".REM"));
        ASSERT_NO_FATAL_FAILURE(GeraRemessaPeloHost(conta, 2, remessa, e.remessa));
        banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET layout_retorno = :layout WHERE sequencial_conta_corrente = :conta"),
                       {{QStringLiteral("layout"), e.layoutRetorno}, {QStringLiteral("conta"), conta}});

        const QString retorno = Grava(pasta.filePath(nome + QStringLiteral(".RET")),
                                      e.retorno(test::LeArquivo(remessa), QDate::currentDate(), {}));
        const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRetorno"),
                                 RoteiroRetorno(conta, retorno, kProcessaDuasLinhas, e.remessa.banco), {QStringLiteral("--modal")});
        ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

        const int titulos[] = {conta * 10, conta * 10 + 1};
        EXPECT_EQ(ItensRetorno(conta), QStringLiteral("%1:6:150.00:O %2:6:151.00:O").arg(titulos[0]).arg(titulos[1]));
        EXPECT_EQ(Liquidacoes(conta), QStringLiteral("%1:%4:150.00:150.00:%3 %2:%4:151.00:151.00:%3")
                                          .arg(titulos[0]).arg(titulos[1]).arg(conta)
                                          .arg(QDate::currentDate().toString(Qt::ISODate)));
    }
}

// Bank 341's CNAB 400 return of an account of the collection component: the component reads it,
// both titles are paid and settled on the day the bank reports.
TEST_F(EstradasHost, TheComponentReadsBank341sCnab400ReturnAndItsTitlesAreSettled)
{
    const int conta = 509;
    ConfiguraRetorno(*banco, 341, ""); // no importer: only the component reads the file
    PreparaEstrada(kComponente341, conta);
    banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET layout_retorno = 1 WHERE sequencial_conta_corrente = :conta"),
                   {{QStringLiteral("conta"), conta}});
    const QString retorno = Grava(pasta.filePath(QStringLiteral("COMPONENTE341.RET")),
                                  RetornoItau400DoComponente(conta, 2, QDate::currentDate()));
    const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRetorno"), RoteiroRetorno(conta, retorno, kProcessaDuasLinhas, 341),
                             {QStringLiteral("--modal")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    EXPECT_EQ(ItensRetorno(conta), QStringLiteral("5090:6:150.00:O 5091:6:151.00:O"));
    EXPECT_EQ(Liquidacoes(conta), QStringLiteral("5090:%1:150.00:150.00:509 5091:%1:151.00:151.00:509")
                                      .arg(QDate::currentDate().toString(Qt::ISODate)));
}

// An account of the collection component whose return layout the component does not read (CNAB
// 444): the import says why and leaves the return without items.
TEST_F(EstradasHost, TheComponentRefusesALayoutItDoesNotRead)
{
    ConfiguraRetorno(*banco);
    const int conta = 510;
    PreparaEstrada(kEstradas[1], conta, 0);
    banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET layout_retorno = 2 WHERE sequencial_conta_corrente = :conta"),
                   {{QStringLiteral("conta"), conta}});
    const QString retorno = CopiaRetorno(QStringLiteral("bradesco.ret"));
    const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRetorno"),
                             RoteiroRetorno(conta, retorno, {}, 1,
                                            QStringLiteral("answer Ok O componente de cobrança não lê o layout de retorno \"\" "
                                                           "do banco 1: nenhum título foi importado.\n")),
                             {QStringLiteral("--modal")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("Processo de Importação"))) << run.out.toStdString();
    EXPECT_EQ(ItensRetorno(conta), QString());
}

const Estrada& EstradaDe(const char* nome)
{
    return *std::find_if(std::begin(kEstradas), std::end(kEstradas),
                         [&](const Estrada& e) { return QByteArray(e.nome) == nome; });
}

// The correspondents' importer takes the open return's bank (212 here) for its lookups and reads
// the account's key at 38-47 and the title's at 48-62: both titles of the file are paid and
// settled in the account on the day the bank reports them paid.
TEST_F(EstradasHost, TheCorrespondentsReturnOfBank212SettlesItsTitles)
{
    ConfiguraRetorno(*banco);
    const int conta = 504;
    PreparaEstrada(EstradaDe("correspondente_autbank"), conta);
    ConfiguraBancoRetorno(*banco, 212, QStringLiteral("ex_importa_retorno_cobranca_correspondente_autbank"), 1);

    const QString retorno = CopiaRetorno(QStringLiteral("correspondente_212.ret"));
    const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRetorno"), RoteiroRetorno(conta, retorno, kProcessaDuasLinhas, 212),
                             {QStringLiteral("--modal")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    EXPECT_EQ(ItensRetorno(conta), QStringLiteral("5040:6:150.00:O 5041:6:151.00:O"));
    EXPECT_EQ(Liquidacoes(conta), QStringLiteral("5040:2026-03-15:150.00:150.00:504 5041:2026-03-15:151.00:151.00:504"));
}

// A Sicredi file whose trailer names account "9506" while the return is of account 505: answered
// No, nothing is imported and no completion follows; answered Yes, its titles are found in the
// file's account and processed.
TEST_F(EstradasHost, ASicrediFileOfAnotherAccountIsImportedOnlyWhenTheUserSaysSo)
{
    ConfiguraRetorno(*banco);
    const Estrada& sicredi = EstradaDe("sicredi");
    const int daTela = 505, doArquivo = 506;
    PreparaEstrada(sicredi, daTela, 0);
    PreparaEstrada(sicredi, doArquivo);
    ConfiguraBancoRetorno(*banco, 748, QStringLiteral("ex_importa_retorno_cobranca_sicredi"), 1);
    const QString retorno = CopiaRetorno(QStringLiteral("host_sicredi_outra_conta.ret"));
    const QString pergunta = QStringLiteral("Conta Corrente Selecionada na Tela diferente de Conta Corrente do Arquivo que esta: "
                                            "9506! Deseja Continuar?");

    const HostRun nao = Roda(QStringLiteral("Ex_F_ArquivoRetorno"),
                             RoteiroRetorno(daTela, retorno, {}, 748, QStringLiteral("answer No %1\n").arg(pergunta)),
                             {QStringLiteral("--modal")});
    ASSERT_EQ(nao.code, 0) << nao.err.toStdString() << nao.out.toStdString();
    EXPECT_FALSE(nao.out.contains(QStringLiteral("Processo de Importação"))) << nao.out.toStdString();
    EXPECT_EQ(ItensRetorno(daTela), QString());
    EXPECT_EQ(Liquidacoes(doArquivo), QString());

    const HostRun sim = Roda(QStringLiteral("Ex_F_ArquivoRetorno"),
                             RoteiroRetorno(daTela, retorno, kProcessaDuasLinhas, 748,
                                            QStringLiteral("answer Yes %1\n").arg(pergunta) + kImportacaoConcluida),
                             {QStringLiteral("--modal")});
    ASSERT_EQ(sim.code, 0) << sim.err.toStdString() << sim.out.toStdString();
    EXPECT_EQ(ItensRetorno(daTela), QStringLiteral("5060:6:150.00:O 5061:6:151.00:O"));
    EXPECT_EQ(Liquidacoes(doArquivo), QStringLiteral("5060:2026-03-15:150.00:150.00:506 5061:2026-03-15:151.00:151.00:506"));
}

// An account of the boleto web API: the return's file goes to the fake service (its protocol kept
// on the return), "Consultar" reads the service's reconciliation into the return's items, a second
// "Consultar" replaces them without doubling them, and "Processar" settles both titles and marks
// the return "Processado".
TEST_F(EstradasHost, AReturnOfTheBoletoWebApiIsUploadedConsultedTwiceAndProcessed)
{
    using namespace boleto_web::teste;
    ConfiguraRetorno(*banco);
    const int conta = 511;
    const int t0 = conta * 10;
    const Estrada plugBoleto = {"plugboleto", 1, nullptr, 0, "tipo_remessa = 'PM'", 0, 1, 8, ""};
    PreparaEstrada(plugBoleto, conta);
    banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = 'NN' || sequencial_titulo_receber "
                                  "WHERE sequencial_conta_corrente = :conta"), {{QStringLiteral("conta"), conta}});
    banco->execute(QStringLiteral("UPDATE tulva_fin.instrucao_cobranca SET ocorrencia_plugboleto = 6 WHERE codigo_instrucao_cobranca = 50"));

    ServicoFalso servico;
    const ServicoNasConfiguracoes configuracao(servico);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    servico.responde(kRetornos, Resposta{200, Envelope({{"protocolo", "PR-511"}}).dump()});
    servico.responde(kRetorno, Resposta{200, Envelope({{"titulos", {{{"idIntegracao", "B0"}}, {{"idIntegracao", "B1"}}}},
                                                       {"titulosNaoConciliados", boleto_web::Json::array()}}).dump()});
    servico.responde(kBoletos, [&](const Chamada& c) {
        const int t = t0 + std::stoi(c.idIntegracao.substr(1));
        const std::string pago = std::to_string(150 + t - t0) + ",00";
        const boleto_web::Json boleto = {
            {"situacao", "LIQUIDADO"}, {"PagamentoRealizado", true}, {"PagamentoValorPago", pago}, {"TituloValor", pago},
            {"TituloNossoNumero", "NN" + std::to_string(t)}, {"TituloNumeroDocumento", std::to_string(t)},
            {"CedenteConta", "9511"}, {"CedenteCarteira", "1"}, {"PagamentoData", hoje.toStdString()},
            {"PagamentoDataCredito", "null"}, {"TituloDataEmissao", "01/03/2026"},
            {"TituloMovimentos", {{{"codigo", "6"}, {"mensagem", "Liquidação"}, {"data", hoje.toStdString()}, {"taxa", "0,00"}}}}};
        return Resposta{200, Envelope(boleto_web::Json::array({boleto})).dump()};
    });

    const QString retorno = Grava(pasta.filePath(QStringLiteral("PLUGBOLETO.RET")), "02RETORNO01COBRANCA\r\n");
    const QString consulta = QStringLiteral("click B_ConsultaRetornoPlugBoleto\n"
                                            "answer Ok Processo de Consulta de títulos no Plug Boleto concluído!\n");
    const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRetorno"),
                             RoteiroRetorno(conta, retorno,
                                            consulta
                                                + QStringLiteral("click B_ConsultaRetornoPlugBoleto\n"
                                                                 "answer Yes Deseja realmente sobrepor os registros já carregados?\n"
                                                                 "answer Ok Processo de Consulta de títulos no Plug Boleto concluído!\n"
                                                                 "click B_ProcessarRetorno\n"
                                                                 "answer Yes Deseja realmente processar os títulos importados?\n"
                                                                 "answer Ok Foram processadas 2 linhas.\n"),
                                            1, QStringLiteral("answer Ok Arquivo de Retorno Importado com sucesso.\n")),
                             {QStringLiteral("--modal")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const platform::Params daConta{{QStringLiteral("conta"), conta}};
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT token_retorno_plugboleto || '/' || situacao_plugboleto FROM tulva_fin.retorno "
                                           "WHERE sequencial_conta_corrente = :conta"), daConta).toString(),
              QStringLiteral("PR-511/Processado"));
    EXPECT_EQ(servico.chamadas(kRetornos).at(0).corpo, R"({"Arquivo":"MDJSRVRPUk5PMDFDT0JSQU5DQQ0K"})");
    EXPECT_EQ(servico.chamadas(kRetorno).size(), 2u);
    // Read twice, the items are the service's two titles once, each settled once.
    EXPECT_EQ(ItensRetorno(conta), QStringLiteral("%1:50:150.00:O %2:50:151.00:O").arg(t0).arg(t0 + 1));
    EXPECT_EQ(Liquidacoes(conta), QStringLiteral("%1:%3:150.00:150.00:%4 %2:%3:151.00:151.00:%4")
                                      .arg(t0).arg(t0 + 1).arg(QDate::currentDate().toString(Qt::ISODate)).arg(conta));
}

// What the bank reports for each title of a generated remittance, by title key; the others are
// paid in full.
QList<host::OcorrenciaTitulo> PorTitulo(const QByteArray& remessa, const std::map<int, host::OcorrenciaTitulo>& titulos)
{
    QList<host::OcorrenciaTitulo> lista;
    for (const QByteArray& r : test::Registros(remessa)) {
        if (r.size() != 240 || r.at(7) != '3' || r.at(13) != 'P') continue;
        const auto it = titulos.find(r.mid(205, 15).toInt()); // positions 206-220: the title's key
        lista << (it == titulos.end() ? host::OcorrenciaTitulo() : it->second);
    }
    return lista;
}

// What processing writes, table by table: equal before and after means nothing of a run stayed.
QString RetratoProcessamento(platform::Connection& b)
{
    QStringList partes;
    for (const char* tabela : {"movimento_bancario", "recebimento_titulo", "recebimento_fatura", "instrucao_titulo",
                               "relac_abatimento_cobranca", "titulo_receber", "log_retorno_item"})
        partes << QString::fromLatin1(tabela) + u' '
                + b.scalar(QStringLiteral("SELECT count(*) || ':' || coalesce(md5(string_agg(x::text, '|' ORDER BY x::text)), '') "
                                          "FROM tulva_fin.%1 x").arg(QString::fromLatin1(tabela))).toString();
    return partes.join(u'\n');
}

// One return of a remittance generated on the road brings a title paid in full, one paid in part,
// one written off by the bank, and one whose numbers the bank lost: the user points that item to
// its title in the detail form, then processes the return.
TEST_F(EstradasHost, AReturnSettlesPartlySettlesWritesOffAndTakesACorrectedItem)
{
    ConfiguraRetorno(*banco);
    const int conta = 502;
    const int t0 = conta * 10;
    const QString remessa = pasta.filePath(QStringLiteral("MISTA.REM"));
    ASSERT_NO_FATAL_FAILURE(GeraRemessaPeloHost(conta, 4, remessa));

    const QByteArray conteudoRemessa = test::LeArquivo(remessa);
    const QString retorno = Grava(pasta.filePath(QStringLiteral("MISTA.RET")),
                                  host::RetornoCobranca240(conteudoRemessa, QDate::currentDate(),
                                                           PorTitulo(conteudoRemessa, {{t0 + 1, {6, 10000}},
                                                                                       {t0 + 2, {9, 0}},
                                                                                       {t0 + 3, {6, -1, true}}})));
    const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRetorno"), RoteiroRetorno(conta, retorno, QStringLiteral(
                                       "answer No Deseja processar o retorno?\n"
                                       "# the item without a title: its key cell opens the title lookup\n"
                                       "pick DtvRetorno Chave Título=0\n"
                                       "pick DBGrid1 Chave Título=%3\n"
                                       "gone F_PesquisaGlobal7\n"
                                       "click B_ProcessarRetorno\n"
                                       "answer Yes Deseja realmente processar os títulos importados?\n"
                                       "answer Ok Foram processadas 4 linhas.\n").arg(t0 + 3)),
                             {QStringLiteral("--modal")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const platform::Params daConta{{QStringLiteral("conta"), conta}};
    const auto texto = [&](const char* sql) { return banco->scalar(QString::fromUtf8(sql), daConta).toString(); };
    // The items as imported and corrected, all processed.
    EXPECT_EQ(texto(R"(
        SELECT string_agg(a.linha || ':' || a.sequencial_titulo_receber || ':' || a.codigo_ocorrencia || ':' || a.valor_pago
                          || ':' || a.situacao || a.processado || a.rejeitado, ' ' ORDER BY a.linha)
          FROM tulva_fin.arquivo_retorno a JOIN tulva_fin.retorno r USING (sequencial_retorno)
         WHERE r.sequencial_conta_corrente = :conta)"),
              QStringLiteral("1:%1:6:150.00:O10 2:%2:6:100.00:O10 3:%3:9:0.00:O10 4:%4:6:153.00:O10")
                  .arg(t0).arg(t0 + 1).arg(t0 + 2).arg(t0 + 3));
    // Paid in full and the corrected item: settled. Paid in part: a receipt of what came, the title
    // open. The bank's write-off: a receipt of what it paid (nothing), its instruction recorded.
    EXPECT_EQ(texto(R"(
        SELECT string_agg(t.sequencial_titulo_receber || ':' || (t.data_baixa IS NOT NULL) || ':' || r.valor_bruto || '/'
                          || r.valor_liquido || '/' || r.desconto1 || ':' || m.valor || ':' || m.sequencial_conta_corrente
                          || ':' || m.origem || ':' || i.codigo_instrucao_cobranca, ' ' ORDER BY t.sequencial_titulo_receber)
          FROM tulva_fin.titulo_receber t
          JOIN tulva_fin.recebimento_titulo r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
          JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
          JOIN tulva_fin.instrucao_titulo i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber
                                          AND i.sequencial_retorno IS NOT NULL
         WHERE t.sequencial_conta_corrente = :conta)"),
              QStringLiteral("%1:true:150.00/150.00/0.00:150.00:%5:R:50 %2:false:100.00/100.00/0.00:100.00:%5:R:50 "
                             "%3:false:0.00/0.00/0.00:0.00:%5:R:59 %4:true:153.00/153.00/0.00:153.00:%5:R:50")
                  .arg(t0).arg(t0 + 1).arg(t0 + 2).arg(t0 + 3).arg(conta));
    // The logs: the run, one item per title, and the correction audited.
    EXPECT_EQ(texto(R"(
        SELECT l.registros || '/' || l.importados || '/' || l.rejeitados || '/' || l.processado || ' ' ||
               (SELECT string_agg(i.sequencial_titulo_receber || ':' || i.codigo_ocorrencia || ':' || coalesce(i.motivo, '-')
                                  || ':' || i.liquidado, ' ' ORDER BY i.sequencial_titulo_receber)
                  FROM tulva_fin.log_retorno_item i WHERE i.id_log_retorno = l.id_log_retorno) || ' ' ||
               (SELECT count(*) FROM tulva_fin.log_retorno_erro e WHERE e.id_log_retorno = l.id_log_retorno)
          FROM tulva_fin.log_retorno l JOIN tulva_fin.retorno r USING (sequencial_retorno)
         WHERE r.sequencial_conta_corrente = :conta)"),
              QStringLiteral("4/4/0/1 %1:6:-:1 %2:6:Liquidação Parcial:0 %3:9:-:1 %4:6:-:1 0")
                  .arg(t0).arg(t0 + 1).arg(t0 + 2).arg(t0 + 3));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.log_tulva WHERE observacao = :texto"),
                            {{QStringLiteral("texto"), QStringLiteral("Alterou registro de retorno do arquivo \"%1\": Linha(4), "
                                                                      "chave Tit. Antiga(0), chave Tit. Nova(%2)")
                                                           .arg(retorno).arg(t0 + 3)}}).toInt(),
              1);
    // The processed file is kept in the return and under its ".BAK" name.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT length(arquivo_retorno) FROM tulva_fin.retorno WHERE sequencial_conta_corrente = :conta"),
                            daConta).toLongLong(),
              QFileInfo(pasta.filePath(QStringLiteral("MISTA.BAK"))).size());
    EXPECT_FALSE(QFile::exists(retorno));
}

// A return whose second item cannot be processed (its title sits in a borderô that has neither a
// factoring nor a bank): what the first item wrote goes too, the database is as before the run,
// and the failing item, its error and the rejected count are kept for the user to correct.
TEST_F(EstradasHost, AnItemFailingInTheMiddleLeavesTheDatabaseAsBeforeAndKeepsItsError)
{
    ConfiguraRetorno(*banco);
    const int conta = 503;
    const int t0 = conta * 10;
    const QString remessa = pasta.filePath(QStringLiteral("FALHA.REM"));
    ASSERT_NO_FATAL_FAILURE(GeraRemessaPeloHost(conta, 3, remessa));
    const QString retorno = Grava(pasta.filePath(QStringLiteral("FALHA.RET")),
                                  host::RetornoCobranca240(test::LeArquivo(remessa), QDate::currentDate()));
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.bordero (sequencial_bordero, codigo_empresa) VALUES (:b, 1)"),
                   {{QStringLiteral("b"), conta}});
    banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET sequencial_bordero = :b WHERE sequencial_titulo_receber = :t"),
                   {{QStringLiteral("b"), conta}, {QStringLiteral("t"), t0 + 1}});

    const QString antes = RetratoProcessamento(*banco);
    const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRetorno"), RoteiroRetorno(conta, retorno, QStringLiteral(
                                       "answer Yes Deseja processar o retorno?\n"
                                       "answer Yes Deseja realmente processar os títulos importados?\n"
                                       "answer Ok Existe 1 linha(s) com inconsistência no Retorno.\n")),
                             {QStringLiteral("--modal")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    EXPECT_EQ(RetratoProcessamento(*banco), antes);
    const platform::Params daConta{{QStringLiteral("conta"), conta}};
    EXPECT_EQ(banco->scalar(QStringLiteral(R"(
        SELECT string_agg(a.linha || ':' || coalesce(a.situacao, '-') || a.processado || a.rejeitado, ' ' ORDER BY a.linha)
          FROM tulva_fin.arquivo_retorno a JOIN tulva_fin.retorno r USING (sequencial_retorno)
         WHERE r.sequencial_conta_corrente = :conta)"), daConta).toString(),
              QStringLiteral("1:-00 2:R01 3:-00"));
    const auto log = banco->exec(QStringLiteral(R"(
        SELECT l.importados || '/' || l.rejeitados || '/' || l.processado, e.linha, e.mensagem, r.arquivo_retorno IS NULL
          FROM tulva_fin.log_retorno l JOIN tulva_fin.retorno r USING (sequencial_retorno)
          LEFT JOIN tulva_fin.log_retorno_erro e ON e.id_log_retorno = l.id_log_retorno
         WHERE r.sequencial_conta_corrente = :conta)"), daConta);
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.value(0, 0).toString(), QStringLiteral("0/1/0"));
    EXPECT_EQ(log.value(0, 1).toInt(), 2);
    EXPECT_EQ(log.value(0, 2).toString().trimmed(),
              QStringLiteral("Chave Tit(%1) Da empresa 1 está vinculado ao Borderô %2, que não tem Factoring nem Banco! "
                             "Por favor, verifique!").arg(t0 + 1).arg(conta));
    // Nothing was processed: the return keeps no file and the file keeps its name.
    EXPECT_TRUE(log.value(0, 3).toBool());
    EXPECT_TRUE(QFile::exists(retorno));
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

    // A grid step names the column or the row it did not find.
    const struct {
        const char* passo;
        const char* erro;
    } grades[] = {
        {"pick cxGrid1DBTableView1 Coluna=1", "the grid \"cxGrid1DBTableView1\" has no column \"Coluna\""},
        {"pick cxGrid1DBTableView1 Chave=0", "no row of the grid \"cxGrid1DBTableView1\" shows \"0\" under \"Chave\""},
    };
    for (const auto& g : grades) {
        const HostRun grade = Roda(QStringLiteral("Ex_F_ArquivoRemessa"),
                                   QStringLiteral("wait F_ArquivoRemessa\n%1\n").arg(QString::fromUtf8(g.passo)),
                                   {QStringLiteral("--step-limit"), QStringLiteral("1")});
        EXPECT_EQ(grade.code, 1);
        EXPECT_TRUE(grade.err.contains(QStringLiteral("roteiro line 2 (%1): %2 within 1 s")
                                           .arg(QString::fromUtf8(g.passo), QString::fromUtf8(g.erro))))
            << grade.err.toStdString();
    }

    // A roteiro that cannot be read loads nothing.
    const HostRun ilegivel = Roda(QStringLiteral("Ex_F_ArquivoRemessa"), QStringLiteral("wait F_ArquivoRemessa\npress b_Enviar\n"));
    EXPECT_EQ(ilegivel.code, 1);
    EXPECT_TRUE(ilegivel.err.contains(QStringLiteral("Roteiro, linha 2: passo desconhecido \"press\""))) << ilegivel.err.toStdString();
    EXPECT_FALSE(ilegivel.out.contains(QStringLiteral("loaded"))) << ilegivel.out.toStdString();
}

// The boleto web service's accounts through the host, against the stand-in of the service: the
// wizard distributes the pending registrations into a remittance, which "Gerar Arquivo" sends. By
// hand ("PM") the service's file is saved where the user says and recorded; automatically ("PA")
// the service sends it on and the remittance is recorded as sent.
TEST_F(EstradasHost, TheWebServiceAccountsGoFromTheWizardToTheService)
{
    test::SemeiaPlugBoleto(*banco);
    struct Caso {
        const char* nome;
        int conta;
        const char* numero;
        int titulo; // the first of two, with their registrations pending
        const char* envio; // the roteiro's steps after "Gerar Arquivo"
        const char* linha; // the remittance row afterwards; %1 the file, %2 the key
    };
    const Caso casos[] = {
        {"by hand", 110, "8888", 600, "file %1\n", "G|Remessa gerada|%1"},
        {"automatic", 111, "8889", 610, "answer Ok Remessa Automática enviada ao PlugBoleto com sucesso!\n",
         "E|Remessa Encaminhada ao Banco|Remessa Automatica %2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.remessa WHERE sequencial_conta_corrente = :c"), {{QStringLiteral("c"), c.conta}});
        QStringList ids;
        for (int t = c.titulo; t < c.titulo + 2; ++t) {
            ids << QStringLiteral("H%1").arg(t);
            test::CriaTitulo(*banco, t, 150 + t - c.titulo,
                             QStringLiteral("sequencial_conta_corrente = %1, homologacao = 1, id_integracao_plugboleto = 'H%2'")
                                 .arg(c.conta).arg(t));
            test::CriaInstrucao(*banco, t, t, 25);
        }
        host::ServicoBoletoLocal servico;
        host::ConfiguracaoServicoBoleto configuracao(servico.url());
        const QString arquivo = pasta.filePath(QStringLiteral("%1.txt").arg(QString::fromLatin1(c.numero)));
        const HostRun run = Roda(QStringLiteral("Ex_F_ArquivoRemessa"),
                                 QStringLiteral("wait F_ArquivoRemessa\n"
                                                "type EDT_ContaCorrente %1\n"
                                                "click B_Novo\n"
                                                "wait F_RemessaPlugBoleto\n"
                                                "click B_Adiciona\n"
                                                "click B_Proximo\n"
                                                "wait F_RemessaPlugBoleto_Detalhe\n"
                                                "click B_Concluir\n"
                                                "gone F_RemessaPlugBoleto\n"
                                                "click B_Altera\n"
                                                "wait F_ArquivoRemessaDetalhe\n"
                                                "click b_Enviar\n")
                                         .arg(QString::fromLatin1(c.numero))
                                     + QString::fromUtf8(c.envio).replace(QStringLiteral("%1"), arquivo)
                                     + QStringLiteral("click F_ArquivoRemessaDetalhe/B_Sair\n"
                                                      "gone F_ArquivoRemessaDetalhe\n"
                                                      "click F_ArquivoRemessa/B_Sair\n"),
                                 {QStringLiteral("--modal")});
        ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

        // One remittance of the account holds both registrations, sent as the service answered.
        const auto r = banco->exec(QStringLiteral(R"(
            SELECT r.sequencial_remessa, concat_ws('|', r.situacao, r.mensagem, r.nome_arquivo), r.data_envio = current_date,
                   (SELECT string_agg(i.sequencial_instrucao_receber::text, ',' ORDER BY i.sequencial_instrucao_receber) FROM tulva_fin.instrucao_titulo i
                     WHERE i.sequencial_remessa = r.sequencial_remessa), r.arquivo
              FROM tulva_fin.remessa r WHERE r.sequencial_conta_corrente = :c)"), {{QStringLiteral("c"), c.conta}});
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.value(0, 1).toString(),
                  QString::fromUtf8(c.linha).replace(QStringLiteral("%1"), arquivo).replace(QStringLiteral("%2"), r.value(0, 0).toString()));
        EXPECT_TRUE(r.value(0, 2).toBool());
        EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("%1,%2").arg(c.titulo).arg(c.titulo + 1));
        const auto chamadas = servico.chamadas();
        ASSERT_EQ(chamadas.size(), 2);
        EXPECT_EQ(chamadas[0].caminho, "/api/v1/boletos");
        EXPECT_EQ(chamadas[0].consulta, "IdIntegracao=" + ids.join(u','));
        EXPECT_EQ(chamadas[1].caminho, "/api/v1/remessas/lote");
        EXPECT_EQ(chamadas[1].corpo, QStringLiteral("[\"%1\"]").arg(ids.join(QStringLiteral("\",\""))).toUtf8());
        if (c.conta == 110) {
            EXPECT_EQ(test::LeArquivo(arquivo), host::ServicoBoletoLocal::ArquivoRemessa(ids) + "\r\n");
            EXPECT_EQ(r.value(0, 4).toByteArray(), host::ServicoBoletoLocal::ArquivoRemessa(ids));
        } else {
            EXPECT_FALSE(QFile::exists(arquivo));
        }
        EXPECT_EQ(banco->scalar(QStringLiteral("SELECT string_agg(tipo_remessa, ' ') FROM tulva_fin.titulo_receber "
                                               "WHERE sequencial_titulo_receber IN (:a, :b)"),
                                {{QStringLiteral("a"), c.titulo}, {QStringLiteral("b"), c.titulo + 1}}).toString(),
                  c.conta == 110 ? "PM PM" : "PA PA");
    }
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
                                                          "answer Yes Deseja\nfile /tmp/a b/c.REM\n"
                                                          "pick DtvRetorno Chave Título=0\n"));
    ASSERT_EQ(passos.size(), 5);
    EXPECT_EQ(passos[1].target, QStringLiteral("F_X/EDT_A"));
    EXPECT_EQ(passos[1].text, QStringLiteral("texto com  espaços"));
    EXPECT_EQ(passos[1].line, 4);
    EXPECT_EQ(passos[2].target, QStringLiteral("Yes"));
    EXPECT_EQ(passos[3].target, QStringLiteral("/tmp/a b/c.REM"));
    EXPECT_EQ(passos[4].target, QStringLiteral("DtvRetorno"));
    EXPECT_EQ(passos[4].text, QStringLiteral("Chave Título=0"));
    const struct {
        const char* roteiro;
        const char* erro;
    } recusados[] = {
        {"type EDT_A", "Roteiro, linha 1: falta o que o passo \"type\" pede"},
        {"wait\n", "Roteiro, linha 1: falta o que o passo \"wait\" pede"},
        {"answer Talvez", "Roteiro, linha 1: botão desconhecido \"Talvez\""},
        {"pick DtvRetorno Linha", "Roteiro, linha 1: o passo \"pick\" pede coluna=texto"},
        {"pick DtvRetorno =3", "Roteiro, linha 1: o passo \"pick\" pede coluna=texto"},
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
