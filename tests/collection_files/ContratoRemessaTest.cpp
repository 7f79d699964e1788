// The writer contract: field routines, the record builder, and the writer call with a writer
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
    EXPECT_EQ(cob::remessa::RetZero(QStringLiteral(" 7"), 4), "00 7");
    EXPECT_EQ(cob::remessa::RetZero(QString(), 3), "000");
    EXPECT_EQ(cob::remessa::RetZero(QStringLiteral("12345"), 3), "12345");
    EXPECT_EQ(cob::remessa::RetSpace(QStringLiteral("abcdef"), 3), "abcdef");
    EXPECT_EQ(cob::remessa::RetSpace(QStringLiteral("ab"), 4), "ab  ");
}

TEST(ExibeMensagem, KindsGiveTheirTitlesAndButtons)
{
    test::ScriptedUi ui;
    ui.answer(QMessageBox::Ok);
    ui.answer(QMessageBox::No);
    cob::ExibeMensagem(QStringLiteral("a"), cob::TtipoMensagem::alerta);
    EXPECT_EQ(cob::ExibeMensagem(QStringLiteral("b"), cob::TtipoMensagem::confirmacao), QMessageBox::No);
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[0].title(), ".:: Advertência ::.");
    EXPECT_EQ(ui.messages()[1].title(), ".:: Confirmação ::.");
    EXPECT_EQ(ui.messages()[1].buttons, QMessageBox::Yes | QMessageBox::No);
}

bank_files::LinhaRegistro linha(const QMap<QString, QString>& valores, int linhaDados = 0)
{
    bank_files::LinhaRegistro l;
    l.coluna = [valores](const QString& c) { return valores.value(c); };
    l.linhaDados = linhaDados;
    l.numero = linhaDados + 1;
    return l;
}

TEST(LayoutRegistro, FieldsFillTheirPositionsAndNumbersAreNeverCut)
{
    const bank_files::LayoutRegistro detalhe(QStringLiteral("1"), {
        {1, 1, Forma::Igual, bank_files::Fixo(QStringLiteral("1"))},
        {2, 6, Forma::Zeros, bank_files::Col(QStringLiteral("VALOR"))},   // named after its column
        {7, 12, Forma::BrancosCortado, bank_files::Col(QStringLiteral("NOME"), bank_files::kMaiusculas | bank_files::kSemAcentos)},
        {13, 15, Forma::ZerosAparado, bank_files::Col(QStringLiteral("CODIGO"), bank_files::Primeiros(2))},
        {16, 18, Forma::Brancos, bank_files::Vazio()},
        {19, 20, Forma::Zeros, bank_files::Sequencia()},
    });
    EXPECT_EQ(detalhe.largura(), 20);
    // Accents go before upper case, so "ç" becomes "C"; the name is cut, the code takes its
    // first two characters before it is filled.
    EXPECT_EQ(detalhe.monta(linha({{"VALOR", "123"}, {"NOME", "açougue são"}, {"CODIGO", " 789"}}, 1)),
              "100123ACOUGU007   02");
    try {
        detalhe.monta(linha({{"VALOR", "123456"}}, 3));
        FAIL() << "cut a number";
    } catch (const cob::remessa::RemessaRecusada& e) {
        EXPECT_STREQ(e.what(), "O valor \"123456\" não cabe em 5 posições no campo VALOR (002-006) do registro 1, linha 3 da remessa.");
    }
    // A text longer than a field without the cut would lengthen the record.
    EXPECT_THROW(bank_files::PreencheCampo(QStringLiteral("ABCDEF"), Forma::Brancos, 5, QStringLiteral("x")), cob::remessa::RemessaRecusada);
    EXPECT_THROW(bank_files::PreencheCampo(QStringLiteral("AB"), Forma::Igual, 3, QStringLiteral("x")), cob::remessa::RemessaRecusada);
    EXPECT_EQ(bank_files::PreencheCampo(QStringLiteral(" 12 "), Forma::ZerosAparado, 4, QStringLiteral("x")), "0012");
    EXPECT_EQ(bank_files::PreencheCampo(QStringLiteral(" 12 "), Forma::Zeros, 5, QStringLiteral("x")), "0 12 ");
}

TEST(LayoutRegistro, ATableWithAGapOrOverlapFailsWhenMade)
{
    EXPECT_THROW(bank_files::LayoutRegistro(QStringLiteral("0"), {{1, 1, Forma::Igual, bank_files::Fixo(QStringLiteral("0"))},
                                                           {3, 4, Forma::Brancos, bank_files::Vazio()}}),
                 std::logic_error);
    EXPECT_THROW(bank_files::LayoutRegistro(QStringLiteral("0"), {{1, 2, Forma::Brancos, bank_files::Vazio()},
                                                           {2, 4, Forma::Brancos, bank_files::Vazio()}}),
                 std::logic_error);
    // A literal written as it stands must have its field's width: a miscounted one fails with the
    // table, not in the first file; a shorter literal is padded by a filling form.
    EXPECT_THROW(bank_files::LayoutRegistro(QStringLiteral("0"), {{1, 8, Forma::Igual, bank_files::Fixo("COBRANCA ")}}),
                 std::logic_error);
    const bank_files::LayoutRegistro preenchido(QStringLiteral("0"), {{1, 10, Forma::Brancos, bank_files::Fixo("COBRANCA")}});
    EXPECT_EQ(preenchido.monta(linha({}, 1)), "COBRANCA  ");
}

// A bank's form of a shared record: a field given replaces the fields it covers, one or several;
// a field that would split one of the record's fields is a mistyped table.
TEST(LayoutRegistro, ABanksFormReplacesTheFieldsItCovers)
{
    const bank_files::LayoutRegistro base(QStringLiteral("P"), {
        {1, 3, Forma::Zeros, bank_files::Col(QStringLiteral("BANCO"))},
        {4, 4, Forma::Igual, bank_files::Fixo(QStringLiteral("A"))},
        {5, 8, Forma::Zeros, bank_files::Col(QStringLiteral("DATA"))},
        {9, 10, Forma::Brancos, bank_files::Vazio()},
    });
    const bank_files::LayoutRegistro banco = base.trocando({
        {1, 3, Forma::Igual, bank_files::Fixo(QStringLiteral("756"))},
        {4, 8, Forma::Igual, bank_files::Fixo(QStringLiteral("B0000"))},
    });
    EXPECT_EQ(banco.nome(), QStringLiteral("P"));
    EXPECT_EQ(banco.monta(linha({{"BANCO", "1"}, {"DATA", "12"}}, 1)), "756B0000  ");
    EXPECT_EQ(base.monta(linha({{"BANCO", "1"}, {"DATA", "12"}}, 1)), "001A0012  ");
    EXPECT_THROW(base.trocando({{5, 6, Forma::Brancos, bank_files::Vazio()}}), std::logic_error);
    EXPECT_THROW(base.trocando({{2, 3, Forma::Brancos, bank_files::Vazio()}}), std::logic_error);
    // Fields given one after the other replace the span they cover together: a bank splits the
    // shared 5-8 in two, and the fields around it stay.
    const bank_files::LayoutRegistro dividido = base.trocando({
        {5, 5, Forma::Igual, bank_files::Fixo("X")},
        {6, 8, Forma::Zeros, bank_files::Col(QStringLiteral("DATA"))},
    });
    EXPECT_EQ(dividido.monta(linha({{"BANCO", "1"}, {"DATA", "12"}}, 1)), "001AX012  ");
    EXPECT_THROW(base.trocando({{5, 5, Forma::Igual, bank_files::Fixo("X")}, {6, 7, Forma::Zeros, bank_files::Vazio()}}),
                 std::logic_error);
}

// A control character of a value is a blank in the record, whatever the field's form: raw, a CR
// LF would end the record in the middle although every field had its width.
TEST(LayoutRegistro, ControlCharactersOfAValueAreBlanks)
{
    const bank_files::LayoutRegistro detalhe(QStringLiteral("1"), {
        {1, 1, Forma::Igual, bank_files::Fixo(QStringLiteral("1"))},
        {2, 11, Forma::BrancosCortado, bank_files::Col(QStringLiteral("NOME"), bank_files::kMaiusculas)},
        {12, 15, Forma::Brancos, bank_files::Col(QStringLiteral("UF"))},
        {16, 19, Forma::ZerosAparado, bank_files::Col(QStringLiteral("NUMERO"))},
        {20, 21, Forma::Igual, bank_files::Col(QStringLiteral("ESPECIE"))},
    });
    struct Caso {
        const char* nome;
        QString texto; // NOME, UF, NUMERO, ESPECIE separated by "|"
        QString registro;
    };
    const Caso casos[] = {
        {"CR LF between words", QStringLiteral("Ana\r\nLima|MS|12|DM"), QStringLiteral("1ANA  LIMA MS  0012DM")},
        {"tab, DEL and C1 controls", QStringLiteral("a\tb\x7f" "c") + QChar(0x85) + QStringLiteral("d|\x0cMS|12|DM"),
         QStringLiteral("1A B C D    MS 0012DM")},
        {"at the ends of a trimmed field", QStringLiteral("\r\nAna\n|MS|\t12\r|DM"), QStringLiteral("1ANA       MS  0012DM")},
        {"a fixed-width value keeps its width", QStringLiteral("Ana|MS|12|D\n"), QStringLiteral("1ANA       MS  0012D ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList v = c.texto.split(u'|');
        const QString r = detalhe.monta(linha({{"NOME", v[0]}, {"UF", v[1]}, {"NUMERO", v[2]}, {"ESPECIE", v[3]}}, 1));
        EXPECT_EQ(r, c.registro);
    }
}

// A small test layout of 40 positions in place of a bank's 400: header, one detail per row of
// qryRemessaCNAB400, trailer.
const bank_files::LayoutRegistro kHeader(QStringLiteral("0"), {
    {1, 1, Forma::Igual, bank_files::Fixo(QStringLiteral("0"))},
    {2, 8, Forma::Igual, bank_files::Fixo(QStringLiteral("REMESSA"))},
    {9, 34, Forma::BrancosCortado, bank_files::Col(QStringLiteral("NOME_EMPRESA"), bank_files::kSemAcentos | bank_files::kMaiusculas)},
    {35, 40, Forma::Zeros, bank_files::Sequencia()},
});
const bank_files::LayoutRegistro kDetalhe(QStringLiteral("1"), {
    {1, 1, Forma::Igual, bank_files::Fixo(QStringLiteral("1"))},
    {2, 14, Forma::Zeros, bank_files::Col(QStringLiteral("VALOR")), QStringLiteral("VALOR")},
    {15, 16, Forma::Zeros, bank_files::Col(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))},
    {17, 34, Forma::BrancosCortado, bank_files::Col(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), bank_files::kSemAcentos | bank_files::kMaiusculas)},
    {35, 40, Forma::Zeros, bank_files::Col(QStringLiteral("SEQUENCIAL_LINHA"))},
});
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

void escreve(void* endereco, const bank_files::LayoutRegistro& detalhe)
{
    cob::remessa::GeracaoRemessa& g = **static_cast<cob::remessa::GeracaoRemessa* const*>(endereco);
    if (g.indiceLayout == 0) cob::remessa::RecusaLayout(QStringLiteral("Layout CNAB240 não disponível para este banco!"));
    platform::Dataset& q = *g.qryRemessaCNAB400;
    bank_files::ArquivoBanco arquivo(g.nome_arquivo, 40);
    q.first();
    arquivo.grava(kHeader, bank_files::LinhaRegistro::DoDataset(q, 1, 0));
    int n = 0;
    for (; !q.eof(); q.next()) arquivo.grava(detalhe, bank_files::LinhaRegistro::DoDataset(q, 0, ++n));
    q.last();
    arquivo.grava(kTrailer, bank_files::LinhaRegistro::DoDataset(q, 0, 0));
    arquivo.conclui();
}

void writerThatWrites(void* g) { escreve(g, kDetalhe); }
void writerThatOverflows(void* g) { escreve(g, kDetalheEstreito); }
// A writer that refuses only by a message and a normal return, without a file.
void writerThatOnlyComplains(void* g)
{
    cob::ExibeMensagem(QStringLiteral("Layout não disponível!"), cob::TtipoMensagem::erro);
    Q_UNUSED(g);
}
// Returns without a word and without a file.
void writerThatSaysNothing(void* g) { Q_UNUSED(g); }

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
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        remessa.setSql(cob::remessa::SqlRemessaCNAB400());
        remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), 400).bind(QStringLiteral("CODIGO_BANCO"), 237).open();
        bancoConta.setSql(cob::remessa::SqlBanco());
        bancoConta.bind(QStringLiteral("CODIGO_BANCO"), 237).bind(QStringLiteral("SEQUENCIAL_CONTA"), 100).open();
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
        bancoConta.close();
        bancoConta.open();
        const bool gerado = cob::remessa::ExecutaRotinaRemessa(geracao, kEscritores);
        if (gerado) cob::remessa::RegistraArquivoRemessa(db.connection(), 400, geracao.nome_arquivo);
        return gerado;
    }

    bool registrada()
    {
        return !db.connection().scalar(QStringLiteral("SELECT data_envio FROM tulva_fin.remessa WHERE sequencial_remessa = 400")).isNull();
    }

    void TearDown() override
    {
        db.connection().execute(QStringLiteral(
            "UPDATE tulva_fin.remessa SET data_envio = NULL, nome_arquivo = NULL, usuario = NULL WHERE sequencial_remessa = 400"));
        db.connection().execute(QStringLiteral(
            "UPDATE tulva_fin.conta_corrente SET remessa_cobranca_eletronica = '   ' WHERE sequencial_conta_corrente = 100"));
    }

    QStringList arquivosDaPasta() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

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
    EXPECT_EQ(ui.texts().count(QStringLiteral("Não foi possível gerar o arquivo de remessa!")), 2) << ui.texts().join(u'|').toStdString();
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), "anterior\r\n");
    EXPECT_EQ(arquivosDaPasta(), QStringList{QStringLiteral("CB0503001.REM")});
    EXPECT_FALSE(registrada());
}

TEST(ArquivoBanco, RecordsOfAnotherWidthAreRefusedAndTextIsWrittenInTheAnsiCodePage)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("X.REM"));
    {
        bank_files::ArquivoBanco arquivo(caminho, 4);
        arquivo.gravaTexto(QStringLiteral("ção!"), QStringLiteral("0"));
        EXPECT_THROW(arquivo.gravaTexto(QStringLiteral("abc"), QStringLiteral("1")), cob::remessa::RemessaRecusada);
        // The code page's own letters above Latin-1, a control character and a letter it lacks
        // (one '?' each, the record keeps its width), then a plain record again.
        arquivo.gravaTexto(QStringLiteral("\u20ACa\u0085\u0141"), QStringLiteral("2"));
        arquivo.gravaTexto(QStringLiteral("\u0160\u00FF 1"), QStringLiteral("3"));
        arquivo.gravaTexto(QStringLiteral("abcd"), QStringLiteral("4"));
        arquivo.conclui();
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xE7\xE3o!\r\n\x80" "a??\r\n\x8A\xFF 1\r\nabcd\r\n"));
}

TEST(LeitorLinhas, EachLayoutReadsItsOwnColumnsOfTheCurrentRow)
{
    platform::MemDataset dados;
    dados.addField(QStringLiteral("A"), platform::FieldType::String);
    dados.addField(QStringLiteral("B"), platform::FieldType::String);
    dados.addField(QStringLiteral("NUMERO_TITULO"), platform::FieldType::String);
    dados.open();
    for (const auto& [a, b] : {std::pair{"a1", "b1"}, std::pair{"a2", ""}}) {
        dados.append();
        dados[QStringLiteral("A")].setAsString(QString::fromUtf8(a));
        dados[QStringLiteral("B")].setAsString(QString::fromUtf8(b));
        dados[QStringLiteral("NUMERO_TITULO")].setAsString(QStringLiteral("T-") + QString::fromUtf8(a));
        dados.post();
    }
    // The same position holds another column in each layout.
    const bank_files::LayoutRegistro x(QStringLiteral("X"), {{1, 3, Forma::Brancos, bank_files::Col(QStringLiteral("A"))}});
    const bank_files::LayoutRegistro y(QStringLiteral("Y"), {{1, 3, Forma::Brancos, bank_files::Col(QStringLiteral("B"))},
                                                      {4, 4, Forma::Zeros, bank_files::Sequencia()}});
    const bank_files::LayoutRegistro falta(QStringLiteral("Z"), {{1, 3, Forma::Brancos, bank_files::Col(QStringLiteral("C"))}});
    const bank_files::LeitorLinhas leitor(dados);
    QStringList registros;
    dados.first();
    for (int n = 1; !dados.eof(); dados.next(), ++n) {
        const bank_files::LinhaRegistro l = leitor.linha(n, n);
        EXPECT_EQ(l.titulo, QStringLiteral("T-a%1").arg(n));
        registros << x.monta(l) << y.monta(l);
        // A row whose columns were replaced is read through its own function.
        bank_files::LinhaRegistro trocada = l;
        trocada.coluna = [](const QString& nome) { return nome == u"B" ? QStringLiteral("zz") : QString(); };
        registros << y.monta(trocada);
    }
    // A Null column fills its positions like an empty text.
    EXPECT_EQ(registros, QStringList({"a1 ", "b1 1", "zz 1", "a2 ", "   2", "zz 2"}));
    dados.first();
    EXPECT_THROW(falta.monta(leitor.linha(1, 1)), std::exception);
}

} // namespace
