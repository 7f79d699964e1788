// The bodies, answers and ids of a collection account's registration at the boleto web service.
#include "payments/collection_parameters/SincronizacaoPlugBoleto.h"

#include "platform/Connection.h"
#include "platform/Error.h"

namespace tulva::payments {

namespace {

// A value as the service gets it: text without apostrophes, as the accounts have always been sent.
QString SemApostrofos(const QVariant& v) { return (v.isNull() ? QString() : v.toString()).remove(u'\''); }

std::string Membro(const QVariant& v) { return SemApostrofos(v).toStdString(); }

} // namespace

boleto_web::Json CorpoContaPlugBoleto(platform::Connection& banco, double conta)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT b.codigo_banco::text, cc.numero_conta, a.codigo_agencia, cc.digito_conta, cc.codigo_cedente, cc.codigo_empresa::text
          FROM tulva_fin.conta_corrente cc
          JOIN tulva_fin.tipo_conta_corrente t ON t.id_tipo_conta = cc.id_tipo_conta
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE cc.sequencial_conta_corrente = :conta)"),
                                          {{QStringLiteral("conta"), conta}});
    const bool tem = r.rowCount() > 0;
    const auto valor = [&](int c) { return tem ? Membro(r.value(0, c)) : std::string(); };
    boleto_web::Json corpo = boleto_web::Json::object();
    corpo["ContaCodigoBanco"] = valor(0);
    corpo["ContaNumero"] = valor(1);
    corpo["ContaAgencia"] = valor(2);
    corpo["ContaNumeroDV"] = valor(3);
    corpo["ContaTipo"] = tem ? std::string("CORRENTE") : std::string();
    corpo["ContaCodigoBeneficiario"] = valor(4);
    corpo["ContaCodigoEmpresa"] = valor(5);
    return corpo;
}

boleto_web::Json CorpoConvenioPlugBoleto(platform::Connection& banco, double parametro, const QString& numeroRemessa,
                                         double idConta)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT ec.id_especie_cobranca::text, ec.descricao, coalesce(ca.codigo_carteira, 0)::text,
               CASE pc.layout_remessa WHEN 0 THEN '240' WHEN 3 THEN '240' WHEN 1 THEN '400' WHEN 2 THEN '444' END
          FROM tulva_fin.parametros_cobranca pc
          JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = pc.id_especie_cobranca
          LEFT JOIN tulva_fin.carteira ca ON ca.codigo_carteira = pc.codigo_carteira
         WHERE pc.sequencial_parametro_cobranca = :parametro)"),
                                          {{QStringLiteral("parametro"), parametro}});
    const bool tem = r.rowCount() > 0;
    const auto valor = [&](int c) { return tem ? Membro(r.value(0, c)) : std::string(); };
    boleto_web::Json corpo = boleto_web::Json::object();
    corpo["ConvenioNumero"] = valor(0);
    corpo["ConvenioDescricao"] = valor(1);
    corpo["ConvenioCarteira"] = valor(2);
    corpo["ConvenioEspecie"] = tem ? std::string("R$") : std::string();
    corpo["ConvenioPadraoCNAB"] = valor(3);
    corpo["ConvenioNumeroRemessa"] = SemApostrofos(numeroRemessa.left(50)).toStdString();
    corpo["ConvenioReiniciarDiariamente"] = false;
    corpo["Conta"] = static_cast<qint64>(idConta);
    return corpo;
}

QString UltimaRemessaConta(platform::Connection& banco, const QVariant& empresa, double conta)
{
    const QVariant n = banco.scalar(QStringLiteral(R"(
        SELECT numero_remessa FROM tulva_fin.remessa
         WHERE codigo_empresa = :empresa AND sequencial_conta_corrente = :conta
         ORDER BY data DESC, numero_remessa DESC LIMIT 1)"),
                                    {{QStringLiteral("empresa"), empresa}, {QStringLiteral("conta"), conta}});
    return n.isNull() ? QString() : QString::number(n.toLongLong());
}

qint64 IdCriadoPlugBoleto(const QByteArray& resposta, const QString& prefixo)
{
    boleto_web::Json json;
    try {
        json = boleto_web::Json::parse(resposta.toStdString());
    } catch (const std::exception&) {
        throw platform::Error(prefixo + QString::fromUtf8(resposta));
    }
    if (!json.is_object() || !json.contains("_status") || json["_status"] != "sucesso")
        throw platform::Error(prefixo + QString::fromUtf8(resposta));
    const boleto_web::Json* dados = json.contains("_dados") ? &json["_dados"] : nullptr;
    if (!dados || !dados->is_object() || !dados->contains("id"))
        throw platform::Error(prefixo + QStringLiteral("a resposta não traz o id."));
    const boleto_web::Json& id = (*dados)["id"];
    if (id.is_number_integer()) return id.get<qint64>();
    bool ok = false;
    const qint64 n = QString::fromStdString(id.is_string() ? id.get<std::string>() : id.dump()).trimmed().toLongLong(&ok);
    if (!ok) throw platform::Error(prefixo + QStringLiteral("o id \"%1\" não é um número.").arg(QString::fromStdString(id.dump())));
    return n;
}

qint64 IdContaPlugBoleto(platform::Connection& banco, double conta)
{
    return banco.scalar(QStringLiteral("SELECT id_conta_plugboleto FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :c"),
                        {{QStringLiteral("c"), conta}})
        .toLongLong();
}

qint64 IdConvenioPlugBoleto(platform::Connection& banco, const QVariant& especie)
{
    return banco.scalar(QStringLiteral("SELECT id_convenio_plugboleto FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = :e"),
                        {{QStringLiteral("e"), especie}})
        .toLongLong();
}

void GravaIdContaPlugBoleto(platform::Connection& banco, double conta, qint64 id)
{
    banco.execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET id_conta_plugboleto = :id WHERE sequencial_conta_corrente = :c"),
                  {{QStringLiteral("id"), id}, {QStringLiteral("c"), conta}});
}

void GravaIdConvenioPlugBoleto(platform::Connection& banco, const QVariant& especie, qint64 id)
{
    banco.execute(QStringLiteral("UPDATE tulva_fin.especie_cobranca SET id_convenio_plugboleto = :id WHERE id_especie_cobranca = :e"),
                  {{QStringLiteral("id"), id}, {QStringLiteral("e"), especie}});
}

} // namespace tulva::payments
