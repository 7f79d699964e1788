// The console's "Observações": the tab's selection, its refusal, then the dialog.
#include "fiscal_docs/dialogs/ObservacoesConsole.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/dialogs/TF_eDocObservacao.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QTabWidget>

namespace tulva::fiscal_docs::dialogs {

// Compares the page itself rather than its index, so reordering the tabs does not change the
// result. A tab not named here falls to the notes.
FamiliaObservacao FamiliaDaAba(const console::TF_eDoc& janela)
{
    const QWidget* aba = janela.PageControl->currentWidget();
    if (aba == janela.TabSheetCTe || aba == janela.TabSheetViagem) return FamiliaObservacao::CTe;
    if (aba == janela.TabSheetMDFe) return FamiliaObservacao::MDFe;
    return FamiliaObservacao::Notas;
}

// Rows are read by index, without moving the list's cursor. Ids and situations are added together,
// so equal positions describe the same document.
DocumentosSelecionados SelecionadosDaLista(platform::Query* lista, FamiliaObservacao familia)
{
    DocumentosSelecionados v;
    if (!lista || !lista->active()) return v;
    const bool cte = familia == FamiliaObservacao::CTe;
    const platform::Field& sel = lista->field(QStringLiteral("SEL"));
    const platform::Field& id = lista->field(cte ? QStringLiteral("ID_CTE") : QStringLiteral("ID_MDFE"));
    // findField gives null for a missing column, which leads to the fallback below; field is used
    // for the columns the list must have.
    const platform::Field* situacao = cte ? nullptr : lista->findField(QStringLiteral("SITUACAO_MDFE"));
    if (!situacao) situacao = &lista->field(QStringLiteral("SITUACAO"));
    for (int linha = 0; linha < lista->recordCount(); ++linha) {
        const QVariant marca = lista->valueAt(linha, sel);
        // A null mark counts as not ticked.
        if (marca.isNull() || marca.toInt() != 1) continue;
        v.ids << lista->valueAt(linha, id);
        v.situacoes << lista->valueAt(linha, *situacao).toString();
    }
    return v;
}

void AbreObservacoes(QWidget* dono, FamiliaObservacao familia, const DocumentosSelecionados& selecao)
{
    const QString recusa = RecusaSelecaoObservacao(familia, selecao.situacoes);
    if (!recusa.isEmpty()) {
        platform::Messages::advertencia(recusa);
        // The Abort comes after the warning and also stops whatever the caller would have done
        // next.
        throw platform::Abort();
    }
    TF_eDocObservacao dialogo(frame::DataModule_Library->Data_Base.connection(), familia, selecao.ids, selecao.situacoes,
                              dono);
    platform::Dialogs::exec(dialogo);
}

void InstalaObservacoes(console::TF_eDoc& janela)
{
    // The lambda lives in the window it refers to. The family is worked out at each run, so it
    // follows the tab active at that moment.
    janela.observacoesFacade = [&janela] {
        const FamiliaObservacao familia = FamiliaDaAba(janela);
        if (familia != FamiliaObservacao::Notas) {
            AbreObservacoes(&janela, familia, SelecionadosDaLista(janela.queryAtiva(), familia));
            return;
        }
        // Every row of this query is taken, with no test of SEL: the query itself is the
        // selection.
        platform::Query& notas = *janela.selecionarNFe();
        DocumentosSelecionados selecao;
        for (notas.first(); !notas.eof(); notas.next()) {
            selecao.ids << notas.field(QStringLiteral("ID_NOTA_FISCAL")).value();
            selecao.situacoes << notas.field(QStringLiteral("SITUACAO")).asString();
        }
        // The loop leaves the query past its end, so it goes back to the first row before the
        // dialog opens.
        notas.first();
        AbreObservacoes(&janela, familia, selecao);
    };
}

} // namespace tulva::fiscal_docs::dialogs
