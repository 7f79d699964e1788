// The Itaú-layout CNAB 400 importers (Itaú, UBS Pactual, Voiter, Pine): each member's fixture
// imported through the detail form against its golden items, the refusals that are the members'
// own, and Itaú's notice of an instruction refused for a title the bank does not know.
#include "collection_files/retorno/TF_ArquivoRetornoDetalhe.h"
#include "platform/DBGrid.h"
#include "platform/Exports.h"
#include "support/ScriptedUi.h"
#include "tulvacob/Rotinas.h"
#include "CobTestSupport.h"
#include "RetornoGolden.h"
#include "RetornoSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <tuple>

using namespace tulva;

namespace {

const char* const kItau = "ex_importa_retorno_cobranca_itau_jan00";
const char* const kUbs = "ex_importa_retorno_cobranca_ubspactual";
const char* const kVoiter = "ex_importa_retorno_cobranca_voiter";
const char* const kPine = "ex_importa_retorno_cobranca_pine";

const char* const kCaucionada =
    "UPDATE tulva_fin.conta_corrente SET cobranca_caucionada = 1 WHERE sequencial_conta_corrente = 10";

class RetornoItau400 : public test::ImportadoresPeloDetalhe {
protected:
    // The fixture copied where the detail form imports it from.
    QString Copia(const char* arquivo)
    {
        const QString caminho = dir.filePath(QStringLiteral("CBR1.RET"));
        QFile::remove(caminho);
        EXPECT_TRUE(QFile::copy(QStringLiteral(RETORNO_FIXTURES "/retorno400/") + arquivo, caminho));
        return caminho;
    }

    QString Texto(const char* sql) { return Banco().scalar(QString::fromUtf8(sql)).toString(); }

    QTemporaryDir dir;
};

// Every member's fixture: a settled title, its reasons under the occurrences that have them (and
// those that have none), its charges and amount paid, its credit date (a pledged-collection account
// credited on the occurrence date where the member says so), an unknown title, a movement date of
// zeros.
// Refused: the layout "CNAB240" with each member's own message, "CNAB 444", which none reads, and
// letters in an amount only some members read where they read it.
TEST_F(RetornoItau400, EachMemberStoresItsGoldenItemsOrRefusesTheFile)
{
    const QString geral = QStringLiteral("Layout não disponível para o Banco informado.");
    const QString ilegivel =
        QStringLiteral("O arquivo não foi importado: 1 registro(s) não puderam ser lidos.\rLinha 2:");
    const test::CasoMembro casos[] = {
        {kItau, 341, 1, "itau_jan00.ret", "itau_jan00.txt"},
        {kUbs, 208, 1, "ubspactual.ret", "ubspactual.txt"},
        {kUbs, 208, 1, "ubspactual.ret", "ubspactual_caucionada.txt", {}, kCaucionada},
        {kVoiter, 653, 1, "voiter.ret", "voiter.txt"},
        {kPine, 643, 1, "pine.ret", "pine.txt"},
        {kPine, 643, 1, "pine.ret", "pine_caucionada.txt", {}, kCaucionada},

        {kItau, 341, 0, "itau_jan00.ret", "", QStringLiteral("Layout \"CNAB240\" não disponível para o Itaú.")},
        {kUbs, 208, 0, "ubspactual.ret", "", QStringLiteral("Layout \"CNAB240\" não disponível para o Ubs Pactual.")},
        {kVoiter, 653, 0, "voiter.ret", "", QStringLiteral("Layout \"CNAB240\" não disponível para o Voiter.")},
        {kPine, 643, 0, "pine.ret", "", QStringLiteral("Layout \"CNAB240\" não disponível para o Pine S/A.")},
        {kItau, 341, 2, "itau_jan00.ret", "", geral},
        {kPine, 643, 2, "pine.ret", "", geral},
        {kItau, 341, 1, "itau_jan00_desconto.ret", "", ilegivel + " O campo VALOR_DESCONTO (241-253)"},
        {kPine, 643, 1, "pine_despesa.ret", "", ilegivel + " O campo VALOR_DESPESA (189-201)"},
    };
    test::ConfereMembros(Banco(), dir.path(), casos);
}

// Itaú's notice goes to the return's error list under the log row of the import that left it, a
// first import's included (the return had no log row before); the form shows it at once. A file
// that is refused leaves neither a notice nor a log row; the other members leave none.
TEST_F(RetornoItau400, TheNoticeOfAnUnregisteredTitleLandsWithTheLogRowOfItsImport)
{
    auto& banco = Banco();
    test::Semeia(banco);
    test::PreparaMembro(banco, 341, QString::fromLatin1(kItau), 1);
    const char* const erros = R"(SELECT count(*) FROM tulva_fin.log_retorno_erro)";
    ASSERT_EQ(Texto("SELECT count(*) FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1"), "0");

    // Refused: line 2 cannot be read, line 3 would leave a notice.
    test::ImportaPeloDetalhe(Copia("itau_jan00_desconto.ret"));
    EXPECT_EQ(Texto(erros), "0");
    EXPECT_EQ(Texto("SELECT count(*) FROM tulva_fin.log_retorno"), "0");

    {
        test::ScriptedUi ui;
        cob::retorno::TF_ArquivoRetornoDetalhe detalhe(1);
        detalhe.show();
        ui.answer(QMessageBox::Ok);
        ui.answer(QMessageBox::No); // "Deseja processar o retorno?"
        ui.saveAs(Copia("itau_jan00.ret"));
        detalhe.B_ImportarArquivo->click();
        ASSERT_TRUE(ui.texts().contains(QStringLiteral("Processo de Importação de títulos do Arquivo concluído!")))
            << ui.texts().join(u'\n').toStdString();
        // Occurrence 16 with 21 first: a notice at its line (3); 14 then 21 (line 4): none.
        const QString aviso = QStringLiteral("Instrução Rejeitada! Verifique se ela foi registrada no Banco e em "
                                             "caso afirmativo, corrija antes de Processar! ");
        EXPECT_EQ(Texto(R"(SELECT string_agg(e.linha || '|' || e.mensagem, ';')
                             FROM tulva_fin.log_retorno_erro e
                             JOIN tulva_fin.log_retorno l ON l.id_log_retorno = e.id_log_retorno
                            WHERE l.sequencial_retorno = 1)"),
                  QStringLiteral("3|") + aviso);
        EXPECT_EQ(Texto(erros), "1");
        auto* grade = detalhe.DtvErros->gridModel();
        ASSERT_EQ(grade->rowCount(), 1);
        EXPECT_EQ(grade->data(grade->index(0, 0), Qt::DisplayRole).toInt(), 3);
        EXPECT_EQ(grade->data(grade->index(0, 1), Qt::DisplayRole).toString(), aviso);
    }

    // UBS Pactual reads the same reason text under 16, and Voiter the same codes: no notice.
    for (const auto& [exportacao, banco400, arquivo] :
         {std::tuple{kUbs, 208, "ubspactual.ret"}, std::tuple{kVoiter, 653, "voiter.ret"}}) {
        SCOPED_TRACE(exportacao);
        test::Semeia(banco);
        test::PreparaMembro(banco, banco400, QString::fromLatin1(exportacao), 1);
        EXPECT_TRUE(test::ImportaPeloDetalhe(Copia(arquivo)).concluida);
        EXPECT_EQ(Texto(erros), "0");
    }
}

} // namespace
