#pragma once

#include "frame/TCF_Global_Form7.h"

#include <QList>
#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tulva::platform {
class ClientDataset;
class DBDateEdit;
class DBGrid;
class DataSource;
class DatasetProvider;
class Query;
} // namespace tulva::platform

namespace tulva::cob {
class TtlPesquisa;
}

namespace tulva::cob::remessa {

class TF_ArquivoRemessa;
struct AdicaoInstrucoes;

// "Adicionar Instruções na Remessa", the first step of the boleto web service's wizard: the new
// remittances of a web-service account ("PM", "PA"). "Adiciona" chooses pending instructions as
// the instruction dialog does (every pending one, a period, one title, one borderô, the titles of
// closed load folders, optionally one species) and distributes them into new remittances of the
// console's account, one per web-service instruction kind, so that every remittance carries a
// single kind; a remittance that took nothing is deleted again. The list shows what this run
// distributed (selection key 99); "Remove" takes marked instructions out again, "Próximo" goes to
// the remittances made (TF_RemessaPlugBoleto_Detalhe), "&Cancela" undoes the run. Closing the
// window by its own button keeps what the run made.
class TF_RemessaPlugBoleto : public frame::TCF_Global_Form7 {
    Q_OBJECT
public:
    TF_RemessaPlugBoleto(TF_ArquivoRemessa* console, QWidget* parent = nullptr);
    ~TF_RemessaPlugBoleto() override;

    platform::DBDateEdit* CXD_DataRemessa = nullptr;
    QLabel* LBL_Conta = nullptr;
    QGroupBox* GBX_Filtros = nullptr;
    QRadioButton* RB_Todas = nullptr;
    QRadioButton* RB_GeradasEm = nullptr;
    platform::DBDateEdit* CXD_DataInicial = nullptr;
    platform::DBDateEdit* CXD_DataFinal = nullptr;
    QRadioButton* RB_TituloAvuslo = nullptr;
    QLineEdit* EDT_Avulso = nullptr;
    TtlPesquisa* tlP_Avulsos = nullptr;
    QRadioButton* RB_Bordero = nullptr;
    QLineEdit* EDT_Bordero = nullptr;
    TtlPesquisa* tlP_Bordero = nullptr;
    QRadioButton* RB_PastaFechada = nullptr;
    QCheckBox* CHK_Especie = nullptr;
    QLineEdit* EDT_Especie = nullptr;
    TtlPesquisa* tlP_Especie = nullptr;
    QLabel* LBL_Especie = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Remove = nullptr;
    QLabel* LBL_Aviso = nullptr;
    platform::DBGrid* CXG_Titulos = nullptr;
    QLabel* LBL_Totais = nullptr;
    QPushButton* B_SelecionarTodos = nullptr;
    QPushButton* B_DesmarcarTodos = nullptr;
    QPushButton* B_InverterSelecao = nullptr;
    QPushButton* B_Proximo = nullptr;
    QPushButton* B_Sair = nullptr;

    platform::Query* Q_InstrucaoTitulo = nullptr;
    platform::DatasetProvider* DSP_InstrucaoTitulo = nullptr;
    platform::ClientDataset* CDS_InstrucaoTitulo = nullptr;
    platform::DataSource* DS_Conteudo = nullptr;

    // Set by the second step when the user finishes.
    bool ConcluiuWizard = false;
    // The remittances made by the last "Adiciona" (those deleted again included).
    QList<double> FListaRemessas;

    void AtualizaControles();
    void CHK_EspecieClick();
    void B_AdicionaClick();
    void B_RemoveClick();
    void B_ProximoClick();
    void B_SairClick();

    // The step is hidden while the second step is up, and shown again when it closes: hidden
    // without ending the step's own modal run.
    void Esconde();

protected:
    void FormShow() override;

private:
    bool ValidaFiltros();
    void SeparaInstrucoesPorTipo();
    AdicaoInstrucoes adicao() const;
    void reabreInstrucoes();
    void DesfazRemessasGeradas();

    QPointer<TF_ArquivoRemessa> console_;
};

} // namespace tulva::cob::remessa
