// The boleto rules of bank 004.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

// Supplies the texts in which bank 004 differs on a boleto; barcode and printed box take the nosso
// número digit from the same method, so the two agree.
QString TgbBanco004::GetNomeBanco() const { return QStringLiteral("BANCO DO NORDESTE"); }

QString TgbBanco004::CalcularDigitoNossoNumero(const TgbTitulo& t) const { return M11(NN(t, 7), 9); }

QString TgbBanco004::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // The free field of a boleto barcode has 25 positions: 4 + 7 + 1 + 7 + 1 + 2 and the three
    // zeros.
    return Ag(t, 4) + Cc(t, 7) + DCc(t) + NN(t, 7) + CalcularDigitoNossoNumero(t) + Cart(t, 2) + QStringLiteral("000");
}

void TgbBanco004::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'-' + DAgBruto(t) + u'/' + Ced(t, 7) + u'-' + DCedBruto(t);
    ANossoNumero = NN(t, 7) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
