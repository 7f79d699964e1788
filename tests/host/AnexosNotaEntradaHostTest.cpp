// The entry note's attachments through the host program: a new note typed from the console gets
// a file attached on its "Anexos" tab (the note stored first, the file chosen in the open dialog,
// described and saved with its bytes), and the file is opened from the list's "Arquivo" cell
// through the run's opener, from this user's private folder.
#include "HostRun.h"
#include "NotasEntradaHost.h"
#include "frame/Arquivos.h"
#include "platform/Connection.h"
#include "support/Programas.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

TEST(AnexosNotaEntradaHost, TheRoadsNoteGetsAnAttachmentOpenedThroughTheRunsOpener)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, false);
    test::Programas programas({"abre_arquivo"}); // the host inherits its opener
    QTemporaryDir pasta;
    const QByteArray conteudo("%PDF-1.4\nlaudo da estrada 140051\n");
    const QString laudo = pasta.filePath(QStringLiteral("laudo140051.pdf"));
    QFile f(laudo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    f.close();
    std::optional<test::Modelos55Eletronicos> modelos(std::in_place, *banco);
    const test::HostRun run = test::RodaConsole(
        test::CabecalhoNovaNota(8101, 140051)
        + QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                         "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Anexos\n"
                         "click F_Nota_Entrada_Detalhe_Novo/B_AdicionaAnexos\n"
                         "wait F_Nota_Entrada_Detalhe_Anexos_Novo\n"
                         "click F_Nota_Entrada_Detalhe_Anexos_Novo/B_Anexo\n"
                         "file %2\n"
                         "type F_Nota_Entrada_Detalhe_Anexos_Novo/edtDescricao Laudo da estrada\n"
                         "click F_Nota_Entrada_Detalhe_Anexos_Novo/B_Grava\n"
                         "gone F_Nota_Entrada_Detalhe_Anexos_Novo\n"
                         "push F_Nota_Entrada_Detalhe_Novo/view_Anexos Arquivo@Descrição=Laudo da estrada\n"
                         "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                         "click F_Nota_Entrada_Novo/B_Sair\n")
              .arg(test::ChaveDoFornecedor(140051), laudo));
    const QVariant nota = banco->scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = 140051"));
    const platform::Result anexo = banco->exec(
        QStringLiteral("SELECT nome_arquivo, descricao, arquivo FROM tulva_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = :n"),
        {{QStringLiteral("n"), nota}});
    const QString nome = anexo.rowCount() == 1 ? anexo.value(0, 0).toString() + u'|' + anexo.value(0, 1).toString() : QString();
    const QByteArray guardado = anexo.rowCount() == 1 ? anexo.value(0, 2).toByteArray() : QByteArray();
    modelos.reset();
    if (!nota.isNull()) {
        for (const char* sql : {"DELETE FROM tulva_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"})
            banco->execute(QString::fromLatin1(sql), {{QStringLiteral("n"), nota}});
    }
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_FALSE(nota.isNull()) << run.out.toStdString();
    EXPECT_EQ(nome, QStringLiteral("laudo140051.pdf|Laudo da estrada")) << run.out.toStdString();
    EXPECT_EQ(guardado, conteudo);
    // Opened once, from this user's private folder, with the stored bytes.
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos, QStringList{frame::PastaPrivadaUsuario() + QStringLiteral("/laudo140051.pdf")}) << run.out.toStdString();
    QFile aberto(abertos[0]);
    ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
    EXPECT_EQ(aberto.readAll(), conteudo);
}

} // namespace
