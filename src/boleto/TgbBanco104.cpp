// The boleto rules of bank 104.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"

namespace tulva::boleto {

using namespace campos;

namespace {

QString Especie104(TEspecieDocumento especie)
{
    switch (especie) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edTriplicataServico: return QStringLiteral("TS");
    default: return {};
    }
}

// The beneficiary code: seven positions, or six followed by its digit.
QString Beneficiario(const TgbTitulo& t)
{
    return t.Cedente.Cedente7posicoes ? Ced(t, 7) : Ced(t, 6) + DCed(t);
}

} // namespace

QString TgbBanco104::GetNomeBanco() const { return QStringLiteral("Caixa Econ. Federal"); }

QString TgbBanco104::CalcularDigitoNossoNumero(const TgbTitulo& t) const { return M11(NN(t, 17), 9); }

// The 17-digit nosso número is its two leading constants (modality and issuer) followed by 15
// digits; the free field spreads them: 3 digits, the first constant, 3 digits, the second
// constant, the last 9 digits, and a modulo-11 digit over the whole field.
QString TgbBanco104::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    const QString n = NN(t, 17);
    const QString campo = Beneficiario(t) + n.mid(2, 3) + n[0] + n.mid(5, 3) + n[1] + n.mid(8, 9);
    return campo + M11(campo, 9);
}

void TgbBanco104::FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    AAgenciaCodigoCedente = Ag(t, 4) + u'/' + Ced(t, t.Cedente.Cedente7posicoes ? 7 : 6) + u'-' + DCedBruto(t);
    ANossoNumero = NN(t, 17) + u'-' + CalcularDigitoNossoNumero(t);
    ACarteira = L(t.Carteira, 2);
    AEspecieDocumento = Especie104(t.EspecieDocumento);
    AUsoBanco = Conta(t).UsoBanco.trimmed();
}

} // namespace tulva::boleto
