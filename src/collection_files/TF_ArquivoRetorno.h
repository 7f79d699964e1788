/*
 * Declares the form that filters bank returns and hands the chosen one to the detail dialog.
 * FormShow prepares the filter, B_LocalizaClick runs Main_QRY, and the other handlers act on that
 * query's current row or on the filter boxes.
 */
#pragma once

#include "collection_files/TCF_Single_Form7.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
}

namespace tulva::cob {

// "Arquivo de Retorno": the returns of a company and bank within a period, with their situation
// and counts. New and opened returns are worked in TF_ArquivoRetornoDetalhe.
class TF_ArquivoRetorno : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_ArquivoRetorno(QWidget* parent = nullptr);

    // The raw pointers below do not own anything: the widgets, query and data source belong to
    // their Qt parents and go with the form.
    QComboBox* comboEmpresas = nullptr;
    QLineEdit* nedtCodBanco = nullptr;
    QLabel* lblBanco = nullptr;
    QDateEdit* cxDataInicial = nullptr;
    QDateEdit* cxDataFinal = nullptr;
    QGroupBox* grpAtencao = nullptr;
    QPushButton* btnVerAtencao = nullptr;
    QPushButton* B_Novo = nullptr;
    QPushButton* B_Altera = nullptr;
    QPushButton* btnIgnorado = nullptr;
    QPushButton* btnExportaExcel = nullptr;
    QPushButton* B_Localiza = nullptr;
    platform::Query* Main_QRY = nullptr;
    platform::DataSource* Main_DTS = nullptr;
    platform::DBGrid* DtvRetorno = nullptr;
    // Refreshed from the selected company's parameters just before a detail form opens, then
    // copied into it.
    QString DiretorioRetorno;

    double EmpresaSelecionada() const;
    QString PegarDiretorioRetorno(double Empresa);
    void SetarDiretorioRetorno(const QString& Diretorio, double Empresa);
    bool VisualizaAtencao();
    void MostraAtencao(bool mostra);
    void nedtCodBancoExit();
    void B_LocalizaClick();
    void B_NovoClick();
    void B_AlteraClick();
    void btnIgnoradoClick();
    void btnVerAtencaoClick();
    void btnExportaExcelClick();

protected:
    void FormShow() override;
};

extern QPointer<TF_ArquivoRetorno> F_ArquivoRetornoConsole;

} // namespace tulva::cob
