#pragma once

#include "receivables/liquidacao/CancelamentoLiquidacao.h"

#include <QObject>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

class TF_Recebimento_Titulo;

// The console's second tab, "Títulos Liquidados": the settlements of a period and type, one row
// per settlement (a direct settlement, a bank movement, a cheque, a conversion), the titles each
// settled, and the cancellations, each in one unit inside the caller's transaction (the
// goods-return wizard's in return mode), the titles following the settlement rule.
class AbaTitulosLiquidados : public QObject {
    Q_OBJECT
public:
    AbaTitulosLiquidados(TF_Recebimento_Titulo* console, QWidget* pagina);
    ~AbaTitulosLiquidados() override;

    // When the user switches to the tab.
    void Prepara();
    void SpeedButton1Click(); // runs the list
    void b_cancelarClick();   // cancels the current settlement
    void SpeedButton2Click(); // cancels the current title of a bank movement
    // The ledger accounts of the posted row under DBGrid2's cursor: the console's staging
    // dataset re-pointed to it (until the next "&Baixar"), the per-title dialog with the
    // amounts locked; its save writes the four accounts only, in return mode nothing.
    void b_modificaClick();
    void B_ImprimeClick();    // the promissory notes of a conversion
    // The kind of the list's current row (false without a row).
    bool TipoAtual(TipoLiquidacao& tipo) const;

    QDateEdit* AdrockDateTimeEdit1 = nullptr;
    QDateEdit* AdrockDateTimeEdit2 = nullptr;
    QComboBox* DBLookupComboBox2 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    platform::Query* Q_Tipo_Baixa = nullptr;
    platform::Query* Q_Baixa = nullptr;
    platform::Query* Q_Recebimento_Fatura = nullptr;
    platform::Query* Q_Recebimento = nullptr;
    platform::Query* Q_Recebimento_Titulo_Cheque = nullptr;
    platform::Query* Q_Recebimento_Conversao = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    platform::DBGrid* DBGrid2 = nullptr;
    QPushButton* b_cancelar = nullptr;
    QPushButton* B_Imprime = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* b_modifica = nullptr;
    QLabel* QUANTIDADE_TOTAL = nullptr;
    QLabel* VALOR_TOTAL = nullptr;
    QAction* ExecutaConsulta1 = nullptr; // F9
    // The four accounts of a posted row: a direct settlement's, a movement's receipt, a cheque's.
    platform::UpdateSql* Upd_Recebimento_Titulo4 = nullptr;
    platform::UpdateSql* Upd_Recebimento_Titulo2 = nullptr;
    platform::UpdateSql* Upd_Recebimento_Titulo3 = nullptr;

private:
    void depoisDeAbrir();
    void mostraDetalhe();
    void fechaDetalhes();
    double chave(const char* coluna) const;
    TF_Recebimento_Titulo* console_;
    platform::DataSource* DS_Detalhe = nullptr;
};

} // namespace tulva::receivables::liquidacao
