// Sambiras' service note on a stand-in of the manual-note form (its three queries by their names,
// over the seed notas_layout's manual notes), headless on real PostgreSQL: the golden picture of
// note 501 read back at the form's positions against values worked out from the seed; the form's
// cases (24 and 25 items, long descriptions, no ISS line, a quantity of 0) as one table; the job's
// edges through the export's body and the host's printer (three notes in one job, the electronic
// records set only when it left, a preview, a dialog not confirmed, a refused job, a form missing
// a query).
#include "layouts/base/ContratoImpressaoHost.h"
#include "layouts/base/ImpressoraDoHost.h"
#include "layouts/outgoing_notes/ImpressaoNotaSaidaAvulsaServicoSambiras.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "platform/Error.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/RawPrint.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tulva;
using layouts::outgoing_notes::ImpressaoNotaSaidaAvulsaServicoSambiras;
using layouts::outgoing_notes::impressao_nota_saida_avulsa_servico_Sambiras;
using test::NaFigura;
using test::TextoEm;

namespace {

// The manual-note form as the service note reads it until the manual-note browser lands: a window
// holding Q_NotaSaida (the manual notes the caller put under key 3), Q_Itens and Q_Tributacao (a
// note's service items and ISS lines), with the columns and parameters the layout reads.
class FormularioNotaAvulsa : public QWidget {
public:
    explicit FormularioNotaAvulsa(bool comItens = true)
    {
        setObjectName(QStringLiteral("F_Nota_Avulsa"));
        consulta("Q_NotaSaida", R"(
            SELECT n.sequencial_nota_saida, n.nota_saida,
                   CAST(tulva_ven.codigo_natureza(n.sequencial_nota_saida) AS varchar) AS codigo_natureza_operacao,
                   nat.descricao AS descricao_natureza_operacao, n.data_emissao,
                   cl.razao_social AS nome_cliente, cl.tipo_pessoa,
                   concat_ws(', ', cl.endereco, nullif(trim(cl.numero), '')) AS endereco_cliente,
                   cl.cidade AS cidade_cliente, cl.uf AS uf_cliente,
                   tulva.so_numero(coalesce(nullif(cl.cpf_cnpj, ''), cl.cgc)) AS cnpj_cliente,
                   cl.inscricao_estadual AS inscricao_estadual_cliente, n.observacoes_corpo,
                   n.valor_total_nota AS valor_total
              FROM tulva_mat.nota_saida n
              LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
              LEFT JOIN tulva_mat.natureza_operacao nat
                     ON nat.codigo_natureza_operacao = tulva_ven.codigo_natureza(n.sequencial_nota_saida)
             WHERE n.origem = 'M'
               AND n.sequencial_nota_saida IN (SELECT numero FROM tulva.clausula_in WHERE chave = 3)
             ORDER BY n.nota_saida)");
        if (comItens)
            consulta("Q_Itens", R"(
                SELECT lpad(i.codigo_produto, 6, '0') AS codigo_produto,
                       CASE WHEN upper(i.codigo_unidade_medida) = 'KG' THEN i.peso ELSE i.quantidade END AS quantidade,
                       i.valor_unitario,
                       round(CASE WHEN upper(i.codigo_unidade_medida) = 'KG' THEN i.peso ELSE i.quantidade END
                             * i.valor_unitario, 2) - coalesce(i.desconto_valor, 0) AS valor_total,
                       i.descricao
                  FROM tulva_mat.item_nota_servico i
                 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
                 ORDER BY i.sequencial_item_nota_servico)");
        consulta("Q_Tributacao", R"(
            SELECT t.base_calculo, t.aliquota, t.imposto_debitado
              FROM tulva_fis.tributacao_saida t
             WHERE t.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
               AND t.codigo_tipo_imposto = 11 AND t.codigo_tipo_tributacao = 1
             ORDER BY t.codigo_natureza_operacao)");
    }

private:
    void consulta(const char* nome, const char* sql)
    {
        auto* q = new platform::Query(frame::DataModule_Library->Data_Base, this);
        q->setObjectName(QString::fromUtf8(nome));
        q->setSql(QString::fromUtf8(sql));
    }
};

// The host's printer as the host hands it: its settings when the call begins.
class ImpressoraDoPrograma : public layouts::ImpressoraHost {
public:
    layouts::ConfiguracaoImpressoraHost configuracao() const override { return c; }
    layouts::ConfiguracaoImpressoraHost c;
};

class Sambiras : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::SemeiaSeFaltar(*banco, {"empresa", "notas_layout"},
                             QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6541"));
    }
    void SetUp() override { banco().execute("BEGIN"); }
    void TearDown() override
    {
        banco().execute("ROLLBACK");
        platform::setRawPrintProgram(QStringLiteral("lp"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // The caller's choice: the notes under key 3.
    void escolhe(const QVariantList& notas)
    {
        frame::LimpaClausulaIn(banco(), 3);
        frame::GravaClausulaInNumeros(banco(), 3, notas);
    }
    // The layout on a library printer made from the host's settings: its document.
    platform::MatrixDocument imprime(const QVariantList& notas)
    {
        escolhe(notas);
        FormularioNotaAvulsa formulario;
        platform::MatrixPrinter impressora;
        layouts::AplicaConfiguracaoHost(impressora, host.configuracao());
        ImpressaoNotaSaidaAvulsaServicoSambiras(formulario, impressora);
        EXPECT_TRUE(impressora.lastDocument().has_value());
        return impressora.lastDocument().value_or(platform::MatrixDocument{});
    }
    QString situacao(int notaFiscal)
    {
        return banco().scalar("SELECT situacao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", notaFiscal}}).toString();
    }
    QStringList trabalhos() const
    {
        QStringList t;
        const QDir d(impressos);
        for (const QString& f : d.entryList(QDir::Files, QDir::Name)) t << QString::fromLatin1(test::readFile(d.filePath(f)));
        return t;
    }

    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    test::ConfiguracaoDaVez configuracao{{{QStringLiteral("impressao/pasta_arquivos"), impressos}}};
    test::BibliotecaConectada biblioteca;
    test::AnsweringPrintServices impressoras;
    ImpressoraDoPrograma host;
};

struct Posicao {
    int linha, coluna;
    const char* texto;
};

void LeNaFigura(const QString& figura, int pagina, const std::vector<Posicao>& posicoes)
{
    for (const Posicao& p : posicoes) {
        const QString esperado = QString::fromUtf8(p.texto);
        EXPECT_EQ(NaFigura(figura, pagina, p.linha, p.coluna, int(esperado.size())), esperado)
            << "page " << pagina << " " << p.linha << "," << p.coluna;
    }
}

// Note 501: the header, three items (by weight; a description of 200 characters on three lines,
// its values on the third; by the day), the body observation from 47 in parts of 140, the ISS
// totals on 54.
TEST_F(Sambiras, TheNotePrintsEveryBlockAtItsPlace)
{
    const platform::MatrixDocument doc = imprime({6541});
    EXPECT_EQ(impressoras.dialogs, 1) << "Setup";
    test::expectGolden(QStringLiteral("sambiras_501.txt"), doc.picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/sambiras_501.txt")));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 64 lines x 165 columns, S20cpp, 8 lines per inch\n")));
    LeNaFigura(figura, 1, {
        // The nature of the ISS line's CFOP, left in 30; the note's own date and stored number.
        {13, 2, "Prestacao de servico - ISSQN  "}, {13, 42, "5933"}, {13, 60, "18/03/2026"}, {13, 140, "501"},
        {16, 13, "Mercado Norte Ltda"}, {17, 13, "Av. Djalma, 500"}, {17, 100, "Manaus"}, {17, 150, "AM"},
        {18, 13, "44.555.666/0001-77"}, {18, 75, "04.123.456-1"},
        // 1250 kg at 0,80; the code as six digits, right in 7.
        {22, 1, " 000047"}, {22, 20, "   1250"}, {22, 31, "DESOSSA DE CARCACA BOVINA - SERVICO POR QUILO"},
        {22, 124, "      0,80"}, {22, 150, "  1.000,00"},
        // 200 characters: 84, 84 and 32, the values on the third line.
        {23, 1, " 000048"}, {23, 20, "    002"},
        {23, 31, "SERVICO DE CONGELAMENTO RAPIDO EM TUNEL DE CARCACAS E CORTES BOVINOS EMBALADOS A VAC"},
        {24, 31, "UO, COM CONTROLE DE TEMPERATURA A MENOS DEZOITO GRAUS, REGISTRO DE LOTES E EMISSAO D"},
        {25, 31, "E LAUDO TECNICO PARA CADA PALETE"}, {23, 124, "          "}, {25, 124, "    150,00"}, {25, 150, "    300,00"},
        {26, 1, " 000049"}, {26, 20, "    005"}, {26, 31, "ARMAZENAGEM EM CAMARA FRIA"}, {26, 124, "     40,00"},
        {26, 150, "    200,00"},
        // The observation's first part, then its second up to the carriage return and on the next
        // line the rest, then the third part.
        {47, 2, "Servicos prestados na unidade de Dourados entre 02/03/2026 e 13/03/2026, conforme ordens de servico 881 a 889 "
                "aprovadas pelo responsavel tec"},
        {48, 2, "nico do cliente."},
        {49, 2, "Retencao de ISS conforme legislacao municipal vigente. Pagamento em conta corrente do prestador ate o quinto "
                "dia util do m"},
        {50, 2, "es seguinte ao da prestacao."},
        // ISS 5% of 1.500,00.
        {54, 30, "1.500,00"}, {54, 48, "    005"}, {54, 79, "     75,00"}, {54, 150, "  1.500,00"},
    });
    EXPECT_TRUE(figura.contains(QStringLiteral("  13,140 [comp17] \"501\"\n")));
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.setup.lines, 64);
    EXPECT_EQ(doc.setup.lpp, platform::LinesPerInch::Oito);
    EXPECT_EQ(situacao(6541), "A") << "the job left";
}

TEST_F(Sambiras, TheFormsCases)
{
    // The note 502's items replaced by n one-line items of 10,00 (its stored total stays 180,00).
    const auto itens = [](int n) {
        return QStringList{QStringLiteral("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 6542"),
                           QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                          " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario)"
                                          " SELECT 65300 + g, 6542, CAST(g AS varchar), 'SERVICO ' || g, 'UN', 1, 10"
                                          " FROM generate_series(1, %1) g").arg(n)};
    };
    struct Caso {
        const char* nome;
        int nota;
        QStringList sql;
        int paginas;
        std::vector<std::pair<int, Posicao>> textos; // page (1-based) and place; "" for nothing placed there
    };
    const Caso casos[] = {
        {"24 one-line items fill 22 to 45; the totals on a second page under the header", 6542, itens(24), 2,
         {{1, {22, 31, "SERVICO 1"}}, {1, {45, 31, "SERVICO 24"}}, {1, {54, 150, ""}}, {2, {13, 140, "502"}},
          {2, {16, 13, "Cliente Rural"}}, {2, {22, 31, ""}}, {2, {54, 150, "    180,00"}}}},
        {"25: the 25th on the second page's line 22", 6542, itens(25), 2,
         {{1, {45, 31, "SERVICO 24"}}, {2, {13, 140, "502"}}, {2, {22, 31, "SERVICO 25"}}, {2, {22, 150, "     10,00"}},
          {2, {54, 150, "    180,00"}}}},
        {"169 characters: the last one alone on the third line with the values", 6543, {}, 1,
         {{1, {22, 31, "SERVICO DE ROTULAGEM E REEMBALAGEM DE CORTES SUINOS EM BANDEJAS COM FILME ESTICAVEL,"}},
          {1, {23, 31, " ETIQUETA DE VALIDADE E CODIGO DE BARRAS CONFORME PADRAO DO CLIENTE, LOTES 2026/03-A"}},
          {1, {24, 31, "B"}}, {1, {24, 124, "     90,00"}}, {1, {22, 124, ""}}, {1, {25, 31, ""}}}},
        {"ISS 2,5%", 6543, {}, 1, {{1, {54, 30, "  90,00"}}, {1, {54, 48, "  002,5"}}, {1, {54, 79, "      2,25"}}}},
        {"no ISS line: zeros and the note's total", 6542, {}, 1,
         {{1, {54, 30, "   0,00"}}, {1, {54, 48, "    000"}}, {1, {54, 79, "      0,00"}}, {1, {54, 150, "    180,00"}}}},
        {"a person: the CPF; no observation between the items and 54", 6542, {}, 1,
         {{1, {18, 13, "111.222.333-44"}}, {1, {47, 2, ""}}, {1, {48, 2, ""}}}},
        {"a quantity of 0 leaves its column empty", 6542,
         {QStringLiteral("UPDATE tulva_mat.item_nota_servico SET quantidade = 0 WHERE sequencial_item_nota_servico = 65421")}, 1,
         {{1, {22, 20, ""}}, {1, {22, 31, "LIMPEZA E HIGIENIZACAO DE VEICULO FRIGORIFICO"}}}},
        {"an observation that ends below 54: the totals on its last line", 6542,
         {QStringLiteral("UPDATE tulva_mat.nota_saida SET observacoes_corpo = E'a\\r\\nb\\r\\nc\\r\\nd\\r\\ne\\r\\nf\\r\\ng\\r\\nh\\r\\ni\\r\\nj'"
                         " WHERE sequencial_nota_saida = 6542")},
         1, {{1, {47, 2, "a"}}, {1, {56, 2, "j"}}, {1, {56, 150, "    180,00"}}, {1, {54, 150, ""}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const QString& sql : c.sql) banco().execute(sql);
        const platform::MatrixDocument doc = imprime({c.nota});
        ASSERT_EQ(int(doc.pages.size()), c.paginas);
        // A description is left-aligned in 84: its blanks after it are not compared.
        for (const auto& [pagina, p] : c.textos) {
            QString texto = TextoEm(doc.pages.at(pagina - 1), p.linha, p.coluna);
            while (texto.endsWith(u' ')) texto.chop(1);
            EXPECT_EQ(texto, QString::fromUtf8(p.texto)) << "page " << pagina << " " << p.linha << "," << p.coluna;
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Three notes through the export's body and the host's printer: one job, a page each in stored
// number order, and, once it left, their three electronic records "A" in the caller's open
// transaction.
TEST_F(Sambiras, ThreeNotesInOneJobSetTheirRecordsOnceItLeft)
{
    escolhe({6543, 6541, 6542});
    FormularioNotaAvulsa formulario;
    impressao_nota_saida_avulsa_servico_Sambiras(&formulario, &host);
    EXPECT_EQ(impressoras.dialogs, 1);
    const QStringList t = trabalhos();
    ASSERT_EQ(t.size(), 1);
    EXPECT_LT(t[0].indexOf("DESOSSA"), t[0].indexOf("LIMPEZA"));
    EXPECT_LT(t[0].indexOf("LIMPEZA"), t[0].indexOf("ROTULAGEM"));
    EXPECT_EQ(t[0].count(QStringLiteral("\x0c")), 3) << "three pages";
    for (int n : {6541, 6542, 6543}) EXPECT_EQ(situacao(n), "A") << n;
    EXPECT_TRUE(banco().inTransaction()) << "the caller's transaction stays open";
    for (int n : {6541, 6542, 6543})
        EXPECT_EQ(banco().scalar("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n", {{"n", n}}).toString(), "G")
            << "the note is not marked printed";
}

// A preview: the notes shown, not printable from there, and no record set.
TEST_F(Sambiras, APreviewSetsNoRecord)
{
    host.c.previa = true;
    impressoras.dialogAnswer.preview = true;
    escolhe({6541, 6542, 6543});
    FormularioNotaAvulsa formulario;
    impressao_nota_saida_avulsa_servico_Sambiras(&formulario, &host);
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{false});
    EXPECT_EQ(impressoras.previewPages, std::vector<int>{3});
    EXPECT_TRUE(trabalhos().isEmpty());
    for (int n : {6541, 6542, 6543}) EXPECT_EQ(situacao(n), "E") << n;
}

// The printer's dialog not confirmed: nothing printed, nothing written.
TEST_F(Sambiras, ACancelledDialogPrintsAndWritesNothing)
{
    impressoras.acceptDialog = false;
    escolhe({6541});
    FormularioNotaAvulsa formulario;
    impressao_nota_saida_avulsa_servico_Sambiras(&formulario, &host);
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_EQ(situacao(6541), "E");
}

// A print program that refuses the job: the error reaches the caller and no record is set.
TEST_F(Sambiras, ARefusedJobSetsNoRecord)
{
    const test::ConfiguracaoDaVez semPasta({{QStringLiteral("impressao/pasta_arquivos"), QString()}});
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    test::writeFile(lp, "#!/bin/sh\ncat > /dev/null\necho 'lp: impressora fora de linha' >&2\nexit 1\n");
    QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::setRawPrintProgram(lp);
    escolhe({6541, 6543});
    FormularioNotaAvulsa formulario;
    EXPECT_THROW(impressao_nota_saida_avulsa_servico_Sambiras(&formulario, &host), platform::Error);
    EXPECT_EQ(situacao(6541), "E");
    EXPECT_EQ(situacao(6543), "E");
    EXPECT_TRUE(banco().inTransaction());
}

// A form without one of the three queries, and a missing argument, are refused before anything
// opens.
TEST_F(Sambiras, AFormWithoutItsQueriesIsRefused)
{
    escolhe({6541});
    FormularioNotaAvulsa semItens(false);
    try {
        impressao_nota_saida_avulsa_servico_Sambiras(&semItens, &host);
        ADD_FAILURE() << "printed without Q_Itens";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A nota de serviço precisa da consulta Q_Itens da janela de notas avulsas."));
    }
    EXPECT_EQ(impressoras.dialogs, 0);
    EXPECT_THROW(impressao_nota_saida_avulsa_servico_Sambiras(nullptr, &host), platform::Error);
    EXPECT_THROW(impressao_nota_saida_avulsa_servico_Sambiras(&semItens, nullptr), platform::Error);
    EXPECT_EQ(situacao(6541), "E");
}

} // namespace
