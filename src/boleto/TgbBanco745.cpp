// The boleto rules of bank 745.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco745::GetNomeBanco() const { return QStringLiteral("CITIBANK"); }

QString TgbBanco745::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // The sum covers the number in eleven positions, the width it has in the barcode; agency and
    // wallet play no part.
    return Digito(Modulo11Pesos2a9(NN(t, 11)));
}

QString TgbBanco745::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 1 + 3 + 9 + 11 + 1 = 25 positions. The agreement code is trimmed before it is fitted to
    // nine, so that stray spaces do not take the place of digits.
    return u'3' + Cart(t, 3) + Aj(t.Cedente.CodigoConvenio.trimmed(), 9) + NN(t, 11) + CalcularDigitoNossoNumero(t);
}

// The wallet is never changed; the species only for the two duplicata species.
void TgbBanco745::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    // The same trimmed agreement code as in the barcode, in place of an account.
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Aj(t.Cedente.CodigoConvenio.trimmed(), 9);
    // The number is printed in ten positions, though its digit is computed over eleven.
    ANossoNumero = NN(t, 10) + u'-' + CalcularDigitoNossoNumero(t);
    if (t.EspecieDocumento == edDuplicataMercantil) AEspecieDocumento = QStringLiteral("DM");
    else if (t.EspecieDocumento == edDuplicataMercantialIndicacao) AEspecieDocumento = QStringLiteral("DMI");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
