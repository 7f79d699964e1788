// One print job of a pre-printed layout and the unit of work of what it records.
#include "layouts/base/TrabalhoImpressao.h"

#include "layouts/base/RotinasNota.h"
#include "platform/Abort.h"
#include "platform/Messages.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PrintDialog.h"

namespace tulva::layouts {

TrabalhoImpressao::TrabalhoImpressao(platform::MatrixPrinter& impressora, platform::Connection& banco)
    : impressora_(impressora), banco_(banco)
{
}

// Fecha and Descarta both clear `emCurso_`, so a job already ended is not aborted a second time.
TrabalhoImpressao::~TrabalhoImpressao()
{
    if (emCurso_) Descarta();
}

void AplicaGeometria(platform::MatrixPrinter& p, const Geometria& g)
{
    if (g.linhas) p.TamanhoQteLinhas = *g.linhas;
    if (g.colunas) p.TamanhoQteColunas = *g.colunas;
    if (g.lpp) p.TamanhoQteLPP = *g.lpp;
    if (g.fonte) p.FonteTamanhoPadrao = *g.fonte;
    if (g.gerenciador) p.UsaGerenciadorImpr = *g.gerenciador;
    if (g.previa) p.OpcoesPreview.Preview = *g.previa;
}

bool TrabalhoImpressao::Abre(Dialogo dialogo, platform::PrintDialog* printDialog, bool previaImprime)
{
    impressora_.Abrir();
    // Set before the dialog, so that if the dialog raises, the destructor still drops the open
    // job.
    emCurso_ = true;
    bool confirmado = false;
    if (dialogo == Dialogo::Nenhum) {
        impressora_.OpcoesPreview.Preview = false;
        confirmado = true;
    } else if (dialogo == Dialogo::SemDialogo) {
        // Unlike Nenhum, this leaves the preview option as it stands.
        confirmado = true;
    } else if ((dialogo == Dialogo::PrintDialog || dialogo == Dialogo::PrintDialogESetup) && printDialog) {
        confirmado = printDialog->Execute();
        if (confirmado) printDialog->applyTo(impressora_);
        if (confirmado && dialogo == Dialogo::PrintDialogESetup) impressora_.Setup();
    } else if (dialogo == Dialogo::SetupSemResposta) {
        impressora_.Setup();
        confirmado = true;
    } else {
        // Serves Dialogo::Setup, and also the two PrintDialog kinds when no dialog was passed in:
        // they fall back to the component's own.
        confirmado = impressora_.Setup();
    }
    if (!confirmado) {
        Descarta();
        return false;
    }
    // Read only after the dialog, which may have switched the preview on or off.
    previa_ = impressora_.OpcoesPreview.Preview;
    previaImprime_ = previaImprime;
    // The button is set both ways, so a printed job does not inherit the inactive state an earlier
    // preview left on the same printer.
    if (!previaImprime_)
        impressora_.OpcoesPreview.BotaoImprimir = previa_ ? platform::EstadoBotao::Inativo : platform::EstadoBotao::Ativo;
    unidade_.emplace(banco_);
    return true;
}

bool TrabalhoImpressao::Fecha(bool guardaPrevia)
{
    // No unit means the job was never opened, was not confirmed or has already ended, so a
    // repeated call does nothing.
    if (!unidade_) return false;
    // Cleared before Fechar, so that if it raises, the destructor does not go on to abort a job
    // already handed over.
    emCurso_ = false;
    if (previa_ && !previaImprime_) {
        if (guardaPrevia) unidade_->commit();
        // Ends the unit before Fechar shows the preview; without the commit above, this is what
        // rolls it back.
        unidade_.reset();
        impressora_.Fechar();
        return false;
    }
    bool saiu = false;
    try {
        saiu = impressora_.Fechar();
    } catch (...) {
        // Rolls back before the error travels on, so no lock is held while a caller deals with it,
        // perhaps by showing a message.
        unidade_.reset();
        throw;
    }
    if (saiu) unidade_->commit();
    unidade_.reset();
    return saiu;
}

// Also used when the dialog is refused, before any unit exists; the reset then has nothing to
// undo. The flag is cleared first, so the destructor does not repeat the abort.
void TrabalhoImpressao::Descarta()
{
    emCurso_ = false;
    impressora_.Abortar();
    unidade_.reset();
}

void EncerraRecusada(TrabalhoImpressao& trabalho, const NotaRecusada& recusa)
{
    trabalho.Descarta();
    platform::Messages::informacao(recusa.message());
    platform::abortSilently();
}

} // namespace tulva::layouts
