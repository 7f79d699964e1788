#pragma once

#include <QString>

namespace tulva::entry_notes::xml_import {

// The three generations of the import form, each for the layouts of its time: V3 the NF-e 4.00
// and CT-e 3.00/4.00 form (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo), V2 the NF-e 3.10 / CT-e 2.00
// form (..._V2_Novo), V1 the NF-e 2.00 / CT-e 1.04 form (TF_Nota_Entrada_DE_PARA_Produtos). What
// differs between them is an entry of its profile, never a copied form.
enum class Geracao { V3, V2, V1 };

// A material that is not registered or is blocked, as a product change of each form refuses it:
// raised ("Material não existe ou está bloqueado!"), or a box "Material" with the document's
// prefix (nNF + " - ...") or without, the row's product cleared.
enum class RecusaMaterial { Levanta, CaixaComPrefixo, Caixa };

// How a form checks the company-side CFOP and situation codes of an item row.
struct RegrasItensGeracao {
    enum class RegraCfop { SoNFe, TodoDocumento, Nenhuma };
    enum class Direcao { PorDocumento, PeloCfopDe, Nenhuma };
    RegraCfop regraCfop;        // the supplier CFOP's first-digit rule: an NF-e's only, every document's, none
    bool excecaoCategoria;      // the category's state exception drops the nature type
    Direcao direcao;            // the direction check: NF-e by the supplier CFOP and CT-e by the states, by the supplier CFOP always, none
    bool direcaoComDocumento;   // the direction text begins with the document number
    bool recusaEmCaixa;         // a refusal told in a box, then the edit cancelled silently (else raised)
    const char* cfopRecusado;   // the text of a CFOP that is no candidate
    const char* legendaCfop;    // that box's caption (empty: the kind's title)
    bool situacaoComDocumento;  // a situation's refusal begins with the document number
    bool taxasPisCofins;        // the PIS/COFINS validation fills the situation's rates and empty bases
    bool aliquotaPorSituacao;   // the ICMS, IPI and PIS/COFINS changes follow the situation (a CT-e's untaxed rate zeroed, the cell closed)
    bool aliquotaPisCofinsPadrao; // remembered default rates open the PIS and COFINS cells
    bool cstPadraoIpi;          // an accepted CFOP's nature's CST_PADRAO_IPI into IpiPara
    bool reducao;               // the "% Redução" check
};

// How a form keeps the attached purchase orders: the newest in the order grid (RxMemoryOrdemCompra,
// its after-post and after-delete rebuilding the memo's lines); the middle one in the memo's lines
// themselves, its dataset holding whole lines; the oldest in the memo too, with its "Itens Compra"
// tab of the listed orders' items (selection key 0).
enum class ListaOrdens { Grade, Memo, MemoItensCompra };

// What the product lookup's choice does beyond the product change: the newest form takes the
// material's application, a direct-application request on the attached orders, the proposal with
// order rows and the panel; the middle form the same, listing the memo's lines as order rows and
// proposing also without orders; the oldest only assigns the product.
enum class BotaoProduto { Completo, OrdensDaLinha, SoProduto };

// How a form saves the import ("&Importar", B_GravaClick): one save, these its differences.
struct GravacaoGeracao {
    // How a refused check is told: raised (inside the unit, wrapped), or told in a box and the
    // save stopped silently (an unattended run raises the box's text).
    bool recusaEmCaixa;
    bool prefixo;            // the checks' texts begin with the document number and " - "
    bool pontoDataEntrada;   // the empty entry date's text ends with a point
    bool vinculos;           // steps 5 to 10; the header's contract, transport modality and links; the key to the detail window
    enum class Campos { PorLinha, PorColuna };
    Campos campos;           // step 13: each row's Para codes (grouping rows exempt), or each column over every row
    bool cfopQuatroDigitos;  // step 13: a CFOP Para shorter than 4 characters refused
    bool remessaObrigatoria; // step 13: the remittance-note test
    enum class Distribuicao { Completa, Inteiros, Nenhuma };
    Distribuicao distribuicao; // steps 14 to 16: as the newest form; the orders' only, compared in whole units; none
    enum class Titulos { TotalCentavos, TotalInteiros, ItensCentavos };
    Titulos titulos;         // step 17: against the document total at cents or in whole units, or the items' value
    bool totaisPelaCategoria; // TOTAL_PRODUTOS and VALOR_SERVICO by the services category (else by the document kind)
    bool cidadesFrete;       // ORIGEM_FRETE and DESTINO_FRETE written
    bool agrupamento;        // the "Agrupar Qtde*" mark consulted (step 13, the merge, the mappings)
    bool grupoPorRemessa;    // the merge's group key takes the remittance note
    bool quantidadeNaDevolucao; // the quantity check also under a return category
    bool quantidadeVaziaSempre; // an empty quantity refused under every category
    bool impostosCalculados; // the merge computes empty PIS/COFINS values and writes the withheld-ST format
    bool unidadeComoDigitada; // the unit as typed: a missing conversion inserted, the unit check not upper-cased (else refused)
    enum class Envoltorio { ErroAoImportar, ImportacaoNaoRealizada, Nenhum };
    Envoltorio envoltorio;   // a failure in the unit: "Erro ao importar nota " + number + " - ", "Importação não realizada!" and two CR, or as it came
    // The item phase and the finish.
    struct Itens {
        bool colunasRecentes;  // SEQUENCIAL_NOTA_SAIDA (the remittance note), QUANTIDADE_CAIXA and the withheld-ST columns
        bool regrasImposto;    // the rule keys and the released marks by the automatic taxes (else no keys, released 1)
        bool ipiNoTotal;       // VALOR_TOTAL takes VALOR_IPI above 0
        bool destacaIpiMaterial; // DESTACA_IPI_BASE_CALCULO_ICMS the material's (else 0)
        enum class Quantidades { PelaConvertida, RetornaQtd, Convertida };
        Quantidades quantidades; // the three quantities by a converted quantity above 0; QUANTIDADE_UND by retornaQtd; all three whatever it is
        bool unidadeEntradaEstoque; // UNIDADE_ENTRADA the stock unit (else the material's)
        bool regrasAntigas;    // the oldest credits and bases (see RegrasValoresItem)
        bool rateioPorOrdens;  // the cost objects of each direct-application item by its orders' split (else the distribution)
        bool geraTributacao;   // GERA_TRIBUTACAO_ITEM once after the items
        bool aplicacaoDireta;  // the direct application written is remembered for the finish's reminder
        enum class CustoMedio { Nenhum, NaUnidade, AposCommit };
        CustoMedio custoMedio; // the average-cost refresh: none, before the commit, after it
        enum class Fim { Entrega, MoveEEntrega, Antiga };
        Fim fim;               // after the commit: the hand-over; the file moved, then the hand-over; the oldest order
    };
    Itens itens;
};

// The category step (edt_CategoriaEntradaExit) of each form: the newest form's whole step, or the
// older forms' one, which reads and maps the category only while none was mapped, then rebuilds
// a CT-e's titles, and takes no flags, columns or panels from it.
struct PassoCategoriaGeracao {
    bool completo;             // the flags, columns, panels and the automatic-tax decision
    const char* colunas;       // the older forms' category query: the columns beyond key and name
    bool ordensCompra;         // the purchase orders refreshed after the mapping
    bool prefixoRecusa;        // "not on file" begins with the document number and " - "
    bool preenchimento;        // the hint label (and the automatic-tax columns re-applied)
};

struct PerfilGeracao {
    Geracao geracao;
    const char* classe;  // the window's class and object name
    const char* titulo;  // its caption
    const char* botaoGravar;
    int alturaGradeNFe, alturaGradeCTe;
    bool limpaDatasNaCarga;         // empties DataEmissao and edt_DataEmi at the start of the load
    bool abreFormatoST;             // Q_FormatoST, the withheld-ST format column
    bool temBoletinsOcorrencia;     // occurrence reports and animal orders
    bool temDistribuicaoEOrdens;    // cost distribution and the purchase-order list (V2: the order's number only)
    bool consultaCompleta;          // the issuer lookup's nature and framing; else ID_ENTIDADE, NOME, UF
    bool entidadeAusenteLevanta;    // "Entidade não cadastrada" raised; else a box and a silent stop
    bool leEstadoEmpresa;           // UfDestinatario from TULVA_FIS.EMPRESA
    bool adiantamentos;             // the title step looks for the supplier's advances
    bool preenchimentoEColunas;     // lbPreenchimento and the tax column switch at the end of the load
    bool impostoAutomatico;         // the automatic-tax switch before the load
    bool limpaImportacaoAutomatica; // the creation clears the unattended flag
    bool regrasImposto;             // the creation makes the shared entry tax rules view; the rules button
    // The item grid's product change:
    RecusaMaterial recusaMaterial;  // how a material not registered or blocked is refused
    bool unidadeEmMaiusculas;       // the document's unit upper-cased for the material and factor lookups
    bool unidadeCompraEFator;       // UnidadeEstoque and the purchase unit's factor set (else the main unit only)
    bool validaProdutos;            // validaProdutosPara, run by the product cell
    bool regrasProdutoCampo;        // the product's validation (direct application, the panel) and the unit's
    bool quantidadeCompraNoFator;   // a factor sets QuantidadeCompra too (else QuantidadeConvertida only)
    bool distribuicaoNaRolagem;     // the distribution panel follows the current row
    bool propoeSoComOrdens;         // validaProdutosPara proposes a distribution only with orders linked
    // The item mapping:
    bool mapeamentoMarcaCategoria;  // buscaDeParaCategoria sets old_Categoria first (else the category handler does)
    bool regraAusenteEmDialogos;    // a tax rule not found: its warning, the error box, the form closed, the mapping going on
    // The item grid:
    bool f3SemImpostoAutomatico;    // F3 opens no lookup while automatic taxes apply (the oldest: NF-e only)
    RegrasItensGeracao itens;       // the CFOP and situation checks of the item rows
    // The purchase orders and the cost distribution:
    ListaOrdens listaOrdens;
    bool rateioComIpiESt;           // a charge from a share takes the item's IPI and withheld ICMS ST too
    bool distribuicaoEmCaixas;      // the distribution's refusals told in boxes (the document's prefix), then dropped silently; else raised
    // The grids' lookups:
    BotaoProduto botaoProduto;
    bool fatorNaPesquisaUnidade;    // the unit lookup's choice takes that unit's conversion factor
    // The payable titles:
    bool faturaPeloServico;         // a CT-e invoice without vOrig takes the service total (else no value)
    bool valorTituloObrigatorio;    // vDup and vOrig always read: a missing one fails the load
    GravacaoGeracao gravacao;
    PassoCategoriaGeracao passoCategoria;
};

const PerfilGeracao& perfil(Geracao geracao);

} // namespace tulva::entry_notes::xml_import
