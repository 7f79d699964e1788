// The boleto rules of bank 212.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

// The name is printed with its leading blank, as the bank registered it with us.
QString TgbBanco212::GetNomeBanco() const { return QStringLiteral(" Banco Original S/A"); }

QString TgbBanco212::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return M10(QString(Ag(t, 4) + Cart(t, 3) + NN(t, 10)));
}

QString TgbBanco212::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return Ag(t, 4) + Cart(t, 3) + Conv(t, 7) + NN(t, 10) + CalcularDigitoNossoNumero(t);
}

void TgbBanco212::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 5) + u'/' + Ced(t, 8) + DCedBruto(t);
    ANossoNumero = Ag(t, 4) + DAg(t) + u'/' + Cart(t, 3) + u'/' + NN(t, 10) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
