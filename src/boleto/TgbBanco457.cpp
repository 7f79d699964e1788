// The boleto rules of bank 457.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco457::GetNomeBanco() const { return QStringLiteral("UY3"); }

QString TgbBanco457::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // Wallet and number go through the same rule as in bank 237 when no correspondent bank
    // applies, so equal wallets and numbers give equal digits in both.
    return DigitoRegraP(QString(Cart(t, 2) + NN(t, 11)));
}

QString TgbBanco457::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // The layout is also bank 237's without a correspondent: 4 + 2 + 11 + 7 + 1 = 25 positions,
    // the nosso número's digit left out.
    return Ag(t, 4) + Cart(t, 2) + NN(t, 11) + Cc(t, 7) + u'0';
}

void TgbBanco457::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'-' + DAgBruto(t) + u'/' + Ced7Mais(t) + u'-' + DCedBruto(t);
    ANossoNumero = Cart(t, 2) + u'/' + NN(t, 11) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    // Copied as stored, without the trimming other banks apply.
    AUsoBanco = Conta(t).UsoBanco;
}

// No collection files: false is the only sign, and the arguments are not touched.
bool TgbBanco457::GerarRemessa(TgbCobranca&, QStringList&) const { return false; }
bool TgbBanco457::LerRetorno(TgbCobranca&, QStringList&) const { return false; }

} // namespace tulva::boleto
