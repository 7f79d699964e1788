#pragma once

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/list/PesquisaNotaEntrada.h"
#include "entry_notes/list/RegrasConsoleEntrada.h"
#include "entry_notes/list/RegrasDestinadas.h"
#include "frame/ParametrosEdoc.h"
#include "fiscal_docs/entry_prints/JanelaNotaEntrada.h"
#include "frame/TF_DetailGrid2.h"
#include "frame/TF_EntryGrid2.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PrintServices.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QPointer>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace tulva::platform {
class DBLookupComboBox;
class StoredProc;
} // namespace tulva::platform

namespace tulva::entry_notes::list {

// "Notas Entrada", the console of incoming notes, on TF_EntryGrid2 (global F_Nota_Entrada_Novo,
// opened by tulvafat's Ex_F_Nota_Entrada_Novo or created hidden by an import, which then calls
// FormShow itself). Three tabs: "Notas de Entrada" (the notes registered, by situation and entry
// period), "Importação XML" (the documents the destined-document service announced and no note
// holds yet, with their manifest state) and "Multi CTe" (the pending CT-e of the
// transport-management integration, shown when the company's parameters turn it on). One search
// bar serves the three (btnLocalizaClick).
//
// It owns Q_Nota_Entrada, the one dataset of the current note (its MainTable, cached updates,
// Upd_Nota_Entrada), which the entry-note windows and the prints edit through ListaNotasEntrada
// and JanelaNotaEntrada. Created: with ATIVA_NOTA_ENTRADA_UNIFICADA 0 it shows why and closes
// itself, doing nothing else (nor on show and destruction); otherwise it keeps the three designed
// statements and creates the detail window and the XML-import dialog from their slots. Shown:
// the default view (Abertas, Advertências, Divergentes, Ag. Análise and Analisado of the last 60
// days of the session's company), the status captions and colours from the database, and the
// connection's supply-entry mark set; destroyed: the mark cleared, neither committing anything.
//
// "&Novo", "&Altera", "&Exclui" open, save and delete a note through the detail window (disabled,
// with a hint, while its slot is empty); "e&Doc" opens the document manager. The commands of the destined documents
// and the Multi CT-e (manifest, download, manual load, note generation, imports)
// come with their own work and are disabled alike; "Exportar XML em pasta local" opens the export.
class TF_Nota_Entrada_Novo : public frame::TF_EntryGrid2,
                             public ListaNotasEntrada,
                             public fiscal_docs::entry_prints::JanelaNotaEntrada {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Novo(QWidget* parent = nullptr);
    ~TF_Nota_Entrada_Novo() override;

    // ListaNotasEntrada and JanelaNotaEntrada.
    QDialog* janelaLista() override { return this; }
    QWidget* janelaNotaEntrada() override { return this; }
    platform::Query& Q_Nota_Entrada() override { return *MainTable; }
    platform::DataSource& DS_Nota_Entrada() override { return *DS_MainTable; }
    platform::Query& Q_ConfigTulva() override { return *Q_ConfigTulva_; }
    platform::Query& Q_NotaEntradaParametro() override { return *Q_NotaEntradaParametro_; }
    void AbreNotaImportada(double codigoEmpresa, double sequencialNotaEntrada) override;
    // An older import's average-cost refresh (CustoMedioConsole.cpp).
    bool ReabreNotaNaEmpresaAtual(double sequencialNotaEntrada) override;
    // The print dialog PrintDialog1, starting from escolha.
    bool ExecutaPrintDialogNotaEntrada(platform::PrinterChoice& escolha) override;

    // Fields of the form.
    bool vAtivaCadNotaEntrada = true;
    bool vAtivaModoDesenvolvedor = false;
    QString SQLOriginalNotaEntrada;
    QString SQLOriginalImportaXML;
    QString SQLOriginalMultiCTE;
    QString ServerURL;
    QVariant codEmpresa;
    QString e_delimitador;
    QString Erro;
    QString MsgErro;
    QString CNPJDestinatario;
    platform::PrinterChoice PrintDialog1;

    // Datasets.
    platform::UpdateSql* Upd_Nota_Entrada = nullptr;
    platform::Query* Q_Empresa = nullptr;
    platform::DataSource* DSEmpresa = nullptr;
    platform::Query* qryFluxoEntrada = nullptr;
    platform::StoredProc* SP_DESCRICAO_SITUACAO_TELAS = nullptr;
    platform::Query* Q_ImportaXML = nullptr;
    platform::DataSource* DS = nullptr;
    platform::Query* Q_MultiCTE = nullptr;
    platform::DataSource* DS_MultiCTE = nullptr;

    // Tool bar and menu.
    QPushButton* btnLocaliza = nullptr;
    QPushButton* BtneDoc = nullptr;
    QAction* ExecutaConsulta1 = nullptr;
    QAction* eDoc1 = nullptr;
    QAction* ImportaXML1 = nullptr;

    // Search bar.
    platform::DBLookupComboBox* Combo_Empresa = nullptr;
    QComboBox* ComboCampo = nullptr;
    QComboBox* ComboOperador = nullptr;
    QLineEdit* Word_Search = nullptr;
    QPushButton* btnPesquisaEmitente = nullptr;
    QLabel* lbEmitente = nullptr;

    QTabWidget* pgPrincipal = nullptr;
    QWidget* tsNotasEntrada = nullptr;
    QWidget* tsImportacaoXML = nullptr;
    QWidget* tsMultiCte = nullptr;

    // "Notas de Entrada".
    QGroupBox* lbSituacao = nullptr;
    QCheckBox* CkbAbertas = nullptr;
    QCheckBox* CkbAdvertencia = nullptr;
    QCheckBox* CkbDivergentes = nullptr;
    QCheckBox* CkbCanceladas = nullptr;
    QCheckBox* CkbDenegadas = nullptr;
    QCheckBox* CkbFechadas = nullptr;
    QCheckBox* ChkAgAnalise = nullptr;
    QCheckBox* ChkAnalisado = nullptr;
    QGroupBox* lbPeriodoEntrada = nullptr;
    QDateEdit* DataInicialEd = nullptr;
    QDateEdit* DataFinalEd = nullptr;
    platform::DBGrid* grd_NotasEntrada = nullptr; // the base's Grid
    QPushButton* btn_ExportaExcelNotaEntrada = nullptr;

    // "Importação XML".
    QGroupBox* lbPeriodoEmissao = nullptr;
    QDateEdit* cxDataInicial = nullptr;
    QDateEdit* cxDataFinal = nullptr;
    QPushButton* b_importa_nota = nullptr;
    platform::DBGrid* grd_ImportacaoXml = nullptr;
    QPushButton* b_mde = nullptr;
    QPushButton* b_download = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* b_Exporta_Xml = nullptr;
    QTextEdit* redtResultado = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lbLegendaPendente = nullptr;
    QLabel* lbLegendaManifestado = nullptr;
    QLabel* lbLegendaManifestadoConfirmado = nullptr;
    QLabel* lbLegendaManifestadoOperacaoNaoRealizada = nullptr;
    QLabel* lbLegendaXmlBaixado = nullptr;
    QPushButton* b_SelecionarTodos = nullptr;
    QPushButton* b_DesmarcarTodos = nullptr;
    QPushButton* b_InverterSelecao = nullptr;
    QPushButton* btnExportaExcel = nullptr;

    // "Multi CTe".
    QGroupBox* lbPeriodoEmissaoMultiCTE = nullptr;
    QDateEdit* cxDataInicialMultiCTE = nullptr;
    QDateEdit* cxDataFinalMultiCTE = nullptr;
    QPushButton* btnPosicinarInconcistencia = nullptr;
    QPushButton* btnImportarMultiCTE = nullptr;
    platform::DBGrid* grd_MultiCTE = nullptr;
    QWidget* pnlGerandoNota = nullptr;

    // The search of the active tab; `comSender` as a button, a key or the company pressed it (the
    // destined documents' log is then cleared).
    void btnLocalizaClick(bool comSender = true);
    void btnPesquisaEmitenteClick();
    // Runs the show steps again, as the imports that drive the console hidden do.
    void FormShow() override;
    // The destined documents' marks: every row to `valor`, or each turned over (1 to 0, anything
    // else to 1), with the grid still and the current row kept, also when a step fails.
    void MarcaTodos(int valor);
    void InverteSelecao();
    // "Exportar XML em pasta local".
    void b_Exporta_XmlClick();

    // The destined documents' commands (ComandosDestinadas.cpp): the result log's line (through
    // frame::RegistraLog, the message loop run once so that it paints during a loop); the server's
    // login of the chosen company (the connection's for "<Todas>") through frame::ConectaEDoc, its
    // connection line, or every missing setting in red and the error raised; the marked rows in the list's order; the manifest, the
    // forced download, the manual load and the manifest history of the current row.
    void ExibeResultado(const QString& texto, const QColor& cor);
    // The company a command works for: the chosen one, or the connection's for "<Todas>".
    QVariant EmpresaDoComando() const;
    frame::ConexaoEdoc ConectaEDoc();
    QList<LinhaMarcada> LinhasMarcadas() const;
    void b_mdeClick();
    void b_downloadClick();
    // The forced download of the marked authorised rows, written into the log as it stands (the
    // download command clears it first; the generation keeps its own lines).
    void BaixaMarcadas();
    void SpeedButton3Click();
    void cxEditRepository1ButtonItem1PropertiesButtonClick();
    // A mark the user changed on the destined documents' grid: a row marked beside rows of the
    // other kind writes the mixed-selection refusal and is unmarked again. The mark-all and invert
    // commands do not run it (the manifest checks every marked row itself).
    void ValidaEspecieSelecionada(const QString& especie);

    // The record commands through the detail window's base operations. "&Novo" refuses "<Todas>"
    // ("Empresa não foi selecionada.", the bar back on the session's company), opens the company
    // and dates for typing and inserts; "&Altera" locks company and entry date, shows the items'
    // tab, clears NotaGeradaPorXML and switches the partner fields by DEVOLUCAO; "&Exclui" asks
    // and deletes in one unit (refused while purchase orders were delivered with the note).
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The entry receipt of the current note (login confirmed, then the print dialog) and the
    // single-note report; bound to no control.
    void b_reciboClick();
    void BtnImprime1Click();
    // The row's events: the defaults of a new note; after a post the company and category locked
    // and, for a note that reads "FECHADA" of a category that prints no note, its return bulletin
    // marked 'I' (inside the save's unit); the delete refusal.
    void Q_Nota_EntradaAfterInsert();
    void Q_Nota_EntradaAfterPost();
    void Q_Nota_EntradaBeforeDelete();
    // The save checks (ChecagensGravacao.h) before every post, inside the save's unit: their reads,
    // the table, the completions; an imported note's key held by another note refused under its
    // advisory lock; the numbering lock and a company-issued note's number last, so a refused
    // save draws none.
    void Q_Nota_EntradaBeforePost();

    // The colour of a status box as the database gave it (the notes grid's rows and the export's
    // legend take it).
    QColor CorDaCaixa(CaixaSituacaoNota caixa) const;
    AbaConsole abaAtiva() const;
    // The company the bar shows: its code, 0 for "<Todas>".
    double EmpresaEscolhida() const;

    // The list-form commands (TF_Nota_Entrada_Novo_Comandos.cpp). Printing and cancelling the
    // current note are bound to no control. Printing: the dialog "Impressão"; with NF-e the
    // emitter's run of kind "ES" (the category must print notes), and without NF-e or in
    // homologation the routine the setting imprime_nota_entrada names (kind ImpressaoNotaEntrada,
    // handed the address of a variable holding this console, from which it reads RDprint and the
    // note), whose ErroCarregandoDll is told in a box. Cancelling: refused for a note the
    // company's own emitter issued in production, else asked, then CANCELA_NOTA_SUPRIMENTOS in
    // one unit and the list reopened on the note.
    platform::MatrixPrinter RDprint;
    void b_imprime_notaClick();
    void b_cancela_notaClick();
    // "e&Doc": the document manager on the note's NF-e with the outgoing notes' steps installed,
    // then the list reopened.
    void BtneDocClick();
    // The current Multi CT-e row's document: the notes tab (opening an open or divergent note)
    // or the destined tab, searched by its key; the search bar put back however it ends.
    void btnPosicinarInconcistenciaClick();
    // "&Gerar Nota Entrada" over the destined documents' rows in their order (GeracaoEntradaXml.h),
    // reporting in redtResultado; the search at its end keeps that log. The forced download of the
    // rows not yet downloaded is not hooked in yet, so the button stays disabled.
    void b_importa_notaClick();
    // "Importar Multi CTe": the current CT-e row's error cleared, the checks (ImportacaoMultiCte.h),
    // then the unattended import with the panel shown centred; every refusal in the row's error
    // column; the tab searched again.
    void btnImportarMultiCTEClick();
    // The grids to a spreadsheet, when they have rows.
    void btnExportaExcelClick();
    void btn_ExportaExcelNotaEntradaClick();

private:
    bool marcandoTodos_ = false; // the mark-all and invert commands are setting the marks
    void FormCreate();
    void Q_Nota_EntradaBeforeOpen();
    void Q_Nota_EntradaAfterOpen();
    void Q_Nota_EntradaAfterScroll();
    frame::TF_DetailGrid2& Detalhe();
    void pgPrincipalChange();
    void ComboCampoCloseUp();
    void Word_SearchChange();
    void Word_SearchExit();
    void DefineCaixasSituacao();
    void PosicionaEmpresa(const QVariant& codigo);
    bool RecusaTodas();
    void PesquisaNotasEntrada();
    void PesquisaImportacaoXml(bool comSender);
    void PesquisaMultiCte();
    void AjustaColunas(platform::DBGrid* grade);
    QDate Hoje();
    void MarcaSuprimento(int valor);

    QPointer<platform::Query> Q_ConfigTulva_;
    QPointer<platform::Query> Q_NotaEntradaParametro_;
    QHash<int, QColor> coresCaixas_;
    bool mostrado_ = false;
    bool temDetalhe_ = false;
};

// The console's global: set while one lives.
extern QPointer<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;

} // namespace tulva::entry_notes::list
