-- What the XML import's save writes and reads beside what the console and the detail hold: the
-- note's header columns and its stored document (whole, as a text), the occurrence reports' tie,
-- the order's charge kind (a card sale makes the return's financial rule "R"), the category's
-- save flags, and the sequences of the note, its password, the supplier's material codes and the
-- cattle orders' links.

ALTER TABLE tulva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_fornecedor             numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente                numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa                numeric,
  ADD COLUMN IF NOT EXISTS nota_entrada                  varchar(20),
  ADD COLUMN IF NOT EXISTS serie                         varchar(5),
  ADD COLUMN IF NOT EXISTS data_emissao                  date,
  ADD COLUMN IF NOT EXISTS data_entrada                  timestamp(0),
  ADD COLUMN IF NOT EXISTS despesas_acessorias           numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS descontos                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS total_produtos                numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_icms                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS isentos_icms                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_icms                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_ipi                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS isentos_ipi                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_ipi                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete                         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_transferido             numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario                       varchar(30),
  ADD COLUMN IF NOT EXISTS tipo_frete                    varchar(1),
  ADD COLUMN IF NOT EXISTS peso_bruto                    numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_liquido                  numeric(15,3),
  ADD COLUMN IF NOT EXISTS especie_volumes               varchar(60),
  ADD COLUMN IF NOT EXISTS data_livro                    date,
  ADD COLUMN IF NOT EXISTS uf                            varchar(2),
  ADD COLUMN IF NOT EXISTS complemento                   numeric(1),
  ADD COLUMN IF NOT EXISTS impressao_base_icms           numeric(1),
  ADD COLUMN IF NOT EXISTS placa_veiculo                 varchar(10),
  ADD COLUMN IF NOT EXISTS necessita_ajuste_manual       numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso_nfe              varchar(47),
  ADD COLUMN IF NOT EXISTS uf_placa                      varchar(2),
  ADD COLUMN IF NOT EXISTS acerto_pessoa_juridica        numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric;

-- The supplier's document of an imported note, whole and as received. The console's lists name
-- the note's columns without it (entry_notes/list's SemDocumentoDaNota).
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS arquivo_xml text;

ALTER TABLE tulva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS nota_entrada            numeric(1),
  ADD COLUMN IF NOT EXISTS operacao                varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_pedido       numeric;

ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric;
ALTER TABLE tulva_fin.especie_cobranca ADD COLUMN IF NOT EXISTS tipo varchar(2);

ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS obrigatorio_ordem_compra numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao   numeric(1);

CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_entrada;
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_senha_nota;
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_material_fornecedor;
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_entrada_ord_comp_gado;
