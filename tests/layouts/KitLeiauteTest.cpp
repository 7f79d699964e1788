// The layouts' kit: its text forms, nested routines and rules as tables of cases, the position
// tables placed on a real job, the form-number reservation on real PostgreSQL, the printed time.
#include "layouts/base/Bloco.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/NumeroFormulario.h"
#include "layouts/base/RotinasNota.h"

#include "frame/FrameTestSupport.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/printing/MatrixPrinter.h"
#include "support/TextoMatricial.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace tulva;
using namespace tulva::layouts;
using test::TextoEm;

namespace {

// What a few steps placed on a job's first page.
platform::MatrixPage Pagina(const std::function<void(platform::MatrixPrinter&)>& imprime)
{
    // The grid is 66 lines by 160 columns. The widest text placed in this file, a 143-character
    // piece at column 11, ends at column 153 and so fits.
    return test::PrimeiraPagina(66, 160, platform::Pitch::S20cpp, imprime);
}

// One expected text: where it starts on the page and what it says. The text is UTF-8 and is
// decoded only when compared, so accented literals can be written as they are.
struct Colocado {
    int linha, coluna;
    const char* texto;
};

void EsperaTextos(const platform::MatrixPage& pagina, const std::vector<Colocado>& esperados)
{
    // A count mismatch ends this helper before the loop indexes `pagina.texts` out of range. It
    // returns only from the helper, so the calling test still runs its remaining checks.
    ASSERT_EQ(pagina.texts.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pagina.texts[i].line, esperados[i].linha);
        EXPECT_EQ(pagina.texts[i].column, esperados[i].coluna);
        EXPECT_EQ(pagina.texts[i].text, QString::fromUtf8(esperados[i].texto));
    }
}

TEST(FormatosLeiaute, FloatToStrDocumentsAndCfops)
{
    // The decimal sign is a comma, thousands are not separated and no trailing zeros are kept:
    // 30.0 gives "30" and 1234567.89 gives "1234567,89".
    const struct { double valor; const char* texto; } numeros[] = {
        {12, "12"}, {12.5, "12,5"}, {0.125, "0,125"}, {-3, "-3"}, {0, "0"}, {1234567.89, "1234567,89"}, {30.0, "30"},
    };
    for (const auto& c : numeros) EXPECT_EQ(FloatToStr(c.valor), QString::fromUtf8(c.texto)) << c.valor;

    // A "J" number is cut into pieces of 2, 3, 3, 4 and 2 digits with fixed separators between
    // them. The seven digits of "4455566" fill 44, 555 and 66, and the last two pieces stay empty,
    // which leaves "/-" at the end. Type "E" returns the third argument instead.
    const struct { const char* digitos; const char* tipo; const char* texto; } documentos[] = {
        {"44555666000177", "J", "44.555.666/0001-77"},
        {"11122233344", "F", "111.222.333-44"},
        {"11122233344", "", "111.222.333-44"},   // anything but "J" is a person
        {"", "E", "00.000.000/0000-00"},          // the layout's text for a foreign recipient
        {"4455566", "J", "44.555.66/-"},           // a short number keeps its pieces short
    };
    for (const auto& c : documentos)
        EXPECT_EQ(Documento(QString::fromUtf8(c.digitos), QString::fromUtf8(c.tipo), QStringLiteral("00.000.000/0000-00")),
                  QString::fromUtf8(c.texto))
            << c.digitos << " " << c.tipo;

    // The code is trimmed, then a point goes after its first character and the rest is kept,
    // including a point of its own: "5102.1" becomes "5.102.1". An empty code still gets the
    // point.
    const struct { const char* codigo; const char* texto; } cfops[] = {
        {" 5101 ", "5.101"}, {"6109", "6.109"}, {"5102.1", "5.102.1"}, {"", "."},
    };
    for (const auto& c : cfops) EXPECT_EQ(Cfop(QString::fromUtf8(c.codigo)), QString::fromUtf8(c.texto)) << c.codigo;
}

// ImprimeObservacao(W, C): the lines joined, at most three pieces of W, each on a line of its own.
TEST(RotinasNota, ImprimeObservacaoPrintsAtMostThreePiecesAndNothingForAnEmptyText)
{
    // 3 x 143 + 71 = 500 characters. Each piece has its own letter, so a cut made one character
    // off would show up as a mixed line, and any "d" on the page would mean that the remainder was
    // printed.
    const QString quinhentos = QString(143, u'a') + QString(143, u'b') + QString(143, u'c') + QString(71, u'd');
    const struct {
        const char* nome;
        QString texto;
        std::vector<Colocado> colocados;
        // The current line and the count of item rows move together, by one for each piece
        // printed: three pieces take 30 to 33 and 2 to 5, while an empty text leaves both as they
        // were.
        int linhaDepois, linhasDepois;
    } casos[] = {
        {"500 characters: three pieces, the rest dropped", quinhentos,
         {{30, 11, ""}, {31, 11, ""}, {32, 11, ""}}, 33, 5},
        {"empty: nothing, nothing moves", QString(), {}, 30, 2},
        {"lines joined with one blank", QStringLiteral("Isento conforme\r\n  Decreto 1 "), {{30, 11, "Isento conforme Decreto 1"}}, 31, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoNota estado;
        estado.inicia(30);
        // Starting from 2 and not from zero shows that the routine adds to the rows already
        // counted instead of setting the count.
        estado.linhasItens = 2;
        const platform::MatrixPage pagina =
            Pagina([&](platform::MatrixPrinter& p) { ImprimeObservacao(p, estado, c.texto, 143, 11); });
        ASSERT_EQ(pagina.texts.size(), c.colocados.size());
        for (size_t i = 0; i < c.colocados.size(); ++i) {
            EXPECT_EQ(pagina.texts[i].line, c.colocados[i].linha);
            EXPECT_EQ(pagina.texts[i].column, 11);
        }
        EXPECT_EQ(estado.linha, c.linhaDepois);
        EXPECT_EQ(estado.linhasItens, c.linhasDepois);
    }
    // The long text is printed again from a fresh state, this time to check what each of the three
    // lines says.
    EstadoNota estado;
    estado.inicia(30);
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) { ImprimeObservacao(p, estado, quinhentos, 143, 11); });
    EXPECT_EQ(TextoEm(pagina, 30, 11), QString(143, u'a'));
    EXPECT_EQ(TextoEm(pagina, 31, 11), QString(143, u'b'));
    EXPECT_EQ(TextoEm(pagina, 32, 11), QString(143, u'c'));
}

// ImprimeTextoLinhas(C): a part a carriage return, the current line left on the last part.
TEST(RotinasNota, ImprimeTextoLinhasPrintsAPartALineAndStaysOnTheLastOne)
{
    const struct {
        const char* nome;
        const char* texto;
        std::vector<Colocado> colocados;
        int linhaDepois, linhasDepois;
    } casos[] = {
        {"A CR LF B: A, then B on the next line, which stays", "A\r\nB", {{26, 11, "A"}, {27, 11, "B"}}, 27, 6},
        {"no CR: whole on the current line", "Entregar na doca 3", {{26, 11, "Entregar na doca 3"}}, 26, 5},
        {"ending in CR: the line after it", "A\r", {{26, 11, "A"}}, 27, 6},
        {"two CRs", "A\r\nB\r\nC", {{26, 11, "A"}, {27, 11, "B"}, {28, 11, "C"}}, 28, 7},
        {"accents removed", "Horário às 7h\r\nsó", {{26, 11, "Horario as 7h"}, {27, 11, "so"}}, 27, 6},
        {"empty", "", {}, 26, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoNota estado;
        estado.inicia(26);
        estado.linhasItens = 5;
        const platform::MatrixPage pagina = Pagina(
            [&](platform::MatrixPrinter& p) { ImprimeTextoLinhas(p, estado, QString::fromUtf8(c.texto), 11); });
        EsperaTextos(pagina, c.colocados);
        EXPECT_EQ(estado.linha, c.linhaDepois);
        EXPECT_EQ(estado.linhasItens, c.linhasDepois);
    }
}

TEST(RotinasNota, SuframaFreightAndTheRowLimit)
{
    // Validity is measured against the note's issue date and not against today, so these cases
    // give the same answer whenever they run.
    const QDate emissao(2026, 3, 16);
    // The category, a code that is not blank and a validity date no earlier than the issue date
    // are all required. Each refused case breaks just one of them, and a null date counts as no
    // validity.
    const struct { const char* nome; bool categoria; const char* suframa; QDate validade; bool valida; } suframas[] = {
        {"valid on its validity date", true, "123456789", emissao, true},
        {"valid after it", true, "123456789", emissao.addDays(1), true},
        {"expired the day before", true, "123456789", emissao.addDays(-1), false},
        {"no code", true, "", emissao, false},
        {"a blank code", true, "   ", emissao, false},
        {"no validity", true, "123456789", QDate(), false},
        {"the category does not validate", false, "123456789", emissao, false},
    };
    for (const auto& c : suframas)
        EXPECT_EQ(SuframaValida(c.categoria, QString::fromUtf8(c.suframa), emissao, c.validade), c.valida) << c.nome;

    // The amount is printed when the company's flag is set or the type is 1. Otherwise zero goes
    // through the same mask, so the field reads "0,00" and is not left blank. The mask is written
    // with a comma for thousands and a point for decimals, but the output has them the other way
    // round: 1234.5 gives "1.234,50".
    const struct { bool imprime; int tipo; double frete; const char* texto; } fretes[] = {
        {false, 0, 150, "0,00"},   // no rule
        {false, 2, 150, "0,00"},
        {false, 1, 150, "150,00"}, // the rule puts it on the note
        {true, 0, 150, "150,00"},  // the company prints it
        {true, 2, 1234.5, "1.234,50"},
        {false, 1, 0, "0,00"},
    };
    for (const auto& c : fretes)
        EXPECT_EQ(FreteImpresso(c.imprime, c.tipo, c.frete, QStringLiteral("###,###,##0.00")), QString::fromUtf8(c.texto))
            << c.imprime << " " << c.tipo;

    // The limit is inclusive: 13 rows in 13 pass and the fourteenth is refused. The check reads
    // the row count kept in the state, which the printing routines above increase, so lines of
    // text use up the limit as well as items do.
    EstadoNota estado;
    estado.linhasItens = 13;
    EXPECT_NO_THROW(VerificaLimiteItens(estado, 13));
    estado.linhasItens = 14;
    try {
        VerificaLimiteItens(estado, 13);
        ADD_FAILURE() << "14 rows in 13";
    } catch (const NotaRecusada& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A nota possui mais itens que o permitido!"));
    }
    // Blanks go on the left up to the width, five of them for "40,00" in 10. A text already longer
    // than the width, here 12 characters, comes back whole and is never cut.
    EXPECT_EQ(PreencheBrancos(QStringLiteral("40,00"), 10), QStringLiteral("     40,00"));
    EXPECT_EQ(PreencheBrancos(QStringLiteral("1.234.567,00"), 10), QStringLiteral("1.234.567,00"));
}

// A block reads like its table: each line's content at its place, an item line at the current
// line, an empty content not placed, the fonts as given; a sister block changes its lines.
TEST(BlocoLeiaute, ABlockPlacesItsLinesAndASisterBlockChangesThem)
{
    platform::MemDataset linha;
    linha.addField(QStringLiteral("NOME_CLIENTE"), platform::FieldType::String, 100);
    linha.addField(QStringLiteral("TIPO_PESSOA"), platform::FieldType::String, 1);
    linha.addField(QStringLiteral("CGC_CLIENTE"), platform::FieldType::String, 20);
    linha.addField(QStringLiteral("TOTAL_ITEM"), platform::FieldType::Float);
    linha.addField(QStringLiteral("DATA_EMISSAO"), platform::FieldType::Date);
    linha.addField(QStringLiteral("QUANTIDADE_VOLUMES"), platform::FieldType::Float);
    linha.open();
    linha.append();
    linha.field(QStringLiteral("NOME_CLIENTE")).setAsString(QStringLiteral("9101 - Mercado Norte Ltda"));
    linha.field(QStringLiteral("TIPO_PESSOA")).setAsString(QStringLiteral("J"));
    linha.field(QStringLiteral("CGC_CLIENTE")).setAsString(QStringLiteral("44555666000177"));
    linha.field(QStringLiteral("TOTAL_ITEM")).setAsFloat(10000);
    linha.field(QStringLiteral("DATA_EMISSAO")).setAsDate(QDate(2026, 3, 16));
    linha.field(QStringLiteral("QUANTIDADE_VOLUMES")).setAsFloat(0);
    linha.post();

    const Bloco bloco = {
        {4,    128, expandido, numeroFormulario("000000")},
        {12,   1,   padrao,    campo("NOME_CLIENTE", corte(11))},
        {12,   96,  padrao,    documento("CGC_CLIENTE", "00.000.000/0000-00")},
        {12,   138, padrao,    campo("DATA_EMISSAO")},
        {item, 127, padrao,    mascara("TOTAL_ITEM", "###,###,##0.00", retRec(10))},
        {item, 145, padrao,    quando(semSuframa, literal("12,0"))},
        {50,   11,  padrao,    quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
        {51,   23,  padrao,    literal("Pedido No. - ") + texto("PEDIDO")},
        {16,   96,  padrao,    quando(estrangeiro, literal("ISENTO"), literal("04.123.456-1"))},
    };
    EstadoNota estado;
    estado.inicia(22);
    estado.textos.insert(QStringLiteral("PEDIDO"), QStringLiteral("65010"));
    const Contexto contexto{linha, estado, 7001};
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) { ImprimeBloco(p, bloco, contexto); });
    EsperaTextos(pagina, {{4, 128, "007001"}, {12, 1, "9101 - Merc"}, {12, 96, "44.555.666/0001-77"}, {12, 138, "16/03/2026"},
                          {22, 127, " 10.000,00"}, {22, 145, "12,0"}, {51, 23, "Pedido No. - 65010"}, {16, 96, "04.123.456-1"}});
    // Indexes 0 and 1 are the block's first two entries, because texts keep the order of the
    // table. `padrao` shows up as an empty set of fonts.
    EXPECT_EQ(pagina.texts[0].fonts, expandido);
    EXPECT_TRUE(pagina.texts[1].fonts.empty());

    // A SUFRAMA note drops the rate; a foreign recipient gets the layout's texts.
    estado.suframa = true;
    // The same `contexto` is used for every print in this test. It sees this edit and the SUFRAMA
    // flag set above because it refers to the row and the state and holds no copies, so both must
    // outlive it.
    linha.edit();
    linha.field(QStringLiteral("TIPO_PESSOA")).setAsString(QStringLiteral("E"));
    linha.post();
    const platform::MatrixPage estrangeira = Pagina([&](platform::MatrixPrinter& p) { ImprimeBloco(p, bloco, contexto); });
    // The row still holds the 14 digits of the document; the type "E" alone makes the layout's
    // text replace them.
    EXPECT_EQ(TextoEm(estrangeira, 12, 96), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(TextoEm(estrangeira, 16, 96), QStringLiteral("ISENTO"));
    EXPECT_EQ(TextoEm(estrangeira, 22, 145), QString());

    // The sister form: a line changed in place, one removed, one added.
    const Bloco irma = bloco.trocando({
        {12, 1,  padrao, campo("NOME_CLIENTE", corte(4))},
        {51, 23, padrao, {}},
        {53, 1,  padrao, literal("Obrigado")},
    });
    // Entries are matched by line and column: 12/1 exists and is replaced, 51/23 comes with empty
    // content and is removed, 53/1 matches nothing and is added.
    const platform::MatrixPage outra = Pagina([&](platform::MatrixPrinter& p) { ImprimeBloco(p, irma, contexto); });
    EXPECT_EQ(TextoEm(outra, 12, 1), QStringLiteral("9101"));
    EXPECT_EQ(TextoEm(outra, 51, 23), QString());
    EXPECT_EQ(TextoEm(outra, 53, 1), QStringLiteral("Obrigado"));
    // One entry removed and one added leave the total at nine, so a removed entry really leaves
    // the block and does not stay behind as an empty one.
    EXPECT_EQ(irma.campos().size(), bloco.campos().size());

    // Fields moved by the places they stand on here: a field goes where another moved from (the
    // date to 96, the document from 96 to 100), one changes line, the rest stay.
    const Bloco movido = bloco.movendo({{12, 96, 12, 100}, {12, 138, 12, 96}, {51, 23, 52, 30}});
    const platform::MatrixPage terceira = Pagina([&](platform::MatrixPrinter& p) { ImprimeBloco(p, movido, contexto); });
    EXPECT_EQ(TextoEm(terceira, 12, 96), QStringLiteral("16/03/2026"));
    // The row and the state are still those of the foreign SUFRAMA note, so the moved document is
    // compared with the text that print had at column 96, not with the formatted digits of the
    // first page.
    EXPECT_EQ(TextoEm(terceira, 12, 100), TextoEm(estrangeira, 12, 96));
    EXPECT_EQ(TextoEm(terceira, 12, 138), QString());
    EXPECT_EQ(TextoEm(terceira, 51, 23), QString());
    EXPECT_EQ(TextoEm(terceira, 52, 30), QStringLiteral("Pedido No. - 65010"));
    EXPECT_EQ(TextoEm(terceira, 4, 128), QStringLiteral("007001"));
    EXPECT_EQ(movido.campos().size(), bloco.campos().size());
}

// Works on real rows: company 901 is put back to 7000 before each test, while 902 stays at 999999
// because nothing here updates it. Company 903 is given no row, for the refusal case.
class NumeroFormulario : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Runs once for the suite on a session of its own. The conflict clause lets the tests run
        // again on a database that already has these rows.
        auto banco = test::SessaoPreparada(1);
        banco->execute(QStringLiteral("INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) "
                                      "VALUES (901, 7000), (902, 999999) ON CONFLICT (codigo_empresa) DO NOTHING"));
    }
    void SetUp() override
    {
        banco = test::SessaoPreparada(1);
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 7000 WHERE codigo_empresa = 901"));
    }
    std::unique_ptr<platform::Connection> banco;
};

TEST_F(NumeroFormulario, TheNextNumberOfTheCompanysRowWhichAnotherSessionWaitsFor)
{
    {
        platform::Transaction unidade(*banco);
        // Reserving locks the row and returns the next number but does not write it; recording it
        // is up to the caller. That is why this unit, which ends without a commit, leaves 7001 to
        // be reserved again further down.
        EXPECT_EQ(ReservaNumeroFormulario(*banco, 901), 7001);
        // 999999 + 1 is 1000000, which the flag skips, giving 1000001. The next call, without the
        // flag, gets 1000000 from the same row, since the first call recorded nothing.
        EXPECT_EQ(ReservaNumeroFormulario(*banco, 902, true), 1000001) << "a number ending in six zeros skipped";
        EXPECT_EQ(ReservaNumeroFormulario(*banco, 902), 1000000);
        try {
            ReservaNumeroFormulario(*banco, 903);
            ADD_FAILURE() << "a company without a sequence row";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Empresa sem sequência de formulário cadastrada."));
        }
    }
    // PostgreSQL holds a row lock until the transaction ends. With no open transaction the lock
    // would be gone as soon as the statement finished, and two sessions could take the same
    // number.
    EXPECT_THROW(ReservaNumeroFormulario(*banco, 901), platform::Error) << "never outside a unit";

    // Session one reserves 7001 and holds the row until its unit ends; session two waits, then
    // reads the number session one recorded and takes the next.
    platform::Transaction primeira(*banco);
    ASSERT_EQ(ReservaNumeroFormulario(*banco, 901), 7001);
    // A session never waits for its own locks, so a second connection is needed. Its process id is
    // read before the thread starts, because from then until the join the connection belongs to
    // the thread.
    auto outra = test::SessaoPreparada(1);
    const int pid = outra->scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    // Atomic because the main thread reads it while the other may still be running; zero means
    // that no number has been obtained yet. `falha` is a plain string and is read only after the
    // join.
    std::atomic<double> segunda{0};
    std::string falha;
    // An exception leaving the thread function would terminate the whole test program, so its text
    // is kept and checked after the join.
    std::thread t([&] {
        try {
            platform::Transaction unidade(*outra);
            segunda = ReservaNumeroFormulario(*outra, 901);
            unidade.commit();
        } catch (const std::exception& e) {
            falha = e.what();
        }
    });
    QElapsedTimer relogio;
    relogio.start();
    bool esperando = false;
    // Waits until the server itself reports an ungranted lock for the second session, instead of
    // trusting a fixed pause. The query runs on the first session, whose open unit keeps the row
    // locked. It gives up after 60 seconds.
    while (!esperando && relogio.elapsed() < 60000) {
        esperando = banco->scalar(QStringLiteral("SELECT count(*) FROM pg_locks WHERE pid = :p AND NOT granted"),
                                  {{QStringLiteral("p"), pid}}).toInt() > 0;
        if (!esperando) QThread::msleep(20);
    }
    // Not an ASSERT: returning here would destroy a thread that has not been joined, which ends
    // the program.
    EXPECT_TRUE(esperando) << "the second session waits for the row";
    EXPECT_EQ(segunda.load(), 0);
    // The number must be recorded before the commit releases the row. The waiting session then
    // reads 7001 and takes 7002; without this update it would read 7000 and reserve 7001 a second
    // time.
    banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 7001 WHERE codigo_empresa = 901"));
    primeira.commit();
    t.join();
    EXPECT_EQ(falha, "");
    EXPECT_EQ(segunda.load(), 7002);
}

TEST(HoraImpressa, TheServersClockUnlessATestFixedIt)
{
    auto banco = test::SessaoPreparada(1);
    const QDateTime servidor = banco->scalar(QStringLiteral("SELECT localtimestamp(0)")).toDateTime();
    // The two readings are separate queries, so up to a minute between them is accepted.
    EXPECT_LE(std::abs(HoraImpressa(*banco).secsTo(servidor)), 60);
    {
        const HoraImpressaFixa fixa(QDateTime(QDate(2026, 3, 16), QTime(10, 30)));
        EXPECT_EQ(HoraImpressa(*banco), QDateTime(QDate(2026, 3, 16), QTime(10, 30)));
    }
    // The fixed time lasts only as long as the `fixa` object; once its scope closes, the server's
    // clock is back.
    EXPECT_LE(std::abs(HoraImpressa(*banco).secsTo(servidor)), 60);
}

// HoraLocal is the workstation's clock, not the server's: with the session's time zone twelve
// hours away from the workstation's, the server's reading is hours off and the local one is not;
// the fixed clock answers both, moving on by its step at every read.
TEST(HoraImpressa, TheWorkstationsClockForTheFormsThatPrintIt)
{
    auto banco = test::SessaoPreparada(1);
    const int desvio = QDateTime::currentDateTime().offsetFromUtc() / 3600;
    // Twelve hours are added or taken away depending on the sign, which keeps the result within
    // the range of real offsets: -3 gives 9, 0 gives 12 and 2 gives -10.
    const int longe = desvio <= 0 ? desvio + 12 : desvio - 12;
    banco->execute(QStringLiteral("SET TIME ZONE %1").arg(longe));
    // A second of margin on each side, so that a reading cut to whole seconds would still fall
    // inside the window.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime local = HoraLocal();
    const QDateTime depois = QDateTime::currentDateTime().addSecs(1);
    EXPECT_LE(antes, local);
    EXPECT_LE(local, depois);
    // The zones are twelve hours apart; asking for only five leaves ample room while still ruling
    // out that both readings come from the same clock.
    EXPECT_GE(std::abs(HoraImpressa(*banco).secsTo(local)), 5 * 3600);
    {
        const HoraImpressaFixa fixa(QDateTime(QDate(2026, 3, 16), QTime(10, 30)), 60);
        // The first read returns the starting time and each read then moves the clock on by 60
        // seconds, whichever function makes it. The order of these three checks therefore matters:
        // 10:30, 10:31, 10:32.
        EXPECT_EQ(HoraLocal(), QDateTime(QDate(2026, 3, 16), QTime(10, 30)));
        EXPECT_EQ(HoraImpressa(*banco), QDateTime(QDate(2026, 3, 16), QTime(10, 31)));
        EXPECT_EQ(HoraLocal(), QDateTime(QDate(2026, 3, 16), QTime(10, 32)));
    }
    EXPECT_LE(std::abs(HoraLocal().secsTo(QDateTime::currentDateTime())), 60);
    // Puts the session back on its default time zone, undoing the shift made at the start of the
    // test.
    banco->execute(QStringLiteral("RESET TIME ZONE"));
}

} // namespace
