// The writer contract: the field routines, the message boxes, and the writer call with a writer
// that writes and writers that refuse.
#include "RemessaFixture.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/ContratoRemessa.h"
#include "bank_files/ArquivoBanco.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tulva;
using bank_files::Forma;

namespace {

TEST(FormataCampo, TrimsFillsAndCutsTheLeftEnd)
{
    struct Caso {
        QString dado;
        char tipo;
        int posicoes;
        bool cortar;
        QString esperado;
    };
    // Blanks, tabs and line ends are trimmed before the width is looked at. Type A fills at the
    // right with blanks, N at the left with zeros, and X leaves "42" unfilled at width 5. Text too
    // long keeps its left end when cortar is true ("abc" at 2 gives "ab") and comes back whole
    // when it is false. The zeros of N go in front of whatever the text is, so "-5" at 4 gives
    // "00-5".
    const Caso casos[] = {
        {"  abc ", 'A', 5, true, "abc  "},
        {"  abc ", 'A', 2, true, "ab"},
        {"  abc ", 'A', 2, false, "abc"},
        {"42", 'N', 5, true, "00042"},
        {"42", 'X', 5, true, "42"},
        {"", 'N', 3, true, "000"},
        {"123", 'N', 0, true, ""},
        {"-5", 'N', 4, true, "00-5"},
        {"\t7\n", 'N', 3, true, "007"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(cob::remessa::FormataCampo(c.dado, QChar(c.tipo), c.posicoes, c.cortar), c.esperado) << c.dado.toStdString();
    // RetZero fills but neither trims nor cuts: the blank of " 7" counts as one of the 4
    // positions, and five digits asked for in 3 stay five. A caller that needs an exact width has
    // to cut for itself.
    EXPECT_EQ(cob::remessa::RetZero(QStringLiteral(" 7"), 4), "00 7");
    EXPECT_EQ(cob::remessa::RetZero(QString(), 3), "000");
    EXPECT_EQ(cob::remessa::RetZero(QStringLiteral("12345"), 3), "12345");
    EXPECT_EQ(cob::remessa::RetSpace(QStringLiteral("abcdef"), 3), "abcdef");
    EXPECT_EQ(cob::remessa::RetSpace(QStringLiteral("ab"), 4), "ab  ");
}

TEST(ExibeMensagem, KindsGiveTheirTitlesAndButtons)
{
    test::ScriptedUi ui;
    // The answers are queued before the boxes are shown and are taken in call order: Ok goes to
    // the alert, No to the confirmation, whose return value is then that answer.
    ui.answer(QMessageBox::Ok);
    ui.answer(QMessageBox::No);
    cob::ExibeMensagem(QStringLiteral("a"), cob::TtipoMensagem::alerta);
    EXPECT_EQ(cob::ExibeMensagem(QStringLiteral("b"), cob::TtipoMensagem::confirmacao), QMessageBox::No);
    // An ASSERT, because the lines below index both messages and must not run on a shorter list.
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[0].title(), ".:: Advertência ::.");
    EXPECT_EQ(ui.messages()[1].title(), ".:: Confirmação ::.");
    EXPECT_EQ(ui.messages()[1].buttons, QMessageBox::Yes | QMessageBox::No);
}

// A small test layout of 40 positions in place of a bank's 400: header, one detail per row of
// qryRemessaCNAB400, trailer.
const bank_files::LayoutRegistro kHeader(QStringLiteral("0"), {
    {1, 1, Forma::Igual, bank_files::Fixo(QStringLiteral("0"))},
    {2, 8, Forma::Igual, bank_files::Fixo(QStringLiteral("REMESSA"))},
    {9, 34, Forma::BrancosCortado, bank_files::Col(QStringLiteral("NOME_EMPRESA"), bank_files::kSemAcentos | bank_files::kMaiusculas)},
    {35, 40, Forma::Zeros, bank_files::Sequencia()},
});
// Positions count from 1 and include both ends, and the ranges have to meet without a gap up to
// 40. VALOR takes 2 to 14, which is 13 digits: 1234.5 is written in hundredths as 0000000123450.
const bank_files::LayoutRegistro kDetalhe(QStringLiteral("1"), {
    {1, 1, Forma::Igual, bank_files::Fixo(QStringLiteral("1"))},
    {2, 14, Forma::Zeros, bank_files::Col(QStringLiteral("VALOR")), QStringLiteral("VALOR")},
    {15, 16, Forma::Zeros, bank_files::Col(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))},
    {17, 34, Forma::BrancosCortado, bank_files::Col(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), bank_files::kSemAcentos | bank_files::kMaiusculas)},
    {35, 40, Forma::Zeros, bank_files::Col(QStringLiteral("SEQUENCIAL_LINHA"))},
});
// TOTAL_LINHAS counts the header and the trailer too: two details give 000004.
const bank_files::LayoutRegistro kTrailer(QStringLiteral("9"), {
    {1, 1, Forma::Igual, bank_files::Fixo(QStringLiteral("9"))},
    {2, 34, Forma::Brancos, bank_files::Vazio()},
    {35, 40, Forma::Zeros, bank_files::Col(QStringLiteral("TOTAL_LINHAS"))},
});
// The same detail with the value in too small a field.
const bank_files::LayoutRegistro kDetalheEstreito(QStringLiteral("1"), {
    {1, 1, Forma::Igual, bank_files::Fixo(QStringLiteral("1"))},
    {2, 5, Forma::Zeros, bank_files::Col(QStringLiteral("VALOR")), QStringLiteral("VALOR")},
    {6, 40, Forma::Brancos, bank_files::Vazio()},
});

// The body shared by the writers that write: header, one detail per row, trailer. Passing the
// detail layout in lets a test make the same writer fail in the middle of a file, after the header
// has already been accepted.
void escreve(void* endereco, const bank_files::LayoutRegistro& detalhe)
{
    // The argument is the address of a pointer to the GeracaoRemessa, not of the object itself,
    // hence the two dereferences. A writer that cast it straight to the object would read a
    // pointer as if it were the fields.
    cob::remessa::GeracaoRemessa& g = **static_cast<cob::remessa::GeracaoRemessa* const*>(endereco);
    // The refusal stands before the ArquivoBanco is made and has to leave the function, since the
    // lines after it would write a file that the caller would take for a success.
    if (g.indiceLayout == 0) cob::remessa::RecusaLayout(QStringLiteral("Layout CNAB240 não disponível para este banco!"));
    platform::Dataset& q = *g.qryRemessaCNAB400;
    bank_files::ArquivoBanco arquivo(g.nome_arquivo, 40);
    q.first();
    // The header is read from the first row, so the query must be placed on it beforehand. The 1
    // is the number that Sequencia() prints as 000001; details and trailer pass 0 because their
    // last field comes from a column.
    arquivo.grava(kHeader, bank_files::LinhaRegistro::DoDataset(q, 1, 0));
    int n = 0;
    // n is the row number counted from 1 that a refusal quotes ("linha 1 da remessa"). It is not
    // the line of the file, where the header comes first.
    for (; !q.eof(); q.next()) arquivo.grava(detalhe, bank_files::LinhaRegistro::DoDataset(q, 0, ++n));
    // The loop leaves the query at its end, and the trailer still reads a column, so the cursor
    // goes back to a row first.
    q.last();
    arquivo.grava(kTrailer, bank_files::LinhaRegistro::DoDataset(q, 0, 0));
    // Reached only when every record was accepted. A detail that does not fit leaves before this
    // call, and the tests then expect neither a new file nor a change to an earlier one, so
    // nothing may appear under the final name sooner.
    arquivo.conclui();
}

void writerThatWrites(void* g) { escreve(g, kDetalhe); }
void writerThatOverflows(void* g) { escreve(g, kDetalheEstreito); }
// The old way of refusing: a message and a normal return, no file.
void writerThatOnlyComplains(void* g)
{
    cob::ExibeMensagem(QStringLiteral("Layout não disponível!"), cob::TtipoMensagem::erro);
    Q_UNUSED(g);
}
// Returns without a word and without a file.
void writerThatSaysNothing(void* g) { Q_UNUSED(g); }

// The addresses are kept untyped, so the compiler checks no signature here: a writer must be a
// function of one void*. LibExit points to a writer that works but has another kind, which shows
// that the search must match the kind as well as the name.
const platform::ExportEntry kEscritores[] = {
    {"ex_gera_remessa_cobranca_teste", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&writerThatWrites)},
    {"ex_gera_remessa_cobranca_estreito", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&writerThatOverflows)},
    {"ex_gera_remessa_cobranca_reclama", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&writerThatOnlyComplains)},
    {"ex_gera_remessa_cobranca_mudo", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&writerThatSaysNothing)},
    {"LibExit", platform::ExportKind::Frame, reinterpret_cast<void*>(&writerThatWrites)},
};

class ChamadaEscritor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoRemessa();
        test::CriaCadastrosRemessa(*banco);
        // The rows are created once and stay in the database, so a later run that finds remittance
        // 400 must not insert them again.
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.remessa WHERE sequencial_remessa = 400")).toInt()) return;
        test::CriaRemessa(*banco, 400, 8);
        test::CriaTitulo(*banco, 400, 1234.5);
        test::CriaTitulo(*banco, 401, 99.99, QStringLiteral("codigo_cliente = 2"));
        test::CriaInstrucao(*banco, 4001, 400, 1, 400);
        test::CriaInstrucao(*banco, 4011, 401, 2, 400);
    }

    void SetUp() override
    {
        db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        // Set before the first open() below, which needs the connection, so that the session is
        // prepared by the time the queries run.
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        remessa.setSql(cob::remessa::SqlRemessaCNAB400());
        remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), 400).bind(QStringLiteral("CODIGO_BANCO"), 237).open();
        bancoConta.setSql(cob::remessa::SqlBanco());
        bancoConta.bind(QStringLiteral("CODIGO_BANCO"), 237).bind(QStringLiteral("SEQUENCIAL_CONTA"), 100).open();
        // geracao keeps plain pointers to the fixture's queries. They stay open for the whole
        // test, and the writer walks the rows of the query opened here.
        geracao.nome_arquivo = pasta.filePath(QStringLiteral("CB0503001.REM"));
        geracao.qryRemessaCNAB400 = &remessa;
        geracao.Q_Banco = &bancoConta;
    }

    // Generates as the detail form does: the writer call, then the record of the file.
    bool gera(const QString& escritor)
    {
        auto banco = db.connection().exec(QStringLiteral(
            "UPDATE tulva_fin.conta_corrente SET remessa_cobranca_eletronica = :n WHERE sequencial_conta_corrente = 100"),
            {{QStringLiteral("n"), escritor}});
        // The account row was read in SetUp. Without closing and opening again, the call below
        // would still see the previous writer name.
        bancoConta.close();
        bancoConta.open();
        const bool gerado = cob::remessa::ExecutaRotinaRemessa(geracao, kEscritores);
        // Recorded only after the writer call reports success, so data_envio stays null after a
        // refusal; registrada() relies on that.
        if (gerado) cob::remessa::RegistraArquivoRemessa(db.connection(), 400, geracao.nome_arquivo);
        return gerado;
    }

    bool registrada()
    {
        return !db.connection().scalar(QStringLiteral("SELECT data_envio FROM tulva_fin.remessa WHERE sequencial_remessa = 400")).isNull();
    }

    void TearDown() override
    {
        // The tests share the same rows, so what a successful run recorded and the writer name are
        // put back. Otherwise registrada() would be true in the next test before anything ran.
        db.connection().execute(QStringLiteral(
            "UPDATE tulva_fin.remessa SET data_envio = NULL, nome_arquivo = NULL, usuario = NULL WHERE sequencial_remessa = 400"));
        db.connection().execute(QStringLiteral(
            "UPDATE tulva_fin.conta_corrente SET remessa_cobranca_eletronica = '   ' WHERE sequencial_conta_corrente = 100"));
    }

    // Hidden files are listed too, so that a temporary file with a leading dot, left by an
    // unfinished writer, would be noticed.
    QStringList arquivosDaPasta() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    // The order matters: the queries are built on db, so it is declared before them and destroyed
    // after them.
    platform::Database db{QStringLiteral("DBXConnection")};
    platform::Query remessa{db};
    platform::Query bancoConta{db};
    QTemporaryDir pasta;
    cob::remessa::GeracaoRemessa geracao;
};

TEST_F(ChamadaEscritor, WriterWritesTheFileAndTheRemittanceIsRecorded)
{
    test::ScriptedUi ui;
    ASSERT_TRUE(gera(QStringLiteral("ex_gera_remessa_cobranca_teste")));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Processo de Geração do Arquivo concluído!")});
    QFile arquivo(geracao.nome_arquivo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Each record is 40 characters followed by CR LF, the last one included. In the second line, 1
    // is the record type, 0000000123450 the value, 01 the instruction, then the name in capitals
    // without accents filled to 18 positions, and 000002 the line.
    EXPECT_EQ(arquivo.readAll(),
              "0REMESSAFRIGORIFICO TESTE LTDA    000001\r\n"
              "1000000012345001ACOUGUE SAO JOAO  000002\r\n"
              "1000000000999902MERCADO DOIS      000003\r\n"
              "9                                 000004\r\n");
    EXPECT_TRUE(registrada());
    EXPECT_EQ(arquivosDaPasta(), QStringList{QStringLiteral("CB0503001.REM")});
}

TEST_F(ChamadaEscritor, RefusalsRecordNothingAndLeaveNoFile)
{
    struct Caso {
        const char* escritor;
        int indiceLayout;
        QStringList mensagens;
    };
    const QString naoGerado = QStringLiteral("Não foi possível gerar o arquivo de remessa!");
    // mensagens is the complete list of texts shown. A writer that refuses through the layout
    // check or a field that overflows gives its own text alone; one that returns normally without
    // a file gets the general failure added. The narrow layout has 4 positions for the 13 digits
    // of the value. The name ending in "nenhum" is in no table entry.
    const Caso casos[] = {
        {"ex_gera_remessa_cobranca_estreito", 1,
         {QStringLiteral("O valor \"0000000123450\" não cabe em 4 posições no campo VALOR (002-005) do registro 1, linha 1 da remessa (título T400-1).")}},
        {"ex_gera_remessa_cobranca_teste", 0, {QStringLiteral("Layout CNAB240 não disponível para este banco!")}},
        // A writer that returns without a file: its own words, if any, then the failure.
        {"ex_gera_remessa_cobranca_reclama", 1, {QStringLiteral("Layout não disponível!"), naoGerado}},
        {"ex_gera_remessa_cobranca_mudo", 1, {naoGerado}},
        {"ex_gera_remessa_cobranca_nenhum", 1, {naoGerado}},
        {"LibExit", 1, {naoGerado}},
        // Account and bank both without a name: the bank's is taken, which is the writer's
        // test name above; an empty bank name falls to the failure.
    };
    for (const Caso& c : casos) {
        test::ScriptedUi ui;
        geracao.indiceLayout = c.indiceLayout;
        EXPECT_FALSE(gera(QString::fromUtf8(c.escritor))) << c.escritor;
        EXPECT_EQ(ui.texts(), c.mensagens) << c.escritor;
        EXPECT_FALSE(registrada()) << c.escritor;
        EXPECT_TRUE(arquivosDaPasta().isEmpty()) << c.escritor << ": " << arquivosDaPasta().join(u' ').toStdString();
    }
}

TEST_F(ChamadaEscritor, RefusalLeavesAnEarlierFileOfTheSameNameAsItWas)
{
    QFile anterior(geracao.nome_arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior\r\n");
    anterior.close();
    test::ScriptedUi ui;
    EXPECT_FALSE(gera(QStringLiteral("ex_gera_remessa_cobranca_estreito")));
    EXPECT_FALSE(gera(QStringLiteral("ex_gera_remessa_cobranca_reclama")));
    // The earlier file is no new file.
    EXPECT_FALSE(gera(QStringLiteral("ex_gera_remessa_cobranca_mudo")));
    // Two and not three: the overflow gives its own message, while the writer that complains and
    // the silent one each end in the general failure. The silent one shows that finding a file
    // under the name is not enough to count as success.
    EXPECT_EQ(ui.texts().count(QStringLiteral("Não foi possível gerar o arquivo de remessa!")), 2) << ui.texts().join(u'|').toStdString();
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), "anterior\r\n");
    EXPECT_EQ(arquivosDaPasta(), QStringList{QStringLiteral("CB0503001.REM")});
    EXPECT_FALSE(registrada());
}

} // namespace
