#pragma once

#include "collection_files/base/TCF_EntryGrid7.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tulva::platform {
class DBGrid;
}

namespace tulva::cob {
class TtlDataControl;
class TtlFiltro;
}

namespace tulva::cob::remessa {

// "Arquivo de Remessa": the remittances of one account of a company, newest first. New and
// opened remittances go to TF_ArquivoRemessaDetalhe through Main_tlDataControl.
class TF_ArquivoRemessa : public TCF_EntryGrid7 {
    Q_OBJECT
public:
    explicit TF_ArquivoRemessa(QWidget* parent = nullptr);
    ~TF_ArquivoRemessa() override;

    TtlFiltro* tlFiltro1 = nullptr;
    QComboBox* DBKLP_Empresa = nullptr;
    QLineEdit* EDT_ContaCorrente = nullptr;
    QPushButton* B_Conta = nullptr;
    QLabel* LBL_NomeBanco = nullptr;
    QLabel* LBL_DescBanco = nullptr;
    QLabel* LBL_DescAgencia = nullptr;
    QPushButton* B_XML = nullptr;
    platform::DBGrid* cxGrid1DBTableView1 = nullptr;
    TtlDataControl* Main_tlDataControl = nullptr;

    double Sequencial_CT_Corrente = 0;
    double Codigo_Banco = 0;
    double Numero_Remessa = 0;
    QString DescricaoContaBanco;
    QString FNomeConta;
    bool V_PesquisarConta = false;
    bool FContaDuplicada = false;

    double EmpresaSelecionada() const;
    // TIPO_REMESSA of the account in the box ("TM", "PM", "PA"; empty when none).
    QString TipoParametrizacaoBoleto();
    void EDT_ContaCorrenteExit();
    void B_LocalizaClick();
    void B_ContaClick();
    // The clean-up of the empty remittances of the day, then the list again.
    void VerificaEDeletaRemessasZeradas();

protected:
    void FormShow() override;
    void Main_CDSAfterOpen() override;
    void Main_CDSAfterPost() override;
    void B_NovoClick();
    void B_XMLClick();
    void B_PrintClick() override;
    void Main_CDSAfterInsert();
    void Main_CDSBeforePost();
    void Main_CDSBeforeDelete();

private:
    void LimpaConta();
    void abreLista();

    bool inserindo_ = false; // the row being posted is a new remittance
};

extern QPointer<TF_ArquivoRemessa> F_ArquivoRemessaConsole;

// The window global of Ex_F_ArquivoRemessa: the window the export created last (cleared when it is freed).
extern QPointer<QDialog> F_ArquivoRemessa;
// Ex_F_ArquivoRemessa: the console opened by AbreFormulario.
void MostraArquivoRemessa(bool modal);

} // namespace tulva::cob::remessa
