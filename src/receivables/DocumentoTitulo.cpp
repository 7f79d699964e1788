// The title detail's header and "Documento" values: parties, currency, profit and loss, lookups.
#include "receivables/DocumentoTitulo.h"

#include "frame/Rotinas.h"

using namespace Qt::StringLiterals;

namespace tulva::receivables {

namespace {

bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// A party's name and entity from its table; an entity left empty counts as inactive, found or not.
std::optional<Recusa> LeParte(platform::Connection& banco, const QString& sql, const QVariant& codigo, const char* quem,
                              Parte& parte)
{
    parte = {};
    if (vazio(codigo)) return std::nullopt;
    const platform::Result r = banco.exec(sql, {{u"codigo"_s, codigo}});
    if (r.rowCount() == 0) return std::nullopt;
    parte.encontrada = true;
    parte.razaoSocial = r.value(0, 0).toString();
    const QVariant entidade = r.value(0, 1);
    if (!entidade.isNull() && frame::EntidadeAtiva(banco, entidade.toDouble()) == 1) return std::nullopt;
    return Recusa{platform::MessageKind::Erro,
                  u"Atenção! Esse "_s + QString::fromUtf8(quem)
                      + u" encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s,
                  {}};
}

} // namespace

std::optional<Recusa> LeAgente(platform::Connection& banco, const QVariant& codigoRepresentante, Parte& agente)
{
    return LeParte(banco,
                   u"SELECT razao_social, id_entidade FROM tulva_fin.representante WHERE codigo_representante = :codigo"_s,
                   codigoRepresentante, "Agente", agente);
}

std::optional<Recusa> LeEmitente(platform::Connection& banco, const QVariant& codigoCliente, Parte& emitente)
{
    return LeParte(banco, u"SELECT razao_social, id_entidade FROM tulva_fin.cliente WHERE codigo_cliente = :codigo"_s,
                   codigoCliente, "Emitente", emitente);
}

DadosConta LeConta(platform::Connection& banco, const QVariant& sequencialContaCorrente)
{
    DadosConta d;
    if (vazio(sequencialContaCorrente)) return d;
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG# 4050*/ c.numero_conta, c.nome
          FROM tulva_fin.conta_corrente c
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE c.sequencial_conta_corrente = CAST(:conta AS numeric))"_s,
                                          {{u"conta"_s, sequencialContaCorrente}});
    if (r.rowCount() == 0) return d;
    d.encontrada = true;
    d.numeroConta = r.value(0, 0);
    d.nome = r.value(0, 1).toString();
    return d;
}

double CotacaoIndiceAtual(platform::Connection& banco, const QVariant& codigoIndice)
{
    // VALOR_INDICE gives 0 for a day without a value: the rate is then 1, not a value made 0.
    const double v = banco.scalar(u"SELECT /*PRG# 4050*/ tulva_fin.valor_indice(CAST(:indice AS numeric), current_date)"_s,
                                  {{u"indice"_s, codigoIndice}})
                         .toDouble();
    return v == 0 ? 1 : v;
}

QString CifraMoeda(platform::Connection& banco, const QVariant& codigoIndice)
{
    return banco.scalar(u"SELECT /*PRG# 4050*/ cifra FROM tulva_fin.indice WHERE codigo_indice = CAST(:indice AS numeric)"_s,
                        {{u"indice"_s, codigoIndice}})
        .toString();
}

QString CotacaoDia(platform::Connection& banco, const QVariant& codigoIndice)
{
    return banco.scalar(uR"(
        SELECT /*PRG# 4050*/ to_char(current_date, 'DD/MM/YYYY') || ' - R$ '
               || to_char(tulva_fin.valor_indice(CAST(:indice AS numeric), current_date), 'FM9990D00000'))"_s,
                        {{u"indice"_s, codigoIndice}})
        .toString();
}

QString SqlCotacao()
{
    // An invoiced title keeps the rate of its invoicing (as the titles list reads VALOR_CAMBIO);
    // any other takes the index's value on its emission date.
    return uR"(
        SELECT /*PRG# 4050*/
               CASE WHEN p.origem = 'F' THEN coalesce(p.valor_cambio_faturamento, x.cotacao) ELSE x.cotacao END AS valor_cambio,
               CASE WHEN x.cotacao = 0 THEN tulva_fin.valor_indice(p.indice, CAST(current_date - 1 AS timestamp))
                    ELSE x.cotacao END AS cotacao_hoje
          FROM (SELECT CAST(:HOJE AS timestamp) AS hoje, CAST(:ORIGEM AS text) AS origem,
                       CAST(:VALOR_CAMBIO_FATURAMENTO AS numeric) AS valor_cambio_faturamento,
                       CAST(:CODIGO_INDICE AS numeric) AS indice) p
          CROSS JOIN LATERAL (SELECT tulva_fin.valor_indice(p.indice, p.hoje) AS cotacao) x)"_s;
}

ValoresMoeda CalculaValoresMoeda(double valor, const QVariant& codigoIndice, double cotacao)
{
    ValoresMoeda v;
    if (codigoIndice.toDouble() != 1) {
        v.valorAberto = valor * cotacao;
        v.valorTotalConvertido = valor;
    }
    v.valorConvertido = valor * cotacao;
    v.valorAtualizado = valor * cotacao;
    return v;
}

std::optional<double> ValorLucroPerda(platform::Connection& banco, const QVariant& chaveTitulo,
                                      const QVariant& codigoIndiceLucroPerda)
{
    if (vazio(chaveTitulo)) return std::nullopt;
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG# 4050*/ tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber)
               * tulva_fin.valor_indice(CAST(:indice AS numeric), t.data_vencimento)
          FROM tulva_fin.titulo_receber t
         WHERE t.sequencial_titulo_receber = CAST(:chave AS numeric))"_s,
                                          {{u"chave"_s, chaveTitulo}, {u"indice"_s, codigoIndiceLucroPerda}});
    if (r.rowCount() == 0) return std::nullopt;
    return r.value(0, 0).toDouble();
}

PesquisaTitulo PesquisaAgente(bool filtraPorCliente, const QVariant& codigoCliente)
{
    return {uR"(
        SELECT /*PRG# 4050*/ r.razao_social AS "Razão Social", r.codigo_representante AS "Código"
          FROM tulva_fin.representante r
          JOIN tulva_ven.v_entidade v ON v.id_entidade = r.id_entidade
         WHERE upper(r.razao_social) LIKE :wordsearch
           AND (CAST(:filtra AS integer) <> 1
                OR r.codigo_representante IN (SELECT cr.codigo_representante FROM tulva_fin.cliente_representante cr
                                               WHERE cr.codigo_cliente = CAST(:cliente AS numeric)))
         ORDER BY 1)"_s,
            {{u"filtra"_s, filtraPorCliente ? 1 : 0}, {u"cliente"_s, codigoCliente}}};
}

PesquisaTitulo PesquisaEmpenho(bool planoUnificado, const QVariant& codigoEmpresa)
{
    return {uR"(
        SELECT /*PRG# 4050*/ e.descricao AS "Descrição", e.codigo_empenho AS "Código"
          FROM tulva_ger.empenho e
          JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
         WHERE g.tipo IN ('R', 'I') AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
           AND upper(e.descricao) LIKE :wordsearch
           AND (CAST(:unificado AS integer) <> 1
                OR EXISTS (SELECT 1 FROM tulva_fis.conta_contabil cc
                            WHERE cc.conta = e.codigo_empenho::text
                              AND (cc.codigo_empresa = CAST(:empresa AS numeric)
                                   OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                                             WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))
                              AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0))
         ORDER BY 2)"_s,
            {{u"unificado"_s, planoUnificado ? 1 : 0}, {u"empresa"_s, codigoEmpresa}}};
}

PesquisaTitulo PesquisaObjetoCusto(const QVariant& contaContabil)
{
    return {uR"(
        SELECT /*PRG# 4050*/ o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
          FROM tulva_ger.objeto_custo o
         WHERE o.ativo = 1
           AND (CAST(:conta AS numeric) IS NULL
                OR o.codigo_objeto_custo IN (SELECT l.codigo_objeto_custo FROM tulva_fis.conta_contabil_objeto_custo l
                                              WHERE l.codigo_conta_contabil = CAST(:conta AS numeric))))"_s,
            {{u"conta"_s, contaContabil}}};
}

PesquisaTitulo PesquisaIndice()
{
    return {uR"(
        SELECT /*PRG# 4050*/ i.descricao AS "Descricao", i.codigo_indice AS "Código"
          FROM tulva_fin.indice i
         ORDER BY 1)"_s,
            {}};
}

} // namespace tulva::receivables
