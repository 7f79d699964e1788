// The boleto rules of bank 756.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

#include "platform/Error.h"

namespace tulva::boleto {

using namespace campos;

namespace {

// Agency (4), client (10) and nosso número (7) weighted from the left by 3, 1, 9, 7, 3, 1 ...;
// 11 minus the remainder modulo 11, and 0 for the remainders 0 and 1.
QString DigitoNossoNumeroSicoob(const QString& agencia, const QString& cliente, const QString& nossoNumero)
{
    static const int pesos[] = {3, 1, 9, 7};
    const QString digitos = agencia + AjustaTextoBoleto(cliente, 10) + nossoNumero;
    int soma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        const QChar c = digitos[i];
        if (c < u'0' || c > u'9')
            throw platform::Error(
                QStringLiteral("\"%1\" não é um número: o dígito verificador só se calcula sobre algarismos").arg(digitos));
        soma += (c.unicode() - u'0') * pesos[i % 4];
    }
    const int r = soma % 11;
    return Digito(r > 1 ? 11 - r : 0);
}

QString CodigoCliente(const TgbTitulo& t) { return Aj(RemoveZerosEsquerdaBoleto(t.Cedente.CodigoCedente), 6); }

} // namespace

QString TgbBanco756::GetNomeBanco() const { return QStringLiteral("SICOOB"); }

QString TgbBanco756::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoNossoNumeroSicoob(Ag(t, 4), Ced(t, 9) + DCed(t), NN(t, 7));
}

// Wallet, agency, modality, client and digit, nosso número and digit, instalment. The instalment
// is filled on the right: "1" enters as "100", so callers store it with three digits ("001").
QString TgbBanco756::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return Cart(t, 1) + Ag(t, 4) + Cart(t, 2) + CodigoCliente(t) + DCed(t) + NN(t, 7) + CalcularDigitoNossoNumero(t)
           + AjustaTextoBoleto(t.Parcela, 3, true, u'0');
}

void TgbBanco756::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + CodigoCliente(t) + DCedBruto(t);
    ANossoNumero = NN(t, 7);
    if (Conta(t).ImprimirDigitoBoleto == 1) ANossoNumero += u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 1);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

bool TgbBanco756::GerarRemessa(TgbCobranca&, QStringList&) const { return false; }
bool TgbBanco756::LerRetorno(TgbCobranca&, QStringList&) const { return false; }

} // namespace tulva::boleto
