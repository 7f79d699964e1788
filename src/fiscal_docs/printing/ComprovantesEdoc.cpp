// The console's delivery-proof buttons: the selection's check, the choice dialog, the reports.
#include "fiscal_docs/printing/ComprovantesEdoc.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/printing/ComprovanteEntrega.h"
#include "fiscal_docs/printing/RegrasImpressao.h"
#include "fiscal_docs/printing/RelacaoCanhotos.h"
#include "fiscal_docs/printing/TF_eDoc_Impressao_Comprovantes.h"
#include "frame/ClausulaIn.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Erro.h"
#include "platform/Abort.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QCheckBox>

#include <memory>

namespace tulva::fiscal_docs::printing {

using namespace Qt::StringLiterals;

namespace {

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// The selected notes (key 1) with their order category's flag, in the selection's order.
const char* const kSqlNotasComprovante = R"(
    SELECT nf.numero_documento, nf.situacao, nf.forma_emissao,
           coalesce(cat.gera_doc_sem_validade_fiscal, 0) AS gera_doc_sem_validade_fiscal
      FROM tulva_nfe.nota_fiscal nf
      LEFT JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.sequencial_categoria_pedido
     WHERE nf.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
     ORDER BY nf.data_criacao, nf.serie, nf.especie, nf.numero_documento)";

} // namespace

// Four conditions joined by "or", so one is enough: a note with formaEmissao 2 prints whatever its
// situacao, and one with formaEmissao 1, semValidadeFiscal false and a situacao other than "A" or
// "C" is refused.
bool ComprovanteImprimivel(const NotaComprovante& nota)
{
    return nota.situacao == u"A" || nota.situacao == u"C" || nota.formaEmissao != 1 || nota.semValidadeFiscal;
}

// The empty string is the signal that the run may go on, so the caller tests the text and not a
// flag. The zero handed to MensagemImpressao is the count of printed documents: one refused note
// stops the whole selection.
QString AvisoNaoImprimiveis(const std::vector<NotaComprovante>& notas)
{
    QStringList recusadas;
    for (const NotaComprovante& n : notas)
        if (!ComprovanteImprimivel(n)) recusadas << n.numero;
    // Nothing prints: the print run's warning naming the documents it skipped.
    return recusadas.isEmpty() ? QString() : MensagemImpressao(0, recusadas.join(u", "_s)).texto;
}

void ComprovantesEdoc::btnComprovanteClick()
{
    try {
        // This comes before the SQL below, which takes its notes from key 1 and not from this
        // query; here the query serves to tell an empty selection.
        platform::Query* selecao = janela_.selecionarNFe();
        if (!selecao || selecao->recordCount() == 0) {
            platform::Messages::advertencia(u"Nenhum Documento Selecionado para Impressão do Comprovante!"_s);
            return;
        }
        std::vector<NotaComprovante> notas;
        const platform::Result r = banco().exec(QString::fromUtf8(kSqlNotasComprovante));
        // A null forma_emissao counts as 1, the same default as the struct's, so such a note needs
        // situacao "A" or "C" or its category's flag to pass.
        for (int i = 0; i < r.rowCount(); ++i)
            notas.push_back({platform::textOf(r.value(i, 0)), r.value(i, 1).toString(),
                             r.isNull(i, 2) ? 1 : r.value(i, 2).toInt(), r.value(i, 3).toInt() == 1});
        if (const QString aviso = AvisoNaoImprimiveis(notas); !aviso.isEmpty()) {
            platform::Messages::advertencia(aviso);
            return;
        }
        // Key 13 is emptied before the dialog opens, so orders left by an earlier run are gone
        // even when the user cancels.
        frame::LimpaClausulaIn(banco(), 13);
        auto dialogo = std::make_unique<TF_eDoc_Impressao_Comprovantes>(&janela_);
        if (platform::Dialogs::exec(*dialogo) != QDialog::Accepted) return;
        // The three choices are copied out because the dialog is destroyed before the reports
        // open; reading its boxes after the reset would use a dead object.
        const bool visualiza = dialogo->vVisualiza == 1;
        const bool comprovante = dialogo->cbxComprovanteEntrega->isChecked();
        const bool canhotos = dialogo->cbxRelacaoCanhotos->isChecked();
        dialogo.reset();
        if (comprovante) imprimeComprovante(banco(), 13, visualiza);
        if (canhotos) {
            // The hook is tested at the moment of use. The exception goes to the handler below and
            // so to the error window; a proof ticked together with the list has been handled by
            // then.
            if (!imprimeRelacaoCanhotos) throw platform::Error(u"A Relação de Canhotos não está disponível."_s);
            imprimeRelacaoCanhotos(visualiza);
        }
    } catch (const platform::Abort&) {
    } catch (...) {
        frame::MostraErro(std::current_exception());
    }
}

ComprovantesEdoc& InstalaComprovantes(console::TF_eDoc& janela)
{
    // The facade's lambda holds the shared pointer and is its lasting owner, so the returned
    // reference stays valid until comprovanteFacade is replaced or destroyed. The stub list's
    // lambda keeps a plain reference to the window and must not outlive it.
    auto comprovantes = std::make_shared<ComprovantesEdoc>(janela);
    janela.comprovanteFacade = [comprovantes] { comprovantes->btnComprovanteClick(); };
    comprovantes->imprimeRelacaoCanhotos = [&janela](bool visualiza) { printing::imprimeRelacaoCanhotos(janela, visualiza); };
    return *comprovantes;
}

} // namespace tulva::fiscal_docs::printing
