// The boleto print form of bank 021.
#include "boleto/TBoleto021.h"

namespace tulva::boleto {

namespace {

TBoleto::Modelo Modelo021()
{
    TBoleto::Modelo m;
    m.comNomeBanco = false;
    m.logotipos = {{QStringLiteral("imgNomeBancoBanestes1"), QStringLiteral("021")}};
    return m;
}

constexpr double P(double pixels) { return pixels * 25.4 / 96.0; }

} // namespace

TBoleto021::TBoleto021() : TBoleto(Modelo021())
{
    Controle(QStringLiteral("imgNomeBancoBanestesEntrega")).name = QStringLiteral("imgNomeBancoEntregaBanestes");
    for (const QString& s : Sufixos())
        Controle(QStringLiteral("lblLocalPagamento") + s).text =
            QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)");

    // The key goes below the grid: left of the authentication on the receipt and the
    // registration sheet, under the authentication caption (right of the bars) on the
    // compensation sheet.
    const double base = Controle(QStringLiteral("lblAutenticacao")).rect.top() / P(1);
    Texto(QRSubDetail1, QStringLiteral("txtChaveASBACE1"), 3, base, 400, 12, 7.5);
    Texto(QRFichaRegistro, QStringLiteral("txtChaveASBACE2"), 3, base - 2, 400, 12, 7.5);
    Texto(bandDetalhe, QStringLiteral("txtChaveASBACE3"), 430, base + 12, 285, 12, 7.5);
}

void PreencheBoleto021(TgbTitulo& titulo, TBoleto021& form) { PreencheFormulario(titulo, form, FormaBoleto::B021); }

} // namespace tulva::boleto
