// The writers' side of the bank-file kit: the record tables (positions, forms, a bank's deltas,
// the checks a table gets when it is made), the row reader and the file written in the code page.
#include "bank_files/ArquivoBanco.h"
#include "bank_files/Colunas.h"
#include "bank_files/LayoutRegistro.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <stdexcept>

using namespace tulva;
using bank_files::Forma;

namespace {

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
    } catch (const bank_files::ArquivoRecusado& e) {
        EXPECT_STREQ(e.what(), "O valor \"123456\" não cabe em 5 posições no campo VALOR (002-006) do registro 1, linha 3 da remessa.");
    }
    // A text longer than a field without the cut would lengthen the record.
    EXPECT_THROW(bank_files::PreencheCampo(QStringLiteral("ABCDEF"), Forma::Brancos, 5, QStringLiteral("x")), bank_files::ArquivoRecusado);
    EXPECT_THROW(bank_files::PreencheCampo(QStringLiteral("AB"), Forma::Igual, 3, QStringLiteral("x")), bank_files::ArquivoRecusado);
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

// Signs blanked: every character but 0-9, A-Z and a-z becomes one blank, after the accents went
// (an accented letter is a letter then, one left accented is not) and whatever the other steps;
// the text keeps its length.
TEST(LayoutRegistro, SignsBlankedKeepTheLengthAndComeAfterTheAccents)
{
    using bank_files::SubstituiCaracteresEspeciais;
    const struct {
        QString texto, esperado;
    } casos[] = {
        {QStringLiteral("R. Sete, 12-B/3"), QStringLiteral("R  Sete  12 B 3")},
        {QStringLiteral("São Paulo"), QStringLiteral("S o Paulo")},
        {QStringLiteral("Av_1@#%&*()!"), QStringLiteral("Av 1        ")},
        {QString(), QString()},
    };
    for (const auto& c : casos) EXPECT_EQ(SubstituiCaracteresEspeciais(c.texto), c.esperado) << c.texto.toStdString();
    const bank_files::Trato endereco = bank_files::Primeiros(12) | bank_files::kNome | bank_files::kSemEspeciais;
    EXPECT_EQ(bank_files::AplicaTrato(QStringLiteral("Rua São-João, 5"), endereco), QStringLiteral("RUA SAO JOAO"));
    const bank_files::LayoutRegistro registro(QStringLiteral("1"), {
        {1, 10, Forma::Brancos, bank_files::Col(QStringLiteral("BAIRRO"), bank_files::kSemAcentos | bank_files::kSemEspeciais)},
    });
    EXPECT_EQ(registro.monta(linha({{"BAIRRO", "Jd. Ipê"}})), QStringLiteral("Jd  Ipe   "));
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

TEST(ArquivoBanco, RecordsOfAnotherWidthAreRefusedAndTextIsWrittenInTheAnsiCodePage)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("X.REM"));
    {
        bank_files::ArquivoBanco arquivo(caminho, 4);
        arquivo.gravaTexto(QStringLiteral("ção!"), QStringLiteral("0"));
        EXPECT_THROW(arquivo.gravaTexto(QStringLiteral("abc"), QStringLiteral("1")), bank_files::ArquivoRecusado);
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
