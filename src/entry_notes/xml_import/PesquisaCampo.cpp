// The grids' lookup lists and what a chosen code does to its row: every list one fixed statement
// with its values bound; every assignment through the field's pipeline, so the field's checks and
// fills run as for any other assigner.
#include "entry_notes/xml_import/PesquisaCampo.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/OrdensCompra.h"
#include "entry_notes/xml_import/RegrasCfopSituacao.h"

#include "frame/Rotinas.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// Kind 0 with orders attached: the orders' materials first, by order, then the whole register
// again (a material on an order is listed twice).
const QString kProdutosOrdens = uR"(
SELECT "Código", "Ordem Compra", "Descrição"
  FROM (SELECT m.codigo_material AS "Código",
               substr(i.ano_ordem_compra::text || '/' || i.numero_ordem_compra::text, 1, 15) AS "Ordem Compra",
               m.nome AS "Descrição"
          FROM tulva_mat.item_compra i
          JOIN tulva_mat.v_material m ON m.codigo_material = i.codigo_material
         WHERE m.situacao = 'D'
           AND i.ano_ordem_compra::text || '/' || i.numero_ordem_compra::text = ANY (CAST(:ordens AS text[]))
        UNION ALL
        SELECT m.codigo_material, NULL, m.nome FROM tulva_mat.v_material m WHERE m.situacao = 'D') p
 ORDER BY "Ordem Compra" NULLS LAST, "Código")"_s;

const QString kProdutos = uR"(
SELECT m.codigo_material AS "Código Material", m.codigo_produto_importacao AS "Código Produto", m.nome AS "Descrição"
  FROM tulva_mat.v_material m
 WHERE m.situacao = 'D'
 ORDER BY m.codigo_material)"_s;

// The older forms' register without orders.
const QString kProdutosCodigo = uR"(
SELECT m.codigo_material AS "Código", m.nome AS "Descrição"
  FROM tulva_mat.v_material m
 WHERE m.situacao = 'D'
 ORDER BY m.codigo_material)"_s;

const QString kSituacoesIcms = uR"(
SELECT codigo AS "Código", descricao AS "Descrição" FROM tulva_fis.situacao_tributaria ORDER BY codigo)"_s;

const QString kSituacoesIpi = uR"(
SELECT codigo_situacao_ipi AS "Código", descricao AS "Descrição"
  FROM tulva_fis.situacao_tributaria_ipi WHERE operacao = 'E' ORDER BY codigo_situacao_ipi)"_s;

const QString kSituacoesPisCofins = uR"(
SELECT codigo_situacao_pis_cofins AS "Código", descricao AS "Descrição"
  FROM tulva_fis.situacao_tributaria_pis_cofins WHERE operacao = 'E' ORDER BY codigo_situacao_pis_cofins)"_s;

const QString kAlmoxarifados = uR"(
SELECT a.codigo_almoxarifado AS "Código", a.nome AS "Descrição"
  FROM tulva_mat.v_almoxarifado a
 WHERE a.codigo_empresa = CAST(:empresa AS numeric)
   AND EXISTS (SELECT 1 FROM tulva_mat.estoque e
                WHERE e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = CAST(:material AS numeric))
 ORDER BY a.codigo_almoxarifado)"_s;

const QString kFornecedores = uR"(
SELECT codigo_fornecedor AS "Código", razao_social AS "Razão Social" FROM tulva_mat.fornecedor ORDER BY codigo_fornecedor)"_s;

const QString kUnidades = uR"(
SELECT u.codigo_unidade_medida AS "Código", u.descricao AS "Descrição"
  FROM tulva_mat.unidade_medida u
 WHERE EXISTS (SELECT 1 FROM tulva_mat.conversao_unidade c
                WHERE c.codigo_material = CAST(:material AS numeric) AND c.unidade_medida_conversao = u.codigo_unidade_medida)
 ORDER BY u.codigo_unidade_medida)"_s;

// The active commitments of an expense or non-operating group that the material's group allows:
// its own commitment, or without one those listed for its family and group, or every one when it
// allows all consumption accounts.
const QString kContas = uR"(
SELECT DISTINCT e.codigo_empenho AS "Conta Contábil", e.descricao AS "Descrição"
  FROM tulva_mat.material m
  JOIN tulva_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
  JOIN tulva_ger.empenho e
    ON (g.codigo_empenho IS NOT NULL AND g.permite_todas_contas_consumo = 0 AND e.codigo_empenho = g.codigo_empenho)
    OR (g.codigo_empenho IS NULL AND g.permite_todas_contas_consumo = 0
        AND e.codigo_empenho IN (SELECT o.codigo_empenho FROM tulva_mat.grupo_objeto_empenho o
                                  WHERE o.codigo_familia = g.codigo_familia AND o.codigo_grupo = g.codigo_grupo))
    OR g.permite_todas_contas_consumo = 1
  JOIN tulva_ger.grupo_empenho ge ON ge.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE m.codigo_material = CAST(:material AS numeric) AND e.ativo = 1 AND ge.tipo IN ('D', 'I')
 ORDER BY 1)"_s;

// The connected user's active cost objects; only those of the row's account when the account
// (the commitment's, of the company or of one it is a branch of) has more than one.
const QString kObjetosCusto = uR"(
WITH conta AS (
  SELECT c.codigo_conta_contabil,
         (SELECT count(*) FROM tulva_fis.conta_contabil_objeto_custo x WHERE x.codigo_conta_contabil = c.codigo_conta_contabil)
           AS possui_objeto_custo
    FROM tulva_fis.conta_contabil c
   WHERE c.conta = CAST(:codigo_empenho AS varchar)
     AND (c.codigo_empresa = CAST(:empresa AS numeric)
          OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))
   ORDER BY c.codigo_conta_contabil
   LIMIT 1)
SELECT o.codigo_objeto_custo AS "Código", o.descricao AS "Descrição"
  FROM tulva_ger.objeto_custo o
 WHERE o.ativo = 1
   AND EXISTS (SELECT 1 FROM tulva_ger.objeto_custo_funcionario u
                 JOIN tulva_rh.funcionario f ON f.codigo_funcionario = u.codigo_funcionario
                WHERE u.codigo_objeto_custo = o.codigo_objeto_custo AND upper(trim(f.username)) = CAST(:usuario AS varchar))
   AND (COALESCE((SELECT possui_objeto_custo FROM conta), 0) <= 1
        OR o.codigo_objeto_custo IN (SELECT x.codigo_objeto_custo FROM tulva_fis.conta_contabil_objeto_custo x
                                       JOIN conta ON conta.codigo_conta_contabil = x.codigo_conta_contabil)))"_s;

const QString kNotasRemessa = uR"(
SELECT DISTINCT n.nota_saida AS "Nota Saída", n.data_saida AS "Data Saída"
  FROM tulva_mat.nota_saida n
  JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido
  JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  JOIN tulva_mat.fornecedor f ON f.id_entidade = c.id_entidade
 WHERE n.situacao = 'I' AND cp.remessa_armazenagem = 1 AND f.codigo_fornecedor = CAST(:fornecedor AS numeric)
   AND EXISTS (SELECT 1 FROM tulva_ven.item_saida_produto i
                 JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
                WHERE i.sequencial_nota_saida = n.sequencial_nota_saida AND p.codigo_material = CAST(:material AS numeric))
 ORDER BY 2)"_s;

// A request of direct application for the material in the purchase process of an attached order
// of the note's supplier.
const QString kSolicitacaoDireta = uR"(
SELECT 1
  FROM tulva_mat.ordem_compra o
  JOIN tulva_mat.solicitacao_compra s ON s.numero_processo = o.numero_processo AND s.ano_processo = o.ano_processo
 WHERE s.tipo = 2 AND s.codigo_material = CAST(:material AS numeric) AND o.codigo_fornecedor = CAST(:fornecedor AS numeric)
   AND o.ano_ordem_compra::text || '/' || o.numero_ordem_compra::text = ANY (CAST(:ordens AS text[]))
 LIMIT 1)"_s;

const QString kAplicacaoMaterial = uR"(
SELECT aplicacao_direta FROM tulva_mat.material WHERE codigo_material = CAST(:material AS numeric))"_s;

QVariant numero(const QString& texto)
{
    const std::optional<double> n = platform::parseNumber(texto);
    return n ? QVariant(*n) : QVariant();
}

void editando(platform::Dataset& d)
{
    if (!d.editing()) d.edit();
}

void postaSeEditando(platform::Dataset& d)
{
    if (d.editing()) d.post();
}

} // namespace

int tipoPesquisa(const QString& campo)
{
    static const std::pair<const char*, int> kTipos[] = {
        {"ProdutoPara", 0},        {"CfopPara", 1},        {"IcmsPara", 2},            {"IpiPara", 3},
        {"CofinsPara", 4},         {"CodigoAlmoxarifado", 5}, {"UnidadeMaterial", 7}, {"CodigoContaContabil", 8},
        {"CodigoObjetoCusto", 9},  {"NotaRemessa", 10},
    };
    for (const auto& [nome, tipo] : kTipos)
        if (campo == QLatin1StringView(nome)) return tipo;
    return -1;
}

std::optional<ListaPesquisa> MotorImportacao::listaPesquisa(int tipo)
{
    const bool v3 = perfil_.geracao == Geracao::V3;
    const QVariant material = numero(RxMemoryData.active() ? RxMemoryData[u"ProdutoPara"_s].asString() : QString());
    // The older forms search the second column by default in every list.
    const auto lista = [&](const QString& sql, platform::Params p = {}, int coluna = 2) {
        return std::optional<ListaPesquisa>(ListaPesquisa{sql, std::move(p), v3 ? coluna : 2});
    };
    switch (tipo) {
    case 0: {
        const QVariantList ordens = ordensListadas();
        if (!ordens.isEmpty()) return lista(kProdutosOrdens, {{u"ordens"_s, platform::arrayLiteral(ordens)}});
        return v3 ? lista(kProdutos, {}, 3) : lista(kProdutosCodigo);
    }
    case 1: return lista(QString::fromUtf8(kCandidatosCFOP), parametrosCandidatosCFOP());
    case 2: return lista(kSituacoesIcms);
    case 3: return lista(kSituacoesIpi);
    case 4: return lista(kSituacoesPisCofins);
    case 5: return lista(kAlmoxarifados, {{u"empresa"_s, CodigoEmpresa}, {u"material"_s, material}});
    case 6: return lista(kFornecedores);
    case 7: return lista(kUnidades, {{u"material"_s, material}});
    case 8:
        if (!perfil_.temDistribuicaoEOrdens) return std::nullopt;
        return lista(kContas, {{u"material"_s, material}});
    case 9: {
        if (!perfil_.temDistribuicaoEOrdens) return std::nullopt;
        const platform::Field& conta = RxMDistribuicaoCusto[u"CodigoContaContabil"_s];
        return lista(kObjetosCusto, {{u"codigo_empenho"_s, conta.isNull() ? QVariant() : QVariant(textoNumero(conta.value()))},
                                     {u"empresa"_s, CodigoEmpresa},
                                     {u"usuario"_s, frame::UsuarioBanco(banco_)}});
    }
    case 10:
        if (!v3) return std::nullopt;
        return lista(kNotasRemessa, {{u"fornecedor"_s, codigo_fornecedor}, {u"material"_s, material}});
    default: return std::nullopt;
    }
}

bool MotorImportacao::impostosPelasRegras() const { return perfil_.impostoAutomatico && vImpostoEntradaAutomatico; }

void MotorImportacao::aplicaPesquisa(const QString& campo, const QString& codigo)
{
    platform::MemDataset& d = RxMemoryData;
    switch (tipoPesquisa(campo)) {
    case 0: aplicaProduto(codigo); return;
    case 1:
    case 2:
    case 3:
    case 4:
        // The field's checks may refuse the code: the cell then keeps its value and nothing posts.
        editando(d);
        d[campo].setValue(codigo);
        d.post();
        return;
    case 5:
        editando(d);
        d[campo].setValue(numero(codigo));
        return;
    case 7:
        editando(d);
        d[campo].setValue(codigo);
        if (perfil_.fatorNaPesquisaUnidade && !d[u"ProdutoPara"_s].asString().isEmpty() && !d[campo].asString().isEmpty())
            AtualizaFatorConversao(numero(d[u"ProdutoPara"_s].asString()), d[campo].asString());
        postaSeEditando(d);
        return;
    case 8:
        editando(RxMDistribuicaoCusto);
        RxMDistribuicaoCusto[campo].setValue(numero(codigo));
        return;
    case 9:
        editando(RxMDistribuicaoCusto);
        RxMDistribuicaoCusto[campo].setValue(codigo);
        return;
    case 10:
        editando(d);
        d[campo].setValue(numero(codigo));
        d.post();
        return;
    default: return;
    }
}

void MotorImportacao::aplicaProduto(const QString& codigo)
{
    platform::MemDataset& d = RxMemoryData;
    // 1. The product change fills the row. The other rows are not read again here: that walk is
    // the typed cell's, and the cell takes no typing.
    editando(d);
    d[u"ProdutoPara"_s].setValue(codigo);
    if (perfil_.botaoProduto == BotaoProduto::SoProduto) return;
    const QVariant material = numero(codigo);
    // 2. The material's own application.
    const platform::Result r = banco_.exec(kAplicacaoMaterial, {{u"material"_s, material}});
    editando(d);
    d[u"AplicacaoDireta"_s].setValue(r.rowCount() > 0 && !r.isNull(0, 0) ? r.value(0, 0).toInt() : 0);
    // 3. A request of direct application on the supplier's attached orders.
    const QVariantList ordens = ordensListadas();
    if (d[u"AplicacaoDireta"_s].asInteger() == 0 && RxMemoryOrdemCompra.recordCount() > 0 &&
        banco_.exec(kSolicitacaoDireta, {{u"material"_s, material}, {u"fornecedor"_s, codFornec}, {u"ordens"_s, platform::arrayLiteral(ordens)}})
                .rowCount() > 0)
        d[u"AplicacaoDireta"_s].setValue(1);
    // 4. The proposal from the orders: the newest form with order rows; the middle form always,
    // after listing the memo's lines as order rows when it has none.
    if (d[u"AplicacaoDireta"_s].asInteger() == 1) {
        if (perfil_.botaoProduto == BotaoProduto::OrdensDaLinha && RxMemoryOrdemCompra.recordCount() == 0)
            for (const QString& linha : OrdensCompra) {
                if (linha.trimmed().isEmpty()) continue;
                RxMemoryOrdemCompra.append();
                RxMemoryOrdemCompra[u"NUMERO_ORDEM_COMPRA"_s].setValue(linha);
                RxMemoryOrdemCompra.post();
            }
        if ((perfil_.botaoProduto == BotaoProduto::OrdensDaLinha || RxMemoryOrdemCompra.recordCount() > 0) && propoeDistribuicaoOrdemCompra)
            propoeDistribuicaoOrdemCompra(*this, material);
    }
    // 5. The panel; the row is left in editing.
    regraPainelDistribuicao();
}

} // namespace tulva::entry_notes::xml_import
