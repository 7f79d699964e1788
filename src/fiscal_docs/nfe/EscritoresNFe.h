#pragma once

// The writers of an NF-e's situation in TULVA_NFE.NOTA_FISCAL, one per situation a result leaves,
// and the table of a result's situation letter to its writer. Each writer is one unit committed
// at once (a savepoint when the caller has a transaction open), its values bound; a failure
// raises its own text followed by the database's message.

#include "fiscal_docs/console/TRetornoManager.h"
#include "platform/Connection.h"

#include <QString>

namespace tulva::fiscal_docs::nfe {

// What a result's situation letter does to the note.
enum class EscritorNFe { Autorizada, Denegada, Cancelada, Processamento, Digitacao, Nenhum };
EscritorNFe EscritorDaSituacao(const QString& situacao);

// P and the user who handed the note over (TRIM(USER)).
void setarSituacaoNFeProcessamento(platform::Connection& banco, double idNota);
// The carrier rule of the note package.
void validarRegraTransportadora(platform::Connection& banco, double idNota);
// A, the authorisation date ("dd/MM/yyyy hh:mm:ss") and protocol; only for a result in A.
void setarSituacaoNFeAutorizada(platform::Connection& banco, const console::TRetornoManager& retorno);
// The authorised XML into ARQUIVO_NFE.
void gravarXMLNFe(platform::Connection& banco, double idNota, const QString& xml);
void setarSituacaoNFeDigitacao(platform::Connection& banco, double idNota);
// G, through the note package's denial.
void setarSituacaoNFeDenegada(platform::Connection& banco, double idNota);
// The note's emission form and its justification, through the note package.
void setarFormaEmissaoNFe(platform::Connection& banco, double idNota, int codigo, const QString& justificativa);

// The note's number, series and key as the database holds them now.
struct NumeracaoNFe {
    QString numero, serie, chave;
};
NumeracaoNFe LeNumeracaoNFe(platform::Connection& banco, double idNota);

} // namespace tulva::fiscal_docs::nfe
