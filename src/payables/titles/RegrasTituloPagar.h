#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::payables::titles {

// The checks of a payable title before it is posted and before it is deleted, apart from the
// dataset: the row's values and what the checks read from the database come in, the first
// refusal comes out. The dataset's events copy the row in, read what the checks need, write back
// the values the checks set (SEQUENCIAL_ESPECIE_TITULO, FAVORECIDO, ABATIMENTO, TIPO_DESCONTO,
// ID_CONTA_CORRENTE_ENTIDADE) and show a refusal through platform::Messages.

// How a refusal is shown.
enum class TipoDialogo { Erro, Informacao, Aviso, CaixaAtencao };

struct Recusa {
    QString nome;  // the check that refused
    QString texto;
    TipoDialogo tipo = TipoDialogo::Erro;
};

// The row being posted.
struct LinhaTituloPagar {
    bool inserindo = false;
    QString origem;
    QVariant razaoSocialFornecedor;
    QVariant codigoEspecie;
    QString documento;            // ORIGEM "C": the registration number
    QDate emissao, vencimento;
    double desconto = 0;
    bool temDataDesconto = false;
    QString descTipoDesconto;     // "%" or "$"
    double idContrato = 0;
    double idContratoCambio = 0;
    double contratoCambio = 0;    // the derived count of exchange contracts
    double codigoFavorecido = 0;  // 0 or Null: none
    double favorecidoGravado = 0; // the stored payee (0 when none or inserting)
};

// What the checks read, each from its table.
struct LeiturasTituloPagar {
    std::optional<double> especie;       // the species of CODIGO_ESPECIE; none when no species has it
    bool matriculaDaEmpresa = false;     // ORIGEM "C": the registration is of a course of the company
    bool temCustos = false;              // the detail's cost rows are not empty
    double diasVencimentoFuturo = 0;     // PARAMETROS of the local company
    QString situacaoFornecedor;          // TULVA_MAT.FORNECEDOR.SITUACAO
    bool temEntidade = false;
    bool entidadeAtiva = true;
    bool contratoExiste = false;         // a contract of kind FO, DP or CG
    bool contratoDoFornecedor = false;   // its supplier is the title's, or it has none
    double abatimentoOcorrencias = 0;
    bool empresaPermitida = true, localPermitido = true;
    bool especiePermitida = true;
    int diasEmissaoAvulso = 0;
    QDate hoje;                          // the workstation's date
    std::optional<double> contaFavorecido; // the first account of supplier to payee
    QString situacaoAprovacaoGravada;    // the stored SITUACAO_APROVACAO
};

// The values the checks set on the row; a check a refusal stopped before sets nothing, and the
// row keeps what it had.
struct AjustesTituloPagar {
    std::optional<double> sequencialEspecie;
    bool descricaoFavorecido = false;  // FAVORECIDO becomes the title's description (40 characters)
    std::optional<double> abatimento;
    QString tipoDesconto;
    std::optional<double> contaFavorecido; // none: cleared
};

// One check of the ordered table: its name and its rule.
struct ChecagemTituloPagar {
    QString nome;
    std::function<std::optional<Recusa>(const LinhaTituloPagar&, const LeiturasTituloPagar&, AjustesTituloPagar&)> regra;
};
// The checks before post in their order. The species lookup fails with platform::Error when
// CODIGO_ESPECIE names no species (a user without species posts nothing).
const std::vector<ChecagemTituloPagar>& ChecagensAntesDeGravar();
// Runs them in order; the first refusal, none when the row may be posted (the adjustments set).
std::optional<Recusa> ChecaAntesDeGravar(const LinhaTituloPagar& linha, const LeiturasTituloPagar& leituras,
                                         AjustesTituloPagar& ajustes);

// Before delete: ORIGEM "M", "T", "A" or "O" while the list is used on its own (v_origem not
// "O"); then, with APROVACAO_PAGAMENTO 1, any approval ("A"), else endorsement ("V"), else
// refusal ("R") row. Every refusal shows the information icon.
std::optional<Recusa> ChecaAntesDeExcluir(const QString& vOrigem, const QString& origem, bool aprovacaoPagamento,
                                          int aprovacoes, int vistos, int reprovacoes);

} // namespace tulva::payables::titles
