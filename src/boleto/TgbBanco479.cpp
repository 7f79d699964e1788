// The boleto rules of bank 479.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco479::GetNomeBanco() const { return QStringLiteral("Bank Boston"); }

QString TgbBanco479::CalcularDigitoNossoNumero(const TgbTitulo& t) const { return M11(NN(t, 8), 9); }

// The field carries the nosso número in 14 positions although its digit is computed over 8.
QString TgbBanco479::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return Ced(t, 9) + NN(t, 14) + CalcularDigitoNossoNumero(t) + u'8';
}

void TgbBanco479::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Conta(t).CodigoAgencia + u'/' + t.Cedente.CodigoCedente;
    ANossoNumero = B(t.NossoNumero, 14) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = L(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
