#pragma once

// "Inutilização CTe": declares a range of CT-e numbers void in the name of the carrier entity that
// emits them (the emitter, chosen in the dialog, by default the carrier of the chosen company's
// CNPJ), through the console's client configured with the emitter's CNPJ; stores the declaration
// with its protocol, the chosen company and the emitter once the server confirms it, and lists
// the emitter's ranges already voided.

#include "frame/TF_DetailGrid5.h"

#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tulva::platform {
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::fiscal_docs::console {

class ClienteEdoc;

class TF_Inutilizacao_CTe : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    // `empresa` the console's company (the list's first choice, and the client's configuration
    // put back after a send); `emitente` the console's CT-e emitter entity, 0 when none.
    TF_Inutilizacao_CTe(ClienteEdoc& cliente, double empresa, double emitente = 0, QWidget* parent = nullptr);

    void inutiliza();
    // The carrier of the chosen company's CNPJ as the row's emitter (shown when the box is
    // empty), then the box resolved.
    void setarEmitenteDefault();
    // The box's code looked up among the carriers: the emitter, its name, its history.
    void resolveEmitente();
    void atualizaGrid();
    double empresaEscolhida() const;
    QVariant emitente() const { return idEmitente_; }

    QComboBox* cbEmpresa = nullptr;
    QLineEdit *edEmitente = nullptr, *edSerie = nullptr, *edFaixaInicial = nullptr, *edFaixaFinal = nullptr,
              *edMotivo = nullptr;
    QLabel* lblNomeEmitente = nullptr;
    QPushButton* btnEmitente = nullptr;
    platform::Query* Q_Historico = nullptr;
    platform::DBGrid* DBGHistorico = nullptr;

protected:
    void FormShow() override;
    void B_GravaClick() override;

private:
    void enviaInutilizacao();
    void pesquisaEmitente();

    ClienteEdoc& cliente_;
    double empresaConsole_ = 0;
    double emitenteConsole_ = 0;
    QVariant idEmitente_;
    double emitenteDefault_ = 0;
};

} // namespace tulva::fiscal_docs::console
