// The newest import form's unit, conversion factor, quantities and remittance note on the item rows.
#include "entry_notes/xml_import/DeParaItens.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/RegrasCampo.h"

#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

const QString kUnidadeMaterial = uR"(
SELECT count(*) FROM tulva_mat.conversao_unidade
 WHERE codigo_material = CAST(:material AS numeric) AND unidade_medida_conversao = CAST(:unidade AS varchar))"_s;

const QString kFatorConversao = uR"(
SELECT fator_conversao FROM tulva_mat.v_conversao_unidade
 WHERE codigo_material = CAST(:material AS numeric) AND unidade_medida_conversao = upper(CAST(:unidade AS varchar))
 ORDER BY unidade_default DESC NULLS LAST
 LIMIT 1)"_s;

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
    if (d.state() != platform::DatasetState::Edit && d.state() != platform::DatasetState::Insert) d.edit();
}

} // namespace

void MotorImportacao::AtualizaFatorConversao(const QVariant& CodigoMaterial, const QString& UnidadeDANFE)
{
    const platform::Result r = banco_.exec(kFatorConversao, {{u"material"_s, CodigoMaterial}, {u"unidade"_s, UnidadeDANFE}});
    if (r.rowCount() == 0) return; // no conversion: the row keeps its factor
    editando(RxMemoryData);
    RxMemoryData[u"FatorConversao"_s].setValue(r.value(0, 0));
}

void MotorImportacao::ligaRegrasProduto()
{
    platform::MemDataset& d = RxMemoryData;
    // The purchase unit must be one the material converts from, compared as typed.
    ligaRegras(d[u"UnidadeMaterial"_s], {{}, [this](platform::Field& f) {
                                             const QVariant material = codigoMaterial(f.dataset());
                                             if (f.isNull() || material.isNull() ||
                                                 banco_.scalar(kUnidadeMaterial, {{u"material"_s, material}, {u"unidade"_s, f.asString()}})
                                                         .toLongLong() == 0)
                                                 throw platform::Error(u"Unidade de Medida não cadastrada para este material!"_s);
                                         },
                                         {}});
    // A factor recomputes the purchase and stock quantities (three decimals, halves to even).
    ligaRegras(d[u"FatorConversao"_s], {{}, {}, [](platform::Field& f) {
                                            if (f.isNull()) return;
                                            platform::Dataset& d = f.dataset();
                                            editando(d);
                                            d[u"QuantidadeCompra"_s].setValue(d[u"ProdutoQtde"_s].asFloat());
                                            d[u"QuantidadeConvertida"_s].setValue(quantidadeConvertida(d[u"ProdutoQtde"_s].asFloat(), f.asFloat()));
                                            d.post();
                                        }});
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
