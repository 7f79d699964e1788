-- What the manual note's header window reads besides 260-262: the category's flags that shape the
-- header, the sales parameters of its numbering and show, the setting of the complement number.
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS nfe_transmitida_fora_sistema numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obrigatorio_titulo_receber   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cupom_fiscal_referenciado    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS informar_ref_nfe             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS informar_os_terceiro         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS especie                      varchar(10),
  ADD COLUMN IF NOT EXISTS serie                        varchar(5);
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_nfe_sai_produtor_rural   varchar(5),
  ADD COLUMN IF NOT EXISTS especie_nfe_sai_produtor_rural varchar(10),
  ADD COLUMN IF NOT EXISTS exibir_pedido_nota_avulsa      numeric(1) DEFAULT 1;
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS visualiza_numero_complemento numeric(1) DEFAULT 0;
-- Where a title's instruction came from: 'A' given automatically with the title, 'M' typed by a
-- user. A note's titles are made again when its total changes, unless one has a typed instruction.
ALTER TABLE tulva_fin.instrucao_titulo ADD COLUMN IF NOT EXISTS origem varchar(1);

-- The kinds of entity (CODIGO_TIPO_ENTIDADE 5 and 9 are the rural producers the note's property
-- needs) an entity's relations name.
CREATE TABLE IF NOT EXISTS tulva_ven.tipo_entidade (
  id_tipo_entidade     numeric PRIMARY KEY,
  codigo_tipo_entidade numeric,
  descricao            varchar(60)
);
