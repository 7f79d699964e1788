// The newest import form's unit, conversion factor, quantities and remittance note on the item rows.
#include "entry_notes/xml_import/DeParaItens.h"
#include "entry_notes/xml_import/Preparada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/RegrasCampo.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

const QString kUnidadeMaterial = uR"(
SELECT count(*) FROM tulva_mat.conversao_unidade
 WHERE codigo_material = CAST(:material AS numeric) AND unidade_medida_conversao = CAST(:unidade AS varchar))"_s;

const QString kFatorConversao = uR"(
SELECT fator_conversao FROM tulva_mat.v_conversao_unidade
 WHERE codigo_material = CAST(:material AS numeric) AND unidade_medida_conversao = CAST(:unidade AS varchar)
 ORDER BY unidade_default DESC NULLS LAST
 LIMIT 1)"_s;

// The material, registered and not blocked (SITUACAO 'D'): its name, its own unit, and as the
// purchase unit the document's unit where the material converts from it, else its own.
const QString kMaterial = uR"(
SELECT m.nome, m.codigo_unidade_medida AS unidade_medida_principal,
       COALESCE((SELECT u.codigo_unidade_medida
                   FROM tulva_mat.unidade_medida u
                   JOIN tulva_mat.conversao_unidade c ON c.unidade_medida_conversao = u.codigo_unidade_medida
                  WHERE c.codigo_material = m.codigo_material AND u.codigo_unidade_medida = CAST(:unidade AS varchar)
                  LIMIT 1), m.codigo_unidade_medida) AS codigo_unidade_medida
  FROM tulva_mat.v_material m
 WHERE m.codigo_material = CAST(:material AS numeric) AND m.situacao = 'D')"_s;

const QString kAplicacaoMaterial = uR"(
SELECT aplicacao_direta FROM tulva_mat.material WHERE codigo_material = CAST(:material AS numeric))"_s;

// The warehouse and direct application, by the linked orders. Without orders: the material's own
// when its warehouse is the company's, else the smallest of its stock's warehouses of the company
// (or of none), else its own.
const QString kAlmoxSemOrdem = uR"(
SELECT m.aplicacao_direta,
       CASE WHEN a.codigo_almoxarifado IS NOT NULL THEN m.codigo_almoxarifado
            ELSE COALESCE((SELECT min(e.codigo_almoxarifado)
                             FROM tulva_mat.estoque e
                             JOIN tulva_mat.v_almoxarifado ea ON ea.codigo_almoxarifado = e.codigo_almoxarifado
                            WHERE e.codigo_material = m.codigo_material
                              AND (ea.codigo_empresa = CAST(:empresa AS numeric) OR ea.codigo_empresa IS NULL)),
                          m.codigo_almoxarifado) END AS codigo_almoxarifado
  FROM tulva_mat.material m
  LEFT JOIN tulva_mat.v_almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado AND a.codigo_empresa = CAST(:empresa AS numeric)
 WHERE m.codigo_material = CAST(:material AS numeric))"_s;

// Direct-purchase orders: the material on one of them, its warehouse the company's; the order
// item's application ('A' direct, 'E' stock) over the material's.
const QString kAlmoxOrdemDireta = uR"(
SELECT CASE i.tipo_aplicacao WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE m.aplicacao_direta END AS aplicacao_direta,
       m.codigo_almoxarifado
  FROM tulva_mat.item_compra i
  JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
  JOIN tulva_mat.v_almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado
 WHERE i.codigo_material = CAST(:material AS numeric) AND a.codigo_empresa = CAST(:empresa AS numeric)
   AND i.ano_ordem_compra::text || '/' || i.numero_ordem_compra::text = ANY (CAST(:ordens AS text[]))
 LIMIT 1)"_s;

// Other orders: the order item's purchase request decides (TIPO 2 direct), its warehouse over the
// material's; a material on no linked order keeps its own.
const QString kAlmoxOrdens = uR"(
SELECT COALESCE(o.aplicacao_direta, m.aplicacao_direta) AS aplicacao_direta,
       COALESCE(o.codigo_almoxarifado, m.codigo_almoxarifado) AS codigo_almoxarifado
  FROM tulva_mat.material m
  LEFT JOIN LATERAL (
       SELECT CASE WHEN s.tipo = 2 THEN 1 ELSE 0 END AS aplicacao_direta, s.codigo_almoxarifado
         FROM tulva_mat.item_compra i
         LEFT JOIN tulva_mat.solicitacao_compra s ON s.id_item_compra = i.id_item_compra
        WHERE i.codigo_material = m.codigo_material
          AND i.ano_ordem_compra::text || '/' || i.numero_ordem_compra::text = ANY (CAST(:ordens AS text[]))
        LIMIT 1) o ON true
 WHERE m.codigo_material = CAST(:material AS numeric))"_s;

const QString kMaterialRecusado = u"Material não existe ou está bloqueado!"_s;

// The company's storage-remittance note of that number to the document's supplier, with an item
// of the row's material.
const QString kNotaRemessa = uR"(
SELECT n.sequencial_nota_saida
  FROM tulva_mat.nota_saida n
  JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido
  JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  JOIN tulva_mat.fornecedor f ON f.id_entidade = c.id_entidade
 WHERE n.nota_saida = CAST(:nota AS numeric) AND n.situacao = 'I' AND cp.remessa_armazenagem = 1
   AND f.codigo_fornecedor = CAST(:fornecedor AS numeric)
   AND EXISTS (SELECT 1 FROM tulva_ven.item_saida_produto i
                 JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
                WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
                  AND p.codigo_material = CAST(:material AS numeric))
 ORDER BY n.sequencial_nota_saida
 LIMIT 1)"_s;

QVariant codigoMaterial(const platform::Dataset& d)
{
    const std::optional<double> n = platform::parseNumber(d[u"ProdutoPara"_s].asString());
    return n ? QVariant(*n) : QVariant();
}

void editando(platform::Dataset& d)
{
    if (!d.editing()) d.edit();
}

} // namespace

QString MotorImportacao::unidadeConsulta(const QString& unidade) const
{
    return perfil_.unidadeEmMaiusculas ? unidade.toUpper() : unidade;
}

void MotorImportacao::AtualizaFatorConversao(const QVariant& CodigoMaterial, const QString& UnidadeDANFE)
{
    const platform::Result r = banco_.exec(kFatorConversao, {{u"material"_s, CodigoMaterial}, {u"unidade"_s, unidadeConsulta(UnidadeDANFE)}});
    if (r.rowCount() == 0) return; // no conversion: the row keeps its factor
    editando(RxMemoryData);
    RxMemoryData[u"FatorConversao"_s].setValue(r.value(0, 0));
}

platform::Result MotorImportacao::consultaMaterial(const QVariant& material, const QString& unidade)
{
    return preparada(banco_, material_, kMaterial).exec({{u"material"_s, material}, {u"unidade"_s, unidade}});
}

void MotorImportacao::almoxarifadoEAplicacao()
{
    platform::MemDataset& d = RxMemoryData;
    const QVariantList ordens = ordensListadas();
    const platform::Params p = {{u"material"_s, codigoMaterial(d)}, {u"empresa"_s, CodigoEmpresa}, {u"ordens"_s, platform::arrayLiteral(ordens)}};
    const platform::Result r = ordens.isEmpty()         ? preparada(banco_, almoxSemOrdem_, kAlmoxSemOrdem).exec(p)
                               : ordemCompraDireta == 1 ? preparada(banco_, almoxOrdemDireta_, kAlmoxOrdemDireta).exec(p)
                                                        : preparada(banco_, almoxOrdens_, kAlmoxOrdens).exec(p);
    editando(d);
    const bool achou = r.rowCount() > 0;
    d[u"CodigoAlmoxarifado"_s].setValue(achou && !r.isNull(0, 1) ? r.value(0, 1).toDouble() : 0.0);
    d[u"AplicacaoDireta"_s].setValue(achou && !r.isNull(0, 0) ? r.value(0, 0).toInt() : 0);
}

void MotorImportacao::preencheProduto(const platform::Result& material)
{
    platform::MemDataset& d = RxMemoryData;
    const QVariant codigo = codigoMaterial(d);
    // 3. The unit's assignment runs its validation, whose refusal ends the fill here.
    editando(d);
    d[u"DescricaoProdutoPara"_s].setValue(material.value(0, u"nome"_s));
    if (perfil_.unidadeCompraEFator) {
        d[u"UnidadeEstoque"_s].setValue(material.value(0, u"unidade_medida_principal"_s));
        d[u"UnidadeMaterial"_s].setValue(material.value(0, u"codigo_unidade_medida"_s));
        // 4.
        if (!d[u"UnidadeMaterial"_s].asString().isEmpty()) AtualizaFatorConversao(codigo, d[u"UnidadeMaterial"_s].asString());
    } else {
        d[u"UnidadeMaterial"_s].setValue(material.value(0, u"unidade_medida_principal"_s));
    }
    // 5. and 6.
    verificaOrdemCompraDireta();
    almoxarifadoEAplicacao();
    // 7.
    postaLinha();
}

void MotorImportacao::postaLinha()
{
    if (!mapeando_) RxMemoryData.post();
}

void MotorImportacao::rxmDataProdutoChange()
{
    platform::MemDataset& d = RxMemoryData;
    if (d[u"ProdutoPara"_s].asString().isEmpty()) return;
    const platform::Result material = consultaMaterial(codigoMaterial(d), unidadeConsulta(d[u"UnidadeMedida"_s].asString()));
    if (material.rowCount() == 0) {
        editando(d);
        d[u"ProdutoPara"_s].clear();
        d[u"DescricaoProdutoPara"_s].clear();
        switch (perfil_.recusaMaterial) {
        case RecusaMaterial::Levanta: throw platform::Error(kMaterialRecusado);
        case RecusaMaterial::CaixaComPrefixo: platform::Messages::informacao(nNF + u" - "_s + kMaterialRecusado, u"Material"_s); return;
        case RecusaMaterial::Caixa: platform::Messages::informacao(kMaterialRecusado, u"Material"_s); return;
        }
    }
    preencheProduto(material);
    // 8. The document's own unit's factor, where the material has one, over the purchase unit's.
    AtualizaFatorConversao(codigoMaterial(d), d[u"UnidadeMedida"_s].asString());
}

void MotorImportacao::validaProdutosPara()
{
    if (!perfil_.validaProdutos) return;
    platform::MemDataset& d = RxMemoryData;
    if (d[u"ProdutoPara"_s].asString().isEmpty()) return;
    if (d.editing()) d.post();
    const platform::Bookmark atual = d.bookmark();
    const bool prefixo = perfil_.recusaMaterial == RecusaMaterial::CaixaComPrefixo;
    const bool unattended = ImportacaoMultiCTeAtiva && perfil_.recusaMaterial == RecusaMaterial::Levanta;
    for (d.first(); !d.eof(); d.next()) {
        if (d[u"ProdutoPara"_s].asString().isEmpty()) continue;
        const platform::Bookmark linha = d.bookmark();
        // The document's unit as written: a unit in lower case finds no purchase unit here.
        const platform::Result material = consultaMaterial(codigoMaterial(d), d[u"UnidadeMedida"_s].asString());
        if (material.rowCount() == 0) {
            if (unattended) throw platform::Error(kMaterialRecusado);
            platform::Messages::informacao(prefixo ? nNF + u" - "_s + kMaterialRecusado : kMaterialRecusado, u"Material"_s);
            editando(d);
            d[u"ProdutoPara"_s].clear();
            d[u"DescricaoProdutoPara"_s].clear();
            d.post();
            continue;
        }
        preencheProduto(material);
        AtualizaFatorConversao(codigoMaterial(d), d[u"UnidadeMedida"_s].asString());
        d.gotoBookmark(linha);
        if (d[u"AplicacaoDireta"_s].asInteger() == 1 && propoeDistribuicaoOrdemCompra && (!perfil_.propoeSoComOrdens || !OrdensCompra.isEmpty()))
            propoeDistribuicaoOrdemCompra(*this, codigoMaterial(d));
    }
    d.gotoBookmark(atual);
}

void MotorImportacao::regraPainelDistribuicao()
{
    platform::MemDataset& d = RxMemoryData;
    const bool direta = d.active() && d.recordCount() > 0 && d[u"AplicacaoDireta"_s].asInteger() == 1;
    if (direta && RxMDistribuicaoCusto.active()) {
        // The distribution rows of this product only; the code is a number, written as it is.
        RxMDistribuicaoCusto.setFilter(u"ProdutoPara = "_s + d[u"ProdutoPara"_s].asString());
        RxMDistribuicaoCusto.setFiltered(true);
    }
    tela.GBDistribuicao = direta;
    if (mostraDistribuicao) mostraDistribuicao(direta);
}

void MotorImportacao::ligaRegrasProduto()
{
    platform::MemDataset& d = RxMemoryData;
    // The product: its direct application and the panel at once (the newest form), then the row
    // filled from the material. The product cell takes no typing: validaProdutosPara is the
    // orders' to call.
    ligaRegras(d[u"ProdutoPara"_s], {{},
                                     [this](platform::Field& f) {
                                         if (!perfil_.regrasProdutoCampo || f.asString().isEmpty()) return;
                                         const platform::Result r = preparada(banco_, aplicacaoMaterial_, kAplicacaoMaterial)
                                                                        .exec({{u"material"_s, codigoMaterial(f.dataset())}});
                                         f.dataset()[u"AplicacaoDireta"_s].setValue(r.rowCount() > 0 && !r.isNull(0, 0) ? r.value(0, 0).toInt() : 0);
                                         regraPainelDistribuicao();
                                     },
                                     [this](platform::Field&) { rxmDataProdutoChange(); }});
    if (perfil_.distribuicaoNaRolagem) d.afterScroll = [this](platform::Dataset&) { regraPainelDistribuicao(); };
    // A factor recomputes the stock quantity (three decimals, halves to even) and, but in the
    // oldest form, the purchase quantity.
    ligaRegras(d[u"FatorConversao"_s], {{}, {}, [this](platform::Field& f) {
                                            if (f.isNull()) return;
                                            platform::Dataset& d = f.dataset();
                                            editando(d);
                                            if (perfil_.quantidadeCompraNoFator) d[u"QuantidadeCompra"_s].setValue(d[u"ProdutoQtde"_s].asFloat());
                                            d[u"QuantidadeConvertida"_s].setValue(quantidadeConvertida(d[u"ProdutoQtde"_s].asFloat(), f.asFloat()));
                                            postaLinha();
                                        }});
    if (!perfil_.regrasProdutoCampo) return;
    // The purchase unit must be one the material converts from, compared as typed.
    ligaRegras(d[u"UnidadeMaterial"_s], {{}, [this](platform::Field& f) {
                                             const QVariant material = codigoMaterial(f.dataset());
                                             if (f.isNull() || material.isNull() ||
                                                 banco_.scalar(kUnidadeMaterial, {{u"material"_s, material}, {u"unidade"_s, f.asString()}})
                                                         .toLongLong() == 0)
                                                 throw platform::Error(u"Unidade de Medida não cadastrada para este material!"_s);
                                         },
                                         {}});
    // The returned remittance note, at any time.
    ligaRegras(d[u"NotaRemessa"_s], {{}, [this](platform::Field& f) {
                                         platform::Dataset& d = f.dataset();
                                         if (f.isNull()) {
                                             d[u"SequencialNotaSaida"_s].clear();
                                             return;
                                         }
                                         const platform::Result r = banco_.exec(
                                             kNotaRemessa, {{u"nota"_s, f.value()}, {u"fornecedor"_s, codigo_fornecedor}, {u"material"_s, codigoMaterial(d)}});
                                         if (r.rowCount() == 0) {
                                             d[u"SequencialNotaSaida"_s].clear();
                                             throw platform::Error(u"Nota Remessa inválido ou não localizada."_s);
                                         }
                                         d[u"SequencialNotaSaida"_s].setValue(r.value(0, 0));
                                     },
                                     {}});
}

} // namespace tulva::entry_notes::xml_import
