#pragma once

#include <QVariant>

namespace tulva::frame {
class TF_DetailGrid5;
}

namespace tulva::payments {

// What the collection parameters list (TF_ParametrosCobranca) asks of its detail window
// (TF_ParametrosCobrancaDetalhe), which edits the list's own MainTable row. The list creates one
// through its CriaDetalhe hook for each new, alter and delete, and frees it before the handler
// returns. The detail's components that the save checks name (PGC_Main with TBS_Convenio and
// TBS_Boleto, PGC_Boleto with TBS_Observacoes, PGC_Homolog, DBEDescricao, EDT_ContaCorrente,
// DBEContaCreditoRetorno, DBMObsBoleto ...) are found in Janela() by object name.
class DetalheParametrosCobranca {
public:
    virtual ~DetalheParametrosCobranca() = default;

    // The detail window, on which NovoRegistro, AlteraRegistro and ExcluiRegistro run.
    virtual frame::TF_DetailGrid5& Janela() = 0;

    // The account chosen in the window (SequencialCC), 0 when none; the return's credit account
    // (SequencialContaCredito), 0 when none.
    virtual double SequencialCC() const = 0;
    virtual double SequencialContaCredito() const = 0;
    // Set while the window finalises or undoes the homologation: the range is then not checked.
    virtual bool SituacaoHomolocacao() const = 0;
    // Set when the window asks for the essential-values question; the list clears it once asked.
    virtual bool ValidaCamposEssenciais() const = 0;
    virtual void LimpaValidaCamposEssenciais() = 0;

    // Called by the list's before-post handler: a new row creates its species, wallet and links
    // (AtualizaTabelas); an edited one only the missing bank-wallet link (Pr_InsereCarteira).
    virtual void AtualizaTabelas() = 0;
    virtual void Pr_InsereCarteira(const QVariant& codigoCarteira, const QVariant& idEspecieCobranca) = 0;
    // Called by the list's after-post handler: the account's boleto number within its range.
    virtual void Pr_AtualizaNumeroBoleto() = 0;
};

} // namespace tulva::payments
