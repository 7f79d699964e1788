#pragma once

// The document manager's CF-e SAT operations on a point-of-sale receipt: the send, the re-send
// that reconciles the receipt with the SAT, and the cancellation. They run on an NFCeEdoc's
// settings (setarParametrosEDocNFCe must have run: its connection choice, print settings and the
// receipt's operation log) and talk only to the SAT's server of the receipt's PDV (TSAT).

#include "fiscal_docs/receipts/NFCeEdoc.h"

#include <QString>

class QTextEdit;

namespace tulva::fiscal_docs::receipts {

class CFeSATEdoc {
public:
    explicit CFeSATEdoc(NFCeEdoc& edoc) : edoc_(edoc) {}

    // Sends the receipt as CF-e: the SAT's checks raise to the caller before anything is logged;
    // then the receipt goes to P, is sent, consulted and printed. The result's situation is A
    // after an authorisation; a failure is logged in red and returned in descricaoRetorno, never
    // raised.
    TRetornoManager EnviarCFeSAT(double id_Cupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);

    // Reconciles the receipt with the SAT: a CF-e the SAT holds authorised or cancelled gives
    // true (the receipt updated by the consult); otherwise a receipt in P goes back to D and is
    // sent again, giving whether it ended authorised. A failure of the consult other than "not
    // found" raises with its message.
    bool ReenviarCFe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                     TTipoEnvioNFCe TipoEnvio);

    // Cancels an authorised CF-e: in one transaction on the point-of-sale connection the local
    // cancellation is written first (refused after a cash closing of its PDV on or after its
    // creation), the SAT asked, and the transaction committed with the cancellation protocol only
    // on its 07000; otherwise rolled back. Failures show the error dialog and are not raised.
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, QTextEdit* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);

private:
    NFCeEdoc& edoc_;
};

} // namespace tulva::fiscal_docs::receipts
