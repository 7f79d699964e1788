// The goods-return voucher on real PostgreSQL: which bulletins QVoucher takes for a note (a credit
// choice whose entry note has not spent its voucher), the report's texts as laid out and as its
// PDF reads with pdftotext, and the preview of the Documents run's last note.
#include "fiscal_docs/outputs/RelatorioVoucher.h"

#include "frame/FrameTestSupport.h"
#include "platform/Field.h"
#include "support/ScriptedUi.h"

#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::outputs;

namespace {

class Voucher : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        // Entry note 8202 (fiscal note 98202) received the return of order 8212, whose outgoing
        // note is 5121 series 2; bulletin 8232 chose a credit. Entry note 8203 (98203) has a
        // bulletin that chose a refund ("D") and one whose voucher is spent on note 8204 (98204).
        for (const char* comando : {
                 "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, id_nota_fiscal, nota_entrada, serie, "
                 "valor_total, voucher_utilizado) VALUES (8202, 'D', 98202, 4402, '1', 1234.5, 0), "
                 "(8203, 'D', 98203, 4403, '1', 10, 0), (8204, 'D', 98204, 4404, '1', 20, 1)",
                 "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, sequencial_pedido) "
                 "VALUES (82122, 5121, '2', 8212)",
                 "INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, "
                 "sequencial_nota_entrada, opcao_devolucao) VALUES (8232, 8212, 8202, 'C'), (8242, 8212, 8203, 'D'), "
                 "(8252, 8212, 8204, 'C')",
             })
            banco().execute(QString::fromUtf8(comando));
    }
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }

    test::BibliotecaConectada biblioteca;
};

QString PdfTexto(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(Voucher, OnlyACreditWhoseVoucherIsUnspentIsPrinted)
{
    struct Caso {
        const char* nome;
        double nota;
        int linhas;
    };
    for (const Caso& c : {Caso{"credit, unspent", 98202, 1}, Caso{"refund", 98203, 0}, Caso{"voucher spent", 98204, 0},
                          Caso{"not an entry note", 98299, 0}}) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(banco().exec(SqlVoucher(), {{QStringLiteral("id_notafiscal"), c.nota}}).rowCount(), c.linhas);
        test::ScriptedUi ui;
        int previas = 0;
        ui.onModal([&](QDialog& d) {
            if (QString::fromUtf8(d.metaObject()->className()) == u"tulva::frame::TF_Preview") ++previas;
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(VisualizaVoucher(banco(), c.nota), c.linhas > 0);
        EXPECT_EQ(previas, c.linhas > 0 ? 1 : 0);
    }
}

TEST_F(Voucher, TheReportShowsTheBulletinTheNotesAndTheAmount)
{
    const platform::Result linhas = banco().exec(SqlVoucher(), {{QStringLiteral("id_notafiscal"), 98202}});
    int logos = 0;
    RelatorioVoucher relatorio(linhas, [&] {
        ++logos;
        return QImage();
    });
    const platform::RenderedReport paginas = relatorio.render();
    ASSERT_EQ(paginas.pageCount(), 1);
    const QStringList textos = paginas.pageTexts(0);
    // Each caption followed by its value, as the page lays them out.
    const QStringList esperado{QStringLiteral("VOUCHER"),   QStringLiteral("Voucher Nº"),
                               QStringLiteral("8202"),      QStringLiteral("Boletim de Ocorrência"),
                               QStringLiteral("8232"),      QStringLiteral("Nota de Entrada"),
                               QStringLiteral("4402"),      QStringLiteral("Série"),
                               QStringLiteral("1"),         QStringLiteral("Nota de Saída"),
                               QStringLiteral("5121"),      QStringLiteral("Série"),
                               QStringLiteral("2"),         QStringLiteral("Valor"),
                               QStringLiteral("1.234,50")};
    EXPECT_EQ(textos.mid(textos.indexOf(QStringLiteral("VOUCHER"))), esperado) << textos.join(u'|').toStdString();

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("voucher.pdf"));
    ASSERT_TRUE(relatorio.exportPdf(pdf));
    const QString texto = PdfTexto(pdf);
    for (const char* linha : {"Voucher Nº\\s+8202", "Boletim de Ocorrência\\s+8232", "Nota de Entrada\\s+4402\\s+Série\\s+1",
                              "Nota de Saída\\s+5121\\s+Série\\s+2", "Valor\\s+1\\.234,50"})
        EXPECT_TRUE(texto.contains(QRegularExpression(QString::fromUtf8(linha)))) << linha << "\n" << texto.toStdString();
    EXPECT_EQ(logos, 1) << "the logo is read once for every rendering";
}
