// The boleto rules of bank 399.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

namespace {

// Accounts reached through correspondent "637" with a one-character account digit have six account
// positions; every other registered account has five and a two-character digit.
bool ContaSeis(const TgbTitulo& t)
{
    return Correspondente(t) == u"637" && Conta(t).DigitoConta.size() == 1;
}

} // namespace

QString TgbBanco399::GetNomeBanco() const { return QStringLiteral("HSBC"); }

QString TgbBanco399::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    if (t.CobrancaRegistrada != 0) return M11(NN(t, 10), 7);
    return M11(t.NossoNumero, 9);
}

// Registered: nosso número and digit, agency, account with its digit as stored, "001". A stored
// digit of the wrong length makes the field other than 25 positions, which the barcode refuses.
// Unregistered: beneficiary code, nosso número without its last three characters, the Julian
// date the caller prepared, "2".
QString TgbBanco399::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    if (t.CobrancaRegistrada != 0) {
        const QString nn = NN(t, 10);
        return nn + M11(nn, 7) + Ag(t, 4) + Cc(t, ContaSeis(t) ? 6 : 5) + DCcBruto(t) + QStringLiteral("001");
    }
    return Ced(t, 7) + Aj(t.NossoNumero.chopped(std::min<qsizetype>(3, t.NossoNumero.size())), 13)
           + Aj(t.DataJuliana, 4) + u'2';
}

// Unregistered collection prints the caller's texts; only the species is always emptied.
void TgbBanco399::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    if (t.CobrancaRegistrada == 1) {
        AAgenciaCodigoCedente = ContaSeis(t) ? Ag(t, 4) + u'/' + Cc(t, 6) + u'-' + DCcBruto(t)
                                             : Ag(t, 4) + u'/' + Cc(t, 5) + u'-' + DCc(t, 2);
        ANossoNumero = NN(t, 10) + u'-' + CalcularDigitoNossoNumero(t);
    }
    AEspecieDocumento.clear();
    if (t.CobrancaRegistrada == 1) AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
