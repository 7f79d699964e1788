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

namespace tulva::fiscal_docs::dialogs {

void InstalaObservacoes(console::TF_eDoc& janela)
{
    janela.observacoesFacade = [&janela] {
        platform::Query& notas = *janela.selecionarNFe();
        QVariantList ids;
        QStringList situacoes;
        for (notas.first(); !notas.eof(); notas.next()) {
            ids << notas.field(QStringLiteral("ID_NOTA_FISCAL")).value();
            situacoes << notas.field(QStringLiteral("SITUACAO")).asString();
        }
        notas.first();
        const QString recusa = RecusaSelecaoObservacao(FamiliaObservacao::Notas, situacoes);
        if (!recusa.isEmpty()) {
            platform::Messages::advertencia(recusa);
            throw platform::Abort();
        }
        TF_eDocObservacao dialogo(frame::DataModule_Library->Data_Base.connection(), FamiliaObservacao::Notas, ids,
                                  situacoes, &janela);
        platform::Dialogs::exec(dialogo);
    };
}

} // namespace tulva::fiscal_docs::dialogs
