// The boleto rules of bank 707.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco707::GetNomeBanco() const { return QStringLiteral("DAYCOVAL"); }

QString TgbBanco707::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // Seventeen positions enter the sum: agency 4, wallet 3, number 10.
    return M10(QString(Ag(t, 4) + Cart(t, 3) + NN(t, 10)));
}

QString TgbBanco707::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 4 + 3 + 7 + 10 + 1 = 25 positions. The agreement code identifies the beneficiary here, while
    // the printed line below shows the beneficiary code.
    return Ag(t, 4) + Cart(t, 3) + Conv(t, 7) + NN(t, 10) + CalcularDigitoNossoNumero(t);
}

void TgbBanco707::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'-' + DAgBruto(t) + u'/' + Ced(t, 7) + u'-' + DCedBruto(t);
    // The printed agency carries its stored digit; the number's digit was computed without it, so
    // a change in the stored digit alone leaves the number's digit as it is.
    ANossoNumero = Ag(t, 4) + DAgBruto(t) + u'/' + Cart(t, 3) + u'/' + NN(t, 10) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco;
}

// Files are refused by false alone, with no message for the user; the caller has to test the
// result.
bool TgbBanco707::GerarRemessa(TgbCobranca&, QStringList&) const { return false; }
bool TgbBanco707::LerRetorno(TgbCobranca&, QStringList&) const { return false; }

} // namespace tulva::boleto
