#pragma once

#include "entry_notes/base/DistribuicaoNotaEntrada.h"
#include "entry_notes/base/DocumentosReferenciadosNotaEntrada.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/base/JanelaOrdemCompra.h"
#include "entry_notes/base/VinculosNotaEntrada.h"
#include "entry_notes/detail/PostagemItemEntrada.h"
#include "entry_notes/detail/ResumoTributacaoDetalhe.h"
#include "entry_notes/detail/ConferirNota.h"
#include "entry_notes/detail/ConsultaSefazDetalhe.h"
#include "entry_notes/detail/LayoutDetalhe.h"
#include "entry_notes/detail/ParticipanteDetalhe.h"
#include "entry_notes/detail/RegraCategoriaDetalhe.h"
#include "entry_notes/detail/TitulosPagarDetalhe.h"
#include "entry_notes/detail/ProtocoloPagamento.h"
#include "entry_notes/detail/RegrasCamposDetalhe.h"
#include "entry_notes/detail/RegrasDistribuicaoFinanceira.h"
#include "frame/ContaContabil.h"
#include "frame/ParametrosEdoc.h"
#include "frame/TF_DetailGrid2.h"
#include "platform/DBGrid.h"

#include <QPointer>
#include <QVariant>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTimer;

namespace tulva::platform {
class Connection;
class DBDateEdit;
class DBEdit;
class DBCheckBox;
class DBGrid;
class DBLookupComboBox;
class DBRadioGroup;
class DBMemo;
class DBText;
class DataSource;
class Query;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::entry_notes {
class ListaNotasEntrada;
}

namespace tulva::fiscal_docs::console {
class ClienteEdoc;
}

namespace tulva::entry_notes::detail {

class LugarNaBarra; // a tool-bar button kept at a left (DivergenciasNotaEntrada.cpp)

// "Detalhes Nota Entrada": one entry note on the console's own row (Q_Nota_Entrada, every header
// control bound to DS_Nota_Entrada), its items, taxes, freight, financial distribution and
// payables, equipment history, invoices, related documents, attachments and the conference of
// divergences on tabs. The console creates it once (base/'s slot) and opens it per note through
// the base's NovoRegistro and AlteraRegistro.
//
// Its opening (FormShow) lays the window out from the settings and the note's category
// (LayoutDetalhe.h) and applies the enable rule (RegraHabilitacaoDetalhe.h, `ativaDesativaTela`);
// a note in "F", "C", "R" or "O" opens locked. Its save runs the commit hook
// (`EnviaReclassificacaoWebhook`, WebhookReclassificacao.h) inside the save's transaction: a
// failing webhook rolls the save back and leaves the window in edit. Closing asks the two
// questions of FechamentoDetalhe.h and reopens the console's row when the window really closes.
//
// The members later work fills are call points that do nothing yet, each named with the work
// that fills it: the header fields' handlers, the items' events, the instalments, the purchase
// orders, closing and reopening, saving and analysis, the tax lines and the SEFAZ key's own
// consultation (its panel and timer are here).
class TF_Nota_Entrada_Detalhe_Novo : public frame::TF_DetailGrid2,
                                     public DetalheNotaEntrada,
                                     public ItensNotaEntrada,
                                     public TributacaoNotaEntrada,
                                     public OrdensNotaEntrada,
                                     public VinculosNotaEntrada,
                                     public DistribuicaoNotaEntrada,
                                     public DocumentosReferenciadosNotaEntrada {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Novo(ListaNotasEntrada& lista);
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    ListaNotasEntrada& Lista() const { return lista_; }

    // DetalheNotaEntrada: the partner's caption and fields by the note's DEVOLUCAO.
    void HabilitaFornecedorOuCliente(int devolucao) override;
    EstadoDetalheGravacao EstadoGravacao() const override;
    // An older import's average-cost refresh over the note's items (CustoMedioImportacao.cpp).
    void AtualizaCustoMedioImportacao(double sequencialNotaEntrada, bool custoImportacao) override;
    // While that refresh posts the oldest form's rows: the item post's unit value is the import
    // variant too, so that the post keeps the cost the refresh computed.
    bool custoImportacaoNaPostagem = false;
    void defineNotaImportacao(double sequencialNotaEntrada) override { SequenceNotaEntradaImportacao = sequencialNotaEntrada; }
    // The close command on the console's current row, the note an import has just stored.
    void FechaNotaImportada() override;
    // ItensNotaEntrada: what the item window reads of this window.
    QWidget* janelaDetalhe() override { return this; }
    // What the tax sub-windows use of this window (base/'s TributacaoNotaEntrada).
    platform::Query& NotaTributacao() override { return nota(); }
    platform::Query& GradeTributacao() override { return *Q_Grid_Tributacao; }
    platform::DataSource& FonteGradeTributacao() override { return *ds_grid_tributacao; }
    platform::Query& OutraTributacao() override { return *Q_Outra_Tributacao; }
    platform::DataSource& FonteOutraTributacao() override { return *DS_Outra_Tributacao; }
    QString CfopDigitado() const override;
    QString ObservacaoImposto(const QVariant& cfop, const QVariant& tipoImposto, const QVariant& tipoTributacao,
                              const QVariant& codigoEmpresa) override
    {
        return Observacao_Imposto(cfop, tipoImposto, tipoTributacao, codigoEmpresa);
    }
    // What the linked-record sub-windows use of this window (base/'s VinculosNotaEntrada).
    QWidget* janelaVinculos() override { return this; }
    platform::Query& NotaVinculos() override { return nota(); }
    platform::Query& FreteNota() override { return *Q_Frete_Nota; }
    platform::DataSource& FonteFreteNota() override { return *DS_Frete_Nota; }
    platform::Query& HistoricoEquipamento() override { return *Q_HistoricoEquip; }
    platform::DataSource& FonteHistoricoEquipamento() override { return *DS_HistoricoEquip; }
    ListaNotasEntrada& listaNotas() override { return lista_; }
    platform::Query& ItemEntrada() override { return *Q_Item_Entrada; }
    platform::DataSource& FonteItemEntrada() override { return *DS_Item_Entrada; }
    platform::Query& ItemPedidoBO() override { return *Q_ItemPedidoBO; }
    bool PossuiOrdemCompraEntregue() override;
    bool PossuiBoletim() override;
    FlagsItensDetalhe FlagsItens() const override;
    QWidget* CampoDescontoNota() override;
    void ReabreTotalCusto() override;
    // The item's distribution check (Verifica_RateioItem).
    bool RateioItemConfere() override { return Verifica_RateioItem(); }
    int NotaReferenciada() override;
    QLabel* Label1 = nullptr; // the partner's caption

    // The enable rule with the given status: the editing controls, the close command's caption.
    void ativaDesativaTela(bool status);
    // Whether the note has an item whose sales product ships as its components or has a
    // composition of its own.
    bool existemItensCompostos();
    // The commit hook: inside the save's transaction, 0 for a save, 1 for a delete (nothing).
    void EnviaReclassificacaoWebhook(bool status);
    // The identity fields by whether the note has items or payables.
    void habilitaDesabilitaCampos();
    // The lower page control's panel exactly while one of its tabs shows.
    void exibePageControlInferior();
    // The note's editing switch: off locks the header's top-left panel, the save, close and
    // protocol commands, every tab but the conference, purchase-divergence and items tabs and every
    // group box (the send-for-analysis command stays on); on gives back what the last switch-off
    // took, so it never opens a command the enable rule keeps off (a cancelled note's close, an
    // open note's protocol).
    void HabilitaEdicaoNota(bool liga);
    // The note on screen has composed items (NotaPossuiItemComposto of its key).
    bool PossuiItemEntradaComposto();
    // The note has a component (TULVA_MAT.ITEM_ENTRADA_COMPOSTO) of one of its items with the
    // item's and the component's materials and their products, the component's stock movement
    // (TULVA_MAT.CONTA_CORRENTE_ESTOQUE) and its material's EFD item type: what the
    // reclassification webhook needs before it is sent.
    bool NotaPossuiItemComposto(double nota);
    // A return bulletin of the note returns a sales order whose charge species is a card ("CT").
    bool DevolucaoPagaComCartao();
    // Items whose SELECIONADO is 1, counted on the item dataset.
    int QuantidadeItensSelecionados() const;
    // SELECIONADO of every item (1 ticks, 0 clears), posted in the items' cache.
    void MarcaItens(int marca);
    // The note's items read again, the scroll handler quiet while they open.
    void ReabreItensEmSilencio(const QVariant& chave);
    void MarcaItensEscolhidos(); // ticks the items chosen in the grid
    // The SEFAZ consultation of the typed key (`ExibeConsultaChaveAcesso`): its last result
    // emptied, its panel and 6-second timer on only for a new NF-e the user types while the
    // company consults its keys (NOTA_ENTRADA_PARAMETROS.CONSULTA_CHAVE_ACESSO_SEFAZ); run by the
    // opening, and by the header's model, key, company and category exits.
    // Shows the order-history button while the current item's material is an item of an order
    // delivered with the note; hides it otherwise or when the note has no delivered order.
    void ExibeHistoricoOC();
    // The purchase-order history of the current item's material (VinculosDetalhe.cpp).
    void b_Historico_OCClick();
    void ConfiguraConsultaSefaz();
    bool ConsultaChaveAcessoAtiva();
    // The typed key checked at SEFAZ (ConsultaSefazDetalhe.h): its destined note looked up at the
    // XML-document service, or the destined notes synchronised first through the document
    // server (POST "/ManagerAPIWeb/nfe/envia", form field "arquivo" "Documento=dfe", the Cookie
    // the settings' login, never logged); the result into ErroChaveAcessoSefaz, the panel's label
    // and icons, the timer stopped while it runs and started again after, also on a failure,
    // which reaches the user with the key left unverified. The buttons: "Consultar situação da
    // Nota na SEFAZ." checks, "Sincronizar com SEFAZ." synchronises.
    void VerificaSituacaoSefaz();
    void SincronizaNotasDestinadas();
    void SBConsultaSEFAZClick();
    void SBSinconizaSEFAZClick();
    // The value fields' entries: the accessory expenses and the products total they held (0 for
    // Null); with the category's bulletin demand, the products total is not typed while a bulletin
    // is linked ("Não é possível alterar o \"Valor Produtos\"...") and starts from 0 otherwise.
    void DBEdit9Enter();
    void DBEdit7Enter();
    // The header's exits: the company's and the key's set the SEFAZ consultation again (a key
    // typed on a note the user types enables its consult and sync buttons and, when it changed,
    // is consulted; an empty key or an imported note's is no error); the products total, the
    // accessory expenses and the discount keep what they were left with (Null as 0) and run the
    // item recalculation, the products total the note's total first when above 0.
    void DBEdit5Exit();
    void b_empresaClick();
    // The note's currency: the lookup over the indices (description and code) puts the chosen
    // code into the header and leaves the edit; leaving it while the header is edited names the
    // index in DESCRICAO_INDICE (empty for a code of no index). F3 in the edit clicks the lookup.
    void b_moedaClick();
    void DBEdit31Exit();
    void DBEdit_ChaveAcessoNFeExit();
    // The typed model code resolved into the note's model id and description (the id tells the
    // save whether the note is electronic and keeps its key); an unknown code clears both, warns
    // and stays in the edit.
    void DBEdtModeloDocumentoExit(); // RegraIdentidadeDetalhe.h's RegraModelo applied
    void DBEdit3Exit();              // the series by the model's format; a series not a number refused
    void ExibeDadosEnergia();        // the energy tab and the company's defaults (RegraEnergia)
    void DBEdit7Exit();
    void DBEdit9Exit();
    void DBEdit8Exit();
    // The note's total (ValorTotalNota) into VALOR_TOTAL, the note put in edit; nothing for a
    // category importing under the CAT 108 rule (it keeps the total it was given). A value that
    // makes no total is reported and the stored total kept.
    void Valor_Total();
    // The note's commitment as a ledger account of its company (`Q_ContaContabil` read again; the
    // note put in edit): an account with a cost centre and a single cost object fills that object
    // and locks it; one with a cost centre opens it (a closed note's stays as it is); one without,
    // or no account, clears and locks it. The opening runs it for an edited note under the unified
    // chart; the commitment's exit and the distribution's checks call it too.
    void verifica_conta_contabil(const QVariant& codigoEmpenho);
    const frame::ContaContabil& Q_ContaContabil() const { return contaContabil_; }

    // ---- datasets
    platform::Query* Q_Item_Entrada = nullptr;
    platform::UpdateSql* Upd_Item_Entrada = nullptr;
    platform::Query* Q_Ordem_Compra_Entregue = nullptr;
    platform::UpdateSql* Upd_Ordem_Compra_Entregue = nullptr;
    platform::Query* Q_Titulo_Pagar = nullptr;
    platform::UpdateSql* Upd_Titulo_Pagar = nullptr;
    platform::Query* Q_Grid_Tributacao = nullptr;
    platform::UpdateSql* UpdateSQL1 = nullptr;
    platform::Query* Q_Outra_Tributacao = nullptr;
    platform::UpdateSql* Upd_Outra_Tributacao = nullptr;
    platform::Query* Q_Frete_Nota = nullptr;
    platform::UpdateSql* Upd_Frete_Nota = nullptr;
    platform::Query* Q_DistribuicaoCusto = nullptr;
    platform::UpdateSql* Upd_DistribuicaoCusto = nullptr;
    platform::Query* Q_Total_Custo = nullptr;
    platform::Query* Q_HistoricoEquip = nullptr;
    platform::UpdateSql* Upd_HistoricoEquip = nullptr;
    platform::Query* Q_NotaEntradaInvoice = nullptr;
    platform::UpdateSql* Upd_NotaEntradaInvoice = nullptr;
    platform::Query* Q_NotaEntradaAnexos = nullptr;
    platform::UpdateSql* UPD_NotaEntradaAnexos = nullptr;
    platform::UpdateSql* UPD_DocumentosRelacionados = nullptr;
    platform::Query* qryOrdCompAnimais = nullptr;
    platform::UpdateSql* updOrdCompAnimais = nullptr;
    platform::Query* Q_Compra = nullptr;                    // console 1: the divergences no occurrence took
    platform::Query* Q_DivergenciaCompra = nullptr;         // taken by an occurrence not yet resolved
    platform::Query* Q_ItensOcorencias = nullptr;           // the items of the resolved occurrences
    platform::Query* Q_DivergenciaRecepcaoFisica = nullptr; // per material, PPL_DIVERGENCIA_NOTA
    platform::Query* Q_DivergenciaRecepcaoFisicaDet = nullptr; // per component under its material (CODIGO_MATERIAL_PAI)
    platform::Query* qryWorkflow = nullptr;                 // the settlement requests, latest first
    platform::Query* Q_ParametrosFinanceiro = nullptr;      // data_entrada, codigo_empresa
    platform::Query* Q_ModalidadeTransporte = nullptr;      // sequencial_categoria_entrada
    platform::Query* Q_EspecieSerie = nullptr;              // CODIGO: the note's document model
    platform::Query* Q_ItensOrdemCompra = nullptr;          // sequencial_nota_entrada, codigo_material
    platform::Query* Q_Empenho = nullptr;                   // CODIGO_FORNECEDOR
    platform::Query* Q_Protocolo = nullptr;                 // SEQUENCIAL_NOTA_ENTRADA: the payment protocol's titles
    platform::Query* Q_VerificaNotasReferenciadas = nullptr; // REFERENCIADA of the note, opened with it
    platform::Query* Q_Divergencias = nullptr;                // sequencial_nota_entrada: its "RF" divergences
    platform::Query* Q_PermissaoBaixarDivergencias = nullptr; // codigo_empresa, USUARIO
    platform::Query* Q_Invoice = nullptr;                     // id_invoice
    platform::Query* Q_NumeroNFe = nullptr;                   // CODIGO_EMPRESA, TIPO_NOTA: draws the number
    platform::Query* Q_ExcluirTitulos = nullptr;              // sequencial_nota_entrada: execSql, the note's payables go
    platform::Query* Q_TaxaDescontoContratual = nullptr;      // sequencial_nota_entrada
    platform::Query* Q_VerificaLoteValidade = nullptr;        // sequencial_item_entrada: batches with printed labels
    platform::Query* Q_ItemPedidoBO = nullptr;                // sequencial_nota_entrada: bulletin items shipped loose
    platform::Query* Q_GeraTituloPagar = nullptr;             // execSql: one payable of the note
    platform::Query* Q_Atualiza_Item = nullptr;               // execSql: one item's shares and ICMS
    platform::Query* Q_validaAlteracaoDistribuicao = nullptr; // sequencial_nota_entrada, CODIGO_EMPENHO
    platform::Query* Q_VerificaTransportadora = nullptr;      // sequencial_nota_entrada: the freight instalment rule
    platform::Query* Q_InsereNotasRomaneioRef = nullptr;      // execSql: one related outgoing note of a romaneio
    platform::Query* Q_ItemNota = nullptr;                    // sequencial_nota_entrada, DESCONTO_NOTA, TOTAL_PRODUTOS
    platform::Query* SP_Exclui_Tributacao_Entrada = nullptr;  // execSql: NOTA_ENTRADA, NATUREZA_OPERACAO, TIPO_IMPOSTO
    platform::Query* Q_VerificaItem = nullptr;                // sequencial_nota_entrada, codigo_natureza_operacao, situacao_tributaria_icms
    platform::Query* Q_ValidaNotaAlmoxarifado = nullptr;      // CODIGO_EMPRESA, ENTIDADE, NOTA_ENTRADA, SERIE: the reception's stock rooms
    platform::Query* Q_GeraTitPagarImpostoRetido = nullptr;   // execSql: sequencial_nota_entrada, CODIGO_EMPRESA_LOCAL
    platform::Query* Q_GeraCustoTituloPagarImpostoRetido = nullptr; // execSql: sequencial_nota_entrada
    platform::Query* Q_Update_Situacao = nullptr;             // execSql: sequencial_nota_entrada, situacao
    platform::Query* SP_Gera_Tributacao_Entrada = nullptr;    // execSql: NOTA_ENTRADA, NATUREZA_OPERACAO
    platform::Query* SP_CalculoIcms = nullptr;                // execSql: P_SEQUENCIAL_NOTA_ENTRADA
    platform::Query* SP_ComplementoTitulo = nullptr;          // P_SEQUENCIAL_NOTA_ENTRADA, P_COMPLEMENTO_TITULO, p_numero_complemento
    platform::Query* Q_Parametros = nullptr;
    platform::Query* Q_ModalidadeFrete = nullptr;
    platform::Query* Q_UF = nullptr;
    platform::Query* Q_TipoDocRelacionados = nullptr;
    platform::Query* q_DocumentosRelacionados = nullptr;
    platform::Query* Q_BO = nullptr;
    platform::Query* Q_OrdemAbastecimento = nullptr;
    platform::Query* Q_CartaFrete = nullptr;
    platform::Query* qryTipoLigacao = nullptr;
    platform::Query* qryGrupoTensao = nullptr;

    platform::DataSource* DS_Item_Entrada = nullptr;
    platform::DataSource* DS_Ordem_Compra_Entregue = nullptr;
    platform::DataSource* DS_Titulo_Pagar = nullptr;
    platform::DataSource* ds_grid_tributacao = nullptr;
    platform::DataSource* DS_Outra_Tributacao = nullptr;
    platform::DataSource* DS_Frete_Nota = nullptr;
    platform::DataSource* DS_DistribuicaoCusto = nullptr;
    platform::DataSource* DS_Total_Custo = nullptr;
    platform::DataSource* DS_HistoricoEquip = nullptr;
    platform::DataSource* DS_NotaEntradaInvoice = nullptr;
    platform::DataSource* DS_NotaEntradaAnexos = nullptr;
    platform::DataSource* dsOrdCompAnimais = nullptr;
    platform::DataSource* DS_Compra = nullptr;
    platform::DataSource* DS_DivergenciaCompra = nullptr;
    platform::DataSource* DS_ItensOcorencias = nullptr;
    platform::DataSource* ds_DivergenciaRecepcaoFisica = nullptr;
    platform::DataSource* ds_DivergenciaRecepcaoFisicaDet = nullptr;
    platform::DataSource* dsWorkflow = nullptr;
    platform::DataSource* DS_ItensOrdemCompra = nullptr;
    platform::DataSource* DSQ_Empenho = nullptr;
    platform::DataSource* DS_Protocolo = nullptr;
    platform::DataSource* DS_ModalidadeFrete = nullptr;
    platform::DataSource* DS_UF = nullptr;
    platform::DataSource* ds_DocumentosRelacionados = nullptr;
    platform::DataSource* DS_TipoDocRelacionados = nullptr;
    platform::DataSource* DS_BO = nullptr;
    platform::DataSource* DS_OrdemAbastecimento = nullptr;
    platform::DataSource* DS_CartaFrete = nullptr;
    platform::DataSource* dsTipoLigacao = nullptr;
    platform::DataSource* dsGrupoTensao = nullptr;

    // ---- the header
    QWidget* Panel1 = nullptr;
    QWidget* pnTopoEsquerdo = nullptr;
    QWidget* pnTopoDireito = nullptr;
    platform::DBEdit* DBEdit5 = nullptr;  // company
    platform::DBEdit* DBEdit1 = nullptr;  // supplier code
    platform::DBEdit* DBEdtCNPJPessoa = nullptr;
    platform::DBEdit* DBEdit28 = nullptr; // category
    QPushButton* b_categoria = nullptr;
    QPushButton* b_empresa = nullptr; // the company's lookup (b_empresaClick)
    platform::DBDateEdit* DBDateEdit1 = nullptr; // entry date
    platform::DBEdit* DBEdit_ChaveAcessoNFe = nullptr;
    platform::DBEdit* DBEdit31 = nullptr; // currency index
    QPushButton* b_moeda = nullptr;
    platform::DBText* DBText10 = nullptr; // the currency's name
    platform::DBEdit* DBEdit3 = nullptr;  // series
    platform::DBEdit* DBEdit2 = nullptr;  // species
    platform::DBEdit* DBEdtModeloDocumento = nullptr;
    platform::DBDateEdit* dbDataEmissao = nullptr;
    platform::DBEdit* DBEdit32 = nullptr; // rural property
    platform::DBEdit* DBEdit4 = nullptr;  // note number
    platform::DBEdit* DBEdit25 = nullptr; // document
    QLabel* lblDocumento = nullptr;       // its caption, shown and placed with it
    QLabel* Label29 = nullptr;            // "a"
    platform::DBEdit* DBEdit30 = nullptr; // complement number
    platform::DBEdit* dbNFOrigem = nullptr;    // the note it complements: NOTA_COMPLEMENTO
    platform::DBEdit* dbSerieOrigem = nullptr; // and its series, SERIE_COMPLEMENTO
    platform::DBLookupComboBox* DBLookupComboBox1 = nullptr; // destination state UF_DESTINO over Q_UF
    // The grey "Código" and "CNPJ" laid over the participant's code and CNPJ while both are empty
    // and neither is being typed in (AtualizaMarcadoresParticipante).
    QLineEdit* edtCodTransparente = nullptr;
    QLineEdit* edtCNPJTransparente = nullptr;
    platform::DBEdit* DBEdit16 = nullptr; // physical reception
    QGroupBox* grbContratoDespesas = nullptr;
    QWidget* PnlContaCorrente = nullptr;
    QGroupBox* Pnl_FechamentoComissaEntidade = nullptr;
    platform::DBEdit* DBE_ComissaoEntidade = nullptr;
    QPushButton* btnComissaoEntidade = nullptr;
    QGroupBox* gbCartaFrete = nullptr;
    platform::DBGrid* view_CartaFrete = nullptr;
    QGroupBox* gbOrdemAbastecimento = nullptr;
    platform::DBGrid* view_OrdemAbastecimento = nullptr;
    QGroupBox* GroupBox6 = nullptr; // return bulletins
    QPushButton* SpeedButton8 = nullptr;
    QPushButton* SpeedButton9 = nullptr;
    platform::DBGrid* view_BO = nullptr;
    QGroupBox* GRB_RegraFinanceira = nullptr;          // shown by the category (new financial return)
    platform::DBRadioGroup* cxDB_RegraFinanceira = nullptr; // "Reembolso" R, "Compensação" C
    QGroupBox* groupOrdemCompraAnimais = nullptr;
    QPushButton* btnAdicionaOc = nullptr;
    QPushButton* btnExcluiOc = nullptr;
    platform::DBGrid* view_OrdCompAnimais = nullptr; // qryOrdCompAnimais
    QGroupBox* GroupBox1 = nullptr; // purchase orders
    QPushButton* b_add_ordem = nullptr;
    QPushButton* b_exclui_ordem = nullptr;
    platform::DBGrid* view_OrdemCompraEntregue = nullptr; // Q_Ordem_Compra_Entregue
    QPushButton* btnAdicionaOrdemAbastecimento = nullptr;
    QPushButton* btnExcluiOrdemAbastecimento = nullptr;
    QWidget* panel_Solicitante = nullptr;
    QGroupBox* GroupBox5 = nullptr; // state
    QLabel* LblResultadoSefaz = nullptr;
    QWidget* PnConsultaChaveAcesso = nullptr;
    QPushButton* SBConsultaSEFAZ = nullptr;
    QPushButton* SBSinconizaSEFAZ = nullptr;
    QPushButton* SBResultadoSefazOk = nullptr;
    QPushButton* SBResultadoSefazErro = nullptr;

    // The lower header tabs.
    QWidget* pnlPageControl2 = nullptr;
    QWidget* Pn_ModalidadeFrete = nullptr;
    platform::DBLookupComboBox* DBLookupComboBox2 = nullptr; // TIPO_FRETE over Q_ModalidadeFrete
    platform::DBLookupComboBox* DBEdtGrupoTensao = nullptr;  // CODIGO_GRUPO_TENSAO over dsGrupoTensao
    platform::DBLookupComboBox* DBEdtTipoLigacao = nullptr;  // CODIGO_TIPO_LIGACAO over dsTipoLigacao
    QTabWidget* PageControl2 = nullptr;
    QWidget* tbsTransporte = nullptr;
    QWidget* tbsContabil = nullptr;
    QWidget* tbsEnergia = nullptr;
    // The transport tab: its panels, captions, edits, descriptions and lookups.
    QWidget* Pn_ModalidadeTransporte = nullptr;
    QWidget* PnlTransporte = nullptr; // the carrier and its vehicle
    QWidget* Panel4 = nullptr;        // the municipalities and the volumes
    QLabel* Label17 = nullptr;        // "Modalidade Frete"
    QLabel* Label20 = nullptr;        // "Modalidade Transporte"
    QLabel* Label16 = nullptr;        // "Transportadora"
    QLabel* lblPlaca = nullptr;       // "Label18": "Placa Veículo / UF"
    QLabel* lblCidadeOrigem = nullptr;
    QLabel* lblCidadeDestino = nullptr;
    QLabel* lblQtdVolumes = nullptr;
    QLabel* lblEspVol = nullptr;
    platform::DBEdit* DBEdit17 = nullptr; // CODIGO_MODALIDADE_TRANSPORTE
    platform::DBEdit* DBEdit13 = nullptr; // SEQUENCIAL_TRANSPORTADORA
    platform::DBEdit* DBEditPlaca = nullptr;   // "DBEdit14": PLACA_VEICULO
    platform::DBEdit* DBEditUfPlaca = nullptr; // "DBEdit15": UF_PLACA
    platform::DBEdit* DBEdit19 = nullptr; // ORIGEM_FRETE
    platform::DBEdit* DBEdit22 = nullptr; // DESTINO_FRETE
    platform::DBEdit* DBEditVolumes = nullptr; // "DBEdit12": QUANTIDADE_VOLUMES
    platform::DBEdit* DBEditEspecieVolumes = nullptr; // "DBEdit18": ESPECIE_VOLUMES, beside the volumes
    platform::DBText* DBText19 = nullptr; // DESCRICAO_MODALIDADE_TRANSP
    platform::DBText* DBText18 = nullptr; // RAZAO_SOCIAL
    platform::DBText* DBText3 = nullptr;  // CID_ORIG_DESC
    platform::DBText* DBText20 = nullptr; // CID_DEST_DESC
    QPushButton* b_modalidade = nullptr;
    QPushButton* b_transportadora = nullptr;
    QPushButton* btnCidadeOrigem = nullptr;
    QPushButton* btnCidadeDestino = nullptr;
    QLabel* lblEmpenho = nullptr;
    platform::DBEdit* DBEdit24 = nullptr; // cost object
    QPushButton* b_objeto_custo = nullptr;
    QPushButton* b_empenho = nullptr; // the commitment's lookup

    // The totals.
    QWidget* pnBottom = nullptr;
    platform::DBEdit* DBEdit7 = nullptr;  // TOTAL_PRODUTOS
    platform::DBEdit* DBEdit6 = nullptr;  // FRETE
    platform::DBEdit* DBEdit27 = nullptr; // VALOR_IPI
    platform::DBEdit* DBEdit29 = nullptr; // VALOR_SERVICO
    platform::DBEdit* DBEdit8 = nullptr;  // DESCONTOS
    platform::DBEdit* DBEdit9 = nullptr;  // DESPESAS_ACESSORIAS
    platform::DBEdit* DBEdit26 = nullptr; // SUBSTITUICAO_ICMS
    platform::DBEdit* DBEdit10 = nullptr; // VALOR_TOTAL
    platform::DBEdit* DBEdit20 = nullptr; // PESO_BRUTO
    platform::DBEdit* DBEdit21 = nullptr; // PESO_LIQUIDO
    platform::DBMemo* DBMemo1 = nullptr;  // OBSERVACOES, at most 512 characters

    // ---- the main tabs
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetItens = nullptr;
    QWidget* TabSheetImpostos = nullptr;
    QWidget* TabSheetFrete = nullptr;
    QWidget* TabSheetCusto = nullptr;
    QWidget* TabSheetHistorico = nullptr;
    QWidget* TabInvoice = nullptr;
    QWidget* tsDocumentosRelacionados = nullptr;
    platform::DBLookupComboBox* dbcomboTipo = nullptr;
    platform::DBCheckBox* checkRateioManual = nullptr;
    platform::DBGrid* view_DocRelacionados = nullptr; // its VALOR_RATEIO column: the manual split's values
    QWidget* TabSheetAnexos = nullptr;
    QWidget* TabSheetConferencia = nullptr;
    QTabWidget* PageControlConferencia = nullptr;
    QWidget* tbsDivergenciaNota = nullptr;      // the note's divergences and the physical reception
    QWidget* tbsDivergenciaCompra = nullptr;    // the console's: taken by an occurrence not yet resolved
    QWidget* tbsDivergenciaResolvida = nullptr; // the console's: the resolved occurrences' items
    platform::DBMemo* DBMemoComoResolver = nullptr;    // "Resolução da Divergência" of the current material
    platform::DBText* DBTextIdOcorrencia = nullptr;    // "ID Ocorrência:" of the current purchase divergence
    platform::DBText* DBTextSituacaoOcorrencia = nullptr;

    QGroupBox* GroupBox2 = nullptr; // item search
    platform::DBGrid* view_ItensEntrada = nullptr;
    QWidget* pnBotoesItem = nullptr;
    QComboBox* cbCampoPesq = nullptr; // the items' search: "Código" or "Descrição"
    QLineEdit* edtPesq = nullptr;
    QPushButton* b_add_item = nullptr;
    QPushButton* b_modifica_item = nullptr;
    QPushButton* b_exclui_item = nullptr;
    QPushButton* b_Historico_OC = nullptr; // shown while the item's material is among the delivered orders' items
    QPushButton* b_MarcarTodos = nullptr;
    QPushButton* b_DesmarcarTodos = nullptr;
    QAction* Seleciona1 = nullptr; // the items' pop-up, after a separator
    QGroupBox* GrIcmsIpi = nullptr;
    QComboBox* Edit1 = nullptr; // the CFOP of the tax lines
    QLabel* Label32 = nullptr;  // its description
    QPushButton* SpeedButton1 = nullptr; // its lookup
    platform::DBGrid* view_Tributacao = nullptr;
    QGroupBox* GrOutrosImpostos = nullptr;
    platform::DBGrid* view_OutrosImpostos = nullptr;
    QWidget* Panel12 = nullptr; // the other taxes' add, modify and delete
    QPushButton* b_add_tributacao = nullptr;
    QPushButton* b_modifica_tributacao = nullptr;
    QPushButton* b_del_tributacao = nullptr;
    QWidget* Panel13 = nullptr; // the tax summary's add and delete
    QPushButton* b_adiciona_tributacao = nullptr;
    QPushButton* b_gera_tributacao = nullptr; // "Processar"
    QPushButton* b_exclui_tributacao = nullptr;
    platform::DBGrid* view_Frete = nullptr;
    QWidget* pnBotoesFrete = nullptr;
    QPushButton* B_Adiciona_Nota = nullptr; // the notes the freight is apportioned over
    QPushButton* B_Exclui_Nota = nullptr;
    QWidget* pnBotoesHistorico = nullptr;
    QPushButton* b_AdicionaHistorico = nullptr;
    QPushButton* b_ModificaHist = nullptr;
    QPushButton* b_ExcluiHistorico = nullptr;
    QPushButton* SpeedButton4 = nullptr; // the invoices, typed in their grid: add
    QPushButton* SpeedButton6 = nullptr; // and delete
    QPushButton* b_addDocumentosRelacionados = nullptr;
    QPushButton* B_modificaRef = nullptr;
    QPushButton* b_delDocumentosRelacionados = nullptr;
    QPushButton* B_AdicionaAnexos = nullptr;
    QPushButton* B_ModificaAnexos = nullptr;
    QPushButton* B_ExcluiAnexos = nullptr;
    QGroupBox* GrCusto = nullptr;
    QWidget* pnDistribuicaoFinanceiraTopo = nullptr;
    platform::DBGrid* view_DistribuicaoCusto = nullptr;
    platform::DBEdit* DBEditADistribuir = nullptr;  // what is left to distribute, on DS_Total_Custo
    platform::DBEdit* DBEditDistribuido = nullptr;  // and what is distributed
    platform::DBEdit* DBEditValorNota = nullptr;    // the note's value, on the header
    QWidget* pnTotaisDistribuicao = nullptr;        // the commands and the three values
    QPushButton* b_AdicionaCusto = nullptr;
    QPushButton* b_ModificaCusto = nullptr;
    QPushButton* b_ExcluiCusto = nullptr;
    QGroupBox* GrTitulo = nullptr;
    platform::DBGrid* view_Titulos = nullptr;
    QPushButton* b_add_vencimento = nullptr;
    QPushButton* b_modifica_vencimento = nullptr;
    QPushButton* b_exclui_vencimento = nullptr;
    platform::DBGrid* view_HistoricoEquip = nullptr;
    platform::DBGrid* view_Invoice = nullptr;
    platform::DBGrid* view_Anexos = nullptr;
    platform::DBGrid* view_Conferencia = nullptr;
    platform::DBGrid* view_RecepcaoFisica = nullptr;
    platform::DBGrid* cxGridDBTableView1 = nullptr; // the purchase divergences
    platform::DBGrid* view_ItensOcorrencias = nullptr;
    QPushButton* b_baixar = nullptr;
    QPushButton* b_reabrir = nullptr;
    QPushButton* b_EnviarAnalise = nullptr;

    // The tool bar's additions and the first pop-up menu's.
    QPushButton* b_conferir_nota = nullptr;
    QPushButton* btnProtocolo = nullptr;
    QAction* FecharNota1 = nullptr;
    QAction* BaixarDivergencias1 = nullptr;
    QAction* ReabrirDivergencias1 = nullptr;
    QAction* Protocolo1 = nullptr;
    // The distribution grid's pop-up (add, change, delete) and the payables grid's (instalments).
    QAction* MenuItem2 = nullptr;
    QAction* MenuItem4 = nullptr;
    QAction* MenuItem5 = nullptr;
    QAction* Adiciona2 = nullptr;
    QAction* Modifica2 = nullptr;
    QAction* Exclui2 = nullptr;
    // The other grids' pop-ups (frame::MenuDaLista: each entry presses its button while it is
    // enabled): the purchase orders' "&Adiciona"/"Exclui" (Adiciona1, Exclui1), the items' and the
    // tax summary's, the freight's, the equipment history's, the invoices', the related
    // documents', the attachments', the cattle and the fuelling orders'.
    QMenu* PopupMenuOrdemCompra = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QMenu* PopupMenu5 = nullptr;
    QMenu* PopupMenu6 = nullptr;
    QMenu* PopupMenu7 = nullptr; // the other taxes' list
    QMenu* PopupMenu9 = nullptr;
    QMenu* PopupMenu11 = nullptr;
    QMenu* PopupMenu12 = nullptr;
    QMenu* PopupMenu13 = nullptr;
    QMenu* PopupMenu14 = nullptr;
    QMenu* PopupMenu15 = nullptr;
    QAction* MenuItemGadoModifica = nullptr; // PopupMenu15's "Modifica", off and hidden

    QTimer* TimerSefaz = nullptr; // 6 s, started only by the SEFAZ consultation

    // ---- the form's state
    bool vSelecao = false;
    bool postagemItemAplica_ = false; // the item's before-post ran its checks: the after-post writes it
    bool encontrouDivergencia = false;
    int v_larguracoluna = 0;
    int v_credito_icms_ativo_permanente = 0;
    double new_despesas_acessorias = 0, old_despesas_acessorias = 0;
    double new_total_produtos = 0, old_total_produtos = 0;
    double new_descontos = 0, old_descontos = 0;
    QString vCGCFornecedorold;
    double codigo_fornecedor_pesquisa_lupa = 0;
    QString Tipo_Operacao;        // "I" or "D": the last close or reopen
    QString EnviaWebHooks = QStringLiteral("N");
    QString v_codigo_modelo_documento_old;
    double v_sequencial_categoria_entrada_old = 0;
    double v_codigo_cliente_old = 0;
    double v_codigo_fornecedor_old = 0;
    QString ErroChaveAcessoSefaz;
    QString v_ChaveAcessoNfe;
    int SincronizouSefaz = 0; // a synchronisation ran since the key last changed
    bool V_Carrega_CPF_CNPJ = false;
    int GERAR_ITEM_ENTRADA = 0;
    int solicita_boletim_ocorrencia = 0, exige_ordem_abastecimento = 0, obriga_ordem_compra = 1, contrato_despesa = 0;
    int utiliza_registroc100 = 0, vObrigatorioTituloPagar = 0, vRealizaApontamentoRetornoNotaRemessa = 0;
    bool valida_comissao = false, valida_comissao_compra = false, valida_fechamento_frete_compra = false;
    bool valida_ordem_compra_animais = false;
    int utiliza_workflow = 0;
    int plano_contas_unificado = 0;
    int quebraPeso = 0, utilizaQuantidadeCaixa = 0, vNFE_Produtor_Rural = 0;
    int FsolicitarBoletimOcorrencia = 0; // the category asks for the return bulletin (the opening and its exit set it)
    int auxT = 0;
    int tamanho_form = 0;
    double numero_antigo = 0;
    bool nao_gravou_detalhe = false;
    QVariant valor_total_invoice;
    bool itemRecepcaoSelect = false;     // selection guard of the reception-divergence grid
    QPointer<QWidget> ctrl;              // the control the supplier and CNPJ edits' switching remembers
    bool v_nf_importacao_cat108 = false; // the category imports under the CAT 108 rule: the total's import mode
    int vInformarQtdeAuxMovEstoque = 0, Estoque = 0, NFE_transferenciaICMS = 0, NFeEstorno = 0; // the item check's and the import's
    double SequenceNotaEntradaImportacao = 0; // the note an import writes
    QString Log_Tulva; // the audit text of the saving and the title work
    QString Usuario;   // their user
    QString flag;      // "Modifica" while the title work changes a payable
    bool titulo = false, v_atualiza_boletim = false; // working flags of the title and bulletin work
    QString InsereDataVencimentoTitulo; // the due date the title work writes, as text

    // Call points later work fills; the opening and the commands call them already.
    // Closes or reopens the note by the command's caption (ConferirNotaDetalhe.cpp): every refusal
    // first (ConferirNota.h), the pending edits saved, then one unit that locks the note's row and
    // refuses a note another session changed since it was read: the manifest, the tax lines of an
    // imported note, the return lots, the validation or the reopening's statements and the save
    // with its commit hook. A failure anywhere rolls the unit back and puts the row's remembered
    // situation back; an import's unit is a savepoint inside the import's.
    void b_conferir_notaClick();
    // Sends the note's divergences to analysis ("O", the former letter kept) or undoes it, by the
    // button's caption, each after its question and in one unit, the note read again after
    // (GravacaoAnaliseDetalhe.cpp); undoing is refused once a divergence left "P".
    void b_EnviarAnaliseClick();
    // The note read again: the console's row closed, reopened and found again by its key, with
    // its controls off meanwhile.
    void RecarregaNota();
    // The note validated again (DivergenciasNotaEntrada.cpp): its titles' observations, then "D",
    // "V" or "F" in the row (left in edit for the caller to save), the list of what is open shown
    // unless an import writes the note.
    void Verifica_Divergencia();
    // The supplier's advance titles for the instalments command (DivergenciasNotaEntrada.cpp):
    // shown modally only when there are any; the payables read again after titles were tied.
    void AbreTitulosAdiantamento();
    // The conference tab shown (the console's pages by the note parameters), a page changed inside
    // it (the page read again), and each page shown (the pending-only filter of the note's
    // divergences on the console page, off on the note's page).
    void TabSheetConferenciaShow();
    void pgcConferenciaChange();
    void tbsDivergenciaNotaShow();
    void tbsDivergenciaCompraShow();
    void tbsDivergenciaResolvidaShow();
    // A new item in the item window, the note saved first so that it has its key; then the
    // identity fields by the item count and the items read again.
    void b_add_itemClick();
    // The items' search (PesquisaItensDetalhe.h): the cursor to the first item found, a code that is
    // no number emptying the box; nothing found leaves the cursor where it was.
    void edtPesqChange();
    // The current item in the item window (its material fixed); nothing on an empty list.
    void b_modifica_itemClick();
    // The selected items deleted, after the questions, as one unit: their additions, assets,
    // locations and CIAP rows, their reception adjustments, the items, the note-discount
    // correction, the DIFAL titles when no item is left, and the automatic tax lines made again.
    // A question answered No, a paid DIFAL title or a failure anywhere deletes nothing.
    void b_exclui_itemClick();
    // A new instalment (ParcelasDetalhe.cpp): an item's cost split off its value or a withheld tax
    // without its payable's configuration refused with its message; the note saved (a refused
    // save stops it); the supplier's advances offered while the note's instalments do not cover
    // its total; then the remaining amount's title; the payables read again.
    void b_add_vencimentoClick();
    // The title of what the instalments leave of the note's total, the carrier's freight
    // instalments or one title completed in the payables' windows (the instalments and payables work).
    void PreparaTituloRestante() {}
    // Whether every withheld tax of the note's tax lines that makes a payable has its payable's
    // configuration for the note's company; false after the warning that names those without.
    bool Valida_GeracaoTitPagar_ImpostosRetidos(const QVariant& sequencial_nota_entrada);
    void b_modifica_vencimentoClick() {}
    void b_exclui_vencimentoClick() {}
    // The payables group (TitulosPagarJanela.cpp): what its commands' rules look at (the note, the
    // current title, the category's flags and notaDistribuida_), the commands set on every move in
    // the list and by the category, a payable row refused before its post when the user may not
    // use its company, and the grid's double click pressing "Modifica" while it is enabled.
    EstadoTitulosPagar estadoTitulosPagar() const;
    void Q_Titulo_PagarAfterScroll();
    void controlaBotoesTitulosPagar();
    void Q_Titulo_PagarBeforePost();
    void view_Titulo_PagarDblClick();
    // Whether the note's financial distribution is complete (the distribution group sets it);
    // the payable commands stay off while it is not.
    bool notaDistribuida_ = true;
    // The payment protocol: Q_Protocolo opened for the note (all its rows read) and the report
    // over it with the company's number formats; nothing when the note has no printable title.
    // btnProtocoloClick shows it in the preview ("Não existe Protocolo a ser impresso!" without
    // titles), printing where the preview's user chooses, Q_Protocolo closed after, also on error.
    std::unique_ptr<ProtocoloPagamento> RelatorioProtocolo();
    void btnProtocoloClick();
    std::unique_ptr<platform::DatasetRowSource> linhasProtocolo_;
    void edtParcelaExit() {}        // the expense contract's instalment checked (the expense-contract header work)
    // The CFOP box left: "Processar" by its text; a CFOP that does not exist or does not suit the
    // note's pair of states is refused (encontrouDivergencia; the box keeps the focus when it can
    // take it, else the description and the summary follow); the summary read again.
    void Edit1Exit();
    // The item window's note-discount field (its kind and two values): the item window's work.
    void configurarCampoDesconto(const QString& /*tipo*/, double /*valor*/, double /*percentual*/) {}
    // What a main tab shows when it becomes current, in its order: the referenced-notes flag read
    // again; the taxes tab's summary made when the note has none and its grids; the items read
    // again, a note without items getting its delivered orders' pending items (the header saved
    // first, unless closed); the identity fields; the summary's commands by its rows and origin
    // (its own pop-up following them); the entry date by the payables of a new note; the
    // summary's button panel hidden; the payables read again on the financial tab. The header
    // save and the package blocks of one change run in one unit.
    void PageControl1Change();
    void Maximiza(); // the window maximised on each opening
    // The item rows' steps (the entry-item posting work): the checks before an item is posted,
    // the item's cost split checked, the unit average cost of an imported note's items brought
    // up to date (a failure is a warning), and what follows an item's insert, edit, delete and
    // the items' opening.
    // The detail's own checks of the current item (PostagemItemEntrada.h), its completions written
    // to the row; a refusal is shown over the item window and aborts.
    void BeforePostItemEntrada();
    // The item's cost distribution against its value (PostagemItemEntrada.h's Verifica_RateioItem),
    // its message shown; false refuses the item.
    bool Verifica_RateioItem();
    void atualizaDadosCustoMedioUnitario() {} // (the totals' work)
    // The item post as one unit: the before-post runs the table of PostagemItemEntrada.h inside
    // the save's transaction (its refusals raised to the save, which rolls back and shows them; an
    // unattended Multi CT-e import gets "Multi CTe importado com inconsistências."); the after-post
    // writes the row, the note's totals and the automatic tax lines in a unit of its own inside
    // the caller's. A change of the selection mark writes nothing.
    void Q_Item_EntradaBeforePost();
    // What the table reads: the category, the item window's routines, the bound statements.
    LeiturasPostagem LeiturasPostagemItem();
    void Q_Item_EntradaAfterPost();
    void Q_Item_EntradaAfterInsert(); // the new item's defaults
    void Q_Item_EntradaAfterEdit();   // a foreign note's IPI situation "003"
    void Q_Item_EntradaAfterOpen();   // the display formats
    // The stock room's name when it suits the company and material, else empty after its message.
    QString ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material) override;
    // The note's DIFAL payables (GERAR_TITULO_PAGAR_DIFAL 1), deleted inside the caller's unit; a
    // title paid or settled is never deleted: the refusal names it.
    void ExcluiTitulosDifal(platform::Connection& banco, const QVariant& empresa, const QVariant& nota);
    // The header's ICMS substitution, freight and import tax made the sums of its items' (one
    // read) and the header saved (the base's Grava) inside the caller's unit, then edited again.
    void AtualizaValorNota();
    // The header's net and gross weights from its items' sales products and packaging (one read;
    // an item without product weighs nothing, a "KG" item its quantity), set on the header.
    void PesoNota();
    // Before a payable is added: false after its message when an item whose cost the category or
    // its direct application distributes differs, to the cent, from its distribution (one read).
    bool verificaDivergenciaRateioItem();
    // Whether reopening the note must be refused because its entry date lies in a closed ICMS/IPI
    // or PIS/COFINS assessment of its company that books its items; the refusal is shown.
    bool ApuracaoFechada(const QVariant& sequencial_nota_entrada);
    // The header's three item sums as they were, put back when the unit that saved them fails.
    struct SomasCabecalho {
        QVariant substituicaoIcms, frete, impostoImportacao;
    };
    SomasCabecalho LeSomasCabecalho() const;
    void RestauraSomasCabecalho(const SomasCabecalho& s);
    // The automatic tax lines (ORIGEM "A" or none) deleted and made again, inside the caller's unit.
    void RegeraTributacaoAutomatica(platform::Connection& banco, const QVariant& chave);
    // The fiscal observation a tax line takes from its CFOP (operation nature), tax type, tax
    // treatment and company: the first configured text, one without company serving every
    // company; empty when none is configured.
    QString Observacao_Imposto(const QVariant& cfop, const QVariant& tipoImposto, const QVariant& tipoTributacao,
                               const QVariant& codigoEmpresa);
    // Whether the note's category demands its purchase orders issued no later than the note
    // (VALIDAR_EMISSAO_ORDEM_COMPRA 1; no category or no value: false).
    bool validar_emissao_compra();
    // The items grid's pop-up presses the item commands (its menu comes with the items' work).
    void Adiciona3Click();
    void Modifica3Click();
    void Exclui3Click();
    // The tax summary's pop-up: add and delete a summary line (the tax-lines work).
    void MenuItem1Click() {}
    void MenuItem3Click() {}
    // "Processar": the note's automatic tax lines (ORIGEM "A" or none) taken away and made again
    // from its items (GERA_TRIBUTACAO_ITEM) in one unit, the lines typed by hand kept; an import
    // works on the note it writes. A failure leaves the lines as they were and passes on.
    void b_gera_tributacaoClick();
    // The summary refreshed (AtualizaGridTributacao): both tax grids read again for the note,
    // "Processar" by the CFOP box, then the box takes the first summary line's CFOP and, while it
    // holds a text, is left (Edit1Exit: its CFOP checked, named and the summary read again).
    void AtualizaGradesTributacao(double nota);
    // The summary and the other taxes read for the note (its freight flag, the company's country),
    // with their display formats; the box untouched.
    void LeGradesTributacao(double nota);
    // Deletes the current tax line after the question (the base's ExcluiRegistro), then reopens
    // the grid; an empty grid gets a warning and nothing runs.
    void b_exclui_tributacaoClick();
    // The CFOP's lookup: the entry CFOPs of the note's kind by its pair of states (every one for a
    // freight note); the chosen one goes into the box, which is then left.
    void SpeedButton1Click();
    // A summary line typed in the tax sub-window: an empty CFOP box refuses; the header saved first.
    void b_adiciona_tributacaoClick();
    // A click on a summary line takes its CFOP into the box, with its name.
    void view_TributacaoCellClick();
    // The new typed line's key, note, zeros and origin "M"; before its post the box's CFOP, its
    // name, the treatment's label and, for a new line without observations, the configured one.
    void Q_Grid_TributacaoAfterInsert();
    void Q_Grid_TributacaoBeforePost();
    // The other taxes: "Adiciona" saves the note and opens the other-tax window on a new line;
    // "Modifica" opens it on the current line; "Exclui" deletes it after the question. A new
    // line's key, note, the box's CFOP, shown on the document, its value computed, typed ("M").
    // Before its post the line's checks (ChecaOutraTributacao: the type, the withholding, the
    // base), a refusal with its focus in the window; after it the entry date's edit by the
    // system's cost date. Scrolling: an automatic line neither changed nor deleted, a closed or
    // cancelled note's lines not deleted.
    void b_add_tributacaoClick();
    void b_modifica_tributacaoClick();
    void b_del_tributacaoClick();
    void Q_Outra_TributacaoAfterOpen();
    void Q_Outra_TributacaoAfterInsert();
    void Q_Outra_TributacaoBeforePost();
    void Q_Outra_TributacaoAfterPost();
    void Q_Outra_TributacaoAfterScroll();
    // The summary read again for the note (its freight flag), with its display formats.
    void ReabreGradeTributacao(const QVariant& chave);
    // The note's pair of states, its freight flag and the company's country, as the CFOP rules take them.
    ContextoCfop ContextoCfopNota() const;
    // The commands of the freight, equipment, invoice, related-document and attachment tabs, each
    // filled by its sub-window's work (the invoices by the invoices' work: they are typed in
    // their grid).
    // The freight apportionment and the equipment history (VinculosDetalhe.cpp): each add saves
    // the note first and opens its sub-window on a new row; the lists are read again after.
    void B_Adiciona_NotaClick();
    void B_Exclui_NotaClick();
    void b_AdicionaHistoricoClick();
    void b_ModificaHistClick();
    void view_HistoricoEquipDblClick(); // the grid's double click: "Modifica" while it is enabled
    void b_ExcluiHistoricoClick();
    void Q_Frete_NotaAfterInsert();
    void Q_Frete_NotaBeforePost();
    void Q_HistoricoEquipAfterInsert();
    void Q_HistoricoEquipBeforePost();
    void LigaVinculos(); // the two lists' row events
    void SpeedButton4Click() {}
    void SpeedButton6Click() {}
    void b_addDocumentosRelacionadosClick() {}
    void B_modificaRefClick() {}
    void b_delDocumentosRelacionadosClick() {}
    void B_AdicionaAnexosClick() {}
    void B_ModificaAnexosClick() {}
    void B_ExcluiAnexosClick() {}
    // The category's lookup: the requester cleared, then the active categories the user may use
    // (those restricted to users only for a listed user); a chosen one runs the category's exit.
    void b_categoriaClick();
    // The purchase orders the note delivers (OrdensCompraDetalhe.cpp): add (the question when the
    // note has items, the note saved before and after the picker, the single-order parameter's
    // refusal), delete through the picker's delete, and the link row's check before its post (the
    // single order, the order found by its trimmed number in the supplier's family, the emission).
    void b_add_ordemClick();
    void b_exclui_ordemClick();
    void Q_Ordem_Compra_EntregueAfterOpen();
    void Q_Ordem_Compra_EntregueAfterInsert();
    void Q_Ordem_Compra_EntregueBeforePost();
    // The header's links (VinculosCabecalhoJanela.cpp over VinculosCabecalhoDetalhe.h): the
    // requester (its name, an inactive entity refused), the commission or freight closing (the
    // lookup of the supplier entity's closings, the typed one checked, a refusal clearing it) and
    // the physical reception (the typed one checked, a refusal clearing it).
    void b_solicitanteClick();
    void DBEdit11Exit();
    void b_comissaoentidadeClick();
    void DBE_ComissaoEntidadeExit();
    void DBEdit16Exit();
    void SpeedButton7Click(); // the receptions of the note's company and supplier no note took
    QPushButton* SpeedButton7 = nullptr;
    QPushButton* SpeedButton5 = nullptr; // the reception panel's second lookup button, the same lookup
    platform::DBEdit* DBEdit11 = nullptr; // the requester
    // OrdensNotaEntrada: what the purchase-order picker uses of this window.
    platform::Query& NotaOrdens() override;
    platform::Query& OrdensEntregues() override { return *Q_Ordem_Compra_Entregue; }
    platform::DataSource& FonteOrdensEntregues() override { return *DS_Ordem_Compra_Entregue; }
    bool GeraItensDasOrdens() override;
    void ReabreItensNota() override;
    void SaiDescontos() override { DBEdit8Exit(); }
    void SaiDespesasAcessorias() override { DBEdit9Exit(); }
    // The cattle purchase orders and the supply orders the note pays (VinculosDetalhe.cpp): each
    // add or delete one unit, the list read again after.
    void btnAdicionaOcClick();
    void btnExcluiOcClick();
    void btnAdicionaOrdemAbastecimentoClick();
    void btnExcluiOrdemAbastecimentoClick();
    void qryOrdCompAnimaisAfterInsert();
    // The participant's lookup (`b_fornecedorClick`): suppliers, or a return note's customers, in
    // word search; a chosen one goes into the code and the code's exit runs (an origin note of
    // another supplier is cleared with its warning).
    void b_fornecedorClick();
    // The participant's exits, by code (`DBEdit1Exit`) and by CNPJ (`DBEdtCNPJPessoaExit`): the
    // supplier or customer resolved (ParticipanteDetalhe.h), an inactive one refused with its
    // message, the rural property's state, the carrier proposed when the participant changed; in
    // every case the code kept for the next exit and the markers refreshed.
    void DBEdit1Exit();
    void DBEdtCNPJPessoaExit();
    // Resolve the participant of the pair (`ctrl` tells a code from a CNPJ entry).
    void CarregaFornecedor();
    void CarregaCliente();
    // The chooser among the suppliers sharing a CNPJ (bound, never written into the SQL): the code,
    // state and name chosen, nullopt when cancelled.
    std::optional<CandidatoParticipante> EscolheFornecedorPorCNPJ(const QVariant& cgc);
    // The rural property: its field and lookup on for a participant that has one, cleared and off
    // otherwise; the lookup of the participant's properties and the property's exit.
    void HabilitaPropriedadeRural(bool habilita);
    void VerificaPropriedadeFornecedor();
    void VerificaPropriedadeCliente();
    void b_propriedadeClick();
    void DBEdit32Exit();
    // A changed participant drops the commission or freight closing it was linked to.
    void DBEdit1Change();
    // The carrier proposed for the participant of a CT-e whose participant changed
    // (RegraTransporteDetalhe.h): the participant's carrier (the participant's code read as the
    // carrier's entity), asked before it replaces an existing note's; none clears it.
    void AtualizaTransportadoraParticipante();
    // The transport tab's state by model and category (RegraAbaTransporte), with the category's
    // transport defaults written only after a category or model change; `AplicaTransporteCategoria`
    // is the same routine, as the category's and model's exits call it.
    void ControlaAbaTransporte();
    void DesabilitaCamposTransporte();
    void HabilitaCamposTransporte();
    // The carrier's and the transport modality's exits and lookups, the plate fields shown or
    // hidden, the municipalities' lookups and exits (their descriptions from TULVA_FIN.CIDADE).
    void DBEdit13Exit();
    void b_transportadoraClick();
    void DBEdit17Exit();
    void b_modalidadeClick();
    void ExibePlacaVeiculo(bool exibe);
    void btnCidadeOrigemClick();
    void btnCidadeDestinoClick();
    QVariant PesquisaCidade();
    bool PoeEscolhaNaNota(const QString& coluna, const QVariant& escolhida);
    void DBEdit19Exit();
    void DBEdit22Exit();
    // The note the current related-documents row describes by its typed number (NUMERO_DOCUMENTO
    // with its series, species and, for an outgoing note, its romaneio, each only when given; for
    // an entry note the participant's CNPJ the row carries in CODIGO_FORNECEDOR, when given): its
    // key, or -1 after telling the user that none or more than one matches, that it is cancelled
    // or denied, or that it is the note being edited. It never raises for such a note.
    enum class TTipo_Nota { tn_Entrada, tn_Saida };
    double sequencial_nota(TTipo_Nota tipo);
    // SITUACAO of the NF-e (TULVA_NFE.NOTA_FISCAL) the entry note is linked to; "D" when none.
    QString retornaSituacaoNfe(double sequencialNotaEntrada);
    // The item window's discount fields, off while the note carries a discount of its own.
    bool descontoItemHabilitado = true;
    void AplicaTransporteCategoria() { ControlaAbaTransporte(); }
    // The participant's rural property: the supplier's when the pair is bound to the supplier,
    // else the customer's.
    void VerificaPropriedadeParticipante();
    QPushButton* b_fornecedor = nullptr;
    // The pair is bound to the customer (a return note) rather than the supplier.
    bool ParClienteAtivo() const;
    QPushButton* b_propriedade = nullptr;
    QWidget* panel_propriedade = nullptr;
    void AtualizaMarcadoresParticipante(); // the grey markers over the empty participant fields
    // The XML-document web service's address for its port (the XML-document service work builds
    // the port over it); empty until then.
    QString GetITDM(bool /*wsdl*/ = false) const { return {}; }
    // The category's exit (RegraCategoriaDetalhe.h) applied: the note's values, the form's fields,
    // the controls, a proposed number; the sender decides only the final focus move.
    void DBEdit28Exit();
    void DBEdit28Exit(QWidget* sender);
    void LeCreditoIcmsCategoria(); // the opening's part of the rules: the ICMS-asset credit
    void AplicaRegraCategoria(const SaidaCategoria& s);
    // The number a new note the company issues shows: GERAR_NUMERO_NFE read in a unit rolled back
    // at once (the save draws the note's own), or one past the highest of the species and series.
    QVariant NumeroPropostoCategoria(const NumeroCategoria& pedido);
    // The access key open only for an electronic model of a document the company does not issue
    // (IMPRIME_NOTA 0).
    void ExibeChaveAcesso();
    // The document manager's settings of the session's company (TULVA_NFE.PARAMETROS' XML_*
    // columns with EDOC_DELIMITADOR and EDOC_HTTPS, through frame's CarregaParametrosXml), read
    // again at each use and never kept: a missing one raises its message ("Atenção! Host não
    // configurado!" ...). The SEFAZ check reads them.
    frame::ParametrosEdoc Q_ParametrosEDoc();
    // The document server's address (scheme, host and port) the SEFAZ check posts to, set from
    // the settings by each check.
    QString ServerURL;

    // The sub-windows, each a slot its own work fills (a factory of SubJanelasDetalhe); an empty
    // slot leaves every command that opens it disabled (ComandosSubJanelas).
    QPointer<QDialog> F_Nota_Entrada_Frete_Novo;
    QPointer<QDialog> F_Nota_Entrada_Detalhe_Ordem_Novo;
    QPointer<QDialog> F_Nota_Entrada_Detalhe_Item_Novo;
    QPointer<QDialog> F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
    QPointer<QDialog> F_Consulta_Divergencia_Detalhe_Novo;
    QPointer<QDialog> F_Nota_Entrada_Detalhe_Custo_Novo;
    QPointer<QDialog> F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
    QPointer<QDialog> F_Nota_Entrada_Detalhe_Tributacao_Novo;
    QPointer<QDialog> F_Nota_Entrada_Detalhe_Documentos_Novo;
    QPointer<QDialog> F_Nota_Entrada_Detalhe_Anexos_Novo;

protected:
    void FormShow() override;
    // The save and new-note commands (GravacaoAnaliseDetalhe.cpp): a note not yet closed goes
    // through the close command and its checks first; the save then checks the requester and
    // records a changed number in the audit log; a new note is refused while the note shows "D".
    void B_GravaClick() override;
    void B_NovoClick() override;
    // The closing questions (the invoices' sum, the open divergences); false keeps the window
    // open. The window asks them before the base's pending-changes question.
    bool FechaRegistro() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    ServicosSefaz ServicosConsultaSefaz();      // the check's calls over the settings of each use
    void ExibeResultadoSefaz(const ExibicaoSefaz& e);
    // Runs one step of the check over the form's state, the timer and the cursor restored after.
    void PassoSefaz(const std::function<void(ConsultaSefaz&, const ServicosSefaz&)>& passo);
    std::unique_ptr<fiscal_docs::console::ClienteEdoc> IdHTTP1; // the document server's client

    void FormCreate();
    void FormDestroy();
    void AbreDatasets(double nota);     // the note's datasets of the opening's first steps
    void AbreConferencia(const QVariant& nota); // the conference tab's purchase and reception checks
    // The conference tab's pages (TF_Nota_Entrada_Detalhe_Conferencia.cpp): the grids' drawing,
    // the console's pages by the note parameters, each page's reading when it is shown.
    void MontaConferencia();
    // The reception's level of components (Q_DivergenciaRecepcaoFisicaDet by CODIGO_MATERIAL_PAI)
    // under every material of view_RecepcaoFisica, expanded; false removes the level.
    void ExibeComponentesRecepcao(bool exibe);
    int UtilizaConsoleDivergencia();
    void AbreTributacao(double nota);   // the tax lines, other taxes, distribution, documents
    void AbrePedidosDaNota(double nota); // the bulletins, fuelling and cattle orders
    void LeFlagsCategoria();
    // The opening's layout in its steps, each from the settings and the state at that step.
    EntradaLayout EntradaDoLayout();
    void AplicaLugaresEOrigem();
    void AplicaDistribuicaoFinanceira();
    void AplicaPaineisCategoria();
    void AplicaPaisEEmissor();
    void ColocaDocumentoComplemento(const LayoutDetalhe& l);
    void TravaCategoriaPeloModo();
    void ConfiguraAbaEnergia(const QString& modelo);
    void AplicaDocumentosRelacionados();
    void AplicaRegraFinanceira(bool status);
    void TravaTipoDocumentos();
    // Each sub-window's slot with the commands that open it; the commands of an empty slot off.
    struct ComandosSubJanela {
        const QPointer<QDialog>* slot;
        QList<QWidget*> comandos;
    };
    QList<ComandosSubJanela> ComandosSubJanelas() const;
    void TravaComandosSemSubJanela();
    bool EventFilterF3(QObject* objeto, QKeyEvent* evento);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    platform::Query& nota() const;
    QVariant valor(const char* campo) const;
    QString situacao() const;

    // Call points that later work fills: the category's exit (header fields), the placeholder
    // edits, the supplier or customer fields, the workflow panel.
    // The items' shares, bases and values made again after the products total, expenses or
    // discount changed (the exits' old_/new_ pairs): nothing when none changed or the note has no
    // discount or expenses before or after, or no item carries the changed-by-hand mark's column;
    // a note with an item changed by hand asks first (No puts the three values back). Expenses on
    // a note without products or services are refused with the focus on the products total.
    void RecalculaImpostoItens();
    // The recalculation as one unit: every item's shares, base and value, its distribution moved,
    // the residue, the unit values and the automatic tax lines; a failure leaves it all as it was.
    void ReprocessaItens();
    // The items' unit costs with their share of the header's discount (TULVA_MAT.CALCULA_VALOR_UNITARIO
    // per quantity), inside the caller's unit; nothing without a header discount.
    void AjustaDiferencasRateio(platform::Connection& banco, const QVariant& nota, double descontos, double totalProdutos);
    void AlternaCamposTransparentes() { AtualizaMarcadoresParticipante(); }
    // The participant's exit of either field of the pair; what every exit ends with, also when a
    // step failed; the resolved participant into the note.
    void SaiParticipante(QWidget* campo, QWidget* outro);
    void FinalizaSaidaParticipante();
    void PreencheParticipante(const CandidatoParticipante& c, bool cliente);
    void AjustaCamposPessoa() {}
    // The workflow's view and lock of the window (DivergenciasNotaEntrada.h's DecideWorkflow and
    // ControleSobWorkflow, applied here).
    void verificaWorkflow();
    // Settling the divergences ("&Baixar Divergências"): directly with a justification, or a
    // workflow request; the supervisor's login when the company lists who may settle.
    void b_baixarClick();
    // "Rea&brir Divergências": the note validated again and the lock by the workflow's answer.
    void b_reabrirClick();
    void verificaAdvertenciaObrigatoria();
    void verificaAdvertencia();
    void LigaComandosDivergencias();
    LugarNaBarra* lugarProtocolo_ = nullptr; // keeps btnProtocolo at the left verificaWorkflow decides
    void ValidaNota(platform::Connection& banco);
    int ContaDivergencias(platform::Connection& banco, const QString& tipo, bool abertas);
    // The close and reopen command's reads (ConferirNotaDetalhe.cpp): what the refusals before and
    // after the pending edits' save decide by, the finalized inventory for the action, the title
    // approvals of a reopening; the note's row locked and compared with what this window read.
    LeiturasAntesGravacao LeAntesGravacao(AcaoConferir acao, const QVariant& chave);
    LeiturasDepoisGravacao LeDepoisGravacao(AcaoConferir acao, const QVariant& chave);
    bool VerificaInventarioFinalizado(const QString& acao);
    QVariant InventarioFinalizado(AcaoConferir acao);
    AprovacaoTitulos LeAprovacaoTitulos();
    void TravaNotaInalterada(platform::Connection& banco);
    void EnviaManifestoSeFalta(platform::Connection& banco);
    void ReabreProcessos(platform::Connection& banco, const QVariant& chave);
    void AtualizaTelaConferencia();

    ListaNotasEntrada& lista_;
    bool comandosOrdemCompraAtivos_ = true;
    bool comandosOrdemGadoAtivos_ = true;
    // The instalment commands and item add and delete as the opening's layout left them, which
    // the enable rule never overrides.
    bool parcelasLayout_ = true;
    bool incluirExcluirItemLayout_ = true;
    bool perguntasFechamentoFeitas_ = false; // this close already asked the closing questions
    // What the editing switch turned off, given back when it turns on again.
    QList<QPointer<QWidget>> travadosEdicaoNota_;
    DocumentosRelacionados documentosRelacionados_; // the related-documents tab's rule of this showing
    QList<platform::GridColumn> colunasDocumentos_;  // view_DocRelacionados's columns as declared
    bool boletimHabilitado_ = false; // FormShow's return-bulletin buttons by the category
    frame::ContaContabil contaContabil_;

    // ---- the financial distribution's group (DistribuicaoFinanceiraDetalhe.cpp)
public:
    // The payables' add, change and delete commands (and their menu items) as the note's
    // distribution leaves them: closed while a balance is left, by the note's state once it is
    // fully distributed; nothing for a note outside the cost system. The payables list calls it
    // after it set its own rules; the balance's reopening runs it too.
    void AplicaBotoesTitulosPelaDistribuicao();
    std::optional<BotoesTitulosDistribuicao> BotoesTitulosDaDistribuicao();
    void b_AdicionaCustoClick();
    void b_ModificaCustoClick();
    void b_ExcluiCustoClick();
    void SpeedButton3Click(); // the apportionment table of Edit2
    // The header's commitment and cost object left: their descriptions, an inactive or
    // non-financial commitment (account, under the unified chart) and an inactive or unknown cost
    // object refused; the unified chart's account decides the cost object.
    void DBEdit23Exit();
    void DBEdit24Exit();
    // The lookups beside them (F3 in the box presses them): the active financial commitments
    // (under the unified chart those that are a leaf account of the note's company), the active
    // cost objects (under the unified chart those of the commitment's account when it has
    // several); the chosen code goes into the header and its exit runs.
    void b_empenhoClick();
    void b_objeto_custoClick();
    platform::DBEdit* DBEdit23 = nullptr; // the header's commitment
    QLineEdit* Edit2 = nullptr;
    QLabel* Label39 = nullptr;
    QPushButton* SpeedButton3 = nullptr;

    // DistribuicaoNotaEntrada, for the cost window
    platform::Query& NotaDistribuicao() override { return nota(); }
    platform::Query& DistribuicaoCusto() override { return *Q_DistribuicaoCusto; }
    platform::DataSource& FonteDistribuicaoCusto() override { return *DS_DistribuicaoCusto; }
    platform::DataSource& FonteTotalCusto() override { return *DS_Total_Custo; }
    bool PossuiDocumentosRelacionados() override;

private:
    void LigaDistribuicaoFinanceira();
    frame::TF_DetailGrid2* JanelaCusto() const;
    bool CabecalhoEmEdicao();
    std::optional<frame::Recusa> RecusaDataCustoDaNota();
    // The header saved and back in edit before a line is added or changed; a failing save shows
    // its error and stops the command, the header kept as typed.
    void GravaCabecalhoAntesDaDistribuicao();
    // The note stored (put in edit first, so that its save runs), then in edit again for the
    // step that needs its key: the item's and the two tax windows' add commands, and the tab
    // change's header save.
    void GravaNotaEmEdicao();
    DireitosDistribuicao DireitosDaDistribuicao();
    QList<TituloDistribuicao> TitulosDaDistribuicao() const;
    void Q_DistribuicaoCustoAfterInsert();
    void Q_DistribuicaoCustoBeforePost();
    void Q_DistribuicaoCustoAfterScroll();
    void Q_Total_CustoAfterOpen();

public:
    // GrCusto's height by its lines and the financial tab's height (AlturaGrupoDistribuicao),
    // the payables taking the rest: as the lines are read and as the tab takes a size.
    void AjustaAlturaGrupoCusto();

    // DocumentosReferenciadosNotaEntrada, for the referenced-documents window
    QWidget* janelaDocumentosReferenciados() override { return this; }
    platform::Query& NotaDocumentosReferenciados() override { return nota(); }
    platform::Query& DocumentosReferenciados() override { return *q_DocumentosRelacionados; }
    platform::DataSource& FonteDocumentosReferenciados() override { return *ds_DocumentosRelacionados; }
    double NotaDigitadaReferenciada(bool saida) override;
};

// The sub-window factories, one per slot of the window, in the order the window creates them
// (and releases them in that same order): each sub-window's own work registers its factory.
struct SubJanelasDetalhe {
    std::function<QDialog*(TF_Nota_Entrada_Detalhe_Novo&)> frete, ordem, item, outraTributacao, divergencia, custo,
        historicoEquipamento, tributacao, documentos, anexos;
    // The referenced-documents window the related-documents tab's add and modify open, created for
    // each use and released after it (not at the window's creation); empty, both stay off.
    std::function<QDialog*(TF_Nota_Entrada_Detalhe_Novo&)> documentosReferenciados;
};
SubJanelasDetalhe& SubJanelas();

// Fills base/'s slot of the detail window, so that the console creates it: tulvafat at start-up.
void RegistraJanelaDetalhe();
// Fills the item slot with the entry-item window (entry_notes/items): tulvafat at start-up.
void RegistraJanelaItem();
// Fills the purchase-order slot with subforms/' picker "Detalhes Ordem Compra".
void RegistraJanelaOrdemCompra();
// Fills the two tax slots with subforms/' windows "Nota Entrada Tributação Detalhe " and
// "Detalhes Imposto".
void RegistraJanelaTributacao();
// Fills the freight and equipment-history slots with subforms/' "Rateio de Frete" and
// "Detalhes Histórico do Equipamento".
void RegistraJanelasVinculos();
// Fills the cost slot with subforms/' "Detalhes Distribuição Financeira".
void RegistraJanelaCusto();
// Fills the referenced-documents slot with subforms/' "Detalhes Documentos Relacionados".
void RegistraJanelaDocumentosReferenciados();

} // namespace tulva::entry_notes::detail
