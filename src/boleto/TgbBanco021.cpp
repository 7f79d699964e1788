// The boleto rules of bank 021.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco021::GetNomeBanco() const { return QStringLiteral("BANESTES"); }

// Two digits: the second one is computed over the nosso número followed by the first.
QString TgbBanco021::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const QString nn = NN(t, 8);
    const QString d1 = M11(nn, 9);
    return d1 + M11(QString(nn + d1), 10);
}

// The ASBACE key: nosso número, account, "4" and the bank code, followed by its two digits.
QString TgbBanco021::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const QString conta = Aj(QString(Conta(t).NumeroConta.left(11) + Conta(t).DigitoConta), 11);
    const QString chave = NN(t, 8) + conta + QStringLiteral("4") + QStringLiteral("021");
    return chave + DigitosChaveAsbace(chave);
}

void TgbBanco021::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Ced(t, 11) + u'-' + DCedBruto(t);
    ANossoNumero = NN(t, 8) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
