// The boleto rules of bank 643.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco643::GetNomeBanco() const { return QStringLiteral("Banco Pine S/A"); }

QString TgbBanco643::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // Agency and wallet are part of the sum, so a number moved to another agency or wallet needs
    // its digit computed again.
    return M10(QString(Ag(t, 4) + Cart(t, 3) + NN(t, 10)));
}

QString TgbBanco643::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 4 + 3 + 7 + 10 + 1 = 25 positions; the agreement code stands between the parts the digit
    // covers.
    return Ag(t, 4) + Cart(t, 3) + Conv(t, 7) + NN(t, 10) + CalcularDigitoNossoNumero(t);
}

void TgbBanco643::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    // Agency and beneficiary code are printed without check digits.
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Ced(t, 7);
    // The digit follows the number directly, without a dash.
    ANossoNumero = Ag(t, 4) + u'/' + Cart(t, 3) + u'/' + NN(t, 10) + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    // Printed as stored, surrounding spaces included.
    AUsoBanco = Conta(t).UsoBanco;
}

} // namespace tulva::boleto
