// The Multi CT-e import: its checks as a table, the error column written by protocol on both
// tables, and the import of a row through base/'s slot filled by a scripted import (with the
// application's error handler while it runs), on real
// PostgreSQL over the seed notas_entrada (the received documents are the stored ones of 7108 and
// 7109).
#include "ImportacaoRoteirizada.h"

#include "entry_notes/list/ImportacaoMultiCte.h"
#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"
#include "support/ErrosCapturados.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::entry_notes::list;
using namespace Qt::StringLiterals;

namespace {

// Every case builds a whole situation and checks two answers on it: the refusal text, empty when
// the import may go on, and the entry category. The category is checked for refused cases too.
TEST(MultiCte, TheChecksInTheirOrder)
{
    // Each case overwrites the categories and the account, but objetoCusto stays 0 throughout.
    // That 0 is accepted while possuiCentroCusto is 0 and refused once it is 1, as the last case
    // shows.
    ParametrosMultiCte completo;
    completo.categoria = 8102;
    completo.categoriaComplementar = 8105;
    completo.contaContabil = 500;
    completo.objetoCusto = 0;
    // The limit is inclusive: with the rules starting on 10/12/2026, an emission on the 9th is
    // refused, while the 10th and the 11th pass.
    const QDate inicio(2026, 12, 10);
    const QString semImposto = u"É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"_s;
    const QString anterior = u"Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"_s;
    // The texts are compared whole, so the bare \r between the two sentences is part of what is
    // expected.
    const QString semCategoria = u"Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                                 "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."_s;
    const QString semConta = u"Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
                             "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."_s;
    const QString semObjeto = u"Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
                              "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."_s;
    // The order of the checks shows in cases with several faults: with taxes off, the early date
    // and the zero category and account go unmentioned. A complement whose own category is 0 does
    // not fall back on 8102: it is refused and its category is 0.
    struct Caso {
        const char* nome;
        bool ativo;
        QDate emissao;
        bool complementar;
        int categoria, complementarCategoria;
        double conta;
        int centroCusto;
        QString esperado;
        int categoriaEsperada;
    } casos[] = {
        {"taxes off, before everything", false, QDate(2026, 12, 1), false, 0, 0, 0, 0, semImposto, 0},
        {"emitted the day before the start", true, QDate(2026, 12, 9), false, 8102, 8105, 500, 0, anterior, 8102},
        {"emitted on the start day", true, QDate(2026, 12, 10), false, 8102, 8105, 500, 0, {}, 8102},
        {"a complement takes its own category", true, QDate(2026, 12, 11), true, 8102, 8105, 500, 0, {}, 8105},
        {"a complement without its category", true, QDate(2026, 12, 11), true, 8102, 0, 500, 0, semCategoria, 0},
        {"no category, then no account: the category first", true, QDate(2026, 12, 11), false, 0, 8105, 0, 0, semCategoria, 0},
        {"no account", true, QDate(2026, 12, 11), false, 8102, 8105, 0, 0, semConta, 8102},
        {"cost centres without a cost object", true, QDate(2026, 12, 11), false, 8102, 8105, 500, 1, semObjeto, 8102},
    };
    for (const Caso& c : casos) {
        SituacaoMultiCte s;
        s.impostoAutomaticoAtivo = c.ativo;
        s.inicioImpostoAutomatico = inicio;
        s.emissao = c.emissao;
        s.complementar = c.complementar;
        s.parametros = completo;
        s.parametros.categoria = c.categoria;
        s.parametros.categoriaComplementar = c.complementarCategoria;
        s.parametros.contaContabil = c.conta;
        s.parametros.possuiCentroCusto = c.centroCusto;
        EXPECT_EQ(RecusaMultiCte(s), c.esperado) << c.nome;
        EXPECT_EQ(CategoriaMultiCte(s), c.categoriaEsperada) << c.nome;
    }
}

// The connection and the seeded rows are shared by all tests of the suite, and what a test writes
// is not rolled back. Each test therefore relies on TearDown to put back the rows it touched.
class MultiCteBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        biblioteca = new test::BibliotecaConectada;
        test::SemeiaSeFaltar(biblioteca->banco(), "notas_entrada",
                             u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8001"_s);
    }
    static void TearDownTestSuite()
    {
        delete biblioteca;
        biblioteca = nullptr;
    }
    void TearDown() override
    {
        // The factories installed by the tests capture locals by reference. Left in place after
        // the test, they would refer to variables that no longer exist.
        entry_notes::FabricaImportacao() = nullptr;
        // Row 9101 gets its error text back, not NULL: the error column test reads that text
        // before clearing it. A test writing to another row has to restore it here too.
        banco().execute(u"UPDATE tulva_ven.item_multicte SET cte_log_erros = 'Categoria de entrada não informada' WHERE id_item_multicte = 9101"_s);
        banco().execute(u"UPDATE tulva_ven.item_multicte SET cte_log_erros = NULL WHERE id_item_multicte = 9102"_s);
        banco().execute(u"UPDATE tulva_ven.multicte_complementar SET cte_log_erros = NULL WHERE id_multicte_complementar = 9201"_s);
    }
    static platform::Connection& banco() { return biblioteca->banco(); }
    // The table name goes in through arg() because an identifier cannot be a bound parameter; the
    // protocol is bound. A NULL column comes back as an empty string, so this helper cannot tell
    // NULL from an empty text.
    static QString Erro(const char* tabela, const char* protocolo)
    {
        return banco()
            .scalar(u"SELECT cte_log_erros FROM tulva_ven.%1 WHERE protocolo_integracao = :p"_s.arg(QString::fromLatin1(tabela)),
                    {{u"p"_s, QString::fromLatin1(protocolo)}})
            .toString();
    }
    static QString Documento(int id)
    {
        return banco().scalar(u"SELECT arquivo_xml FROM tulva_fis.mde_xmlnfe WHERE id_mde_xmlnfe = :id"_s, {{u"id"_s, id}}).toString();
    }
    static test::BibliotecaConectada* biblioteca;
};
test::BibliotecaConectada* MultiCteBanco::biblioteca = nullptr;

TEST_F(MultiCteBanco, TheErrorColumnByProtocolOnEachTableAndAnEmptyTextClearingIt)
{
    // The semicolon and the quotes must come back unchanged, so the text has to reach the database
    // as a value and not as part of the statement.
    GravaLogErroMultiCTE(banco(), u"MultiCTe Complementar"_s, u"PRT-9201"_s, u"texto; com 'aspas'"_s);
    EXPECT_EQ(Erro("multicte_complementar", "PRT-9201"), u"texto; com 'aspas'"_s);
    EXPECT_EQ(Erro("item_multicte", "PRT-9101"), u"Categoria de entrada não informada"_s) << "the other table untouched";
    GravaLogErroMultiCTE(banco(), u"MultiCTe"_s, u"PRT-9101"_s, {});
    // Asked in SQL because Erro() would read an empty text and NULL alike; clearing has to leave
    // NULL.
    EXPECT_TRUE(banco().scalar(u"SELECT cte_log_erros IS NULL FROM tulva_ven.item_multicte WHERE id_item_multicte = 9101"_s).toBool());
    // The connection is shared, so a transaction left open by the writes would carry over into the
    // following tests.
    EXPECT_FALSE(banco().inTransaction());
}

TEST_F(MultiCteBanco, ARowsDocumentCheckedThenSavedUnattendedAndOnlyTheImportsErrorsRecorded)
{
    std::vector<test::Mostrada> mostradas;
    QString falha;
    // One factory serves all cases: it captures by reference, so each import it makes sees the
    // falha set for the case at hand and adds to the same mostradas.
    entry_notes::FabricaImportacao() = [&](platform::Connection&, QWidget*) -> std::unique_ptr<entry_notes::ImportacaoDocumentoFornecedor> {
        return std::make_unique<test::ImportacaoRoteirizada>(mostradas, falha);
    };
    ParametrosMultiCte parametros;
    parametros.conta = 500;
    parametros.objetoCusto = 77;
    const QString chave = test::ChaveDaSemente(u"chave 35 2612 22820002000160 57 1 7108 1 7108"_s);
    const QString valido = Documento(71080);
    // The same document under another version than the two the import takes.
    QString v200 = valido;
    // The replacement needs the exact opening tag of the stored document. If it found nothing, the
    // text would stay a valid 4.00 and the case would save a note instead of being refused.
    v200.replace(u"<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"_s,
                 u"<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">"_s);
    // An empty esperado means that the column must stay empty, not that any text will do. salvos
    // is how many notes the scripted import must have recorded in that case.
    struct Caso {
        const char* nome;
        QString xml;
        QString falha;
        QString esperado; // prefix
        size_t salvos;
    } casos[] = {
        {"no XML", {}, {}, u"Erro ao importar XML do CTe: Chave de Acesso: "_s + chave + u" não encontrada!"_s, 0},
        {"cut short", Documento(71090), {}, u"Erro ao importar XML: XML recusado: "_s, 0},
        {"version 2.00", v200, {}, u"Erro ao importar XML: "_s, 0},
        {"the save refuses: the key guard", valido, u"Nota já importada"_s, u"Nota já importada"_s, 0},
        {"4.00 saved", valido, {}, {}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mostradas.clear();
        falha = c.falha;
        // Clearing comes before each import so that the column shows this case's outcome only. The
        // last case expects it empty right after one that left "Nota já importada" there.
        GravaLogErroMultiCTE(banco(), u"MultiCTe"_s, u"PRT-9102"_s, {});
        // The row is given without an emission date, which stays a null QDate. The category is
        // passed as its own argument, since parametros holds only the account and the cost object
        // here.
        GeraEntradaMultiCTe(banco(), 81, {u"MultiCTe"_s, u"PRT-9102"_s, chave, c.xml}, 8102, parametros, nullptr);
        const QString erro = Erro("item_multicte", "PRT-9102");
        if (c.esperado.isEmpty()) {
            EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        } else {
            EXPECT_TRUE(erro.startsWith(c.esperado)) << erro.toStdString();
        }
        // The cases are picked by name, so renaming one in the table means renaming it here.
        // std::string makes this a comparison of text; two const char* would compare addresses.
        if (std::string(c.nome) == "cut short" || std::string(c.nome) == "version 2.00") {
            EXPECT_TRUE(erro.endsWith(u" - Chave de Acesso: "_s + chave)) << erro.toStdString();
        }
        // Stops the test on a wrong count, before mostradas[0] is read below.
        ASSERT_EQ(mostradas.size(), c.salvos);
        if (c.salvos == 1) {
            EXPECT_EQ(mostradas[0].categoria, 8102);
            EXPECT_EQ(mostradas[0].chave, chave);
            EXPECT_EQ(mostradas[0].especie, u"CTE"_s);
            EXPECT_EQ(mostradas[0].empresa, 81);
            EXPECT_EQ(mostradas[0].conta, 500);
            EXPECT_EQ(mostradas[0].objetoCusto, 77);
        }
    }
}

// While the import runs an error that reaches the application's handler (raised inside nested
// message processing) is the CT-e's; once the import has returned, normally or by a failure, the
// handler in place before gets what comes.
TEST_F(MultiCteBanco, OnlyAnErrorReportedWhileTheImportRunsLandsInTheCtesColumn)
{
    std::vector<test::Mostrada> mostradas;
    QString falha;
    entry_notes::FabricaImportacao() = [&](platform::Connection&, QWidget*) -> std::unique_ptr<entry_notes::ImportacaoDocumentoFornecedor> {
        auto importacao = std::make_unique<test::ImportacaoRoteirizada>(mostradas, falha);
        // The hook reports the error to the application's handler and returns normally, so the
        // save goes on: the error reaches the column although nothing was thrown at the import.
        importacao->aoGravar = [] {
            platform::ReportUncaught(std::make_exception_ptr(platform::Error(u"Falha no processamento aninhado"_s)));
        };
        return importacao;
    };
    const QString chave = test::ChaveDaSemente(u"chave 35 2612 22820002000160 57 1 7108 1 7108"_s);
    // Created before the first import, so this is the handler that has to be back in place when
    // each import returns.
    test::ErrosCapturados erros;
    // Two ways out of the import: an empty text lets the save succeed, the other makes it refuse.
    // The handler must be back after both.
    for (const QString& f : {QString(), u"Nota já importada"_s}) {
        SCOPED_TRACE(f.toStdString());
        falha = f;
        GravaLogErroMultiCTE(banco(), u"MultiCTe"_s, u"PRT-9102"_s, {});
        GeraEntradaMultiCTe(banco(), 81, {u"MultiCTe"_s, u"PRT-9102"_s, chave, Documento(71080)}, 8102, {}, nullptr);
        // On success the column holds the nested error; on a refusal it holds the refusal's own
        // text.
        EXPECT_EQ(Erro("item_multicte", "PRT-9102"), f.isEmpty() ? u"Falha no processamento aninhado"_s : f);
        // While the import ran, nothing may have reached the outer handler as well.
        EXPECT_TRUE(erros.textos().isEmpty()) << erros.textos().join(u'|').toStdString();
        // After the import: another window's error goes to the handler in place before.
        GravaLogErroMultiCTE(banco(), u"MultiCTe"_s, u"PRT-9102"_s, {});
        // The column was cleared just before, so any text found in it afterwards could only come
        // from this error.
        platform::ReportUncaught(std::make_exception_ptr(platform::Error(u"Erro de outra janela"_s)));
        EXPECT_EQ(erros.textos(), QStringList{u"Erro de outra janela"_s});
        EXPECT_TRUE(Erro("item_multicte", "PRT-9102").isEmpty());
        // Without this, the next round would still find this round's error and fail its check for
        // an empty list.
        erros.limpa();
    }
    // mostradas is not cleared between the rounds, so 1 is the total of both: the refused round
    // added nothing.
    EXPECT_EQ(mostradas.size(), 1u) << "the save without a failure";
}

} // namespace
