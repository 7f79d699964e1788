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

-- The documents a manual note references, written by the header's referenced-documents window: a
-- row of its own key for the note, naming either an electronic document of the system
-- (ID_NOTA_FISCAL_REFERENCIADA) or the access key of a document issued by another party. The rows
-- the NF-e's text reads by the NF-e (ID_NOTA_FISCAL, SEQUENCIA) keep their shape; a manual note's
-- rows leave those two empty.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_saida_documento;
ALTER TABLE tulva_mat.nota_saida_documentos DROP CONSTRAINT IF EXISTS nota_saida_documentos_pkey;
ALTER TABLE tulva_mat.nota_saida_documentos
  ALTER COLUMN id_nota_fiscal DROP NOT NULL,
  ALTER COLUMN sequencia DROP NOT NULL,
  ADD COLUMN IF NOT EXISTS id_nota_saida_documentos    numeric DEFAULT nextval('tulva_mat.sq_nota_saida_documento') UNIQUE,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida       numeric,
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_referenciada numeric;
CREATE INDEX IF NOT EXISTS nota_saida_documentos_nota ON tulva_mat.nota_saida_documentos (sequencial_nota_saida);
-- The NF-e's rows stay one a document and sequence.
CREATE UNIQUE INDEX IF NOT EXISTS nota_saida_documentos_nfe ON tulva_mat.nota_saida_documentos (id_nota_fiscal, sequencia)
  WHERE id_nota_fiscal IS NOT NULL;

-- What the referenced coupon's lookup reads of a note: the coupon it was issued for and the point of
-- sale it was issued at (the coupon's net value is db/58_tulva_pdv/110_cupom_nota_avulsa.sql).
ALTER TABLE tulva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS id_cupom               numeric,
  ADD COLUMN IF NOT EXISTS sequencial_ponto_venda numeric;
