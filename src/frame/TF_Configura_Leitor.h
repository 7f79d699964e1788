#pragma once

#include "frame/LeitorSerial.h"
#include "frame/TFilter.h"

class QComboBox;
class QLineEdit;

namespace tulva::frame {

// "Leitor": a serial reader's port settings (port, rate, data and stop bits, parity, flow
// control), opened by "Configurar" of the cheque entry and "&Leitor" of the payment modality.
class TF_Configura_Leitor : public TFilter {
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

} // namespace tulva::frame
