// The postal-code service's client and the lookup that keeps the city and postal-code tables.
#include "fiscal_docs/lookups/ConsultaCep.h"

#include "fiscal_docs/lookups/CadastroSefaz.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "platform/Soap.h"

namespace tulva::fiscal_docs::lookups {

ConfiguracaoCep ConfiguracaoCep::Le()
{
    ConfiguracaoCep c;
    c.endereco = platform::setting(QStringLiteral("cep/endereco")).trimmed();
    c.hashAut = platform::setting(QStringLiteral("cep/hash_aut"));
    c.info = platform::setting(QStringLiteral("cep/info"));
    const auto segundos = platform::parseInt(platform::setting(QStringLiteral("cep/tempo_limite")));
    if (segundos && *segundos > 0) c.tempoLimiteMs = *segundos * 1000;
    return c;
}

namespace {

QList<CepStruct> LeArray(const platform::SoapElement& resposta)
{
    QList<CepStruct> lista;
    const platform::SoapElement* retorno = resposta.children.isEmpty() ? nullptr : &resposta.children.first();
    if (!retorno) return lista;
    for (const platform::SoapElement& item : retorno->children)
        lista.append({item.childText(QStringLiteral("cod_munic")), item.childText(QStringLiteral("cep")),
                      item.childText(QStringLiteral("endereco")), item.childText(QStringLiteral("uf")),
                      item.childText(QStringLiteral("nome_munic")), item.childText(QStringLiteral("bairro"))});
    return lista;
}

} // namespace

QList<CepStruct> ITDMCep::ConsultaCep(const QString& cep8) const
{
    platform::SoapCall c;
    c.url = configuracao_.endereco + QString::fromUtf16(kCaminho);
    c.ns = QString::fromUtf16(kNamespace);
    c.operation = QStringLiteral("ConsultaCep");
    c.arguments = {{QStringLiteral("pHashAut"), configuracao_.hashAut}, {QStringLiteral("cep"), cep8}, {QStringLiteral("pInfo"), configuracao_.info}};
    c.timeoutMs = configuracao_.tempoLimiteMs;
    return LeArray(platform::SoapRpc(c));
}

QList<CepStruct> ITDMCep::ConsultaEndereco(const QString& endereco, const QString& bairro, const QString& municipio, const QString& uf,
                                           int limite) const
{
    platform::SoapCall c;
    c.url = configuracao_.endereco + QString::fromUtf16(kCaminho);
    c.ns = QString::fromUtf16(kNamespace);
    c.operation = QStringLiteral("ConsultaEndereco");
    c.arguments = {{QStringLiteral("pHashAut"), configuracao_.hashAut}, {QStringLiteral("endereco"), endereco},
                   {QStringLiteral("bairro"), bairro},  {QStringLiteral("nome_munic"), municipio},
                   {QStringLiteral("uf"), uf},          {QStringLiteral("limit"), limite},
                   {QStringLiteral("pInfo"), configuracao_.info}};
    c.timeoutMs = configuracao_.tempoLimiteMs;
    return LeArray(platform::SoapRpc(c));
}

bool FormatoCep(const QString& cep) { return cep.size() == 9 && cep[5] == u'-'; }

PesquisaCep::PesquisaCep(platform::Connection& banco, ConfiguracaoCep configuracao) : banco_(banco), servico_(std::move(configuracao)) {}

void PesquisaCep::Inicializa() { Dados = {}; }

int PesquisaCep::Consulta(const QString& pCEP)
{
    if (!FormatoCep(pCEP)) return -1;
    try {
        Inicializa();
        const QList<CepStruct> resposta = servico_.ConsultaCep(QString(pCEP).remove(u'-'));
        if (resposta.isEmpty()) return -1;
        // Only the first element counts.
        const CepStruct& e = resposta.first();
        Dados.CodigoMunicipio = e.cod_munic;
        Dados.CEP = InsereHifenCep(e.cep);
        Dados.Endereco = e.endereco;
        Dados.UF = e.uf;
        Dados.Municipio = e.nome_munic;
        Dados.Bairro = e.bairro;
        SincronizaTabelas();
        return 0;
    } catch (const std::exception&) {
        return 9;
    }
}

void PesquisaCep::SincronizaTabelas()
{
    const auto ibge = platform::parseInteger(Dados.CodigoMunicipio);
    if (!ibge) throw platform::Error(QStringLiteral("Código de município inválido: %1").arg(Dados.CodigoMunicipio));
    platform::Transaction t(banco_);
    // By the IBGE code first, so a municipality the service spells otherwise than the stored
    // name is still the one city; by the name for rows stored without their code.
    QVariant id = banco_.scalar(QStringLiteral(R"(
        SELECT coalesce(id_cidade, codigo_cidade) FROM tulva_fin.cidade
         WHERE uf = :uf AND codigo_municipio_ibge = :ibge
         ORDER BY codigo_cidade LIMIT 1)"),
                                {{QStringLiteral("uf"), Dados.UF}, {QStringLiteral("ibge"), double(*ibge)}});
    if (id.isNull())
        id = banco_.scalar(QStringLiteral(R"(
            SELECT coalesce(id_cidade, codigo_cidade) FROM tulva_fin.cidade
             WHERE uf = :uf AND descricao = :descricao
             ORDER BY codigo_cidade LIMIT 1)"),
                           {{QStringLiteral("uf"), Dados.UF}, {QStringLiteral("descricao"), Dados.Municipio}});
    if (!id.isNull()) {
        Dados.IDCidade = id.toDouble();
    } else {
        Dados.IDCidade = banco_.scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_cidade')")).toDouble();
        // The key the older readers join on (CODIGO_CIDADE) is the same number.
        banco_.execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.cidade (codigo_cidade, id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
            VALUES (:id, :id, :id, :descricao, :uf, :ibge))"),
                       {{QStringLiteral("id"), Dados.IDCidade},
                        {QStringLiteral("descricao"), Dados.Municipio},
                        {QStringLiteral("uf"), Dados.UF},
                        {QStringLiteral("ibge"), double(*ibge)}});
    }
    banco_.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.cep (cep, logradouro, codigo_cidade, bairro)
        VALUES (:cep, :logradouro, :cidade, :bairro)
        ON CONFLICT (cep) DO NOTHING)"),
                   {{QStringLiteral("cep"), Dados.CEP},
                    {QStringLiteral("logradouro"), Dados.Endereco},
                    {QStringLiteral("cidade"), Dados.IDCidade},
                    {QStringLiteral("bairro"), Dados.Bairro}});
    t.commit();
}

} // namespace tulva::fiscal_docs::lookups
