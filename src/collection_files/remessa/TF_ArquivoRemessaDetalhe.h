#pragma once

#include "frame/TCF_Global_Form7.h"
#include "collection_files/remessa/ContratoRemessa.h"

#include <QPointer>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace tulva::platform {
class ClientDataset;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DataSource;
class DatasetProvider;
class Query;
} // namespace tulva::platform

namespace tulva::cob::remessa {

class TF_ArquivoRemessa;

// "Arquivo de Remessa Detalhe": one remittance of the console (its current row) with the
// instructions it carries. Writers reach the remittance being generated through Geracao.
class TF_ArquivoRemessaDetalhe : public frame::TCF_DetailGrid7 {
    Q_OBJECT
public:
    TF_ArquivoRemessaDetalhe(TF_ArquivoRemessa* console, QWidget* parent = nullptr);
    ~TF_ArquivoRemessaDetalhe() override;

    platform::DBDateEdit* cxDBDateEditDATA = nullptr;
    platform::DBEdit* DBEditNUMERO_REMESSA = nullptr;
    platform::DBEdit* DBEditNUMERO_CONTA = nullptr;
    QLabel* DBTextNOME_CONTA_CORRENTE = nullptr;
    QGroupBox* rgLayout = nullptr;
    QButtonGroup* rgLayoutItens = nullptr;
    QGroupBox* GBX_SituacaoRemessa = nullptr;
    QLabel* DBT_Tipo = nullptr;
    QLabel* DBT_Situacao = nullptr;
    QLabel* DBT_Arquivo = nullptr;
    QLabel* LBL_Msgs = nullptr;
    QTabWidget* PageControl1 = nullptr;
    platform::DBGrid* cxGrid1DBTableView1 = nullptr;
    platform::DBGrid* cxGrid2DBTableView1 = nullptr;
    QPushButton* b_Adiciona = nullptr;
    QPushButton* b_Exclui = nullptr;
    QPushButton* b_remove = nullptr;
    QPushButton* B_SelecionarTodos = nullptr;
    QPushButton* B_DesmarcarTodos = nullptr;
    QPushButton* B_InverterSelecao = nullptr;
    QLabel* LBL_AvisoRemessa = nullptr;
    QPushButton* b_Enviar = nullptr;
    QPushButton* b_cancela = nullptr;

    platform::Query* Q_InstrucaoTitulo = nullptr;
    platform::DatasetProvider* DSP_InstrucaoTitulo = nullptr;
    platform::ClientDataset* CDS_InstrucaoTitulo = nullptr;
    platform::Query* Q_Resumo = nullptr;
    platform::DatasetProvider* DSP_Resumo = nullptr;
    platform::ClientDataset* CDS_Resumo = nullptr;
    platform::Query* qryRemessaCNAB400 = nullptr;
    platform::Query* Q_ArquivoReal = nullptr;
    platform::Query* Q_ArquivoItau = nullptr;
    platform::Query* Q_BradescoRegistro7 = nullptr;
    platform::Query* Q_Banco = nullptr;
    platform::Query* Q_Parametros = nullptr;

    // What a writer reads: the file name, the layout index and the queries above.
    GeracaoRemessa Geracao;

    int indiceLayout() const;
    double sequencialRemessa() const;
    void AtualizaBotoes();
    void AtualizaSituacaoRemessa();

    // Handlers.
    void b_AdicionaClick();
    void b_ExcluiClick();
    void b_removeClick();
    void b_cancelaClick();
    void b_EnviarClick();
    void DBT_ArquivoClick();
    void EvMostraErrosRemessa();
    // "Novo" of a web-service account ("PM", "PA"): the wizard (TF_RemessaPlugBoleto), whose save
    // makes the remittances, then the console's list read again (staying on the form's
    // remittance) and a silent stop. Run by the console's data control before its new row, which
    // the stop refuses: such an account never gets a blank remittance. Nothing for other accounts.
    void NovoPlugBoleto();

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reabreInstrucoes();
    void releLista(const QVariant& chave);
    bool ValidaInstrucoesBanco(int codigoBanco);
    bool ValidaEspecieHomologada();
    bool HomologacaoPermiteGerar();
    void marcaAdvertencia(double instrucao);
    bool GeraRemessaCobreBemX();
    bool ContaPlugBoleto();
    void EnviaPlugBoleto(double chave, double empresa, bool automatico);
    void AbreArquivoRemessaAutomatica();
    bool confirmaPastaRemessa(const QString& pasta);
    QString nome_arquivo;
    void defineLayout();

    QPointer<TF_ArquivoRemessa> console_;
    bool temFalhas_ = false;
};

} // namespace tulva::cob::remessa
