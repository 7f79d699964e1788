// The boleto rules of bank 409.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

#include "platform/Error.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco409::GetNomeBanco() const { return QStringLiteral("UNIBANCO"); }

QString TgbBanco409::CalcularDigitoNossoNumero(const TgbTitulo& t) const { return M11(NN(t, 10), 9); }

// "04", the due date as YYMMDD, agency and digit, nosso número, its digit and a second digit
// over "1", the nosso número and its digit.
QString TgbBanco409::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    if (!t.DataVencimento.isValid())
        throw platform::Error(QStringLiteral("O título não tem data de vencimento: o código de barras não pode ser gerado"));
    const QString nn = NN(t, 10);
    const QString d = CalcularDigitoNossoNumero(t);
    return QStringLiteral("04") + t.DataVencimento.toString(QStringLiteral("yyMMdd")) + Ag(t, 4) + DAg(t) + nn + d
           + M11(QString(u'1' + nn + d), 9);
}

void TgbBanco409::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = B(Conta(t).CodigoAgencia, 4) + u'-' + DAg(t) + u'/' + Ced(t, 6) + u'-' + DCed(t);
    const QString nn = NN(t, 10);
    const QString d = CalcularDigitoNossoNumero(t);
    ANossoNumero = QStringLiteral("1/") + nn + d + u'/' + M11(QString(u'1' + nn + d), 9);
    ACarteira = L(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
