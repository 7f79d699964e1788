// The invoiced-notes browser.
#include "invoicing/TF_Nota_Faturada.h"
#include "invoicing/TF_Nota_Faturada_Detalhe_Impressao.h"

#include "invoicing/RegrasFaturamento.h"
#include "invoicing/SqlDuplicataZelmatra.h"
#include "invoicing/TF_Faturamento_Nota_Saida.h"
#include "invoicing/TF_Formulario_Inicial.h"
#include "invoicing/TF_Nota_Faturada_CTRC.h"

#include "fiscal_docs/emitter_text/TF_NFe.h"
#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "fiscal_docs/outputs/RegrasDocumentos.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Digitos.h"
#include "frame/RotinaConfigurada.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/JanelasNotas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace tulva::invoicing {

using namespace Qt::StringLiterals;

namespace {

// The notes of the romaneio's orders, with their company's name.
const char* const kSqlNotaFiscal = R"(
    SELECT ns.sequencial_nota_saida, ns.nota_saida, ns.serie, ns.especie, ns.situacao,
           CASE ns.situacao WHEN 'C' THEN 'Cancelada' WHEN 'R' THEN 'Denegada' WHEN 'I' THEN 'Impressa'
                            WHEN 'G' THEN 'Gerada' ELSE 'Digitada' END AS descricao_situacao,
           ns.codigo_empresa, e.razao_social AS razao_social_empresa, e.sif, ns.sequencial_pedido, ir.sequencial_romaneio,
           ns.codigo_cliente, c.razao_social AS razao_social_cliente, ns.data_emissao, ns.data_saida,
           ns.valor_total_nota, ns.codigo_representante, ns.id_especie_cobranca, ns.id_nota_fiscal
      FROM tulva_ven.item_romaneio ir
      JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = ir.sequencial_pedido
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
     WHERE ir.sequencial_romaneio = :romaneio
     ORDER BY ns.nota_saida, ns.sequencial_nota_saida)";

const char* const kSqlParametros = R"(
    SELECT coalesce(p.utiliza_nfe, 0) AS utiliza_nfe, coalesce(p.tipo_ambiente, 0) AS tipo_ambiente,
           coalesce(p.utiliza_selo_fiscal, 0) AS utiliza_selo_fiscal, coalesce(p.imprime_frete_nota, 0) AS imprime_frete_nota,
           p.percentual_base, p.serie, coalesce(p.imprime_tipo_nota, 0) AS imprime_tipo_nota,
           coalesce(p.imprime_ipi_nota, 0) AS imprime_ipi_nota
      FROM tulva_ven.parametros p WHERE p.codigo_empresa = :codigo_empresa)";

// The states of a note's company and of its destination (the customer's).
const char* const kSqlPesquisaEmpresa = R"(
    SELECT e.uf AS uf_empresa, cl.uf AS uf_nota
      FROM tulva_mat.nota_saida n
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = :codigo_empresa
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
     WHERE n.sequencial_nota_saida = :sequencial_nota_saida)";

// The layouts' note cursor: the invoiced notes with their company (its legal name and SIF),
// customer, carrier, order and category. Its text ends in its WHERE, so that a layout adds its
// selection and its order (sql_impressao). The CFOP is the note's lowest of its ICMS lines; the
// category the order's; the exit time the time of the note's exit date; the representative's trade
// name and phone; the order's load order and the lowest of its romaneio's orders. The order's
// promotional discount, sales region and date; the category's freight-ICMS switches and whether
// its notes show the ICMS value (DESTACA_ICMS, 1 unless the category says 0).
const char* const kSqlImprimeNota = R"(
    SELECT nota_saida.nota_saida, nota_saida.sequencial_nota_saida, nota_saida.sequencial_pedido,
           nota_saida.codigo_empresa, emp.razao_social AS razao_social_empresa, emp.sif,
           nota_saida.sequencial_romaneio, nota_saida.especie, nota_saida.situacao,
           nota_saida.sequencial_categoria_pedido AS categoria_pedido_nota,
           cat.serie AS serie_categoria, cat.especie AS especie_categoria,
           nat.descricao AS descricao_natureza_operacao,
           CASE WHEN cfop.codigo = trunc(cfop.codigo) THEN to_char(cfop.codigo, 'FM99990')
                ELSE to_char(cfop.codigo, 'FM99990.0') END AS codigo_natureza_operacao,
           cl.codigo_cliente || ' - ' || cl.razao_social AS nome_cliente,
           coalesce(ent.nome, cl.razao_social) AS nome_entidade_cliente, cl.tipo_pessoa,
           CASE WHEN cl.tipo_pessoa = 'E' THEN '' ELSE tulva.so_numero(coalesce(nullif(cl.cpf_cnpj, ''), cl.cgc)) END
             AS cgc_cliente,
           cl.inscricao_estadual AS inscricao_estadual_cliente,
           concat_ws(', ', cl.endereco, nullif(trim(cl.numero), '')) AS endereco_cliente, cl.bairro AS bairro_cliente,
           cl.cep AS cep_cliente, cl.cidade AS cidade_cliente, cl.fone AS fone_cliente, cl.uf AS uf_cliente,
           CAST(nota_saida.data_emissao AS date) AS data_emissao, CAST(nota_saida.data_saida AS date) AS data_saida,
           to_char(nota_saida.data_saida, 'HH24:MI:SS') AS hora_saida,
           coalesce(cat.valida_suframa, 0) AS valida_suframa, cl.suframa,
           CAST(cl.data_validade_suframa AS date) AS data_validade_suframa,
           coalesce(tulva_fis.base_icms(nota_saida.sequencial_nota_saida), 0) AS base_icms,
           coalesce(tulva_fis.valor_icms(nota_saida.sequencial_nota_saida), 0) AS imposto_icms,
           coalesce(tulva_fis.base_icms_substituicao(nota_saida.sequencial_nota_saida), 0) AS base_icms_substituicao,
           coalesce(tulva_fis.valor_icms_substituicao(nota_saida.sequencial_nota_saida), 0) AS imposto_icms_substituicao,
           coalesce(nota_saida.total_produtos, 0) AS total_produtos, coalesce(nota_saida.frete, 0) AS frete,
           coalesce(nota_saida.despesas_acessorias, 0) AS despesas_acessorias,
           coalesce(nota_saida.valor_ipi, 0) AS valor_total_ipi, coalesce(nota_saida.valor_total_nota, 0) AS valor_total,
           coalesce(tr.razao_social, 'O PROPRIO') AS razao_social_transportadora,
           CASE nota_saida.tipo_frete WHEN 'F' THEN '2' WHEN 'S' THEN '3' ELSE '1' END AS tipo_frete,
           coalesce(nota_saida.placa_veiculo, r.placa_veiculo) AS placa_veiculo, tr.cgc AS cgc_transportadora,
           trent.tipo_entidade AS tipo_pessoa_transp,
           concat_ws(', ', tr.endereco, nullif(trim(tr.numero), '')) AS endereco_transportadora,
           tr.cidade AS cidade_transportadora, tr.uf AS uf_transportadora, tr.inscricao_estadual AS inscricao_estadual_transp,
           nota_saida.quantidade_volumes, nota_saida.especie_volumes, nota_saida.marca, nota_saida.peso_bruto,
           nota_saida.peso_liquido, pe.numero_pedido, nota_saida.selo_fiscal, nota_saida.observacoes_corpo,
           nota_saida.observacoes, nota_saida.codigo_representante, rep.nome_fantasia AS nome_fantasia_representante,
           rep.fone AS fone_representante, pe.ordem_carregamento,
           (SELECT min(po.ordem_carregamento) FROM tulva_ven.item_romaneio iro
              JOIN tulva_ven.pedido po ON po.sequencial_pedido = iro.sequencial_pedido
             WHERE iro.sequencial_romaneio = nota_saida.sequencial_romaneio) AS menor_ordem_carregamento,
           coalesce(cat.venda_orgao_publico, 0) AS venda_orgao_publico, cl.nome_fantazia,
           coalesce(pe.desconto_promocional, 0) AS desconto_promocional,
           pe.sequencial_regiao_venda, CAST(pe.data_emissao AS date) AS data_pedido,
           coalesce(cat.categoria_serosa, 0) AS categoria_serosa, cat.calcula_icms_sobre_frete,
           coalesce(cat.destaca_icms, 1) AS destaca_icms,
           (SELECT le.nome FROM tulva_fin.local_entrega le
             WHERE le.sequencial_local_entrega = pe.sequencial_local_entrega) AS filial_local_entrega
      FROM tulva_mat.nota_saida nota_saida
      LEFT JOIN tulva_fis.empresa emp ON emp.codigo_empresa = nota_saida.codigo_empresa
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = nota_saida.codigo_cliente
      LEFT JOIN tulva_ven.entidade ent ON ent.id_entidade = cl.id_entidade
      LEFT JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = nota_saida.sequencial_pedido
      LEFT JOIN tulva_ven.categoria_pedido cat
             ON cat.sequencial_categoria_pedido = coalesce(pe.sequencial_categoria_pedido, nota_saida.sequencial_categoria_pedido)
      LEFT JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = nota_saida.sequencial_romaneio
      LEFT JOIN tulva_ven.transportadora tr ON tr.sequencial_transportadora = nota_saida.sequencial_transportadora
      LEFT JOIN tulva_ven.entidade trent ON trent.id_entidade = tr.id_entidade
      LEFT JOIN tulva_fin.representante rep ON rep.codigo_representante = nota_saida.codigo_representante
      LEFT JOIN LATERAL (SELECT min(t.codigo_natureza_operacao) AS codigo FROM tulva_fis.tributacao_saida t
                          WHERE t.sequencial_nota_saida = nota_saida.sequencial_nota_saida AND t.codigo_tipo_imposto = 1) cfop ON true
      LEFT JOIN tulva_mat.natureza_operacao nat ON nat.codigo_natureza_operacao = cfop.codigo
     WHERE 1 = 1)";

// The note both item statements read (`nota`): its freight type as the layouts number it, the
// customer's state, region and SUFRAMA code, the order's discounts and category, the romaneio's seal,
// the delivery place with its city and the company's text for it, and whether the SUFRAMA relief
// applies; each statement goes on from it with its own CTEs.
const char* const kNotaItens = R"(
    WITH nota AS (
      SELECT n.sequencial_nota_saida, n.total_produtos, n.observacoes_corpo, n.data_emissao, n.codigo_representante,
             CASE n.tipo_frete WHEN 'F' THEN 2 WHEN 'S' THEN 3 ELSE 1 END AS tipo_frete,
             cl.uf, cl.suframa, pe.desconto_promocional, pe.desconto_concedido, pe.sequencial_categoria_pedido,
             uf.codigo_regiao_uf, r.numero_lacre,
             le.sequencial_local_entrega, le.nome AS nome_local, le.endereco AS endereco_local, le.numero AS numero_local,
             le.bairro AS bairro_local, le.cep AS cep_local, lec.descricao AS cidade_local, lec.uf AS uf_local,
             p.observacao_local_entrega,
             coalesce(cat.valida_suframa, 0) = 1 AND nullif(trim(cl.suframa), '') IS NOT NULL
               AND cl.data_validade_suframa >= date_trunc('day', n.data_emissao) AS suframa_valida
        FROM tulva_mat.nota_saida n
        LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
        LEFT JOIN tulva_mat.estado uf ON uf.uf = cl.uf
        LEFT JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
        LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
        LEFT JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
        LEFT JOIN tulva_fin.local_entrega le ON le.sequencial_local_entrega = pe.sequencial_local_entrega
        LEFT JOIN tulva_fin.cidade lec ON lec.codigo_cidade = le.codigo_cidade
        LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
       WHERE n.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA))";

// The text rows both item statements give alike over their `nota`: the romaneio's seal (3), the
// body observation in pieces of 130 (4-6) and the delivery place, the company's text, the place's
// name and address, its district and city (7-9).
const char* const kTextosLacreLocalEntrega = R"(
      SELECT 3, 'NUMERO DO LACRE..........:  ' || numero_lacre, 0, NULL, 0
        FROM nota WHERE numero_lacre IS NOT NULL AND numero_lacre <> '0'
      UNION ALL
      SELECT 3 + parte, NULL, 0, substr(observacoes_corpo, 130 * parte - 129, 130), 0
        FROM nota CROSS JOIN generate_series(1, 3) parte
       WHERE length(observacoes_corpo) > 130 * (parte - 1)
      UNION ALL
      SELECT 7, NULL, 0, left(observacao_local_entrega, 80), 0
        FROM nota WHERE sequencial_local_entrega IS NOT NULL AND observacao_local_entrega IS NOT NULL
      UNION ALL
      SELECT 8, NULL, 0, left('Local de Entrega: ' || coalesce(nome_local, '') || ' Endereco: '
                              || concat_ws(', ', endereco_local, nullif(trim(numero_local), '')), 130), 0
        FROM nota WHERE sequencial_local_entrega IS NOT NULL
      UNION ALL
      SELECT 9, NULL, 0, left('Bairro: ' || coalesce(bairro_local, '') || ' Cidade: ' || coalesce(cidade_local, '')
                              || ' Cep: ' || coalesce(cep_local, '') || ' UF: ' || coalesce(uf_local, ''), 130), 0
        FROM nota WHERE sequencial_local_entrega IS NOT NULL)";

// The items of one note for the layouts, ordered by product code, then kind: a row per product
// (its total after the item's discount, to the cent; its classification's own code and NCM; the item's
// billing unit in CODIGO_UNIDADE_MEDIDA_FATURAM, null for an item billed by weight; its IPI rate
// and value), then the
// text rows, CODIGO_PRODUTO null:
// the order's discounts (DESCRICAO and the discount's value in TOTAL_ITEM), the romaneio's seal,
// and in OBSERVACAO_CORPO the body observation in pieces of 130, the delivery place (the
// company's text, the place's name and address, its district and city) and, under a valid
// SUFRAMA code, the ICMS relief with the note's "SF" discount in DESCONTO_SUFRAMA and the code.
const char* const kSqlItemNotaFrig = R"(,
    -- The note's texts: kind, its text, and its amount.
    texto (tipo, descricao, total_item, observacao_corpo, desconto_suframa) AS (
      SELECT 2, 'DESCONTO PROMOCIONAL.....:  ' || to_char(desconto_promocional, 'FM990.00') || '%',
             round(total_produtos * desconto_promocional / 100, 2), NULL, 0
        FROM nota WHERE desconto_promocional > 0
      UNION ALL
      SELECT 2, 'DESCONTO CONCEDIDO.......:  ' || to_char(desconto_concedido, 'FM990.00') || '%',
             round(total_produtos * desconto_concedido / 100, 2), NULL, 0
        FROM nota WHERE desconto_concedido > 0
      UNION ALL
%1
      UNION ALL
      SELECT 10, NULL, 0,
             'Desconto de ' || tulva.valor_brasileiro((SELECT max(i.aliquota_icms_nfe) FROM tulva_ven.item_saida_produto i
                                                        WHERE i.sequencial_nota_saida = nota.sequencial_nota_saida))
             || '% (Art. 84 do anexo I do RICMS)',
             coalesce((SELECT sum(d.valor) FROM tulva_mat.nota_saida_desconto d
                        WHERE d.sequencial_nota_saida = nota.sequencial_nota_saida AND d.tipo_desconto = 'SF'), 0)
        FROM nota WHERE suframa_valida
      UNION ALL
      SELECT 11, NULL, 0, 'Cod. Suframa: ' || trim(suframa), 0 FROM nota WHERE suframa_valida)
    SELECT pr.codigo_produto, i.sequencial_produto,
           left(CASE WHEN nota.uf = 'EX' THEN pr.descricao_exportacao ELSE pr.descricao_faturamento END, 50) AS descricao,
           i.peso AS peso_liquido, i.situacao_icms AS codigo_situacao_tributaria,
           coalesce(i.codigo_unidade_medida, pr.codigo_unidade_medida) AS codigo_unidade_medida,
           i.quantidade, i.valor_unitario,
           round(q.faturada * tulva_ven.valor_unitario_liquido(i.valor_unitario, i.desconto), 2) AS total_item,
           i.aliquota_icms_nfe AS aliquota_icms, cf.codigo_classificacao, cf.codigo_ncm,
           i.codigo_unidade_medida AS codigo_unidade_medida_faturam, nota.tipo_frete, CAST(NULL AS varchar) AS observacao_corpo, CAST(0 AS numeric) AS desconto_suframa,
           i.aliquota_ipi_nfe AS aliquota_ipi, i.valor_ipi_nfe AS valor_ipi, 1 AS tipo, i.id_item_saida_produto AS ordem
      FROM nota
      JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = nota.sequencial_nota_saida
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = pr.sequencial_classificacao_fiscal
      CROSS JOIN LATERAL (SELECT tulva_ven.quantidade_faturada(i.tipo_unidade_medida, i.codigo_unidade_medida, i.quantidade,
                                                                    i.peso) AS faturada) q
    UNION ALL
    SELECT NULL, NULL, descricao, NULL, NULL, NULL, NULL, NULL, total_item, NULL, NULL, NULL, NULL, NULL, observacao_corpo,
           desconto_suframa, NULL, NULL, tipo, 0
      FROM texto
     ORDER BY codigo_produto NULLS LAST, tipo, ordem)";

// The item statement of the Linferro form (Q_Item_Nota_Linferro) and, with the ICMS groups' texts
// as kind 12, of the Urtanel form (Q_Item_Nota_Geral): ordered by product code (text rows after
// the products), then kind. Kind 1 a row per item: the export description for a customer of "EX",
// the item's unit or else the product's, the CFOP of the item's ICMS group (the item's own when
// the group gives none) as text, its total after the item's discount to the cent. With
// CODIGO_PRODUTO null: 2 the note's discounts but "ES" and "SF" (their percentage and value), 3
// the romaneio's seal, 4-6 the body observation in pieces of 130, 7-9 the delivery place, 10 and
// 11 the SUFRAMA relief and code under a valid SUFRAMA code. Every row carries the statement's
// row count and the sum of its totals.
const char* const kSqlItemNotaLinferro = R"(,
    item AS (
      SELECT i.*, pr.codigo_produto, pr.sequencial_grupo_icms, g.codigo_natureza_operacao AS cfop_grupo, g.observacao AS observacao_grupo,
             left(CASE WHEN nota.uf = 'EX' THEN pr.descricao_exportacao ELSE pr.descricao_faturamento END, 50) AS descricao,
             coalesce(i.codigo_unidade_medida, pr.codigo_unidade_medida) AS unidade, pr.sequencial_classificacao_fiscal
        FROM nota
        JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = nota.sequencial_nota_saida
        JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
        LEFT JOIN LATERAL (SELECT max(gi.codigo_natureza_operacao) AS codigo_natureza_operacao, max(gi.observacao) AS observacao
                             FROM tulva_ven.item_grupo_icms gi
                            WHERE gi.sequencial_categoria_pedido = nota.sequencial_categoria_pedido
                              AND gi.sequencial_grupo_icms = pr.sequencial_grupo_icms
                              AND gi.codigo_regiao_uf = nota.codigo_regiao_uf) g ON true),
    texto (tipo, descricao, total_item, observacao_corpo, desconto_suframa) AS (
      SELECT 2, CASE WHEN d.tipo_desconto = 'PR' THEN 'DESCONTO PROMOCIONAL.....:  ' ELSE 'DESCONTO CONCEDIDO.......:  ' END
                || to_char(coalesce(d.percentual, 0), 'FM990.00') || '%', d.valor, NULL, 0
        FROM nota JOIN tulva_mat.nota_saida_desconto d ON d.sequencial_nota_saida = nota.sequencial_nota_saida
       WHERE coalesce(d.tipo_desconto, '') NOT IN ('ES', 'SF')
      UNION ALL
%2
      UNION ALL
      SELECT 10, NULL, 0,
             'Desconto de ' || tulva.valor_brasileiro((SELECT max(i.aliquota_icms_nfe) FROM item i))
             || '% (Art. 84 do anexo I do RICMS)',
             coalesce((SELECT sum(d.valor) FROM tulva_mat.nota_saida_desconto d
                        WHERE d.sequencial_nota_saida = nota.sequencial_nota_saida AND d.tipo_desconto = 'SF'), 0)
        FROM nota WHERE suframa_valida
      UNION ALL
      SELECT 11, NULL, 0, 'Cod. Suframa: ' || trim(suframa), 0 FROM nota WHERE suframa_valida
      %1),
    linha AS (
      SELECT 1 AS tipo, i.sequencial_produto, i.codigo_produto, nota.codigo_representante,
             CASE WHEN c.cfop = trunc(c.cfop) THEN to_char(c.cfop, 'FM99990') ELSE to_char(c.cfop, 'FM99990.0') END
               AS codigo_natureza_operacao,
             nota.tipo_frete, CAST(i.descricao AS varchar) AS descricao, i.peso AS peso_liquido,
             i.situacao_icms AS codigo_situacao_tributaria, CAST(i.unidade AS varchar) AS codigo_unidade_medida, i.quantidade,
             i.valor_unitario,
             round(tulva_ven.quantidade_faturada(i.tipo_unidade_medida, i.codigo_unidade_medida, i.quantidade, i.peso)
                   * tulva_ven.valor_unitario_liquido(i.valor_unitario, i.desconto), 2) AS total_item,
             CAST(0 AS numeric) AS desconto_suframa, i.aliquota_icms_nfe AS aliquota_icms, i.aliquota_ipi_nfe AS aliquota_ipi,
             i.valor_ipi_nfe AS valor_ipi, cf.codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal,
             CAST(NULL AS varchar) AS observacao_corpo, i.tipo_unidade_medida, i.id_item_saida_produto AS ordem
        FROM nota
        JOIN item i ON true
        CROSS JOIN LATERAL (SELECT coalesce(i.cfop_grupo, i.codigo_natureza_operacao) AS cfop) c
        LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = i.sequencial_classificacao_fiscal
      UNION ALL
      SELECT t.tipo, NULL, NULL, nota.codigo_representante, NULL, nota.tipo_frete, CAST(t.descricao AS varchar), NULL, NULL,
             NULL, NULL, NULL, t.total_item, t.desconto_suframa, NULL, NULL, NULL, NULL, NULL, CAST(t.observacao_corpo AS varchar),
             NULL, 0
        FROM nota CROSS JOIN texto t)
    SELECT tipo, sequencial_produto, codigo_produto, codigo_representante, codigo_natureza_operacao, tipo_frete, descricao,
           peso_liquido, codigo_situacao_tributaria, codigo_unidade_medida, quantidade, valor_unitario, total_item,
           desconto_suframa, aliquota_icms, aliquota_ipi, valor_ipi, codigo_classificacao, classificacao_fiscal,
           observacao_corpo, tipo_unidade_medida, count(*) OVER () AS quantidade_registros,
           sum(total_item) OVER () AS total_produtos
      FROM linha
     ORDER BY codigo_produto NULLS LAST, tipo, ordem, observacao_corpo)";
// Kind 12 of the Urtanel form's statement: each distinct text of the items' ICMS groups, carriage
// returns removed, cut to 450.
const char* const kTextosGrupoIcms = R"(
      UNION ALL
      SELECT 12, NULL, 0, o.observacao, 0
        FROM (SELECT DISTINCT CAST(left(replace(observacao_grupo, chr(13), ''), 450) AS varchar) AS observacao
                FROM item WHERE nullif(trim(observacao_grupo), '') IS NOT NULL) o)";

// The items of one note, its own statement: a row per product, ordered by product code, its
// total after the item's discount to the cent (the weight billed, or the quantity for an item by
// the unit or of a unit of its own), its classification's NCM, its IPI rate and value.
const char* const kSqlItemNota = R"(
    SELECT pr.codigo_produto, i.sequencial_produto,
           left(CASE WHEN cl.uf = 'EX' THEN pr.descricao_exportacao ELSE pr.descricao_faturamento END, 50) AS descricao,
           i.peso AS peso_liquido, i.situacao_icms AS codigo_situacao_tributaria,
           coalesce(i.codigo_unidade_medida, pr.codigo_unidade_medida) AS codigo_unidade_medida,
           i.quantidade, i.valor_unitario,
           round(tulva_ven.quantidade_faturada(i.tipo_unidade_medida, i.codigo_unidade_medida, i.quantidade, i.peso)
                 * tulva_ven.valor_unitario_liquido(i.valor_unitario, i.desconto), 2)
             AS total_item,
           i.aliquota_icms_nfe AS aliquota_icms, CASE n.tipo_frete WHEN 'F' THEN 2 WHEN 'S' THEN 3 ELSE 1 END AS tipo_frete,
           cf.codigo_ncm, i.aliquota_ipi_nfe AS aliquota_ipi, i.valor_ipi_nfe AS valor_ipi
      FROM tulva_mat.nota_saida n
      JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = pr.sequencial_classificacao_fiscal
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
     WHERE n.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
     ORDER BY pr.codigo_produto, i.id_item_saida_produto)";

// The same columns by the C billing method: a row per item by product code, its total the
// quantity for an item by the unit ("U") or else its weight, times the unit value less the item's
// discount, to the cent.
const char* const kSqlItemNotaMetodoC = R"(
    SELECT pr.codigo_produto, i.sequencial_produto,
           left(CASE WHEN cl.uf = 'EX' THEN pr.descricao_exportacao ELSE pr.descricao_faturamento END, 50) AS descricao,
           i.peso AS peso_liquido, i.situacao_icms AS codigo_situacao_tributaria,
           coalesce(i.codigo_unidade_medida, pr.codigo_unidade_medida) AS codigo_unidade_medida,
           i.quantidade, i.valor_unitario,
           round(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE i.peso END
                 * tulva_ven.valor_unitario_liquido(i.valor_unitario, i.desconto), 2) AS total_item,
           i.aliquota_icms_nfe AS aliquota_icms, CASE n.tipo_frete WHEN 'F' THEN 2 WHEN 'S' THEN 3 ELSE 1 END AS tipo_frete,
           cf.codigo_ncm, i.aliquota_ipi_nfe AS aliquota_ipi, i.valor_ipi_nfe AS valor_ipi
      FROM tulva_mat.nota_saida n
      JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = pr.sequencial_classificacao_fiscal
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
     WHERE n.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
     ORDER BY pr.codigo_produto, i.id_item_saida_produto)";

// A note's weights: the items' weights, and with their packaging (a unit's weight times the
// quantity).
const char* const kSqlPesoNota = R"(
    SELECT coalesce(sum(i.peso), 0) AS peso_liquido,
           coalesce(sum(i.peso), 0) + coalesce(sum(coalesce(pr.peso_embalagem, 0) * coalesce(i.quantidade, 0)), 0) AS peso_bruto
      FROM tulva_ven.item_saida_produto i
      LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     WHERE i.sequencial_nota_saida = :sequencial_nota_saida)";

// The note's ICMS lines (tax type 1) of taxation type 1, a row each by CFOP: the CFOP as text,
// base, rate, ICMS, and the line's observation cut to 20.
const char* const kSqlResumo = R"(
    SELECT CASE WHEN t.codigo_natureza_operacao = trunc(t.codigo_natureza_operacao)
                THEN to_char(t.codigo_natureza_operacao, 'FM99990')
                ELSE to_char(t.codigo_natureza_operacao, 'FM99990.0') END AS codigo_natureza_operacao,
           t.base_calculo, t.aliquota, t.imposto_debitado, left(t.observacoes, 20) AS observacao
      FROM tulva_fis.tributacao_saida t
     WHERE t.sequencial_nota_saida = :Sequencial_nota_saida AND t.codigo_tipo_imposto = 1 AND t.codigo_tipo_tributacao = 1
     ORDER BY t.codigo_natureza_operacao, t.aliquota)";

// The note's receivable titles: those related to it and those of its order related to no note;
// the original due date where the charge species prints it ("O").
const char* const kSqlFatura = R"(
    SELECT t.numero_titulo,
           CAST(CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END
                AS date) AS data_vencimento,
           t.valor
      FROM tulva_mat.nota_saida n
      JOIN tulva_fin.relacionamento_titulo_receber r
        ON r.sequencial_nota_saida = n.sequencial_nota_saida
           OR (r.sequencial_pedido = n.sequencial_pedido AND r.sequencial_nota_saida IS NULL)
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
      LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
     WHERE n.sequencial_nota_saida = :Sequencial_Nota_Saida
     ORDER BY 2, t.numero_titulo, t.sequencial_titulo_receber)";

// The texts of the ICMS groups of the note's products for the order's category and the
// customer's region, each once: up to 450 characters, the customer the note's
// (Q_Observacao_MetodoC); Zelmatra's rows cut to 145 (Q_Obs_Zelma); cut to 145, the customer the
// order's (Q_ObservacaoMarchant).
const char* const kSqlObservacaoMetodoC =
    "SELECT observacao FROM tulva_ven.observacoes_grupo_icms_nota(:sequencial_nota_saida, 450, false) ORDER BY 1";
const char* const kSqlObsZelma = "SELECT observacao FROM tulva_ven.observacoes_grupo_icms_nota(:seq_nota, 145, false) ORDER BY 1";
const char* const kSqlObservacaoMarchant =
    "SELECT observacao FROM tulva_ven.observacoes_grupo_icms_nota(:sequencial_nota_saida, 145, true) ORDER BY 1";

// The freight-price rule of the note's destination (the customer's city) and company for a
// freight type of the order, given as text: how it is charged (1 when the rule says nothing) and
// its ICMS rate; no row when no rule matches.
const char* const kSqlFrete = R"(
    SELECT coalesce(pf.tipo_frete, 1) AS tipo_frete, pf.aliquota_icms
      FROM tulva_mat.nota_saida n
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
      JOIN tulva_fin.cep c ON c.cep = cl.cep
      JOIN tulva_ven.preco_frete pf ON pf.codigo_empresa = n.codigo_empresa AND pf.codigo_cidade = c.codigo_cidade
                                   AND pf.tipo_frete_pedido = CAST(:TIPO_FRETE AS text)
     WHERE n.sequencial_nota_saida = :sequencial_nota_saida)";

// The items of the Valdrusa layouts, in the order of the order's items: a row per product item
// (ID_ITEM_SAIDA_PRODUTO above 0): its ICMS group in parentheses when the group has a text for
// the order's category and the customer's region, its weight the sum of its weighed batches, its
// unit value net of the item's discount and its total after it, to the cent; then, with
// ID_ITEM_SAIDA_PRODUTO 0, a row per discount of the note (NOME_PRODUTO its kind, its value in
// VALOR_TOTAL_PRODUTO) and a row per text of its products' ICMS groups, each text once
// (OBSERVACAO).
const char* const kSqlItemNotaValdrusa = R"(
    WITH nota AS (
      SELECT n.sequencial_nota_saida, pe.sequencial_categoria_pedido, uf.codigo_regiao_uf
        FROM tulva_mat.nota_saida n
        LEFT JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
        LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
        LEFT JOIN tulva_mat.estado uf ON uf.uf = cl.uf
       WHERE n.sequencial_nota_saida = :seq_nota),
    item AS (
      SELECT i.*, pr.codigo_produto, pr.descricao_faturamento, pr.codigo_unidade_medida AS unidade_produto,
             pr.sequencial_grupo_icms, nullif(trim(g.observacao), '') AS observacao_grupo
        FROM nota
        JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = nota.sequencial_nota_saida
        JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
        LEFT JOIN LATERAL (SELECT max(gi.observacao) AS observacao FROM tulva_ven.item_grupo_icms gi
                            WHERE gi.sequencial_categoria_pedido = nota.sequencial_categoria_pedido
                              AND gi.sequencial_grupo_icms = pr.sequencial_grupo_icms
                              AND gi.codigo_regiao_uf = nota.codigo_regiao_uf) g ON true)
    SELECT 1 AS tipo, i.id_item_saida_produto,
           CASE WHEN i.observacao_grupo IS NOT NULL THEN '(' || i.sequencial_grupo_icms || ')' END AS codigo_grupo,
           i.codigo_produto, CAST(i.descricao_faturamento AS varchar) AS nome_produto, i.quantidade,
           (SELECT sum(l.peso) FROM tulva_ven.item_saida_produto_lote l
             WHERE l.id_item_saida_produto = i.id_item_saida_produto) AS peso_liquido,
           tulva_ven.valor_unitario_liquido(i.valor_unitario, i.desconto) AS valor_unitario,
           round(q.faturada * tulva_ven.valor_unitario_liquido(i.valor_unitario, i.desconto), 2)
             AS valor_total_produto,
           i.aliquota_icms_nfe AS aliquota_icms, i.aliquota_ipi_nfe AS aliquota_ipi, i.valor_ipi_nfe AS valor_ipi,
           i.situacao_icms AS codigo_situacao_tributaria,
           coalesce(i.codigo_unidade_medida, i.unidade_produto) AS codigo_unidade_medida,
           CAST(NULL AS varchar) AS observacao, CAST(NULL AS varchar) AS ordem
      FROM item i
      CROSS JOIN LATERAL (SELECT tulva_ven.quantidade_faturada(i.tipo_unidade_medida, i.codigo_unidade_medida, i.quantidade,
                                                                    i.peso) AS faturada) q
    UNION ALL
    SELECT 2, 0, NULL, NULL,
           CAST(CASE d.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'
                                     WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **'
                                     ELSE d.tipo_desconto END AS varchar),
           NULL, NULL, NULL, d.valor, NULL, NULL, NULL, NULL, NULL, NULL, d.tipo_desconto
      FROM nota JOIN tulva_mat.nota_saida_desconto d ON d.sequencial_nota_saida = nota.sequencial_nota_saida
    UNION ALL
    SELECT 3, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, o.observacao_grupo, o.observacao_grupo
      FROM (SELECT DISTINCT observacao_grupo FROM item WHERE observacao_grupo IS NOT NULL) o
     ORDER BY 1, 2, 16)";

// The items of one note for the carry-over forms: product rows (the product's classification
// code, the unit price net of the item's discount), then the note's discounts, the ICMS groups'
// texts, the note's observation and the ST-retention rows, their text in OBSERVACAO (the
// retained value written the Brazilian way whatever the server's locale).
const char* const kSqlItemPedido = R"(
    WITH nota AS (
      SELECT n.sequencial_nota_saida, n.observacoes, pe.sequencial_categoria_pedido, uf.codigo_regiao_uf
        FROM tulva_mat.nota_saida n
        LEFT JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
        LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
        LEFT JOIN tulva_mat.estado uf ON uf.uf = cl.uf
       WHERE n.sequencial_nota_saida = :seq_nota),
    item AS (
      SELECT i.*, pr.codigo_produto, pr.descricao_faturamento, pr.codigo_unidade_medida AS unidade_produto,
             pr.sequencial_classificacao_fiscal, nullif(trim(g.observacao), '') AS observacao_grupo,
             lp.descricao AS nome_linha, tulva_ven.observacao_produto_nota(pr.observacao_nota, i.lote_compra) AS observacao_produto
        FROM nota
        JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = nota.sequencial_nota_saida
        JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
        LEFT JOIN tulva_ven.linha_produto lp ON lp.sequencial_linha = pr.sequencial_linha
        LEFT JOIN LATERAL (SELECT max(gi.observacao) AS observacao FROM tulva_ven.item_grupo_icms gi
                            WHERE gi.sequencial_categoria_pedido = nota.sequencial_categoria_pedido
                              AND gi.sequencial_grupo_icms = pr.sequencial_grupo_icms
                              AND gi.codigo_regiao_uf = nota.codigo_regiao_uf) g ON true)
    SELECT 1 AS tipo, i.id_item_saida_produto, i.codigo_produto, CAST(i.descricao_faturamento AS varchar) AS nome_produto,
           cf.codigo_classificacao AS classificacao_fiscal, i.situacao_icms AS codigo_situacao_tributaria,
           coalesce(i.codigo_unidade_medida, i.unidade_produto) AS codigo_unidade_medida, q.faturada AS quantidade,
           tulva_ven.valor_unitario_liquido(i.valor_unitario, i.desconto) AS valor_unitario,
           round(q.faturada * tulva_ven.valor_unitario_liquido(i.valor_unitario, i.desconto), 2)
             AS valor_total_produto,
           i.aliquota_icms_nfe AS aliquota_icms, CAST(NULL AS varchar) AS observacao,
           CAST(i.nome_linha AS varchar) AS nome_linha, CAST(i.observacao_produto AS varchar) AS observacao_produto
      FROM item i
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = i.sequencial_classificacao_fiscal
      CROSS JOIN LATERAL (SELECT tulva_ven.quantidade_faturada(i.tipo_unidade_medida, i.codigo_unidade_medida, i.quantidade,
                                                                    i.peso) AS faturada) q
    UNION ALL
    SELECT 2, 0, NULL,
           CAST(CASE d.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'
                                     WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'SF' THEN 'DESCONTO SUFRAMA'
                                     ELSE d.tipo_desconto END AS varchar),
           NULL, NULL, NULL, NULL, NULL, d.valor, NULL, NULL, NULL, NULL
      FROM nota JOIN tulva_mat.nota_saida_desconto d ON d.sequencial_nota_saida = nota.sequencial_nota_saida
    UNION ALL
    SELECT 3, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, o.observacao_grupo, NULL, NULL
      FROM (SELECT DISTINCT observacao_grupo FROM item WHERE observacao_grupo IS NOT NULL) o
    UNION ALL
    SELECT 4, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, CAST(nota.observacoes AS varchar), NULL, NULL
      FROM nota WHERE nullif(trim(nota.observacoes), '') IS NOT NULL
    UNION ALL
    SELECT 5, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
           'ICMS RETIDO POR SUBSTITUICAO TRIBUTARIA - PRODUTO ' || i.codigo_produto || ': R$ '
             || tulva.valor_brasileiro(i.valor_icms_st), NULL, NULL
      FROM item i WHERE coalesce(i.valor_icms_st, 0) > 0
     ORDER BY 1, 2, 12)";

const char* const kSqlTituloNota = R"(
    SELECT t.numero_titulo, t.valor AS valor_parcela,
           CASE WHEN cat.vencimento_nota = 'A' THEN 'C/APRES.'
                ELSE to_char(CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original
                                  ELSE t.data_vencimento END, 'DD/MM/YYYY') END AS vencimento,
           sum(t.valor) OVER () AS total_titulos, t.valor
      FROM tulva_mat.nota_saida n
      JOIN tulva_fin.titulo_receber t
        ON EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber r
                    WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
                      AND r.sequencial_pedido = n.sequencial_pedido)
       AND left(t.numero_titulo, length(t.numero_titulo) - 2) = to_char(n.nota_saida, 'FM999999999999')
      LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido
      LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
     WHERE n.sequencial_nota_saida = :Sequencial_Nota_Saida
     ORDER BY t.numero_titulo, t.sequencial_titulo_receber)";

// The reference price of a product in a price table (Sequencial_Produto,
// Sequencial_Tabela_Preco): no row when it has no price above 0 there.
const char* const kSqlVerificaPauta = R"(
    SELECT ip.preco_tabela AS preco FROM tulva_ven.item_preco ip
     WHERE ip.sequencial_produto = :Sequencial_Produto AND ip.sequencial_tabela_preco = :Sequencial_Tabela_Preco
       AND ip.preco_tabela > 0)";

// The ICMS group item's rate and base reduction (percentages) of a product of an order: the
// order's category, the product's ICMS group, the region of the order customer's state.
const char* const kSqlVerificaReducao = R"(
    SELECT g.aliquota, g.reducao
      FROM tulva_ven.pedido pe
      JOIN tulva_fin.cliente c ON c.codigo_cliente = pe.codigo_cliente
      JOIN tulva_mat.estado e ON e.uf = c.uf
      JOIN tulva_ven.produto p ON p.sequencial_produto = :Sequencial_Produto
      JOIN tulva_ven.item_grupo_icms g ON g.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
                                      AND g.sequencial_grupo_icms = p.sequencial_grupo_icms
                                      AND g.codigo_regiao_uf = e.codigo_regiao_uf
     WHERE pe.sequencial_pedido = :Sequencial_Pedido)";

// Open while the browser stands on a romaneio: its marchant orders (the one count of
// tulva_ven.qtd_marchant_romaneio), and whether it is distributed ("C").
const char* const kSqlVerificaMarchant = R"(
    SELECT tulva_ven.qtd_marchant_romaneio(CAST(:SEQUENCIAL_ROMANEIO AS numeric)) AS quantidade)";
const char* const kSqlVerificaDistribuicao = R"(
    SELECT count(*) AS quantidade FROM tulva_ven.romaneio
     WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO AND distribuir = 'C')";

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// "Formulário Inicial"'s last number: the company's form sequence; for a company whose notes go
// under key 0, the highest number of the note's category's series and species among the
// company's notes, or (:eletronica, electronic notes in production) the last number its
// electronic counter gave for them (tulva_mat.numero_nfe, type "NS"), the notes' highest while
// the counter has not started. A number some note of that series and species already has.
const char* const kSqlUltimaSequencia =
    "SELECT coalesce(max(sequencia_nota), 0) FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = :e";
const char* const kSqlUltimaDaCategoria = R"(
    SELECT coalesce(CASE WHEN CAST(:eletronica AS boolean)
                         THEN (SELECT c.ultimo_numero FROM tulva_mat.numero_nfe c
                                WHERE c.codigo_empresa = :e AND c.tipo = 'NS'
                                  AND c.serie = coalesce(cat.serie, '') AND c.especie = coalesce(cat.especie, '')) END,
                    (SELECT max(s.nota_saida) FROM tulva_mat.nota_saida s
                      WHERE s.codigo_empresa = :e AND s.serie = cat.serie AND upper(s.especie) = upper(cat.especie)),
                    0)
      FROM (SELECT 1) x
      LEFT JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = :nota
      LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido)";
const char* const kSqlNumeroUsado = R"(
    SELECT EXISTS (SELECT 1 FROM tulva_mat.nota_saida n
                     JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                     JOIN tulva_mat.nota_saida s ON s.codigo_empresa = :e AND s.serie = cat.serie
                                                AND upper(s.especie) = upper(cat.especie) AND s.nota_saida = :numero
                    WHERE n.sequencial_nota_saida = :nota))";

const QString kSelecioneNotas = u"ATENÇÃO: É necessário selecionar a(s) nota(s) !"_s;

} // namespace

TF_Nota_Faturada::TF_Nota_Faturada(QWidget* parent) : TF_Single_Form(parent)
{
    using platform::Arrange, platform::grow;
    setObjectName(u"F_Nota_Faturada"_s);
    setWindowTitle(u"Notas Faturadas"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    b_detalhe = AdicionaBotao(u"b_detalhe"_s, u"&Detalhes"_s, {}, B_Sair);
    b_imprime_nota = AdicionaBotao(u"b_imprime_nota"_s, u"&Nota Fiscal"_s, {}, B_Sair);
    b_imprime_duplicata = AdicionaBotao(u"b_imprime_duplicata"_s, u"D&uplicata"_s, {}, B_Sair);
    b_imprime_boleto = AdicionaBotao(u"b_imprime_boleto"_s, u"&Boleto"_s, {}, B_Sair);
    b_Exportacao_Frete = AdicionaBotao(u"b_Exportacao_Frete"_s, u"Gerar CTRC"_s, {}, B_Sair);
    b_Exportacao_Frete->setEnabled(false);

    Q_Nota_Fiscal = ui.query("Q_Nota_Fiscal", QString::fromUtf8(kSqlNotaFiscal));
    Q_Nota_Fiscal->afterOpen = [](platform::Dataset& d) {
        if (auto* f = d.findField(u"VALOR_TOTAL_NOTA"_s)) f->displayFormat = u"#,0.00"_s;
    };
    DS_Nota_Fiscal = ui.source("DS_Nota_Fiscal", Q_Nota_Fiscal);
    Q_Parametros = ui.query("Q_Parametros", QString::fromUtf8(kSqlParametros));
    Q_VerificaMarchant = ui.query("Q_VerificaMarchant", QString::fromUtf8(kSqlVerificaMarchant));
    Q_Impressao_Duplicata = ui.query("Q_Impressao_Duplicata", fiscal_docs::outputs::SqlDuplicata(fiscal_docs::outputs::TextoDuplicata::ImpressaoDuplicata));
    Q_DuplicataSemTitulo = ui.query("Q_DuplicataSemTitulo", fiscal_docs::outputs::SqlDuplicata(fiscal_docs::outputs::TextoDuplicata::SemTitulo));
    Q_Impressao_Duplicata_Zelmatra = ui.query("Q_Impressao_Duplicata_Zelmatra", SqlDuplicataZelmatra());
    Q_Titulo_Observacao = ui.query("Q_Titulo_Observacao", QString());
    Q_VerificaDistribuicao = ui.query("Q_VerificaDistribuicao", QString::fromUtf8(kSqlVerificaDistribuicao));
    // The layouts' queries: they re-open and re-parameterise them; the Q_Item_Nota_* and
    // Q_Observacao* texts are held for them to take, never opened themselves.
    Q_Imprime_Nota = ui.query("Q_Imprime_Nota", QString::fromUtf8(kSqlImprimeNota));
    Q_Item_Nota = ui.query("Q_Item_Nota", QString::fromUtf8(kSqlItemNota));
    Q_Item_Nota_Frig = ui.query("Q_Item_Nota_Frig", QString::fromUtf8(kNotaItens) + QString::fromUtf8(kSqlItemNotaFrig).arg(QString::fromUtf8(kTextosLacreLocalEntrega)));
    Q_Item_Nota_MetodoC = ui.query("Q_Item_Nota_MetodoC", QString::fromUtf8(kSqlItemNotaMetodoC));
    Q_Item_Nota_Linferro = ui.query("Q_Item_Nota_Linferro", QString::fromUtf8(kNotaItens) + QString::fromUtf8(kSqlItemNotaLinferro).arg(QString(), QString::fromUtf8(kTextosLacreLocalEntrega)));
    Q_Item_Nota_Geral =
        ui.query("Q_Item_Nota_Geral", QString::fromUtf8(kNotaItens) + QString::fromUtf8(kSqlItemNotaLinferro).arg(QString::fromUtf8(kTextosGrupoIcms), QString::fromUtf8(kTextosLacreLocalEntrega)));
    Q_Fatura = ui.query("Q_Fatura", QString::fromUtf8(kSqlFatura));
    Q_Observacao = ui.query("Q_Observacao", QString::fromUtf8(kSqlObservacaoMetodoC));
    Q_Observacao_MetodoC = ui.query("Q_Observacao_MetodoC", QString::fromUtf8(kSqlObservacaoMetodoC));
    Q_ObservacaoMarchant = ui.query("Q_ObservacaoMarchant", QString::fromUtf8(kSqlObservacaoMarchant));
    Q_Frete = ui.query("Q_Frete", QString::fromUtf8(kSqlFrete));
    Q_Item_Nota_Valdrusa = ui.query("Q_Item_Nota_Valdrusa", QString::fromUtf8(kSqlItemNotaValdrusa));
    Q_Item_Pedido = ui.query("Q_Item_Pedido", QString::fromUtf8(kSqlItemPedido));
    Q_TituloNota = ui.query("Q_TituloNota", QString::fromUtf8(kSqlTituloNota));
    Q_Obs_Zelma = ui.query("Q_Obs_Zelma", QString::fromUtf8(kSqlObsZelma));
    Q_PesoNota = ui.query("Q_PesoNota", QString::fromUtf8(kSqlPesoNota));
    Q_Resumo = ui.query("Q_Resumo", QString::fromUtf8(kSqlResumo));
    Q_VerificaPauta = ui.query("Q_VerificaPauta", QString::fromUtf8(kSqlVerificaPauta));
    Q_VerificaReducao = ui.query("Q_VerificaReducao", QString::fromUtf8(kSqlVerificaReducao));
    Q_PesquisaEmpresa = ui.query("Q_PesquisaEmpresa", QString::fromUtf8(kSqlPesquisaEmpresa));

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    DBGrid1 = corpo.grid("DBGrid1", DS_Nota_Fiscal, {
        {"NOTA_SAIDA", "Nota", 80, {}, true},
        {"SERIE", "Série", 45, {}, true},
        {"DESCRICAO_SITUACAO", "Situação", 80, {}, true},
        {"SEQUENCIAL_PEDIDO", "Pedido", 70, {}, true},
        {"CODIGO_CLIENTE", "Cliente", 60, {}, true},
        {"RAZAO_SOCIAL_CLIENTE", "Razão Social", 240, {}, true},
        {"DATA_EMISSAO", "Emissão", 90, {}, true},
        {"VALOR_TOTAL_NOTA", "Valor Total", 100, {}, true},
    }, grow());
    DBGrid1->setReadOnly(true);
    DBGrid1->setMultiSelect(true);

    // Design geometry of each printer.
    RDprint.TamanhoQteLinhas = 72;
    RDprint.TamanhoQteColunas = 170;
    RDprint.TamanhoQteLPP = platform::LinesPerInch::Seis;
    RDprint.FonteTamanhoPadrao = platform::Pitch::S20cpp;
    RDPrintDup.TamanhoQteLinhas = 36;
    RDPrintDup.TamanhoQteColunas = 80;
    RDPrintDup.TamanhoQteLPP = platform::LinesPerInch::Seis;
    RDPrintDup.FonteTamanhoPadrao = platform::Pitch::S10cpp;

    ui.on(b_detalhe, [this] { b_detalheClick(); });
    ui.on(b_imprime_nota, [this] { b_imprime_notaClick(); });
    ui.on(b_imprime_duplicata, [this] { b_imprime_duplicataClick(); });
    ui.on(b_imprime_boleto, [this] { b_imprime_boletoClick(); });
    ui.on(b_Exportacao_Frete, [this] { b_Exportacao_FreteClick(); });
    sql_impressao = Q_Imprime_Nota->sql();
    receivables::F_Nota_Faturada = this;
    resize(900, 520);
}

TF_Nota_Faturada::~TF_Nota_Faturada() { Q_Nota_Fiscal->afterOpen = nullptr; }

QString TF_Nota_Faturada::RetRec(const QString& texto, int largura) { return invoicing::RetRec(texto, largura); }
QString TF_Nota_Faturada::RetZero(const QString& texto, int largura) { return invoicing::RetZero(texto, largura); }
QString TF_Nota_Faturada::Extenso1(double valor) { return frame::ValorPorExtenso(valor).toUpper(); }

void TF_Nota_Faturada::pula_linha()
{
    if (F.isOpen()) F.write(QByteArray(num, '\n'));
}

void TF_Nota_Faturada::AbreNotas(double romaneio)
{
    romaneio_ = romaneio;
    Q_Nota_Fiscal->close();
    Q_Nota_Fiscal->bind(u"romaneio"_s, romaneio);
    Q_Nota_Fiscal->open();
    Q_Parametros->close();
    Q_Parametros->bind(u"codigo_empresa"_s, Q_Nota_Fiscal->isEmpty() ? QVariant() : Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).value());
    Q_Parametros->open();
    for (platform::Query* q : {Q_VerificaMarchant, Q_VerificaDistribuicao}) {
        q->close();
        q->bind(u"SEQUENCIAL_ROMANEIO"_s, romaneio);
        q->open();
    }
    utiliza_nfe = Q_Parametros->isEmpty() ? 0 : Q_Parametros->field(u"UTILIZA_NFE"_s).asInteger();
    tipo_ambiente = Q_Parametros->isEmpty() ? 0 : Q_Parametros->field(u"TIPO_AMBIENTE"_s).asInteger();
    controla_formulario = frame::LeConfig(banco(), u"controla_formulario"_s).toDouble();
    const auto contagem = [](platform::Query* q) { return q->isEmpty() ? 0 : q->field(u"QUANTIDADE"_s).asInteger(); };
    const QString ramo = Q_Nota_Fiscal->isEmpty()
                             ? QString()
                             : frame::RamoAtividadeEmpresa(banco(), Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat());
    sql_impressao_duplicata = fiscal_docs::outputs::SqlDuplicata(fiscal_docs::outputs::EscolheTextoDuplicata(
        ramo, contagem(Q_VerificaMarchant), contagem(Q_VerificaDistribuicao) > 0 ? u"C"_s : QString(),
        fiscal_docs::outputs::PedidosComissaoTipo3(banco(), romaneio)));
    AtualizaLegendaFrete();
}

void TF_Nota_Faturada::AtualizaLegendaFrete()
{
    // "CTRC" opens the freight options, "Gerar CTRC" the freight generation.
    b_Exportacao_Frete->setText(LegendaFrete(banco(), romaneio_));
    b_Exportacao_Frete->setEnabled(true);
}

void TF_Nota_Faturada::FormShow() { controla_formulario = frame::LeConfig(banco(), u"controla_formulario"_s).toDouble(); }

QList<std::pair<double, QString>> TF_Nota_Faturada::NotasSelecionadas() const
{
    QList<std::pair<double, QString>> notas;
    if (!Q_Nota_Fiscal->active()) return notas;
    const QList<platform::Bookmark> marcadas = DBGrid1->selectedBookmarks();
    const QSet<platform::Bookmark> escolhidas(marcadas.begin(), marcadas.end());
    const platform::Field& seq = Q_Nota_Fiscal->field(u"SEQUENCIAL_NOTA_SAIDA"_s);
    const platform::Field& situacao = Q_Nota_Fiscal->field(u"DESCRICAO_SITUACAO"_s);
    for (int i = 0; i < Q_Nota_Fiscal->recordCount(); ++i)
        if (escolhidas.contains(Q_Nota_Fiscal->bookmarkAt(i)))
            notas.append({Q_Nota_Fiscal->valueAt(i, seq).toDouble(), Q_Nota_Fiscal->valueAt(i, situacao).toString()});
    return notas;
}

void TF_Nota_Faturada::b_detalheClick()
{
    if (!Q_Nota_Fiscal->active() || Q_Nota_Fiscal->isEmpty()) return;
    TF_Faturamento_Nota_Saida detalhe(this);
    detalhe.AbreTitulos();
    platform::Dialogs::exec(detalhe);
}

bool TF_Nota_Faturada::PedeFormularioInicial(double empresa, bool chaveZero)
{
    // The last number: the company's form sequence; for a company whose notes go under key 0, the
    // highest note of the current note's category's series and species, or in production with
    // electronic notes the last electronic number of that series and species.
    const QVariant nota = Q_Nota_Fiscal->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    double ultima = 0;
    if (!chaveZero)
        ultima = banco().scalar(QString::fromUtf8(kSqlUltimaSequencia), {{u"e"_s, empresa}}).toDouble();
    else
        ultima = banco()
                     .scalar(QString::fromUtf8(kSqlUltimaDaCategoria),
                             {{u"e"_s, empresa}, {u"nota"_s, nota}, {u"eletronica"_s, utiliza_nfe == 1 && tipo_ambiente == 1}})
                     .toDouble();
    TF_Formulario_Inicial dialogo(this);
    dialogo.Edit1->setText(QString::number(qint64(ultima) + 1));
    if (platform::Dialogs::exec(dialogo) != QDialog::Accepted) return false;
    const std::optional<double> numero = NumeroFormulario(dialogo.Edit1->text());
    if (!numero) {
        platform::Messages::erro(u"Número Inválido!"_s);
        platform::abortSilently();
    }
    // Printing the forms here (no electronic notes, or environment 2), a number other than the
    // proposal is printed only when the user confirms it.
    const bool imprimeFormularios = utiliza_nfe == 0 || tipo_ambiente == 2;
    if (imprimeFormularios && *numero != ultima + 1) {
        const QString pergunta = u"A última Nota de Saída impressa foi a %1.\nConfirma a Impressão da Nota de número: %2 ?"_s
                                     .arg(qint64(ultima))
                                     .arg(qint64(*numero));
        if (!platform::Messages::confirmacao(pergunta)) platform::abortSilently();
    }
    // A number a note of the category's series and species already has is refused.
    if (imprimeFormularios && chaveZero) {
        const QString sql = QString::fromUtf8(kSqlNumeroUsado);
        if (banco().scalar(sql, {{u"e"_s, empresa}, {u"nota"_s, nota}, {u"numero"_s, *numero}}).toBool()) {
            platform::Messages::erro(u" Já existe uma Nota impressa com este mesmo número!"_s);
            platform::abortSilently();
        }
    }
    numero_nota_inicial = *numero;
    return true;
}

void TF_Nota_Faturada::b_imprime_notaClick()
{
    const auto notas = NotasSelecionadas();
    if (notas.isEmpty()) {
        platform::Messages::atencao(kSelecioneNotas);
        platform::abortSilently();
    }
    const double empresa = Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat();
    const bool chaveZero = NotasNaChaveZero(frame::RamoAtividadeEmpresa(banco(), empresa));
    frame::LimpaClausulaIn(banco(), 0);
    clausula_in.clear();
    QVariantList naChave;
    QStringList naLista;
    for (const auto& [nota, situacao] : notas) {
        if (situacao == u"Cancelada" || situacao == u"Denegada") continue;
        if (chaveZero) naChave << nota;
        else naLista << QString::number(qint64(nota));
    }
    frame::GravaClausulaInNumeros(banco(), 0, naChave);
    clausula_in = naLista.join(u',');
    const bool confirmado = controla_formulario > 0 && PedeFormularioInicial(empresa, chaveZero);
    // With electronic notes the chosen notes' text goes to the outside emitter (kind "F"), a test
    // run numbered from the form number the user confirmed.
    if (utiliza_nfe == 1 && (controla_formulario <= 0 || confirmado)) {
        QList<qint64> chaves;
        for (const auto& [nota, situacao] : notas)
            if (situacao != u"Cancelada" && situacao != u"Denegada") chaves << qint64(nota);
        fiscal_docs::emitter_text::TF_NFe nfe(banco(), this);
        nfe.show();
        nfe.gerarNFe(chaves, u"F"_s, confirmado ? numero_nota_inicial : -1, 1);
    }
    if (!ChamaLeiauteNota(utiliza_nfe, tipo_ambiente, controla_formulario, confirmado)) return;
    QDialog* formulario = this;
    try {
        frame::ChamaRotinaConfigurada(frame::LeConfig(banco(), u"imprime_nota_saida"_s).toString(),
                                      platform::ExportKind::ImpressaoNotaSaida, &formulario);
    } catch (const frame::ErroCarregandoDll&) {
        platform::Messages::erro(u"Não foi possível executar a impressão da(s) nota(s)!"_s);
    }
    AbreNotas(romaneio_);
}

void TF_Nota_Faturada::b_imprime_duplicataClick()
{
    const auto notas = NotasSelecionadas();
    if (notas.isEmpty()) {
        platform::Messages::atencao(u"ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"_s);
        platform::abortSilently();
    }
    const double empresa = Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat();
    const bool chaveZero = NotasNaChaveZero(frame::RamoAtividadeEmpresa(banco(), empresa));
    frame::LimpaClausulaIn(banco(), 1);
    frame::LimpaClausulaIn(banco(), 0);
    QVariantList chaves;
    for (const auto& n : notas) chaves << n.first;
    frame::GravaClausulaInNumeros(banco(), 1, chaves);
    if (chaveZero) frame::GravaClausulaInNumeros(banco(), 0, chaves);
    VerificouCondEspeciais = false;
    QDialog* formulario = this;
    try {
        frame::ChamaRotinaConfigurada(frame::LeConfig(banco(), u"imprime_duplicata"_s).toString(),
                                      platform::ExportKind::ImpressaoDuplicata, &formulario);
    } catch (const frame::ErroCarregandoDll&) {
        platform::Messages::erro(u"Não foi possível executar a impressão da(s) duplicata(s)!"_s);
    }
}

void TF_Nota_Faturada::b_imprime_boletoClick()
{
    // The boleto print window on the romaneio, the marchant list when the romaneio has marchant
    // orders or is distributed.
    auto contagem = [](platform::Query* q) { return q->active() && !q->isEmpty() ? q->field(u"QUANTIDADE"_s).asFloat() : 0.0; };
    const bool marchant = contagem(Q_VerificaMarchant) > 0 || contagem(Q_VerificaDistribuicao) > 0;
    TF_Nota_Faturada_Detalhe_Impressao janela(this);
    janela.Abre(Q_Nota_Fiscal->active() && !Q_Nota_Fiscal->isEmpty() ? Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat() : 0,
                romaneio_, marchant);
    platform::Dialogs::exec(janela);
}

void TF_Nota_Faturada::b_Exportacao_FreteClick()
{
    if (NotasSelecionadas().isEmpty()) {
        platform::Messages::atencao(kSelecioneNotas);
        platform::abortSilently();
    }
    if (b_Exportacao_Frete->text() == LegendaGerarCTRC()) {
        integrations::freight::TF_GerarFrete gerar(banco(), CargaFrete(), this);
        platform::Dialogs::exec(gerar);
    } else {
        TF_Nota_Faturada_CTRC opcoes(this);
        opcoes.SequencialRomaneio = romaneio_;
        opcoes.CodigoEmpresa = Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat();
        opcoes.Carga = CargaFrete();
        platform::Dialogs::exec(opcoes);
    }
    AtualizaLegendaFrete();
}

integrations::freight::CargaGerarFrete TF_Nota_Faturada::CargaFrete() const
{
    integrations::freight::CargaGerarFrete c;
    c.romaneio = romaneio_;
    c.freteRomaneio = FreteRomaneio;
    if (!Q_Nota_Fiscal->active() || Q_Nota_Fiscal->isEmpty()) return c;
    c.empresa = Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat();
    const QList<platform::Bookmark> marcadas = DBGrid1->selectedBookmarks();
    const QSet<platform::Bookmark> escolhidas(marcadas.begin(), marcadas.end());
    const platform::Field& nota = Q_Nota_Fiscal->field(u"SEQUENCIAL_NOTA_SAIDA"_s);
    const platform::Field& pedido = Q_Nota_Fiscal->field(u"SEQUENCIAL_PEDIDO"_s);
    for (int i = 0; i < Q_Nota_Fiscal->recordCount(); ++i)
        if (escolhidas.contains(Q_Nota_Fiscal->bookmarkAt(i)))
            c.notas.append({Q_Nota_Fiscal->valueAt(i, nota).toDouble(), Q_Nota_Fiscal->valueAt(i, pedido).toDouble()});
    return c;
}

} // namespace tulva::invoicing
