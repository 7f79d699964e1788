#pragma once

#include <QString>

#include <optional>
#include <set>

namespace tulva::receivables {

// The fields of the title detail that the lock rules lock. A locked field is read-only with the
// button-face colour, and its lookup button (where it has one) is disabled: the buttons follow
// their edits. Origem is the origin option group.
enum class CampoTitulo {
    Numero, Cliente, Empenho, Agente, ObjetoCusto, Indice, Valor, MoraDiaria, EspecieCobranca, Especie,
    Banco, Empresa, Multa, Desconto, Despesas, DataEmissao, DataVencimentoOriginal, DataVencimento,
    EmpresaLocal, Origem
};

// What the locks of an opened title depend on.
struct SituacaoTravas {
    bool inserindo = false;
    bool consulta = false;              // opened for consultation
    QString origem;                     // ORIGEM
    QString alterarTitulo;              // TULVA_RH.FUNCIONARIO.ALTERAR_TITULO of the user
    bool replicacao = false;            // setting utiliza_replicacao_dados is 1
    bool detalheNotaSaida = false;      // opened from the outgoing-note detail (the value stays editable)
    double especieCobrancaPadrao = 0;   // CODIGO_ESPECIE_COBRANCA of the company's parameters
    bool dataIntegracao = false;        // DATA_INTEGRACAO filled
    bool numeroRecno = false;           // NUMERO_RECNO_DATAFLEX filled
    double romaneio = 0;                // SEQUENCIAL_ROMANEIO
    bool manualNaoPendente = false;     // MANUAL 1, ORIGEM "D", SITUACAO_APROVACAO not "P"
};

// The fields locked after the locks of an opening; every field not listed is editable.
// semMudanca: the locks leave every field as it stands (consultation of an existing title).
struct Travas {
    bool semMudanca = false;
    std::set<CampoTitulo> travados;

    bool travado(CampoTitulo c) const { return travados.count(c) > 0; }
};

// The locks of an opened title, in the order the detail applies them: by state, origin and the
// user's right to change titles (with the company locked under data replication); then a title
// made by a romaneio locks customer, company, local company and the origin group, whatever the
// user's rights; then a manual title that left the pending state gets the restricted set.
Travas TravasCampos(const SituacaoTravas& s);

// The restricted set alone: the locks of an invoiced title (ORIGEM "F" or "M") and of a manual
// title sent for approval.
Travas TravasRestritas(const SituacaoTravas& s);

// Fine and daily interest of a title of origin Diversos whose charge species is of type "CO",
// computed when its value is entered. mora and multa are the species' percentages; the methods
// are the settings CALCULO_MORA and CALCULO_MULTA (compared in upper case; an unreadable setting
// is passed empty). The two settings work in opposite senses and are kept so: "METODO_C" stores
// the percentage itself as the daily interest, but the amount as the fine. A value of 0 leaves
// its field as it is and editable; otherwise the field takes the result and is locked. Amounts
// are rounded to cents (halves to even).
struct MoraMulta {
    std::optional<double> moraDiaria; // set: MORA_DIARIA takes it and the edit is locked
    std::optional<double> multa;      // set: MULTA takes it and the edit is locked
};
MoraMulta CalculaMoraMulta(double valor, double mora, double multa, const QString& metodoMora,
                           const QString& metodoMulta);

} // namespace tulva::receivables
