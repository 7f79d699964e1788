#pragma once

// The receipt's follow-up operations beside its send: the offline-contingency resolution flag
// cleared after certain rejections, the discard at the server and the inutilization of a number
// range. They run on the NFCeEdoc's settings (setarParametrosEDocNFCe must have run), its
// point-of-sale connection and its client.

#include "fiscal_docs/receipts/NFCeEdoc.h"

#include <QString>

class QTextEdit;

namespace tulva::fiscal_docs::receipts {

class ResolucaoNFCe {
public:
    explicit ResolucaoNFCe(NFCeEdoc& edoc) : edoc_(edoc) {}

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

private:
    NFCeEdoc& edoc_;
};

} // namespace tulva::fiscal_docs::receipts
