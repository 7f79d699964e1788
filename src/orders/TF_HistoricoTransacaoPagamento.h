#pragma once

#include "frame/TF_Single_Form.h"

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
}

namespace tulva::orders {

// "Histórico Transação Pagamento": an order's card transactions (TULVA_VEN.HISTORICO_TRANSACAO_CARTAO)
// by DATA and DATA_EVENTO: "Operação" (A "Pré-Autorização Crédito", C "Cancelamento", P "Consulta
// Pré-Autorização", F "Consulta Faturamento", V "Captura de Valor"), "Data", "Data Evento",
// "Vigência", "Valor" (",0.00"), "Status" (1 "Pendente" ... 7 "Autorizado", any other
// "Chargeback") and "Motivo", the answer code's meaning (TULVA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO).
// The order is given before it shows (SetSequencialPedido); its show reads the rows.
class TF_HistoricoTransacaoPagamento : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_HistoricoTransacaoPagamento(QWidget* parent = nullptr);

    void SetSequencialPedido(double sequencialPedido) { sequencialPedido_ = sequencialPedido; }

    platform::Query* Q_Historico = nullptr;
    platform::DataSource* DS_Historico = nullptr;
    platform::DBGrid* grdHistorico = nullptr;

protected:
    void FormShow() override;

private:
    double sequencialPedido_ = 0;
};

} // namespace tulva::orders
