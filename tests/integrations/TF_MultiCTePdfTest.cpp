// The Multi CTe window's PDF buttons, real widgets offscreen on real PostgreSQL over romaneio 1771
// of seed `multicte`, its three orders holding their CT-e as a fetch stores them (the first two
// numbered, the third without a number) and the load's MDF-e: the ticked rows' CT-e merged in the
// grid's order into "Merge.pdf" and handed to the opener or the printer, the written files in the
// user's private folder; ticked rows without numbers, no tick, and the MDF-e viewed.
#include "integrations/tms_console/TF_MultiCTe.h"

#include "frame/Arquivos.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "platform/MemDataset.h"
#include "support/Programas.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::tms_console;

namespace {

// A one-page PDF naming the document.
QByteArray PdfCom(const QString& texto)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: the painter's destructor ends the painting and completes the
        // PDF, then the writer goes, and only afterwards are the buffer's bytes read. Returning
        // them from inside the block would give an incomplete file.
        QPdfWriter escritor(&buffer);
        escritor.setPageSize(QPageSize(QPageSize::A4));
        QPainter pintor(&escritor);
        pintor.drawText(200, 200, texto);
    }
    return buffer.data();
}

// Reads the page count from pdfinfo's output, so "Pages:          2" gives 2. A program that
// cannot start, takes over a minute or prints no such line gives -1, which no expected count can
// equal.
int Paginas(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000)) return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Each test starts from the same stored documents: the old rows of romaneio 1771 are deleted and
// written again, and the window is built and shown over them. marca() sets the ticks, pane() reads
// the messages and merge() names the file that the buttons produce.
class PdfsMultiCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "multicte", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 177"));
        // Deleting by romaneio rather than by id also removes the MDF-e row that a test below
        // renumbers to 17799, and frees the fixed ids inserted next.
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao,
                                                    situacao_carga_multicte, mdfe_numero, mdfe_serie, mdfe_situacao, mdfe_pdf)
            VALUES (17791, 1771, 9900, 'EmTransporte', 55, 1, 'A', :mdfe))"),
                       {{QStringLiteral("mdfe"), PdfCom(QStringLiteral("MDFE NUMERO 55"))}});
        // The third item has neither number nor PDF. Ticked with the others it adds no page, and
        // ticked alone it leaves nothing to merge.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado,
                                                 protocolo_integracao, protocolo_integracao_carga, cte_numero, cte_serie,
                                                 cte_situacao, cte_pdf)
            VALUES (17791, 1771, 17711, 1, '99001', '9900', 7101, '1', 'A', :a),
                   (17792, 1771, 17712, 1, '99002', '9900', 7102, '1', 'A', :b),
                   (17793, 1771, 17713, 1, '99003', '9900', NULL, '1', 'A', NULL))"),
                       {{QStringLiteral("a"), PdfCom(QStringLiteral("CTE NUMERO 7101"))},
                        {QStringLiteral("b"), PdfCom(QStringLiteral("CTE NUMERO 7102"))}});
        // The merged file has one fixed name, so a copy from an earlier test would spoil the
        // checks that none was written. Removing a missing file merely returns false.
        QFile::remove(QDir(frame::PastaTemporariaPDF()).filePath(QStringLiteral("Merge.pdf")));
        // The window is shown only after the rows are in place, because the state of its PDF
        // buttons depends on the documents stored for the load.
        janela = std::make_unique<TF_MultiCTe>(*banco);
        janela->SequencialRomaneio = 1771;
        janela->show();
    }
    // The grid's tick boxes, row by row, as the user ticks them.
    void marca(const QList<int>& ticks)
    {
        platform::MemDataset& q = *janela->Q_NotasFiscais;
        for (int i = 0; i < ticks.size(); ++i) {
            // Records count from 1 and the list from 0. Zeros are written too, so {0, 1, 0} after
            // {1, 1, 1} leaves only the second row ticked; rows beyond the end of the list keep
            // their tick.
            q.setRecNo(i + 1);
            q.edit();
            q.field(QStringLiteral("SEL")).setValue(ticks[i]);
            q.post();
        }
    }
    QString pane() const { return janela->RichProgresso->toPlainText(); }
    QString merge() const { return QDir(frame::PastaTemporariaPDF()).filePath(QStringLiteral("Merge.pdf")); }

    std::unique_ptr<platform::Connection> banco;
    test::ScriptedUi ui;
    std::unique_ptr<TF_MultiCTe> janela;
};

TEST_F(PdfsMultiCTe, ThreeTickedRowsTwoNumberedMergedInGridOrderThenOpenedAndPrinted)
{
    for (QPushButton* b : {janela->btnVisualizaCTe, janela->btnImprimeCTe, janela->btnVisualizaMDFe, janela->btnImprimeMDFe})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Created before the click so that it is there to record the file when the window hands it on.
    test::Programas programas;
    marca({1, 1, 1});
    janela->btnVisualizaCTe->click();
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos, QStringList{merge()}) << pane().toStdString();
    // Three rows are ticked but only 7101 and 7102 have a PDF, of one page each: 1 + 1 = 2.
    EXPECT_EQ(Paginas(merge()), 2);
    const QString texto = test::TextoDoPdf(merge(), false);
    // indexOf gives -1 for a missing text. If 7102 were missing this check would fail, but if 7101
    // were missing, -1 would still be the smaller; the check for at least 0 below covers that
    // case.
    EXPECT_LT(texto.indexOf(QStringLiteral("CTE NUMERO 7101")), texto.indexOf(QStringLiteral("CTE NUMERO 7102"))) << texto.toStdString();
    EXPECT_GE(texto.indexOf(QStringLiteral("CTE NUMERO 7101")), 0) << texto.toStdString();
    EXPECT_EQ(pane(), QString());

    // The written files: this user's private folder (0700), one per numbered CT-e.
    const QDir privada(frame::PastaPrivadaUsuario());
    for (const char* nome : {"CTe_7101.PDF", "CTe_7102.PDF"}) {
        const QFileInfo f(privada.filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.isFile()) << nome;
    }
    // Keeps only the group and other bits and expects none: mode 0700 leaves nothing, while 0750
    // would leave group read and execute and fail. The owner's bits are not tested.
    EXPECT_EQ(QFileInfo(privada.path()).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                                          | QFile::WriteOther | QFile::ExeOther),
              QFileDevice::Permissions());

    // Only the second ticked, printed: one page.
    marca({0, 1, 0});
    janela->btnImprimeCTe->click();
    EXPECT_EQ(programas.dados("imprime_arquivo", 1), QStringList{merge()}) << pane().toStdString();
    // One page, where the previous merge had two, shows that Merge.pdf is replaced and not added
    // to.
    EXPECT_EQ(Paginas(merge()), 1);
    EXPECT_TRUE(test::TextoDoPdf(merge(), false).contains(QStringLiteral("CTE NUMERO 7102")));
}

TEST_F(PdfsMultiCTe, TheRefusalsAndTheMdfeViewed)
{
    test::Programas programas;
    // Each case pairs the ticks with a button and the exact message. With no tick the selection
    // itself is refused; with the unnumbered row ticked the selection passes, but no PDF results.
    const struct {
        const char* caso;
        QList<int> ticks;
        QPushButton* botao;
        QString linha;
    } casos[] = {
        {"no tick", {0, 0, 0}, janela->btnVisualizaCTe,
         QStringLiteral("Erro ao Visualizar CTe. (\nNão foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe\n)")},
        {"ticked without a number", {0, 0, 1}, janela->btnImprimeCTe,
         QStringLiteral("Erro ao Imprimir CTe. (\nNenhum arquivo pdf foi gerado.\n)")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The pane is emptied before each click because the whole text is compared, including the
        // " \n" that comes before the message.
        janela->RichProgresso->clear();
        marca(c.ticks);
        c.botao->click();
        EXPECT_EQ(pane(), QStringLiteral(" \n") + c.linha);
        EXPECT_FALSE(QFile::exists(merge()));
    }

    janela->RichProgresso->clear();
    janela->btnVisualizaMDFe->click();
    // The list has exactly one entry because neither refusal above reached the opener.
    EXPECT_EQ(programas.dados("abre_arquivo", 1), QStringList{merge()}) << pane().toStdString();
    EXPECT_EQ(Paginas(merge()), 1);
    EXPECT_TRUE(test::TextoDoPdf(merge(), false).contains(QStringLiteral("MDFE NUMERO 55")));
    EXPECT_TRUE(QFileInfo(QDir(frame::PastaPrivadaUsuario()).filePath(QStringLiteral("MDFe_55.PDF"))).isFile());

    // A load whose MDF-e has no row any more: nothing to merge.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio_multicte SET id_romaneio_multicte = 17799 WHERE id_romaneio_multicte = 17791"));
    janela->RichProgresso->clear();
    janela->btnImprimeMDFe->click();
    // Merge.pdf may remain from the viewing above, so this refusal is judged by the pane alone and
    // not by the file's absence.
    EXPECT_EQ(pane(), QStringLiteral(" \nErro ao Imprimir MDFe. (\nNenhum arquivo pdf foi gerado.\n)"));
}

} // namespace
