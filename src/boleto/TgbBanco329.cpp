// The boleto rules of bank 329.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco329::GetNomeBanco() const { return QStringLiteral("QI SCD"); }

QString TgbBanco329::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // The digit covers 13 positions, the two of the wallet and the eleven of the number; a change
    // of wallet therefore changes it.
    return DigitoRegraP(QString(Cart(t, 2) + NN(t, 11)));
}

QString TgbBanco329::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 4 + 2 + 11 + 7 + 1 = 25 positions. The nosso número's digit is not among them; it appears on
    // the printed boleto only.
    return Ag(t, 4) + Cart(t, 2) + NN(t, 11) + Cc(t, 7) + u'0';
}

void TgbBanco329::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Ced7Mais(t) + u'-' + DCedBruto(t);
    // A longer number keeps its first eleven characters: one of 13 loses its last two.
    ANossoNumero = Aj(t.NossoNumero.left(11), 11) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    UsoSete(t, AUsoBanco);
}

// Neither file is supported, and this is told by false alone: nothing is thrown and the lists stay
// as they came.
bool TgbBanco329::GerarRemessa(TgbCobranca&, QStringList&) const { return false; }
bool TgbBanco329::LerRetorno(TgbCobranca&, QStringList&) const { return false; }

} // namespace tulva::boleto
