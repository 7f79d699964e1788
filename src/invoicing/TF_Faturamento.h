#pragma once

#include "frame/TF_Single_Form.h"
#include "platform/printing/MatrixPrinter.h"

#include <QDate>

#include <QList>
#include <QPointer>

class QCheckBox;
class QDateEdit;
class QTimer;

namespace tulva::platform {
class DataSource;
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::invoicing {

class TF_Nota_Faturada;

// "Faturamento de Saída": the company's open romaneios, several of them chosen at once
// (DBGrid1), the list and the billing date refreshed every minute (Timer1). From the current
// romaneio it opens the invoiced-notes browser; the chosen romaneios go to the e-Doc console under
// key 14 (with their masters and the billing date); "MDF-e" writes their manifests under key 16
// and waits, disabled, for the console's MDF-e tab.
//
// It does not invoice romaneios. "&Editar Pedido" opens the order detail on the current
// romaneio's order (its first by number) through a hidden order list. The openers of windows
// still to come (Multi CTe, trip monitoring) keep their checks here and are disabled with a hint
// until they arrive.
class TF_Faturamento : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Faturamento(QWidget* parent = nullptr);
    ~TF_Faturamento() override;

    // The nosso-número range check, which needs no console (boleto_issuing::AcabouFaixaNN).
    static bool AcabouFaixaNN(double banco, double conta);

    platform::Query* Q_Romaneio = nullptr;
    platform::DataSource* DS_Romaneio = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QCheckBox* cbDataFaturamento = nullptr; // ticked: the notes are billed on edDataFaturamento
    QDateEdit* edDataFaturamento = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* b_nota_fiscal = nullptr;
    QPushButton* b_eDoc = nullptr;
    QPushButton* b_MDFe = nullptr;
    QPushButton* b_MultiCTe = nullptr;
    QPushButton* b_Monitoramento = nullptr;
    QPushButton* btnEditarPedido = nullptr;
    QPushButton* b_imprime_duplicata = nullptr;
    QPushButton* b_imprime_boleto = nullptr;
    // The boleto rows of the matrix print and its printer (design geometry), which the bank's
    // print routine receives through the addresses of these two variables.
    platform::Query* Q_Impressao_Boleto = nullptr;
    platform::MatrixPrinter RDprint;
    QString sql_impressao_boleto; // Q_Impressao_Boleto's design text, ending in its WHERE clause

    // The chosen romaneios, in the order shown.
    QList<double> RomaneiosSelecionados() const;
    // The list read again on the romaneio it stood on, and the billing date moved to today
    // unless the user chose one.
    void AtualizaLista();

    void b_nota_fiscalClick();
    void b_eDocClick();
    void b_MDFeClick();
    // Checks of the openers; they call their windows once those are built.
    void b_MultiCTeClick();
    void b_MonitoramentoClick();
    void btnEditarPedidoClick();
    // The duplicatas of the notes of the chosen romaneios (situation 'G' or 'I') under key 1, then
    // the configured layout imprime_duplicata with the browser's form variable.
    void b_imprime_duplicataClick();
    // The print dialog (TF_Faturamento_Impressao), then ImprimeBoletos with what it holds.
    void b_imprime_boletoClick();
    struct ImpressaoBoletos {
        double romaneioInicial = 0, romaneioFinal = 0;
        double primeiroBoleto = 0;
        double banco = 0; // 0: any bank
        QDate dataBase;
        QString metodo;   // "M": the matrix print
    };
    // The matrix print: the notes of the romaneio range in situation 'G' or 'I' bound as one list
    // into Q_Impressao_Boleto, then the bank's PROCEDURE_IMPRIME_BOLETO (of the first row's bank)
    // with the addresses of Q_Impressao_Boleto and RDprint. Other methods print nothing here.
    void ImprimeBoletos(const ImpressaoBoletos& impressao);

    // The boleto step after a romaneio is invoiced: the NF-e ids of the notes of the romaneio and of
    // the romaneios grouped under it under key 7, their notes under key 9; when there is a note
    // and every charge species and account of their titles is homologated, the boleto form
    // (Faturamento 1, the notes' company) makes their boletos for viewing, lent an e-Doc console
    // that is not shown as its document manager. Keys 7 and 9 are empty again afterwards, also
    // after a failure. The invoicing run that calls it is not built here.
    void EtapaBoletos(double romaneio);

protected:
    void FormShow() override;
};

// The console's global: set while a console lives.
extern QPointer<TF_Faturamento> F_Faturamento;

} // namespace tulva::invoicing
