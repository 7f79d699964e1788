#pragma once

#include "frame/TFilter.h"

#include <QVariant>

class QLabel;
class QLineEdit;

namespace tulva::platform {
class Connection;
}

namespace tulva::payables::banks {

// "Copiar Configuração do Boleto de um Banco para Outro": copies the origin type, with its
// fields, to the bank typed (also the origin's own bank); the copy is never the destination's
// default. OK with a code no bank has tells so and keeps the dialog open; a failing copy is told
// and leaves nothing behind.
class TF_Copia_Config_Boleto : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Copia_Config_Boleto(platform::Connection& banco, QWidget* parent = nullptr);

    QVariant codigoBancoOrigem;
    QVariant idTipoCodBarOrigem;
    QLabel* lblBancoOrigem = nullptr; // code " - " name
    QLabel* lblTipoCodBar = nullptr;  // type code " - " description
    QLineEdit* edtBancoDestino = nullptr;
    QPushButton* psqBancoDestino = nullptr;
    QLabel* lblNomeBancoDestino = nullptr;
    // The new type's key after a good copy.
    QVariant idTipoCopiado;

    // The origin and its two labels.
    void Origem(const QVariant& codigoBanco, const QVariant& idTipoCodBar);
    // Leaving the destination: the name of that bank beside it (empty when none; 0 clears it).
    void SaiBancoDestino();
    void PesquisaBancoDestino();

protected:
    void FormShow() override;
    void B_OKClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariant bancoDestino() const; // the typed code as a number; Null when it is none
    platform::Connection& banco_;
};

} // namespace tulva::payables::banks
