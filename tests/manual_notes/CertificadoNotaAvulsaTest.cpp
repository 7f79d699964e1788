// The certificate and transit-guide form headless on real PostgreSQL (seed `notas_manuais`, its
// printed note 10815): reached from the list's "e&Doc" and the console's "Certificados", the
// layouts of a test export table print the note's products and call back the form; the five
// totals blocks' golden pictures with their positions read back against the blocks' tables.
#include "manual_notes/CertificadosNotaAvulsa.h"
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

} // namespace
} // namespace tulva::test
