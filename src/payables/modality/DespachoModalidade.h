#pragma once

// The modality dispatch as a decision: `MostraFormaLancamento` computes, from the modality row, the
// payable and the state the window's page controls are in, how the paying bank's page is arranged
// for the row's modality (the sub-page shown, panels and items visible or enabled, label texts, the
// defaults written, the grid rebuild, the calls to other arrangements) followed by the seven
// closing steps (the favoured party, payer and drawer defaults). The window applies the arrangement
// to its widgets in order; nothing here touches a widget or the database but `LeEmpresaLocal`.
// `SetaModalidadeBB` turns the item chosen in the Banco do Brasil list into the row's writes.

#include "payables/modality/CodigosModalidade.h"
#include "payables/modality/PaginasModalidade.h"

#include <QHash>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace tulva::platform {
class Database;
}
namespace tulva::payables::titles {
class TF_Titulo_Pagar;
}

namespace tulva::payables::modality {

// A control's state as the dispatch reads and sets it: its own Visible and Enabled properties (a
// panel counts as visible while its sub-page is hidden) and, for a sub-page or label, its caption.
struct EstadoControle {
    bool visivel = true;
    bool habilitado = true;
    std::optional<QString> legenda;
};
// The window's controls by component name; a name not present is in its declared state (visible,
// enabled). What a run does not touch keeps the state an earlier run gave it, and the closing steps
// read those states.
using EstadoTela = QHash<QString, EstadoControle>;

// One change of one control, applied in order.
struct Mudanca {
    QString nome;
    std::optional<bool> visivel;
    std::optional<bool> habilitado;
    std::optional<QString> legenda;
};
// One item of a radio group enabled or disabled (0-based position).
struct EstadoItem {
    QString grupo;
    int indice = 0;
    bool habilitado = true;
};
// One write into the row; an invalid QVariant writes Null (clears the column).
struct Escrita {
    QString coluna;
    QVariant valor;
};

// Arrangements of other rooms the dispatch calls at its place (the window runs them).
enum class Chamada {
    MontaGridCamposBoleto,     // rebuild the boleto-field grid
    ArranjoBanrisul,           // MostraFormaLancamentoBanrisul, then AjustaCamposBanrisul
    ArranjoSafra,              // and their Safra, Sofisa and SICOOB twins
    ArranjoSofisa,
    ArranjoSicoob,
    FilialCitibank,            // refresh the CitiBank branch name beside CODIGO_FILIAL
    RepintaTipoServico,        // repaint the service-type groups
};

// The arrangement of one run, in the order the window applies it: first `mudancas`, `itens`, the
// active sub-page and page, then `chamadas` (each where the tables put it: grid after the page is
// arranged), then `escritas` (the dispatch's defaults, then the closing steps' writes).
struct Arranjo {
    Pagina pagina = Pagina::Nenhuma;
    bool listado = false;           // the row's code is in the bank's table (false: sub-pages untouched)
    std::vector<Mudanca> mudancas;
    std::vector<EstadoItem> itens;
    QString subPaginaAtiva;         // component name of the sub-page made active (empty: none)
    QString paginaAtiva;            // component name of the bank page made active (Santander)
    std::optional<QString> modoContasTributos; // LayoutContasTributos: "B" the barcode is typed
    std::vector<Chamada> chamadas;
    std::vector<Escrita> escritas;
    EstadoTela estadoFinal;         // the window's state after the run (what the closing steps read)
};

// The paying company (Q_EmpresaLocal: TULVA_FIS.EMPRESA's RAZAO_SOCIAL, TIPO_PESSOA, CGC).
struct EmpresaLocal {
    QString razaoSocial;
    QString tipoPessoa;
    QString cgc;
};
// Q_EmpresaLocal for one codigo_empresa, bound; nullopt when the company is not found.
std::optional<EmpresaLocal> LeEmpresaLocal(platform::Database& db, const QVariant& codigoEmpresa);

// The payable's columns a run reads, and their values on the payables list's current title
// (Q_TituloPagar; a column the list lacks reads Null).
extern const QStringList kColunasTitulo;
QVariantMap TituloDaLista(const titles::TF_Titulo_Pagar& lista);

// What a run reads.
struct EntradaDespacho {
    QVariantMap linha;              // the modality row by upper-case column name (derived columns too)
    bool novaLinha = false;         // the main dataset is in insert state
    QVariantMap titulo;             // the payable: CODIGO_FAVORECIDO, RAZAO_SOCIAL_FORNECEDOR, TIPO_PESSOA_FORNECEDOR,
                                    // CGC_FORNECEDOR, CODIGO_EMPRESA_LOCAL and the favoured party's columns
    QString leiautePagfor;          // LEIAUTE_PAGFOR of the paying bank
    QString textoListaSantander;    // the text the Santander modality list shows (empty: none)
    std::optional<EmpresaLocal> empresaLocal; // Q_EmpresaLocal for the payable's CODIGO_EMPRESA_LOCAL
    EstadoTela tela;                // the controls' state before the run
};

// The decision of one run: opening steps, the paying bank's table, its closing rules, the seven
// closing steps. A code the bank's table does not list changes no sub-page; the closing steps
// still run. HSBC (399) and a bank without a page have no table.
Arranjo MostraFormaLancamento(const EntradaDespacho& entrada);

// The Banco do Brasil list's item (0-based; nullopt: none chosen) turned into the row's writes: the
// payment code cleared, a new row's "F" and "20", then the item's modality code and defaults
// ("6106" and 0 gross revenue for DARF Simples). Any other paying bank: no writes.
std::vector<Escrita> SetaModalidadeBB(int bancoModalidade, std::optional<int> item, bool novaLinha);

// The row after the writes (for a caller that chains SetaModalidadeBB into the dispatch).
QVariantMap AplicaEscritas(QVariantMap linha, const std::vector<Escrita>& escritas);

} // namespace tulva::payables::modality
