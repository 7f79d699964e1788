// The boleto rules of bank 356.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco356::GetNomeBanco() const { return QStringLiteral("Banco Real ABN AMRO"); }

QString TgbBanco356::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return M10(QString(NN(t, 15) + Ag(t, 4) + Cc(t, 7)));
}

// Agency, account, the "digitão" over nosso número, agency and account, and the nosso número.
QString TgbBanco356::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return Ag(t, 4) + Cc(t, 7) + M10(QString(NN(t, 13) + Ag(t, 4) + Cc(t, 7))) + NN(t, 13);
}

void TgbBanco356::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Cc(t, 7) + u'-' + M10(QString(NN(t, 7) + Ag(t, 4) + Cc(t, 7)));
    ANossoNumero = NN(t, 7);
    ACarteira = Cart(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
