/*
 * Follows up receipts that already exist: settles those stuck at the emission server, sends them
 * again, fetches the authorised XML, discards, voids number ranges and cancels. The work runs
 * through edoc_, whose client, point-of-sale connection and log these methods share, so its
 * parameters must have been set first. ReenviarNFCe asks the server for the status and, by the
 * answer, corrects the local row, hands over to ResolverNFCe or sends afresh; ResolverNFCe falls
 * back on DescartarNFCe when it fails. Cancelling goes through CancelarCupom, which receives the
 * server call as a function and keeps the local change only if that call confirms it.
 */
#include "fiscal_docs/receipts/ResolucaoNFCe.h"

#include "fiscal_docs/receipts/LeiturasResolucaoNFCe.h"
#include "fiscal_docs/receipts/LeiturasSAT.h"
#include "fiscal_docs/console/LeiturasEdoc.h"
#include "frame/Arquivos.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextEdit>
#include <QTime>

namespace tulva::fiscal_docs::receipts {

namespace {

// Forty dashes, the line that sets one operation's entries apart from the next in the log and the
// memo.
const QString kTracos(40, u'-');

} // namespace

// Asks the server to finish a receipt it still holds in progress, then applies the status found by
// a second consult. Failures are caught and logged, so the caller learns the outcome from the
// returned reply text or from a new consult. The text is empty when the status refuses the
// operation or when no reply arrived.
QString ResolucaoNFCe::ResolverNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    QString resultado;
    const QString palavra = PalavraEnvio(TipoEnvio);
    auto log = [&](const QString& texto) { edoc_.RegistrarLogNFCe(texto, mmFita, id_cupom); };
    try {
        log(kTracos);
        log(QStringLiteral("Consultando a ") + palavra + QStringLiteral("..."));
        const TRetornoManager antes = edoc_.consultaPorChave(id_cupom, chave_Acesso, TipoEnvio);
        static const QStringList kEmCurso = {QStringLiteral("P"), QStringLiteral("REGISTRADA"), QStringLiteral("ENVIADA"),
                                             QStringLiteral("RECEBIDA"), QStringLiteral("REJEITADA")};
        // The test uses the status the server has just reported, not the one in tulva_pdv.cupom. A
        // receipt the server reports as A, for example, is left untouched and the method returns
        // an empty text.
        if (!kEmCurso.contains(antes.situacao)) {
            log(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser "
                               "resolvidos!"));
            log(kTracos);
            return resultado;
        }
        log(QStringLiteral("Resolvendo..."));
        // Lets the memo paint the lines logged so far before the request holds this thread. Other
        // pending events, user input included, are handled here too.
        QCoreApplication::processEvents();
        QElapsedTimer relogio;
        relogio.start();
        const QString resposta = edoc_.cliente_.post(QStringLiteral("/ManagerAPIWeb/") + FamiliaEnvio(TipoEnvio) +
                                                         QStringLiteral("/resolve"),
                                                     {{QStringLiteral("chaveNota"), chave_Acesso}});
        QCoreApplication::processEvents();
        // The null memo keeps the timing out of the operator's view. The elapsed milliseconds are
        // added to midnight to format them: 75000 ms gives 00:01:15.
        edoc_.RegistrarLogNFCe(QStringLiteral("Tempo de processamento Sefaz..: ") +
                                   QTime(0, 0).addMSecs(int(relogio.elapsed())).toString(QStringLiteral("HH:mm:ss")),
                               nullptr, id_cupom);
        // Stored before the check below, so that a reply which makes validaException raise is
        // still returned. ReenviarNFCe needs that text to recognise a rejection in
        // TratarRejeicaoManagerNFCe.
        resultado = ReplaceCaracteres(resposta);
        edoc_.cliente_.validaException(resultado);
        const TRetornoManager depois = edoc_.consultaPorChave(id_cupom, chave_Acesso, TipoEnvio);
        edoc_.atualizarSituacao(depois, mmFita, TipoEnvio);
        log(depois.descricaoRetorno);
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        try {
            log(QStringLiteral("   ") + mensagem);
            // Each failure overwrites the flag, so an error that is not a stand-by one clears what
            // an earlier one had set.
            edoc_.exceptionStandBy_ = FalhaStandBy(mensagem);
            // Three kinds of failure skip the discard: the handle was not found, the server is in
            // contingency mode, or it is in stand-by. Any other exception from the block above, a
            // failed consult or database error included, leads to a discard. The match is on
            // case-sensitive text, so a change in the server's wording changes the path taken.
            if (!mensagem.contains(u"EspdManNFCeHandleNotFoundException")
                && !mensagem.contains(QStringLiteral("O ManagerEdoc está em modo de contingência"))
                && !mensagem.contains(u"EspdManNFCeStandByException"))
                DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
        } catch (const std::exception& falha) {
            log(QStringLiteral("   ") + QString::fromUtf8(falha.what()));
        }
        // In a block of its own, so that a failed discard does not stop the receipt from going
        // back to D. It also runs when the discard was skipped.
        try {
            edoc_.setaSituacao(id_cupom, QStringLiteral("D"),
                               QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
        } catch (const std::exception& falha) {
            log(QStringLiteral("   ") + QString::fromUtf8(falha.what()));
        }
    }
    log(kTracos);
    return resultado;
}

// Brings a receipt and the server into agreement and sends it only when the server does not know
// it. A receipt that is missing locally or has a blank key returns false before any request is
// made.
bool ResolucaoNFCe::ReenviarNFCe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente)
{
    auto log = [&](const QString& texto) { edoc_.RegistrarLogNFCe(texto, mmFita, idCupom); };
    // The receipt, with the indicator of whether it is to be ignored when the server lacks it.
    const auto q = edoc_.pdv().exec(QStringLiteral("SELECT situacao, chave_acesso, situacao_cupom_ignorado "
                                                   "FROM tulva_pdv.cupom WHERE id_cupom = :id"),
                                    {{QStringLiteral("id"), idCupom}});
    if (q.rowCount() == 0) return false;
    const QString situacao = q.value(0, 0).toString();
    const QString chave = q.value(0, 1).toString();
    const QString ignorado = q.value(0, 2).toString();
    if (chave.trimmed().isEmpty()) return false;

    const TRetornoManager servidor = edoc_.consultaPorChave(idCupom, chave, TipoEnvio);
    const QString s = servidor.situacao;
    // Authorised at the server counts as success even when the local row already says A; only a
    // differing row is updated and logged.
    if (s == u"A") {
        if (situacao != u"A") {
            log(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no "
                               "sistema."));
            edoc_.setaAutorizada(servidor);
            log(QStringLiteral("Atualização realizada!"));
            log(servidor.descricaoRetorno);
        }
        return true;
    }
    if (s == u"C") {
        log(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."));
        if (situacao != u"C") {
            // The cancellation date is the one the server reported, and UserName is recorded as
            // the user who cancelled.
            SetarSituacaoNFCeCancelada(idCupom, servidor.dataCancelamento, QStringLiteral("Cancelamento da NFCe"), UserName);
            log(QStringLiteral("Atualização realizada!"));
            log(servidor.descricaoRetorno);
        }
        return false;
    }
    if (s == u"RECEBIDA" || s == u"ENVIADA" || s == u"REGISTRADA" || s == u"P") {
        const QString retorno = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        // Only a caller that passes docPendente as 1 lets a rejection release the receipt's
        // offline contingency mark.
        if (docPendente == 1) TratarRejeicaoManagerNFCe(retorno, idCupom);
        // ResolverNFCe swallows its failures and may have left the receipt in D, so the status is
        // asked for again and applied, and the result rests on that answer alone.
        const TRetornoManager depois = edoc_.consultaPorChave(idCupom, chave, TipoEnvio);
        edoc_.atualizarSituacao(depois, mmFita, TipoEnvio);
        return depois.situacao == u"A";
    }
    // Any other known status ends here, REJEITADA for instance, without a resolve or a new send.
    // The result is judged from the description in a fresh consult, not from the status.
    if (!s.isEmpty()) {
        const TRetornoManager depois = edoc_.consultaPorChave(idCupom, chave, TipoEnvio);
        log(depois.descricaoRetorno);
        return !console::validaExceptionSemRetornarExcecao(depois.descricaoRetorno);
    }
    // The server does not know the receipt.
    if (situacao == u"P")
        edoc_.setaSituacao(idCupom, QStringLiteral("D"), QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
    if (ignorado == u"N" && situacao == u"I") {
        edoc_.setaSituacao(idCupom, QStringLiteral("B"),
                           QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido\r"));
        log(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"));
        return false;
    }
    return edoc_.EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

// Saves the authorised XML under the access key and offers to open it. Nothing is caught here: a
// failed request or an error reply goes to the caller, and the closing line of dashes is then not
// logged.
void ResolucaoNFCe::RecuperarXMLNFCe(const QString& chave_acesso, QTextEdit* mmFita, double id_Cupom,
                                     TTipoEnvioNFCe TipoEnvio)
{
    auto log = [&](const QString& texto) { edoc_.RegistrarLogNFCe(texto, mmFita, id_Cupom); };
    if (chave_acesso.trimmed().isEmpty()) {
        log(QStringLiteral("Não existe chave gerada para recuperar o xml."));
        return;
    }
    log(kTracos);
    log(QStringLiteral("Recuperando o xml..."));
    // The filter asks for the key in situation AUTORIZADA only, so a receipt in another situation
    // yields no document and ends in the "Não foi possível" message.
    const QString resposta = edoc_.cliente_.get(
        QStringLiteral("/ManagerAPIWeb/") + FamiliaEnvio(TipoEnvio) + QStringLiteral("/consulta"),
        {{QStringLiteral("Campos"), QStringLiteral("xmldestinatario")},
         {QStringLiteral("Visao"), QStringLiteral("Tspd") + PalavraEnvio(TipoEnvio)},
         {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave_acesso + QStringLiteral(" and situacao=AUTORIZADA")},
         {QStringLiteral("Limite"), QStringLiteral("100")},
         {QStringLiteral("Inicio"), QStringLiteral("0")},
         {QStringLiteral("Ordem"), QStringLiteral("handle desc")}});
    edoc_.cliente_.validaException(resposta);
    const QString xml = LimparCDATA(resposta).trimmed();
    // The emptiness test comes after the CDATA clean-up and trimming, so a reply holding only
    // wrapping or blanks creates no file.
    if (xml.isEmpty()) {
        log(QStringLiteral("  Não foi possível recuperar o xml."));
    } else {
        const QString arquivo = frame::GravaDocumentoPrivado(chave_acesso, xml.toUtf8(), QStringLiteral(".xml"));
        log(QStringLiteral("   Arquivo xml gerado em: ") + arquivo);
        if (platform::Messages::confirmacao(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") +
                                            chave_acesso + QStringLiteral("?")))
            frame::AbreArquivo(arquivo);
    }
    log(kTracos);
}

// Clears the offline contingency mark when the server's reply is a rejection that allows it. Rows
// where the mark is not 1 are left alone, so calling it again changes nothing.
void ResolucaoNFCe::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom)
{
    if (!RejeicaoLiberaContingencia(retorno)) return;
    platform::Transaction t(edoc_.pdv());
    edoc_.pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET resolver_contingencia_offline = 0 "
                                    "WHERE id_cupom = :id AND resolver_contingencia_offline = 1"),
                     {{QStringLiteral("id"), idCupom}});
    t.commit();
}

// Drops the document at the server and raises if that fails; the local status is not touched here.
// ResolverNFCe catches the error and sets D itself.
void ResolucaoNFCe::DescartarNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    edoc_.RegistrarLogNFCe(kTracos, mmFita, id_cupom);
    edoc_.RegistrarLogNFCe(QStringLiteral("   Descartando ") + PalavraEnvio(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
    QString resposta;
    try {
        resposta = edoc_.cliente_.post(QStringLiteral("/ManagerAPIWeb/") + FamiliaEnvio(TipoEnvio) + QStringLiteral("/descarta"),
                                       {{QStringLiteral("chaveNota"), chave_Acesso}});
        edoc_.cliente_.validaException(resposta);
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + QString::fromUtf8(e.what());
        // Logged with neither memo nor receipt number, since the same text is raised and the
        // caller can log it against the receipt.
        edoc_.RegistrarLogNFCe(QStringLiteral("   ") + texto, nullptr, 0);
        throw platform::Error(texto);
    }
    edoc_.RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, id_cupom);
    edoc_.cliente_.validaException(resposta);
    edoc_.RegistrarLogNFCe(kTracos, mmFita, id_cupom);
}

// Voids the number range NotaIni to NotaFin of a series, under the CNPJ read by the last parameter
// setup.
TRetornoManager ResolucaoNFCe::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                              const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    // The two-digit year comes from the database server's clock, not the workstation's. The
    // padding matters for years such as 2007, where 2007 % 100 is 7 and must be sent as 07.
    const QString ano = QString::number(edoc_.fDataServidor().date().year() % 100).rightJustified(2, u'0');
    const QString resposta = edoc_.cliente_.post(
        QStringLiteral("/ManagerAPIWeb/") + FamiliaEnvio(TipoEnvio) + QStringLiteral("/inutiliza"),
        {{QStringLiteral("Ano"), ano},
         {QStringLiteral("Serie"), Serie},
         {QStringLiteral("NFIni"), NotaIni},
         {QStringLiteral("NFFin"), NotaFin},
         {QStringLiteral("CNPJ"), edoc_.parametros().cnpj},
         {QStringLiteral("Justificativa"), motivo}});
    TRetornoManager r = LerRetornoInutilizacao(resposta, edoc_.cliente_.delimitador());
    // With MostrarExcecao false a refusal does not raise, and the caller has to look for it in the
    // returned record.
    if (MostrarExcecao) ValidarRetornoInutilizacao(resposta, edoc_.cliente_.delimitador());
    return r;
}

// Tells whether the receipt's PDV was closed at or after the receipt's creation. For a receipt of
// 10:00, a closing at 18:00 that day counts and one from the evening before does not. The count
// yields a row even when nothing matches, so reading the first value is valid.
bool ResolucaoNFCe::ExisteFechamentoCaixa(double idCupom)
{
    const auto r = edoc_.pdv().exec(QStringLiteral("SELECT count(*) FROM tulva_pdv.fechamento f JOIN tulva_pdv.cupom c "
                                                   "ON c.sequencial_pdv = f.sequencial_pdv "
                                                   "WHERE c.id_cupom = :id AND f.data_fechamento >= c.criacao_data"),
                                    {{QStringLiteral("id"), idCupom}});
    return r.value(0, 0).toLongLong() > 0;
}

// Marks the receipt cancelled and resets its payment rows in one transaction, so neither change is
// kept without the other. The date must be text as day/month/year with a 24-hour time, such as
// 31/01/2024 18:05:00, because to_timestamp parses it by that mask.
void ResolucaoNFCe::SetarSituacaoNFCeCancelada(double idCupom, const QString& data, const QString& motivo,
                                               const QString& usuario)
{
    platform::Transaction t(edoc_.pdv());
    edoc_.pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'C', "
                                    "cancelamento_data = to_timestamp(:d, 'DD/MM/YYYY HH24:MI:ss')::timestamp(0), "
                                    "cancelamento_motivo = :m, cancelamento_user = :u, situacao_ws_offline = 'P' "
                                    "WHERE id_cupom = :id"),
                     {{QStringLiteral("d"), data}, {QStringLiteral("m"), motivo}, {QStringLiteral("u"), usuario},
                      {QStringLiteral("id"), idCupom}});
    // Every payment row of the receipt, whenever an active form of code 05 exists.
    edoc_.pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom_recebimento SET recebimento_enviado = 0 WHERE id_cupom = :id "
                                    "AND EXISTS (SELECT 1 FROM tulva_pdv.forma_pagamento "
                                    "WHERE codigo_forma_pgto_sefaz = '05' AND ativo = 1)"),
                     {{QStringLiteral("id"), idCupom}});
    t.commit();
}

void ResolucaoNFCe::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa,
                                 QTextEdit* mmFita, const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(chave_Acesso); // the key is the receipt's own
    // The function passed last runs inside CancelarCupom's transaction, after the local row has
    // been marked C, and receives the key read from that row.
    CancelarCupom(id_Cupom, Justificativa, mmFita, UserName, PalavraEnvio(TipoEnvio),
                  QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
                                 "\"Autorizada\"!"),
                  [&](const QString& chave) {
                      const QString resposta = edoc_.cliente_.post(
                          QStringLiteral("/ManagerAPIWeb/") + FamiliaEnvio(TipoEnvio) + QStringLiteral("/cancela"),
                          {{QStringLiteral("ChaveNota"), chave},
                           {QStringLiteral("Justificativa"), Justificativa},
                           {QStringLiteral("CNPJ"), edoc_.parametros().cnpj},
                           {QStringLiteral("Grupo"), edoc_.parametros().grupo}});
                      edoc_.cliente_.validaException(resposta);
                      const TRetornoManager cancelamento = LerRetornoCancelamento(resposta, edoc_.cliente_.delimitador());
                      const TRetornoManager consulta = edoc_.consultaPorChave(id_Cupom, chave, TipoEnvio);
                      // Confirmation comes from the new consult, not from the reply to the cancel
                      // request; that reply supplies only the message and the protocol. A request
                      // that was accepted but not yet shown as C therefore counts as unconfirmed.
                      return CancelamentoServidor{consulta.situacao == u"C", cancelamento.descricaoRetorno,
                                                  cancelamento.protocoloCancelamento};
                  });
}

// The cancellation flow without anything specific to a document kind: the wording, the refusal
// message and the server call are parameters. The call must report whether the server confirmed,
// and may raise to abandon the cancellation. Errors inside the transaction are shown and logged,
// not passed on.
void ResolucaoNFCe::CancelarCupom(double id_Cupom, const QString& Justificativa, QTextEdit* mmFita, const QString& UserName,
                                  const QString& palavra, const QString& recusa,
                                  const std::function<CancelamentoServidor(const QString& chave)>& servidor)
{
    auto log = [&](const QString& texto, const QColor& cor) {
        edoc_.loga(texto, mmFita, id_Cupom, cor);
    };
    log(kTracos, console::kPreto);
    log(QStringLiteral("Cancelando ") + palavra + QStringLiteral("..."), console::kPreto);
    const auto q = edoc_.pdv().exec(QStringLiteral("SELECT situacao, chave_acesso FROM tulva_pdv.cupom WHERE id_cupom = :id"),
                                    {{QStringLiteral("id"), id_Cupom}});
    // Checked before the transaction opens, so a receipt that is missing or not in A leaves the
    // database and the server untouched.
    if (q.rowCount() == 0 || q.value(0, 0).toString() != u"A") {
        platform::Messages::advertencia(recusa);
        return;
    }
    const QString chave = q.value(0, 1).toString();
    // SetarSituacaoNFCeCancelada opens its own platform::Transaction on this connection, within
    // this one. Undoing the local cancellation below depends on that inner commit not ending the
    // outer transaction.
    platform::Transaction t(edoc_.pdv());
    try {
        // Must come before the server call: a cancellation made there cannot be taken back by the
        // rollback, which covers only the database.
        if (ExisteFechamentoCaixa(id_Cupom)) throw platform::Error(QStringLiteral("Fechamento de caixa já realizado."));
        // Qt's hh without an AM/PM marker is the 24-hour form, which matches the HH24 mask of the
        // update.
        SetarSituacaoNFCeCancelada(id_Cupom, edoc_.fDataServidor().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                                   Justificativa, UserName);
        const CancelamentoServidor r = servidor(chave);
        // A refusal is an expected outcome, so it is written in red with the server's text and
        // rolled back without an error dialog.
        if (!r.confirmado) {
            log(QStringLiteral("   ") + r.texto, console::kVermelho);
            t.rollback();
        } else {
            try {
                // The protocol exists only once the server has answered, hence a second update.
                // Its failure is raised again with a clearer text and handled by the outer catch.
                edoc_.pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET cancelamento_protocolo = :p WHERE id_cupom = :id"),
                                 {{QStringLiteral("p"), r.protocolo}, {QStringLiteral("id"), id_Cupom}});
            } catch (const std::exception& e) {
                throw platform::Error(QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de "
                                                     "cancelamento: ") + QString::fromUtf8(e.what()));
            }
            t.commit();
            log(QStringLiteral("   Evento Registrado e Vinculado a ") + palavra + QStringLiteral("!"), console::kVerde);
        }
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        t.rollback();
        platform::Messages::erro(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + mensagem);
        log(QStringLiteral("   ") + mensagem, console::kVermelho);
    }
    log(kTracos, console::kPreto);
}

} // namespace tulva::fiscal_docs::receipts
