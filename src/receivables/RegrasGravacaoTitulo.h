#pragma once

#include "frame/ContaContabil.h"
#include "platform/Connection.h"
#include "platform/Messages.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::receivables {

// A refused title or field: the box to show (kind, text, caption when it has one of its own).
// The caller shows it through platform::Messages and aborts the post or the field's exit.
struct Recusa {
    platform::MessageKind tipo = platform::MessageKind::Padrao;
    QString texto;
    QString titulo;
};

// The save checks of a receivable title, each on its own so that the titles list's before-post
// handler runs them in its order between its own writes to the row: the origin Faturamento,
// the commitment group, the unified chart's account and cost object (or the required cost
// object), the current account (ValidaContaCorrente.h), the supplier advance, the active parties
// and the emission date. Each returns the refusal, or nothing when the title passes; database
// errors reach the caller. None starts or ends a transaction.

// VALOR_N of TULVA_FIS.PARAMETRO_CONTABIL "p$dias_emissao_titulo_avulso"; 0 without a row.
int DiasEmissaoTituloAvulso(platform::Connection& banco);
// True when a manual title's emission date may be typed: inserting, ORIGEM starting with "D"
// and a number of days above 0.
bool habilitarDataEmissao(bool inserindo, const QString& origem, int dias);
// The emission date of a manual title must lie between hoje - dias and hoje.
std::optional<Recusa> ChecaDataEmissao(const QDate& emissao, const QDate& hoje, int dias);

// Every title has a species: a code that TULVA_FIN.ESPECIE_TITULO does not hold (its key looked up
// empty) is refused here, before the title could be stored without one and vanish from the list.
std::optional<Recusa> ChecaEspecieTitulo(const QVariant& sequencialEspecieTitulo);

// A new title of origin "F" only while the outgoing-note generation window exists.
std::optional<Recusa> ChecaOrigemFaturamento(bool inserindo, const QString& origem, bool geracaoNotaCriada);

// The commitment must belong to a commitment group of type "R" or "I"; the message names a
// ledger account when the chart is unified.
std::optional<Recusa> ChecaGrupoEmpenho(platform::Connection& banco, const QVariant& codigoEmpenho,
                                        bool planoUnificado);

// The ledger account of a commitment code (frame/ContaContabil.h: the entry notes read it too).
using frame::ContaContabil;
using frame::VerificaContaContabil;

// What the unified chart's checks read of the row.
struct DadosContabeis {
    bool inserindo = false;
    QVariant codigoEmpresa;
    QVariant codigoEmpenho;
    QVariant codigoObjetoCusto;
    bool objetoCustoObrigatorio = false; // the company's OBRIGATORIO_OBJETO_CUSTO is 1
};
// With the unified chart: a required cost object, then one active and linked to the account
// when the account carries cost objects; the commitment must be an active financial account of
// the company's chart without sub-accounts. limpaObjetoCusto is set when the account carries no
// cost centre (the title's cost object is to be cleared).
std::optional<Recusa> ChecaPlanoUnificado(platform::Connection& banco, const DadosContabeis& d,
                                          bool& limpaObjetoCusto);
// Without the unified chart: a new title of a company that requires a cost object has one.
std::optional<Recusa> ChecaObjetoCustoObrigatorio(const DadosContabeis& d);

// The supplier advance a title reimburses: the advance of TULVA_FIN.ADIANTAMENTO_RESARCIMENTO for
// the title when there is one (idAdiantamento then takes it), else idAdiantamento as given (0:
// none). The title's value with the other reimbursements may not pass the advance, at cents.
std::optional<Recusa> ChecaAdiantamento(platform::Connection& banco, const QVariant& chaveTitulo,
                                        double& idAdiantamento, double valor);

// The parties of a title: each only when its code is set, not 0, and its name is not empty.
struct PartesTitulo {
    QVariant codigoCliente;
    QString razaoSocialCliente;
    QVariant codigoEmitente;
    QString emitente;
    QVariant codigoRepresentante;
    QString razaoSocialRepresentante;
};
// A customer code set on the title must exist in TULVA_FIN.CLIENTE ("Cliente não cadastrado!",
// never accepted silently); then customer, issuer and agent must have active entities.
std::optional<Recusa> ChecaPartesAtivas(platform::Connection& banco, const PartesTitulo& p);

// The customer of a code, as the customer edit shows it; a code missing from TULVA_FIN.CLIENTE
// and an inactive entity are refusals.
struct Cliente {
    QString razaoSocial;
    QString cgc;
};
std::optional<Recusa> LeCliente(platform::Connection& banco, const QVariant& codigoCliente, Cliente& cliente);

// Leaving the commitment edit (a code given): its description, then, with the unified chart, the
// ledger account of the company (or its group) must be a last-level account of an active
// financial commitment; without it, the commitment must be active and financial. Warnings.
std::optional<Recusa> ChecaEmpenho(platform::Connection& banco, const QVariant& codigoEmpenho,
                                   const QVariant& codigoEmpresa, bool planoUnificado, QString& descricao);
// Leaving the cost-object edit (a code given): its description; an inactive one is a warning.
std::optional<Recusa> ChecaObjetoCusto(platform::Connection& banco, const QVariant& codigoObjetoCusto,
                                       QString& descricao);

// A charge species as the species edit reads it; not found: encontrada false, treated as a type
// other than "CO".
struct EspecieCobranca {
    bool encontrada = false;
    QString descricao;
    QString tipo;
    QVariant codigoBanco;
    double mora = 0;  // PERCENTUAL_MORA_DIARIA
    double multa = 0; // MULTA
};
EspecieCobranca LeEspecieCobranca(platform::Connection& banco, const QVariant& idEspecieCobranca);
// The settings CALCULO_MORA and CALCULO_MULTA for CalculaMoraMulta; one that cannot be read is
// empty (a method other than "METODO_C").
struct MetodosMoraMulta {
    QString mora;
    QString multa;
};
MetodosMoraMulta LeMetodosMoraMulta(platform::Connection& banco);

// TULVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO: the due date moved past the days the local
// company does not collect on; the date itself when it is a collection day.
QDate VencimentoProrrogado(platform::Connection& banco, const QVariant& empresaLocal, const QDate& vencimento);

} // namespace tulva::receivables
