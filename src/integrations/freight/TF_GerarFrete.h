#pragma once

#include "frame/TF_Single_Form.h"

#include <QList>
#include <QVariant>

#include <utility>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace tulva::platform {
class Connection;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::integrations::freight {

// What the opener hands over: the console's romaneio and its FRETE, the company of the browser's
// current note and the chosen notes (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) in the order shown.
struct CargaGerarFrete {
    double romaneio = 0;
    QVariant freteRomaneio;
    double empresa = 0;
    QList<std::pair<double, double>> notas;
};

// "Gerar Frete": the freight bills of a load in one step. It proposes the sender (the company's
// own entity, locked), the weights and item count of the chosen notes (or, with the company's
// automatic composition, the gross weight, freight value and carrier of their orders), who pays,
// and hands the notes under key 1 of TULVA.CLAUSULA_IN (the orders under key 0) to
// TULVA_PEC.PKG_FRETE_CTRC.GERAR_FRETE on the same connection; then it opens the register on
// today's pending bills and closes.
class TF_GerarFrete : public frame::TF_Single_Form {
    Q_OBJECT
public:
    TF_GerarFrete(platform::Connection& banco, const CargaGerarFrete& carga, QWidget* parent = nullptr);

    // The proposals (run when the window shows; tests call it on a window not shown).
    void Prepara();
    bool Automatico() const { return automatico_; }

    QPushButton* B_GerarFrete = nullptr;
    QPushButton* B_ObservacaoPadrao = nullptr;
    QPushButton* B_ObservacaoTransporte = nullptr;
    platform::TNumEdit* edRemetente = nullptr;
    QLabel* lblNomeRemetente = nullptr;
    QLabel* lblUfRemetente = nullptr;
    QGroupBox* gbManual = nullptr;
    platform::TNumEdit* edPreco = nullptr;
    QLabel* lblPreco = nullptr;
    QLabel* lblTipoPreco = nullptr;
    platform::TNumEdit* edValorTonelada = nullptr;
    platform::TNumEdit* edNaturezaManual = nullptr;
    QLabel* lblNaturezaManual = nullptr;
    platform::TNumEdit* edPesoNotas = nullptr;
    platform::TNumEdit* edConsiderarPeso = nullptr;
    platform::TNumEdit* edQtdeItens = nullptr;
    QLineEdit* edTransportadora = nullptr;
    QLabel* lblTransportadora = nullptr;
    QRadioButton* rbPago = nullptr;
    QRadioButton* rbAPagar = nullptr;
    QGroupBox* gbAutomatico = nullptr;
    QRadioButton* rbCarne = nullptr;
    QRadioButton* rbFarinha = nullptr;
    QRadioButton* rbSebo = nullptr;
    platform::TNumEdit* edNaturezaAutomatica = nullptr;
    QLabel* lblNaturezaAutomatica = nullptr;
    QPlainTextEdit* mmObservacao = nullptr;

    void RemetenteExit();
    void PrecoExit();
    void NaturezaExit(platform::TNumEdit* box, QLabel* descricao);
    void TransportadoraExit();
    void ObservacaoPadrao();
    void ObservacaoTransporte();
    void GerarFrete();

    // The lookups F3 opens in the code boxes; a choice is typed into the box and its exit runs.
    void PesquisaRemetente();
    void PesquisaPreco();
    void PesquisaNatureza(platform::TNumEdit* box, QLabel* descricao);
    void PesquisaTransportadora();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Connection& banco_;
    CargaGerarFrete carga_;
    bool automatico_ = false;
    bool preparado_ = false;
    QVariant aceitaObservacao_; // ACEITA_OBS_SUBCONTRATO of the carrier read on leaving its box
};

} // namespace tulva::integrations::freight
