#pragma once

// The pages of the four banks whose modality list comes from the bank's view (Banrisul, Safra,
// Sofisa, SICOOB) arranged for the row's modality, and a new row's columns adjusted to it. Each bank
// has one arrangement table and one adjustment table, tried in their order (the first rule whose
// list holds the row's code applies); `ArranjaBancoVista` and `AjustaCamposBancoVista` apply them.
// Nothing here touches a widget or the database: the window applies the result by component name,
// and the supplier's PIX key is read through the function it gives.

#include "payables/modality/DespachoModalidade.h"
#include "payables/modality/EscolhasModalidade.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <utility>
#include <vector>

namespace tulva::payables::modality {

// The column groups the adjustments clear together.
extern const QStringList kGrupoConta;        // the clearing channel, service complement, TED purpose, payment form
extern const QStringList kGrupoBoleto;       // the barcode, the four line blocks, the boleto's due and payment dates
extern const QStringList kGrupoTributo;      // the tax columns
extern const QStringList kGrupoReferencia;   // the tax reference and the payment code (part of the tax group)
extern const QStringList kGrupoContaPix;     // the favoured party's bank, account, key type and key

enum class RegraVista { Conta, Boleto, ContasTributos, Tributo, Pix };

// One rule of a bank's arrangement: the list the row's code is looked for in (as text: "1" is in
// "01, 10"), or the code itself when `exato`.
struct RegraArranjoVista {
    const char* modalidades;
    bool exato = false;
    RegraVista regra = RegraVista::Conta;
    Elemento subPagina = Elemento::SubCC;
};

struct TabelaArranjoVista {
    Pagina pagina = Pagina::Nenhuma;
    std::vector<RegraArranjoVista> regras;
    // The account rule's clearing channel: disabled for these codes, each with its fixed code
    // (empty: none) written while the row is edited (and, `fixaNaInsercao`, inserted).
    std::vector<std::pair<const char*, const char*>> compensacaoFixa;
    bool fixaNaInsercao = false;
    // Sofisa and SICOOB: the other account codes clear the channel in any state.
    bool limpaSemFixa = false;
};
const TabelaArranjoVista* TabelaArranjoDe(Pagina pagina);

// What a run reads.
struct EntradaVista {
    QVariantMap linha;               // the row by upper-case column name
    bool novaLinha = false;          // the row is being inserted
    bool edicao = false;             // the row is being edited or inserted
    std::optional<QString> tipoChave; // Banrisul's key-type group: the code chosen (nullopt: none)
    bool linhaDigitavelContas = false; // the utility bill sub-page's layout shows "Linha Digitável"
    QString bancoBoleto;             // the text of the bill sub-page's supplier-bank edit
    QString ultimaModalidade;        // the modality the last adjustment left (empty after a show)
};

struct ArranjoVista {
    bool listado = false;
    std::vector<Mudanca> mudancas;                  // in order: the page control and sub-pages, panels, captions
    QString subPaginaAtiva;
    std::vector<std::pair<QString, bool>> editaveis; // edits made editable (true) or read-only
    std::optional<QString> modoContasTributos;      // LayoutContasTributos: "L" or "B"
    bool montaGrade = false;                        // the boleto-field grid rebuilt
    bool saidaBancoConta = false;                   // the account sub-page's supplier-bank exit runs
    bool saidaBancoBoleto = false;                  // the bill sub-page's supplier-bank exit runs
    std::optional<int> tamanhoExercicio;            // the period edit's maximum length
    bool clicaTipoChave = false;                    // Banrisul's key-type click runs last
    std::vector<Escrita> escritas;
    // The adjustment's own steps.
    bool esvaziaCodigo = false;                     // the bill sub-page's code edit emptied
    bool fechaGrade = false;                        // the boleto-field grid closed
    bool limpaRotulos = false;                      // the supplier-bank name and barcode-type labels emptied
    std::optional<QString> ultimaModalidade;        // the modality the adjustment leaves as the last
};

// Arranges the page for the row's MODALIDADE_PAGAMENTO; a code no rule lists leaves the page control
// hidden.
ArranjoVista ArranjaBancoVista(Pagina pagina, const EntradaVista& entrada);

// A new row's columns for its modality (nothing unless the row is being inserted): the common start,
// then the first rule that lists the code. Banrisul's PIX transfer takes an empty key or key type
// from the supplier's register.
ArranjoVista AjustaCamposBancoVista(Pagina pagina, const EntradaVista& entrada, const ChaveDoFornecedor& chaveDoFornecedor);

// Banrisul's account edits are editable while the key-type group is disabled, has no choice or shows
// "Dados Bancários" ("05"), read-only for the four key types.
bool ContaBanrisulEditavel(bool grupoHabilitado, const std::optional<QString>& tipoChave);

// The account edits of a page's account sub-page (bank, agency and digit, account and digit) and its
// supplier-bank lookup button.
std::vector<QString> EditsContaFornecedor(Pagina pagina);

// The four lookups of a view-based page, reopened with the paying bank bound as :codigo_banco (in
// this order): each fills the page's lists of its column (the modality list, the purposes, the
// service complements, the TED purposes) with its rows' codes and descriptions.
struct ConsultaModalidade {
    const char* sql;
    const char* coluna;                 // the code column the statement returns with DESCRICAO
    std::vector<Elemento> listas;       // the page's lists it fills (those the page has as lists)
    const char* prefixoLista = nullptr; // and the lists whose component names begin so
};
extern const std::vector<ConsultaModalidade> kConsultasModalidade;
// The item of a lookup list that shows a row's code: the same text, else, for codes of digits
// only, the same number (the views' "00005" is the adjustment's TED purpose "5", their "03" the
// bill's "3": the bank's file writes either with its zeros); -1 when none.
int IndiceCodigoLista(const QStringList& codigos, const QString& codigo);

// The four pages the view-based lists arrange.
bool PaginaVista(Pagina pagina);

} // namespace tulva::payables::modality
