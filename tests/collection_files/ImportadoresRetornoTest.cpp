// Every importer as data: a return file in, the items stored out, compared with a golden text of
// one item a line, or the records refused. A new importer is a row, a fixture and a golden file.
#include "collection_files/retorno/RetornoCnab240.h"
#include "collection_files/retorno/RetornoCobranca.h"
#include "collection_files/retorno/bancos/RetornoSicoob.h"
#include "frame/Sessao.h"
#include "platform/Error.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"
#include "tulvacob/Rotinas.h"
#include "RetornoGolden.h"
#include "RetornoSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

using namespace tulva;
using namespace tulva::cob::retorno;

namespace {

class ImportadoresRetorno : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
    }

    std::unique_ptr<platform::Connection> banco;
    QTemporaryDir dir;
    test::ScriptedUi ui;
};

TEST_F(ImportadoresRetorno, EachImporterStoresItsGoldenItemsOrRefusesTheRecordsItCannotRead)
{
    struct Caso {
        const char* rotina;   // the export's name in tulvacob's list
        int layout;           // the account's layout index
        std::vector<const char*> sementes; // beside the return seeds (baixa_cobranca, retorno)
        const char* ajuste;   // the case's own difference, or ""
        double retorno;       // the return imported into
        const char* arquivo;  // under retorno/
        const char* golden;   // under retorno/golden/; "" when the file is refused
        QStringList recusas = {}; // "line: reason" of every refused record, in the file's order
    };
    const char* const caucionada70 = "UPDATE tulva_fin.conta_corrente SET cobranca_caucionada = 1 "
                                     "WHERE sequencial_conta_corrente = 70";
    const QString semT = QStringLiteral("Segmento U sem o segmento T do seu título.");
    const QString abatimento = QStringLiteral(
        "Nos parametros financeiros foi informado que quando houver desconto terá que gerar uma instrução de "
        "abatimento porém a mesma não foi configurada, por favor, informe-a na aba \"Cobrança, quadro Arquivos "
        "Remessa/Retorno, campo Forma de Desconto");
    const Caso casos[] = {
        // Lines without their trailing blanks; titles 1001 to 1003 of bank 237.
        {"ex_importa_retorno_cobranca_cnab240", 0, {}, "", 1,
         "retorno240/curto.ret", "cnab240_curto.txt"},
        // Layout index 1: the bank's number of the title at 47-57.
        {"ex_importa_retorno_cobranca_cnab240", 1, {}, "", 1,
         "retorno240/curto.ret", "cnab240_curto_layout1.txt"},
        // Bank 341: account at 31-35, number at 41-49; 06 and 08 settle from the segment T, the last
        // title has no segment U.
        {"ex_importa_retorno_cobranca_cnab240", 0, {},
         "UPDATE tulva_fin.titulo_receber SET codigo_banco = 341, sequencial_conta_corrente = 30 "
         "WHERE sequencial_titulo_receber IN (1006, 1007, 1008)", 2, "retorno240/itau.ret", "cnab240_itau.txt"},
        // A bad amount, a date that does not exist (each U refused with its title's T), a U without
        // its T, an unknown segment, a title whose lookups fail: every one refused, the file stores
        // nothing.
        {"ex_importa_retorno_cobranca_cnab240", 0, {}, "", 1,
         "retorno240/recusas.ret", "",
         {"3: Segmento T recusado: o seu Segmento U (linha 4) não pôde ser lido.",
          "4: O campo VALOR_PAGO (078-092) não é um valor: \"00000000001A000\".",
          "5: Segmento T recusado: o seu Segmento U (linha 6) não pôde ser lido.",
          "6: O campo DATA_MOVIMENTO (138-145) não é uma data DDMMAAAA: \"31022026\".", "7: " + semT,
          "8: Segmento \"Y\" desconhecido.", "9: " + abatimento, "10: " + abatimento}},
        {"ex_importa_retorno_cobranca_sicoob", 0, {"retorno_sicoob"}, "", 7,
         "retorno_sicoob/cnab240.ret", "sicoob_cnab240.txt"},
        // Pledged collection: credited on the movement date, else on the batch header's.
        {"ex_importa_retorno_cobranca_sicoob", 0, {"retorno_sicoob"}, caucionada70, 7,
         "retorno_sicoob/cnab240.ret", "sicoob_cnab240_caucionada.txt"},
        {"ex_importa_retorno_cobranca_sicoob", 1, {"retorno_sicoob"}, "", 7,
         "retorno_sicoob/cnab400.ret", "sicoob_cnab400.txt"},
        // Pledged: the movement date, else the file header's.
        {"ex_importa_retorno_cobranca_sicoob", 1, {"retorno_sicoob"}, caucionada70, 7,
         "retorno_sicoob/cnab400.ret", "sicoob_cnab400_caucionada.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo) + " " + c.golden);
        test::Semeia(*banco);
        for (const char* semente : c.sementes) test::Semeia(*banco, semente);
        if (*c.ajuste) banco->execute(QString::fromUtf8(c.ajuste));

        // Under a name every account's check takes (Sicoob's asks for "CBR" and ".RET").
        const QString caminho = dir.filePath(QStringLiteral("CBR%1.RET").arg(c.layout));
        QFile::remove(caminho);
        ASSERT_TRUE(QFile::copy(QStringLiteral(RETORNO_FIXTURES "/") + c.arquivo, caminho));
        ImportacaoRetorno contexto(*banco, LeRetorno(*banco, c.retorno));
        contexto.ArquivoImportado = caminho;
        contexto.rgLayout = c.layout;
        const ResultadoImportacao r = ExecutaRotinaRetorno(contexto, QString::fromLatin1(c.rotina), cob::ImportadoresRetorno());

        QStringList recusas;
        for (const RegistroRecusado& recusa : r.recusados) recusas << QStringLiteral("%1: %2").arg(recusa.linha).arg(recusa.motivo);
        EXPECT_EQ(recusas, c.recusas);
        EXPECT_EQ(r.gravado, c.recusas.isEmpty());
        if (*c.golden) test::ComparaComGolden(test::ItensRetorno(*banco, c.retorno), QString::fromLatin1(c.golden));
        else EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_fin.arquivo_retorno").toInt(), 0);
    }
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

// Where a file ends is the same for every importer: at its trailer, or at a ^Z followed by nothing
// but blanks. A ^Z with records after it (two files concatenated) and a record after the trailer
// (a line appended, two files joined) refuse the file naming the line, and the return keeps the
// items it had; the mark and blank lines after the trailer change nothing.
TEST_F(ImportadoresRetorno, EveryImporterEndsTheFileAtItsTrailerOrEndMarkAndRefusesWhatFollows)
{
    struct Caso {
        const char* rotina;
        int banco;            // the bank return 1 is moved to (test::PreparaMembro); 0: the seeds' own
        int layout;
        std::vector<const char*> sementes;
        double retorno;
        const char* arquivo;  // under retorno/
        const char* golden;
        int detalhe;          // the line of a title record, the one appended after the trailer
    };
    const Caso casos[] = {
        {"ex_importa_retorno_cobranca_cnab240", 0, 0, {}, 1, "retorno240/curto.ret", "cnab240_curto.txt", 3},
        {"ex_importa_retorno_cobranca_sicoob", 0, 0, {"retorno_sicoob"}, 7, "retorno_sicoob/cnab240.ret", "sicoob_cnab240.txt", 3},
        {"ex_importa_retorno_cobranca_sicoob", 0, 1, {"retorno_sicoob"}, 7, "retorno_sicoob/cnab400.ret", "sicoob_cnab400.txt", 2},
        {"ex_importa_retorno_cobranca_bradesco", 237, 1, {}, 1, "retorno400/bradesco.ret", "bradesco.txt", 2},
        {"ex_importa_retorno_cobranca_bradesco", 237, 2, {}, 1, "retorno400/bradesco_444.ret", "bradesco.txt", 2},
        {"ex_importa_retorno_cobranca_santander", 33, 1, {}, 1, "retorno400/santander.ret", "santander.txt", 2},
        {"ex_importa_retorno_cobranca_caixa", 104, 1, {}, 1, "retorno400/caixa.ret", "caixa.txt", 2},
        {"ex_importa_retorno_cobranca_safra", 422, 1, {}, 1, "retorno400/safra.ret", "safra.txt", 2},
        {"ex_importa_retorno_cobranca_kobold", 341, 1, {}, 1, "retorno400/kobold.ret", "kobold.txt", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.rotina) + " " + c.arquivo);
        QFile fixture(QStringLiteral(RETORNO_FIXTURES "/") + c.arquivo);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        QList<QByteArray> linhas = fixture.readAll().split('\n');
        if (linhas.last().isEmpty()) linhas.removeLast();
        const int trailer = int(linhas.size());
        const auto junta = [](const QList<QByteArray>& l) { return l.join('\n') + '\n'; };
        QList<QByteArray> comMarca = linhas;
        comMarca.insert(2, "\x1a\r");
        const struct {
            const char* nome;
            QByteArray conteudo;
            QString recusa; // empty: the golden items
        } variantes[] = {
            {"the mark and blanks after the trailer", junta(linhas) + "\x1a\r\n\r\n    \r\n", {}},
            {"the mark after the first record", junta(comMarca),
             QStringLiteral("O arquivo de retorno continua depois da marca de fim de arquivo (^Z) da linha 3: a linha 4 não está "
                            "em branco.")},
            {"a title after the trailer", junta(linhas) + linhas[c.detalhe - 1] + '\n',
             QStringLiteral("O arquivo de retorno continua depois do seu trailer (linha %1): a linha %2 é mais um registro.")
                 .arg(trailer).arg(trailer + 1)},
            {"two files joined", junta(linhas) + junta(linhas),
             QStringLiteral("O arquivo de retorno continua depois do seu trailer (linha %1): a linha %2 é mais um registro.")
                 .arg(trailer).arg(trailer + 1)},
        };
        for (const auto& v : variantes) {
            SCOPED_TRACE(v.nome);
            test::Semeia(*banco);
            for (const char* semente : c.sementes) test::Semeia(*banco, semente);
            if (c.banco != 0) test::PreparaMembro(*banco, c.banco, QString::fromLatin1(c.rotina), c.layout);
            // An item already there, which a refused file must leave as it was.
            banco->execute(R"(INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno, linha, seu_numero)
                              VALUES (nextval('tulva_fin.sq_arquivo_retorno'), :retorno, 1, 'ANTES'))", {{"retorno", c.retorno}});
            const QString caminho = dir.filePath(QStringLiteral("CBR%1.RET").arg(c.layout));
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(v.conteudo);
            f.close();
            ImportacaoRetorno contexto(*banco, LeRetorno(*banco, c.retorno));
            contexto.ArquivoImportado = caminho;
            contexto.rgLayout = c.layout;
            try {
                const ResultadoImportacao r =
                    ExecutaRotinaRetorno(contexto, QString::fromLatin1(c.rotina), cob::ImportadoresRetorno());
                EXPECT_TRUE(v.recusa.isEmpty()) << "the file was imported";
                EXPECT_TRUE(r.gravado);
                EXPECT_TRUE(r.recusados.empty());
                test::ComparaComGolden(test::ItensRetorno(*banco, c.retorno), QString::fromLatin1(c.golden));
            } catch (const platform::Error& e) {
                ASSERT_FALSE(v.recusa.isEmpty()) << e.what();
                EXPECT_TRUE(e.message().startsWith(v.recusa)) << e.what();
                EXPECT_EQ(banco->scalar("SELECT string_agg(seu_numero, ',') FROM tulva_fin.arquivo_retorno").toString(),
                          QStringLiteral("ANTES"));
                EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_fin.log_retorno").toInt(), 0);
            }
        }
    }
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

// One rule for the dates of every importer: zeros or blanks are no date, any other text that is
// no date refuses its record (so the file), as an amount with letters does, and the return keeps
// the items it had. Each row is a member's fixture with one of its date fields changed.
TEST_F(ImportadoresRetorno, EveryImporterRefusesADateThatIsNoneAndTakesZerosOrBlanksAsNoDate)
{
    struct Caso {
        const char* rotina;
        int banco;           // the bank return 1 is moved to (test::PreparaMembro); 0: the seeds' own
        int layout;
        std::vector<const char*> sementes;
        const char* ajuste;
        double retorno;
        const char* arquivo; // under retorno/
        int linha;           // the record whose field is changed
        const char* campo;
        int de, ate;
    };
    const char* const sicredi =
        "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '12345678' WHERE sequencial_titulo_receber = 1002";
    const Caso casos[] = {
        {"ex_importa_retorno_cobranca_bradesco", 237, 1, {}, "", 1, "retorno400/bradesco.ret", 2, "DATA_MOVIMENTO", 111, 116},
        // The credit dates the credit rule reads as text are read as dates too.
        {"ex_importa_retorno_cobranca_bradesco", 237, 1, {}, "", 1, "retorno400/bradesco.ret", 2, "DATA_CREDITO_REGISTRO", 296, 301},
        {"ex_importa_retorno_cobranca_bradesco", 237, 1, {}, "", 1, "retorno400/bradesco.ret", 1, "DATA_CREDITO_ARQUIVO", 380, 385},
        {"ex_importa_retorno_cobranca_factoring_na", 237, 1, {}, "", 1, "retorno400/factoring_na.ret", 1, "DATA_CREDITO_ARQUIVO", 296, 301},
        {"ex_importa_retorno_cobranca_brasil", 1, 1, {}, "", 1, "retorno400/brasil.ret", 2, "DATA_MOVIMENTO", 111, 116},
        {"ex_importa_retorno_cobranca_santander", 33, 1, {}, "", 1, "retorno400/santander.ret", 2, "DATA_CREDITO", 296, 301},
        {"ex_importa_retorno_cobranca_caixa", 104, 1, {}, "", 1, "retorno400/caixa.ret", 2, "DATA_CREDITO", 294, 299},
        {"ex_importa_retorno_cobranca_safra", 422, 1, {}, "", 1, "retorno400/safra.ret", 2, "DATA_CREDITO", 296, 301},
        {"ex_importa_retorno_cobranca_itau_jan00", 341, 1, {}, "", 1, "retorno400/itau_jan00.ret", 2, "DATA_MOVIMENTO", 111, 116},
        {"ex_importa_retorno_cobranca_pine", 643, 1, {}, "", 1, "retorno400/pine.ret", 2, "DATA_CREDITO", 386, 391},
        {"ex_importa_retorno_cobranca_hsbc", 399, 1, {}, "", 1, "retorno400/hsbc.ret", 2, "DATA_MOVIMENTO", 111, 116},
        {"ex_importa_retorno_cobranca_votorantim", 655, 1, {}, "", 1, "retorno400/votorantim.ret", 2, "DATA_CREDITO", 296, 301},
        {"ex_importa_retorno_cobranca_citibank", 745, 1, {}, "", 1, "retorno400/citibank.ret", 2, "DATA_CREDITO", 296, 301},
        {"ex_importa_retorno_cobranca_prosper", 638, 1, {}, "", 1, "retorno400/prosper.ret", 2, "DATA_MOVIMENTO", 111, 116},
        // Sicredi's credit date is written year first.
        {"ex_importa_retorno_cobranca_sicredi", 748, 1, {}, sicredi, 1, "retorno400/sicredi.ret", 2, "DATA_CREDITO", 329, 336},
        {"ex_importa_retorno_cobranca_sicoob", 0, 1, {"retorno_sicoob"}, "", 7, "retorno_sicoob/cnab400.ret", 1, "DATA_DO_ARQUIVO", 95, 100},
        {"ex_importa_retorno_cobranca_sicoob", 0, 1, {"retorno_sicoob"}, "", 7, "retorno_sicoob/cnab400.ret", 2, "DATA_CREDITO", 176, 181},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.rotina) + " " + c.campo);
        QFile fixture(QStringLiteral(RETORNO_FIXTURES "/") + c.arquivo);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        const QByteArray original = fixture.readAll();
        const int largura = c.ate - c.de + 1;
        const QByteArray nenhuma = largura == 8 ? "20260231" : "310299"; // a day February never has
        const QString formato = largura == 8 ? QStringLiteral("AAAAMMDD") : QStringLiteral("DDMMAA");
        const struct {
            QByteArray texto;
            bool aceito;
        } variantes[] = {{nenhuma, false}, {"1A0326", false}, {QByteArray(largura, '0'), true}, {QByteArray(largura, ' '), true}};
        for (const auto& v : variantes) {
            const QByteArray texto = v.texto.leftJustified(largura, '0').left(largura);
            SCOPED_TRACE(texto.toStdString());
            QList<QByteArray> linhas = original.split('\n');
            QByteArray& linha = linhas[c.linha - 1];
            ASSERT_GE(linha.size(), c.ate);
            linha.replace(c.de - 1, largura, texto);

            test::Semeia(*banco);
            for (const char* semente : c.sementes) test::Semeia(*banco, semente);
            if (c.banco != 0) test::PreparaMembro(*banco, c.banco, QString::fromLatin1(c.rotina), c.layout);
            if (*c.ajuste) banco->execute(QString::fromUtf8(c.ajuste));
            banco->execute(R"(INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno, linha, seu_numero)
                              VALUES (nextval('tulva_fin.sq_arquivo_retorno'), :retorno, 1, 'ANTES'))", {{"retorno", c.retorno}});
            const QString caminho = dir.filePath(QStringLiteral("CBR%1.RET").arg(c.layout));
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(linhas.join('\n'));
            f.close();
            ImportacaoRetorno contexto(*banco, LeRetorno(*banco, c.retorno));
            contexto.ArquivoImportado = caminho;
            contexto.rgLayout = c.layout;
            const ResultadoImportacao r = ExecutaRotinaRetorno(contexto, QString::fromLatin1(c.rotina), cob::ImportadoresRetorno());
            QStringList recusas;
            for (const RegistroRecusado& recusa : r.recusados) recusas << QStringLiteral("%1: %2").arg(recusa.linha).arg(recusa.motivo);
            if (v.aceito) {
                EXPECT_TRUE(recusas.isEmpty()) << recusas.join(u'\n').toStdString();
                EXPECT_TRUE(r.gravado);
                continue;
            }
            EXPECT_EQ(recusas, QStringList{QStringLiteral("%1: O campo %2 (%3-%4) não é uma data %5: \"%6\".")
                                               .arg(c.linha)
                                               .arg(QString::fromLatin1(c.campo))
                                               .arg(c.de, 3, 10, QChar(u'0'))
                                               .arg(c.ate, 3, 10, QChar(u'0'))
                                               .arg(formato, QString::fromLatin1(texto))});
            EXPECT_FALSE(r.gravado);
            EXPECT_EQ(banco->scalar("SELECT string_agg(seu_numero, ',') FROM tulva_fin.arquivo_retorno").toString(),
                      QStringLiteral("ANTES"));
            EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_fin.log_retorno").toInt(), 0);
        }
    }
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

} // namespace
