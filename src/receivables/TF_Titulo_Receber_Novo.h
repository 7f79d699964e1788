#pragma once

#include "frame/TF_EntryGrid2.h"
#include "receivables/RelatorioTituloManual.h"

#include <QDate>
#include <QPointer>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tulva::platform {
class DBLookupComboBox;
}

namespace tulva::receivables {

class ConsultaTitulosReceber;
class TF_Titulo_Receber_Novo_Detalhe;

// "Títulos a Receber": the receivable titles of the companies the session may see, filtered by
// company, situation and one searched field, with the marks of the boleto column, the listing,
// the text export and the manual-title report.
//
// Two lives. As a window (ex_titulo_receber) its show step searches with the filter panel. As a
// data holder other windows create it hidden, bind EMPRESA, CHAVE, ABERTO, LIQUIDADO and VENCIDO
// of Q_Titulo_Receber (DefineParametrosTitulos) and open it; the query's own opening step
// (ConsultaTitulosReceber) runs in both lives, the show step's search only in the first.
//
// Created: key 33 of TULVA.CLAUSULA_IN (the instalments generated while the list lives) emptied,
// the companies' chooser on "<Todas>". Destroyed: when vSeqNotaSaida is above 0, every title
// under key 33 is related to that note and to vSeqPedido (no order when 0), in one unit.
//
// "&Novo", "&Altera" and "&Exclui" open the title detail (F_Titulo_Receber_Novo_Detalhe, made
// with the list and released with it) on the current row; "&Boleto" and the "Gerado" cell's
// button wait for the boleto run, and are disabled.
class TF_Titulo_Receber_Novo : public frame::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo() override;

    // Fields other windows set or read.
    bool avulsa = false;
    bool consulta = false;
    bool ConsultaParametrosCobranca = false;
    int plano_contas_unificado = 0;
    double id_adiantamento_fornecedor = 0;
    double vSeqNotaSaida = 0;
    double vSeqPedido = 0;
    QString ImprimeVisualiza;
    int BoletosNovos = 0;
    QDate ImpressaoBoletoDataBase;
    QString ImpressaoBoletoJustificativa;
    int ImpressaoBoletoValorDocumento = 0;

    platform::Query* Q_Titulo_Receber = nullptr; // the list (MainTable)
    platform::DataSource* DS_Titulo_Receber = nullptr;
    platform::Query* Q_Empresa = nullptr;
    platform::DataSource* DSEmpresa = nullptr;
    platform::DBGrid* grd_TituloReceber = nullptr;

    platform::DBLookupComboBox* DBLKEmpresa = nullptr;
    QComboBox* cbCampo = nullptr;
    QComboBox* cbOperador = nullptr;
    QLineEdit* edConteudo = nullptr;
    QRadioButton* rbMaiusculas = nullptr;
    QRadioButton* rbMinusculas = nullptr;
    QRadioButton* rbIdentico = nullptr;
    QCheckBox* cbAbertos = nullptr;
    QCheckBox* cbLiquidados = nullptr;
    QCheckBox* cbVencidos = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    QPushButton* B_SelecionarTodos = nullptr;
    QPushButton* B_DesmarcarTodos = nullptr;
    QPushButton* B_InverterSelecao = nullptr;
    QPushButton* B_Exportar = nullptr;
    QPushButton* B_Boleto = nullptr;
    QAction* Exportar1 = nullptr;

    TF_Titulo_Receber_Novo_Detalhe* Detalhe = nullptr; // the title detail, owned by the list

    ConsultaTitulosReceber& Consulta() const { return *consulta_; }
    // A selection change is being posted: the save checks are skipped until the next save.
    bool Selecionando() const { return vSelecao; }

    // Records why a title's boleto failed (TULVA_FIN.TITULO_RECEB_INCONSISTENCIA), in the
    // caller's unit.
    void InsereInconsistencia(double chave, const QString& mensagem);
    // The manual-title report of a title, with `Data` as HOJE: stored as its approval PDF when
    // GeraArquivo, else previewed; with no such title "Não Existe dados para ser impresso." is
    // shown, only when not storing.
    RelatorioGerado GeraRelatorio(double Chave, const QDate& Data, bool GeraArquivo);

    // The search (button or F9).
    void Pesquisa();
    // "&Altera": the current title in the detail (for consultation while `consulta` is set).
    void B_AlteraClick() override;
    // After instalments: the list back on every company's open titles, searched by number.
    void ReiniciaPesquisa();
    // The company chooser's choice: the list reopened for it, its text as it was.
    void EmpresaEscolhida();
    // The text export; `nome` as the file dialog gave it (empty: cancelled).
    void Exporta(const QString& nome);

protected:
    void FormShow() override;
    void B_PrintClick() override;
    void B_NovoClick() override;
    void B_ExcluiClick() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CampoEscolhido();
    void SituacaoClicada(QCheckBox* caixa);
    void MarcaTodos(int de, int para);
    void Q_Titulo_ReceberAfterOpen();
    // The defaults of a new title: its key, the company, origin "D" pending approval, the
    // company's currency, today, the highest species, "." as the bank's number.
    void Q_Titulo_ReceberAfterInsert();
    void RelacionaParcelas();

    bool vSelecao = false;
    QString CALCULO_FATURAMENTO;
    std::unique_ptr<ConsultaTitulosReceber> consulta_;
};

// The window's global: set while a list lives.
extern QPointer<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

} // namespace tulva::receivables
