// The credit-bureau tab of the title detail: its two groups and its button.
#include "receivables/SerasaTitulo.h"

#include <QGroupBox>
#include <QPushButton>

namespace tulva::receivables {

AbaSerasa::AbaSerasa(const platform::FormBuilder&, platform::Area pagina)
{
    using platform::Arrange, platform::grow;
    platform::Area origem = pagina.group(QStringLiteral("gbOrigemSerasa"), QStringLiteral(" Origem "), Arrange::Column, grow());
    gbOrigemSerasa = origem.as<QGroupBox>();
    platform::Area boleto = pagina.group(QStringLiteral("gbBoletoSerasa"), QStringLiteral("Boleto Destino"), Arrange::Column, grow());
    gbBoletoSerasa = boleto.as<QGroupBox>();
    platform::Area botoes = boleto.nested(Arrange::Row);
    B_VisualizaSerasa = botoes.button(QStringLiteral("B_VisualizaSerasa"), QStringLiteral("Visualiza"));
    B_VisualizaSerasa->setEnabled(false);
    botoes.stretch();
}

} // namespace tulva::receivables
