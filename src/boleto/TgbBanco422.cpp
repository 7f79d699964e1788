// The boleto rules of bank 422.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco422::GetNomeBanco() const { return QStringLiteral("Banco Safra"); }

QString TgbBanco422::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // Bank 237 computes this same digit for its "422" correspondent, over the same eight
    // positions; a change here has to be made there too.
    return Digito(Modulo11Safra(NN(t, 8), 9));
}

QString TgbBanco422::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 1 + 5 + 8 + 1 + 8 + 1 + 1 = 25 positions. The agency takes five here, not four, and the
    // digit after the account is the beneficiary code's.
    return u'7' + Ag(t, 5) + Cc(t, 8) + DCed(t) + NN(t, 8) + CalcularDigitoNossoNumero(t) + u'2';
}

void TgbBanco422::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    // Printed with the beneficiary code, where the barcode has the account.
    AAgenciaCodigoCedente = Ag(t, 5) + u'/' + Ced(t, 8) + u'-' + DCed(t);
    ANossoNumero = NN(t, 8) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
