// Optional SQL blocks and grid ordering: the text editing, and the edited text on the server.
#include "frame/TrechoSQL.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace tulva::frame;

namespace {

const QString kDesligado = QStringLiteral(
    "SELECT n::numeric AS n\n"
    "  FROM generate_series(1, 10) n\n"
    " WHERE 1 = 1\n"
    "/*MINIMO(R)\n"
    "   AND n >= :minimo /* a comment of its own inside the block */\n"
    "MINIMO(R)*/\n"
    "/*MAXIMO(I)*/ AND n <= :maximo::int /*MAXIMO(F)*/");

TEST(AtivaTrechoSQL, SwitchesMarkersAndLeavesColonsAlone)
{
    const QString ligado = AtivaTrechoSQL(kDesligado, {QStringLiteral("MINIMO")}, true);
    EXPECT_TRUE(ligado.contains(QStringLiteral("/*MINIMO(I)*/\n   AND n >= :minimo")));
    EXPECT_TRUE(ligado.contains(QStringLiteral("inside the block */\n/*MINIMO(F)*/")));
    EXPECT_TRUE(ligado.contains(QStringLiteral(":maximo::int")));
    EXPECT_TRUE(ligado.contains(QStringLiteral("n::numeric")));
    // Off again gives the text back; so does switching on what is on.
    EXPECT_EQ(AtivaTrechoSQL(ligado, {QStringLiteral("minimo")}, false), kDesligado);
    EXPECT_EQ(AtivaTrechoSQL(ligado, {QStringLiteral("MINIMO")}, true), ligado);
    // Several names at once, unknown names ignored, any number of switches.
    QString texto = kDesligado;
    for (int i = 0; i < 3; ++i) {
        texto = AtivaTrechoSQL(texto, {QStringLiteral("MINIMO"), QStringLiteral("MAXIMO"), QStringLiteral("NADA")}, i % 2 == 0);
    }
    EXPECT_EQ(texto, AtivaTrechoSQL(kDesligado, {QStringLiteral("MINIMO"), QStringLiteral("MAXIMO")}, true));
    EXPECT_TRUE(AtivaTrechoSQL(kDesligado, {QStringLiteral("MAXIMO")}, false).contains(QStringLiteral("/*MAXIMO(R) AND n <= :maximo::int MAXIMO(R)*/")));
}

TEST(AtivaTrechoSQL, WorksOnTheLinesOfAQuery)
{
    QStringList linhas = kDesligado.split(u'\n');
    AtivaTrechoSQL(linhas, {QStringLiteral("MINIMO")}, true);
    EXPECT_EQ(linhas.join(u'\n'), AtivaTrechoSQL(kDesligado, {QStringLiteral("MINIMO")}, true));
}

TEST(AtivaTrechoSQL, TheServerRunsOnlyTheLiveBlocks)
{
    auto banco = tulva::test::SessaoPreparada();
    const tulva::platform::Params parametros{{QStringLiteral("minimo"), 4}, {QStringLiteral("maximo"), 6}};
    // MINIMO off: its parameter sits in a comment (with a comment nested in it) and is not bound.
    EXPECT_EQ(banco->exec(kDesligado, parametros).rowCount(), 6);
    const QString ligado = AtivaTrechoSQL(kDesligado, {QStringLiteral("MINIMO")}, true);
    EXPECT_EQ(banco->exec(ligado, parametros).rowCount(), 3);
    const QString soMinimo = AtivaTrechoSQL(ligado, {QStringLiteral("MAXIMO")}, false);
    EXPECT_EQ(banco->exec(soMinimo, parametros).rowCount(), 7);
}

TEST(OrdenaPorColuna, CutsAtTheMarkerOrWrapsAndQuotesAKnownColumn)
{
    const QStringList colunas{QStringLiteral("codigo"), QStringLiteral("razao_social")};
    const QString semMarca = QStringLiteral("SELECT codigo, razao_social FROM t");
    EXPECT_EQ(OrdenaPorColuna(semMarca, QStringLiteral("RAZAO_SOCIAL"), colunas),
              QStringLiteral("SELECT * FROM (SELECT codigo, razao_social FROM t) X\n/* Clausula ORDER BY */\nORDER BY \"razao_social\""));
    const QString comMarca = QStringLiteral("SELECT * FROM t\n/* Clausula ORDER BY */\nORDER BY 1");
    EXPECT_EQ(OrdenaPorColuna(comMarca, QStringLiteral("codigo"), colunas),
              QStringLiteral("SELECT * FROM t\n/* Clausula ORDER BY */\nORDER BY \"codigo\""));
    for (const QString& ruim : {QStringLiteral("codigo; DROP TABLE t"), QStringLiteral("\"codigo\""), QStringLiteral("outra"), QString()})
        EXPECT_THROW(OrdenaPorColuna(comMarca, ruim, colunas), tulva::platform::Error) << ruim.toStdString();
    // A list with a marker of its own: cut there on every click, the frame's marker never added.
    const QString marcaT = QStringLiteral("/* Clausula ORDER BY T */");
    const QString umaVez = OrdenaPorColuna(semMarca, QStringLiteral("codigo"), colunas, marcaT);
    EXPECT_EQ(umaVez, QStringLiteral("SELECT * FROM (SELECT codigo, razao_social FROM t) X\n/* Clausula ORDER BY T */\nORDER BY \"codigo\""));
    EXPECT_EQ(OrdenaPorColuna(umaVez, QStringLiteral("razao_social"), colunas, marcaT),
              QStringLiteral("SELECT * FROM (SELECT codigo, razao_social FROM t) X\n/* Clausula ORDER BY T */\nORDER BY \"razao_social\""));
}

TEST(InverteOrdemColuna, AscendingFirstThenDescendingOnTheSameColumn)
{
    const QStringList colunas{QStringLiteral("n"), QStringLiteral("m")};
    const QString base = QStringLiteral("SELECT n, 10 - n AS m FROM generate_series(1, 3) n");
    const QString asc = InverteOrdemColuna(base, QStringLiteral("n"), colunas);
    EXPECT_TRUE(asc.endsWith(QStringLiteral("ORDER BY \"n\" ASC /* ORDER ASC */")));
    const QString desc = InverteOrdemColuna(asc, QStringLiteral("n"), colunas);
    EXPECT_TRUE(desc.endsWith(QStringLiteral("ORDER BY \"n\" DESC /* ORDER DESC */")));
    EXPECT_EQ(InverteOrdemColuna(desc, QStringLiteral("n"), colunas), asc);
    EXPECT_TRUE(InverteOrdemColuna(asc, QStringLiteral("m"), colunas).endsWith(QStringLiteral("ORDER BY \"m\" ASC /* ORDER ASC */")));

    auto banco = tulva::test::SessaoPreparada();
    EXPECT_EQ(banco->scalar(desc).toInt(), 3);
    EXPECT_EQ(banco->scalar(asc).toInt(), 1);
}

// The one check every lookup makes (the frame's and tulvacob's): a column of the query, named as
// the query names it, and an operator of the list; anything else never reaches the SQL.
TEST(ChecagemPesquisa, AColumnOfTheQueryAndAnOperatorOfTheList)
{
    const QStringList colunas{"Código", "Nome", "a\"b"};
    const struct { const char* digitada; const char* nome; } aceitas[] = {
        {"Nome", "Nome"}, {" nome ", "Nome"}, {"CÓDIGO", "Código"},
    };
    for (const auto& c : aceitas) EXPECT_EQ(ColunaDaConsulta(c.digitada, colunas), QString(c.nome)) << c.digitada;
    // A name the query does not have, and one with a quote that could close the quoted name.
    for (const char* recusada : {"Limite", "", "Nome\" OR 1=1 --", "a\"b"})
        EXPECT_THROW(ColunaDaConsulta(recusada, colunas), tulva::platform::Error) << recusada;

    for (const QString& o : OperadoresPesquisa()) EXPECT_NO_THROW(VerificaOperadorPesquisa(o)) << o.toStdString();
    EXPECT_EQ(OperadoresPesquisa().size(), 9);
    for (const char* recusado : {"", "LIKE", "= 1 OR", "contendo", "!="})
        EXPECT_THROW(VerificaOperadorPesquisa(recusado), tulva::platform::Error) << recusado;
    EXPECT_TRUE(OperadorLike("Iniciado") && OperadorLike("Finalizado") && OperadorLike("Contendo"));
    EXPECT_FALSE(OperadorLike("="));

    // The condition takes the query's spelling of the column.
    const CondicaoPesquisa c = MontaCondicaoPesquisa("nome", colunas, tulva::platform::FieldType::String, "=", "x");
    EXPECT_EQ(c.sql, QString("WHERE upper(\"Nome\"::text) = upper(CAST(:p_pesquisa_valor AS text))"));
}

TEST(TrechoSQL, APieceTakesEveryPlaceOfItsMarkerAndIsNeverSearchedAgain)
{
    const QString uniao = "SELECT a FROM x WHERE 1 = 1 /*FILTRO*/ UNION ALL SELECT a FROM y WHERE 1 = 1 /*FILTRO*/ ORDER BY 1";
    EXPECT_EQ(SubstituiSQL(uniao, "/*FILTRO*/", " AND a = :v "),
              QString("SELECT a FROM x WHERE 1 = 1  AND a = :v  UNION ALL SELECT a FROM y WHERE 1 = 1  AND a = :v  ORDER BY 1"));
    // A piece that holds the marker is put in once per place, not again inside itself.
    EXPECT_EQ(SubstituiSQL("a /*M*/ b", "/*M*/", "[/*M*/]"), QString("a [/*M*/] b"));
    EXPECT_EQ(SubstituiSQL("a /*M*/ b", "/*M*/", ""), QString("a  b"));
    EXPECT_EQ(SubstituiSQL("no marker", "/*M*/", "x"), QString("no marker"));
    EXPECT_EQ(SubstituiSQL("a /*M*/", "", "x"), QString("a /*M*/"));
}

} // namespace

namespace {

// A marker is replaced by a fragment of the program's own text, every occurrence of it; a fragment is
// made only of string literals (a text read at run time does not compile into one), joined.
TEST(SubstituiSQL, EveryOccurrenceOfTheMarkerTakesTheProgramsFragment)
{
    using tulva::frame::TrechoSQL;
    QString sql = "SELECT 1 FROM a WHERE x = 1 /*FILTRO*/\nUNION ALL SELECT 2 FROM b WHERE y = 2 /*FILTRO*/ /*OUTRO*/";
    tulva::frame::SubstituiSQL(sql, "/*FILTRO*/", " AND z = :VALOR ");
    EXPECT_EQ(sql, "SELECT 1 FROM a WHERE x = 1  AND z = :VALOR \nUNION ALL SELECT 2 FROM b WHERE y = 2  AND z = :VALOR  /*OUTRO*/");
    tulva::frame::SubstituiSQL(sql, "/*AUSENTE*/", " AND 1 = 0 ");
    EXPECT_TRUE(sql.endsWith("/*OUTRO*/")) << "a marker the text lacks changes nothing";
    constexpr TrechoSQL coluna = "CODIGO_CLIENTE";
    const TrechoSQL junto = TrechoSQL(" AND ") + coluna + " = " + "CAST(:PESQUISA AS numeric)";
    EXPECT_EQ(junto.texto(), " AND CODIGO_CLIENTE = CAST(:PESQUISA AS numeric)");
    tulva::platform::Query q;
    q.setSql("SELECT * FROM t /*OUTRO*/");
    tulva::frame::SubstituiSQL(q, "/*OUTRO*/", junto);
    EXPECT_EQ(q.sql(), "SELECT * FROM t  AND CODIGO_CLIENTE = CAST(:PESQUISA AS numeric)");
    // More than eight literals cannot be one fragment.
    const TrechoSQL oito = TrechoSQL("1") + "2" + "3" + "4" + "5" + "6" + "7" + "8";
    EXPECT_THROW(oito + "9", std::length_error);
}

} // namespace
