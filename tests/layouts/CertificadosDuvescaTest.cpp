// The certificates and full-form transit guides with an observation area (the duvesca plants,
// sertiva, sinop, sambira): the cycle's pure parts (the observation's pieces, the pages' plan) as
// tables; then the layouts headless on real PostgreSQL (seed certificados_duvesca): note 10815
// given n products, the certificate form opened as the console's "Certificados" makes it,
// printed through the form's own dispatch to the library's layouts, each page read back at the
// form's positions and its totals checked against the rows read back, golden pictures of the
// five certificates and the five guides.
#include "layouts/certificates/CicloAreaObservacao.h"
#include "tulvafat/Rotinas.h"

#include "manual_notes/CertificadosNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "frame/FrameTestSupport.h"
#include "platform/Field.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/PageSource.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include "CertificadoSupport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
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

using layouts::certificates::LinhaArea;
using layouts::certificates::PaginaArea;
using layouts::certificates::PedacosObservacao;
using layouts::certificates::PlanoArea;

// The observation's pieces: k lines of W, each trimmed with its line breaks as blanks, at most 8.
TEST(CicloAreaObservacao, PedacosDaObservacao)
{
    const struct {
        const char* nome;
        QString memo;
        int largura;
        QStringList pedacos;
    } casos[] = {
        {"vazio", {}, 120, {}},
        {"so brancos", QStringLiteral("  \n  "), 120, {}},
        {"um caractere", QStringLiteral("X"), 120, {QStringLiteral("X")}},
        {"aparado", QStringLiteral("  CARGA  "), 120, {QStringLiteral("CARGA")}},
        {"120", QString(120, u'A'), 120, {QString(120, u'A')}},
        {"130", QString(120, u'A') + QString(10, u'B'), 120, {QString(120, u'A'), QString(10, u'B')}},
        {"quebra de linha como brancos", QStringLiteral("LINHA UM\r\nLINHA DOIS"), 120, {QStringLiteral("LINHA UM  LINHA DOIS")}},
        {"pedaco aparado na divisa", QString(119, u'A') + QStringLiteral(" B"), 120, {QString(119, u'A'), QStringLiteral("B")}},
        {"960", QString(960, u'C'), 120, QStringList(QList<QString>(8, QString(120, u'C')))},
        {"961 cortado em 8", QString(961, u'C'), 120, QStringList(QList<QString>(8, QString(120, u'C')))},
        {"largura 131", QString(262, u'D'), 131, {QString(131, u'D'), QString(131, u'D')}},
        {"largura 131 acima de 8", QString(1049, u'D'), 131, QStringList(QList<QString>(8, QString(131, u'D')))},
    };
    for (const auto& c : casos) EXPECT_EQ(PedacosObservacao(c.memo, c.largura), c.pedacos) << c.nome;
}

// A page of the plan as one character a line: P a product, x a strike-out line, a digit the
// observation piece, '.' a blank line; then how the page ends (| a break among the rows, ~ a
// break among the observation lines, $ the last page).
QString Desenho(const PaginaArea& p, int R)
{
    QString s(R, u'.');
    for (const LinhaArea& l : p.linhas)
        s[l.deslocamento] = l.tipo == LinhaArea::Produto ? u'P' : l.tipo == LinhaArea::Risco ? u'x' : QChar(u'0' + l.indice);
    return s + (p.fim == PaginaArea::QuebraLinhas ? u'|' : p.fim == PaginaArea::QuebraObservacao ? u'~' : u'$');
}
QString P(int n) { return QString(n, u'P'); }
QString X(int n) { return QString(n, u'x'); }

// The pages for m rows, R lines a page and k observation lines: the main duvesca certificate's
// (R 18) and sertiva's (R 16, 14) cases, the rows in order on every plan.
TEST(CicloAreaObservacao, PaginasPorCasos)
{
    const struct {
        int m, R, k;
        QStringList paginas;
    } casos[] = {
        {3, 18, 0, {P(3) + X(15) + u'$'}},
        {16, 18, 0, {P(16) + X(2) + u'$'}},
        {17, 18, 0, {P(17) + X(1) + u'$'}},
        {18, 18, 0, {P(18) + u'$'}},
        {19, 18, 0, {P(18) + u'|', P(1) + X(17) + u'$'}},
        {33, 18, 0, {P(18) + u'|', P(15) + X(3) + u'$'}},
        {34, 18, 0, {P(18) + u'|', P(16) + X(2) + u'$'}},
        {36, 18, 0, {P(18) + u'|', P(18) + u'$'}},
        {3, 18, 2, {P(3) + X(13) + QStringLiteral("01$")}},
        {16, 18, 2, {P(16) + QStringLiteral("01$")}},
        {17, 18, 2, {P(16) + QStringLiteral("01|"), P(1) + X(15) + QStringLiteral("01$")}},
        {18, 18, 2, {P(16) + QStringLiteral("01|"), P(2) + X(14) + QStringLiteral("01$")}},
        {19, 18, 2, {P(16) + QStringLiteral("01|"), P(3) + X(13) + QStringLiteral("01$")}},
        // The last page's rows reach below O: the observation right under them, its rest on a
        // page of its own (zero sums).
        {33, 18, 2, {P(16) + QStringLiteral("01|"), P(17) + QStringLiteral("0~"), X(16) + QStringLiteral("1.$")}},
        {34, 18, 2, {P(16) + QStringLiteral("01|"), P(18) + u'~', X(16) + QStringLiteral("01$")}},
        {3, 18, 1, {P(3) + X(14) + QStringLiteral("0$")}},
        {17, 18, 1, {P(17) + QStringLiteral("0$")}},
        {18, 18, 1, {P(17) + QStringLiteral("0|"), P(1) + X(16) + QStringLiteral("0$")}},
        {1, 18, 8, {P(1) + X(9) + QStringLiteral("01234567$")}},
        {10, 18, 8, {P(10) + QStringLiteral("01234567$")}},
        {12, 18, 8, {P(10) + QStringLiteral("01234567|"), P(2) + X(8) + QStringLiteral("01234567$")}},
        // A last page whose rows pass the first observation lines: as many as fit, the rest after.
        {24, 18, 8, {P(10) + QStringLiteral("01234567|"), P(14) + QStringLiteral("0123~"), X(10) + QStringLiteral("4567....$")}},
        // sertiva: edible 16 lines, other products 14.
        {3, 16, 0, {P(3) + X(13) + u'$'}},
        {14, 16, 2, {P(14) + QStringLiteral("01$")}},
        {15, 16, 2, {P(14) + QStringLiteral("01|"), P(1) + X(13) + QStringLiteral("01$")}},
        {16, 16, 2, {P(14) + QStringLiteral("01|"), P(2) + X(12) + QStringLiteral("01$")}},
        {17, 16, 0, {P(16) + u'|', P(1) + X(15) + u'$'}},
        {3, 14, 2, {P(3) + X(9) + QStringLiteral("01$")}},
        {15, 14, 0, {P(14) + u'|', P(1) + X(13) + u'$'}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "m " << c.m << " R " << c.R << " k " << c.k);
        const std::vector<PaginaArea> plano = PlanoArea(c.m, c.R, c.k);
        QStringList desenhos;
        int proximo = 0;
        for (const PaginaArea& p : plano) {
            desenhos << Desenho(p, c.R);
            for (const LinhaArea& l : p.linhas)
                if (l.tipo == LinhaArea::Produto) { EXPECT_EQ(l.indice, proximo++) << "rows in order"; }
        }
        EXPECT_EQ(desenhos, c.paginas);
        EXPECT_EQ(proximo, c.m) << "every row once";
    }
}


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

const char* const kTodosOutros = "UPDATE tulva_ven.produto SET comestivel = 0 WHERE codigo_produto BETWEEN 10950 AND 10983";

struct CasoPaginas;

class CertificadosDuvesca : public CertificadoFixture {
protected:
    CertificadosDuvesca() : CertificadoFixture("certificados_duvesca") {}
    void configura(const char* leiaute)
    {
        guia_ = QByteArray(leiaute).startsWith("ex_impressao_guia") || QByteArray(leiaute).startsWith("ex_ImpressaoGuia");
        banco().execute(guia_ ? QStringLiteral("UPDATE tulva.config_tulva SET imprime_guia_transito = :c")
                              : QStringLiteral("UPDATE tulva.config_tulva SET imprime_certificado_inspecao = :c"),
                        {{QStringLiteral("c"), QString::fromUtf8(leiaute)}});
    }
    // Note 10815 with one item of each of the first n products, product k weighing k * 10.5 and
    // counting k, worth k * 100; the note's totals the items' sums.
    void produtos(int n)
    {
        itens(n, 10950, 10949, QStringLiteral("Produto duvesca "));
        banco().execute(QStringLiteral(
            "UPDATE tulva_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total"
            "  FROM (SELECT sum(valor_total) AS total FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10815) s"
            " WHERE n.sequencial_nota_saida = 10815"));
    }
    // The certificate of note 10815 printed from the form with its boxes filled and the memo;
    // nothing when the print shows a message (its text in `mensagem`).
    std::optional<platform::MatrixDocument> imprime(const QString& memo, const std::function<void(Form&)>& ajuste = {})
    {
        abreLista();
        std::optional<platform::MatrixDocument> doc;
        ui.onModal([&](QDialog& d) {
            Form& f = dynamic_cast<Form&>(d);
            preenche(f, memo);
            (guia_ ? f.rbGuia : f.rbCertificado)->setChecked(true);
            f.RDprint1.outputFile = pasta.filePath(QStringLiteral("certificado.prn"));
            if (ajuste) ajuste(f);
            f.B_Imprime->click();
            if (QFile::exists(f.RDprint1.outputFile) && f.RDprint1.lastDocument()) doc = f.RDprint1.lastDocument();
            QFile::remove(f.RDprint1.outputFile);
            EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
            return int(QDialog::Rejected);
        });
        manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
        return doc;
    }
    static void preenche(Form& f, const QString& memo)
    {
        f.edSerie->setText(QStringLiteral("A"));
        f.edGrau1->setText(QStringLiteral("-18"));
        f.edGrau2->setText(QStringLiteral("GRAUS"));
        f.EdtSif->clear();
        preencheCaixas(f, memo);
        f.edVias->setValue(2);
    }

    // One case of the pages' tables printed and read back (below); `doc` the document printed.
    void confere(const CasoPaginas& c, bool linhaDosTotais, std::optional<platform::MatrixDocument>& doc);

    bool guia_ = false; // the form prints its transit guide (imprime_guia_transito)
};

// A geometry of a form as its tables give it, columns as printed (the shift included): the
// export, the first item line and the lines a page, the row's columns, the strike-out and
// observation column, the page sums' places.
struct Forma {
    const char* leiaute;
    int primeira, linhas;
    int descricao, peso, quantidade, volume, risco;
    int linhaTotais, pesoTotal, qtdeTotal;
    int largura = 120;  // of a strike-out and an observation line
    int observacao = 0; // the observation's column; 0: the strike-out's
    int notasNaLinha = 0; // the block's notes column when the totals line is also the last row
};
const Forma kDuvesca = {"ex_impressao_certificado_sanitario_duvesca", 16, 18, 8, 80, 103, 122, 8, 35, 80, 103};
const Forma kDuvescaOutros = {"ex_impressao_certificado_sanitario_duvesca", 19, 14, 8, 78, 100, 119, 8, 34, 78, 100};
const Forma kIguatemi = {"ex_impressao_certificado_sanitario_duvesca_iguatemi", 17, 12, 8, 85, 106, 130, 8, 29, 85, 106};
const Forma kJiparana = {"ex_impressao_certificado_sanitario_duvesca_jiparana", 20, 16, 8, 77, 100, 130, 8, 38, 77, 100};
const Forma kSinop = {"ex_ImpressaoCertificadoSanitarioDuvescaSinop", 16, 18, 8, 80, 103, 122, 8, 35, 80, 103};
const Forma kSertiva = {"ex_impressao_certificado_sanitario_sertiva", 18, 16, 12, 84, 107, 126, 12, 35, 84, 107};
const Forma kSertivaOutros = {"ex_impressao_certificado_sanitario_sertiva", 18, 14, 8, 78, 100, 119, 8, 34, 78, 100};

// A page read back over its item lines, one character a line: P a product (its sums added, its
// package checked), x a strike-out line of 120 "x", o an observation line (its text kept), '.'
// a blank line; and the page's totals against its own rows.
struct PaginaLida {
    QString desenho;
    QStringList descricoes, observacoes;
};
// Line n of the page as its row alone placed it: the texts put there before the closing block's
// notes, which print over the same line (the row's own weight stays apart from the page's).
QString LinhaAntesDoBloco(const platform::MatrixDocument& doc, int pagina, int n, int colunaNotas)
{
    QString linha;
    for (const platform::MatrixText& t : doc.pages[size_t(pagina - 1)].texts) {
        if (t.line != n) continue;
        if (t.column == colunaNotas) break;
        linha = linha.leftJustified(t.column - 1 + int(t.text.size()), u' ');
        linha.replace(t.column - 1, t.text.size(), t.text);
    }
    while (linha.endsWith(u' ')) linha.chop(1);
    return linha;
}

PaginaLida LePagina(const Forma& f, const QString& figura, int pagina, const platform::MatrixDocument* doc = nullptr)
{
    PaginaLida p;
    double peso = 0, quantidade = 0;
    for (int n = f.primeira; n < f.primeira + f.linhas; ++n) {
        const bool soALinha = doc && f.notasNaLinha && n == f.linhaTotais;
        const QString linha = soALinha ? LinhaAntesDoBloco(*doc, pagina, n, f.notasNaLinha) : NaFiguraAteOFim(figura, pagina, n, 1);
        const auto campo = [&](int coluna, int largura) { return linha.leftJustified(coluna - 1 + largura, u' ').mid(coluna - 1, largura); };
        const QString d = campo(f.descricao, 60).trimmed();
        if (d.startsWith(QStringLiteral("PRODUTO DUVESCA"))) {
            p.desenho += u'P';
            p.descricoes << d;
            peso += Numero(campo(f.peso, 15));
            quantidade += Numero(campo(f.quantidade, 10));
            EXPECT_EQ(campo(f.volume, 10).trimmed(), QStringLiteral("CAIXAS")) << n;
        } else if (linha == QString(f.risco - 1, u' ') + QString(f.largura, u'x')) {
            p.desenho += u'x';
        } else if (!linha.trimmed().isEmpty()) {
            p.desenho += u'o';
            const int coluna = f.observacao ? f.observacao : f.risco;
            EXPECT_EQ(linha.left(coluna - 1).trimmed(), QString()) << "observation at its column, line " << n;
            p.observacoes << linha.mid(coluna - 1);
        } else {
            p.desenho += u'.';
        }
    }
    EXPECT_EQ(NaFigura(figura, pagina, f.linhaTotais, f.pesoTotal, 15), Peso(peso)) << "page " << pagina << " weight";
    EXPECT_EQ(NaFigura(figura, pagina, f.linhaTotais, f.qtdeTotal, 10), Qtde(quantidade)) << "page " << pagina << " quantity";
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

void SalvaPagina(const platform::MatrixDocument& doc, const QString& nome)
{
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(doc, 0, 110).save(QDir(retratos).filePath(nome));
}

// A memo of 130 characters: two observation lines, the second its last 10.
const QString kA120 = QString(120, u'A');
const QString kFim10 = QStringLiteral("FIM DO TXT");
const QString k130 = kA120 + kFim10;

// A case of the pages' tables: the layout over n products, the SQL run before the print, the
// memo; each page's lines as LePagina draws them and its observation texts; the golden picture.
struct CasoPaginas {
    const char* nome;
    const Forma* forma;
    int produtos;
    QString memo;
    const char* sql; // run before the print
    QStringList desenhos;
    QList<QStringList> observacoes;
    const char* golden = nullptr;
};

// The case configured and printed, each page read back (the row on the totals line read apart
// from the closing block when `linhaDosTotais`) against the case's lines and observations, all
// the note's products once and in order, the golden when named.
void CertificadosDuvesca::confere(const CasoPaginas& c, bool linhaDosTotais, std::optional<platform::MatrixDocument>& doc)
{
    configura(c.forma->leiaute);
    produtos(c.produtos);
    if (c.sql)
        for (const QString& comando : QString::fromUtf8(c.sql).split(u';')) banco().execute(comando);
    doc = imprime(c.memo);
    ASSERT_TRUE(doc.has_value());
    const QString figura = doc->picture();
    ASSERT_EQ(int(doc->pages.size()), int(c.desenhos.size()));
    QStringList todas;
    for (int pg = 1; pg <= int(doc->pages.size()); ++pg) {
        SCOPED_TRACE(pg);
        const PaginaLida p = LePagina(*c.forma, figura, pg, linhaDosTotais ? &*doc : nullptr);
        EXPECT_EQ(p.desenho, c.desenhos[pg - 1]);
        EXPECT_EQ(p.observacoes, c.observacoes[pg - 1]);
        todas << p.descricoes;
    }
    EXPECT_EQ(todas, DescricoesDaNota(banco()));
    if (c.golden) expectGolden(QString::fromLatin1(c.golden), figura);
}

// The layouts over the note, a case a row: each page's lines read back (rows, strike-out lines,
// observation lines), the observation texts, every page's totals against its own rows, all the
// note's products once and in order.
TEST_F(CertificadosDuvesca, PaginasPorCasos)
{
    const CasoPaginas casos[] = {
        {"3", &kDuvesca, 3, {}, nullptr, {P(3) + X(15)}, {{}}},
        {"16", &kDuvesca, 16, {}, nullptr, {P(16) + X(2)}, {{}}},
        {"17", &kDuvesca, 17, {}, nullptr, {P(17) + X(1)}, {{}}},
        {"18", &kDuvesca, 18, {}, nullptr, {P(18)}, {{}}},
        {"19", &kDuvesca, 19, {}, nullptr, {P(18), P(1) + X(17)}, {{}, {}}},
        {"33", &kDuvesca, 33, {}, nullptr, {P(18), P(15) + X(3)}, {{}, {}}},
        {"34", &kDuvesca, 34, {}, nullptr, {P(18), P(16) + X(2)}, {{}, {}}},
        {"3 e 130", &kDuvesca, 3, k130, nullptr, {P(3) + X(13) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"16 e 130", &kDuvesca, 16, k130, nullptr, {P(16) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"17 e 130", &kDuvesca, 17, k130, nullptr, {P(16) + QStringLiteral("oo"), P(1) + X(15) + QStringLiteral("oo")},
         {{kA120, kFim10}, {kA120, kFim10}}, "certificado_duvesca_17_memo.txt"},
        {"18 e 130", &kDuvesca, 18, k130, nullptr, {P(16) + QStringLiteral("oo"), P(2) + X(14) + QStringLiteral("oo")},
         {{kA120, kFim10}, {kA120, kFim10}}},
        {"19 e 130", &kDuvesca, 19, k130, nullptr, {P(16) + QStringLiteral("oo"), P(3) + X(13) + QStringLiteral("oo")},
         {{kA120, kFim10}, {kA120, kFim10}}},
        {"33 e 130", &kDuvesca, 33, k130, nullptr,
         {P(16) + QStringLiteral("oo"), P(17) + QStringLiteral("o"), X(16) + QStringLiteral("o.")},
         {{kA120, kFim10}, {kA120}, {kFim10}}},
        {"34 e 130", &kDuvesca, 34, k130, nullptr, {P(16) + QStringLiteral("oo"), P(18), X(16) + QStringLiteral("oo")},
         {{kA120, kFim10}, {}, {kA120, kFim10}}, "certificado_duvesca_34_memo.txt"},
        {"um caractere", &kDuvesca, 3, QStringLiteral("X"), nullptr, {P(3) + X(14) + QStringLiteral("o")}, {{QStringLiteral("X")}}},
        {"duas linhas", &kDuvesca, 3, QStringLiteral("CARGA LACRADA\nNA ORIGEM"), nullptr, {P(3) + X(14) + QStringLiteral("o")},
         {{QStringLiteral("CARGA LACRADA NA ORIGEM")}}},
        {"mais de 8 linhas", &kDuvesca, 2, QString(1000, u'M'), nullptr, {P(2) + X(8) + QString(8, u'o')},
         {QStringList(QList<QString>(8, QString(120, u'M')))}},
        {"outros produtos", &kDuvescaOutros, 3, k130, kTodosOutros, {P(3) + X(9) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"outros produtos 15", &kDuvescaOutros, 15, {}, kTodosOutros, {P(14), P(1) + X(13)}, {{}, {}}},
        // One edible product among others: the edible geometry.
        {"nota mista", &kDuvesca, 3, {}, "UPDATE tulva_ven.produto SET comestivel = 0 WHERE codigo_produto IN (10950, 10952)",
         {P(3) + X(15)}, {{}}},
        // Note 502 of company 2 carries edible beef under number 501; 10815's own products decide.
        {"mesmo numero de outra empresa", &kDuvescaOutros, 3, {},
         "UPDATE tulva_ven.produto SET comestivel = 0 WHERE codigo_produto BETWEEN 10950 AND 10983;"
         " UPDATE tulva_mat.nota_saida SET nota_saida = 501 WHERE sequencial_nota_saida = 10817",
         {P(3) + X(11)}, {{}}},
        {"iguatemi 13", &kIguatemi, 13, {}, nullptr, {P(12), P(1) + X(11)}, {{}, {}}, "certificado_duvesca_iguatemi_13.txt"},
        {"iguatemi outros e 130", &kIguatemi, 3, k130, kTodosOutros, {P(3) + X(7) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"jiparana 3 e 130", &kJiparana, 3, k130, nullptr, {P(3) + X(11) + QStringLiteral("oo")}, {{kA120, kFim10}},
         "certificado_duvesca_jiparana_3_memo.txt"},
        {"jiparana 17", &kJiparana, 17, {}, kTodosOutros, {P(16), P(1) + X(15)}, {{}, {}}},
        {"sinop outros produtos", &kSinop, 3, {}, kTodosOutros, {P(3) + X(15)}, {{}}, "certificado_duvesca_sinop_outros.txt"},
        {"sinop 17 e 130", &kSinop, 17, k130, nullptr, {P(16) + QStringLiteral("oo"), P(1) + X(15) + QStringLiteral("oo")},
         {{kA120, kFim10}, {kA120, kFim10}}},
        {"sertiva 3", &kSertiva, 3, {}, nullptr, {P(3) + X(13)}, {{}}},
        {"sertiva 14 e 130", &kSertiva, 14, k130, nullptr, {P(14) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"sertiva 15 e 130", &kSertiva, 15, k130, nullptr, {P(14) + QStringLiteral("oo"), P(1) + X(13) + QStringLiteral("oo")},
         {{kA120, kFim10}, {kA120, kFim10}}},
        {"sertiva 16 e 130", &kSertiva, 16, k130, nullptr, {P(14) + QStringLiteral("oo"), P(2) + X(12) + QStringLiteral("oo")},
         {{kA120, kFim10}, {kA120, kFim10}}, "certificado_sertiva_16_memo.txt"},
        {"sertiva 17", &kSertiva, 17, {}, nullptr, {P(16), P(1) + X(15)}, {{}, {}}},
        {"sertiva outros 3 e 130", &kSertivaOutros, 3, k130, kTodosOutros, {P(3) + X(9) + QStringLiteral("oo")}, {{kA120, kFim10}},
         "certificado_sertiva_outros_3_memo.txt"},
        {"sertiva outros 14", &kSertivaOutros, 14, {}, kTodosOutros, {P(14)}, {{}}},
        {"sertiva outros 15", &kSertivaOutros, 15, {}, kTodosOutros, {P(14), P(1) + X(13)}, {{}, {}}},
        {"sertiva outros 16", &kSertivaOutros, 16, {}, kTodosOutros, {P(14), P(2) + X(12)}, {{}, {}}},
        {"sertiva outros 17", &kSertivaOutros, 17, {}, kTodosOutros, {P(14), P(3) + X(11)}, {{}, {}}},
    };
    for (const CasoPaginas& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        std::optional<platform::MatrixDocument> doc;
        confere(c, false, doc);
        if (HasFatalFailure()) return;
        if (c.forma == &kDuvesca && c.produtos == 17 && !c.memo.isEmpty()) SalvaPagina(*doc, QStringLiteral("certificado-duvesca.png"));
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// The totals block's items at the places of each form's table, a case a row over two products
// (31,500 kg and 3 boxes): the note, the boxes, the first row's texts, the firm text as deployed,
// the S.I.F. line, transport, seal time, copies and today's date; the degrees only when edGrau1
// is not "0", the row's SIF for a blank EdtSif, "ROD: " and the plate without a means, nothing
// (Jiparana "XXXXXX") at a seal time of 00:00.
TEST_F(CertificadosDuvesca, TotaisNosSeusLugares)
{
    struct Esperado {
        int linha, coluna, largura;
        QString texto;
    };
    const QString local = QStringLiteral("Campo Grande - MS").rightJustified(30);
    const struct Caso {
        const char* nome;
        const char* leiaute;
        const char* sql;
        std::function<void(Form&)> ajuste;
        std::vector<Esperado> esperados;
    } casos[] = {
        {"duvesca", "ex_impressao_certificado_sanitario_duvesca", nullptr, {},
         {{35, 30, 30, QStringLiteral("501")}, {35, 60, 20, QStringLiteral("A")}, {35, 80, 15, Peso(31.5)},
          {35, 103, 10, Qtde(3)}, {35, 113, 9, QString()}, {35, 122, 30, QStringLiteral("-18 GRAUS")},
          {37, 37, 69, QStringLiteral("Campo Grande - MS")}, {37, 106, 50, QStringLiteral("Frigorífico Teste Ltda")},
          {39, 37, 69, QStringLiteral("DUVESCA")}, {39, 106, 50, QStringLiteral("Mercado Avulso Ltda")},
          {41, 49, 57, QStringLiteral("SIF - 1234")}, {41, 106, 50, QStringLiteral("Frigorífico Teste Ltda")},
          {43, 36, 70, QStringLiteral("CAMINHAO BAU")}, {43, 106, 50, QStringLiteral("Campo Grande - MS")},
          {45, 49, 57, QStringLiteral("14:30:00")}, {45, 106, 50, QStringLiteral("778899")}, {47, 99, 10, QStringLiteral("02")},
          {50, 64, 30, local}, {50, 101, 14, QStringLiteral("12")}, {50, 115, 35, QStringLiteral("Fevereiro")},
          {50, 150, 6, QStringLiteral("2026")}}},
        {"duvesca outros produtos", "ex_impressao_certificado_sanitario_duvesca", kTodosOutros, {},
         {{34, 30, 30, QStringLiteral("501")}, {34, 60, 18, QStringLiteral("A")}, {34, 78, 15, Peso(31.5)},
          {34, 100, 10, Qtde(3)}, {34, 120, 30, QStringLiteral("-18 GRAUS")}, {36, 37, 69, QStringLiteral("Campo Grande - MS")},
          {36, 106, 50, QStringLiteral("Frigorífico Teste Ltda")}, {38, 37, 69, QStringLiteral("DUVESCA")},
          {38, 106, 50, QStringLiteral("Mercado Avulso Ltda")}, {40, 49, 57, QStringLiteral("SIF - 1234")},
          {40, 106, 50, QStringLiteral("Frigorífico Teste Ltda")}, {42, 36, 70, QStringLiteral("CAMINHAO BAU")},
          {42, 106, 50, QStringLiteral("Campo Grande - MS")}, {45, 49, 57, QStringLiteral("14:30:00")},
          {45, 106, 50, QStringLiteral("778899")}, {47, 95, 10, QStringLiteral("02")}, {49, 62, 30, local},
          {49, 101, 14, QStringLiteral("12")}, {49, 115, 35, QStringLiteral("Fevereiro")}, {49, 150, 6, QStringLiteral("2026")}}},
        {"graus 0", "ex_impressao_certificado_sanitario_duvesca", nullptr, [](Form& f) { f.edGrau1->setText(QStringLiteral("0")); },
         {{35, 114, 42, QString()}}},
        {"graus 5", "ex_impressao_certificado_sanitario_duvesca", nullptr, [](Form& f) { f.edGrau1->setText(QStringLiteral("5")); },
         {{35, 114, 42, QStringLiteral("5 GRAUS")}}},
        {"sif digitado", "ex_impressao_certificado_sanitario_duvesca", nullptr, [](Form& f) { f.EdtSif->setText(QStringLiteral("4321")); },
         {{41, 49, 57, QStringLiteral("SIF - 4321")}}},
        {"sif so brancos", "ex_impressao_certificado_sanitario_duvesca", nullptr, [](Form& f) { f.EdtSif->setText(QStringLiteral("   ")); },
         {{41, 49, 57, QStringLiteral("SIF - 1234")}}},
        {"sem meio de transporte", "ex_impressao_certificado_sanitario_duvesca", nullptr, [](Form& f) { f.edMeioTransporte->clear(); },
         {{43, 36, 70, QStringLiteral("ROD: ABC1D23")}}},
        {"lacre 00:00", "ex_impressao_certificado_sanitario_duvesca", nullptr,
         [](Form& f) { f.AdrockDateTimeEdit3->setTime(QTime(0, 0)); }, {{45, 1, 105, QString()}, {45, 106, 50, QStringLiteral("778899")}}},
        {"serie 1 como digitada", "ex_impressao_certificado_sanitario_duvesca", nullptr,
         [](Form& f) { f.edSerie->setText(QStringLiteral("1")); }, {{35, 60, 20, QStringLiteral("1")}}},
        {"iguatemi", "ex_impressao_certificado_sanitario_duvesca_iguatemi", nullptr, {},
         {{29, 30, 30, QStringLiteral("501")}, {29, 60, 25, QStringLiteral("A")}, {29, 85, 15, Peso(31.5)}, {29, 106, 10, Qtde(3)},
          {29, 132, 24, QStringLiteral("-18 GRAUS")}, {33, 37, 69, QStringLiteral("Campo Grande - MS")},
          {33, 106, 50, QStringLiteral("Frigorífico Teste Ltda")}, {35, 37, 69, QStringLiteral("DUVESCA")},
          {35, 106, 50, QStringLiteral("Mercado Avulso Ltda")}, {37, 40, 66, QStringLiteral("SIF - 1234")},
          {37, 106, 50, QStringLiteral("Frigorífico Teste Ltda")}, {39, 34, 72, QStringLiteral("CAMINHAO BAU")},
          {39, 106, 50, QStringLiteral("Campo Grande - MS")}, {41, 49, 57, QStringLiteral("14:30:00")},
          {41, 106, 50, QStringLiteral("778899")}, {43, 85, 10, QStringLiteral("02")}, {47, 62, 30, local},
          {47, 101, 16, QStringLiteral("12")}, {47, 117, 33, QStringLiteral("Fevereiro")}, {47, 150, 6, QStringLiteral("2026")}}},
        {"jiparana", "ex_impressao_certificado_sanitario_duvesca_jiparana", nullptr, {},
         {{38, 30, 30, QStringLiteral("501")}, {38, 60, 17, QStringLiteral("A")}, {38, 77, 15, Peso(31.5)}, {38, 100, 10, Qtde(3)},
          {38, 130, 26, QStringLiteral("-18 GRAUS")}, {40, 37, 78, QStringLiteral("Campo Grande - MS")},
          {40, 115, 41, QStringLiteral("Frigorífico Teste Ltda")}, {42, 37, 78, QStringLiteral("DUVESCA")},
          {42, 115, 41, QStringLiteral("Mercado Avulso Ltda")}, {44, 40, 75, QStringLiteral("SIF - 1234")},
          {44, 115, 41, QStringLiteral("Frigorífico Teste Ltda")}, {46, 34, 81, QStringLiteral("CAMINHAO BAU")},
          {46, 115, 41, QStringLiteral("Campo Grande - MS")}, {48, 49, 66, QStringLiteral("14:30:00")},
          {48, 115, 41, QStringLiteral("778899")}, {50, 90, 10, QStringLiteral("02")}, {53, 62, 30, local},
          {53, 101, 16, QStringLiteral("12")}, {53, 117, 33, QStringLiteral("Fevereiro")}, {53, 150, 6, QStringLiteral("26")}}},
        {"jiparana lacre 00:00", "ex_impressao_certificado_sanitario_duvesca_jiparana", nullptr,
         [](Form& f) { f.AdrockDateTimeEdit3->setTime(QTime(0, 0)); }, {{48, 49, 66, QStringLiteral("XXXXXX")}}},
        {"sinop outros produtos", "ex_ImpressaoCertificadoSanitarioDuvescaSinop", kTodosOutros, {},
         {{35, 30, 30, QStringLiteral("501")}, {35, 80, 15, Peso(31.5)}, {39, 37, 69, QStringLiteral("DUVESCA")},
          {41, 49, 57, QStringLiteral("SIF - 1234")}, {47, 99, 10, QStringLiteral("02")}, {50, 64, 30, local},
          {50, 150, 6, QStringLiteral("2026")}}},
        {"sertiva", "ex_impressao_certificado_sanitario_sertiva", nullptr, {},
         {{35, 34, 30, QStringLiteral("501")}, {35, 64, 20, QStringLiteral("A")}, {35, 84, 15, Peso(31.5)}, {35, 107, 10, Qtde(3)},
          {35, 126, 30, QStringLiteral("-18 GRAUS")}, {37, 41, 69, QStringLiteral("Campo Grande - MS")},
          {37, 110, 46, QStringLiteral("Frigorífico Teste Ltda")}, {39, 41, 69, QStringLiteral("DUVESCA")},
          {39, 110, 46, QStringLiteral("Mercado Avulso Ltda")}, {41, 53, 57, QStringLiteral("SIF - 1234")},
          {41, 110, 46, QStringLiteral("Frigorífico Teste Ltda")}, {43, 40, 70, QStringLiteral("CAMINHAO BAU")},
          {43, 110, 46, QStringLiteral("Campo Grande - MS")}, {45, 53, 57, QStringLiteral("14:30:00")},
          {45, 110, 46, QStringLiteral("778899")}, {47, 103, 10, QStringLiteral("02")}, {49, 57, 30, local},
          {49, 96, 16, QStringLiteral("12")}, {49, 112, 34, QStringLiteral("Fevereiro")}, {49, 146, 10, QStringLiteral("2026")},
          {50, 1, 155, QString()}}},
        {"sertiva outros produtos", "ex_impressao_certificado_sanitario_sertiva", kTodosOutros, {},
         {{34, 30, 30, QStringLiteral("501")}, {34, 78, 15, Peso(31.5)}, {38, 37, 69, QStringLiteral("DUVESCA")},
          {40, 49, 57, QStringLiteral("SIF - 1234")}, {47, 95, 10, QStringLiteral("02")}, {49, 62, 30, local},
          {49, 150, 6, QStringLiteral("2026")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        configura(c.leiaute);
        produtos(2);
        if (c.sql) banco().execute(QString::fromUtf8(c.sql));
        const std::optional<platform::MatrixDocument> doc = imprime({}, c.ajuste);
        ASSERT_TRUE(doc.has_value());
        const QString figura = doc->picture();
        for (const Esperado& e : c.esperados)
            EXPECT_EQ(NaFigura(figura, 1, e.linha, e.coluna, e.largura).trimmed(), e.texto.trimmed()) << e.linha << "/" << e.coluna;
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// The firm text is the installation's setting.
TEST_F(CertificadosDuvesca, FirmaPelaConfiguracao)
{
    ConfiguracaoDaVez firma({{QStringLiteral("certificado_sanitario_duvesca/firma"), QStringLiteral("DUVESCA SINOP")}});
    configura("ex_ImpressaoCertificadoSanitarioDuvescaSinop");
    produtos(2);
    const std::optional<platform::MatrixDocument> doc = imprime({});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(NaFigura(doc->picture(), 1, 39, 37, 69).trimmed(), QStringLiteral("DUVESCA SINOP"));
}

// A note whose items carry no registered product prints nothing on any of the five layouts:
// "Não há produtos para imprimir!" and the job discarded.
TEST_F(CertificadosDuvesca, SemProdutosCadastradosNadaImprime)
{
    produtos(2);
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_produto = '99999' WHERE sequencial_nota_saida = 10815"));
    for (const Forma* f : {&kDuvesca, &kIguatemi, &kJiparana, &kSinop, &kSertiva}) {
        SCOPED_TRACE(f->leiaute);
        configura(f->leiaute);
        EXPECT_FALSE(imprime({}).has_value());
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Não há produtos para imprimir!"));
    }
}

// A transit guide's table over the same cycle, called on the form's report and job as the
// dispatch does: W 131 and a shift of -7, the row's MARCA as firm text, the series "1" as "3",
// the S.I.F. line always from the row, the year "YY", and the variant totals places at a break
// among the rows and among the observation lines. 26 rows, R 14 and two observation lines: a
// first page of 12 rows and the observation, a full second page, a third of strike-out lines and
// the observation with zero sums.
TEST_F(CertificadosDuvesca, TabelaDeGuiaSobreOMesmoCiclo)
{
    using namespace layouts::certificates;
    const PosicoesTotais totais{.notas = {33, 25}, .serie = {33, 48}, .peso = {33, 75}, .quantidade = {33, 93},
                                .firma = {38, 29}, .sif = {40, 39}, .ano = {42, 130}};
    PosicoesTotais quebraLinhas = totais;
    quebraLinhas.notas = {34, 25};
    PosicoesTotais quebraObservacao = totais;
    quebraObservacao.notas = {35, 25};
    const GeometriaArea geometria{.primeiraLinha = 17, .linhasPagina = 14, .desloca = -7, .largura = 131,
                                  .linha = {.descricao = 8, .peso = 75, .quantidade = 93, .volume = 115},
                                  .colunaRisco = 8, .colunaObservacao = 8, .totais = totais,
                                  .totaisQuebraLinhas = &quebraLinhas, .totaisQuebraObservacao = &quebraObservacao};
    const LeiauteArea guia{.comestivel = geometria, .outros = geometria,
                           .regras = {.serieUmComoTres = true, .sifDaLinha = true, .anoDoisDigitos = true}};
    const QString memo = QString(131, u'G') + QStringLiteral("FIM");

    produtos(26);
    abreLista();
    QString figura;
    int paginas = 0;
    ui.onModal([&](QDialog& d) {
        Form& f = dynamic_cast<Form&>(d);
        preenche(f, memo);
        f.edSerie->setText(QStringLiteral("1"));
        f.EdtSif->setText(QStringLiteral("4321"));
        f.Q_Relatorio->close();
        f.Q_Relatorio->bind(QStringLiteral("NOTA_SAIDA"), 10815);
        f.Q_Relatorio->open();
        f.RDprint1.outputFile = pasta.filePath(QStringLiteral("guia.prn"));
        f.RDprint1.Abrir();
        ImprimeLeiauteArea(f, guia);
        f.RDprint1.Fechar();
        figura = f.RDprint1.lastDocument()->picture();
        paginas = int(f.RDprint1.lastDocument()->pages.size());
        return int(QDialog::Rejected);
    });
    manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
    ASSERT_EQ(paginas, 3);
    const QStringList desenhos = {P(12) + QStringLiteral("oo"), P(14), X(12) + QStringLiteral("oo")};
    const QList<QStringList> observacoes = {{QString(131, u'G'), QStringLiteral("FIM")}, {}, {QString(131, u'G'), QStringLiteral("FIM")}};
    QStringList todas;
    for (int pg = 1; pg <= 3; ++pg) {
        SCOPED_TRACE(pg);
        // The rows, strike-out lines of 131 and observation lines from column 1 (8 shifted by -7).
        QStringList obs;
        QString desenho;
        for (int n = 17; n < 31; ++n) {
            const QString linha = NaFiguraAteOFim(figura, pg, n, 1);
            if (linha.startsWith(QStringLiteral("PRODUTO DUVESCA"))) {
                desenho += u'P';
                todas << NaFigura(figura, pg, n, 1, 60).trimmed();
            } else if (linha == QString(131, u'x')) {
                desenho += u'x';
            } else if (!linha.isEmpty()) {
                desenho += u'o';
                obs << linha;
            } else {
                desenho += u'.';
            }
        }
        EXPECT_EQ(desenho, desenhos[pg - 1]);
        EXPECT_EQ(obs, observacoes[pg - 1]);
        // The page's notes at its variant place, the others blank there.
        const int linhaNotas = pg == 1 ? 34 : pg == 2 ? 35 : 33;
        for (int l : {33, 34, 35})
            EXPECT_EQ(NaFigura(figura, pg, l, 18, 10).trimmed(), l == linhaNotas ? QStringLiteral("501") : QString()) << l;
        EXPECT_EQ(NaFigura(figura, pg, 33, 41, 5).trimmed(), QStringLiteral("3"));
        EXPECT_EQ(NaFigura(figura, pg, 38, 22, 20).trimmed(), QStringLiteral("BOI FORTE"));
        EXPECT_EQ(NaFigura(figura, pg, 40, 32, 20).trimmed(), QStringLiteral("SIF - 1234"));
        EXPECT_EQ(NaFigura(figura, pg, 42, 123, 4).trimmed(), QStringLiteral("26"));
    }
    // Each page's sums against its own rows: 1 to 12, 13 to 26, none.
    const auto soma = [](int de, int ate) { return (de + ate) * (ate - de + 1) / 2; };
    const int somas[] = {soma(1, 12), soma(13, 26), 0};
    for (int pg = 1; pg <= 3; ++pg) {
        EXPECT_EQ(NaFigura(figura, pg, 33, 68, 15), Peso(somas[pg - 1] * 10.5)) << pg;
        EXPECT_EQ(NaFigura(figura, pg, 33, 86, 10), Qtde(somas[pg - 1])) << pg;
    }
    EXPECT_EQ(todas, DescricoesDaNota(banco()));
}

// The full-form transit guides' forms, columns as printed (sambira's shift of 7 left taken off).
const Forma kGuiaDuvesca = {"ex_impressao_guia_transito_duvesca", 17, 18, 8, 80, 103, 122, 8, 36, 80, 103};
const Forma kGuiaDuvescaOutros = {"ex_impressao_guia_transito_duvesca", 17, 17, 8, 80, 103, 122, 8, 35, 80, 103};
const Forma kGuiaIguatemi = {"ex_impressao_guia_transito_duvesca_iguatemi", 17, 12, 8, 85, 106, 130, 8, 29, 85, 106};
const Forma kGuiaDuvescaSinop = {"ex_ImpressaoGuiaTransitoDuvescaSinop", 16, 18, 8, 80, 103, 122, 8, 35, 80, 103};
const Forma kGuiaSinopOutros = {"ex_impressao_guia_transito_sinop", 15, 12, 20, 80, 101, 122, 8, 27, 80, 101};
// Edible sinop: the last row is the closing block's line, read as the row placed it.
const Forma kGuiaSinop = {"ex_impressao_guia_transito_sinop", 15, 13, 20, 80, 101, 122, 7, 27, 80, 101, 120, 8, 26};
const Forma kGuiaSambira = {"ex_impressao_guia_transito_sambira", 17, 14, 1, 68, 86, 108, 1, 33, 68, 86, 131};

// The guides over the note, a case a row as the certificates' cases: each page's lines read
// back, the observation on the first page when its rows reach N - K and again on the last, a
// full last page with the observation left getting a page of its own, an empty memo and one
// past eight lines, the edible and other geometries, sambira's lines of 131.
TEST_F(CertificadosDuvesca, GuiasPaginasPorCasos)
{
    const QString g131 = QString(131, u'G');
    const QString fim = QStringLiteral("FIM");
    const CasoPaginas casos[] = {
        {"duvesca 3", &kGuiaDuvesca, 3, {}, nullptr, {P(3) + X(15)}, {{}}},
        {"duvesca 18", &kGuiaDuvesca, 18, {}, nullptr, {P(18)}, {{}}},
        {"duvesca 16 e 130", &kGuiaDuvesca, 16, k130, nullptr, {P(16) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"duvesca 17 e 130", &kGuiaDuvesca, 17, k130, nullptr, {P(16) + QStringLiteral("oo"), P(1) + X(15) + QStringLiteral("oo")},
         {{kA120, kFim10}, {kA120, kFim10}}, "guia_duvesca_17_memo.txt"},
        {"duvesca 34 e 130", &kGuiaDuvesca, 34, k130, nullptr, {P(16) + QStringLiteral("oo"), P(18), X(16) + QStringLiteral("oo")},
         {{kA120, kFim10}, {}, {kA120, kFim10}}},
        {"duvesca mais de 8 linhas", &kGuiaDuvesca, 2, QString(1000, u'M'), nullptr, {P(2) + X(8) + QString(8, u'o')},
         {QStringList(QList<QString>(8, QString(120, u'M')))}},
        {"duvesca outros 3 e 130", &kGuiaDuvescaOutros, 3, k130, kTodosOutros, {P(3) + X(12) + QStringLiteral("oo")},
         {{kA120, kFim10}}, "guia_duvesca_outros_3_memo.txt"},
        {"duvesca outros 17", &kGuiaDuvescaOutros, 17, {}, kTodosOutros, {P(17)}, {{}}},
        {"duvesca outros 18", &kGuiaDuvescaOutros, 18, {}, kTodosOutros, {P(17), P(1) + X(16)}, {{}, {}}},
        // One edible product among others: the edible geometry; note 502 of company 2 numbered 501
        // with edible beef leaves 10815's other products on their own geometry.
        {"duvesca nota mista", &kGuiaDuvesca, 3, {}, "UPDATE tulva_ven.produto SET comestivel = 0 WHERE codigo_produto IN (10950, 10952)",
         {P(3) + X(15)}, {{}}},
        {"duvesca mesmo numero de outra empresa", &kGuiaDuvescaOutros, 3, {},
         "UPDATE tulva_ven.produto SET comestivel = 0 WHERE codigo_produto BETWEEN 10950 AND 10983;"
         " UPDATE tulva_mat.nota_saida SET nota_saida = 501 WHERE sequencial_nota_saida = 10817",
         {P(3) + X(14)}, {{}}},
        {"iguatemi 13", &kGuiaIguatemi, 13, {}, nullptr, {P(12), P(1) + X(11)}, {{}, {}}, "guia_duvesca_iguatemi_13.txt"},
        {"iguatemi 10 e 130", &kGuiaIguatemi, 10, k130, kTodosOutros, {P(10) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"iguatemi 22 e 130", &kGuiaIguatemi, 22, k130, nullptr, {P(10) + QStringLiteral("oo"), P(12), X(10) + QStringLiteral("oo")},
         {{kA120, kFim10}, {}, {kA120, kFim10}}},
        {"duvesca sinop 17 e 130", &kGuiaDuvescaSinop, 17, k130, nullptr,
         {P(16) + QStringLiteral("oo"), P(1) + X(15) + QStringLiteral("oo")}, {{kA120, kFim10}, {kA120, kFim10}},
         "guia_duvesca_sinop_17_memo.txt"},
        {"duvesca sinop 16 e 130", &kGuiaDuvescaSinop, 16, k130, nullptr, {P(16) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"duvesca sinop 34 e 130", &kGuiaDuvescaSinop, 34, k130, nullptr,
         {P(16) + QStringLiteral("oo"), P(18), X(16) + QStringLiteral("oo")}, {{kA120, kFim10}, {}, {kA120, kFim10}}},
        {"duvesca sinop outros 3", &kGuiaDuvescaSinop, 3, {}, kTodosOutros, {P(3) + X(15)}, {{}}},
        {"sinop outros 3 e 130", &kGuiaSinopOutros, 3, k130, kTodosOutros, {P(3) + X(7) + QStringLiteral("oo")}, {{kA120, kFim10}},
         "guia_sinop_outros_3_memo.txt"},
        {"sinop outros 13", &kGuiaSinopOutros, 13, {}, kTodosOutros, {P(12), P(1) + X(11)}, {{}, {}}},
        {"sinop outros 10 e 130", &kGuiaSinopOutros, 10, k130, kTodosOutros, {P(10) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"sinop outros 22 e 130", &kGuiaSinopOutros, 22, k130, kTodosOutros,
         {P(10) + QStringLiteral("oo"), P(12), X(10) + QStringLiteral("oo")}, {{kA120, kFim10}, {}, {kA120, kFim10}}},
        {"sinop 3", &kGuiaSinop, 3, {}, nullptr, {P(3) + X(10)}, {{}}},
        {"sinop 11 e 130", &kGuiaSinop, 11, k130, nullptr, {P(11) + QStringLiteral("oo")}, {{kA120, kFim10}}},
        {"sinop 24 e 130", &kGuiaSinop, 24, k130, nullptr, {P(11) + QStringLiteral("oo"), P(13), X(11) + QStringLiteral("oo")},
         {{kA120, kFim10}, {}, {kA120, kFim10}}, "guia_sinop_24_memo.txt"},
        {"sambira 3 e 134", &kGuiaSambira, 3, g131 + fim, nullptr, {P(3) + X(9) + QStringLiteral("oo")}, {{g131, fim}},
         "guia_sambira_3_memo.txt"},
        {"sambira 12 e 134", &kGuiaSambira, 12, g131 + fim, nullptr, {P(12) + QStringLiteral("oo")}, {{g131, fim}}},
        {"sambira 15", &kGuiaSambira, 15, {}, kTodosOutros, {P(14), P(1) + X(13)}, {{}, {}}},
        {"sambira 26 e 134", &kGuiaSambira, 26, g131 + fim, nullptr, {P(12) + QStringLiteral("oo"), P(14), X(12) + QStringLiteral("oo")},
         {{g131, fim}, {}, {g131, fim}}},
    };
    for (const CasoPaginas& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        std::optional<platform::MatrixDocument> doc;
        confere(c, true, doc);
        if (HasFatalFailure()) return;
        if (c.forma == &kGuiaDuvesca && c.produtos == 17) SalvaPagina(*doc, QStringLiteral("guia-duvesca.png"));
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// A note whose items carry no registered product prints no full-form guide: each refuses it with
// "Não há produtos para imprimir!" and discards the job, a memo typed or not.
TEST_F(CertificadosDuvesca, GuiasSemProdutosCadastradosNadaImprimem)
{
    produtos(2);
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_produto = '99999' WHERE sequencial_nota_saida = 10815"));
    for (const Forma* f : {&kGuiaDuvesca, &kGuiaIguatemi, &kGuiaDuvescaSinop, &kGuiaSinop, &kGuiaSambira}) {
        SCOPED_TRACE(f->leiaute);
        configura(f->leiaute);
        const qsizetype antes = ui.texts().size();
        EXPECT_FALSE(imprime(k130).has_value());
        ASSERT_GT(ui.texts().size(), antes);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Não há produtos para imprimir!"));
    }
}

// The text placed at a page's line and column and its font set (none when nothing starts there).
std::optional<platform::MatrixText> TextoEm(const platform::MatrixDocument& doc, int pagina, int linha, int coluna)
{
    for (const platform::MatrixText& t : doc.pages[size_t(pagina - 1)].texts)
        if (t.line == linha && t.column == coluna) return t;
    return std::nullopt;
}

// The guides' closing blocks at the places of their tables, a case a row over n products: the
// series "1" as "3" on duvesca, duvesca_iguatemi and sinop and as typed on the others, the
// establishment setting as deployed (sinop: the note's brand), the S.I.F. line (sinop always the
// row's), the product code with the plant's SIF on sinop's rows, the year; and the blocks that
// differ by where they print: duvesca_sinop's consignee (and, for other products, sender) at 107
// at a break among the rows, sinop's copies and date line style (other products) and its series'
// place (edible) at each break.
TEST_F(CertificadosDuvesca, GuiasTotaisNosSeusLugares)
{
    struct Esperado {
        int pagina, linha, coluna, largura;
        QString texto;
        const platform::FonteSet* fonte = nullptr;
        // The text placed right there rather than what the page shows (sinop's edible rows reach
        // the block's first line, where a strike-out line runs under the block's items).
        bool colocado = false;
    };
    const platform::FonteSet comp17{platform::TipoFonte::comp17};
    const platform::FonteSet normal{platform::TipoFonte::normal};
    const QString marca = banco().scalar(QStringLiteral("SELECT marca FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10815")).toString();
    const QString sif = QStringLiteral("SIF - ") +
                        banco().scalar(QStringLiteral("SELECT e.sif FROM tulva_mat.nota_saida n JOIN tulva_fis.empresa e"
                                                      " ON e.codigo_empresa = n.codigo_empresa WHERE n.sequencial_nota_saida = 10815"))
                            .toString();
    const QString local = QStringLiteral("Campo Grande - MS").rightJustified(30);
    const auto primeiroProduto = [this] {
        produtos(2);
        return DescricoesDaNota(banco()).value(0);
    };
    const QString primeiro = primeiroProduto();
    const auto serieUm = [](Form& f) {
        f.edSerie->setText(QStringLiteral("1"));
        f.EdtSif->setText(QStringLiteral("4321"));
    };
    const struct Caso {
        const char* nome;
        const char* leiaute;
        int produtos;
        const char* sql;
        std::vector<Esperado> esperados;
    } casos[] = {
        {"duvesca", "ex_impressao_guia_transito_duvesca", 2, nullptr,
         {{1, 36, 30, 30, QStringLiteral("501")}, {1, 36, 60, 20, QStringLiteral("3")}, {1, 36, 80, 15, Peso(31.5)},
          {1, 36, 103, 10, Qtde(3)}, {1, 36, 122, 30, QStringLiteral("-18 GRAUS")}, {1, 38, 37, 70, QStringLiteral("Campo Grande - MS")},
          {1, 38, 107, 49, QStringLiteral("Frigorífico Teste Ltda")}, {1, 40, 37, 70, QStringLiteral("DUVESCA")},
          {1, 40, 107, 49, QStringLiteral("Mercado Avulso Ltda")}, {1, 42, 49, 58, QStringLiteral("SIF - 4321")},
          {1, 44, 37, 70, QStringLiteral("CAMINHAO BAU")}, {1, 46, 49, 58, QStringLiteral("14:30:00")},
          {1, 46, 107, 49, QStringLiteral("778899")}, {1, 49, 104, 10, QStringLiteral("02")}, {1, 51, 64, 30, local},
          {1, 51, 101, 14, QStringLiteral("12")}, {1, 51, 115, 35, QStringLiteral("Fevereiro")}, {1, 51, 150, 6, QStringLiteral("2026")}}},
        {"duvesca outros produtos", "ex_impressao_guia_transito_duvesca", 2, kTodosOutros,
         {{1, 35, 60, 20, QStringLiteral("3")}, {1, 35, 80, 15, Peso(31.5)}, {1, 39, 37, 70, QStringLiteral("DUVESCA")},
          {1, 42, 49, 58, QStringLiteral("SIF - 4321")}, {1, 44, 36, 71, QStringLiteral("CAMINHAO BAU")},
          {1, 48, 104, 10, QStringLiteral("02")}, {1, 50, 150, 6, QStringLiteral("2026")}}},
        {"iguatemi", "ex_impressao_guia_transito_duvesca_iguatemi", 2, nullptr,
         {{1, 29, 60, 25, QStringLiteral("3")}, {1, 29, 85, 15, Peso(31.5)}, {1, 29, 132, 24, QStringLiteral("-18 GRAUS")},
          {1, 35, 37, 70, QStringLiteral("DUVESCA")}, {1, 37, 40, 67, QStringLiteral("SIF - 4321")},
          {1, 39, 34, 73, QStringLiteral("CAMINHAO BAU")}, {1, 43, 85, 10, QStringLiteral("02")}, {1, 47, 62, 30, local},
          {1, 47, 117, 33, QStringLiteral("Fevereiro")}}},
        {"duvesca sinop as typed", "ex_ImpressaoGuiaTransitoDuvescaSinop", 2, nullptr,
         {{1, 35, 60, 20, QStringLiteral("1")}, {1, 39, 37, 69, QStringLiteral("DUVESCA")},
          {1, 39, 106, 50, QStringLiteral("Mercado Avulso Ltda")}, {1, 47, 99, 10, QStringLiteral("02")}}},
        {"duvesca sinop quebra entre as linhas", "ex_ImpressaoGuiaTransitoDuvescaSinop", 19, nullptr,
         {{1, 39, 106, 1, QString()}, {1, 39, 107, 49, QStringLiteral("Mercado Avulso Ltda")}, {1, 37, 106, 50, QStringLiteral("Frigorífico Teste Ltda")},
          {2, 39, 106, 50, QStringLiteral("Mercado Avulso Ltda")}}},
        {"duvesca sinop outros quebra entre as linhas", "ex_ImpressaoGuiaTransitoDuvescaSinop", 19, kTodosOutros,
         {{1, 39, 107, 49, QStringLiteral("Mercado Avulso Ltda")}, {1, 37, 106, 1, QString()},
          {1, 37, 107, 49, QStringLiteral("Frigorífico Teste Ltda")}, {2, 37, 106, 50, QStringLiteral("Frigorífico Teste Ltda")}}},
        {"sinop outros", "ex_impressao_guia_transito_sinop", 2, kTodosOutros,
         {{1, 15, 7, 13, QStringLiteral("10950/1234")}, {1, 15, 20, 40, primeiro},
          {1, 27, 26, 27, QStringLiteral("501")}, {1, 27, 53, 27, QStringLiteral("3")}, {1, 27, 80, 15, Peso(31.5)},
          {1, 27, 101, 10, Qtde(3)}, {1, 27, 116, 30, QStringLiteral("-18 GRAUS")}, {1, 30, 40, 64, marca},
          {1, 31, 40, 64, sif}, {1, 34, 104, 10, QStringLiteral("02")}, {1, 40, 49, 30, local, &comp17},
          {1, 40, 143, 4, QStringLiteral("26"), &comp17}}},
        // 22 rows and two observation lines: a break among the rows, one among the observation
        // lines, the last page.
        {"sinop outros quebras", "ex_impressao_guia_transito_sinop", 22, kTodosOutros,
         {{1, 34, 89, 10, QStringLiteral("02")}, {1, 40, 99, 2, QStringLiteral("12"), &normal},
          {2, 34, 104, 10, QStringLiteral("02")}, {2, 40, 99, 2, QStringLiteral("12"), &normal},
          {3, 34, 104, 10, QStringLiteral("02")}, {3, 40, 99, 2, QStringLiteral("12"), &comp17}}},
        {"sinop comestivel quebra entre as linhas", "ex_impressao_guia_transito_sinop", 14, nullptr,
         {{1, 27, 53, 0, QString(), nullptr, true}, {1, 27, 60, 0, QStringLiteral("3"), nullptr, true},
          {1, 40, 49, 30, local, &comp17}, {1, 34, 89, 10, QStringLiteral("02")},
          {2, 27, 53, 0, QStringLiteral("3"), nullptr, true}, {2, 27, 60, 0, QString(), nullptr, true},
          {2, 40, 49, 30, local, &normal}}},
        {"sambira", "ex_impressao_guia_transito_sambira", 2, nullptr,
         {{1, 17, 1, 40, primeiro}, {1, 33, 18, 23, QStringLiteral("501")},
          {1, 33, 41, 27, QStringLiteral("1")}, {1, 33, 68, 15, Peso(31.5)}, {1, 33, 86, 10, Qtde(3)},
          {1, 33, 115, 30, QStringLiteral("-18 GRAUS")}, {1, 38, 22, 61, QStringLiteral("SAMBIRA")},
          {1, 40, 32, 51, QStringLiteral("SIF - 4321")}, {1, 42, 25, 58, QStringLiteral("CAMINHAO BAU")},
          {1, 44, 42, 41, QStringLiteral("14:30:00")}, {1, 46, 81, 10, QStringLiteral("02")}, {1, 49, 33, 30, local},
          {1, 49, 123, 6, QStringLiteral("2026")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        configura(c.leiaute);
        produtos(c.produtos);
        if (c.sql) banco().execute(QString::fromUtf8(c.sql));
        const std::optional<platform::MatrixDocument> doc = imprime(c.produtos == 22 ? k130 : QString(), serieUm);
        ASSERT_TRUE(doc.has_value());
        const QString figura = doc->picture();
        for (const Esperado& e : c.esperados) {
            ASSERT_LE(e.pagina, int(doc->pages.size()));
            if (e.colocado) {
                const std::optional<platform::MatrixText> t = TextoEm(*doc, e.pagina, e.linha, e.coluna);
                EXPECT_EQ(t ? t->text : QString(), e.texto) << e.pagina << ": " << e.linha << "/" << e.coluna;
                continue;
            }
            EXPECT_EQ(NaFigura(figura, e.pagina, e.linha, e.coluna, e.largura).trimmed(), e.texto.trimmed())
                << e.pagina << ": " << e.linha << "/" << e.coluna;
            if (e.fonte) {
                const std::optional<platform::MatrixText> t = TextoEm(*doc, e.pagina, e.linha, e.coluna);
                ASSERT_TRUE(t.has_value()) << e.pagina << ": " << e.linha << "/" << e.coluna;
                EXPECT_EQ(t->fonts, *e.fonte) << e.pagina << ": " << e.linha << "/" << e.coluna;
            }
        }
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// The establishment names are the installation's settings.
TEST_F(CertificadosDuvesca, GuiasEstabelecimentoPelaConfiguracao)
{
    ConfiguracaoDaVez nomes({{QStringLiteral("guia_transito_duvesca/estabelecimento"), QStringLiteral("DUVESCA IGUATEMI")},
                             {QStringLiteral("guia_transito_sambira/estabelecimento"), QStringLiteral("SAMBIRA NORTE")}});
    produtos(2);
    configura("ex_impressao_guia_transito_duvesca_iguatemi");
    std::optional<platform::MatrixDocument> doc = imprime({});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(NaFigura(doc->picture(), 1, 35, 37, 69).trimmed(), QStringLiteral("DUVESCA IGUATEMI"));
    configura("ex_impressao_guia_transito_sambira");
    doc = imprime({});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(NaFigura(doc->picture(), 1, 38, 22, 60).trimmed(), QStringLiteral("SAMBIRA NORTE"));
}

} // namespace
} // namespace tulva::test
