// The kit's pieces of the one-job forms: the word wrap of the observations and their start line,
// the ICMS summary by CFOP and the transport-service lines over a real query, the state
// registration formatted by the database, a sister form moved and set in one font, and the
// host's printer as the library's printer takes it.
#include "layouts/base/Bloco.h"
#include "layouts/base/ImpressoraDoHost.h"
#include "layouts/base/InscricaoFormatada.h"
#include "layouts/base/ObservacoesQuebradas.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/base/RotinasNota.h"

#include "frame/FrameTestSupport.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "support/TextoMatricial.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tulva;
using namespace tulva::layouts;
using test::TextoEm;

namespace {

// The page comes from one set-up of 66 by 166 at 12 cpp, so the line and column numbers the tests
// below look up with TextoEm refer to the same kind of page. The callback does the printing, and
// only the first page is returned, so text pushed to a second page would not be seen.
platform::MatrixPage Pagina(const std::function<void(platform::MatrixPrinter&)>& imprime)
{
    return test::PrimeiraPagina(66, 166, platform::Pitch::S12cpp, imprime);
}

// Reads the literals as UTF-8, so an expected line with an accent would compare by character, not
// by byte.
QStringList Linhas(std::initializer_list<const char*> linhas)
{
    QStringList l;
    for (const char* t : linhas) l << QString::fromUtf8(t);
    return l;
}

TEST(QuebraLinhas, BreaksAtBlanksKeepsLongWordsAndQuotedPassagesWhole)
{
    // Seventy characters against a width of 61, with no blank inside to break at.
    const QString setenta(70, u'X');
    const struct {
        const char* nome;
        QString texto;
        int largura;
        // Inteiras treats a passage between double or single quotes as one unbreakable word, even
        // when it is wider than the line. Quebra treats the quote marks as ordinary characters.
        Aspas aspas;
        QStringList linhas;
    } casos[] = {
        {"130 characters of short words: three lines of at most 61",
         QStringLiteral("Mercadoria conferida e lacrada na expedicao da unidade, levada em carreta fria a menos dezoito "
                        "graus, com entrega ao cliente final"),
         61, Aspas::Quebra,
         Linhas({"Mercadoria conferida e lacrada na expedicao da unidade,",
                 "levada em carreta fria a menos dezoito graus, com entrega ao", "cliente final"})},
        {"a word longer than the width alone on its line", QStringLiteral("Lote ") + setenta + QStringLiteral(" conferido"),
         61, Aspas::Quebra, QStringList{QStringLiteral("Lote"), setenta, QStringLiteral("conferido")}},
        {"a quoted passage whole on its line",
         QStringLiteral("Produto \"isento de ICMS conforme o Convenio 65 de 1988\" entregue na doca"), 30, Aspas::Inteiras,
         Linhas({"Produto", "\"isento de ICMS conforme o Convenio 65 de 1988\"", "entregue na doca"})},
        {"the same passage broken where quotes do not count",
         QStringLiteral("Produto \"isento de ICMS conforme o Convenio 65 de 1988\" entregue na doca"), 30, Aspas::Quebra,
         Linhas({"Produto \"isento de ICMS", "conforme o Convenio 65 de", "1988\" entregue na doca"})},
        {"single quotes too", QStringLiteral("Ver 'nota fiscal de origem' abaixo"), 12, Aspas::Inteiras,
         Linhas({"Ver", "'nota fiscal de origem'", "abaixo"})},
        {"a quote never closed keeps the rest on its line", QStringLiteral("Ver \"nota fiscal de origem abaixo"), 12,
         Aspas::Inteiras, Linhas({"Ver", "\"nota fiscal de origem abaixo"})},
        {"the lines joined first", QStringLiteral("Entregar na doca 3\r\n  Horario 7h\r\n"), 61, Aspas::Quebra,
         Linhas({"Entregar na doca 3 Horario 7h"})},
        {"tabs break as blanks", QStringLiteral("aaaa\tbbbb  cccc"), 9, Aspas::Quebra, Linhas({"aaaa\tbbbb", "cccc"})},
        {"exactly the width", QStringLiteral("12345 7890 abc"), 10, Aspas::Quebra, Linhas({"12345 7890", "abc"})},
        {"empty", QString(), 61, Aspas::Quebra, {}},
    };
    // The first case shows how the limit counts. "Mercadoria ... unidade," takes 55 characters,
    // and a blank plus "levada" would make 62, one over 61, so "levada" opens the next line. A
    // line of exactly the width is kept, as "12345 7890" at width 10. The blanks at a break belong
    // to neither line, while a tab inside a line stays in the result.
    for (const auto& c : casos) {
        // Names the case in a failure message, since the comparison below is the same source line
        // for the whole table.
        SCOPED_TRACE(c.nome);
        const QStringList linhas = QuebraLinhas(c.texto, c.largura, c.aspas);
        EXPECT_EQ(linhas, c.linhas);
    }
}

// The wrapped lines one a line from the current line, in the form's font, the lines past the
// last one allowed dropped; the observations' start line by the item rows.
TEST(QuebraLinhas, PrintsTheLinesAndDropsThosePastTheLastLine)
{
    EstadoNota estado;
    // Printing starts on the current line itself, so the first wrapped line lands on 53.
    estado.inicia(53);
    const Quebra quebra{10, 2, comp17, Aspas::Quebra, 56};
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) {
        ImprimeQuebrado(p, estado, QStringLiteral("um dois tres quatro cinco seis sete oito nove dez onze doze"), quebra);
        ImprimeQuebrado(p, estado, QStringLiteral("treze"), quebra);  // the area is full
    });
    // A tab the line keeps prints as a blank: the printer drops control characters.
    EstadoNota outro;
    // A state of its own, because the first one has been left past the end of its area.
    outro.inicia(10);
    const platform::MatrixPage tab = Pagina([&](platform::MatrixPrinter& p) {
        ImprimeQuebrado(p, outro, QStringLiteral("Lote\t12 Caixa\t3"), Quebra{61, 11, padrao});
    });
    EXPECT_EQ(TextoEm(tab, 10, 11), QStringLiteral("Lote 12 Caixa 3"));
    // An assertion that stops the test, because texts[0] is indexed below and would be out of
    // range on an empty page. Four is also the proof that neither the dropped lines nor "treze"
    // were printed.
    ASSERT_EQ(pagina.texts.size(), 4u);
    EXPECT_EQ(TextoEm(pagina, 53, 2), QStringLiteral("um dois"));
    EXPECT_EQ(TextoEm(pagina, 54, 2), QStringLiteral("tres"));
    EXPECT_EQ(TextoEm(pagina, 56, 2), QStringLiteral("cinco seis"));
    EXPECT_EQ(pagina.texts[0].fonts, comp17);
    // One past the last line printed: four lines from 53 leave the state on 57, and the dropped
    // ones do not count.
    EXPECT_EQ(estado.linha, 57);

    const struct { int itens, primeira; InicioObservacoes inicio; int linha; } inicios[] = {
        {9, 19, {35, 36, 37}, 35},   // items on 19-27
        {10, 19, {35, 36, 37}, 35},  // ten rows as fewer
        {12, 19, {35, 36, 37}, 36},
        {20, 19, {35, 36, 37}, 39},  // items on 19-38: the line after them
        {0, 19, {35, 36, 37}, 35},
        {9, 23, {34, 35, 36}, 34},
        {12, 23, {34, 35, 36}, 35},  // items on 23-34
        {15, 23, {34, 35, 36}, 38},  // items on 23-37
    };
    for (const auto& c : inicios)
        EXPECT_EQ(c.inicio.linha(c.itens, c.primeira + c.itens), c.linha) << c.itens << " rows from " << c.primeira;
}

// Two ICMS lines of a note as Q_Resumo gives them, read from PostgreSQL.
class ResumoIcmsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows are constants, so no table has to be filled. PostgreSQL folds the unquoted
        // column names to lower case, while the blocks below ask for them in upper case, so the
        // field lookup has to ignore case. The second row has another rate, which tells the row's
        // own rate from the freight's.
        resumo.setSql(QStringLiteral(
            "SELECT * FROM (VALUES ('5101', 1000.00, 12.00, 120.00, 'Venda de producao'), ('5102', 500.00, 7.00, 35.00, 'Revenda'))"
            "  r (codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)"));
        // The tests hand the query over already open.
        resumo.open();
    }
    // Must stay declared before the query: members are built in this order and destroyed in
    // reverse, so the library set-up is there when the initializer below reads DataModule_Library,
    // and outlives the query that uses its database.
    test::BibliotecaConectada biblioteca;
    platform::Query resumo{frame::DataModule_Library->Data_Base};
};

// The item marker prints on the state's current line instead of a fixed one. The masks are written
// with comma and point but print Brazilian separators: 1000.00 becomes 1.000,00, padded on the
// left to 12 columns. The rate has no alignment, so it prints unpadded as 12,00 or 7,00.
const Bloco kLinha = {
    {item, 2,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 10, padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 25, padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 39, padrao, mascara("ALIQUOTA", "##0.00")},
};
// The base and tax fields bear the query's names, but ImprimeResumoIcmsSemFrete has to supply them
// less the freight. The observation is padded on the right to 22 columns.
const Bloco kLinhaSemFrete = {
    {item, 2,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 11, padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 24, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 49, padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 66, padrao, mascara("ALIQUOTA", "##0.00")},
};
// FRETE and ICMS_FRETE are not columns of the query; the routine derives them from the FreteResumo
// it is given.
const Bloco kFrete = {
    {item, 2,  padrao, literal("Base de Cálculo do Frete: ")},
    {item, 31, padrao, mascara("FRETE", "#,###,##0.00", alinhaDireita(12))},
    {item, 66, padrao, mascara("ICMS_FRETE", "#,###,##0.00", alinhaDireita(12))},
};
// Fixed lines here, unlike the item blocks above. The + joins label and value into one printed
// text, so the tests look up the whole string at column 5. BASE_CALCULO is here the percentage of
// the freight, not the query's column.
const Bloco kServico = {
    {53, 5, padrao, literal("VALOR DA PRESTACAO R$        ") + mascara("VALOR_PRESTACAO", "#,###,##0.00", alinhaDireita(12))},
    {54, 5, padrao, literal("BASE DE CALCULO    R$        ") + mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {55, 5, padrao, literal("ICMS A SER RETIDO  R$        ") + mascara("ICMS_RETIDO", "#,###,##0.00", alinhaDireita(12))},
};

TEST_F(ResumoIcmsTest, ThePlainSummaryPrintsEachRowOnTheNextLine)
{
    EstadoNota estado;
    // The summary moves to the next line before printing a row, so 52 puts the first row on 53 and
    // leaves the state on the last line printed, 54. ImprimeQuebrado works the other way, printing
    // first and ending one past.
    estado.inicia(52);
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) { ImprimeResumoIcms(p, estado, resumo, kLinha); });
    const struct { int linha, coluna; const char* texto; } esperados[] = {
        {53, 2, "   5101"}, {53, 10, "    1.000,00"}, {53, 25, "      120,00"}, {53, 39, "12,00"},
        {54, 2, "   5102"}, {54, 10, "      500,00"}, {54, 25, "       35,00"}, {54, 39, "7,00"},
    };
    // Two rows of four fields, with one text for each field.
    ASSERT_EQ(pagina.texts.size(), std::size(esperados));
    for (const auto& e : esperados) EXPECT_EQ(TextoEm(pagina, e.linha, e.coluna), QString::fromUtf8(e.texto)) << e.linha << "," << e.coluna;
    EXPECT_EQ(estado.linha, 54);
}

// Freight 100,00 at 12%: each row less the freight and its 12,00 of ICMS, then the freight line.
TEST_F(ResumoIcmsTest, TheFreightIsDeductedFromEachRowAndPrintedAfterThem)
{
    EstadoNota estado;
    estado.inicia(52);
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) {
        // The same amounts come off both rows: 1000 - 100 = 900 and 120 - 12 = 108, then 500 - 100
        // = 400 and 35 - 12 = 23. The tax deducted uses the freight's rate of 12 even on the row
        // taxed at 7, whose printed rate stays 7,00.
        ImprimeResumoIcmsSemFrete(p, estado, resumo, kLinhaSemFrete, kFrete, FreteResumo{100, 12});
    });
    const struct { int linha, coluna; const char* texto; } esperados[] = {
        {53, 2, "   5101"}, {53, 11, "      900,00"}, {53, 24, "Venda de producao     "}, {53, 49, "      108,00"}, {53, 66, "12,00"},
        {54, 2, "   5102"}, {54, 11, "      400,00"}, {54, 24, "Revenda               "}, {54, 49, "       23,00"}, {54, 66, "7,00"},
        {55, 2, "Base de Cálculo do Frete: "}, {55, 31, "      100,00"}, {55, 66, "       12,00"},
    };
    ASSERT_EQ(pagina.texts.size(), std::size(esperados));
    for (const auto& e : esperados) EXPECT_EQ(TextoEm(pagina, e.linha, e.coluna), QString::fromUtf8(e.texto)) << e.linha << "," << e.coluna;
    EXPECT_EQ(estado.linha, 55);
}

// A base percentage of 20 on a freight of 100,00 at 12%: 100,00, 20,00 and 2,40 in 12 columns.
TEST_F(ResumoIcmsTest, TheTransportServiceLinesTakeThePercentageOfTheFreight)
{
    // No inicia() is needed, as the block has only absolute lines.
    EstadoNota estado;
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) {
        // The last argument is the base percentage: 20% of 100 gives the base 20, and 12% of that
        // base gives 2,40 to withhold.
        ImprimeServicoTransporte(p, estado, kServico, FreteResumo{100, 12}, 20);
    });
    EXPECT_EQ(TextoEm(pagina, 53, 5), QStringLiteral("VALOR DA PRESTACAO R$              100,00"));
    EXPECT_EQ(TextoEm(pagina, 54, 5), QStringLiteral("BASE DE CALCULO    R$               20,00"));
    EXPECT_EQ(TextoEm(pagina, 55, 5), QStringLiteral("ICMS A SER RETIDO  R$                2,40"));
}

// tulva.formata_rg_inscricao over the seed's states and a few more; what fits no mask stays.
TEST(InscricaoFormatadaTest, TheStatesMaskOrTheTextAsItIs)
{
    auto banco = test::SessaoPreparada(1);
    // Declared after the session it works on, so it is destroyed first.
    InscricaoFormatada inscricao(*banco);
    // The mask depends on the state, the kind of person and the length: SP has one for "J" and
    // another for the "P" registration of "F", and BA has one for 8 digits and one for 9. Points,
    // blanks and hyphens already typed are dropped before masking, but a text that cannot be
    // masked comes back with its own punctuation, not stripped.
    const struct { const char* ie; const char* tipo; const char* uf; const char* texto; } casos[] = {
        {"041234561", "J", "AM", "04.123.456-1"},
        {"04.123.456-1", "J", "AM", "04.123.456-1"},    // already in its mask
        {"283456789", "J", "MS", "28.345.678-9"},
        {"28 345 678 9", "J", "ms", "28.345.678-9"},    // blanks and a state in lower case
        {"110042490114", "J", "SP", "110.042.490.114"},
        {"P011004243002", "F", "SP", "P-01100424.3/002"}, // a rural producer's
        {"0623079040081", "J", "MG", "062.307.904/0081"},
        {"1234567890", "J", "PR", "12345678-90"},
        {"12345678", "J", "BA", "123456-78"},
        {"123456789", "J", "BA", "1234567-89"},         // the state's second length
        {"ISENTO", "J", "MS", "ISENTO"},
        {"28345678", "J", "MS", "28345678"},            // a length of no mask
        {"28.345.678-9X", "J", "MS", "28.345.678-9X"},  // a letter the mask has not
        {"283456789", "J", "", "283456789"},            // no state
        {"283456789", "E", "MS", "283456789"},          // a foreign recipient
        {"28#345678-9", "J", "MS", "28#345678-9"},      // a character no registration holds
    };
    for (const auto& c : casos)
        EXPECT_EQ(inscricao(QString::fromUtf8(c.ie), QString::fromUtf8(c.tipo), QString::fromUtf8(c.uf)), QString::fromUtf8(c.texto))
            << c.ie << " " << c.uf;
    // A null registration gives an empty text rather than an error. QString compares null and
    // empty as equal, so either passes.
    EXPECT_EQ(inscricao(QVariant(), QStringLiteral("J"), QStringLiteral("MS")), QString());
    // DISTINCT counts a state once however many masks it has.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(DISTINCT uf) FROM tulva.mascara_inscricao")).toInt(), 27);
}

// A sister form one line higher and in one font: absolute lines move, item lines stay.
TEST(BlocoLeiaute, ASisterFormMovesItsLinesAndTakesOneFont)
{
    platform::MemDataset linha;
    linha.addField(QStringLiteral("NOME"), platform::FieldType::String, 20);
    linha.open();
    linha.append();
    linha.field(QStringLiteral("NOME")).setAsString(QStringLiteral("Cliente"));
    linha.post();
    // One absolute line and one item line, in two different fonts, so that both the move and the
    // font change show up in the result.
    const Bloco bloco = {
        {11, 2, normal, campo("NOME")},
        {item, 7, comp12, literal("item")},
    };
    const Bloco irma = bloco.deslocando(-1).comFonte(padrao);
    EstadoNota estado;
    estado.inicia(23);
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) { ImprimeBloco(p, irma, Contexto{linha, estado}); });
    EXPECT_EQ(TextoEm(pagina, 10, 2), QStringLiteral("Cliente"));
    EXPECT_EQ(TextoEm(pagina, 23, 7), QStringLiteral("item"));
    ASSERT_EQ(pagina.texts.size(), 2u);
    // The standard font adds no font entry to the text, so an empty set shows that normal and
    // comp12 were both replaced.
    EXPECT_TRUE(pagina.texts[0].fonts.empty());
    EXPECT_TRUE(pagina.texts[1].fonts.empty());
    EXPECT_EQ(bloco.campos()[0].linha.numero, 11) << "the form it came from unchanged";
}

// What the host's printer says becomes the library's printer's; a value it cannot take is
// refused, naming it.
TEST(ImpressoraDoHost, TheHostsSettingsBecomeTheLibrarysPrinter)
{
    ConfiguracaoImpressoraHost host;
    host.linhas = 64;
    host.colunas = 165;
    host.linhasPorPolegada = 8;
    host.caracteresPorPolegada = 20;
    host.gerenciador = false;
    host.porta = QStringLiteral("matricial-expedicao");
    host.copias = 2;
    host.previa = true;
    platform::MatrixPrinter p;
    // The host gives plain integers, while lines per inch and pitch are enumerations in the
    // library: 8 has to become Oito and 20 has to become S20cpp. A number without a counterpart
    // cannot be converted and throws.
    AplicaConfiguracaoHost(p, host);
    EXPECT_EQ(p.TamanhoQteLinhas, 64);
    EXPECT_EQ(p.TamanhoQteColunas, 165);
    EXPECT_EQ(p.TamanhoQteLPP, platform::LinesPerInch::Oito);
    EXPECT_EQ(p.FonteTamanhoPadrao, platform::Pitch::S20cpp);
    EXPECT_FALSE(p.UsaGerenciadorImpr);
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("matricial-expedicao"));
    EXPECT_EQ(p.NumerodeCopias, 2);
    EXPECT_TRUE(p.OpcoesPreview.Preview);

    // Only this value is changed from the accepted settings, so the refusal can come from nothing
    // else.
    host.linhasPorPolegada = 7;
    try {
        AplicaConfiguracaoHost(p, host);
        // Reached only if nothing was thrown; without it the test would pass silently when the
        // value is accepted.
        ADD_FAILURE() << "7 lines per inch taken";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("7 linhas por polegada"))) << e.message().toStdString();
    }
    // Put back to a usable value first, because EXPECT_THROW does not look at the message and a
    // leftover 7 would throw in place of the pitch of 11.
    host.linhasPorPolegada = 6;
    host.caracteresPorPolegada = 11;
    EXPECT_THROW(AplicaConfiguracaoHost(p, host), platform::Error);
}

} // namespace
