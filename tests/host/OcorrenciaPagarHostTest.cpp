// A note's payable changed through the host: note 14114's title 14118 ("14114/3") opened from the
// payables group by a double click (its "Modifica"), given the instruction "ALTERA NUMERO DO
// TITULO" ("U", kind 14118 here) with a new number and an attachment chosen in the file dialog,
// the attachment opened from its "Arquivo" cell through the run's opener; the note's refreshed
// list shows the title under its new number.
#include "HostRun.h"
#include "NotasEntradaHost.h"
#include "platform/Connection.h"
#include "support/Programas.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// One script drives the whole change in a single run, and the results are then read straight from
// the database through the test's own connection. The seeds, the instruction kind, the file to
// attach and the recording opener all have to exist before the run starts. The script relies on
// its own earlier effects: the title is opened as 14114/3, and the last mark looks for 14114/3-A,
// which the list can show only once the instruction has been stored.
TEST(NotasEntradaHost, ANotesPayableTakesAnInstructionAndAnAttachmentThroughModifica)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, false);
    // The query counts one note, 14111, which stands for both seed sets here. The title and the
    // note used below have other keys.
    test::SemeiaSeFaltar(*banco, {"titulos_pagar_nota_entrada", "titulos_frete_nota_entrada"},
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14111"));
    // The kind that renumbers the title, open to every user.
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, complemento, "
                                  "campo_modificacao, tipo_modificacao, atualiza_titulo) "
                                  "VALUES (14118, 'ALTERA NUMERO DO TITULO', 'C', 1, 'U', NULL, 1) ON CONFLICT DO NOTHING"));
    // The folder and its contents are deleted when this object goes out of scope, so it has to
    // outlive the run that picks the file.
    QTemporaryDir pasta;
    // The base name comes back in the script's push step, in the stored attachment row and in the
    // opener's path, so a new name has to be changed in all of them.
    const QString arquivo = pasta.filePath(QStringLiteral("contrato-14118.pdf"));
    {
        // The inner block destroys the QFile, which flushes and closes it, so the complete content
        // is on disk before the host attaches it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 contrato 14118");
    }
    // Created before the run, because the calls checked at the end are read back from this same
    // object.
    test::Programas programas({"abre_arquivo"});
    // The file step holds the one %1 marker, filled with the attachment's full path.
    const test::HostRun run = test::RodaConsole(
        QStringLiteral("wait F_Nota_Entrada_Novo\n"
                       "type ComboCampo Documento\n"
                       "type Word_Search 14114\n"
                       "click btnLocaliza\n"
                       "pick grd_NotasEntrada Documento=14114\n"
                       "wait F_Nota_Entrada_Detalhe_Novo\n"
                       "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Financeiro\n"
                       "pick F_Nota_Entrada_Detalhe_Novo/view_Titulos Título=14114/3\n"
                       "wait F_Titulo_Pagar_Detalhe\n"
                       "type F_Titulo_Pagar_Detalhe/PageControl1 Ocorrências\n"
                       "click F_Titulo_Pagar_Detalhe/B_AdicionaOcorrencia\n"
                       "wait F_Titulo_Pagar_Detalhe_Ocorrencia\n"
                       "type F_Titulo_Pagar_Detalhe_Ocorrencia/DBEdit1 14118\n"
                       "type F_Titulo_Pagar_Detalhe_Ocorrencia/AdrockMaskEdit1 14114/3-A\n"
                       "click F_Titulo_Pagar_Detalhe_Ocorrencia/B_Grava\n"
                       "gone F_Titulo_Pagar_Detalhe_Ocorrencia\n"
                       "type F_Titulo_Pagar_Detalhe/PageControl1 Anexos\n"
                       "click F_Titulo_Pagar_Detalhe/B_AdicionaAnexos\n"
                       "wait F_Titulo_Pagar_Detalhe_Anexos\n"
                       "click F_Titulo_Pagar_Detalhe_Anexos/B_Anexo\n"
                       "file %1\n"
                       "type F_Titulo_Pagar_Detalhe_Anexos/edtDescricao CONTRATO DO FRETE\n"
                       "click F_Titulo_Pagar_Detalhe_Anexos/B_Grava\n"
                       "gone F_Titulo_Pagar_Detalhe_Anexos\n"
                       "push F_Titulo_Pagar_Detalhe/grdAnexos Arquivo@Arquivo=contrato-14118.pdf\n"
                       "click F_Titulo_Pagar_Detalhe/B_Sair\n"
                       "gone F_Titulo_Pagar_Detalhe\n"
                       "mark F_Nota_Entrada_Detalhe_Novo/view_Titulos Título=14114/3-A\n"
                       "click F_Nota_Entrada_Detalhe_Novo/B_Sair\n"
                       "answer Yes A soma das despesas por Invoices\n"
                       "gone F_Nota_Entrada_Detalhe_Novo\n"
                       "click F_Nota_Entrada_Novo/B_Sair\n")
            .arg(arquivo));
    // The database checks mean nothing after an incomplete script, so a failed run stops here and
    // prints both output streams.
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    // The row is found by its key, which stays 14118 while the number changes. The instruction
    // kind happens to have the same number, but it is a different key.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT numero_titulo FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 14118")).toString(),
              QStringLiteral("14114/3-A"));
    // The instruction's row, keeping the number it replaced.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT string_agg(id_ocorrencia_pagar || ':' || complemento || ':' || valor_anterior, ',')"
                                           "  FROM tulva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 14118"))
                  .toString(),
              QStringLiteral("14118:14114/3-A:14114/3"));
    // All the title's attachments are joined into one string, so a second row would show up after
    // a comma and no row would give NULL. convert_from turns the stored bytes into text, which
    // compares the content as well as the names.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT string_agg(descricao || ':' || nome_arquivo || ':' || convert_from(arquivo, 'UTF8'), ',')"
                                           "  FROM tulva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = 14118"))
                  .toString(),
              QStringLiteral("CONTRATO DO FRETE:contrato-14118.pdf:%PDF-1.4 contrato 14118"));
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    // Exactly one opening is required, and the size has to be confirmed before element 0 is read.
    ASSERT_EQ(abertos.size(), 1) << run.out.toStdString();
    // Just the end of the path is compared, which leaves open the folder the attachment is opened
    // from.
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("/contrato-14118.pdf"))) << abertos[0].toStdString();
}

} // namespace
