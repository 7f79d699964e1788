-- What the manual note header's sub-windows edit: the containers of a note with their service
-- orders, and the container types offered for them.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_saida_ordem_servico;
CREATE TABLE IF NOT EXISTS tulva_mat.nota_saida_ordem_servico (
  id_nota_saida_ordem_servico numeric PRIMARY KEY,
  sequencial_nota_saida       numeric NOT NULL,
  numero_os                   varchar(20),
  numero_container            varchar(20),
  tipo_container              varchar(10)
);
CREATE INDEX IF NOT EXISTS nota_saida_ordem_servico_nota ON tulva_mat.nota_saida_ordem_servico (sequencial_nota_saida);

-- The container types by their ISO size-type codes.
CREATE OR REPLACE VIEW tulva_fis.v_tipo_container AS
SELECT t.codigo::varchar(10) AS codigo, t.descricao::varchar(60) AS descricao
  FROM (VALUES ('22G1', '20'' DRY'), ('42G1', '40'' DRY'), ('45G1', '40'' HIGH CUBE'),
               ('22R1', '20'' REEFER'), ('45R1', '40'' HIGH CUBE REEFER')) t(codigo, descricao);

-- A note's discounts, typed in the header's discount window: a key of their own (the rows written
-- before it get theirs from the sequence) and the percentage the value was worked out from. The
-- kind is TIPO_DESCONTO, which the note layouts read: PR promotional, ES special, CO granted, TR
-- exchange.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_saida_desconto;
ALTER TABLE tulva_mat.nota_saida_desconto
  ADD COLUMN IF NOT EXISTS id_nota_saida_desconto numeric DEFAULT nextval('tulva_mat.sq_nota_saida_desconto'),
  ADD COLUMN IF NOT EXISTS percentual             numeric(7,2);
