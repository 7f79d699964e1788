// The item-reclassification document and its post to the webhook.
#include "integrations/registry/TReclassificacao.h"

#include "integrations/registry/LinhasJson.h"
#include "integrations/registry/TConexao.h"

#include "platform/Connection.h"
#include "platform/Error.h"

namespace tulva::integrations::registry {

namespace {

// kApi and kRecurso form one key: RecursoHabilitado tests it and RetornaNomeServico looks up the
// service with it. Both calls must use the same pair, or the switch that is tested would belong to
// another operation than the one posted.
const QString kApi = QStringLiteral("TelvarroWebhooks");
const QString kRecurso = QStringLiteral("Reclassificacao");

} // namespace

// A material without an EFD item type is never reclassified. "FAT": an order of the romaneio
// with an item drawn from an entry stock movement whose product's material has one, and a batch
// of another product on that item (a romaneio whose items all keep their product sends nothing).
const char* const SqlReclassificacao = R"(
    SELECT x.codigo_empresa, x.data, x.documento
      FROM (SELECT tp.codigo_empresa, tp.data_criacao AS data, 'OP' || tp.id_tabela_pcp AS documento
              FROM tulva_pcp.tabela_pcp tp
             WHERE CAST(:tipo AS varchar) = 'OP'
               AND tp.operacao = 'C'
               AND tp.id_tabela_pcp = :id_reclassificacao
               AND EXISTS (SELECT 1
                             FROM tulva_pcp.ordem_producao op
                             JOIN tulva_ven.produto po ON po.sequencial_produto = op.sequencial_produto
                             JOIN tulva_mat.material mo ON mo.codigo_material = po.codigo_material
                             JOIN tulva_pcp.item_tabela_pcp it ON it.id_tabela_pcp = tp.id_tabela_pcp
                             JOIN tulva_pcp.lote_entrada le ON le.id_item_tabela_pcp = it.id_item_tabela_pcp
                            WHERE op.id_tabela_pcp = tp.id_tabela_pcp
                              AND mo.codigo_tipo_item_efd IS NOT NULL)
            UNION ALL
            SELECT ne.codigo_empresa, ne.data_entrada, 'NE' || ne.sequencial_nota_entrada
              FROM tulva_mat.nota_entrada ne
             WHERE CAST(:tipo AS varchar) = 'NF'
               AND ne.sequencial_nota_entrada = :id_reclassificacao
               AND EXISTS (SELECT 1
                             FROM tulva_mat.fornecedor f
                             JOIN tulva_ven.recepcao_produto r
                               ON r.numero_nota_fiscal = ne.nota_entrada
                              AND r.serie_nota_fiscal = ne.serie
                              AND r.id_entidade = f.id_entidade
                             JOIN tulva_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
                             JOIN tulva_ven.composicao c
                               ON ir.sequencial_produto IN (c.sequencial_produto, c.sequencial_produto_filho)
                             JOIN tulva_ven.produto pp ON pp.sequencial_produto = c.sequencial_produto
                             JOIN tulva_mat.item_entrada ie
                               ON ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                              AND ie.codigo_material = pp.codigo_material
                            WHERE f.codigo_fornecedor = ne.codigo_fornecedor)
            UNION ALL
            SELECT p.codigo_empresa, p.data_emissao, 'ROM' || p.sequencial_romaneio
              FROM tulva_ven.pedido p
             WHERE CAST(:tipo AS varchar) = 'FAT'
               AND p.sequencial_romaneio = :id_reclassificacao
               AND EXISTS (SELECT 1
                             FROM tulva_ven.item_pedido ip
                             JOIN tulva_ven.conta_corrente_produto ccp ON ccp.seq_conta_corrente = ip.seq_conta_corrente_entrada
                             JOIN tulva_ven.produto pd ON pd.sequencial_produto = ccp.sequencial_produto
                             JOIN tulva_mat.material m ON m.codigo_material = pd.codigo_material
                             JOIN tulva_ven.item_pedido_lote l ON l.sequencial_item_pedido = ip.sequencial_item_pedido
                            WHERE ip.sequencial_pedido = p.sequencial_pedido
                              AND m.codigo_tipo_item_efd IS NOT NULL
                              AND l.sequencial_produto <> ccp.sequencial_produto)
            UNION ALL
            SELECT tp.codigo_empresa, tp.data_criacao, 'EP' || tp.id_tabela_pcp
              FROM tulva_pcp.tabela_pcp tp
             WHERE CAST(:tipo AS varchar) = 'EP'
               AND tp.id_tabela_pcp = :id_reclassificacao
               AND EXISTS (SELECT 1
                             FROM tulva_pcp.ordem_producao op
                             JOIN tulva_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao
                            WHERE op.id_tabela_pcp = tp.id_tabela_pcp
                              AND EXISTS (SELECT 1 FROM tulva_ven.composicao c
                                           WHERE c.sequencial_produto = op.sequencial_produto))) x
     ORDER BY x.data, x.documento)";

// Origins and destinations are texts; the addresses are one blank; the destination's warehouse is
// the origin's.
// "OP": the production order's product to the table item's, in the entry batch's warehouse.
// "NF": per reception item, the highest material among the compositions the received product is
//   part of (as component or as composed product) whose material the note brought, to the
//   received product's material; its quantity the composition's when the product ships as its
//   components, else 1 unless the product counts what was shipped (then the item's, 1 for none).
// "FAT": the batch's product to the entry movement's product, in the batch's warehouse.
// "EP": the composition's component material to the production order's product, in that
//   product's warehouse, over the table's exit movements of a reclassification type with both
//   quantities above zero, of the component and the weighing.
const char* const SqlItemReclassificacao = R"(
    SELECT x.codigo_produto_origem, x.codigo_almoxarifado_origem, x.id_endereco_origem,
           x.codigo_produto_destino, x.codigo_almoxarifado_destino, x.id_endereco_destino,
           x.quantidade, x.peso
      FROM (SELECT CAST(po.codigo_produto AS varchar) AS codigo_produto_origem,
                   le.codigo_almoxarifado AS codigo_almoxarifado_origem, ' ' AS id_endereco_origem,
                   CAST(pit.codigo_produto AS varchar) AS codigo_produto_destino,
                   le.codigo_almoxarifado AS codigo_almoxarifado_destino, ' ' AS id_endereco_destino,
                   CAST(count(*) AS numeric) AS quantidade, sum(le.peso) AS peso
              FROM tulva_pcp.tabela_pcp tp
              JOIN tulva_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp
              JOIN tulva_ven.produto po ON po.sequencial_produto = op.sequencial_produto
              JOIN tulva_mat.material mo ON mo.codigo_material = po.codigo_material
              JOIN tulva_pcp.item_tabela_pcp it ON it.id_tabela_pcp = tp.id_tabela_pcp
              JOIN tulva_ven.produto pit ON pit.sequencial_produto = it.sequencial_produto
              JOIN tulva_pcp.lote_entrada le ON le.id_item_tabela_pcp = it.id_item_tabela_pcp
             WHERE CAST(:tipo AS varchar) = 'OP'
               AND tp.operacao = 'C'
               AND tp.id_tabela_pcp = :id_reclassificacao
               AND mo.codigo_tipo_item_efd IS NOT NULL
             GROUP BY po.codigo_produto, pit.codigo_produto, le.codigo_almoxarifado
            UNION ALL
            SELECT CAST(n.origem AS varchar), n.codigo_almoxarifado, ' ', CAST(n.destino AS varchar),
                   n.codigo_almoxarifado, ' ', sum(n.quantidade), sum(n.peso)
              FROM (SELECT (SELECT max(pp.codigo_material)
                              FROM tulva_ven.composicao c
                              JOIN tulva_ven.produto pp ON pp.sequencial_produto = c.sequencial_produto
                              JOIN tulva_mat.item_entrada ie
                                ON ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                               AND ie.codigo_material = pp.codigo_material
                             WHERE ir.sequencial_produto IN (c.sequencial_produto, c.sequencial_produto_filho)) AS origem,
                           pr.codigo_material AS destino, ir.codigo_almoxarifado,
                           CASE WHEN pr.romaneio_composicao = 1
                                     THEN (SELECT sum(c.quantidade) FROM tulva_ven.composicao c
                                            WHERE c.sequencial_produto = ir.sequencial_produto)
                                WHEN coalesce(pr.apuracao_quantidade_expedida, 0) = 0 THEN 1
                                ELSE coalesce(nullif(ir.quantidade, 0), 1)
                           END AS quantidade,
                           ir.peso
                      FROM tulva_mat.nota_entrada ne
                      JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
                      JOIN tulva_ven.recepcao_produto r
                        ON r.numero_nota_fiscal = ne.nota_entrada
                       AND r.serie_nota_fiscal = ne.serie
                       AND r.id_entidade = f.id_entidade
                      JOIN tulva_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
                      JOIN tulva_ven.produto pr ON pr.sequencial_produto = ir.sequencial_produto
                     WHERE CAST(:tipo AS varchar) = 'NF'
                       AND ne.sequencial_nota_entrada = :id_reclassificacao) n
             WHERE n.origem IS NOT NULL
             GROUP BY n.origem, n.destino, n.codigo_almoxarifado
            UNION ALL
            SELECT CAST(pl.codigo_produto AS varchar), l.codigo_almoxarifado, ' ', CAST(pd.codigo_produto AS varchar),
                   l.codigo_almoxarifado, ' ', CAST(count(*) AS numeric), sum(l.peso)
              FROM tulva_ven.pedido p
              JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido
              JOIN tulva_ven.conta_corrente_produto ccp ON ccp.seq_conta_corrente = ip.seq_conta_corrente_entrada
              JOIN tulva_ven.produto pd ON pd.sequencial_produto = ccp.sequencial_produto
              JOIN tulva_mat.material m ON m.codigo_material = pd.codigo_material
              JOIN tulva_ven.item_pedido_lote l ON l.sequencial_item_pedido = ip.sequencial_item_pedido
              JOIN tulva_ven.produto pl ON pl.sequencial_produto = l.sequencial_produto
             WHERE CAST(:tipo AS varchar) = 'FAT'
               AND p.sequencial_romaneio = :id_reclassificacao
               AND m.codigo_tipo_item_efd IS NOT NULL
             GROUP BY pl.codigo_produto, pd.codigo_produto, l.codigo_almoxarifado
            UNION ALL
            SELECT CAST(pf.codigo_material AS varchar), pp.codigo_almoxarifado, ' ', CAST(pp.codigo_produto AS varchar),
                   pp.codigo_almoxarifado, ' ', CAST(count(*) AS numeric), sum(pd.peso)
              FROM tulva_pcp.tabela_pcp tp
              JOIN tulva_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp
              JOIN tulva_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao
              JOIN tulva_ven.produto pp ON pp.sequencial_produto = op.sequencial_produto
              JOIN tulva_ven.composicao c ON c.sequencial_produto = op.sequencial_produto
              JOIN tulva_ven.produto pf ON pf.sequencial_produto = c.sequencial_produto_filho
              JOIN tulva_ven.conta_corrente_produto ccp
                ON ccp.documento = tp.id_tabela_pcp
               AND ccp.sequencial_produto = c.sequencial_produto_filho
               AND ccp.id_pesagem_desossa = pd.id_pesagem_desossa
              JOIN tulva_ven.tipo_movimento_produto tm ON tm.codigo_tipo_movimento = ccp.codigo_tipo_movimento
             WHERE CAST(:tipo AS varchar) = 'EP'
               AND tp.id_tabela_pcp = :id_reclassificacao
               AND tm.classificacao = 'R'
               AND ccp.operacao = 'S'
               AND ccp.quantidade > 0
               AND ccp.peso > 0
             GROUP BY pf.codigo_material, pp.codigo_produto, pp.codigo_almoxarifado) x
     WHERE x.codigo_produto_origem <> x.codigo_produto_destino
     ORDER BY x.codigo_produto_origem, x.codigo_produto_destino)";

// Runs two queries with the same parameters and lets the first decide whether there is anything to
// tell. No header row gives nullopt, a header without items throws, and only when both queries
// have rows is the Json put together, so a half-filled document is never returned. Nothing is
// written to the database here.
std::optional<Json> DocumentoReclassificacao(platform::Connection& sessao, const QString& idReclassificacao,
                                             const QString& operacao, const QString& tipoReclassificacao)
{
    // The id arrives as text, but the queries compare it with key columns, so it is turned into a
    // number once and that value serves both queries. The original text is still what goes into
    // the document's head and the error message.
    const Json id = NumeroDoId(idReclassificacao);
    // An integer is bound as qint64 because a double holds whole numbers exactly only up to 2^53:
    // 9007199254740993 would be bound as 9007199254740992 and look for another row. The double is
    // left for ids that NumeroDoId does not return as an integer.
    const QVariant valorId = id.is_number_integer() ? QVariant(id.get<qint64>()) : QVariant(id.get<double>());
    // The names must match the placeholders :id_reclassificacao and :tipo, which both statements
    // repeat in each branch of their UNION ALL. The kind is compared as it stands, case included:
    // "OP" opens the first branch, while "op" or an unknown kind opens none, so the header query
    // comes back empty and the event counts as nothing to send.
    const platform::Params parametros{{QStringLiteral("id_reclassificacao"), valorId}, {QStringLiteral("tipo"), tipoReclassificacao}};
    // The "FAT" branch gives one row per qualifying order of the romaneio, so this result can hold
    // several rows. With romaneio 55 and two orders issued on different days, both rows carry the
    // documento "ROM55" and differ in the date and possibly in the company. The ORDER BY on the
    // date puts the earlier order first, and that is the row used below.
    const platform::Result cabecalho = sessao.exec(QString::fromUtf8(SqlReclassificacao), parametros);
    // This is the quiet way out, for an unknown id, a kind without a branch, or an event that
    // fails the EXISTS of its branch, for example a production table whose operacao is not "C". It
    // must come before the items query, because an empty items result is treated as an error.
    if (cabecalho.rowCount() == 0) return std::nullopt;
    // Rows are summed per origin, destination and warehouse. For "FAT", three batches of product
    // 10 in one warehouse, weighing 5, 7 and 8 and drawn from an entry of product 20, become one
    // row from 10 to 20 with quantity 3 and weight 20. For "NF", a product shipped as its
    // components, with composition quantities 2 and 3, contributes 5, while an uncounted product
    // contributes 1 whatever its item says.
    const platform::Result itens = sessao.exec(QString::fromUtf8(SqlItemReclassificacao), parametros);
    // The header query can accept an event for which the items query finds nothing, since its
    // conditions are looser. An "EP" table with weighings and a composition passes the header, but
    // has no item without an exit movement of classification "R". An "OP" table whose items all
    // keep the order's product passes too, and loses its rows to the final origin and destination
    // comparison. Such events end here and not in the nullopt above.
    if (itens.rowCount() == 0)
        throw platform::Error(QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + idReclassificacao);
    // RetornaOperacao translates the caller's letter for the document only. Post_Reclassificacao
    // hands the untranslated letter to RequestJson, so the two uses must be kept apart when
    // operacao changes.
    Json documento = RetornaHeadJson(QStringLiteral("Reclassificacao"), RetornaOperacao(operacao), idReclassificacao);
    // Row 0 exists because of the rowCount test above. Further header rows are dropped, while the
    // items still cover the whole event: for a romaneio of two orders, the batches of both are in
    // the items although only one order gives the date and company.
    Json dados = LinhaJson(cabecalho, 0);
    // The items sit inside dados beside the header columns, not next to them in the outer
    // document. For production table 12 of kind "OP", dados holds the documento "OP12" and, under
    // itens, the list of all item rows.
    dados["itens"] = LinhasJson(itens);
    // Moving avoids copying the whole item tree. From here on dados holds no usable content, so
    // further fields have to be added to it before this line.
    documento["dados"] = std::move(dados);
    return documento;
}

// Goes from the cheapest test to the costliest step: is the operation enabled, is there a
// document, and only then the request. The outcome is a text and not an exception, so a caller has
// to look at the returned value to notice a failure. "OK" alone does not prove that something was
// posted, as two of the exits answer it without any request.
QString TReclassificacao::Post_Reclassificacao(const QString& idReclassificacao, const QString& operacao,
                                               const QString& tipoReclassificacao, const QString& jsonRetorno,
                                               int tempoLimiteMs)
{
    // The connection and the registry test stand before the try on purpose of the contract: what
    // they throw reaches the caller. Moved inside, a registry that cannot be read would come back
    // as an ordinary answer text.
    TConexao conexao(sessao_);
    // Leaving here spares both document queries while the operation is switched off. It also means
    // that an event without items is not reported until the operation is enabled.
    if (!conexao.RecursoHabilitado(kApi, kRecurso)) return QStringLiteral("OK");
    // Covers building the document, the service lookup and the request. An exception that does not
    // derive from std::exception still passes through to the caller.
    try {
        // Runs on the same session that was given to conexao, so no second database connection is
        // opened for the document.
        const std::optional<Json> documento = DocumentoReclassificacao(sessao_, idReclassificacao, operacao, tipoReclassificacao);
        // Tells "nothing to send" from "should have items but has none". The first is an empty
        // optional and answers "OK"; the second has already thrown, and the catch below returns
        // its message, ending in the id.
        if (!documento) return QStringLiteral("OK");
        // Looked up only once a document exists, so a failing lookup cannot disturb events that
        // have nothing to send.
        const QString servico = conexao.RetornaNomeServico(kApi, kRecurso);
        // Needed as an argument of RequestJson and not read afterwards; the caller learns the
        // outcome from the returned text alone.
        int status = 0;
        // The "I" is fixed and independent of operacao, which travels as its own argument: an
        // exclusion with operacao "D" is still sent with "I" here. The optional can be
        // dereferenced because the empty case has returned above.
        return conexao.RequestJson(kApi, QStringLiteral("I"), servico, idReclassificacao, *documento, status, operacao,
                                   jsonRetorno, tempoLimiteMs);
    } catch (const std::exception& e) {
        return platform::MensagemDe(e);
    }
}

} // namespace tulva::integrations::registry
