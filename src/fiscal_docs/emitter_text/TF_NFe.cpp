// The outside emitter's NF-e run window: its labels and gauge, and what the run shows the user.
#include "fiscal_docs/emitter_text/TF_NFe.h"

#include "fiscal_docs/emitter_text/TF_NFe_Msg.h"
#include "fiscal_docs/emitter_text/RelatorioConferenciaNFe.h"
#include "frame/Arquivos.h"
#include "frame/ClausulaIn.h"
#include "frame/TF_Preview.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace tulva::fiscal_docs::emitter_text {

TF_NFe::TF_NFe(platform::Connection& banco, QWidget* parent) : QDialog(parent), banco_(banco)
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_NFe"));
    setWindowTitle(QStringLiteral(" Nota Fiscal Eletrônica"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(this, Arrange::Column);
    lblBuscandoNFs = corpo.label(QStringLiteral("lblBuscandoNFs"), QStringLiteral("Buscando dados das Notas Fiscais"));
    lblMontandoNFe = corpo.label(QStringLiteral("lblMontandoNFe"), QStringLiteral("Montando estrutura do arquivo NFe"));
    lblGravandoNFe = corpo.label(QStringLiteral("lblGravandoNFe"), QStringLiteral("Gravando arquivo NFe"));
    GaugeProgressao = corpo.make<QProgressBar>(QStringLiteral("GaugeProgressao"));
    for (QLabel* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) l->hide();
    resize(340, 120);
}

// Switches a step label between bold and normal. Only bold shows the label, so a finished step
// stays visible in normal weight beside the current one. The events are processed because the run
// occupies the thread and the change would otherwise not be painted; clicks waiting in the queue
// are handled then too.
void TF_NFe::destaca(QLabel* label, bool negrito)
{
    QFont f = label->font();
    f.setBold(negrito);
    label->setFont(f);
    if (negrito) label->show();
    QApplication::processEvents();
}

ResultadoGeracao TF_NFe::gerarNFe(const QList<qint64>& nronf, const QString& tpnf, double nfini, int funcaoEmissor,
                                  const TiposNotaTexto& tipos)
{
    // The gauge counts notes: its maximum is the size of the list, and each avanca call adds one.
    // Value and labels are reset here, so nothing of an earlier run remains on the window.
    GaugeProgressao->setMaximum(int(nronf.size()));
    GaugeProgressao->setValue(0);
    lblBuscandoNFs->setText(nronf.size() < 2 ? QStringLiteral("Buscando dados da Nota Fiscal")
                                             : QStringLiteral("Buscando dados das Notas Fiscais"));
    for (QLabel* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) l->hide();

    // The callbacks capture locals of this method by reference, so progresso must not be used
    // after it returns.
    Progresso progresso;
    progresso.etapa = [&](Etapa e) {
        switch (e) {
        case Etapa::Buscando: destaca(lblBuscandoNFs, true); break;
        case Etapa::Montando:
            // Only an interactive run brings the window up here, at the moment the building of the
            // text starts.
            if (funcaoEmissor == 1) show();
            destaca(lblBuscandoNFs, false);
            destaca(lblMontandoNFe, true);
            break;
        case Etapa::Gravando:
            destaca(lblMontandoNFe, false);
            destaca(lblGravandoNFe, true);
            break;
        }
    };
    progresso.avanca = [this] { GaugeProgressao->setValue(GaugeProgressao->value() + 1); };

    ResultadoGeracao r = GeraTextoNFe(banco_, tipos, nronf, tpnf, nfini, progresso);
    const QChar cr = QChar(13);
    // The run's outcome is told in up to three separate messages: the file written, the refusals
    // one per line, and the notes left without text. One run can show several of them, as when
    // part of the notes succeeded.
    if (!r.arquivo.isEmpty()) {
        platform::Messages::informacao(QStringLiteral("Arquivo ") + r.arquivo + QStringLiteral(" gerado com sucesso!") + cr +
                                       QStringLiteral("Salvo em: ") + r.parametros.pasta);
        destaca(lblGravandoNFe, false);
    }
    if (!r.recusas.isEmpty()) platform::Messages::atencao(r.recusas.join(cr));
    if (!r.faltantes.isEmpty()) {
        TF_NFe_Msg msg(this);
        msg.preencher_grid(r.faltantes);
        platform::Dialogs::exec(msg);
    }
    hide();

    // The check print, and for the web emitter the offer to open its page.
    if (funcaoEmissor == 1 && r.parametros.danfeConferencia) {
        RelatorioConferenciaNFe relatorio(banco_);
        // With no note under key 2 both the preview and the question about transmitting are left
        // out.
        if (relatorio.notas() > 0) {
            const platform::RenderedReport paginas = relatorio.render();
            frame::TF_Preview preview(this);
            preview.Execute(paginas, relatorio.title);
            if (r.parametros.tipoEmissor == 1 &&
                platform::Messages::confirmacao(QStringLiteral("NF-e(s) gerada(s) com sucesso!") + cr +
                                                QStringLiteral("Deseja transmití-la(s)?"))) {
                const QString endereco = EnderecoEmissorWeb(r.parametros);
                // A page that does not open only shows an error with its address; the generated
                // result is still returned.
                if (!frame::AbreEnderecoHttp(endereco))
                    platform::Messages::erro(QStringLiteral("Não foi possível abrir o endereço do emissor NF-e: ") + endereco);
            }
        }
    }
    // Runs whether or not a check print was made, so the selection is not carried over to the next
    // run.
    frame::LimpaClausulaIn(banco_, 2);
    return r;
}

} // namespace tulva::fiscal_docs::emitter_text
