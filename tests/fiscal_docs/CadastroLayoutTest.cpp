// The layout register's record operations on real PostgreSQL: insert from the sequence, change,
// delete, the empty description refused, and a template exported and imported again unchanged; a
// file that is no description leaves the stored template as it was.
#include "fiscal_docs/layouts/CadastroLayout.h"
#include "fiscal_docs/layouts/TF_LayoutNotaFiscal.h"

#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"

#include <QLineEdit>
#include <QPushButton>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::layouts;

namespace {

const QByteArray kModelo = QByteArrayLiteral(
    R"({"paper": [180, 180], "data": "RBpp_ItemNota", "bands": {"detail": {"height": 6, "elements": [)"
    R"({"kind": "field", "rect": [0, 0, 80, 6], "field": "DESCRICAO"},)"
    R"({"kind": "label", "rect": [90, 0, 40, 6], "text": "Ação € ünico"}]}}})");

class CadastroLayout : public ::testing::Test {
protected:
    void SetUp() override { banco().execute(QStringLiteral("BEGIN")); }
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }
    QString descricao(qint64 id)
    {
        return banco()
            .scalar(QStringLiteral("SELECT coalesce(descricao, '-') FROM tulva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = :id"),
                    {{QStringLiteral("id"), id}})
            .toString();
    }
    test::BibliotecaConectada biblioteca;
};

TEST_F(CadastroLayout, InsertChangeAndDelete)
{
    const qint64 proximo = banco().scalar(QStringLiteral("SELECT last_value + 1 FROM tulva_fis.sq_layout_nota_fiscal")).toLongLong();
    const qint64 a = InsereLayout(banco(), QStringLiteral("Saída balcão"));
    const qint64 b = InsereLayout(banco(), QStringLiteral("Entrada"));
    EXPECT_GE(a, proximo - 1);
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(ModeloDoLayout(banco(), a).isEmpty()); // a new layout starts empty
    AlteraLayout(banco(), a, QStringLiteral("Saída exportação"));
    EXPECT_EQ(descricao(a), QStringLiteral("Saída exportação"));
    EXPECT_EQ(descricao(b), QStringLiteral("Entrada"));
    ExcluiLayout(banco(), b);
    EXPECT_TRUE(descricao(b).isEmpty());
    for (const QString& vazia : {QString(), QStringLiteral("   ")}) {
        try {
            InsereLayout(banco(), vazia);
            ADD_FAILURE() << "empty description accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), MensagemDescricaoVazia());
        }
        EXPECT_THROW(AlteraLayout(banco(), a, vazia), platform::Error);
    }
    EXPECT_EQ(descricao(a), QStringLiteral("Saída exportação"));
}

TEST_F(CadastroLayout, TemplateExportedAndImportedAgainUnchanged)
{
    QTemporaryDir pasta;
    const qint64 id = InsereLayout(banco(), QStringLiteral("Saída balcão"));
    const QString vazio = pasta.filePath(QStringLiteral("vazio.json"));
    ExportaModeloLayout(banco(), id, vazio);
    QFile v(vazio);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArrayLiteral("{}"));

    const QString editado = pasta.filePath(QStringLiteral("editado.json"));
    {
        QFile f(editado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kModelo);
    }
    ImportaModeloLayout(banco(), id, editado);
    EXPECT_EQ(ModeloDoLayout(banco(), id), kModelo);
    const QString devolta = pasta.filePath(QStringLiteral("devolta.json"));
    ExportaModeloLayout(banco(), id, devolta);
    QFile d(devolta);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.readAll(), kModelo);

    // A file that is no description, or that names a pipeline or a field the layouts do not
    // offer, is refused and the stored template stays.
    const struct {
        QByteArray arquivo;
        QString nomeado; // what the refusal names, when it names something
    } ruins[] = {
        {QByteArrayLiteral("{\"bands\": "), {}},
        {QByteArrayLiteral("{\"data\": \"RBpp_Outro\"}"), QStringLiteral("RBpp_Outro")},
        {QByteArrayLiteral(R"({"data": "RBpp_ItemNota", "bands": {"detail": {"height": 6, "elements": [)"
                           R"({"kind": "field", "rect": [0, 0, 80, 6], "field": "PRECO_DE_TABELA"}]}}})"),
         QStringLiteral("PRECO_DE_TABELA")},
        {QByteArrayLiteral(R"({"data": "RBpp_ItemNota", "bands": {"summary": {"height": 6, "elements": [)"
                           R"({"kind": "field", "rect": [0, 0, 80, 6], "field": "RBpp_NotaFiscal.NOME_DO_DESTINATARIO"}]}}})"),
         QStringLiteral("NOME_DO_DESTINATARIO")},
    };
    for (const auto& ruim : ruins) {
        QFile f(editado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ruim.arquivo);
        f.close();
        try {
            ImportaModeloLayout(banco(), id, editado);
            ADD_FAILURE() << "accepted: " << ruim.arquivo.constData();
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(ruim.nomeado)) << e.message().toStdString();
        }
        EXPECT_EQ(ModeloDoLayout(banco(), id), kModelo);
    }
    EXPECT_THROW(ImportaModeloLayout(banco(), id, pasta.filePath(QStringLiteral("nenhum.json"))), platform::Error);
    EXPECT_THROW(GravaModeloLayout(banco(), id + 1000, kModelo), platform::Error); // never inserts
}

TEST_F(CadastroLayout, TheListWindowsRecordOperations)
{
    InsereLayout(banco(), QStringLiteral("Saída balcão"));
    InsereLayout(banco(), QStringLiteral("Entrada produtor"));
    test::ScriptedUi ui;
    TF_LayoutNotaFiscal lista;
    lista.show();
    platform::Query& q = *lista.MainTable;
    EXPECT_EQ(q.recordCount(), 2);
    test::SalvaRetrato(lista, QStringLiteral("layout-nota-fiscal.png"));

    // New: an empty description is refused and the window stays; then the row is inserted.
    ui.onModal([](QDialog& d) {
        auto& detalhe = dynamic_cast<TF_LayoutNotaFiscalDetalhe&>(d);
        detalhe.B_GravaClick();
        EXPECT_EQ(detalhe.id(), 0);
        detalhe.DBEditDescricao->setText(QStringLiteral("Saída exportação"));
        detalhe.B_GravaClick();
        return detalhe.result();
    });
    lista.B_NovoClick();
    EXPECT_EQ(ui.texts(), QStringList{MensagemDescricaoVazia()});
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Saída exportação")); // the new row is current

    // Change of the current row, then its delete after the question.
    ui.onModal([](QDialog& d) {
        auto& detalhe = dynamic_cast<TF_LayoutNotaFiscalDetalhe&>(d);
        EXPECT_EQ(detalhe.DBEditDescricao->text(), QStringLiteral("Saída exportação"));
        detalhe.DBEditDescricao->setText(QStringLiteral("Exportação"));
        detalhe.B_GravaClick();
        return detalhe.result();
    });
    lista.B_AlteraClick();
    EXPECT_EQ(q.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Exportação"));
    ui.answer(QMessageBox::Yes);
    lista.B_ExcluiClick();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.layout_nota_fiscal WHERE descricao = 'Exportação'")).toInt(), 0);
}

} // namespace
