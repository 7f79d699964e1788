#pragma once

#include "frame/Homologacao.h"

#include <QString>
#include <QStringList>

#include <span>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::cob::remessa {

// The remittance key of a boleto pair (account, charge species): the account's and wallet's
// collection settings joined by "|", checked with the frame's homologation mechanism
// (frame/Homologacao.h). Once the pair is homologated, a generation whose settings no longer give
// the stored key is refused, with one divergence per changed value.

// The pair's row of TULVA_FIN.HOMOLOGACAO_BOLETO with its remittance key (Id_homologacao_boleto
// 0: no row).
using THomologacaoBoleto = frame::THomologacaoBoleto;

// One value of the key: a column of the remittance query, or of the bank query when doBanco,
// and the caption a divergence of it is recorded under.
struct CampoChaveHomologacao {
    const char* coluna;
    bool doBanco;
    const char* legenda;
};
// The 76 values of key version 1, in their order.
std::span<const CampoChaveHomologacao> CamposChaveHomologacao();
using frame::kVersaoChaveHomologacao;
// The remittance key's definition: its captions, the columns *_remessa_ret of
// HOMOLOGACAO_BOLETO, history rows of type "R"; a stored version other than 1 is a divergence.
const frame::DefinicaoChaveHomologacao& DefinicaoChaveRemessa();

// The key text of the current rows (a Null column is an empty text).
QString MontaChaveHomologacao(const platform::Dataset& remessa, const platform::Dataset& banco);

THomologacaoBoleto CarregaHomologacaoBoleto(platform::Connection& banco, double contaCorrente, double especieCobranca);

// One homologation check of a remittance; its divergences are kept under its own number.
class VerificacaoHomologacao : public frame::VerificacaoChaveHomologacao {
public:
    explicit VerificacaoHomologacao(platform::Connection& banco);
    // Examines every row of the remittance query (it is moved back to its first row after):
    // a pair in homologation gets its key stored (once per pair in this check, with the
    // "ATENÇÃO! Conta Corrente em Homologação!" warning); a homologated pair is compared on
    // every row. A pair without a homologation row is passed over (the species check of the
    // generation refuses those). Nothing is done when the query is closed or empty.
    void Valida(platform::Dataset& remessa, const platform::Dataset& bancoConta);

private:
    platform::Connection& banco_;
};

// The divergence report's query (:VERIFICACAO).
using frame::SqlDivergenciaHomologacao;

} // namespace tulva::cob::remessa
