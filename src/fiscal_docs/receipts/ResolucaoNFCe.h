#pragma once

// The receipt's follow-up operations beside its send: the offline-contingency resolution flag
// cleared after certain rejections, the discard at the server and the inutilization of a number
// range. They run on the NFCeEdoc's settings (setarParametrosEDocNFCe must have run), its
// point-of-sale connection and its client.

#include "fiscal_docs/receipts/NFCeEdoc.h"

#include <QString>

#include <functional>

class QTextEdit;

namespace tulva::fiscal_docs::receipts {

class ResolucaoNFCe {
public:
    explicit ResolucaoNFCe(NFCeEdoc& edoc) : edoc_(edoc) {}

    // Resolves a receipt the server holds in flight (P, REGISTRADA, ENVIADA, RECEBIDA,
    // REJEITADA; any other situation is refused in the log): the server's reply, accents
    // replaced, checked, and the new consult applied. A failure is logged, the receipt discarded
    // at the server unless the failure says it is not there, in contingency or in stand-by, and
    // set to D; nothing is raised. The result is the reply.
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio);

    // Reconciles a receipt with the server: A gives true (the receipt authorised when it was
    // not), C false (cancelled locally when it was not), a receipt in flight is resolved (the
    // reply checked for the offline flag when `docPendente` is 1) and gives whether it ended A,
    // another known situation true unless its reason is an exception; a receipt the server does
    // not know goes from P to D and is sent again, or to B when it is I and not to be ignored.
    bool ReenviarNFCe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);

    // Fetches the receipt's authorised XML, keeps it in the user's private folder under the
    // key, logs where, and opens it when the user asks to; an empty key or an empty answer is
    // only logged.
    void RecuperarXMLNFCe(const QString& chave_acesso, QTextEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);

    // RESOLVER_CONTINGENCIA_OFFLINE from 1 to 0 when the reply tells an emission date too late
    // or the server's stand-by exception; one committed statement.
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);

    // Discards the receipt at the server; a failure is logged and raised as "Problemas ao
    // descartar no Manager e-Doc! " + its message.
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio);

    // Asks the server to inutilize a number range and reads its reply; with `MostrarExcecao` a
    // reply without the approved status 102, or with an exception or a rejection, raises.
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                   const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);

    // Cancels an authorised receipt: in one transaction on the point-of-sale connection the local
    // cancellation is written first (refused after a cash closing of its PDV on or after its
    // creation), the server asked, and the transaction committed, with the cancellation
    // protocol, only when the server's consult tells C; otherwise rolled back. Failures show
    // the error dialog and are not raised.
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, QTextEdit* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio);

    // What the server said of a cancellation: confirmed, its text (logged when not), its protocol.
    struct CancelamentoServidor {
        bool confirmado = false;
        QString texto, protocolo;
    };
    // The cancellation of an authorised receipt as CancelarNFCe does it (the warning `recusa` when
    // not authorised, `palavra` in the log), the server's step given: it is handed the receipt's
    // key inside the transaction, after the local cancellation; raising rolls back as any failure.
    void CancelarCupom(double id_Cupom, const QString& Justificativa, QTextEdit* mmFita, const QString& UserName,
                       const QString& palavra, const QString& recusa,
                       const std::function<CancelamentoServidor(const QString& chave)>& servidor);

    // The local cancellation: C, its date (dd/MM/yyyy hh:mm:ss), reason and user, the offline
    // situation P, and the payments' sent flag reset when an active form of code 05 exists.
    void SetarSituacaoNFCeCancelada(double idCupom, const QString& data, const QString& motivo, const QString& usuario);

private:
    bool ExisteFechamentoCaixa(double idCupom);
    NFCeEdoc& edoc_;
};

} // namespace tulva::fiscal_docs::receipts
