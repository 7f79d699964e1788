#pragma once

#include "frame/TCF_Global_Form7.h"
#include "collection_files/retorno/RetornoCobranca.h"

#include <QPointer>

#include <vector>

class QLabel;
class QStackedWidget;
class QLineEdit;
class QProgressBar;

namespace tulva::platform {
class ClientDataset;
class DatasetProvider;
class DBGrid;
class GridRow;
struct CellStyle;
class DataSource;
class Query;
}

namespace tulva::cob::retorno {

class TF_ArquivoRetorno;

// "Importação do Arquivo Retorno": the items of one return. "Importar" reads a file through the
// importer of the return's account or bank (nothing is stored unless the whole file was read);
// "Processar" settles the titles; "Excluir" ignores the current line. Before processing an item
// may be corrected: "Corrige" turns Itaú's occurrence 16 of an unregistered title into 12, and
// the title key lookup (F3 on the grid) points the item to another title of the return. Under
// the items: the legend of their colours and the errors of the last processing ("Erros do
// Retorno"); "Exportar" writes the items as the grid shows them to a spreadsheet.
//
// An account of the boleto web API ("PM", "PA") has its return in a panel of its own: "Importar"
// hands the file to the service, "Consultar" stores the service's reading of it as the return's
// items (replacing them), "Excluir Registro" removes the items ticked, and "Processar" runs them
// as it runs a file's; once processed, every button of the panel is off.
//
// Opened by the console's data control, the form works on the console's current row: the account
// chosen goes into that row, which "Grava" (or Yes to the question on closing) stores; a new
// return is stored by the import too, before its items, and otherwise exists only in the list.
// Opened on a stored return alone (no console), it has nothing to save: the account chosen is
// written at once, and "Novo" and "Grava" are hidden.
class TF_ArquivoRetornoDetalhe : public frame::TCF_DetailGrid7 {
    Q_OBJECT
public:
    TF_ArquivoRetornoDetalhe(TF_ArquivoRetorno* console, QWidget* parent = nullptr);
    explicit TF_ArquivoRetornoDetalhe(double sequencialRetorno, QWidget* parent = nullptr);

    QPushButton* B_ImportarArquivo = nullptr;
    QPushButton* B_ProcessarRetorno = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* B_Corrige = nullptr;
    QPushButton* btnDetalhes = nullptr;
    QPushButton* b_SelecionarTodos = nullptr;
    QPushButton* b_DesmarcarTodos = nullptr;
    QPushButton* b_InverterSelecao = nullptr;
    QPushButton* btnExportaExcel = nullptr;
    QWidget* pnlMenuBotoes = nullptr;        // the selection buttons and the export
    QWidget* pnlTitulos = nullptr;           // the items of a file return
    QWidget* PNL_RetornoPlugBoleto = nullptr; // in place of the items for an account of the boleto web API
    QStackedWidget* paineis = nullptr;
    QProgressBar* ProgressaoImportacao = nullptr;
    QLineEdit* DBEContaCorrente = nullptr; // the return's account number, open while it has no items
    QPushButton* tlPesquisa1 = nullptr;
    QLabel* Label6 = nullptr;
    platform::Query* qryRetorno = nullptr;
    platform::DataSource* DS_Retorno = nullptr;
    platform::DBGrid* DtvRetorno = nullptr;
    platform::Query* qryErros = nullptr; // the errors of every log of the return
    platform::DataSource* DS_Erros = nullptr;
    platform::DBGrid* DtvErros = nullptr;
    QString ArquivoImportado;
    QString DiretorioRetorno;

    // The web API's panel: its items, with the "Excluir" tick of each (in memory only).
    QPushButton* B_ConsultaRetornoPlugBoleto = nullptr;
    QPushButton* B_ExcluiTituloPlugBoleto = nullptr;
    QPushButton* B_MarcarTodosPlugBoleto = nullptr;
    QPushButton* B_DesmarcarTodosPlugBoleto = nullptr;
    QPushButton* B_InverterSelecaoPlugBoleto = nullptr;
    QLabel* LBL_SituacaoProcessamento = nullptr; // shown while a consultation runs
    QLabel* LBL_SituacaoPB = nullptr;            // "Processado" or "Em Processamento"
    QProgressBar* PGB_RetornoPlugBoleto = nullptr;
    platform::Query* Q_RetornoPlugBoleto = nullptr;
    platform::DatasetProvider* DSP_RetornoPlugBoleto = nullptr;
    platform::ClientDataset* CDS_RetornoPlugBoleto = nullptr;
    platform::DBGrid* CXG_RetornoPlugBoletoDBTV = nullptr;
    // How long "Consultar" shows its completion before it says so (the window waits meanwhile).
    int esperaConsultaMs = 4000;

    double sequencialRetorno() const { return sequencialRetorno_; }
    // The return shown: the console row's values while it has changes not stored (a new return,
    // an account chosen), else as stored.
    RetornoAtual retorno() const;
    // The show step: the current return's items, errors, account and buttons.
    void MostraRetornoAtual();
    void B_ImportarArquivoClick();
    void B_ProcessarRetornoClick();
    void btnExcluirClick();
    void AtualizaBotoes();
    void B_CorrigeClick();
    // The account typed: found by number among the accounts of the return's company and bank.
    void DBEContaCorrenteExit();
    void tlPesquisa1Click();
    // The account's remittance type; an account of the boleto web API ("PM", "PA") shows its own
    // panel in place of the items, without the selection buttons.
    QString AjustaPainelTipoRemessa(double conta);
    void MostraBotoesSelecao(bool mostra);
    void btnDetalhesClick();
    // The items as the grid shows them, to a spreadsheet file; nothing to do for a return without items.
    void btnExportaExcelClick();
    // 1 ticks every line the grid shows, 0 unticks them, -1 inverts each one.
    void MarcaSelecaoTitulos(int valor);
    // A double click on "Excluir" ticks or unticks that line; on "Chave Título" opens the lookup;
    // elsewhere it shows the line's title ("Detalhes"), when that is offered.
    void DtvRetornoDblClick(int coluna);
    // Ctrl+Del on the grid: deletes the current item; the last one takes the return's logs along.
    void ExcluiItemAtual();
    void cdsRetornoAfterScroll();
    // The "Chave Título" lookup: only for an item whose title the import did not find.
    void DtvRetornoSEQUENCIAL_TITULO_RECEBERPropertiesButtonClick();
    void DtvRetornoCustomDrawCell(const platform::GridRow& row, platform::CellStyle& style) const;

    // The web API's panel. "Consultar": asks before replacing items already read; a failure puts
    // the status text and the button back as they were.
    void B_ConsultaRetornoPlugBoletoClick();
    // The panel's buttons by the return's state; with the token check, "Consultar" only while the
    // return's protocol is still the one the console read.
    void HabilitaBotoesPlugBoleto(bool verificaToken);
    void B_ExcluiTituloPlugBoletoClick();
    // Sets `novo` where the tick reads `substituir`, on every line; -1, -1 inverts each.
    void MarcaSelecaoPlugBoleto(int novo, int substituir);

    bool processou = false; // processing ran since the form was shown

protected:
    void FormShow() override { MostraRetornoAtual(); }
    // The console's data control inserts the next return, then the form shows it.
    void B_NovoClick() override {}
    // Closing with no items left removes the return's logs: they would describe nothing.
    void done(int resultado) override;

private:
    void montaJanela();
    void montaPainelPlugBoleto();
    void importaPlugBoleto();
    void reabrePlugBoleto();
    bool plugBoleto() const; // the return's account is of the boleto web API
    QString tokenDaLinha() const;
    void defineConta(double conta);
    void reabreItens();
    void reabreErros();
    void mostraConta();
    std::vector<int> linhasMostradas(bool soMarcadas) const;

    QPointer<TF_ArquivoRetorno> console_;
    double sequencialRetorno_ = 0;
    double codigoBanco_ = 0;
};

} // namespace tulva::cob::retorno
