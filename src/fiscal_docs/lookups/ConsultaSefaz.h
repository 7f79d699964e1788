#pragma once

// The taxpayer-registry query through the emission server, with the day's cache of answers
// (TULVA.CACHE_CADASTRO). No window: the registry dialog and the batch customer checks call it
// and show its progress texts where they like.

#include "fiscal_docs/lookups/CadastroSefaz.h"
#include "platform/Connection.h"

#include <functional>

namespace tulva::fiscal_docs::lookups {

// The registry's answer may take this long; the call is then given up (-1).
inline constexpr int kTempoLimiteCadastroMs = 12000;

// One registry question, its answer read into `cadastro` (XML, status, reason and the first
// registration's fields); it never raises for the server's side:
// - the company's settings (TULVA_FIS.EMPRESA and TULVA_NFE.PARAMETROS of the session's company)
//   missing: the reason "Parametros NFE não configurado para a empresa", no call;
// - the cached answer of the document (as passed) and UF, younger than a day and holding a cStat,
//   is used without a call;
// - else GET <base>/ManagerAPIWeb/nfe/conscad?grupo=&cnpj=&CNPJConsCad=&UF= (every value
//   encoded), headers encode, cnpj (the company's CGC as stored) and grupo, basic authentication
//   with the server's user and password, at most kTempoLimiteCadastroMs. The base is the stored
//   host and port when the host starts with "http" (its own scheme), else https:// when
//   EDOC_HTTPS is 1 and http:// otherwise;
// - a fresh answer of at most 4,000 characters holding a cStat is cached (rows up to the day
//   before yesterday's midnight and the document's own deleted, then inserted, one statement
//   under a savepoint of its own); a failed write is logged and the answer still used;
// - an error reply, a failed call, an HTTP error status: status and cSit empty, the reason the
//   reply's text or the failure's message.
// Errors of the settings query and the cache look-up are raised.
void ConsultaRegistro(platform::Connection& banco, const QString& documento, const QString& uf, TXMLCadastro& cadastro,
                      int tempoLimiteMs = kTempoLimiteCadastroMs);

// The registry worker of the registry dialog, the batch checks and order entry: one answer at a
// time, the last kept in XMLCadastro.
class ConsultaSefaz {
public:
    using Progresso = std::function<void(const QString& texto)>;
    explicit ConsultaSefaz(platform::Connection& banco, Progresso progresso = {});

    // Clears the record; the outcome -1.
    void Inicializa(double codigoEmpresa = 0);

    // The registry about the document in the UF: XMLCadastro filled and the outcome code
    // (ResultadoCadastro: 0, 1 or -1). The company code is accepted and not used: the query runs
    // for the connection's current company. Progress texts: "Incializando variáveis de
    // ambiente", "Manager eDoc Consultando Sefaz", "Analisando retorno", "Retorno: <status> -
    // <reason>"; any failure: "Conexão com eDoc falhou" and -1.
    int ConsultaCNPJ(double codigoEmpresa, const QString& cnpj, const QString& uf);

    TXMLCadastro XMLCadastro;
    QString Documento() const { return documento_; }
    int Resultado() const { return resultado_; }
    // The dialog's labels of the last answer: name, first address choice and postal code.
    QString rotuloNome, rotuloEndereco, rotuloCep;

private:
    void progresso(const QString& texto) const;
    platform::Connection& banco_;
    Progresso progresso_;
    QString documento_;
    int resultado_ = kSemResposta;
};

} // namespace tulva::fiscal_docs::lookups
