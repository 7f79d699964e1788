#pragma once

#include <map>

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/items/AberturaItem.h"
#include "entry_notes/items/CamposImpostoItem.h"
#include "entry_notes/items/CargaMaterial.h"
#include "entry_notes/items/EstadoItemEntrada.h"
#include "entry_notes/items/ImpostoAutomaticoItem.h"
#include "entry_notes/items/LoteValidadeItem.h"
#include "entry_notes/items/SituacaoTributariaItem.h"
#include "frame/TF_DetailGrid2.h"
#include "platform/Currency.h"
#include "platform/DBGrid.h"

#include <QColor>
#include <QPointer>

#include <functional>
#include <optional>

class QCheckBox;
class QPushButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace tulva::frame {
class TF_PesquisaGlobal2;
}

namespace tulva::platform {
struct CellStyle;
class Area;
class GridRow;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class Area;
class FormBuilder;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DBText;
class DataSource;
class Query;
class UpdateSql;
struct Place;
} // namespace tulva::platform

namespace tulva::entry_notes::items {

class TF_Nota_Entrada_Detalhe_Item_Novo;

// The windows the item window opens, each a slot its own work fills: the cost-object detail of a
// distribution line, the import additions, the processes, the trip expenses and the tax rules'
// view. An empty slot leaves the buttons that open it disabled.
struct SubJanelasItem {
    std::function<QDialog*(TF_Nota_Entrada_Detalhe_Item_Novo&)> objetoCusto, adicao, processos, despesaViagem, regrasImposto;
};
SubJanelasItem& SubJanelasItemEntrada();

// "Detalhes Item Entrada": one item of an entry note, the current row of the detail window's
// Q_Item_Entrada (its MainTable, every data control bound to DS_Item_Entrada), opened through the
// base's NovoRegistro and AlteraRegistro. The detail window makes one and keeps it while it lives;
// it is shown again for every item. The note row, the configuration row and the detail's flags
// are read through base/'s ItensNotaEntrada, never through the detail's class.
//
// Its opening (FormShow) loads the item's state (EstadoItemEntrada.h) and applies the decisions of
// AberturaItem.h in their order: the enabling by situation and import, the country layout (5860:
// the IVA tab, no credit boxes), the value-less category, the material code and first focus, the
// lower tabs, the asset page by operation, the batch modify statement by origin, the item
// discounts; then its height and place (AjustaForm, also on every move and resize).
//
// The members later work fills are call points that do nothing yet, each named with the work
// that fills it: the item's totals and unit cost, the DIFAL and the PIS/COFINS base deduction,
// the released-value boxes, the CIAP check. The automatic entry taxes are in
// ImpostoAutomaticoJanelaItem.cpp. The stock room, the direct
// application and the distribution lines' handlers are in DistribuicaoJanelaItem.cpp.
class TF_Nota_Entrada_Detalhe_Item_Novo : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Novo(ItensNotaEntrada& detalhe);
    ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

    ItensNotaEntrada& Detalhe() const { return detalhe_; }
    const EstadoItemEntrada& Estado() const { return estado_; }
    // The automatic entry taxes' check marks the item as theirs: its rate edits stay as they left them.
    void ImpostoEntradaAutomatico(bool automatico) { estado_.impostoEntradaAutomatico = automatico; }

    // The height (742 with a lower tab shown, else 515) and the window kept on the screen with a
    // 30-pixel bottom margin.
    void AjustaForm();
    // After a move: back inside the screen's edges, no margin.
    void AoMoverForm();
    // The note-discount edit of the detail enabled exactly while the items' discounts (the given
    // item's taken as `desconto_item`; item 0: all of them summed) are 0; with "S" the note's
    // DESCONTOS written with that sum.
    void configurarCampoDesconto(double sequencial_item_entrada, double desconto_item, const QString& gravar_valor);
    // Every column of the batch grid read-only but the validity date ("Validade"); false does nothing.
    void LiberaSomenteValidadeLote(bool libera);
    // "Distribuição Financeira" shown: the fuel columns for a fuel material of a category that asks
    // for the equipment per item, the service-order columns for one that asks for maintenance orders.
    void TabSheet2Show();
    // The item's material is a fuel of the note's company (the fleet settings' group and family).
    bool MaterialFamiliaCombustivel();
    // Another lower tab: a new item is saved first and stays in edit; the batch tab of a
    // batch-controlled item without batches proposes them (tulva_mat_pkg_lote_validade), in a unit
    // of their own, and focuses the first.
    void PageControl1Change();
    // The material code's exit: the material load (CargaMaterial.h) when the code changed, the
    // automatic tax rules, then the direct application, the layout and the distribution tab.
    void DBEdit1Exit();
    // The material lookup (F3 in the code): the suppliers' codes when in use, the bulletin's
    // materials for a category that asks for it, blocked rows painted red; a choice runs the exit.
    void b_fornecedorClick();
    static void CorGridPesquisa(frame::TF_PesquisaGlobal2& pesquisa, const platform::GridRow& linha, platform::CellStyle& estilo);
    // The supplier's own code: its material taken and loaded as the code's exit loads it; an
    // unregistered code stored as typed after its message.
    void Edit1Exit();
    // The unit value's exit: the totals, the released values cleared when it changed, the situations.
    void DBEdit3Exit();
    // The ICMS rate's exit: the unit cost; a changed rate clears the released ICMS value; the
    // situations; "090" of a transfer or special-regime category keeps the rate open.
    void DBEdit4Exit();
    // The IPI rate's exit: a changed rate gives back the released IPI value; the IPI value again
    // unless released; the unit cost.
    void DBEdit5Exit();
    // The discount percentage's exit: the goods value, the total and the unit cost; a changed
    // percentage clears the released values (ICMS base, ICMS, IPI, COFINS, PIS, ISS); the situations.
    void DBEdit12Exit();

    // The item's money figures (ValorItemEntrada.h), written to the row being edited.
    // VALOR_MERCADORIA from the purchase quantity, the unit price and the item discount; a discount
    // value above the total, or a percentage of 100 or more, is warned of and cleared.
    void Valor_Total_Item();
    // VALOR_TOTAL: goods, IPI and ICMS ST; the before/after pair of the item's total follows.
    void Valor_Total();
    // VALOR_UNITARIO, the unit cost over the note's complement chain (only while the row is edited).
    void Valor_Unitario();
    // The same unit cost with each row costed as the oldest XML import costs it (the gross value
    // and the note's share cut to two places); what that import's average-cost refresh runs.
    void Valor_UnitarioImportacao();
    // VALOR_UNITARIO_ITEM from the goods value while it is still 0.
    void Valor_Unitario_Item();
    // DIFERENCIAL_ALIQUOTA = |internal − origin rate| (the database's), then "DIF (+)"; nothing for a
    // note whose situation begins with C, F, O or R, or a row not being edited.
    void AtualizaDiferencialAliquota();
    // The exempted ICMS, its reason and adjustment code (DesoneracaoIcms.h) from the setting
    // calculo_faturamento, the note's customer, the company's benefit and the item's situation as
    // the form keeps it; written to the row in edit, never posted.
    void CalculaDesoneracaoIcms();
    // The adjustment code of the exempted ICMS for a state and an entry category, empty when none.
    QString BuscaAjusteIcmsDesonerado(const QVariant& uf, const QVariant& categoria);
    // The material's products times its unit products (QUANTIDADE_CAIXA 1 in the material's unit):
    // the batch button asks whether it is exactly 1.
    int ContaProdutosUnidade();

    // The item's tax situations again (SituacaoTributariaItem.h): the four rows and the note's other
    // items read first, every value computed, then all of them written to the row and the controls
    // set; a failing read writes nothing. Callers pass the item's own CODIGO_SITUACAO_TRIBUTARIA,
    // SITUACAO_TRIBUTARIA_IPI and SITUACAO_TRIBUTARIA_PIS; pergunta changes nothing. Nothing runs
    // while the opening loads or for a note in "F".
    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis_cofins,
                           bool pergunta, const AtualizacoesSituacao& atualizacoes);
    // The same with the item's own situations and the caller's flags from its row of the callers'
    // table, the released boxes read from the row; mudou: the caller's own value changed.
    void verifica_situacao(ChamadaSituacao chamada, bool mudou = false);
    // The note's category is neither an import nor a complement: a typed ICMS base is rebuilt.
    bool BuscaBaseICMS() const;
    // The stock-credit boxes: the item's CREDITA_* from the box, then the unit cost again.
    void cbIcmsClick();
    void cbIpiClick();
    void cbPisClick();
    void cbCofinsClick();
    void CBICMSSTClick();
    // "Não Considerar Desconto nos Impostos": the released values given up (the ICMS base first)
    // and every base and value computed again but the exempted ICMS.
    void cbNaoConsideraDescontoClick();
    // The item's automatic tax rules' view, through its slot, with the item's three rule ids.
    void btnVisualizaRegrasImpostosClick();

    // ---- the tax and value fields (CamposImpostoItem.h, RegrasCamposItem.h)
    // The field table's enter: the field's value kept as its pair's old one.
    void EntraCampoItem(CampoItem campo);
    // The field table's exit: the new value compared with the old, the released boxes a change
    // invalidates given back, TRIBUTACAO_ALTERADA_MANUAL for a typed IVA base or value, then the
    // situations recomputed by the field's row. `antes` runs after the resets and before the
    // recomputation (false: the exit stops there).
    SaidaCampo SaiCampoItem(CampoItem campo, const std::function<bool(const SaidaCampo&)>& antes = {});
    // The released boxes' one handler: usuario, the user clicked the box (it has the focus); false,
    // code changed it, which repaints its edit and recomputes nothing.
    void chkLiberadoICMSClick(CaixaLiberada caixa, bool usuario);
    // A released box given back: unchecked, and its handler run as a change by code.
    void ResetaLiberado(CaixaLiberada caixa);
    // The released boxes as the item row holds them.
    CaixasLiberadas CaixasDoItem() const;
    // The purchase quantity's exit (and the unit combo's): the stock quantity by the unit's factor
    // while it follows the purchase quantity, the totals and unit cost, the field's row, "Agregado".
    void DBEdit13Exit();
    void DBEdit14Exit();   // goods value
    void DBEdit15Exit();   // IPI value
    void DBEdit17Exit();   // discount value: a change writes the note's discount and the totals first
    void DBEdit19Exit();   // boxes
    void DBEdit46Exit();   // freight
    // The CFOP's exit: the entry check, the credit base and type, the states by the note (not for a
    // freight note), the CFOP's name, the unit cost; the DIFAL tab in every case. A refusal shows its
    // message, keeps the focus in the CFOP and aborts.
    void DBEdit18Exit();
    void HabilitaAbaDifal();
    // The ICMS situation's exit: its ICMS box given back when it changed, "090" of a transfer or
    // special regime opening the rate and base, else the check (a refusal brings back the ICMS tab
    // and the focus, a 5860 company goes on), the exemption's edits, its description and tax type,
    // the book observation, the highlighted ICMS zeroed on a change, the situations again, the unit
    // cost, under the supplier's injunction the PIS/COFINS bases, the exempted ICMS.
    void DBEdit20Exit();
    // The exemption's rate, value and box by the bulletin, the reason, the company's benefit and the
    // special regime; without any of them the three fields are zeroed.
    void HabilitaDesoneracao();
    // The book observation's fields open (true) or closed and emptied (false).
    void HabilitaObservacaoLivros(bool habilita);
    void dbCheckImprimeObsLivrosClick();
    // Either ST value edit left: a retained format (1 or 2) copies the retained ST value; the totals.
    void DbEdtValorSAproveitamentoICMSSTExit();
    // The retained ST format chosen: the situations again (they open the retained edits for the
    // format), then the ST value edits' exit.
    void DBLCBFormatoICMSSTCloseUp();
    // The ICMS base's exit: the field table's row, then the DIFAL again while the row is edited.
    void DBEdit43Exit();
    // The ICMS reduction's and the exemption rate's exits: the field table's row, then the exempted
    // ICMS again when the value changed.
    void DBEdit16Exit();
    void Edt_AliquotaDesoneracaoExit();
    // The ICMS value changed in the row, typed or computed: the highlighted ICMS follows it
    // (AtualizaIcmsDestacado); a change written by a situation run is followed once the run has
    // written everything.
    void DBEdit44Change();
    // The origin state's rate: a change gives the rate difference again ("DIF (+)" with it) and the
    // item's DIFAL; unchanged, nothing.
    void Edt_AliquotaEstadoOrigemExit();
    // The rate difference left: the unit cost, then "DIF (+)".
    void DBEdit45Exit();
    // The book observation's CST: its lookup (F3 in the edit while the button is enabled) writes the
    // chosen code and runs the exit; the exit gives its description, and an empty CST clears it and
    // aborts silently, the focus kept in the edit.
    void b_cst_obsicmsClick();
    void DBEditCSTOBSExit();
    // The highlighted ICMS's edit by the ICMS situation's tax type (-1: the item has none): open
    // only for a situation not taxed, never on a note cancelled, closed, awaiting analysis or denied.
    void HabilitaIcmsDestacado(int tipoTributacao);
    // The PIS/COFINS situation typed: both situations set to it, the boxes given back when it changed,
    // the check, its description, the credit boxes and the exception flags, the regime's default
    // rates for a new situation, then the PIS/COFINS recomputed.
    void DBEdit51Exit();
    // The IPI situation: the IPI box given back when it changed, the check (a 5860 company goes on),
    // its description, the IPI recomputed.
    void DBEdit38Exit();
    // The ICMS value becomes the highlighted ICMS of a taxed situation; PIS/COFINS again (their bases
    // too under the supplier's injunction).
    void AtualizaIcmsDestacado();
    // The stock-credit rate of PIS (3) or COFINS (4) for the item, a fraction: the tax observation's
    // rate for its company and CFOP, times the fiscal class's presumed credit when it has one. A
    // failing read raises (it used to count as 0, storing a rate of 0).
    double BuscaAliquotaPisCofins(const platform::Dataset& item, int imposto);
    // The tax tab chosen: its first field takes the focus.
    void PageControl4Change();
    // "DIF (+)" checked exactly when the company marks DIFAL by itself and the item has a rate
    // difference; nothing for a note whose situation begins with C, F, O or R (or is empty), or a row
    // not being edited.
    void MarcaDiferencialAliquota();
    // The company's PARAMETRO_MATERIAIS.MARCAR_AUTO_NOTA_ENTRADA_DIFAL is above 0 (false without a row).
    bool MarcaDifalAutomatico(double empresa);
    // The withholding's release boxes: the withheld value typed while checked (light yellow), computed
    // otherwise.
    void chkLiberaRetencaoPrincipalClick();
    void chkLiberaRetencaoAdicionalClick();
    // The lookups of the tax fields (F3 in their edits while the button is enabled): a choice is
    // written and the field's exit runs. The CFOPs of the note's kind (every entry CFOP for a
    // freight note); the ICMS situations; the entry IPI and PIS/COFINS situations (the latter
    // setting both situations); the credit bases and types the item's CFOP allows.
    void b_cfopClick();
    void b_STributariaClick();
    void SpeedButton11Click();
    void b_sit_pis_cofinsClick();
    void b_base_creditoClick();
    void b_tipo_creditoClick();
    // The credit base's (type's) exit: empty clears its description; one the CFOP does not allow is
    // refused with the check's message, the focus kept, the exit aborted.
    void DBEdit49Exit();
    void DBEdit50Exit();

    // ---- the stock room, the direct application and the note checks (DistribuicaoJanelaItem.cpp)
    // The stock rooms of the note's company with active stock of the material; a choice runs the exit.
    void b_almoxarifadoClick();
    // The stock room's exit (enabled and writable only): a code above 0 checked by the detail's
    // ValidaAlmoxarifado (a refusal aborts, the code kept as typed); the name written, empty for 0.
    void DBEdit11Exit();
    // "Aplicação Direta" clicked (AlmoxarifadoItem.h's DecideTipoAplicacao): a refusal checks the
    // box again; the tab, the details and the lines given up with the item's save.
    void cbTipoAplicacaoClick();
    // The material's direct application (AlmoxarifadoItem.h's DecideAplicacaoDireta); a product
    // refused aborts with the box cleared.
    void VerificaAplicacaoDireta();
    // An approved purchase-order item of the material on the orders delivered with the note.
    bool ExisteOrdemCompraMaterial(double material, double nota);
    // The item's stock room against the note's product receptions of its material; aborts.
    bool ValidaNotaAlmoxarifado();
    // A bulletin category's note with bulletins: the warning and the three value edits locked.
    void verificaBoletimNotaEntrada();
    // The apportionment tables' lookup into Edit2.
    void SpeedButton1Click();

    // ---- the distribution lines (DistribuicaoJanelaItem.cpp)
    // "Adiciona": the stock room checked, the item stored by its normal save, the balance (nothing
    // left refused), the receptions' stock room, then a new line in the cost-object window.
    void b_add_obj_custo_empenhoClick();
    // "Modifica": the item stored, then the current line in the cost-object window.
    void b_modify_obj_custo_empenhoClick();
    // "Exclui": the current line deleted in a unit of its own, its trip expense freed in it.
    void b_exc_obj_custo_empenhoClick();
    // The item stored by its normal save (the detail's posting rules and the item's unit, never
    // with its before-post taken off), then back in edit; a refusal raises and the item stays as typed.
    void GravaItemDistribuicao();
    // The lines (an orphan line, whose commitment is gone, listed too), the balance figures.
    void ReabreDistribuicao();
    void ReabreSaldo(); // the balance figures only
    // The balance figures of Q_Total_Custo: "A Distribuir R$" and "Distribuído R$".
    platform::Currency ADistribuir() const;
    platform::Currency Distribuido() const;
    // The cost-object window of the lines (its slot's), made once.
    frame::TF_DetailGrid2* JanelaObjetoCusto();
    // The cost object of an asset-location row: the active cost objects' lookup from the column's
    // button; a typed code takes its description while the row is edited (none for an inactive or
    // unknown one, without a message).
    void LocalizacaoObjetoCustoBotao();

    // ---- datasets, one line each
    platform::Query* Q_Unidade = nullptr;              // material: the units it converts into
    platform::Query* F_UNIDADE_COMPRA = nullptr;       // SEQUENCIAL_NOTA_ENTRADA#, CODIGO_MATERIAL#
    platform::Query* Q_Categoria = nullptr;            // sequencial_categoria_entrada
    platform::Query* Q_Objeto_Custo_Empenho = nullptr; // material, almoxarifado, nota: the distribution lines
    platform::UpdateSql* UPD_Objeto_Custo_Empenho = nullptr;
    platform::Query* Q_Viagem_Despesa = nullptr;       // id_objeto_custo_item_entrada
    platform::Query* Q_Total_Custo = nullptr;          // MATERIAL, NOTA_ENTRADA, VALOR_DESCONTO
    platform::Query* Q_LoteValidade = nullptr;         // SEQUENCIAL_ITEM_ENTRADA: the batches
    platform::UpdateSql* Upd_LoteValidade = nullptr;
    platform::Query* Q_TotalLote = nullptr;            // SEQUENCIAL_ITEM_ENTRADA: their total in the stock unit
    platform::Query* Q_Bem = nullptr;                  // codigo_bem: an asset by its code
    platform::Query* Q_Bens = nullptr;                 // sequencial_item_entrada: the item's assets
    platform::Query* Q_SeriePlaca = nullptr;           // sequencial_item_entrada: their series and plates
    platform::UpdateSql* UPD_SeriePlaca = nullptr;
    platform::Query* Q_Localizacao_Bem = nullptr;      // sequencial_item_entrada: the assets' cost objects
    platform::UpdateSql* Upd_Localizacao_Bem = nullptr;
    platform::Query* Q_CiapBem = nullptr;              // id_bem: the CIAP instalments
    platform::UpdateSql* upd_CiapBem = nullptr;
    platform::Query* Q_Adicao = nullptr;               // sequencial_item_entrada: the import additions
    platform::UpdateSql* Upd_Adiciao = nullptr;
    platform::Query* Q_NF_Complementar = nullptr;      // nota: the notes it complements
    platform::Query* Q_NF_Origem = nullptr;            // participant, company: the origin notes
    platform::Query* Q_NF_Item = nullptr;              // the origin note's item of the material
    platform::Query* Q_BaseCreditoCFOP = nullptr;      // codigo_natureza_operacao
    platform::Query* Q_FormatoICMSSTRetido = nullptr;  // an empty first row, then the formats
    platform::Query* Q_VerificaOrdemServicoIndustrial = nullptr; // nota, ordem de serviço
    platform::Query* strprcdCalculaPrevidencia = nullptr; // the social-security taxes of bases and rates
    platform::Query* Q_ValidaNotaAlmoxarifado = nullptr;  // company, number, series, supplier
    platform::DataSource* DS_Unidade = nullptr;
    platform::DataSource* DS_Objeto_Custo_Empenho = nullptr;
    platform::DataSource* DS_Total_Custo = nullptr;
    platform::DataSource* DS_LoteValidade = nullptr;
    platform::DataSource* DS_TotalLote = nullptr;
    platform::DataSource* DS_SeriePlaca = nullptr;
    platform::DataSource* DS_Localizacao_Bem = nullptr;
    platform::DataSource* DS_Adicao = nullptr;
    platform::DataSource* DS_FormatoICMSSTRetido = nullptr;

    // ---- the upper part
    QWidget* Panel1 = nullptr;
    QWidget* pnlCodigo = nullptr;
    QWidget* pnlCodigoProduto = nullptr;
    QWidget* pnlNotaSaida = nullptr;
    QWidget* pnlFabricante = nullptr;
    QWidget* pnlAplicacaoDireta = nullptr;
    platform::DBEdit* DBEdit1 = nullptr;       // CODIGO_MATERIAL, "Código Produto"
    QPushButton* b_fornecedor = nullptr;
    platform::DBEdit* DBEditNotaRemessa = nullptr; // NOTA_REMESSA, "Nota Remessa"
    QLineEdit* Edit1 = nullptr;                // "Código Fabricante", the supplier's code
    platform::DBCheckBox* cbTipoAplicacao = nullptr; // APLICACAO_DIRETA, "Aplicação Direta"
    platform::DBEdit* DBEditNome = nullptr;    // NOME_MATERIAL
    platform::DBMemo* DBMemo1 = nullptr;       // DETALHES, "Detalhes"
    QWidget* pnlValores = nullptr;
    platform::DBEdit* DBEdit11 = nullptr;      // CODIGO_ALMOXARIFADO
    QPushButton* b_almoxarifado = nullptr;
    platform::DBEdit* DBEditNomeAlmoxarifado = nullptr; // NOME_ALMOXARIFADO
    QLabel* Label23 = nullptr;                 // "Quantidade Caixas / Peças"
    platform::DBEdit* DBEdit19 = nullptr;      // QUANTIDADE_CAIXA
    platform::DBEdit* DBEdit13 = nullptr;      // QUANTIDADE_CONVERSAO, "Quantidade Compra"
    platform::DBLookupComboBox* DBLookupComboBox1 = nullptr; // CODIGO_UNIDADE_MEDIDA over Q_Unidade
    platform::DBEdit* DBTxtQdtEstoque = nullptr; // QUANTIDADE_UND, "Quantidade Estoque"
    platform::DBText* DBTxtDescUnidadeEntrada = nullptr; // DESC_UNIDADE_ENTRADA
    platform::DBEdit* DBEdit3 = nullptr;       // VALOR_UNITARIO_ITEM
    platform::DBEdit* DBEdit12 = nullptr;      // PERCENTUAL_DESCONTO_ITEM
    platform::DBEdit* DBEdit17 = nullptr;      // VALOR_DESCONTO_ITEM
    platform::DBEdit* DBEdit14 = nullptr;      // VALOR_MERCADORIA, "Valor Total"
    platform::DBEdit* DBEdit15 = nullptr;      // VALOR_IPI
    platform::DBEdit* DBEdit46 = nullptr;      // VALOR_FRETE
    platform::DBEdit* DBEditDespesas = nullptr; // DESPESAS_ACESSORIAS
    platform::DBEdit* DBEditDescontoNota = nullptr; // DESCONTO_NOTA

    // ---- "Tributação"
    QGroupBox* GroupBox1 = nullptr;
    platform::DBEdit* DBEdit18 = nullptr;      // CODIGO_NATUREZA_OPERACAO, the CFOP
    QPushButton* b_cfop = nullptr;
    platform::DBText* DBText5 = nullptr;       // DESCRICAO_NATUREZA_OPERACAO
    QTabWidget* PageControl4 = nullptr;
    QWidget* TabSheet10 = nullptr;             // "ICMS"
    QWidget* TSICMSST = nullptr;               // "ICMS ST"
    QWidget* TabSheet12 = nullptr;             // "IPI"
    QWidget* TabSheet13 = nullptr;             // "PIS/COFINS"
    QWidget* TabSheet14 = nullptr;             // "ISS"
    QWidget* TabIVA = nullptr;                 // "IVA"
    QWidget* tbDifal = nullptr;                // "DIFAL"
    QWidget* tbPrevidencia = nullptr;          // "Previdência"
    platform::DBEdit* DBEdit20 = nullptr;      // CODIGO_SITUACAO_TRIBUTARIA
    platform::DBText* DBText6 = nullptr;       // DESCRICAO_SITUACAO_ICMS
    platform::DBEdit* DBEdit4 = nullptr;       // ICMS
    platform::DBEdit* DBEdit16 = nullptr;      // REDUCAO_ICMS
    platform::DBEdit* DBEdit43 = nullptr;      // BASE_CALCULO_ICMS
    platform::DBCheckBox* chkLiberadaBaseICMS = nullptr; // TRIBUTACAO_ALTERADA_MANUAL
    platform::DBEdit* DBEdit44 = nullptr;      // VALOR_ICMS_NFE
    platform::DBCheckBox* chkLiberadoICMS = nullptr; // LIBERADO_VALOR_ICMS_NFE1
    platform::DBEdit* edtIcmsDiferido = nullptr; // ICMS_DIFERIDO
    platform::DBEdit* Edt_AliquotaDesoneracao = nullptr; // ALIQUOTA_DESONERACAO
    platform::DBEdit* Edt_ValorDesoneracao = nullptr;    // VALOR_DESONERACAO
    platform::DBCheckBox* chkLiberadaValorDesoneracao = nullptr; // LIBERA_VALOR_DESONERACAO1
    platform::DBEdit* Edt_ValorIcmsDestacadoNfe = nullptr; // VALOR_ICMS_DESTACADO_NFE
    QGroupBox* GPObsIcms = nullptr;
    platform::DBCheckBox* dbCheckImprimeObsLivros = nullptr; // IMPRIME_OBS_LIVROS, "Imprime na OBS. dos Livros"
    platform::DBEdit* DBEditCSTOBS = nullptr;    // IMPRIME_OBS_CST_ICMS_NOTA, "CST Nota"
    platform::DBEdit* DBEditObsAliq = nullptr;   // IMPRIME_OBS_ALIQUOTA_ICMS
    platform::DBEdit* DBEditObsAliqRed = nullptr; // IMPRIME_OBS_ALIQUOTA_REDUCAO
    platform::DBEdit* DBEditObsBase = nullptr;   // IMPRIME_OBS_BASE_CALCULO_ICMS
    platform::DBEdit* DBEditObsValor = nullptr;  // IMPRIME_OBS_VALOR_ICMS
    QPushButton* b_cst_obsicms = nullptr;
    platform::DBText* DBText20ObsCst = nullptr;  // DESC_CST_OBS_ICMS
    platform::DBEdit* Edt_AliquotaEstadoOrigem = nullptr; // ALIQUOTA_ESTADO_ORIGEM, "Alíquota Origem"
    platform::DBEdit* DBEdit45 = nullptr;        // DIFERENCIAL_ALIQUOTA
    QGroupBox* GBAproveitamentoCreditoICMSST = nullptr;    // "Aproveitamento de Crédito"
    platform::DBEdit* DbEdtBaseCalculoAproveitamentoICMSST = nullptr; // BASE_CALCULO_ICMS_ST
    platform::DBEdit* DbEdtAliquotaAproveitamentoICMSST = nullptr;    // ALIQUOTA_ICMS_ST
    platform::DBEdit* DbEdtAliquotaRedAproveitamentoICMSST = nullptr; // ALIQUOTA_REDUCAO_ICMS_ST
    platform::DBEdit* DbEdtValorAproveitamentoICMSST = nullptr;  // VALOR_ICMS_ST
    QGroupBox* GBSemAproveitamentoCreditoICMSST = nullptr; // "Sem Aproveitamento de Crédito"
    platform::DBLookupComboBox* DBLCBFormatoICMSST = nullptr; // FORMATO_ICMS_ST_RETIDO over Q_FormatoICMSSTRetido
    platform::DBEdit* DbEdtBaseCalculoSAproveitamentoICMSST = nullptr; // BASE_CALCULO_ICMS_ST_RETIDO
    platform::DBEdit* DbEdtAliquotaSAproveitamentoICMSST = nullptr;    // ALIQUOTA_ICMS_ST_RETIDO
    platform::DBEdit* DbEdtAliquotaRedSAproveitamentoICMSST = nullptr; // ALIQUOTA_RED_ICMS_ST_RETIDO
    platform::DBEdit* DbEdtValorSAproveitamentoICMSST = nullptr; // VALOR_ICMS_ST_RETIDO
    QPushButton* b_STributaria = nullptr;
    QPushButton* SpeedButton11 = nullptr;
    QPushButton* b_sit_pis_cofins = nullptr;
    QPushButton* b_base_credito = nullptr;
    QPushButton* b_tipo_credito = nullptr;
    platform::DBEdit* DBEdit38 = nullptr;      // SITUACAO_TRIBUTARIA_IPI
    platform::DBText* DBText13 = nullptr;      // DESCRICAO_SITUACAO_IPI
    platform::DBEdit* DBEdit5 = nullptr;       // IPI
    platform::DBEdit* DBEdit47 = nullptr;      // BASE_CALCULO_IPI
    platform::DBEdit* DBEdit48 = nullptr;      // VALOR_IPI_NFE
    platform::DBCheckBox* chkLiberadoIPI = nullptr; // LIBERADO_VALOR_IPI_NFE1
    platform::DBEdit* DBEdit49 = nullptr;      // CODIGO_BASE_CREDITO
    platform::DBEdit* DBEdit50 = nullptr;      // CODIGO_TIPO_CREDITO
    platform::DBEdit* DBEdit51 = nullptr;      // SITUACAO_TRIBUTARIA_PIS
    platform::DBText* DBText16 = nullptr;      // DESCRICAO_SITUACAO_PIS_COFINS
    platform::DBText* DBText14 = nullptr;      // DESCRICAO_BASE_CREDITO
    platform::DBText* DBText15 = nullptr;      // DESCRICAO_TIPO_CREDITO
    platform::DBEdit* DBEdit55 = nullptr;      // CREDITO_PRESUMIDO_PIS_COFINS
    platform::DBEdit* DBEdit52 = nullptr;      // BASE_CALCULO_PIS
    platform::DBEdit* Edt_BaseCalculoCofins = nullptr; // BASE_CALCULO_COFINS
    platform::DBEdit* DBEdit53 = nullptr;      // ALIQUOTA_PERCENTUAL_PIS
    platform::DBEdit* DBEdit54 = nullptr;      // ALIQUOTA_PERCENTUAL_COFINS
    platform::DBEdit* DBEdit56 = nullptr;      // VALOR_PIS_NFE
    platform::DBEdit* DBEdit57 = nullptr;      // VALOR_COFINS_NFE
    platform::DBCheckBox* chkLiberadoPIS = nullptr;    // LIBERADO_VALOR_PIS_NFE1
    platform::DBCheckBox* chkLiberadoCOFINS = nullptr; // LIBERADO_VALOR_COFINS_NFE1
    platform::DBEdit* DBEdit58 = nullptr;      // BASE_CALCULO_ISS
    platform::DBEdit* DBEdit59 = nullptr;      // ALIQUOTA_ISS
    platform::DBEdit* DBEdit60 = nullptr;      // VALOR_ISS
    platform::DBCheckBox* chkLiberadoISS = nullptr; // LIBERADO_VALOR_ISS1
    platform::DBEdit* DBEditBaseIVA = nullptr;    // BASE_CALCULO_ICMS in the IVA layout
    platform::DBEdit* DBEditImpostoIVA = nullptr; // VALOR_ICMS_NFE in the IVA layout
    platform::DBEdit* DBEditRubro = nullptr;   // CODIGO_SITUACAO_TRIBUTARIA in the IVA layout
    QPushButton* B_Rubro = nullptr;
    platform::DBEdit* DBEditInciso = nullptr;  // IVA_INCISO
    platform::DBEdit* DBEditCasilla = nullptr; // IVA_CAIXA
    platform::DBEdit* DBEditAliquotaIVA = nullptr; // ICMS in the IVA layout
    platform::DBCheckBox* chkPossuiContribuicao = nullptr; // PREV_POSSUI_CONTRIBUICAO
    platform::DBCheckBox* chkLiberaRetencaoPrincipal = nullptr; // LIBERA_RETENCAO_PRINCIPAL
    platform::DBEdit* edtPrincipalRetApurada = nullptr;         // PREV_RETENCAO_PRINCIPAL
    platform::DBCheckBox* chkLiberaRetencaoAdicional = nullptr; // LIBERA_RETENCAO_ADICIONAL
    platform::DBEdit* edtAdicionalApurada = nullptr;            // PREV_RETENCAO_ADICIONAL
    QLabel* lblPrevProcessoPrincipal = nullptr;
    QLabel* lblPrevProcessoAdicional = nullptr;
    QPushButton* btnProcessos = nullptr;       // the processes' window
    QPushButton* btnRegrasImposto = nullptr;   // the tax rules' view

    // ---- "Estoque"
    QGroupBox* GroupBox2 = nullptr;
    platform::DBCheckBox* cbIcms = nullptr;    // "ICMS (-)"
    platform::DBCheckBox* cbIpi = nullptr;     // "IPI (-)"
    platform::DBCheckBox* cbPis = nullptr;     // "PIS (-)"
    platform::DBCheckBox* cbCofins = nullptr;  // "COFINS (-)"
    platform::DBCheckBox* CBICMSST = nullptr;  // "ICMS ST (+)"
    platform::DBCheckBox* cbxDifAliquota = nullptr; // "DIF (+)"
    platform::DBCheckBox* cbNaoConsideraDesconto = nullptr; // NAO_CONSIDERA_DESCONTO, "Não Considerar Desconto nos Impostos"
    QLabel* Label10 = nullptr;                 // "Custo Médio Unitário"
    platform::DBEdit* DBEdit10 = nullptr;      // VALOR_UNITARIO, never editable

    // ---- the lower tabs
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet2 = nullptr;              // "Distribuição Financeira"
    platform::DBGrid* DBGrid1 = nullptr;       // the distribution lines
    QPushButton* b_add_obj_custo_empenho = nullptr;
    QPushButton* b_modify_obj_custo_empenho = nullptr;
    QPushButton* b_exc_obj_custo_empenho = nullptr;
    QPushButton* btnDespesa = nullptr;
    QAction* Despesa1 = nullptr; // the distribution grid's menu: "Despesa", clicking btnDespesa
    QWidget* Panel5 = nullptr;                 // the apportionment table, under the unified chart
    QLineEdit* Edit2 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QWidget* TabLoteValidade = nullptr;        // "Lote Validade"
    platform::DBGrid* DBGrid2 = nullptr;       // the batches
    QPushButton* b_AdicionaLote = nullptr;
    QPushButton* b_ModificaLote = nullptr;
    QPushButton* b_ExcluiLote = nullptr;
    QWidget* TabSheet1 = nullptr;              // "Patrimônio"
    QTabWidget* pcPatrimonio = nullptr;
    QWidget* tsSeriePlaca = nullptr;
    QWidget* TabSheet4 = nullptr;              // "Depreciação"
    QWidget* TabSheet5 = nullptr;              // "Localização"
    QTabWidget* PageControl3 = nullptr;
    QWidget* TabSheet9 = nullptr;              // "Objeto Custo"
    QWidget* TabSheet8 = nullptr;              // "Geral"
    QWidget* tsCiap = nullptr;                 // "CIAP"
    QWidget* TabSheet6 = nullptr;              // "Complemento"
    QWidget* TabSheet7 = nullptr;              // "Agregado"
    QWidget* PnlPatrimonioGeral = nullptr;
    QWidget* PnlPatrimonioDepreciacao = nullptr;
    QWidget* PnlPatrimonioCiap = nullptr;
    QWidget* PnlLocalizacaoObjetoGeral = nullptr;
    platform::DBEdit* DBEdit34 = nullptr;      // CODIGO_BEM_INICIAL
    platform::DBEdit* DBEdit29 = nullptr;      // CODIGO_BEM
    QPushButton* SpeedButton8 = nullptr;
    platform::DBEdit* DBEdit21 = nullptr;      // DESCRICAO_BEM
    QLabel* Label43 = nullptr;                 // "Acumulada"
    platform::DBEdit* DBEdit32 = nullptr;      // VALOR_DEPRECIACAO_ACUMULADA
    platform::DBEdit* DBEdit27 = nullptr;      // VIDA_UTIL_BEM
    platform::DBEdit* DBEdit31 = nullptr;      // TAXA_DEPRECIACAO_BEM
    platform::DBEdit* DBEdit23 = nullptr;      // CODIGO_OBJETO_CUSTO_BEM
    QPushButton* SpeedButton7 = nullptr;
    platform::DBCheckBox* cbGerarCIAP = nullptr; // GERAR_CIAP_BEM, "Gerar CIAP"
    platform::DBGrid* DBGridLocalizacao = nullptr; // the locations' cost objects
    QMenu* PopupLocalizacao = nullptr;
    QAction* MenuItem1 = nullptr;              // "Adiciona"
    QAction* MenuItem2 = nullptr;              // "Exclui"
    platform::DBGrid* DBGridSeriePlaca = nullptr;
    QWidget* TS_Importacao = nullptr;          // "Importação"
    QTabWidget* PageControl2 = nullptr;
    platform::DBGrid* DBGridAdicao = nullptr;
    QPushButton* b_AdicionaAdicao = nullptr;
    QPushButton* b_ModificaAdicao = nullptr;
    // The DIFAL tab (DifalItemJanela.cpp): its inputs, its four results and "Calcular".
    platform::DBEdit* edtDifaBaseCalcUFTermino = nullptr;     // DIFAL_BASE_ICMS_DESTINO
    platform::DBEdit* edtDifaAliquotaUFDestino = nullptr;     // DIFAL_ALIQUOTA_ICMS_DESTINO
    platform::DBEdit* edtDifaPercentualPartilha = nullptr;    // DIFAL_PERCENTUAL_PARTILHA
    platform::DBEdit* edtAliquotaReducaoUfDest = nullptr;     // DIFAL_ALIQUOTA_REDUCAO_DESTINO
    platform::DBEdit* edtDifaAliquotaInterEstadual = nullptr; // DIFAL_ALIQUOTA_INTERESTADUAL
    platform::DBEdit* edtDifaValorICMSInicio = nullptr;       // DIFAL_VALOR_ICMS_INICIO
    platform::DBEdit* edtDifaValorICMSDestino = nullptr;      // DIFAL_VALOR_ICMS_DESTINO
    platform::DBEdit* edtDifaPercentualPobreza = nullptr;     // DIFAL_PERCENTUAL_POBREZA
    platform::DBEdit* edtDifaValorCombatePobreza = nullptr;   // DIFAL_VALOR_COMBATE_POBREZA
    QPushButton* btnCalculoDifal = nullptr;                   // "Calcular"
    // The DIFAL split on the row being edited (false: not edited), and "Calcular": nothing on a note
    // no edit may change, else the split and the injunction's PIS/COFINS refresh.
    bool calculaDifalPartilha();
    // The rate differential: its base and value by the form of calculation; on the row being
    // edited of an open note with its material, fiscal class, CFOP and ICMS situation.
    void calculaDiferencialAliquota();
    void recalculaDifalItem();
    // The rate-differential group's own controls (DifalItemJanela.cpp): the internal rate, the
    // differential's base with the box that lets it be typed, its value (never typed).
    platform::DBEdit* DBEdit37 = nullptr;                     // ALIQUOTA_ICMS_INTERNO, "Aliq. ICMS Interno"
    platform::DBEdit* DBEditBASEDIFERENCIAL = nullptr;        // BASE_DIFERENCIAL_ALIQUOTA, "Base Cálculo"
    platform::DBCheckBox* CKLIBERABASEDIF = nullptr;          // LIBERA_BASE_DIF_ALIQUOTA
    platform::DBEdit* Edt_ValorDiferencialAliquota = nullptr; // VALOR_DIFERENCIAL_ALIQUOTA, "Valor Dif. Alíquota"
    // The internal rate kept on entering; on leaving, a changed rate gives the rate difference
    // again, then the item's differential.
    void DBEdit37Enter();
    void DBEdit37Exit();
    // The base left: the rate difference, then the item's differential, changed or not.
    void DBEditBASEDIFERENCIALExit();
    // The base's box on the row being edited: unchecked, the differential computed at once (while
    // the base's edit can take the focus); the base's edit then typed (checked) or read-only.
    void CKLIBERABASEDIFClick();
    // The DIFAL tab shown: its destination base takes the focus.
    void tbDifalShow();
    // The poverty fund left: the injunction's PIS/COFINS refresh, as after "Calcular".
    void edtDifaValorCombatePobrezaExit();
    // The social-security withholding (RetencaoItemJanela.cpp): the procedure's retentions written
    // while the row is edited, unless released, then the unrounded totals.
    void CalculaRetencaoPrevidencia();
    void TotalizaRetencaoPrevidencia();
    // The tax type's exit: its description and rates (the CPRB rate for a supplier on gross
    // revenue), the empty bases at 0, the retentions; a type not valid for the category is warned.
    void edtTipoImpostoExit();
    // The withholding box's click while the row is edited: nothing on a closed note; the base
    // proposed when it is 0; the release boxes enabled with the box.
    void chkPossuiContribuicaoClick();
    // The rest of the "Previdência" tab (RetencaoItemJanela.cpp): its controls (MontaAbaPrevidencia
    // builds the whole tab); the tax-type lookup over the types valid for the note's category, the
    // service-type lookup and exit; the tab's controls switched with the box (HabilitaCamposPrevidencia:
    // lookups, labels and edits; the typed bases and values white and writable when on, grey and
    // read-only when off); the rates editable only when the tax type allows other rates
    // (tbPrevidenciaShow); the processes of one kind (0 principal "P", 1 additional "A") opened
    // after the item's normal save, a refusal keeping them closed, their total stored in the field.
    void MontaAbaPrevidencia(platform::Area& aba, platform::DataSource* fonte);
    void btnTipoImpostoClick();
    void btnTipoServicoClick();
    void edtTipoServicoExit();
    void HabilitaCamposPrevidencia(bool liga);
    void tbPrevidenciaShow();
    static QString TipoProcessoPrevidencia(int tipo);
    void AbreProcessosPrevidencia(int tipo, const char* campo);
    void lblPrevProcessoPrincipalClick();
    void lblPrevProcessoAdicionalClick();
    // The processes' window the slot makes: the kind, the company and the item the last
    // AbreProcessosPrevidencia asked for.
    struct PedidoProcessos {
        QString tipo;
        double empresa = 0, sequencialItem = 0;
    };
    const PedidoProcessos& ProcessosPedidos() const { return processosPedidos_; }
    platform::DBEdit* edtTipoImposto = nullptr;     // CODIGO_TIPO_IMPOSTO, "Tipo Imposto"
    QPushButton* btnTipoImposto = nullptr;
    platform::DBText* txtTipoImposto = nullptr;     // DESCRICAO_TIPO_IMPOSTO
    platform::DBEdit* edtTipoServico = nullptr;     // CODIGO_TIPO_SERVICO, "Tipo Serviço"
    QPushButton* btnTipoServico = nullptr;
    platform::DBText* txtTipoServico = nullptr;     // DESCRICAO_TIPO_SERVICO
    QWidget* pnlPrevClient = nullptr;
    QTabWidget* pcPrevidencia = nullptr;
    QWidget* tbPrincipal = nullptr;                 // "Retenção Principal"
    QWidget* tbAdicional = nullptr;                 // "Retenção Adicional"
    QWidget* pnlTotalPrev = nullptr;
    platform::DBEdit* edtPrevBaseCalculo = nullptr; // PREV_BASE_CALCULO
    platform::DBEdit* edtPrincipalAliq = nullptr;   // PREV_ALIQUOTA
    platform::DBEdit* edtPrincipalSub = nullptr;    // PREV_RETENCAO_SUBCONTRATADO
    platform::DBEdit* edtPrincipalRetido = nullptr; // PREV_VALOR_PROCESSO_PRINCIPAL
    platform::DBEdit* edtPrincipalTotal = nullptr;  // PREV_TOTAL_PRINCIPAL
    platform::DBEdit* edt15Anos = nullptr;          // PREV_BASE_15_ANOS
    platform::DBEdit* edt20anos = nullptr;          // PREV_BASE_20_ANOS
    platform::DBEdit* edt25Anos = nullptr;          // PREV_BASE_25_ANOS
    platform::DBEdit* edtAliq15Anos = nullptr;      // PREV_ALIQUOTA_15_ANOS
    platform::DBEdit* edtAliq20Anos = nullptr;      // PREV_ALIQUOTA_20_ANOS
    platform::DBEdit* edtAliq25Anos = nullptr;      // PREV_ALIQUOTA_25_ANOS
    platform::DBEdit* edtValorProcessoAdicional = nullptr; // PREV_VALOR_PROCESSO_ADICIONAL
    platform::DBEdit* edtAdicionalTotal = nullptr;  // PREV_TOTAL_ADICIONAL
    platform::DBEdit* edtTotalGeralPrevidencia = nullptr; // PREV_TOTAL_GERAL, "Total Retenção"
    void btnCalculoDifalClick();

    // ---- the batches (LoteItem.cpp)
    void MontaLotes(platform::Area& botoes); // the total's labels, the buttons, PopupMenu3, the grid's events
    // "Adiciona": the item stored by its normal save, the product lookup (the material and the word
    // bound), a row of quantity 0 stored at once, then the quantity column.
    void b_AdicionaLoteClick();
    void b_ModificaLoteClick();
    // "Exclui": after the question, the row deleted in a unit of its own and the total read again.
    void b_ExcluiLoteClick();
    void DBGrid2ColExit(int coluna);
    LinhaLote LinhaLoteAtual() const;
    // The row checks (LoteValidadeItem's); the after-post writes the row in its own unit and warns
    // when the total passes the item's stock quantity, the batch kept.
    void Q_LoteValidadeBeforePost();
    void Q_LoteValidadeAfterPost();
    void ReabreTotalLote();
    QLabel* DBText2 = nullptr;       // "Total do Lote", format "###,###,##0.000"
    QLabel* DBText4 = nullptr;       // the item's unit code

    // ---- the CIAP instalments (CiapItem.cpp)
    void MontaCiap(platform::Area& painel, platform::Area& pagina); // the panel's edits, the grid, the handlers
    // The instalments against the count and the credit (the sum and the credit rounded to 4 places
    // by the database): true without asset control, for operation "R" or without "Gerar CIAP".
    bool validaSomaParcelaCIAPBem();
    // The item's instalments deleted on the caller's connection, in the caller's unit.
    void excluirCiapItem(double sequencialItemEntrada);
    // A credit not below the unit price refused with its message; then the item's normal save.
    void validaCiapEGravaItem();
    void cbGerarCIAPClick();
    void DBValorCreditoExit();
    void cbNumeroParcelaChange();
    void cbNumeroParcelaExit();
    // "Gerar Parcelas": the count and the credit demanded, the item stored, the database's
    // instalments in a unit of their own, the item stored again.
    void bGerarParcelasClick();
    QString OperacaoCiap() const;
    void ReabreCiap();
    void MostraCamposCiap(bool credito, bool contagem);
    void ApagaCiapPendente(); // inside the item's save (OnCommit): the instalments of a cleared "Gerar CIAP"
    QVariant ciapApagar_;     // the item whose instalments that save deletes (Null: none)
    platform::DBEdit* DBValorCredito = nullptr;       // VALOR_BASE_CIAP_BEM, "Valor ICMS Unitário"
    QComboBox* cbNumeroParcela = nullptr;             // "Número Parcela(s)": blank, "1" to "48"
    QLineEdit* edtValorParcela = nullptr;             // "Valor Parcela", 3 decimals
    platform::DBEdit* dbeValorOriginalCiap = nullptr; // VALOR_ORIGINAL_CIAP_BEM
    QPushButton* bGerarParcelas = nullptr;            // "Gerar Parcelas"
    platform::DataSource* DS_CiapBem = nullptr;
    platform::DBGrid* cxgCiap = nullptr;              // the instalments

    // ---- the existing asset, the apportionment table and the code row (BemExistenteItem.cpp)
    void MontaBemExistente(); // the handlers; F3 in the asset's code and the table's code clicks their lookups
    // The assets not written off; a chosen code written to CODIGO_BEM of the row being edited and its exit run.
    void SpeedButton8Click();
    // An asset's code: the row being edited takes the asset's columns as the asset holds them (Null
    // included); a code without an asset changes nothing.
    void DBEdit29Exit();
    // The active cost objects; a chosen one written to CODIGO_OBJETO_CUSTO_BEM and the edit's exit run.
    void SpeedButton7Click();
    // The location's description (DESC_LOCAL, Null when the location is missing).
    void DBEdit28Exit();
    // The apportionment table's description beside its code (empty when there is none).
    void Edit2Exit();
    // "Aplicar": a code that is not a number refused before anything is stored; the question; the
    // item's normal save, whose unit writes the table's distribution lines after the item (Yes).
    void SpeedButton2Click();
    // The code row: the remittance note shown only where the detail records remittance returns,
    // each panel starting where the one it follows ends.
    void PosicionaPaineisCodigo();
    QLabel* Label29 = nullptr; // the apportionment table's description

    // ---- the fixed asset (PatrimonioJanelaItem.cpp)
    // The "Patrimônio" tab: the code row, the general panel, the series and plates, depreciation,
    // location, CIAP, complement and added-to pages, their lookups and handlers.
    void MontaPatrimonio(platform::FormBuilder& ui, platform::Area& corpo);
    // The item post's asset step, in the post's unit: a new item's assets made (GerarBem), an
    // edited item's asset rewritten (atualizaDadosBemPatrimonio); the row's values in `item`.
    void BemPatrimonioNaPostagem(QVariantMap& item, bool inserindo);
    // Always true. The initial code taken by another asset is replaced by the next free one, read
    // under the numbering's lock; the unit list is read again, also when a step fails.
    bool GerarBem(QVariantMap& item);
    void atualizaDadosBemPatrimonio(const QVariantMap& item);
    // VALOR_BASE_DEPRECIACAO_BEM recomputed unless it is set and every before/after pair holds.
    void Base_Depreciacao_Bem();
    void pcPatrimonioChange();
    void DBEdit34Enter();
    void DBEdit34Exit();
    void DBEdit22Exit();
    void DBEdit25Exit();
    void DBEdit24Exit();
    void DBEdit35Exit();
    // The lookups of the category, brand, model, location, responsible and added-to asset.
    void SpeedButton3Click();
    void B_MarcaClick();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton9Click();
    // The locations' rows: "Adiciona" and "Exclui" (the item stored first), the footer's check.
    void b_AdicionaHistoricoClick();
    void b_ExcluiHistoricoClick();
    void ConfereSomaLocalizacao();
    void ReabreSeriePlaca();
    QString codBemNew() const { return estado_.codBem.novo.toString(); }
    platform::DBEdit* DBEdit22 = nullptr;      // ID_CATEGORIA_BEM, "Categoria do Bem"
    platform::DBEdit* DBEdit25 = nullptr;      // CODIGO_MARCA_BEM, "Marca"
    platform::DBEdit* DBEdit24 = nullptr;      // CODIGO_MODELO_BEM, "Modelo"
    platform::DBEdit* DBEdit28 = nullptr;      // ID_LOCAL_BEM, "Local"
    platform::DBEdit* DBEdit33 = nullptr;      // RESPONSAVEL_BEM, "Responsável"
    platform::DBEdit* DBEdit35 = nullptr;      // CODIGO_AGREGADO, "Bem a ser Agregado"
    platform::DBMemo* DBMemo2 = nullptr;       // COMPLEMENTO_BEM
    platform::DBMemo* DBMemo3 = nullptr;       // OBSERVACAO_LOCAL_BEM, "Observações"
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* B_Marca = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
    QPushButton* SpeedButton9 = nullptr;
    QPushButton* b_AdicionaHistorico = nullptr; // "Adiciona"
    QPushButton* b_ExcluiHistorico = nullptr;   // "Exclui"
    QWidget* PnlPatrimonioCodigo = nullptr;     // the code row

protected:
    void FormShow() override;
    // "&Grava": the totals, the note's distribution total, the retention's tax and service types
    // demanded, then the base's save and close.
    void B_GravaClick() override;
    // "&Novo": the base's save and new row; the stock room, the material code and its lookup open.
    void B_NovoClick() override;
    // Exit: a note only seen (Save off) drops what was typed and closes without the question.
    void B_SairClick() override;
    // The close's checks in their order (FechamentoItem.h): CIAP, the locations against the purchase
    // quantity, the batches' total, then "Dados alterados. Deseja gravar o registro?".
    void closeEvent(QCloseEvent* evento) override;
    // F3 in the material code clicks its lookup while the button is enabled; a key released in
    // the unit combo runs the purchase quantity's exit.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // The opening's steps.
    void LeEstadoDoItem();          // the before/after pairs and the tax type
    void AplicaHabilitacao();       // the enabling by the note's situation and import
    void AplicaLayoutPais();        // the country layout
    void AplicaItemSemValor();      // the category without stock, orders or bulletin
    void AplicaCodigoEFoco();       // the material code and the first focus
    void AplicaAbasInferiores();    // the distribution, batch, asset and import tabs
    void AplicaModificaLote();      // the batch modify statement by origin
    void AplicaPatrimonio();        // the asset page by the category's operation
    void AplicaQuantidadeEstoque(bool possuiItensBoletim); // the stock quantity shown or typed
    void ReabreDoItem();            // the item's datasets

    // Call points that later work fills.
    bool FormClose();
    MaterialLido LeMaterial(const QVariant& codigo);
    bool AplicaCargaMaterial(); // false: refused, the focus on the code
    bool AplicaRegrasAutomaticas(); // the automatic entry tax rules (ImpostoAutomaticoJanelaItem.cpp): false ends the exit
    // The assets' cost objects from their locations, inside the item's save (OnCommit).
    void GravaObjetosCustoBens();
    void MontaDistribuicao();       // the distribution's statements and events
    void Q_Objeto_Custo_EmpenhoAfterInsert();
    void Q_Objeto_Custo_EmpenhoBeforePost();
    void LiberaDespesaViagem();     // inside the line delete's unit
    void HabilitaMaterialPelasLinhas(); // the material code and its lookup open exactly without lines
    // The active cost objects' lookup: the chosen code (Null: none).
    QVariant PesquisaObjetoCustoAtivo();
    bool EditandoBem() const; // the item row in edit or insert
    // The apportionment table the item's next save applies in its unit (none: nothing pending).
    void AplicaRateioPendente();
    std::optional<qlonglong> rateioPendente_;
    QPointer<frame::TF_DetailGrid2> F_Objeto_Custo_;
    QVariant linhaExcluida_;
    // The lines given up by a cleared direct application: deleted by the item's next save, in its
    // unit (none: nothing pending).
    void ApagaDistribuicaoPendente();
    struct ChaveDistribuicao {
        QVariant nota, material, almoxarifado;
    };
    std::optional<ChaveDistribuicao> distribuicaoApagada_;
    void ClicaCaixasLiberadas();    // every released box repaints its edit (as changed by code)
    platform::DBCheckBox* CaixaDe(CaixaLiberada caixa) const;
    // The tax check a released box's handler asks for: the rate edits and the value edit's box and look.
    void AplicaChecagemLiberado(ResultadoLiberado::Checagem checagem);
    platform::DBEdit* CampoLiberadoDe(CaixaLiberada caixa) const;
    void AtualizaImpostosAbertura() {} // the situations' exits, DIFAL, social security, exemption (their work)
    // The rate differential in the situation run, over the ICMS base it computed.
    void recalculaDifalItem(ValoresItem& v);
    // Whether the automatic entry taxes apply, with the rules button and the lock
    // (ImpostoAutomaticoJanelaItem.cpp).
    void VerificaImpostoEntradaAutomatico();
    // The PIS/COFINS bases less the highlighted ICMS and the poverty fund under the supplier's injunction.
    void deduzBasePisCofinsLiminar(ValoresItem& v, platform::Currency mercadoria, platform::Currency despesas,
                                   platform::Currency desconto, platform::Currency frete);
    // The form of calculation (`consultada`: looked up, to be written back), the differential over
    // an ICMS base, whether the row's differential is recomputed.
    QString FormaDifalDoItem(bool& consultada);
    void DiferencialAliquotaSobre(const QVariant& baseIcms);
    bool RecalculaDifalNoItem() const;
    void MontaAbaDifal(platform::Area& aba, platform::DataSource* fonte);
    // The group "Diferencial de Alíquota" of the ICMS tab, its controls and their handlers.
    void MontaGrupoDiferencial(platform::Area& icms, platform::DataSource* fonte, const platform::Place& lugar);
    // The base's edit in the look of its box (typed or read-only).
    void PintaBaseDiferencial();
    // The opening's last step for the differential: its value closed, the rate difference again
    // and "DIF (+)".
    void AbreDiferencialAliquota();
    // The PIS/COFINS bases again under the supplier's injunction when the item has a highlighted ICMS.
    void AtualizaLiminarDifal();
    // A stock-credit box set by the situations: its click runs only when its state changes.
    void MarcaCaixaCredito(platform::DBCheckBox* caixa, bool marcada);
    // The unit cost over the complement chain with the row as it will be (`sobre`: columns about
    // to be written), every read done before anything is written; and its writing.
    // custoImportacao: each row costed as the oldest XML import costs it.
    double CalculaValorUnitario(const std::map<QString, QVariant>& sobre, bool custoImportacao = false);
    void GravaValorUnitario(double valorUnitario);
    void ClicaCaixaCredito(platform::DBCheckBox* caixa, const char* coluna);
    ValoresItem LeValoresItem() const;
    void GravaValoresItem(const ValoresItem& antes, const ValoresItem& depois);
    void AplicaControlesSituacao(const ControlesSituacao& k);
    // verifica_situacao's run itself: its reads, its computation and its writes.
    void ExecutaSituacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis_cofins,
                         const AtualizacoesSituacao& atualizacoes);

    platform::Query& nota() const;
    QVariant valorNota(const char* campo) const;
    QVariant valorItem(const char* campo) const;
    bool itemNovo() const;
    int codigoPaisEmpresa() const;
    void colocaCampo(const char* campo, const QVariant& valor);

    ItensNotaEntrada& detalhe_;
    EstadoItemEntrada estado_;
    // Set while the situation run sets the boxes: their clicks leave the unit cost to the run, which
    // read it before writing anything.
    bool custoPelaSituacao_ = false;
    int situacaoEmCurso_ = 0;           // verifica_situacao runs under way (nested ones counted)
    bool destacadoPendente_ = false;    // the ICMS value changed during them
    bool ajustando_ = false;
    PedidoProcessos processosPedidos_;
    bool previdenciaLigada_ = false; // the tab's lookups and "Detalhes" labels answer their clicks
    // The tab's state at the opening: switched with the box, unless the note is only seen.
    void AbrePrevidencia(bool travada, bool rotulosProcesso);
    bool abrindo_ = false; // the opening sets the pages: no tab change of the user
    QList<platform::GridColumn> colunasLote_; // DBGrid2's columns as declared

    QList<platform::GridColumn> colunasDistribuicao_; // DBGrid1's, the grid forgetting those it hides

    // The automatic entry taxes (ImpostoAutomaticoJanelaItem.cpp): the tax controls locked,
    // cleared and painted by their table; the three rules applied on material entry.
public:
    void BloqueiaCamposImpostos();
    void LimpaCamposImpostos();
    void PintaCamposImpostos(const QColor& cor);
    bool ImpostoEntradaAutomatico() const { return estado_.impostoEntradaAutomatico; }
    QDate DataImpostoEntradaAutomatico() const { return vDataImpostoEntradaAutomatico_; }
private:
    QDate vDataImpostoEntradaAutomatico_;
    // Set while the rules are written: the released boxes the fields' exits reset ask for the
    // state again, which the application has just read; their lock would close the fields the
    // rules leave open.
    bool aplicandoRegras_ = false;
    // One found rule written into the item through its fields' handlers; the controls it locks.
    QList<QWidget*> AplicaRegraAutomatica(const TabelaRegra& tabela, const QVariantList& valores);
    qint64 EntidadeParticipante() const;

    // The import tab (ImportacaoJanelaItem.cpp): the declaration, its values and the
    // intermediary as item columns; the clearance state, exporter and intermediary with their
    // lookups (an unknown code clears the name, keeps the code and says nothing); the additions
    // opened through their slot after the item's normal save.
public:
    QWidget* TabSheet3 = nullptr;                        // "Declaração de Importação"
    QWidget* TabSheet11 = nullptr;                       // "Valores"
    QWidget* TS_Geral = nullptr;                         // "Intermediador"
    QWidget* TS_Adicao = nullptr;                        // "Adição"
    platform::DBRadioGroup* cxDBRadioGroup2 = nullptr;   // TIPO_DI
    platform::DBEdit* DBEdit62 = nullptr;                // NUMERO_DI
    platform::DBEdit* DBEdit63 = nullptr;                // NUMERO_ACDRAW
    platform::DBDateEdit* cxDBDateEdit1 = nullptr;       // DATA_REGISTRO_DI
    platform::DBEdit* DBEdit66 = nullptr;                // UF_DESEMBARACO
    QPushButton* B_UF_Desembaracao = nullptr;
    platform::DBText* DBText17 = nullptr;                // the state's name
    platform::DBEdit* DBEdit67 = nullptr;                // LOCAL_DESEMBARACO
    platform::DBDateEdit* cxDBDateEdit2 = nullptr;       // DATA_DESEMBARACO
    platform::DBEdit* DBEdtExportador = nullptr;         // CODIGO_FORNECEDOR_EXPORTADOR
    QPushButton* B_exportador = nullptr;
    platform::DBText* DBTxtEsportador = nullptr;         // the exporter's name
    platform::DBEdit* DBEdit26 = nullptr;                // BASE_CALCULO_IMPORTACAO
    platform::DBEdit* DBEdit36 = nullptr;                // DESPESAS_ADUANEIRAS
    platform::DBEdit* DBEdit61 = nullptr;                // VALOR_IMPOSTO_IMPORTACAO
    platform::DBEdit* DBEdit64 = nullptr;                // IOF
    platform::DBRadioGroup* rgViaTransporteIntermediador = nullptr; // TPVIA_TRANSPORTE_INTERMEDIARIO
    QLabel* lbValorAdicionalRenovacao = nullptr;
    platform::DBEdit* DBEValorAdicionalRenovacao = nullptr;         // IMPORT_VALOR_ADICIONAL_RENOV
    platform::DBRadioGroup* rgTipoIntermediador = nullptr;          // IMPORT_TIPO_INTERMEDIADOR
    QLabel* lbIntermediador = nullptr;
    platform::DBEdit* DBIntermediador = nullptr;                    // IMPORT_ID_ENTIDADE_INTER
    QPushButton* b_Intermediador = nullptr;
    platform::DBText* DBTxtIntermediador = nullptr;                 // the intermediary's name
    QPushButton* b_ExcluiAdicao = nullptr;
    QMenu* PopupMenu6 = nullptr;
    void DBEdit66Exit();
    void B_UF_DesembaracaoClick();
    void B_exportadorClick();
    void DBEdtExportadorExit();
    void rgTipoIntermediadorClick();
    void rgViaTransporteIntermediadorClick();
    void b_IntermediadorClick();
    void DBIntermediadorExit();
    void SpeedButton12Click(); // add an addition
    void SpeedButton13Click(); // change it
    void SpeedButton14Click(); // delete it
    // The active supplier of that code: its name and entity; nullopt when there is none (the
    // exporter's and an addition's manufacturer's check).
    std::optional<std::pair<QString, QVariant>> FornecedorAtivo(const QString& codigo) const;
    // The active-supplier lookup of the exporter and the manufacturer: the chosen code, or null.
    QVariant PesquisaFornecedorAtivo();
private:
    void MontaImportacao(platform::FormBuilder& ui, platform::Area& importacao);
    // The intermediary and the renewal value shown for the stored choices (the opening's).
    void VisibilidadeImportacao();
    QPointer<QDialog> F_Adicao_; // the additions window, made once through its slot
    QDialog* JanelaAdicao();

    // The trip expenses and the remittance note (DespesaViagemItem.cpp): "Despesas Viagem" opens
    // the selection after the item's normal save; the remittance note typed or looked up among
    // the storage remittances to the note's supplier that carry the item's material.
public:
    QPushButton* btnNotaRemessa = nullptr;
    void btnDespesaClick();
    void btnNotaRemessaClick();
    void edtNotaRemessaExit();
    // The note's company and supplier, which the selection lists the expenses of.
    std::pair<QVariant, QVariant> EmpresaFornecedorDaNota() const;
private:
    void MontaDespesaViagem(platform::FormBuilder& ui);

    // The IVA tab's rubric (RubroItem.cpp): the situation typed or looked up, its name, the book
    // observation's box by the change of tax type, the ICMS base and value recomputed.
public:
    platform::DBText* DBText20 = nullptr; // the rubric's name
    void B_RubroClick();
    void DBEditRubroEnter();
    void DBEditRubroExit();
private:
    void MontaRubro(platform::FormBuilder& ui);
    QString sit_trib_Old, sit_trib_New;
};

} // namespace tulva::entry_notes::items
