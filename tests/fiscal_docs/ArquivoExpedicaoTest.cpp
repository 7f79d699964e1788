// The shipping-data file of each kind, the database's formats on real PostgreSQL: the layout's
// masks bound, padding and cutting, null numbers, dates, the JSON array and a hostile mask.
#include "fiscal_docs/printing/ArquivoExpedicao.h"

#include "fiscal_docs/printing/ExpedicaoEmail.h"
#include "frame/FrameTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace tulva;
using namespace tulva::fiscal_docs::printing;

namespace {

// The literals hold UTF-8, so reading them as Latin-1 would split accented letters such as "ã" in
// two and break the comparisons.
QString U(const char* s) { return QString::fromUtf8(s); }

class ArquivoExpedicao : public ::testing::Test {
protected:
    // Declared before formatos, which is built from *banco: members are initialised in this order,
    // so swapping the two would dereference an empty pointer.
    std::unique_ptr<platform::Connection> banco = test::SessaoPreparada();
    FormatosExpedicao formatos{*banco};

    // Decodes the bytes as Latin-1, which suits the single-byte text kinds. "J" is not read
    // through here, because its UTF-8 bytes go straight to the JSON parser.
    QString escreve(const char* tipo, const QList<CampoExpedicao>& campos, const QList<QList<QVariant>>& linhas)
    {
        return QString::fromLatin1(EscreveArquivoExpedicao(U(tipo), campos, linhas, formatos));
    }
};

// The last member marks a number. It decides the field's kind before the name does, and lets a
// null be written by the number rules.
const CampoExpedicao kPeso{U("Peso"), U("000000,00"), true};
const CampoExpedicao kProduto{U("Produto"), U("XXXXXXXX"), false};
// For a fixed text the mask is the output itself: the rows below give this column a null and still
// expect "A;B".
const CampoExpedicao kFixo{U("Texto Fixo 1"), U("A;B"), false};

} // namespace

TEST_F(ArquivoExpedicao, SeparatedKindsOnTheSameRow)
{
    const QList<QList<QVariant>> linha{{12.5, U("ABC"), QVariant()}};
    struct Caso {
        const char* tipo;
        const char* esperado;
    };
    // Kind "P" separates with ";" and so turns the one inside the fixed text into a blank, while
    // "I" separates with "|" and keeps it. "F" has no separator: 12.5 fills the nine characters of
    // its mask, and "ABC" is padded to the eight of XXXXXXXX.
    const Caso casos[] = {
        {"P", "000012,50;ABC;A B\r\n"},
        {"I", "000012,50|ABC|A;B\r\n"},
        // "T" writes "." for "," in every column but the first.
        {"T", "000012,50,ABC,A;B\r\n"},
        {"E", "Peso;Produto;Texto Fixo 1\r\n000012,50;ABC;A;B\r\n"},
        {"F", "000012,50ABC     A;B\r\n"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(escreve(c.tipo, {kPeso, kProduto, kFixo}, linha), U(c.esperado)) << c.tipo;
    // The number in a later column of "T" gets "." too.
    EXPECT_EQ(escreve("T", {kProduto, kPeso}, {{U("ABC"), 12.5}}),
              U("ABC,000012.50\r\n"));
}

TEST_F(ArquivoExpedicao, FixedTextIsCutAndPaddedToTheMask)
{
    // Five X make a width of five: "ABCDEFG" loses "FG", and both null and empty text become five
    // blanks, so the columns after them would keep their positions.
    const CampoExpedicao c{U("Produto"), U("XXXXX"), false};
    EXPECT_EQ(escreve("F", {c}, {{U("ABCDEFG")}, {QVariant()}, {U("")}}), U("ABCDE\r\n     \r\n     \r\n"));
}

// A null number does not fill its mask. Under "999" it is a single blank when it stands alone in
// "F" or "E", nothing after a separator in "P" and "I", and in "T" nothing in the first column but
// "0" in a later one.
TEST_F(ArquivoExpedicao, NullNumberWithNineMaskPerKind)
{
    const CampoExpedicao n{U("Volumes"), U("999"), true};
    const CampoExpedicao t{U("Produto"), U("XX"), false};
    struct Caso {
        const char* tipo;
        QList<CampoExpedicao> campos;
        const char* esperado;
    };
    const Caso casos[] = {
        {"F", {n}, " \r\n"},
        {"E", {n}, "Volumes\r\n \r\n"},
        {"P", {t, n}, "AB;\r\n"},
        {"I", {t, n}, "AB|\r\n"},
        {"T", {n, t}, ",AB\r\n"},
        {"T", {t, n}, "AB,0\r\n"},
    };
    for (const Caso& c : casos) {
        // The row follows the case's column order, with a null for the number and "AB" for the
        // text.
        QList<QVariant> linha;
        for (const auto& campo : c.campos) linha << (campo.numero ? QVariant() : QVariant(U("AB")));
        EXPECT_EQ(escreve(c.tipo, c.campos, {linha}), U(c.esperado)) << c.tipo;
    }
}

TEST_F(ArquivoExpedicao, DatesTakeTheMaskExceptInTheFirstColumnOfT)
{
    // The name makes this a date field, as its numeric flag is false. The same value gives
    // 20240305 by the mask and 05/03/2024 where "T" ignores it.
    const CampoExpedicao d{U("Data Emissão"), U("yyyymmdd"), false};
    const CampoExpedicao t{U("Produto"), U("XX"), false};
    const QVariant data = QDate(2024, 3, 5);
    EXPECT_EQ(escreve("F", {d}, {{data}}), U("20240305\r\n"));
    EXPECT_EQ(escreve("P", {t, d}, {{U("AB"), data}}), U("AB;20240305\r\n"));
    EXPECT_EQ(escreve("I", {d}, {{data}}), U("20240305\r\n"));
    EXPECT_EQ(escreve("E", {d}, {{data}}), U("Data Emissão\r\n20240305\r\n"));
    EXPECT_EQ(escreve("T", {d, t}, {{data, U("AB")}}), U("05/03/2024,AB\r\n"));
    EXPECT_EQ(escreve("T", {t, d}, {{U("AB"), data}}), U("AB,20240305\r\n"));
    const auto json = nlohmann::ordered_json::parse(EscreveArquivoExpedicao(U("J"), {d}, {{data}}, formatos).toStdString());
    EXPECT_EQ(json[0]["Data Emissão"], "20240305");
}

TEST_F(ArquivoExpedicao, JsonIsOneCompactArrayWithNumbersAsNumbers)
{
    // The second row has a null weight, expected as the number 0 and not as JSON null, and a quote
    // in the product that must come back unescaped after parsing.
    const QByteArray b = EscreveArquivoExpedicao(U("J"), {kPeso, kProduto, kFixo}, {{12.5, U("ABC"), QVariant()}, {QVariant(), U("D\"E"), QVariant()}},
                                                 formatos);
    EXPECT_FALSE(b.contains('\n'));
    const auto j = nlohmann::ordered_json::parse(b.toStdString());
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["Peso"], 12.5);
    EXPECT_EQ(j[1]["Peso"], 0);
    EXPECT_EQ(j[1]["Produto"], "D\"E");
    EXPECT_EQ(j[0]["Texto Fixo 1"], "A;B");
    EXPECT_EQ(j[0].begin().key(), "Peso"); // the layout's order
}

// Kinds are matched by exact case. An unknown one gives both an empty extension and empty content,
// even with a valid field and row.
TEST_F(ArquivoExpedicao, UnknownOrLowerCaseKindWritesNothing)
{
    for (const char* tipo : {"j", "p", "X", ""}) {
        EXPECT_TRUE(ExtensaoExpedicao(U(tipo)).isEmpty()) << tipo;
        EXPECT_TRUE(EscreveArquivoExpedicao(U(tipo), {kProduto}, {{U("A")}}, formatos).isEmpty()) << tipo;
    }
    EXPECT_EQ(ExtensaoExpedicao(U("J")), U(".json"));
    EXPECT_EQ(ExtensaoExpedicao(U("E")), U(".csv"));
    EXPECT_EQ(ExtensaoExpedicao(U("I")), U(".txt"));
}

TEST_F(ArquivoExpedicao, MasksAreBoundValuesNotStatementText)
{
    // A mask holding a quote and a statement is a format to TO_CHAR, never SQL.
    const CampoExpedicao n{U("Peso"), U("0'); DROP TABLE x; --"), true};
    // Just the absence of an error is checked, not the text produced. Were the mask pasted into
    // the statement, its quote would close the literal early and the statement would fail.
    EXPECT_NO_THROW(escreve("P", {n}, {{1.0}}));
    const CampoExpedicao h{U("Hora Saída"), U("HH24:MI'"), false};
    EXPECT_EQ(formatos.formatarHora(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), U("HH24:MI")), U("14:07"));
    EXPECT_NO_THROW(escreve("P", {h}, {{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))}}));
}

TEST_F(ArquivoExpedicao, TextKindsAreWrittenInTheAnsiCodePage)
{
    const QByteArray b = EscreveArquivoExpedicao(U("P"), {kProduto}, {{U("AÇÃO")}}, formatos);
    // Ç and Ã take one byte each, where UTF-8 would take two. The escape \xC3 ends at "O" because
    // that is no hexadecimal digit; a letter from A to F there would be swallowed by it.
    EXPECT_EQ(b, QByteArray("A\xC7\xC3O\r\n"));
}

// These rules need no database, and GoogleTest does not let TEST and TEST_F share a suite name,
// hence the separate suite.
TEST(ArquivoExpedicaoRegras, FieldKindsAndMaskStep)
{
    EXPECT_EQ(TipoCampo({U("Texto Fixo X"), U(""), false}), TipoCampoExpedicao::TextoFixo);
    EXPECT_EQ(TipoCampo({U("Data Saída"), U(""), false}), TipoCampoExpedicao::Data);
    EXPECT_EQ(TipoCampo({U("Saída hora"), U(""), false}), TipoCampoExpedicao::Hora);
    EXPECT_EQ(TipoCampo({U("Zeros"), U(""), false}), TipoCampoExpedicao::Zeros);
    // The numeric flag wins over the name: "Data" would otherwise be a date.
    EXPECT_EQ(TipoCampo({U("Data"), U(""), true}), TipoCampoExpedicao::Numero);
    EXPECT_EQ(TipoCampo({U("Lote"), U(""), false}), TipoCampoExpedicao::Texto);
    EXPECT_EQ(PassoMascara(U("12345678"), U("99999-999")), U("12345-678"));
    // A digit position with no digit left becomes a blank: "123" fills 99-99 as "12-3 ".
    EXPECT_EQ(PassoMascara(U("123"), U("99-99")), U("12-3 "));
    // Text that is no date yields no value instead of an error. In the next mask "nn" stands for
    // the minutes, and the seconds are dropped.
    EXPECT_FALSE(PassoData(U("ABC"), U("yyyymmdd")).has_value());
    EXPECT_EQ(PassoData(U("05/03/2024 14:07:09"), U("dd/mm/yyyy hh:nn")).value_or(U("?")), U("05/03/2024 14:07"));
}

namespace {

// The queueing of the file, inside a transaction rolled back at the end.
class ExpedicaoEmail : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco->begin();
        // Process 7 may already exist, so the insert falls back to setting its sender, which the
        // queued message must carry.
        banco->execute(QStringLiteral(
            "INSERT INTO tulva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
            "VALUES (7, 'Expedição', 'fat@empresa.com') ON CONFLICT (id_processo_notificacao) DO UPDATE "
            "SET remetente_default = EXCLUDED.remetente_default"));
        // The placeholder appears in three spellings of upper and lower case, and each must be
        // replaced.
        banco->execute(QStringLiteral(
            "INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto) "
            "VALUES (97701, 7, 'Pedido <numero_pedido>', 'Segue o pedido <NUMERO_PEDIDO> (<Numero_Pedido>)')"));
        // Company 777 has a template, 778 has a parameter row without one, and 779, used further
        // down, gets no row here.
        banco->execute(QStringLiteral("INSERT INTO tulva_ven.parametros (codigo_empresa, id_auto_texto_exped_fat_email) "
                                      "VALUES (777, 97701), (778, NULL)"));
        ASSERT_TRUE(pasta.isValid());
    }
    void TearDown() override { banco->rollback(); }
    // Works for both the notification and the attachment table, as each has id_notificacao. The
    // table name is joined into the text because an identifier cannot be a bound parameter.
    qint64 conta(const char* tabela)
    {
        return banco->scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(tabela)
                             + QStringLiteral(" WHERE id_notificacao IN (SELECT id_notificacao FROM tulva.notificacao WHERE chave = '9001')"))
            .toLongLong();
    }
    std::unique_ptr<platform::Connection> banco = test::SessaoPreparada();
    QTemporaryDir pasta;
};

} // namespace

TEST_F(ExpedicaoEmail, TheFileIsQueuedWithItsAttachmentAsOneUnit)
{
    const QString arquivo = pasta.filePath(QStringLiteral("EXPEDICAO_NF604.txt"));
    const QByteArray bytes("000012,50;ABC;A B\r\n");
    {
        // The inner block closes the file, which flushes its bytes to disk before the call below
        // reads them.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const auto r = enviarArquivoExpedicaoEmail(*banco, arquivo, U("a@cliente.com"), 777, U("9001"), U("55"));
    EXPECT_TRUE(r.existeAutoTexto);
    EXPECT_TRUE(r.enfileirado) << r.erro.toStdString();
    // The join gives one row only if there is exactly one notification for the key with exactly
    // one attachment.
    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT n.id_processo_notificacao, n.tipo, n.remetente, n.destinatario, n.assunto, n.mensagem, n.enviado, n.tabela, "
        "n.codigo_empresa, a.nome_arquivo, a.anexo FROM tulva.notificacao n JOIN tulva.notificacao_anexo a USING (id_notificacao) "
        "WHERE n.chave = '9001'"));
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_EQ(n.value(0, 0).toInt(), 7);
    EXPECT_EQ(n.value(0, 1).toString(), U("E"));
    EXPECT_EQ(n.value(0, 2).toString(), U("fat@empresa.com"));
    EXPECT_EQ(n.value(0, 3).toString(), U("a@cliente.com"));
    EXPECT_EQ(n.value(0, 4).toString(), U("Pedido 55"));
    EXPECT_EQ(n.value(0, 5).toString(), U("Segue o pedido 55 (55)"));
    EXPECT_EQ(n.value(0, 6).toInt(), 0);
    EXPECT_EQ(n.value(0, 7).toString(), U("TULVA_NFE.NOTA_FISCAL"));
    EXPECT_EQ(n.value(0, 8).toInt(), 777);
    EXPECT_EQ(n.value(0, 9).toString(), U("EXPEDICAO_NF604.txt"));
    EXPECT_EQ(n.value(0, 10).toByteArray(), bytes);
}

TEST_F(ExpedicaoEmail, AMissingFileOrTemplateQueuesNothing)
{
    // The template exists here, so it is the unreadable file that stops the queueing, and no
    // notification may remain without its attachment.
    const auto semArquivo =
        enviarArquivoExpedicaoEmail(*banco, pasta.filePath(QStringLiteral("nao_existe.txt")), U("a@c.com"), 777, U("9001"), U("1"));
    EXPECT_FALSE(semArquivo.enfileirado);
    EXPECT_TRUE(semArquivo.erro.startsWith(
        U("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ")))
        << semArquivo.erro.toStdString();
    EXPECT_EQ(conta("tulva.notificacao"), 0);
    EXPECT_EQ(conta("tulva.notificacao_anexo"), 0);
    // x.txt does not exist either, yet the error is the one about the template: that check comes
    // before the file is read.
    for (qint64 empresa : {778, 779}) {
        const auto r = enviarArquivoExpedicaoEmail(*banco, pasta.filePath(QStringLiteral("x.txt")), U("a@c.com"), empresa,
                                                   U("9001"), U("1"));
        EXPECT_FALSE(r.existeAutoTexto) << empresa;
        EXPECT_TRUE(r.erro.startsWith(U("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto"))) << empresa;
    }
    EXPECT_EQ(conta("tulva.notificacao"), 0);
}
