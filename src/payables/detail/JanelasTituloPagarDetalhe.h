#pragma once

#include "entry_notes/base/JanelasTituloPagar.h"

#include <memory>

namespace tulva::payables::titles {
class TF_Titulo_Pagar;
}

namespace tulva::payables::detail {

class TF_Titulo_Pagar_Detalhe;

// The entry-note detail's payables windows: the payables list held hidden (made with this object,
// released with it) and its detail window, driven as the list's own commands drive them.
class JanelasTituloPagarDetalhe final : public entry_notes::JanelasTituloPagar {
public:
    JanelasTituloPagarDetalhe();
    ~JanelasTituloPagarDetalhe() override;

    bool AbreNoTitulo(double chave) override;
    double InsereTitulo(const std::vector<std::pair<QString, QVariant>>& preparado, bool notaFechada,
                        const QString& flag, const QString& dataVencimento) override;
    double GravaTitulo(const std::vector<std::pair<QString, QVariant>>& preparado) override;
    bool AlteraTitulo(double chave, bool notaFechada) override;
    bool ExcluiTitulo(double chave) override;
    bool NaoGravou() const override;

    titles::TF_Titulo_Pagar& lista() const { return *lista_; }

private:
    TF_Titulo_Pagar_Detalhe& detalhe() const;
    std::unique_ptr<titles::TF_Titulo_Pagar> lista_;
};

} // namespace tulva::payables::detail
