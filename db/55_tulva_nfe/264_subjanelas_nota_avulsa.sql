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
