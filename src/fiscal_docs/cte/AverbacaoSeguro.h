#pragma once

#include "fiscal_docs/console/ClienteEdoc.h"
#include "platform/Connection.h"

#include <QString>

#include <vector>

namespace tulva::fiscal_docs::cte {

enum class TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

// What is sent for one CT-e: the insurer's credentials and code, the authorised XML and the
// cancellation event; retorno 1 through the service, 0 not, -1 no insurance row to register.
struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario;
    QString senha;
    QString codAtm;
    QString xmlCte;
    QString xmlCteCancel;
    int retorno = -1;
};

// What the insurer answered.
struct TXMLAverbacao {
    QString XML;
    QString NumDoc, SerieDoc, FilialDoc, CNPJEmissor;
    QString DataAverbacao, HoraAverbacao, ProtocoloAverbacao;
    QString CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
    TTipoRetorno tipoRetorno = TTipoRetorno::trErroAverbacao;
};

// The insurer's reply read: "<AVERBADO>" registered, else "<TESTE>" a test registration, else an
// error; an error of code 001 (already registered) counts as registered with the protocol of its
// detail. A reply that is no XML, or lacks its node, raises platform::Error.
TXMLAverbacao lerRetornoAverbacao(const QString& retorno);

// The operation asked of the insurer.
enum class OperacaoAverbacao { Averbar = 0, Cancelar = 1 };

// The cargo-insurance registration of CT-e with the insurer's SOAP service (averbaCTe20 at the
// address of setting averbacao/endereco): authorised CT-e registered, cancelled CT-e's
// registrations cancelled, the protocol stored on the CT-e's insurance row (its first row of
// responsible party 4), the trip order's insurance and the MDF-e registration numbers. Each
// database change is committed at once. The insurer's credentials reach no log or message.
class AverbacaoSeguro {
public:
    AverbacaoSeguro(platform::Connection& banco, console::ClienteEdoc& cliente);

    TEnvioAverbacao carregarDadosAverbacao(qint64 id) const;
    // Nothing sent without an insurer using the service; SOAP faults and transport errors raise.
    TXMLAverbacao averbarCTe(OperacaoAverbacao operacao, qint64 id);
    void gravarRetornoAverbacao(const TXMLAverbacao& retorno, OperacaoAverbacao operacao, qint64 id);
    // Each CT-e in the order given: an authorised one registered, a cancelled one's registration
    // cancelled, any other left with a black log line; outcomes logged.
    void averbarSeguroCTe(const std::vector<qint64>& ids);
    // Selection key 1 loaded with the cancelled CT-e whose registration cancellation is pending
    // and may still be retried (insurer allows it, within its days from issue); their ids.
    std::vector<qint64> selecionarCTeAverbacaoPendente();

    // The step after a send, resolve and cancellation: the CT-e given, then the pending ones; a
    // failure ends it and goes to the log in red. The pending ids.
    std::vector<qint64> posOperacao(const std::vector<qint64>& ids);

private:
    platform::Connection& banco_;
    console::ClienteEdoc& cliente_;
};

} // namespace tulva::fiscal_docs::cte
