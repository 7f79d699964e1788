/*
 * Sends the e-mails of the selected notes again and, where the parameters allow it, those of their
 * bank slips, each after its own confirmation. The selection is copied to lists, checked by the
 * text layer and only then acted on. The work is hung on the window as a callback, which the
 * window then calls.
 */
#include "fiscal_docs/nfe/ReenvioEmailNFe.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/text/ReenvioEmail.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QScopeGuard>
#include <QTabWidget>

namespace tulva::fiscal_docs::nfe {

void reenviarEmailFacade(console::TF_eDoc& janela)
{
    // The tabs of the other document types leave at once, before a selection is written.
    QWidget* aba = janela.PageControl->currentWidget();
    if (aba == janela.TabSheetMDFe || aba == janela.TabSheetCTe || aba == janela.TabSheetViagem || aba == janela.TabSheetNFSe)
        return;
    platform::Query& q = *janela.selecionarNFe();
    QList<QPair<QString, QString>> documentos;
    QList<qint64> notas;
    for (q.first(); !q.eof(); q.next()) {
        documentos.append({q.field(QStringLiteral("NUMERO_DOCUMENTO")).asString(), q.field(QStringLiteral("SITUACAO")).asString()});
        notas.append(q.field(QStringLiteral("ID_NOTA_FISCAL")).asInteger());
    }
    const QString aviso = text::VerificaSelecaoReenvioEmail(text::FamiliaEmail::NFe, documentos);
    if (!aviso.isEmpty()) {
        platform::Messages::advertencia(aviso);
        // Ends the action after the warning, before the guard below exists, so the buttons aren't
        // touched.
        platform::abortSilently();
    }
    // Enables the buttons again on every way out from here, exceptions and refused questions
    // included.
    const auto reabilita = qScopeGuard([&janela] { janela.habilitarBotoes(true, false); });
    if (platform::Messages::confirmacao(text::PerguntaReenvioEmail(text::FamiliaEmail::NFe))) {
        janela.cliente().limpaLog();
        janela.habilitarBotoes(false, false);
        text::gerenciaReenvioemails(janela.cliente(), frame::DataModule_Library->Data_Base.connection(), notas);
    }
    // Asked whatever the answer to the first question was; a closed or empty parameter query
    // counts as no.
    const bool boletos = janela.Q_Parametros->active() && !janela.Q_Parametros->isEmpty()
                         && janela.Q_Parametros->field(QStringLiteral("ENVIAR_EMAIL_BOLETO")).asInteger() == 1;
    if (boletos
        && platform::Messages::confirmacao(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"))) {
        janela.cliente().limpaLog();
        janela.habilitarBotoes(false, false);
        if (janela.gerarBoletosNFe) janela.gerarBoletosNFe();
    }
}

void InstalaReenvioEmail(console::TF_eDoc& janela)
{
    janela.reenviarEmailFacade = [&janela] { reenviarEmailFacade(janela); };
}

} // namespace tulva::fiscal_docs::nfe
