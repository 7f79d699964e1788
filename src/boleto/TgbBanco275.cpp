// The boleto rules of bank 275.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

QString TgbBanco275::GetNomeBanco() const { return QStringLiteral("Banco Real S.A."); }

// The account is part of the sum, so the same nosso número gets another digit under another agency
// or account. The number enters in 15 positions, the width FormatarBoleto prints.
QString TgbBanco275::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return M10(QString(NN(t, 15) + Ag(t, 4) + Cc(t, 7)));
}

QString TgbBanco275::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 4 + 7 + 1 + 13 makes the 25 positions TgbTitulo::CodigoBarra insists on. The nosso número
    // has only 13 here, against 15 under its digit, and that digit is not in the field.
    return Ag(t, 4) + Cc(t, 7) + DCc(t) + NN(t, 13);
}

void TgbBanco275::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Cc(t, 7) + u'-' + DCcBruto(t);
    ANossoNumero = NN(t, 15) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = Cart(t, 1);
    // The species is emptied, so a text the caller had put there is not printed.
    AEspecieDocumento.clear();
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

// The files of this bank went with its successor's code: both refusals name bank 356.
bool TgbBanco275::GerarRemessa(TgbCobranca&, QStringList&) const
{
    // No return statement follows: the function relies on this call throwing.
    RecusaRemessa(QStringLiteral("356"), GetNomeBanco());
}

bool TgbBanco275::LerRetorno(TgbCobranca&, QStringList&) const
{
    RecusaRetorno(QStringLiteral("356"), GetNomeBanco());
}

} // namespace tulva::boleto
