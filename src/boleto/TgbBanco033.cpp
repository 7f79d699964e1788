// The boleto rules of bank 033.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

namespace {

// A nosso número of more than 7 characters is the 12-position form. The length is the stored
// text's, blanks included, as the bank's rule counts it.
bool NossoNumeroLongo(const TgbTitulo& t) { return t.NossoNumero.size() > 7; }

} // namespace

QString TgbBanco033::GetNomeBanco() const { return QStringLiteral("Santander"); }

QString TgbBanco033::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return M11(NN(t, NossoNumeroLongo(t) ? 12 : 7), 9);
}

QString TgbBanco033::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const QString nn = NossoNumeroLongo(t) ? NN(t, 12) : QStringLiteral("00000") + NN(t, 7);
    return QStringLiteral("9") + Ced(t, 7) + nn + CalcularDigitoNossoNumero(t) + QStringLiteral("0") + Cart(t, 3);
}

void TgbBanco033::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Ced(t, t.Cedente.CodigoCedente.trimmed().size() > 7 ? 9 : 7);
    ANossoNumero = NN(t, NossoNumeroLongo(t) ? 12 : 7) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
