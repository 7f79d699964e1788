-- Attachments, export invoices and related documents of entry notes of company 81 (after
-- notas_entrada and itens_entrada).
--
-- ---- Category 14001 "COMPRA PARA EXPORTAÇÃO" uses invoices (its notes show the "Invoices" tab).
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, objeto_custo_item_nota_entrada,
       informar_equipamento_item, importacao, ativa, livro_fiscal, conta_debito, utiliza_invoice, permite_relacionar_romaneio)
VALUES (14001, 'COMPRA PARA EXPORTAÇÃO', 8155, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0);
--
-- ---- Notes of 4081: 14001 open, 14002 closed ("F"), 14003 open (the one 14001 relates),
-- 14004 cancelled, each an NF-e of series 1.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (14001, 81, 'M', 'A', 'NFE', '1', 14001, 4081, 14001, 14001, 8155, 1, timestamp '2026-12-01', current_date - 3,
        900.00, 0, 0, 0, 0, 900.00, 0, '{{chave 50 2612 22810001000134 55 1 14001 1 14001}}'),
       (14002, 81, 'M', 'F', 'NFE', '1', 14002, 4081, 14001, 14001, 8155, 1, timestamp '2026-12-01', current_date - 3,
        300.00, 0, 0, 0, 0, 300.00, 0, '{{chave 50 2612 22810001000134 55 1 14002 1 14002}}'),
       (14003, 81, 'M', 'A', 'NFE', '1', 14003, 4081, 14001, 14001, 8155, 1, timestamp '2026-11-28', current_date - 5,
        200.00, 0, 0, 0, 0, 200.00, 0, '{{chave 50 2611 22810001000134 55 1 14003 1 14003}}'),
       (14004, 81, 'M', 'C', 'NFE', '1', 14004, 4081, 14001, 14001, 8155, 1, timestamp '2026-11-28', current_date - 5,
        100.00, 0, 0, 0, 0, 100.00, 0, '{{chave 50 2611 22810001000134 55 1 14004 1 14004}}');
--
-- ---- Attachments: 14001's own scan (a PDF) and an installer script; its payable 14001
-- ("1400-01", 900,00) with the supplier's boleto (a PDF); the closed 14002's own scan.
INSERT INTO tulva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo)
VALUES (140011, 14001, 'Nota digitalizada', 'nf14001.pdf', decode('255044462d312e340a25e2e3cfd30a', 'hex')),
       (140012, 14001, 'Instalador do fornecedor', 'instala.sh', convert_to(E'#!/bin/sh\necho instalado\n', 'UTF8')),
       (140021, 14002, 'Nota fechada digitalizada', 'nf14002.pdf', decode('255044462d312e340a', 'hex'));
INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem, codigo_fornecedor,
       sequencial_nota_entrada, data_emissao, data_vencimento)
VALUES (14001, 81, '1400-01', 900.00, 'M', 4081, 14001, timestamp '2026-12-01', timestamp '2026-12-31');
INSERT INTO tulva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)
VALUES (140011, 14001, 'Boleto do fornecedor', 'boleto1400-01.pdf', decode('255044462d312e370a', 'hex'));
--
-- ---- Export invoices: INV-1400-01 of sales order 14001 "CARNE BOVINA - HONG KONG" (linked to
-- 14001 for 500,00) and INV-1400-02 of sales order 14002 "MIÚDOS - DUBAI".
INSERT INTO tulva_ven.ordem_venda (id_ordem_venda, tipo, descricao)
VALUES (14001, 'EX', 'CARNE BOVINA - HONG KONG'), (14002, 'EX', 'MIÚDOS - DUBAI');
INSERT INTO tulva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (14001, 'INV-1400-01', 14001), (14002, 'INV-1400-02', 14002);
INSERT INTO tulva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor)
VALUES (140011, 14001, 14001, 500.00);
--
-- ---- Related documents: customer 1401 "Distribuidora Exporta Ltda"; romaneio 14001 of company
-- 81 (plate ABC1D23/MS) with outgoing notes 14011 and 14012 (open) and 14013 (cancelled);
-- romaneio 14002 of company 83 (not the user's) with outgoing note 14021.
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep)
VALUES (1401, 'Distribuidora Exporta Ltda', 'J', '33840004000110', 'Rua do Porto', '1401', 'Centro', 'Campo Grande', 'MS',
        '79005-000');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, uf_placa)
VALUES (14001, 81, timestamp '2026-12-02 08:30', 'ABC1D23', 'MS'), (14002, 83, timestamp '2026-12-02 09:00', 'XYZ9K87', 'MS');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, situacao, codigo_cliente,
       sequencial_romaneio, data_emissao, valor_total_nota)
VALUES (14011, 81, 14011, '1', 'NFE', 'A', 1401, 14001, timestamp '2026-12-02', 400.00),
       (14012, 81, 14012, '1', 'NFE', 'A', 1401, 14001, timestamp '2026-12-02', 300.00),
       (14013, 81, 14013, '1', 'NFE', 'C', 1401, 14001, timestamp '2026-12-02', 200.00),
       (14021, 83, 14021, '1', 'NFE', 'A', 1401, 14002, timestamp '2026-12-02', 100.00);
