// The collection component's return road: its account object loading each layout it reads, and
// its occurrences becoming the return's items through the detail form.
#include "collection_files/retorno/ContaCorrenteCobreBemX.h"
#include "collection_files/retorno/RetornoCobreBemX.h"
#include "platform/Error.h"
#include "CobTestSupport.h"
#include "RetornoGolden.h"
#include "RetornoSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

using namespace tulva;
using namespace tulva::cob::retorno;

namespace {

const QString kFixtures = QStringLiteral(RETORNO_FIXTURES "/cobrebemx/");

QString Dinheiro(const platform::Currency& c) { return QString::number(c.toDouble(), 'f', 2); }

// An occurrence as one line: reference | account | nosso número | code | occurrence date | fee |
// other charges | paid | credit date | "P" for a payment | reasons.
QString Texto(const OcorrenciaCobranca& o)
{
    QStringList motivos;
    for (const MotivoOcorrencia& m : o.MotivosOcorrencia) motivos << m.Descricao;
    return QStringList{o.NumeroControle, o.ContaCorrente, o.NossoNumero, o.CodigoOcorrencia, o.DataOcorrencia,
                       Dinheiro(o.ValorTaxaCobranca), Dinheiro(o.ValorOutrasDespesas), Dinheiro(o.ValorPago),
                       o.DataCredito, o.Pagamento ? QStringLiteral("P") : QStringLiteral("-"), motivos.join(u',')}
        .join(u'|');
}

// Loads a fixture in a layout for a bank: its occurrences one a line, or the error raised (the
// list then left empty).
QString Carrega(const QString& pasta, const char* arquivo, const char* layout, int banco)
{
    ContaCorrenteCobreBemX conta(banco);
    conta.ArquivoRetorno.Diretorio = pasta;
    conta.ArquivoRetorno.Arquivo = QString::fromLatin1(arquivo);
    conta.ArquivoRetorno.Layout = QString::fromLatin1(layout);
    try {
        conta.CarregaArquivosRetorno();
    } catch (const platform::Error& e) {
        return conta.OcorrenciasCobranca.Count() == 0 ? e.message() : QStringLiteral("occurrences left after: ") + e.message();
    }
    QStringList linhas;
    for (int i = 0; i < conta.OcorrenciasCobranca.Count(); ++i) linhas << Texto(conta.OcorrenciasCobranca[i]);
    return linhas.join(u'\n');
}

TEST(ContaCorrenteCobreBemX, LoadsEachLayoutItReadsAndRefusesTheRest)
{
    const struct {
        const char* arquivo;
        const char* layout;
        int banco;
        QString esperado;
    } casos[] = {
        // FEBRABAN 240 through the importer's segment reading: the fee of T, U's amounts and dates;
        // a T without its U has none of them; "00" is no reason.
        {"febraban240.ret", "FEBRABAN240", 237,
         "0000000010000000000001001|12345|00000000000000012345|06|15/03/2026|2.50|1.00|100.00|16/03/2026|P|\n"
         "0000000010000000000001002|12345|00000000000000012346|03||0.00|0.00|0.00||-|03,14\n"
         "0000000010000000000001003|12345|00000000000000012347|17||0.00|0.00|99.50||P|"},
        // SIGCB 240: the account of the file header, seu número of 11, reasons of T, U's amounts; the
        // second title has no U, and keeps nothing of the first's.
        {"sigcb240.ret", "SIGCB240", 104,
         "00000001001|000000054321|1400000123|06|15/03/2026|1.80|0.20|100.00|17/03/2026|P|A1,B2\n"
         "00000001002|000000054321|1400000124|02||0.00|0.00|0.00||-|"},
        {"itau400.ret", "CNAB400", 341,
         "0000000030000000000001006|12345|00001006|06|15/03/2026|2.50|0.00|100.00|16/03/2026|P|\n"
         "0000000030000000000001007|12345|00001007|03|15/03/2026|0.00|0.00|0.00||-|03,14\n"
         "0000000030000000000001008|12345|00001008|02|14/03/2026|0.00|0.00|0.00||-|"},
        // Bank 104's CNAB 400: the occurrence at 80-82 (21 a liquidation), the reference untrimmed.
        {"caixa400.ret", "cnab400", 104,
         "00000001001              |00000054321|1400000123|021|15/03/2026|1.80|0.00|100.00|17/03/2026|P|\n"
         "                         |00000054321|1400000124|001|14/03/2026|0.00|0.00|0.00||-|"},
        // What the component does not read.
        {"itau400.ret", "CNAB400", 237,
         "O componente de cobrança não lê o layout de retorno \"CNAB400\" do banco 237: nenhum título foi importado."},
        {"itau400.ret", "", 341,
         "O componente de cobrança não lê o layout de retorno \"\" do banco 341: nenhum título foi importado."},
        {"sigcb240.ret", "SIGCB240", 341,
         "O componente de cobrança não lê o layout de retorno \"SIGCB240\" do banco 341: nenhum título foi importado."},
        // A file of another bank, or of another layout.
        {"itau400.ret", "CNAB400", 653, "O arquivo de retorno é do banco 341, e o retorno é do banco 653!"},
        {"sigcb240.ret", "CNAB400", 104,
         "O arquivo não é um retorno CNAB 400: a primeira linha não é o cabeçalho de um arquivo retorno."},
        {"febraban240.ret", "FEBRABAN240", 341, "O arquivo de retorno é do banco 237, e o retorno é do banco 341!"},
        // Every record it cannot read, named by its line: nothing is loaded.
        {"sigcb240_recusas.ret", "SIGCB240", 104,
         "O arquivo retorno não foi lido:\r"
         "Linha 3 do arquivo retorno: o campo 199-213 não é um valor: \"0000000000001A0\".\r"
         "Linha 4 do arquivo retorno: segmento U sem o segmento T do seu título.\r"
         "Linha 5 do arquivo retorno: segmento \"Y\" desconhecido.\r"
         "Linha 6 do arquivo retorno: segundo lote no arquivo; o retorno tem um lote só."},
        {"../retorno240/recusas.ret", "FEBRABAN240", 237,
         "O arquivo retorno não foi lido:\r"
         "Linha 3 do arquivo retorno: Segmento T recusado: o seu Segmento U (linha 4) não pôde ser lido.\r"
         "Linha 4 do arquivo retorno: O campo VALOR_PAGO (078-092) não é um valor: \"00000000001A000\".\r"
         "Linha 5 do arquivo retorno: Segmento T recusado: o seu Segmento U (linha 6) não pôde ser lido.\r"
         "Linha 6 do arquivo retorno: O campo DATA_MOVIMENTO (138-145) não é uma data DDMMAAAA: \"31022026\".\r"
         "Linha 7 do arquivo retorno: Segmento U sem o segmento T do seu título.\r"
         "Linha 8 do arquivo retorno: Segmento \"Y\" desconhecido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo) + " " + c.layout + " " + std::to_string(c.banco));
        EXPECT_EQ(Carrega(kFixtures, c.arquivo, c.layout, c.banco), c.esperado);
    }
}

// The return of account 30 (return 2, bank 341) read through the component: its titles moved to
// the bank and the account, the account set to the component in `layout`.
void PreparaConta30(platform::Connection& b, int layout)
{
    test::Semeia(b);
    test::Roda(b, QStringLiteral(
                      "UPDATE tulva_fin.conta_corrente SET utiliza_cobrebemx = 1, layout_retorno = %1 "
                      "WHERE sequencial_conta_corrente = 30;"
                      "UPDATE tulva_fin.titulo_receber SET codigo_banco = 341, sequencial_conta_corrente = 30 "
                      "WHERE sequencial_titulo_receber IN (1006, 1007, 1008)").arg(layout));
}

QString Copia(const QString& pasta, const char* fixture, const QString& nome)
{
    const QString caminho = QDir(pasta).filePath(nome);
    QFile::remove(caminho);
    EXPECT_TRUE(QFile::copy(kFixtures + QString::fromLatin1(fixture), caminho));
    return caminho;
}

// The items of a return: line, reference, title, account, original account, occurrence, reasons,
// bank movement, instruction, paid, charges, movement and credit dates.
QString Itens(platform::Connection& b, int retorno)
{
    return b.scalar(QStringLiteral(R"(
        SELECT string_agg(concat_ws(':', linha, seu_numero, sequencial_titulo_receber, sequencial_conta_corrente,
                                    sequencial_conta_original, codigo_ocorrencia, coalesce(motivo_rejeicao, ''),
                                    executa_mov_bancario, executa_ret_instrucao, valor_pago, valor_despesa,
                                    coalesce(to_char(data_movimento, 'YYYY-MM-DD'), '-'),
                                    coalesce(to_char(data_credito, 'YYYY-MM-DD'), '-')), ' ' ORDER BY linha)
          FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r)"), {{QStringLiteral("r"), retorno}})
        .toString();
}

class RetornoCobreBemX : public test::ImportadoresPeloDetalhe {};

// The 25-character reference gives the account (1-10) and the title (11-25); two reasons are
// joined by ", "; only the payment moves the bank; the write-off dates of the titles are not
// copied to the items; the log row counts the items.
TEST_F(RetornoCobreBemX, TheOccurrencesOfTheFileBecomeTheReturnsItems)
{
    platform::Connection& b = Banco();
    PreparaConta30(b, 1);
    b.execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET data_baixa = '2026-03-01' WHERE sequencial_titulo_receber = 1008"));
    const test::ImportacaoPeloDetalhe r = test::ImportaPeloDetalhe(Copia(dir.path(), "itau400.ret", "CBR2.RET"), 2);
    ASSERT_TRUE(r.concluida) << r.textos.join(u'\n').toStdString();
    EXPECT_EQ(Itens(b, 2), QStringLiteral(
                               "1:0000000030000000000001006:1006:30:30:6::1:1:100.00:2.50:2026-03-15:2026-03-16 "
                               "2:0000000030000000000001007:1007:30:30:3:03, 14:0:1:0.00:0.00:2026-03-15:- "
                               "3:0000000030000000000001008:1008:30:30:2::0:1:0.00:0.00:2026-03-14:-"));
    EXPECT_EQ(b.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE data_baixa IS NOT NULL")).toInt(), 0);
    EXPECT_EQ(b.scalar(QStringLiteral("SELECT registros || ' ' || arquivo FROM tulva_fin.log_retorno WHERE sequencial_retorno = 2"))
                  .toString(),
              QStringLiteral("3 ") + QDir(dir.path()).filePath(QStringLiteral("CBR2.RET")));
}

// A file refused (an occurrence that cannot be read, a layout the component does not read, a name
// outside the bank's pattern) leaves the return's items as they were and says why.
TEST_F(RetornoCobreBemX, ARefusedFileLeavesTheItemsAndSaysWhy)
{
    const struct {
        const char* fixture;
        int layout;
        QString mensagem;
        const char* ajuste = ""; // the case's own difference
    } casos[] = {
        {"itau400_ocorrencia_ilegivel.ret", 1,
         "O arquivo não foi importado: 1 registro(s) não puderam ser lidos.\r"
         "Ocorrência 3: CodigoOcorrencia não é um número: \"0X\"."},
        {"itau400.ret", 2,
         "O componente de cobrança não lê o layout de retorno \"\" do banco 341: nenhum título foi importado."},
        // A file name outside the bank's prefix and extension.
        {"itau400.ret", 1,
         "Nome do arquivo fora do padrão para o Banco Tres.\rVerifique os prefixos e extensões de retorno, cadastrados "
         "no Banco.",
         "UPDATE tulva_fin.conta_corrente SET valida_prefixo_ext_retorno = 1 WHERE sequencial_conta_corrente = 30;"
         "UPDATE tulva_fin.banco SET prefixo_retorno = 'ITAU', extensao_retorno = 'RET' WHERE codigo_banco = 341"},
    };
    platform::Connection& b = Banco();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fixture);
        PreparaConta30(b, c.layout);
        if (*c.ajuste) test::Roda(b, QString::fromUtf8(c.ajuste));
        b.execute(QStringLiteral("INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno, linha, seu_numero) "
                                 "VALUES (nextval('tulva_fin.sq_arquivo_retorno'), 2, 1, 'ANTES')"));
        const test::ImportacaoPeloDetalhe r = test::ImportaPeloDetalhe(Copia(dir.path(), c.fixture, "CBR2.RET"), 2);
        EXPECT_FALSE(r.concluida);
        ASSERT_FALSE(r.textos.isEmpty());
        EXPECT_EQ(r.textos.last(), c.mensagem);
        EXPECT_EQ(b.scalar(QStringLiteral("SELECT string_agg(seu_numero, ',') FROM tulva_fin.arquivo_retorno")).toString(),
                  QStringLiteral("ANTES"));
    }
}

// Bank 104: the account is the return's, the title the first 11 characters of the reference;
// through the form from the bank's CNAB 400 file, and, for a nosso número longer than the
// bank's number of the title, again by its first 10 digits.
TEST_F(RetornoCobreBemX, Bank104TakesTheReturnsAccountAndFindsTitlesByDigits)
{
    platform::Connection& b = Banco();
    test::Semeia(b);
    test::PreparaMembro(b, 104, QString(), 1);
    test::Roda(b, QStringLiteral(
                      "UPDATE tulva_fin.conta_corrente SET utiliza_cobrebemx = 1 WHERE sequencial_conta_corrente = 10;"
                      "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '1400000124' WHERE sequencial_titulo_receber = 1002;"
                      "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '1400000000' WHERE sequencial_titulo_receber = 1003"));
    const test::ImportacaoPeloDetalhe r = test::ImportaPeloDetalhe(Copia(dir.path(), "caixa400.ret", "CBR1.RET"), 1);
    ASSERT_TRUE(r.concluida) << r.textos.join(u'\n').toStdString();
    EXPECT_EQ(Itens(b, 1), QStringLiteral(
                               "1:00000001001              :1001:10:10:21::1:1:100.00:1.80:2026-03-15:2026-03-17 "
                               "2:                         :1002:10:10:1::0:1:0.00:0.00:2026-03-14:-"));

    // The component's nosso número with its punctuation and check digits: digit for digit it is no
    // title's; its first 10 digits are title 1003's.
    ImportacaoRetorno contexto(b, LeRetorno(b, 1));
    ListaOcorrencias ocorrencias;
    OcorrenciaCobranca o;
    o.NossoNumero = QStringLiteral("14/00000000-12345678");
    o.CodigoOcorrencia = QStringLiteral("21");
    ocorrencias.Add(o);
    const ResultadoImportacao resultado = ExecutaImportacao(contexto, [&] { LeOcorrenciasCobreBemX(contexto, ocorrencias); });
    ASSERT_TRUE(resultado.gravado);
    EXPECT_EQ(b.scalar(QStringLiteral("SELECT sequencial_titulo_receber || ':' || sequencial_conta_corrente "
                                      "FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1")).toString(),
              QStringLiteral("1003:10"));
}

} // namespace
