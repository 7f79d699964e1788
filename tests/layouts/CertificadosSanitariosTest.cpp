// The sanitary-certificate layouts headless on real PostgreSQL (seed certificados_sanitarios):
// note 10815 given n products, the certificate form opened as the console's "Certificados" makes
// it, printed through the form's own dispatch to the library's layouts (LeiautesCertificado); the
// cycle's cases as tables, each page read back at the form's positions and its totals checked
// against the rows read back, golden pictures of the main cases.
#include "layouts/certificates/ImpressaoCertificadoSanitarioQuendal.h"
#include "tulvafat/Rotinas.h"

#include "manual_notes/CertificadosNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "frame/FrameTestSupport.h"
#include "frame/TF_Erro.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace tulva::test {
namespace {

using manual_notes::TF_Nota_Avulsa;
using Form = manual_notes::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The form's number formats worked out apart: grouped thousands, decimal comma, right-aligned.
QString Peso(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 3).rightJustified(15); }
QString Qtde(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2).rightJustified(10); }
double Numero(const QString& t)
{
    QString s = t.trimmed();
    s.remove(u'.');
    s.replace(u',', u'.');
    return s.toDouble();
}

class CertificadosSanitarios : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setExportTable(layouts::certificates::LeiautesCertificado());
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais", "notas_manuais_certificados", "certificados_sanitarios"});
    }
    void TearDown() override
    {
        lista_.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
        platform::setExportTable({});
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    void configura(const char* certificado, const char* calculo = nullptr)
    {
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_certificado_inspecao = :c, calculo_faturamento = :m"),
                        {{QStringLiteral("c"), QString::fromUtf8(certificado)},
                         {QStringLiteral("m"), calculo ? QVariant(QString::fromUtf8(calculo)) : QVariant()}});
    }
    // Note 10815 with one item of each of the first n certificate products: product k weighs
    // k * 10.5 and counts k.
    void produtos(int n)
    {
        banco().execute(QStringLiteral("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10815"));
        banco().execute(QStringLiteral(
                            "INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                            " descricao, codigo_unidade_medida, quantidade, peso, valor_total)"
                            " SELECT 10900 + g, 10815, (10849 + g)::text, 'Produto ' || g, 'KG', g, g * 10.5, g * 100"
                            "   FROM generate_series(1, :n) g"),
                        {{QStringLiteral("n"), n}});
    }
    // The certificate of note 10815 printed from the form with its boxes filled and the memo.
    platform::MatrixDocument imprime(const QString& memo, const std::function<void(Form&)>& ajuste = {})
    {
        if (!lista_) {
            lista_ = std::make_unique<TF_Nota_Avulsa>();
            lista_->show();
        }
        for (int i = 0; i < 6; ++i) lista_->Caixas[i]->setChecked(i == 3);
        lista_->ADTDataInicial->setDate(QDate(2026, 2, 1));
        lista_->ADTDataFinal->setDate(QDate(2026, 2, 28));
        lista_->B_LocalizaClick();
        EXPECT_TRUE(lista_->Q_Nota_Saida->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10815));
        std::optional<platform::MatrixDocument> doc;
        ui.onModal([&](QDialog& d) {
            Form& f = dynamic_cast<Form&>(d);
            f.edMeioTransporte->setText(QStringLiteral("CAMINHAO BAU"));
            f.edPlaca->setText(QStringLiteral("ABC1D23"));
            f.edNumeroLacre->setText(QStringLiteral("778899"));
            f.AdrockDateTimeEdit3->setTime(QTime(14, 30));
            f.Memo1->setPlainText(memo);
            f.Hoje = QDate(2026, 2, 12);
            f.rbCertificado->setChecked(true);
            f.RDprint1.outputFile = pasta.filePath(QStringLiteral("certificado.prn"));
            if (ajuste) ajuste(f);
            const int antes = ui.modalRuns();
            f.B_Imprime->click();
            EXPECT_EQ(ui.modalRuns(), antes) << "no error form";
            if (f.RDprint1.lastDocument()) doc = f.RDprint1.lastDocument();
            return int(QDialog::Rejected);
        });
        manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
        EXPECT_TRUE(doc.has_value());
        return doc.value_or(platform::MatrixDocument{});
    }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    AnsweringPrintServices impressoras;
    QTemporaryDir pasta;
    std::unique_ptr<TF_Nota_Avulsa> lista_;
};

// The quendal form's places, as its table gives them.
struct Lugar {
    int linha, coluna, largura;
};
const Lugar kDescricao{0, 9, 60}, kPesoLinha{0, 76, 15}, kQtdeLinha{0, 97, 10}, kVolume{0, 110, 10};
const Lugar kNotas{24, 22, 10}, kSerie{24, 52, 5}, kPesoTotal{24, 76, 15}, kQtdeTotal{24, 97, 10}, kGraus{24, 116, 12};
const Lugar kRemetente{26, 86, 40}, kConsignatario{27, 86, 40}, kEmbarcador{28, 86, 40}, kTransporte{29, 29, 40},
    kDestino{29, 86, 40}, kHora{30, 30, 8}, kLacre{30, 86, 10}, kVias{31, 61, 2}, kDia{34, 76, 2}, kMes{34, 86, 10},
    kAno{34, 126, 2};

QString Em(const QString& figura, int pagina, int linha, const Lugar& l)
{
    return NaFigura(figura, pagina, linha ? linha : l.linha, l.coluna, l.largura).trimmed();
}

// A page read back: its rows (lines 11 to 22 holding a product description), what follows
// them at column 9, the totals and whether the page carries "CONTINUA..." on line 22.
struct PaginaLida {
    QStringList descricoes;
    double peso = 0, quantidade = 0;
    QStringList depois; // the lines after the rows, column 9 to the line's end
    QString pesoTotal, qtdeTotal;
    bool continua = false;
};
PaginaLida LePagina(const QString& figura, int pagina)
{
    PaginaLida p;
    for (int n = 11; n <= 23; ++n) {
        const QString d = Em(figura, pagina, n, kDescricao);
        if (d.startsWith(QStringLiteral("PRODUTO CERTIFICADO"))) {
            p.descricoes << d;
            p.peso += Numero(Em(figura, pagina, n, kPesoLinha));
            p.quantidade += Numero(Em(figura, pagina, n, kQtdeLinha));
            EXPECT_EQ(Em(figura, pagina, n, kVolume), QStringLiteral("CAIXAS"));
        } else if (!d.isEmpty()) {
            p.depois << NaFiguraAteOFim(figura, pagina, n, 9);
        }
    }
    p.pesoTotal = NaFigura(figura, pagina, kPesoTotal.linha, kPesoTotal.coluna, kPesoTotal.largura);
    p.qtdeTotal = NaFigura(figura, pagina, kQtdeTotal.linha, kQtdeTotal.coluna, kQtdeTotal.largura);
    p.continua = NaFigura(figura, pagina, 22, 124, 11) == QStringLiteral("CONTINUA...");
    return p;
}

// The product descriptions of note 10815 in the report's order, read by their own statement.
QStringList DescricoesDaNota(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QStringLiteral(
        "SELECT p.descricao_certificado FROM tulva_mat.item_nota_servico i"
        "  JOIN tulva_ven.produto p ON p.codigo_produto::text = i.codigo_produto"
        " WHERE i.sequencial_nota_saida = 10815 ORDER BY 1"));
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0).toString();
    return out;
}

const QString k127 = QString(126, u'A') + u'B';

// The cycle on the quendal form, a case a row: the rows each page holds, what follows the rows
// on each page (asterisk line, observation segments), the carry-over marks; every page's totals
// equal the sums of its own rows read back, the descriptions all the note's in order.
TEST_F(CertificadosSanitarios, CicloQuendalPorCasos)
{
    configura("ex_impressao_certificado_sanitario_quendal");
    const QString asteriscos = QString(73, u'*');
    const struct Caso {
        const char* nome;
        int produtos;
        QString memo;
        QList<int> linhasPorPagina;
        QList<QStringList> depois;
        QList<bool> continua;
        const char* golden;
    } casos[] = {
        {"12 sem memo", 12, {}, {12}, {{}}, {false}, "certificado_quendal_12.txt"},
        {"12 com memo", 12, QStringLiteral("CARGA LACRADA NA ORIGEM"), {12, 0}, {{}, {QStringLiteral("CARGA LACRADA NA ORIGEM")}},
         {true, false}, "certificado_quendal_12_memo.txt"},
        {"13", 13, {}, {12, 1}, {{}, {asteriscos}}, {true, false}, "certificado_quendal_13.txt"},
        {"um caractere", 2, QStringLiteral("X"), {2}, {{asteriscos}}, {false}, nullptr},
        {"127 caracteres", 2, k127, {2}, {{asteriscos, QString(126, u'A'), QStringLiteral("B")}}, {false}, nullptr},
        {"quebras de linha", 1, QStringLiteral("PRIMEIRA LINHA\nSEGUNDA\r\nTERCEIRA"), {1},
         {{asteriscos, QStringLiteral("PRIMEIRA LINHA SEGUNDA TERCEIRA")}}, {false}, nullptr},
        {"400 caracteres", 1, QString(400, u'C'), {1}, {{asteriscos, QString(126, u'C'), QString(126, u'C'), QString(126, u'C')}},
         {false}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        produtos(c.produtos);
        const platform::MatrixDocument doc = imprime(c.memo);
        const QString figura = doc.picture();
        ASSERT_EQ(int(doc.pages.size()), int(c.linhasPorPagina.size()));
        QStringList todas;
        for (int pg = 1; pg <= int(doc.pages.size()); ++pg) {
            SCOPED_TRACE(pg);
            const PaginaLida p = LePagina(figura, pg);
            EXPECT_EQ(p.descricoes.size(), c.linhasPorPagina[pg - 1]);
            EXPECT_EQ(p.depois, c.depois[pg - 1]);
            EXPECT_EQ(p.continua, c.continua[pg - 1]);
            EXPECT_EQ(p.pesoTotal, Peso(p.peso)) << "the page's own sums";
            EXPECT_EQ(p.qtdeTotal, Qtde(p.quantidade));
            todas << p.descricoes;
        }
        EXPECT_EQ(todas, DescricoesDaNota(banco()));
        if (c.golden) expectGolden(QString::fromLatin1(c.golden), figura);
    }
}

// The totals block of the one page of 12 products read back at its places: the note, the
// form's boxes, the first row's texts, the copies in "00" and today's date, not the note's.
TEST_F(CertificadosSanitarios, TotaisQuendalNosSeusLugares)
{
    configura("ex_impressao_certificado_sanitario_quendal");
    produtos(12);
    const QString figura = imprime({}).picture();
    const struct {
        Lugar lugar;
        QString texto;
    } esperados[] = {
        {kNotas, QStringLiteral("501")},
        {kSerie, QStringLiteral("A")},
        {kGraus, QStringLiteral("-18 GRAUS")},
        {kRemetente, QStringLiteral("Frigorífico Teste Ltda")},
        {kConsignatario, QStringLiteral("Mercado Avulso Ltda")},
        {kEmbarcador, QStringLiteral("Frigorífico Teste Ltda")},
        {kTransporte, QStringLiteral("CAMINHAO BAU - ABC1D23")},
        {kDestino, QStringLiteral("Campo Grande - MS")},
        {kHora, QStringLiteral("14:30:00")},
        {kLacre, QStringLiteral("778899")},
        {kVias, QStringLiteral("02")},
        {kDia, QStringLiteral("12")},
        {kMes, QStringLiteral("Fevereiro")},
        {kAno, QStringLiteral("26")},
    };
    for (const auto& e : esperados) EXPECT_EQ(Em(figura, 1, 0, e.lugar), e.texto) << e.lugar.linha << "/" << e.lugar.coluna;
    // 1 + ... + 12 boxes of k * 10.5.
    EXPECT_EQ(NaFigura(figura, 1, 24, 76, 15), Peso(78 * 10.5));
    EXPECT_EQ(NaFigura(figura, 1, 24, 97, 10), Qtde(78));
}

// A sender equal to the plant word prints company 3's legal name and the fixed shipper; without
// company 3 nothing is printed and the error reaches the error form.
TEST_F(CertificadosSanitarios, PalavraDaPlantaComoRemetente)
{
    configura("ex_impressao_certificado_sanitario_quendal");
    produtos(1);
    ConfiguracaoDaVez palavra({{QStringLiteral("certificado_sanitario_quendal/palavra_planta"), QStringLiteral("Frigorífico Teste Ltda")}});
    const QString figura = imprime({}).picture();
    EXPECT_EQ(Em(figura, 1, 0, kRemetente), QStringLiteral("Quen Dal Alimentos Ltda"));
    EXPECT_EQ(Em(figura, 1, 0, kEmbarcador), QStringLiteral("FRIGORIFICO QUEN DAL LTDA"));
    EXPECT_EQ(Em(figura, 1, 0, kConsignatario), QStringLiteral("Mercado Avulso Ltda"));
    expectGolden(QStringLiteral("certificado_quendal_palavra_planta.txt"), figura);

    banco().execute(QStringLiteral("DELETE FROM tulva_fis.empresa WHERE codigo_empresa = 3"));
    QString erro;
    ui.onModal([&](QDialog& d) {
        Form& f = dynamic_cast<Form&>(d);
        f.rbCertificado->setChecked(true);
        f.RDprint1.outputFile = pasta.filePath(QStringLiteral("sem3.prn"));
        ui.onModal([&erro](QDialog& e) {
            if (auto* t = qobject_cast<frame::TF_Erro*>(&e)) erro = t->Texto().mensagem;
            return int(QDialog::Accepted);
        });
        f.B_Imprime->click();
        EXPECT_FALSE(QFile::exists(f.RDprint1.outputFile)) << "nothing printed";
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        return int(QDialog::Rejected);
    });
    manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
    EXPECT_EQ(erro, QStringLiteral("Empresa 3 não cadastrada."));
}

// The export refuses a null address or form instead of reading through it.
TEST_F(CertificadosSanitarios, ExportacaoSemFormularioRecusa)
{
    const platform::ExportEntry* e = platform::findExport(layouts::certificates::LeiautesCertificado(),
                                                          "ex_impressao_certificado_sanitario_quendal",
                                                          platform::ExportKind::ImpressaoCertificadoInspecao);
    ASSERT_TRUE(e != nullptr);
    const auto rotina = reinterpret_cast<void (*)(void*)>(e->address);
    Form* nenhum = nullptr;
    EXPECT_THROW(rotina(&nenhum), platform::Error);
    EXPECT_THROW(rotina(nullptr), platform::Error);
}

} // namespace
} // namespace tulva::test
