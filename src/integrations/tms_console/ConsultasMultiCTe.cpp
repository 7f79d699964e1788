/*
 * Holds the console's SQL as raw strings, from reading a load and its parties to storing the
 * protocols the platform returns. Parameters are bound by name, and readers pick most columns by
 * their aliases, so renaming an alias breaks code that still compiles. The item and integration
 * tables each have a select that finds the current row, an insert that returns the new key and an
 * update by that key. A cancelled integration is marked 'C' in romaneio_multicte, and the reads of
 * both tables leave its rows out, so a load sent again starts with fresh rows.
 */
#include "integrations/tms_console/ConsultasMultiCTe.h"

namespace tulva::integrations::tms_console {

// The lateral subquery keeps the newest integration row that is not cancelled: with rows 10
// (null), 11 (null) and 12 ('C') it picks 11, since nvl turns a null state into 'X' before the
// comparison. Its ON true keeps the load when nothing is found. tipo_transporte is 0 for 'PR' and
// 1 for anything else, null included. The plate's state comes from the carrier first and from the
// load when the carrier has none. mdfe_descricao_numero is null as soon as number or series is
// null, because || passes nulls on.
const char* const Q_Romaneio = R"(
    SELECT r.sequencial_romaneio, r.codigo_empresa, r.sequencial_transportadora, t.razao_social,
           replace(r.placa_veiculo, ' ', '') AS placa_veiculo, r.placa_reboque AS placa_carreta,
           r.placa_reboque2 AS placa_carreta2, coalesce(t.uf_placa, r.uf_placa) AS uf_placa,
           CASE WHEN r.tipo_transporte = 'PR' THEN 0 ELSE 1 END AS tipo_transporte,
           o.codigo_integracao_multicte AS tipo_operacao, o.descricao AS descricao_tipo_operacao,
           rm.mdfe_numero, rm.mdfe_serie, rm.mdfe_situacao,
           rm.mdfe_numero || ' - ' || rm.mdfe_serie AS mdfe_descricao_numero,
           t.sequencial_transportadora || ' - ' || t.razao_social AS descricao_transportador,
           rm.protocolo_integracao, rm.situacao_cancelamento, rm.id_romaneio_multicte, rm.situacao_carga_multicte
      FROM tulva_ven.romaneio r
      LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora
      LEFT JOIN tulva_ven.tipo_operacao_transp o ON o.id_tipo_operacao_transp = r.id_tipo_operacao_transp
      LEFT JOIN LATERAL (
             SELECT m.* FROM tulva_ven.romaneio_multicte m
              WHERE m.sequencial_romaneio = r.sequencial_romaneio
                AND nvl(m.situacao_cancelamento, 'X') <> 'C'
              ORDER BY m.id_romaneio_multicte DESC LIMIT 1) rm ON true
     WHERE r.sequencial_romaneio = :sequencial_romaneio)";

// The item row is joined through p, which is the consignment order when pn names one and the
// note's own order otherwise; sequencial_pedido comes from p too, so the protocol saved after a
// send is found again here. total_km is the odometer difference, 1000 to 1250 giving 250, and
// falls back to the sector's distance when the difference is 0 or both readings are null.
// total_nao_integrado repeats one figure on every row: 5 rows with 2 integrated give 3. It is
// counted after the WHERE, so redelivery orders filtered out do not weigh in. A load without
// driver or sector still lists its notes.
const char* const Q_NotasFiscais = R"(
    SELECT CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END AS sel,
           coalesce(nf.modelo, cp.modelo) AS modelo, ns.especie, ns.serie, nf.numero_documento, nf.situacao,
           substr(tulva_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota,
           nf.codigo_entidade_dest, nf.nome_dest, p.numero_pedido, nf.id_nota_fiscal, nf.codigo_empresa,
           nf.valor_total, nf.documento_dest AS cnpj_cpf_dest, nf.ie_dest AS inscricao_estadual_dest,
           trim(nf.logradouro_dest) AS logradouro_dest, nf.numero_dest, nf.bairro_dest, nf.cep_dest,
           nf.codigo_municipio_dest, nf.municipio_dest, nf.tipo_dest, 3 AS codigo_atividade_dest,
           '0' AS numero_cartao_ciot_dest, r.sequencial_romaneio, p.sequencial_pedido, p.ordem_carregamento,
           CASE WHEN abs(coalesce(r.km_final, 0) - coalesce(r.km_inicial, 0)) = 0 THEN se.distancia_km
                ELSE abs(coalesce(r.km_final, 0) - coalesce(r.km_inicial, 0)) END AS total_km,
           ns.peso_bruto, ns.peso_liquido, fe.nome AS nome_motorista, fe.cpf_cnpj AS cpf_motorista,
           CASE WHEN im.integrado = 1 THEN 'SIM' ELSE 'NÃO' END AS cte_integrado, im.id_item_multicte,
           im.integrado, im.protocolo_integracao, im.protocolo_integracao_carga, im.token_nf, im.cte_numero,
           im.cte_serie, im.cte_chave_acesso, im.cte_data_emissao, im.cte_situacao,
           count(*) OVER () - sum(coalesce(im.integrado, 0)) OVER () AS total_nao_integrado
      FROM tulva_mat.nota_saida ns
      JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
      JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio
      JOIN tulva_ven.pedido pn ON pn.sequencial_pedido = ns.sequencial_pedido
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = coalesce(pn.sq_pedido_remessa_conta_ordem, pn.sequencial_pedido)
      JOIN tulva_ven.entidade d ON d.id_entidade = nf.id_entidade_dest
      -- The note's own order category (as invoicing reads it) gives the model a note lacks.
      LEFT JOIN tulva_ven.categoria_pedido cp
             ON cp.sequencial_categoria_pedido = coalesce(pn.sequencial_categoria_pedido, ns.sequencial_categoria_pedido)
      LEFT JOIN tulva_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista
      LEFT JOIN tulva_ven.entidade fe ON fe.id_entidade = f.id_entidade
      LEFT JOIN tulva_ven.setor_entrega se ON se.sequencial_setor_entrega = r.sequencial_setor_entrega
      LEFT JOIN tulva_ven.item_multicte im
             ON im.sequencial_pedido = p.sequencial_pedido
            AND im.sequencial_romaneio = r.sequencial_romaneio
            AND NOT EXISTS (SELECT 1 FROM tulva_ven.romaneio_multicte c
                             WHERE c.sequencial_romaneio = im.sequencial_romaneio
                               AND c.situacao_cancelamento = 'C'
                               AND c.protocolo_integracao::varchar = im.protocolo_integracao_carga)
     WHERE ns.sequencial_romaneio = :sequencial_romaneio
       AND (nvl(p.reentrega, 0) <> 1
            OR EXISTS (SELECT 1 FROM tulva_ven.controle_pedido_entregas c
                        WHERE c.sequencial_pedido = p.sequencial_pedido AND c.situacao = 'F'
                          AND c.sequencial_romaneio_reentrega = r.sequencial_romaneio))
     ORDER BY nf.numero_documento, nf.id_nota_fiscal)";

// The left join returns the company's row even when no API is configured. Its API columns are then
// null, which the sender reads as 0 and empty text and hands to the configuration check, instead
// of finding no row at all.
const char* const Q_DadosAPI = R"(
    SELECT p.codigo_filial_integ_multi_cte, p.id_integracao_api_multi_cte, a.nome, a.url, a.usuario, a.senha,
           a.token, a.validade_token
      FROM tulva_ven.parametros p
      LEFT JOIN tulva_mat.integracao_api a ON a.id_integracao_api = p.id_integracao_api_multi_cte
     WHERE p.codigo_empresa = :codigo_empresa)";

// The aliases are those colunasParte reads, shared with Q_Transportadora, so both parties are
// filled by one function. The IBGE code is reached through the postal code: a CEP absent from the
// table leaves it null, which the sender reads as 0, while the company's row still comes back.
const char* const Q_Remetente = R"(
    SELECT e.cgc AS cnpj_cpf, e.endereco, e.numero, e.bairro, e.cidade, e.cep, c.codigo_municipio_ibge, e.fone,
           e.nome_fantasia, e.razao_social, e.tipo_pessoa, e.inscricao_estadual, 2 AS codigo_atividade,
           0 AS numero_cartao_ciot
      FROM tulva_fis.empresa e
      LEFT JOIN tulva_fin.cep cp ON cp.cep = e.cep
      LEFT JOIN tulva_fin.cidade c ON c.codigo_cidade = cp.codigo_cidade
     WHERE e.codigo_empresa = :codigo_empresa)";

// The inner join on entidade means a carrier without an entity yields no row, and the send then
// stops with the text for a carrier not found. The address is the carrier's own, while the IBGE
// code is looked up by the CEP of its entity. The query has no activity code or CIOT card, so
// colunasParte leaves those at 0 and empty.
const char* const Q_Transportadora = R"(
    SELECT t.cgc AS cnpj_cpf, t.endereco, t.numero, t.bairro, t.cidade, t.cep, t.rntrc,
           nvl(t.liberacao_pagamento, 0) AS liberacao_pagamento, c.codigo_municipio_ibge, t.telefone AS fone,
           en.fantasia AS nome_fantasia, t.razao_social, en.tipo_entidade AS tipo_pessoa, t.inscricao_estadual
      FROM tulva_ven.transportadora t
      JOIN tulva_ven.entidade en ON en.id_entidade = t.id_entidade
      LEFT JOIN tulva_fin.cep cp ON cp.cep = en.cep
      LEFT JOIN tulva_fin.cidade c ON c.codigo_cidade = cp.codigo_cidade
     WHERE t.sequencial_transportadora = :sequencial_transportadora)";

// Plates are compared without spaces and hyphens, so 'ABC-1234' and 'ABC 1234' both meet as
// 'ABC1234'. The first two plates stay even when the fleet has no such equipment, with null
// equipment columns; the third is itself read from the fleet, so an unknown one becomes null and
// drops out. Where several pieces of equipment share a plate, the lowest codigo_equipamento wins,
// which keeps one row per position. ordem 1 is the tractor (tipo_veiculo 0, model type 4), 2 and 3
// are trailers (1 and 3). Body code '05' is sent as 6, and an unlisted wheel or body code as 0.
const char* const Q_Veiculo = R"(
    WITH r AS (SELECT * FROM tulva_ven.romaneio WHERE sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)),
    placas AS (
      SELECT 1 AS ordem, regexp_replace(r.placa_veiculo, '[ -]', '', 'g') AS placa FROM r
      UNION ALL
      SELECT 2, regexp_replace(r.placa_reboque, '[ -]', '', 'g') FROM r
      UNION ALL
      SELECT 3, (SELECT regexp_replace(e.numero_placa, '[ -]', '', 'g') FROM tulva_fro.equipamento e
                  WHERE regexp_replace(e.numero_placa, '[ -]', '', 'g') = regexp_replace(r.placa_reboque2, '[ -]', '', 'g')
                  ORDER BY e.codigo_equipamento LIMIT 1) FROM r)
    SELECT p.ordem, CASE p.ordem WHEN 1 THEN 0 ELSE 1 END AS tipo_veiculo,
           CASE p.ordem WHEN 1 THEN 4 ELSE 3 END AS tipo_modelo_veicular_carga,
           CASE WHEN e.tipo_rodado IN ('01', '02', '03', '04', '05', '06') THEN CAST(e.tipo_rodado AS integer) ELSE 0 END AS tipo_rodado,
           CASE WHEN e.tipo_carroceria IN ('01', '02', '03', '04') THEN CAST(e.tipo_carroceria AS integer)
                WHEN e.tipo_carroceria = '05' THEN 6 ELSE 0 END AS tipo_carroceria,
           e.rntrc, e.capacidade_carga, e.capacidade_m3, e.data_aquisicao, p.placa AS placa_veiculo, e.uf AS uf_placa,
           e.renavam, tf.codigo_tipo AS codigo_modelo_veicular, tf.descricao AS descricao_modelo_veicular
      FROM placas p
      LEFT JOIN LATERAL (SELECT * FROM tulva_fro.equipamento q
                          WHERE regexp_replace(q.numero_placa, '[ -]', '', 'g') = p.placa
                          ORDER BY q.codigo_equipamento LIMIT 1) e ON true
      LEFT JOIN tulva_fro.tipo_frota tf ON tf.codigo_tipo = e.codigo_tipo
     WHERE nvl(p.placa, '') <> ''
     ORDER BY p.ordem)";

// The cargo type is worked out per item: conservation 'Resfriado' gives 1, 'Congelado' gives 2,
// and anything else gives 3, 'MISTA'. A product without a conservation type also gets 3, since
// bool_and over nulls is null and the CASE falls to its ELSE. The final order matters beyond
// display, because the sender takes the note's cargo type from the last row.
const char* const Q_ItensNotaFiscal = R"(
    SELECT i.id_item_nota, i.codigo_produto, i.descricao_item AS descricao, i.quantidade, i.unidade_medida,
           i.valor_unitario, m.peso_liquido, m.peso_bruto, g.codigo_grupo, g.nome AS descricao_grupo,
           CASE WHEN bool_and(upper(tc.descricao) = 'RESFRIADO') THEN 1
                WHEN bool_and(upper(tc.descricao) = 'CONGELADO') THEN 2 ELSE 3 END AS codigo_tipo_carga,
           CASE WHEN bool_and(upper(tc.descricao) = 'RESFRIADO') THEN 'RESFRIADO'
                WHEN bool_and(upper(tc.descricao) = 'CONGELADO') THEN 'CONGELADO' ELSE 'MISTA' END AS descricao_tipo_carga
      FROM tulva_nfe.item_nota i
      JOIN tulva_ven.produto pr ON pr.codigo_produto = i.codigo_produto
      JOIN tulva_mat.material m ON m.codigo_material = pr.codigo_material
      JOIN tulva_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
      LEFT JOIN tulva_ven.tipo_conservacao tc ON tc.id_tipo_conservacao = pr.id_tipo_conservacao
     WHERE i.id_nota_fiscal = :id_nota_fiscal
     GROUP BY i.id_item_nota, i.codigo_produto, i.descricao_item, i.quantidade, i.unidade_medida, i.valor_unitario,
              m.peso_liquido, m.peso_bruto, g.codigo_grupo, g.nome
     ORDER BY i.id_item_nota)";

// abreItens reads this by position, the order in column 0 and the item's id in column 1, so the
// two must keep their places. The ascending id lets a later row replace an earlier one of the same
// order. An item with no load protocol matches no cancellation and counts as current.
const char* const Q_ItemMultiCTe = R"(
    SELECT im.sequencial_pedido, im.id_item_multicte
      FROM tulva_ven.item_multicte im
     WHERE im.sequencial_romaneio = :sequencial_romaneio
       AND NOT EXISTS (SELECT 1 FROM tulva_ven.romaneio_multicte c
                        WHERE c.sequencial_romaneio = im.sequencial_romaneio
                          AND c.situacao_cancelamento = 'C'
                          AND c.protocolo_integracao::varchar = im.protocolo_integracao_carga)
     ORDER BY im.id_item_multicte)";

// A new item starts with integrado 0, since receiving the protocols does not yet make it
// integrated. The returned id goes into the sender's map, so a second note of the same order
// updates this row instead of adding another.
const char* const Q_ItemMultiCTe_Insert = R"(
    INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado,
                                         protocolo_integracao, protocolo_integracao_carga)
    VALUES (nextval('tulva_ven.sq_item_multicte'), :sequencial_romaneio, :sequencial_pedido, 0,
            :protocolo_integracao, :protocolo_integracao_carga)
    RETURNING id_item_multicte)";

// Sending again puts integrado back to 0 along with the new protocols. The load stands in the
// condition beside the id, so an id of another load changes nothing, and the caller takes a count
// other than 1 as an error.
const char* const Q_ItemMultiCTe_Update = R"(
    UPDATE tulva_ven.item_multicte
       SET sequencial_pedido = :sequencial_pedido, integrado = 0, protocolo_integracao = :protocolo_integracao,
           protocolo_integracao_carga = :protocolo_integracao_carga
     WHERE id_item_multicte = :id_item_multicte AND sequencial_romaneio = :sequencial_romaneio)";

// Chooses the same row as the lateral subquery of Q_Romaneio, so that what the header shows and
// what a send edits agree. A change to the condition or the order of one must be made in the
// other.
const char* const Q_RomaneioMultiCTe = R"(
    SELECT m.id_romaneio_multicte, m.protocolo_integracao, m.situacao_carga_multicte
      FROM tulva_ven.romaneio_multicte m
     WHERE m.sequencial_romaneio = :sequencial_romaneio
       AND nvl(m.situacao_cancelamento, 'X') <> 'C'
     ORDER BY m.id_romaneio_multicte DESC LIMIT 1)";

// The state may be null here: a first send has a protocol before the platform has been asked for
// the load's situation. The returned id makes the next post of the same row an update.
const char* const Q_RomaneioMultiCTe_Insert = R"(
    INSERT INTO tulva_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao,
                                             situacao_carga_multicte)
    VALUES (nextval('tulva_ven.sq_romaneio_multicte'), :sequencial_romaneio, :protocolo_integracao,
            :situacao_carga_multicte)
    RETURNING id_romaneio_multicte)";

// Both columns are written every time, so the caller must have read the current row first; posting
// a map that holds just one of them would set the other to null.
const char* const Q_RomaneioMultiCTe_Update = R"(
    UPDATE tulva_ven.romaneio_multicte
       SET protocolo_integracao = :protocolo_integracao, situacao_carga_multicte = :situacao_carga_multicte
     WHERE id_romaneio_multicte = :id_romaneio_multicte)";

} // namespace tulva::integrations::tms_console
