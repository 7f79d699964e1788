#pragma once

// The document manager console "Gerenciador e-Doc": one tab per kind of document source, the
// progress log, the emission-server status and mode, the failure panel, the printer choice and
// the row of action buttons. A caller creates it, calls one entry operation (which shows it
// modally and returns when the user closes it) and frees it. The window owns the one
// emission-server client and lends it the progress box; every entry, and a move to a row of
// another company, configures the client for the company of the active tab's query.

#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/console/ModosEmissao.h"
#include "fiscal_docs/console/PreferenciaImpressora.h"
#include "fiscal_docs/console/RegrasConsole.h"
#include "fiscal_docs/console/TNFe.h"
#include "frame/TF_Single_Form.h"

#include <QPointer>

#include <functional>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;
class QWidget;

namespace tulva::platform {
class Area;
class FormBuilder;
class DBEdit;
class DBGrid;
class DataSource;
class Dataset;
class Query;
} // namespace tulva::platform

namespace tulva::fiscal_docs::console {

class TF_eDoc : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_eDoc(QWidget* parent = nullptr, ConfiguracaoEdoc configuracao = ConfiguracaoEdoc::Le());
    ~TF_eDoc() override;

    // --- entry operations: each shows the window modally, or warns "Nenhum documento eletrônico
    // (Próprio) a ser gerenciado" without a window when its query is empty.
    // One note; the note as it stands when the window closed (id 0 when not found).
    TNFe gerenciarNFe(qint32 id_nota_fiscal);
    // The notes of the romaneios in selection key 14 (the key is cleared at the end).
    void gerenciarRomaneio();
    // The notes of a cattle purchase order's settlements.
    void gerenciarOrdemCompra(qint32 id_ordem_compra);
    // The manifests under key 16 on the MDF-e tab (Encerra, Preview and Exporta XML shown), the
    // client configured for the first one's emitter, the MDF-e modes in the mode combo.
    void gerenciarMDFe();
    // The service notes whose ids the caller wrote under selection key `chave` (10 from the
    // manual-note list), read once as the window opens: the tab lists those notes for the
    // window's life, whatever later hand-overs write under that key.
    void gerenciarNFSe(int chave = 10);
    // The MDF-e tab's ticked rows written to key 1 (the MDF-e room reads them from there); after
    // an action, restaurarSelecaoMDFe reads the tab again and ticks the manifests of key 1.
    void selecionarMDFe();
    void restaurarSelecaoMDFe();
    // The page change to the MDF-e tab: the list read again, its buttons, and with rows the
    // client, the reasons, the MDF-e modes and the status (through atualizaStatusMDFe).
    void configurarAbaMDFe();
    // The MDF-e status query, installed by the MDF-e room; "Encerra", installed likewise.
    std::function<void()> atualizaStatusMDFe, encerraFacade;
    // The other families' entries, built with their tabs.
    void gerenciarCTe();
    // The CT-e tab's ticked rows written to key 1 (on another tab key 1 is left as its own writer
    // put it), Q_CTeSelecionado reopened on key 1 and returned.
    platform::Query* selecionarCTe();
    // The closed CT-e of the trips under selection key 14 on the trip tab (none: the warning
    // "Nenhum documento eletrônico a ser gerenciado" and no window), the MDF-e tab for the first
    // row's trip.
    void gerenciarViagem();

    // --- the trip tab
    // For a romaneio whose notes were freighted by CT-e: its trip kept, the trip tab switched to
    // the romaneio's CT-e (for the window's life) and shown when it has rows; nothing otherwise.
    void carregarViagemRomaneio(double sequencial_romaneio);
    void habilitaEdoc_Nfe_Cte(double sequencial_romaneio);
    // The MDF-e tab on the manifests of the romaneio's master romaneio and of the trip, shown
    // when it has rows; verificarMDFeViagem only when such manifests exist.
    void habilitaEdocViagem(double sequencial_romaneio, double id_cte_viagem);
    void verificarMDFeViagem(double sequencial_romaneio, double id_cte_viagem);
    // After a selection cell of the trip or CT-e grid changed: the ticked CT-e to key 1 and the
    // action buttons set by the last one's species.
    void estadoBotoesSelecaoCTe(platform::Query& q);
    // A pass over a list's marks (select all, invert, the re-tick after an operation): the trip
    // list's key 1 and buttons follow once, after the pass, instead of after each row's mark.
    void marcasEmLote(const std::function<void()>& passo);
    // "Desfazer Manifestação": the CT-e permission, the undo-invoicing selection test (raises
    // after its warning), the question, then each ticked CT-e undone in its own committed
    // transaction, stopping at the first failure.
    void btnDesfazerFaturamentoCTeClick();
    std::function<void(platform::Query&)> verificaSelecaoFaturamento;
    platform::Query *Q_Viagem = nullptr, *Q_VerificaFat_NFe_CTe = nullptr;
    platform::DBGrid* cxGridDBTViagem = nullptr;
    QPushButton *btnDesfazerFaturamentoCTe = nullptr, *btnAverbarSeguro = nullptr;
    double v_id_viagem_romaneio = 0, v_sequencial_romaneio_viagem = 0, v_sequencial_viagem_selecionada = 0;

    // --- shared operations of the document families
    platform::Query* queryAtiva() const;
    // The CT-e operations run on the CT-e tab and on the trip tab, each on its own list.
    bool abaCTeAtiva() const;
    platform::Query* consultaCTe() const;
    platform::DBGrid* gridAtiva() const;
    // The selection of the active tab written to key 1 (and 10), Q_NFeSelecionada reopened on it.
    platform::Query* selecionarNFe();
    // After an operation: the active tab's query read again and the notes of Q_NFeSelecionada
    // marked in it (on the NF-e tab the cancellation group shown for a note now in C); a failure
    // only goes to the log, in black.
    void remarcaSelecaoNFe();
    // The operation buttons enabled or disabled; with `reabilita` the buttons that need no server
    // (observations, documents, commitment term, receipts) enabled whatever `habilita` says.
    void habilitarBotoes(bool habilita, bool reabilita);
    void exibirLog(const QString& texto, const QColor& cor = kPreto) { cliente_->exibirLog(texto, cor); }
    // A status reply of the MDF-e and mode refreshes: labels, mode combo, reason group.
    void ExibirStatusManager(const QString& resposta);
    // The failure panel in place of the progress and e-Doc groups (shown), or put away.
    void exibirFalhaComunicacao(bool mostra, const QString& texto);
    // The printer the server prints on, empty for its default.
    QString ImpressoraSelecionadaEdoc() const;
    // The user's printer preference: read at every show (the box and the list as the row says),
    // changed by the box and the list, written only when the console closes.
    PreferenciaImpressora preferenciaImpressora;
    void carregaPreferenciaImpressora();
    void CheckUtilizaImpressaoEdocClick();
    void gravaPreferenciaImpressora();
    // "Observações" of the romaneio, cattle-purchase, trip and MDF-e tabs and the print panel's "Imprime" (the
    // notes printed on their categories' layouts), installed by their rooms (none: nothing).
    std::function<void()> observacoesFacade, imprimeLayoutFacade;
    // The NF-e status query of "Atualiza", shown; errors in red in the log.
    void atualizaStatus();

    // The NF-e mode chosen in the mode combo, and the contingency reason (the reason combo's text).
    TFormaEmissao formaEmissaoNFe() const;
    QString motivoContingencia() const;
    // Before send, resolve and cancel, with the billing-date control on: every romaneio note in
    // normal emission must belong to the chosen billing date, else an error and an abort.
    void VerificarDataFaturamentoRomaneio();
    // The emission modes: FS-DA allowed for the company (TULVA_VEN.PARAMETROS
    // permite_contigencia_fsda, 1 when empty); the combo drawn with FS-DA grey when it is not.
    bool permiteContingenciaFSDA(double empresa);
    bool vPermiteContigenciaFSDA = true;
    // The combo's item of the mode the server last said it holds (status reads, changes made).
    int itemModoServidor = 0;
    // The user's choice in the mode combo: FS-DA refused when forbidden, then asked, then the
    // mode changed at the server for the active family.
    void comboModoCloseUp(int item);
    // The mode request of the family; failures never raise: an error box, and for NF-e the
    // status read again so the combo shows the server's mode.
    void alterarModo(FamiliaModo familia, const QString& descricao);
    // The certificate strip for the family word ("nfe", "cte", "mdfe", "nfse"); a failure is
    // shown and the caller goes on.
    void VerificaVencimentoCertificado(const QString& familia);
    // The probe at show: the mode path answered, then the status; any failure leaves the
    // console without control until it is closed.
    void verificarComunicacaoManager();
    // The page change: the romaneio tab's buttons, print caption, client and status.
    void configurarAbaAtiva();
    QLabel *lblInfoCertificado = nullptr, *lblInfoDataCertificado = nullptr, *lblImprime = nullptr;

    // The families' send and resolve, installed by their rooms (nfe::InstalaNFe); the buttons
    // run them after the console's own checks. On the NFS-e tab the NFS-e room's
    // (nfse::InstalaNFSe), and its "Reenvia Email".
    std::function<void()> enviaNFe, resolveNFe;
    std::function<void()> enviaNFSe, resolveNFSe, reenviarEmailNFSe;
    // The NFS-e tab: the ticked rows' ids to key 1, Q_NFeSelecionada reopened on them; and its
    // fixed status panel ("Produção", Normal only, SEFAZ and SCAN "-"), no request.
    platform::Query* selecionarNFSe();
    void atualizarStatusServicoNFSe();
    // The CT-e tab's send and resolve, installed by the CT-e room (cte::InstalaCTe).
    std::function<void()> enviaCTe, resolveCTe;
    // "Cancela" and "Exporta XML" on the CT-e tab, installed by the CT-e room.
    std::function<void()> cancelaCTe, exportaXmlCTe;
    // "Atualiza" on the CT-e tab: the CT-e service status, installed by the CT-e room.
    std::function<void()> atualizaStatusCTe;
    // "Reenvia Email" on the CT-e tab, installed by the CT-e room.
    std::function<void()> reenviaEmailCTe;
    // "Averbar Seguro" on the CT-e tab: the insurance registration of the ticked CT-e, installed
    // by the CT-e room.
    std::function<void()> averbarSeguroCTe;
    // The output buttons "Imprime" and "Preview", installed by the printing room
    // (printing::InstalaImpressao); and the taxable-unit print setting sent to the server before
    // NF-e printing and preview, installed by the cancellation and export room (none: nothing sent).
    std::function<void()> imprimeFacade, previewFacade, definirImpressaoUnidadeTributada;
    // "Documentos" (operation and print panels): the Documents run, installed by the outputs room
    // (outputs::InstalaDocumentos; none: the buttons do nothing).
    std::function<void()> documentosFacade;
    // "Comprovantes" and "Comprovante" (btnComprovanteClick): installed by fiscal_docs/printing/.
    std::function<void()> comprovanteFacade;
    // The print panel's "Integral" (0) and "Formulário" (1) cancellations, installed by the
    // printing room; the cancellation's selection check and its run (which shows the dialog with
    // the print flag and returns whether the cancellation was confirmed), installed by the
    // cancellation room (none: the buttons do nothing).
    std::function<void(int pImprime)> cancelarImpressao;
    std::function<void()> verificaSelecaoCancelamento;
    std::function<bool(int pImprime)> gerenciaCancelamento;
    // "Cancela" (after the billing-date and uncontrolled-process checks) and "Exporta XML",
    // installed by the cancellation and export room (none: the buttons do nothing more).
    std::function<void()> cancelarFacade, exportarXmlFacade;
    // "Reenvia Email": the re-send of the active tab's family, installed by the NF-e room
    // (nfe::InstalaNFe); and the boletos of the selected notes e-mailed again when the company
    // e-mails boletos, installed by the boleto room (none: nothing more is sent).
    void btnReenviaClick();
    std::function<void()> reenviarEmailFacade, gerarBoletosNFe;
    // The boletos of the notes of a tab's query after the NF-e and NFS-e sends, installed by the
    // boleto steps (integrations::InstalaBoletos; none: nothing issued).
    std::function<void(platform::Query&)> processarBoletosNFe;
    // After "Envia" and "Reenvia Email" on the romaneio tab, for the selected notes: the e-mail to
    // each romaneio's carrier, then the customers' shipping-data files, installed by the NF-e room
    // (none: nothing queued).
    std::function<void()> EnviarEmailTransportadora, enviarArquivoExpedicao;
    // The payment, monitoring and traceability steps around the NF-e send, resolve and
    // cancellation, installed by the integrations room (none: nothing runs): before the batch
    // (an error ends the send), the payments after it, the logistics once the selection is
    // re-marked, the payments after a resolve, the logistics after a cancellation; and the
    // supplier-pay cancellation of one note (its error reaches the caller).
    std::function<void()> antesEnvioNFe, aposEnvioNFe, logisticaEnvioNFe, aposResolveNFe, aposCancelamentoNFe;
    std::function<void(double idNota)> cancelarFaturamentoSupplierPay;
    // "Monitoramento" (shown when the company uses trip monitoring): when enabled, the question,
    // then the selected notes' loads sent to the monitoring service through enviarMonitoramentoRomaneios,
    // installed by the integrations room (none: nothing is sent).
    void BtnMonitoramentoClick();
    std::function<void()> enviarMonitoramentoRomaneios;
    // The reclassification webhook told that a romaneio's invoicing is undone (operation "D"): its
    // reply, "OK" on success; installed by the integrations room (none: no webhook is called).
    std::function<QString(double romaneio)> enviarReclassificacaoWebhook;
    // "Desfazer Faturamento" of the Romaneio tab, installed by the outputs room (none: nothing).
    std::function<void()> desfazerFaturamentoFacade;
    QPushButton *BtnMonitoramento = nullptr, *btnDesfazer = nullptr;
    // "Certificados", shown by the window's show only on the NF-e tab for an automatic note
    // (ORIGEM "A") in situation A: the certificate and transit-guide prints of the selected notes,
    // installed by the integrations room (integrations::InstalaCertificados; none: nothing).
    std::function<void()> certificadosFacade;
    QPushButton* BtnCertificados = nullptr;

    // The EPEC control: the count timer armed (Habilitar) or stopped from the company's
    // settings; with the control on and no interval the timer stops, a warning is shown and the
    // calling operation aborts silently (platform::Abort).
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    // The company's pending EPEC notes counted into the strip, only in Normal mode with the
    // control on; otherwise the strip keeps its state.
    void TrataIndicadoresContingencia(const TFormaEmissao& forma);
    // The EPEC dialog, only in Normal mode; installed by the NF-e room (it runs the NF-e resolve).
    void btnContingenciaClick();
    std::function<void()> abreContingenciaEPEC;

    // "Inutiliza": MDF-e not built ("Falta Desenvolver!"), the CT-e dialog on the CT-e and trip
    // tabs, else the NF-e dialog (NFS-e mode on the NFS-e tab), for the configured company.
    void btnInutilizaClick();
    QWidget *pnlAlerta = nullptr, *pnlDocumentoContingencia = nullptr;
    QLabel* lblTextoDocumentosPendentes = nullptr;
    QPushButton* btnContingencia = nullptr;
    QTimer* TimerStandBy = nullptr;

    ClienteEdoc& cliente() { return *cliente_; }
    double empresaConfigurada() const { return empresaConfigurada_; }

    // Flags the NF-e and CT-e cancellation checks read; set by the entries, cleared on the way out.
    bool V_ExistGuiaRecolhimento = false;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool FSemControle = false;
    int V_QtdeReentradaSelecionado = 0;
    double v_sequencial_romaneio_selecionado = 0;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    // Set by the invoicing console before gerenciarRomaneio when it works with a billing date.
    int vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    double vCodigoEmpresa = 0;

    // Tabs, queries, grids.
    QTabWidget* PageControl = nullptr;
    QWidget *TabSheetNFe = nullptr, *TabSheetRomaneio = nullptr, *TabSheetOrdemCompra = nullptr, *TabSheetCTe = nullptr,
            *TabSheetViagem = nullptr, *TabSheetNFSe = nullptr, *TabSheetMDFe = nullptr;
    platform::Query *Q_NFe = nullptr, *Q_Romaneio = nullptr, *Q_OrdemCompra = nullptr, *Q_NFeSelecionada = nullptr,
                    *Q_Parametros = nullptr, *Q_ParametrosVendas = nullptr, *Q_NFSe = nullptr;
    platform::Query* Q_MDFe = nullptr;
    platform::DBGrid *DBTVRomaneio = nullptr, *DBTVOrdemCompra = nullptr, *DBTVNFSe = nullptr, *DBTVMDFe = nullptr;
    // The CT-e tab: the CT-e of selection key 15 (closed ones), its grid and the insurance button.
    platform::Query* Q_Cte = nullptr;
    // The CT-e of selection key 1 with their parties, note, emitter and category (selecionarCTe).
    platform::Query* Q_CTeSelecionado = nullptr;
    platform::DBGrid* cxGridDBTCTeAvulso = nullptr;
    QPushButton* btnAverbarSeguroManual = nullptr;
    QGroupBox* GroupBoxCancelamento = nullptr;
    platform::DBEdit* DBEditChaveAcesso = nullptr;
    QMenu* PopupChaveAcesso = nullptr;
    QWidget* pnlSelecao = nullptr;
    QPushButton *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *b_InverterSelecao = nullptr,
                *b_ExportarPlanilha = nullptr;

    // Progress, e-Doc status, failure panel, print panel.
    QGroupBox* GroupBoxProgresso = nullptr;
    QTextEdit* MemoProgresso = nullptr;
    QWidget* pnlStatusComunicacaoManager = nullptr;
    QTextEdit* MemoMensagemFalhaComunicacao = nullptr;
    QGroupBox* GroupBoxEdoc = nullptr;
    QLabel *lblAmbiente = nullptr, *lblSefaz = nullptr, *lblScan = nullptr; // the status reply's labels
    QComboBox* comboModo = nullptr;
    QGroupBox* GroupBoxMotivoContingencia = nullptr;
    QComboBox* ComboBoxMotivoContingencia = nullptr;
    QCheckBox* CheckUtilizaImpressaoEdoc = nullptr;
    QComboBox* ComboBoxImpressoras = nullptr;
    QPushButton* btnAtualizaStatus = nullptr;
    QTimer* TimerAtualizaStatus = nullptr;
    QGroupBox* pnlImpressao = nullptr;
    QPushButton *btnImprimeNota = nullptr, *BtnCancelaIntegral = nullptr, *BtnCancelaFormulario = nullptr,
                *btnComprovantePy = nullptr, *btnDocumentosPy = nullptr;

    // The operation buttons.
    QPushButton *btnEnvia = nullptr, *btnResolve = nullptr, *btnCancela = nullptr, *btnImprime = nullptr,
                *btnPreview = nullptr, *btnReenviaEmail = nullptr, *btnExporta = nullptr, *btnInutiliza = nullptr,
                *btnEncerra = nullptr, *btnObservacaoRomaneio = nullptr, *btnObservacaoOrdemCompra = nullptr,
                *btnDocumentos = nullptr, *btnTermoCompromisso = nullptr, *btnComprovantes = nullptr;
    // "Observações" of the trip and MDF-e tabs (the romaneio's and cattle purchase's are above).
    QPushButton *btnObservacoesViagem = nullptr, *btnObservacoesMDFe = nullptr;

    void done(int resultado) override;

protected:
    void FormShow() override;

private:
    void emailsDoRomaneio();
    void montaAlertaEPEC(platform::FormBuilder& ui, platform::Area& corpo);
    void montaAbaNFSe(platform::FormBuilder& ui, platform::Area& corpo);
    // The NFS-e tab's fixed status panel; the show puts it over the NF-e status it probed.
    void mostraStatusNFSe();
    void montaAbaMDFe(platform::Area& aba);
    static QString SqlMDFe();
    void montaAbaCTe(platform::FormBuilder& ui, platform::Area& aba);
    void montaAbaViagem(platform::FormBuilder& ui, platform::Area& aba);
    void viagemRolou();
    void mostraSoAba(QWidget* aba);
    void aplicaPermissaoFSDA();
    // Q_Parametros and Q_ParametrosVendas for the company, the integration flags; true when the
    // company uses electronic notes.
    bool abreParametros(double empresa);
    // The e-Doc branch (client configured, reasons, e-Doc panel) or the print panel, and the height.
    void ramoEdoc(bool utilizaNfe, int alturaEdoc);
    void configuraCliente(double empresa);
    void CarregarMotivosContingencia(const QString& motivos);
    void carregaModos(const QString& svc);
    double empresaDaAtiva() const;
    void linhaMudou(platform::Dataset& dataset);
    // The refusal of send, cancel and resolve while the server could not be reached at show.
    void verificaSemControle(ProcessoControlado processo) const;
    void btnEnviaClick();
    void btnResolveClick();
    void btnCancelaClick();
    void btnAtualizaStatusClick();
    void btnAverbarSeguroClick();
    // The commitment term's model (the company's ID_DOCUMENTO_TERMO_COMPROMISSO) for the
    // romaneios of the selected notes, joined by line breaks, shown for viewing.
    void btnTermoCompromissoClick();
    // Each tab's "Observações" shown on its tab only.
    void mostraBotoesObservacao();
    void marcaTodos(bool marca);
    void inverteSelecao();
    platform::Query* consultaDaSelecao() const;

    std::unique_ptr<ClienteEdoc> cliente_;
    platform::DataSource *DS_NFe = nullptr, *DS_Romaneio = nullptr, *DS_OrdemCompra = nullptr, *DS_NFSe = nullptr, *DS_MDFe = nullptr, *DS_Cte = nullptr, *DS_Viagem = nullptr;
    double empresaConfigurada_ = -1;
    bool abrindo_ = false;
    bool adiaSelecaoCTe_ = false, selecaoCTePendente_ = false; // inside marcasEmLote; a mark posted there
};

} // namespace tulva::fiscal_docs::console
