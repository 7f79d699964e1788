// The boleto rules of bank 341 and its collection files.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"
#include "boleto/Cnab400Banco341.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco341::GetNomeBanco() const { return QStringLiteral("Banco Itaú S.A."); }

QString TgbBanco341::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // Twenty positions: agency 4, account 5, wallet 3, number 8. The order matters, because the
    // weight of a digit in modulo 10 depends on its position.
    return M10(QString(Ag(t, 4) + Cc(t, 5) + Cart(t, 3) + NN(t, 8)));
}

QString TgbBanco341::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // Two check digits are embedded: the nosso número's, over agency, account, wallet and number,
    // and one over agency and account alone. 3 + 8 + 1 + 4 + 5 + 1 + 3 = 25.
    return Cart(t, 3) + NN(t, 8) + CalcularDigitoNossoNumero(t) + Ag(t, 4) + Cc(t, 5)
           + M10(QString(Ag(t, 4) + Cc(t, 5))) + QStringLiteral("000");
}

void TgbBanco341::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    // The printed line shows the beneficiary code with its stored digit, while the barcode carries
    // the account.
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Ced(t, 5) + u'-' + DCedBruto(t);
    ANossoNumero = Cart(t, 3) + u'/' + NN(t, 8) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

bool TgbBanco341::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    // The routine is shared with bank 653; passing *this tells it which bank's rules apply.
    return GeraRemessaCnab400Banco341(*this, ACobranca, Remessa);
}

bool TgbBanco341::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    return LeRetornoCnab400Banco341(*this, ACobranca, Retorno);
}

} // namespace tulva::boleto
