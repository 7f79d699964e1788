// The traceability document of an order: the orders, their boxes and entries read in sets.
#include "integrations/traceability/MontaRomaneio.h"

#include "frame/LinkBanco.h"
#include "frame/Rotinas.h"
#include "frame/TrechoSQL.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Sql.h"

#include <exception>
#include <set>

namespace tulva::integrations::traceability {

// The customer's group holds a customer taking part in the service.
#define GRUPO_SAFE_TRACE                                                                               \
    "EXISTS (SELECT 1 FROM tulva_fin.cliente g\n"                                                      \
    "         WHERE coalesce(g.ativo_safe_trace, 0) = 1\n"                                              \
    "           AND coalesce(g.cgc_matriz, g.cgc) = coalesce(c.cgc_matriz, c.cgc))"

// One row per order of the load whose company has the integration on and whose customer's group
// takes part. :sequencial_pedido 0 lifts the order filter: for a load with orders 10, 11 and 12, 0
// brings three rows with qtde 3, and 11 brings one row with qtde 1. The group test matches on
// cgc_matriz, or on cgc where that is null, so a branch not itself marked still qualifies when its
// head office or a sister branch has ativo_safe_trace 1.
const char* const SqlPedidosSafeTrace = R"(
    SELECT pd.sequencial_pedido, pr.destinatario_safe_trace, e.sif, COUNT(1) OVER () AS qtde
      FROM tulva_ven.pedido pd
      JOIN tulva_ven.parametros pr ON pr.codigo_empresa = pd.codigo_empresa
      JOIN tulva_fis.empresa e ON e.codigo_empresa = pd.codigo_empresa
      JOIN tulva_fin.cliente c ON c.codigo_cliente = pd.codigo_cliente
     WHERE pd.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)
       AND (CAST(:sequencial_pedido AS numeric) = 0 OR pd.sequencial_pedido = CAST(:sequencial_pedido AS numeric))
       AND coalesce(pr.integra_safe_trace, 0) = 1
       AND )" GRUPO_SAFE_TRACE R"(
     ORDER BY pd.sequencial_pedido)";

namespace {

// Weights as the service reads them: "." for decimals, "," between thousands (12.500, 1,234.500).
#define PESO(x) "trim(to_char(" x ", '9,990.000'))"
// A date-time followed by " UTC" (a missing one leaves the suffix alone).
#define DATA_UTC(x) "concat(to_char(" x ", 'YYYY-MM-DD HH24:MI:SS'), ' UTC')"

} // namespace

// One row a box and outgoing note of the order. :ha_abate 1: the box's origin is its batch's
// slaughter date and SIF; 0: that of its production order (through the batch's production table)
// or, for a batch that came in with a product reception, the reception item's, first row.
const char* const SqlCaixasSafeTrace = R"(
    SELECT substr(CAST(pd.sequencial_pedido AS varchar), 1, 10) AS numero_pedido,
           substr(coalesce(ean.ean, pr.codigo_barra), 1, 13) AS codigo_produto,
           substr(pr.descricao, 1, 25) AS nome_produto,
           )" PESO("ipl.peso") R"( AS peso_liquido_produto,
           substr(CAST(le.numero_caixa AS varchar), 1, 15) AS id_caixa,
           )" DATA_UTC("le.data_producao") R"( AS data_desossa,
           CASE WHEN CAST(:ha_abate AS integer) = 1 THEN coalesce(to_char(le.data_abate, 'YYYY-MM-DD') || ' UTC', '')
                ELSE coalesce(o.int_materia_prima, '') END AS int,
           CASE WHEN CAST(:ha_abate AS integer) = 1 THEN CAST(le.codigo_sif AS varchar) ELSE o.sif END AS sif_frigorifico,
           CAST(ns.nota_saida AS varchar) AS numero_nota,
           CAST(le.id_pallet_expedicao AS varchar) AS palete,
           regexp_replace(coalesce(c.cgc, ''), '[^0-9]', '', 'g') AS cnpj_destino,
           le.id_tabela_pcp
      FROM tulva_ven.pedido pd
      JOIN tulva_fin.cliente c ON c.codigo_cliente = pd.codigo_cliente
      JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = pd.sequencial_pedido
      JOIN tulva_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido
      JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = ipl.id_lote
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
      JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = pd.sequencial_pedido
      LEFT JOIN LATERAL (
          SELECT pe.ean FROM tulva_ven.produto_ean pe
           WHERE pe.codigo_produto = pr.codigo_produto AND pe.codigo_empresa = pd.codigo_empresa AND pe.padrao = '13'
           ORDER BY pe.ean LIMIT 1) ean ON true
      LEFT JOIN LATERAL (
          SELECT to_char(x.data_abate, 'YYYY-MM-DD') || ' UTC' AS int_materia_prima, CAST(x.codigo_sif AS varchar) AS sif
            FROM (SELECT coalesce(le.data_abate, op.data_abate) AS data_abate, op.codigo_sif, op.id_ordem_producao AS ordem
                    FROM tulva_pcp.tabela_pcp tp
                    JOIN tulva_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp
                   WHERE le.id_item_recepcao_produto IS NULL AND tp.id_tabela_pcp = le.id_tabela_pcp
                  UNION ALL
                  SELECT coalesce(le.data_abate, irp.data_abate), irp.codigo_sif, irp.id_item_recepcao_produto
                    FROM tulva_ven.item_recepcao_produto irp
                   WHERE irp.id_item_recepcao_produto = le.id_item_recepcao_produto) x
           ORDER BY x.ordem LIMIT 1) o ON CAST(:ha_abate AS integer) = 0
     WHERE pd.sequencial_pedido = CAST(:sequencial_pedido AS numeric)
       AND )" GRUPO_SAFE_TRACE R"(
     ORDER BY ns.nota_saida, le.numero_caixa, le.id_lote_entrada)";

namespace {

// The link of the unit the order's raw material came from: the origin company of the product
// receptions consumed by the boxes' production tables, directly or through an intermediate cut.
const char* const SqlLinkOrigem = R"(
    WITH tabelas AS (SELECT DISTINCT unnest(CAST(:tabelas AS numeric[])) AS id_tabela_pcp),
    consumidos AS (
        SELECT le.id_item_recepcao_produto
          FROM tabelas t
          JOIN tulva_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp
          JOIN tulva_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao
          JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada
        UNION ALL
        SELECT le2.id_item_recepcao_produto
          FROM tabelas t
          JOIN tulva_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp
          JOIN tulva_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao AND pd.id_registro_abate IS NULL
          JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada
          JOIN tulva_pcp.ordem_producao op2 ON op2.id_tabela_pcp = le.id_tabela_pcp
          JOIN tulva_pec.pesagem_desossa pd2 ON pd2.id_ordem_producao = op2.id_ordem_producao
          JOIN tulva_pcp.lote_entrada le2 ON le2.id_lote_entrada = pd2.id_lote_entrada)
    SELECT u.dblink
      FROM consumidos cs
      JOIN tulva_ven.consistencia_item_recepcao cir ON cir.id_item_recepcao_produto = cs.id_item_recepcao_produto
      JOIN tulva.unidade u ON u.codigo_empresa = cir.codigo_empresa_origem
     WHERE trim(u.dblink) <> ''
     ORDER BY cir.id_consistencia_item_recepcao
     LIMIT 1)";

// An entry's columns over tp (the production table that consumed the quarter), f, pd (its
// deboning weighing), le (the consumed quarter's batch), q and the carcass side below.
const char* const kColunasEntrada = R"(
    SELECT CAST(tp.id_tabela_pcp AS varchar) AS numero_pedido,
           )" DATA_UTC("la.data_abate") R"( AS data_abate,
           CAST(la.sequencia AS varchar) AS lote_abate,
           CAST(ra.sequencia_abate AS varchar) AS sequencial_abate_lote,
           ra.sexo,
           CAST(q.banda AS varchar) AS banda,
           ra.numero_dentes AS qtde_dentes,
           qc.descricao AS acabamento,
           )" PESO("CASE WHEN q.banda = 1 THEN cp.peso1 ELSE cp.peso2 END") R"( AS peso_carcaca_quente,
           )" DATA_UTC("pd.data_movimento") R"( AS data_desossa,
           CAST(pd.id_pesagem_desossa AS varchar) AS lote_desossa,
           f.descricao AS nome_quarto,
           e.sif AS sif_frigorifico, e.razao_social AS razao_social_frigorifico,
           regexp_replace(coalesce(e.cgc, ''), '[^0-9]', '', 'g') AS cnpj_frigorifico,
           e.uf AS uf_frigorifico, e.cidade AS municipio_frigorifico,
           prr.descricao AS nome_propriedade,
           CASE WHEN prr.cnpj IS NOT NULL THEN prr.descricao ELSE et.nome END AS razao_social_propriedade,
           regexp_replace(coalesce(prr.cnpj, et.cpf_cnpj, ''), '[^0-9]', '', 'g') AS cnpj_propriedade,
           cd.uf AS uf_propriedade, prr.nirf AS nirf_propriedade, cd.descricao AS municipio_propriedade,
           cd.latitude AS latitude_propriedade, cd.longitude AS longitude_propriedade,
           prr.numero_car AS car, CAST(prr.id_propriedade_rural AS varchar) AS codigo_propriedade,
           (SELECT CAST(max(nfp.numero) AS varchar)
              FROM /*PEC*/recebimento_gado rg
              JOIN /*PEC*/nota_fiscal_produtor nfp ON nfp.id_recebimento_gado = rg.id_recebimento_gado
             WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) AS nf_propriedade,
           (SELECT CAST(max(gt.numero) AS varchar)
              FROM /*PEC*/recebimento_gado rg
              JOIN /*PEC*/gta gt ON gt.id_recebimento_gado = rg.id_recebimento_gado
             WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) AS gta,
           CAST(le.codigo_sif AS varchar) AS sif_desossa,
           (SELECT max(ge.descricao)
              FROM /*PEC*/recebimento_gado rg
              JOIN /*PEC*/item_recebimento_gado irg ON irg.id_recebimento_gado = rg.id_recebimento_gado
              JOIN /*PEC*/especie_gado eg ON eg.codigo_especie = irg.codigo_especie
              JOIN /*PEC*/grupo_especie ge ON ge.id_grupo_especie = eg.id_grupo_especie
             WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) AS tipo_proteina)";

// The carcass side of a quarter, from its slaughter record on: here, or through a unit's link.
const char* const kCarcaca = R"(
      JOIN /*PEC*/registro_abate ra ON ra.id_registro_abate = pd.id_registro_abate
      JOIN /*PEC*/carcaca_pesagem cp ON cp.id_registro_abate = ra.id_registro_abate
      JOIN /*PEC*/qualidade_carcaca qc ON qc.id_qualidade_carcaca = cp.id_qualidade_carcaca
      JOIN /*PEC*/lote_abate la ON la.id_lote_abate = ra.id_lote_abate
      JOIN /*PEC*/ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
      JOIN /*PEC*/propriedade_rural prr ON prr.sequencial_propriedade_rural = oc.sequencial_propriedade_rural
      JOIN /*VEN*/entidade et ON et.id_entidade = prr.id_entidade
      LEFT JOIN /*FIN*/cep cep ON cep.cep = prr.cep
      LEFT JOIN /*FIN*/cidade cd ON cd.codigo_cidade = cep.codigo_cidade
      JOIN /*FIS*/empresa e ON e.codigo_empresa = ra.codigo_empresa)";

// The quarters the order's production tables consumed directly.
const char* const kDireto = R"(
      FROM tulva_pcp.tabela_pcp tp
      JOIN tulva_pcp.familia f ON f.id_familia = tp.id_familia
      JOIN tulva_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp
      JOIN tulva_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao
      JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada
      JOIN tulva_pcp.quarteio q ON q.id_quarteio = le.id_quarteio)";
// Kept apart from kDireto because the carcass joins have to go between the FROM part and the
// WHERE. The same :tabelas array serves each branch of the union, so one bound value is enough for
// the whole statement.
const char* const kFiltroDireto = R"(
     WHERE tp.id_tabela_pcp = ANY (CAST(:tabelas AS numeric[])))";

// The quarters reached through an intermediate cut: the order's table (tpo) consumed a batch
// whose deboning weighing has no slaughter record; that batch's production table (tp) consumed
// the quarter. The entry names the intermediate cut's table and deboning.
const char* const kCorte = R"(
      FROM tulva_pcp.tabela_pcp tpo
      JOIN tulva_pcp.ordem_producao opo ON opo.id_tabela_pcp = tpo.id_tabela_pcp
      JOIN tulva_pec.pesagem_desossa pdo ON pdo.id_ordem_producao = opo.id_ordem_producao AND pdo.id_registro_abate IS NULL
      JOIN tulva_pcp.lote_entrada leo ON leo.id_lote_entrada = pdo.id_lote_entrada
      JOIN tulva_pcp.tabela_pcp tp ON tp.id_tabela_pcp = leo.id_tabela_pcp
      JOIN tulva_pcp.familia f ON f.id_familia = tp.id_familia
      JOIN tulva_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp
      JOIN tulva_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao
      JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada
      JOIN tulva_pcp.quarteio q ON q.id_quarteio = le.id_quarteio)";
// The filter is on tpo, the order's own table, while the columns of kColunasEntrada read tp.
// Filtering on tp here would look for quarters the order's table consumed directly, which the
// direct branch already does.
const char* const kFiltroCorte = R"(
     WHERE tpo.id_tabela_pcp = ANY (CAST(:tabelas AS numeric[])))";

// The carcass side's tables read here.
QString CarcacaLocal(QString sql)
{
    sql = frame::SubstituiSQL(sql, QStringLiteral("/*PEC*/"), QStringLiteral("tulva_pec."));
    sql = frame::SubstituiSQL(sql, QStringLiteral("/*VEN*/"), QStringLiteral("tulva_ven."));
    sql = frame::SubstituiSQL(sql, QStringLiteral("/*FIN*/"), QStringLiteral("tulva_fin."));
    return frame::SubstituiSQL(sql, QStringLiteral("/*FIS*/"), QStringLiteral("tulva_fis."));
}

// The one place a unit's link enters a statement: the link's name must be a plain name, and a
// foreign server of that name must have a schema of that name (where its tables are foreign
// tables, as MASTER's are); the schema goes in quoted. Anything else refuses the build.
QString CarcacaPeloLink(platform::Connection& banco, const QString& dblink, QString sql)
{
    // A schema name cannot be a bound parameter, so it has to become part of the text. Only what
    // EsquemaDoLink gives back is put into the statement; the dblink as read from the unit appears
    // in the error message alone.
    const QString link = frame::EsquemaDoLink(banco, dblink);
    // Stops the build instead of dropping the link's branch, because a document without the
    // quarters of the origin unit would look complete although part of its origin is absent.
    if (link.isEmpty())
        throw platform::Error(QStringLiteral("O link de banco de dados \"%1\" da unidade de origem não existe").arg(dblink.trimmed()));
    // Here the four markers lead to one schema, unlike CarcacaLocal, where each has its own. With
    // the schema filial, registro_abate becomes filial.registro_abate and empresa becomes
    // filial.empresa. The tulva_pcp and tulva_pec tables of kDireto carry no marker, so the
    // quarters and their deboning are still read here and only the carcass side comes through the
    // link.
    const QString esquema = link + u'.';
    for (const char* marca : {"/*PEC*/", "/*VEN*/", "/*FIN*/", "/*FIS*/"})
        sql = frame::SubstituiSQL(sql, QString::fromLatin1(marca), esquema);
    return sql;
}

} // namespace

// The entries' statement: the direct branch, the link's when there is one, the intermediate cut's.
QString SqlEntradasSafeTrace(platform::Connection& banco, const QString& dblink)
{
    // Assembled once with its markers still in, since the local branch and the link's branch are
    // the same text with different schemas. The pieces must follow the order of a SELECT: columns,
    // FROM and joins, carcass joins, WHERE.
    const QString direto = QString::fromUtf8(kColunasEntrada) + kDireto + kCarcaca + kFiltroDireto;
    // Two levels are needed because a window count is computed before the DISTINCT of its own
    // level. The inner DISTINCT first removes the rows that the branches or the joins repeat, then
    // the outer level counts what is left: five rows with two identical give qtde_reg 4, where a
    // single level would give 5.
    QString sql = QStringLiteral("SELECT DISTINCT tmp1.*, COUNT(1) OVER () AS qtde_reg FROM (\n"
                                 "SELECT DISTINCT tmp.* FROM (");
    sql += CarcacaLocal(direto);
    if (!dblink.isEmpty()) sql += QStringLiteral("\n    UNION ALL") + CarcacaPeloLink(banco, dblink, direto);
    // The intermediate cut's branch reads its carcass side from the local tables only, whether or
    // not there is a link. Its columns have to stay the same in number and order as the other
    // branches', which sharing kColunasEntrada ensures.
    sql += QStringLiteral("\n    UNION ALL") + CarcacaLocal(QString::fromUtf8(kColunasEntrada) + kCorte + kCarcaca + kFiltroCorte);
    // These columns are casts to varchar, so they sort as text: batch "10" comes before "9". The
    // order also decides which row comes last, and PreencheEntradas takes the protein type from
    // that row.
    sql += QStringLiteral("\n) tmp) tmp1\n ORDER BY numero_pedido, lote_desossa, lote_abate, sequencial_abate_lote, banda");
    return sql;
}

namespace {

// A code or CNPJ read as the service's 64-bit number; a text that is none is refused.
qint64 Inteiro64(const QString& texto)
{
    bool ok = false;
    // toLongLong also fails on an empty text, so a missing CNPJ, which the statements turn into
    // '', is refused here and does not go out as 0. Leading zeros are lost in the number:
    // 07000000000100 becomes 7000000000100. A 14-digit CNPJ needs the 64 bits.
    const qint64 valor = texto.toLongLong(&ok);
    if (!ok) throw platform::Error(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return valor;
}

// Columns are found by their alias, so the statements may reorder them but not rename them. The
// stream callbacks pass row 0, while the loop over the orders passes its own index.
QString Texto(const platform::Result& r, int linha, const char* coluna) { return r.value(linha, QString::fromLatin1(coluna)).toString(); }

// Fills the entries and the protein type of one order from the production tables of its boxes. It
// first finds the origin unit's link, then builds the statement around it and reads the rows. The
// order is changed only after the last row, so a failure midway leaves it as it was.
void PreencheEntradas(platform::Connection& banco, pedido& p, const std::set<qint64>& tabelas)
{
    // The tables go as a single array, so one run covers the whole order however many tables its
    // boxes came from. The set has already removed repeats.
    QVariantList ids;
    for (qint64 id : tabelas) ids << id;
    const QVariant lista = platform::arrayLiteral(ids);
    // One link at most is used per order, that of the lowest id_consistencia_item_recepcao. An
    // empty name makes SqlEntradasSafeTrace leave the link's branch out.
    const QString dblink = banco.scalar(QString::fromUtf8(SqlLinkOrigem), {{"tabelas", lista}}).toString().trimmed();

    std::vector<entrada> entradas;
    QString tipoProteina;
    // The link's foreign tables carry no statistics here: their estimated cost would have the
    // server compile the statement, which costs far more than running it.
    const platform::ScopedSetting semCompilacao(banco, QStringLiteral("jit"), QStringLiteral("off"));
    banco.stream(SqlEntradasSafeTrace(banco, dblink), {{"tabelas", lista}}, [&](const platform::Result& r) {
        entrada e;
        e.numeroPedido = Texto(r, 0, "numero_pedido");
        e.dataAbate = Texto(r, 0, "data_abate");
        e.loteAbate = Texto(r, 0, "lote_abate");
        e.sequencialAbateLote = Texto(r, 0, "sequencial_abate_lote");
        e.sexo = Texto(r, 0, "sexo");
        e.idBanda = Texto(r, 0, "banda");
        e.qtdeDentes = r.value(0, QStringLiteral("qtde_dentes")).toInt();
        e.acabamento = Texto(r, 0, "acabamento");
        e.pesoCarcacaQuente = Texto(r, 0, "peso_carcaca_quente");
        e.dataDesossa = Texto(r, 0, "data_desossa");
        e.loteDesossa = Texto(r, 0, "lote_desossa");
        e.nomeQuarto = Texto(r, 0, "nome_quarto");
        e.sifFrigorifico = Texto(r, 0, "sif_frigorifico");
        e.razaosocialFrigorifico = Texto(r, 0, "razao_social_frigorifico");
        // The statement has already stripped the punctuation, so only digits or an empty text
        // arrive here. An empty one stops the whole build, not just this entry.
        e.cnpjFrigorifico = Inteiro64(Texto(r, 0, "cnpj_frigorifico"));
        e.ufFrigorifico = Texto(r, 0, "uf_frigorifico");
        e.municipioFrigorifico = Texto(r, 0, "municipio_frigorifico");
        e.nomePropriedade = Texto(r, 0, "nome_propriedade");
        e.razaoSocialPropriedade = Texto(r, 0, "razao_social_propriedade");
        // The property's own CNPJ or, when that is null, the CPF or CNPJ of its entity;
        // razao_social_propriedade makes the same choice, so name and number belong to the same
        // holder. An 11-digit CPF passes through the same conversion.
        e.cnpjPropriedade = Inteiro64(Texto(r, 0, "cnpj_propriedade"));
        e.ufPropriedade = Texto(r, 0, "uf_propriedade");
        e.nirfPropriedade = Texto(r, 0, "nirf_propriedade");
        e.municipioPropriedade = Texto(r, 0, "municipio_propriedade");
        e.latitudePropriedade = Texto(r, 0, "latitude_propriedade");
        e.longitudePropriedade = Texto(r, 0, "longitude_propriedade");
        e.CAR = Texto(r, 0, "car");
        e.codPropriedade = Texto(r, 0, "codigo_propriedade");
        e.nfPropriedade = Texto(r, 0, "nf_propriedade");
        e.GTA = Texto(r, 0, "gta");
        e.sifDesossa = Texto(r, 0, "sif_desossa");
        // Each row overwrites the last, as the document has one protein type per order while the
        // statement gives it per entry. The value of the last row in the sort order remains.
        tipoProteina = Texto(r, 0, "tipo_proteina");
        entradas.push_back(std::move(e));
    });
    p.tipoProteina = tipoProteina;
    p.entradas = std::move(entradas);
}

} // namespace

// Reads the qualifying orders once, then for each one its boxes and, from the production tables
// those boxes name, its entries. A sequencialPedido of 0 takes the whole load. The list is built
// aside and put into the romaneio at the end, so an exception leaves r.pedidos untouched.
void MontaRomaneioSafeTrace(platform::Connection& banco, romaneio& r, double sequencialPedido, double sequencialRomaneio)
{
    // Asks whether the slaughter table has any row at all, not whether this order's animals are in
    // it. The answer is taken once before the loop, so the boxes of every order in the document
    // get their origin by the same rule.
    const int haAbate = banco.scalar(QStringLiteral("SELECT COUNT(1) AS qtde FROM tulva_pec.registro_abate")).toLongLong() > 0 ? 1 : 0;
    const platform::Result pedidos = banco.exec(QString::fromUtf8(SqlPedidosSafeTrace),
                                                {{"sequencial_romaneio", sequencialRomaneio}, {"sequencial_pedido", sequencialPedido}});
    // Prepared once outside the loop and run again for each order with new values, as only
    // :sequencial_pedido changes from one to the next.
    auto caixas = banco.prepare(QString::fromUtf8(SqlCaixasSafeTrace));
    std::vector<pedido> lista;
    lista.reserve(pedidos.rowCount());
    for (int i = 0; i < pedidos.rowCount(); ++i) {
        pedido p;
        p.numeroPedido = Texto(pedidos, i, "sequencial_pedido");
        p.sifFrigorifico = Texto(pedidos, i, "sif");
        p.emailRetorno = Texto(pedidos, i, "destinatario_safe_trace");
        p.siglaWebService = QStringLiteral("SAFETRACE");

        std::vector<caixa> doPedido;
        // The distinct production tables behind the boxes: 300 boxes cut from two tables leave two
        // ids, and the entries are then read for those two alone.
        std::set<qint64> tabelas;
        caixas->stream({{"sequencial_pedido", pedidos.value(i, QStringLiteral("sequencial_pedido"))}, {"ha_abate", haAbate}},
                       [&](const platform::Result& c) {
                           if (c.rowCount() == 0) return;
                           caixa cx;
                           cx.numeroPedido = Texto(c, 0, "numero_pedido");
                           // The code comes from the product's EAN or, without one, from
                           // codigo_barra, cut to 13 characters. A product with neither, or with
                           // letters in the code, stops the build.
                           cx.codigoProduto = Inteiro64(Texto(c, 0, "codigo_produto"));
                           cx.nomeProduto = Texto(c, 0, "nome_produto");
                           cx.pesoLiquidoProduto = Texto(c, 0, "peso_liquido_produto");
                           cx.idCaixa = Texto(c, 0, "id_caixa");
                           cx.dataDesossa = Texto(c, 0, "data_desossa");
                           // A date with " UTC" and no time, unlike data_desossa. When the
                           // slaughter date is missing this is empty, because joining null with ||
                           // gives null and coalesce turns it into ''; the concat behind
                           // data_desossa would leave the suffix.
                           cx.loteDesossa.inter = Texto(c, 0, "int");
                           cx.sifFrigorifico = Texto(c, 0, "sif_frigorifico");
                           cx.numeroNota = Texto(c, 0, "numero_nota");
                           cx.palete = Texto(c, 0, "palete");
                           cx.cnpjDestino = Inteiro64(Texto(c, 0, "cnpj_destino"));
                           // A box without a production table stays in the document but adds
                           // nothing to the search. Without this test its null could be converted
                           // to 0 and looked up as a table of that number.
                           if (!c.isNull(0, c.columnIndex(QStringLiteral("id_tabela_pcp"))))
                               tabelas.insert(c.value(0, QStringLiteral("id_tabela_pcp")).toLongLong());
                           doPedido.push_back(std::move(cx));
                       });
        // Runs after the box stream has ended, because the tables are known only then and the
        // entries are read on the same connection. An order with no tables keeps its entries empty
        // and is still added to the list, as is one with no boxes.
        if (!tabelas.empty()) PreencheEntradas(banco, p, tabelas);
        p.caixas = std::move(doPedido);
        lista.push_back(std::move(p));
    }
    // Replaces whatever orders the romaneio held before; nothing is appended, so building twice
    // into the same object does not double them.
    r.pedidos = std::move(lista);
}

// Builds the document into a fresh romaneio and returns it only when complete. On failure the
// partial object is dropped, and the caller gets one kind of error whatever step failed.
romaneio CriaRomaneioSafeTrace(platform::Connection& banco, double sequencialPedido, double sequencialRomaneio)
{
    romaneio r;
    try {
        MontaRomaneioSafeTrace(banco, r, sequencialPedido, sequencialRomaneio);
    } catch (const std::exception& e) {
        // Puts the stage in front of the cause, so a refused number or link and a failed statement
        // read alike to the caller. The text of what() is taken as UTF-8, which keeps its accents.
        // Only exceptions derived from std::exception are rewritten; others pass through
        // unchanged.
        throw platform::Error(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") + QString::fromUtf8(e.what()));
    }
    return r;
}

} // namespace tulva::integrations::traceability
