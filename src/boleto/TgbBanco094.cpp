// The boleto rules of bank 094.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

// Supplies bank 094's boleto texts, with the nosso número digit worked out in one place and used
// for print alone, and turns down remittance and return files.
QString TgbBanco094::GetNomeBanco() const { return QStringLiteral("Banco FINAXIS"); }

QString TgbBanco094::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoRegraP(QString(Cart(t, 2) + NN(t, 10)));
}

QString TgbBanco094::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 12 + 10 + 2 + 1 fill the 25 positions of the free field, which leaves no room for the nosso
    // número digit.
    return Ced(t, 12) + NN(t, 10) + Cart(t, 2) + QStringLiteral("3");
}

void TgbBanco094::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'-' + DAgBruto(t) + u'/' + Ced7Mais(t) + u'-' + DCedBruto(t);
    ANossoNumero = Aj(t.NossoNumero.left(10), 10) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    UsoSete(t, AUsoBanco);
}

// Both return false at once and leave the collection and the list as they were.
bool TgbBanco094::GerarRemessa(TgbCobranca&, QStringList&) const { return false; }
bool TgbBanco094::LerRetorno(TgbCobranca&, QStringList&) const { return false; }

} // namespace tulva::boleto
