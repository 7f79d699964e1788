// The boleto rules of bank 224.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

// Supplies bank 224's boleto texts, with barcode and printed nosso número sharing one digit
// calculation, and answers false for remittance and return files.
QString TgbBanco224::GetNomeBanco() const { return QStringLiteral("BANCO FIBRA"); }

QString TgbBanco224::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // The digit covers the same three fields, in the same order, that FormatarBoleto prints before
    // it; change one and change the other.
    return M10(QString(Ag(t, 4) + Cart(t, 3) + NN(t, 10)));
}

QString TgbBanco224::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 4 + 3 + 7 + 10 + 1 make the 25 positions; the Conv part is not covered by the digit.
    return Ag(t, 4) + Cart(t, 3) + Conv(t, 7) + NN(t, 10) + CalcularDigitoNossoNumero(t);
}

void TgbBanco224::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Ced(t, 9) + DCedBruto(t);
    ANossoNumero = Ag(t, 4) + u'/' + Cart(t, 3) + u'/' + NN(t, 10) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco;
}

bool TgbBanco224::GerarRemessa(TgbCobranca&, QStringList&) const { return false; }
bool TgbBanco224::LerRetorno(TgbCobranca&, QStringList&) const { return false; }

} // namespace tulva::boleto
