// The boleto rules of bank 748.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

namespace {

// The beneficiary code, or the account when the code is empty.
QString CodigoBeneficiario(const TgbTitulo& t)
{
    const QString ced = Ced(t, 5);
    return ced == u"00000" ? Cc(t, 5) : ced;
}

} // namespace

QString TgbBanco748::GetNomeBanco() const { return QStringLiteral("SICREDI"); }

QString TgbBanco748::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return M11(QString(Ag(t, 4) + Posto(t) + CodigoBeneficiario(t) + NN(t, 8)), 9);
}

// Collection type ("1" registered, "3" not), wallet, nosso número with digit, agency, post,
// beneficiary, "10", and a modulo-11 digit over all of it.
QString TgbBanco748::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const QString tipo = t.CobrancaRegistrada == 1 ? QStringLiteral("1") : QStringLiteral("3");
    const QString campo = tipo + Cart(t, 1) + Aj(QString(t.NossoNumero + CalcularDigitoNossoNumero(t)), 9) + Ag(t, 4)
                          + Posto(t) + CodigoBeneficiario(t) + QStringLiteral("10");
    return campo + M11(campo, 9);
}

void TgbBanco748::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'.' + Conta(t).PostoAgencia + u'.' + Ced(t, 5);
    ANossoNumero = Aj(t.NossoNumero.left(2), 2) + u'/' + Aj(t.NossoNumero.mid(2, 6), 6) + u'-'
                   + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    UsoSete(t, AUsoBanco);
}

bool TgbBanco748::GerarRemessa(TgbCobranca&, QStringList&) const { return false; }
bool TgbBanco748::LerRetorno(TgbCobranca&, QStringList&) const { return false; }

} // namespace tulva::boleto
