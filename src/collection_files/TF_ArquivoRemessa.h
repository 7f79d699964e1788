#pragma once

#include "collection_files/TCF_EntryGrid7.h"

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
};

extern QPointer<TF_ArquivoRemessa> F_ArquivoRemessaConsole;

} // namespace tulva::cob
