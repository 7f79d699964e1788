// The entry note's related documents through the host program: a new note typed from the console
// in a category that relates documents takes the kind "Nota Saída" on its "Documentos Relacionados"
// tab, and "Adiciona" (the note stored first) opens the referenced-documents window, where the
// romaneio and one of its outgoing notes are typed and saved; the stored row is that outgoing note
// with its romaneio.
#include "HostRun.h"
#include "NotasEntradaHost.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <optional>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

TEST(DocumentosRelacionadosHost, TheRoadsNoteRelatesAnOutgoingNoteOfARomaneio)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, true);
    // Category 13911 relates documents; romaneio 15504 of supplier 4081's carrier holds the free
    // outgoing note 15605 (and the denied 15606).
    test::SemeiaSeFaltar(*banco, "relacionados_nota_entrada",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 13911"));
    test::SemeiaSeFaltar(*banco, "referenciados_nota_entrada",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 15501"));
    std::optional<test::Modelos55Eletronicos> modelos(std::in_place, *banco);
    const test::HostRun run = test::RodaConsole(
        test::CabecalhoNovaNota(13911, 150061)
        + QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                         "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Documentos Relacionados\n"
                         "type F_Nota_Entrada_Detalhe_Novo/dbcomboTipo Nota Saída\n"
                         "click F_Nota_Entrada_Detalhe_Novo/b_addDocumentosRelacionados\n"
                         "wait F_Nota_entrada_Detalhe_Documento_Referenciados_Novo\n"
                         "type F_Nota_entrada_Detalhe_Documento_Referenciados_Novo/edt_romaneio_ns 15504\n"
                         "type F_Nota_entrada_Detalhe_Documento_Referenciados_Novo/edt_numero_nota_ns 15605\n"
                         "click F_Nota_entrada_Detalhe_Documento_Referenciados_Novo/B_Grava\n"
                         "gone F_Nota_entrada_Detalhe_Documento_Referenciados_Novo\n"
                         "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                         "click F_Nota_Entrada_Novo/B_Sair\n")
              .arg(test::ChaveDoFornecedor(150061)));
    modelos.reset();
    const QVariant nota = banco->scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = 150061"));
    const QString linhas =
        banco
            ->scalar(QStringLiteral("SELECT string_agg(concat_ws('|', tipo, nota_entrada_relacionada, nota_saida_relacionada, "
                                    "sequencial_romaneio), ' ' ORDER BY id_nota_entrada_documentos) "
                                    "FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = :n"),
                     {{QStringLiteral("n"), nota}})
            .toString();
    const QString tipo = banco->scalar(QStringLiteral("SELECT tipo_documentos_relacionados FROM tulva_mat.nota_entrada "
                                                      "WHERE sequencial_nota_entrada = :n"),
                                       {{QStringLiteral("n"), nota}})
                             .toString();
    if (!nota.isNull()) {
        for (const char* sql : {"DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"})
            banco->execute(QString::fromLatin1(sql), {{QStringLiteral("n"), nota}});
    }
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_FALSE(nota.isNull()) << run.out.toStdString();
    EXPECT_EQ(tipo, QStringLiteral("NS"));
    EXPECT_EQ(linhas, QStringLiteral("S|15605|15504")) << run.out.toStdString();
}

} // namespace
