// The boleto rules of bank 604.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

#include "platform/Error.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco604::GetNomeBanco() const { return QStringLiteral("BANCO INDUSTRIAL DO BRASIL"); }

QString TgbBanco604::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // The digit covers 17 positions: agency, wallet and number. The agreement code is in the
    // barcode but not in this sum.
    return M10(QString(Ag(t, 4) + Cart(t, 3) + NN(t, 10)));
}

QString TgbBanco604::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // The layout is shared with banks 643 and 707: 4 + 3 + 7 + 10 + 1 = 25 positions, ending in
    // the nosso número's digit.
    return Ag(t, 4) + Cart(t, 3) + Conv(t, 7) + NN(t, 10) + CalcularDigitoNossoNumero(t);
}

void TgbBanco604::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + DAg(t) + u'/' + Ced(t, 8) + DCed(t);
    // The agency's own digit is printed but does not enter the number's digit, which is taken over
    // the four agency positions alone.
    ANossoNumero = Ag(t, 4) + DAg(t) + u'/' + Cart(t, 3) + u'/' + NN(t, 10) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

// The return refusal of this bank names the remittance, as it always has.
bool TgbBanco604::LerRetorno(TgbCobranca&, QStringList&) const
{
    // It throws on every call, so no caller gets a false from here; the retorno list is left as it
    // came.
    throw platform::Error(QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %1 - %2")
                              .arg(Codigo(), GetNomeBanco()));
}

} // namespace tulva::boleto
