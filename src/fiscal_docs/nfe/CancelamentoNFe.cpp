/*
 * Cancels the selected fiscal notes and exports their XML on behalf of the console window. A
 * cancellation checks the selection, asks for its data in a dialog, then takes the notes one by
 * one: the database procedure runs first, the server is asked next, and the two are committed
 * together or undone. Companies that don't use electronic notes stop at the database step. The
 * check fills tipoDocumento and deixadas, which the dialog and the loop read afterwards, so it has
 * to run first. Errors are rethrown from the inner methods up to the two facade methods, which
 * write them to the log in red.
 */
#include "fiscal_docs/nfe/CancelamentoNFe.h"

#include "fiscal_docs/console/ExportacaoXml.h"
#include "fiscal_docs/console/GuardasCancelamento.h"
#include "fiscal_docs/console/LeiturasEdoc.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "fiscal_docs/nfe/EscritoresNFe.h"
#include "fiscal_docs/printing/RegrasImpressao.h"
#include "fiscal_docs/text/TextoNFe.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Erro.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Sql.h"
#include "platform/StoredProc.h"

#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>

namespace tulva::fiscal_docs::nfe {

using console::kVerde;
using console::kVermelho;
using console::TRetornoManager;

namespace {

// Last resort of justificativaEfetiva, used when neither the dialog nor the note has a text.
const QString kJustificativaPadrao = QStringLiteral("Erro na Digitação da Nota Fiscal");

} // namespace

// True when the note's order has at least one return occurrence item; verificaSelecaoCancelamento
// then leaves the note out. LIMIT 1 is enough because the number of items doesn't matter. The id
// arrives as a double and is cut to a whole number before binding.
bool VerificaBO(platform::Connection& banco, double idNFe)
{
    return banco.exec(QStringLiteral(R"(
        SELECT 1 FROM tulva_mat.nota_saida ns
          JOIN tulva_ven.boletim_ocorrencia_dev_item b ON b.sequencial_pedido = ns.sequencial_pedido
         WHERE ns.id_nota_fiscal = CAST(:id_nfe AS integer) LIMIT 1)"),
                      {{QStringLiteral("id_nfe"), qint64(idNFe)}})
               .rowCount()
        > 0;
}

// Cuts the XML out of the server's answer: the first nine characters are dropped, and the text is
// kept up to and including the closing tag. Whatever follows the tag is discarded. An answer
// without the tag, or one shorter than nine characters, gives an empty string, which
// recuperarXMLCancelamento turns into an error.
QString XmlCancelamentoDaResposta(const QString& resposta)
{
    const QString fim = QStringLiteral("</procCancNFe>");
    const QString resto = resposta.mid(9);
    const qsizetype onde = resto.indexOf(fim);
    // The tag's 14 characters are added so that it stays in the result: found at position 200, the
    // text returned is 214 long.
    return onde < 0 ? QString() : resto.left(onde + fim.size());
}

// Checks a selection for printing without the electronic service and tells the first reason for
// refusal. It returns false instead of aborting, so the caller has to test the result. Rows are
// read by index, which leaves the query's cursor where it was.
bool VerificaImpressaoSemEDoc(const platform::Query& selecao)
{
    // An inactive query counts as an empty selection and gets the same message.
    const int notas = selecao.active() ? selecao.recordCount() : 0;
    const auto recusa = [](const char* texto) {
        platform::Messages::advertencia(QString::fromUtf8(texto));
        return false;
    };
    if (notas == 0) return recusa("Atenção! Selecione uma nota para prosseguir! ");
    // Fifty notes pass; fifty-one are refused.
    if (notas > 50) return recusa("Atenção! Envio não permitido, selecione no máximo 50 Notas");
    // The field is looked up once, after the empty case has left, and reused for each row.
    const platform::Field& situacao = selecao.field(QStringLiteral("SITUACAO"));
    for (int i = 0; i < notas; ++i)
        if (selecao.valueAt(i, situacao).toString() != u"D") return recusa("Atenção! Somente é permitido imprimir Notas em Digitação!");
    return true;
}

// Moves a note to "A", the state that cancelarNFeSemEDoc later requires and calls "Impressa". An
// id that matches no row changes nothing and raises no error.
void MarcaNotaImpressa(platform::Connection& banco, double idNota)
{
    try {
        platform::Transaction t(banco);
        banco.execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = :id"),
                      {{QStringLiteral("id"), idNota}});
        t.commit();
    } catch (const platform::Abort&) {
        // Caught ahead of std::exception so that a silent stop travels on unchanged and does not
        // become an error text. The same pair of catches recurs in the methods below for the same
        // reason.
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! \r") + platform::MensagemDe(e));
    }
}

// The connection is taken from the data module here, so that module must exist before this object
// is built.
CancelamentoNFe::CancelamentoNFe(console::TF_eDoc& janela, EnvioNFe& envio)
    : janela_(janela), envio_(envio), banco_(frame::DataModule_Library->Data_Base.connection())
{
}

// Reads what a cancellation needs to know of the note as it stands in the database now, not as the
// selection showed it. A note without a cancellation date gets the database's current time in
// whole seconds, which cancelarNFeBanco then receives as the date.
CancelamentoNFe::LinhaCancelamento CancelamentoNFe::linha(double idNota) const
{
    const platform::Result r = banco_.exec(QStringLiteral(R"(
        SELECT nf.chave_acesso, nf.numero_documento, nf.serie, nf.situacao, nf.justificativa_cancelamento,
               coalesce(nf.data_cancelamento, localtimestamp(0)) AS data_cancelamento_nfe, nf.codigo_empresa
          FROM tulva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = :id)"),
                                           {{QStringLiteral("id"), idNota}});
    LinhaCancelamento l;
    // A missing note returns the struct as built, with no situation filled in, so the callers'
    // test for "A" refuses it.
    if (r.rowCount() == 0) return l;
    l.existe = true;
    l.chave = r.value(0, 0).toString();
    l.numero = r.value(0, 1).toString();
    l.serie = r.value(0, 2).toString();
    l.situacao = r.value(0, 3).toString();
    l.justificativa = r.value(0, 4).toString();
    l.dataCancelamento = r.value(0, 5).toDateTime();
    l.empresa = r.value(0, 6).toDouble();
    return l;
}

// A company with no parameter row, a null flag or a zero all count as not using electronic notes.
bool CancelamentoNFe::utilizaNFe(double empresa) const
{
    const platform::Result r = banco_.exec(QStringLiteral("SELECT coalesce(utiliza_nfe, 0) FROM tulva_ven.parametros WHERE codigo_empresa = :e"),
                                           {{QStringLiteral("e"), empresa}});
    return r.rowCount() && r.value(0, 0).toInt() != 0;
}

// Picks the text in the order dialog, note, default. The dialog's text is trimmed just for the
// test and returned as typed: three blanks there and "Preço errado" on the note give "Preço
// errado", while blanks there and nothing on the note give the default.
QString CancelamentoNFe::justificativaEfetiva(const LinhaCancelamento& l) const
{
    if (!dados.justificativa.trimmed().isEmpty()) return dados.justificativa;
    return l.justificativa.isEmpty() ? kJustificativaPadrao : l.justificativa;
}

// Walks the selection once, gathers the problems and then refuses with the first that applies. A
// refusal leaves by a silent abort, so a normal return means the selection may go on. It also
// leaves tipoDocumento for the dialog and deixadas for the loop in gerenciaCancelamento.
void CancelamentoNFe::verificaSelecaoCancelamento()
{
    platform::Query& q = *janela_.Q_NFeSelecionada;
    // Both results are reset first, or a note skipped in an earlier attempt would be skipped
    // again.
    tipoDocumento = QStringLiteral("0");
    deixadas.clear();
    QStringList naoAutorizadas;
    int contadas = 0, scan = 0;
    for (q.first(); !q.eof(); q.next()) {
        const double id = q.field(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
        if (VerificaBO(banco_, id)) {
            // The number is padded with zeros to eight digits: 1234 is shown as [00001234].
            platform::Messages::informacao(QStringLiteral("Nota fiscal [")
                                           + QStringLiteral("%1").arg(q.field(QStringLiteral("NUMERO_DOCUMENTO")).asInteger(), 8, 10, QChar(u'0'))
                                           + QStringLiteral("] ") + QStringLiteral("\r")
                                           + QStringLiteral("contem Ocorrencia de Devolução não podendo ser cancelada!"));
            // Left out without stopping the others. The continue also skips the count, so a
            // selection made up of such notes alone ends with the "Selecione uma nota" message.
            deixadas.insert(qint64(id));
            continue;
        }
        // Collected instead of refused at once, so that one message can name all the offending
        // notes.
        if (q.field(QStringLiteral("SITUACAO")).asString() != u"A") naoAutorizadas << q.field(QStringLiteral("NUMERO_DOCUMENTO")).asString();
        // One note of type 1 is enough to set "1" for the whole selection.
        if (q.field(QStringLiteral("TIPO_DOCUMENTO")).asInteger() == 1) tipoDocumento = QStringLiteral("1");
        ++contadas;
        if (q.field(QStringLiteral("FORMA_EMISSAO")).asInteger() == 3) ++scan;
    }
    // Shows the text and throws the silent abort, so the checks that follow can be written in a
    // row without returns.
    const auto recusa = [](const QString& texto) {
        platform::Messages::advertencia(texto);
        platform::abortSilently();
    };
    if (!naoAutorizadas.isEmpty())
        recusa(QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + naoAutorizadas.join(u',')
               + QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    if (contadas == 0) recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    // Form 3 is SCAN. With the window on form 1, a single SCAN note among ten is refused; with the
    // window on 3 this test passes whatever the notes' forms are.
    if (janela_.formaEmissaoNFe().codigo != 3 && scan > 0)
        recusa(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
                              "Contigência SCAN "));
    // This flag and the next are kept by the window and concern the selection as a whole, so they
    // are tested once, after the per-note checks.
    if (janela_.V_ValidaSigSifApuracaoFechamentoAbate)
        recusa(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja "
                              "necessário reabra a apuração.!"));
    if (janela_.V_ExistGuiaRecolhimento)
        recusa(QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
                              "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir "
                              "com o cancelamento."));
}

// Entry point of the cancel button: selection, check, confirmation, then the work. Ordinary errors
// end here, in the log; a silent abort goes on to the caller.
void CancelamentoNFe::cancelarFacade()
{
    // Must precede the check, which walks the selection query.
    janela_.selecionarNFe();
    verificaSelecaoCancelamento();
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"))) return;
    janela_.cliente().limpaLog();
    janela_.habilitarBotoes(false, false);
    // Brings the buttons back on each way out of the method, including an abort or an exception.
    const auto reabilita = qScopeGuard([this] { janela_.habilitarBotoes(true, false); });
    try {
        // False means the dialog was closed without confirming. The follow-up hook runs in both
        // cases, the panel below appears just after a confirmed run on the NF-e tab.
        const bool confirmado = gerenciaCancelamento(0);
        if (janela_.aposCancelamentoNFe) janela_.aposCancelamentoNFe();
        if (confirmado && janela_.PageControl->currentWidget() == janela_.TabSheetNFe) janela_.GroupBoxCancelamento->show();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // gerenciaCancelamento re-marks the selection at its normal end; an exception skips that,
        // so it is done here instead.
        envio_.remarcaSelecao();
        janela_.exibirLog({}, kVermelho);
        janela_.exibirLog(platform::MensagemDe(e), kVermelho);
    }
}

// Asks for the cancellation data and applies them to each note of the selection. Returns false if
// the user gave up, with no note touched. One justification, motive and date choice serves all the
// notes of the run.
bool CancelamentoNFe::gerenciaCancelamento(int imprime)
{
    platform::Query& q = *janela_.Q_NFeSelecionada;
    q.first();
    // The first row's company decides for the whole selection whether the server takes part. An
    // empty selection uses company 0.
    const double empresa = q.isEmpty() ? 0 : q.field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    const bool eletronica = utilizaNFe(empresa);
    {
        // The extra scope destroys the dialog before the cancelling starts; its answers are
        // therefore copied into members first, where the methods below read them.
        dialogs::TF_eDocCancelamento dialogo(janela_);
        dialogo.imprime = imprime;
        dialogo.MemoJustificativaCancelamento->clear();
        // Relies on tipoDocumento from verificaSelecaoCancelamento, so that check has to run
        // before this method.
        dialogo.validaReimpressao(tipoDocumento);
        platform::Dialogs::exec(dialogo);
        dados = dialogo.dados();
        variosDocumentosComLeitor = dialogo.vVariosDocumentosComLeitor;
    }
    if (!dados.cancelamento_nota) return false;
    if (eletronica) janela_.atualizaStatus();
    // The ids and keys are copied out before the first cancellation, so the loop below does not
    // depend on the query's cursor or rows staying put while notes are being processed.
    QList<QPair<double, QString>> notas;
    for (q.first(); !q.eof(); q.next()) {
        const double id = q.field(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
        if (!deixadas.contains(qint64(id))) notas << qMakePair(id, q.field(QStringLiteral("CHAVE_ACESSO")).asString());
    }
    // A note refused for its situation just returns, and the next one follows. An exception ends
    // the loop: if the third of five fails, the first two remain cancelled and the last two are
    // not tried.
    for (const auto& [id, chave] : notas) {
        if (eletronica) cancelarNFe(chave, id);
        else cancelarNFeSemEDoc(id);
    }
    envio_.remarcaSelecao();
    return true;
}

// Cancels one note in the database and at the server as a single unit. The database goes first, so
// a refusal by its procedure means that nothing is sent. If the server refuses, or its state is
// not "C" afterwards, the database's part is undone.
void CancelamentoNFe::cancelarNFe(const QString& chave, double idNota)
{
    // Read again because the situation may have changed since the selection was checked, for
    // instance while the dialog stood open.
    const LinhaCancelamento l = linha(idNota);
    if (l.situacao != u"A") {
        platform::Messages::advertencia(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"));
        return;
    }
    // A note still carried by an active MDF-e is refused, and the message quotes that document's
    // situation.
    if (const auto mdfe = console::existeMDFeAtivoDocumento(banco_, 0, idNota)) {
        platform::Messages::advertencia(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está "
                                                       "com a situação ")
                                        + u'"' + mdfe->descricao + u'"' + u'!');
        return;
    }
    // Runs before the transaction below opens, so a rollback there does not take this mark back.
    setarSituacaoNFeProcessamento(banco_, idNota);
    ultimaMensagem_.clear();
    try {
        if (!dados.cancelamento_nota) return;
        janela_.exibirLog(QStringLiteral("Configurando Cancelamento..."));
        // Covers everything up to the commit: an exception from the database or the server leaves
        // it uncommitted and rolls it back.
        platform::Transaction transacao(banco_);
        cancelarNFeBanco(idNota, l.dataCancelamento);
        // Fetches the sender's data for the request. The LEFT JOIN keeps a company that has no row
        // in the parameters, with an empty group. The last column is today's date with a zero
        // time, already in the text format gravaCancelamento parses.
        const platform::Result p = banco_.exec(QStringLiteral(R"(
            SELECT tulva.so_numero(e.cgc), p.edoc_grupo, e.cidade, to_char(localtimestamp(0), 'DD/MM/YYYY') || ' 00:00:00'
              FROM tulva_fis.empresa e LEFT JOIN tulva_nfe.parametros p ON p.codigo_empresa = e.codigo_empresa
             WHERE e.codigo_empresa = :empresa)"),
                                               {{QStringLiteral("empresa"), l.empresa}});
        janela_.exibirLog(QStringLiteral("Carregando dados Cancelamento..."));
        janela_.exibirLog(QStringLiteral("Recebendo Retorno..."));
        if (janela_.PageControl->currentWidget() == janela_.TabSheetNFSe) {
            // An NFS-e is cancelled by its RPS; the server's acceptance is the result: C, no
            // protocol, today's date, recorded in the same unit as the database's cancellation.
            const QString resposta = janela_.cliente().post(QStringLiteral("/ManagerAPIWeb/nfse/cancela"),
                                                            {{QStringLiteral("NomeCidade"), p.value(0, 2).toString()},
                                                             {QStringLiteral("SerieRPS"), l.serie},
                                                             {QStringLiteral("NumRPS"), l.numero},
                                                             {QStringLiteral("IDIntegracao"), QString::number(qint64(idNota))},
                                                             {QStringLiteral("CNPJ"), p.value(0, 0).toString()},
                                                             {QStringLiteral("Grupo"), p.value(0, 1).toString()}});
            // Throws when the answer is an error, so the recording and the commit below are
            // reached only for an accepted request.
            janela_.cliente().validaException(resposta);
            gravaCancelamento(idNota, {}, {}, p.value(0, 3).toString());
            transacao.commit();
            janela_.exibirLog({}, kVerde);
            janela_.exibirLog(QStringLiteral("Cancelamento de NFSe feito com sucesso!"), kVerde);
            return;
        }
        // Each value is percent-encoded by the client.
        const QString resposta = janela_.cliente().post(QStringLiteral("/ManagerAPIWeb/nfe/cancela"),
                                                        {{QStringLiteral("ChaveNota"), chave},
                                                         {QStringLiteral("Justificativa"), justificativaEfetiva(l)},
                                                         {QStringLiteral("CNPJ"), p.value(0, 0).toString()},
                                                         {QStringLiteral("Grupo"), p.value(0, 1).toString()}});
        janela_.cliente().validaException(resposta);
        // The answer to the request is not taken as proof: the note is consulted again, and the
        // state found there decides.
        const TRetornoManager retorno = validaRetornoCancelamento(resposta, idNota, chave);
        // Any state but "C" undoes cancelar_nfe, so the database doesn't show a cancellation the
        // server lacks. It is not treated as an error: the server's text is logged and the next
        // note follows.
        if (retorno.situacao != u"C") {
            transacao.rollback();
        } else {
            // The record joins the unit: cancelar_nfe ran above, so it does not run again.
            setarSituacaoNFeCancelada(idNota, chave, retorno.protocoloCancelamento, retorno.dataCancelamento, false);
            transacao.commit();
            // Called after the commit, so the billing is not cancelled for a note whose own
            // cancellation was undone.
            if (janela_.cancelarFaturamentoSupplierPay) janela_.cancelarFaturamentoSupplierPay(idNota);
        }
        janela_.exibirLog({}, kVerde);
        janela_.exibirLog(ultimaMensagem_, kVerde);
        ultimaMensagem_.clear();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const QString m = platform::MensagemDe(e);
        // A company with electronic notes is sent to the "Progresso" log, where cancelarFacade
        // writes the rethrown text. Otherwise the box itself carries the text.
        if (utilizaNFe(l.empresa))
            platform::Messages::erro(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
                                                    "vermelho no campo \"Progresso\" !"));
        else
            platform::Messages::erro(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r") + m);
        throw platform::Error(m);
    }
}

// Runs the database's cancellation procedure for one note. It opens a transaction of its own
// inside the caller's, so its commit becomes final with the outer one, and a later server failure
// can still undo it.
void CancelamentoNFe::cancelarNFeBanco(double idNota, const QDateTime& data)
{
    const LinhaCancelamento l = linha(idNota);
    // Both stay zero if the query is closed or the note is not in the selection, as can happen
    // when a consult triggers the cancellation.
    double recepcaoSelecao = 0, destinoSelecao = 0;
    platform::Query& q = *janela_.Q_NFeSelecionada;
    if (q.active()) {
        // Rows are read by index so that a caller walking the same query keeps its place.
        for (int i = 0; i < q.recordCount(); ++i) {
            if (q.valueAt(i, q.field(QStringLiteral("ID_NOTA_FISCAL"))).toDouble() != idNota) continue;
            recepcaoSelecao = q.valueAt(i, q.field(QStringLiteral("ID_RECEPCAO_PRODUTO"))).toDouble();
            destinoSelecao = q.valueAt(i, q.field(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))).toDouble();
        }
    }
    // Chooses between the dialog's value and the row's. With 12 from the dialog and 57 from the
    // row, the result is 57 when variosDocumentosComLeitor is set and 12 when it is not. If both
    // are below 1, NULL is bound, so the procedure doesn't receive a zero as though it were an id.
    const auto escolhe = [this](double doDialogo, double daSelecao) -> QVariant {
        if (doDialogo < 1 && daSelecao < 1) return QVariant();
        return variosDocumentosComLeitor ? daSelecao : doDialogo;
    };
    try {
        platform::Transaction unidade(banco_);
        // Issued on the same connection and in the same unit, ahead of the procedure that follows.
        banco_.execute(QStringLiteral("CALL tulva_pkg_tulva.set_usuario(tulva.usuario_banco())"));
        banco_.execute(QStringLiteral(R"(
            CALL tulva_nfe_pkg_nota_fiscal.cancelar_nfe(
                p_id_nota_fiscal => :id_nota, p_reimprime_nota => :reimprime, p_justificativa => :justificativa,
                p_data_cancelamento => CAST(:data AS timestamp), p_motivo_cancelamento => :motivo,
                p_id_recepcao_fisica => CAST(:recepcao AS numeric), p_sequencia_pedido_destino => CAST(:destino AS numeric)))"),
                       {{QStringLiteral("id_nota"), idNota},
                        {QStringLiteral("reimprime"), dados.reimprime},
                        {QStringLiteral("justificativa"), justificativaEfetiva(l)},
                        {QStringLiteral("data"), data},
                        {QStringLiteral("motivo"), dados.motivo},
                        {QStringLiteral("recepcao"), escolhe(dados.id_recepcao_produto, recepcaoSelecao)},
                        {QStringLiteral("destino"), escolhe(dados.sequencial_pedido_destino, destinoSelecao)}});
        unidade.commit();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // Passes on the message part that TextoDoErro extracts, so the callers show that text and
        // not the raw exception.
        throw platform::Error(frame::TextoDoErro(e).mensagem);
    }
}

// Cancels a note of a company without the electronic service: the procedure alone does the work
// and no server is asked. Here "A" stands for printed, as MarcaNotaImpressa sets it, which is why
// the message says "Impressa" where cancelarNFe says "Autorizada".
void CancelamentoNFe::cancelarNFeSemEDoc(double idNota)
{
    const LinhaCancelamento l = linha(idNota);
    if (l.situacao != u"A") {
        platform::Messages::advertencia(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"));
        return;
    }
    if (!dados.cancelamento_nota) return;
    try {
        platform::Transaction transacao(banco_);
        cancelarNFeBanco(idNota, l.dataCancelamento);
        transacao.commit();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // Country code 5860 gets no box here; the error is rethrown in either case and reaches the
        // log through cancelarFacade.
        if (janela_.cliente().codigoPais() != 5860)
            platform::Messages::erro(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em "
                                                    "vermelho no campo \"\"Progresso\"\" !"));
        throw platform::Error(platform::MensagemDe(e));
    }
}

// Keeps the readable part of the answer for the log and returns the note's state from a new
// consult.
TRetornoManager CancelamentoNFe::validaRetornoCancelamento(const QString& resposta, double idNota, const QString& chave)
{
    const QString d = janela_.cliente().delimitador();
    // Takes the text from the third field to the end, inner delimiters included: with "|" as
    // delimiter, "a|b|c|d" gives "c|d". An answer with fewer fields leaves the message empty.
    ultimaMensagem_ = resposta.section(d, 2);
    return envio_.ConsultarNFe(chave, idNota);
}

// Asks the server for the cancellation XML of one key. Apart from a silent abort, failures are
// logged and end in an empty string, because a missing XML must not prevent the cancellation from
// being recorded.
QString CancelamentoNFe::recuperarXMLCancelamento(const QString& chave)
{
    try {
        const QString resposta = janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                                                       {{QStringLiteral("limite"), QStringLiteral("1")},
                                                        {QStringLiteral("Campos"), QStringLiteral("xmlcancdestinatario")},
                                                        {QStringLiteral("Visao"), QStringLiteral("TspdNFe")},
                                                        {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
        janela_.cliente().validaException(resposta);
        const QString xml = XmlCancelamentoDaResposta(resposta);
        // Goes to the catch below, so an answer without XML is logged like a failed request.
        if (xml.isEmpty()) throw platform::Error(QStringLiteral("a resposta não traz o XML do cancelamento"));
        return xml;
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // The note is cancelled all the same; the missing XML is said, not stored silently.
        janela_.exibirLog({}, kVermelho);
        janela_.exibirLog(QStringLiteral("Não foi possível recuperar o XML do cancelamento da NFe ") + chave + QStringLiteral(": ")
                              + platform::MensagemDe(e),
                          kVermelho);
        return {};
    }
}

// Writes the final state "C" with its protocol, date and XML. An empty XML is stored as NULL. The
// date is text in the form DD/MM/YYYY HH24:MI:SS; a blank one becomes NULL through nullif instead
// of failing in to_timestamp. It opens no transaction itself, so the callers hold one around it.
void CancelamentoNFe::gravaCancelamento(double idNota, const QString& xml, const QString& protocolo, const QString& data)
{
    platform::replicated(frame::DataModule_Library->Data_Base, [&] {
        banco_.execute(QStringLiteral(R"(
            UPDATE tulva_nfe.nota_fiscal
               SET xml_cancelamento = :xml, numero_protocolo_cancelamento = :protocolo, situacao = 'C',
                   data_cancelamento = to_timestamp(nullif(:data, ''), 'DD/MM/YYYY HH24:MI:SS')
             WHERE id_nota_fiscal = :id_nota)"),
                       {{QStringLiteral("xml"), xml.isEmpty() ? QVariant() : QVariant(xml)},
                        {QStringLiteral("protocolo"), protocolo},
                        {QStringLiteral("data"), data.trimmed()},
                        {QStringLiteral("id_nota"), idNota}});
    });
}

// Records a cancellation the server has confirmed. The last argument tells whether cancelar_nfe
// still has to run: cancelarNFe passes false, having run it already, and the consult hook passes
// true. Procedure and record share one unit, so neither stays without the other.
void CancelamentoNFe::setarSituacaoNFeCancelada(double idNota, const QString& chave, const QString& protocolo, const QString& data,
                                                bool executaCancelamentoBanco)
{
    try {
        const LinhaCancelamento l = linha(idNota);
        // Fetched before this method's own unit opens, so the wait for the server does not
        // lengthen it. An empty result is accepted and stored as NULL.
        const QString xml = recuperarXMLCancelamento(chave);
        platform::Transaction unidade(banco_);
        if (executaCancelamentoBanco) cancelarNFeBanco(idNota, l.dataCancelamento);
        gravaCancelamento(idNota, xml, protocolo, data);
        unidade.commit();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // Callers get a platform::Error with the readable text, whatever type was thrown inside.
        throw platform::Error(platform::MensagemDe(e));
    }
}

// Lets an export go on when each selected note is authorised or cancelled; otherwise it tells the
// reason and aborts silently. The refused numbers are gathered so that one message names them all.
void CancelamentoNFe::verificaSelecaoExportaXml()
{
    platform::Query& q = *janela_.Q_NFeSelecionada;
    QStringList recusadas;
    int contadas = 0;
    for (q.first(); !q.eof(); q.next()) {
        ++contadas;
        const QString s = q.field(QStringLiteral("SITUACAO")).asString();
        // Compares the first letter alone, whereas the cancellation check compares the whole
        // value. An empty situation is refused.
        if (!s.startsWith(u'A') && !s.startsWith(u'C')) recusadas << q.field(QStringLiteral("NUMERO_DOCUMENTO")).asString();
    }
    if (!recusadas.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("A(s) nota(s) ") + recusadas.join(u',')
                                        + QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de "
                                                         "notas fiscais Autorizadas ou Canceladas! "));
        platform::abortSilently();
    }
    // Reached with an empty selection, since no row means no refused number either.
    if (contadas == 0) {
        platform::Messages::advertencia(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        platform::abortSilently();
    }
}

// Entry point of the export: check, confirmation, folder, then one file per note. Like
// cancelarFacade it ends ordinary errors in the log and lets a silent abort pass.
void CancelamentoNFe::exportarXmlFacade()
{
    janela_.selecionarNFe();
    verificaSelecaoExportaXml();
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente Exportar o XML?"))) return;
    janela_.habilitarBotoes(false, false);
    const auto reabilita = qScopeGuard([this] { janela_.habilitarBotoes(true, false); });
    try {
        const QString pasta = platform::Dialogs::folderName(&janela_, QStringLiteral("Selecione a pasta"), {});
        // Giving up the folder choice ends quietly; the log is cleared after this point, so the
        // previous run's lines remain.
        if (pasta.isEmpty()) return;
        janela_.cliente().limpaLog();
        // Selects again after the folder dialog, so that the export walks a newly built selection.
        janela_.selecionarNFe();
        gerenciaExportacao(pasta);
        // The success line appears if no note failed, as the first failure leaves the loop by
        // exception. Files written before such a failure stay in the folder.
        janela_.exibirLog({}, kVerde);
        janela_.exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, kVerde);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog(QStringLiteral(" "), kVermelho);
        janela_.exibirLog(platform::MensagemDe(e), kVermelho);
    }
}

// The open tab decides the route for the whole selection: service notes are looked up by id, the
// others by access key.
void CancelamentoNFe::gerenciaExportacao(const QString& pasta)
{
    platform::Query& q = *janela_.Q_NFeSelecionada;
    const bool nfse = janela_.PageControl->currentWidget() == janela_.TabSheetNFSe;
    for (q.first(); !q.eof(); q.next()) {
        const double id = q.field(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
        if (nfse) exportarXMLNFSe(id, pasta);
        else exportarXMLNFe(q.field(QStringLiteral("CHAVE_ACESSO")).asString(), pasta, id);
    }
}

// Gets the XML by access key and leaves the writing to ExportaXmlChave. A failure is shown in a
// box, then rethrown to stop the remaining notes and reach the log.
void CancelamentoNFe::exportarXMLNFe(const QString& chave, const QString& pasta, double)
{
    janela_.exibirLog(QStringLiteral("Recuperando XML"));
    try {
        // The lambda validates the answer before handing it over, so a server error throws and is
        // not passed on as XML.
        console::ExportaXmlChave(pasta, chave, [&] {
            const QString resposta =
                janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfe/xml"), {{QStringLiteral("ChaveNota"), chave}});
            janela_.cliente().validaException(resposta);
            return resposta;
        });
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + platform::MensagemDe(e);
        platform::Messages::erro(texto);
        janela_.habilitarBotoes(true, true);
        throw platform::Error(texto);
    }
}

// Exports one service note in two requests: the first returns the address of the XML, the second
// downloads it. The file is written at the very end, so a failure in an earlier step leaves no new
// file.
void CancelamentoNFe::exportarXMLNFSe(double idNota, const QString& pasta)
{
    janela_.exibirLog(QStringLiteral("Recuperando XML"));
    try {
        // The issue date later serves as both start and end of the period, and the number as both
        // ends of the range, which narrows the request to this note.
        const platform::Result r = banco_.exec(QStringLiteral(R"(
            SELECT nf.numero_documento, to_char(nf.data_emissao, 'DD/MM/YYYY'), e.cidade, tulva.so_numero(e.cgc)
              FROM tulva_nfe.nota_fiscal nf JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
             WHERE nf.id_nota_fiscal = :id)"),
                                               {{QStringLiteral("id"), idNota}});
        if (r.rowCount() == 0) throw platform::Error(QStringLiteral("Nota %1 não encontrada.").arg(idNota));
        const QString numero = r.value(0, 0).toString();
        const QString arquivo = console::ArquivoXmlNumero(pasta, numero);
        // The note's own number and the company's city; each value encoded by the client.
        const QString endereco = janela_.cliente()
                                     .post(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"),
                                           {{QStringLiteral("DtInicial"), r.value(0, 1).toString()},
                                            {QStringLiteral("DtFinal"), r.value(0, 1).toString()},
                                            {QStringLiteral("NInicial"), numero},
                                            {QStringLiteral("NFinal"), numero},
                                            {QStringLiteral("Tipo"), QStringLiteral("EMISSAO")},
                                            {QStringLiteral("NomeCidade"), r.value(0, 2).toString()},
                                            {QStringLiteral("URL"), QStringLiteral("1")},
                                            {QStringLiteral("CNPJ"), r.value(0, 3).toString()}})
                                     .trimmed();
        // The answer is checked for an error before it is used as an address.
        janela_.cliente().validaException(endereco);
        // The address comes from the answer, so it is compared with the configured server before
        // any request goes to it; a refused one is named in the error.
        if (!printing::EnderecoPdfPermitido(endereco, janela_.cliente().ServerURL()))
            throw platform::Error(QStringLiteral("o endereço do XML não é do servidor do Manager eDoc: ") + platform::HttpDestination(endereco));
        platform::HttpRequest pedido;
        pedido.url = endereco;
        const platform::HttpResponse baixado = platform::HttpCall(pedido);
        // Any other status stops here, so the body of an error page is not saved as the note's
        // XML.
        if (baixado.status != 200)
            throw platform::Error(QStringLiteral("o servidor respondeu %1 ao download de %2").arg(baixado.status).arg(platform::HttpDestination(endereco)));
        // Decoding and encoding again makes the file valid UTF-8: bytes that are not valid are
        // replaced on the way.
        console::GravaArquivoInteiro(arquivo, QString::fromUtf8(baixado.body).toUtf8());
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + platform::MensagemDe(e);
        platform::Messages::erro(texto);
        janela_.habilitarBotoes(true, true);
        throw platform::Error(texto);
    }
}

// Returns "1" or "0" as the text the server expects. It is "1" if an item of the notes under
// selection key 1 has a commercial unit different from its unit, or if this installation is in the
// fixed list. "CX" against "KG" counts as different; a null commercial unit falls back to the unit
// itself and doesn't. Key 1 must hold the notes before the call.
QString CancelamentoNFe::FlagUnidadeTributada(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT EXISTS (SELECT 1 FROM tulva_nfe.vw_item_nfe2 i
                        WHERE i.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
                          AND coalesce(i.unidade_comercial, i.unidade) IS DISTINCT FROM i.unidade)
            OR (SELECT upper(min(name)) FROM tulva.parameters) = ANY(CAST(:instalacoes_caixa AS text[])))"),
                                          {{QStringLiteral("instalacoes_caixa"), platform::arrayLiteral(text::InstalacoesUnidadeCaixa())}});
    // A NULL from the query, possible when no installation name is found, reads as false and gives
    // "0".
    return r.value(0, 0).toBool() ? QStringLiteral("1") : QStringLiteral("0");
}

// Passes the flag to the server as a mode setting. An error answer throws and goes to the caller,
// since nothing is caught here.
void CancelamentoNFe::definirImpressaoUnidadeTributada()
{
    const QString resposta = janela_.cliente().get(QStringLiteral("/ManagerAPIWeb/nfe/modo"),
                                                   {{QStringLiteral("ImprimirUnidadeTributada"), FlagUnidadeTributada(banco_)}});
    janela_.cliente().validaException(resposta);
}

// Connects the window's hooks to one shared CancelamentoNFe, so the check, the dialog and the loop
// see the same tipoDocumento and deixadas. The closures keep that object alive after this function
// returns.
void InstalaCancelamento(console::TF_eDoc& janela, const std::shared_ptr<EnvioNFe>& envio)
{
    auto c = std::make_shared<CancelamentoNFe>(janela, *envio);
    // Also captures envio, because the object was built from a plain reference to it and does not
    // extend its life.
    janela.cancelarFacade = [c, envio] { c->cancelarFacade(); };
    janela.exportarXmlFacade = [c] { c->exportarXmlFacade(); };
    janela.verificaSelecaoCancelamento = [c] { c->verificaSelecaoCancelamento(); };
    janela.gerenciaCancelamento = [c](int imprime) { return c->gerenciaCancelamento(imprime); };
    janela.definirImpressaoUnidadeTributada = [c] { c->definirImpressaoUnidadeTributada(); };
    // A consult that finds C records the cancellation with the database's own, once.
    envio->setarSituacaoNFeCancelada = [c](const TRetornoManager& r) {
        // Passes true because a cancellation discovered by a consult has not been through
        // cancelar_nfe in this path.
        c->setarSituacaoNFeCancelada(r.id_documento, r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento, true);
    };
}

} // namespace tulva::fiscal_docs::nfe
