// The boleto rules of bank 001.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

namespace {

// An agreement of seven characters travels inside a 17-digit nosso número. The length is the
// stored text's, blanks included, as the bank's rule counts it.
bool Convenio7(const TgbTitulo& t) { return t.Cedente.CodigoConvenio.size() == 7; }

} // namespace

QString TgbBanco001::GetNomeBanco() const { return QStringLiteral("Banco do Brasil SA"); }

QString TgbBanco001::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return M11(NN(t, Convenio7(t) ? 17 : 11), 9);
}

QString TgbBanco001::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    if (Convenio7(t)) return QStringLiteral("000000") + NN(t, 17) + Cart(t, 2);
    return NN(t, 11) + Ag(t, 4) + Ced(t, 8) + Cart(t, 2);
}

void TgbBanco001::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'-' + DAgBruto(t) + u'/' + Ced(t, 8) + u'-' + DCedBruto(t);
    ANossoNumero = NN(t, Convenio7(t) ? 17 : 11);
    if (Conta(t).ImprimirDigitoBoleto == 1) ANossoNumero += u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
