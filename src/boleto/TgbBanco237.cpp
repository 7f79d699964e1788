// The boleto rules of bank 237.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

// Boletos of this bank may be issued through a correspondent bank (the account's
// BancoCorrespondente): "320" changes the digit, "229" and "707" put the beneficiary code in place
// of the account, "422" puts the document's year and a bank 422 digit inside the nosso número.

namespace {

// The 11-digit nosso número of the "422" correspondent: the document year, 8 digits and their
// bank 422 digit. The year is the title's, so a reprint gives the registered barcode again.
QString NossoNumero422(const TgbTitulo& t)
{
    const QString nn = NN(t, 8);
    return AnoDocumento(t) + nn + Digito(Modulo11Safra(nn, 9));
}

} // namespace

QString TgbBanco237::GetNomeBanco() const { return QStringLiteral("BRADESCO S.A."); }

QString TgbBanco237::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const QString corr = Correspondente(t);
    if (corr == u"320") return DigitoRegraP(QString(Cart(t, 2) + AgCorr(t) + NN(t, 9)));
    if (corr == u"422") return DigitoRegraP(QString(Cart(t, 2) + NossoNumero422(t)));
    return DigitoRegraP(QString(Cart(t, 2) + NN(t, 11)));
}

QString TgbBanco237::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const QString corr = Correspondente(t);
    if (corr == u"229" || corr == u"707") return Ag(t, 4) + Cart(t, 2) + NN(t, 11) + Ced(t, 7) + u'0';
    if (corr == u"422") return Ag(t, 4) + Cart(t, 2) + NossoNumero422(t) + Cc(t, 7) + u'0';
    return Ag(t, 4) + Cart(t, 2) + NN(t, 11) + Cc(t, 7) + u'0';
}

void TgbBanco237::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    const QString corr = Correspondente(t);
    AAgenciaCodigoCedente = Ag(t, 4) + u'-' + DAgBruto(t) + u'/' + Ced7Mais(t) + u'-' + DCedBruto(t);
    if (corr.isEmpty() && Conta(t).NossoNumeroRegraPadrao == 1) {
        ANossoNumero = Cart(t, 3) + u'/' + Aj(t.NossoNumero.left(4), 4) + u'/' + NN(t, 7) + u'-'
                       + CalcularDigitoNossoNumero(t);
        ACarteira = Cart(t, 3);
        AEspecieDocumento = QStringLiteral("DM");
        UsoSete(t, AUsoBanco);
    } else if (corr == u"422") {
        ANossoNumero = Cart(t, 2) + u'/' + NossoNumero422(t) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Cart(t, 2);
        AEspecieDocumento = QStringLiteral("DM");
        const QString uso = Conta(t).UsoBanco.trimmed();
        AUsoBanco = uso.isEmpty() ? QStringLiteral("CIP130") : uso;
    } else {
        ANossoNumero = Cart(t, 2) + u'/' + NN(t, 11) + u'-' + CalcularDigitoNossoNumero(t);
        ACarteira = Cart(t, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Conta(t).UsoBanco;
    }
}

bool TgbBanco237::GerarRemessa(TgbCobranca&, QStringList&) const { return false; }
bool TgbBanco237::LerRetorno(TgbCobranca&, QStringList&) const { return false; }

} // namespace tulva::boleto
