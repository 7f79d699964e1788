-- The reclassification road through the host, after `empresa`, `nfe_host` and `integracoes`: open
-- romaneio 9761 of company 1 with order 9761 (issued 16/03/2026 08:00) and its outgoing note 9761
-- (the order invoiced; NF-e in editing), whose item of product 9762 (code 97620, material 9762 of
-- EFD type "04") was drawn from the entry movement 97611 of that product and shipped as one batch
-- of product 9761 (code 97610, material 9761), 45.5 in warehouse 2.
INSERT INTO tulva_mat.material (codigo_material, nome, codigo_tipo_item_efd)
VALUES (9761, 'Costela bovina', '04'), (9762, 'Costela bovina resfriada', '04')
ON CONFLICT (codigo_material) DO UPDATE SET codigo_tipo_item_efd = excluded.codigo_tipo_item_efd;
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_almoxarifado)
VALUES (9761, 97610, 'COSTELA BOVINA', 9761, 2), (9762, 97620, 'COSTELA BOVINA RESFRIADA', 9762, 2);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
VALUES (9761, 1, '2026-03-16', 0, 'MSB2C34');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_romaneio, reentrega)
VALUES (9761, 97610, 1, '2026-03-16 08:00:00', 9761, 0);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9761, 9761);
INSERT INTO tulva_ven.conta_corrente_produto (seq_conta_corrente, codigo_material, sequencial_produto, operacao, quantidade, peso)
VALUES (97611, 9762, 9762, 'E', 1, 45.5);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, seq_conta_corrente_entrada)
VALUES (97611, 9761, 9762, 1, 97611);
INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, quantidade, codigo_almoxarifado)
VALUES (976111, 97611, 9761, 45.5, 1, 2);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa,
                                  sequencial_pedido_faturado)
VALUES (9761, 9761, '1', 9761, 9761, 1, 9761);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
VALUES (9761, 1, 'D', 1, 1, 'NFE', '1', 9761, '{{chave 50 2603 12345678000190 55 1 9761 1 9761}}', 'Cliente 9761', 976.1,
        45.5, '2026-03-16 08:00:00');
