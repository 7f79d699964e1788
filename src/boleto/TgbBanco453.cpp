// The boleto rules of bank 453.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco453::GetNomeBanco() const { return QStringLiteral("BANCO RURAL"); }

// Weights 0 1 9 7 3 ... over agency, contract and nosso número (21 digits); 10 minus the
// remainder, 0 for remainder 0.
QString TgbBanco453::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // Agency 4 and number 7 leave ten positions for the three contract parts together; another
    // total would shift the weights under the nosso número.
    const int r = Modulo10Pesos1973(QString(Ag(t, 4) + Ctr(t) + NCtr(t) + DCtr(t) + NN(t, 7)));
    // Remainder 3 gives 7. Remainder 0 needs its own case, since 10 - 0 would be two digits long.
    return Digito(r == 0 ? 0 : 10 - r);
}

QString TgbBanco453::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // The agency has three positions here but four under the digit: 1 + 3 + 10 + 7 + 1 + 3 = 25.
    return u'0' + Ag(t, 3) + Ctr(t) + NCtr(t) + DCtr(t) + NN(t, 7) + CalcularDigitoNossoNumero(t) + QStringLiteral("000");
}

void TgbBanco453::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u' ' + Aj(Conta(t).TipoConta, 2) + u'.' + Cc(t, 7) + u'-' + DCcBruto(t);
    ANossoNumero = NN(t, 7) + u'-' + CalcularDigitoNossoNumero(t);
    // The wallet text is fixed; the title's own wallet is not consulted.
    ACarteira = QStringLiteral("CV");
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Aj(Conta(t).UsoBanco, 10);
}

} // namespace tulva::boleto
