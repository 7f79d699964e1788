// The CT-e send and resolve installed on the console's CT-e tab.
#include "fiscal_docs/cte/InstalaCTe.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/cte/AverbacaoSeguro.h"
#include "fiscal_docs/cte/CicloCTe.h"
#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"
#include "fiscal_docs/text/ReenvioEmail.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include <memory>

namespace tulva::fiscal_docs::cte {

namespace {

// Both lists grow in the same step of LeMarcados, so position i in one is the same CT-e as
// position i in the other. The send relies on this when it hands over the two lists side by side.
struct Marcados {
    std::vector<qint64> ids;    // by number, as the tab lists them
    QStringList numeros;        // in the order the grid shows them
};

// Walks the tab's own query, so the cursor moves and ends past the last row. A closed query gives
// an empty selection, which the callers treat like a tab with nothing ticked. The copy must be
// taken before RemarcaSelecao, because reopening the query discards the ticks made by hand.
Marcados LeMarcados(console::TF_eDoc& j)
{
    Marcados m;
    platform::Query& q = *j.consultaCTe();
    if (!q.active()) return m;
    for (q.first(); !q.eof(); q.next()) {
        if (q.field(QStringLiteral("SEL")).asInteger() != 1) continue;
        m.ids.push_back(q.field(QStringLiteral("ID_CTE")).asInteger());
        m.numeros << q.field(QStringLiteral("NUMERO_DOCUMENTO")).asString();
    }
    return m;
}

// The tab read again (its query ticks every CT-e in P or D of a category not manual), then the
// CT-e of the selection located and ticked again; a failure only goes to the log.
void RemarcaSelecao(console::TF_eDoc& j, const std::vector<qint64>& ids)
{
    try {
        platform::Query& q = *j.consultaCTe();
        // Closing and opening runs the query again, so the rows show the situations the operation
        // has just changed.
        q.close();
        q.open();
        j.marcasEmLote([&] {
            for (qint64 id : ids) {
                // A CT-e that the reread list no longer holds is skipped without a message, and
                // the others are still ticked.
                if (!q.locate(QStringLiteral("ID_CTE"), double(id))) continue;
                q.edit();
                q.field(QStringLiteral("SEL")).setValue(1);
                q.post();
            }
        });
    } catch (const platform::Abort&) {
        // An Abort goes on to the caller instead of being logged as a failure; the other handlers
        // here follow the same rule.
        throw;
    } catch (const std::exception& e) {
        j.exibirLog(QString::fromUtf8(e.what()), console::kPreto);
    }
}

// The CT-e service status shown: labels, mode combo (a word it does not know leaves it), the
// reason group on FS-DA only, "Atualiza" disabled and its timer armed.
void AtualizaStatus(console::TF_eDoc& j, CicloCTe& ciclo)
{
    // Starts from the present state of the button and timer; the status call may change both
    // fields, and they are put back on the window afterwards.
    console::ClienteEdoc::ControleStatus controle{j.btnAtualizaStatus->isEnabled(), j.TimerAtualizaStatus->isActive()};
    std::optional<StatusCTe> s;
    // Set before the call so that an expired certificate met during the query can be shown. The
    // lambda refers to the window, so the cycle must not outlive it.
    ciclo.exibirCertificadoVencido = [&j](const QString& aviso) { j.exibirFalhaComunicacao(true, aviso); };
    try {
        s = ciclo.atualizarStatusServicoCTe(controle);
    } catch (...) {
        // The button takes its state even when the query fails, otherwise it could stay disabled
        // after an error. The timer is not armed on this path.
        j.btnAtualizaStatus->setEnabled(controle.atualizaHabilitado);
        throw;
    }
    j.btnAtualizaStatus->setEnabled(controle.atualizaHabilitado);
    if (controle.timerAtivo) j.TimerAtualizaStatus->start();
    // Without a status the labels, the combo and itemModoServidor keep what they had; only the
    // button and timer were touched.
    if (!s) return;
    j.lblAmbiente->setText(s->ambiente);
    j.lblSefaz->setText(s->sefaz);
    j.lblScan->setText(s->scan);
    // The item is used only if the combo has it: with three items, item 3 is ignored and the
    // current choice stays.
    if (s->itemModo && *s->itemModo < j.comboModo->count()) j.comboModo->setCurrentIndex(*s->itemModo);
    // Records the item the combo really shows, also when the reply brought no known mode. With
    // item 2 chosen and an unmatched word, 2 is stored.
    j.itemModoServidor = j.comboModo->currentIndex();
    j.GroupBoxMotivoContingencia->setVisible(j.comboModo->currentIndex() == 1);
}

// Runs the send for 'E' and the resolve otherwise. All refusals come before the buttons are
// disabled, so an early return leaves the window as it was.
void Executa(console::TF_eDoc& j, char operacao)
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    CicloCTe ciclo(banco, j.cliente());
    ciclo.itemModo = j.comboModo->currentIndex();
    ciclo.motivo = j.ComboBoxMotivoContingencia->currentText();
    ciclo.empresa = qint64(j.empresaConfigurada());
    // Handed over as a callback, so the cycle decides when the insurance registration runs. It
    // borrows the connection and the window, which both outlive this local cycle.
    ciclo.averbarSeguro = [&](const std::vector<qint64>& ids) { AverbacaoSeguro(banco, j.cliente()).posOperacao(ids); };
    const Marcados m = LeMarcados(j);
    QVariantList numeros;
    for (qint64 id : m.ids) numeros << id;
    // The key is cleared before it is written, so ids of an earlier selection do not mix with
    // these. This happens ahead of the checks, so a refused operation also replaces the key's
    // content.
    frame::LimpaClausulaIn(banco, 1);
    frame::GravaClausulaInNumeros(banco, 1, numeros);
    // Items 1, 2 and 3 give codes 5, 7 and 8 and are refused for a resolve; item 0 gives code 1
    // and passes.
    if (operacao == 'R' && ModoDoItem(ciclo.itemModo).codigo != 1) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
        return;
    }
    // The NF-e lookup runs only for a send with a romaneio selected; otherwise an empty list skips
    // that check. The reason is demanded only under code 5 (FS-DA), and one made of blanks counts
    // as missing.
    const QStringList avisos = VerificaSelecaoEnvioResolveCTe(
        operacao, ciclo.selecao(m.ids), operacao == 'E' && j.v_sequencial_romaneio_selecionado != 0 ? ciclo.NFesNaoAutorizadas(m.ids) : QStringList(),
        operacao == 'E' && ModoDoItem(ciclo.itemModo).codigo == 5 && ciclo.motivo.trimmed().isEmpty());
    for (const QString& a : avisos) platform::Messages::advertencia(a);
    if (!avisos.isEmpty()) return;
    j.habilitarBotoes(false, false);
    // The guard enables the buttons again on every way out, including an Abort that leaves the
    // function.
    const auto reabilita = qScopeGuard([&j] { j.habilitarBotoes(true, false); });
    try {
        if (!m.ids.empty()) AtualizaStatus(j, ciclo);
        // Cleared after the status query, so the log starts with the operation's own lines.
        j.cliente().limpaLog();
        if (operacao == 'E')
            ciclo.enviarLoteCTe(m.ids, m.numeros);
        else
            ciclo.resolverSelecao(m.ids);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        j.exibirLog(QString(), console::kVermelho);
        j.exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
    }
    // Reached after success and after a logged failure alike, since part of the batch may already
    // have changed. An Abort skips it.
    RemarcaSelecao(j, m.ids);
}

// "Cancela": the check, the question, the cancellation dialog (its justification), the status, then each
// ticked CT-e; the first failure ends the loop and goes to the log in red.
void Cancela(console::TF_eDoc& j)
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    CicloCTe ciclo(banco, j.cliente());
    const Marcados m = LeMarcados(j);
    const QString aviso = VerificaSelecaoCancelamentoCTe(ciclo.selecao(m.ids));
    if (!aviso.isEmpty()) {
        platform::Messages::advertencia(aviso);
        return;
    }
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"))) return;
    const dialogs::DadosCancelamento dados = dialogs::PedeJustificativaCancelamento(j);
    // Leaving the dialog without confirming ends here, before the log or the buttons are touched.
    if (!dados.cancelamento_nota) return;
    j.cliente().limpaLog();
    j.habilitarBotoes(false, false);
    const auto reabilita = qScopeGuard([&j] { j.habilitarBotoes(true, false); });
    try {
        // Inside the same try as the loop, so a failed status query means that no CT-e is
        // cancelled.
        AtualizaStatus(j, ciclo);
        for (qint64 id : m.ids) {
            // A refusal comes back as text: it is shown and the loop goes on with the next CT-e.
            // An exception ends the loop instead, leaving the remaining ones untried.
            const QString recusa = ciclo.cancelarCTe(id, dados.justificativa);
            if (!recusa.isEmpty()) platform::Messages::advertencia(recusa);
        }
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        j.exibirLog(QString(), console::kVermelho);
        j.exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
    }
    // The registrations of the CT-e cancelled before a failure are cancelled too.
    j.exibirLog(QString());
    // Runs outside the try with the whole selection. An exception here reaches the caller and
    // skips the reread of the tab, though the guard still enables the buttons.
    AverbacaoSeguro(banco, j.cliente()).posOperacao(m.ids);
    RemarcaSelecao(j, m.ids);
}

// "Exporta XML": the check, the question, the folder, then each ticked CT-e's XML.
void Exporta(console::TF_eDoc& j)
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    CicloCTe ciclo(banco, j.cliente());
    const Marcados m = LeMarcados(j);
    const QString aviso = VerificaSelecaoExportaXMLCTe(ciclo.selecao(m.ids));
    if (!aviso.isEmpty()) {
        platform::Messages::advertencia(aviso);
        return;
    }
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente Exportar o XML?"))) return;
    j.habilitarBotoes(false, false);
    const auto reabilita = qScopeGuard([&j] { j.habilitarBotoes(true, false); });
    try {
        const QString pasta = platform::Dialogs::folderName(&j, QStringLiteral("Selecione a pasta"), {});
        // An empty path means no folder was chosen; the guard enables the buttons on this return
        // too.
        if (pasta.isEmpty()) return;
        j.cliente().limpaLog();
        // The ids travel as one array parameter, so the statement text stays the same for any
        // number of CT-e. The order by number fixes the order in which the files are written.
        const platform::Result chaves = banco.exec(
            QStringLiteral("SELECT trim(chave_acesso) FROM tulva_fis.cte WHERE id_cte = ANY(CAST(:ids AS numeric[])) "
                           "ORDER BY numero_documento"),
            {{QStringLiteral("ids"), platform::arrayLiteral([&] {
                  QVariantList l;
                  for (qint64 id : m.ids) l << id;
                  return l;
              }())}});
        // An exception part way leaves the files already exported in the folder and skips the
        // success line below, which therefore stands for the complete set.
        for (int i = 0; i < chaves.rowCount(); ++i) ciclo.exportarXMLCTe(chaves.value(i, 0).toString(), pasta);
        j.exibirLog({}, console::kVerde);
        j.exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, console::kVerde);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        j.exibirLog(QStringLiteral(" "), console::kVermelho);
        j.exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
    }
}

// "Reenvia Email": only A or C CT-e, at least one; the question; one request per billing address.
void ReenviaEmail(console::TF_eDoc& j)
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    CicloCTe ciclo(banco, j.cliente());
    const Marcados m = LeMarcados(j);
    QList<QPair<QString, QString>> documentos;
    for (const CTeSelecionado& c : ciclo.selecao(m.ids)) documentos.append({c.numero, c.situacao});
    const QString aviso = text::VerificaSelecaoReenvioEmail(text::FamiliaEmail::CTe, documentos);
    if (!aviso.isEmpty()) {
        platform::Messages::advertencia(aviso);
        return;
    }
    if (!platform::Messages::confirmacao(text::PerguntaReenvioEmail(text::FamiliaEmail::CTe))) return;
    j.cliente().limpaLog();
    j.habilitarBotoes(false, false);
    const auto reabilita = qScopeGuard([&j] { j.habilitarBotoes(true, false); });
    // There is no try here: an exception reaches the caller after the guard enables the buttons.
    // The tab is not read again.
    text::gerenciaReenvioEmailsCte(j.cliente(), banco, QList<qint64>(m.ids.begin(), m.ids.end()));
}

// "Averbar Seguro": the status query when CT-e are ticked, the registration of the ticked CT-e and
// of the pending cancelled ones, and the tab read again with the same CT-e ticked.
void AverbaSeguro(console::TF_eDoc& j)
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    const Marcados m = LeMarcados(j);
    j.habilitarBotoes(false, false);
    const auto reabilita = qScopeGuard([&j] { j.habilitarBotoes(true, false); });
    try {
        // An empty selection is valid here, unlike in the other operations. It skips only the
        // status query, and the registration below still runs for the pending cancelled CT-e.
        if (!m.ids.empty()) {
            CicloCTe ciclo(banco, j.cliente());
            AtualizaStatus(j, ciclo);
        }
        AverbacaoSeguro(banco, j.cliente()).posOperacao(m.ids);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        j.exibirLog(QString(), console::kVermelho);
        j.exibirLog(QString::fromUtf8(e.what()), console::kVermelho);
    }
    RemarcaSelecao(j, m.ids);
}

} // namespace

// The lambdas are stored in the window they point to, so the pointer stays good while they can be
// called from it. Each run builds its own CicloCTe, so no mode or callback carries over from one
// click to the next.
void InstalaCTe(console::TF_eDoc& janela)
{
    console::TF_eDoc* j = &janela;
    janela.enviaCTe = [j] { Executa(*j, 'E'); };
    janela.resolveCTe = [j] { Executa(*j, 'R'); };
    janela.cancelaCTe = [j] { Cancela(*j); };
    janela.exportaXmlCTe = [j] { Exporta(*j); };
    janela.reenviaEmailCTe = [j] { ReenviaEmail(*j); };
    janela.averbarSeguroCTe = [j] { AverbaSeguro(*j); };
    // Exceptions of the status query are not logged here; AtualizaStatus restores the button and
    // passes them on.
    janela.atualizaStatusCTe = [j] {
        CicloCTe ciclo(frame::DataModule_Library->Data_Base.connection(), j->cliente());
        AtualizaStatus(*j, ciclo);
    };
}

} // namespace tulva::fiscal_docs::cte
