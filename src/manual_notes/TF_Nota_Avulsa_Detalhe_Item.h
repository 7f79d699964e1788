#pragma once

#include "frame/TF_DetailGrid2.h"
#include "manual_notes/CalculoItemNotaAvulsa.h"
#include "manual_notes/ComplementoItemNotaAvulsa.h"
#include "manual_notes/SituacaoItemNotaAvulsa.h"

#include <QPointer>

class QLabel;
class QTabWidget;

namespace tulva::platform {
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DataSource;
class Params;
class Query;
class DBRadioGroup;
class Dataset;
class DBGrid;
class UpdateSql;
}

namespace tulva::manual_notes {

class TF_Nota_Avulsa_Detalhe;
class TF_Nota_Avulsa_Detalhe_item_exportacao;
class TF_NotaAvulsaDetalheItemExportacaoRemessa;

// "Detalhes Serviços": one item line of a manual note, entered or changed over the header's
// Q_Item_Servico (every control bound to DS_Item_Servico; the window owns no copy of the item).
// The header makes it once and opens it through NovoRegistro / AlteraRegistro; the save is the
// base's unit, the header's checks inside the post and its item commit (OnCommit) before the commit.
//
// The computations are CalculoItemNotaAvulsa's over the row and the window's state below: each
// exit reads the row into an ItemNotaAvulsa, runs the rule and writes the row back.
class TF_Nota_Avulsa_Detalhe_Item : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe* cabecalho);

    // The window's state the header reads while it checks an item.
    EstadoItemNotaAvulsa estado;
    int v_lancar_item_valor_total = 0, v_nota_complementar = 0, v_controle_patrimonial = 0;
    double nota_servico_eletronica = 0;
    QString operacao_controle_patrimonial, metodo_pis_cofins, v_operacao;
    QString old_produto, old_cfop, situacaoTributariaICMSAnterior;
    double vicmsDiferidoGrupoICMS = 0, V_aliquota_ICMS = 0;

    platform::DBRadioGroup* rgTipo = nullptr;
    platform::DBEdit* edtProduto = nullptr;
    platform::DBMemo* memoDescricao = nullptr;
    platform::DBEdit* edtQuantidade = nullptr;
    platform::DBEdit* edtPeso = nullptr;
    platform::DBEdit* edtValorUnitario = nullptr;
    platform::DBEdit* edtValorTotal = nullptr;
    platform::DBEdit* edtDescontoPercentual = nullptr;
    platform::DBEdit* edtDescontoValor = nullptr;
    platform::DBEdit* edtCfop = nullptr;
    platform::DBEdit* edtSituacaoTributaria = nullptr;
    platform::DBEdit* edtAliquotaIcms = nullptr;
    platform::DBEdit* edtReducaoIcms = nullptr;
    platform::DBEdit* edtIcmsDiferido = nullptr;
    platform::DBEdit* edtSituacaoIpi = nullptr;
    platform::DBEdit* edtAliquotaIpi = nullptr;
    platform::DBEdit* edtSituacaoPisCofins = nullptr;
    platform::DBEdit* edtAliquotaPis = nullptr;
    platform::DBEdit* edtAliquotaCofins = nullptr;
    platform::DBEdit* edtBaseIcms = nullptr;
    platform::DBEdit* edtValorIcms = nullptr;
    platform::DBEdit* edtValorIpi = nullptr;
    platform::DBEdit* edtAliquotaDesoneracao = nullptr;
    platform::DBEdit* edtValorDesoneracao = nullptr;
    platform::DBRadioGroup* rgModalidadeSt = nullptr;
    platform::DBEdit* edtAliquotaSt = nullptr;
    platform::DBEdit* edtReducaoSt = nullptr;
    QWidget* tsICMSST = nullptr;
    platform::DBEdit* edtIss = nullptr;
    QPushButton* btnCalcularDifal = nullptr;

    platform::DBEdit* edtCfopComplemento = nullptr;
    platform::DBEdit* edtSituacaoTributariaComplemento = nullptr;
    platform::DBEdit* edtSituacaoIpiComplemento = nullptr;
    platform::DBEdit* edtSituacaoPisComplemento = nullptr;
    platform::DBEdit* edtSituacaoCofinsComplemento = nullptr;
    platform::DBEdit* edtRubro = nullptr;
    platform::DBEdit* edtAlmoxarifado = nullptr;
    // The complement page's ICMS relief fields and its "Base ICMS calculada com Pauta" (MODALIDADE_ICMS).
    platform::DBEdit* edtAliquotaDesoneracaoComplemento = nullptr;
    platform::DBEdit* edtValorDesoneracaoComplemento = nullptr;
    platform::DBEdit* edtBaseIcmsComplemento = nullptr;
    platform::DBEdit* edtReducaoStComplemento = nullptr;
    platform::DBRadioGroup* rgModalidadeIcmsComplemento = nullptr;
    QLabel* lblProduto = nullptr;
    // "Formato" of the retained ST: an empty first row, then the formats of the view.
    platform::DBLookupComboBox* cbFormatoStRetido = nullptr;
    platform::Query* Q_ICMSST = nullptr;
    platform::DataSource* DS_ICMSST = nullptr;

    // The lookup buttons, each clicked by F3 in its field.
    QPushButton* b_produto = nullptr;
    QPushButton* b_almoxarifado = nullptr;
    QPushButton* b_cfop = nullptr;
    QPushButton* b_cfopComplemento = nullptr;
    QPushButton* b_situacao = nullptr;
    QPushButton* b_situacaoComplemento = nullptr;
    QPushButton* b_situacaoIpi = nullptr;
    QPushButton* b_situacaoIpiComplemento = nullptr;
    QPushButton* b_situacaoPisCofins = nullptr;
    QPushButton* b_situacaoPisComplemento = nullptr;
    QPushButton* b_situacaoCofinsComplemento = nullptr;
    QPushButton* b_rubro = nullptr;

    // The items of the NF-e a complementary note references (read when the window opens).
    std::vector<ImpostosNotaComplemento> Q_ImpostosNotaComplemento;

    QTabWidget* PageControl = nullptr;
    QWidget* tsImpostos = nullptr;
    QWidget* TabSheetExport = nullptr;
    QWidget* tsPatrimonio = nullptr;
    QWidget* TabSheetComplemento = nullptr;
    QWidget* TabSheetNFSE = nullptr;
    QTabWidget* PageControlImpostos = nullptr;
    QWidget* tsDIFAL = nullptr;
    QWidget* tsDIFALComplemento = nullptr;
    platform::DBEdit* edtBaseDifal = nullptr; // "Base Calc. UF Término" of the regular page
    QWidget* tsPISCOFINS = nullptr;
    QTabWidget* pcImpostosComplemento = nullptr;
    QWidget* tsIVA = nullptr;

    // Recalculates the row: Valor_Unitario for a category entering totals, else Valor_Total.
    void Recalcula();
    void Valor_Total();
    void Valor_Unitario();
    void CalculaIss();
    // ValidaProdutoServico: the typed product (or service) exists; its message otherwise.
    bool ValidaProdutoServico();
    // The product's exit: description, unit and, for a new item, the ICMS group's taxes; for a
    // service the material's name, unit and classification.
    void edtProdutoExit();
    // "Tipo" changed by the user: the code field's caption and column follow, the product's
    // columns are cleared and the quantities zeroed.
    void rgTipoChange();
    // The lookups of product or service, nature, the situations and the stock location: a
    // chosen row is stored and the field's exit runs.
    void b_produtoClick();
    void b_cfopClick();
    void b_almoxarifadoClick();
    // The stock location's exit: its name among the company's locations that hold the material.
    void edtAlmoxarifadoExit();
    // Reopens Q_ICMSST (the ST situations open the page).
    void AbreFormatosStRetido();
    // The nature's exit (both tax pages): the nature of operation 'S' and the note's states.
    void edtCfopExit();
    // The ICMS situation's exit: description, deferral, the tax situations.
    void edtSituacaoTributariaExit();
    // The four tax situations read and applied (verifica_situacao).
    void verifica_situacao();
    // The IPI situation's exit (both pages): its description, then verifica_situacao.
    void edtSituacaoIpiExit();
    // "Rubro" of the IVA page: the ICMS situation, which must exist when typed.
    void edtRubroExit();
    // The relief: the direct rule (SUFRAMA, a public body, a group without the SEFAZ resolution)
    // or the ICMS group's benefit.
    void CalculaValorDesoneracao();
    void CalculaDesoneracaoBeneficio();
    // The relief benefit of the product's ICMS group for the customer's region, into the state.
    void CarregaIcmsDesonerado();
    // The regular page's PIS/COFINS situation: it must exist; COFINS takes the same code.
    void edtSituacaoPisCofinsExit();
    // The complement page's PIS and COFINS situations: their descriptions, then verifica_situacao.
    void edtSituacaoPisComplementoExit();
    void edtSituacaoCofinsComplementoExit();
    // The PIS/COFINS rule of the item's classification for the customer and nature (the setting
    // METODO_B, not on a complementary note): applied, or its message clears the PIS/COFINS
    // fields and aborts. Also run by the header's checks before an item is stored (naGravacao:
    // the refusal is raised for the save to show after its rollback).
    void parametros_pis_cofins_metodo_b(bool naGravacao = false);
    // A new item of a complementary note takes the taxes of the referenced NF-e's item of the
    // product (else of its first item), then the exits of the visible tax page run.
    void CopiaImpostosNotaReferenciada(const QString& codigoProduto);
    // "Calcular" of the DIFAL page: asked again when it holds values.
    void btnCalcularDifalClick();
    // The DIFAL tab of the visible tax page (the regular one first) for the item's nature; the
    // regular page's tab, shown, focuses its base when it can take the focus.
    void HabilitaAbaDifal();
    // The page "Exportação": "Drawnback" and, for a category of an indirect export or an export
    // lot, the item's references to entry notes (Q_ItemExportacao) and to shipments
    // (Q_ItemExportacaoSaida), each stored by its sub-window as soon as it is saved.
    platform::DBEdit* edtDrawnback = nullptr;
    QTabWidget* pcExportacao = nullptr;
    QWidget* tsNotaEntradaExportacao = nullptr;
    QWidget* tsNotaSaidaExportacao = nullptr;
    platform::Query* Q_ItemExportacao = nullptr;
    platform::Query* Q_ItemExportacaoSaida = nullptr;
    platform::UpdateSql* UPD_ItemExportacao = nullptr;
    platform::UpdateSql* UPD_ItemExportacaoSaida = nullptr;
    platform::DataSource* DS_ItemExportacao = nullptr;
    platform::DataSource* DS_ItemExportacaoSaida = nullptr;
    platform::DBGrid* grdExportacao = nullptr;
    platform::DBGrid* grdExportacaoSaida = nullptr;
    QPushButton* b_incluiExportacao = nullptr;
    QPushButton* b_alteraExportacao = nullptr;
    QPushButton* b_excluiExportacao = nullptr;
    QPushButton* b_incluiRemessa = nullptr;
    QPushButton* b_excluiRemessa = nullptr;
    QPushButton* b_alteraRemessa = nullptr;
    TF_Nota_Avulsa_Detalhe_item_exportacao* ItemExportacao = nullptr;
    TF_NotaAvulsaDetalheItemExportacaoRemessa* ItemExportacaoRemessa = nullptr;

    // At the opening: the page by the setting UTILIZA_EXPORTACAO and the category's SUB_OPERACAO
    // "EXP", its inner tabs by VENDA_EXPORTACAO_INDIRETA and VENDA_EXPORTACAO_LOTE.
    void ConfiguraAbaExportacao();
    // The inner tab's references read again for the item.
    void AbreExportacao();
    // While the references are in use: the stored references must export exactly the item's
    // quantity (its weight for "KG"); otherwise the message and false.
    bool ValidaQuantidadeExportada();
    // The material of the item's product (TULVA_VEN.PRODUTO), as the references keep it.
    QVariant MaterialDoItem() const;
    enum class Operacao { Inclui, Altera, Exclui };
    // A reference added, changed or deleted: the item saved first (and back in edit), then the
    // sub-window's record operation, then the references read again.
    void ReferenciaClick(bool remessa, Operacao operacao);

    // The page "Patrimônio": the assets the item moves ("Bens", Q_Bens over
    // TULVA_MAT.ITEM_NOTA_SERVICO_BEM, each link stored on its own), the write-off ("Baixa") and
    // the placement ("Localização") of the item row; its inner pages by the category's operation.
    QTabWidget* pcPatrimonio = nullptr;
    QWidget* tsBens = nullptr;
    QWidget* tsBaixa = nullptr;
    QWidget* tsLocalizacao = nullptr;
    platform::Query* Q_Bens = nullptr;
    platform::UpdateSql* UPD_Bens = nullptr;
    platform::DataSource* DS_Bens = nullptr;
    platform::DBGrid* grdBens = nullptr;
    QPushButton* b_incluiBem = nullptr;
    QPushButton* b_excluiBem = nullptr;
    platform::DBEdit* edtTipoBaixa = nullptr;
    platform::DBEdit* edtObjetoCusto = nullptr;
    platform::DBEdit* edtLocal = nullptr;
    platform::DBEdit* edtResponsavel = nullptr;
    QPushButton* b_tipoBaixa = nullptr;
    QPushButton* b_objetoCusto = nullptr;
    QPushButton* b_local = nullptr;
    QPushButton* b_responsavel = nullptr;

    // The item's asset links read again.
    void AbreBens();
    // "Inclui Adiantamento": the item saved (and back in edit), at most its quantity of assets, an
    // asset in service not yet linked chosen and its link stored at once.
    void b_incluiBemClick();
    // "Exclui Adiantamento": the current link deleted at once, after the question.
    void b_excluiBemClick();
    // The write-off type, cost object and place: their descriptions; the lookups of the four fields.
    void edtTipoBaixaExit();
    void edtObjetoCustoExit();
    void edtLocalExit();
    void b_tipoBaixaClick();
    void b_objetoCustoClick();
    void b_localClick();
    void b_responsavelClick();
    // The assets linked to the item, as the header's item checks count them.
    int QuantidadeBens() const;

    // QUANTIDADE and PESO both 0: the line is given by its unit value or total alone.
    bool SemQuantidadeNemPeso() const;
    ItemNotaAvulsa LeItem() const;
    void GravaItem(const ItemNotaAvulsa& item);
    NotaDoItem Nota() const;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool FechaRegistro() override;
    void B_GravaClick() override;
    // "&Novo": the exported-quantity check, then the base's new row.
    void B_NovoClick() override;
    // The base save, then, for a stored item, the header's step after the unit's commit (outside
    // the unit: its failure does not undo the stored item).
    void Grava() override;

private:
    // The code field's caption and column by "Tipo".
    void AplicaTipo();
    // The service's exit: name, unit, NCM and classification of the material.
    void DefaultsDoServico();
    // One lookup on the frame's dialogs: TF_PesquisaGlobal (word search or not) or, with an
    // order column, TF_PesquisaGlobal5 in word search; the answer goes into the field and its exit runs.
    enum class Dialogo { Global, GlobalPalavra, Global5 };
    void Pesquisa(platform::DBEdit* caixa, const QString& sql, const platform::Params& parametros, int coluna, Dialogo dialogo,
                  const QString& ordem = {});
    // The situation and nature field of the page shown (regular or complement).
    platform::DBEdit* Visivel(platform::DBEdit* regular, platform::DBEdit* complemento) const;
    std::vector<std::pair<platform::DBEdit*, QPushButton*>> pesquisas_;
    // The product's exit for a product item: its data and, for a new item, its group's taxes.
    void DefaultsDoProduto();
    platform::Connection& banco() const;
    platform::Dataset& item() const;
    bool editando() const;
    TF_Nota_Avulsa_Detalhe* cabecalho_;
    std::vector<std::pair<CampoImposto, QWidget*>> controlesComplemento_;
    std::vector<QWidget*> calculadosComplemento_;
    std::vector<QWidget*> calculadosPisCofins_; // closed at every opening, opened by the situations
    QString ramo_;
    int casasMoeda_ = 2;
    bool exportacaoEmUso_ = false; // the page and its inner tabs shown
};

extern QPointer<TF_Nota_Avulsa_Detalhe_Item> F_Nota_Avulsa_Detalhe_Item;

} // namespace tulva::manual_notes
