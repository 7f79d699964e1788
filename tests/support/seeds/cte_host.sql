-- The road of one CT-e through the host, after `empresa` and `nfe_host`: open romaneio 9743 of
-- company 1 with order 9743 and its authorised note 9743, freighted by CT-e 743 (in editing, of
-- company 1's CNPJ, trip 843 by its trip order 8433 of that note) from Campo Grande to Dourados;
-- its insurance row 7433 (the emitter's own policy, responsible party 4) with insurer 743, which
-- registers through the web service.
INSERT INTO tulva_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL') ON CONFLICT (uf) DO NOTHING;
UPDATE tulva_mat.estado SET fuso = '-04:00' WHERE uf = 'MS' AND fuso IS NULL;
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (97431, 'CAMPO GRANDE', 'MS', 5002704), (97432, 'DOURADOS', 'MS', 5003702);
INSERT INTO tulva_ven.entidade (id_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero,
    bairro, codigo_municipio_ibge, cidade, uf, cep, fone, nao_contribuinte_icms, regime_tributario)
VALUES (97431, 'FRIGORIFICO TESTE LTDA', 'FRIGORIFICO', 'J', '12.345.678/0001-90', '280000000', 'RUA A', '10', 'CENTRO',
        5002704, 'CAMPO GRANDE', 'MS', '79000-000', '(67) 3333-1000', 0, 3),
       (97433, 'ATACADO DESTINATARIO LTDA', NULL, 'J', '33.444.555/0001-81', '280111222', 'AV MARCELINO PIRES', '300',
        'CENTRO', 5003702, 'DOURADOS', 'MS', '79800-000', '6733332000', 0, 3);
INSERT INTO tulva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema)
VALUES (743, 'CTE PROPRIO DO FATURAMENTO', 0, 0);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
VALUES (9743, 1, '2026-03-18', 0, 'MSC3D43');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega) VALUES (9743, 97430, 1, 0);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9743, 9743);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                  codigo_empresa, sequencial_romaneio)
VALUES (9743, 9743, '1', 'A', 9743, 9743, 1, 9743);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
VALUES (9743, 1, 'A', 1, 1, 'NFE', '1', 9743, '{{chave 50 2603 12345678000190 55 1 9743 1 9743}}', 'ATACADO DESTINATARIO LTDA',
        9743, 974.3, '2026-03-18 08:00:00');
INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente) VALUES (843, 1, 97431);
INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, sequencial_nota_saida, id_cte_viagem_pedido, id_cte_viagem)
VALUES (NULL, 8433, 9743, 8433, 843);
INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, id_categoria_cte, numero_documento, serie, especie, situacao,
    fechado, forma_emissao, chave_acesso, versao_modal, codigo_numerico, natureza_operacao, modelo, data_emissao,
    tipo_impressao, tipo_ambiente, versao_processo, tipo_cte, tipo_servico, tomador_papel, forma_pagamento, cfop,
    codigo_cidade_envio, codigo_cidade_inicio, codigo_cidade_fim, retira, id_entidade_emit, id_entidade_rem,
    id_entidade_dest, icms_cst, icms_simples_nacional, icms_base, icms_aliquota, icms_valor, valor_prest_servico_total,
    valor_prestacao_servico_total, valor_total_carga, produto_predominante, rntrc, usuario_criacao,
    id_cte_viagem_pedido)
VALUES (743, 1, 743, 743, '1', 'CTE', 'D', 1, 1, '{{chave 50 2612 12345678000190 57 1 743 1 743}}', '3.00', '00000743',
        'PRESTACAO DE SERVICO DE TRANSPORTE', '57', TIMESTAMP '2026-12-18 10:30:00', 1, 2, 'TULVA 1.0', 0, 0, 0, 0, 5353,
        97431, 97431, 97432, 1, 97431, 97431, 97433, '00', 0, 900.00, 12.00, 108.00, 900.00, 900.00, 9743.00,
        'CARNE BOVINA', '12345678', 'OPERADOR', 8433);
INSERT INTO tulva_fis.cte_documento (id_cte_documento, id_cte, modelo, nfe_chave_acesso)
VALUES (7433, 743, '55', '{{chave 50 2603 12345678000190 55 1 9743 1 9743}}');
INSERT INTO tulva_mat.material (codigo_material, nome) VALUES (7433, 'FRETE PESO');
INSERT INTO tulva_fis.cte_componente_transporte (id_componente_transporte, codigo_material) VALUES (743, 7433);
INSERT INTO tulva_fis.cte_servico_componente (id_cte_servico_componente, id_cte, id_componente_transporte, valor)
VALUES (74301, 743, 743, 900.00);
INSERT INTO tulva_fis.cte_carga (id_cte_carga, id_cte, unidade, tipo_medida, quantidade)
VALUES (7433, 743, '01', 'PESO BRUTO', 974.3);
INSERT INTO tulva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado, tipo_carroceria, tipo_propriedade)
VALUES (7433, 743, 'MSC3D43', 'MS', '03', '02', 'P');
INSERT INTO tulva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (7433, 743, 'PEDRO MOTORISTA', '11144477735');
INSERT INTO tulva_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service)
VALUES (743, 'SEGURADORA CARGAS SA', 1, '0743', 'frete-743', 'segredo-743');
INSERT INTO tulva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, nome_seguradora,
                                  numero_apolice, valor_carga)
VALUES (7433, 743, 4, 743, 'SEGURADORA CARGAS SA', 'AP-7433', 9743.00);
INSERT INTO tulva_fis.cte_viagem_pedido_seguro (id_viagem_pedido, id_seguradora) VALUES (8433, 743);
