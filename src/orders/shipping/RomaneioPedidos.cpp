// The romaneio lists' statements and the romaneio's writes on the database.
#include "orders/shipping/RomaneioPedidos.h"

#include "orders/RomaneioPedidos.h"

#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"

using namespace Qt::StringLiterals;

namespace tulva::orders::shipping {

// Composes the SQL of the two order lists from shared fragments and carries out the romaneio's
// changes, with the variant choosing the program tag, value rule, filters and sort order.
// SqlPedidoRomaneio serves both as a list and as the source of RenumeraRomaneio, so a change to
// its sort order also changes the loading numbers written. The writing functions open their own
// transactions, and AtribuiPedidos opens one for each order, so an add is not atomic as a whole.
// For an appended add, MaiorOrdemCarregamento has to be read before AtribuiPedidos writes.
// Functions that can refuse return the text for the user, and nullopt means go on.
QString Prg(Variante v) { return v == Variante::Romaneio ? u"/*PRG# 0231*/"_s : u"/*PRG# 6544*/"_s; }

namespace {

// The key under which RemovePedidos keeps its order numbers in tulva.clausula_in. Its UPDATE has
// the same value written out as "k.chave = 0", so the two must change together.
constexpr int kChaveRemocao = 0;

// The value of one item, to cents. "Adiciona Pedido ao Romaneio" weighs a unit item of a kilo
// product by its weight unit (else its unit) and takes the shipped units when there are any; the
// loading-order window looks at the product's unit only, and a unit item without shipped units
// adds nothing there.
QString ValorItem(Variante v)
{
    // Ten units at 8.00 with a gross weight of 2.5 are worth 10 * 2.5 * 8 = 200.00 for a kilo
    // product. For another product they are worth 72.00 with 9 shipped and 80.00 with none, as
    // nullif turns a shipped 0 into Null and coalesce then takes the ordered quantity.
    if (v == Variante::Romaneio)
        return uR"(round(CASE WHEN i.tipo_unidade_medida = 'U' AND coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG'
                           THEN i.quantidade * pr.peso_bruto * i.valor_unitario
                         WHEN i.tipo_unidade_medida = 'U'
                           THEN coalesce(nullif(i.quantidade_expedido, 0), i.quantidade) * i.valor_unitario
                         ELSE i.quantidade * i.valor_unitario END, 2))"_s;
    // The inner CASE separates 0 from Null: ten units at 8.00 count 80.00 when the shipped
    // quantity is 0, but when it is Null neither branch applies, the value is Null and sum()
    // passes over the item.
    return uR"(round(CASE WHEN i.tipo_unidade_medida = 'U' AND pr.codigo_unidade_medida = 'KG'
                           THEN i.quantidade * pr.peso_bruto * i.valor_unitario
                         WHEN i.tipo_unidade_medida = 'U'
                           THEN CASE WHEN i.quantidade_expedido <> 0 THEN i.quantidade_expedido
                                     WHEN i.quantidade_expedido = 0 THEN i.quantidade END * i.valor_unitario
                         ELSE i.quantidade * i.valor_unitario END, 2))"_s;
}

// The display columns both lists show beyond the order's own. FANTASIA is the customer entity's
// trade name, the customer's own when the entity has none.
QString ColunasExibicao(Variante v)
{
    // The text relies on the aliases p, c, ent, sc, tp, cp, r, ec, cat, it, ecr, vm, le and lc, so
    // a list that uses it must join them all under these names. In local_entrega the || operator
    // yields Null as soon as one part is Null, so an address without a number shows nothing.
    QString s = uR"(
       ent.cpf_cnpj AS cgc_cliente, ent.nome AS razao_social_cliente,
       coalesce(ent.fantasia, c.nome_fantasia) AS fantasia,
       sc.descricao AS descricao_situacao_cliente, tp.descricao AS descricao_tabela_preco,
       cp.descricao AS descricao_condicao_pagamento, r.razao_social AS nome_representante,
       ec.descricao AS descricao_especie_cobranca, cat.descricao AS descricao_categoria,
       c.cep, c.cidade, c.uf, c.bairro,
       coalesce(it.valor_total, 0) AS valor_total, coalesce(ecr.pedido_minimo, 0) AS pedido_minimo,
       vm.composicao,
       CASE p.tipo_frete WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' ELSE '' END AS frete,
       CASE WHEN le.sequencial_local_entrega IS NOT NULL
            THEN le.endereco || ' - ' || le.numero || ' ,' || lc.descricao
            ELSE c.endereco || ' - ' || c.numero || ' ,' || c.cidade END AS local_entrega,
       coalesce(it.peso, 0) AS peso_total_pedido)"_s;
    // Starts with a comma because it continues the select list above. A composition other than
    // these four gives Null.
    if (v == Variante::Romaneio)
        s += uR"(,
       CASE vm.composicao WHEN 'S' THEN 'Padrão' WHEN 'O' THEN 'Sobre Preço' WHEN 'R' THEN 'Repasse' WHEN 'M' THEN 'Margem' END
         AS descricao_composicao)"_s;
    return s;
}

// The joins of the display columns; `situacaoObrigatoria`: the customer situation must exist.
QString JuncoesExibicao(bool situacaoObrigatoria)
{
    // The inner joins also filter: an order without, say, a price table or a payment condition
    // drops out of the list. The delivery place and the representative's collection terms are
    // optional and joined with LEFT.
    return QString(uR"(
  JOIN tulva_fin.representante r ON r.codigo_representante = p.codigo_representante
  JOIN tulva_ven.tabela_preco tp ON tp.sequencial_tabela_preco = p.sequencial_tabela_preco
  JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
  JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.sequencial_categoria_pedido
  JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
  JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  JOIN tulva_ven.entidade ent ON ent.id_entidade = c.id_entidade
  )"_s) + (situacaoObrigatoria ? u"JOIN"_s : u"LEFT JOIN"_s)
           + uR"( tulva_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente
  JOIN tulva_ven.v_pedido_marchant vm ON vm.sequencial_pedido = p.sequencial_pedido
  LEFT JOIN tulva_fin.especie_cobranca_repres ecr
         ON ecr.codigo_representante = p.codigo_representante AND ecr.id_especie_cobranca = p.id_especie_cobranca
  LEFT JOIN tulva_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
  LEFT JOIN tulva_fin.cidade lc ON lc.codigo_cidade = le.codigo_cidade)"_s;
}

// The items of the listed orders grouped once: their value and weight.
QString CteItens(Variante v)
{
    // Needs a CTE named lista defined before it. Items are summed here, before the other joins, so
    // that none of those can multiply a value. An order without items gets no row at all, and the
    // joining list decides what that means: the offered list drops the order, the romaneio list
    // shows it with 0. The leading line break is what SqlPedidoRomaneio cuts off with mid(1).
    return u"\nitens AS (\n  SELECT i.sequencial_pedido, sum("_s + ValorItem(v)
           + uR"() AS valor_total,
         sum(tulva_ven.peso_item_romaneio(i.tipo_unidade_medida, i.quantidade, pr.peso_bruto)) AS peso
    FROM lista l
    JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = l.sequencial_pedido
    LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   GROUP BY i.sequencial_pedido))"_s;
}

} // namespace

// Narrows in steps: candidatos takes the company's free orders, lista applies the filters, itens
// totals only what is left, and the last SELECT adds the display columns and tests the minimum
// value. The arguments decide which parameters the text contains: :FILTRAR_DATA, for one, appears
// only for Variante::Romaneio without filtroEntrega, and :DATA_INICIAL_FILTRO only with it. The
// bindings must follow the same conditions.
QString SqlPedidosOferecidos(Variante v, Modo modo, bool filtroEntrega)
{
    const bool romaneio = v == Variante::Romaneio;
    const QString grupo = modo == Modo::Equipe ? u"id_equipe_venda"_s : u"sequencial_regiao_venda"_s;
    // QTDE_MARCHANT: the marchant orders of the same team or region, emission and (in "Adiciona
    // Pedido ao Romaneio") delivery date among every order of the company not cancelled and on no
    // romaneio, a window count taken before the list's own conditions narrow the rows.
    const QString entrega = romaneio ? u", PEDIDO.data_entrega"_s : QString();
    // The window gives the group's count to each of its rows: of three orders alike in team and
    // dates, two of them marchant, all three carry 2, and still do when a later condition drops
    // one of them.
    QString s = u"SELECT "_s + Prg(v) + u" *\n  FROM (\nWITH candidatos AS (\n  SELECT PEDIDO.*,\n"_s
                + u"         count(*) FILTER (WHERE vm.marchant) OVER (PARTITION BY PEDIDO."_s + grupo + u", PEDIDO.data_emissao"_s
                + entrega + uR"() AS qtde_marchant
    FROM tulva_ven.pedido PEDIDO
    LEFT JOIN tulva_ven.v_pedido_marchant vm ON vm.sequencial_pedido = PEDIDO.sequencial_pedido
   WHERE PEDIDO.codigo_empresa = :CODIGO_EMPRESA AND PEDIDO.situacao <> 'C' AND PEDIDO.sequencial_romaneio IS NULL),
lista AS (
  SELECT PEDIDO.*
    FROM candidatos PEDIDO
)"_s;
    // Code '0' stands for all teams, but the join still drops orders that have no team. The region
    // condition further down is no join, so region 0 keeps orders without a region.
    if (modo == Modo::Equipe)
        s += uR"(    JOIN tulva_ven.equipe_venda eq ON eq.id_equipe_venda = PEDIDO.id_equipe_venda
                                  AND (:CODIGO_EQUIPE_VENDA = '0' OR eq.codigo_equipe_venda::text = :CODIGO_EQUIPE_VENDA)
)"_s;
    // Without the coalesce a Null situacao_sintegra would make NOT IN yield Null and the order
    // would vanish; 'X' is just a value outside the refused ones.
    s += uR"(   WHERE PEDIDO.sequencial_pedido > 0
     AND coalesce(PEDIDO.situacao_sintegra, 'X') NOT IN ('N', 'B')
)"_s;
    s += romaneio ? u"     AND PEDIDO.situacao NOT IN ('C', 'R', 'E') AND PEDIDO.fechado = 1\n"_s
                  : u"     AND PEDIDO.situacao <> 'C'\n"_s;
    if (modo == Modo::Regiao)
        s += u"     AND (CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric) = 0 OR PEDIDO.sequencial_regiao_venda = CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric))\n"_s;
    // The end is the day after, exclusive, so that times count: with a final date of the 10th, an
    // order issued on the 10th at 18:00 is before the 11th and stays in.
    const QString periodo = u"PEDIDO.data_emissao >= CAST(:DATA AS date) AND PEDIDO.data_emissao < CAST(:DATA_FINAL AS date) + 1"_s;
    // Only here can the emission period be switched off, by FILTRAR_DATA 0. The loading-order
    // window applies it at all times, and with filtroEntrega it applies together with the delivery
    // period.
    if (romaneio && !filtroEntrega)
        s += u"     AND (CAST(:FILTRAR_DATA AS integer) = 0 OR ("_s + periodo + u"))\n"_s;
    else
        s += u"     AND "_s + periodo + u"\n"_s;
    if (filtroEntrega)
        s += u"     AND PEDIDO.data_entrega >= CAST(:DATA_INICIAL_FILTRO AS date) AND PEDIDO.data_entrega < CAST(:DATA_FINAL_FILTRO AS date) + 1\n"_s;
    if (romaneio)
        s += u"     AND (CAST(:VISUALIZA_PEDIDOS_USUARIO AS integer) <> 1 OR PEDIDO.usuario_digitacao = tulva.usuario_banco())\n"_s;
    if (romaneio && !filtroEntrega) s += u"     "_s + orders::kMarcaFiltroPedidos.texto() + u"\n"_s;
    s += u"),"_s + CteItens(v);
    // The customer's situation may be missing only in "Adiciona Pedido ao Romaneio" outside the
    // team mode; elsewhere a customer without one takes the order off the list.
    s += u"SELECT p.*,"_s + ColunasExibicao(v) + u"\n  FROM lista p\n  JOIN itens it ON it.sequencial_pedido = p.sequencial_pedido"_s
         + JuncoesExibicao(!romaneio || modo == Modo::Equipe);
    // An order of 80.00 under a minimum of 100.00 is listed only when its customer has exactly one
    // row in especie_cobranca_cliente; with no rows n is Null and the exemption fails. Without a
    // minimum the limit is 0. A Null total is replaced by the minimum itself and therefore passes.
    s += uR"(
  LEFT JOIN (SELECT codigo_cliente, count(*) AS n FROM tulva_fin.especie_cobranca_cliente GROUP BY codigo_cliente) ecc
         ON ecc.codigo_cliente = p.codigo_cliente
 WHERE (coalesce(it.valor_total, coalesce(ecr.pedido_minimo, 0)) >= coalesce(ecr.pedido_minimo, 0) OR ecc.n = 1)
) PEDIDO_OFERECIDO
/* Clausula ORDER BY */
)"_s;
    s += romaneio ? u"ORDER BY sequencial_pedido, data_emissao, valor_total, codigo_cliente, fantasia, local_entrega"_s
                  : u"ORDER BY numero_pedido, data_emissao, valor_total, codigo_cliente, fantasia, local_entrega"_s;
    return s;
}

QString SqlPedidoRomaneio(Variante v)
{
    const bool romaneio = v == Variante::Romaneio;
    // Both counts are taken over all the romaneio's orders, before linhas keeps those of
    // :CODIGO_EMPRESA. With orders of two companies on it, quantidade_registros can thus exceed
    // the rows listed, and marchant also tells of orders not shown.
    QString s = u"SELECT "_s + Prg(v) + u" *\n  FROM (\nWITH todos AS (\n"_s + uR"(  SELECT p.sequencial_pedido, p.codigo_empresa, vm.marchant
    FROM tulva_ven.pedido p
    JOIN tulva_ven.v_pedido_marchant vm ON vm.sequencial_pedido = p.sequencial_pedido
   WHERE p.sequencial_romaneio = :SEQUENCIAL_ROMANEIO),
lista AS (
  SELECT PEDIDO.*, count(*) OVER () AS quantidade_registros,
         count(*) FILTER (WHERE t.marchant) OVER () AS marchant
    FROM todos t JOIN tulva_ven.pedido PEDIDO ON PEDIDO.sequencial_pedido = t.sequencial_pedido),
)"_s;
    s += CteItens(v).mid(1);
    // Lots are counted in a CTE of their own: joined inside itens, an item with three lots would
    // have its value and weight summed three times.
    s += uR"(,
lotes AS (
  SELECT i.sequencial_pedido, count(*) AS item_expedido
    FROM lista l
    JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = l.sequencial_pedido
    JOIN tulva_ven.item_pedido_lote lo ON lo.sequencial_item_pedido = i.sequencial_item_pedido
   GROUP BY i.sequencial_pedido),
linhas AS (
  SELECT p.*,)"_s + ColunasExibicao(v)
         + u",\n         coalesce(lo.item_expedido, 0) AS item_expedido\n    FROM lista p\n    LEFT JOIN itens it ON it.sequencial_pedido = p.sequencial_pedido"_s;
    // The romaneio list needs only the species and the customer's entity.
    s += uR"(
    JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
    JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
    JOIN tulva_ven.entidade ent ON ent.id_entidade = c.id_entidade
    LEFT JOIN tulva_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente
    LEFT JOIN tulva_fin.representante r ON r.codigo_representante = p.codigo_representante
    LEFT JOIN tulva_ven.tabela_preco tp ON tp.sequencial_tabela_preco = p.sequencial_tabela_preco
    LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
    LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.sequencial_categoria_pedido
    LEFT JOIN tulva_ven.v_pedido_marchant vm ON vm.sequencial_pedido = p.sequencial_pedido
    LEFT JOIN tulva_fin.especie_cobranca_repres ecr
           ON ecr.codigo_representante = p.codigo_representante AND ecr.id_especie_cobranca = p.id_especie_cobranca
    LEFT JOIN tulva_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
    LEFT JOIN tulva_fin.cidade lc ON lc.codigo_cidade = le.codigo_cidade
    LEFT JOIN lotes lo ON lo.sequencial_pedido = p.sequencial_pedido
   WHERE p.codigo_empresa = :CODIGO_EMPRESA)
SELECT l.*,
)"_s;
    // Decides where unnumbered orders go. With the numbers 0, 1 and 2, "Adiciona Pedido ao
    // Romaneio" reads 0 (or Null) as 9999 and lists 1, 2, 0, while the loading-order window lists
    // 0, 1, 2 and puts Null last, as PostgreSQL sorts it.
    const QString ordem = romaneio
        ? u"coalesce(nullif(l.ordem_carregamento, 0), 9999), l.numero_pedido, l.data_emissao, l.valor_total, l.codigo_cliente, l.local_entrega"_s
        : u"l.ordem_carregamento, l.numero_pedido, l.data_emissao, l.valor_total, l.codigo_cliente, l.fantasia, l.local_entrega"_s;
    // The same column name has two meanings: the romaneio's total repeated on each row in one
    // window, the order's own count in the other.
    s += romaneio ? u"       sum(l.item_expedido) OVER () AS qdte_expedido,\n"_s : u"       l.item_expedido AS qdte_expedido,\n"_s;
    // The order's key as the last criterion leaves no ties, so posicao is the same on each run
    // over the same data, which RenumeraRomaneio needs.
    s += u"       row_number() OVER (ORDER BY "_s + ordem + u", l.sequencial_pedido) AS posicao\n  FROM linhas l\n) PEDIDO_ROMANEIO\n/* Clausula ORDER BY */\nORDER BY posicao"_s;
    return s;
}

// The romaneio is committed before it has any orders. If none is assigned afterwards it stays
// empty, and ExcluiRomaneioVazio can delete it.
double CriaRomaneio(platform::Connection& banco, const ReferenciaRomaneio& r)
{
    platform::Transaction unidade(banco);
    const double romaneio = frame::ProximoSequencial(banco, u"TULVA_VEN.SQ_ROMANEIO"_s);
    // The cost object is copied from the category of the order given, and VerificaObjetoCusto
    // later holds further orders against it. The freight modality is the one passed; when that is
    // Null it is the company's frete_padrao. The inner coalesce covers a Null column, the outer 0
    // a company without a parameter row.
    banco.execute(u"INSERT INTO tulva_ven.romaneio "_s + Prg(r.variante) + uR"(
               (sequencial_romaneio, codigo_empresa, data, data_saida, sequencial_regiao_venda, usuario_visto,
                codigo_objeto_custo, codigo_modalidade_frete, expedido)
        SELECT :romaneio, :empresa, localtimestamp(0), :saida, :regiao, tulva.usuario_banco(),
               (SELECT codigo_objeto_custo FROM tulva_ven.categoria_pedido WHERE sequencial_categoria_pedido = :categoria),
               coalesce(CAST(:frete AS numeric),
                        (SELECT coalesce(frete_padrao, 0) FROM tulva_ven.parametros WHERE codigo_empresa = :empresa), 0),
               0)"_s,
                  {{u"romaneio"_s, romaneio}, {u"empresa"_s, r.empresa}, {u"saida"_s, r.dataEmissao}, {u"regiao"_s, r.regiao},
                   {u"categoria"_s, r.categoria}, {u"frete"_s, r.modalidadeFrete}});
    unidade.commit();
    return romaneio;
}

// An empty romaneio gives 0, so the first order appended gets 1. With 1, 2 and 5 in use the answer
// is 5, gaps are not filled, and two appended orders get 6 and 7.
int MaiorOrdemCarregamento(platform::Connection& banco, double romaneio)
{
    return banco.scalar(u"SELECT coalesce(max(ordem_carregamento), 0) FROM tulva_ven.pedido WHERE sequencial_romaneio = :r"_s,
                        {{u"r"_s, romaneio}})
        .toInt();
}

int MarchantRomaneio(platform::Connection& banco, double romaneio)
{
    return banco.scalar(uR"(SELECT count(*) FROM tulva_ven.pedido p
                              JOIN tulva_ven.v_pedido_marchant vm ON vm.sequencial_pedido = p.sequencial_pedido AND vm.marchant
                             WHERE p.sequencial_romaneio = :r)"_s,
                        {{u"r"_s, romaneio}})
        .toInt();
}

// Looks at the romaneios of the current database user only; a Null expedido counts as not yet
// sent.
bool ExisteRomaneioAberto(platform::Connection& banco)
{
    return banco.scalar(u"SELECT EXISTS (SELECT 1 FROM tulva_ven.romaneio WHERE usuario_visto = tulva.usuario_banco() AND coalesce(expedido, 0) = 0)"_s)
        .toBool();
}

// One order in either state is enough to make the whole romaneio count as routed.
bool RomaneioRoteirizado(platform::Connection& banco, double romaneio)
{
    return banco.scalar(uR"(SELECT EXISTS (SELECT 1 FROM tulva_ven.pedido p
                                             JOIN tulva_ven.pedido_integracao pi ON pi.sequencial_pedido = p.sequencial_pedido
                                            WHERE p.sequencial_romaneio = :r AND pi.situacao_integracao IN ('E', 'R')))"_s,
                        {{u"r"_s, romaneio}})
        .toBool();
}

std::optional<QString> VerificaObjetoCusto(platform::Connection& banco, double romaneio, const std::vector<double>& pedidos)
{
    QVariantList chaves;
    for (double p : pedidos) chaves << p;
    // Null and 0 count as the same cost object on both sides: a category without one fits a
    // romaneio without one, while 3 against Null is a difference. An empty list finds no row and
    // so raises no objection.
    const QVariant primeiro = banco.scalar(uR"(
        SELECT /*PRG# 6544*/ p.sequencial_pedido
          FROM unnest(CAST(:pedidos AS numeric[])) WITH ORDINALITY k(pedido, n)
          JOIN tulva_ven.pedido p ON p.sequencial_pedido = k.pedido
          JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.sequencial_categoria_pedido
         WHERE coalesce(cat.codigo_objeto_custo, 0)
               <> coalesce((SELECT codigo_objeto_custo FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r), 0)
         ORDER BY k.n LIMIT 1)"_s,
                                           {{u"pedidos"_s, platform::arrayLiteral(chaves)}, {u"r"_s, romaneio}});
    if (primeiro.isNull()) return std::nullopt;
    // The statement has already found the mismatch; 0.0 and 1.0 are only two different values that
    // make RecusaObjetoCusto word its error for this order. They are not the real cost objects.
    return RecusaObjetoCusto(0.0, {{primeiro.toDouble(), 1.0}});
}

// Sorts each order into one of three lists: assigned, refused by the customer check, or taken by
// another session. A refusal skips that order only and the rest go on.
ResultadoAtribuicao AtribuiPedidos(platform::Connection& banco, double romaneio, const std::vector<PedidoAtribuir>& pedidos,
                                   const ChecaCliente& checaCliente, Variante variante)
{
    ResultadoAtribuicao out;
    // The IS NULL condition settles races: an order that another session put on a romaneio after
    // the list was read matches no row, so it stays where it is and is reported in outraSessao.
    auto atribui = banco.prepare(u"UPDATE tulva_ven.pedido "_s + Prg(variante) + uR"(
           SET sequencial_romaneio = :romaneio, ordem_carregamento = :ordem,
               usuario_inclusao_romaneio = :usuario, data_inclusao_romaneio = :data
         WHERE sequencial_pedido = :p AND sequencial_romaneio IS NULL)"_s);
    for (const PedidoAtribuir& p : pedidos) {
        // Asked before the transaction opens, so however long the callback takes, this order is
        // not kept locked meanwhile.
        const std::optional<InclusaoRomaneio> inclusao = checaCliente(p.empresa, p.cliente);
        if (!inclusao) {
            out.recusados.push_back(p.sequencial);
            continue;
        }
        // One transaction per order: those already assigned stay when a later one fails. The
        // numbers were fixed beforehand, so with 6, 7 and 8 given and the second order refused, 6
        // and 8 are written and 7 stays free.
        platform::Transaction unidade(banco);
        const qint64 n = atribui->execute({{u"romaneio"_s, romaneio}, {u"ordem"_s, p.ordem}, {u"usuario"_s, inclusao->usuario},
                                           {u"data"_s, inclusao->data}, {u"p"_s, p.sequencial}});
        unidade.commit();
        (n == 1 ? out.atribuidos : out.outraSessao).push_back(p.sequencial);
    }
    return out;
}

void RenumeraRomaneio(platform::Connection& banco, Variante v, double romaneio, double empresa)
{
    platform::Transaction unidade(banco);
    // Takes the positions from the list as it stood when the statement began, so rows already
    // updated do not shift the others. The numbers 0, 3 and 7 become 3, 1 and 2 for
    // Variante::Romaneio, where 0 sorts last, and 1, 2 and 3 for the loading-order window. Orders
    // of another company are not in the list and keep their numbers.
    banco.execute(u"UPDATE tulva_ven.pedido p SET ordem_carregamento = l.posicao FROM ("_s + SqlPedidoRomaneio(v)
                      + u") l WHERE p.sequencial_pedido = l.sequencial_pedido"_s,
                  {{u"SEQUENCIAL_ROMANEIO"_s, romaneio}, {u"CODIGO_EMPRESA"_s, empresa}});
    unidade.commit();
}

std::optional<QString> RemovePedidos(platform::Connection& banco, double romaneio, const std::vector<double>& pedidos)
{
    QVariantList chaves;
    for (double p : pedidos) chaves << p;
    platform::Transaction unidade(banco);
    // Rows left under this key would be removed from the romaneio along with the chosen orders, so
    // the key is emptied before it is filled.
    frame::LimpaClausulaIn(banco, kChaveRemocao);
    frame::GravaClausulaInNumeros(banco, kChaveRemocao, chaves);
    // The first invoiced order in the order given (the list's), the one the user is told about.
    const QVariant faturado = banco.scalar(uR"(
        SELECT p.sequencial_pedido
          FROM unnest(CAST(:pedidos AS numeric[])) WITH ORDINALITY k(pedido, n)
          JOIN tulva_ven.pedido p ON p.sequencial_pedido = k.pedido
         WHERE p.situacao = 'F' ORDER BY k.n LIMIT 1)"_s,
                                           {{u"pedidos"_s, platform::arrayLiteral(chaves)}});
    // One invoiced order stops the whole removal. The rollback also takes back the rows written to
    // clausula_in.
    if (!faturado.isNull()) {
        unidade.rollback();
        return RecusaRemocaoFaturado({{faturado.toDouble(), u"F"_s}});
    }
    // The test on :r leaves alone an order that has moved to another romaneio in the meantime. The
    // remaining orders are not renumbered: taking 2 out of 1, 2, 3 leaves 1 and 3.
    banco.execute(uR"(
        UPDATE tulva_ven.pedido SET sequencial_romaneio = NULL, ordem_carregamento = 0
         WHERE sequencial_romaneio = :r
           AND sequencial_pedido IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0))"_s,
                  {{u"r"_s, romaneio}});
    frame::LimpaClausulaIn(banco, kChaveRemocao);
    unidade.commit();
    return std::nullopt;
}

// Ownership and emptiness are tested in the DELETE itself, not in a query before it. False means
// that nothing was deleted: the romaneio is another user's, still holds something or is already
// gone.
bool ExcluiRomaneioVazio(platform::Connection& banco, Variante v, double romaneio)
{
    platform::Transaction unidade(banco);
    QString sql = uR"(
        DELETE FROM tulva_ven.romaneio r
         WHERE r.sequencial_romaneio = :r AND r.usuario_visto = tulva.usuario_banco()
           AND NOT EXISTS (SELECT 1 FROM tulva_ven.pedido p WHERE p.sequencial_romaneio = r.sequencial_romaneio))"_s;
    // The loading-order window also keeps a romaneio that has no orders but still has rows in
    // item_romaneio.
    if (v == Variante::Carregamento)
        sql += u"\n           AND NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio i WHERE i.sequencial_romaneio = r.sequencial_romaneio)"_s;
    const qint64 n = banco.execute(sql, {{u"r"_s, romaneio}});
    unidade.commit();
    return n == 1;
}

void MoveOrdemCarregamento(platform::Connection& banco, double romaneio, double pedido, bool adianta)
{
    platform::Transaction unidade(banco);
    // The procedures take their arguments by position, the romaneio first and then the order; both
    // are plain numbers here, so no type would reveal a swap.
    banco.execute(adianta ? u"CALL tulva_ven_pkg_pedido.adianta_ordem_carregamento(:r, :p)"_s
                          : u"CALL tulva_ven_pkg_pedido.retarda_ordem_carregamento(:r, :p)"_s,
                  {{u"r"_s, romaneio}, {u"p"_s, pedido}});
    unidade.commit();
}

// The loading-order variant goes straight to marking the romaneio as sent; the company parameter
// and the reversal concern Variante::Romaneio only.
std::optional<QString> EnviaExpedicao(platform::Connection& banco, Variante v, double romaneio, double empresa,
                                      const QString& observacoes)
{
    platform::Transaction unidade(banco);
    if (v == Variante::Romaneio) {
        const platform::Result par = banco.exec(u"SELECT coalesce(utiliza_ordem_entrega, 0) FROM tulva_ven.parametros WHERE codigo_empresa = :e"_s,
                                                {{u"e"_s, empresa}});
        // A missing parameter row refuses the send, while a row with a Null utiliza_ordem_entrega
        // reads as 0 and sends without turning the sequence.
        if (par.rowCount() == 0) {
            unidade.rollback();
            return u"É necessário configurar o tipo da ordem do romaneio \nno programa de parâmetros de vendas. "_s;
        }
        // The numbers 1, 2, 3 become 3, 2, 1, and an unnumbered order, read as 0, gets the last
        // place. Running it a second time would turn the sequence back, so it shares the
        // transaction with the expedido mark: a failed send leaves the old numbers and can be
        // repeated.
        if (par.value(0, 0).toInt() == 1) {
            // The loading sequence turned round: the last loaded is delivered first.
            banco.execute(uR"(
                UPDATE tulva_ven.pedido p SET ordem_carregamento = x.nova
                  FROM (SELECT sequencial_pedido,
                               row_number() OVER (ORDER BY coalesce(ordem_carregamento, 0) DESC, sequencial_pedido DESC) AS nova
                          FROM tulva_ven.pedido WHERE sequencial_romaneio = :r) x
                 WHERE p.sequencial_pedido = x.sequencial_pedido)"_s,
                          {{u"r"_s, romaneio}});
        }
    }
    // From here on ExisteRomaneioAberto no longer counts this romaneio. The remarks replace those
    // stored before, even when the new text is empty.
    banco.execute(u"UPDATE tulva_ven.romaneio SET expedido = 1, observacoes = :o WHERE sequencial_romaneio = :r"_s,
                  {{u"o"_s, observacoes}, {u"r"_s, romaneio}});
    unidade.commit();
    return std::nullopt;
}

} // namespace tulva::orders::shipping
