#pragma once

// The thirteen bank pages of the payment modality window as declarations: each page's sub-pages,
// panels, edits and radio groups with the column each shows and the codes each radio item stores,
// one declaration per bank. `ConstroiPaginas` builds them through platform::FormBuilder into the
// page control the window gives and returns the widgets by component name; the dispatch
// (DespachoModalidade.h) names the same components through `NomeElemento`, so a name lives once.

#include "payables/modality/CodigosModalidade.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <vector>

class QTabWidget;

namespace tulva::platform {
class DataSource;
}

namespace tulva::payables::modality {

// What a declared control is.
enum class Tipo {
    SubPaginas, // the page's own page control (its children are the sub-pages)
    SubPagina,  // a tab of the page's page control; hidden and shown by the dispatch
    Painel,     // a panel holding controls, hidden and shown as one
    Grupo,      // a titled box holding controls
    Edit,       // data-aware edit on its column
    Numero,     // data-aware numeric edit
    Data,       // data-aware date edit
    Memo,       // data-aware memo
    Marca,      // data-aware check box ("Pagamento de FGTS")
    Radio,      // data-aware radio group: items with the code each stores
    Lista,      // data-aware list of codes (the modality list of a fixed-list page; a view's rows)
    Rotulo,     // a caption the dispatch rewrites or enables
    Texto,      // a plain edit (the barcode edits: the split reads them, nothing is bound)
    RadioLivre, // a plain radio group ("Tipo Lay-Out": its position is the layout's TIPO)
    Botao,      // a lookup button
    Grade,      // the boleto-field grid (the window's Q_Grid)
};

struct Controle {
    Tipo tipo = Tipo::Painel;
    QString nome;    // component name, unique in the window
    QString coluna;  // the row column shown (empty: none)
    QString legenda; // caption, title or label text
    Codigos itens;   // Radio and Lista: captions (texto) and stored codes (codigo); RadioLivre: captions
    std::vector<Controle> filhos;
};

struct DeclaracaoPagina {
    Pagina pagina = Pagina::Nenhuma;
    QString nome;    // the bank page's component name
    QString legenda; // its tab caption
    std::vector<Controle> controles;
};

// One declaration per page, in the order of PaginasComModalidade().
const std::vector<DeclaracaoPagina>& DeclaracoesPaginas();
const DeclaracaoPagina& Declaracao(Pagina pagina);

// The parts of a page the dispatch reaches. Not every page has every part: NomeElemento is empty
// where the page has none (the dispatch never touches a part a page lacks).
enum class Elemento {
    PaginaBanco,         // the bank page itself
    SubPaginas,          // its page control
    SubCC, SubTIT, SubTRIB, SubIPVA, SubCTB, SubPIX,
    // Bradesco PAGFOR's five sub-pages, in their order
    PagforCC, PagforDOC, PagforTIT, PagforCheque, PagforDDA,
    PainelNome,          // "Favorecido": RAZAO_SOCIAL_FAVORECIDO
    PainelCnpj,          // TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO
    PainelPagador,       // Itaú's payer and drawer panel
    PainelObservacao,    // Santander's OBSERVACAO_PAGFOR
    // tax sub-page panels
    PainelReferencia, RotuloReferencia, EditReferencia,
    PainelFgts, PainelExercicio, RotuloExercicio, PainelParcela, PainelReceitaBruta, PainelOutrasEntidades,
    PainelInscricaoEstadual, PainelDividaAtiva, PainelTipoServicoTrib, PainelHonorario, PainelCodigoPagamento,
    PainelTipoDocumento,
    MarcaFgts,           // "Pagamento de FGTS" (PAGAMENTO_FGTS) on the títulos sub-page
    // account-credit sub-page
    EditBancoFornecedor, BotaoBancoFornecedor,
    RotuloAgencia, EditAgencia, RotuloDigitoAgencia, EditDigitoAgencia,
    RotuloConta, EditConta, RotuloDigitoConta, EditDigitoConta,
    PainelTipoConta, PainelCompensacao, GrupoCompensacao, PainelTipoServicoCC, GrupoTipoServicoCC,
    PainelFilial,        // CitiBank's CODIGO_FILIAL
    GrupoTipoServicoTIT, // the títulos sub-page's service type (FINALIDADE_DOC)
    PainelParcelaIpva,   // the IPVA instalment
    BotaoCodigoPagamento,// Unibanco's GPS payment-code lookup
    PainelBoletoDda,     // Bradesco PAGFOR DDA: the boleto-data panel
    // PIX sub-page
    GrupoTipoChave, MemoChave, MemoQrCode, GrupoTipoServicoPix,
    // Banrisul's PIX panel on its account-credit sub-page: the key type, the account type (TIPO_CONTA)
    // and the key
    PainelPix, GrupoTipoContaPix,
    // the barcode entry of the títulos sub-page (LimpaCodigoBarra: the button that empties the edit)
    EditCodigoBarra, GrupoTipoLayout, GradeCampos, LimpaCodigoBarra,
    RotuloCodigoBarra,   // the caption over the barcode entry: the layout chosen ("Código de Barra", "Linha Digitável")
    // the utility and tax bill sub-page's line-block clear button (Banrisul and Sofisa)
    LimpaLinhaDigitavel,
    ListaModalidade,     // the modality list
};

// The reader's indicator lights: each on its bill sub-page, lit while the reader's port is open,
// with the label beside it that tells the state (every light its own label).
struct LuzLeitor {
    Pagina pagina;
    Elemento subPagina;   // SubTIT, SubCTB, or Bradesco PAGFOR's PagforTIT
    const char* luz;
    const char* rotulo;
    const char* textoInicial;
};
extern const std::vector<LuzLeitor> kLuzesLeitor;

// The component name of a part of a page (empty: the page has none).
QString NomeElemento(Pagina pagina, Elemento elemento);

// The widgets built, by component name (every declared control, the bank pages and sub-pages).
struct WidgetsModalidade {
    QHash<QString, QWidget*> porNome;
    QWidget* widget(const QString& nome) const { return porNome.value(nome); }
    template <typename W> W* get(const QString& nome) const { return qobject_cast<W*>(widget(nome)); }
    QWidget* de(Pagina pagina, Elemento elemento) const { return widget(NomeElemento(pagina, elemento)); }
};

// Builds the thirteen pages as tabs of paginas (the window's page control), each data-aware control
// on fonte (the window's main data source, the modality row). The pages start as declared: every
// page visible, each sub-page and panel visible and enabled; the window hides what it must.
WidgetsModalidade ConstroiPaginas(QTabWidget* paginas, platform::DataSource* fonte);

} // namespace tulva::payables::modality
