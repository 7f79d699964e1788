// The boleto rules of bank 347.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

#include "platform/Error.h"

namespace tulva::boleto {

using namespace campos;

namespace {

// The "digitão": a modulo-10 digit over nosso número, agency and beneficiary code.
QString Digitao(const TgbTitulo& t) { return M10(QString(NN(t, 13) + Ag(t, 4) + Ced(t, 7))); }

} // namespace

QString TgbBanco347::GetNomeBanco() const { return QStringLiteral("SUDAMERIS"); }

// This digit covers wallet and six positions of the number. Neither the barcode nor the printed
// boleto below uses it: both carry the digitão instead.
QString TgbBanco347::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return M11(QString(Cart(t, 2) + NN(t, 6)), 9);
}

QString TgbBanco347::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    // 4 + 7 + 1 + 13 = 25 positions, with the digitão between the beneficiary code and the number
    // it covers.
    return Ag(t, 4) + Ced(t, 7) + Digitao(t) + NN(t, 13);
}

void TgbBanco347::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    // The digitão printed here is the one in the barcode, as both come from the same helper; keep
    // them on it so that paper and barcode agree.
    AAgenciaCodigoCedente = Ag(t, 4) + u'.' + Ced(t, 7) + u'.' + Digitao(t);
    ANossoNumero = NN(t, 13);
    ACarteira = L(t.Carteira, 2);
    // The species is printed as a two-digit code, and a duplicata and its "indicação" variant
    // share one: both mercantil species give "01", both serviço species "08".
    switch (t.EspecieDocumento) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: AEspecieDocumento = QStringLiteral("01"); break;
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: AEspecieDocumento = QStringLiteral("08"); break;
    case edNotaSeguro: AEspecieDocumento = QStringLiteral("03"); break;
    case edRecibo: AEspecieDocumento = QStringLiteral("05"); break;
    // A species without a code here prints nothing, and text left by the caller is erased.
    default: AEspecieDocumento.clear(); break;
    }
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

// The return refusal of this bank names the remittance, as it always has.
bool TgbBanco347::LerRetorno(TgbCobranca&, QStringList&) const
{
    // The two-argument arg() fills both places in one pass, so a percent sign in the bank's name
    // could not be taken for a place marker.
    throw platform::Error(QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %1 - %2")
                              .arg(Codigo(), GetNomeBanco()));
}

} // namespace tulva::boleto
