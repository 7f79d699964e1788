-- What leaving an entry note's category reads: the category's rules (flags, 1 = yes), the
-- company's numbering and NF-e parameters, and the setting of the accounting tab.
ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms        numeric(1),
  ADD COLUMN IF NOT EXISTS nfe_estorno                    numeric(1),
  ADD COLUMN IF NOT EXISTS estoque                        numeric(1),
  ADD COLUMN IF NOT EXISTS conta_debito                   numeric(1),
  ADD COLUMN IF NOT EXISTS incluir_esc_pis_cofins         numeric(1),
  ADD COLUMN IF NOT EXISTS informar_equipamento_item      numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_invoice                numeric(1),
  ADD COLUMN IF NOT EXISTS portaria_cat108_2013           numeric(1),
  ADD COLUMN IF NOT EXISTS relacionar_documentos          numeric(1),
  ADD COLUMN IF NOT EXISTS possui_recepcao_material       numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_quantidade_caixa       numeric(1),
  ADD COLUMN IF NOT EXISTS informar_qtde_aux_mov_estoque  numeric(1),
  ADD COLUMN IF NOT EXISTS servicos                       numeric(1),
  ADD COLUMN IF NOT EXISTS objeto_custo_item_nota_entrada numeric(1);
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_materia_prima            varchar(5),
  ADD COLUMN IF NOT EXISTS especie_materia_prima          varchar(5),
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota        numeric,
  ADD COLUMN IF NOT EXISTS especie_devolucao_saida        varchar(5),
  ADD COLUMN IF NOT EXISTS serie_devolucao_saida          varchar(5),
  ADD COLUMN IF NOT EXISTS fechamento_frete_faturamento   numeric(1),
  ADD COLUMN IF NOT EXISTS gera_desc_tit_acordo_comercial numeric(1),
  ADD COLUMN IF NOT EXISTS serie_nfe_ent_produtor_rural   varchar(5),
  ADD COLUMN IF NOT EXISTS serie_nfe_sai_produtor_rural   varchar(5),
  ADD COLUMN IF NOT EXISTS especie_nfe_ent_produtor_rural varchar(5),
  ADD COLUMN IF NOT EXISTS especie_nfe_sai_produtor_rural varchar(5),
  ADD COLUMN IF NOT EXISTS limite_quebra_peso             numeric(7,2),
  ADD COLUMN IF NOT EXISTS versao_xml_nfe                 varchar(10);
