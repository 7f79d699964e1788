// The console's search as data to data: the field condition of every tab, field and operator,
// the period's days, the situations of the notes tab, and the condition in both branches of the
// Multi CT-e union.
#include "entry_notes/list/ConsultasConsoleEntrada.h"
#include "entry_notes/list/PesquisaNotaEntrada.h"
#include "frame/TrechoSQL.h"
#include "platform/Error.h"
#include "platform/Sql.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::entry_notes::list;

namespace {

constexpr AbaConsole kNotas = AbaConsole::NotasEntrada;
constexpr AbaConsole kImportacao = AbaConsole::ImportacaoXML;
constexpr AbaConsole kMulti = AbaConsole::MultiCTe;

// The fragment and the bound value are compared apart. A fragment starts with " AND " and ends
// with a space, so it can follow conditions that a query already has, and it names the columns by
// the aliases of its tab's query.
TEST(PesquisaNotaEntrada, EachTabFieldAndOperatorGivesItsConditionAndBoundValue)
{
    // Written out instead of taken from ParametroPesquisa(), so a changed parameter name makes the
    // whole table fail.
    const QString p = QStringLiteral(":valor_pesquisa");
    // Numbers are trimmed and read with a point for thousands and a comma for decimals: "1.001,5"
    // is bound as 1001.5. A LIKE binds text with the wildcard in the value, not in the SQL:
    // "Finalizado" with "0001-60" loses the hyphen and becomes "%000160".
    const struct {
        AbaConsole aba;
        int campo;
        const char* operador;
        const char* texto;
        QString trecho;
        QVariant valor;
    } casos[] = {
        // Numbers compare as numbers, typed the way users type them.
        {kNotas, Documento, "=", " 1001 ", " AND N.NOTA_ENTRADA = " + p + " ", 1001.0},
        {kNotas, Documento, ">=", "1.001,5", " AND N.NOTA_ENTRADA >= " + p + " ", 1001.5},
        {kImportacao, Documento, "<", "7105", " AND MDE.NNF < " + p + " ", 7105.0},
        {kMulti, Documento, "<>", "2016", " AND I.CTE_NUMERO <> " + p + " ", 2016.0},
        // ... and a LIKE matches their text, with the operator's wildcards.
        {kNotas, Documento, "Contendo", "00", " AND CAST(N.NOTA_ENTRADA AS text) LIKE " + p + " ", "%00%"},
        {kImportacao, Documento, "Iniciado", "71", " AND CAST(MDE.NNF AS text) LIKE " + p + " ", "71%"},
        {kMulti, Documento, "Finalizado", "16", " AND CAST(I.CTE_NUMERO AS text) LIKE " + p + " ", "%16"},
        // The key and the CNPJ keep their digits alone, as text.
        {kNotas, ChaveAcesso, "=", "5026-1222.8100 0113", " AND N.CHAVE_ACESSO_NFE = " + p + " ", "5026122281000113"},
        {kImportacao, ChaveAcesso, "Iniciado", "35 2612", " AND MDE.CHAVE LIKE " + p + " ", "352612%"},
        {kMulti, ChaveAcesso, "Contendo", "2282-0002", " AND I.CTE_CHAVE_ACESSO LIKE " + p + " ", "%22820002%"},
        {kNotas, CnpjEmitente, "=", "22.810.001/0001-34", " AND COALESCE(F.CGC, C.CGC) = " + p + " ", "22810001000134"},
        {kImportacao, CnpjEmitente, "Finalizado", "0001-60", " AND MDE.CNPJ_EMITENTE LIKE " + p + " ", "%000160"},
        {kMulti, CnpjEmitente, "=", "22820002000160", " AND C.CGC = " + p + " ", "22820002000160"},
        // The supplier or customer code.
        {kNotas, CodigoEmitente, "=", "4081",
         " AND CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END = " + p + " ", 4081.0},
        {kImportacao, CodigoEmitente, ">", "4000", " AND COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) > " + p + " ", 4000.0},
        {kMulti, CodigoEmitente, "Contendo", "408",
         " AND CAST(CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END AS text) LIKE " + p + " ", "%408%"},
        // The name: the text as typed (upper case), "=" exact.
        {kNotas, NomeEmitente, "Contendo", "PANTANAL",
         " AND CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END LIKE " + p + " ", "%PANTANAL%"},
        {kImportacao, NomeEmitente, "=", "Insumos Pantanal Ltda", " AND MDE.NOME_EMITENTE = " + p + " ", "Insumos Pantanal Ltda"},
        {kMulti, NomeEmitente, "<=", "M", " AND CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END <= " + p + " ", "M"},
    };
    for (const auto& c : casos) {
        const CondicaoPesquisa r = MontaCondicao(c.aba, c.campo, QString::fromUtf8(c.operador), QString::fromUtf8(c.texto));
        // The label goes into each message because the loop sets no trace; the tab appears as its
        // enum number.
        const std::string caso = std::to_string(int(c.aba)) + "/" + std::to_string(c.campo) + " " + c.operador + " " + c.texto;
        EXPECT_TRUE(r.recusa.isEmpty()) << caso << ": " << r.recusa.toStdString();
        EXPECT_EQ(r.trecho, c.trecho) << caso;
        EXPECT_EQ(r.valor, c.valor) << caso << ": " << r.valor.toString().toStdString();
    }
}

// Three of the operators compare text and could carry "12A". The refusal must still come, since it
// depends on the field, and it must leave no fragment that could be run.
TEST(PesquisaNotaEntrada, ANumberFieldRefusesATextThatIsNoNumberUnderEveryOperator)
{
    for (const QString& operador : OperadoresPesquisa())
        for (const int campo : {int(Documento), int(CodigoEmitente)})
            for (const AbaConsole aba : {kNotas, kImportacao, kMulti}) {
                const CondicaoPesquisa r = MontaCondicao(aba, campo, operador, QStringLiteral("12A"));
                EXPECT_TRUE(r.trecho.isEmpty()) << operador.toStdString();
                // The list is indexed by the field's number, so it must keep the order of the
                // field constants for the message to name the right field.
                EXPECT_EQ(r.recusa, QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"%1\".")
                                        .arg(CamposPesquisa().at(campo)))
                    << operador.toStdString();
            }
}

// Three outcomes are kept apart: nothing to search gives an empty result, an unsuitable text gives
// recusa, and a field or operator outside the lists raises an error.
TEST(PesquisaNotaEntrada, AnEmptyTextGivesNoConditionAndAnUnknownFieldOrOperatorIsRefused)
{
    for (const char* texto : {"", "   "}) {
        const CondicaoPesquisa r = MontaCondicao(kNotas, Documento, QStringLiteral("="), QString::fromLatin1(texto));
        EXPECT_TRUE(r.trecho.isEmpty());
        EXPECT_TRUE(r.recusa.isEmpty());
        // Without a fragment there is no placeholder, so the value must stay invalid and not
        // become an empty text to bind.
        EXPECT_FALSE(r.valor.isValid());
    }
    // 5 and -1 lie just outside the five fields, 0 to 4. A combo box without a selection reports
    // -1.
    EXPECT_THROW(MontaCondicao(kNotas, 5, QStringLiteral("="), QStringLiteral("1")), platform::Error);
    EXPECT_THROW(MontaCondicao(kNotas, -1, QStringLiteral("="), QStringLiteral("1")), platform::Error);
    // An operator that is no item of the box never reaches the SQL.
    EXPECT_THROW(MontaCondicao(kNotas, NomeEmitente, QStringLiteral("= 1 OR 1 ="), QStringLiteral("X")), platform::Error);
}

TEST(PesquisaNotaEntrada, AValueNeverBecomesSql)
{
    // The quotes arrive in the bound value as typed, neither escaped nor removed, while the
    // fragment holds just the placeholder.
    const CondicaoPesquisa r = MontaCondicao(kNotas, NomeEmitente, QStringLiteral("="), QStringLiteral("X' OR '1'='1"));
    EXPECT_FALSE(r.trecho.contains(u'\''));
    EXPECT_EQ(r.valor, QVariant(QStringLiteral("X' OR '1'='1")));
}

// Each branch of a union filters its own rows. A condition in one branch alone would let all rows
// of the other through.
TEST(PesquisaNotaEntrada, TheConditionStandsInBothBranchesOfTheMultiCteUnionAndOnceElsewhere)
{
    const CondicaoPesquisa r = MontaCondicao(kMulti, ChaveAcesso, QStringLiteral("="), QStringLiteral("1"));
    // The same fragment replaces both marks, so each branch has to offer the aliases that the
    // fragments of this tab use: I, N, F and C.
    const QString multi = frame::SubstituiSQL(SqlMultiCTE(), MarcaFiltro(), r.trecho);
    EXPECT_EQ(multi.count(r.trecho), 2);
    EXPECT_FALSE(multi.contains(MarcaFiltro()));
    // Each branch has its own occurrence, before the union and after it.
    const qsizetype uniao = multi.indexOf(QStringLiteral("UNION ALL"));
    EXPECT_LT(multi.indexOf(r.trecho), uniao);
    EXPECT_GT(multi.lastIndexOf(r.trecho), uniao);
    // One parameter name, bound once for both places.
    int vezes = 0;
    // Compared without regard to case. The test leaves open whether parseSql lists a repeated name
    // once or twice, hence at least one.
    for (const QString& nome : platform::parseSql(multi).names) vezes += nome.compare(ParametroPesquisa(), Qt::CaseInsensitive) == 0;
    EXPECT_GE(vezes, 1);
    for (const QString& sql : {SqlNotaEntrada(), SqlImportaXML()})
        EXPECT_EQ(frame::SubstituiSQL(sql, MarcaFiltro(), r.trecho).count(r.trecho), 1);
}

TEST(PesquisaNotaEntrada, APeriodEditThatIsNoDateCountsAsToday)
{
    // Today is passed in and not read from the clock, so the fallback can be compared with a fixed
    // day.
    const QDate hoje(2026, 12, 28);
    EXPECT_EQ(DiaDoPeriodo(QStringLiteral("01/12/2026"), hoje), QDate(2026, 12, 1));
    // Blanks around the date are dropped, and 29 February is accepted because 2024 is a leap year.
    EXPECT_EQ(DiaDoPeriodo(QStringLiteral(" 29/02/2024 "), hoje), QDate(2024, 2, 29));
    // "31/02/2026" has the right form but names no day, "2026-12-01" is a day in the wrong form,
    // and the blanks with slashes are an edit mask left empty. Each gives 28/12/2026 and not an
    // invalid date.
    for (const char* texto : {"", "  /  /    ", "31/02/2026", "2026-12-01", "hoje"})
        EXPECT_EQ(DiaDoPeriodo(QString::fromLatin1(texto), hoje), hoje) << texto;
}

TEST(PesquisaNotaEntrada, AKeySearchTakesEverySituationAndNoPeriodElseTheBoxesSay)
{
    CaixasSituacao caixas; // the default view: Abertas, Divergentes, Advertências, Ag. Análise, Analisado
    const QVariantMap padrao = ParametrosNotasEntrada(Documento, QStringLiteral("1001"), caixas);
    // The switches are numbers, 0 or 1, while the situations go as the texts "S" and "N".
    EXPECT_EQ(padrao.value("ELIMINAR_FILTRO_DATA"), 0);
    EXPECT_EQ(padrao.value("CHAVE"), 0);
    // Pairs each parameter with its answer in the default view. The key search below reuses the
    // names alone and expects "S" for each.
    const std::pair<const char*, const char*> esperados[] = {{"ABERTA", "S"},     {"DIVERGENTE", "S"}, {"FECHADA", "N"},
                                                             {"ADVERTENCIA", "S"}, {"CANCELADA", "N"},  {"DENEGADA", "N"},
                                                             {"AG_ANALISE", "S"},  {"ANALISADO", "S"}};
    for (const auto& [nome, valor] : esperados) EXPECT_EQ(padrao.value(nome).toString(), QString(valor)) << nome;

    // One box goes off and another on, which shows that these parameters follow their own boxes
    // and not a fixed view.
    caixas.abertas = false;
    caixas.fechadas = true;
    const QVariantMap marcadas = ParametrosNotasEntrada(NomeEmitente, {}, caixas);
    EXPECT_EQ(marcadas.value("ABERTA").toString(), QString("N"));
    EXPECT_EQ(marcadas.value("FECHADA").toString(), QString("S"));

    // A key typed: every situation, whatever the boxes, and no period; an empty key is no key search.
    const CaixasSituacao nenhuma{false, false, false, false, false, false, false, false};
    // With every box off, an "S" can only come from the key. The mere start of a key is enough.
    const QVariantMap chave = ParametrosNotasEntrada(ChaveAcesso, QStringLiteral("5026"), nenhuma);
    EXPECT_EQ(chave.value("ELIMINAR_FILTRO_DATA"), 1);
    for (const auto& [nome, valor] : esperados) EXPECT_EQ(chave.value(nome).toString(), QString("S")) << nome;
    // Blanks count as empty. If the field alone lifted the limits, choosing the key without typing
    // one would list every note of every date.
    EXPECT_EQ(ParametrosNotasEntrada(ChaveAcesso, QStringLiteral("  "), nenhuma).value("ELIMINAR_FILTRO_DATA"), 0);
    // Both parts are needed, the key field and a text; the same "1" under the document field is no
    // key search.
    EXPECT_TRUE(BuscaPorChave(ChaveAcesso, QStringLiteral("1")));
    EXPECT_FALSE(BuscaPorChave(Documento, QStringLiteral("1")));
}

} // namespace
