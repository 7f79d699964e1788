#pragma once

#include "frame/TFilter.h"
#include "receivables/liquidacao/LeitorCheque.h"

class QComboBox;
class QLineEdit;

namespace tulva::receivables::liquidacao {

// "Leitor": the cheque reader's port settings (port, rate, data and stop bits, parity, flow
// control), opened by "Configurar" of the cheque entry.
class TF_Configura_Leitor : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Configura_Leitor(QWidget* parent, const ConfiguracaoSerial& atual);

    ConfiguracaoSerial configuracao() const;
    // Shows the dialog on c; true (and c changed) when it was confirmed.
    static bool Edita(QWidget* parent, ConfiguracaoSerial& c);

    QLineEdit* Edit_Porta = nullptr;
    QComboBox* cbVelocidade = nullptr;
    QComboBox* cbDados = nullptr;
    QComboBox* cbParada = nullptr;
    QComboBox* cbParidade = nullptr;
    QComboBox* cbFluxo = nullptr;
};

} // namespace tulva::receivables::liquidacao
