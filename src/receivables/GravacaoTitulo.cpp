// What a title's save writes besides its own columns: display columns and the relation to its note.
#include "receivables/GravacaoTitulo.h"

using namespace Qt::StringLiterals;

namespace tulva::receivables {

namespace {

bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

} // namespace

QString DescricaoTitulo(platform::Connection& banco, const QVariant& codigoCliente, const QVariant& codigoEmpenho)
{
    const QVariant d = vazio(codigoCliente)
                           ? banco.scalar(u"SELECT descricao FROM tulva_ger.empenho WHERE codigo_empenho = CAST(:c AS numeric)"_s,
                                          {{u"c"_s, codigoEmpenho}})
                           : banco.scalar(u"SELECT razao_social FROM tulva_fin.cliente WHERE codigo_cliente = CAST(:c AS numeric)"_s,
                                          {{u"c"_s, codigoCliente}});
    return d.toString().left(40);
}

ExibicaoAprovacao ExibeAprovacao(const QString& origem, const ExibicaoAprovacao& aprovacao, const ExibicaoAprovacao& criacao)
{
    ExibicaoAprovacao e = aprovacao;
    if (origem == u"F") return e;
    if (vazio(e.usuario) && !vazio(criacao.usuario)) e.usuario = criacao.usuario;
    if (vazio(e.data) && !vazio(criacao.data)) e.data = criacao.data;
    return e;
}

void RelacionaTituloNotaFaturada(platform::Connection& banco, const QVariant& titulo, const QVariant& nota,
                                 const QVariant& pedido)
{
    banco.exec(uR"(
        WITH alteradas AS (
            UPDATE /*PRG# 4049*/ tulva_fin.relacionamento_titulo_receber r
               SET sequencial_pedido = CAST(:pedido AS numeric)
             WHERE r.sequencial_titulo_receber = CAST(:titulo AS numeric)
               AND r.sequencial_nota_saida = CAST(:nota AS numeric)
            RETURNING r.sequencial_titulo_receber)
        INSERT INTO tulva_fin.relacionamento_titulo_receber
               (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida)
        SELECT nextval('tulva_fin.sq_relacionamento_titulo_receb'), CAST(:titulo AS numeric), CAST(:pedido AS numeric),
               CAST(:nota AS numeric)
         WHERE NOT EXISTS (SELECT 1 FROM alteradas))"_s,
               {{u"titulo"_s, titulo}, {u"nota"_s, nota}, {u"pedido"_s, pedido}});
}

void RelacionaTituloNotaAvulsa(platform::Connection& banco, const QVariant& titulo, const QVariant& nota)
{
    banco.exec(uR"(
        INSERT /*PRG# 4049*/ INTO tulva_fin.relacionamento_titulo_receber
               (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida)
        SELECT nextval('tulva_fin.sq_relacionamento_titulo_receb'), CAST(:titulo AS numeric), NULL, CAST(:nota AS numeric)
         WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber r
                            WHERE r.sequencial_titulo_receber = CAST(:titulo AS numeric)
                              AND r.sequencial_nota_saida = CAST(:nota AS numeric)))"_s,
               {{u"titulo"_s, titulo}, {u"nota"_s, nota}});
}

} // namespace tulva::receivables
