#pragma once

// The remembered mappings, materials, conversions, natures and situations of category 9181 and
// supplier 9111 over the seed importacao_xml, and a carrier's CT-e of that category, shared by the
// mapping's and the save's tests.

namespace {

// What earlier imports of category 9181 and supplier 9111 remembered: the digits of "AB-12" and
// "7788", the CFOP, the ICMS situations (the CSOSN as read), the IPI key of an item without IPI
// ("049"), the PIS situations (the default rates of "70"); two earlier items of material 91502.
const char* const kLembrados[] = {
    // The materials kept in the company's warehouse 9150, where the save's stock-room check finds them.
    "INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (9150, 'ALMOX INSUMOS', 91)",
    "INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, codigo_unidade_medida, situacao, "
    "codigo_almoxarifado) VALUES "
    "(91501, 'CAIXA PAPELAO 10KG', 915, 'KG', 'D', 9150), (91502, 'SAL GROSSO', 916, 'KG', 'D', 9150), "
    "(91503, 'FACA DE DESOSSA', 917, 'UN', 'D', 9150), (91509, 'FRETE SOBRE COMPRAS', 918, 'UN', 'D', 9150)",
    "INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade) VALUES "
    "(9150, 91501, 0), (9150, 91502, 0), (9150, 91503, 0), (9150, 91509, 0)",
    // Each material converts from its own unit.
    "INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILO'), ('UN', 'UNIDADE'), "
    "('CX', 'CAIXA'), ('PC', 'PECA') ON CONFLICT DO NOTHING",
    "INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES "
    "(91501, 'KG', 1), (91502, 'KG', 1), (91503, 'UN', 1), (91509, 'UN', 1)",
    "INSERT INTO tulva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) VALUES "
    "(91501, 9111, tulva.so_numero('AB-12')), (91502, 9111, tulva.so_numero('7788'))",
    "INSERT INTO tulva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para) "
    "VALUES (9181, '5101', '1101'), (9181, '5102', '1102')",
    "INSERT INTO tulva_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) VALUES "
    "(9181, '000', '000'), (9181, '102', '090')",
    "INSERT INTO tulva_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para) "
    "VALUES (9181, '050', '049'), (9181, '049', '099')",
    "INSERT INTO tulva_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) VALUES "
    "(9181, '01', '50'), (9181, '06', '70')",
    "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, aliq_pis_nao_cumulativo, "
    "aliq_cofins_nao_cumulativo, aliq_pis_cumulativo, aliq_cofins_cumulativo, codigo_tipo_tributacao) VALUES ('70', 'E', 'Sem credito', 1.65, 7.6, 0.65, 3, 2)",
    // The company's entry natures and situations the remembered codes and the rules name.
    "INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES "
    "(1101, 'COMPRA PARA INDUSTRIALIZACAO', 'E', 'DE'), (1102, 'COMPRA PARA COMERCIALIZACAO', 'E', 'DE'), "
    "(1353, 'FRETE NO ESTADO', 'E', 'DE'), (2102, 'COMPRA DE OUTRO ESTADO', 'E', 'FE'), (2353, 'FRETE DE OUTRO ESTADO', 'E', 'FE') "
    "ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET nome = excluded.nome, operacao = excluded.operacao, "
    "tipo_natureza = excluded.tipo_natureza",
    "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao) VALUES "
    "('000', 'TRIBUTADA', 1), ('020', 'COM REDUCAO', 1), ('090', 'OUTRAS', 1), ('051', 'DIFERIMENTO', 2) "
    "ON CONFLICT (codigo) DO UPDATE SET codigo_tipo_tributacao = excluded.codigo_tipo_tributacao",
    "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao) VALUES "
    "('049', 'E', 'OUTRAS', 2), ('099', 'E', 'OUTRAS', 2), ('002', 'E', 'ISENTA', 2), ('053', 'E', 'NAO TRIBUTADA', 2), "
    "('49', 'E', 'OUTRAS', 2), ('000', 'E', 'TRIBUTADA', 1) ON CONFLICT DO NOTHING",
    "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao) "
    "VALUES ('50', 'E', 'CREDITO', 1) ON CONFLICT DO NOTHING",
    "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, data_entrada) VALUES "
    "(91591, 91, 9111, '2026-10-01'), (91592, 91, 9111, '2026-11-01'), (91593, 91, 9111, '2026-09-01')",
    "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_natureza_operacao, situacao_tributaria_ipi) VALUES "
    "(91591, 91502, 1102, '001'), (91592, 91502, 1102, '002'), (91593, 91502, 1102, '003')",
};

// A carrier's CT-e from SP to MG: its freight row through the category's parameter and the
// remembered CFOP, both referenced notes stored and closed; under category 9181 and under the
// services category 9189. Only the origin's IBGE code names a city.
const char* const kCteTransportadora[] = {
    "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES "
    "(9113, 9103, 'TRANSPORTES PAULISTAS LTDA', '12345678000195', 'SP')",
    "INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) VALUES "
    "(9157, '57', 'CONHECIMENTO DE TRANSPORTE ELETRONICO', 1)",
    "INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, servicos) VALUES "
    "(9189, 'SERVICOS DE FRETE', 9157, 1)",
    "INSERT INTO tulva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida, "
    "cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
    "(9181, 'frete', 91509, 'UN', '090', 12, '049', 0, '70', 1.65, 7.6), (9189, 'frete', 91509, 'UN', '090', 12, '049', 0, '70', 1.65, 7.6)",
    "INSERT INTO tulva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para) "
    "VALUES (9181, '6353', '2353'), (9189, '6353', '2353')",
    "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, "
    "sequencial_categoria_entrada, data_emissao, data_entrada, chave_acesso_nfe, situacao) VALUES "
    "(91597, 91, 9111, 5502, '2', 'NFE', 9181, '2026-12-15', '2026-12-17', '35261222333444000105550020000055021000055020', 'F')",
    "INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, id_cidade, codigo, codigo_municipio_ibge) VALUES "
    "(9561, 'SAO PAULO', 'SP', 9561, 9561, 3550308)",
};

} // namespace
