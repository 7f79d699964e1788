#pragma once

#include <QChar>
#include <QRect>
#include <QString>

#include <optional>

namespace tulva::entry_notes::items {

// The company country whose items carry the IVA tab instead of the Brazilian taxes.
inline constexpr int PaisIva = 5860;

// The item window's heights: with any of the four lower tabs shown, and with none.
inline constexpr int AlturaComAbas = 742;
inline constexpr int AlturaSemAbas = 515;
// The margin the item window keeps above the screen's bottom when it lays itself out.
inline constexpr int MargemInferiorAjuste = 30;

// The country layout of the stock-cost group and the tax tabs.
struct LayoutPais {
    bool caixasCredito = true;   // cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota
    int topoLabel10 = 68;        // "Custo Médio Unitário"
    int topoDBEdit10 = 64;
    int alturaGroupBox2 = 89;    // "Estoque"
    bool abasTributosBrasil = true; // ICMS, ICMS ST, IPI, PIS/COFINS and ISS
    bool abaIva = false;
    int paginaTributoAtiva = 0;  // index in PageControl4: 0 ICMS, 5 IVA
};
LayoutPais LayoutPorPais(int codigoPaisEmpresa);

// A closed situation: cancelled, closed, awaiting analysis or denied (the first letter).
bool SituacaoFechada(const QString& situacao);

// What the opening enables by the note's situation and import.
struct HabilitacaoAbertura {
    enum class Paineis {
        ImportadaTravada, // code and values panels locked but unit, boxes and IPI value
        Liberados,        // Panel1, PageControl1, pnlCodigo, pnlValores and the location menu enabled
        Inalterados,      // a closed situation changes nothing at this point
    };
    Paineis paineis = Paineis::Inalterados;
    // Closed or awaiting analysis: Panel1 and PageControl1 locked, the location menu, New and Save
    // (buttons and menu items) disabled. A cancelled or denied note keeps New and Save.
    bool travaEdicao = false;
    bool novoEGrava = true;
    bool rotulosProcessoPrevidencia = true;
};
HabilitacaoAbertura HabilitacaoPorSituacao(const QString& situacao, bool importada);

// A category without stock movement, on a note with no delivered purchase order and no occurrence
// bulletin: the item opens with its quantities, unit value and discounts at 0 and their edits
// disabled (also when only viewed; leaving then asks about the changed row).
bool ItemSemValor(bool estoque, bool possuiOrdemCompra, bool possuiBoletim);

// The asset page arranged by the category's operation letter ("A" acquisition, "T" transfer,
// "R" revaluation). A control another letter leaves as it was is empty.
struct PaginaPatrimonio {
    std::optional<bool> bemInicialVisivel;    // DBEdit34
    std::optional<bool> bemInicialHabilitado; // enabled and white, else disabled and grey
    std::optional<bool> bemVisivel;           // DBEdit29 and SpeedButton8
    std::optional<bool> bemHabilitado;
    std::optional<bool> descricaoEditavel;    // DBEdit21: writable and white, else read-only and grey
    std::optional<bool> paineisGeralDepreciacao; // PnlPatrimonioGeral, PnlPatrimonioDepreciacao, TabSheet4
    std::optional<bool> depreciacaoAcumulada; // Label43 and DBEdit32
    std::optional<int> paginaAtiva;           // pcPatrimonio
    std::optional<bool> abaAgregado;          // TabSheet7
    std::optional<bool> abaObjetoCusto;       // TabSheet9
    std::optional<bool> painelLocalizacaoGeral; // PnlLocalizacaoObjetoGeral
    std::optional<bool> objetoCustoLocalizacao; // DBEdit23 and SpeedButton7: enabled and white
    std::optional<bool> serieCiap;            // tsSeriePlaca, tsCiap and PnlPatrimonioCiap
};
PaginaPatrimonio PaginaPorOperacao(QChar operacao, bool bemInicialNulo, bool bemNulo, double quantidadeConversao);

// "Tributação" is hidden only for a foreign note of a company outside the IVA layout.
bool GrupoTributacaoVisivel(int codigoPaisNota, int codigoPaisEmpresa);

// "Lote Validade" on opening: a batch-controlled item of a note that is no transfer and is not
// cancelled, denied or awaiting analysis.
bool AbaLoteVisivelAoAbrir(const QString& utilizaLote, int transferencia, const QString& situacao);

// The item discount edits: enabled while the note discount edit is disabled, else only with no
// note discount.
bool DescontoItemHabilitado(bool descontoNotaHabilitado, double descontoNota);

// The batch modify statement: origin "R" changes only the validity date.
const char* ModificaLote(const QString& origem);

// The material code and the first focus on opening, by the setting compra_grade.
struct EntradaCodigoAbertura {
    int compraGrade = 0;
    bool itemNovo = false;
    bool distribuicaoComLinhas = false;  // Q_Objeto_Custo_Empenho as the last item left it
    bool codigoSomenteLeitura = false;   // the item's CODIGO_MATERIAL field
    bool caixasVisiveis = false;         // DBEdit19
    bool estoque = false;                // the category moves stock
    QString origem;                      // the note's ORIGEM
    bool almoxarifadoHabilitado = false; // DBEdit11
    bool quantidadeHabilitada = false;   // DBEdit13
};
struct CodigoAbertura {
    enum class Foco { Nenhum, Codigo, Caixas, Quantidade, Unidade, Almoxarifado, AbaLote };
    bool codigoHabilitado = false;  // DBEdit1
    bool pesquisaHabilitada = false; // b_fornecedor
    Foco foco = Foco::Nenhum;       // the unit combo takes it only when it can
};
CodigoAbertura CodigoAoAbrir(const EntradaCodigoAbertura& e);

// `AjustaForm`'s height.
int AlturaItem(bool algumaAbaInferiorVisivel);

// The window's place kept on the screen: a negative left or top becomes 0, a window past the
// right edge is moved back to it (never past the left edge: a window wider than the screen stays
// at 0), and one whose bottom comes closer than `margemInferior` to the
// screen's bottom is moved up to leave it (`AjustaForm` 30 pixels, a move of the window 0).
QRect MantemNaTela(QRect janela, const QRect& tela, int margemInferior);

} // namespace tulva::entry_notes::items
