// The boleto rules of bank 653 and its collection files.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"
#include "boleto/Cnab400Banco341.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco653::GetNomeBanco() const { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

// Only the eight positions of the number count, so agency, account and wallet do not influence the
// digit.
QString TgbBanco653::CalcularDigitoNossoNumero(const TgbTitulo& t) const { return M10(NN(t, 8)); }

QString TgbBanco653::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 5 + 8 + 8 + 4 = 25 positions. The beneficiary is identified by the company code the bank
    // assigned, not by agency and account, and the nosso número's digit has no place in the field.
    return QStringLiteral("30000") + NN(t, 8) + Aj(t.Cedente.CodigoEmpresaBanco, 8) + QStringLiteral("0000");
}

void TgbBanco653::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Ced(t, 9) + u'-' + DCedBruto(t);
    // The number is printed without its digit.
    ANossoNumero = NN(t, 8);
    ACarteira = Cart(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

bool TgbBanco653::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    // Bank 341's file routine is used with this bank's rules, so a change in that routine reaches
    // both banks.
    return GeraRemessaCnab400Banco341(*this, ACobranca, Remessa);
}

bool TgbBanco653::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    return LeRetornoCnab400Banco341(*this, ACobranca, Retorno);
}

} // namespace tulva::boleto
