#include "fiscal_docs/receipts/ResolucaoNFCe.h"

#include "fiscal_docs/receipts/LeiturasResolucaoNFCe.h"
#include "platform/Database.h"
#include "platform/Error.h"

namespace tulva::fiscal_docs::receipts {

namespace {

const QString kTracos(40, u'-');

bool Nfce(TTipoEnvioNFCe tipo) { return tipo == TTipoEnvioNFCe::teNFCE; }
QString Familia(TTipoEnvioNFCe tipo) { return Nfce(tipo) ? QStringLiteral("nfce") : QStringLiteral("nfe"); }
QString Palavra(TTipoEnvioNFCe tipo) { return Nfce(tipo) ? QStringLiteral("NFCe") : QStringLiteral("NFe"); }

} // namespace

void ResolucaoNFCe::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom)
{
    if (!RejeicaoLiberaContingencia(retorno)) return;
    platform::Transaction t(edoc_.pdv());
    edoc_.pdv().exec(QStringLiteral("UPDATE tulva_pdv.cupom SET resolver_contingencia_offline = 0 "
                                    "WHERE id_cupom = :id AND resolver_contingencia_offline = 1"),
                     {{QStringLiteral("id"), idCupom}});
    t.commit();
}

void ResolucaoNFCe::DescartarNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    edoc_.RegistrarLogNFCe(kTracos, mmFita, id_cupom);
    edoc_.RegistrarLogNFCe(QStringLiteral("   Descartando ") + Palavra(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
    QString resposta;
    try {
        resposta = edoc_.cliente_.post(QStringLiteral("/ManagerAPIWeb/") + Familia(TipoEnvio) + QStringLiteral("/descarta"),
                                       {{QStringLiteral("chaveNota"), chave_Acesso}});
        edoc_.cliente_.validaException(resposta);
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + QString::fromUtf8(e.what());
        edoc_.RegistrarLogNFCe(QStringLiteral("   ") + texto, nullptr, 0);
        throw platform::Error(texto);
    }
    edoc_.RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, id_cupom);
    edoc_.cliente_.validaException(resposta);
    edoc_.RegistrarLogNFCe(kTracos, mmFita, id_cupom);
}

TRetornoManager ResolucaoNFCe::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                              const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    const QString ano = QString::number(edoc_.fDataServidor().date().year() % 100).rightJustified(2, u'0');
    const QString resposta = edoc_.cliente_.post(
        QStringLiteral("/ManagerAPIWeb/") + Familia(TipoEnvio) + QStringLiteral("/inutiliza"),
        {{QStringLiteral("Ano"), ano},
         {QStringLiteral("Serie"), Serie},
         {QStringLiteral("NFIni"), NotaIni},
         {QStringLiteral("NFFin"), NotaFin},
         {QStringLiteral("CNPJ"), edoc_.parametros().cnpj},
         {QStringLiteral("Justificativa"), motivo}});
    TRetornoManager r = LerRetornoInutilizacao(resposta, edoc_.cliente_.delimitador());
    if (MostrarExcecao) ValidarRetornoInutilizacao(resposta, edoc_.cliente_.delimitador());
    return r;
}

} // namespace tulva::fiscal_docs::receipts
