// The certificate and transit-guide form headless on real PostgreSQL (seed `notas_manuais`, its
// printed note 10815): reached from the list's "e&Doc" and the console's "Certificados", the
// layouts of a test export table print the note's products and call back the form; the five
// totals blocks' golden pictures with their positions read back against the blocks' tables.
#include "manual_notes/CertificadosNotaAvulsa.h"
#include "manual_notes/RegrasCertificado.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/FrameTestSupport.h"
#include "frame/TF_Erro.h"
#include "platform/Error.h"
#include "platform/Exports.h"
#include "platform/Field.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tulva::test {
namespace {

using manual_notes::TF_Nota_Avulsa;
using Form = manual_notes::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// What the test layouts saw and what they call at the end.
struct Leiaute {
    int chamadas = 0;
    QStringList linhas;           // the product rows printed, "DESCRICAO QUANTIDADE PESO"
    bool diversosNaPrimeira = false;
    QStringList colunas;          // Q_Relatorio's columns at the first call
    std::function<void(Form&)> totais;
};
Leiaute leiaute;

Form& FormDe(void* v) { return **static_cast<Form**>(v); }

// A certificate or guide layout as the official ones walk the report: the first row's consignee
// and destination, the totals, VerificaDiversos a row, one printed line a product, the totals block.
void ex_teste_leiaute(void* v)
{
    Form& f = FormDe(v);
    ++leiaute.chamadas;
    platform::Query& q = *f.Q_Relatorio;
    if (leiaute.colunas.isEmpty())
        for (const auto& campo : q.fields()) leiaute.colunas << campo->name().toUpper();
    f.Total_Peso = 0;
    f.Total_Quantidade = 0;
    int linha = 10;
    for (q.first(); !q.eof(); q.next()) {
        if (linha == 10) {
            f.Consignatario_Ini = q.field(QStringLiteral("CONSIGNATARIO")).asString();
            f.Destino_Ini = q.field(QStringLiteral("DESTINO")).asString();
        }
        f.Total_Quantidade += q.field(QStringLiteral("QUANTIDADE")).asFloat();
        f.Total_Peso += q.field(QStringLiteral("PESO")).asFloat();
        f.VerificaDiversos();
        if (linha == 10) leiaute.diversosNaPrimeira = f.ImprimeDiversos;
        const QString texto = q.field(QStringLiteral("DESCRICAO")).asString() + u' ' + q.field(QStringLiteral("QUANTIDADE")).asString()
                              + u' ' + q.field(QStringLiteral("PESO")).asString();
        leiaute.linhas << texto;
        f.RDprint1.Imp(linha++, 1, f.RemoveChar(texto));
    }
    q.last();
    if (leiaute.totais) leiaute.totais(f);
}

// A layout that fails half way: its page is never printed.
void ex_teste_falha(void* v)
{
    FormDe(v).RDprint1.Imp(1, 1, QStringLiteral("MEIA FOLHA"));
    throw platform::Error(QStringLiteral("Falha no leiaute de teste"));
}

void ex_teste_janela(void*) {}

using K = platform::ExportKind;
const platform::ExportEntry kRotinas[] = {
    {"ex_teste_certificado", K::ImpressaoCertificadoInspecao, reinterpret_cast<void*>(&ex_teste_leiaute)},
    {"ex_impressao_certificado_sanitario_ortembe", K::ImpressaoCertificadoInspecao, reinterpret_cast<void*>(&ex_teste_leiaute)},
    {"ex_teste_guia", K::ImpressaoGuiaTransito, reinterpret_cast<void*>(&ex_teste_leiaute)},
    {"ex_impressao_guia_transito_avulso_lorquest", K::ImpressaoGuiaTransito, reinterpret_cast<void*>(&ex_teste_leiaute)},
    {"ex_impressao_guia_transito_sinop", K::ImpressaoGuiaTransito, reinterpret_cast<void*>(&ex_teste_leiaute)},
    {"ex_impressao_guia_transito_dastrelo", K::ImpressaoGuiaTransito, reinterpret_cast<void*>(&ex_teste_leiaute)},
    {"ex_impressao_guia_transito_ortembe", K::ImpressaoGuiaTransito, reinterpret_cast<void*>(&ex_teste_leiaute)},
    {"ex_teste_falha", K::ImpressaoCertificadoInspecao, reinterpret_cast<void*>(&ex_teste_falha)},
    // A name of another kind is not a certificate layout.
    {"ex_teste_janela", K::Window, reinterpret_cast<void*>(&ex_teste_janela)},
};

class CertificadoNotaAvulsa : public ::testing::Test {
protected:
    void SetUp() override
    {
        leiaute = {};
        platform::setExportTable(kRotinas);
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais", "notas_manuais_certificados"});
    }
    void TearDown() override
    {
        lista_.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
        platform::setExportTable({});
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    void configura(const char* guia, const char* certificado, const char* calculo = nullptr)
    {
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_guia_transito = :g, imprime_certificado_inspecao = :c,"
                                       " calculo_faturamento = :m"),
                        {{QStringLiteral("g"), guia ? QVariant(QString::fromUtf8(guia)) : QVariant()},
                         {QStringLiteral("c"), certificado ? QVariant(QString::fromUtf8(certificado)) : QVariant()},
                         {QStringLiteral("m"), calculo ? QVariant(QString::fromUtf8(calculo)) : QVariant()}});
    }

    // The list on February's issued notes with that note current.
    TF_Nota_Avulsa& lista(int nota)
    {
        if (!lista_) {
            lista_ = std::make_unique<TF_Nota_Avulsa>();
            lista_->show();
        }
        for (int i = 0; i < 6; ++i) lista_->Caixas[i]->setChecked(i == 3);
        lista_->ADTDataInicial->setDate(QDate(2026, 2, 1));
        lista_->ADTDataFinal->setDate(QDate(2026, 2, 28));
        lista_->B_LocalizaClick();
        EXPECT_TRUE(lista_->Q_Nota_Saida->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota)) << nota;
        return *lista_;
    }

    // "e&Doc" on note 10815, "Certificados" in the console, then `passo` in the form it opens.
    void pelaConsole(const std::function<void(Form&)>& passo)
    {
        TF_Nota_Avulsa& l = lista(10815);
        bool noFormulario = false, botao = false;
        ui.onModal([&](QDialog& d) {
            auto* edoc = dynamic_cast<fiscal_docs::console::TF_eDoc*>(&d);
            EXPECT_TRUE(edoc != nullptr);
            if (!edoc) return int(QDialog::Rejected);
            botao = edoc->BtnCertificados->isVisible();
            ui.onModal([&](QDialog& f) {
                auto* form = dynamic_cast<Form*>(&f);
                EXPECT_TRUE(form != nullptr);
                if (form) {
                    noFormulario = true;
                    passo(*form);
                }
                return int(QDialog::Rejected);
            });
            edoc->BtnCertificados->click();
            return int(QDialog::Rejected);
        });
        l.b_eDoc->click();
        EXPECT_TRUE(botao) << "Certificados shown for the authorised note";
        EXPECT_TRUE(noFormulario) << ui.texts().join(QStringLiteral(" | ")).toStdString();
    }
    // The form for a note of the list, as the console's "Certificados" makes it.
    void noFormulario(int nota, const std::function<void(Form&)>& passo)
    {
        lista(nota);
        bool rodou = false;
        ui.onModal([&](QDialog& f) {
            rodou = true;
            passo(dynamic_cast<Form&>(f));
            return int(QDialog::Rejected);
        });
        manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
        EXPECT_TRUE(rodou);
    }
    // A press of the button that shows no error form.
    void clica(QPushButton* botao)
    {
        const int antes = ui.modalRuns();
        botao->click();
        EXPECT_EQ(ui.modalRuns(), antes) << "no error form";
    }
    // A press that ends on the error form; its message.
    QString clicaComErro(QPushButton* botao)
    {
        QString erro = QStringLiteral("<sem erro>");
        ui.onModal([&erro](QDialog& d) {
            if (auto* e = qobject_cast<frame::TF_Erro*>(&d)) erro = e->Texto().mensagem;
            return int(QDialog::Accepted);
        });
        botao->click();
        return erro;
    }
    static void preenche(Form& f)
    {
        f.edMeioTransporte->setText(QStringLiteral("CAMINHAO BAU"));
        f.edNumeroLacre->setText(QStringLiteral("778899"));
        f.AdrockDateTimeEdit3->setTime(QTime(14, 30));
        f.Hoje = QDate(2026, 2, 12);
    }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    AnsweringPrintServices impressoras;
    QTemporaryDir pasta;
    std::unique_ptr<TF_Nota_Avulsa> lista_;
};

// Showing: the company's series, degrees and copies, the SIF of the session's company when the
// company types it; hidden (and empty) when it does not.
TEST_F(CertificadoNotaAvulsa, MostraOsPadroesDaEmpresaEOSif)
{
    configura("ex_teste_guia", "ex_teste_certificado");
    noFormulario(10815, [&](Form& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
        EXPECT_EQ(f.edSerie->text(), QStringLiteral("A"));
        EXPECT_EQ(f.edGrau1->text(), QStringLiteral("-18"));
        EXPECT_EQ(f.edGrau2->text(), QStringLiteral("GRAUS"));
        EXPECT_EQ(f.edVias->value(), 2);
        EXPECT_TRUE(f.EdtSif->isVisible());
        ASSERT_TRUE(f.LblSIF != nullptr);
        EXPECT_TRUE(f.LblSIF->isVisible());
        EXPECT_EQ(f.EdtSif->text(), QStringLiteral("1234"));
        EXPECT_EQ(f.TipoDocumento(), -1);
        EXPECT_FALSE(f.Q_Verifica_Imprime_Dados->isEmpty()) << "left open for the layouts";
        SalvaRetrato(f, QStringLiteral("certificado-guia-nota-manual.png"));
    });
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET informar_numero_sif = NULL, serie_certificado = NULL,"
                                   " graus_certificado = NULL, vias_certificado = NULL WHERE codigo_empresa = 1"));
    noFormulario(10815, [&](Form& f) {
        EXPECT_FALSE(f.EdtSif->isVisible());
        EXPECT_FALSE(f.LblSIF->isVisible());
        EXPECT_EQ(f.EdtSif->text(), QString());
        EXPECT_EQ(f.edSerie->text(), QStringLiteral("1"));
        EXPECT_EQ(f.edGrau1->text(), QStringLiteral("0"));
        EXPECT_EQ(f.edVias->value(), 3);
    });
}

// From the console: no type refused; a certificate previewed then printed through the configured
// layout with the form's design geometry, the products grouped and the DIVERSOS decision kept.
TEST_F(CertificadoNotaAvulsa, PelaConsolePrevisualizaEDepoisImprime)
{
    configura("ex_teste_guia", "  ex_teste_certificado  ");
    pelaConsole([&](Form& f) {
        preenche(f);
        clica(f.B_Imprime);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Informe o tipo de Documento para imprimir!"));
        EXPECT_EQ(leiaute.chamadas, 0);

        f.rbCertificado->setChecked(true);
        clica(f.B_Visualiza);
        ASSERT_EQ(leiaute.chamadas, 1);
        EXPECT_EQ(impressoras.previewPages.size(), 1u) << "shown in the preview";
        EXPECT_EQ(leiaute.linhas, (QStringList{QStringLiteral("CARNE BOVINA DESOSSADA CONGELADA 60 1500,5"),
                                               QStringLiteral("Sebo bovino 10 250,25")}));
        EXPECT_FALSE(leiaute.diversosNaPrimeira);
        EXPECT_TRUE(f.ChecouDiversos);
        EXPECT_EQ(f.Consignatario_Fim, QStringLiteral("Mercado Avulso Ltda"));
        EXPECT_EQ(f.Destino_Fim, QStringLiteral("Campo Grande - MS"));
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        // A name none of the tables knows: 44 lines, the design's 142 columns, 6 lines, 17 cpi.
        const platform::MatrixPageSetup& s = f.RDprint1.lastDocument()->setup;
        EXPECT_EQ(s.lines, 44);
        EXPECT_EQ(s.columns, 142);
        EXPECT_EQ(s.pitch, platform::Pitch::S17cpp);

        // Printing after the preview: the decision of the first run stands even when the layout
        // would now see both varying.
        f.ImprimeDiversos = true;
        f.RDprint1.outputFile = pasta.filePath(QStringLiteral("certificado.prn"));
        clica(f.B_Imprime);
        EXPECT_EQ(leiaute.chamadas, 2);
        EXPECT_TRUE(f.ImprimeDiversos);
        EXPECT_TRUE(QFile::exists(f.RDprint1.outputFile));
        EXPECT_EQ(impressoras.previewPages.size(), 1u) << "printed, not previewed";
        EXPECT_EQ(TextoEm(f.RDprint1.lastDocument()->pages.at(0), 10, 1), QStringLiteral("CARNE BOVINA DESOSSADA CONGELADA 60 1500,5"));
    });
    EXPECT_FALSE(leiaute.colunas.contains(QStringLiteral("CODIGO_PRODUTO_SIF")));
    for (const char* c : {"NOTAS", "CONSIGNATARIO", "DESTINO", "ENDERECO_DESTINO", "NATUREZA_VOLUME", "DATA_EMISSAO", "MARCA",
                          "QUANTIDADE_TOTAL", "PESO_TOTAL", "SIF", "VOLUME2"})
        EXPECT_TRUE(leiaute.colunas.contains(QString::fromLatin1(c))) << c;
}

// The sinop guide's setting swaps the report for the nuvari text for the form's life, even for a
// certificate: product code and SIF lead, no emission date.
TEST_F(CertificadoNotaAvulsa, GuiaSinopTrocaORelatorioAteParaOCertificado)
{
    configura("ex_impressao_guia_transito_sinop ", "ex_teste_certificado");
    noFormulario(10815, [&](Form& f) {
        f.rbCertificado->setChecked(true);
        f.RDprint1.outputFile = pasta.filePath(QStringLiteral("c.prn"));
        clica(f.B_Imprime);
    });
    EXPECT_TRUE(leiaute.colunas.contains(QStringLiteral("CODIGO_PRODUTO_SIF")));
    EXPECT_FALSE(leiaute.colunas.contains(QStringLiteral("DATA_EMISSAO")));
    EXPECT_EQ(leiaute.chamadas, 1);
}

// A guide takes the table's geometry by the trimmed name; the lorquest guide switches on the
// note's own products: 10816 carries tallow only, though company 2's note of the same number
// carries beef.
TEST_F(CertificadoNotaAvulsa, GuiaLorquestPelaChaveDaNota)
{
    const struct {
        const char* guia;
        int nota;
        int linhas, colunas;
        platform::LinesPerInch lpp;
        int comestivel;
    } casos[] = {
        {"ex_impressao_guia_transito_avulso_lorquest  ", 10815, 63, 140, platform::LinesPerInch::Oito, 1},
        {"ex_impressao_guia_transito_avulso_lorquest", 10816, 44, 136, platform::LinesPerInch::Seis, 0},
        {"ex_impressao_guia_transito_dastrelo", 10815, 51, 136, platform::LinesPerInch::Seis, 0},
        {"ex_teste_guia", 10815, 44, 136, platform::LinesPerInch::Seis, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.guia) + " " + std::to_string(c.nota));
        configura(c.guia, "ex_teste_certificado");
        const int antes = leiaute.chamadas;
        noFormulario(c.nota, [&](Form& f) {
            f.rbGuia->setChecked(true);
            f.RDprint1.outputFile = pasta.filePath(QStringLiteral("g.prn"));
            clica(f.B_Imprime);
            ASSERT_TRUE(f.RDprint1.lastDocument().has_value());
            const platform::MatrixPageSetup& s = f.RDprint1.lastDocument()->setup;
            EXPECT_EQ(s.lines, c.linhas);
            EXPECT_EQ(s.columns, c.colunas);
            EXPECT_EQ(s.lpp, c.lpp);
            EXPECT_EQ(f.layout_comestivel, c.comestivel);
        });
        EXPECT_EQ(leiaute.chamadas, antes + 1);
    }
}

// A note whose items have no registered product prints no lorquest guide, though the report has
// rows: the edible check finds nothing.
TEST_F(CertificadoNotaAvulsa, GuiaLorquestSemProdutoCadastradoRecusa)
{
    configura("ex_impressao_guia_transito_avulso_lorquest", "ex_teste_certificado");
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_produto = '99999' WHERE sequencial_nota_saida = 10816"));
    noFormulario(10816, [&](Form& f) {
        f.rbGuia->setChecked(true);
        clica(f.B_Imprime);
        EXPECT_FALSE(f.Q_Relatorio->isEmpty());
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Não há produtos para imprimir!"));
        EXPECT_FALSE(f.RDprint1.lastDocument().has_value()) << "no job opened";
    });
    EXPECT_EQ(leiaute.chamadas, 0);
}

// Without the manual-note list the form has no note to print: refused before it opens.
TEST_F(CertificadoNotaAvulsa, SemListaAbertaRecusa)
{
    const int antes = ui.modalRuns();
    try {
        manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
        ADD_FAILURE() << "opened without the list";
    } catch (const platform::Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("A lista de notas manuais deve estar aberta para imprimir o certificado."));
    }
    EXPECT_EQ(ui.modalRuns(), antes);
}

// Refusals: a note not issued has no product rows; a name not configured, not exported or of
// another kind shows the dispatcher's message with nothing printed; a raising layout leaves no
// job open and its error reaches the error form.
TEST_F(CertificadoNotaAvulsa, RecusasSemProdutosSemRotinaELeiauteQueFalha)
{
    configura("ex_teste_guia", "ex_teste_certificado");
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 10816"));
    noFormulario(10815, [&](Form& f) {
        // The list's current note moves to one that is not issued while the form is open.
        ASSERT_TRUE(lista_->Q_Nota_Saida->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10815));
        lista_->Caixas[2]->setChecked(true);
        lista_->B_LocalizaClick();
        ASSERT_TRUE(lista_->Q_Nota_Saida->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10816));
        f.rbCertificado->setChecked(true);
        clica(f.B_Imprime);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Não há produtos para imprimir!"));
        EXPECT_EQ(leiaute.chamadas, 0);
        EXPECT_TRUE(f.isVisible()) << "the form stays";
    });

    const struct {
        const char* guia;
        const char* certificado;
        int tipo;
        const char* mensagem;
    } casos[] = {
        {"ex_teste_guia", nullptr, 1, "Não foi possível executar a impressão do(s) certificado(s) sanitário!"},
        {"ex_teste_guia", "ex_nao_existe", 1, "Não foi possível executar a impressão do(s) certificado(s) sanitário!"},
        {"ex_teste_guia", "ex_teste_janela", 1, "Não foi possível executar a impressão do(s) certificado(s) sanitário!"},
        {"ex_teste_certificado", "ex_teste_certificado", 0, "Não foi possível executar a impressão da(s) guia(s) de transito!"},
        {"   ", "ex_teste_certificado", 0, "Não foi possível executar a impressão da(s) guia(s) de transito!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.guia) + " / " + (c.certificado ? c.certificado : "null"));
        configura(c.guia, c.certificado);
        noFormulario(10815, [&](Form& f) {
            (c.tipo ? f.rbCertificado : f.rbGuia)->setChecked(true);
            f.RDprint1.outputFile = pasta.filePath(QStringLiteral("nada.prn"));
            clica(f.B_Imprime);
            EXPECT_EQ(ui.texts().last(), QString::fromUtf8(c.mensagem));
            EXPECT_FALSE(QFile::exists(f.RDprint1.outputFile)) << "the empty job prints nothing";
            EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        });
    }
    EXPECT_EQ(leiaute.chamadas, 0);

    configura("ex_teste_guia", "ex_teste_falha");
    noFormulario(10815, [&](Form& f) {
        f.rbCertificado->setChecked(true);
        f.RDprint1.outputFile = pasta.filePath(QStringLiteral("falha.prn"));
        EXPECT_EQ(clicaComErro(f.B_Imprime), QStringLiteral("Falha no leiaute de teste"));
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen()) << "the job was discarded";
        EXPECT_FALSE(QFile::exists(f.RDprint1.outputFile)) << "no half sheet printed";
        // The form stays usable: the next print with a working layout goes through.
        configura("ex_teste_guia", "ex_teste_certificado");
        clica(f.B_Imprime);
        EXPECT_TRUE(QFile::exists(f.RDprint1.outputFile));
    });
}


// The totals blocks as their tables give them, written out for the printed note 10815 and the
// form as `preenche` fills it, the block's firm texts set: a line's place with METODO_C (M) and
// with another method (0: not printed), when it prints, its text and whether in the normal font.
enum Dados { qualquer = 0, d1 = 1, dn = 2 };
enum Diversos { sempre = 0, dv = 1, ndv = 2 };
struct Esperado {
    int linhaM, colunaM, linhaO, colunaO;
    const char* texto;
    Dados dados = qualquer;
    Diversos diversos = sempre;
    bool normal = false;
};
const char* const kPeso = "      1.750,750";   // 1,500.5 + 250.25 right-aligned in 15
const char* const kQtde = "     70,00";        // 60 + 10 right-aligned in 10
const char* const kFirma = "Frigorífico Teste Ltda";
const char* const kPonto = "Campo Grande - MS";
const char* const kOrigemSif = "Frigorífico Teste Ltda- S.I.F 1234";
const char* const kLocal = "            Campo Grande,";
const char* const kCliente = "Mercado Avulso Ltda";

const std::vector<Esperado> kSanitario = {
    {23, 24, 23, 32, "501"}, {23, 44, 23, 60, "A"}, {23, 66, 23, 76, kPeso}, {23, 87, 23, 97, kQtde},
    {23, 103, 23, 113, "-18 GRAUS"},
    {26, 31, 0, 0, kPonto}, {26, 95, 0, 0, kFirma}, {28, 97, 0, 0, kFirma},
    {26, 37, 26, 37, "Campo Grande - MS", d1}, {26, 103, 26, 103, kFirma, d1},
    {27, 25, 27, 33, "FRIGOTESTE"},
    {27, 89, 27, 103, "DIVERSOS", qualquer, dv}, {27, 99, 26, 95, kCliente, qualquer, ndv},
    {28, 47, 28, 47, "REG. PLANTA 1234", d1}, {28, 103, 28, 103, kFirma, d1},
    {29, 28, 29, 35, "CAMINHAO BAU", dn}, {29, 39, 29, 39, "Rodoviário - CAMINHAO BAU", d1},
    {29, 96, 29, 96, "DIVERSOS", qualquer, dv}, {29, 92, 29, 96, kPonto, qualquer, ndv},
    {30, 38, 30, 47, "14:30:00"}, {30, 89, 30, 100, "778899"}, {31, 79, 31, 87, "02"},
    {34, 87, 34, 94, "12", qualquer, sempre, true}, {34, 97, 34, 106, "Fevereiro", qualquer, sempre, true},
    {34, 122, 34, 135, "2026", qualquer, sempre, true},
};
const std::vector<Esperado> kOrtembe = {
    {38, 25, 38, 25, "501"}, {38, 83, 38, 83, "A"}, {38, 135, 38, 135, "-18 GRAUS"},
    {41, 34, 41, 34, kPonto}, {41, 101, 41, 101, kFirma},
    {42, 103, 42, 103, kCliente, qualquer, ndv}, {42, 103, 42, 103, "DIVERSOS", qualquer, dv},
    {43, 41, 43, 41, kOrigemSif, dn}, {43, 41, 43, 41, "REG. PLANTA 1234", d1}, {43, 41, 43, 41, kFirma, d1},
    {43, 100, 43, 100, kFirma},
    {44, 33, 44, 33, "CAMINHAO BAU", dn}, {44, 33, 44, 33, "Rodoviário - CAMINHAO BAU", d1},
    {44, 98, 44, 98, kPonto, qualquer, ndv}, {44, 98, 44, 98, "DIVERSOS", qualquer, dv},
    {45, 48, 45, 48, "14:30:00"}, {46, 30, 46, 30, "778899"}, {47, 99, 47, 99, "02"},
    {51, 68, 51, 68, kLocal, qualquer, sempre, true}, {51, 114, 51, 114, "12", qualquer, sempre, true},
    {51, 125, 51, 125, "Fevereiro", qualquer, sempre, true}, {51, 151, 51, 151, "2026", qualquer, sempre, true},
};
const std::vector<Esperado> kNuvari = {
    {23, 25, 23, 32, "501"}, {23, 55, 23, 60, "A"}, {23, 71, 23, 76, kPeso}, {23, 92, 23, 97, kQtde},
    {23, 107, 23, 113, "-18 GRAUS"},
    {24, 31, 0, 0, kPonto}, {24, 95, 0, 0, kFirma}, {26, 97, 0, 0, kFirma}, {26, 41, 0, 0, kOrigemSif},
    {26, 37, 26, 37, "Campo Grande - MS", d1}, {26, 103, 26, 103, kFirma, d1},
    {25, 28, 27, 33, "FRIGOTESTE"},
    {25, 98, 27, 103, kCliente, qualquer, ndv}, {25, 98, 27, 103, "DIVERSOS", qualquer, dv},
    {28, 47, 28, 47, "REG. PLANTA 1234", d1}, {28, 103, 28, 103, kFirma, d1},
    {27, 30, 28, 35, "CAMINHAO BAU", dn}, {29, 39, 29, 39, "Rodoviário - CAMINHAO BAU", d1},
    // With METODO_C both destination cases stand at 27/92.
    {27, 92, 27, 92, "DIVERSOS", qualquer, dv}, {27, 92, 29, 96, kPonto, qualquer, ndv},
    {28, 40, 30, 47, "14:30:00"}, {28, 96, 30, 100, "778899"}, {29, 80, 31, 87, "02"},
    {32, 25, 0, 0, kLocal, qualquer, sempre, true}, {32, 77, 34, 94, "12", qualquer, sempre, true},
    {32, 95, 34, 106, "Fevereiro", qualquer, sempre, true}, {32, 126, 34, 135, "2026", qualquer, sempre, true},
};
// The origin typed on the form stands in place of the report's when the company prints its data
// (the runs with IMPRIME_DADOS_CERTIFICADO 1 type it); the date is the note's, 10 February.
const std::vector<Esperado> kDastrelo = {
    {24, 25, 24, 25, "501"}, {24, 55, 24, 55, "A"}, {24, 71, 24, 71, kPeso}, {24, 89, 24, 89, kQtde},
    {24, 107, 24, 107, "-18 GRAUS"},
    {27, 28, 27, 28, kPonto}, {27, 88, 27, 88, kFirma}, {29, 90, 29, 90, kFirma},
    {29, 36, 29, 36, "FRIGORIFICO ORIGEM", d1}, {29, 36, 29, 36, kOrigemSif, dn},
    {29, 37, 29, 37, "Campo Grande - MS", d1}, {29, 103, 29, 103, kFirma, d1},
    {28, 26, 28, 26, "FRIGOTESTE - SIF 1234"},
    {28, 90, 28, 90, kCliente, qualquer, ndv}, {28, 90, 28, 90, "DIVERSOS", qualquer, dv},
    {29, 47, 29, 47, "REG. PLANTA 1234", d1}, {29, 103, 29, 103, kFirma, d1},
    {30, 27, 30, 27, "CAMINHAO BAU", dn}, {30, 39, 30, 39, "Rodoviário - CAMINHAO BAU", d1},
    {30, 87, 30, 87, kPonto, qualquer, ndv}, {30, 87, 30, 87, "DIVERSOS", qualquer, dv},
    {31, 38, 31, 38, "14:30:00"}, {31, 89, 31, 89, "778899"}, {32, 78, 32, 78, "02"},
    {35, 28, 35, 28, kLocal, qualquer, sempre, true}, {35, 73, 35, 73, "10", qualquer, sempre, true},
    {35, 96, 35, 96, "Fevereiro", qualquer, sempre, true}, {35, 121, 35, 121, "2026", qualquer, sempre, true},
};

struct BlocoDoCaso {
    const char* nome;
    manual_notes::BlocoTotais bloco;
    void (Form::*metodo)();
    bool guia;
    const char* leiauteConfigurado;
    const std::vector<Esperado>* esperado;
};
const BlocoDoCaso kBlocos[] = {
    {"sanitario", manual_notes::BlocoTotais::CertificadoSanitario, &Form::ImprimeTotaisCertificadoSanitario, false,
     "ex_teste_certificado", &kSanitario},
    {"sanitario_ortembe", manual_notes::BlocoTotais::CertificadoSanitarioOrtembe, &Form::ImprimeTotaisCertificadoSanitarioOrtembe,
     false, "ex_impressao_certificado_sanitario_ortembe", &kOrtembe},
    {"guia_ortembe", manual_notes::BlocoTotais::GuiaTransitoOrtembe, &Form::ImprimeTotaisGuiaTransitoOrtembe, true,
     "ex_impressao_guia_transito_ortembe", &kOrtembe},
    {"guia_nuvari", manual_notes::BlocoTotais::GuiaTransitoNuvari, &Form::ImprimeTotaisGuiaTransitoNuvari, true, "ex_teste_guia",
     &kNuvari},
    {"guia_dastrelo", manual_notes::BlocoTotais::GuiaTransitoDastrelo, &Form::ImprimeTotaisGuiaTransitoDastrelo, true,
     "ex_impressao_guia_transito_dastrelo", &kDastrelo},
};

// Every text placed at (line, column) of the page, in order.
QStringList TextosEm(const platform::MatrixPage& pagina, int linha, int coluna, bool& normal)
{
    QStringList out;
    for (const platform::MatrixText& t : pagina.texts)
        if (t.line == linha && t.column == coluna) {
            out << t.text;
            normal = t.fonts.has(platform::TipoFonte::normal);
        }
    return out;
}

// Each block with ImprimeDiversos off (page 1) and on (page 2), IMPRIME_DADOS_CERTIFICADO 1 and
// Null, METODO_C and another method: the golden picture, and every line of the block's table
// read back at its place with its text and font, nothing else placed.
TEST_F(CertificadoNotaAvulsa, BlocosDeTotaisPelasSuasTabelas)
{
    for (const BlocoDoCaso& b : kBlocos)
        for (const bool metodoC : {true, false})
            for (const bool dados1 : {true, false}) {
                const QString nome = QStringLiteral("totais_%1_%2_%3.txt")
                                         .arg(QString::fromLatin1(b.nome), metodoC ? QStringLiteral("metodo_c") : QStringLiteral("outro_metodo"),
                                              dados1 ? QStringLiteral("dados_1") : QStringLiteral("dados_nulo"));
                SCOPED_TRACE(nome.toStdString());
                configura(b.guia ? b.leiauteConfigurado : "ex_teste_guia", b.guia ? "ex_teste_certificado" : b.leiauteConfigurado,
                          metodoC ? "METODO_C" : "METODO_B");
                banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET imprime_dados_certificado = :d WHERE codigo_empresa = 1"),
                                {{QStringLiteral("d"), dados1 ? QVariant(1) : QVariant()}});
                const QString secao = manual_notes::SecaoTextosFirma(b.bloco);
                ConfiguracaoDaVez textos({{secao + QStringLiteral("/registro_planta"), QStringLiteral("REG. PLANTA 1234")},
                                          {secao + QStringLiteral("/nome_firma"), QStringLiteral("FRIGOTESTE")},
                                          {secao + QStringLiteral("/firma_registro"), QStringLiteral("FRIGOTESTE - SIF 1234")}});
                leiaute.totais = [&b](Form& f) {
                    (f.*b.metodo)();
                    f.RDprint1.Novapagina();
                    f.ImprimeDiversos = true;
                    (f.*b.metodo)();
                };
                std::optional<platform::MatrixDocument> doc;
                noFormulario(10815, [&](Form& f) {
                    preenche(f);
                    if (dados1) f.edtEstabelecimentoOrigem->setText(QStringLiteral("FRIGORIFICO ORIGEM"));
                    (b.guia ? f.rbGuia : f.rbCertificado)->setChecked(true);
                    f.RDprint1.outputFile = pasta.filePath(QStringLiteral("totais.prn"));
                    clica(f.B_Imprime);
                    doc = f.RDprint1.lastDocument();
                });
                ASSERT_TRUE(doc.has_value());
                ASSERT_EQ(doc->pages.size(), 2u);
                expectGolden(nome, doc->picture());
                for (int pagina = 0; pagina < 2; ++pagina) {
                    const bool diversos = pagina == 1;
                    const platform::MatrixPage& p = doc->pages[pagina];
                    int esperados = 0;
                    for (const Esperado& e : *b.esperado) {
                        const int linha = metodoC ? e.linhaM : e.linhaO, coluna = metodoC ? e.colunaM : e.colunaO;
                        if (linha == 0 || (e.dados == d1 && !dados1) || (e.dados == dn && dados1)
                            || (e.diversos == dv && !diversos) || (e.diversos == ndv && diversos))
                            continue;
                        ++esperados;
                        bool normal = false;
                        const QStringList ali = TextosEm(p, linha, coluna, normal);
                        EXPECT_TRUE(ali.contains(QString::fromUtf8(e.texto)))
                            << "page " << pagina + 1 << " at " << linha << "/" << coluna << ": " << e.texto << " not in ["
                            << ali.join(QStringLiteral("|")).toStdString() << "]";
                        EXPECT_EQ(normal, e.normal) << linha << "/" << coluna;
                    }
                    int colocados = 0;
                    for (const platform::MatrixText& t : p.texts)
                        if (!(t.column == 1 && t.line >= 10 && t.line <= 11)) ++colocados;
                    EXPECT_EQ(colocados, esperados) << "page " << pagina + 1;
                }
            }
}

// The firm texts are settings, empty as deployed: nothing is placed for them.
TEST_F(CertificadoNotaAvulsa, TextosDaFirmaVaziosPorPadrao)
{
    configura("ex_teste_guia", "ex_teste_certificado", "METODO_B");
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1"));
    leiaute.totais = [](Form& f) { f.ImprimeTotaisCertificadoSanitario(); };
    noFormulario(10815, [&](Form& f) {
        preenche(f);
        f.rbCertificado->setChecked(true);
        f.RDprint1.outputFile = pasta.filePath(QStringLiteral("t.prn"));
        clica(f.B_Imprime);
        const platform::MatrixPage& p = f.RDprint1.lastDocument()->pages.at(0);
        EXPECT_EQ(TextoEm(p, 27, 33), QString());
        EXPECT_EQ(TextoEm(p, 28, 47), QString());
        EXPECT_EQ(TextoEm(p, 23, 32), QStringLiteral("501"));
    });
}

} // namespace
} // namespace tulva::test
