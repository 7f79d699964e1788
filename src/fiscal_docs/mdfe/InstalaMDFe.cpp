// The MDF-e operations on the console's buttons while its MDF-e tab is active.
#include "fiscal_docs/mdfe/InstalaMDFe.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"
#include "fiscal_docs/mdfe/CicloMDFe.h"
#include "fiscal_docs/text/ReenvioEmailMDFe.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace tulva::fiscal_docs::mdfe {

namespace {

// The selection of the tab handed to key 1 and read back; the console's MDF-e mode.
QList<ManifestoSelecionado> Selecao(console::TF_eDoc& j, CicloMDFe& ciclo)
{
    j.selecionarMDFe();
    // Index 1 of the combo is contingency, code 2. Any other index, including the -1 Qt gives when
    // nothing is chosen, falls back to 1, Normal. The mode sits in the shared lifecycle object, so
    // it is refreshed here on each read of the selection and not kept from an earlier click.
    ciclo.modo.codigo = j.comboModo->currentIndex() == 1 ? 2 : 1;
    ciclo.modo.motivo = j.motivoContingencia();
    return ManifestosSelecionados(frame::DataModule_Library->Data_Base.connection());
}

// The action on the MDF-e tab, or the one installed before on any other.
void NaAba(console::TF_eDoc& j, std::function<void()>& botao, std::function<void()> mdfe)
{
    // The init-capture copies the function held in `botao` before the assignment replaces it,
    // which is what lets the new action fall through to the old one. Capturing `botao` by
    // reference would make the fallback call itself without end.
    botao = [&j, anterior = botao, mdfe = std::move(mdfe)] {
        // The tab is tested at the click, not at installation, so one button serves whichever tab
        // is then in front. An empty `anterior` is skipped because calling an empty std::function
        // throws.
        if (j.PageControl->currentWidget() == j.TabSheetMDFe) mdfe();
        else if (anterior) anterior();
    };
}

} // namespace

// The lifecycle object outlives this function through the shared pointer copied into the button
// actions. Its own two callbacks capture the window alone: holding `ciclo` there would make the
// object own itself and never be freed. The window is held by reference, so it must exist for as
// long as any of these actions can run.
void InstalaMDFe(console::TF_eDoc& janela)
{
    console::TF_eDoc& j = janela;
    auto ciclo = std::make_shared<CicloMDFe>(frame::DataModule_Library->Data_Base.connection(), j.cliente());
    ciclo->exibirStatus = [&j](const QString& resposta) { j.ExibirStatusManager(resposta); };
    ciclo->exibirCertificadoVencido = [&j](const QString& aviso) { j.exibirFalhaComunicacao(true, aviso); };
    // Every action runs with the console's "Atualiza" button and its timer standing for the
    // lifecycle's status control: the status query only while the button is enabled, the timer
    // armed when a query ran.
    const auto comStatus = [&j, ciclo](const std::function<void()>& acao) {
        // The timer flag restarts at false for every action, so a query made by an earlier click
        // cannot arm the timer again.
        ciclo->controleStatus = {j.btnAtualizaStatus->isEnabled(), false};
        // Being a scope guard, this hands the button state and the timer back even when the action
        // throws.
        const auto devolve = qScopeGuard([&j, ciclo] {
            j.btnAtualizaStatus->setEnabled(ciclo->controleStatus.atualizaHabilitado);
            if (ciclo->controleStatus.timerAtivo) j.TimerAtualizaStatus->start(console::ClienteEdoc::kIntervaloAtualizaStatusMs);
        });
        acao();
    };
    j.atualizaStatusMDFe = [ciclo, comStatus] { comStatus([ciclo] { ciclo->atualizarStatusServicoMDFe(); }); };
    NaAba(j, j.enviaNFe, [&j, ciclo, comStatus] {
        const auto selecao = Selecao(j, *ciclo);
        comStatus([&] { ciclo->gerenciaEnvioMDFe(selecao); });
        j.restaurarSelecaoMDFe();
    });
    NaAba(j, j.resolveNFe, [&j, ciclo, comStatus] {
        const auto selecao = Selecao(j, *ciclo);
        comStatus([&] { ciclo->resolverMDFeFacade(selecao); });
        j.restaurarSelecaoMDFe();
    });
    NaAba(j, j.cancelarFacade, [&j, ciclo, comStatus] {
        const auto selecao = Selecao(j, *ciclo);
        if (!ciclo->verificaSelecaoCancelamentoMDFe(selecao)) return;
        if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"))) return;
        // Disabled after the checks and the confirmation, so those early returns have nothing to
        // undo. From here the guard re-enables the buttons on success, on a declined dialog and on
        // an exception alike.
        j.habilitarBotoes(false, false);
        const auto reabilita = qScopeGuard([&j] { j.habilitarBotoes(true, false); });
        j.cliente().limpaLog();
        try {
            const dialogs::DadosCancelamento dados = dialogs::PedeJustificativaCancelamento(j);
            if (!dados.cancelamento_nota) return;
            comStatus([&] {
                ciclo->atualizarStatusServicoMDFe();
                // A cancellation the server does not accept raises, which ends the loop. With
                // manifests 10, 11 and 12 and a refusal on 11, manifest 10 stays cancelled, 12 is
                // not sent, and the message reaches the red log below.
                for (const ManifestoSelecionado& m : selecao) ciclo->cancelarMDFe(m.id, dados.justificativa);
            });
            j.restaurarSelecaoMDFe();
        } catch (const platform::Abort&) {
            // Passed on ahead of the general handler, so an abort leaves no red line in the log.
            throw;
        } catch (const std::exception& e) {
            j.restaurarSelecaoMDFe();
            j.exibirLog({}, console::kVermelho);
            j.exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
        }
    });
    NaAba(j, j.reenviarEmailFacade, [&j, ciclo] {
        const auto selecao = Selecao(j, *ciclo);
        text::reenviarEmailMDFe(j, frame::DataModule_Library->Data_Base.connection(), selecao);
        j.restaurarSelecaoMDFe();
    });
    j.encerraFacade = [&j, ciclo, comStatus] {
        if (j.PageControl->currentWidget() != j.TabSheetMDFe) return;
        if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"))) return;
        j.cliente().limpaLog();
        j.habilitarBotoes(false, false);
        const auto reabilita = qScopeGuard([&j] { j.habilitarBotoes(true, false); });
        // Read after the confirmation, so answering no leaves the selection under key 1 as it was.
        const auto selecao = Selecao(j, *ciclo);
        comStatus([&] { ciclo->gerenciaEncerramentoMDFe(selecao); });
        j.restaurarSelecaoMDFe();
    };
    NaAba(j, j.exportarXmlFacade, [&j, ciclo] {
        const auto selecao = Selecao(j, *ciclo);
        if (!ciclo->verificaSelecaoExportaXMLMDFe(selecao)) return;
        const QString pasta = platform::Dialogs::folderName(&j, QStringLiteral("Selecione a pasta"), {});
        if (pasta.isEmpty()) return;
        j.habilitarBotoes(false, false);
        const auto reabilita = qScopeGuard([&j] { j.habilitarBotoes(true, false); });
        try {
            // The first export that fails leaves the loop and skips the success line, so the green
            // message means that the whole selection was written. Files saved before the failure
            // stay in the folder.
            for (const ManifestoSelecionado& m : selecao) ciclo->exportarXMLMDFe(m.chave, pasta);
            j.exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, console::kVerde);
        } catch (const std::exception& e) {
            j.exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
        }
    });
}

} // namespace tulva::fiscal_docs::mdfe
