#pragma once

#include "frame/TF_DetailGrid2.h"
#include "manual_notes/RegrasTitulosTributacao.h"

#include <QPointer>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QTabWidget;

namespace tulva::platform {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DataSource;
class Dataset;
class TNumEdit;
class Params;
class UpdateSql;
}

namespace tulva::manual_notes {

class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe_Container;
class TF_Nota_Avulsa_Detalhe_Desconto;
class TF_Nota_Avulsa_Detalhe_Tributacao;
class TF_Nota_Avulsa_Detalhe_Item;
struct NotaParaGravar;
struct SaidaCampo;

// What a tax line's checks read, in one statement: the nature (operation 'S') and its names, the
// note's and its company's states, whether the tax type is an outgoing one of the company's
// country.
struct LeituraLinhaTributacao {
    LinhaTributacao linha;
    QVariant nome, codigoNome; // the nature's name; its code, " - " and its name
};

// "Detalhes da Nota Fiscal de Saída Manual": the header window of a manual note. It has no
// dataset of its own for the header: its MainTable is the list's Q_Nota_Saida and every control
// is bound to DS_Nota_Saida. The list posts the row through its before-post rules, which read
// what this window shows (its panels, edits and category flags, NotaDoCabecalho).
//
// Saving is the base's unit (a transaction, or a savepoint inside an open one): the checks, the
// note's number reserved again for an insert, the row applied, a paper note marked issued, one
// commit. Closing for emission is one unit too: the divergence check, the situation, the save,
// the outside-system authorisation and the freight apportionment are committed together.
class TF_Nota_Avulsa_Detalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe(TF_Nota_Avulsa* lista);
    ~TF_Nota_Avulsa_Detalhe() override;

    // Window fields read by the list, the checks and the item window.
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    QString serie_inicial, especie_inicial;
    double nota_inicial = 0;
    double OldCategoria = 0, NewCategoria = 0;
    int valida_cfop = 0;
    double NOTA_SERVICO_ELETRONICA = 0, NFE_PRODUTOR_RURAL = 0, NFE_transferencia_icms = 0;
    int vObrigatorioTituloReceber = 0;
    int vCategoria = 0;

    platform::Query* Q_Parametros = nullptr;
    platform::Query* Q_ModalidadeFrete = nullptr;
    platform::Query* Q_UF = nullptr;
    platform::Query* Q_Divergencias = nullptr;
    platform::DataSource* DS_ModalidadeFrete = nullptr;
    platform::DataSource* DS_Divergencias = nullptr;
    platform::Query* Q_Titulo_Receber = nullptr;
    platform::DataSource* DS_Titulo_Receber = nullptr;
    platform::DBGrid* grdTitulos = nullptr;
    QPushButton* B_AdicionaTitulo = nullptr;
    QPushButton* B_ModificaTitulo = nullptr;
    QPushButton* B_ExcluiTitulo = nullptr;
    // The titles' pop-up: "A&diciona" (Insert), "M&odifica" (Enter), "E&xclui" (Ctrl+Del), each
    // pressing its button when enabled; the keys are the list's while it has the focus.
    QMenu* PopupTitulos = nullptr;
    platform::Query* Q_Tributacao = nullptr;
    platform::UpdateSql* UPD_Tributacao = nullptr;
    platform::DataSource* DS_Tributacao = nullptr;
    platform::DBGrid* grdTributacao = nullptr;
    QPushButton* B_AdicionaTributacao = nullptr;
    QPushButton* B_ModificaTributacao = nullptr;
    QPushButton* B_ExcluiTributacao = nullptr;
    QPushButton* B_Reprocessar = nullptr;
    // The tax lines' pop-up: "A&diciona" (Insert), "M&odifica" (Enter), "E&xclui" (Ctrl+Del) and
    // "&Reprocessar" (Alt+R), each taking its button's state when it pops up.
    QMenu* PopupTributacao = nullptr;
    platform::Query* Q_Desconto = nullptr; // TULVA_MAT.NOTA_SAIDA_DESCONTO of the note
    platform::UpdateSql* UPD_Desconto = nullptr;
    platform::DataSource* DS_Desconto = nullptr;
    platform::DBGrid* grdDescontos = nullptr;
    QMenu* PopupDesconto = nullptr;
    QAction* AdicionaDesconto1 = nullptr; // "Adi&ciona"
    QAction* ExcluiDesconto1 = nullptr;   // "Ex&clui"
    platform::Query* Q_NotaSaidaDocumentos = nullptr; // the documents the note references
    platform::DataSource* DS_NotaSaidaDocumentos = nullptr;
    platform::DBGrid* grdDocumentos = nullptr;
    QPushButton* B_AdicionaDocumento = nullptr;
    QPushButton* B_ExcluiDocumento = nullptr;
    // The note's items (TULVA_MAT.ITEM_NOTA_SERVICO), numbered in the note (CONTADOR), on the page
    // "Itens"; cached updates through Upd_Item_Servico.
    platform::Query* Q_Item_Servico = nullptr;
    platform::UpdateSql* Upd_Item_Servico = nullptr;
    platform::DataSource* DS_Item_Servico = nullptr;
    platform::DBGrid* grdItens = nullptr;
    QPushButton* B_AdicionaItem = nullptr; // "&Adiciona", hint "Adiciona Item"
    QPushButton* B_ModificaItem = nullptr; // "&Modifica", hint "Modifica Item"
    QPushButton* B_ExcluiItem = nullptr; // "&Exclui", hint "Exclui Item"
    // Set when an item was posted in the item window, cleared when the window opens.
    bool gravou = false;
    // The item window, made with the header.
    QPointer<TF_Nota_Avulsa_Detalhe_Item> Item;
    // "&Adiciona" and "&Modifica" (and the grid's double click): the note saved and kept in edit,
    // the products total handed to the item window, its commit hook set for this one add or change.
    void ItensClick(QPushButton* botao);
    // The checks before an item is stored (ChecaItem over what one statement reads), refused with
    // the item window's page and control.
    void AntesDeGravarItem(platform::Dataset& item);
    void PadroesNovoItem(platform::Dataset& item);
    static const QStringList& ColunasItem();
    static const QStringList& ParametrosItem();
    // The items' pop-up: "&Adiciona" (Insert), "&Modifica" (Alt+Enter), "&Exclui" (Ctrl+Del),
    // each pressing its button when enabled.
    QMenu* PopupItens = nullptr;
    // The note's items read again: their display formats, the category locked while there are
    // items, the buttons by the note's situation (AtivaDesativaTela).
    void AbreItens();
    // "&Exclui" of the items: the note saved and kept in edit; after "Deseja excluir registro?",
    // the item, its export references, the discounts shared again and the note's totals in one
    // unit; the tax lines generated again after it.
    void B_ExcluiItemClick();
    // The header's commit of a stored item: the discounts shared over the items again, the items
    // read again, the note's totals, the tax lines generated again (reprocessing).
    void ComitaItem();
    // After a stored item's unit is committed: a Brazilian company's note makes its tax lines
    // again (without reprocessing); a failing generation is reported and the item stays stored.
    void AposGravarItem();
    // TULVA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO for the note.
    void RateiaDesconto();
    // The note's totals from its items (CalculoItemNotaAvulsa's Calcula_Valores) written to the
    // note's row, which keeps them for its next save.
    void Calcula_Valores();
    // The note's accessory expenses left: the discounts shared again, the tax lines and totals.
    void edtDespesasExit();
    platform::Query* Q_Container = nullptr;
    platform::UpdateSql* UPD_Container = nullptr;
    platform::DataSource* DS_Container = nullptr;
    platform::DBGrid* grdContainer = nullptr;
    QPushButton* B_AdicionaContainer = nullptr;
    QPushButton* B_ModificaContainer = nullptr;
    QPushButton* B_ExcluiContainer = nullptr;

    QPushButton* b_conferir_nota = nullptr;
    QPushButton* B_Cancela = nullptr;
    QAction* Fechar1 = nullptr;

    QWidget* pnlTopo = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TS_Corpo = nullptr;
    QWidget* TS_Transporte = nullptr;
    QWidget* TS_Itens = nullptr;
    QWidget* TS_Titulos = nullptr;
    QWidget* TS_Tributacao = nullptr;
    QWidget* TS_Divergencias = nullptr;
    QWidget* TS_Documentos = nullptr;
    QWidget* TS_Container = nullptr;
    QWidget* pnlAtividade = nullptr;
    QWidget* PainelCupomFiscal = nullptr;
    QWidget* PainelNotaReferencia = nullptr;
    QWidget* pnlEmbarque = nullptr;
    QWidget* pnlPedido = nullptr;

    platform::DBEdit* edtCategoria = nullptr;
    platform::DBEdit* edtEspecie = nullptr;
    platform::DBEdit* edtSerie = nullptr;
    platform::DBEdit* edtNota = nullptr;
    QLabel* lblA = nullptr;
    platform::DBEdit* edtNumeroComplemento = nullptr;
    platform::DBCheckBox* chkNotaManual = nullptr;
    platform::DBEdit* edtPedido = nullptr;
    platform::DBEdit* edtCliente = nullptr;
    platform::DBEdit* edtPropriedade = nullptr;
    platform::DBEdit* edtChaveAcesso = nullptr;
    platform::DBEdit* edtAtividade = nullptr;
    platform::DBEdit* edtIndice = nullptr;
    platform::DBDateEdit* edtDataSaida = nullptr;
    platform::DBDateEdit* edtDataEmissao = nullptr;
    platform::DBEdit* edtTotalProdutos = nullptr;
    platform::DBEdit* edtValorTotal = nullptr;
    platform::DBEdit* edtFrete = nullptr;
    platform::DBEdit* edtAliquotaFrete = nullptr;
    platform::DBEdit* edtValorIpi = nullptr;
    platform::DBEdit* edtValorIcmsSt = nullptr;
    platform::DBEdit* edtDespesas = nullptr;
    platform::DBEdit* edtDescontoValor = nullptr;
    platform::DBEdit* edtCondicao = nullptr;
    platform::DBEdit* edtEspecieCobranca = nullptr;
    platform::DBMemo* memoObservacoesCorpo = nullptr;
    platform::DBMemo* memoObservacoesAdicionais = nullptr;
    platform::DBEdit* edtSeloFiscal = nullptr;
    QLabel* lblSeloFiscal = nullptr;
    platform::DBEdit* edtEquipamentoECF = nullptr;
    platform::DBEdit* edtNumeroCupom = nullptr;
    platform::DBDateEdit* edtDataCupom = nullptr;
    platform::DBEdit* edtNotaReferencia = nullptr;
    QGroupBox* gbNotaReferenciada = nullptr;
    platform::DBRadioGroup* rgFinalidade = nullptr;
    platform::DBEdit* edtTransportadora = nullptr;
    QPushButton* b_transportadora = nullptr;
    QPushButton* b_categoria = nullptr;
    QPushButton* b_cliente = nullptr;
    QPushButton* SpeedButton1 = nullptr; // the rural property's lookup
    QPushButton* b_pedido = nullptr;
    QPushButton* b_moeda = nullptr;
    QPushButton* b_condicao = nullptr;
    QPushButton* b_especie = nullptr;
    QPushButton* B_pesqCodigoAtividade = nullptr;
    QPushButton* btnPesagem = nullptr;
    QPushButton* btnportoEmbarque = nullptr;
    QPushButton* b_ecf = nullptr;
    QPushButton* btnPesquisaCupom = nullptr;
    QPushButton* B_Nota_Referencia = nullptr;
    QLabel* lblPropriedade = nullptr;
    platform::DBEdit* edtDescricaoPropriedade = nullptr;
    platform::DBEdit* edtEspecieReferenciada = nullptr;
    platform::DBEdit* edtSerieReferenciada = nullptr;
    platform::DBEdit* edtNumeroReferenciada = nullptr;
    double pesagemAnterior = 0;
    platform::DBEdit* edtEspecieVolumes = nullptr;
    platform::DBEdit* edtQuantidadeVolumes = nullptr;
    platform::DBEdit* edtPesoLiquido = nullptr;
    platform::DBEdit* edtPesoBruto = nullptr;
    platform::DBEdit* edtPlaca = nullptr;
    platform::DBEdit* edtUfPlaca = nullptr;
    platform::DBEdit* edtPesagem = nullptr;
    platform::DBLookupComboBox* cbTipoFrete = nullptr;
    platform::DBEdit* edtPorto = nullptr;
    platform::DBGrid* grdDivergencias = nullptr;

    TF_Nota_Avulsa* lista() const { return lista_; }
    // True when the category of the list's current note is transmitted outside the system.
    bool NFeTrasmitidaForaSistema() const;
    // The carrier, volumes and weights and plate editable, the carrier button enabled (a transfer
    // note, whose other controls stay read-only).
    void habilita_campos_transportadora();
    // The note open (true: "Fec&har") or closed (false: "&Reabrir"): the captions, and the top
    // panel and pages editable or read-only.
    void AtivaDesativaTela(bool status);
    // The category's panels, pages and height; while the row is edited, its operation copied and
    // the coupon columns cleared where the category has no coupon.
    void AplicaCategoria();
    // The category edit left: the note numbered again for an insert or a changed category, then
    // AplicaCategoria.
    void edtCategoriaExit();
    // "Fec&har" or "&Reabrir".
    void b_conferir_notaClick();
    // "Cance&la": the NF-e of an issued note of an outside-system category cancelled in the system.
    void B_CancelaClick();
    // The page change: refused without a customer; the row saved first; the page's own reading.
    void PageControl1Change(int pagina);

    // What the header shows, for the checks before a post.
    void PreencheNota(NotaParaGravar& nota) const;
    // Shows the page and focuses the control a refusal names ("serie", "categoria" ...).
    void MostraRecusa(int pagina, const QString& foco);

    // The number the category's numbering proposed for the row (Null when typed).
    QVariant numeroProposto;

    // The exits of the coded fields (see SaidasCabecalhoNota.h); a refusal aborts silently after
    // its message, the focus in the field.
    void edtClienteExit();
    void edtPropriedadeExit();
    void EspecieSerieExit(); // ProximaNotaManual
    void edtPedidoExit();
    void edtTransportadoraExit();
    void edtAtividadeExit();
    void edtPesagemExit();
    void NotaReferenciadaExit();
    void edtEquipamentoECFExit();
    // The referenced coupon: its exit finds the typed number among the equipment's coupons from
    // the coupon date (SaidaCupom); the lookup lists them all and fills the referenced note.
    void edtNumeroCupomExit();
    void btnPesquisaCupomClick();
    // "B_Nota_Referencia": the customer's notes issued by the session's company (its CNPJ in key 0
    // of TULVA.CLAUSULA_IN), of the referenced series when one is typed; the chosen one read again
    // by its NF-e.
    void B_Nota_ReferenciaClick();
    // The note's receivable titles read again; the customer can change only while it has none.
    void AbreTitulos();
    void AtualizaAcessoCliente();
    // The titles' sum against the note's total: a warning when their texts differ, nothing blocked.
    void Total_Titulo();
    // "E&xclui" of the titles: the title and its ties to the note deleted in one unit, at once.
    void B_ExcluiTituloClick();
    // "A&diciona" of the titles: the note saved and kept in edit, then a new title typed in the
    // receivables' title window, filled by PadroesTituloNota and tied to the note by that window;
    // refused with its warning for a category that forbids titles.
    void B_AdicionaTituloClick();
    // "M&odifica" of the titles: the current title in the receivables' title window.
    void B_ModificaTituloClick();
    // The defaults of a new title of this note, after the title window's own: the list's company,
    // the note's customer and currency, origin "F", the note's key, species "DUP".
    void PadroesTituloNota(platform::Dataset& titulo);
    // The note's tax lines read again.
    void AbreTributacao();
    // GerarTributacaoNota: an NF-e company's lines generated at once; otherwise a note with lines
    // regenerates them, one without asks first when reprocessing (DecideGeracaoTributacao).
    void GerarTributacaoNota(bool reprocessa);
    // "Re&processar": the note saved, its tax lines generated again.
    void B_ReprocessarClick();
    // "Exclu&i" of the tax lines: asked, deleted in one unit.
    void B_ExcluiTributacaoClick();
    // "Adi&ciona" and "Modi&fica" of the tax lines: the note saved and kept in edit, then the line
    // typed in the tax-line window, stored by its save after the header's checks.
    void B_AdicionaTributacaoClick();
    void B_ModificaTributacaoClick();
    // What the checks of the tax line `linha` read (its nature and tax type, the note's states).
    LeituraLinhaTributacao LeLinhaTributacao(const platform::Dataset& linha) const;
    // The note's containers read again; modify and delete while it has rows and is open.
    void AbreContainer();
    // The container buttons: the note saved and kept in edit, then the row typed in the container
    // window (a row is stored only with its service order, container number and type) or deleted
    // after the question; the containers read again.
    void B_AdicionaContainerClick();
    void B_ModificaContainerClick();
    void B_ExcluiContainerClick();
    QPointer<TF_Nota_Avulsa_Detalhe_Container> Container;
    // The documents the note references read again: the system's documents with their kind,
    // model, number and values, and the keys of documents issued by others ("Terceiro", "NFe",
    // the model, series and number by the key's positions).
    void AbreDocumentos();
    // "A&diciona": the note saved and kept in edit, the referenced-documents window shown for it,
    // the list read again. "E&xclui": after the question, the row deleted in its own unit.
    void B_AdicionaDocumentoClick();
    void B_ExcluiDocumentoClick();
    // The note's discounts read again; the pop-up's "Ex&clui" while it has rows and is open.
    void AbreDescontos();
    // The discounts' pop-up: "Adi&ciona" saves the note and types a discount in the discount
    // window; "Ex&clui" deletes the current one after the question.
    void AdicionaDesconto1Click();
    void ExcluiDesconto1Click();
    QPointer<TF_Nota_Avulsa_Detalhe_Desconto> Desconto;
    // The tax-line window, made with the header and released with it.
    QPointer<TF_Nota_Avulsa_Detalhe_Tributacao> Tributacao;
    // The property's field and button for the customer (RegraPropriedade).
    void AcessoPropriedadeCliente();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormActivate() override;
    bool FechaRegistro() override;

private:
    platform::Connection& banco() const;
    void criaControles();
    void FormataItens();
    // The country code of the note's company ("55" for Brazil).
    QString PaisEmpresa();
    void TravaCategoriaComItens();
    void LeFlagsCategoria();
    int ContaDivergencias();
    bool editando() const;
    void GravaEEdita();
    void AplicaSaida(const SaidaCampo& saida);
    void Descricao(const char* coluna, const QString& sql, const QVariant& codigo);
    void Pesquisa(platform::DBEdit* caixa, const QString& sql, const platform::Params& parametros, int coluna, bool palavra,
                  bool dialogo2 = false);
    struct Pesquisa_ {
        QPushButton* botao;
        platform::DBEdit* caixa;
        std::function<bool()> pode; // F3's condition
    };
    std::vector<Pesquisa_> pesquisas_;

    TF_Nota_Avulsa* lista_;
    bool ativa_ = true;
    bool cancelaVisivel_ = false;
    double categoriaNumerada_ = 0; // the category numeroProposto was drawn for
};

// The header window while the list exists, empty otherwise.
extern QPointer<TF_Nota_Avulsa_Detalhe> F_Nota_Avulsa_Detalhe;

} // namespace tulva::manual_notes
