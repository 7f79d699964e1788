// The positioned duplicatas, Zelmatra's and Valdrusa's, on the invoiced-notes browser over the seed boletos_matriciais
// (note 8121 of romaneio 81, 13.880,00, and its titles 8121-8123 of customer 31): one document a
// title on RDPrintDup read back at the form's positions, the value times the title's index, the
// notes' payment conditions when the note has no title, nothing marked.
#include "layouts/duplicatas_boletos/Duplicatas.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "invoicing/SqlDuplicataZelmatra.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PageSource.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include <QDialog>
#include <QInputDialog>

#include <optional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::layouts::duplicatas_boletos;

namespace {

struct Posicao {
    int linha, coluna;
    QString texto;
};

class DuplicataZelmatra : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        // Once in the program's database (the browser's text tests seed it too).
        test::SemeiaSeFaltar(*banco, {"empresa", "empresa_permitida", "titulos_receber", "faturamento", "boletos_matriciais"},
                             "SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 8121");
    }
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("UPDATE tulva_fin.titulo_receber SET situacao_duplicata = 'G' WHERE sequencial_titulo_receber IN (8121, 8122, 8123)");
        banco().execute("UPDATE tulva_fin.cliente SET tipo_pessoa = 'J', cpf_cnpj = '11.111.111/0001-11', inscricao_estadual = '28.123.456-7'"
                        " WHERE codigo_cliente = 31");
        navegador.AbreNotas(81);
        frame::LimpaClausulaIn(banco(), 0);
        frame::LimpaClausulaIn(banco(), 1);
        frame::GravaClausulaIn(banco(), 1, 8121);
    }
    void TearDown() override { banco().execute("ROLLBACK"); }
    platform::Connection& banco() { return biblioteca.banco(); }
    void chama()
    {
        QDialog* formulario = &navegador;
        ChamaDuplicata(corpo_, "teste", &formulario);
    }
    // Only title `t` of the note stays related to it.
    void soOTitulo(int t)
    {
        banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 8121"
                        " AND sequencial_titulo_receber <> :t",
                        {{"t", t}});
    }
    QString figura() const
    {
        EXPECT_TRUE(navegador.RDPrintDup.lastDocument().has_value());
        return navegador.RDPrintDup.lastDocument() ? navegador.RDPrintDup.lastDocument()->picture() : QString();
    }
    static void LeNaFigura(const QString& figura, const std::vector<Posicao>& posicoes)
    {
        for (const Posicao& p : posicoes)
            EXPECT_EQ(test::NaFigura(figura, 1, p.linha, p.coluna, int(p.texto.size())), p.texto) << p.linha << "," << p.coluna;
    }
    QString situacoes()
    {
        return banco().scalar("SELECT string_agg(coalesce(situacao_duplicata, '-'), ' ' ORDER BY numero_titulo)"
                              " FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (8121, 8122, 8123)").toString();
    }
    // The picture of the last document for the docs, when TULVA_SCREENSHOT_DIR names a folder.
    void salvaRetrato(const char* nome) const
    {
        const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
        if (!retratos.isEmpty() && navegador.RDPrintDup.lastDocument())
            platform::pageImage(*navegador.RDPrintDup.lastDocument(), 0, 110).save(QDir(retratos).filePath(nome));
    }
    int trabalhos() const { return int(QDir(impressos).entryList(QDir::Files).size()); }
    // The words' three lines of 43 as the form prints them.
    static QStringList palavras(double valor)
    {
        QString e = (invoicing::TF_Nota_Faturada::Extenso1(valor) + " " + QString(135, '*')).trimmed();
        return {e.mid(0, 43), e.mid(43, 43), e.mid(86, 43)};
    }

    QTemporaryDir pasta;
    const QString impressos = pasta.filePath("impressos");
    test::ConfiguracaoDaVez configuracao{{{"impressao/pasta_arquivos", impressos}}};
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    test::AnsweringPrintServices impressoras;
    invoicing::TF_Nota_Faturada navegador;
    void (*corpo_)(invoicing::TF_Nota_Faturada&) = &ImpressaoDuplicataZelmatra;
};

QString direita(const QString& t, int n) { return QString(qMax(0, n - int(t.size())), ' ') + t; }

// The three titles of the note, one document each; nothing marked.
TEST_F(DuplicataZelmatra, PrintsADocumentATitleAndMarksNothing)
{
    chama();
    EXPECT_EQ(trabalhos(), 3);
    EXPECT_EQ(impressoras.dialogs, 3) << "the printer's dialog, a document each";
    EXPECT_EQ(situacoes(), "G G G");
}

// The duplicata value: the title's value times its index's value on the issue date; an index
// without a row keeps the value, an index without that day's quote gives 0.
TEST_F(DuplicataZelmatra, TheValueFollowsTheTitlesIndex)
{
    banco().execute("INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES (9, '2026-03-10', 1.5)"
                    " ON CONFLICT (codigo_indice, data) DO UPDATE SET valor = excluded.valor");
    banco().execute("DELETE FROM tulva_fin.indice WHERE codigo_indice = 77");
    struct Caso {
        int titulo, indice;
        const char* valor;
        double numero;
    };
    const Caso casos[] = {{8123, 9, "450,00", 450}, {8123, 77, "300,00", 300}, {8123, 2, "0,00", 0}};
    soOTitulo(8123);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "index " << c.indice);
        banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_indice = :i WHERE sequencial_titulo_receber = :t",
                        {{"i", c.indice}, {"t", c.titulo}});
        chama();
        const QString f = figura();
        const QStringList w = palavras(c.numero);
        LeNaFigura(f, {{12, 3, "R$"}, {12, 5, direita("13.880,00", 10)}, {12, 28, "R$"}, {12, 30, direita(c.valor, 10)},
                       {24, 28, w[0]}, {25, 28, w[1]}, {26, 28, w[2]}});
    }
}

// The whole picture of title 8121 against its golden file, read back at the form's positions.
TEST_F(DuplicataZelmatra, GoldenPictureOfATitle)
{
    soOTitulo(8121);
    chama();
    const QString f = figura();
    test::expectGolden("duplicata_zelmatra.txt", f);
    const QStringList w = palavras(12345.50);
    ASSERT_EQ(w[0].size(), 43);
    LeNaFigura(f, {
        {7, 39, QString::fromUtf8("10 DE MAR\u00e7O DE 2026")}, // a to z upper-cased, the cedilla kept
        {12, 3, "R$"}, {12, 5, direita("13.880,00", 10)}, {12, 16, "5004"}, {12, 28, "R$"},
        {12, 30, direita("12.345,50", 10)}, {12, 41, "5004-1"}, {12, 53, "10/04/2026"},
        {14, 28, "1"}, {14, 43, "_"}, {14, 50, "05/04/2026"},
        {18, 27, "ALFA COMERCIO DE CARNES, LTDA"}, {19, 27, "Rua das Palmeiras 455"},
        {20, 27, "Campo Grande"}, {20, 63, "MS "}, {21, 27, "Campo Grande"}, {21, 63, "79002-120"},
        {22, 27, "11.111.111/0001-11"}, {22, 59, "28.123.456-7"},
        {24, 28, w[0]}, {25, 28, w[1]}, {26, 28, w[2]},
        {30, 27, "40,74"}, {32, 23, "10"}, {32, 29, "03"}, {32, 35, "2026"},
    });
    salvaRetrato("duplicata-zelmatra.png");
}

// A title due on its issue date prints "C/Apresen."; no discount date prints "_".
TEST_F(DuplicataZelmatra, DueOnIssuePrintsOnPresentation)
{
    soOTitulo(8122);
    chama();
    LeNaFigura(figura(), {{12, 53, "C/Apresen."}, {14, 50, "_"}, {22, 27, "11.111.111/0001-11"}});
}

// No title for the note and an order of commission type 3 in the romaneio: the notes of key 0, a
// document per instalment with the note's total for both values and no daily interest.
TEST_F(DuplicataZelmatra, TheFallbackPrintsTheInstalmentsOfTheNote)
{
    banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 8121");
    banco().execute("UPDATE tulva_fin.representante SET codigo_tipo_comissao = 3 WHERE codigo_representante = 31");
    banco().execute("INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)"
                    " VALUES (8131, 8131, '30/60')");
    banco().execute("INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (8131, 1, 30), (8131, 2, 60)");
    banco().execute("UPDATE tulva_ven.pedido SET sequencial_condicao_pagamento = 8131, sequencial_romaneio = 81 WHERE sequencial_pedido = 813");
    frame::GravaClausulaIn(banco(), 0, 8121);
    chama();
    EXPECT_EQ(trabalhos(), 2);
    const QStringList w = palavras(13880);
    LeNaFigura(figura(), {{12, 5, direita("13.880,00", 10)}, {12, 30, direita("13.880,00", 10)}, {12, 41, "5004"},
                          {12, 53, "09/05/2026"}, {19, 27, "Rua das Palmeiras 455"}, {21, 63, "79002-120"},
                          {24, 28, w[0]}, {30, 27, " 0,00"}});
    EXPECT_EQ(situacoes(), "G G G");
    // The fallback served that print only: the browser's query has its designed statement again,
    // and once the note has titles the next print finds them.
    EXPECT_EQ(navegador.Q_Impressao_Duplicata_Zelmatra->sql(), invoicing::SqlDuplicataZelmatra());
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
                    " VALUES (8121, 8121, 813)");
    QDir(impressos).removeRecursively();
    chama();
    EXPECT_EQ(trabalhos(), 1);
    LeNaFigura(figura(), {{12, 30, direita("12.345,50", 10)}, {12, 41, "5004-1"}});
}

// A title without a collection species is still the note's duplicata.
TEST_F(DuplicataZelmatra, ATitleWithoutCollectionSpeciesPrints)
{
    soOTitulo(8121);
    banco().execute("UPDATE tulva_fin.titulo_receber SET id_especie_cobranca = NULL WHERE sequencial_titulo_receber = 8121");
    chama();
    EXPECT_EQ(trabalhos(), 1);
    LeNaFigura(figura(), {{12, 30, direita("12.345,50", 10)}, {12, 41, "5004-1"}, {18, 27, "ALFA COMERCIO DE CARNES, LTDA"}});
}

// Without titles and without orders of commission type 3: nothing prints.
TEST_F(DuplicataZelmatra, NoTitleAndNoFallbackPrintsNothing)
{
    banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 8121");
    chama();
    EXPECT_EQ(trabalhos(), 0);
}

// Valdrusa over the same note: the titles through key 2, the special conditions asked once.
class DuplicataValdrusa : public DuplicataZelmatra {
protected:
    DuplicataValdrusa() { corpo_ = &ImpressaoDuplicataValdrusa; }
    // The box answered with `texto` (or cancelled without).
    void responde(std::optional<QString> texto)
    {
        ui.onModal([texto](QDialog& d) {
            auto* caixa = qobject_cast<QInputDialog*>(&d);
            EXPECT_TRUE(caixa);
            if (!caixa || !texto) return int(QDialog::Rejected);
            EXPECT_EQ(caixa->windowTitle(), QString::fromUtf8("Condições Especiais"));
            EXPECT_EQ(caixa->textValue(), "5,00%");
            caixa->setTextValue(*texto);
            return int(QDialog::Accepted);
        });
    }
    QString chave2()
    {
        return banco().scalar("SELECT string_agg(CAST(numero AS text), ' ' ORDER BY numero) FROM tulva.clausula_in WHERE chave = 2").toString();
    }
};

// Three titles: the box once for the run; an empty answer prints nothing at line 14; each title
// marked once its document left.
TEST_F(DuplicataValdrusa, AsksOnceAndAnEmptyAnswerPrintsNothingAtLine14)
{
    responde(QString(" "));
    chama();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(navegador.VerificouCondEspeciais);
    EXPECT_EQ(navegador.CondEspeciais, "");
    EXPECT_EQ(trabalhos(), 3);
    EXPECT_EQ(chave2(), "8121 8122 8123");
    EXPECT_EQ(test::NaFigura(figura(), 1, 14, 1, 80).trimmed(), "");
    EXPECT_EQ(situacoes(), "I I I");
    chama();
    EXPECT_EQ(ui.modalRuns(), 1) << "not asked again in the same run";
}

// Key 1 empty: key 2 from the titles of the notes of key 0.
TEST_F(DuplicataValdrusa, KeyTwoComesFromTheNotesOfKeyZeroWhenKeyOneIsEmpty)
{
    frame::LimpaClausulaIn(banco(), 1);
    frame::GravaClausulaIn(banco(), 0, 8121);
    soOTitulo(8122);
    responde(std::nullopt);
    chama();
    EXPECT_EQ(chave2(), "8122");
    EXPECT_EQ(trabalhos(), 1);
    EXPECT_EQ(navegador.CondEspeciais, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES") << "cancelled: the default";
    EXPECT_EQ(situacoes(), "G I G");
}

// The printer's dialog declined: the document dropped, nothing printed or marked.
TEST_F(DuplicataValdrusa, ADeclinedDialogPrintsAndMarksNothing)
{
    responde(QString("5,00%"));
    impressoras.acceptDialog = false;
    chama();
    EXPECT_EQ(trabalhos(), 0);
    EXPECT_EQ(situacoes(), "G G G");
}

// A firm's CNPJ stored with 13 digits and a person's CPF with punctuation.
TEST_F(DuplicataValdrusa, FormatsTheCnpjAndTheCpf)
{
    struct Caso {
        const char* tipo;
        const char* guardado;
        const char* impresso;
    };
    const Caso casos[] = {{"J", "1111111000111", "01.111.111/0001-11"}, {"F", "123.456.789-09", "123.456.789-09"}, {"F", "1234567809", "012.345.678-09"}};
    soOTitulo(8121);
    responde(QString("5,00%"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardado);
        banco().execute("UPDATE tulva_fin.cliente SET tipo_pessoa = :t, cpf_cnpj = :c WHERE codigo_cliente = 31",
                        {{"t", c.tipo}, {"c", c.guardado}});
        banco().execute("UPDATE tulva_fin.titulo_receber SET situacao_duplicata = 'G' WHERE sequencial_titulo_receber = 8121");
        chama();
        EXPECT_EQ(test::NaFigura(figura(), 1, 20, 39, int(strlen(c.impresso))), c.impresso);
    }
}

// Title 8121 of a point-of-sale sale to a producer, with its two observation rows and a
// commercial agreement: the golden picture read back at the form's positions.
TEST_F(DuplicataValdrusa, GoldenPictureOfATitle)
{
    banco().execute("INSERT INTO tulva_coop.propriedade_rural (sequencial_propriedade, nome, endereco, cidade, cep, uf, inscricao_produtor)"
                    " VALUES (8801, 'SITIO BOA VISTA', 'Estrada do Taquaral km 4', 'Aquidauana', '79200-000', 'MS', '123456789')");
    banco().execute("INSERT INTO tulva_fin.venda_pdv (id_venda_pdv, sequencial_propriedade) VALUES (8802, 8801)");
    banco().execute("UPDATE tulva_fin.relacionamento_titulo_receber SET id_venda_pdv = 8802 WHERE sequencial_titulo_receber = 8121");
    banco().execute("UPDATE tulva_fin.titulo_receber_observacao SET observacao3 = 'KG', observacao4 = '12.5'"
                    " WHERE id_titulo_receber_observacao = 81211");
    soOTitulo(8121);
    responde(QString("2,00%"));
    chama();
    const QString f = figura();
    test::expectGolden("duplicata_valdrusa.txt", f);
    const QStringList w = palavras(12345.50);
    LeNaFigura(f, {
        {7, 56, QString::fromUtf8("10 DE MAR\u00e7O DE 2026")}, {9, 7, QString::fromUtf8("MAR\u00e7O")}, {9, 22, "2026"},
        {11, 29, "5004-1"}, {11, 38, "R$"}, {11, 41, direita("12.345,50", 10)}, {11, 53, "5004-1"}, {11, 62, "10/04/2026"},
        {13, 2, "NF"}, {13, 5, "5004"}, {13, 13, "KG"}, {13, 17, direita("12,50", 10)},
        {14, 2, "NF"}, {14, 5, "5005"}, {14, 17, direita("0,00", 10)},
        {13, 38, "1"}, {13, 60, "05/04/2026"},
        {14, 38, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2,00% AO MES"},
        {15, 39, "ALFA COMERCIO DE CARNES, LTDA"}, {16, 39, "Estrada do Taquaral km 4"}, {17, 39, "Aquidauana"},
        {17, 66, "79200-000"}, {17, 77, "MS "},
        {18, 39, "Rua das Palmeiras 455 - CEP.79002-120 - Campo Grande-MS"}, {19, 39, "Jardim dos Estados"},
        {20, 39, "11.111.111/0001-11"}, {20, 66, "123456789"},
        {22, 38, w[0]}, {23, 38, w[1]}, {24, 38, w[2]}, {31, 29, "10"}, {32, 29, "COBRANCA PRE-IMPRESSA"},
    });
    EXPECT_TRUE(test::NaFiguraAteOFim(f, 1, 33, 29).startsWith("REPRESENTANTE.: 31 - "));
    EXPECT_EQ(situacoes(), "I G G");
}

// An abatement prints at line 13 in place of the discount, followed by "REF. ACORDO COMERCIAL"
// when the title has an instruction that changes its abatement ('A') and an item of its order a
// contractual discount; either alone prints the abatement without the note.
TEST_F(DuplicataValdrusa, AnAbatementOfACommercialAgreementIsNoted)
{
    banco().execute("UPDATE tulva_fin.titulo_receber SET abatimento = 150.5, desconto = 1, data_desconto = '2026-03-05'"
                    " WHERE sequencial_titulo_receber = 8122");
    banco().execute("INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao)"
                    " VALUES (8191, 'ABATIMENTO', 'A'), (8192, 'PRORROGACAO', 'V')");
    banco().execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)"
                    " VALUES (8131, 813, 1, 10)");
    soOTitulo(8122);
    responde(QString(" "));
    struct Caso {
        const char* nome;
        int instrucao;             // the title's instruction kind (0: none)
        double descontoContratual; // the order item's
        const char* linha13;
    };
    const Caso casos[] = {
        {"agreement", 8191, 2.5, "R$ 150,5 REF. ACORDO COMERCIAL"},
        {"no contractual discount", 8191, 0, "R$ 150,5 "},
        {"another instruction", 8192, 2.5, "R$ 150,5 "},
        {"no instruction", 0, 2.5, "R$ 150,5 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber = 8122");
        if (c.instrucao)
            banco().execute("INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                            " codigo_instrucao_cobranca) VALUES (8191, 8122, :i)",
                            {{"i", c.instrucao}});
        banco().execute("UPDATE tulva_ven.item_pedido SET desconto_contratual = :d WHERE sequencial_item_pedido = 8131",
                        {{"d", c.descontoContratual}});
        banco().execute("UPDATE tulva_fin.titulo_receber SET situacao_duplicata = 'G' WHERE sequencial_titulo_receber = 8122");
        chama();
        const QString f = figura();
        EXPECT_EQ(test::NaFigura(f, 1, 13, 36, int(strlen(c.linha13))), c.linha13);
        EXPECT_EQ(test::NaFiguraAteOFim(f, 1, 13, 36).trimmed(), QString(c.linha13).trimmed()) << "the discount not printed";
        EXPECT_EQ(test::NaFigura(f, 1, 13, 1, 35).trimmed(), "") << "title 8122 has no observation rows";
    }
}

} // namespace
