// The modality dispatch: per-bank decision tables, the closing steps and the Banco do Brasil items.
#include "payables/modality/DespachoModalidade.h"

#include "frame/Texto.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Database.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

const QStringList kColunasTitulo = {
    u"CODIGO_FAVORECIDO"_s,        u"RAZAO_SOCIAL_FORNECEDOR"_s,    u"TIPO_PESSOA_FORNECEDOR"_s,
    u"CGC_FORNECEDOR"_s,           u"CODIGO_EMPRESA_LOCAL"_s,       u"RAZAO_FAVORECIDO"_s,
    u"TIPO_PESSOA_FAVORECIDO_CCE"_s, u"CGC_FAVORECIDO"_s,           u"CODIGO_BANCO_FAVORECIDO_CCE"_s,
    u"AGENCIA_FAVORECIDO_CCE"_s,   u"DIGITO_AGENCIA_CCE"_s,         u"CONTA_FAVORECIDO_CCE"_s,
    u"DIGITO_CONTA_FAVORECIDO_CCE"_s,
};

QVariantMap TituloDaLista(const titles::TF_Titulo_Pagar& lista)
{
    QVariantMap titulo;
    for (const QString& c : kColunasTitulo)
        titulo.insert(c, lista.Q_TituloPagar && lista.Q_TituloPagar->findField(c) ? lista.Q_TituloPagar->field(c).value() : QVariant());
    return titulo;
}

std::optional<EmpresaLocal> LeEmpresaLocal(platform::Database& db, const QVariant& codigoEmpresa)
{
    platform::Query q(db);
    q.setSql(u"SELECT CGC, RAZAO_SOCIAL, TIPO_PESSOA FROM TULVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo_empresa"_s);
    q.bind(u"codigo_empresa"_s, codigoEmpresa).open();
    if (q.eof())
        return std::nullopt;
    return EmpresaLocal{q.field(u"RAZAO_SOCIAL"_s).value().toString(), q.field(u"TIPO_PESSOA"_s).value().toString(),
                        q.field(u"CGC"_s).value().toString()};
}

QVariantMap AplicaEscritas(QVariantMap linha, const std::vector<Escrita>& escritas)
{
    for (const Escrita& e : escritas)
        linha.insert(e.coluna, e.valor);
    return linha;
}

} // namespace tulva::payables::modality
