#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace tulva::platform {
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes {

// True while the note on screen has just been written by a supplier-XML import; the list's edit
// command and the detail's modify commands clear it, and the save checks then look at the partner
// again.
extern bool NotaGeradaPorXML;
// True while a Multi CT-e import drives an import form: the import forms and the entry-item
// checks then raise or record their refusals in the CT-e's error column instead of showing boxes.
extern bool ImportacaoMultiCTeAtiva;
// True when closing the note an XML import has just stored failed: the import tells the note as
// imported with inconsistencies (unattended, its run fails with that text); the save clears it.
extern bool ImportadaComInconsistencia;

// What the other entry-note rooms and the imports use of the console (entry_notes/list's
// TF_Nota_Entrada_Novo, which implements this): the note row every entry-note window edits, the
// settings it read when shown, and the fields the detail and the imports hand one another. A
// room reaches the console only through this, never through the console's class.
class ListaNotasEntrada {
public:
    virtual ~ListaNotasEntrada() = default;

    virtual QDialog* janelaLista() = 0;
    // Q_Nota_Entrada, the one dataset of the current note (cached updates, the update object
    // Upd_Nota_Entrada), and its data source.
    virtual platform::Query& Q_Nota_Entrada() = 0;
    virtual platform::DataSource& DS_Nota_Entrada() = 0;
    // CODIGO_PAIS_EMPRESA and CALCULO_FATURAMENTO of TULVA.CONFIG_TULVA, open after the show.
    virtual platform::Query& Q_ConfigTulva() = 0;
    // MASCARA_NUMERO_DOCUMENTO, PERMITE_VARIAS_ORDENS_COMPRA, UTILIZA_CONSOLE_DIVERGENCIA of the
    // list's company (TULVA_MAT.NOTA_ENTRADA_PARAMETROS), open after the list's query opens.
    virtual platform::Query& Q_NotaEntradaParametro() = 0;
    // What an older import's average-cost refresh asks of the console that opened it: the
    // company list reduced to the current company, the console's show run again, Q_Nota_Entrada
    // reopened on that company and put on the note; false when the list does not hold the note.
    virtual bool ReabreNotaNaEmpresaAtual(double sequencialNotaEntrada) = 0;

    QString vFluxoEntrada;        // TULVA_VEN.PARAMETROS.FLUXO_ENTRADA of the company ("EN": reception checks)
    QString vCalculoFaturamento;  // CONFIG_TULVA.CALCULO_FATURAMENTO
    int utiliza_nfe = 0;          // TULVA_VEN.PARAMETROS of the current company
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    bool v_AprovacaoTituloPagar = false;
    QString v_numero_titulo;      // a payable title's number handed from an import to the detail
    double id_categoria_MultiCTe = 0;
    bool telaChamadaNotaEntrada = false; // an older import opened by the console's dialog, until its refresh

    // Q_Nota_Entrada closed and opened again on that one note of the company, whatever its date
    // and situation (every situation, no date filter, no search filter): what an import hands
    // the note it has just stored over with.
    virtual void AbreNotaImportada(double codigoEmpresa, double sequencialNotaEntrada) = 0;
};

// What the detail window says at the save: its SEFAZ result, the category's producer flag, the
// settings, whether it is showing, closing, the partner's label and field, the key edit enabled.
struct EstadoDetalheGravacao {
    QString ErroChaveAcessoSefaz = QStringLiteral("N");
    int vNFE_Produtor_Rural = 0;
    int plano_contas_unificado = 0;
    int contrato_despesa = 0;
    bool valida_ordem_compra_animais = true;
    bool mostrando = false;          // the window is showing (not an import writing the note)
    bool reabrir = false;            // the close command reads "&Reabrir Nota": the note is closed
    QString rotuloParticipante = QStringLiteral("Fornecedor");
    QString campoParticipante = QStringLiteral("CODIGO_FORNECEDOR");
    bool chaveHabilitada = true;     // DBEdit_ChaveAcessoNFe enabled
    bool ordensAnimaisVazias = true; // qryOrdCompAnimais empty
    bool notaGeradaPorXML = false;   // NotaGeradaPorXML at the save
};

// What the console uses of the detail window (entry_notes/detail's window implements it beside
// its base frame::TF_DetailGrid2, through which the console opens, saves and deletes notes).
class DetalheNotaEntrada {
public:
    virtual ~DetalheNotaEntrada() = default;
    // The partner fields by the note's DEVOLUCAO: the caption Label1 "Fornecedor" and DBEdit1,
    // the CNPJ edit and the name bound to the supplier's columns, or "Cliente" and the customer's
    // for a return note (1).
    virtual void HabilitaFornecedorOuCliente(int devolucao) = 0;
    // What the save checks read of the window.
    virtual EstadoDetalheGravacao EstadoGravacao() const = 0;
    // The average-cost refresh of the items of a note an older import form has stored, in the
    // caller's unit: the console's list on the note (reopened first when it opened the import),
    // each item row edited, its unit cost recomputed by the item window (the import variant when
    // custoImportacao) and posted. Raises when a window is missing or the list lacks the note.
    virtual void AtualizaCustoMedioImportacao(double sequencialNotaEntrada, bool custoImportacao) = 0;
    // The key of the note an XML import is saving (SequenceNotaEntradaImportacao), set as soon
    // as the import's save draws it.
    virtual void defineNotaImportacao(double sequencialNotaEntrada) = 0;
    // The closing action on the note an import has just stored, the console's current row: the
    // window's note becomes that row and the close command runs; its refusals and failures
    // propagate (the import only marks the note as imported with inconsistencies).
    virtual void FechaNotaImportada() = 0;
};

// The detail window's flags from the note's entry category that the item window reads: the
// category moves stock, asks for the occurrence bulletin, has the stock quantity typed (billing
// method "METODO_M" only), and records the remittance returns.
struct FlagsItensDetalhe {
    int Estoque = 0;
    int solicita_boletim_ocorrencia = 0;
    int vInformarQtdeAuxMovEstoque = 0;
    int FsolicitarBoletimOcorrencia = 0;
    bool registraRetornoRemessa = false;
};

// What the entry-item window uses of the detail window (entry_notes/detail's window implements
// it): the window it is shown over, the console (the note row and the configuration row), the
// item query it edits (Q_Item_Entrada, cached updates) with its data source DS_Item_Entrada, the
// note's bulletin items shipped loose (Q_ItemPedidoBO), whether the note has delivered purchase
// orders and occurrence bulletins, the category's flags and the note-discount edit (DBEdit8); the
// note's distribution total read again (Q_Total_Custo) and the check that the item's cost
// distribution agrees with its value (`Verifica_RateioItem`, which shows its own messages); the
// stock room's check (`ValidaAlmoxarifado`: its name, or empty after its own message); the note's
// referenced-notes indicator (`referenciada`, 0 when not read).
class ItensNotaEntrada {
public:
    virtual ~ItensNotaEntrada() = default;
    virtual QWidget* janelaDetalhe() = 0;
    virtual ListaNotasEntrada& listaNotas() = 0;
    virtual platform::Query& ItemEntrada() = 0;
    virtual platform::DataSource& FonteItemEntrada() = 0;
    virtual platform::Query& ItemPedidoBO() = 0;
    virtual bool PossuiOrdemCompraEntregue() = 0;
    virtual bool PossuiBoletim() = 0;
    virtual FlagsItensDetalhe FlagsItens() const = 0;
    virtual QWidget* CampoDescontoNota() = 0;
    virtual void ReabreTotalCusto() = 0;
    virtual bool RateioItemConfere() = 0;
    virtual QString ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material) = 0;
    virtual int NotaReferenciada() = 0;
};

// What the tax sub-windows use of the detail window (entry_notes/detail's window implements it):
// the note row, the tax summary's dataset and source, the other taxes' dataset (its parameter
// codigo_pais the company's country) and source, the CFOP typed on the taxes tab, and the fiscal
// observation configured for a CFOP, tax type, treatment and company.
class TributacaoNotaEntrada {
public:
    virtual ~TributacaoNotaEntrada() = default;
    virtual QWidget* janelaDetalhe() = 0;
    virtual platform::Query& NotaTributacao() = 0;
    virtual platform::Query& GradeTributacao() = 0;
    virtual platform::DataSource& FonteGradeTributacao() = 0;
    virtual platform::Query& OutraTributacao() = 0;
    virtual platform::DataSource& FonteOutraTributacao() = 0;
    virtual QString CfopDigitado() const = 0;
    virtual QString ObservacaoImposto(const QVariant& cfop, const QVariant& tipoImposto, const QVariant& tipoTributacao,
                                      const QVariant& codigoEmpresa) = 0;
};

// The windows the console creates when it is created, each a slot its own room fills at the
// library's start-up: the detail window of a note (F_Nota_Entrada_Detalhe_Novo) and the XML-import
// dialog (F_Dados_XML_Novo). A slot left empty leaves the console's commands that open it
// disabled. The console owns what the factory returns and releases it when it goes.
struct FabricasNotaEntrada {
    std::function<QDialog*(ListaNotasEntrada& lista)> detalhe;
    std::function<QDialog*(ListaNotasEntrada& lista)> dadosXml;
};
FabricasNotaEntrada& Fabricas();

// The windows the console made, while it lives.
extern QPointer<QDialog> F_Nota_Entrada_Detalhe_Novo;
extern QPointer<QDialog> F_Dados_XML_Novo;

} // namespace tulva::entry_notes
